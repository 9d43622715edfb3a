// A report written by the RTF writer, read back by an independent RTF reader
// (unrtf, converting to plain text): its paragraphs and table cells come out
// as written, in both flavours.
#include "foundation/GeneralProcRTF.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "foundation/CodePage.h"
#include "foundation/TxtFls.h"
#include "tests/foundation/Supporto.h"

namespace suite {
namespace {

std::string Unrtf(const std::string& file) {
    std::string comando = "unrtf --text '" + file + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(comando.c_str(), "r"), pclose);
    std::string out;
    if (!p) return out;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p.get())) > 0) out.append(buf.data(), n);
    return DaCodePage(out, CodePage::Windows1252);
}

std::vector<std::string> RigheTesto(const std::string& testo) {
    std::vector<std::string> righe;
    std::size_t i = 0;
    while (i <= testo.size()) {
        std::size_t fine = testo.find('\n', i);
        if (fine == std::string::npos) fine = testo.size();
        std::string riga = testo.substr(i, fine - i);
        if (!riga.empty() && !riga.starts_with("###")) righe.push_back(riga);
        i = fine + 1;
    }
    return righe;
}

std::string ScriviRelazione(const std::string& nome, bool fisso) {
    std::string percorso = (std::filesystem::current_path() / nome).string();
    ScritturaTesto file(percorso);
    DocumentoRTF doc(file);
    doc.TestoFissoRTF = fisso;
    doc.IntestazioneRTF("Studio Rossi", "KOLV ed. 9.4", 1, 26, {"Arial", 10, 0},
                        {"Unità di misura :", {"m", "kg", "kN", "MPa", "°C", "deg"}});
    doc.Riga("{" + doc.StileParagrafoRTF(0));
    doc.Riga("{" + doc.StileTitoloRTF(1) + " 1 " + EscapeRtf("Trave \\ {prova} è") + "\\par}");
    std::vector<std::string> h{"n.", "Nome", "3.A{\\sub s}", "Conta"};
    std::vector<int> w{600, 2400, -1200, 1000}, k{ColonnaTesto, ColonnaReale, ColonnaIntera}, dec{0, 2, 0};
    std::vector<std::string> nomi{EscapeRtf("trave {A}"), EscapeRtf("perché")};
    std::vector<double> aree{1.5, 12.125};
    std::vector<int> conte{3, -40};
    std::vector<DatiColonnaRTF> d{nomi.data(), aree.data(), conte.data()};
    doc.TabellaRTF("Aree", 4, 2, 3, h, w, k, d, dec);
    std::vector<std::string> ah{"qc", "ql", "qc", "qr"}, ac{"", "ql", "qr", "qr"};
    doc.TabellaRTFEstesa("", 4, 2, 3, h, 1, ah, ac, w, k, d, dec);
    doc.Riga("Tensione " + SimboliRTF("s", "x") + " = 12.5\\par");
    doc.Riga("}");
    doc.Riga("}");
    doc.Svuota();
    file.Conferma();
    return percorso;
}

class RtfReadByUnrtf : public ::testing::Test {
protected:
    test::CartellaTemporanea cartella;
};

TEST_F(RtfReadByUnrtf, WordProcessorReportKeepsParagraphsAndCells) {
    std::string testo = Unrtf(ScriviRelazione("REL1.RTF", false));
    ASSERT_FALSE(testo.empty()) << "unrtf (Debian package unrtf) must be installed";
    std::vector<std::string> righe = RigheTesto(testo);
    auto contiene = [&righe](const std::string& r) {
        return std::find(righe.begin(), righe.end(), r) != righe.end();
    };
    EXPECT_TRUE(contiene("1 Trave \\ {prova} è")) << testo;
    EXPECT_TRUE(contiene("Aree : ")) << testo;
    // Cells come out separated by tabs, each row on a line.
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "\tn.\tNome\tAs\tConta"), 2) << testo;
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "\t1\ttrave {A}\t1.50\t3"), 2) << testo;
    EXPECT_EQ(std::count(righe.begin(), righe.end(), "\t2\tperché\t12.13\t-40"), 2) << testo;
    EXPECT_TRUE(contiene("\tTensione sx = 12.5") || contiene("Tensione sx = 12.5")) << testo;
}

TEST_F(RtfReadByUnrtf, PreviewReportKeepsItsFixedPitchRows) {
    std::string testo = Unrtf(ScriviRelazione("REL1KQV.RTF", true));
    ASSERT_FALSE(testo.empty()) << "unrtf (Debian package unrtf) must be installed";
    std::vector<std::string> righe = RigheTesto(testo);
    auto contiene = [&righe](const std::string& r) {
        return std::find(righe.begin(), righe.end(), r) != righe.end();
    };
    // unrtf folds runs of blanks into one; the cells and their order survive.
    EXPECT_TRUE(contiene("1 Trave \\ {prova} è")) << testo;
    EXPECT_EQ(std::count(righe.begin(), righe.end(), " n. Nome As Conta "), 2) << testo;
    EXPECT_EQ(std::count(righe.begin(), righe.end(), " 1 trave {A} 1.50 3 "), 2) << testo;
    EXPECT_EQ(std::count(righe.begin(), righe.end(), " 2 perché 12.13 -40 "), 2) << testo;
    EXPECT_TRUE(contiene("Tensione sx = 12.5")) << testo;
}

}  // namespace
}  // namespace suite
