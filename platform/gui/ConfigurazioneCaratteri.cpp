#include "platform/gui/ConfigurazioneCaratteri.h"

#include <fontconfig/fontconfig.h>

namespace platform {

// The library is safe to call from any thread: a reading that fails (no
// configuration at all) leaves the text layer to report it as it would.
ConfigurazioneCaratteri::ConfigurazioneCaratteri() : lettore_([] { FcInit(); }) {}

ConfigurazioneCaratteri::~ConfigurazioneCaratteri() { Attendi(); }

void ConfigurazioneCaratteri::Attendi() {
    if (lettore_.joinable()) lettore_.join();
}

}  // namespace platform
