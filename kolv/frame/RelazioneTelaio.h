// The calculation report of one solved plane-frame model ("RELAZIONE DI
// CALCOLO"), written as an RTF document: title block, general data, geometry,
// members and sections, loads, load classification, combinations, and for each
// combination kind the displacements, internal forces, envelopes, singular
// points and extremes.
#pragma once

#include <array>
#include <string>

#include "foundation/GeneralProcRTF.h"
#include "kolv/frame/RisolviTelaio.h"

namespace kolv {

struct TdatiGOLP;

/// What the report takes from the program around the model: the decimals of
/// the preferences, the suite settings it prints and the name lists.
struct ImpostazioniRelazioneTelaio {
    int DecimaliLunghezze = 2;       ///< lengths, abscissae; areas ×2, inertias ×3, moduli E
    int DecimaliPressioni = 2;       ///< Winkler moduli, contact pressures
    int DecimaliCarichiLineari = 2;  ///< line loads
    int DecimaliForzeMomenti = 2;    ///< forces, moments, reactions
    int DecimaliAngoli = 5;          ///< rotations
    int DecimaliSpostamenti = 4;     ///< translations

    std::string NomeSocieta;         ///< page header (plain text)
    std::string TitoloApplicazione;  ///< page footer and general data (plain text)
    std::string NomeFileProgetto;    ///< printed in the general data (plain text)
    int UnitaNonUsate = 0;           ///< bit k: unit kind k left out of the footer legend
    suite::FontRelazioneRTF FontRelazione;
    std::array<std::string, 4> NomiNorme;     ///< design-code names by index (plain text)
    std::array<std::string, 9> NomiTipiComb;  ///< combination-kind names, [0] "no combinations"
    std::array<std::string, 6> NomiAzioni;    ///< fixed action kinds 0..5
    /// Date and time as the system shows them; empty: the current ones in the
    /// C library's formats.
    std::string Data, Ora;
    /// Unit factors and message list of the envelope searches (their messages
    /// join the calculation messages).
    ContestoTelaio Contesto;
    /// When set, the headings written, for the preview window's index; not owned.
    suite::ReportChapters* Capitoli = nullptr;
};

/// The settings the report reads from the suite (company, title, units, design
/// codes) and the program's name lists through the numbered-text lookup. The
/// decimals, font and project name keep their defaults for the caller to set.
ImpostazioniRelazioneTelaio ImpostazioniRelazioneDaSuite();

/// Writes the report of `modello` into the file `nomeFile` ("REL1TEL.RTF", in
/// any case, is the preview form with fixed-pitch tables). Returns true when the
/// report was written and closed. A file that cannot be created is reported to
/// the user ("Impossibile scrivere il file") and gives false; any other
/// failure gives false and leaves no partial file.
bool RelazioneTelaio(const TdatiGOLP& modello, const std::string& nomeFile,
                     const ImpostazioniRelazioneTelaio& impostazioni);

/// The same into a document the caller holds (its TestoFissoRTF chooses the form).
void RelazioneTelaio(const TdatiGOLP& modello, suite::DocumentoRTF& documento,
                     const ImpostazioniRelazioneTelaio& impostazioni);

}  // namespace kolv
