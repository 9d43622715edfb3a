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

namespace kolv::test {

void ImpostazioniSuiteProva() {
    suite::ConfigurazioneDefault();
    suite::ImpostazioniSuite& s = suite::Impostazioni();
    s.TabellaTraduzione.clear();
    auto aggiungi = [&s](int tipo, std::initializer_list<std::pair<const char*, double>> unita) {
        suite::TabellaUnita& t = s.Unita[tipo];
        for (const auto& [nome, fattore] : unita) {
            ++t.N;
            t.Nomi[t.N] = nome;
            t.Fattori[t.N] = fattore;
        }
    };
    aggiungi(suite::Lunghezza, {{"m", 0.01}, {"mm", 10}});
    aggiungi(suite::Forza, {{"kN", 0.001}, {"daN", 0.1}});
    aggiungi(suite::Angolo, {{"deg", 57.295779513082323}});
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
    auto& nomi = suite::Impostazioni().NomiUnita;
    nomi[suite::Lunghezza] = lunghezza;
    nomi[suite::Forza] = forza;
    nomi[suite::Angolo] = angolo;
    if (suite::ImpostaUnitaCorrenti() != 0) throw std::logic_error("unknown test unit");
}

}  // namespace kolv::test
