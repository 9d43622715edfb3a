#include "foundation/GeneralProc.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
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

namespace {

/// The text split into its UTF-8 characters, so that a name with accented
/// letters is cut between characters.
std::vector<std::string> Caratteri(const std::string& testo) {
    std::vector<std::string> c;
    for (std::size_t i = 0; i < testo.size();) {
        std::size_t n = 1;
        const auto b = static_cast<unsigned char>(testo[i]);
        if (b >= 0xF0) n = 4;
        else if (b >= 0xE0) n = 3;
        else if (b >= 0xC0) n = 2;
        n = std::min(n, testo.size() - i);
        c.push_back(testo.substr(i, n));
        i += n;
    }
    return c;
}

}  // namespace

std::string AccorciaPercorso(const std::string& testo, int larghezzaPannello,
                             const std::function<int(const std::string&)>& larghezzaTesto) {
    const int totale = larghezzaTesto(testo) + 10;
    if (totale <= larghezzaPannello) return testo;
    const std::vector<std::string> c = Caratteri(testo);
    const int lunghezza = static_cast<int>(c.size());
    const int eccesso = totale - larghezzaPannello;
    const int n = static_cast<int>(Arrotonda(static_cast<double>(lunghezza) * eccesso / totale)) + 4;
    std::string r;
    for (int i = 0; i < std::min(6, lunghezza); ++i) r += c[i];
    r += "....";
    // Characters from position n + 7 (counting from 1) to the end.
    for (int i = std::max(n + 6, 0); i < lunghezza; ++i) r += c[i];
    return r;
}

bool ScriviFileRisposta(const std::string& nome, const std::string& intestazione, const std::string& stato) {
    bool scritto = false;
    try {
        ScritturaTesto f(nome);
        f.ScriviRiga(intestazione);
        f.ScriviRiga(stato);
        f.Conferma();
        scritto = true;
    } catch (const std::exception&) {
    }
    Condivisi().EsitoOK = scritto;
    return scritto;
}

std::string TogliAcceleratore(std::string_view didascalia) {
    std::string testo(didascalia);
    if (auto p = testo.find('&'); p != std::string::npos) testo.erase(p, 1);
    return testo;
}

bool ConfermaDatiNonSalvati(bool datiSalvati) {
    return ConfermaDatiNonSalvati(datiSalvati, {"0091ATTENZIONE: i dati in memoria non sono stati ",
                                                "0092salvati sul disco dopo le ultime modifiche.",
                                                "0093Se confermate la scelta con OK, le ultime ",
                                                "0094modifiche andranno perse."});
}

bool ConfermaDatiNonSalvati(bool datiSalvati, const std::array<std::string_view, 4>& testi) {
    if (datiSalvati) return true;
    Bip();
    const std::string testo = TestoNumerato(testi[0]) + TestoNumerato(testi[1]) + "\n" +
                              TestoNumerato(testi[2]) + TestoNumerato(testi[3]);
    return Messaggi().Messaggio(IconaMessaggio::Avviso, testo, PulsanteOK | PulsanteAnnulla,
                                PulsanteAnnulla) == PulsanteOK;
}

}  // namespace suite
