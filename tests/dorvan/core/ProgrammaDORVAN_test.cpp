// The check data, its reset, the material archive and the material laws.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "SupportoDORVAN.h"
#include "dorvan/core/MaterialiDORVAN.h"
#include "foundation/GrafA.h"

namespace dorvan {
namespace {

using test::ProgrammaDiFabbrica;

TEST(InizializzaVerifica, FactoryListsGiveTheDefaultMaterialsAndParameters) {
    auto p = ProgrammaDiFabbrica();
    const DatiVerifica& v = p->verifica;
    // Both sections take the same default concrete. The stress limits are fractions of 0.83 times
    // the strength: 0.83 * 3700 = 3071, of which 0.60 is 1842.6 and 0.45 is 1381.95. The literal
    // values are checked beside the products, so the expectation does not rest on the formula
    // alone.
    for (const MaterialeSezione* s : {&v.MaterialeSez1, &v.MaterialeSez2}) {
        EXPECT_EQ(s->Nome, "C30/37");
        EXPECT_DOUBLE_EQ(s->Resistenza, 3700);
        EXPECT_NEAR(s->LimiteRare, 0.60 * 0.83 * 3700, 1e-9);
        EXPECT_NEAR(s->LimiteQuasiPerm, 0.45 * 0.83 * 3700, 1e-9);
        EXPECT_NEAR(s->LimiteRare, 1842.6, 1e-9);
        EXPECT_NEAR(s->LimiteQuasiPerm, 1381.95, 1e-9);
        EXPECT_DOUBLE_EQ(s->GammaC, 1.5);
        EXPECT_FALSE(s->ReagenteTrazione);
        EXPECT_DOUBLE_EQ(s->EpsMin, -0.0035);
        EXPECT_DOUBLE_EQ(s->EpsMax, 1.0);
    }
    EXPECT_DOUBLE_EQ(v.MaterialeSez2.CoeffOmogeneizzazione, 1.0);
    EXPECT_EQ(v.LegameSez1.size(), 14u);  // the list law without its reference strength

    EXPECT_EQ(v.MaterialeArmatureA.Nome, "B450");
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureA.Fyk, 45000);
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureA.LimiteRare, 36000);
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureA.N, 15);
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureA.Es, 20000000);
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureA.GammaS, 1.15);
    EXPECT_EQ(v.MaterialeArmatureB.Nome, "prec.fpk=1860");
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureB.Fyk, 167400);
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureB.DeformazioneIniziale, 0);

    const ParametriGeneraliVerifica& g = v.ParametriGenerali;
    EXPECT_EQ(g.CodiceNorma, 3);
    EXPECT_DOUBLE_EQ(g.AlphaCC, 0.85);
    EXPECT_DOUBLE_EQ(g.Kt, 0.6);
    EXPECT_DOUBLE_EQ(g.K1, 0.8);
    EXPECT_DOUBLE_EQ(g.WkFrequenti, 0.03);
    EXPECT_DOUBLE_EQ(g.WkQuasiPerm, 0.02);
    // Angles are held in radians: 90 degrees for the stirrups, 45 for bent bars and struts.
    EXPECT_DOUBLE_EQ(v.ParametriVerifiche.InclinazioneStaffe, std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(v.ParametriVerifiche.InclinazionePiegati, std::numbers::pi / 4);
    EXPECT_DOUBLE_EQ(v.ParametriVerifiche.InclinazioneBielle, std::numbers::pi / 4);
    EXPECT_TRUE(v.ParametriVerifiche.FlagInclinazioneBielle);
    EXPECT_FALSE(v.ParametriVerifiche.FlagLarghezzaAnima);

    EXPECT_TRUE(v.AbilitaSLU && v.AbilitaTaglio && v.AbilitaTensioniSLE && v.AbilitaFessurazione);
    EXPECT_FALSE(v.FlessioneRettaForzata || v.AbilitaSezione2 || v.AbilitaArmatureB);
    EXPECT_EQ(v.ProceduraSLU, 1);
    EXPECT_EQ(v.ProceduraSLE, 1);
    EXPECT_EQ(v.GenerazioneSez1.Tipo, -1);

    const OpzioniVistaVerifica& o = v.OpzioniVista;
    const bool attese[] = {true, true, false, true, true, true, true, true, true, false, false};
    // The fields are gathered in the order of the expected list, and a new flag must enter both
    // arrays at the same place. The failure message counts items from 1.
    const bool lette[] = {o.RicalcoloAutomatico, o.ScelteRelazione[1], o.ScelteRelazione[2],
                          o.ScelteRelazione[3], o.ScelteRelazione[4], o.ScelteRelazione[5],
                          o.NumerazioneVertici, o.EtichetteArmature, o.BaricentroSezione, o.Vista3D,
                          o.Opzione11};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(lette[i], attese[i]) << "item " << i + 1;
    EXPECT_EQ(o.GraficoOutput, 1);
    EXPECT_TRUE(o.Opzione13);
    EXPECT_EQ(o.CombinazioneSLUScelta, 1);
    EXPECT_EQ(o.GettiAttivi, 0);

    EXPECT_EQ(v.NTipiParametri, 1);
    EXPECT_EQ(v.TipiParametri[1].Nome, "Standard");
    EXPECT_EQ(v.TipoParametriCorrente, 1);
    // Bar 1000 is the last one allowed, so this shows that the default label flags hold up to the
    // end of the table.
    EXPECT_EQ(v.EtichetteArmatureA[1000].Flag, (std::array<bool, 5>{true, true, true, false, true}));
    EXPECT_EQ(v.OpzioniGraficiFile.Riquadri[3], (RiquadroGrafico{90, 100, 200, 150, 4}));
    EXPECT_DOUBLE_EQ(v.OpzioniGraficiFile.Reale1, 0.2);
}

TEST(InizializzaVerifica, DefaultNamesSearchTheListFromItsEnd) {
    auto p = ProgrammaDiFabbrica();
    ListaMateriali& cls = p->materiali.ListaCls;
    // A second "C30/37" with another strength: the later one wins.
    cls.Nomi.push_back("C30/37");
    // A law starts with its number of pieces at index 1, followed by the number of coefficients of
    // each piece. Then come a start strain, the coefficients and the next strain in turn, and the
    // list entry ends with the reference strength. Here three pieces with 1, 3 and 1 coefficients
    // run from -0.0035 over -0.002 and 0 to 1.0, with strength 4000.
    cls.Leggi.push_back({0, 3, 1, 3, 1, -0.0035, -4000, -0.002, 0, 4000000, 1000000000, 0, 0, 1.0, 4000});
    // The list keeps its count apart from its vectors, so adding a name and a law must be matched
    // here.
    ++cls.N;
    // A steel name that no list holds: entry 0.
    p->preferenze.AcciaioArmatureB = "nessuno";
    InizializzaVerifica(*p);
    EXPECT_DOUBLE_EQ(p->verifica.MaterialeSez1.Resistenza, 4000);
    const MaterialeArmature& b = p->verifica.MaterialeArmatureB;
    EXPECT_EQ(b.Nome, "");
    EXPECT_DOUBLE_EQ(b.Fyk, 0);
    EXPECT_DOUBLE_EQ(b.EpsMin, 0);
    EXPECT_DOUBLE_EQ(b.EpsMax, 0);
    // Entry 0 carries the placeholder law of three zeros. Its last value is taken off as the
    // strength, which leaves two.
    EXPECT_EQ(p->verifica.LegameArmatureB, (TDynDblArr{0, 0}));

    // Entry 0 holding an empty law (a list read from the settings file) ends the same.
    p->materiali.ListaAcciai.Leggi[0].clear();
    InizializzaVerifica(*p);
    EXPECT_DOUBLE_EQ(p->verifica.MaterialeArmatureB.Fyk, 0);
    EXPECT_TRUE(p->verifica.LegameArmatureB.empty());
}

TEST(InizializzaVerifica, ResetKeepsListsSettingsAndClearsTheCheck) {
    auto p = ProgrammaDiFabbrica();
    const MaterialiDORVAN liste = p->materiali;
    p->preferenze.PassoGriglia = 5;
    // The copy is taken after the grid step has been changed, so the comparison below shows that
    // the reset keeps the user's value and does not restore the factory one.
    const PreferenzeDORVAN preferenze = p->preferenze;
    DatiVerifica& v = p->verifica;
    v.NArmatureA = 3;
    v.ArmatureA[3] = {1, 2, 3, 12, 1};
    v.EtichetteCombinazioni.SLE[2][700].DX = 4;
    v.TitoloVerifica = "trave";
    InizializzaVerifica(*p);
    EXPECT_EQ(p->materiali, liste);
    EXPECT_EQ(p->preferenze, preferenze);
    EXPECT_EQ(v.NArmatureA, 0);
    const DatiVerifica& letta = v;  // reads through const never grow the tables
    EXPECT_EQ(letta.ArmatureA[3], Armatura{});
    EXPECT_EQ(letta.EtichetteCombinazioni.SLE[2][700].DX, 0);
    EXPECT_EQ(v.TitoloVerifica, "");
    // Storage follows the data: a fresh check holds no table entries.
    EXPECT_EQ(v.ArmatureA.Memorizzate(), 0u);
    EXPECT_EQ(v.EtichetteCombinazioni.SLE[2].Memorizzate(), 0u);
    // The tables grow on demand but keep fixed bounds: an index past the maximum or below zero
    // throws instead of extending the storage.
    EXPECT_THROW(v.ArmatureA[MaxArmature + 1], std::out_of_range);
    EXPECT_THROW(v.CombSLU[-1], std::out_of_range);
}

TEST(Labels, ServiceGroupsKeepEveryCombinationApartFromTheEntry500Slots) {
    auto p = ProgrammaDiFabbrica();
    DatiVerifica& v = p->verifica;
    // Five hundred combinations of each of the three kinds make 1500 service entries per group, so
    // index 500 falls inside the range that is really used.
    v.NCombRare = v.NCombFrequenti = v.NCombQuasiPerm = 500;
    EtichetteCombinazioniVerifica& e = v.EtichetteCombinazioni;
    for (int g = 1; g <= GruppiEtichetteSLE; ++g) {
        // The separate slot is written before the entries of its group and read after all writes.
        // If it shared storage with entry 500, it would come back as 5000 + g instead of 100 + g.
        e.Voce500[g].DX = 100 + g;
        for (int k = 1; k <= v.NCombSLE(); ++k) e.SLE[g][k].DX = k * 10 + g;
    }
    for (int g = 1; g <= GruppiEtichetteSLE; ++g) {
        EXPECT_DOUBLE_EQ(e.Voce500[g].DX, 100 + g);
        EXPECT_DOUBLE_EQ(e.SLE[g][500].DX, 5000 + g);
        EXPECT_DOUBLE_EQ(e.SLE[g][1500].DX, 15000 + g);
    }
    // Strength labels must accept eight entries beyond the largest combination number.
    EXPECT_NO_THROW(e.SLU[1][MaxCombSLU + 8]);
}

TEST(Materials, LawSettersCopyTheListEntry) {
    auto p = ProgrammaDiFabbrica();
    const MaterialiDORVAN& m = p->materiali;
    DatiVerifica& v = p->verifica;

    // The setters take a position in the list, here found by name. They split the entry: the last
    // value becomes the strength, the first and last strains become the limits, and the rest is
    // copied as the law of the section or bar set.
    LegameClsSezione1(m, v, CercaMateriale(m.ListaCls, "C25/30"));
    EXPECT_DOUBLE_EQ(v.MaterialeSez1.Resistenza, 3000);
    EXPECT_DOUBLE_EQ(v.MaterialeSez1.EpsMin, -0.0035);
    EXPECT_DOUBLE_EQ(v.MaterialeSez1.EpsMax, 1.0);
    ASSERT_EQ(v.LegameSez1.size(), 14u);
    // With the strength taken off, the last value is the end strain, from which the upper limit is
    // read.
    EXPECT_DOUBLE_EQ(v.LegameSez1.back(), 1.0);

    LegameAcciaioArmatureA(m, v, CercaMateriale(m.ListaAcciai, "B450"));
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureA.Fyk, 45000);
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureA.EpsMin, -0.01);
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureA.EpsMax, 0.01);
    EXPECT_EQ(v.LegameArmatureA.size(), 17u);

    LegameClsSezione2(m, v, CercaMateriale(m.ListaCls, "C90/105"));
    EXPECT_DOUBLE_EQ(v.MaterialeSez2.EpsMin, -0.0026);
    // This concrete has two pieces instead of three: its parabola begins at the ultimate strain,
    // so no constant stretch comes before it.
    EXPECT_DOUBLE_EQ(v.LegameSez2[1], 2);

    // A section can also be given a steel law. The strength field then holds the steel's value,
    // and the numbers 4, 1 and 5 below are positions in the steel list, so they depend on its
    // order.
    LegameAcciaioSezione1(m, v, 4);
    EXPECT_DOUBLE_EQ(v.MaterialeSez1.Resistenza, 167400);
    LegameAcciaioSezione2(m, v, 1);
    EXPECT_DOUBLE_EQ(v.MaterialeSez2.Resistenza, 45000);
    LegameAcciaioArmatureB(m, v, 5);
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureB.Fyk, 85500);

    struct Caso {
        TDynDblArr sorgente;
        TDynDblArr attesa;
    } casi[] = {
        {{0, 0, 0}, {0, 0}},  // the placeholder: no pieces
        {{7}, {}},            // fewer than two values: empty target
        {{}, {}},
    };
    for (const Caso& c : casi) {
        // The target and the three results start with values that no case expects, so leftovers
        // from before the call would show up.
        TDynDblArr destinazione{1, 2, 3};
        double r = 9, e1 = 9, e2 = 9;
        ImpostaLegameMateriale(c.sorgente, destinazione, r, e1, e2);
        EXPECT_EQ(destinazione, c.attesa);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(e1, 0);
        EXPECT_EQ(e2, 0);
    }

    // The target is a copy of its own.
    TDynDblArr sorgente = m.ListaCls.Leggi[7];
    TDynDblArr destinazione;
    double r = 0, e1 = 0, e2 = 0;
    ImpostaLegameMateriale(sorgente, destinazione, r, e1, e2);
    // Changing each vector on one side and reading the other shows that neither still refers to
    // the other's storage. The source is itself a copy, so the material list stays untouched.
    sorgente[6] = -1;
    destinazione[9] = -2;
    EXPECT_DOUBLE_EQ(destinazione[6], -3700);
    EXPECT_DOUBLE_EQ(sorgente[9], 3700000);
}

// Stress of a law at strain eps (pieces as the layout gives them).
double Sigma(const TDynDblArr& l, double eps) {
    const int pezzi = static_cast<int>(std::lround(l[1]));
    std::size_t pos = static_cast<std::size_t>(pezzi) + 2;
    for (int k = 1; k <= pezzi; ++k) {
        const int n = static_cast<int>(std::lround(l[static_cast<std::size_t>(k) + 1]));
        const double inizio = l[pos];
        const double fine = l[pos + static_cast<std::size_t>(n) + 1];
        // Pieces are closed at the start and open at the end, so a shared strain belongs to the
        // later piece. Only the last piece includes its end, without which the ultimate strain
        // itself would find no piece.
        if ((eps >= inizio && eps < fine) || (k == pezzi && eps == fine)) {
            double s = 0;
            // Horner's scheme from the highest power down: for coefficients 0, c1, c2 it gives (c2
            // * eps + c1) * eps + 0.
            for (int c = n; c >= 1; --c) s = s * eps + l[pos + static_cast<std::size_t>(c)];
            return s;
        }
        // Steps over the start strain and the n coefficients to the shared strain.
        pos += static_cast<std::size_t>(n) + 1;
    }
    // A strain outside the law gives NaN, which fails both the equality and the tolerance checks,
    // so a gap in a law cannot pass as zero stress.
    return NAN;
}

TEST(Materials, ArchiveFollowsItsOwnRules) {
    ArchivioMaterialiDORVAN a;
    CostruisciArchivioMateriali(a);
    ASSERT_EQ(a.Conteggi[1], 17);
    ASSERT_EQ(a.Conteggi[2], 5);
    EXPECT_EQ(a.Nomi[1][0], "");
    EXPECT_EQ(a.Leggi[1][0], (TDynDblArr{0, 0, 0}));
    for (int i = 1; i <= 17; ++i) {
        const std::string& nome = a.Nomi[1][i];
        const TDynDblArr& l = a.Leggi[1][i];
        // The strength comes from the name: the number after the slash times 100, so "C30/37"
        // gives 3700.
        const double r = 100 * std::stod(nome.substr(nome.find('/') + 1));
        EXPECT_DOUBLE_EQ(l.back(), r) << nome;
        const int pezzi = static_cast<int>(l[1]);
        const double epsCu = l[static_cast<std::size_t>(pezzi) + 2];
        // With three pieces the parabola begins at index 7, after the constant stretch. With two
        // it begins at index 4, at the ultimate strain itself.
        const double epsC2 = pezzi == 3 ? l[7] : epsCu;
        const std::size_t parabola = pezzi == 3 ? 7 : 4;
        const double c1 = l[parabola + 2], c2 = l[parabola + 3];
        // A parabola through zero with its lowest point -R at eps_c2 has coefficients 2R /
        // |eps_c2| and R / eps_c2 squared: for 3700 and -0.002 these are 3700000 and 925000000.
        // The tolerance of 0.5 leaves room for coefficients rounded to whole numbers.
        EXPECT_LE(std::abs(c1 - 2 * r / std::abs(epsC2)), 0.5) << nome;
        EXPECT_LE(std::abs(c2 - r / (epsC2 * epsC2)), 0.5) << nome;
        // The parabola reaches -R at eps_c2 and the law ends at 1.0 with no tension.
        EXPECT_NEAR(Sigma(l.begin() == l.end() ? l : TDynDblArr(l.begin(), l.end() - 1), epsC2), -r, 1e-3 * r)
            << nome;
        EXPECT_DOUBLE_EQ(l[l.size() - 2], 1.0) << nome;
        EXPECT_EQ(Sigma(TDynDblArr(l.begin(), l.end() - 1), 0.5), 0) << nome;
    }
    // Two pieces with 3 and 1 coefficients make twelve values: two leading, two counts, three
    // strains, four coefficients and the strength.
    EXPECT_EQ(a.Leggi[1][17].size(), 12u);
    EXPECT_EQ(a.Nomi[2][2], "B450A con incrud.");
    EXPECT_EQ(a.Nomi[2][3], "B450C con incrud.");
    // The hardening steels reach 1.2 x 45000 at +-eps_u.
    for (int i : {2, 3}) {
        const TDynDblArr l(a.Leggi[2][i].begin(), a.Leggi[2][i].end() - 1);
        // These laws have four pieces, so the first strain lies at index 6. It is the negative
        // ultimate strain, and the law is checked on both sides of zero and in the elastic
        // stretch.
        const double epsU = -l[6];
        EXPECT_NEAR(Sigma(l, epsU), 54000, 0.02) << i;
        EXPECT_NEAR(Sigma(l, -epsU), -54000, 0.02) << i;
        EXPECT_NEAR(Sigma(l, 0.001), 20000000 * 0.001, 1e-6);
    }
    // The four pieces have 1, 2, 2 and 1 coefficients: constant at -45000, two straight lines
    // meeting at zero, then constant at 45000. The last 45000 is the strength, not a coefficient.
    EXPECT_EQ(a.Leggi[2][1], (TDynDblArr{0, 4, 1, 2, 2, 1, -0.01, -45000, -0.00218, 0, 20600000, 0, 0,
                                         20600000, 0.00218, 45000, 0.01, 45000}));
}

TEST(Materials, ConcreteModulusAndTensileStrengthFollowEurocode2Table31) {
    struct Caso {
        double r;
    } casi[] = {{1000}, {3000}, {5000}, {6700}, {7500}, {10500}};
    // The strengths lie on both sides of the change of formula at fck = 50: 5000 gives 41.5 and
    // uses the power law, 6700 gives 55.61 and uses the logarithm.
    for (const Caso& c : casi) {
        const double fck = 0.83 * c.r / 100;     // N/mm2
        const double fcm = fck + 8;
        const double ecm = 22000 * std::pow(fcm / 10, 0.3);  // MPa
        const double fctm = fck <= 50 ? 0.30 * std::pow(fck, 2.0 / 3.0) : 2.12 * std::log(1 + fcm / 10);
        EXPECT_NEAR(ModuloElasticoCls(c.r), 100 * ecm, 1e-6) << c.r;
        EXPECT_NEAR(ResistenzaTrazioneMedia(c.r), 100 * fctm, 1e-9) << c.r;
    }
    // Worked by hand for 3000: fck = 24.9 and fcm = 32.9, so Ecm = 22000 * 3.29^0.3, about 31447
    // MPa, which times 100 gives the value here.
    EXPECT_NEAR(ModuloElasticoCls(3000), 3144716, 1);
    EXPECT_NEAR(ResistenzaTrazioneMedia(3000), 255.81, 0.005);
    EXPECT_NEAR(ResistenzaTrazioneMedia(7500), 441.50, 0.005);
}

TEST(Settings, DefaultsUseTheColourHelpers) {
    auto p = ProgrammaDiFabbrica();
    const PreferenzeDORVAN& s = p->preferenze;
    EXPECT_EQ(s.Colori[ColoreReagenteSez1], 26828u);
    EXPECT_EQ(s.Colori[ColoreReagenteSez2], 34764u);
    const suite::Colore attesi[] = {3388211, 19712, 3388339, 19789, 3355647, 204, 3355571, 77};
    // The eight colours are read by offset from the first one, so their indices must stay
    // consecutive and in this order.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s.Colori[ColorePretensioneSez1Trazione + i], attesi[i]);
    EXPECT_EQ(s.ClsSezione1, "C30/37");
    EXPECT_EQ(s.ClsSezione2, "C30/37");
    EXPECT_EQ(s.AcciaioArmatureA, "B450");
    EXPECT_EQ(s.AcciaioArmatureB, "prec.fpk=1860");
    EXPECT_EQ(s.RitardoRicalcolo, 2000);
    EXPECT_EQ(s.Font[10], (FontDORVAN{"Arial", 0, 12, 1}));
    EXPECT_EQ(s.Font[8], (FontDORVAN{"Arial", 16711680, 9, 0}));
}

TEST(InizializzaStato, SetsTheStateTableAndScalingTouchesOnlyLengths) {
    auto p = ProgrammaDiFabbrica();
    StatoDORVAN& s = p->stato;
    // The state is first filled with values unlike the expected ones, so the checks prove that the
    // call sets them and does not merely find them.
    s.ScalaGrafica = {0, 1, 2, 3, 4, 5, 6};
    s.ModoOspite = true;
    suite::Condivisi().DatiSalvati = false;
    suite::Condivisi().NomeFileProgetto = "x.DQY";
    InizializzaStato(*p);
    EXPECT_EQ(s.ScalaGrafica, (std::array<double, 7>{0, 0, 0, 0.7, 4, 0, 0}));
    EXPECT_FALSE(s.ModoOspite);
    EXPECT_EQ(suite::Impostazioni().UnitaNonUsate, 26);
    EXPECT_TRUE(suite::Condivisi().DatiSalvati);
    EXPECT_TRUE(suite::Condivisi().GestoriAttivi);
    EXPECT_EQ(suite::Condivisi().NomeFileProgetto, "");
    EXPECT_EQ(s.DimensioneTestoRelazione, 9);
    EXPECT_EQ(s.AltezzePannelli,
              (std::array<int, 12>{0, 274, 200, 180, 140, 150, 326, 100, 160, 160, 160, 160}));

    s.ScalaGrafica = {0, 1, 2, 0.7, 4, 5, 6};
    s.FinestraGrafico1 = {10, 20, 300, 400};
    // A factor of 0.01 shrinks lengths a hundredfold: the window 10, 20, 300, 400 becomes 0.1,
    // 0.2, 3, 4. Entry 3 of the scales is not a length and must stay 0.7.
    suite::Impostazioni().FattoriUnita[suite::Lunghezza] = 0.01;
    ScalaParametriGrafici(*p);
    // The unit factors outlive this test, so the factor is set back before the checks; otherwise
    // later tests in the same run would work with scaled lengths.
    suite::Impostazioni().FattoriUnita[suite::Lunghezza] = 1;
    EXPECT_EQ(s.FinestraGrafico1, (suite::WorldWindow{0.1, 0.2, 3, 4}));
    const double attese[] = {0, 0.01, 0.02, 0.7, 0.04, 0.05, 0.06};
    for (int i = 1; i <= 6; ++i) EXPECT_DOUBLE_EQ(s.ScalaGrafica[i], attese[i]) << i;
}

}  // namespace
}  // namespace dorvan
