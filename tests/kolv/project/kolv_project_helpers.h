// Fixtures shared by the beam project tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/Messaggi.h"
#include "kolv/project/ProgettoKOLV.h"
#include "tests/support/FileProva.h"

namespace kolv::test {

/// Suite settings at their defaults with a few alternative units: length "m"
/// (0.01) and "mm" (10), force "kN" (0.001) and "daN" (0.1), angle "deg".
void ImpostazioniSuiteProva();

/// A program started as the main window does: catalogue, name lists, both
/// project defaults, in the base units.
std::unique_ptr<ProgrammaKOLV> ProgrammaAvviato();

/// Sets the current units by name and recomputes the factors.
void UnitaCorrenti(const std::string& lunghezza, const std::string& forza, const std::string& angolo);

/// Records beeps and message boxes instead of showing them.
class RegistroMessaggi : public suite::InterfacciaMessaggi {
public:
    RegistroMessaggi() { suite::ImpostaMessaggi(this); }
    ~RegistroMessaggi() override { suite::ImpostaMessaggi(nullptr); }
    void Bip() override { ++bip; }
    int Messaggio(suite::IconaMessaggio icona, std::string_view testo, int, int predefinito,
                  std::string_view) override {
        icone.push_back(icona);
        testi.emplace_back(testo);
        return predefinito;
    }
    int bip = 0;
    std::vector<suite::IconaMessaggio> icone;
    std::vector<std::string> testi;
};

using suite::test::CartellaProva;
using suite::test::LeggiByte;
using suite::test::ScriviByte;

}  // namespace kolv::test
