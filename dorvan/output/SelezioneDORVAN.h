// What lies under the mouse in the section drawings, the selection the user
// builds from it and the edit state the mouse handlers share.
#pragma once

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/core/OperazioniModifica.h"
#include "dorvan/core/ProgrammaDORVAN.h"

namespace dorvan {

constexpr int MaxSelezione = 1000;
/// A stored position meaning "nothing drawn there yet".
constexpr double Nessuno = 1e30;

struct PuntoEdit {
    double x = Nessuno, y = Nessuno;
};

/// The edit state of the input drawing. One record for the whole program; the
/// other names the drawings use for a field are given beside it.
struct StatoEditInput {
    /// Selected elements (kind, index) in selection order, at most 1000.
    Selezione SelezioneInput;
    PuntoEdit PuntoCursore;          ///< mouse in world coordinates
    PuntoEdit PuntoPrecedente;       ///< = UltimoPuntoXor: where the marker was last drawn
    PuntoEdit AgganciatoPrecedente;  ///< snapped point last marked
    PuntoEdit AngoloFinestra;        ///< first corner of a window selection
    PuntoEdit PuntoPreso;            ///< = PuntoAncora: base point, centre, axis point
    PuntoEdit PrimoEstremoQuota;     ///< first end picked for a new dimension line
    double DimensioneMirino = 10;    ///< = LatoMarcatore [L]
    double DiametroInserimento = 0;  ///< bars being inserted [mm]
    /// = ParametriMaglia: angle, row and column spacing, rows, columns, central
    /// bars (0/1); 7 and 8 the circle's radius and bar count (= ParametriCerchio).
    std::array<double, 9> ParametriMaglia{};
    double OffsetQuotaPrecedente = Nessuno;  ///< = UltimoOffsetQuota
    int TipoQuotaCorrente = 0;               ///< = ModoNuovaQuota: 0 horizontal, 1 vertical, 2 parallel
    bool DisegnoGuidato = false;             ///< = AnteprimaSospesa
};

/// Position of element (kind, index) in world coordinates; (0, 0) when the
/// index is outside its kind's range. Kind 7 reads the edit buffer.
PuntoEdit CoordinateElemento(const DatiVerifica& v, const BufferEdit& b, int tipo, int indice);

/// The element of the mode's kinds nearest to (x, y) within the square of
/// half side tolerance / 2; tipo stays 0 and indice unchanged when none is.
/// Dimension lines and labels are not searched here.
void CercaElemento(const DatiVerifica& v, const BufferEdit& b, int modo, double tolleranza, double x,
                   double y, int& tipo, int& indice);

/// Toggles (kind, index) in the selection: the new count when it was added,
/// 0 when it was removed or the list was full.
int CommutaSelezioneInput(Selezione& s, int tipo, int indice);

/// Window selection of the points of mode 3, 43, 6 or 44: every point
/// strictly inside the rectangle is toggled. The toggled elements are returned
/// so that they can be marked.
Selezione SelezionaFinestra(const DatiVerifica& v, Selezione& s, int modo, double x1, double y1, double x2,
                            double y2);

/// Snap to a vertex or entered point under (x, y): x, y untouched when none is
/// found or when Ctrl alone is held.
void AgganciaElemento(const DatiVerifica& v, const BufferEdit& b, int modo, double tolleranza, bool soloCtrl,
                      double& x, double& y);

/// Empties the buffer and copies every element of the chosen sets into it, up
/// to its limits (buffer index = element index within its set).
void CaricaPuntiEdit(const DatiVerifica& v, BufferEdit& b, bool vertici1, bool vertici2, bool armatureA,
                     bool armatureB);

/// Signed offset of Q from the line a dimension line of the kind (0
/// horizontal, 1 vertical, 2 parallel) measures between P1 and P2; 0 when
/// the measured ends coincide.
double OffsetQuota(int tipo, double x1, double y1, double x2, double y2, double xq, double yq);

/// (x, y) turned about the centre (cx, cy) by the angle of cosine c and sine s.
PuntoEdit RuotaAttornoPuntoMouse(double x, double y, double cx, double cy, double c, double s);

}  // namespace dorvan
