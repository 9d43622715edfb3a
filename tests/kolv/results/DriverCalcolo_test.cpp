/*
 * Checks how one driver pass, AggiornaCalcolo, orders its calls and leaves the program's flags,
 * and how AggiornaNomiIstanti labels the instants. A fake engine takes the place of the
 * calculation and the windows: tests preset its outcomes and open windows, run the pass, then look
 * at the recorded call names and the state left behind. The fixture ties the fake to the program
 * through a pointer to the calculation-in-progress flag, so the flag can be sampled in the middle
 * of a pass. Call names pile up over repeated passes in a test, while messages depend on the
 * driver emptying them.
 */
#include "kolv/results/DriverCalcolo.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kolv/input/InputKOLVBarra.h"
#include "tests/support/RegistroMessaggi.h"

namespace kolv {
namespace {

/// The engine and the windows as the driver sees them, recording the calls.
class FintaCalcolo : public InterfacciaCalcolo {
public:
    // Outcomes the next calls will produce, kept apart from the state below, which the driver
    // queries. Both stages therefore count as not done until their call has run.
    bool modelliOK = true, verificheOK = true;
    bool modelli = false, verifiche = false;
    bool risultati = false, anteprima = false, dettagli = false;
    bool dettagliScritti = true;
    bool lanciaInVerifiche = false;
    int messaggiDaMotore = 0;
    // The call record is not cleared between passes, so after a second Esegui it still holds the
    // names from the first.
    std::vector<std::string> messaggi, chiamate;
    bool pannelloVisibile = false;
    // Starts at -1 so that the 0 expected with no messages proves the panel was really set.
    int altezza = -1;
    std::string didascalia;
    // Borrowed pointer, null until SetUp aims it at the fixture's own program; EseguiVerifiche
    // skips the sampling while it is null.
    bool* inCorso = nullptr;
    bool inCorsoDuranteVerifiche = false;

    void GeneraModelliFase() override {
        chiamate.push_back("modelli");
        modelli = modelliOK;
        for (int i = 0; i < messaggiDaMotore; ++i) messaggi.push_back("m" + std::to_string(i));
    }
    void EseguiVerifiche() override {
        chiamate.push_back("verifiche");
        // Sampled before the possible throw, while the driver is still inside the step; after the
        // pass the flag is already cleared.
        if (inCorso) inCorsoDuranteVerifiche = *inCorso;
        // Throwing here leaves the checks' state at its former value, since the assignment below
        // is not reached.
        if (lanciaInVerifiche) throw std::runtime_error("indice fuori campo");
        verifiche = verificheOK;
    }
    bool ModelliFaseGenerati() const override { return modelli; }
    bool VerificheEseguite() const override { return verifiche; }
    void CalcoloIncompleto() override { verifiche = false; }
    void SvuotaMessaggi() override { messaggi.clear(); }
    void AggiungiMessaggio(const std::string& t) override { messaggi.push_back(t); }
    int NumeroMessaggi() const override { return static_cast<int>(messaggi.size()); }
    void PannelloMessaggi(bool v, int h, const std::string& d) override {
        pannelloVisibile = v, altezza = h, didascalia = d;
    }
    void DisponiPannelli() override { chiamate.push_back("disponi"); }
    void RidisegnaSchemaStatico() override { chiamate.push_back("schema"); }
    void RidisegnaBarraStato() override { chiamate.push_back("barra"); }
    int LarghezzaBarraStato() const override { return 800; }
    // Panels 8 and 9 have widths unlike each other and the rest, so a progress origin worked out
    // from the wrong panels gives another number.
    int LarghezzaPannelloStato(int k) const override { return k == 8 ? 50 : k == 9 ? 120 : 10; }
    // The qualification is needed: unqualified, the name would find this one-argument member,
    // which hides the free function.
    int AltezzaPannelloMessaggi(int n) const override { return kolv::AltezzaPannelloMessaggi(n, 13); }
    bool RisultatiVisibile() const override { return risultati; }
    void MostraRisultati() override { risultati = true, chiamate.push_back("mostra risultati"); }
    void ChiudiRisultati() override { risultati = false, chiamate.push_back("chiudi risultati"); }
    void AggiornaToolBarRisultati() override { chiamate.push_back("toolbar"); }
    bool AnteprimaVisibile() const override { return anteprima; }
    void MostraAnteprima() override { anteprima = true, chiamate.push_back("mostra anteprima"); }
    void ChiudiAnteprima() override { anteprima = false, chiamate.push_back("chiudi anteprima"); }
    void AnteprimaRelazione() override { chiamate.push_back("relazione"); }
    bool DettagliVisibile() const override { return dettagli; }
    // Reports the preset outcome without touching the window's state, so closing the details after
    // a failure is left to the driver.
    bool AggiornaDettagli() override {
        chiamate.push_back("dettagli");
        return dettagliScritti;
    }
    void ChiudiDettagli() override { dettagli = false, chiamate.push_back("chiudi dettagli"); }

    // Tells only whether a call was made at least once, not how often or in what order.
    bool Chiamata(const std::string& c) const {
        for (const std::string& x : chiamate)
            if (x == c) return true;
        return false;
    }
};

struct Driver : ::testing::Test {
    ProgrammaKOLV programma;
    FintaCalcolo f;
    StatoDriverCalcolo stato;
    suite::test::RegistroMessaggi registro;
    void SetUp() override { f.inCorso = &programma.stato.CalcoloInCorso; }
    void Esegui() { AggiornaCalcolo(programma, f, stato); }
};

// Without cast parts the instants after the cast are named by its day, the
// third construction time (the slab cast), and by that day + 28; the
// transport day before it names nothing.
TEST(NomiIstanti, FollowTheProjectCounts) {
    struct Caso {
        int pref, getti, caviB, trasporto, getto;
        std::string quinto, sesto, ottavo;
    };
    // The third row puts the transport (45) after the cast (42), so the labels must come from the
    // cast: 42 and 42 + 28 = 70. The last row shows that cables B change the sixth and eighth
    // names but leave the fifth as a day.
    const std::vector<Caso> casi{
        {0, 0, 0, 30, 60, "t=60", "t=88", "dopo cambio vincoli"},
        {1, 0, 0, 30, 60, "t=60", "t=88", "dopo cambio vincoli"},
        {1, 0, 0, 45, 42, "t=42", "t=70", "dopo cambio vincoli"},
        {0, 2, 0, 30, 60, "t=60", "allo scassero", "dopo cambio vincoli"},
        {2, 1, 0, 30, 60, "dopo getto 2a fase", "dopo maturazione getto in opera", "dopo cambio vincoli"},
        {2, 1, 3, 30, 60, "dopo getto 2a fase", "dopo iniezione cavi postesi B", "dopo postensione + cambio vincoli"},
        {0, 0, 1, 10, 45, "t=45", "dopo iniezione cavi postesi B", "dopo postensione + cambio vincoli"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quinto + " / " + c.sesto);
        ProgrammaKOLV p;
        p.progetto.NPref = c.pref;
        p.progetto.NGetti = c.getti;
        p.progetto.NCaviB = c.caviB;
        p.progetto.TempiCostruzione[2] = c.trasporto;
        p.progetto.TempiCostruzione[3] = c.getto;
        // A marker in an instant the function must not rename, checked again after the call.
        p.stato.NomiIstanti[1] = "primo";
        AggiornaNomiIstanti(p);
        EXPECT_EQ(p.stato.NomiIstanti[5], c.quinto);
        EXPECT_EQ(p.stato.NomiIstanti[6], c.sesto);
        EXPECT_EQ(p.stato.NomiIstanti[8], c.ottavo);
        EXPECT_EQ(p.stato.NomiIstanti[1], "primo");
    }
    // The project's default times: the cast at day 42, not the transport at 30.
    ProgrammaKOLV p;
    p.progetto.NPref = 1;
    AggiornaNomiIstanti(p);
    EXPECT_EQ(p.stato.NomiIstanti[5], "t=42");
    EXPECT_EQ(p.stato.NomiIstanti[6], "t=70");
}

TEST_F(Driver, WithoutWindowsOrRequestOnlyTheModelsAreRebuilt) {
    Esegui();
    EXPECT_TRUE(f.Chiamata("modelli"));
    EXPECT_TRUE(f.Chiamata("schema"));
    EXPECT_FALSE(f.Chiamata("verifiche"));
    EXPECT_FALSE(f.Chiamata("barra"));  // the indicator is not touched
    EXPECT_EQ(stato.OrigineAvanzamentoX, 0);
    EXPECT_FALSE(programma.stato.VerificaRichiesta);
    EXPECT_TRUE(f.Chiamata("disponi"));
}

TEST_F(Driver, RequestWithCompleteCalculationOpensResultsAndPreview) {
    programma.stato.VerificaRichiesta = true;
    programma.impostazioni.OpzioniMiscellanea.AutoPreview = true;
    Esegui();
    EXPECT_TRUE(f.inCorsoDuranteVerifiche);
    EXPECT_FALSE(programma.stato.CalcoloInCorso);
    EXPECT_TRUE(f.risultati);
    EXPECT_TRUE(f.anteprima);
    EXPECT_TRUE(f.Chiamata("toolbar"));
    EXPECT_TRUE(f.Chiamata("relazione"));  // the preview is filled in the same call
    // With the fake's widths this is 800 - 50 - 120 + 3 = 633.
    EXPECT_EQ(stato.OrigineAvanzamentoX, 800 - 50 - 120 + 3);
    EXPECT_EQ(stato.OrigineAvanzamentoY, 3);
    EXPECT_FALSE(programma.stato.VerificaRichiesta);
}

TEST_F(Driver, RequestWithoutAutomaticPreviewOpensOnlyTheResults) {
    programma.stato.VerificaRichiesta = true;
    programma.impostazioni.OpzioniMiscellanea.AutoPreview = false;
    Esegui();
    EXPECT_TRUE(f.risultati);
    EXPECT_FALSE(f.anteprima);
}

TEST_F(Driver, FailedModelsCloseResultsAndPreviewButLeaveDetails) {
    f.risultati = f.anteprima = f.dettagli = true;
    f.modelliOK = false;
    Esegui();
    EXPECT_FALSE(f.Chiamata("verifiche"));
    EXPECT_TRUE(f.Chiamata("barra"));  // indicator set and cleared
    EXPECT_FALSE(programma.stato.CalcoloInCorso);
    EXPECT_FALSE(f.risultati);
    EXPECT_FALSE(f.anteprima);
    // The details stay open but are not refreshed, as the next check shows.
    EXPECT_TRUE(f.dettagli);
    EXPECT_FALSE(f.Chiamata("dettagli"));
}

TEST_F(Driver, FailedDetailsRefreshClosesTheDetails) {
    f.dettagli = true;
    f.dettagliScritti = false;
    Esegui();
    EXPECT_TRUE(f.Chiamata("dettagli"));
    EXPECT_FALSE(f.dettagli);
    // The first pass closed the window, so it is reopened by hand. The check after the second pass
    // reads the window's state because the call record still holds the first refresh.
    f.dettagli = true;
    f.dettagliScritti = true;
    Esegui();
    EXPECT_TRUE(f.dettagli);
}

TEST_F(Driver, AnExceptionInAStepClearsTheFlagsAndIsReported) {
    programma.stato.VerificaRichiesta = true;
    // Opened beforehand so that the final check proves the failed pass closes the results, not
    // merely that it never opened them.
    f.risultati = true;
    f.lanciaInVerifiche = true;
    Esegui();
    EXPECT_FALSE(programma.stato.CalcoloInCorso);
    EXPECT_FALSE(programma.stato.VerificaRichiesta);
    EXPECT_FALSE(f.verifiche);
    EXPECT_FALSE(f.risultati);
    // The engine queues no messages of its own here, so the single one is the exception's report.
    ASSERT_EQ(f.messaggi.size(), 1u);
    EXPECT_NE(f.messaggi[0].find("indice fuori campo"), std::string::npos);
    EXPECT_TRUE(f.pannelloVisibile);
    EXPECT_EQ(registro.bip, 1);
}

TEST_F(Driver, MessagePanelHeightsAndCaption) {
    struct Caso {
        int n, altezza;
    };
    // Heights follow 13 per line plus 4, up to four lines: 2 gives 2 * 13 + 4 = 30, 4 gives 56,
    // and 5 or 50 stay at 56. The passes share one fake, so the messages must be emptied each
    // time; otherwise the case of 2 would find 3 messages and a height of 43.
    for (const Caso& c : std::vector<Caso>{{0, 0}, {1, 17}, {2, 30}, {3, 43}, {4, 56}, {5, 56}, {50, 56}}) {
        // The beep count adds up over passes, so it restarts here to show one beep per pass with
        // messages, however many there are.
        registro.bip = 0;
        f.messaggiDaMotore = c.n;
        Esegui();
        EXPECT_EQ(f.altezza, c.altezza) << c.n;
        EXPECT_EQ(f.pannelloVisibile, c.n > 0) << c.n;
        EXPECT_EQ(registro.bip, c.n > 0 ? 1 : 0) << c.n;
    }
    // Seven exceeds the four lines that set the height, yet the caption still gives the full
    // count.
    f.messaggiDaMotore = 7;
    Esegui();
    EXPECT_EQ(f.didascalia, "7 messaggi");
}

}  // namespace
}  // namespace kolv
