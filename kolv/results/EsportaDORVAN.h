// The hand-over of a cross-section of the beam to the section-check program:
// a complete check file of that program with the section's concrete,
// reinforcement, materials and, for an instant of the calculation, the
// actions at the abscissa. Written in base units (centimetre, newton).
#pragma once

#include <array>
#include <string>

#include "kolv/engine/RisultatiVerifiche.h"
#include "kolv/geometry/SezioneCorrente.h"
#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

/// The file the section-check program opens as a new check.
inline constexpr const char* FileSezioneDORVAN = "DORVAN.GU_";

/// Entries 1..14 of the parabola-rectangle law of a concrete of strength f
/// (base units); entry 0 is 0.
std::array<double, 15> LeggeCalcestruzzo(double f);
/// Entries 1..17 of the symmetric elastic-plastic law of a steel of strength f.
std::array<double, 18> LeggeAcciaio(double f);

/// The strand items of a section composed by the calculation (one per strand
/// group and template level, or deviated group, with the area of its bonded
/// strands after the transfer and sheathing rules) made the section's
/// strands, all at Y = 0: the section-check program sees each level's
/// resultant. The calculation fills only the items, and the export writes
/// the strands.
void TrefoliDaLivelli(SezioneCorrente& sezione);

/// What the export reads beside the project: the section composed by the
/// caller, the sample sections and stresses of the last checks, the kind of
/// diagram whose instant `c` names.
struct DatiEsportazione {
    const ProgrammaKOLV& programma;
    const RisultatiVerifiche& risultati;
    const SezioneCorrente& sezione;
    int tipoDiagramma = 0;
};

/// Writes the file; c < 0 exports no actions. At a first-phase instant the
/// stress law already holds the instant's loads, so the service combinations
/// go with no actions, and at lifting and transport, which keep no law, they
/// are left out; the ultimate ones always carry theirs. Sets and returns the
/// shared EsitoOK; a failed write beeps and shows the error.
bool EsportaSezioneDORVAN(const DatiEsportazione& dati, const std::string& nome, const std::string& titolo, int c,
                          double x);

}  // namespace kolv
