// The section view: the input drawing of the main window and the section
// drawing of the results window, on whatever graph is open.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/output/ContorniEtichette.h"
#include "foundation/GrafA.h"

namespace dorvan {

struct PreferenzeDORVAN;
struct RisultatiTensioniSLE;
struct FontDORVAN;
struct RisultatiDORVAN;

/// What the drawing reads besides the check and the settings.
struct AmbienteVista {
    /// 1, 2: the 3D offset [L]; 3: the factor of the 3D solids; 4: the
    /// reference size R [L] of axes, centroid marks and dimension ticks.
    std::array<double, 7> Scala{0, 0, 0, 0.7, 0, 0, 0};
    double LarghezzaArea = 0, AltezzaArea = 0;  ///< drawing area [pixel]
    bool SaltaGriglia = false;                  ///< leave the grid out of this drawing
    /// The chosen results: null draws no service overlay.
    const RisultatiDORVAN* Risultati = nullptr;
};

/// Draws the section on the graph open in `g`: the input view (`risultati`
/// false) or the results view of service combination
/// OpzioniVista.CombinazioneSLEScelta. The frames of the labels drawn and
/// the centroids go to `disegno`; labels not drawn keep their old frames.
void DisegnaVistaSezione(suite::GrafA& g, const DatiVerifica& v, const PreferenzeDORVAN& p,
                         const AmbienteVista& a, bool risultati, DisegnoSezione& disegno);

/// The vertex number texts of both sections (1-based): a vertex repeated in
/// its own section adds "/" and its number to the first one and gets an
/// empty text; with both sections shown a section-1 vertex on a numbered
/// section-2 vertex adds "/B" and that text ("/B(" text ")" when it holds
/// "/"), emptying it.
void TestiVertici(const DatiVerifica& v, bool sezione1, bool sezione2, std::vector<std::string>& testi1,
                  std::vector<std::string>& testi2);

/// One boxed stress label: sigma (the Symbol font's "s" at the size + 4),
/// the subscript, " = " and the value with `decimali`; red when |value| is
/// above the limit. The box lies from `punto` (pixels) towards the centre of
/// the drawing area, one blank away, moved by (ox, oy) pixels, outlined in
/// `bordo`; a line joins the point to its nearest corner. Returns the box (5
/// pixel points).
std::vector<suite::PointD> DisegnaEtichettaTensione(suite::GrafA& g, const std::string& pedice, const FontDORVAN& f,
                                                    double valore, double limite, suite::PointD punto, double ox,
                                                    double oy, int decimali, suite::Colore bordo, double areaW,
                                                    double areaH);

/// The points where the zero-stress line of service combination k cuts
/// section 1 or 2, as world points.
std::vector<suite::PointD> PuntiAsse(const DatiVerifica& v, const RisultatiTensioniSLE& r, int k, int sezione);
/// The concrete stress of combination k at vertex i of section 1 or 2; 0
/// when there is none.
double TensioneVertice(const RisultatiTensioniSLE& r, int k, int sezione, int i);

/// The side faces of the 3D view of the polygon x, y[1..n] moved by (dx, dy)
/// [L], each edge's face when its flag is set, filled with `pennello`.
void DisegnaFacceLaterali3D(suite::GrafA& g, int n, const double* x, const double* y, const std::vector<bool>& lati,
                            double dx, double dy, suite::Colore pennello);

}  // namespace dorvan
