/*
 * Turns nodal displacements into internal forces at the integration points, then carries those to
 * the element nodes and averages them. PBSTRECO runs first: for each load condition it fills
 * d.SollecitazioniPunti with five components per point and writes them with the principal moments.
 * SMOOTH reads that array, extrapolates each element with EstrapolaTri6 or EstrapolaQuad8, and
 * passes the result to MediaNodiGruppo before writing the node values. Elements and nodes are
 * numbered from 1, while points and the packed value arrays start at 0.
 */
#include "wolb/fem/SforziVOMA.h"

#include <cmath>
#include <numbers>

#include "foundation/Testi.h"
#include "wolb/fem/ElementiVOMA.h"
#include "wolb/fem/FasiVOMA.h"
#include "wolb/fem/FileRisultatiVOMA.h"

namespace wolb {

// Uses Mohr's circle, so M1 is never below M2, and Alfa is the angle in radians from x to the
// direction of M1. With Mx=10, My=4, Mxy=4: R=5, M1=12, M2=2 and Alfa=atan(4/8), about 0.464.
MomentiPrincipali CalcolaMomentiPrincipali(double Mx, double My, double Mxy) {
    MomentiPrincipali m;
    const double R = std::sqrt((Mx - My) * (Mx - My) / 4 + Mxy * Mxy);
    m.M1 = (Mx + My) / 2 + R;
    m.M2 = (Mx + My) / 2 - R;
    // Mx equals M2 when Mxy is 0 and Mx is not above My; the division would then be by zero, and
    // M1 lies along y. Equal moments without twist also give pi/2.
    m.Alfa = Mx == m.M2 ? std::numbers::pi / 2 : std::atan(Mxy / (Mx - m.M2));
    return m;
}

void EstrapolaQuad8(const std::vector<ValoriNodo>& s, std::array<ValoriNodo, 9>& n) {
    const double r3 = std::sqrt(3.0);
    // Corner weights are about 1.866, -0.5 and 0.134; h and l are the means of neighbouring corner
    // weights, so a midside node gets the average of its two corners. Each row sums to 1, which
    // keeps a constant field unchanged.
    const double a = 1 + r3 / 2, b = -0.5, c = 1 - r3 / 2, h = (a + b) / 2, l = (b + c) / 2;
    const double pesi[9][4] = {{0, 0, 0, 0}, {a, b, c, b}, {h, h, l, l}, {b, a, b, c}, {l, h, h, l},
                               {c, b, a, b}, {l, l, h, h}, {b, c, b, a}, {h, l, l, h}};
    // Row 0 of the weights is only padding for 1-based nodes, and n[0] is left as it was. s must
    // hold at least four points, ordered around the element like corners 1, 3, 5, 7.
    for (int k = 1; k <= 8; ++k)
        for (int i = 0; i < 5; ++i)
            n[k][i] = pesi[k][0] * s[0][i] + pesi[k][1] * s[1][i] + pesi[k][2] * s[2][i] + pesi[k][3] * s[3][i];
}

void EstrapolaTri6(const std::vector<ValoriNodo>& s, std::array<ValoriNodo, 9>& n) {
    // Corner 3 lies nearest point 3 and corner 5 nearest point 2.
    for (int i = 0; i < 5; ++i) {
        n[1][i] = s[0][i];
        n[3][i] = s[2][i];
        n[5][i] = s[1][i];
        n[2][i] = (n[1][i] + n[3][i]) / 2;
        n[4][i] = (n[3][i] + n[5][i]) / 2;
        n[6][i] = (n[5][i] + n[1][i]) / 2;
    }
}

// Averages within one material at a time, so a node on a border keeps a separate value for each
// side. If it has 2 and 4 in material 1 and 10 in material 2, the results are 3, 3 and 10.
void MediaNodiGruppo(const DatiVOMA& d, const ValoriNodaliElementi& elemento,
                     ValoriNodaliElementi& mediati) {
    const auto N = static_cast<std::size_t>(d.NNodi);
    std::vector<int> conteggio(N + 2, 0);
    std::vector<std::pair<int, int>> voci;  // (element, position) per node, grouped by node
    for (int g = 1; g <= d.NMateriali; ++g) {
        std::fill(conteggio.begin(), conteggio.end(), 0);
        // Counts go one slot past the node, so that the running sum below turns conteggio[i] into
        // the start of node i and conteggio[i+1] into its end. Two entries for node 1 and one for
        // node 2 give 0,0,2,1, then 0,0,2,3.
        for (int e = 1; e <= d.NElementi; ++e)
            if (d.ElMateriale[e] == g)
                for (int k = 1; k <= d.ElNumNodi[e]; ++k) ++conteggio[static_cast<std::size_t>(d.ElNodi[e][k]) + 1];
        for (std::size_t i = 1; i <= N + 1; ++i) conteggio[i] += conteggio[i - 1];
        voci.assign(static_cast<std::size_t>(conteggio[N + 1]), {0, 0});
        // A separate copy serves as the write cursors, because conteggio must keep the range
        // starts for the averaging loop.
        std::vector<int> riempi(conteggio.begin(), conteggio.end() - 1);
        for (int e = 1; e <= d.NElementi; ++e) {
            if (d.ElMateriale[e] != g) continue;
            for (int k = 1; k <= d.ElNumNodi[e]; ++k) {
                const int nodo = d.ElNodi[e][k];
                // A node listed twice in one element is read at its last position.
                int ultima = k;
                for (int j = k + 1; j <= d.ElNumNodi[e]; ++j)
                    if (d.ElNodi[e][j] == nodo) ultima = j;
                voci[static_cast<std::size_t>(riempi[static_cast<std::size_t>(nodo)]++)] = {e, ultima};
            }
        }
        for (std::size_t i = 1; i <= N; ++i) {
            const int da = conteggio[i], a = conteggio[i + 1];
            // Nodes not used by this material have an empty range; skipping them avoids dividing
            // by zero.
            if (da == a) continue;
            ValoriNodo media{};
            for (int v = da; v < a; ++v) {
                const auto [e, j] = voci[static_cast<std::size_t>(v)];
                const ValoriNodo& x = elemento.Valori[elemento.Inizio[e] + static_cast<std::size_t>(j - 1)];
                for (int c = 0; c < 5; ++c) media[c] += x[c];
            }
            for (double& m : media) m /= (a - da);
            for (int v = da; v < a; ++v) {
                const auto [e, j] = voci[static_cast<std::size_t>(v)];
                mediati.Valori[mediati.Inizio[e] + static_cast<std::size_t>(j - 1)] = media;
            }
        }
    }
}

void PBSTRECO(DatiVOMA& d, ContestoVOMA& ctx) {
    FaseVOMA fase(ctx, "0000Calcolo componenti della tensione");
    const int P = d.PrimoPunto[static_cast<std::size_t>(d.NElementi) + 1];
    for (int c = 1; c <= d.NCondizioni; ++c) {
        const std::string n = std::to_string(c);
        std::string errore;
        const auto& wz = d.SpostamentoWz[c];
        const auto& rx = d.RotazioneRx[c];
        const auto& ry = d.RotazioneRy[c];
        if (d.ModelloTerreno.Parola != "-") {
            std::vector<double> pt(static_cast<std::size_t>(d.NNodi));
            // wz follows the original node order, but the reactions are stored by renumbered node,
            // hence the lookup through NuovoNumero.
            for (int i = 1; i <= d.NNodi; ++i)
                pt[static_cast<std::size_t>(i - 1)] = d.ReazioniTerreno[c][d.NuovoNumero[i]] * wz[i];
            if (!ScriviFileDoppi(ctx.CartellaProgetto + "LAST.PT" + n, pt, errore)) return fase.Errore(errore);
        }
        // A reference into d, so the values stay in memory for SMOOTH after the file is written.
        auto& sp = d.SollecitazioniPunti[c];
        sp.assign(static_cast<std::size_t>(P) * 5, 0.0);
        std::vector<double> tp(static_cast<std::size_t>(P) * 3);
        for (int e = 1; e <= d.NElementi; ++e) {
            const int nodi = d.ElNumNodi[e];
            const int punti = d.PrimoPunto[e + 1] - d.PrimoPunto[e];
            for (int k = 1; k <= punti; ++k) {
                const std::size_t g = static_cast<std::size_t>(d.PrimoPunto[e] + k - 1);
                // Each point has one 5x3 block of 15 doubles per node, stored point after point.
                // With 8 nodes, the second point starts 120 doubles after the element's first.
                const double* m = &d.MatriciPunti[d.InizioMatrici[e] + static_cast<std::size_t>((k - 1) * nodi) * 15];
                double s[5] = {0, 0, 0, 0, 0};
                for (int j = 1; j <= nodi; ++j) {
                    const int nodo = d.ElNodi[e][j];
                    const double u[3] = {wz[nodo], rx[nodo], ry[nodo]};
                    for (int i = 0; i < 5; ++i)
                        for (int dd = 0; dd < 3; ++dd) s[i] += m[(j - 1) * 15 + i * 3 + dd] * u[dd];
                }
                for (int i = 0; i < 5; ++i) {
                    // SforziPunti has six slots per point and the components sit in slots 1 to 5,
                    // unlike sp, which packs five from 0.
                    s[i] -= d.SforziPunti[c][g * 6 + static_cast<std::size_t>(i) + 1];
                    sp[g * 5 + static_cast<std::size_t>(i)] = s[i];
                }
                const MomentiPrincipali mp = CalcolaMomentiPrincipali(s[0], s[1], s[2]);
                tp[g * 3] = mp.M1;
                tp[g * 3 + 1] = mp.M2;
                tp[g * 3 + 2] = mp.Alfa;
            }
        }
        // A failed write ends the whole phase before Riuscita; files of earlier conditions stay on
        // disk.
        if (!ScriviFileDoppi(ctx.CartellaProgetto + "LAST.TE" + n, sp, errore) ||
            !ScriviFileDoppi(ctx.CartellaProgetto + "LAST.TP" + n, tp, errore))
            return fase.Errore(errore);
    }
    fase.Riuscita();
}

void SMOOTH(DatiVOMA& d, ContestoVOMA& ctx) {
    FaseVOMA fase(ctx, "0000Smoothing ai nodi");
    ValoriNodaliElementi elemento, mediati;
    elemento.Inizio.assign(static_cast<std::size_t>(d.NElementi) + 2, 0);
    for (int e = 1; e <= d.NElementi; ++e)
        elemento.Inizio[e + 1] = elemento.Inizio[e] + static_cast<std::size_t>(d.ElNumNodi[e]);
    elemento.Valori.assign(elemento.Inizio.back(), ValoriNodo{});
    // Copying gives mediati the same Inizio layout, which MediaNodiGruppo relies on when it writes
    // back by element and position.
    mediati = elemento;
    std::vector<ValoriNodo> punti;
    std::array<ValoriNodo, 9> nodi{};
    for (int c = 1; c <= d.NCondizioni; ++c) {
        for (int e = 1; e <= d.NElementi; ++e) {
            const int regola = d.ElRegola[e], n = d.ElNumNodi[e];
            const bool tri = regola == 2 && n == 6, quad = regola == 12 && n == 8;
            const bool zeri = regola == 13 || (regola == 2 && n != 6) || (regola == 12 && n != 8);
            // Other rules are skipped and keep the zeros assigned before the loop, since the rule
            // does not depend on the condition.
            if (!tri && !quad && !zeri) continue;
            if (zeri) {
                nodi.fill(ValoriNodo{});
            } else {
                const int quanti = NumPuntiIntegrazione(regola);
                punti.assign(static_cast<std::size_t>(quanti), ValoriNodo{});
                for (int k = 0; k < quanti; ++k)
                    for (int i = 0; i < 5; ++i)
                        punti[static_cast<std::size_t>(k)][i] =
                            d.SollecitazioniPunti[c][static_cast<std::size_t>(d.PrimoPunto[e] + k) * 5 +
                                                     static_cast<std::size_t>(i)];
                if (tri) EstrapolaTri6(punti, nodi);
                else EstrapolaQuad8(punti, nodi);
            }
            // nodi has slots 0 to 8 with slot 0 unused, so an element may have at most 8 nodes
            // here.
            for (int k = 1; k <= n; ++k) elemento.Valori[elemento.Inizio[e] + static_cast<std::size_t>(k - 1)] = nodi[k];
        }
        MediaNodiGruppo(d, elemento, mediati);
        std::vector<double> tn;
        tn.reserve(mediati.Valori.size() * 5);
        // The file follows element order, five doubles per node position, so a node shared by
        // several elements appears once for each.
        for (const ValoriNodo& v : mediati.Valori) tn.insert(tn.end(), v.begin(), v.end());
        std::string errore;
        if (!ScriviFileDoppi(ctx.CartellaProgetto + "LAST.TN" + std::to_string(c), tn, errore))
            return fase.Errore(errore);
    }
    fase.Riuscita();
}

}  // namespace wolb
