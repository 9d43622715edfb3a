// Markers, rubber bands and previews drawn over the finished section drawing
// with the exclusive-or pen: drawing a figure a second time with the same
// arguments restores the picture. Every routine draws at pixel positions
// from world coordinates through the open graph and never repaints.
#pragma once

#include <vector>

#include "dorvan/output/SelezioneDORVAN.h"
#include "foundation/GrafA.h"

namespace dorvan {

/// Dotted rectangle: window selection, zoom window.
void DisegnaRettangoloElastico(suite::GrafA& g, const PuntoEdit& a, const PuntoEdit& b);
/// A line in the given style: mirror axis, move vector.
void DisegnaLineaElastica(suite::GrafA& g, suite::PenStyle stile, const PuntoEdit& a, const PuntoEdit& b);
/// The square viewfinder of the given side [world] centred on the point.
void DisegnaMarcatoreQuadrato(suite::GrafA& g, const PuntoEdit& p, double lato);
/// The selection pin leaning to the upper right of the point.
void DisegnaSimboloCursore(suite::GrafA& g, const PuntoEdit& p);
/// The cross of the snapped point; its centre pixel is inverted once.
void DisegnaMarcatoreCroce(suite::GrafA& g, const PuntoEdit& p);
/// Polyline through x, y[1..n] (closed with chiusa), the cut edges of a hole
/// hidden as in the section outline.
void DisegnaPoligonale(suite::GrafA& g, const double* x, const double* y, int n, bool chiusa);
/// The points and the bars of the buffer; nothing while a dialog holds the
/// preview (sospesa). With estremoMobile the polyline goes on to the moving
/// end (point count + 1) of a polygon being entered.
void DisegnaInserimentoCorrente(suite::GrafA& g, const BufferEdit& b, bool sospesa, bool estremoMobile = false);
/// One bar: a circle of its area when it has a diameter, else a rectangle.
void DisegnaArmaturaElastica(suite::GrafA& g, double area, double diametro, const PuntoEdit& p);

/// Centres of the bars of a mesh: rows along the axis at `angolo` [rad],
/// columns square to it; without central bars only the outer ring.
std::vector<PuntoEdit> PuntiMaglia(int righe, int colonne, bool centrali, double angolo, double passoRighe,
                                   double passoColonne, const PuntoEdit& p0);
/// Centres of n bars on a circle, the first on the positive x side.
std::vector<PuntoEdit> PuntiCerchio(int n, double raggio, const PuntoEdit& centro);
/// Circles of a bar of diameter [mm] (f the length unit factor) at the points.
void DisegnaBarreAnteprima(suite::GrafA& g, const std::vector<PuntoEdit>& punti, double diametro, double f);

/// The segments of a dimension line being placed [world]: the line, the two
/// extension lines and the two ticks, each from [0] to [1].
struct SegmentiQuota {
    std::array<PuntoEdit, 2> Linea, Estensione1, Estensione2, Tacca1, Tacca2;
};
SegmentiQuota GeometriaAnteprimaQuota(const PuntoEdit& e1, const PuntoEdit& e2, double offset, double riferimento);
/// The dimension line between the two elements at the offset, in the mode.
void DisegnaAnteprimaQuota(suite::GrafA& g, const DatiVerifica& v, const BufferEdit& b, int k1, int tipo1, int k2,
                           int tipo2, double offset, int modo, double riferimento,
                           const DisegnoSezione* d = nullptr);
/// The pin of selected vertex r (0-based) unless an earlier selected vertex
/// stands at the same place and already shows one.
void DisegnaLatiVerticeSelezionato(suite::GrafA& g, const DatiVerifica& v, const Selezione& s, std::size_t r);
/// The frame of a label moved by (dx, dy) [world].
void DisegnaContornoEtichetta(suite::GrafA& g, const DisegnoSezione& d, int tipo, int indice, double dx, double dy);

}  // namespace dorvan
