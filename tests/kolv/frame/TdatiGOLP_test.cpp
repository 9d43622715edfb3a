#include "kolv/frame/TdatiGOLP.h"

#include "foundation/Initiera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace kolv {
namespace {

class Record : public ::testing::Test {
protected:
    void SetUp() override {
        suite::ConfigurazioneDefault();
        suite::Impostazioni().TabellaTraduzione.clear();
        suite::Impostazioni().MostraIdTesti = false;
    }
    void TearDown() override { suite::Impostazioni().TabellaTraduzione.clear(); }
};

TEST_F(Record, ResetModelHasOneSelfWeightConditionAndNothingElse) {
    TdatiGOLP t;
    t.NNodi = 5;
    t.NAste = 4;
    t.NCondizioni = 7;
    t.Titolo = "old";
    InizializzaTelaio(t, 2, suite::Impostazioni());
    EXPECT_EQ(t.NNodi, 0);
    EXPECT_EQ(t.NAste, 0);
    EXPECT_EQ(t.NCondizioni, 1);
    EXPECT_EQ(t.Titolo, "");
    EXPECT_EQ(t.NomeCondizione[0], "<non assegnato>");
    EXPECT_EQ(t.NomeCondizione[1], "Peso proprio");
    EXPECT_EQ(t.NomeCondizione[2], "");
    EXPECT_EQ(t.NomeElemento[0], "<non assegnato>");
    EXPECT_EQ(t.NomeElemento[1], "");
    EXPECT_EQ(t.NormativaModello, 2);
    EXPECT_EQ(t.NVociD, 1);
    EXPECT_EQ(t.NomeVoceD[1], "Standard");
}

TEST_F(Record, DefaultsOfTheTables) {
    TdatiGOLP t;
    InizializzaTelaio(t, 0, suite::Impostazioni());
    // Entries anywhere in the declared range read as the Part's defaults.
    for (int m : {0, 1, 117, 200}) {
        EXPECT_EQ(t.FormaSezione[m], -1);
        EXPECT_TRUE(t.EtichettaAsta[m]);
        EXPECT_TRUE(t.EtichettaAsta2[m]);
        EXPECT_EQ(t.ContenutoEtichettaAsta[m], (ContenutoEtichetta{true, false, false, false, false}));
        EXPECT_EQ(t.DatoPuntoAsta1[m][5], 0);
        EXPECT_EQ(t.DatoPuntoAsta3[m][5], 2);
        EXPECT_EQ(t.DatiSezioneA[m].Dato3A, 1.0);
        EXPECT_EQ(t.DatiSezioneA[m].Dato4A, 1.0);
        EXPECT_EQ(t.ContenutoEtichettaCaricoDistribuito[m], EtichettaCarico);
    }
    for (int k : {1, 1000}) {
        EXPECT_EQ(t.ContenutoEtichettaCaricoParziale[k], EtichettaCarico);
        EXPECT_EQ(t.ContenutoEtichettaCaricoConcentrato[k], EtichettaCarico);
        EXPECT_EQ(t.ContenutoEtichettaCoppia[k], EtichettaTutta);
        EXPECT_TRUE(t.EtichettaCoppia[k]);
    }
    EXPECT_EQ(t.ContenutoEtichettaCaricoNodale[100], EtichettaTutta);
    EXPECT_EQ(t.ContenutoEtichettaCedimento[10], EtichettaTutta);
    EXPECT_EQ(t.ContenutoEtichettaRigaN[50], (ContenutoEtichetta{true, true, false, false, false}));
    for (int c = 0; c <= 50; ++c) {
        EXPECT_TRUE(t.OpzioniCondizione[0][c]);
        for (int s = 1; s <= 5; ++s) EXPECT_EQ(t.OpzioniCondizione[s][c], c == 1) << s << "," << c;
        for (int k = 0; k <= 50; ++k) EXPECT_EQ(t.CondizioniCompatibili[c][k], c >= 1 && k > c);
    }
    EXPECT_FALSE(t.AzioneDominante[0]);
    EXPECT_TRUE(t.AzioneDominante[1]);
    EXPECT_TRUE(t.AzioneDominante[20]);
    for (int r = 0; r <= 4; ++r)
        for (int k = 0; k <= 4; ++k) EXPECT_EQ(t.TabellaOpzioniA[r][k], r == 3);
    EXPECT_EQ(t.TipoCoppiaB, (std::array<int, 2>{1, 3}));
    EXPECT_EQ(t.TipoTabellaC[4], (std::array<int, 3>{1, 3, 2}));
    EXPECT_EQ(t.OpzioniModello, (std::array<bool, 8>{true, true, true, true, false, false, false, false}));
    EXPECT_TRUE(t.PesoProprioAste);
    EXPECT_EQ(t.ParametroModelloA, 3);
    EXPECT_EQ(t.ParametroModelloB, 1);
    EXPECT_EQ(t.ParametroModelloD, 1.0);
    EXPECT_EQ(t.ParametroModelloE, 5);
    EXPECT_EQ(t.NValoriE, 3);
    EXPECT_EQ(t.NValoriF, 3);
    EXPECT_EQ(t.NValoriH, 3);
    EXPECT_EQ(t.PassoStampa, 50.0);
    EXPECT_EQ(t.FrazioneRicercaMax, 10.0);
    EXPECT_EQ(t.GrandezzaMassimi, 3);
    EXPECT_EQ(t.PrimaPaginaRelazione, 1);
    EXPECT_TRUE(t.StampaSpostCondizioni);
    EXPECT_FALSE(t.StampaSpostInviluppo);
    EXPECT_TRUE(t.TipoCombAttivo[1] && t.TipoCombAttivo[5] && t.TipoComb6Attivo);
    EXPECT_EQ(t.ContenutoEtichettaEstremo[6][4][1][2], (std::array<bool, 6>{true, true, false, false, false, false}));
    EXPECT_TRUE(t.OpzioniElemento[5][2]);
}

TEST_F(Record, CodeParametersAreCopiedWithFiveSixSevenRotated) {
    suite::ImpostazioniSuite imp;
    for (int p = 1; p <= suite::NumeroParametriNorma; ++p)
        for (int c = 0; c < suite::NumeroNorme; ++c) imp.ParametriNorme[p][c] = 100 * c + p;
    TdatiGOLP t;
    InizializzaTelaio(t, 3, imp);
    // Position k holds parameter k (1-based p = k + 1) except 5, 6, 7.
    const int atteso[11] = {1, 2, 3, 4, 5, 7, 8, 6, 9, 10, 11};
    for (int k = 0; k < 11; ++k) EXPECT_EQ(t.CoeffNormativa[k], 300 + atteso[k]) << k;
}

TEST_F(Record, NamesAreStoredTranslated) {
    auto& tabella = suite::Impostazioni().TabellaTraduzione;
    tabella.assign(1000, "");
    tabella[798] = "<unassigned>";
    tabella[799] = "Self weight";
    TdatiGOLP t;
    InizializzaTelaio(t, 0, suite::Impostazioni());
    EXPECT_EQ(t.NomeCondizione[0], "<unassigned>");
    EXPECT_EQ(t.NomeCondizione[1], "Self weight");
    EXPECT_EQ(t.NomeElemento[0], "<unassigned>");
}

TEST_F(Record, ResetKeepsProjectFileFieldsAndEmptiesEverythingElse) {
    TdatiGOLP t;
    t.OpzioniDisegno = {false, true, false, true};
    t.OpzioniStampaK = {false, true, true, false, true};
    t.ColoreCondizione[3] = 0x00ff00;
    t.NCampate = 2;
    t.NodoInizCampata[2] = 4;
    t.QuotaCampata[2] = 1.5;
    t.NVerticiSezione[7] = 3;
    t.XVerticiSezione[7] = {0, 1, 2, 3};
    t.YVerticiSezione[7] = {0, 4, 5, 6};
    t.DescrCaricoParziale[1000] = "far away";
    t.CoeffCombinazioneTipo[6][100][50] = 1.35;
    t.SpostXNodo.assign(3, std::vector<double>(4, 1.0));
    InizializzaTelaio(t, 0, suite::Impostazioni());
    // Storage follows the data: nothing of the above is held any more.
    EXPECT_EQ(t.DescrCaricoParziale.Allocate(), 0);
    EXPECT_EQ(t.XVerticiSezione.Allocate(), 0);
    EXPECT_EQ(t.OpzioniDisegno, (std::array<bool, 4>{false, true, false, true}));
    EXPECT_EQ(t.OpzioniStampaK, (std::array<bool, 5>{false, true, true, false, true}));
    EXPECT_EQ(t.ColoreCondizione[3], 0x00ff00);
    EXPECT_EQ(t.NCampate, 2);
    EXPECT_EQ(t.NodoInizCampata[2], 4);
    EXPECT_EQ(t.QuotaCampata[2], 1.5);
    EXPECT_EQ(t.NVerticiSezione[7], 0);
    EXPECT_TRUE(t.XVerticiSezione[7].empty());
    EXPECT_TRUE(t.YVerticiSezione[7].empty());
    EXPECT_EQ(t.DescrCaricoParziale[1000], "");
    EXPECT_EQ(t.CoeffCombinazioneTipo[6][100][50], 0.0);
    EXPECT_TRUE(t.SpostXNodo.empty());
}

TEST(Tabella, IndexOutsideTheDeclaredRangeThrows) {
    TdatiGOLP t;
    EXPECT_THROW(t.XNodo[201], std::out_of_range);
    EXPECT_THROW(t.XNodo[-1], std::out_of_range);
    const TdatiGOLP& c = t;
    EXPECT_THROW((void)c.DescrCaricoParziale[1001], std::out_of_range);
    EXPECT_NO_THROW(t.DescrCaricoParziale[1000] = "x");
}

TEST(Tabella, AnEmptyModelIsSmall) {
    // The fixed-array layout of the model took about 2.5 MB; dozens of models
    // live at once in the beam program.
    EXPECT_LT(sizeof(TdatiGOLP), 64u * 1024u);
}

TEST(GeometriaAste, LengthsAndDirections) {
    struct Caso {
        double xi, yi, xj, yj, lunghezza, angolo;
    };
    const double pi = std::numbers::pi;
    const Caso casi[] = {
        {0, 0, 10, 0, 10, 0},
        {0, 0, 0, 4, 4, pi / 2},
        {0, 4, 0, 0, 4, 3 * pi / 2},
        {10, 0, 0, 0, 10, pi},
        {1, 1, 4, 5, 5, std::atan2(4.0, 3.0)},
        {4, 5, 1, 1, 5, pi + std::atan2(4.0, 3.0)},
        {1, -1, 4, -5, 5, 2 * pi - std::atan2(4.0, 3.0)},
        {2, 3, 2, 3, 0, 0},
    };
    TdatiGOLP t;
    t.NNodi = 2;
    t.NAste = 1;
    t.NodoI[1] = 1;
    t.NodoJ[1] = 2;
    for (const Caso& c : casi) {
        t.XNodo[1] = c.xi;
        t.YNodo[1] = c.yi;
        t.XNodo[2] = c.xj;
        t.YNodo[2] = c.yj;
        GeometriaAste(t);
        EXPECT_NEAR(t.LunghezzaAsta[1], c.lunghezza, 1e-12);
        EXPECT_NEAR(t.AngoloAsta[1], c.angolo, 1e-12) << c.xi << "," << c.yi << " -> " << c.xj << "," << c.yj;
        EXPECT_GE(t.AngoloAsta[1], 0.0);
        EXPECT_LT(t.AngoloAsta[1], 2 * pi);
        EXPECT_NEAR(t.CosAsta[1], std::cos(c.angolo), 1e-12);
        EXPECT_NEAR(t.SinAsta[1], std::sin(c.angolo), 1e-12);
    }
}

}  // namespace
}  // namespace kolv
