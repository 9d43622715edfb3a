// Fixtures shared by the slab program core tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/Messaggi.h"
#include "tests/support/FileProva.h"
#include "tests/support/RegistroMessaggi.h"
#include "wolb/core/DatiPiastra.h"

namespace wolb::test {

/// Suite settings at their defaults, base units current.
void ImpostazioniSuiteProva();

/// A program as the main window starts it: name lists, then a new project.
std::unique_ptr<ProgrammaWOLB> ProgrammaAvviato();

/// The small project of data/golden.WLB (base units), set over a started program.
void ProgettoEsempio(ProgrammaWOLB& programma);

using suite::test::RegistroMessaggi;

using suite::test::CartellaProva;
using suite::test::LeggiByte;
using suite::test::Righe;
using suite::test::ScriviByte;
using suite::test::Unisci;

}  // namespace wolb::test
