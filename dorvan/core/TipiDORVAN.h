// Small building blocks of the section-check program's data: the dynamic
// arrays of the material laws and the bounded tables of the check.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace dorvan {

/// Dynamic arrays of the material laws: zero-based, zero-filled when they grow.
using TDynDblArr = std::vector<double>;
using TDynStrArr = std::vector<std::string>;
using TDynDblArrArr = std::vector<TDynDblArr>;

/// A table of entries 0..Max whose storage grows with the entries written: a
/// write to entry i makes room up to i, a read of an entry never written gives
/// the entry's default. Entry 0 exists but the program uses 1..count. An index
/// outside 0..Max throws std::out_of_range: the bounds of the check are checks,
/// not reserved memory.
template <class T, int Max>
class Tabella {
public:
    static constexpr int Limite = Max;

    T& operator[](int i) {
        Controlla(i);
        if (static_cast<std::size_t>(i) >= voci_.size()) voci_.resize(static_cast<std::size_t>(i) + 1);
        return voci_[static_cast<std::size_t>(i)];
    }
    const T& operator[](int i) const {
        Controlla(i);
        return static_cast<std::size_t>(i) < voci_.size() ? voci_[static_cast<std::size_t>(i)] : Vuota();
    }
    /// Every entry back to its default; the storage is released.
    void Azzera() { std::vector<T>().swap(voci_); }
    /// Entries beyond n back to their default.
    void Tronca(int n) {
        if (n >= 0 && static_cast<std::size_t>(n) + 1 < voci_.size()) voci_.resize(static_cast<std::size_t>(n) + 1);
    }
    /// Calls f on the stored entries primo..ultimo (clipped to 0..Max); entries
    /// never written keep their default, so a change that leaves a default
    /// entry as it is needs not visit them.
    template <class F>
    void Modifica(int primo, int ultimo, F f) {
        const int fine = std::min({ultimo, Max, static_cast<int>(voci_.size()) - 1});
        for (int i = std::max(primo, 0); i <= fine; ++i) f(voci_[static_cast<std::size_t>(i)]);
    }
    /// Entries that hold storage (for the tests of the sizing).
    std::size_t Memorizzate() const { return voci_.size(); }

    /// Equal when every entry 0..Max reads the same.
    bool operator==(const Tabella& altra) const {
        const std::size_t n = std::max(voci_.size(), altra.voci_.size());
        for (std::size_t i = 0; i < n; ++i)
            if (!((*this)[static_cast<int>(i)] == altra[static_cast<int>(i)])) return false;
        return true;
    }

private:
    static void Controlla(int i) {
        if (i < 0 || i > Max) throw std::out_of_range("table index " + std::to_string(i));
    }
    static const T& Vuota() {
        static const T vuota{};
        return vuota;
    }
    std::vector<T> voci_;
};

}  // namespace dorvan
