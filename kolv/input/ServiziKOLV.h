// The services the main window calls in parts of the beam program that are
// built apart from it: the project files, the linked mode with a host, the
// default dimension lines of the results side, and the start of other
// programs. Each is one named entry; an entry left empty is skipped (a file
// service left empty fails), so the window works while a part is missing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

struct ServiziKOLV {
    /// Project files: each returns true when the file was read or written
    /// completely. Readers leave base units and the data as far as read; the
    /// main-file reader shows no message, the companion reader shows its own.
    std::function<bool(ProgrammaKOLV&, const std::string&)> LeggiProgettoJWX;
    std::function<bool(ProgrammaKOLV&, const std::string&)> ScriviProgettoJWX;
    std::function<bool(ProgrammaKOLV&, const std::string&)> LeggiProgettoKQV;
    std::function<bool(ProgrammaKOLV&, const std::string&)> ScriviProgettoKQV;

    /// The linked start with the host whose window is stato.FinestraOspite:
    /// reads the host's data and answers it, or reports and ends the program.
    std::function<void(ProgrammaKOLV&)> AvvioCollegato;
    /// A data change reported to the host (linked mode only).
    std::function<void(ProgrammaKOLV&)> NotificaModificaHostCollegato;

    /// Rebuild the default dimension lines of the cross-section and of the
    /// longitudinal view from the per-segment lists.
    std::function<void(ProgrammaKOLV&)> QuoteDefaultTrasversale;
    std::function<void(ProgrammaKOLV&)> QuoteDefaultLongitudinale;
    /// The level of the dimension base of the longitudinal view, which its
    /// default dimension lines are measured from (from the input views).
    std::function<double(const ProgrammaKOLV&)> BaseQuoteVista;

    /// Starts a program of the installation folder with an argument list; the
    /// outcome is not looked at.
    std::function<void(const std::string& programma, const std::vector<std::string>& argomenti)> AvviaProgramma;
};

}  // namespace kolv
