// The maker's web pages behind the programs' help menus, opened by the
// desktop's browser. A page that no browser opens is said, with its address,
// so that the user can open it another way.
#pragma once

#include <functional>

class QUrl;

namespace suite {

/// Opens `indirizzo` in the desktop's browser; false when none opened it.
bool ApriIndirizzoDesktop(const QUrl& indirizzo);
/// Opens a page with `apri` (the browser, or a stand-in) and, when it is not
/// opened, tells the user its address.
void ApriPaginaWeb(const std::function<bool(const QUrl&)>& apri, const QUrl& indirizzo);

}  // namespace suite
