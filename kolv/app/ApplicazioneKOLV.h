// The beam program put together: the main window with its data dialogs, the
// calculation and the driver that keeps the results window, the report
// preview and the verification details up to date, the project files and the
// linked mode. The program's entry point makes one and shows its window; the
// scenario tests make one too, so they drive the program as it is shipped.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kolv/frame/RelazioneTelaio.h"

namespace suite {
class TfrmBozza;
}

namespace kolv {

class TfrmInputKOLV;
class TfrmOutputKOLV;
class DialoghiKOLV;
struct ProgrammaKOLV;

class ApplicazioneKOLV {
public:
    /// `argomenti` is the program's argument list as given (the program name
    /// first). Needs the application object, the installation folder entered
    /// and the message interface set.
    explicit ApplicazioneKOLV(const std::vector<std::string>& argomenti);
    ~ApplicazioneKOLV();
    ApplicazioneKOLV(const ApplicazioneKOLV&) = delete;
    ApplicazioneKOLV& operator=(const ApplicazioneKOLV&) = delete;

    TfrmInputKOLV& Finestra();
    /// The data dialogs, made at the first call.
    DialoghiKOLV& Dialoghi();
    /// The results window and the report preview once made (null before).
    TfrmOutputKOLV* Risultati() const;
    suite::TfrmBozza* Anteprima() const;

private:
    struct Parti;
    std::unique_ptr<Parti> parti_;
};

/// What a frame model's report takes from the program: the user's decimals,
/// the report font and the project's name, with the suite's settings; its
/// envelope searches report through `telaio` (the calculation's unit factors
/// and message list).
ImpostazioniRelazioneTelaio ImpostazioniRelazioneTelaioKOLV(const ProgrammaKOLV& programma,
                                                             const ContestoTelaio& telaio);

/// Starts a program of the installation folder with its arguments, never
/// through a shell; a missing program starts nothing.
void AvviaProgrammaInstallazione(const std::string& nome, const std::vector<std::string>& argomenti);

}  // namespace kolv
