// The installation procedure: the preparation when the wizard leaves its first
// and second page, and the installation itself when the third page is
// confirmed. Everything the platform gives (the user's folders, the record's
// place, the media folder, the language, the user name, the program starter)
// comes in through Ambiente, so the procedure runs on any folders.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "setup/core/RegistroSetup.h"
#include "setup/core/TargetFolder.h"

namespace setup {

/// What the platform gives the installer.
struct Ambiente {
    std::string CartellaMedia;   ///< the folder holding the files to install
    std::string CartellaHome;    ///< the user's home, for the default target
    std::string CartellaDesktop, CartellaProgrammi, CartellaEsecuzioneAutomatica;
    std::string FileRegistro;    ///< the uninstall record file
    std::string NomeUtente;      ///< the user's name proposed on page 3
    bool Italiano = true;
    std::string Data;            ///< today in the short date format
    /// Starts `programma` with `cartella` as working folder, no shell.
    std::function<void(const std::string& programma, const std::string& cartella)> Avvia;
    /// Called with each log line as it is added (the wizard's log box).
    std::function<void(const std::string& riga)> RigaLog;
    /// Progress of a group's copy: files done and total; false cancels.
    std::function<bool(int fatti, int totale)> Progresso;
    /// Called with the path of each missing folder of the target just before
    /// it is made (tests put another user's change of the way there).
    BeforeMakingFolder BeforeMaking;
};

/// One file of a group: where it is on the media and where it goes in the target.
struct GroupFile {
    std::string source;     ///< the file on the media
    std::string subfolder;  ///< the folder inside the target ("" for the target itself)
    std::string name;       ///< the file's name there
};

/// The first line of a file, read strictly; nullopt when it cannot be read.
std::optional<std::string> PrimaRiga(const std::string& nome);
/// A section archive the user customised (the editor marks it after the
/// header `intestazione`): the installation leaves it as it is.
bool ArchivioPersonalizzato(const std::string& nome, std::string_view intestazione);
/// A precast archive of the old format, set aside while the new one is installed.
bool ArchivioPrecompressoVecchio(const std::string& nome);

/// The final box of an installation.
struct EsitoInstallazione {
    std::string testo;
    bool avviso = false;  ///< a warning (a note, or an incomplete installation)
    bool errore = false;  ///< an error: the target cannot be written, nothing was changed
};

class Installazione {
public:
    Installazione(Ambiente ambiente, std::vector<std::string> argomenti);

    /// Reads the record: the previous folder and the user's own record.
    /// Returns false when the program must end at once (-A, already installed).
    bool FormCreate();
    void LasciaPagina1();
    void LasciaPagina2();
    /// Confirms page 3: installs and returns the final box.
    EsitoInstallazione Installa(const std::string& utente, const std::string& societa);
    /// The archive check at the end and when the wizard closes.
    void FormClose();

    Ambiente& Amb() { return amb_; }
    bool Italiano = true;

    // State of the procedure (names as the installer's globals).
    std::string CartellaInstallazione;  ///< target, with a trailing "/" from page 2 on
    int NumeroRegistrazione = 0;
    std::string GruppoProgrammi, NomeLink;
    bool NuovaInstallazione = true;
    bool ArchivioRinominato = false;
    int InstallazioneRiuscita = 1;
    int PaginaCorrente = 1;
    std::string NomeUtenteInstallazione, SocietaInstallazione;
    bool Veloce = false;        ///< page 2's re-installation choice "veloce"
    bool SceltaReinstallazione = false;  ///< the choice is shown (previous installation)
    bool CheckBox1 = true;      ///< shortcut on the desktop
    bool CheckBox2 = false;     ///< start with the session
    bool Incompleta = false;    ///< a step failed; the final box says so
    std::vector<std::string> NonScritti;  ///< the files that could not be written, for the final box
    std::vector<std::string> Mancanti;    ///< the suite's files the media lack, for the final box
    std::vector<std::string> Log;

    /// Shortcut name with its extension.
    std::string NomeCollegamento() const;
    /// GruppoProgrammi + "/" when set.
    std::string SottocartellaProgrammi() const;

private:
    void Registra(const std::string& etichetta, const std::string& percorso);
    void Aggiungi(std::string riga);
    /// Copies one group into the opened target; 0 when every present file was copied, else the number of
    /// files that were not. `annullato` tells a cancel. The copy goes on past a
    /// failed file unless `fermaAlPrimo`.
    int CopiaFileGruppo(const OpenedTarget& cartella, const std::vector<GroupFile>& file, bool& annullato,
                        bool fermaAlPrimo = false);
    std::vector<GroupFile> PreparaGruppo(int gruppo, std::string& destinazione);
    /// Writes one value of the record; no value drops it.
    void ScriviVoce(const std::string& nome, const std::optional<std::string>& valore, bool segnalaErrore);
    /// A file that could not be written: logged, and named in the final box.
    void NonScritto(const std::string& file);
    /// A file of the suite's own that the media lack: named in the final box.
    void Mancante(const std::string& file);
    void AggiungiOpzioni();
    /// The suite's defaults with the installer's own, then the target's settings file over them.
    void LeggiImpostazioni();

    Ambiente amb_;
    std::vector<std::string> argomenti_;
    bool opzioneU_ = false, opzioneA_ = false;
    bool pagina1Fatta_ = false, pagina2Fatta_ = false;
    OpenedTarget cartella_;  ///< the target as Installa opened and checked it
};

}  // namespace setup
