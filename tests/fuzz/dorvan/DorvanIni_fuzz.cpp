// The section-check settings reader on any "DORVAN.INI", then the invariants
// the conversions and the check reset rely on.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "dorvan/core/ImpostazioniDORVAN.h"
#include "dorvan/core/UnitaDORVAN.h"
#include "foundation/Initiera.h"
#include "tests/fuzz/Supporto.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    suite::ConfigurazioneDefault();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace dorvan;
    suite::fuzz::ScriviFile(NomeFileImpostazioni, dati, n);
    auto p = std::make_unique<ProgrammaDORVAN>();
    ImpostaListeMateriali(p->materiali, p->preferenze);
    LeggiImpostazioniDORVAN(*p);
    for (const ListaMateriali* l : {&p->materiali.ListaCls, &p->materiali.ListaAcciai}) {
        if (l->N < 0 || l->Nomi.size() != static_cast<std::size_t>(l->N) + 1 ||
            l->Leggi.size() != static_cast<std::size_t>(l->N) + 1)
            std::abort();
        for (int i = 1; i <= l->N; ++i)
            if (l->Leggi[static_cast<std::size_t>(i)].size() > MaxValoriLegge) std::abort();
    }
    if (p->materiali.ListaCls.N < 17 || p->materiali.ListaAcciai.N < 5) std::abort();
    ConvertiUnitaPreferenze(p->preferenze, p->materiali);
    InizializzaVerifica(*p);
    return 0;
}
