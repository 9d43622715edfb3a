#include "kolv/results/diagrammi/RisultatiCalcolo.h"

#include "kolv/engine/Verifiche.h"

namespace kolv {

namespace {
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
}  // namespace

void CollegaCalcolo(RisultatiDiagrammi& risultati, ProgrammaKOLV& programma, CalcoloKOLV& calcolo) {
    risultati.Diagrammi = &calcolo.Diagrammi;
    risultati.Verifiche = &calcolo.Verifiche;
    risultati.ValoreDiagramma = [&programma, &calcolo](int k, int t, int r, int j, double x, double& massimo,
                                                       double& minimo) {
        ValoreDiagramma(programma, calcolo.Verifiche, k, t, r, j, x, massimo, minimo);
    };
    risultati.TensioniSezione = [&programma, &calcolo](int k, int t, int r, int j, double x, bool sintetico,
                                                       double& superiore, double& inferiore) {
        TensioniSezione(programma.progetto, calcolo.Verifiche, k, t, r, inferiore, superiore, sintetico, x, j);
    };
    risultati.CalcolaInviluppi = [&risultati, &programma, &calcolo] {
        CalcolaInviluppi(programma, calcolo);
        RiportaInviluppi(risultati, calcolo.Inviluppi);
    };
    RiportaInviluppi(risultati, calcolo.Inviluppi);
}

void RiportaInviluppi(RisultatiDiagrammi& risultati, const InviluppiDiagrammi& inviluppi) {
    risultati.NCampateCalcolo = inviluppi.NCampateInviluppo;
    for (int k = 0; k < NumeroTipiDiagramma; ++k) {
        const double lo = inviluppi.ScalaDiagrammiMin[Z(k)], hi = inviluppi.ScalaDiagrammiMax[Z(k)];
        risultati.ScalaDiagrammi[Z(k)] = lo <= hi ? std::array<double, 2>{lo, hi} : std::array<double, 2>{0, 0};
        const auto& sorgenti = std::array{&inviluppi.AscisseInviluppoMax[Z(k)], &inviluppi.AscisseInviluppoMin[Z(k)]};
        for (int e = 0; e <= 1; ++e) {
            // Elements from 1, entry 0 unused, as the engine keeps them.
            const std::vector<TabellaInviluppo>& tabelle = *sorgenti[Z(e)];
            Lista3<double>& a = risultati.AscisseMaxMin[Z(e)][Z(k)];
            a.assign(tabelle.size(), {});
            for (std::size_t j = 1; j < tabelle.size(); ++j) {
                a[j].assign(tabelle[j].size(), {});
                for (std::size_t t = 0; t < tabelle[j].size(); ++t) a[j][t].assign(tabelle[j][t].begin(), tabelle[j][t].end());
            }
        }
    }
}

}  // namespace kolv
