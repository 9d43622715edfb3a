// Stiffness method of the frame solver: node renumbering, degrees of freedom,
// member stiffness (free members and members on a Winkler foundation), band
// assembly, per-condition factorisation with restraints and settlements,
// fixed-end reactions, solution and member end forces.
//
// Member end quantities are ordered N_i, T_i, M_i, N_j, T_j, M_j (local axes:
// x from node i to node j, y 90° anticlockwise; anticlockwise moments positive).
#pragma once

#include "kolv/frame/TdatiGOLP.h"

#include <array>
#include <vector>

namespace kolv {

using Matrice6 = std::array<std::array<double, 6>, 6>;
/// The structure matrix is built, reduced and solved in extended precision: a
/// mechanism then leaves pivots near 1e-17 of their row, far below any stiffness
/// a sound model keeps (see FattorizzaRigidezza).
using RealeEsteso = long double;
using Matrice4 = std::array<std::array<double, 4>, 4>;
using Vettore6 = std::array<double, 6>;

/// Inverts the n×n row-major matrix `a` in place by Gauss–Jordan elimination
/// with partial pivoting. Returns false, leaving `a` undefined, when a pivot is
/// zero (or not finite): the matrix is singular.
bool InvertiMatrice(double* a, int n);

/// Bandwidth-reducing node numbering: nuovo[old] = new number, vecchio[new] =
/// old number, both 1..NNodi (entry 0 unused). Keeps the current numbering when
/// no start node gives a narrower band.
void RinumeraNodi(const TdatiGOLP& t, std::vector<int>& nuovo, std::vector<int>& vecchio);

/// Whether member m is hinged at its end i (estremo 0) or j (estremo 1).
bool EstremoRilasciato(const TdatiGOLP& t, int m, int estremo);

/// Global -> local rotation of member m's six end quantities.
Matrice6 MatriceRotazioneAsta(const TdatiGOLP& t, int m);
/// Local stiffness of a free member.
Matrice6 RigidezzaAsta(const TdatiGOLP& t, int m);
/// The same in extended precision, for the assembly.
std::array<std::array<RealeEsteso, 6>, 6> RigidezzaAstaEstesa(const TdatiGOLP& t, int m);

/// The bending matrices of a member on a Winkler foundation: A maps the
/// constants C1..C4 of the deflection to (v_i, θ_i, v_j, θ_j), B maps them to
/// (T_i, M_i, T_j, M_j) / (2EJβ²).
struct WinklerMatrices {
    double beta = 0;  ///< (k / 4EJ)^¼ with k = KWinklerAsta × BaseWinklerAsta
    double k = 0;     ///< foundation stiffness per unit length
    Matrice4 A{}, B{};
};
WinklerMatrices MatriciWinkler(const TdatiGOLP& t, int m);
/// Exact local stiffness of a member on a Winkler foundation; false when its
/// bending matrix cannot be inverted.
bool RigidezzaAstaWinkler(const TdatiGOLP& t, int m, Matrice6& k);

/// Fixed-end reactions f0 of member m under the loads of condition c (local
/// axes); `k` is the member's local stiffness (used for Winkler members).
Vettore6 ReazioniIncastroPerfetto(const TdatiGOLP& t, int m, int c, const Matrice6& k);

/// Working stores of one analysis.
struct SistemaTelaio {
    std::vector<int> nuovo, vecchio;                     ///< node map old -> new and its inverse
    std::vector<std::array<int, 3>> TabellaGradiLiberta;  ///< [new node] X, Y, rotation dof (0 none)
    std::vector<std::array<int, 6>> GradiLibertaAsta;     ///< [member] dof of the six end slots
    int n = 0;                                            ///< degrees of freedom
    int b = 0;                                            ///< band width
    /// Upper band by rows: K(i, i+k-1) at [(i-1)*b + k-1], i = 1..n, k = 1..b.
    std::vector<RealeEsteso> MatriceRigidezza, MatriceFattorizzata;
    /// The restrained and imposed degrees of freedom MatriceFattorizzata was
    /// reduced for; a condition with the same ones reuses it.
    std::vector<int> ImpostoFattorizzato;
    bool Fattorizzata = false;
    std::vector<char> VincoloGradoLiberta;               ///< [dof] fixed restraint
    std::vector<int> Imposto;                            ///< [dof] settlement index of the condition, 0 none
    std::vector<double> VettoreCarichi, VettoreSpostamenti;  ///< [dof]
    std::vector<Matrice6> RigidezzaLocale;               ///< [member] local stiffness
    std::vector<Matrice6> Rotazione;                     ///< [member] global -> local
    std::vector<Vettore6> ReazioniIncastro;              ///< [member] f0 of the condition, local
    std::vector<Vettore6> ForzeGlobaliAsta;              ///< [member] end forces, global axes
    double D = 0;                                        ///< largest absolute diagonal term

    RealeEsteso& K(std::vector<RealeEsteso>& m, int i, int k) { return m[static_cast<std::size_t>(i - 1) * b + (k - 1)]; }
};

/// Renumbers the nodes, numbers the degrees of freedom (a released member end
/// gets a rotation of its own), sizes the stores. Precondition: the model passed
/// the connectivity and isolated-node checks.
void NumeraGradiLiberta(const TdatiGOLP& t, SistemaTelaio& s);

/// Member stiffness, assembly, springs, restraints and D. False when the
/// stiffness of a member on a foundation cannot be formed. Rotational springs
/// are per unit of the current angle; `fattoreAngolo` (current units per
/// radian) turns them into the radians the matrix works in.
bool AssemblaRigidezza(const TdatiGOLP& t, SistemaTelaio& s, double fattoreAngolo);

/// The settlement of condition c acting on degree of freedom k (first in table
/// order), 0 when none.
int CedimentoImposto(const TdatiGOLP& t, const SistemaTelaio& s, int k, int c);

/// Labile: a pivot not positive, or one that kept less than
/// QuotaMinimaPivot of its row's own diagonal term (a mechanism whose pivot
/// holds only rounding). MalCondizionata: a pivot more than 15 decades below
/// the largest diagonal term of the matrix.
enum class EsitoFattorizzazione { Riuscita, Labile, MalCondizionata };
constexpr double QuotaMinimaPivot = 1e-12;
/// Reduces a copy of the matrix for condition c (unless the last reduction was
/// for the same imposed degrees of freedom); restrained and imposed degrees of
/// freedom are never pivots.
EsitoFattorizzazione FattorizzaRigidezza(const TdatiGOLP& t, SistemaTelaio& s, int c);

/// f0 of every member, then the load vector of condition c.
void CarichiCondizione(const TdatiGOLP& t, SistemaTelaio& s, int c);
/// Forward and backward substitution; imposed rotations are divided by the angle factor.
void RisolviSpostamenti(const TdatiGOLP& t, SistemaTelaio& s, double fattoreAngolo);
/// Local end forces f = K·u_loc + f0 of member m; also sets ForzeGlobaliAsta[m].
Vettore6 ForzeEstremiAste(SistemaTelaio& s, int m);

}  // namespace kolv
