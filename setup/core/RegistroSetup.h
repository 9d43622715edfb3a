// The uninstall record: in place of the system's uninstall key, one UTF-8 text
// file of "name=value" lines (the default value under the empty name). Each
// write replaces or adds its own line and keeps every other line, so the
// records of other users survive.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace setup {

class VoceDisinstallazione {
public:
    /// Reads the file; false (and no values) when it is missing or unreadable.
    bool Leggi(const std::string& file);
    /// Writes every value back safely; false on failure.
    bool Scrivi(const std::string& file) const;

    std::optional<std::string> Valore(const std::string& nome) const;
    void Imposta(const std::string& nome, const std::string& valore);
    /// Drops the value `nome`, when there is one.
    void Togli(const std::string& nome);
    const std::vector<std::pair<std::string, std::string>>& Valori() const { return valori_; }

private:
    std::vector<std::pair<std::string, std::string>> valori_;
};

/// Characters 2..n-1 of `testo` when it is at least 3 long and enclosed in
/// double quotes, else empty.
std::string TogliVirgolette(const std::string& testo);

/// What the record tells of the current user and the previous installation.
struct RegistrazioneUtente {
    std::string CartellaPrecedente;  ///< folder of the uninstaller, with its trailing "/"; empty none
    int NumeroRegistrazione = 0;     ///< -own record number, or the highest number seen (0 none)
    std::string GruppoProgrammi, NomeLink;
};

/// The record of a user: the three folders in double quotes, comma-separated.
std::string CartelleUtente(const std::string& desktop, const std::string& programmi, const std::string& avvio);

/// Reads the previous folder (unless `ignoraCartella`) and the user's record.
RegistrazioneUtente LeggiRegistrazione(const VoceDisinstallazione& voce, const std::string& cartelleUtente,
                                       bool ignoraCartella);

/// A name usable as a folder or file name inside another folder: not empty of
/// meaning, no separator, no "..".
bool NomeSemplice(const std::string& nome);

}  // namespace setup
