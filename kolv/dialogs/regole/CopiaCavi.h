// The working copy of the post-tensioned tendons dialog and of its path
// dialogs: one row per tendon with its path and generation stretches; for the
// tendons of the precast beams (set A) the rows of all beams one after the
// other, beam by beam, so inserting or deleting in one beam moves the later
// beams' rows with everything they hold.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

constexpr int InsiemeCaviA = 1;  ///< tendons of the precast beams
constexpr int InsiemeCaviB = 2;  ///< tendons of the second-phase structure
constexpr int MaxRigheCopiaCavi = 200;

struct RigaCavo {
    CavoPosteso Cavo;
    EtichettaElemento Etichetta;  ///< its label, moved with it
    TracciatoCavo Tracciato;
    GenerazioneCavo Tratti;
};

struct CopiaCavi {
    int Insieme = InsiemeCaviB;
    std::vector<RigaCavo> Righe = std::vector<RigaCavo>(MaxRigheCopiaCavi + 1);
    /// Tendons per block: per precast beam for set A, block 1 for set B.
    UpTo<int, MaxPref> Blocchi{};

    /// Rows before block b (set B: none).
    int Scostamento(int b) const;
    /// Rows of all blocks.
    int Totale() const;
    /// The working-copy row of grid row r of block b.
    RigaCavo& Riga(int b, int r) { return Righe[static_cast<std::size_t>(Scostamento(b) + r)]; }
    /// Tendons a block may hold: 10 a precast beam, 20 for set B.
    int Massimo() const { return Insieme == InsiemeCaviA ? MaxCaviA : MaxCaviB; }
};

/// Fills the copy from the project's tendons of set `insieme`.
void CaricaCopiaCavi(const ProgettoKOLV& p, int insieme, CopiaCavi& c);
/// Writes the copy back to the project's tendons of its set.
void SalvaCopiaCavi(const CopiaCavi& c, ProgettoKOLV& p);

/// A new tendon: the catalogue's second strand type, steel 1, jacking side 1,
/// friction 0.3 per radian and wobble 0.0001 rad per base length unit in the
/// current units (factors recomputed first), labels and distributed forces
/// on, no path and no stretch.
RigaCavo CavoNuovo(const ImpostazioniKOLV& impostazioni);

/// Inserts a new tendon before grid row a of block b (a = count + 1 appends);
/// false, with nothing changed, when the block is full.
bool InserisciCavo(CopiaCavi& c, int b, int a, const RigaCavo& nuovo);
/// Deletes grid row a of block b; false when there is no such row.
bool CancellaCavo(CopiaCavi& c, int b, int a);

/// The paths copied from the tendons grid, kept for the program's run.
struct AppuntiTracciati {
    static constexpr int Massimo = 20;
    struct Voce {
        TracciatoCavo Tracciato;
        GenerazioneCavo Tratti;
    };
    std::vector<Voce> Voci;  ///< at most 20, top row first
};

/// Copies the paths and stretches of grid rows da..a of block b (only the
/// tendons the block holds, at most 20) in place of what the clipboard held.
void CopiaTracciati(const CopiaCavi& c, int b, int da, int a, AppuntiTracciati& appunti);

/// Pastes paths as a text pasted at grid cell (colonna, riga) of block b
/// walks the grid: line k covers its cells from `colonna` on, and where that
/// reaches the path column on a tendon of the block, the tendon takes entry k
/// of the clipboard. Lines beyond the block's tendons or the clipboard's
/// entries assign nothing. Returns the tendons changed.
int IncollaTracciati(CopiaCavi& c, int b, int colonna, int riga, std::string_view testo, int colonnaTracciato,
                     const AppuntiTracciati& appunti);

}  // namespace kolv
