// What the first-phase steps of the verification run share while they visit
// one sample section of a precast beam: the section, the prestressing lists,
// the stress parameters and the increments of the prestress that the later
// steps of the same section read.
#pragma once

#include "kolv/engine/MaterialiCalcolo.h"
#include "kolv/geometry/SezioneCorrente.h"

#include <string>
#include <vector>

namespace kolv {

struct LavoroSezioneFase1 {
    /// The section at the abscissa: as the driver built it for t=0 (ducts of
    /// the post-tensioned tendons empty), then for lifting (tendons in place).
    SezioneCorrente Sezione;
    std::string Etichetta;  ///< the label of the section's messages
    /// The prestressing of the t=0 section split by steel (strands only).
    ListaPrecompressione Lista1, Lista2;
    /// Concrete reacts in tension; modular ratios of the bars and of the
    /// prestressing steels 1 and other in force at the section.
    bool Trazione = false;
    double Rs = 15, Rp1 = 15, Rp2 = 15;
    std::vector<double> YGruppo;  ///< [strand group] ordinate at the section
    /// [item] stress increment of the prestress at the tendons' instant and
    /// after the slab cast, and the creep share up to the cast.
    std::vector<double> Delta1, Delta4, Gamma2;
    double Kappa5 = 0, Sigma05 = 0;  ///< stress plane at the end of the first phase
};

/// The stress plane of the section's concrete: sigma(y) = Sigma0 + Kappa y.
struct PianoTensioni {
    double Kappa = 0, Sigma0 = 0;
    double In(double y) const { return Sigma0 + Kappa * y; }
};

/// The initial strain of every prestressing layer of the section for the
/// bending searches: the strand layers (by strand group), then the tendon
/// layers (by tendon), from component `componente` of FlessioneSLUFase1_13;
/// one entry per layer (from 1), 0 for a layer of no item of the beam.
std::vector<double> PreDeformazioniStrati(const ProgettoKOLV& progetto, const RisultatiVerifiche& risultati, int trave,
                                          int sezione, const SezioneCorrente& s, int componente);

/// Reduction factor of every creep deformation.
constexpr double RiduzioneViscosita = 0.5;

/// Sizes the prestress working table of the run to every strand group, tendon
/// and first-phase section, all values 0.
void DimensionaTensioniCavi(const ProgettoKOLV& progetto, CalcoloKOLV& calcolo);

}  // namespace kolv
