/*
 * Sends every beep and message box through one process-wide pointer, which starts at a console
 * object writing to standard error and can be swapped at run time. The shorthands look the pointer
 * up on each call, so a swap takes effect at once.
 */
#include "foundation/Messaggi.h"

#include <cstdio>

namespace suite {
namespace {

class MessaggiConsole final : public InterfacciaMessaggi {
public:
    void Bip() override { std::fputc('\a', stderr); }
    int Messaggio(IconaMessaggio, std::string_view testo, int, int predefinito,
                  std::string_view) override {
        // The view need not end in a null character, so its length is passed as the precision.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(testo.size()), testo.data());
        // No answer is read here, so the caller's default button counts as the choice.
        return predefinito;
    }
};

MessaggiConsole console;
InterfacciaMessaggi* attuale = &console;

}  // namespace

std::string InterfacciaMessaggi::TestoPulsante(int pulsante) {
    switch (pulsante) {
    case PulsanteAnnulla: return "Cancel";
    case PulsanteSi: return "Yes";
    case PulsanteNo: return "No";
    default: return "OK";
    }
}

InterfacciaMessaggi& Messaggi() { return *attuale; }

void ImpostaMessaggi(InterfacciaMessaggi* interfaccia) {
    attuale = interfaccia ? interfaccia : &console;
}

void MostraErrore(std::string_view testo) {
    Messaggi().Messaggio(IconaMessaggio::Errore, testo, PulsanteOK, PulsanteOK);
}

void MostraMessaggio(std::string_view testo) {
    Messaggi().Messaggio(IconaMessaggio::Nessuna, testo, PulsanteOK, PulsanteOK);
}

}  // namespace suite
