#include "foundation/GeneralProc.h"

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"

namespace suite {

StatoCondiviso& Condivisi() {
    static StatoCondiviso stato;
    return stato;
}

std::string TestoBooleano(bool valore) { return valore ? "True" : "False"; }

bool LeggiBooleano(std::string_view testo) {
    if (testo.size() != 4) return false;
    constexpr std::string_view vero = "TRUE";
    for (std::size_t i = 0; i < 4; ++i) {
        char c = testo[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != vero[i]) return false;
    }
    return true;
}

bool LeggiBooleanoSpazi(std::string_view testo) {
    const std::size_t inizio = testo.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return false;
    const std::size_t fine = testo.find_last_not_of(' ');
    return LeggiBooleano(testo.substr(inizio, fine - inizio + 1));
}

std::string TestoStatoFinestra(int stato) {
    switch (stato) {
    case 1: return "Minimized";
    case 2: return "Maximized";
    default: return "Normal";
    }
}

int LeggiStatoFinestra(std::string_view testo) {
    if (testo == "Minimized") return 1;
    if (testo == "Maximized") return 2;
    return 0;
}

std::string NormalizzaNumero(std::string_view testo) {
    if (testo.empty() || testo == " ") return "0";
    return std::string(testo);
}

std::string TogliAcceleratore(std::string_view didascalia) {
    std::string testo(didascalia);
    if (auto p = testo.find('&'); p != std::string::npos) testo.erase(p, 1);
    return testo;
}

bool ConfermaDatiNonSalvati(bool datiSalvati) {
    if (datiSalvati) return true;
    Bip();
    const std::string testo =
        TestoNumerato("0091ATTENZIONE: i dati in memoria non sono stati ") +
        TestoNumerato("0092salvati sul disco dopo le ultime modifiche.") + "\n" +
        TestoNumerato("0093Se confermate la scelta con OK, le ultime ") +
        TestoNumerato("0094modifiche andranno perse.");
    return Messaggi().Messaggio(IconaMessaggio::Avviso, testo, PulsanteOK | PulsanteAnnulla,
                                PulsanteAnnulla) == PulsanteOK;
}

}  // namespace suite
