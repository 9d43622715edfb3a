// What the second-phase stages of the verification run share: the items of a
// precast beam with their steel, the first load condition of the second-phase
// tendons in the final model, the creep share these stages use, and the
// stages that run after the loops over the sections.
#pragma once

#include "kolv/engine/ModelliFase.h"
#include "kolv/engine/PrimaFase.h"
#include "kolv/geometry/SezioneCorrente.h"
#include "kolv/project/ProgettoKOLV.h"

#include <array>
#include <vector>

namespace kolv {

/// The initial tension, the steel and its modulus of item k of beam b: strand
/// groups 1..G, then the beam's post-tensioned tendons.
struct VoceTrave {
    double Sigma0 = 0, Ep = 0;
    int Acciaio = 0;
};
VoceTrave VoceDellaTrave(const ProgettoKOLV& progetto, int b, int k);

/// The elastic modulus of prestressing steel `acciaio`, 0 for none.
double ModuloAcciaioPrec(const ProgettoKOLV& progetto, int acciaio);

/// The load condition of the first second-phase tendon in the final model:
/// conditions 1 and 2, then one per strand group and tendon of every beam.
int PrimaCondizioneCaviB(const ProgettoKOLV& progetto);

/// The axial force, moment and shear in the frame of the beam line and the
/// vertical displacement of condition `cond` at distance d along member m of
/// a solved model; false when there is no such condition or member.
struct EffettiSezione {
    double N = 0, M = 0, V = 0, Spostamento = 0;
};
bool EffettiCondizione(const TdatiGOLP& t, int m, double d, int cond, EffettiSezione& e);

/// The creep share of the second-phase stages: the long-term share after the
/// first 28 days following the slab cast, the period these stages cover.
inline double QuotaViscositaSecondaFase(const CalcoloKOLV& calcolo) { return calcolo.CRest; }

/// After the restraint change at every section: the creep loss ratio it
/// causes in every strand group and tendon of the beams and in every
/// second-phase tendon.
void CaduteCambioVincoli(ProgrammaKOLV& programma, CalcoloKOLV& calcolo);

/// Whether the concretes of a second-phase section react in tension and the
/// modular ratios that follow: precast when its axial force nPref or the
/// section's n is compressive, cast part when n is, each only where the
/// project allows it; the ratios of the run when either reacts, else 15.
struct RapportiSezione {
    bool ReagentePref = false, ReagenteGetto = false;
    double ns = 15, np1 = 15, np2 = 15;
};
RapportiSezione RapportiSezioneFase2(const ProgettoKOLV& progetto, const CalcoloKOLV& calcolo, double nPref, double n);

/// The shear-torsion term of a section with no resistance under an action:
/// a failure, shown as a utilisation well above 1 that keeps the diagram
/// scales readable.
constexpr double UtilizzazioneSenzaResistenza = 10;
/// |action / resistance|; with no resistance 0 without an action, else
/// UtilizzazioneSenzaResistenza.
double TermineInterazione(double azione, double resistenza);

/// What a second-phase stage update reads of the section being checked and
/// what it gives back.
struct LavoroStadioFase2 {
    int Trave = 0;    ///< the precast beam of the section, 0 for none
    int Sezione = 0;  ///< the second-phase section
    PianoTensioni IncMax, IncMin;  ///< the increments of the two branches
    bool Getto = false;  ///< a cast part is present
    bool ReagentePref = false, ReagenteGetto = false;
    double nc = 1, ns = 15, np1 = 15, np2 = 15;
    const SezioneCorrente* Sezione2 = nullptr;  ///< fibres, bars and tendon list
    /// [strand group] the group's working first-phase stress, negative where
    /// the group is not active.
    std::vector<double> SigmaFase1;

    /// Fibre values per branch: 0 top and 1 bottom of the precast beam, 2 top
    /// and 3 bottom of the cast part.
    std::array<double, 4> FibreMax{}, FibreMin{};
    /// [item] the stress increment of each strand group (1..G) and of each
    /// tendon of the section's list (G + i), per branch.
    std::vector<double> VoceMax, VoceMin;
};

/// Moves the section's stress planes from stage component j (1 or 2) to stage
/// k (2..5) by the increments, and gives the fibre values and the steel
/// increments of the stage. Strand groups, like tendons, receive the stage
/// increment only: the caller adds it to their previous stress.
void TensioniStadioFase2(const ProgettoKOLV& progetto, RisultatiVerifiche& r, LavoroStadioFase2& w, int k, int j);

}  // namespace kolv
