// Where the extremes of each result lie (per load condition, structural element
// and quantity) and the ranges of six result families, for the drawings and the
// scales of the results window. Only the load conditions are ever filled: a
// lookup of a combination or a limit-state kind answers 0 (no extreme).
#pragma once

#include <array>
#include <vector>

#include "wolb/core/DatiPiastra.h"
#include "wolb/results/RisultatiVOMA.h"

namespace wolb {

/// Largest absolute value, minimum, maximum.
struct TIntervalloRisultato {
    double Assoluto = 0;   ///< the largest absolute value
    double Minimo = 0, Massimo = 0;
    bool operator==(const TIntervalloRisultato&) const = default;
};
using TabellaIntervalli = std::array<TIntervalloRisultato, MaxCondizioni + 1>;

class EstremiRisultati {
public:
    static constexpr int Famiglie = 4;     ///< 1 displacements, 2 resultants, 3 soil pressure
    static constexpr int Grandezze = 11;

    /// The node (families 1, 3) or element (family 2) of an extreme; 0 none.
    int EstremiElemento(int tipo, int caso, int famiglia, int grandezza, int strutturale, int maxmin) const;
    /// The point (family 2 quantities 0..5) or local node (6..10) of an extreme; 0 none or nodal.
    int EstremiPunto(int tipo, int caso, int famiglia, int grandezza, int strutturale, int maxmin) const;

    TabellaIntervalli IntervalloSpostamenti{}, IntervalloRotazioni{}, IntervalloMomenti{}, IntervalloTagli{},
        IntervalloPressioni{}, IntervalloReazioni{};

    /// Recomputes the positions from the store and the elements' structural
    /// elements, and the ranges of conditions 0..NumCondizioni.
    void CalcolaEstremi(const ProgettoPiastra& p, const RisultatiVOMA& r);

private:
    std::size_t Indice(int caso, int famiglia, int grandezza, int strutturale) const;
    bool Dentro(int tipo, int caso, int famiglia, int grandezza, int strutturale, int maxmin) const;

    int condizioni_ = 0, strutturali_ = 0;
    std::vector<std::array<int, 2>> elemento_, punto_;
};

}  // namespace wolb
