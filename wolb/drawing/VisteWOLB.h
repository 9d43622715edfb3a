// View geometry of the slab drawings: six view slots, each a rotation about the
// vertical axis and a tilt; the projection of plan points onto the view plane
// and the screen and back; the animated change of a view; the extents of a slot
// and the drawing sizes derived from them; the depth order of the model's
// nodes and elements.
//
// The slot angles and window centres live in the project and drawing state of
// the program; this class holds what the drawings compute from them.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "foundation/GrafA.h"
#include "wolb/core/DatiPiastra.h"
#include "wolb/drawing/LatiModello.h"

namespace wolb {

constexpr double PassoRotazione = 0.19634954084936207;  ///< pi/16
constexpr double AssonometriaX = -5 * 0.19634954084936207;
constexpr double AssonometriaZ = 3 * 0.19634954084936207;

/// Shape functions of the drawings: code 4 the 6-node triangle with area
/// co-ordinates (L1, L2, L3) = (c, a, b), code 9 the 8-node quadrilateral with
/// (xi, eta) = (c, b). Fills N[1..n] and returns the code; any other code
/// clears N[1..8] and returns 0.
int FunzioniFormaGrafiche(int codice, int n, double a, double b, double c, std::array<double, 9>& N);

/// What the animated rotation needs from its surroundings; the clock and the
/// sleep are injectable so the animation can be driven without waiting.
struct AmbienteRotazione {
    /// Opens the graph the frames are drawn on (its transform must be set).
    std::function<void(int grafico)> ApriGrafico;
    /// Size of the open graph's device in pixels.
    std::function<suite::PointD()> DimensioniDispositivo;
    /// Repaints the control; called once per drawn frame.
    std::function<void()> Aggiorna;
    /// Now, in days (any monotonic origin). Empty: a steady clock.
    std::function<double()> Adesso;
    /// Sleeps the given milliseconds. Empty: the thread sleeps.
    std::function<void(int ms)> Dormi;
};

class VisteWOLB {
public:
    VisteWOLB(ProgrammaWOLB& programma, suite::GrafA& grafica);

    // Projection.
    suite::PointD ProiettaVista(double x, double y, double z) const;
    suite::PointD ProiettaSchermo(double x, double y, double z) const;
    suite::PointD VistaAPiano(int s, double u, double v) const;
    suite::PointD SchermoAVista(int s, double px, double py) const;

    void ImpostaVista(int s);
    /// Animated change of slot s to the angles; false when nothing was done
    /// (angles unchanged, or refused with a beep).
    bool RuotaVista(int s, int grafico, double nuovaX, double nuovaZ, const AmbienteRotazione& ambiente);
    /// Extents of slot s in view-plane units; s < 0: of slot ~s merged with the defaults.
    void CalcolaEstensione(int s, double& xmin, double& ymin, double& xmax, double& ymax);
    void ImpostaTolleranze(double dx, double dy);

    double DimGraficaPiccola() const { return programma_.disegno.TolleranzeGrafiche[0]; }
    double DimGraficaMedia() const { return programma_.disegno.TolleranzeGrafiche[1]; }
    double DimGraficaGrande() const { return programma_.disegno.TolleranzeGrafiche[2]; }

    /// Centre of the slot's world window (slot 0 the input window).
    double& CentroVistaX(int s);
    double& CentroVistaY(int s);

    /// Element centres from the shape functions at the element's centre
    /// (xi = eta = 0, or L1 = L2 = L3 = 1/3).
    void CalcolaCentriElementi();

    std::array<std::array<double, 3>, 2> CoefficientiVista{{{1, 0, 0}, {0, 1, 0}}};
    std::vector<int> OrdineNodi, OrdineElementi;           ///< entries 1..count
    std::vector<double> CentroElementoX, CentroElementoY;  ///< entries 1..NumElementi
    bool RotazioneInCorso = false;
    int PassiRotazione = 16;

    LatiModello Lati;
    FlagDisegno Flag;

    ProgrammaWOLB& Programma() { return programma_; }
    suite::GrafA& Grafica() { return grafica_; }

private:
    void OrdinaProfondita(int n, const std::vector<double>& x, const std::vector<double>& y, std::vector<int>& ordine);

    ProgrammaWOLB& programma_;
    suite::GrafA& grafica_;
};

}  // namespace wolb
