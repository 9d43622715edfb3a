// Unit conversion of a frame model in place.
#include "kolv/frame/TdatiGOLP.h"

namespace kolv {

namespace {

// DimSezione entries that are lengths, by section shape (FormaSezione).
bool DimensioneLineare(int forma, int k) {
    switch (forma) {
        case 0: case 1: case 2: case 3: case 4: return (k >= 1 && k <= 8) || k == 10 || k == 11;
        case 5: return k == 1;
        case 6: return k == 1 || k == 2;
        case 7: return k == 10 || k == 11;
        case 8: return k == 5 || k == 6 || k == 10 || k == 11;
        case 10: return k == 1 || k == 2 || k == 10 || k == 11;
        case 11: return k == 2 || k == 10 || k == 11;
        default: return false;
    }
}

// A count as far as the table holds it.
int Fino(int conteggio, int limite) { return conteggio < limite ? conteggio : limite; }

}  // namespace

void ConvertiUnitaTelaio(TdatiGOLP& t, const std::array<double, 6>& fattori) {
    const double L = fattori[0], F = fattori[2], T = fattori[4], A = fattori[5];
    const double L2 = L * L, L4 = L2 * L2, FL = F / L, FL2 = F / L2, FL3 = F / (L * L * L), FxL = F * L;

    for (int n = 1; n <= t.NNodi; ++n) {
        t.XNodo[n] *= L;
        t.YNodo[n] *= L;
        t.MollaXNodo[n] *= FL;
        t.MollaYNodo[n] *= FL;
        t.MollaRotNodo[n] *= FxL / A;
    }

    for (int m = 1; m <= t.NAste; ++m) {
        t.DxEtichettaAsta[m] *= L;
        t.DyEtichettaAsta[m] *= L;
        t.DxEtichettaAsta2[m] *= L;
        t.DyEtichettaAsta2[m] *= L;
        t.AreaAsta[m] *= L2;
        t.InerziaAsta[m] *= L4;
        t.ModuloEAsta[m] *= FL2;
        t.PesoSpecificoAsta[m] *= FL3;
        t.KWinklerAsta[m] *= FL3;
        t.AltezzaSezione[m] *= L;
        t.LarghezzaSezione[m] *= L;
        t.BaricentroYSezione[m] *= L;
        t.BaricentroZSezione[m] *= L;
        t.BaseWinklerAsta[m] *= L;
        const int forma = t.FormaSezione[m];
        for (int k = 1; k <= MaxDimSezione; ++k)
            if (DimensioneLineare(forma, k)) t.DimSezione[m][k] *= L;
        const int nv = t.NVerticiSezione[m];
        for (auto* vertici : {&t.XVerticiSezione[m], &t.YVerticiSezione[m]})
            for (int v = 1; v <= nv && v < static_cast<int>(vertici->size()); ++v) (*vertici)[v] *= L;
        for (int k = 1; k <= Fino(t.NPuntiAsta[m], MaxPuntiAsta); ++k) t.PosizionePuntoAsta[m][k] *= L;
        t.LunghezzaAsta[m] *= L;
    }

    for (int k = 1; k <= t.NCarichiNodali; ++k) {
        t.ValoreCaricoNodale[k] *= t.DirCaricoNodale[k] == 2 ? FxL : F;
        t.DxEtichettaCaricoNodale[k] *= L;
        t.DyEtichettaCaricoNodale[k] *= L;
    }
    for (int k = 1; k <= t.NCarichiDistribuiti; ++k) {
        t.Q1InizCaricoDistribuito[k] *= FL;
        t.Q1FinCaricoDistribuito[k] *= FL;
        t.Q2InizCaricoDistribuito[k] *= FL;
        t.Q2FinCaricoDistribuito[k] *= FL;
        t.DxEtichettaCaricoDistribuito[k] *= L;
        t.DyEtichettaCaricoDistribuito[k] *= L;
    }
    for (int k = 1; k <= t.NCarichiParziali; ++k) {
        t.QInizCaricoParziale[k] *= FL;
        t.QFinCaricoParziale[k] *= FL;
        t.XInizCaricoParziale[k] *= L;
        t.XFinCaricoParziale[k] *= L;
        t.DxEtichettaCaricoParziale[k] *= L;
        t.DyEtichettaCaricoParziale[k] *= L;
    }
    for (int k = 1; k <= t.NCarichiConcentrati; ++k) {
        t.P1CaricoConcentrato[k] *= F;
        t.P2CaricoConcentrato[k] *= F;
        t.XCaricoConcentrato[k] *= L;
        t.DxEtichettaCaricoConcentrato[k] *= L;
        t.DyEtichettaCaricoConcentrato[k] *= L;
    }
    for (int k = 1; k <= t.NCoppie; ++k) {
        t.ValoreCoppia[k] *= FxL;
        t.XCoppia[k] *= L;
        t.DxEtichettaCoppia[k] *= L;
        t.DyEtichettaCoppia[k] *= L;
    }
    for (int k = 1; k <= Fino(t.NCarichiTermici, MaxCarichiTermiciTelaio); ++k) {
        t.DeltaTInfCaricoTermico[k] *= T;
        t.DeltaTSupCaricoTermico[k] *= T;
        t.AlfaCaricoTermico[k] /= T;
        t.HSezioneCaricoTermico[k] *= L;
    }
    for (int k = 1; k <= Fino(t.NCedimenti, MaxCedimentiTelaio); ++k) {
        t.ValoreCedimento[k] *= t.DirCedimento[k] == 2 ? A : L;
        t.DxEtichettaCedimento[k] *= L;
        t.DyEtichettaCedimento[k] *= L;
    }

    for (int k = 0; k <= 1; ++k) {
        t.XCoppiaB[k] *= L;
        t.YCoppiaB[k] *= L;
    }
    for (int r = 0; r <= 4; ++r)
        for (int k = 0; k <= 2; ++k) {
            t.XTabellaC[r][k] *= L;
            t.YTabellaC[r][k] *= L;
        }
    for (int k = 1; k <= Fino(t.NVociD, 1); ++k) {
        t.Valore1VoceD[k] *= L;
        t.Valore2VoceD[k] *= L;
        t.AngoloVoceD[k] *= A;
    }
    for (int k = 1; k <= 3; ++k) {
        t.ValoriE[k] *= L;
        t.ValoriF[k] *= L;
        t.ValoriH[k] *= L;
    }
    for (double& v : t.ValoriG) v *= L;
    for (double& v : t.ValoriI) v *= L;
    t.PassoStampa *= L;
    t.XSpecifica *= L;
    t.ValoreL1 *= F;
    t.ValoreL2 *= FL;
    t.ValoreL3 *= FL;
    t.ValoreL5 *= FL3;
    for (int k = 1; k <= Fino(t.NRigheN, MaxCampateTelaio); ++k) {
        t.ValoreRigaN[k] *= L;
        t.DxEtichettaRigaN[k] *= L;
        t.DyEtichettaRigaN[k] *= L;
    }
    for (auto* tabella : {&t.DxEtichettaEstremo, &t.DyEtichettaEstremo})
        for (auto& tipo : *tabella)
            for (auto& grandezza : tipo)
                for (auto& estremo : grandezza)
                    for (double& v : estremo) v *= L;
    for (int k = 1; k <= Fino(t.NRigheO, 20); ++k) {
        t.Lunghezza1RigaO[k] *= L;
        t.Lunghezza2RigaO[k] *= L;
    }
    t.DimensioneDisegno0 *= L;
    t.DimensioneNodi *= L;
    t.AltezzaTestoQuote *= L;
    t.DimensioneCarichi *= L;
    t.DimensioneSimboli *= L;
}

}  // namespace kolv
