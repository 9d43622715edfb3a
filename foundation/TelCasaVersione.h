// Reader of the version file the maker's web server returns to the update
// notifier: whether a newer revision exists and which news is current.
//
// The reply is untrusted text. It is only ever shown: nothing in it is executed,
// opened or used as a path, and a reply longer than DimensioneMassimaRisposta
// is cut there.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/CodePage.h"

namespace suite {

/// Notices the user chose not to see again; the program keeps them between runs.
struct AvvisiIgnorati {
    int VersioneIgnorata = 0;             ///< revision of the dismissed version notice; 0 none
    std::string CodiceVersioneIgnorata;   ///< identifier of that notice
    std::string NotiziaIgnorata;          ///< identifier of the dismissed news; empty none
};

/// The program asking: its word in the version file and its version.
struct ProgrammaTelCasa {
    std::string NomeProdottoTelCasa;
    int VersioneMaggiore = 0;
    int VersioneMinore = 0;
    int RevisioneProgramma = 0;
};

/// Bytes of reply read at most; the rest is dropped unread.
constexpr std::size_t DimensioneMassimaRisposta = 64 * 1024;

/// Reads the version file as it arrives, line by line (lines end in CR LF; a
/// part after the last line end is never read).
class LetturaVersione {
public:
    /// `ignorati` is the program's dismissal state (not owned; updated while
    /// reading as the file says). `codifica` is the code page of the reply.
    LetturaVersione(const ProgrammaTelCasa& programma, AvvisiIgnorati& ignorati,
                    CodePage codifica = CodePage::Windows1252);

    /// Appends received bytes and reads every complete line. Returns true once
    /// reading has finished (StatoLettura above 4); later calls do nothing.
    bool Aggiungi(std::string_view ricevuti);
    bool Finita() const { return StatoLettura > 4; }
    /// True once the reply reached DimensioneMassimaRisposta: nothing more is read.
    bool Troncata() const { return ricevutiTotali_ >= DimensioneMassimaRisposta; }
    /// True when there is a notice or news to show (StatoLettura 6 or 7).
    bool DaMostrare() const { return StatoLettura == 6 || StatoLettura == 7; }

    /// Called once when the version line names a version newer than the program's.
    std::function<void()> AvvisoNuovaVersione;

    /// What a program with a rule of its own decides about the version line.
    struct EsitoVersione {
        bool superiore = false;  ///< newer than the program's version
        bool annuncia = false;   ///< its notice is shown (not dismissed)
    };
    /// Replaces the version rule (version text, notice identifier); the rule
    /// keeps its own dismissal state. Unset: the revision rule of the suite.
    std::function<EsitoVersione(const std::string& versione, const std::string& codice)> RegolaVersione;

    /// 0 looking for the version line, 1 skipping the rest of the version notice,
    /// 2 expecting the news line, 3/4 collecting the notice/news, 5 finished with
    /// nothing to show, 6/7 notice/news collected.
    int StatoLettura = 0;
    std::string RicevutoTelCasa;  ///< received bytes not yet read as lines
    std::string TestoTelCasa;     ///< the message to show (UTF-8, "\n" for line breaks)
    std::string NuovaVersione;    ///< version text of the version line
    int NumeroVersione = 0;       ///< revision number of the version line
    std::string CodiceVersione;   ///< identifier of the version notice
    std::string CodiceNotizia;    ///< identifier of the news
    bool VersioneSuperiore = false;  ///< the file names a newer version

private:
    void LeggiRiga(std::string_view riga);
    void LeggiRigaVersione(std::string_view& resto);
    void LeggiRigaNotizia(std::string_view& resto);
    void AggiungiTesto(std::string_view resto);

    ProgrammaTelCasa programma_;
    AvvisiIgnorati& ignorati_;
    CodePage codifica_;
    std::size_t ricevutiTotali_ = 0;
};

}  // namespace suite
