/*
 * Holds the small tests that picking builds on: splitting a tendon point code, measuring a
 * distance, testing a segment against a window, and finding the support or marker grip near the
 * mouse. The functions keep no state and work in the coordinates they are given. AgganciaAppoggio
 * gets its support from AppoggioInAscissa, with half the aperture as tolerance.
 */
#include "kolv/views/PickingInput.h"

#include <algorithm>
#include <cmath>

#include "foundation/Geometria.h"

namespace kolv {

void DecodificaPuntoCavo(int codice, int& cavo, int& punto) {
    // Code 3012 gives tendon 3, point 12; the split is right only while point numbers stay below
    // 1000.
    cavo = codice / 1000;
    punto = codice % 1000;
}

double DistanzaPunti(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

bool SegmentoInRiquadro(double ax, double ay, double bx, double by, double x1, double y1, double x2, double y2,
                        bool attraversa) {
    const double xmin = std::min(x1, x2), xmax = std::max(x1, x2), ymin = std::min(y1, y2), ymax = std::max(y1, y2);
    if (attraversa) return suite::SegmentoInRettangolo(ax, ay, bx, by, xmin, ymin, xmax, ymax);
    const auto dentro = [&](double x, double y) { return x >= xmin && x <= xmax && y >= ymin && y <= ymax; };
    return dentro(ax, ay) && dentro(bx, by);
}

int AppoggioInAscissa(const ProgettoKOLV& progetto, double x, double tolleranza) {
    int trovato = 0;
    double migliore = tolleranza;
    // Supports are numbered from 1, so the last usable index is the size less one; an empty array
    // gives -1 and the loop is skipped.
    const int n = std::min(progetto.NAppoggi, static_cast<int>(progetto.XAppoggio.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const double d = std::abs(progetto.XAppoggio[static_cast<std::size_t>(i)] - x);
        // The strict test leaves out a support exactly at the tolerance and keeps the lower number
        // on a tie.
        if (d < migliore) {
            migliore = d;
            trovato = i;
        }
    }
    return trovato;
}

void AgganciaAppoggio(const ProgettoKOLV& progetto, const PuntoVista& mouse, double latoMirino, PuntoVista& snap,
                      bool soloCtrl) {
    if (soloCtrl) return;
    if (const int i = AppoggioInAscissa(progetto, mouse.x, latoMirino / 2))
        snap.x = progetto.XAppoggio[static_cast<std::size_t>(i)];
}

bool SuMarcatoreSezione(const BoxMarcatoreSezione& box, double px, double py, int vista) {
    if (vista < 1 || vista > 2) return false;
    const BoxMarcatore& m = box[static_cast<std::size_t>(vista)];
    const auto tra = [](double v, double a, double b) { return v > std::min(a, b) && v < std::max(a, b); };
    return tra(px, m.Sinistra, m.Destra) &&
           (tra(py, m.AltoSuperiore, m.BassoSuperiore) || tra(py, m.AltoInferiore, m.BassoInferiore));
}

}  // namespace kolv
