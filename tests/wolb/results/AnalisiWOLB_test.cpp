// The analysis driver with a stand-in solver and stand-in windows.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "tests/foundation/Supporto.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/results/AnalisiWOLB.h"

namespace wolb {
namespace {

// Runs EseguiAnalisi without a real solver or real windows: the fixture's Risolvi lambda counts
// its calls, leaves an empty LAST.SAM and returns a preset outcome, while the windows keep
// visibility flags and counters. Each driver test sets the request and validity flags in
// programma.disegno, runs the driver and reads the outcome from those flags, the counters, the
// recorded messages and LAST.PBB on disk. Flags and counters carry over between runs inside one
// test, so the order of the runs matters. The last two tests check the step-down of combination
// kinds and the initial drawing scale without running an analysis.
struct Finestre : FinestreAnalisi {
    bool risultati = false, bozza = false;
    int toolBar = 0, nuovi = 0, caricata = 0, selezionato = -2;
    bool RisultatiVisibili() const override { return risultati; }
    void MostraRisultati() override { risultati = true; }
    void ChiudiRisultati() override { risultati = false; }
    void AggiornaToolBar() override { ++toolBar; }
    void RisultatiNuovi() override { ++nuovi; }
    bool BozzaVisibile() const override { return bozza; }
    void MostraBozza() override { bozza = true; }
    void ChiudiBozza() override { bozza = false; }
    // The comma expression counts the load and then returns true, so in these tests a preview
    // never closes because of a failed load.
    bool CaricaRelazione(const std::string&) override { return ++caricata, true; }
    // With three chapters the selectable indices are 0 to 2; the preview test relies on 3 being
    // one past the end.
    int NumeroCapitoli() const override { return 3; }
    void SelezionaCapitolo(int i) override { selezionato = i; }
};

class Analisi : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        ImpostaElenchiNomi(programma);
        AzzeraDatiPiastra(programma);
        // The trailing slash is required: file names are appended to this string directly, as in
        // Scritto.
        programma.opzioni.CartellaProgetto = cartella.Percorso().string() + "/";
        analisi.Risolvi = [this](const std::string& c) {
            ++soluzioni;
            // The results file appears even when the outcome is set to false, so a failure is
            // known by the returned value and not by a missing file.
            suite::test::ScriviFile(c + "LAST.SAM", "");
            return esitoSolutore;
        };
    }
    // Tests existence only, so a file left by an earlier run counts as written unless it is
    // removed first.
    bool Scritto() const { return std::filesystem::exists(programma.opzioni.CartellaProgetto + "LAST.PBB"); }

    suite::test::CartellaTemporanea cartella;
    suite::test::MessaggiRegistrati box;
    ProgrammaWOLB programma;
    AnalisiWOLB analisi;
    Finestre finestre;
    int soluzioni = 0;
    bool esitoSolutore = true;
};

TEST_F(Analisi, DecidesWhenToSolveAndWhatToShow) {
    // The first four flags and esito are inputs; soluzioni and the three "Dopo" flags are
    // expectations. validi goes into ModelloVOMAModificato, which here is true while the results
    // still hold.
    struct Caso {
        const char* nome;
        bool richiesto, validi, risultati, bozza, esito;
        int soluzioni;
        bool risultatiDopo, bozzaDopo, validiDopo;
    };
    // A request solves even with valid results and opens both windows. Without a request, invalid
    // results are solved again only if a window shows them: the first row has invalid results, no
    // window and no solution.
    const Caso casi[] = {
        {"nothing asked, nothing shown", false, false, false, false, true, 0, false, false, false},
        {"a request", true, true, false, false, true, 1, true, true, true},
        {"a failed solution closes both", false, false, true, true, false, 1, false, false, false},
        {"valid results shown again", false, true, true, false, true, 0, true, false, true},
        {"a hand edit solves again", false, false, true, false, true, 1, true, false, true},
    };
    for (const Caso& c : casi) {
        // The rows share one folder. Without this, the file from a solved row would make Scritto
        // true in the later row that expects no solution.
        std::filesystem::remove(programma.opzioni.CartellaProgetto + "LAST.PBB");
        soluzioni = 0;
        esitoSolutore = c.esito;
        programma.disegno.CalcoloRichiesto = c.richiesto;
        programma.disegno.ModelloVOMAModificato = c.validi;
        finestre.risultati = c.risultati;
        finestre.bozza = c.bozza;
        EseguiAnalisi(programma, analisi, finestre);
        EXPECT_EQ(soluzioni, c.soluzioni) << c.nome;
        EXPECT_EQ(Scritto(), c.soluzioni > 0) << c.nome;
        EXPECT_EQ(finestre.risultati, c.risultatiDopo) << c.nome;
        EXPECT_EQ(finestre.bozza, c.bozzaDopo) << c.nome;
        EXPECT_EQ(programma.disegno.ModelloVOMAModificato, c.validiDopo) << c.nome;
        // The request is consumed by every run, also when the solver fails; otherwise the next
        // refresh would solve again.
        EXPECT_FALSE(programma.disegno.CalcoloRichiesto) << c.nome;
    }
    EXPECT_TRUE(box.testi.empty());
}

TEST_F(Analisi, TheResultsWindowDrawsAnewAfterEverySolution) {
    // A request with the window open, a hand edit, then a refresh with the
    // results still valid: only the first two read new results.
    finestre.risultati = true;
    programma.disegno.CalcoloRichiesto = true;
    EseguiAnalisi(programma, analisi, finestre);
    EXPECT_EQ(finestre.nuovi, 1);
    // The first run has already cleared the request, so the lost validity alone causes this second
    // solution.
    programma.disegno.ModelloVOMAModificato = false;
    EseguiAnalisi(programma, analisi, finestre);
    EXPECT_EQ(finestre.nuovi, 2);
    const int barre = finestre.toolBar;
    // Nothing has changed since the last run: the tool bar is refreshed once more, but there is no
    // solution and no new reading of results.
    EseguiAnalisi(programma, analisi, finestre);
    EXPECT_EQ(finestre.nuovi, 2);
    EXPECT_EQ(finestre.toolBar, barre + 1);
    EXPECT_EQ(soluzioni, 2);
}

TEST_F(Analisi, AModelFileThatCannotBeWrittenIsNeverSolved) {
    // This subfolder is never created, so LAST.PBB cannot be opened for writing.
    programma.opzioni.CartellaProgetto += "manca/";
    programma.disegno.CalcoloRichiesto = true;
    // Starts as true to show that the failed write itself withdraws the validity of the old
    // results.
    programma.disegno.ModelloVOMAModificato = true;
    finestre.risultati = true;
    EseguiAnalisi(programma, analisi, finestre);
    EXPECT_EQ(soluzioni, 0);
    EXPECT_FALSE(programma.disegno.ModelloVOMAModificato);
    EXPECT_FALSE(finestre.risultati);
    ASSERT_EQ(box.testi.size(), 1u);
    EXPECT_EQ(box.testi[0], "Impossibile scrivere il file " + programma.opzioni.CartellaProgetto + "LAST.PBB");
}

TEST_F(Analisi, ThePreviewIsWrittenAndItsChapterSelectedAgain) {
    int scritte = 0;
    analisi.ScriviRelazione = [&](const std::string& nome) {
        EXPECT_EQ(nome, programma.opzioni.CartellaProgetto + "REL1WLB.RTF");
        return ++scritte, true;
    };
    // The results are valid and nothing is requested, so the preview is rewritten only because it
    // is open.
    programma.disegno.ModelloVOMAModificato = true;
    finestre.bozza = true;
    // Of three chapters, 2 is the last and is selected again; 3 is past the end and becomes -1;
    // -1, no chapter, stays -1.
    for (int capitolo : {2, 3, -1}) {
        analisi.CapitoloSelezionato = capitolo;
        EseguiAnalisi(programma, analisi, finestre);
        EXPECT_EQ(finestre.selezionato, capitolo == 2 ? 2 : -1);
    }
    EXPECT_EQ(scritte, 3);
    analisi.ScriviRelazione = [](const std::string&) { return false; };
    EseguiAnalisi(programma, analisi, finestre);
    EXPECT_FALSE(finestre.bozza);
}

TEST_F(Analisi, SwitchedOffKindsStepDownOnce) {
    ProgettoPiastra& p = programma.progetto;
    p.StatiLimiteAttivi.fill(false);
    // One call makes one step, even if the kind it lands on is switched off too: with all off, 8
    // gives 6 and not 0. Kinds 8 and 7 both go to 6, and 6 skips 5.
    const std::array<std::pair<int, int>, 8> attesi = {{{8, 6}, {7, 6}, {6, 4}, {5, 4}, {4, 3}, {3, 2}, {2, 1}, {1, 0}}};
    for (const auto& [da, a] : attesi) {
        p.SceltaRisultato.TipoCombinazione[3] = da;
        RiduciTipiCombinazione(p);
        EXPECT_EQ(p.SceltaRisultato.TipoCombinazione[3], a) << da;
    }
    p.StatiLimiteAttivi.fill(true);
    p.SceltaRisultato.TipoCombinazione[3] = 8;
    RiduciTipiCombinazione(p);
    EXPECT_EQ(p.SceltaRisultato.TipoCombinazione[3], 8);
}

TEST(ScalaIniziale, FromTheLargestValueAndTheDrawingSize) {
    // The diagonal of a 1000 x 500 drawing over 200: 1118.034 / 200 = 5.59017.
    const double media = std::sqrt(1000.0 * 1000 + 500 * 500) / 200;
    double scala = 0;
    ScalaIniziale(scala, 2, media);
    EXPECT_NEAR(scala, 2 / (30 * 5.59017), 1e-7);
    EXPECT_NEAR(scala, 0.0119257, 1e-7);
    // A scale that is already set is kept: computed anew, 50 would give 50 / 167.705 = 0.298.
    ScalaIniziale(scala, 50, media);
    EXPECT_NEAR(scala, 0.0119257, 1e-7);
    EXPECT_EQ(PuntiRegolaStandard(6), 4);
    EXPECT_EQ(PuntiRegolaStandard(8), 9);
    EXPECT_EQ(PuntiRegolaStandard(7), 0);
}

}  // namespace
}  // namespace wolb
