// The stress-strain law of one material drawn in a framed box: the material
// dialogs and the calculation report show it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dorvan/core/PreferenzeDORVAN.h"
#include "foundation/GrafA.h"

namespace dorvan {

struct ArgomentiDiagramma {
    int Collocazione = 1;            ///< 0 at a world point, 1..4 top left, bottom left, top right, bottom right
    double LarghezzaDisegno = 0, AltezzaDisegno = 0;  ///< drawing size [pixel]
    FontDORVAN Font;
    double Larghezza = 0, Altezza = 0;  ///< box size: pixels, or world units for placement 0
    suite::PointD Punto;             ///< world point of the box for placement 0
    const std::vector<double>* Legge = nullptr;  ///< the law as the archive keeps it (1-based)
    double Spostamento = 0;          ///< strain shift s: the curve shows sigma(e + s) against e
    double FattoreTensione = 1;      ///< 0.83 for concrete, 1 for reinforcement
    double Deformazione1 = 0, Deformazione2 = 0;  ///< the two marked strains
    bool Marcatori = false;          ///< the ultimate check is the interaction domain
    int DecimaliTensioni = 2;
    std::string Titolo, NomePrimo, NomeUltimo;
};

struct RisultatoDiagramma {
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;  ///< the box [pixel]
    /// The two markers: left, right, top, bottom; zeros when not drawn.
    std::array<double, 4> Marcatore1{}, Marcatore2{};
    /// Samples of the curve (strain, stress), as drawn against the shifted strain.
    std::vector<suite::PointD> Campioni;
    double EstensioneX = 0, EstensioneY = 0;  ///< 2 x the largest strain and stress magnitudes
};

/// m! / (k! (m - k)!); 0 outside 0 <= k <= m.
double CoefficienteBinomiale(int m, int k);

/// (valore - origine) x scala + centro.
inline double PuntoScalato(double scala, double origine, double valore, double centro) {
    return (valore - origine) * scala + centro;
}

/// The coefficients c[1..n] of a polynomial in e (ascending powers) expanded
/// about e + s: the result p' satisfies p'(e) = p(e + s).
std::vector<double> Riespandi(const std::vector<double>& c, double s);

/// Draws the law in its box on the graph open in `g`: the blue frame, the
/// axes with epsilon and sigma [F/L2], the title, the curve from 10 samples a
/// piece plus the last, the annotated points and, with `Marcatori`, the two
/// yellow markers. A law that cannot be read or has no stress leaves the
/// frame alone.
RisultatoDiagramma DisegnaDiagrammiMateriali(suite::GrafA& g, const ArgomentiDiagramma& a);

}  // namespace dorvan
