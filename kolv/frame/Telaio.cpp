// Defaults of a frame model and its derived member geometry.
#include "kolv/frame/TdatiGOLP.h"

#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "foundation/Testi.h"

#include <cmath>
#include <utility>

namespace kolv {

void InizializzaDatiSezioneA(TDatiSezioneA& dati) { dati = TDatiSezioneA{}; }

void InizializzaDatiSezioneB(TDatiSezioneB& dati) {
    dati.Dato1B = {};
    dati.Dato2B = {};
    dati.NPoligoniB = 0;
    dati.Dato3B = 0;
}

void InizializzaTelaio(TdatiGOLP& modello, int normativa, const suite::ImpostazioniSuite& impostazioni) {
    // A few fields belong to the project file or to the phase-model builder,
    // not to the model's defaults: carry them over the reset.
    auto opzioniDisegno = modello.OpzioniDisegno;
    auto opzioniStampaK = modello.OpzioniStampaK;
    auto coloreCondizione = modello.ColoreCondizione;
    const int nCampate = modello.NCampate;
    auto nodoInizCampata = std::move(modello.NodoInizCampata);
    auto nodoFinCampata = std::move(modello.NodoFinCampata);
    auto datoCampata = std::move(modello.DatoCampata);
    auto quotaCampata = std::move(modello.QuotaCampata);

    modello = TdatiGOLP{};

    modello.OpzioniDisegno = opzioniDisegno;
    modello.OpzioniStampaK = opzioniStampaK;
    modello.ColoreCondizione = coloreCondizione;
    modello.NCampate = nCampate;
    modello.NodoInizCampata = nodoInizCampata;
    modello.NodoFinCampata = nodoFinCampata;
    modello.DatoCampata = datoCampata;
    modello.QuotaCampata = quotaCampata;

    const std::string nonAssegnato = suite::TestoNumerato("0798<non assegnato>");
    modello.NomeElemento[0] = nonAssegnato;
    modello.NomeCondizione[0] = nonAssegnato;
    modello.NomeCondizione[1] = suite::TestoNumerato("0799Peso proprio");

    modello.NormativaModello = normativa;
    if (normativa >= 0 && normativa < suite::NumeroNorme) {
        // The model file lists the code's first eleven parameters with 5, 6, 7
        // rotated: positions 5, 6, 7 hold parameters 6, 7, 5 (counting from 0).
        static constexpr int origine[11] = {0, 1, 2, 3, 4, 6, 7, 5, 8, 9, 10};
        for (int k = 0; k < 11; ++k)
            modello.CoeffNormativa[k] = impostazioni.ParametriNorme[origine[k] + 1][normativa];
    }
}

void GeometriaAste(TdatiGOLP& modello) {
    for (int m = 1; m <= modello.NAste; ++m) {
        const int i = modello.NodoI[m], j = modello.NodoJ[m];
        const double xi = modello.XNodo[i], yi = modello.YNodo[i];
        const double xj = modello.XNodo[j], yj = modello.YNodo[j];
        const double dx = xj - xi, dy = yj - yi;
        modello.LunghezzaAsta[m] = std::sqrt(dx * dx + dy * dy);
        const double angolo = suite::AngoloSegmento(xi, yi, xj, yj);
        modello.AngoloAsta[m] = angolo;
        modello.CosAsta[m] = std::cos(angolo);
        modello.SinAsta[m] = std::sin(angolo);
    }
}

}  // namespace kolv
