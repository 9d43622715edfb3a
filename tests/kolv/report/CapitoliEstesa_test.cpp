// The extended report's later chapters, called on their own over a store
// filled by hand: the losses (relaxation and shrinkage against EN 1992-1-1
// worked out here), the numbering around them, the limit-state prose by code,
// the check sections phase by phase and the transitional phases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "foundation/GeneralProcRTF.h"
#include "kolv/report/CapitoliEstesa.h"
#include "report_helpers.h"
#include "tests/support/RegistroMessaggi.h"

namespace kolv {
namespace {

using prova::F;
using prova::Righe;

/// A text as the document writes it (non-ASCII characters escaped).
std::string Rtf(const std::string& s) {
    suite::DocumentoRTF d;
    d.Riga(s);
    // Riga ends what it writes with "\\r\\n"; the last two characters are cut so that the result
    // can be compared with a cell or searched inside a line.
    return d.Testo().substr(0, d.Testo().size() - 2);
}

// Compares whole strings, so a title matches only with its full number in front.
bool Ha(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

/// The row of a table whose first cell is `etichetta`.
std::vector<std::string> Riga(const std::string& testo, const std::string& etichetta) {
    // The label is escaped before the comparison because the cells are read back as the document
    // wrote them. The first matching row wins: where two tables share a label, the caller has to
    // cut the text at the second table first.
    for (const auto& r : Righe(testo))
        if (!r.empty() && r[0] == Rtf(etichetta)) return r;
    // An empty row makes the caller's comparison fail instead of reading a missing cell.
    return {};
}

/// Relaxation loss of EN 1992-1-1 (3.28) class 1 and (3.29) class 2 at
/// t = 500 000 h, as a fraction of the initial stress.
double RilassamentoNorma(int classe, double mu) {
    const double t = 500000.0;
    // With t/1000 = 500 and mu = 0.7 the exponent is 0.225 and the power about 4.05. Class 2 then
    // gives 1.65 * e^6.37 * 4.05e-5, about 0.039.
    const double tempo = std::pow(t / 1000, 0.75 * (1 - mu)) * 1e-5;
    if (classe == 1) return 5.39 * 8.0 * std::exp(6.7 * mu) * tempo;
    return 0.66 * 2.5 * std::exp(9.1 * mu) * tempo;
}

// Tests describe the beam through p, then call Scrivi for the text or Titoli for the numbered
// headings. Both size the result store first, so strands, tendons and materials have to be in
// place before the call.
class CaduteMetodi : public ::testing::Test {
protected:
    prova::Banco b;
    ProgettoKOLV& p = b.p();
    // "3" leads every number and 4 is the place of the losses under 3.3, so they come out as 3.3.4
    // and the external forces as 3.3.5.
    NumerazioneEstesa n{"3", 4};

    void SetUp() override {
        StatoKOLV& st = b.programma->stato;
        st.NomiTipiAcciaioPrec[1] = "trecce e trefoli";
        st.NomiTipiAcciaioPrec[2] = "trecce e trefoli stabilizzati";
        st.NomiTipiAcciaioPrec[3] = "barre laminate";
        // Code 3 is the default for these tests; those about another code overwrite it before
        // writing the chapters.
        p.Normativa = 3;
    }
    /// Beam 1 (with a slab when asked) and its result store, sized again
    /// after the strands and tendons are set; the word-processor flavour.
    void Trave(bool soletta) {
        // The second argument asks for the beam and the third for the slab.
        prova::PreparaTraveSoletta(b, true, soletta);
        b.doc.TestoFissoRTF = false;
    }
    const std::string& Scrivi() {
        prova::RidimensionaRisultati(b);
        CapitoliCaduteEMetodi(*b.r, n);
        return b.Testo();
    }
    std::vector<std::string> Titoli() {
        prova::RidimensionaRisultati(b);
        // Replaces the flavour that Trave sets, because the headings are read from the chapter
        // tree and not from the text.
        b.doc.TestoFissoRTF = true;
        CapitoliCaduteEMetodi(*b.r, n);
        return prova::Titoli(b);
    }
};

// The expected losses come from RilassamentoNorma, worked out apart from the report code, and are
// also pinned as literal percentages so that a slip in the helper would show too.
TEST_F(CaduteMetodi, RelaxationRowsFollowTheEurocodeExpressions) {
    Trave(false);
    p.NGruppiTrefoli[1] = 2;
    p.NAcciaiPrec = 2;
    const double fp1k = 150000;
    for (int i = 1; i <= 2; ++i) p.AcciaioPrec[std::size_t(i)].Fp1k = fp1k;
    // Material number and relaxation class are crossed on purpose: steel 1 is class 2 and steel 2
    // is class 1. Code that used one for the other would swap the rows.
    p.AcciaioPrec[1].RelaxationClass = 2;
    p.AcciaioPrec[2].RelaxationClass = 1;
    // mu = sigma_pi / (1.1 fp(1)k): 0.7 for group 1 (class 2), 0.75 for group 2 (class 1).
    p.GruppoTrefoli[1][1].Material = 1;
    // 0.7 * 1.1 * 150000 = 115500, so dividing by 1.1 times the 150000 limit gives back exactly
    // the 0.700 of the table.
    p.GruppoTrefoli[1][1].InitialStress = 0.7 * 1.1 * fp1k;
    p.GruppoTrefoli[1][2].Material = 2;
    p.GruppoTrefoli[1][2].InitialStress = 0.75 * 1.1 * fp1k;
    const std::string& t = Scrivi();
    const double r2 = RilassamentoNorma(2, 0.7), r1 = RilassamentoNorma(1, 0.75);
    EXPECT_EQ(F(100 * r2, 2), "3.90");
    EXPECT_EQ(F(100 * r1, 2), "21.04");
    // The cells after the label are class, mu, loss as a fraction and loss in percent; the
    // fraction and the percentage are rounded separately from the same value.
    EXPECT_EQ(Riga(t, "Trave 1 - gruppo 1"),
              (std::vector<std::string>{Rtf("Trave 1 - gruppo 1"), "2", "0.700", F(r2, 3), "3.90%"}));
    EXPECT_EQ(Riga(t, "Trave 1 - gruppo 2"),
              (std::vector<std::string>{Rtf("Trave 1 - gruppo 2"), "1", "0.750", F(r1, 3), "21.04%"}));
    // The class table: its expression and rho_1000 by class.
    const std::string mu = suite::SimboliRTF("m", "");
    const std::string classe2 = suite::SimboliRTF("Ds", "pr") + " = " + suite::SimboliRTF("s", "pi") + "·[0.66·" +
                                suite::SimboliRTF("r", "1000") + "·e{\\super 9.1" + mu + "}·(t/1000){\\super 0.75(1-" +
                                mu + ")}·10{\\super -5}]";
    // The steel table further on also has a row that begins with "2". Riga returns the first one,
    // which is the class table.
    EXPECT_EQ(Riga(t, "2"), (std::vector<std::string>{"2", Rtf("trecce e trefoli stabilizzati"), Rtf(classe2)}));
    // Cutting at the heading makes row 0 the header and rows 1 and 2 the steels. A missing heading
    // makes substr throw, which fails the test.
    const auto rho = Righe(t.substr(t.find("Acciaio")));
    EXPECT_EQ(rho[1], (std::vector<std::string>{"1", "2", "2.5"}));
    EXPECT_EQ(rho[2], (std::vector<std::string>{"2", "1", "8"}));
}

TEST_F(CaduteMetodi, ShrinkageLossIsStrainTimesModulus) {
    Trave(true);
    p.NGruppiTrefoli[1] = 1;
    p.NAcciaiPrec = 1;
    p.AcciaioPrec[1].E = 1.95e7;
    p.CalcestruzzoPref.Shrinkage = 0.0003;
    // The slab concrete gets a different strain from the beam's, so a tendon read with the wrong
    // concrete would show 5850 instead of 3900.
    p.CalcestruzzoGetto.Shrinkage = 0.0002;
    p.GruppoTrefoli[1][1].Material = 1;
    p.GruppoTrefoli[1][1].InitialStress = 139500;
    p.NCaviB = 1;
    p.CavoB[1].Material = 1;
    p.CavoB[1].InitialStress = 100000;
    const std::string& t = Scrivi();
    // 0.0003 * 19500000 = 5850, which is 4.19% of the initial 139500. The cast tendon loses 0.0002
    // * 19500000 = 3900, 3.90% of its 100000.
    const double delta = 0.0003 * 1.95e7;
    EXPECT_EQ(F(delta, 2), "5850.00");
    EXPECT_EQ(F(delta / 139500 * 100, 2), "4.19");
    EXPECT_EQ(Riga(t, "Trave 1 - gruppo 1").size(), 5u);  // the relaxation row comes first
    // The relaxation table uses the same "Trave 1 - gruppo 1" label, so the text is cut at the
    // shrinkage title before its rows are read.
    const auto righe = Righe(t.substr(t.find("Ritiro del calcestruzzo")));
    EXPECT_EQ(righe[1], (std::vector<std::string>{Rtf("Trave 1 - gruppo 1"), Rtf("0.00030·19500000.00="), "5850.00",
                                                  "4.19%"}));
    // The cast tendon: its own shrinkage, no "=".
    EXPECT_EQ(righe[2], (std::vector<std::string>{"cavo posteso 1", Rtf("0.00020·19500000.00"), "3900.00", "3.90%"}));
    EXPECT_NE(t.find(Rtf("\\tab\\tab prefabbricati    " + suite::SimboliRTF("e", "cs1") + " = 0.00030\\par")),
              std::string::npos);
    EXPECT_NE(t.find(Rtf("\\tab\\tab getto in opera   " + suite::SimboliRTF("e", "cs2") + " = 0.00020\\par")),
              std::string::npos);
}

TEST_F(CaduteMetodi, CreepReferenceAndDevelopmentInTime) {
    Trave(false);
    p.NAcciaiPrec = 1;
    // The percentages of each loss add up to 100 over the three stages. Relaxation leaves 100 - 30
    // - 25 = 45 for the last one, and shrinkage 100 - 10 - 35.5 = 54.5.
    p.AcciaioPrec[1].RelaxationBeforeCutting = 30;
    p.AcciaioPrec[1].RelaxationToCast = 25;
    p.CalcestruzzoPref.ShrinkageBeforeCutting = 10;
    p.CalcestruzzoPref.ShrinkageToCast = 35.5;
    // Creep has no share before the strands are cut, so its column starts at 0.00 and these two
    // values fill the later stages.
    p.SviluppoViscosita = {40, 60};
    p.CalcestruzzoPref.Creep = 2.5;
    // The slot matches the code number set in SetUp; the prose takes the name of the code from
    // here.
    suite::Impostazioni().NomiNorme[3] = "NTC 2018";
    const std::string& t = Scrivi();
    EXPECT_NE(t.find(" (NTC 2018- 11.2.10.7), pari a :\\par"), std::string::npos);
    EXPECT_NE(t.find("\\tab\\tab " + suite::SimboliRTF("j", "inf,1") + " = 2.5    (cavi pretesi nei prefabbricati)\\par"),
              std::string::npos);
    // The last stage takes what the first two leave.
    const auto righe = Righe(t.substr(t.find("Sviluppo nel tempo")));
    EXPECT_EQ(righe[1], (std::vector<std::string>{"dalla posa in tensione al taglio trefoli", "30.00", "10.00", "0.00"}));
    EXPECT_EQ(righe[2], (std::vector<std::string>{"dal taglio trefoli al getto in opera", "25.00", "35.50", "40.00"}));
    EXPECT_EQ(righe[3], (std::vector<std::string>{"dal getto in opera a tempo infinito", "45.00", "54.50", "60.00"}));
}

TEST_F(CaduteMetodi, NoStrandsOrTendonsGiveTheNotice) {
    p.NPref = 0;
    // One steel is needed for the losses to be written at all: with none, the whole chapter is
    // left out and there would be no notice to find.
    p.NAcciaiPrec = 1;
    const std::string& t = Scrivi();
    const std::string avviso = "<nessuna armatura di precompressione definita>\\par\r\n";
    const std::size_t i = t.find(avviso);
    ASSERT_NE(i, std::string::npos);
    // Searching again from i + 1 requires a second notice, so a single one is not enough.
    EXPECT_NE(t.find(avviso, i + 1), std::string::npos);
}

TEST_F(CaduteMetodi, NumberingOfLossesAndExternalForces) {
    struct Caso {
        int npref, acciai, caviB;
        std::vector<std::string> presenti, assenti;
    };
    // Each case lists the headings that must be there and those that must not. With beams, the
    // development in time is item 4 and the cast tendons item 5; without beams the former drops
    // out and the tendons move up to 4.
    const Caso casi[] = {
        // No prestressing steel: no losses, the external forces still at k + 1.
        {1, 0, 0, {"3.3.5 Sollecitazioni esterne"}, {"3.3.4 Cadute di tensione"}},
        {1, 1, 1,
         {"3.3.4 Cadute di tensione", "3.3.4.1 Rilassamento dell'acciaio da precompressione",
          "3.3.4.4 Sviluppo nel tempo delle cadute di tensione",
          "3.3.4.5 Cadute di tensione nei cavi postesi del getto in opera", "3.3.5 Sollecitazioni esterne"},
         {}},
        // Without beams the cast tendons take the next free number.
        {0, 1, 1,
         {"3.3.4.3 Viscosità del calcestruzzo", "3.3.4.4 Cadute di tensione nei cavi postesi del getto in opera"},
         {"3.3.4.4 Sviluppo nel tempo delle cadute di tensione"}},
    };
    for (const Caso& c : casi) {
        prova::Banco banco;
        prova::PreparaTraveSoletta(banco, c.npref > 0, true);
        // The counts are set after the helper has prepared beam and slab, and before the results
        // are sized to match them.
        banco.p().NAcciaiPrec = c.acciai;
        banco.p().NCaviB = c.caviB;
        prova::RidimensionaRisultati(banco);
        CapitoliCaduteEMetodi(*banco.r, n);
        const auto t = prova::Titoli(banco);
        for (const auto& s : c.presenti) EXPECT_TRUE(Ha(t, s)) << s;
        for (const auto& s : c.assenti) EXPECT_FALSE(Ha(t, s)) << s;
        // The limit-state chapters keep their numbers whether or not the losses are printed.
        EXPECT_TRUE(Ha(t, "3.4 Stati limite di esercizio"));
        EXPECT_TRUE(Ha(t, "3.5 Stati limite ultimi"));
    }
}

TEST_F(CaduteMetodi, ServiceCombinationByCode) {
    // Code 2 writes one permanent load G and cites table 7.101N. Code 1 splits it into G1 and G2
    // and cites table 4.1.IV, which is why the absence of G1 is also checked here.
    p.Normativa = 2;
    const std::string& eurocodice = Scrivi();
    EXPECT_NE(eurocodice.find("\\tab\\tab S = G + P + Q\\par\r\n"), std::string::npos);
    EXPECT_NE(eurocodice.find("\\tab\\tab G = permanenti\\par\r\n"), std::string::npos);
    EXPECT_EQ(eurocodice.find("G{\\sub 1}"), std::string::npos);
    EXPECT_NE(eurocodice.find("(tab. 7.101N) "), std::string::npos);

    prova::Banco ntc;
    ntc.p().Normativa = 1;
    CapitoliCaduteEMetodi(*ntc.r, n);
    EXPECT_NE(ntc.Testo().find("\\tab\\tab S = G{\\sub 1} + G{\\sub 2} + P + Q\\par\r\n"), std::string::npos);
    EXPECT_NE(ntc.Testo().find("\\tab\\tab G{\\sub 1} = permanenti strutturali\\par\r\n"), std::string::npos);
    EXPECT_NE(ntc.Testo().find("\\tab\\tab G{\\sub 2} = permanenti non strutturali\\par\r\n"), std::string::npos);
    EXPECT_NE(ntc.Testo().find("(tab. 4.1.IV) "), std::string::npos);
}

TEST_F(CaduteMetodi, ExposureTablesByCode) {
    p.Normativa = 2;
    const std::string& t = Scrivi();
    const auto righe = Righe(t);
    const std::string nessuna = "<nessuna verifica>";
    // The exposure classes label a row in two tables. Riga reads the first, where the second cell
    // is "no check"; the stricter table further down has crack formation in that place.
    EXPECT_TRUE(Ha(Riga(t, "XD1,XD2,XD3,XS1,XS2,XS3"), nessuna));
    EXPECT_EQ(Riga(t, "XD1,XD2,XD3,XS1,XS2,XS3"),
              (std::vector<std::string>{"XD1,XD2,XD3,XS1,XS2,XS3", nessuna, "decompressione", nessuna}));
    // The stricter limits of the checks, with the tension limit under the rare combinations.
    const std::string traz = suite::SimboliRTF("s", "traz.") + " <= f{\\sub ctm}/1.2";
    // The row wanted has the same label as the one above, so it is reached through the tension
    // limit, which is printed on the line right after it.
    const auto limite = std::find_if(righe.begin(), righe.end(), [&](const auto& r) { return r.size() == 4 && r[1] == traz; });
    ASSERT_NE(limite, righe.end());
    EXPECT_EQ(*(limite - 1),
              (std::vector<std::string>{"XD1,XD2,XD3,XS1,XS2,XS3", "formazione fessure", "decompressione", nessuna}));

    // No code: no table printed, the prose stays.
    prova::Banco senza;
    senza.p().Normativa = 0;
    CapitoliCaduteEMetodi(*senza.r, n);
    EXPECT_EQ(senza.Testo().find("XD2,XD3"), std::string::npos);
    EXPECT_NE(senza.Testo().find("le seguenti verifiche:\\par"), std::string::npos);
}

TEST_F(CaduteMetodi, ServiceSubChaptersNumberOnAndCrackControlIsLevelThree) {
    Trave(false);
    // A transitional check needs both its scheme on the beam and its print choice. Lifting has
    // both here.
    p.SchemaSollevamento.Check[1] = true;
    p.ScelteStampa.Voci[1] = true;
    p.ScelteStampa.Voci[2] = true;  // chosen, but beam 1 has no transport scheme
    const auto t = Titoli();
    EXPECT_TRUE(Ha(t, "3.4.1.1 Verifica al sollevamento"));
    // Transport is skipped without leaving a gap, so crack control takes item 2 and not item 3.
    EXPECT_TRUE(Ha(t, "3.4.1.2 Stato limite di fessurazione travi prefabbricate"));
    EXPECT_FALSE(Ha(t, "3.4.1.2 Verifica in fase di trasporto"));
    EXPECT_TRUE(Ha(t, "3.4.2 Stato Limite di deformazione"));
    // The crack-control node hangs under N.4.1, as its number says.
    const auto& nodi = b.capitoli.Nodes;
    // Parent is an index into the same list of nodes, so the node is found by its full title first
    // and its parent is then looked up there.
    const auto fess = std::find_if(nodi.begin(), nodi.end(), [](const auto& v) {
        return v.Text == "3.4.1.2 Stato limite di fessurazione travi prefabbricate";
    });
    ASSERT_NE(fess, nodi.end());
    EXPECT_EQ(nodi[std::size_t(fess->Parent)].Text,
              "3.4.1 Stato Limite delle tensioni in esercizio - procedimento di calcolo");
}

TEST_F(CaduteMetodi, InterfaceShearTextsAndParameters) {
    Trave(true);
    struct Caso {
        double quota;
        std::string riga;
    };
    // A share strictly between 0 and 1 is printed as a factor on the first-phase shear, 0.400
    // here. At 0 and at 1 the factor disappears and words say which phases count.
    const Caso casi[] = {
        {0.4, " - V{\\sub Ed} " + Rtf("è la forza di taglio trasversale") +
                  " (=0.400·V{\\sub Ed,prima fase} + V{\\sub Ed,seconda fase})\\par"},
        {0, " - V{\\sub Ed} " + Rtf("è la forza di taglio trasversale") + " di 2{\\super a} fase\\par"},
        {1, " - V{\\sub Ed} " + Rtf("è la forza di taglio trasversale") + " totale di 1{\\super a} e 2{\\super a} fase\\par"},
    };
    for (const Caso& c : casi) {
        prova::Banco banco;
        // Every case writes into its own bench, so a sentence left by an earlier share cannot
        // satisfy the search.
        banco.CopiaDa(b);
        banco.p().DatiInterfacciaGetti.PhaseOneShare = c.quota;
        banco.calcolo->FctdInterfaccia = 12.5;
        CapitoliCaduteEMetodi(*banco.r, n);
        EXPECT_NE(banco.Testo().find(Rtf(c.riga) + "\r\n"), std::string::npos) << c.quota;
        EXPECT_EQ(Riga(banco.Testo(), "Resistenza a trazione di progetto"),
                  (std::vector<std::string>{"Resistenza a trazione di progetto", "f{\\sub ctd}", "12.50", Rtf("[N/cm²]")}));
    }
    // No cast part: no interface chapter.
    prova::Banco senza;
    prova::PreparaTraveSoletta(senza, true, false);
    CapitoliCaduteEMetodi(*senza.r, n);
    EXPECT_FALSE(Ha(prova::Titoli(senza), "3.5.3 Stato Limite Ultimo per scorrimento tra i getti"));
    // Only the interface chapter goes; the one before it keeps its number.
    EXPECT_TRUE(Ha(prova::Titoli(senza), "3.5.2 Stato Limite Ultimo per sollecitazioni taglianti e torcenti"));
}

// ---- Check sections and transitional phases

class SezioniEstesa : public ::testing::Test {
protected:
    // Declared ahead of the bench, so it is built before it and destroyed after it.
    suite::test::RegistroMessaggi messaggi;
    prova::Banco b;
    ProgettoKOLV& p = b.p();
    RisultatiVerifiche& ris = b.calcolo->Verifiche;
    NumerazioneEstesa n{"3", 4};

    void SetUp() override {
        StatoKOLV& st = b.programma->stato;
        const char* istanti[] = {"taglio trefoli", "tesatura cavi", "sollevamento", "trasporto",
                                 "dopo getto in opera", "postensione", "t=inf.", "dopo postensione + cambio vincoli"};
        // The names count from 1, so the eight labels go to slots 1 to 8. Some return inside the
        // headings, such as "t=inf.".
        for (int i = 0; i < 8; ++i) st.NomiIstanti[std::size_t(i + 1)] = istanti[i];
    }
    std::vector<std::string> Titoli() {
        CapitoliSezioniVerifica(*b.r, n);
        return prova::Titoli(b);
    }
};

TEST_F(SezioniEstesa, SectionOnBeamAndSlab) {
    prova::PreparaTraveSoletta(b, true, true);
    // Adds the item for the state after post-tensioning. It comes first under the second phase and
    // pushes the service checks from 1 to 2, as the next test shows by leaving it off.
    ris.NTempiRelazione = true;
    prova::SezioniProva(p, {250});
    p.ZurivovVerifica.Gruppi[1].Nome[1] = "campata";
    const auto t = Titoli();
    // The complete list is compared, so an extra heading or a changed order fails as well as a
    // missing one. The section name is joined to the title after the abscissa.
    const std::vector<std::string> attesi = {
        "3.6 Verifica delle sezioni",
        "3.6.1 Verifica sezione X=250.00 - campata",
        "3.6.1.1 Prima fase: sola trave",
        "3.6.1.1.1 Tensioni nei materiali in prima fase",
        "3.6.1.1.2 Verifica a rottura per flessione dopo getto in opera",
        "3.6.1.1.3 Verifica a rottura per taglio dopo getto in opera",
        "3.6.1.2 Seconda fase: trave + getto in opera",
        "3.6.1.2.1 dopo postensione + cambio vincoli",
        "3.6.1.2.2 Verifiche in esercizio",
        "3.6.1.2.2.1 Verifica tensionale",
        "3.6.1.2.2.2 Verifica a rottura per flessione t=inf.",
        "3.6.1.2.2.3 Verifica rottura per taglio t=inf.",
        // No torsion core in the beam's template: the interface is item 4.
        "3.6.1.2.2.4 Forze di scorrimento tra i getti",
    };
    EXPECT_EQ(t, attesi);
    EXPECT_NE(b.Testo().find(" - " + Rtf("scassero / cambio vincoli") + "\\par"), std::string::npos);
}

TEST_F(SezioniEstesa, TorsionCoreMovesTheInterfaceToItemSix) {
    prova::PreparaTraveSoletta(b, true, true);
    // Filling these values switches on the torsion checks, which take items 4 and 5 and move the
    // interface from 4 to 6.
    p.MascheraTrefoliPref[1].DatiMaschera[1] = 900;  // area within the torsion wall
    p.MascheraTrefoliPref[1].DatiMaschera[6] = 900;
    prova::SezioniProva(p, {250});
    // The clause cited in the prose depends on the code; 6.3.2(4) is the one expected for code 2.
    p.Normativa = 2;
    const auto t = Titoli();
    EXPECT_TRUE(Ha(t, "3.6.1.2.1 Verifiche in esercizio"));
    EXPECT_TRUE(Ha(t, "3.6.1.2.1.4 Verifica rottura per torsione t=inf."));
    EXPECT_TRUE(Ha(t, "3.6.1.2.1.5 Verifica a taglio/torsione t=inf."));
    EXPECT_TRUE(Ha(t, "3.6.1.2.1.6 Forze di scorrimento tra i getti"));
    EXPECT_NE(b.Testo().find(Rtf("Viene perciò eseguita la verifica secondo il punto 6.3.2(4) nella combinazione più "
                                 "sfavorevole.\\par")),
              std::string::npos);
}

TEST_F(SezioniEstesa, WithoutBeamsTheItemsHangUnderTheSection) {
    prova::PreparaTraveSoletta(b, false, true);
    ris.NTempiRelazione = true;
    prova::SezioniProva(p, {500});
    const auto t = Titoli();
    EXPECT_EQ(t[1], "3.6.1 Verifica sezione X=500.00");
    EXPECT_EQ(t[2], "3.6.1.1 dopo postensione + cambio vincoli");
    EXPECT_EQ(t[3], "3.6.1.2 Verifiche in esercizio");
    EXPECT_EQ(t[4], "3.6.1.2.1 Verifica tensionale");
    EXPECT_FALSE(Ha(t, "3.6.1.1 Prima fase: sola trave"));
    EXPECT_FALSE(Ha(t, "3.6.1.1 Seconda fase: trave + getto in opera"));
    // No beam: no interface item.
    for (const auto& s : t) EXPECT_EQ(s.find("Forze di scorrimento"), std::string::npos) << s;
}

TEST_F(SezioniEstesa, SectionOffTheBeamHasOnlyTheSecondPhase) {
    prova::PreparaTraveSoletta(b, true, true);
    // 250 falls on the beam, which ends at 1000, and 1500 on the slab alone. In the second section
    // the later phase therefore takes number 1, the place the first phase has on the beam.
    prova::SezioniProva(p, {250, 1500});
    const auto t = Titoli();
    EXPECT_TRUE(Ha(t, "3.6.2 Verifica sezione X=1500.00"));
    EXPECT_TRUE(Ha(t, "3.6.2.1 Seconda fase: trave + getto in opera"));
    EXPECT_TRUE(Ha(t, "3.6.2.1.1 Verifiche in esercizio"));
    EXPECT_FALSE(Ha(t, "3.6.2.1 Prima fase: sola trave"));
}

TEST_F(SezioniEstesa, TheInterfaceComputedAtABeamEndIsPrinted) {
    // The beam 0..1000 under the slab 0..2000: at both ends of the beam the
    // calculation checks the interface on the section just inside it.
    prova::PreparaTraveSoletta(b, true, true);
    prova::SezioniProva(p, {0, 1000, 1500});
    const auto t = Titoli();
    // The item number in the middle depends on which checks are printed, so only the start and the
    // end of the title are compared. The final dot in the prefix keeps out the title of the
    // section itself.
    const auto interfaccia = [&](const std::string& sezione) {
        return std::any_of(t.begin(), t.end(), [&](const std::string& s) {
            return s.starts_with(sezione) && s.ends_with(" Forze di scorrimento tra i getti");
        });
    };
    EXPECT_TRUE(interfaccia("3.6.1."));
    EXPECT_TRUE(interfaccia("3.6.2."));
    // Off the beam, in the slab alone: no interface.
    EXPECT_FALSE(interfaccia("3.6.3."));
}

TEST_F(SezioniEstesa, RailwayLinesUnderTheServiceChecks) {
    prova::PreparaTraveSoletta(b, true, false);
    p.SpecificaRFI = false;  // the railway rules apply
    prova::SezioniProva(p, {1500});
    // Comes to about 205.4, the threshold that the report prints beside the stress.
    const double limite = 0.045 * 5500 * 0.83;
    // Every sample holds the same value, so the section reads exactly the limit wherever it falls.
    // The text expected below still carries the ">" mark and the asterisk.
    ris.InterfacciaGettiRis[3] = {0, limite, limite, limite};
    b.doc.TestoFissoRTF = false;
    CapitoliSezioniVerifica(*b.r, n);
    const std::string& t = b.Testo();
    const std::size_t i = t.find(Rtf("Specifica IFS002A: controllo della tensione principale di trazione al baricentro "
                                     "nella combinazione rara.\\par"));
    ASSERT_NE(i, std::string::npos);
    // The search starts from the railway heading, so a similar mark earlier in the section cannot
    // satisfy it.
    EXPECT_NE(t.find(" ( >" + F(limite, 2) + " * )\\par", i), std::string::npos);
}

TEST_F(SezioniEstesa, TransitionalPhasesNumberAfterTheSections) {
    prova::PreparaTraveSoletta(b, true, false);
    // Two sections take 3.6.1 and 3.6.2, which leaves 3.6.3 for the transitional phases. Transport
    // is the only one with a scheme and becomes item 1 there.
    prova::SezioniProva(p, {250, 750});
    p.ScelteStampa.Voci[1] = true;  // lifting chosen, but no lifting scheme
    p.ScelteStampa.Voci[2] = true;
    p.SchemaTrasporto.Check[1] = true;
    const auto t = Titoli();
    EXPECT_TRUE(Ha(t, "3.6.3 Verifiche in fase transitoria"));
    EXPECT_TRUE(Ha(t, "3.6.3.1 Verifica in fase di trasporto"));
    EXPECT_FALSE(Ha(t, "3.6.3.1 Verifica in fase di sollevamento"));
}

TEST_F(SezioniEstesa, WithoutSectionsTheTransitionalPhasesAreN61AtLevelTwo) {
    prova::PreparaTraveSoletta(b, true, false);
    p.ScelteStampa.Voci[1] = true;
    p.SchemaSollevamento.Check[1] = true;
    // This flavour writes the headings into the text with a style for their level, so the level is
    // read from the style and not from a number.
    b.doc.TestoFissoRTF = false;
    CapitoliSezioniVerifica(*b.r, n);
    const std::string& t = b.Testo();
    EXPECT_EQ(t.find(Rtf("Verifica delle sezioni")), std::string::npos);
    // Level 2 is the third heading style of the word-processor flavour.
    EXPECT_NE(t.find("{" + b.doc.StileTitoloRTF(3) + " " + "Verifiche in fase transitoria\\par}"), std::string::npos);
    EXPECT_NE(t.find("{" + b.doc.StileTitoloRTF(4) + " " + "Verifica in fase di sollevamento\\par}"), std::string::npos);

    // The second flavour collects numbered titles instead. The same data must give 3.6.1, the
    // number the first section would otherwise have.
    prova::Banco anteprima;
    anteprima.CopiaDa(b);
    anteprima.doc.TestoFissoRTF = true;
    CapitoliSezioniVerifica(*anteprima.r, n);
    const auto titoli = prova::Titoli(anteprima);
    // Stops the test before the two titles are indexed if fewer were collected.
    ASSERT_GE(titoli.size(), 2u);
    EXPECT_EQ(titoli[0], "3.6.1 Verifiche in fase transitoria");
    EXPECT_EQ(titoli[1], "3.6.1.1 Verifica in fase di sollevamento");
}

}  // namespace
}  // namespace kolv
