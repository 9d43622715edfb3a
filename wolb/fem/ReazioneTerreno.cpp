#include <cmath>
#include <numbers>

#include "foundation/Testi.h"
#include "wolb/fem/FasiVOMA.h"
#include "wolb/fem/GeometriaElemento.h"

namespace wolb {

void ReazioneTerreno(DatiVOMA& d, ContestoVOMA& ctx) {
    FaseVOMA fase(ctx, "0000Moduli reazione terreno");
    const std::string& parola = d.ModelloTerreno.Parola;
    const int N = d.NNodi;
    if (parola == "-") {
        // No soil: the phase ends without its time, which the next phase's includes.
        ctx.OperazioneRiuscita = true;
        return;
    }
    std::vector<double> moduli(static_cast<std::size_t>(N) + 1, 0.0);  // by file node
    if (parola == "W") {
        for (int i = 1; i <= N; ++i) moduli[i] = d.ModelloTerreno.Costanti[0];
    } else if (parola == "B") {
        const double nu = d.ModelloTerreno.Costanti[2], Es = d.ModelloTerreno.Costanti[1];
        const double f = (1 - nu * nu) / (std::numbers::pi * Es);
        // Every point's position and weight once; each node then sums over them.
        std::vector<std::array<double, 3>> punti;
        for (int e = 1; e <= d.NElementi; ++e) {
            const GeometriaElemento g(d, e);
            for (int p = 1; p <= g.Punti; ++p) {
                FormaPunto fp;
                g.Forma(p, fp);
                double x = 0, y = 0, somma = 0;
                for (int k = 1; k <= g.Nodi; ++k) {
                    x += fp.N[k] * g.X[k];
                    y += fp.N[k] * g.Y[k];
                    somma += fp.N[k];
                }
                JacobianoPunto j;
                if (!Jacobiano(fp, g.Nodi, g.X, g.Y, j)) return fase.Errore(MessaggioJacobiano(e, ""));
                punti.push_back({x, y, somma * j.Det * g.Tabella.Peso[p]});
            }
        }
        for (int i = 1; i <= N; ++i) {
            double S = 0;
            for (const auto& p : punti) {
                const double r = std::hypot(p[0] - d.CoordX[i], p[1] - d.CoordY[i]);
                // A point on the node itself (only in overlapping meshes) is left out.
                if (r > 0) S += p[2] / r;
            }
            moduli[i] = S != 0 ? 1 / (f * S) : 0;
        }
    } else {
        return fase.Errore(suite::TestoNumerato("0000Codice modello terreno non previsto"));
    }
    for (int c = 1; c <= d.NCondizioni; ++c)
        for (int i = 1; i <= N; ++i) d.ReazioniTerreno[c][d.NuovoNumero[i]] = moduli[i];
    fase.Riuscita();
}

}  // namespace wolb
