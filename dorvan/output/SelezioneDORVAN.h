// What lies under the mouse in the section drawings, the selection the user
// builds from it and the edit state the mouse handlers share.
#pragma once

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/core/OperazioniModifica.h"
#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/output/ContorniEtichette.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace dorvan {

constexpr int MaxSelezione = 1000;

/// Mode m is one of `modi`.
inline bool Tra(int m, std::initializer_list<int> modi) { return std::find(modi.begin(), modi.end(), m) != modi.end(); }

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
    double OffsetQuota = 0;                  ///< of the dimension line being placed or moved
    double OffsetQuotaPrecedente = Nessuno;  ///< = UltimoOffsetQuota
    bool MagliaValida = false;               ///< the mesh or circle fields read: a preview is drawn
    int TipoQuotaCorrente = 0;               ///< = ModoNuovaQuota: 0 horizontal, 1 vertical, 2 parallel
    bool DisegnoGuidato = false;             ///< = AnteprimaSospesa
};

/// The frame of label (kind, index): kinds 5 and 14 the stress slots, 9 the
/// free labels, 10 and 13 the bar labels, 15 the centroid boxes (index 3 or
/// more: the ideal one). Null for any other kind or an index out of range.
const ContornoEtichetta* ContornoDi(const DisegnoSezione& d, int tipo, int indice);

/// Position of element (kind, index) in world coordinates; false, leaving p
/// alone, when the index is outside its kind's range. Kind 7 reads the edit
/// buffer when there is one, kind 8 (the concrete centroid) the drawing when
/// there is one.
bool PosizioneElemento(const DatiVerifica& v, const BufferEdit* b, int tipo, int indice, const DisegnoSezione* d,
                       PuntoEdit& p);

/// Position of element (kind, index) in world coordinates; (0, 0) when the
/// index is outside its kind's range.
PuntoEdit CoordinateElemento(const DatiVerifica& v, const BufferEdit& b, int tipo, int indice,
                             const DisegnoSezione* d = nullptr);

/// The two ends of a dimension line as drawn: from the elements' positions,
/// the second end levelled (mode 0) or plumbed (mode 1) on the first, both
/// moved by the offset square to the line.
void GeometriaQuota(const DatiVerifica& v, const BufferEdit& b, int k1, int tipo1, int k2, int tipo2, int modo,
                    double offset, PuntoEdit& e1, PuntoEdit& e2, const DisegnoSezione* d = nullptr);

/// The element of the mode's kinds nearest to (x, y) within the square of
/// half side tolerance / 2; tipo stays 0 and indice unchanged when none is.
/// The centroid and the labels are searched only with a drawing.
void CercaElemento(const DatiVerifica& v, const BufferEdit& b, int modo, double tolleranza, double x,
                   double y, int& tipo, int& indice, const DisegnoSezione* d = nullptr);

/// Picking in the results window, whose edit mode and graph (1 the domain
/// plot, 2 the section) are given: in mode 70 the label whose frame holds
/// the point, the last of the search order (graph 1 the ultimate
/// combinations, kind 11; graph 2 the stress slots, kind 5, then the free
/// labels, kind 9); in mode 15 the nearest vertex, bar or point of the
/// neutral-axis lists of the chosen serviceability combination (kind 12,
/// numbered across both lists). tipo 0 and indice unchanged when none is.
void CercaEtichetta(const DatiVerifica& v, const DisegnoSezione& d, int modo, int grafico, double tolleranza,
                    double x, double y, const std::vector<PuntoEdit>& asseNeutro1,
                    const std::vector<PuntoEdit>& asseNeutro2, int& tipo, int& indice);

/// Window selection of the results window's labels in its mode 71: frames
/// wholly inside, or with Shift any with a point inside, are toggled.
Selezione SelezionaEtichetteFinestra(const DisegnoSezione& d, Selezione& s, int modo, int grafico, double x1,
                                     double y1, double x2, double y2, bool shift);

/// Toggles (kind, index) in the selection: the new count when it was added,
/// 0 when it was removed or the list was full.
int CommutaSelezioneInput(Selezione& s, int tipo, int indice);

/// Window selection: the points of mode 3, 43, 6 or 44 strictly inside the
/// rectangle; in mode 9 the dimension lines with both ends strictly inside,
/// or with Shift any that touches it; in mode 19 (with a drawing) the labels
/// whose frame lies inside, or with Shift any with a point inside. Each is
/// toggled; the toggled elements are returned so that they can be marked.
Selezione SelezionaFinestra(const DatiVerifica& v, Selezione& s, int modo, double x1, double y1, double x2,
                            double y2, bool shift = false, const DisegnoSezione* d = nullptr);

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
