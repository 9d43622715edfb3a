#include "kolv/project/KOLVProcDefault.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cmath>

#include "foundation/Initiera.h"
#include "kolv/project/KOLVProcCatalogo.h"
#include "kolv_project_helpers.h"

namespace kolv {
namespace {

class NuovoProgetto : public ::testing::Test {
protected:
    void SetUp() override {
        test::ImpostazioniSuiteProva();
        programma = test::ProgrammaAvviato();
    }
    std::unique_ptr<ProgrammaKOLV> programma;
    ProgettoKOLV& p() { return programma->progetto; }
};

TEST_F(NuovoProgetto, MainHalfHasTheDefaultsOfANewProject) {
    EXPECT_EQ(p().NPref, 0);
    EXPECT_EQ(p().NGetti, 0);
    EXPECT_EQ(p().NAppoggi, 0);
    EXPECT_EQ(p().NPuntiCampione, 0);
    EXPECT_EQ(p().NCombinazioni, 0);
    EXPECT_EQ(p().Normativa, 3);
    EXPECT_TRUE(p().SpecificaRFI);
    for (bool attiva : p().SituazioniAttive) EXPECT_TRUE(attiva);
    for (int i = 1; i <= MaxSezioniArchivio; ++i) EXPECT_EQ(p().SezioneArchivio[i].Tipo, -1);
    for (int c = 1; c <= MaxCombinazioni; ++c) ASSERT_EQ(p().SottocasoCombinazione[c], 3) << c;
    const auto& suite = suite::Impostazioni();
    EXPECT_EQ(p().ModuloElasticoPrefJWX, suite.MaterialiBase[1].E);
    EXPECT_EQ(p().ModuloElasticoGettoJWX, suite.MaterialiBase[1].E);
    EXPECT_EQ(p().CoeffCarichiFase1[0], suite.ParametriNorme[1][3]);
    EXPECT_EQ(p().CoeffCarichiFase1[1], suite.ParametriNorme[2][3]);
    EXPECT_EQ(p().ZurivovVerificaJWX.PrimaPagina, 1);
    EXPECT_EQ(p().SollPuntoComb.ByteOccupati(), 0u);
}

TEST_F(NuovoProgetto, CompanionHalfHasTheDefaultsOfANewProject) {
    const ProgettoKOLV& q = p();
    EXPECT_EQ(q.CalcestruzzoPref.ClassName, "C45/55");
    EXPECT_EQ(q.CalcestruzzoPref.Rck, 5500);
    EXPECT_DOUBLE_EQ(q.CalcestruzzoPref.Rckj, 0.7 * 5500);
    EXPECT_EQ(q.CalcestruzzoPref.E, ModuloElasticoCls(5500));
    EXPECT_EQ(q.CalcestruzzoPref.SafetyFactor, 1.5);
    EXPECT_EQ(q.CalcestruzzoPref.UnitWeight, suite::Impostazioni().MaterialiBase[1].Peso);
    EXPECT_EQ(q.CalcestruzzoGetto.ClassName, "C28/35");
    EXPECT_EQ(q.CalcestruzzoGetto.Rck, 3500);
    EXPECT_EQ(q.CalcestruzzoGetto.DayCount, 10000);
    EXPECT_EQ(q.AcciaioLento.Name, "B450C");
    EXPECT_EQ(q.AcciaioLento.E, suite::Impostazioni().MaterialiBase[2].E);
    EXPECT_EQ(q.NAcciaiPrec, 1);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(q.AcciaioPrec[i].Name, "prec.fpk=1860");
        EXPECT_EQ(q.AcciaioPrec[i].Fp1k, 167400);
        EXPECT_EQ(q.AcciaioPrec[i].RelaxationClass, 2);
    }
    const int tempi[] = {0, 30, 42, 28, 10000};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(q.TempiCostruzione[i], tempi[i - 1]);
    for (int b = 1; b <= MaxPref; ++b) {
        EXPECT_TRUE(q.SchemaSollevamento.Check[b]);
        EXPECT_FALSE(q.SchemaTrasporto.Check[b]);
        EXPECT_EQ(q.BarreAppoggioPref[b].Length, 40.0);
        EXPECT_EQ(q.BarreAppoggioPref[b].Count, 4);
        EXPECT_TRUE(q.GuaineSimmetriche[b]);
    }
    EXPECT_EQ(q.SchemaSollevamento.DynamicIncrement, 0.15);
    EXPECT_EQ(q.SchemaTrasporto.DynamicIncrement, 0.3);
    EXPECT_EQ(q.SviluppoViscosita[0], 33);
    EXPECT_EQ(q.CarichiDistrFase1[4].Carichi[5].Stage, 3);
    EXPECT_DOUBLE_EQ(q.ArmatureSupplementariPref[2].Stress, 0.7 * 45000);
    EXPECT_EQ(q.ZonaStaffeGetto[70].Diameter, 12);
    EXPECT_FALSE(q.ZonaStaffeGetto[70].Symmetric);
    EXPECT_TRUE(q.ZonaStaffePref[1][20].Symmetric);
    EXPECT_EQ(q.CoeffLimitiTensione[2], 0.45);
    EXPECT_EQ(q.DatiInterfacciaGetti.NormalCompression, 14);
}

TEST_F(NuovoProgetto, EveryLabelAndLayerFlagIsOnExceptTheNamedOnes) {
    const ProgettoKOLV& q = p();
    auto tutteVere = [](const EtichettaElemento& e) {
        for (bool b : e.ContenutoEtichetta)
            if (!b) return false;
        return e.EtichettaMostrata[1] && e.EtichettaMostrata[2];
    };
    for (int b = 1; b <= MaxPref; ++b) {
        for (int g = 1; g <= MaxGruppiTrefoli; ++g) EXPECT_TRUE(tutteVere(q.EtichetteTrefoli[b][g]));
        for (int i = 1; i <= MaxBarreLong; ++i) EXPECT_TRUE(tutteVere(q.EtichetteBarrePref[b][i]));
        for (int t = 1; t <= MaxCaviA; ++t) EXPECT_TRUE(tutteVere(q.EtichetteCaviA[b][t]));
        for (int g = 1; g <= MaxGruppiTrefoli; ++g) {
            EXPECT_TRUE(q.OpzioniVistaInput.Cavipretesi2[b][g]);
            EXPECT_TRUE(q.OpzioniVistaInput.Cavipretesi3[b][g]);
        }
    }
    for (int t = 1; t <= MaxCaviB; ++t) {
        EXPECT_TRUE(tutteVere(q.EtichetteCaviB[t]));
        EXPECT_FALSE(q.OpzioniVistaInput.Cavipostesi2[t]);
        EXPECT_TRUE(q.OpzioniVistaInput.Cavipostesi3[t]);
    }
    EXPECT_FALSE(q.OpzioniVistaInput.CavipostA1);
    EXPECT_FALSE(q.OpzioniVistaInput.Numerazionevertici1);
    EXPECT_FALSE(q.OpzioniVistaInput.Assidiriferimentolocale1);
    EXPECT_TRUE(q.OpzioniVistaInput.Griglia2);
    EXPECT_TRUE(q.ScelteStampa.Voci[20]);
    EXPECT_TRUE(q.ScelteStampa.Disegni[1]);
    EXPECT_TRUE(q.ScelteImportazione[8]);
}

TEST_F(NuovoProgetto, ResultsDisplayOptionsStartPerKind) {
    const OpzioniVistaOutputProgetto& vo = p().OpzioniVistaOutput;
    const int tempi[] = {4, 4, 4, 0, 4, 4, 2, 0, 0};
    for (int k = 0; k < NumeroTipiDiagramma; ++k) {
        const OpzioniDiagramma& d = vo.Diagrammi[k];
        EXPECT_EQ(d.TempoDiagramma, tempi[k]) << k;
        EXPECT_EQ(d.RigaDiagramma, 0);
        EXPECT_EQ(d.SuddivisioniDiagramma, 20.0);
        EXPECT_EQ(d.ScalaOrdinateDiagramma, 0.0);
        EXPECT_TRUE(d.GrigliaDiagramma);
        EXPECT_EQ(d.StrutturaDiagramma, k == 0 || k == 6) << k;
        EXPECT_EQ(d.MenuSelezioneDiagramma[0], k != 3) << k;
        EXPECT_EQ(d.AncoraggioBox[0], 1);
        EXPECT_EQ(d.AncoraggioBox[1], 4);
        for (int j = 1; j <= 10; ++j) EXPECT_TRUE(d.ElementiDiagramma[j]);
        EXPECT_EQ(d.TabelleEtichette[0].size(), 11u);
        EXPECT_EQ(d.TabelleEtichette[1].size(), 11u);
    }
    EXPECT_EQ(vo.EtichetteUtenteDiagramma.N, 0);
}

TEST_F(NuovoProgetto, SecondPhaseStructuralElementsAndSchemeFlags) {
    const ModelliTelaioKOLV& m = programma->modelli;
    EXPECT_EQ(m.ModelloFase2.NCampate, 0);
    for (int e = 0; e <= MaxCampateTelaio; ++e) EXPECT_EQ(m.ModelloFase2.DatoCampata[e], 2);
    EXPECT_EQ(m.ModelloFase2.OpzioniDisegno, (std::array<bool, 4>{true, true, true, true}));
    for (int b = 1; b <= MaxPref; ++b)
        EXPECT_EQ(m.ModelliGettoSoletta[b].OpzioniDisegno, (std::array<bool, 4>{false, false, true, true}));
    EXPECT_EQ(m.ModelliFase1T0[3].NCondizioni, 1);
}

TEST_F(NuovoProgetto, NameListsAndProgramState) {
    const StatoKOLV& s = programma->stato;
    EXPECT_EQ(s.NomiTipiComb[0], "<combinazioni non definite>");
    EXPECT_EQ(s.NomiTipiComb[8], "SLU Persistenti/Transitorie GEO");
    EXPECT_EQ(s.NomiIstanti[7], "t=inf.");
    EXPECT_EQ(s.NomiVerifiche[9], "SLU V interfaccia ");
    EXPECT_EQ(s.NomiNormative[4].substr(0, 11), "RFI IFS002A");
    EXPECT_EQ(suite::Impostazioni().UnitaNonUsate, 26);
    EXPECT_TRUE(s.DatiSalvati);
    EXPECT_EQ(s.VistaAttiva, 2);
    EXPECT_EQ(s.IstanteVisualizzato, 6);
    EXPECT_EQ(s.LunghezzaBarreAppoggioDefault, 40.0);
    EXPECT_EQ(p().PassoPuntiCalcolo, 0.0);
}

TEST_F(NuovoProgetto, TranslatedNamesOfThe2008And2018CodesReadTheSame) {
    std::vector<std::string>& tabella = suite::Impostazioni().TabellaTraduzione;
    tabella.assign(1000, std::string());
    tabella[953] = "Italian code DM 04/05/1990";
    tabella[954] = "Technical code for constructions";
    tabella[955] = "Eurocode 1";
    ElenchiNomi(*programma);
    EXPECT_EQ(programma->stato.NomiNormative[1], "Technical code for constructions");
    EXPECT_EQ(programma->stato.NomiNormative[1], programma->stato.NomiNormative[3]);
    tabella.clear();
}

TEST_F(NuovoProgetto, StrandLayoutsKeepTheirStrandsApart) {
    // Strands of a tendon are drawn as circles of one radius: no two centres of
    // a layout closer than two radii, and the layouts of the Part's table.
    const DisposizioneTrefoliTabelle& d = programma->stato.DisposizioneTrefoli;
    for (int n = 2; n <= 12; ++n)
        for (int i = 1; i <= n; ++i)
            for (int j = i + 1; j <= n; ++j)
                EXPECT_GE(std::hypot(d.Horizontal[n][i] - d.Horizontal[n][j], d.Vertical[n][i] - d.Vertical[n][j]),
                          2.0 - 1e-9)
                    << n << " " << i << " " << j;
    const double u = 1.2;
    EXPECT_DOUBLE_EQ(d.Horizontal[3][1], 2 * u / std::sqrt(3.0));
    EXPECT_DOUBLE_EQ(d.Vertical[6][1], -std::sqrt(3.0) * u);
    EXPECT_DOUBLE_EQ(d.Horizontal[8][3], 2.5 * u);
    EXPECT_EQ(d.Horizontal[7][1], 0);
    EXPECT_EQ(d.Horizontal[7][2], d.Horizontal[6][1]);
}

TEST_F(NuovoProgetto, CatalogueFromTheSettingsFileDrivesTheProjectDefaults) {
    programma->impostazioni.RckClasseCls[11] = 6000;
    DefaultProgettoKQV(*programma);
    EXPECT_EQ(p().CalcestruzzoPref.Rck, 6000);
    EXPECT_DOUBLE_EQ(p().CalcestruzzoPref.Rckj, 4200);
}

TEST_F(NuovoProgetto, ACatalogueWithoutTheDefaultClassesLeavesTheConcreteCleared) {
    ImpostazioniKOLV& k = programma->impostazioni;
    k.NClassiCls = 2;
    k.NomeClasseCls.resize(3);
    k.RckClasseCls.resize(3);
    k.EClasseCls.resize(3);
    DefaultProgettoKQV(*programma);
    EXPECT_EQ(p().CalcestruzzoPref.ClassName, "");
    EXPECT_EQ(p().CalcestruzzoPref.Rck, 0);
}

TEST_F(NuovoProgetto, AResetClearsWhatAProjectHeld) {
    ProgettoKOLV& q = p();
    q.NPref = 2;
    q.NomePref[2] = "beam";
    q.XTrattoPref[2][3].End = 500;
    q.NCombinazioni = 1;
    q.SollPuntoComb.Imposta(3, 1, 7, 12.5);
    q.SottocasoCombinazione[900] = 1;
    q.NCaviB = 4;
    q.CavoB[4].Friction = 0.9;
    DefaultProgettoJWX(q);
    DefaultProgettoKQV(*programma);
    auto nuovo = test::ProgrammaAvviato();
    EXPECT_TRUE(q == nuovo->progetto);
    EXPECT_EQ(q.SollPuntoComb.ByteOccupati(), 0u);
}

TEST(MemoriaProgetto, AFreshDefaultProjectCostsUnderFiveMegabytes) {
    test::ImpostazioniSuiteProva();
    const std::size_t prima = mallinfo2().uordblks;
    auto programma = test::ProgrammaAvviato();
    const std::size_t byte = mallinfo2().uordblks - prima;
    EXPECT_LT(byte, 5u << 20);
    EXPECT_EQ(programma->progetto.SollPuntoComb.ByteOccupati(), 0u);
}

}  // namespace
}  // namespace kolv
