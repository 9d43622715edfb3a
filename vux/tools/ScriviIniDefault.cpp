// Build step: writes the default "vux.ini" into the folder given when the folder
// holds no settings file under any case of its name: the file the installer
// writes, so a development build offers the same units from its first start.
#include <cstdio>
#include <string>

#include "foundation/Initiera.h"
#include "platform/Cartelle.h"
#include "vux/core/Configurazione.h"
#include "vux/core/ImpostazioniInstallazione.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <installation folder>\n", argv[0]);
        return 2;
    }
    const std::string cartella = vux::AggiungiBarra(argv[1]);
    if (platform::TrovaFile(cartella + "vux.ini")) return 0;
    vux::ImpostazioniInstallazione();
    if (vux::ScriviConfigurazione(cartella) != 0) {
        std::fprintf(stderr, "cannot write %svux.ini\n", cartella.c_str());
        return 1;
    }
    return 0;
}
