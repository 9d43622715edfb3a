// The results of the precast-beam checks: every array the verification run
// writes and the results window and the report read.
//
// Indexing: beams 1..NPref, tendons of a beam 1..nt (strand groups first, then
// the beam's post-tensioned tendons), sample sections from 1; entry 0 of every
// index is allocated and unused. A per-tendon index gives an inner array to
// entries 1..nt only, entry 0 stays empty. Records hold components 1..c as
// elements 0..c-1. Members of a numbered group (TensioniFase1_1 ..
// TensioniFase1_10) are the entries 1..10 of one array named after the group.
//
// Re-sizing keeps every element that exists before and after and starts new
// ones at 0; nothing is cleared between runs unless a stage says so.
#pragma once

#include "kolv/project/ProgettoKOLV.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace kolv {

/// What a stored result holds where the stress search of its section did not
/// converge: the search's message is listed, and the value is never shown or
/// printed as a number (diagrams leave it out, tables print a mark).
inline constexpr double NonConvergente = std::numeric_limits<double>::quiet_NaN();
inline bool Convergente(double v) { return !std::isnan(v); }
/// The larger and the smaller of two results; not converged when either is.
inline double MassimoRisultati(double a, double b) {
    return Convergente(a) && Convergente(b) ? (a < b ? b : a) : NonConvergente;
}
inline double MinimoRisultati(double a, double b) {
    return Convergente(a) && Convergente(b) ? (b < a ? b : a) : NonConvergente;
}
/// The mark shown and printed instead of a value that did not converge.
inline constexpr std::string_view SegnoNonConvergente = "n.c.";
/// The short note that explains the mark.
std::string NotaNonConvergente();
/// A result in fixed notation (`cifre` wide, `decimali` decimals), the mark
/// for a value that did not converge.
std::string TestoRisultato(double v, int cifre, int decimali);

using R3 = std::array<double, 3>;
using R4 = std::array<double, 4>;
using R5 = std::array<double, 5>;
using R6 = std::array<double, 6>;

template <class T>
using Lista = std::vector<T>;
template <class T>
using Lista2 = std::vector<std::vector<T>>;
template <class T>
using Lista3 = std::vector<std::vector<std::vector<T>>>;

/// Members 1..N of a group (entry 0 unused).
template <class T, int N>
using Gruppo = std::array<T, N + 1>;

struct RisultatiVerifiche {
    // Sample sections.
    Lista<int> NPuntiFase1;            ///< [beam]
    Lista2<double> XPuntiFase1;        ///< [beam][p] ascending global abscissae
    Lista2<int> TipoPuntiFase1;        ///< [beam][p]
    int NPuntiFase2 = 0;
    Lista<double> XPuntiFase2;         ///< [q]
    Lista<int> TipoPuntiFase2, PrefPuntiFase2;  ///< [q]
    int NPuntiAggiuntiviFase2 = 0;
    Lista<double> XPuntiAggiuntiviFase2;  ///< extra second-phase abscissae, from 1
    /// The report lists the times of the second phase: its forces were
    /// computed, not given by the user.
    bool NTempiRelazione = false;

    // Losses.
    Lista2<R5> RitiroCavi, RilassamentoCavi;  ///< [beam][k]
    Lista3<R4> CaduteCaviPunti;               ///< [beam][k][p]
    Lista2<double> CaduteCaviValori;          ///< [beam][k]
    Lista<double> RitiroCaviB, RilassamentoCaviB, CaduteCaviB;  ///< [tendon B]

    // First phase.
    Gruppo<Lista3<double>, 5> ValoriFase1Punti;      ///< [beam][k][p]
    Gruppo<Lista2<R6>, 10> TensioniFase1;            ///< [beam][p]
    Gruppo<Lista3<R6>, 4> TensioniAcciaiFase1;       ///< 1, 2 [beam][bar group][p]; 3, 4 [beam][k][p]
    Lista2<double> SpostamentiFase1_1;               ///< [beam][p]
    Gruppo<Lista<R6>, 4> SpostamentiFase1;           ///< 2..4 [beam]
    Gruppo<Lista2<double>, 12> SollecitazioniFase1;  ///< [beam][p]
    Gruppo<Lista2<R4>, 12> FlessioneSLUFase1;        ///< [beam][p]
    Lista3<R3> FlessioneSLUFase1_13;                 ///< [beam][k][p]
    Gruppo<Lista2<R4>, 15> TaglioSLUFase1;           ///< [beam][p]
    Lista3<double> FlessioneSLUFase2_4;              ///< [beam][k][p], sized with the first phase

    // Second phase.
    Gruppo<Lista<R5>, 16> TensioniFase2;             ///< [q]
    Gruppo<Lista<R5>, 4> SpostamentiFase2;           ///< 1, 2 [q]; 3, 4 [support]
    Gruppo<Lista2<R5>, 4> TensioniAcciaiFase2;       ///< 1, 2 [bar group][q]; 3, 4 [cast bar group][q]
    Lista<double> TensioniAcciaiFase2_5;             ///< [q]
    Gruppo<Lista3<R5>, 7> TensioniAcciaiFase2Cavi;   ///< 6, 7 [beam][k][q]
    Gruppo<Lista2<R5>, 9> TensioniAcciaiFase2CaviB;  ///< 8, 9 [tendon B][q]
    Gruppo<Lista3<double>, 7> FlessioneSLUFase2Cavi;   ///< 1, 5, 7 [beam][k][q]
    Gruppo<Lista2<double>, 8> FlessioneSLUFase2CaviB;  ///< 2, 6, 8 [tendon B][q]
    Lista<int> FlessioneSLUFase2_3;                  ///< [q]
    Gruppo<Lista<double>, 21> SollecitazioniFase2;   ///< [q]
    Gruppo<Lista<R3>, 36> TaglioTorsioneFase2;       ///< [q]
    Lista<int> TaglioTorsioneFase2_37;               ///< [q]
    Gruppo<Lista<double>, 8> InterfacciaGettiRis;    ///< [q]
};

/// nt of beam b: its strand groups and post-tensioned tendons.
int NumeroCaviTrave(const ProgettoKOLV& progetto, int b);

/// Stage 3: the first-phase section counts and abscissa lists to NPref + 1
/// entries; the extra second-phase abscissae emptied.
void DimensionaPuntiCampione(const ProgettoKOLV& progetto, RisultatiVerifiche& r);

/// Stage 6: the loss arrays; component 2 of every CaduteCaviPunti element is
/// set to 0.
void DimensionaCadute(const ProgettoKOLV& progetto, RisultatiVerifiche& r);

/// Stage 7: every first-phase array, for NPuntiFase1 sections of each beam.
void DimensionaFase1(const ProgettoKOLV& progetto, RisultatiVerifiche& r);

/// Stage 10: every second-phase array, for NPuntiFase2 sections.
void DimensionaFase2(const ProgettoKOLV& progetto, RisultatiVerifiche& r);

}  // namespace kolv
