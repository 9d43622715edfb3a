// What the results diagrams read of a calculation: the two ordinates of a
// diagram at an abscissa, the limit values of the checks at an abscissa, and
// the envelopes and axis ranges of every diagram over the elements of the
// beam line.
#pragma once

#include "kolv/engine/RisultatiVerifiche.h"
#include "kolv/geometry/CatalogoDiagrammi.h"
#include "kolv/project/ProgettoKOLV.h"

#include <array>
#include <vector>

namespace kolv {

/// [instant position][row position] of one element of one diagram kind.
using TabellaInviluppo = std::array<std::array<double, MaxRigheDiagramma>, MaxTempiDiagramma>;

/// The envelopes of the diagrams. Elements are the spans of the beam line at
/// second-phase instants and the precast beams of the same number at
/// first-phase instants; there are as many as the larger of the two counts.
struct InviluppiDiagrammi {
    int NCampateInviluppo = 0;  ///< spans: supports - 1
    /// [kind][element - 1] greatest (smallest) value; -1e30 (+1e30) when
    /// nothing was merged.
    std::array<std::vector<TabellaInviluppo>, NumeroTipiDiagramma> InviluppoMax, InviluppoMin;
    /// [kind][element] (element from 1, entry 0 unused) the abscissa of the
    /// stored greatest (smallest) diagram value.
    std::array<std::vector<TabellaInviluppo>, NumeroTipiDiagramma> AscisseInviluppoMax, AscisseInviluppoMin;
    std::array<double, NumeroTipiDiagramma> ScalaDiagrammiMin{}, ScalaDiagrammiMax{};
    /// The number of elements the arrays hold.
    int Elementi() const { return static_cast<int>(InviluppoMax[0].size()); }
};

/// The element of the second-phase stress and deflection records that a
/// time code reads: 1 for 6, 2 for 603, 3 for 604, 4 for 605, 0 for any other.
int RecordFase2(int tempo);

/// The greatest and smallest value of diagram kind `tipo` for time code
/// `tempo` and row code `riga` at abscissa x, interpolated between the sample
/// sections that enclose x, the search starting from section `inizio`. A case
/// with no value leaves vmax and vmin as they were.
void ValoreDiagramma(const ProgrammaKOLV& programma, const RisultatiVerifiche& r, int tipo, int tempo, int riga,
                     int inizio, double x, double& vmax, double& vmin);

/// The lower and upper limit of the check of diagram kind `tipo` at abscissa
/// x, for instant (or time code) `istante` and row `riga`; `sintetico` names
/// the summary steel rows. Both are 0 where no rule applies. The section
/// search starts at `inizio`.
void TensioniSezione(const ProgettoKOLV& progetto, const RisultatiVerifiche& r, int tipo, int istante, int riga,
                     double& inferiore, double& superiore, bool sintetico, double x, int inizio);

/// Rebuilds the lists of every diagram kind (resetting a chosen instant or row
/// no longer offered), the envelopes with the check limits, and the scales.
void CalcolaInviluppi(ProgrammaKOLV& programma, const RisultatiVerifiche& r, CatalogoDiagrammi& catalogo,
                      InviluppiDiagrammi& inviluppi);

}  // namespace kolv
