// The recalculation behind the main window's seam: the phase models at every
// change of data, the checks of the beams when the user asks for them, and
// the calculation's messages in the message panel. A seam: the results
// window brings the full driver, with its windows, in its place.
#pragma once

#include "kolv/engine/ModelliFase.h"
#include "kolv/gui/InputKOLV.h"

#include <string>
#include <vector>

namespace kolv {

class RicalcoloKOLV {
public:
    /// Fills the window's recalculation seam; both must outlive this object's use.
    RicalcoloKOLV(TfrmInputKOLV& finestra, ProgrammaKOLV& programma);

    /// One recalculation, as the seam runs it.
    void Esegui();

    CalcoloKOLV& Calcolo() { return calcolo_; }
    const std::vector<std::string>& Messaggi() const { return messaggi_; }

private:
    TfrmInputKOLV& finestra_;
    ProgrammaKOLV& programma_;
    CalcoloKOLV calcolo_;
    std::vector<std::string> messaggi_;
};

}  // namespace kolv
