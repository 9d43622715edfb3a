/*
 * Keeps the uninstall record as an ordered list of name and value pairs, and works out from it
 * where the previous installation lies and which entry belongs to the current user. Reading a file
 * goes through the same setter as later changes, so a name is held once whichever way it came in.
 * Entries named by a number belong to users, and the text built from a user's three folders is the
 * key that finds the right one.
 */
#include "setup/core/RegistroSetup.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "foundation/CodePage.h"
#include "foundation/TxtFls.h"

namespace setup {

// The split is at the first "=", so a value may hold more of them: "a=b=c" gives "a" and "b=c".
// Lines without one are skipped, and of two lines with the same name the later value wins.
bool VoceDisinstallazione::Leggi(const std::string& file) {
    valori_.clear();
    try {
        suite::FileTesto f(file, suite::CodePage::Utf8);
        f.Apri();
        while (!f.FineFile()) {
            const std::string riga = f.LeggiRiga();
            const std::size_t uguale = riga.find('=');
            if (uguale == std::string::npos) continue;
            Imposta(riga.substr(0, uguale), riga.substr(uguale + 1));
        }
        return true;
    } catch (...) {
        // A failure halfway would otherwise leave the lines read so far looking like a whole
        // record.
        valori_.clear();
        return false;
    }
}

bool VoceDisinstallazione::Scrivi(const std::string& file) const {
    try {
        suite::ScritturaTesto f(file, suite::CodePage::Utf8);
        for (const auto& [nome, valore] : valori_) f.ScriviRiga(nome + "=" + valore);
        f.Conferma();
        return true;
    } catch (...) {
        return false;
    }
}

std::optional<std::string> VoceDisinstallazione::Valore(const std::string& nome) const {
    for (const auto& [n, v] : valori_)
        if (n == nome) return v;
    return std::nullopt;
}

void VoceDisinstallazione::Imposta(const std::string& nome, const std::string& valore) {
    // A value never spans lines: the file holds one value per line.
    std::string v = valore;
    std::replace(v.begin(), v.end(), '\r', ' ');
    std::replace(v.begin(), v.end(), '\n', ' ');
    for (auto& [n, esistente] : valori_)
        if (n == nome) {
            esistente = v;
            return;
        }
    valori_.emplace_back(nome, v);
}

void VoceDisinstallazione::Togli(const std::string& nome) {
    std::erase_if(valori_, [&](const auto& voce) { return voce.first == nome; });
}

std::string TogliVirgolette(const std::string& testo) {
    const std::size_t n = testo.size();
    if (n > 2 && testo.front() == '"' && testo.back() == '"') return testo.substr(1, n - 2);
    return {};
}

std::string CartelleUtente(const std::string& desktop, const std::string& programmi, const std::string& avvio) {
    // LeggiRegistrazione compares this text byte for byte with the start of each stored entry, so
    // a change of quoting or order would make existing records unrecognisable.
    return "\"" + desktop + "\",\"" + programmi + "\",\"" + avvio + "\"";
}

bool NomeSemplice(const std::string& nome) {
    return nome.find('/') == std::string::npos && nome.find('\\') == std::string::npos &&
           nome.find("..") == std::string::npos;
}

namespace {

// A record number: digits only, not beginning with 0, within int.
std::optional<int> NumeroRecord(const std::string& nome) {
    // Nine digits at most keep std::stoi within int: 999999999 fits, while ten digits might not.
    if (nome.empty() || nome.size() > 9 || nome[0] == '0') return std::nullopt;
    for (char c : nome)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return std::stoi(nome);
}

}  // namespace

RegistrazioneUtente LeggiRegistrazione(const VoceDisinstallazione& voce, const std::string& cartelleUtente,
                                       bool ignoraCartella) {
    RegistrazioneUtente r;
    if (!ignoraCartella) {
        // Media without the uninstaller leave no UninstallString; the icon entry
        // names the launcher, in the same folder.
        const std::string disinstallatore =
            voce.Valore("UninstallString").value_or(voce.Valore("DisplayIcon").value_or(""));
        const std::size_t a = disinstallatore.find('"');
        const std::size_t b = a == std::string::npos ? a : disinstallatore.find('"', a + 1);
        if (b != std::string::npos) {
            const std::string percorso = disinstallatore.substr(a + 1, b - a - 1);
            const std::size_t barra = percorso.find_last_of('/');
            // The slash stays: "/opt/suite/prog" gives "/opt/suite/". A file directly under "/"
            // gives no folder.
            if (barra != std::string::npos && barra > 0) r.CartellaPrecedente = percorso.substr(0, barra + 1);
        }
    }
    for (const auto& [nome, testo] : voce.Valori()) {
        const auto numero = NumeroRecord(nome);
        if (!numero) continue;
        if (testo.compare(0, cartelleUtente.size(), cartelleUtente) == 0) {
            // The minus sign tells the user's own record from the highest number seen, and
            // replaces any maximum gathered so far.
            r.NumeroRegistrazione = -*numero;
            const std::string resto = testo.substr(cartelleUtente.size());
            if (!resto.empty() && resto[0] == ',') {
                // With resto as ,"Gruppo","Link" the separator is found at 8, so the group is the
                // 8 characters from 1 and the link starts at 10, both still quoted.
                const std::size_t separatore = resto.find("\",\"");
                const std::string gruppo = resto.substr(1, separatore);  // npos: to the end
                r.GruppoProgrammi = TogliVirgolette(gruppo);
                if (separatore != std::string::npos) r.NomeLink = TogliVirgolette(resto.substr(separatore + 2));
                // Names only: a record pointing elsewhere must never steer a deletion.
                if (!NomeSemplice(r.GruppoProgrammi)) r.GruppoProgrammi.clear();
                if (!NomeSemplice(r.NomeLink)) r.NomeLink.clear();
            }
            return r;
        }
        r.NumeroRegistrazione = std::max(r.NumeroRegistrazione, *numero);
    }
    return r;
}

}  // namespace setup
