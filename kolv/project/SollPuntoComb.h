// The internal forces the user gives per second-phase combination and sample
// point: ten values per (combination, point), the maximum (or only) envelope in
// values 1..5 and the minimum envelope in values 6..10, each set in the order
// bending moment [F·L], shear [F], torsion [F·L], axial force [F], deflection [L].
//
// Up to 1000 combinations by 5000 points would be 400 MB if reserved whole, so
// the table holds memory only for what has been written: one block of values per
// combination and set, created by the first write into it. Reading a value that
// was never written gives 0, as a cleared table would.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace kolv {

class TabellaSollPuntoComb {
public:
    static constexpr int MaxCombinazioni = 1000;  ///< combinations 1..1000
    static constexpr int MaxPunti = 5000;         ///< sample points 1..5000
    static constexpr int ValoriPerSet = 5;        ///< M, V, T, N, f
    static constexpr int NumeroValori = 10;       ///< two sets of five

    /// Value k (1..10) of combination c (0..1000) at point p (0..5000).
    /// Indexes out of range throw std::out_of_range.
    double Valore(int k, int c, int p) const;
    /// The five values of set s (0 the maximum, 1 the minimum envelope) of
    /// combination c at point p, or nullptr where none was written (they read 0).
    /// Unchecked, for lookups whose indexes come from the counts: s 0..1,
    /// c 0..1000, p 0..5000.
    const double* ValoriPunto(int s, int c, int p) const {
        if (c >= static_cast<int>(righe_.size())) return nullptr;
        const std::vector<double>& blocco = righe_[static_cast<std::size_t>(c)].set[static_cast<std::size_t>(s)];
        const std::size_t i = static_cast<std::size_t>(p) * ValoriPerSet;
        return i + ValoriPerSet <= blocco.size() ? blocco.data() + i : nullptr;
    }
    /// The values of set s (0..1) of combination c as written: point p's five at
    /// p * 5 .. p * 5 + 4, points beyond the span read 0. Unchecked like ValoriPunto.
    std::span<const double> BloccoSet(int s, int c) const {
        if (c >= static_cast<int>(righe_.size())) return {};
        return righe_[static_cast<std::size_t>(c)].set[static_cast<std::size_t>(s)];
    }
    /// Value k (1..10) of combination c (0..1000) at the points 0..size - 1 of
    /// `destinazione` (at most 5001), unwritten ones 0: Valore for a whole column.
    void LeggiValori(int k, int c, std::span<double> destinazione) const;
    /// Writes value k of combination c at point p, creating its block when needed.
    void Imposta(int k, int c, int p, double valore);

    /// Announces the size the data will have (for instance right after a file gave
    /// the counts), so that blocks created later hold exactly points 0..nPunti and
    /// existing blocks of combinations 1..nCombinazioni grow to it. Never shrinks.
    void Prevedi(int nCombinazioni, int nPunti);
    /// Releases every value: the table reads 0 everywhere.
    void Svuota();

    /// Multiplies the first five values of every point 1..nPunti of every
    /// combination 1..nCombinazioni by `fattori`[0..4], and the second five by the
    /// same factors. Unwritten blocks stay unwritten (they hold zeros).
    void Scala(int nCombinazioni, int nPunti, const std::array<double, ValoriPerSet>& fattori);

    /// Same values everywhere (an unwritten value counts as 0).
    bool operator==(const TabellaSollPuntoComb& altra) const;

    /// Bytes held for values (the blocks' capacity), for memory checks.
    std::size_t ByteOccupati() const;

private:
    struct Riga {
        std::array<std::vector<double>, 2> set;  // [set] -> (point * 5 + value)
    };
    static void ControllaIndici(int k, int c, int p);
    void Cresci(std::vector<double>& blocco, int p) const;

    std::vector<Riga> righe_;  // by combination
    int puntiPrevisti_ = 0;
};

}  // namespace kolv
