// What lies under a click in the input views, and the window selection of
// the objects a rubber-band rectangle holds or crosses, by the tool in use.
#pragma once

#include "kolv/frame/TdatiGOLP.h"
#include "kolv/views/EvidenziazioniInput.h"
#include "kolv/views/PickingInput.h"
#include "kolv/views/SelezioneInput.h"

namespace kolv {

/// What picking reads besides the highlights' context: the label outlines
/// the drawings recorded, the copy of the frame model the static scheme
/// shows (refreshed by the caller before a view-3 pick) and the aperture.
struct ContestoPicking {
    ContestoEvidenziazioni& Viste;
    ArchivioEtichette& Etichette;
    const TdatiGOLP* Schema = nullptr;
    double LatoMirino = 0;
};

/// The object of the kind the current tool works on under world point
/// (x, y) of the tool's view: (kind, index), (0, 0) when none.
OggettoSelezionato OggettoInPunto(const ContestoPicking& c, const StatoStrumentiInput& s, double x, double y);

/// Toggles into the selection every object of the current tool's kind that
/// the rectangle holds (with `attraversa`, Shift held: that it crosses) and
/// highlights each one at once. A pair the full selection refuses is neither
/// toggled nor highlighted.
void SelezionaInFinestra(ContestoPicking& c, StatoStrumentiInput& s, bool attraversa, double x1, double y1, double x2,
                         double y2);

/// The parts of a set-B tendon path not in front of the longitudinal plane,
/// as segments (x1, z1, x2, z2); a segment crossing the plane is cut there.
struct TrattoVisibile {
    double x1, z1, x2, z2;
};
std::vector<TrattoVisibile> TrattiDietroPiano(const TracciatoCavo& path, double piano);

/// Graph number of input view 1, 2, 3 on screen (4, 1, 7; 0 otherwise).
constexpr int GraficoVistaInput(int v) { return v == 1 ? 4 : v == 2 ? 1 : v == 3 ? 7 : 0; }

}  // namespace kolv
