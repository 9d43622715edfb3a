#include "kolv_project_helpers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/project/KOLVProcCatalogo.h"
#include "kolv/project/KOLVProcDefault.h"
#include "tests/support/UnitaProva.h"

namespace kolv::test {

void ImpostazioniSuiteProva() {
    suite::ConfigurazioneDefault();
    suite::ImpostazioniSuite& s = suite::Impostazioni();
    s.TabellaTraduzione.clear();
    suite::test::AggiungiUnitaAlternative();
    suite::ImpostaUnitaCorrenti();
}

std::unique_ptr<ProgrammaKOLV> ProgrammaAvviato() {
    auto programma = std::make_unique<ProgrammaKOLV>();
    CatalogoMateriali(programma->impostazioni);
    ElenchiNomi(*programma);
    DefaultProgettoJWX(programma->progetto);
    DefaultProgettoKQV(*programma);
    return programma;
}

void UnitaCorrenti(const std::string& lunghezza, const std::string& forza, const std::string& angolo) {
    suite::test::UnitaCorrenti(lunghezza, forza, angolo);
}

}  // namespace kolv::test
