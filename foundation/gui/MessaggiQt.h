// Message boxes and the beep of the plain-C++ layers, shown with Qt.
#pragma once

#include "foundation/Messaggi.h"

class QLocale;

namespace suite {

/// QMessageBox and QApplication::beep behind InterfacciaMessaggi. A program
/// installs one at start: ImpostaMessaggi(&messaggiQt). A box without a title
/// of its own shows TitoloApplicazione (Qt's display name while that is empty).
class MessaggiQt final : public InterfacciaMessaggi {
public:
    void Bip() override;
    int Messaggio(IconaMessaggio icona, std::string_view testo, int pulsanti, int predefinito,
                  std::string_view titolo = {}) override;
    /// The caption QMessageBox gives the button in the language in force.
    std::string TestoPulsante(int pulsante) override;
};

/// Sets the decimal separator of the system formats (SeparatoreDecimale) from
/// the user's regional settings; a separator that is not one ASCII character
/// leaves the point.
void ImpostaSeparatoreDecimaleDiSistema();
void ImpostaSeparatoreDecimaleDi(const QLocale& locale);

}  // namespace suite
