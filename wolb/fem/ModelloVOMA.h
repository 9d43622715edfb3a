// The plate model file (.PBB): the solver's reader and the one writer of its
// layout, used by the model generator and the tests. The file holds base units
// whoever writes it.
#pragma once

#include <string>
#include <vector>

#include "wolb/fem/VOMAProg.h"

namespace wolb {

/// Banners of the two writers of the model file.
inline constexpr const char* BannerElementiProgramma = "****** ELEMENTS DEFINITION *******";
inline constexpr const char* BannerMaterialiProgramma = "******** MATERIALS PROPS *********";
inline constexpr const char* BannerElementiGeneratore = "******** ELEMS DEFINITION ********";
inline constexpr const char* BannerMaterialiGeneratore = "*********** MATERIALS ************";

/// Largest per-condition table a model file may ask for: C x (N + E).
inline constexpr long long MaxTabelleCondizione = 50'000'000;

/// Reads the model file into the solver data. With soloIntestazione only lines
/// 1 to 14. Sets OperazioneRiuscita and MessaggioCalcolo of the context and shows
/// its own error box; data read before an error stay in the arrays.
void LeggiModelloVOMA(DatiVOMA& d, ContestoVOMA& ctx, const std::string& nomeFile,
                      bool soloIntestazione);

/// Sizes the model arrays for the header counts (the records too), zeroed.
void DimensionaModello(DatiVOMA& d);

/// What tells the writers apart: the two banners, the count on line 7 and the
/// fourth integer of every element line.
struct DialettoModello {
    std::string BannerElementi = BannerElementiProgramma;
    std::string BannerMateriali = BannerMaterialiProgramma;
    int Riga7 = 0;
    std::vector<int> Strutturale;  ///< [1..E]; empty: 0 for every element

    /// The slab program's dialect: long banners, M on line 7, 0 on element lines.
    static DialettoModello Programma(int numMateriali);
    /// The generator's dialect: short banners, its piece count and piece numbers.
    static DialettoModello Generatore(int numPezzi, std::vector<int> pezzi);
};

/// Writes the model in the layout of the model file through the safe writer: a
/// failure leaves the previous file whole. Returns false on failure (the caller
/// shows its own text).
bool ScriviModelloFile(const DatiVOMA& d, const DialettoModello& dialetto,
                       const std::string& nomeFile);

}  // namespace wolb
