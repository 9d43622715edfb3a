// The installer's texts, Italian or English (plain literals, no translation table).
#pragma once

#include <string>
#include <vector>

namespace setup {

struct TestiSetup {
    std::string titolo, intestazionePagina, saluto, introduzione, notaDisinstallazione;
    std::string indietro, avanti, installa, annulla, chiudi;
    std::string nuovaCartella, cartellaEsistente;
    std::string reinstallazione, completa, veloce;
    std::string opzioniAvvio, iconaDesktop, avvioAutomatico;
    std::string utilizzatore, societa;
    std::string logRemove, logDati, logProgrammi, logEsempi, logTraduzioni, logScrittura;
    std::string logRegistrazione, logMenu, logDesktop, logStartUp;
    std::string completata;
    std::string fineNuova, fineCompleta, fineVeloce;
    std::vector<std::string> notaEntrambi, notaPrecompresso, notaAcciaio;
    std::string erroreCopia;
    std::string nonCompletata;                                  ///< the log's last line when a step failed
    std::string nonFinitaNuova, nonFinitaCompleta, nonFinitaVeloce;  ///< the final box's first line then
    std::string fileNonScritti, altriFile, vediRegistro, logNonScritto;
    std::string fileMancanti;  ///< the final box's list of the suite's files the media lack
    std::string cartellaNonScrivibile, nienteModificato;  ///< the target cannot be written
    /// The target's path goes through a link or folder another user could change.
    std::string percorsoAltrui, nienteCambiato;
};

/// The table of one language.
const TestiSetup& Testi(bool italiano);

}  // namespace setup
