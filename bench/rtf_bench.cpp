// A 1000-page report: written by the RTF writer (target: under 1 s) and loaded
// into the preview window's text control (target: under 2 s), on one core.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QTextEdit>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/ApplicazioneBench.h"
#include "foundation/GeneralProcRTF.h"
#include "foundation/TxtFls.h"
#include "foundation/gui/Bozza.h"
#include "foundation/gui/RtfReader.h"

namespace {

using namespace suite;

QApplication& Applicazione() { return bench::Applicazione("rtf_bench"); }

// Each flavour has its own name, so writing one never overwrites the other. The folder may already
// exist; the file itself is not created here.
std::string Percorso(bool fisso) {
    auto cartella = std::filesystem::temp_directory_path() / "rtf_bench";
    std::filesystem::create_directories(cartella);
    return (cartella / (fisso ? "REL1KQV.RTF" : "REL1.RTF")).string();
}

// One page: a chapter title, a line of text and a table of 55 rows of eight
// columns (row number, a name, five reals, an integer), as the result tables of
// a beam report are.
constexpr int Pagine = 1000;
constexpr int RighePagina = 55;

// Prepares one table's data, then writes it on every page. The chapter list is cleared first, so
// repeated runs leave 1000 entries rather than adding to the old ones.
void ScriviRelazione(const std::string& nome, bool fisso, ReportChapters& capitoli) {
    std::vector<std::string> h{"n.", "Sezione", "X [m]", "4.M{\\sub d}", "4.N{\\sub d}", "4.V{\\sub d}", "3." + SimboliRTF("s", "c"), "Verifica"};
    std::vector<int> w{500, 1600, 1000, -1200, -1200, -1200, -1200, 900};
    // Seven types and decimals against eight headings and widths: the extra first column is the
    // row number, which has no data array.
    std::vector<int> tipi{ColonnaTesto, ColonnaReale, ColonnaReale, ColonnaReale, ColonnaReale, ColonnaReale, ColonnaIntera};
    std::vector<int> dec{0, 2, 3, 3, 3, 2, 0};
    std::vector<std::string> nomi(RighePagina);
    std::vector<std::vector<double>> valori(5, std::vector<double>(RighePagina));
    std::vector<int> esiti(RighePagina);
    for (int r = 0; r < RighePagina; ++r) {
        nomi[static_cast<std::size_t>(r)] = EscapeRtf("sezione " + std::to_string(r + 1));
        // Gives both signs and different lengths of number, from about -16.27 in the first cell to
        // 322.01 in the last.
        for (std::size_t c = 0; c < 5; ++c) valori[c][static_cast<std::size_t>(r)] = (r + 1) * 1.2345678 * (c + 1) - 17.5;
        esiti[static_cast<std::size_t>(r)] = r % 3;
    }
    // Plain pointers into the vectors above, in the order of tipi: the names, five reals, the
    // integers. The vectors must not be resized until the last table is written.
    std::vector<DatiColonnaRTF> dati{nomi.data()};
    for (auto& v : valori) dati.push_back(v.data());
    dati.push_back(esiti.data());

    ScritturaTesto file(nome);
    DocumentoRTF doc(file);
    // Set before the header, so that the whole document is written in one flavour.
    doc.TestoFissoRTF = fisso;
    doc.IntestazioneRTF("Studio Rossi", "KOLV ed. 9.4", 1, 26, {"Arial", 10, 0},
                        {"Unità di misura :", {"m", "kg", "kN", "MPa", "C", "deg"}});
    doc.Riga("{" + doc.StileParagrafoRTF(0));
    capitoli.Clear();
    for (int p = 1; p <= Pagine; ++p) {
        // Escaped because of the accented letter. The chapter list gets this same escaped string,
        // as it stands in the heading.
        std::string titolo = std::to_string(p) + " " + EscapeRtf("Verifica della sezione più sollecitata");
        doc.Riga("{" + doc.StileTitoloRTF(1) + " " + titolo + "\\par}");
        capitoli.Add(-1, titolo);
        doc.Riga("Sollecitazioni di calcolo e verifiche " + SimboliRTF("s", "c") + " per la combinazione " +
                 std::to_string(p) + "\\par");
        doc.TabellaRTF("", 4, RighePagina, 7, h, w, tipi, dati, dec);
        doc.Riga("\\page");
    }
    // Closes the group opened just before the loop; the next line closes the outermost one. The
    // title groups inside the loop close on their own lines.
    doc.Riga("}");
    doc.Riga("}");
    // The document is flushed before the file is confirmed, so nothing it still holds is left out.
    doc.Svuota();
    file.Conferma();
}

// Argument 1 selects the preview flavour, 0 the word-processor one. The size is read from the file
// left by the last pass.
void BM_WriteReport1000Pages(benchmark::State& state) {
    const bool fisso = state.range(0) != 0;
    ReportChapters capitoli;
    std::string nome = Percorso(fisso);
    for (auto _ : state) ScriviRelazione(nome, fisso, capitoli);
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(nome)) / 1e6;
    state.SetLabel(fisso ? "preview flavour" : "word-processor flavour");
}
BENCHMARK(BM_WriteReport1000Pages)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_LoadPreview1000Pages(benchmark::State& state) {
    Applicazione();
    ReportChapters capitoli;
    std::string nome = Percorso(true);
    // Written once outside the loop, so only the loading is timed.
    ScriviRelazione(nome, true, capitoli);
    TfrmBozza frm(TestiBozzaKolv);
    frm.show();
    for (auto _ : state) {
        frm.ShowChapters(capitoli);
        CaricaTestoRTF(*frm.RichEdit1, nome);
        // The control shows its first page.
        frm.RichEdit1->viewport()->repaint();
        // Handles the events queued by the load, so that their work counts in the time too.
        QApplication::processEvents();
    }
    state.counters["blocks"] = frm.RichEdit1->document()->blockCount();
}
BENCHMARK(BM_LoadPreview1000Pages)->Unit(benchmark::kMillisecond)->Iterations(3);

// The control is never shown, so this times the reading of the other flavour without any painting.
void BM_ReadWordProcessorReport1000Pages(benchmark::State& state) {
    Applicazione();
    ReportChapters capitoli;
    std::string nome = Percorso(false);
    ScriviRelazione(nome, false, capitoli);
    QTextEdit controllo;
    for (auto _ : state) CaricaTestoRTF(controllo, nome);
}
BENCHMARK(BM_ReadWordProcessorReport1000Pages)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
