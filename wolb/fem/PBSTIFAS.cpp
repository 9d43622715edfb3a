#include <algorithm>

#include "foundation/Testi.h"
#include "wolb/fem/FasiVOMA.h"
#include "wolb/fem/FileRisultatiVOMA.h"
#include "wolb/fem/GeometriaElemento.h"

namespace wolb {
namespace {

/// B of one node at one point: rows kx, ky, kxy, gxz, gyz; columns Wz, Rx, Ry.
using MatriceB = std::array<std::array<double, 3>, 5>;

MatriceB CostruisciB(double N, double Nx, double Ny) {
    MatriceB b{};
    b[0] = {0, -Nx, 0};
    b[1] = {0, 0, -Ny};
    b[2] = {0, -Ny, -Nx};
    b[3] = {Nx, -N, 0};
    b[4] = {Ny, 0, -N};
    return b;
}

}  // namespace

void PBSTIFAS(DatiVOMA& d, ContestoVOMA& ctx) {
    FaseVOMA fase(ctx, "0000Assemblaggio matrice di rigidezza");
    const std::string nomeSam = ctx.CartellaProgetto + "LAST.SAM";
    ctx.Memo.Aggiungi("");
    const std::size_t rigaProgresso = ctx.Memo.Righe.size() - 1;
    const bool terreno = d.ModelloTerreno.Parola != "-";
    std::vector<double> sam;
    sam.reserve(static_cast<std::size_t>(d.NPuntiTotale) * 2);
    double* K = d.ProfiloRigidezza.data();

    ProprietaElemento prop;
    std::array<MatriceB, 9> B{}, DB{};
    std::array<int, 9> r{};
    for (int e = 1; e <= d.NElementi; ++e) {
        if (e % 5 == 0 || e == d.NElementi) ctx.Memo.Righe[rigaProgresso] = "el. " + std::to_string(e);
        const GeometriaElemento g(d, e);
        for (int k = 1; k <= g.Nodi; ++k) r[k] = d.NuovoNumero[d.ElNodi[e][k]];
        if (e == 1 || d.ElMateriale[e] != d.ElMateriale[e - 1]) ProprietaMateriale(d, d.ElMateriale[e], prop);
        const TMatriceD& D = prop.MatriceD;
        for (int p = 1; p <= g.Punti; ++p) {
            FormaPunto f;
            g.Forma(p, f);
            double x = 0, y = 0, ks = 0;
            for (int k = 1; k <= g.Nodi; ++k) {
                x += f.N[k] * g.X[k];
                y += f.N[k] * g.Y[k];
                if (terreno) ks += f.N[k] * d.ReazioniTerreno[1][r[k]];
            }
            sam.push_back(x);
            sam.push_back(y);
            JacobianoPunto j;
            if (!Jacobiano(f, g.Nodi, g.X, g.Y, j)) {
                std::string ignora;
                ScriviFileDoppi(nomeSam, sam, ignora);
                return fase.Errore(MessaggioJacobiano(e, " "));
            }
            const double dV = j.Det * g.Tabella.Peso[p];
            const double pesoTerreno = dV * ks;
            double* matrici = &d.MatriciPunti[d.InizioMatrici[e] + static_cast<std::size_t>((p - 1) * g.Nodi) * 15];
            for (int k = 1; k <= g.Nodi; ++k) {
                B[k] = CostruisciB(f.N[k], j.Dx[k], j.Dy[k]);
                for (int i = 0; i < 5; ++i)
                    for (int c = 0; c < 3; ++c) {
                        double s = 0;
                        for (int m = 0; m < 5; ++m)
                            if (D[i][m] != 0) s += D[i][m] * B[k][m][c];
                        DB[k][i][c] = s;
                        matrici[(k - 1) * 15 + i * 3 + c] = s;
                    }
            }
            for (int a = 1; a <= g.Nodi; ++a) {
                const int ra = r[a];
                const std::int64_t w = d.BandaNodo[ra];
                const std::int64_t s = d.InizioRiga[ra];
                for (int b = 1; b <= g.Nodi; ++b) {
                    const int rb = r[b];
                    if (rb < ra) continue;
                    const std::int64_t k = rb - ra;
                    double* wz = K + (s - 1 + k) * 3;
                    double* rx = K + (s - 1 + w + k) * 3;
                    double* ry = K + (s - 1 + 2 * w + k) * 3;
                    const MatriceB& Ba = B[a];
                    const MatriceB& DBb = DB[b];
                    for (int c = 0; c < 3; ++c) {
                        // Only the strains where B_a has entries in that row.
                        wz[c] += (Ba[3][0] * DBb[3][c] + Ba[4][0] * DBb[4][c]) * dV;
                        rx[c] += (Ba[0][1] * DBb[0][c] + Ba[2][1] * DBb[2][c] + Ba[3][1] * DBb[3][c]) * dV;
                        ry[c] += (Ba[1][2] * DBb[1][c] + Ba[2][2] * DBb[2][c] + Ba[4][2] * DBb[4][c]) * dV;
                    }
                    if (terreno) wz[0] += f.N[a] * f.N[b] * pesoTerreno;
                }
            }
        }
    }
    for (int n = 1; n <= d.NNodi; ++n) {
        const int rn = d.NuovoNumero[n];
        const std::int64_t s = d.InizioRiga[rn], w = d.BandaNodo[rn];
        const auto& k = d.CostantiMolla[n];
        if (k[0] != 0) K[(s - 1) * 3 + 0] += k[0];
        if (k[1] != 0) K[(s - 1 + w) * 3 + 1] += k[1];
        if (k[2] != 0) K[(s - 1 + 2 * w) * 3 + 2] += k[2];
    }
    std::string errore;
    if (!ScriviFileDoppi(nomeSam, sam, errore)) return fase.Errore(errore);
    fase.Riuscita();
}

}  // namespace wolb
