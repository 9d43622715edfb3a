// The rules of the second-phase combinations window, apart from its widgets:
// the working copy of one kind's combinations, new and delete within the
// project's 1000 combinations, the reading of a value cell, the envelope of a
// column with its "max"/"min" markers, and the merge of the copy back into the
// project's list on OK.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

/// One combination of the copy: values [k 0..9][p 0..NPuntiCampione], the
/// maximum set M V T N f at k = 0..4 and the minimum set at k = 5..9.
///
/// A thousand combinations at 5000 points are 400 MB, so the copy takes a
/// combination's values only at its first change: until then they are read
/// from the project's table (Origine), or are zeros for a new entry.
struct CombinazioneLocale {
    std::string Descrizione;
    int Applicazione = 3;   ///< 1 permanent, 2 instantaneous at the day, 3 active at t = inf.
    bool Inviluppo = true;  ///< maximum and minimum sets given apart
    /// Own values; all empty while the combination reads through.
    std::array<std::vector<double>, TabellaSollPuntoComb::NumeroValori> Valori;
    const TabellaSollPuntoComb* Sorgente = nullptr;  ///< the project's table, while reading through
    int Origine = 0;  ///< the project's combination read through; 0 none (zeros)
    int NPunti = 0;   ///< points 1..NPunti taken when the values are made own

    bool Propri() const { return !Valori[0].empty(); }
    /// Value k (0..9) at point p (0..NPunti).
    double Valore(int k, int p) const;
    /// Takes the values as own (from the project or zeros); nothing when done.
    void RendiPropri();
};

/// The combinations of one kind while the window is open.
struct CopiaCombinazioni {
    int Tipo = 0;            ///< 1..8
    int NPunti = 0;          ///< NPuntiCampione at opening
    int NApertura = 0;       ///< the kind's count at opening
    int AltriTipi = 0;       ///< the project's count less the kind's, at opening
    std::vector<CombinazioneLocale> Voci;  ///< local 1..n at 0..n-1

    int N() const { return static_cast<int>(Voci.size()); }
    CombinazioneLocale& operator[](int i) { return Voci[static_cast<std::size_t>(i - 1)]; }
    const CombinazioneLocale& operator[](int i) const { return Voci[static_cast<std::size_t>(i - 1)]; }
};

CopiaCombinazioni CopiaDelTipo(const ProgettoKOLV& progetto, int tipo);

/// "Nuova combinazione": a new entry right after `corrente` (at 1 when the
/// copy is empty) and its index, or 0 when the project would pass its 1000
/// combinations (the caller beeps).
int NuovaCombinazione(CopiaCombinazioni& copia, int corrente);
/// "Cancella combinazione": removes `corrente`; the new current index, or -1
/// when the copy is empty (the caller beeps).
int CancellaCombinazione(CopiaCombinazioni& copia, int corrente);

/// A value cell: empty, one blank or a lone "-" read 0; nullopt when the text
/// is not a number.
std::optional<double> ValoreCella(std::string_view testo);
/// Stores component `componente` (0..4) of point p as read with set `set`
/// shown (0 maximum, 1 minimum): without the envelope flag into both sets.
/// The combination's values become its own first.
void ScriviValore(CombinazioneLocale& c, int componente, int p, int set, double valore);

/// Minimum and maximum at every point over both sets of every combination,
/// both starting at 0, and the rows of the markers (0 none).
struct InviluppoColonna {
    std::vector<double> Minimo, Massimo;  ///< [0..NPunti + 1]
    int RigaMassimo = 0;
    int RigaMinimo = 0;
};
/// `componente` 0..4 (M, V, T, N, f); markers only when the two points differ.
InviluppoColonna CalcolaInviluppoColonna(const CopiaCombinazioni& copia, int componente);

/// Writes the copy into the project's list: the kind's k-th combination takes
/// local entry k in place, the kind's surplus ones are removed (later ones move
/// down), extra entries are appended with the kind. Values beyond the sample
/// points are never touched. Entries still reading through from the place they
/// go back to leave their values there as they are.
void ScriviCombinazioni(ProgettoKOLV& progetto, const CopiaCombinazioni& copia);

}  // namespace kolv
