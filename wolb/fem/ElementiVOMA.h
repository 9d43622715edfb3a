// Element library of the plate solver: integration rules by code, shape functions
// of the 6-node triangle, the 8-node serendipity quadrilateral and the 3-node
// side, the Jacobian check, the constitutive matrix of a material and the plate
// rigidities of a property group.
#pragma once

#include <array>
#include <string>

#include "wolb/fem/VOMAProg.h"

namespace wolb {

/// Integration points of one rule, rows 1..9 (row 0 unused): three coordinates
/// (area coordinates, or xi, eta, 0) and the weight.
struct TabellaPunti {
    std::array<std::array<double, 3>, 10> Coord{};
    std::array<double, 10> Peso{};
};

/// Points a rule counts (16 counts 12, unknown codes 0).
int NumPuntiIntegrazione(int codice);
/// Fills the table for the code and returns it; 0 (rows 1..7 zeroed) for a code
/// without points.
int PuntiIntegrazione(int codice, TabellaPunti& tabella);

/// Shape functions at one point: N[1..8], dN/dxi and dN/deta.
struct FormaPunto {
    std::array<double, 9> N{}, Dxi{}, Deta{};
};
/// tipo 4: 6-node triangle (c1 = xi, c2 = eta, c3 = L3 as passed); tipo 9: 8-node quadrilateral.
void FunzioniForma(int tipo, double c1, double c2, double c3, FormaPunto& f);
/// Element type for the shape functions: 4 for 6 nodes, 9 for 8.
inline int TipoElemento(int numNodi) { return numNodi == 6 ? 4 : 9; }
/// The integration rule the generator gives an element of that many nodes:
/// 2 for the 6-node triangle, 12 for the 8-node quadrilateral.
inline int RegolaGenerata(int numNodi) { return numNodi == 6 ? 2 : 12; }

/// Three-node side at s in [-1, 1]; false (all zero) for a tipo other than 3.
struct FormaLinea {
    std::array<double, 4> N{}, Ds{};
};
bool FunzioniFormaLinea(int tipo, double s, FormaLinea& f);

/// Jacobian of one element at one point, with the global derivatives.
struct JacobianoPunto {
    double J11 = 0, J12 = 0, J21 = 0, J22 = 0, Det = 0;
    std::array<double, 9> Dx{}, Dy{};
};
/// Computes the Jacobian from the element's node coordinates (1..n); false when
/// the determinant is not positive. The global derivatives are filled on success.
bool Jacobiano(const FormaPunto& f, int numNodi, const std::array<double, 9>& x,
               const std::array<double, 9>& y, JacobianoPunto& j);
/// "Jacobiano negativo o nullo nell'elemento" + separator + e + " :" CR LF
/// "Descrizione della geometria errata."; the separator is empty in the load and
/// soil phases and a blank in the assembly.
std::string MessaggioJacobiano(int elemento, std::string_view separatore);

/// 5 x 5 constitutive matrix, rows Mx, My, Mxy, Vx, Vy.
using TMatriceD = std::array<std::array<double, 5>, 5>;
struct ProprietaElemento {
    double Spessore = 0, Peso = 0, Alfa = 0;  ///< [L], [F/L^3], [1/C]
    TMatriceD MatriceD{};
};
/// Thickness, unit weight, thermal expansion and MatriceD of material m.
void ProprietaMateriale(const DatiVOMA& d, int materiale, ProprietaElemento& p);

/// Plate rigidities of a property group.
struct RigidezzeLastra {
    double D = 0, Dnu = 0, Dt = 0, S = 0;
};
/// Sets operazioneRiuscita true, then refuses nu = 1 exactly (beep, error box
/// "Coefficiente di Poisson errato", operazioneRiuscita false, r untouched).
/// valoreTaglio is the slab's shear-deformation value: negative multiplies S by 1000.
void RigidezzePiastra(double t, double E, double nu, double kappa, double valoreTaglio,
                      RigidezzeLastra& r, bool& operazioneRiuscita);
/// The rigidities RigidezzePiastra gives for nu other than 1, without any box.
RigidezzeLastra RigidezzeMateriale(double t, double E, double nu, double kappa, double valoreTaglio);

/// A property group's row: E, nu, shear factor, thickness, unit weight,
/// thermal expansion, then the six terms Dx, D1, Dy, Dxy, Dtx, Dty.
using RigaGruppo = std::array<double, 12>;
/// The material the D terms of a group are computed from: E, nu, shear factor, thickness.
using MaterialeGruppo = std::array<double, 4>;
/// The six D terms the generator writes for a material (an isotropic plate).
std::array<double, 6> TerminiDGenerati(const MaterialeGruppo& m, double valoreTaglio);

/// What a change of a group's material did to its D terms.
enum class EsitoTerminiD {
    Invariati,  ///< the material is the same (or nu is 1: no terms to compute)
    Seguiti,    ///< they were the generator's for the old material: now its terms for the new one
    Mantenuti,  ///< set by the user (orthotropic, or not the generator's): kept as they are
};
/// Brings the D terms of `gruppo` up to its material when that differs from
/// `prima`, the material the terms were computed for. Values equal to 1e-9
/// of their size count as equal (the grid and the file hold 15 digits).
EsitoTerminiD AggiornaTerminiD(const MaterialeGruppo& prima, RigaGruppo& gruppo, double valoreTaglio);

}  // namespace wolb
