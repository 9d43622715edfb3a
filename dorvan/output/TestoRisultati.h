// The text panel of the results window: the title and units, then the section
// properties (service entry 0) or the chosen service combination with the
// state of the section and its crack-width check.
#pragma once

#include <string>

namespace suite {
class GrafA;
}

namespace dorvan {

struct DatiVerifica;
struct PreferenzeDORVAN;
struct RisultatiDORVAN;

/// Writes one line after another on the open graph, in pixels.
class RigheTesto {
public:
    RigheTesto(suite::GrafA& g, double x, double y) : g_(g), x_(x), y_(y) {}
    /// Writes `testo` one text height below the previous line (at x + rientro)
    /// and returns the new y; keeps the widest line written.
    double ScriviRigaTesto(const std::string& testo, double rientro = 0);
    /// A blank line: y grows by one text height.
    void RigaVuota();
    double X() const { return x_; }
    double Y() const { return y_; }
    double LarghezzaMassima() const { return larghezza_; }

private:
    suite::GrafA& g_;
    double x_, y_;
    double larghezza_ = 0;
};

/// Writes the panel on the graph open in `g` (screen, clipboard or printer)
/// for the service entry `OpzioniVista.CombinazioneSLEScelta`; returns the width
/// of the widest line in pixels.
double ScriviTestoRisultati(suite::GrafA& g, const DatiVerifica& v, const PreferenzeDORVAN& p,
                            const RisultatiDORVAN& r);

}  // namespace dorvan
