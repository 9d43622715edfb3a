// The installer's uninstall record on any file: the reader and the user-record
// search never crash, and what they give back is safe to act on.
#include <cstdint>
#include <cstdlib>

#include "setup/core/RegistroSetup.h"
#include "tests/fuzz/Supporto.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    suite::fuzz::ScriviFile("VUX9.uninstall", dati, n);
    setup::VoceDisinstallazione voce;
    voce.Leggi("VUX9.uninstall");
    for (bool ignora : {false, true}) {
        const setup::RegistrazioneUtente r =
            setup::LeggiRegistrazione(voce, setup::CartelleUtente("/d", "/p", "/a"), ignora);
        // Names that steer deletions never leave their folder.
        if (!setup::NomeSemplice(r.GruppoProgrammi) || !setup::NomeSemplice(r.NomeLink)) std::abort();
        if (ignora && !r.CartellaPrecedente.empty()) std::abort();
    }
    if (!voce.Scrivi("copia.uninstall")) std::abort();
    setup::VoceDisinstallazione copia;
    if (!copia.Leggi("copia.uninstall") || copia.Valori() != voce.Valori()) std::abort();
    return 0;
}
