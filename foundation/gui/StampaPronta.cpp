#include "foundation/gui/StampaPronta.h"

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "platform/gui/ServiziQt.h"

namespace suite {

bool StampaPronta(platform::ServiziQt& servizi, QPrinter& stampante) {
    if (servizi.StampantePronta(stampante)) return true;
    Bip();
    MostraErrore(TestoNumerato("0000Impossibile avviare la stampa: nessuna stampante disponibile."));
    return false;
}

}  // namespace suite
