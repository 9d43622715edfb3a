// The result drawings over the finite-element model: three-dimensional diagrams,
// vertical and horizontal vectors, isolines and reaction arrows, each once per
// shown load condition in its colour, with the labels of the extremes.
#pragma once

#include <string>
#include <vector>

#include "wolb/drawing/DisegnoModello.h"
#include "wolb/results/EstremiRisultati.h"
#include "wolb/results/Isolinee.h"

namespace wolb {

/// Decimals and unit text of a drawn value.
struct GenereValore {
    int Decimali = 0;
    std::string Unita;
};

/// The kind of the values of slot and quantity: 1 displacement (quantity 0)
/// or rotation; 2 moment per unit width (0..2, 5, 6) or shear (3, 4); 3 soil
/// pressure; 4 reaction.
GenereValore GenereRisultato(const OpzioniWOLB& o, int vista, int grandezza);
/// A value as the drawings write it: fixed notation, 16 digits, the decimals,
/// then " [unit]".
std::string TestoValore(double valore, const GenereValore& genere);
/// The sign that turns a value of slot and quantity into height in the
/// drawing: -1 for the vertical displacement (positive downwards), else 1.
double VersoDisegno(int vista, int grandezza);

class DisegniRisultati {
public:
    DisegniRisultati(SimboliWOLB& simboli, DisegnoModello& modello, const RisultatiVOMA& risultati,
                     const EstremiRisultati& estremi, const StatoIsolinee& isolinee);

    /// The factor from value to drawing length of slot and quantity; a family
    /// scale still 0 is first set to the family's largest value / DimGraficaGrande.
    double ScalaDiagramma(int vista, int grandezza);
    void DisegnaDiagramma3D(int vista, int grandezza);
    void DisegnaVettoriVerticali(int vista, int grandezza, const std::vector<bool>& elementi);
    void DisegnaVettoriOrizzontali(int grandezza, const std::vector<bool>& elementi);
    void DisegnaIsolinee(int vista, int grandezza, const std::vector<bool>& elementi);
    void DisegnaReazioni(int grandezza);

private:
    struct Punto3 {
        double x = 0, y = 0, z = 0;
    };
    /// Labels of the extremes of condition c: `posizione`(d, m, point, value)
    /// answers the drawn point and value of the extreme (d 0 max, 1 min) of
    /// structural element m, false when there is none.
    template <class Posizione>
    void EtichetteEstremi(int c, int vista, int grandezza, Posizione&& posizione);
    void Etichetta(const std::string& testo, const Punto3& ancora, const Punto3& centro);
    bool CondizioneMostrata(int vista, int c) const;
    void PennaCondizione(int c);

    SimboliWOLB& simboli_;
    VisteWOLB& viste_;
    suite::GrafA& g_;
    DisegnoModello& modello_;
    const RisultatiVOMA& r_;
    const EstremiRisultati& estremi_;
    const StatoIsolinee& isolinee_;
};

}  // namespace wolb
