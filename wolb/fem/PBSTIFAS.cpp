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
    double* K = d.BlocchiRigidezza.data();
    // Block of the node pair (i, j), i <= j in the new numbering.
    auto blocco = [&](int i, int j) {
        const auto primo = d.NodoBlocco.begin() + d.InizioBlocchi[static_cast<std::size_t>(i)];
        const auto ultimo = d.NodoBlocco.begin() + d.InizioBlocchi[static_cast<std::size_t>(i) + 1];
        return K + 9 * (std::lower_bound(primo, ultimo, j) - d.NodoBlocco.begin());
    };

    ProprietaElemento prop;
    std::array<MatriceB, 9> B{}, DB{};
    std::array<int, 9> r{};
    // The element's matrix, summed over its points and added to the blocks once:
    // [a][b] for the pairs with r[a] <= r[b], dof of a by dof of b.
    std::array<std::array<std::array<double, 9>, 9>, 9> Ke;
    for (int e = 1; e <= d.NElementi; ++e) {
        if (e % 5 == 0 || e == d.NElementi) ctx.Memo.Righe[rigaProgresso] = "el. " + std::to_string(e);
        const GeometriaElemento g(d, e);
        for (int k = 1; k <= g.Nodi; ++k) r[k] = d.NuovoNumero[d.ElNodi[e][k]];
        if (e == 1 || d.ElMateriale[e] != d.ElMateriale[e - 1]) ProprietaMateriale(d, d.ElMateriale[e], prop);
        const TMatriceD& D = prop.MatriceD;
        for (int a = 1; a <= g.Nodi; ++a)
            for (int b = 1; b <= g.Nodi; ++b) Ke[a][b].fill(0.0);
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
                const MatriceB& Ba = B[a];
                for (int b = 1; b <= g.Nodi; ++b) {
                    if (r[b] < r[a]) continue;
                    const MatriceB& DBb = DB[b];
                    double* k = Ke[a][b].data();
                    for (int c = 0; c < 3; ++c) {
                        // Only the strains where B_a has entries in that row.
                        k[c] += (Ba[3][0] * DBb[3][c] + Ba[4][0] * DBb[4][c]) * dV;
                        k[3 + c] += (Ba[0][1] * DBb[0][c] + Ba[2][1] * DBb[2][c] + Ba[3][1] * DBb[3][c]) * dV;
                        k[6 + c] += (Ba[1][2] * DBb[1][c] + Ba[2][2] * DBb[2][c] + Ba[4][2] * DBb[4][c]) * dV;
                    }
                    if (terreno) k[0] += f.N[a] * f.N[b] * pesoTerreno;
                }
            }
        }
        for (int a = 1; a <= g.Nodi; ++a)
            for (int b = 1; b <= g.Nodi; ++b) {
                if (r[b] < r[a]) continue;
                double* kb = blocco(r[a], r[b]);
                for (int i = 0; i < 9; ++i) kb[i] += Ke[a][b][static_cast<std::size_t>(i)];
            }
    }
    for (int n = 1; n <= d.NNodi; ++n) {
        double* kb = blocco(d.NuovoNumero[n], d.NuovoNumero[n]);
        const auto& k = d.CostantiMolla[n];
        for (int g = 0; g < 3; ++g)
            if (k[static_cast<std::size_t>(g)] != 0) kb[4 * g] += k[static_cast<std::size_t>(g)];
    }
    std::string errore;
    if (!ScriviFileDoppi(nomeSam, sam, errore)) return fase.Errore(errore);
    fase.Riuscita();
}

}  // namespace wolb
