// The one check before anything is painted on a printer: a job that cannot
// start would paint on nothing and say nothing, so the user is told instead
// and no page is begun.
#pragma once

class QPrinter;

namespace platform {
class ServiziQt;
}

namespace suite {

/// True when `stampante` can start a job; otherwise beeps, says that no
/// printer is available and returns false.
bool StampaPronta(platform::ServiziQt& servizi, QPrinter& stampante);

}  // namespace suite
