#include "kolv/frame/TdatiGOLP.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <functional>
#include <string>
#include <vector>

namespace kolv {
namespace {

// A model with every counted table in use and every convertible value 1, so
// that after a conversion each value is its own factor.
TdatiGOLP ModelloPieno() {
    TdatiGOLP t;
    t.NNodi = 2;
    t.NAste = 1;
    t.NodoI[1] = 1;
    t.NodoJ[1] = 2;
    for (int n = 1; n <= 2; ++n) {
        t.XNodo[n] = t.YNodo[n] = 1;
        t.MollaXNodo[n] = t.MollaYNodo[n] = t.MollaRotNodo[n] = 1;
    }
    t.DxEtichettaAsta[1] = t.DyEtichettaAsta[1] = t.DxEtichettaAsta2[1] = t.DyEtichettaAsta2[1] = 1;
    t.AreaAsta[1] = t.InerziaAsta[1] = t.ModuloEAsta[1] = t.PesoSpecificoAsta[1] = t.KWinklerAsta[1] = 1;
    t.AltezzaSezione[1] = t.LarghezzaSezione[1] = t.BaricentroYSezione[1] = t.BaricentroZSezione[1] = 1;
    t.BaseWinklerAsta[1] = 1;
    t.FormaSezione[1] = 0;
    t.DimSezione[1].fill(1);
    t.NVerticiSezione[1] = 2;
    t.XVerticiSezione[1] = {1, 1, 1};
    t.YVerticiSezione[1] = {1, 1, 1};
    t.NPuntiAsta[1] = 2;
    t.PosizionePuntoAsta[1].fill(1);
    t.LunghezzaAsta[1] = 1;
    t.NCarichiNodali = 2;
    t.DirCaricoNodale[1] = 0;
    t.DirCaricoNodale[2] = 2;
    for (int k = 1; k <= 2; ++k) t.ValoreCaricoNodale[k] = t.DxEtichettaCaricoNodale[k] = t.DyEtichettaCaricoNodale[k] = 1;
    t.NCarichiDistribuiti = 1;
    t.Q1InizCaricoDistribuito[1] = t.Q1FinCaricoDistribuito[1] = t.Q2InizCaricoDistribuito[1] = t.Q2FinCaricoDistribuito[1] = 1;
    t.DxEtichettaCaricoDistribuito[1] = t.DyEtichettaCaricoDistribuito[1] = 1;
    t.NCarichiParziali = 1;
    t.QInizCaricoParziale[1] = t.QFinCaricoParziale[1] = t.XInizCaricoParziale[1] = t.XFinCaricoParziale[1] = 1;
    t.DxEtichettaCaricoParziale[1] = t.DyEtichettaCaricoParziale[1] = 1;
    t.NCarichiConcentrati = 1;
    t.P1CaricoConcentrato[1] = t.P2CaricoConcentrato[1] = t.XCaricoConcentrato[1] = 1;
    t.DxEtichettaCaricoConcentrato[1] = t.DyEtichettaCaricoConcentrato[1] = 1;
    t.NCoppie = 1;
    t.ValoreCoppia[1] = t.XCoppia[1] = t.DxEtichettaCoppia[1] = t.DyEtichettaCoppia[1] = 1;
    t.NCarichiTermici = 1;
    t.DeltaTInfCaricoTermico[1] = t.DeltaTSupCaricoTermico[1] = t.AlfaCaricoTermico[1] = t.HSezioneCaricoTermico[1] = 1;
    t.NCedimenti = 2;
    t.DirCedimento[1] = 1;
    t.DirCedimento[2] = 2;
    for (int k = 1; k <= 2; ++k) t.ValoreCedimento[k] = t.DxEtichettaCedimento[k] = t.DyEtichettaCedimento[k] = 1;
    t.XCoppiaB = {1, 1};
    t.YCoppiaB = {1, 1};
    t.XTabellaC[4][2] = t.YTabellaC[0][0] = 1;
    t.Valore1VoceD[1] = t.Valore2VoceD[1] = t.AngoloVoceD[1] = 1;
    t.ValoriE[3] = t.ValoriF[1] = t.ValoriG[0] = t.ValoriH[2] = t.ValoriI[1] = 1;
    t.PassoStampa = t.XSpecifica = 1;
    t.ValoreL1 = t.ValoreL2 = t.ValoreL3 = t.ValoreL4 = t.ValoreL5 = 1;
    t.NRigheN = 1;
    t.ValoreRigaN[1] = t.DxEtichettaRigaN[1] = t.DyEtichettaRigaN[1] = 1;
    t.DxEtichettaEstremo[6][4][1][2] = t.DyEtichettaEstremo[0][0][0][0] = 1;
    t.NRigheO = 1;
    t.Lunghezza1RigaO[1] = t.Lunghezza2RigaO[1] = 1;
    t.DimensioneDisegno0 = t.DimensioneNodi = t.AltezzaTestoQuote = t.DimensioneCarichi = t.DimensioneSimboli = 1;
    t.QuotaCampata[1] = t.ParametroModelloD = 1;
    t.CoeffCombinazioneUtente[1][1] = t.Psi0Azione[1] = 1;
    t.ValoreEtichettaEstremo[1][1][1][1] = 1;
    t.DatiSezioneA[1].Dato1A = 1;
    t.AngoloAsta[1] = t.CosAsta[1] = 1;
    t.SpostXNodo = {{}, {0, 1, 1}};
    t.MStazione = {{}, {{}, {0, 1}}};
    return t;
}

TEST(ConvertiUnitaTelaio, EachFieldTakesTheFactorOfItsUnit) {
    const double L = 2, F = 3, T = 5, A = 7;
    TdatiGOLP t = ModelloPieno();
    ConvertiUnitaTelaio(t, {L, 11, F, 13, T, A});
    struct Caso {
        const char* campo;
        double valore, atteso;
    };
    const Caso casi[] = {
        {"XNodo", t.XNodo[2], L},
        {"YNodo", t.YNodo[1], L},
        {"MollaXNodo", t.MollaXNodo[1], F / L},
        {"MollaYNodo", t.MollaYNodo[2], F / L},
        {"MollaRotNodo", t.MollaRotNodo[1], F * L / A},
        {"DxEtichettaAsta", t.DxEtichettaAsta[1], L},
        {"DyEtichettaAsta2", t.DyEtichettaAsta2[1], L},
        {"AreaAsta", t.AreaAsta[1], L * L},
        {"InerziaAsta", t.InerziaAsta[1], L * L * L * L},
        {"ModuloEAsta", t.ModuloEAsta[1], F / (L * L)},
        {"PesoSpecificoAsta", t.PesoSpecificoAsta[1], F / (L * L * L)},
        {"KWinklerAsta", t.KWinklerAsta[1], F / (L * L * L)},
        {"AltezzaSezione", t.AltezzaSezione[1], L},
        {"BaricentroZSezione", t.BaricentroZSezione[1], L},
        {"BaseWinklerAsta", t.BaseWinklerAsta[1], L},
        {"DimSezione 1", t.DimSezione[1][1], L},
        {"DimSezione 9", t.DimSezione[1][9], 1},
        {"DimSezione 11", t.DimSezione[1][11], L},
        {"DimSezione 12", t.DimSezione[1][12], 1},
        {"XVerticiSezione 2", t.XVerticiSezione[1][2], L},
        {"YVerticiSezione 1", t.YVerticiSezione[1][1], L},
        {"PosizionePuntoAsta 2", t.PosizionePuntoAsta[1][2], L},
        {"PosizionePuntoAsta 3 (beyond count)", t.PosizionePuntoAsta[1][3], 1},
        {"LunghezzaAsta", t.LunghezzaAsta[1], L},
        {"ValoreCaricoNodale force", t.ValoreCaricoNodale[1], F},
        {"ValoreCaricoNodale couple", t.ValoreCaricoNodale[2], F * L},
        {"DyEtichettaCaricoNodale", t.DyEtichettaCaricoNodale[2], L},
        {"Q1InizCaricoDistribuito", t.Q1InizCaricoDistribuito[1], F / L},
        {"Q2FinCaricoDistribuito", t.Q2FinCaricoDistribuito[1], F / L},
        {"DxEtichettaCaricoDistribuito", t.DxEtichettaCaricoDistribuito[1], L},
        {"QFinCaricoParziale", t.QFinCaricoParziale[1], F / L},
        {"XInizCaricoParziale", t.XInizCaricoParziale[1], L},
        {"DyEtichettaCaricoParziale", t.DyEtichettaCaricoParziale[1], L},
        {"P2CaricoConcentrato", t.P2CaricoConcentrato[1], F},
        {"XCaricoConcentrato", t.XCaricoConcentrato[1], L},
        {"ValoreCoppia", t.ValoreCoppia[1], F * L},
        {"XCoppia", t.XCoppia[1], L},
        {"DeltaTInfCaricoTermico", t.DeltaTInfCaricoTermico[1], T},
        {"AlfaCaricoTermico", t.AlfaCaricoTermico[1], 1 / T},
        {"HSezioneCaricoTermico", t.HSezioneCaricoTermico[1], L},
        {"ValoreCedimento translation", t.ValoreCedimento[1], L},
        {"ValoreCedimento rotation", t.ValoreCedimento[2], A},
        {"DxEtichettaCedimento", t.DxEtichettaCedimento[2], L},
        {"XCoppiaB", t.XCoppiaB[0], L},
        {"XTabellaC", t.XTabellaC[4][2], L},
        {"YTabellaC", t.YTabellaC[0][0], L},
        {"Valore2VoceD", t.Valore2VoceD[1], L},
        {"AngoloVoceD", t.AngoloVoceD[1], A},
        {"ValoriE", t.ValoriE[3], L},
        {"ValoriG 0", t.ValoriG[0], L},
        {"ValoriI 1", t.ValoriI[1], L},
        {"PassoStampa", t.PassoStampa, L},
        {"XSpecifica", t.XSpecifica, L},
        {"ValoreL1", t.ValoreL1, F},
        {"ValoreL3", t.ValoreL3, F / L},
        {"ValoreL4", t.ValoreL4, 1},
        {"ValoreL5", t.ValoreL5, F / (L * L * L)},
        {"DyEtichettaRigaN", t.DyEtichettaRigaN[1], L},
        {"DxEtichettaEstremo", t.DxEtichettaEstremo[6][4][1][2], L},
        {"DyEtichettaEstremo", t.DyEtichettaEstremo[0][0][0][0], L},
        {"Lunghezza2RigaO", t.Lunghezza2RigaO[1], L},
        {"DimensioneSimboli", t.DimensioneSimboli, L},
        {"QuotaCampata", t.QuotaCampata[1], 1},
        {"ParametroModelloD", t.ParametroModelloD, 1},
        {"CoeffCombinazioneUtente", t.CoeffCombinazioneUtente[1][1], 1},
        {"Psi0Azione", t.Psi0Azione[1], 1},
        {"ValoreEtichettaEstremo", t.ValoreEtichettaEstremo[1][1][1][1], 1},
        {"Dato1A", t.DatiSezioneA[1].Dato1A, 1},
        {"AngoloAsta", t.AngoloAsta[1], 1},
        {"SpostXNodo", t.SpostXNodo[1][2], 1},
        {"MStazione", t.MStazione[1][1][1], 1},
    };
    for (const Caso& c : casi) EXPECT_DOUBLE_EQ(c.valore, c.atteso) << c.campo;
}

TEST(ConvertiUnitaTelaio, ExampleValuesWithCentimetresAndKilonewtons) {
    TdatiGOLP t;
    t.NAste = 1;
    t.NCarichiDistribuiti = 1;
    t.NCoppie = 1;
    t.AreaAsta[1] = 0.5;
    t.InerziaAsta[1] = 0.01;
    t.ModuloEAsta[1] = 3e10;
    t.PesoSpecificoAsta[1] = 25000;
    t.Q2InizCaricoDistribuito[1] = 10000;
    t.ValoreCoppia[1] = 1000;
    ConvertiUnitaTelaio(t, {100, 1, 0.001, 1, 1, 1});
    EXPECT_DOUBLE_EQ(t.AreaAsta[1], 5000);
    EXPECT_DOUBLE_EQ(t.InerziaAsta[1], 1e6);
    EXPECT_DOUBLE_EQ(t.ModuloEAsta[1], 3000);
    EXPECT_DOUBLE_EQ(t.PesoSpecificoAsta[1], 2.5e-5);
    EXPECT_DOUBLE_EQ(t.Q2InizCaricoDistribuito[1], 0.1);
    EXPECT_DOUBLE_EQ(t.ValoreCoppia[1], 100);
}

TEST(ConvertiUnitaTelaio, SectionDimensionsByShape) {
    struct Caso {
        int forma;
        std::vector<int> lineari;
    };
    const Caso casi[] = {
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}}, {4, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}},
        {5, {1}}, {6, {1, 2}}, {7, {10, 11}}, {8, {5, 6, 10, 11}}, {9, {}},
        {10, {1, 2, 10, 11}}, {11, {2, 10, 11}}, {-1, {}}, {12, {}},
    };
    for (const Caso& c : casi) {
        TdatiGOLP t;
        t.NAste = 1;
        t.FormaSezione[1] = c.forma;
        for (int k = 0; k <= MaxDimSezione; ++k) t.DimSezione[1][k] = 1;
        ConvertiUnitaTelaio(t, {10, 1, 1, 1, 1, 1});
        for (int k = 0; k <= MaxDimSezione; ++k) {
            const bool lineare = std::find(c.lineari.begin(), c.lineari.end(), k) != c.lineari.end();
            EXPECT_EQ(t.DimSezione[1][k], lineare ? 10.0 : 1.0) << "shape " << c.forma << " entry " << k;
        }
    }
}

TEST(ConvertiUnitaTelaio, UnitFactorsLeaveTheModelUnchanged) {
    const TdatiGOLP prima = ModelloPieno();
    TdatiGOLP t = prima;
    ConvertiUnitaTelaio(t, {1, 1, 1, 1, 1, 1});
    EXPECT_TRUE(t == prima);
}

TEST(ConvertiUnitaTelaio, RoundTripRestoresTheModel) {
    TdatiGOLP prima = ModelloPieno();
    prima.XNodo[2] = 7.3;
    prima.ModuloEAsta[1] = 3.1e10;
    prima.ValoreCoppia[1] = -12.5;
    // Powers of two: every product and quotient is exact, so the round trip
    // must give back the very same model.
    {
        TdatiGOLP t = prima;
        ConvertiUnitaTelaio(t, {4, 1, 0.125, 1, 2, 0.5});
        EXPECT_FALSE(t == prima);
        ConvertiUnitaTelaio(t, {0.25, 1, 8, 1, 0.5, 2});
        EXPECT_TRUE(t == prima);
    }
    // Metres/newtons to centimetres/kilonewtons and back, up to rounding.
    {
        TdatiGOLP t = prima;
        ConvertiUnitaTelaio(t, {100, 1, 0.001, 1, 1, 180 / std::numbers::pi});
        ConvertiUnitaTelaio(t, {0.01, 1, 1000, 1, 1, std::numbers::pi / 180});
        EXPECT_NEAR(t.XNodo[2], 7.3, 1e-14);
        EXPECT_NEAR(t.ModuloEAsta[1], 3.1e10, 1e-4);
        EXPECT_NEAR(t.ValoreCoppia[1], -12.5, 1e-13);
        EXPECT_NEAR(t.MollaRotNodo[1], 1, 1e-15);
        EXPECT_NEAR(t.ValoreCedimento[2], 1, 1e-15);
    }
}

}  // namespace
}  // namespace kolv
