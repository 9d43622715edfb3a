// The data steps of the slab program's start: the suite settings and the
// program's options, a new project, the project named on the command line and
// the conversion of everything into the current units. The main window builds
// its menus and buttons and calls this.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "wolb/core/DatiPiastra.h"

namespace wolb {

/// What the start asks of the window, each optional, in the order called.
struct StartHooks {
    /// Loads the translations of the toolkit's own texts for a language code,
    /// once the suite settings are read.
    std::function<void(const std::string&)> LoadTranslations;
    /// Builds the model's edge table after a project was read from the command line.
    std::function<void()> BuildModelEdges;
    /// Zoom to the extents of the drawing, on the data still in base units.
    std::function<void()> ZoomToExtents;
};

/// Suite settings from the working folder, the program's options, a new
/// project, then the project named by `argomenti`[1] (a relative name is meant
/// from the folder the program was started in): its folder becomes the project
/// folder, and its name the project's name when it was read. Then the zoom to
/// extents with an empty zoom history, and everything into the current units.
void AvvioDatiWOLB(ProgrammaWOLB& programma, const std::vector<std::string>& argomenti, const StartHooks& hooks);

}  // namespace wolb
