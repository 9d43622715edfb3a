// The installer's surroundings for the tests: every folder it touches under a
// scratch folder, the medium holding the launcher, an Italian user "anna".
#pragma once

#include <string>

#include "platform/Cartelle.h"
#include "setup/core/Installazione.h"
#include "tests/foundation/Supporto.h"

namespace setup::test {

inline Ambiente AmbienteProva(const std::string& base) {
    // The suite's own files: the media a complete installation needs.
    for (const char* f : {"vux", "kolv", "dorvan", "wolb", "zurivov"})
        suite::test::ScriviFile(base + "/media/" + f, "#!/bin/sh\n");
    suite::test::ScriviFile(base + "/media/" + platform::FileServiziQt(), "\x7f" "ELF module");
    suite::test::ScriviFile(base + "/media/vux.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    suite::test::ScriviFile(base + "/media/zurivov.acc", "vuxacc1104\r\n");
    suite::test::ScriviFile(base + "/media/zurivov.cap", "vuxcap0910\r\n");
    Ambiente amb;
    amb.CartellaMedia = base + "/media";
    amb.CartellaHome = base + "/home";
    amb.CartellaDesktop = base + "/Desktop";
    amb.CartellaProgrammi = base + "/applications";
    amb.CartellaEsecuzioneAutomatica = base + "/autostart";
    amb.FileRegistro = base + "/config/VUX9.uninstall";
    amb.NomeUtente = "anna";
    amb.Italiano = true;
    amb.Data = "16/12/2026";
    return amb;
}

/// An installation into `target` as the wizard makes it: the previous one of a test.
inline void InstallazionePrecedente(const Ambiente& amb, const std::string& target) {
    Installazione prima(amb, {target});
    prima.FormCreate();
    prima.LasciaPagina1();
    prima.LasciaPagina2();
    prima.Installa("a", "b");
}

}  // namespace setup::test
