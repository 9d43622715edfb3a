// The summary report's opening block and its chapter of input data, written
// in the preview flavour so that the headings carry their numbers.
#include <gtest/gtest.h>

#include "kolv/report/RelazioniKOLV.h"
#include "report_helpers.h"
#include "tests/foundation/Supporto.h"

#include <algorithm>

namespace kolv {
namespace {

using prova::F;
using prova::Righe;

class Sintetica : public ::testing::Test {
protected:
    prova::Banco b;
    ProgettoKOLV& p = b.p();

    void SetUp() override {
        b.doc.TestoFissoRTF = false;
        b.programma->stato.NomiTipiComb = {"<combinazioni non definite>", "SLU", "ECC", "Rara", "Frequente",
                                           "Quasi perm.", "SLV", "SLD", "GEO"};
        p.NPref = 1;
        p.LunghezzaPref[1] = 2000;
        p.NAppoggi = 2;
        p.XAppoggio[2] = 2000;
        p.SpecificaRFI = true;  // the railway rules do not apply (the option is kept negated)
    }
    /// The chapter texts of the preview tree, with the headings written as text.
    std::vector<std::string> Titoli() {
        b.doc.TestoFissoRTF = true;
        ContenutoRelazioneSintetica(*b.r);
        std::vector<std::string> t;
        for (const auto& n : b.capitoli.Nodes) t.push_back(n.Text);
        return t;
    }
};

TEST_F(Sintetica, OpeningBlockAndOneBeam) {
    p.IntestazioneKQV = {"Ponte {A}", ""};
    const std::vector<std::string> titoli = Titoli();
    const std::string& t = b.Testo();
    EXPECT_EQ(t.rfind("{" + b.doc.StileTitoloRTF(0) + "Ponte \\{A\\}\\par}\r\n\\par\r\n{" + b.doc.StileTitoloRTF(0) +
                          "Verifica elemento precompresso\\par}\r\n\\par\r\nCodice di calcolo: KOLV ed. 9.4 - 02/2019\\par\r\n"
                          "Unit\\'e0 correnti: lunghezza= cm forza= N\\par\r\n",
                      0),
              0u);
    ASSERT_GE(titoli.size(), 6u);
    EXPECT_EQ(titoli[0], "1 Dati trave");
    EXPECT_EQ(titoli[1], "1.1 Dati geometrici");
    EXPECT_EQ(titoli[2], "1.1.1 Prima fase");
    EXPECT_EQ(titoli[3], "1.1.2 Seconda fase");
    EXPECT_EQ(titoli[4], "1.2 Armature trave prefabbricata");
    EXPECT_EQ(t.find("{\\i trave 1}"), std::string::npos);
    // No cast part: the passive steel is 1.3.2, the prestressing steel 1.3.3.
    EXPECT_NE(std::find(titoli.begin(), titoli.end(), "1.3.2 Acciaio per armatura lenta"), titoli.end());
    EXPECT_NE(std::find(titoli.begin(), titoli.end(), "1.4 Sollecitazioni esterne"), titoli.end());
    EXPECT_EQ(t.substr(t.size() - 18), "\\par\r\n\\par\r\n\\par\r\n");
}

TEST_F(Sintetica, WithoutInputDataOnlyTheOpening) {
    p.ScelteStampa.DatiInput = false;
    // The opening block runs straight into chapter 2.
    EXPECT_EQ(Titoli(), std::vector<std::string>{"2 Risultati delle verifiche"});
    EXPECT_EQ(b.Testo().find("Dati trave"), std::string::npos);
    EXPECT_NE(b.Testo().find("forza= N\\par\r\n{" + b.doc.StileTitoloRTF(1) + " 2 Risultati delle verifiche\\par}"),
              std::string::npos);
}

TEST_F(Sintetica, SpanBreaksAndSupports) {
    SchemaFase1Trave& s = p.SchemaFase1[1];
    s.Props = 3;
    s.Lengths = {0, 10, 300, 400, 0, 250, 20};  // d0..d5 at 1..6
    s.Springs = {0, 1000, 2000, 3000};
    p.NAppoggi = 3;
    p.XAppoggio[2] = 800;
    p.XAppoggio[3] = 2000;
    DatiTraveSintetica(*b.r, ContaCombinazioni(p));
    const std::string& t = b.Testo();
    const std::string rt = "rompitratta: x = ";
    const std::size_t a = t.find(rt + F(10 + 300, 2) + "\r\n  K = 1000.000\\par");
    const std::size_t c = t.find(rt + F(2000 - 20 - 250, 2) + "\r\n  K = 3000.000\\par");
    const std::size_t d = t.find(rt + F(10 + 300 + 400, 2) + "\r\n  K = 2000.000\\par");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(c, std::string::npos);
    ASSERT_NE(d, std::string::npos);
    EXPECT_LT(a, c);
    EXPECT_LT(c, d);
    EXPECT_NE(t.find("Sbalzo sinistro = 10.00\\par\r\n"), std::string::npos);
    EXPECT_NE(t.find("Sbalzo destro = 20.00\\par\r\n"), std::string::npos);
    const auto righe = Righe(t);
    EXPECT_EQ(righe[0], (std::vector<std::string>{"appoggio", "X", "luce campata"}));
    EXPECT_EQ(righe[1], (std::vector<std::string>{"1", "0.00", ""}));
    EXPECT_EQ(righe[2], (std::vector<std::string>{"2", "800.00", "800.00"}));
    EXPECT_EQ(righe[3], (std::vector<std::string>{"3", "2000.00", "1200.00"}));
}

// The first-phase table of a beam that does not start at 0, with sample
// sections of the checks that are not the table's points (a handling
// scheme's points merged in): each row shows the global abscissa of its own
// table point next to that point's moment, shear and deflection.
TEST_F(Sintetica, FirstPhaseTableRowsAtTheirOwnAbscissae) {
    p.XInizioPref[1] = 100;
    TabellaFase1<6>& t = p.TabelleFase1Pref[1].Set1;
    t.NPunti = 3;
    const double x[4] = {0, 0, 1000, 2000}, m[4] = {0, 0, 5e6, 0}, v[4] = {0, 1e4, 0, -1e4}, f[4] = {0, 0, -2, 0};
    for (int i = 1; i <= 3; ++i) {
        t.X[i] = x[i];
        t.Blocchi[6].Valori[1][i] = m[i];
        t.Blocchi[6].Valori[2][i] = v[i];
        t.Blocchi[6].Valori[4][i] = f[i];
    }
    b.calcolo->Verifiche.NPuntiFase1 = {0, 5};
    b.calcolo->Verifiche.XPuntiFase1 = {{}, {0, 100, 500, 1100, 1700, 2100}};
    DatiTraveSintetica(*b.r, ContaCombinazioni(p));
    const auto righe = Righe(b.Testo());
    std::size_t r = 0;
    while (r < righe.size() && !(righe[r].size() == 4 && righe[r][0] == "x" && righe[r][3] == "F")) ++r;
    ASSERT_LT(r + 3, righe.size()) << b.Testo();
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(righe[r + std::size_t(i)],
                  (std::vector<std::string>{F(100 + x[i], 2), F(m[i], 2), F(v[i], 1), F(f[i], 4)}));
}

TEST_F(Sintetica, CombinationCountsAndTheirTable) {
    p.NCombinazioni = 4;
    p.TipoCombinazione[1] = 0;
    p.TipoCombinazione[2] = 3;
    p.TipoCombinazione[3] = 3;
    p.TipoCombinazione[4] = 12;
    const ConteggioCombinazioni c = ContaCombinazioni(p);
    EXPECT_EQ(c, (ConteggioCombinazioni{1, 0, 0, 2, 0, 0, 0, 0, 0, 1}));
    p.SollecitazioniEsterne = true;
    p.CarichiDistrFase1[1].N = 1;
    DatiTraveSintetica(*b.r, c);
    const std::string& t = b.Testo();
    // Only the combinations table under the actions.
    EXPECT_EQ(t.find("Calcolo sollecitazioni di prima fase"), std::string::npos);
    EXPECT_EQ(t.find("carico distribuito"), std::string::npos);
    const auto righe = Righe(t);
    const std::size_t fine = righe.size();
    ASSERT_GE(fine, 8u);
    EXPECT_EQ(righe[fine - 8], (std::vector<std::string>{"<combinazioni non definite>", "1"}));
    EXPECT_EQ(righe[fine - 5], (std::vector<std::string>{"Rara", "2"}));
    EXPECT_EQ(righe[fine - 1], (std::vector<std::string>{"SLD", "0"}));
}

TEST_F(Sintetica, RailwayRowsOfTheConcretes) {
    p.SpecificaRFI = false;  // the railway rules apply
    p.CalcestruzzoPref.Rck = 5500;
    p.NGetti = 1;
    p.CalcestruzzoGetto.Rck = 3000;
    b.r->TensioniSezione = [](int tipo, int tempo, int riga, int, double, bool) {
        EXPECT_EQ(tipo, 4);
        EXPECT_EQ(tempo, 6);
        return LimitiTensione{riga == 1 ? 25.0 : 15.0, -1e30};
    };
    DatiTraveSintetica(*b.r, ContaCombinazioni(p));
    const auto righe = Righe(b.Testo());
    const auto trova = [&](const std::string& etichetta, int quale) {
        for (const auto& r : righe)
            if (!r.empty() && r[0] == etichetta && quale-- == 0) return r[1];
        return std::string("?");
    };
    const std::string baricentro = "IFS002A-2.2.1: max tensione princip. traz. baricentro";
    EXPECT_EQ(trova(baricentro, 0), F(0.045 * 0.83 * 5500, 2));
    EXPECT_EQ(trova(baricentro, 1), F(0.045 * 0.83 * 3000, 2));
    EXPECT_EQ(trova("IFS002A-2.2.1: max trazione prefabb. ove precompresso", 0), "25.00");
    EXPECT_EQ(trova("IFS002A-2.2.1: max trazione cls ove precompresso", 0), "15.00");
    // The railway option adds the ninth kind to the combinations table.
    EXPECT_EQ(righe.back(), (std::vector<std::string>{"GEO", "0"}));
}

// A unit weight too small for its decimals (N/mm3 in mm and N) prints in the
// general form with its exponent, never as 0; one that shows keeps its
// decimals. The summary's concrete tables and the report's data list alike.
TEST_F(Sintetica, AUnitWeightIsNeverPrintedAsZero) {
    p.NGetti = 1;
    for (const double peso : {2.45e-5, 2.45e-8, 0.0025, 24.5, 2450.0}) {
        SCOPED_TRACE(peso);
        prova::Banco m;
        m.CopiaDa(b);
        m.p().CalcestruzzoPref.UnitWeight = peso;
        m.p().CalcestruzzoGetto.UnitWeight = 2 * peso;
        DatiTraveSintetica(*m.r, ContaCombinazioni(m.p()));
        std::vector<std::string> stampati;
        for (const auto& r : Righe(m.Testo()))
            if (r.size() >= 2 && r[0] == "peso specifico") stampati.push_back(r[1]);
        ASSERT_EQ(stampati.size(), 2u);
        EXPECT_TRUE(suite::test::MostraIlValore(stampati[0], peso)) << stampati[0];
        EXPECT_TRUE(suite::test::MostraIlValore(stampati[1], 2 * peso)) << stampati[1];
        for (const auto& [etichetta, valore] : DatiCalcestruzzoPrefabbricato(*m.r))
            if (etichetta == "peso specifico") {
                EXPECT_TRUE(suite::test::MostraIlValore(valore, peso)) << valore;
            }
    }
}

}  // namespace
}  // namespace kolv
