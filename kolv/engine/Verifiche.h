// The checks of the precast beams after the phase models were built: one run
// of fixed stages that fills the result store, reports its findings to the
// message list and forces the busy animation at the stage boundaries.
//
// Each stage that another part of the engine fills is a function of its own
// below; until that part lands it does nothing, so the order, the stop rules
// and the progress calls hold already.
#pragma once

#include "kolv/engine/ModelliFase.h"
#include "kolv/engine/PrimaFase.h"
#include "kolv/geometry/SezioneCorrente.h"
#include "kolv/project/ProgettoKOLV.h"

#include <string>

namespace kolv {

/// Runs every check of the precast beams. CalcoloCompleto is true only when
/// every stage ran. Precondition: the phase models were built (ModelliGenerati).
void EseguiVerifiche(ProgrammaKOLV& programma, CalcoloKOLV& calcolo);

/// The data checks of the reinforcement of every beam and of the sample
/// abscissae; false after a stopping fault (its message sent).
bool ControllaDatiVerifiche(const ProgettoKOLV& progetto, const CalcoloKOLV& calcolo);

/// The label of the messages of a sample section at global abscissa x.
std::string EtichettaSezioneVerifica(double x);

/// What every second-phase step at sample section q starts from: the program,
/// the calculation, the section's abscissa and its message label.
struct SezioneFase2 {
    ProgrammaKOLV& programma;
    CalcoloKOLV& calcolo;
    int q;
    const ProgettoKOLV& p = programma.progetto;
    RisultatiVerifiche& r = calcolo.Verifiche;
    const std::size_t Q = static_cast<std::size_t>(q);
    const double x = r.XPuntiFase2[Q];
    const std::string etichetta = EtichettaSezioneVerifica(x);
};

// ---- First-phase tables and sample sections

/// Appends global abscissa x to the sample sections of beam i when it lies
/// within the range of the beam's two first-phase tables.
void AggiungiPuntoFase1(const ProgettoKOLV& progetto, RisultatiVerifiche& r, int i, double x);
/// Appends the start of beam i + x to the extra second-phase abscissae.
void AggiungiPuntoAggiuntivo(const ProgettoKOLV& progetto, RisultatiVerifiche& r, int i, double x);

// ---- Stages filled by other parts of the engine

/// Stage 4: the first-phase sample sections and table abscissae of beam i.
void PuntiCampioneFase1(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int i);
/// Stage 5, after the solves of beam i: its first-phase tables.
void CampionaTabelleFase1(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int i);
/// Stage 8: the effects of each strand group and tendon of beam i at its sections.
void EffettiCaviFase1(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int i);
/// Stage 9, per first-phase section p of beam i, in this order: the stresses
/// at the first-phase instants, those at the end of the first phase, the
/// ultimate checks and the deflections. `lavoro` carries the section (built
/// by the driver for t=0) and what the steps hand on.
void TensioniFase1Sezione(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int i, int p, LavoroSezioneFase1& lavoro);
void CaduteFase1Sezione(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int i, int p, LavoroSezioneFase1& lavoro);
void VerificheSLUFase1Sezione(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int i, int p,
                              LavoroSezioneFase1& lavoro);
void DeformazioniFase1Sezione(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int i, int p);
/// Stage 9, after the sections of beam i: its deflections relative to the
/// supports, its shortening and end rotations.
void DeformazioniFase1(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int i);
/// Stage 10: the second-phase sample sections (before the arrays are sized).
void PuntiCampioneFase2(ProgrammaKOLV& programma, CalcoloKOLV& calcolo);
/// Stage 11, after the solve of the final model: its forces at the sections.
void SollecitazioniFase2Punti(ProgrammaKOLV& programma, CalcoloKOLV& calcolo);
/// Stage 12, per second-phase section q: post-tensioning and restraint change.
void StatoDopoPostTensione(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int q);
/// Stage 13, per second-phase section q: the second-phase checks, in two halves.
void VerificheFase2SezioneA(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int q);
void VerificheFase2SezioneB(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int q);
/// Stage 14: the displacements and rotations at the supports at every stage.
void SpostamentiAppoggiFase2(ProgrammaKOLV& programma, CalcoloKOLV& calcolo);
/// Stage 14: the first and last second-phase section of each span, the first
/// two fields of the span's record in the project.
void IndiciCampateVerifica(ProgrammaKOLV& programma, CalcoloKOLV& calcolo);
/// Stage 14: the envelopes of the diagrams.
void CalcolaInviluppi(ProgrammaKOLV& programma, CalcoloKOLV& calcolo);

}  // namespace kolv
