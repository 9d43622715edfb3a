#include "platform/gui/ConfigurazioneCaratteri.h"

#include <fontconfig/fontconfig.h>

#include <clocale>

namespace platform {

// The library is safe to call from any thread: a reading that fails (no
// configuration at all) leaves the text layer to report it as it would. It
// reads numbers in the C library's locale, which the application object sets
// from the environment when it starts: set here first, the same way, it does
// not change under the reading.
ConfigurazioneCaratteri::ConfigurazioneCaratteri() {
    std::setlocale(LC_ALL, "");
    lettore_ = std::thread([] { FcInit(); });
}

ConfigurazioneCaratteri::~ConfigurazioneCaratteri() { Attendi(); }

void ConfigurazioneCaratteri::Attendi() {
    if (lettore_.joinable()) lettore_.join();
}

}  // namespace platform
