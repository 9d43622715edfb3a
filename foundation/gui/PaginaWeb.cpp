#include "foundation/gui/PaginaWeb.h"

#include <QDesktopServices>
#include <QUrl>

#include "foundation/Messaggi.h"
#include "foundation/Testi.h"

namespace suite {

bool ApriIndirizzoDesktop(const QUrl& indirizzo) { return QDesktopServices::openUrl(indirizzo); }

void ApriPaginaWeb(const std::function<bool(const QUrl&)>& apri, const QUrl& indirizzo) {
    if (!apri || apri(indirizzo)) return;
    MostraErrore(TestoNumerato("0000Nessun browser ha potuto aprire la pagina:") + "\n" +
                 indirizzo.toString().toStdString());
}

}  // namespace suite
