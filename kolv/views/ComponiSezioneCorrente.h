// The composition of the section shown by the cross-section view (and written
// by the main window's export): concrete rings and duct holes, bars, single
// strands with their sheathed state, tendons, and which user dimension lines
// of the view apply there.
#pragma once

#include "kolv/geometry/SezioneCorrente.h"
#include "kolv/project/ProgettoKOLV.h"

#include <functional>

namespace kolv {

/// The view's choices of what it shows (from the input views); an empty entry
/// shows everything.
struct VisibilitaVistaSezione {
    std::function<bool(int trave, int gruppo)> GruppoTrefoliVisibile;
    std::function<bool()> ArmaturaLentaVisibile;
    std::function<bool(int cavo)> CavoBVisibile;
};

/// Fills `sezione` for global abscissa x at construction instant 0..7; at an
/// end of a beam or cast part, with its end section (LocalizzaAscissaVista).
/// Leaves the segment, weight and extreme fields as they were.
void ComponiSezioneCorrente(const ProgrammaKOLV& programma, int istante, double x, SezioneCorrente& sezione,
                            const VisibilitaVistaSezione& visibilita = {});

/// Rescales a composed section by the length factor l (a change of units):
/// lengths by l, areas by l².
void ScalaSezioneCorrente(SezioneCorrente& sezione, double l);

/// Whether bar group k of precast beam b passes strictly through x, between
/// its ends (no anchorage shortening) or between those of its mirror.
bool BarraPresente(const ProgettoKOLV& progetto, int b, double x, int k);

}  // namespace kolv
