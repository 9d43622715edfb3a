// The extended calculation report: one numbered chapter that explains the
// structure, the codes and the method, lists the beam's data and derives the
// design strengths of its materials, then (in the chapters that follow the
// materials) the losses, the limit-state methods and the check results.
//
// The writer numbers its headings from the report's first chapter number N;
// StatoRelazioneEstesa carries what the chapters after the materials need to
// go on numbering.
#pragma once

#include <string>

#include "kolv/report/KOLVRTF.h"

namespace kolv {

/// The maker's credit line after the program's name, and the credit word
/// after each procedure label.
inline constexpr const char* CreditoProduttoreKOLV = "VUX - software per l'ingegneria strutturale";
inline constexpr const char* ParolaCreditoKOLV = "VUX";

/// The strengths of the two concretes the materials chapter derives, as
/// values (current units) and as the texts it prints (stress decimals).
struct ResistenzeCalcestruzzi {
    // Precast concrete: characteristic (28 days and at strand cutting),
    // design, and mean tensile strengths.
    double Fck = 0, Fckj = 0, Fcd = 0, Fcdj = 0, Fctm = 0, Fctmj = 0;
    // Cast concrete.
    double FckGetto = 0, FcdGetto = 0, FctmGetto = 0;
    std::string TestoFck, TestoFckj, TestoFcd, TestoFcdj, TestoFctm, TestoFctmj;
    std::string TestoFckGetto, TestoFcdGetto, TestoFctmGetto;
};
/// fck = 0.83 Rck, fcd = 0.7055 Rck / gamma_c (0.85 x 0.83 taken first),
/// fctm of the Eurocode's law, for both concretes.
ResistenzeCalcestruzzi CalcolaResistenze(const ProgettoKOLV& p, int decimaliPressioni);

/// The numbering state of the extended report when its materials chapter has
/// been written.
struct StatoRelazioneEstesa {
    std::string N = "1";  ///< the chapter number, the first part of every heading number
    /// The next sub-chapter number of N.3: after the materials it is the
    /// number of the prestress-losses sub-chapter (N.3.k), and the external
    /// forces take k + 1 whether the losses are written or not.
    int k = 2;
    /// The next sub-sub-chapter number inside the current N.3.k.
    int j = 1;
    bool Travi = false;  ///< the project has precast beams
    bool Getti = false;  ///< the project has cast-in-place parts
    ResistenzeCalcestruzzi Resistenze;
};

/// The state at the start of a report: N from the first chapter number, the
/// strengths computed.
StatoRelazioneEstesa InizioRelazioneEstesa(const RelazioneKOLV& r);
/// The chapter title, the introduction (N.1, N.2) and the structural data
/// (N.3 up to the reinforcement of the cast part); raises k past them.
void IntroduzioneDatiEstesa(RelazioneKOLV& r, StatoRelazioneEstesa& s);
/// The materials sub-chapter N.3.k; raises k.
void MaterialiEstesa(RelazioneKOLV& r, StatoRelazioneEstesa& s);

}  // namespace kolv
