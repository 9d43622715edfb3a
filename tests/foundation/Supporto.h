// Test helpers of the foundation: a message recorder, a scratch folder made the
// current folder, and byte-exact files.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Unita.h"

namespace suite::test {

/// Records every beep and message box instead of showing them; installed for
/// its lifetime.
class MessaggiRegistrati final : public InterfacciaMessaggi {
public:
    MessaggiRegistrati() { ImpostaMessaggi(this); }
    ~MessaggiRegistrati() override { ImpostaMessaggi(nullptr); }
    void Bip() override {
        ++bip;
        eventi.push_back("<bip>");
    }
    int Messaggio(IconaMessaggio icona, std::string_view t, int p, int predefinito,
                  std::string_view) override {
        testi.emplace_back(t);
        icone.push_back(icona);
        eventi.emplace_back(t);
        pulsanti.push_back(p);
        predefiniti.push_back(predefinito);
        return risposta != 0 ? risposta : predefinito;
    }
    int risposta = 0;  ///< the button every box answers; 0 = the preselected one
    int bip = 0;
    std::vector<int> pulsanti, predefiniti;  ///< buttons offered and preselected, per box
    std::vector<std::string> testi;
    std::vector<IconaMessaggio> icone;
    std::vector<std::string> eventi;  ///< beeps and texts in order
};

/// A fresh folder made the current one for the lifetime of the object.
class CartellaTemporanea {
public:
    CartellaTemporanea() {
        std::string modello = (std::filesystem::temp_directory_path() / "suite-test-XXXXXX").string();
        percorso_ = ::mkdtemp(modello.data());
        precedente_ = std::filesystem::current_path();
        std::filesystem::current_path(percorso_);
    }
    ~CartellaTemporanea() {
        std::error_code ec;
        std::filesystem::current_path(precedente_, ec);
        std::filesystem::remove_all(percorso_, ec);
    }
    const std::filesystem::path& Percorso() const { return percorso_; }

private:
    std::filesystem::path percorso_;
    std::filesystem::path precedente_;
};

/// Writes `byte` exactly as given (no line-end translation).
inline void ScriviFile(const std::filesystem::path& nome, std::string_view byte) {
    if (nome.has_parent_path()) std::filesystem::create_directories(nome.parent_path());
    std::ofstream f(nome, std::ios::binary);
    f.write(byte.data(), static_cast<std::streamsize>(byte.size()));
}

inline std::string LeggiFile(const std::filesystem::path& nome) {
    std::ifstream f(nome, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

/// Settings as a program has them right after start-up defaults, nothing loaded.
inline void AzzeraImpostazioni() {
    ConfigurazioneDefault();
    ImpostazioniSuite& imp = Impostazioni();
    imp.TabellaTraduzione.clear();
    imp.MostraIdTesti = false;
    imp.LookupConIdTesti = true;
    imp.TitoloApplicazione = "KOLV ed. 9.4 - 02/2019";
    imp.UnitaNonUsate = 0;
    imp.PaginaUnita = 0;
}

/// Adds "m" (0.01 per cm) and "kN" (0.001 per N) to the unit tables and makes
/// them the current units, as a user's settings do; the factors recomputed.
/// False when the settings refuse them.
inline bool UnitaMetriKiloNewton() {
    ImpostazioniSuite& s = Impostazioni();
    const auto aggiungi = [&s](int tipo, const char* nome, double fattore) {
        TabellaUnita& t = s.Unita[tipo];
        ++t.N;
        t.Nomi[t.N] = nome;
        t.Fattori[t.N] = fattore;
    };
    aggiungi(Lunghezza, "m", 0.01);
    aggiungi(Forza, "kN", 0.001);
    s.NomiUnita[Lunghezza] = "m";
    s.NomiUnita[Forza] = "kN";
    return ImpostaUnitaCorrenti() == 0;
}

/// What a shown number reads as: its value and half the unit of its last
/// digit, the most by which it may differ from the value it stands for.
struct NumeroLetto {
    double valore = 0, mezzaUnita = 0;
};
inline NumeroLetto LeggiNumero(const std::string& testo) {
    const std::size_t e = testo.find_first_of("Ee");
    const std::string mantissa = testo.substr(0, e);
    const std::size_t punto = mantissa.find_first_of(".,");
    const int decimali = punto == std::string::npos ? 0 : static_cast<int>(mantissa.size() - punto - 1);
    const int esponente = e == std::string::npos ? 0 : std::atoi(testo.c_str() + e + 1);
    std::string conPunto = testo;
    if (punto != std::string::npos) conPunto[punto] = '.';
    return {std::strtod(conPunto.c_str(), nullptr), 0.5 * std::pow(10.0, esponente - decimali)};
}

/// Whether `testo` shows x as itself: within half its last digit (or of the
/// last of `cifre` significant digits, where a format keeps no more), of the
/// same sign, and not as zero when x is not.
inline bool MostraIlValore(const std::string& testo, double x, int cifre = 17) {
    const NumeroLetto l = LeggiNumero(testo);
    const double precisione = x != 0 ? 0.5 * std::pow(10.0, std::floor(std::log10(std::abs(x))) - cifre + 1) : 0;
    if (!(std::abs(l.valore - x) <= std::max(l.mezzaUnita, precisione) * (1 + 1e-9))) return false;
    return x == 0 || (l.valore != 0 && (l.valore < 0) == (x < 0));
}

}  // namespace suite::test
