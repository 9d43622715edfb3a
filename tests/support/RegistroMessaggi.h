// A message sink for the tests: beeps are counted and message boxes recorded;
// a box returns the answer set, or its preselected button.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Messaggi.h"

namespace suite::test {

class RegistroMessaggi : public InterfacciaMessaggi {
public:
    RegistroMessaggi() { ImpostaMessaggi(this); }
    ~RegistroMessaggi() override { ImpostaMessaggi(nullptr); }
    RegistroMessaggi(const RegistroMessaggi&) = delete;
    RegistroMessaggi& operator=(const RegistroMessaggi&) = delete;

    void Bip() override { ++bip; }
    int Messaggio(IconaMessaggio icona, std::string_view testo, int, int predefinito, std::string_view) override {
        icone.push_back(icona);
        testi.emplace_back(testo);
        return risposta ? risposta : predefinito;
    }

    int bip = 0;
    int risposta = 0;   ///< 0: the preselected button
    std::vector<IconaMessaggio> icone;
    std::vector<std::string> testi;
};

}  // namespace suite::test
