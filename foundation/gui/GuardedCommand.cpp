#include "foundation/gui/GuardedCommand.h"

#include <exception>
#include <string>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"

namespace suite {
namespace {

// The box is the only report: the command was cut short at an unknown point,
// so whatever it had changed stays changed. The user is told so and keeps the
// window, to check the data or save them under another name rather than over
// the project file.
void ReportFailedCommand(const char* detail) {
    std::string testo = TestoNumerato("0000Il comando si \u00e8 interrotto per un errore imprevisto.");
    if (detail && *detail) testo += std::string("\n(") + detail + ")";
    testo += "\n\n" + TestoNumerato(
                          "0000I dati del progetto potrebbero non essere pi\u00f9 quelli di prima del comando: "
                          "controllarli, o salvarli con un altro nome, prima di registrarli sul file del progetto.");
    Bip();
    MostraErrore(testo);
}

}  // namespace

void ReportCurrentException() noexcept {
    static bool reporting = false;
    if (reporting) return;
    reporting = true;
    // The report itself may fail (memory exhausted): the window still stays.
    try {
        try {
            throw;
        } catch (const std::exception& e) {
            ReportFailedCommand(e.what());
        } catch (...) {
            ReportFailedCommand(nullptr);
        }
    } catch (...) {
    }
    reporting = false;
}

bool RunGuarded(const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (...) {
        ReportCurrentException();
    }
    return false;
}

}  // namespace suite
