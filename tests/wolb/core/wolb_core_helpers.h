// Fixtures shared by the slab program core tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/Messaggi.h"
#include "tests/support/FileProva.h"
#include "wolb/core/DatiPiastra.h"

namespace wolb::test {

/// Suite settings at their defaults, base units current.
void ImpostazioniSuiteProva();

/// A program as the main window starts it: name lists, then a new project.
std::unique_ptr<ProgrammaWOLB> ProgrammaAvviato();

/// The small project of data/golden.WLB (base units), set over a started program.
void ProgettoEsempio(ProgrammaWOLB& programma);

/// Records beeps and message boxes instead of showing them.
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

using suite::test::CartellaTemporanea;
using suite::test::LeggiByte;
using suite::test::Righe;
using suite::test::ScriviByte;
using suite::test::Unisci;

}  // namespace wolb::test
