#include "foundation/gui/GuardedCommand.h"

#include <deque>
#include <exception>
#include <map>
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
void ReportFailedCommand(const std::string& detail) {
    std::string testo = TestoNumerato("0000Il comando si \u00e8 interrotto per un errore imprevisto.");
    if (!detail.empty()) testo += "\n(" + detail + ")";
    testo += "\n\n" + TestoNumerato(
                          "0000I dati del progetto potrebbero non essere pi\u00f9 quelli di prima del comando: "
                          "controllarli, o salvarli con un altro nome, prima di registrarli sul file del progetto.");
    Bip();
    MostraErrore(testo);
}

std::string DetailOfCurrentException() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return {};
}

struct Failure {
    FailureSource source;
    std::string detail;
    bool SameAs(const Failure& other) const {
        return source.handler == other.source.handler && detail == other.detail;
    }
};

// What the guard has on screen and what waits for it. Only the windows'
// thread reports, so plain statics do.
struct GuardState {
    bool boxUp = false;
    Failure onShow;
    std::deque<Failure> waiting;  ///< distinct failures that came while a box was up, oldest first
    /// The message last reported for each handler that fails by itself (a
    /// repaint, a timer): the same failure again is the same fault again.
    std::map<std::string, std::string> lastOfRepeating;
};

GuardState& State() {
    static GuardState state;
    return state;
}

bool AlreadyKnown(const GuardState& s, const Failure& f) {
    if (s.boxUp && f.SameAs(s.onShow)) return true;
    for (const Failure& w : s.waiting) {
        if (f.SameAs(w)) return true;
    }
    if (f.source.repeatsByItself) {
        auto it = s.lastOfRepeating.find(f.source.handler);
        if (it != s.lastOfRepeating.end() && it->second == f.detail) return true;
    }
    return false;
}

}  // namespace

void ReportCurrentException(const FailureSource& source) noexcept {
    // The report itself may fail (memory exhausted): the window still stays.
    try {
        GuardState& s = State();
        Failure failure{source, DetailOfCurrentException()};
        if (AlreadyKnown(s, failure)) return;
        if (s.boxUp) {
            // Another fault while a box stands (its own loop delivers events):
            // it gets its box once the one on show is answered.
            s.waiting.push_back(std::move(failure));
            return;
        }
        s.waiting.push_back(std::move(failure));
        while (!s.waiting.empty()) {
            s.onShow = std::move(s.waiting.front());
            s.waiting.pop_front();
            if (s.onShow.source.repeatsByItself) s.lastOfRepeating[s.onShow.source.handler] = s.onShow.detail;
            s.boxUp = true;
            try {
                ReportFailedCommand(s.onShow.detail);
            } catch (...) {
            }
            s.boxUp = false;
        }
    } catch (...) {
        State().boxUp = false;
    }
}

bool RunGuarded(const std::function<void()>& command, const FailureSource& source) {
    try {
        command();
        return true;
    } catch (...) {
        ReportCurrentException(source);
    }
    return false;
}

}  // namespace suite
