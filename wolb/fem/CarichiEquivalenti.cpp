#include <cmath>

#include "wolb/fem/FasiVOMA.h"
#include "wolb/fem/GeometriaElemento.h"

namespace wolb {

void CarichiLineaEquivalenti(DatiVOMA& d, ContestoVOMA& ctx) {
    FaseVOMA fase(ctx, "0000Calcolo carichi di linea");
    // The side's own two-point rule, with these digits.
    const double ascisse[2] = {0.57735, -0.57735};
    for (int c = 1; c <= d.NCondizioni; ++c) {
        auto& carichi = d.CarichiNodaliCond[c];
        for (const TSegmentoLinea& s : d.SegmentiLinea[c]) {
            for (double a : ascisse) {
                FormaLinea f;
                FunzioniFormaLinea(3, a, f);
                double q[3] = {0, 0, 0}, dx = 0, dy = 0;
                for (int k = 1; k <= 3; ++k) {
                    const int n = s.Nodi[k - 1];
                    for (int j = 0; j < 3; ++j) q[j] += f.N[k] * s.Valori[j][k - 1];
                    dx += f.Ds[k] * d.CoordX[n];
                    dy += f.Ds[k] * d.CoordY[n];
                }
                const double fattore = 1.0 * std::sqrt(dx * dx + dy * dy);
                for (int j = 0; j < 3; ++j)
                    for (int k = 1; k <= 3; ++k) carichi[s.Nodi[k - 1]][j] += f.N[k] * q[j] * fattore;
            }
        }
    }
    fase.Riuscita();
}

void CarichiSuperficieEquivalenti(DatiVOMA& d, ContestoVOMA& ctx) {
    FaseVOMA fase(ctx, "0000Calcolo carichi di superficie");
    for (int e = 1; e <= d.NElementi; ++e) {
        const GeometriaElemento g(d, e);
        for (int p = 1; p <= g.Punti; ++p) {
            FormaPunto f;
            g.Forma(p, f);
            JacobianoPunto j;
            if (!Jacobiano(f, g.Nodi, g.X, g.Y, j)) return fase.Errore(MessaggioJacobiano(e, ""));
            const double dA = j.Det * g.Tabella.Peso[p];
            for (int c = 1; c <= d.NCondizioni; ++c) {
                const auto& pressioni = d.CaricoSuperficieNodi[c][e];
                double q = 0;
                for (int k = 1; k <= g.Nodi; ++k) q += f.N[k] * pressioni[k];
                if (q == 0) continue;
                for (int k = 1; k <= g.Nodi; ++k) d.CarichiNodaliCond[c][d.ElNodi[e][k]][0] += f.N[k] * q * dA;
            }
        }
    }
    fase.Riuscita();
}

void CarichiVolumeEquivalenti(DatiVOMA& d, ContestoVOMA& ctx) {
    FaseVOMA fase(ctx, "0000Calcolo carichi di volume");
    ProprietaElemento prop;
    int materiale = 0;
    for (int c = 1; c <= d.NCondizioni; ++c) {
        auto& carichi = d.CarichiNodaliCond[c];
        for (int e = 1; e <= d.NElementi; ++e) {
            if (d.ElMateriale[e] != materiale) {
                materiale = d.ElMateriale[e];
                ProprietaMateriale(d, materiale, prop);
            }
            const double r = prop.Spessore != 0 ? prop.Alfa / prop.Spessore : 0;
            const GeometriaElemento g(d, e);
            for (int p = 1; p <= g.Punti; ++p) {
                FormaPunto f;
                g.Forma(p, f);
                double curvatura = 0;  // kx = ky at the point; the other three are 0
                for (int k = 1; k <= g.Nodi; ++k) curvatura += f.N[k] * r * d.DeltaTNodi[c][d.ElNodi[e][k]];
                double* sforzi = &d.SforziPunti[c][static_cast<std::size_t>(d.PrimoPunto[e] + p - 1) * 6];
                for (int i = 0; i < 5; ++i)
                    sforzi[i + 1] = prop.MatriceD[i][0] * curvatura + prop.MatriceD[i][1] * curvatura;
                JacobianoPunto j;
                if (!Jacobiano(f, g.Nodi, g.X, g.Y, j)) return fase.Errore(MessaggioJacobiano(e, ""));
                const double dA = j.Det * g.Tabella.Peso[p];
                for (int k = 1; k <= g.Nodi; ++k) {
                    auto& nodo = carichi[d.ElNodi[e][k]];
                    if (c == 1) nodo[0] += f.N[k] * prop.Peso * prop.Spessore * dA;
                    // B_k^T times the initial resultants.
                    const double Nx = j.Dx[k], Ny = j.Dy[k], N = f.N[k];
                    const double* s = sforzi + 1;
                    nodo[0] += (Nx * s[3] + Ny * s[4]) * dA;
                    nodo[1] += (-Nx * s[0] - Ny * s[2] - N * s[3]) * dA;
                    nodo[2] += (-Ny * s[1] - Nx * s[2] - N * s[4]) * dA;
                }
            }
        }
    }
    fase.Riuscita();
}

}  // namespace wolb
