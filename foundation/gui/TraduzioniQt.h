// Qt's own texts (standard buttons, file and print dialogs, context menus of
// the edit fields) in the language of the suite settings.
#pragma once

#include <string>

namespace suite {

/// Installs Qt's translations for a suite language code ("ITA", any case) from
/// the translations shipped with Qt, replacing those of another code; a
/// language Qt has no translation for leaves Qt's English texts. True when a
/// translation is installed. A second call with the same code does nothing.
bool CaricaTraduzioniQt(const std::string& codiceLingua);

}  // namespace suite
