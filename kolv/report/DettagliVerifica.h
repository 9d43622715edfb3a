// The check details of one cross-section of the beam: the section at the
// abscissa last queried on the results diagram, with the check chapter of the
// kind shown (bending, shear, torsion), the stress limits of the concrete or of
// the steels, or the deflections, for the time shown, and the section's
// make-up. Written as RTF for the details window, through the report's frame
// and its safe writer.
#pragma once

#include <string>

#include "kolv/engine/ModelliFase.h"
#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

class RelazioneKOLV;

/// The details' file name, in the program's folder beside the preview's.
inline constexpr const char* NomeFileDettagliKOLV = "REL3KOLV.RTF";

/// What the details show: the diagram kind (0..8), its time code, the
/// abscissa and the name the kind's instant list gives the time (plain text;
/// empty for the kinds without one).
struct SelezioneDettagliKOLV {
    int Tipo = 0;
    int Tempo = 0;
    double X = 0;
    std::string NomeIstante;
};

/// The title of the details: "Sezione X=… - " and the instant's name (plain).
std::string TitoloDettagliVerifica(const ProgrammaKOLV& programma, const SelezioneDettagliKOLV& selezione);

/// Writes the details into `nomeFile`. A file that cannot be written is
/// reported ("KOLV - Impossibile scrivere il file …") and leaves the previous
/// one whole. Sets and returns EsitoOK.
bool DettagliVerifica(const std::string& nomeFile, const ProgrammaKOLV& programma, const CalcoloKOLV& calcolo,
                      const SelezioneDettagliKOLV& selezione);

/// The content of the details, inside the body group.
void ContenutoDettagliVerifica(RelazioneKOLV& r, const SelezioneDettagliKOLV& selezione);

}  // namespace kolv
