// How the plain-C++ layers speak to the user: a beep and a message box, routed
// through an interface that the GUI layer implements with real dialogs. Until a
// GUI installs one, messages go to standard error; tests install a recorder.
#pragma once

#include <string>
#include <string_view>

namespace suite {

/// Nessuna: the plain box, text and buttons only.
enum class IconaMessaggio { Errore, Avviso, Informazione, Domanda, Nessuna };

/// Buttons of a message box, combinable; the answer is one of them.
enum PulsantiMessaggio : int { PulsanteOK = 1, PulsanteAnnulla = 2, PulsanteSi = 4, PulsanteNo = 8 };

class InterfacciaMessaggi {
public:
    virtual ~InterfacciaMessaggi() = default;
    /// The system's message beep.
    virtual void Bip() = 0;
    /// Shows a modal message box; returns the button chosen (`predefinito` has
    /// the focus). `titolo` empty means the application's title.
    virtual int Messaggio(IconaMessaggio icona, std::string_view testo, int pulsanti,
                          int predefinito, std::string_view titolo = {}) = 0;
    /// The caption this interface's boxes give `pulsante` (one PulsantiMessaggio
    /// value), without accelerator: a text that tells the user which button to
    /// press names it so. Without a GUI, the English captions.
    virtual std::string TestoPulsante(int pulsante);
};

/// The interface in force. Never null.
InterfacciaMessaggi& Messaggi();
/// Installs an interface (not owned; must outlive its use); nullptr restores the
/// console one.
void ImpostaMessaggi(InterfacciaMessaggi* interfaccia);

/// Shorthands: an error box with one OK button, and the beep.
void MostraErrore(std::string_view testo);
/// The plain box (no icon) with one OK button.
void MostraMessaggio(std::string_view testo);

}  // namespace suite
