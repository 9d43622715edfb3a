// Records the beeps and message boxes of the plain-C++ layers while it lives,
// instead of showing them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Messaggi.h"

namespace suite::test {

class RegistroMessaggi : public suite::InterfacciaMessaggi {
public:
    RegistroMessaggi() { suite::ImpostaMessaggi(this); }
    ~RegistroMessaggi() override { suite::ImpostaMessaggi(nullptr); }
    void Bip() override { ++bip; }
    int Messaggio(suite::IconaMessaggio, std::string_view testo, int, int predefinito, std::string_view) override {
        testi.emplace_back(testo);
        return predefinito;
    }
    int bip = 0;
    std::vector<std::string> testi;
};

}  // namespace suite::test
