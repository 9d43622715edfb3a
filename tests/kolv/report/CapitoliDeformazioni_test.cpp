// Interface shear, deformations and the lifting and transport checks of the
// beam report over a store filled by hand.
#include <gtest/gtest.h>

#include "foundation/Numeri.h"
#include "report_helpers.h"

namespace kolv {
namespace {

using prova::Righe;
using Righe_t = std::vector<std::vector<std::string>>;

using prova::F;

/// Beams 1 (global 0..1000) and 2 (1000..2000), each with first-phase
/// samples at its ends and middle; second-phase samples at 0, 1000, 2000.
class Deformazioni : public ::testing::Test {
protected:
    prova::Banco b;
    // Both references point into b, so b has to stay declared above them: members are initialised
    // in declaration order.
    ProgettoKOLV& p = b.p();
    RisultatiVerifiche& ris = b.calcolo->Verifiche;

    // Beams, bars and sample points count from 1. Each list therefore starts with an unused slot
    // 0, and every size below is one more than the count it serves.
    void SetUp() override {
        p.NPref = 2;
        for (int k = 1; k <= 2; ++k) {
            p.XInizioPref[k] = 1000.0 * (k - 1);
            p.LunghezzaPref[k] = 1000;
        }
        ris.NPuntiFase1 = {0, 3, 3};
        // Abscissas are global, so beam 2 starts at 1000, not at 0. The first 0 in each inner list
        // fills slot 0, and the samples of beam 1 are 0, 500 and 1000.
        ris.XPuntiFase1 = {{}, {0, 0, 500, 1000}, {0, 1000, 1500, 2000}};
        ris.NPuntiFase2 = 3;
        ris.XPuntiFase2 = {0, 0, 1000, 2000};
        for (auto& a : ris.TensioniFase1) a.assign(3, std::vector<R6>(4, R6{}));
        // The indices after the array number are beam, bar, point and field. Three bar slots leave
        // room for bars 1 and 2 only, so a test that needs a third bar must enlarge this first.
        for (auto& a : ris.TensioniAcciaiFase1) a.assign(3, std::vector<std::vector<R6>>(3, std::vector<R6>(4, R6{})));
        for (auto& a : ris.SpostamentiFase1) a.assign(3, R6{});
        for (auto& a : ris.SpostamentiFase2) a.assign(4, R5{});
        for (auto& a : ris.InterfacciaGettiRis) a.assign(4, 0.0);
        for (auto& a : ris.TaglioTorsioneFase2) a.assign(4, R3{});
        for (auto& a : ris.FlessioneSLUFase1) a.assign(3, std::vector<R4>(4, R4{}));
    }
};

// X=250 lies a quarter of the way between the samples at 0 and 1000, so every expected figure is
// first + 0.25 * (second - first). Array 4 gives 100 + 0.25 * 200 = 150 and array 5 gives -75; the
// row printed is the 150. The stirrups give 0.02 + 0.25 * 0.02 = 0.025 and array 8 gives 650.
TEST_F(Deformazioni, InterfaceShearWithAndWithoutLeadIn) {
    ris.InterfacciaGettiRis[4] = {0, 100, 300, 0};
    ris.InterfacciaGettiRis[5] = {0, -50, -150, 0};
    ris.InterfacciaGettiRis[6] = {0, 0.02, 0.04, 0};
    ris.InterfacciaGettiRis[7] = {0, 400, 400, 0};
    ris.InterfacciaGettiRis[8] = {0, 600, 800, 0};
    ris.TaglioTorsioneFase2[19][1][2] = 20;
    ris.TaglioTorsioneFase2[19][2][2] = 30;
    p.DatiInterfacciaGetti.WidthRatio = 0.5;
    CapitoloScorrimentoGetti(*b.r, 1, false, 250);
    Righe_t righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 6u);
    EXPECT_EQ(righe[1], (std::vector<std::string>{"max valore di progetto scorrimento interfaccia", "150.000",
                                                  " [N/cm]"}));
    EXPECT_EQ(righe[3][1], "\\'b1400.000");
    EXPECT_EQ(righe[4], (std::vector<std::string>{"staffe di collegamento", "0.0250", " [cm\\'b2/cm]"}));
    EXPECT_EQ(righe[5][1], "\\'b1650.000");
    // rfind with position 0 succeeds only at the very start, so any lead-in before the table would
    // fail here.
    EXPECT_EQ(b.Testo().rfind("{\\sl240", 0), 0u);  // the table alone

    // The lead-in is also looked for at position 0, so it needs a document that does not yet hold
    // the first table.
    prova::Banco c;
    c.CopiaDa(b);
    CapitoloScorrimentoGetti(*c.r, 1, true, 250);
    // The same quarter point applied to the widths: (20 + 2.5) * 0.5 = 11.25.
    const std::string bi = F((20 + 10 * 0.25) * 0.5, 3);
    EXPECT_EQ(c.Testo().rfind("Con riferimento ad una area di interfaccia tra i getti di " + bi +
                                  " [cm\\'b2] \r\n(lunghezza unitaria), gli sforzi di scorrimento tra i getti alla "
                                  "sezione X=250.00\r\n risultano:\\par\r\n",
                              0),
              0u);
}

TEST_F(Deformazioni, BothPhasesWithSupportsAndSpans) {
    p.NAppoggi = 3;
    p.XAppoggio[1] = 0;
    p.XAppoggio[2] = 1000;
    p.XAppoggio[3] = 2000;
    p.NomeAppoggio[1] = "Spalla A";
    // Fields 0, 3, 4 and 5 carry the shortening. The first and last come back below as 0.1000 in
    // the strand cutting row and 0.4000 in the cured row.
    ris.SpostamentiFase1[2][1] = {0.1, 0, 0, 0.2, 0.3, 0.4};
    ris.TensioniFase1[9][1][2][5] = -1.5;  // deflection after curing at the middle of beam 1
    ris.TensioniFase1[9][1][2][0] = -0.5;
    // Sample 2 lies at 1000, exactly under support 2, so fields 1 to 3 must reach its row without
    // interpolation.
    ris.SpostamentiFase2[3][2] = {0, 0.01, 0.02, 0.03, 0};
    ris.SpostamentiFase2[1][1][0] = -1;
    ris.SpostamentiFase2[1][2][0] = -3;
    b.doc.TestoFissoRTF = true;
    CapitoloDeformazioni(*b.r, "2.5", 2);
    ASSERT_GE(b.capitoli.Nodes.size(), 0u);
    b.doc.TestoFissoRTF = false;
    prova::Banco c;
    c.CopiaDa(b);
    CapitoloDeformazioni(*c.r, "2.5", 2);
    const std::string& t = c.Testo();
    EXPECT_NE(t.find(" Prima fase\\par}"), std::string::npos);
    EXPECT_NE(t.find(" Seconda fase\\par}"), std::string::npos);
    Righe_t righe = Righe(t);
    // Beam 1: upper and lower header rows, then four rows.
    EXPECT_EQ(righe[0], (std::vector<std::string>{"", "accorciamento", "rotaz. testata", "rotaz. testata", "freccia in"}));
    EXPECT_EQ(righe[1], (std::vector<std::string>{"", "[cm]", "sinistra [rad]", "destra [rad]", "mezzeria [cm]"}));
    EXPECT_EQ(righe[2], (std::vector<std::string>{"al taglio trefoli", "0.1000", "0.0000", "0.0000", "-0.5000"}));
    EXPECT_EQ(righe[5], (std::vector<std::string>{"dopo maturazione", "0.4000", "0.0000", "0.0000", "-1.5000"}));
    // Supports: unnamed ones are "asse k".
    std::size_t s = 0;
    while (s < righe.size() && !(righe[s].size() == 4 && righe[s][1] == "dopo maturazione")) ++s;
    // If the header is not found, s stops at the row count and this assertion ends the test before
    // the indexing below. The search asks for four cells with the label in the second one, because
    // the beam table also has a "dopo maturazione" row, with five cells and the label first.
    ASSERT_LT(s + 4, righe.size());
    EXPECT_EQ(righe[s + 1], (std::vector<std::string>{"", "soletta", "cambio vincoli", "t=inf."}));
    EXPECT_EQ(righe[s + 2][0], "Spalla A");
    EXPECT_EQ(righe[s + 3], (std::vector<std::string>{"asse 2", "0.0100", "0.0200", "0.0300"}));
    // Midspans: span 1 at 500 reads beam 1's middle sample.
    const auto& ultima = righe[righe.size() - 2];
    // The last row belongs to span 2, so span 1 is the one before it. Its second-phase cell is
    // halfway between the samples at 0 and 1000: -1 + (-2) * 0.5 = -2.0000.
    EXPECT_EQ(ultima, (std::vector<std::string>{"1", "500.00", "-1.5000", F(-1 + (-3 + 1) * 0.5, 4), "0.0000",
                                                "0.0000"}));
    EXPECT_NE(t.find("Frecce in mezzeria [cm] :}"), std::string::npos);
}

TEST_F(Deformazioni, WithoutBeamsOnlySupportsAndSpans) {
    // Overrides the two beams of SetUp. The first-phase arrays stay filled, so the chapter has to
    // go by the beam count.
    p.NPref = 0;
    p.NAppoggi = 3;
    p.XAppoggio[2] = 1000;
    p.XAppoggio[3] = 2000;
    b.doc.TestoFissoRTF = true;
    CapitoloDeformazioni(*b.r, "3", 2);
    EXPECT_TRUE(b.capitoli.Nodes.empty());
    EXPECT_EQ(b.Testo().find("Prima fase"), std::string::npos);
    prova::Banco c;
    c.CopiaDa(b);
    CapitoloDeformazioni(*c.r, "3", 2);
    Righe_t righe = Righe(c.Testo());
    // The cell is left empty, which differs from the "0.0000" printed when a beam exists and its
    // deflection is zero.
    EXPECT_EQ(righe.back()[2], "");  // no first-phase deflection
}

TEST_F(Deformazioni, TransportSectionsOnTheSecondBeam) {
    p.NBarreLongPref[2] = 2;
    // An empty description makes the report fall back on a label built from beam and bar number,
    // "P2-L1" below.
    p.BarraLongPref[2][1].Description = "";
    p.BarraLongPref[2][2].Description = "superiori";
    GruppoSezioniVerifica& g = p.ZurivovVerifica.Gruppi[3];
    g.N = 1;
    // The section is measured from the start of the beam while the samples are global, so the
    // chapter has to add 1000 before reading.
    g.X[1] = 150;
    g.Nome[1] = "gancio";
    // Field 3 (transport): top max grows along the beam; bar 1 and 2 equal.
    ris.TensioniFase1[5][2][1][3] = 100;
    // The samples lie at 1000 and 1500, so 1150 gives 100 + 100 * 150 / 500 = 130.00.
    ris.TensioniFase1[5][2][2][3] = 200;
    for (int k = 1; k <= 2; ++k)
        for (int j = 1; j <= 3; ++j) ris.TensioniAcciaiFase1[1][2][std::size_t(k)][std::size_t(j)][3] = 900;
    CapitoloTrasporto(*b.r, 2, 2, "2.7", "");
    const std::string& t = b.Testo();
    Righe_t righe = Righe(t);
    // Read at 1000 + 150, shown as 150.
    EXPECT_EQ(righe[2], (std::vector<std::string>{"150.00", "gancio", F(100 + 100 * 150.0 / 500, 2), "0.00", "0.00",
                                                  "0.00"}));
    // The bar maximum names the first group that reaches it, by its label.
    EXPECT_EQ(righe[4], (std::vector<std::string>{"150.00", "gancio", "900.00", "P2-L1"}));
    EXPECT_NE(t.find("{\\ul gancio x=150.00}\\par"), std::string::npos);
    EXPECT_NE(t.find(" Verifiche SLE - Tensioni sul calcestruzzo\\par}"), std::string::npos);
    // SetUp leaves all the bending results at zero, and the chapter then prints this notice.
    EXPECT_NE(t.find("<sollecitazioni flettenti nulle>"), std::string::npos);
}

// Each field of the first-phase records holds its own instant (0 strand
// cutting, 1 after the tendons at t=0, 2 lifting, 3 transport, 4 cast, 5
// cured): the lifting chapter prints field 2, the transport chapter field 3,
// for the concrete and for the bars alike.
TEST_F(Deformazioni, LiftingAndTransportPrintTheirOwnInstant) {
    // Both chapters share one signature, so a function pointer lets the same body check them. The
    // group and the field are kept apart because they index different stores.
    struct Caso {
        const char* nome;
        void (*capitolo)(RelazioneKOLV&, int, int, const std::string&, const std::string&);
        int gruppo, campo;
    };
    for (const Caso& c : {Caso{"lifting", CapitoloSollevamento, 2, 2}, Caso{"transport", CapitoloTrasporto, 3, 3}}) {
        SCOPED_TRACE(c.nome);
        prova::Banco d;
        d.CopiaDa(b);
        ProgettoKOLV& q = d.p();
        RisultatiVerifiche& v = d.calcolo->Verifiche;
        q.NBarreLongPref[1] = 1;
        q.BarraLongPref[1][1].Description = "inferiori";
        GruppoSezioniVerifica& g = q.ZurivovVerifica.Gruppi[std::size_t(c.gruppo)];
        g.N = 1;
        // X=500 is the middle sample of beam 1, and all three samples get equal values below, so
        // interpolation cannot affect the result.
        g.X[1] = 500;
        g.Nome[1] = "gancio";
        // Every field distinct: 10 * field + the array's number.
        for (int a = 5; a <= 8; ++a)
            for (int j = 1; j <= 3; ++j)
                for (int f = 0; f < 6; ++f) v.TensioniFase1[std::size_t(a)][1][std::size_t(j)][std::size_t(f)] = 10 * f + a;
        for (int j = 1; j <= 3; ++j)
            for (int f = 0; f < 6; ++f) v.TensioniAcciaiFase1[1][1][1][std::size_t(j)][std::size_t(f)] = 100 * f;
        c.capitolo(*d.r, 1, 2, "2.6", "");
        Righe_t righe = Righe(d.Testo());
        ASSERT_GE(righe.size(), 5u);
        // The field can be read off the number: for lifting the concrete cells are 25, 26, 27 and
        // 28 and the bars 200; for transport they are 35 to 38 and 300.
        const int f = c.campo;
        EXPECT_EQ(righe[2], (std::vector<std::string>{"500.00", "gancio", F(10 * f + 5, 2), F(10 * f + 6, 2),
                                                      F(10 * f + 7, 2), F(10 * f + 8, 2)}));
        EXPECT_EQ(righe[4], (std::vector<std::string>{"500.00", "gancio", F(100 * f, 2), "inferiori"}));
    }
}

TEST_F(Deformazioni, LiftingWithoutSectionsOrBars) {
    CapitoloSollevamento(*b.r, 1, 2, "2.6", "");
    EXPECT_EQ(b.Testo(), "\\par\r\n<nessuna sezione richiesta>\\par\r\n");
    prova::Banco c;
    c.CopiaDa(b);
    // Only the count is set. The section keeps its initial abscissa and name, and the heading then
    // reads "Sezione x=0.00" in place of a name.
    c.p().ZurivovVerifica.Gruppi[2].N = 1;
    c.doc.TestoFissoRTF = true;
    // The last argument goes between the chapter number and the item number: "2.6" + ".1" + ".1"
    // gives 2.6.1.1.
    CapitoloSollevamento(*c.r, 1, 2, "2.6", ".1");
    EXPECT_NE(c.Testo().find("<nessuna armatura lenta presente>\\par"), std::string::npos);
    EXPECT_NE(c.Testo().find("{\\ul Sezione x=0.00}"), std::string::npos);
    // Must stop the test on failure, since the nodes are indexed right after.
    ASSERT_EQ(c.capitoli.Nodes.size(), 3u);
    EXPECT_EQ(c.capitoli.Nodes[0].Text, "2.6.1.1 Verifiche SLE - Tensioni sul calcestruzzo");
    EXPECT_EQ(c.capitoli.Nodes[2].Text, "2.6.1.3 Verifiche a rottura per flessione");
}

}  // namespace
}  // namespace kolv
