// The check details of one section over a small project whose result store is
// filled by hand: the title, the block of each diagram kind, the stress-limit
// block of the concrete and of the steels, the deflection lines, the make-up
// with its closing lines, and the file the details window loads.
#include "kolv/report/DettagliVerifica.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/GeneralProc.h"
#include "kolv/engine/KOLVCalcolo.h"
#include "kolv/geometry/ControllaAppoggi.h"
#include "report_helpers.h"
#include "tests/support/FileProva.h"
#include "tests/support/RegistroMessaggi.h"

namespace kolv {
namespace {

using prova::F;

std::string Sigma(const std::string& pedice) { return suite::SimboliRTF("s", pedice); }

/// The lines of an RTF text.
std::vector<std::string> Linee(const std::string& testo) {
    std::vector<std::string> linee;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        std::size_t fine = testo.find("\r\n", inizio);
        if (fine == std::string::npos) fine = testo.size();
        linee.push_back(testo.substr(inizio, fine - inizio));
        inizio = fine + 2;
    }
    return linee;
}

/// Beam 1 (30 x 60) over 0..1000 and, optionally, a 100 x 10 slab over it
/// from 0 to 2000; supports at 0 and 2000; three samples in each phase
/// (0, 500, 1000 on the beam; 0, 1000, 2000 along the deck).
class Dettagli : public ::testing::Test {
protected:
    suite::test::RegistroMessaggi messaggi;
    prova::Banco b;
    ProgettoKOLV& p = b.p();
    RisultatiVerifiche& ris = b.calcolo->Verifiche;

    void Prepara(bool trave, bool soletta) {
        p.CalcestruzzoPref = {};
        p.CalcestruzzoPref.ClassName = "C45/55";
        p.CalcestruzzoPref.Rck = 5500;
        p.CalcestruzzoPref.Rckj = 4000;
        p.CalcestruzzoPref.E = 3.5e6;
        p.CalcestruzzoPref.SafetyFactor = 1.5;
        p.CalcestruzzoGetto.ClassName = "C25/30";
        p.CalcestruzzoGetto.Rck = 3000;
        p.CalcestruzzoGetto.E = 2.8e6;
        p.CalcestruzzoGetto.SafetyFactor = 1.6;
        prova::TraveSolettaCampioni(b, trave, soletta);
    }
    void Ridimensiona() { prova::RidimensionaRisultati(b); }
    /// One bar group of two 16 mm bars at Z = 5 along the whole beam.
    void Barra(const std::string& nome) {
        p.NBarreLongPref[1] = 1;
        BarraLongitudinale& g = p.BarraLongPref[1][1];
        g.Count = 2;
        g.Diameter = 16;
        g.StartRef = 1, g.EndRef = 3;
        g.StartDistance = g.EndDistance = 0;
        g.Y = 10, g.Z = 5;
        g.Description = nome;
        p.AcciaioLento.Name = "B450C";
        p.AcciaioLento.Fyk = 45000;
        p.AcciaioLento.SafetyFactor = 1.15;
        Ridimensiona();
    }
    std::string Scrivi(int k, int t, double x, const std::string& istante = "t=inf.") {
        ContenutoDettagliVerifica(*b.r, {k, t, x, istante});
        return b.Testo();
    }
    std::string Titolo(int livello, const std::string& testo) const {
        return "{" + b.doc.StileTitoloRTF(livello) + testo + "\\par}";
    }
    static bool Ha(const std::string& testo, const std::string& parte) { return testo.find(parte) != std::string::npos; }
    static std::size_t Conta(const std::string& testo, const std::string& parte) {
        std::size_t n = 0;
        for (std::size_t i = testo.find(parte); i != std::string::npos; i = testo.find(parte, i + 1)) ++n;
        return n;
    }
    /// The table rows that follow `dopo` in the text.
    static std::vector<std::vector<std::string>> RigheDopo(const std::string& testo, const std::string& dopo) {
        const std::size_t i = testo.find(dopo);
        if (i == std::string::npos) return {};
        return prova::Righe(testo.substr(i));
    }
};

TEST_F(Dettagli, KindsWithoutABlockHoldTheTitleAndTheMakeUpOnly) {
    Prepara(true, false);
    for (int k : {3, 8}) {
        prova::Banco c;
        c.CopiaDa(b);
        ContenutoDettagliVerifica(*c.r, {k, 6, 500, ""});
        const auto l = Linee(c.Testo());
        ASSERT_GE(l.size(), 5u);
        EXPECT_EQ(l[0], Titolo(2, "Sezione X=500.00 - "));
        // Right after the title, the outline of the make-up.
        EXPECT_NE(l[1].find("Sezione di calcestruzzo"), std::string::npos) << k;
        // The transformed section of the 30 x 60 beam alone: no prestress in
        // the store, so no tension and n = 15.
        const std::size_t n = l.size();
        EXPECT_EQ(l[n - 4], "n = 15.000\\par");
        EXPECT_EQ(l[n - 3], "A{\\sub id} = " + F(30.0 * 60, 3) + "\\par");
        EXPECT_EQ(l[n - 2], "J{\\sub f,id} = " + F(30.0 * 60 * 60 * 60 / 12, 4) + "\\par");
        EXPECT_EQ(l[n - 1], "Y{\\sub g,id} = " + F(30, 2) + "\\par");
    }
}

TEST_F(Dettagli, ClosingLinesAndFlagsFollowTheSummaryRulesOfThePhase) {
    Prepara(true, false);
    p.AcciaioPrec[1].N = 6;
    p.ScelteStampa.Voci[20] = true;
    // Second phase: the precast beam's prestress force below the threshold.
    b.calcolo->NCompressioneMinima = -1;
    ris.SollecitazioniFase2[1] = {0, -100, -100, -100};
    const std::string testo = Scrivi(3, 6, 500);
    EXPECT_TRUE(Ha(testo, "n = 6.000\\par"));
    EXPECT_TRUE(Ha(testo, "reag.trazione"));
    EXPECT_FALSE(Ha(testo, "non reag.trazione"));

    // First phase: the side code of the samples decides; code 2 precompressed.
    prova::Banco c;
    c.CopiaDa(b);
    c.calcolo->NCompressioneMinima = -1;
    c.calcolo->Verifiche.TipoPuntiFase1[1] = {0, 0, 0, 2};
    ContenutoDettagliVerifica(*c.r, {0, 4, 900, "t=30"});
    EXPECT_TRUE(Ha(c.Testo(), "n = 6.000\\par"));
    prova::Banco d;
    d.CopiaDa(b);
    d.calcolo->Verifiche.TipoPuntiFase1[1] = {0, 0, 0, 2};
    // Nearer sample 1 (code 0): not precompressed, the conventional 15.
    ContenutoDettagliVerifica(*d.r, {0, 4, 100, "t=30"});
    EXPECT_TRUE(Ha(d.Testo(), "n = 15.000\\par"));
}

TEST_F(Dettagli, BendingListsTheConcreteOfTheInstant) {
    Prepara(true, true);
    const auto fcd = [](double r, double g) { return 0.85 * 0.83 * r / g; };
    // Strand cutting: one line at the strength of that day.
    const std::string t0 = Scrivi(0, 0, 500, "t=0");
    EXPECT_TRUE(Ha(t0, Titolo(3, "Verifica rottura a flessione")));
    EXPECT_TRUE(Ha(t0, "\\tx2400\\tqr \r\nC45/55\\tab R{\\sub ckj}=4000.00\\tab  f{\\sub cd}=" + F(fcd(4000, 1.5), 2) +
                           "\\par\r\n"));
    EXPECT_FALSE(Ha(t0, " (M+)"));
    // After the cast the precast beam alone still makes both fibres.
    prova::Banco c;
    c.CopiaDa(b);
    ContenutoDettagliVerifica(*c.r, {0, 4, 500, "t=42"});
    const std::string pref = "C45/55\\tab R{\\sub ck}=5500.00\\tab  f{\\sub cd}=" + F(fcd(5500, 1.5), 2);
    EXPECT_TRUE(Ha(c.Testo(), pref + " (M+)\\par\r\n" + pref + " (M-)\\par\r\n"));
    // Long term: the slab at the top.
    prova::Banco d;
    d.CopiaDa(b);
    ContenutoDettagliVerifica(*d.r, {0, 6, 500, "t=inf."});
    EXPECT_TRUE(Ha(d.Testo(), "C25/30\\tab R{\\sub ck}=3000.00\\tab  f{\\sub cd}=" + F(fcd(3000, 1.6), 2) +
                                  " (M+)\\par\r\n" + pref + " (M-)\\par\r\n"));
    EXPECT_TRUE(Ha(d.Testo(), Titolo(3, "Momenti di rottura per flessione retta")));
    // No bars and no prestressing steel: neither steel line nor table.
    EXPECT_FALSE(Ha(d.Testo(), "f{\\sub yk}"));
    EXPECT_FALSE(Ha(d.Testo(), "Armature lente longitudinali"));
    EXPECT_FALSE(Ha(d.Testo(), "Armature di precompressione"));
}

TEST_F(Dettagli, BarsGiveTheSteelLineAndTheBarTable) {
    Prepara(true, false);
    Barra("inferiori");
    const std::string testo = Scrivi(0, 6, 500);
    EXPECT_TRUE(Ha(testo, "B450C\\tab f{\\sub yk}=45000.00\\tab  f{\\sub yd}=" + F(45000 / 1.15, 2) + "\\par"));
    const auto righe = RigheDopo(testo, "Armature lente longitudinali");
    ASSERT_GE(righe.size(), 2u);
    EXPECT_EQ(righe[0][1], "pos.");
    EXPECT_EQ(righe[1][0], "1");
    EXPECT_EQ(righe[1][1], "P1-L1");
    EXPECT_EQ(righe[1][2], F(5, 2));
    EXPECT_EQ(righe[1][4], "2\\'d816  inferiori");
}

TEST_F(Dettagli, TheCastPartAloneIsTheReference) {
    Prepara(true, true);
    EXPECT_TRUE(Ha(Scrivi(3, 6, 1500), "(m=1.000)"));
    prova::Banco c;
    c.CopiaDa(b);
    ContenutoDettagliVerifica(*c.r, {3, 6, 500, ""});
    EXPECT_TRUE(Ha(c.Testo(), "(m=" + F(2.8e6 / 3.5e6, 3) + ")"));
}

TEST_F(Dettagli, AbscissaeBeyondTheSamplesUseTheEndIntervals) {
    Prepara(true, false);
    ris.TensioniAcciaiFase2_5 = {0, 10, 20, 40};
    // Before the first sample: (1, 2) extended; beyond the last: (2, 3).
    EXPECT_TRUE(Ha(Scrivi(7, 641, -500, "rfi"), "\\par\r\nF = " + F(10 + 10 * (-500.0 / 1000), 4) + "\\par\r\n"));
    prova::Banco c;
    c.CopiaDa(b);
    ContenutoDettagliVerifica(*c.r, {7, 641, 2500, "rfi"});
    EXPECT_TRUE(Ha(c.Testo(), "F = " + F(20 + 20 * (1500.0 / 1000), 4) + "\\par"));
}

TEST_F(Dettagli, DeflectionLinesOfEveryCode) {
    Prepara(true, true);
    b.programma->stato.NomiTipiComb[3] = "rare";
    b.programma->stato.NomiTipiComb[5] = "quasi perm.";
    for (int s = 1; s <= 3; ++s) {
        ris.SollecitazioniFase1[3][1][std::size_t(s)] = -0.5 * s;
        ris.SpostamentiFase1_1[1][std::size_t(s)] = 0.25 * s;
        for (int e = 0; e < 6; ++e) ris.TensioniFase1[9][1][std::size_t(s)][std::size_t(e)] = s + 10.0 * e;
        for (int e = 0; e < 5; ++e) {
            ris.SpostamentiFase2[1][std::size_t(s)][std::size_t(e)] = 100.0 * e + s;
            ris.SpostamentiFase2[2][std::size_t(s)][std::size_t(e)] = -100.0 * e - s;
        }
    }
    // At 250, first-phase samples 1 and 2 (half way), second-phase samples 1
    // and 2 (a quarter of the way).
    const double f1 = 1.5, f2 = 1.25;
    const auto dettagli = [&](int t) {
        prova::Banco c;
        c.CopiaDa(b);
        ContenutoDettagliVerifica(*c.r, {7, t, 250, "t"});
        return c.Testo();
    };
    EXPECT_TRUE(Ha(dettagli(0), "\\par\r\nmodulo elastico cls = 3500000.00\\par\r\nF sola precompressione = " +
                                    F(-0.5 * f1, 4) + "\\par\r\nF freccia totale = " + F(f1, 4) + "\\par\r\n"));
    for (int t : {1, 3}) {
        const std::string testo = dettagli(t);
        EXPECT_TRUE(Ha(testo, "\\par\r\nF freccia totale = " + F(f1 + 10.0 * t, 4) + "\\par\r\n")) << t;
        EXPECT_FALSE(Ha(testo, "getto di 2a fase")) << t;
    }
    EXPECT_TRUE(Ha(dettagli(4), "F freccia totale = " + F(f1 + 40, 4) + "\\par\r\nF getto di 2a fase = " +
                                    F(0.25 * f1, 4) + "\\par\r\n"));
    // The long-term case of each code and the name of its combination kind.
    const std::array<std::tuple<int, int, std::string>, 3> casi{
        {{5, 0, "rare"}, {603, 2, "rare"}, {605, 4, "quasi perm."}}};
    for (const auto& [t, caso, nome] : casi) {
        const std::string testo = dettagli(t);
        EXPECT_TRUE(Ha(testo, "F{\\sub max} (" + nome + ") = " + F(100.0 * caso + f2, 4) + "\\par\r\nF{\\sub min} (" +
                                  nome + ") = " + F(-100.0 * caso - f2, 4) + "\\par\r\n"))
            << t;
    }
}

TEST_F(Dettagli, ConcreteStressesAtAFirstPhaseInstant) {
    Prepara(true, true);
    b.calcolo->NCompressioneMinima = -1;
    for (int s = 1; s <= 3; ++s) {
        ris.SollecitazioniFase1[1][1][std::size_t(s)] = -1000.0 * s;
        ris.SollecitazioniFase1[2][1][std::size_t(s)] = 50.0 * s;
        for (int m = 5; m <= 8; ++m) ris.TensioniFase1[std::size_t(m)][1][std::size_t(s)][0] = 10.0 * m + s;
    }
    const std::string testo = Scrivi(4, 0, 250, "t=0");
    EXPECT_TRUE(Ha(testo, Titolo(3, "Verifica limite tensionale del calcestruzzo")));
    EXPECT_FALSE(Ha(testo, "Tensioni dalla prima fase"));
    EXPECT_FALSE(Ha(testo, "non precompressa"));
    const auto righe = RigheDopo(testo, "limite tensionale");
    ASSERT_GE(righe.size(), 8u);
    const std::vector<std::vector<std::string>> forze{
        {"Sollecitazioni", ""},
        {"N{\\sub precompressione}", F(-1500, 1)},
        {"M{\\sub precompressione}", F(75, 2)},
        {"M{\\sub t=0,max}", F(0, 2)},
        {"M{\\sub t=0,min}", F(0, 2)}};
    for (std::size_t i = 0; i < forze.size(); ++i) EXPECT_EQ(righe[i], forze[i]) << i;
    const std::vector<std::vector<std::string>> tensioni{
        {"", "max", "min"},
        {Sigma("cls,lembo sup trave prefabb."), F(51.5, 2), F(61.5, 2)},
        {Sigma("cls,lembo inf trave prefabb."), F(71.5, 2), F(81.5, 2)}};
    for (std::size_t i = 0; i < tensioni.size(); ++i) EXPECT_EQ(righe[forze.size() + i], tensioni[i]) << i;

    // Once the beam's tendons are stressed, the prestress that holds is the
    // one with the tendons (the second set of the first phase), as at lifting;
    // after transport and at the cast, the third set.
    for (int s = 1; s <= 3; ++s) {
        ris.SollecitazioniFase1[4][1][std::size_t(s)] = -2000.0 * s;
        ris.SollecitazioniFase1[7][1][std::size_t(s)] = -3000.0 * s;
    }
    const std::array<std::pair<int, double>, 4> coppie{{{1, -3000}, {2, -3000}, {3, -4500}, {4, -4500}}};
    for (const auto& [t, n] : coppie) {
        prova::Banco c;
        c.CopiaDa(b);
        ContenutoDettagliVerifica(*c.r, {4, t, 250, "t"});
        const auto r = RigheDopo(c.Testo(), "limite tensionale");
        ASSERT_GE(r.size(), 2u);
        EXPECT_EQ(r[1][1], F(n, 1)) << t;
    }
}

TEST_F(Dettagli, ConcreteStressesAtASecondPhaseInstantWithBeamAndSlab) {
    Prepara(true, true);
    p.TempiCostruzione[3] = 30;
    for (int s = 1; s <= 3; ++s) {
        ris.TensioniFase1[5][1][std::size_t(s)][5] = -100.0 * s;
        ris.TensioniFase1[7][1][std::size_t(s)][5] = -200.0 * s;
        for (int m = 9; m <= 16; ++m) ris.TensioniFase2[std::size_t(m)][std::size_t(s)][1] = m + 0.01 * s;
    }
    // No prestress: the precast beam is not precompressed.
    const std::string testo = Scrivi(4, 6, 250);
    EXPECT_TRUE(Ha(testo, "Sezione trave prefabbricata non precompressa\\par"));
    const auto righe = RigheDopo(testo, "limite tensionale");
    ASSERT_GE(righe.size(), 13u);
    EXPECT_EQ(righe[0], (std::vector<std::string>{"Tensioni dalla prima fase t=58", ""}));
    EXPECT_EQ(righe[1], (std::vector<std::string>{Sigma("cls,lembo sup trave prefabb."), F(-150, 2)}));
    EXPECT_EQ(righe[2], (std::vector<std::string>{Sigma("cls,lembo inf trave prefabb."), F(-300, 2)}));
    EXPECT_EQ(righe[3][0], "Sollecitazioni");
    // The second-phase samples 1 and 2, a quarter of the way.
    const auto v = [](int m) { return F(m + 0.0125, 2); };
    const std::vector<std::vector<std::string>> tensioni{
        {"Tensioni totali", "max", "min"},
        {Sigma("cls,lembo sup trave prefabb."), v(9), v(10)},
        {Sigma("cls,lembo inf trave prefabb."), v(11), v(12)},
        {Sigma("cls,lembo sup getto in opera"), v(13), v(14)},
        {Sigma("cls,lembo inf getto in opera"), v(15), v(16)}};
    for (std::size_t i = 0; i < tensioni.size(); ++i) EXPECT_EQ(righe[8 + i], tensioni[i]) << i;
}

TEST_F(Dettagli, ConcreteStressesOfTheCastPartAlone) {
    // Without precast beams the cast labels have no suffix.
    Prepara(false, true);
    const std::string testo = Scrivi(4, 6, 500);
    EXPECT_FALSE(Ha(testo, "Tensioni dalla prima fase"));
    EXPECT_FALSE(Ha(testo, "non precompressa"));
    const auto righe = RigheDopo(testo, "limite tensionale");
    // The forces table (five rows), then the stress table.
    ASSERT_GE(righe.size(), 8u);
    EXPECT_EQ(righe[5], (std::vector<std::string>{"", "max", "min"}));
    EXPECT_EQ(righe[6][0], Sigma("cls,lembo sup"));
    EXPECT_EQ(righe[7][0], Sigma("cls,lembo inf"));
    EXPECT_EQ(righe[8][0], "n.");  // the make-up's outline follows
    // With beams elsewhere they carry it.
    prova::Banco c;
    Prepara(true, true);
    c.CopiaDa(b);
    ContenutoDettagliVerifica(*c.r, {4, 6, 1500, "t"});
    const auto altre = RigheDopo(c.Testo(), "limite tensionale");
    ASSERT_GE(altre.size(), 8u);
    EXPECT_EQ(altre[6][0], Sigma("cls,lembo sup getto in opera"));
}

TEST_F(Dettagli, TimeCodesReadTheirLongTermCase) {
    Prepara(true, false);
    for (int s = 1; s <= 3; ++s)
        for (int e = 0; e < 5; ++e) ris.TensioniFase2[9][std::size_t(s)][std::size_t(e)] = 100.0 + e;
    const std::array<std::pair<int, int>, 5> casi{{{5, 0}, {6, 1}, {603, 2}, {604, 3}, {605, 4}}};
    for (const auto& [t, caso] : casi) {
        prova::Banco c;
        c.CopiaDa(b);
        ContenutoDettagliVerifica(*c.r, {4, t, 250, "t"});
        const auto righe = RigheDopo(c.Testo(), "Tensioni totali");
        ASSERT_GE(righe.size(), 2u) << t;
        EXPECT_EQ(righe[1][1], F(100.0 + caso, 2)) << t;
    }
}

TEST_F(Dettagli, OneBarInTheSummaryFormNamesItsPositionTwice) {
    Prepara(true, false);
    Barra("staffe");
    for (int s = 1; s <= 3; ++s) {
        ris.TensioniAcciaiFase1[1][1][1][std::size_t(s)][0] = 1000.0 * s;
        ris.TensioniAcciaiFase1[2][1][1][std::size_t(s)][0] = 1000.0 * s;
    }
    const std::string testo = Scrivi(5, 0, 250, "t=0");
    EXPECT_TRUE(Ha(testo, Titolo(3, "Verifica limite tensionale degli acciai")));
    EXPECT_TRUE(Ha(testo, Titolo(4, "Tensioni nelle armature lente :")));
    EXPECT_TRUE(Ha(testo, Sigma("s") + " = " + F(1500, 2) + "  pos. P1-L1 - staffe P1-L1 - staffe\\par"));
    EXPECT_FALSE(Ha(testo, Sigma("s,max")));
    // No strand groups: no loss table.
    EXPECT_FALSE(Ha(testo, "Cadute e tensioni"));
}

TEST_F(Dettagli, BarsInTheExtendedFormAndTheStrandLossesByStage) {
    Prepara(true, false);
    Barra("");
    b.programma->stato.MenuAcciaiSintetico = false;
    p.NGruppiTrefoli[1] = 1;
    p.GruppoTrefoli[1][1].InitialStress = 100000;
    Ridimensiona();
    for (int st = 1; st <= 4; ++st) {
        ris.RitiroCavi[1][1][std::size_t(st)] = 0.01 * st;
        ris.RilassamentoCavi[1][1][std::size_t(st)] = 0.001 * st;
    }
    for (int s = 1; s <= 3; ++s) {
        ris.TensioniAcciaiFase2[1][1][std::size_t(s)][1] = 10.0 * s;
        ris.TensioniAcciaiFase2[2][1][std::size_t(s)][1] = -10.0 * s;
    }
    // Instants and their loss stages: 0 and 1 stage 1, 2..4 stage 2, 5 and 7
    // stage 3, 6 stage 4 (kind 5's time code 5 is instant 7).
    const std::array<std::pair<int, int>, 5> stadi{{{0, 1}, {2, 2}, {4, 2}, {5, 3}, {6, 4}}};
    for (const auto& [t, st] : stadi) {
        prova::Banco c;
        c.CopiaDa(b);
        ContenutoDettagliVerifica(*c.r, {5, t, 250, "t"});
        const auto righe = RigheDopo(c.Testo(), "Cadute e tensioni nei cavi di precompressione");
        ASSERT_GE(righe.size(), 2u) << t;
        EXPECT_EQ(righe[1][0], "1");
        EXPECT_EQ(righe[1][1], F(100000 * 0.01 * st, 2)) << t;
        EXPECT_EQ(righe[1][2], F(100000 * 0.001 * st, 2)) << t;
    }
    const auto barre = RigheDopo(Scrivi(5, 6, 250), "Tensioni nelle armature lente");
    ASSERT_GE(barre.size(), 2u);
    EXPECT_EQ(barre[0][0], "n.");
    EXPECT_EQ(barre[1], (std::vector<std::string>{"1", "P1-L1", F(12.5, 2), F(-12.5, 2)}));
}

TEST_F(Dettagli, TheFileInTheReportFrame) {
    // The details go to the current folder.
    suite::test::CartellaProva cartella;
    const std::filesystem::path prima = std::filesystem::current_path();
    std::filesystem::current_path(cartella.Percorso());
    struct Ritorno {
        std::filesystem::path p;
        ~Ritorno() { std::filesystem::current_path(p); }
    } ritorno{prima};
    Prepara(true, false);
    SelezioneDettagliKOLV s{3, 6, 500, ""};
    EXPECT_EQ(TitoloDettagliVerifica(*b.programma, s), "Sezione X=500.00 - ");
    ASSERT_TRUE(DettagliVerifica(NomeFileDettagliKOLV, *b.programma, *b.calcolo, s));
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    const std::string testo = suite::test::LeggiByte(NomeFileDettagliKOLV);
    // The file's name where the company goes, the body group, the close.
    EXPECT_TRUE(Ha(testo, "REL3KOLV.RTF"));
    EXPECT_FALSE(Ha(testo, "Studio Rossi"));
    EXPECT_TRUE(Ha(testo, "\r\n{\\sl288\\slmult1\\f4\\fs18\r\n" + Titolo(2, "Sezione X=500.00 - ") + "\r\n"));
    EXPECT_EQ(testo.substr(testo.size() - 6), "}\r\n}\r\n");
    EXPECT_TRUE(messaggi.testi.empty());

    // A file that cannot be created: the message, and the old file stays.
    std::filesystem::remove(NomeFileDettagliKOLV);
    std::filesystem::create_directory(NomeFileDettagliKOLV);
    EXPECT_FALSE(DettagliVerifica(NomeFileDettagliKOLV, *b.programma, *b.calcolo, s));
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "KOLV - Impossibile scrivere il file REL3KOLV.RTF");
    EXPECT_EQ(messaggi.bip, 1);
}

}  // namespace
}  // namespace kolv
