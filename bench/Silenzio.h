// A message sink for benchmarks: no beep, and every box answered with its
// preselected button (no "vux.ini" where a benchmark runs, and its message is
// not part of what is measured).
#pragma once

#include <string_view>

#include "foundation/Messaggi.h"

namespace bench {

class Silenzio final : public suite::InterfacciaMessaggi {
public:
    void Bip() override {}
    int Messaggio(suite::IconaMessaggio, std::string_view, int, int predefinito, std::string_view) override {
        return predefinito;
    }
};

}  // namespace bench
