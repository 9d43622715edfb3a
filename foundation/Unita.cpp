/*
 * Looks up unit factors in the settings tables and applies them to the shared settings.
 * ScalaCostantiMateriali uses whatever FattoriUnita holds at the call, so the factors must be set
 * or inverted before it.
 */
#include "foundation/Unita.h"

#include "foundation/Initiera.h"

namespace suite {

int FattoreUnita(int tipo, std::string& nome, double& fattore) {
    const TabellaUnita& t = Impostazioni().Unita[tipo];
    for (int j = t.N; j >= 0; --j) {
        if (t.Nomi[j] == nome) {
            // Entry 0 is the base unit: its factor is 1 whatever Fattori[0] holds.
            fattore = j > 0 ? t.Fattori[j] : 1.0;
            return 0;
        }
    }
    nome = t.Nomi[0];
    fattore = 1.0;
    return 1 << tipo;
}

double FattoreUnitaCorrente(int tipo) {
    // A copy, because FattoreUnita overwrites an unknown name.
    std::string nome = Impostazioni().NomiUnita[tipo];
    double fattore = 1;
    FattoreUnita(tipo, nome, fattore);
    return fattore;
}

int ImpostaUnitaCorrenti() {
    ImpostazioniSuite& imp = Impostazioni();
    int maschera = 0;
    for (int k = 0; k < NumeroTipiUnita; ++k)
        maschera |= FattoreUnita(k, imp.NomiUnita[k], imp.FattoriUnita[k]);
    return maschera;
}

void InvertiFattoriUnita() {
    for (double& f : Impostazioni().FattoriUnita) f = 1.0 / f;
}

void ScalaCostantiMateriali() {
    ImpostazioniSuite& imp = Impostazioni();
    const double l = imp.FattoriUnita[Lunghezza];
    const double f = imp.FattoriUnita[Forza];
    const double t = imp.FattoriUnita[Temperatura];
    for (int m = 1; m <= 3; ++m) {
        Materiale& mat = imp.MaterialiBase[m];
        // With a length factor of 100 and a force factor of 1, E is divided by 10000 and Peso by
        // 1000000.
        mat.E *= f / (l * l);
        mat.Peso *= f / (l * l * l);
        mat.Alfa *= 1.0 / t;
    }
}

}  // namespace suite
