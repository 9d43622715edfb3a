// A bounded table of the frame model whose storage follows the data.
//
// The model's tables have fixed index ranges 0..Max (200 members, 1000 partial
// loads, ...), but a typical phase model uses a handful of entries, and a
// program keeps dozens of models. A Tabella behaves like the fixed array: any
// index 0..Max may be read or written, and an entry never written reads as the
// table's default. It only allocates the entries up to the highest one written.
// An index outside 0..Max is a programming error and throws std::out_of_range.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kolv {

template <class T, int Max>
class Tabella {
public:
    static constexpr int Limite = Max;  ///< highest valid index

    Tabella() = default;
    /// A table whose unwritten entries read as `predefinito`.
    explicit Tabella(T predefinito) : predefinito_(std::move(predefinito)) {}

    T& operator[](int i) {
        if (static_cast<unsigned>(i) >= celle_.size()) {
            Controlla(i);
            celle_.resize(static_cast<std::size_t>(i) + 1, Cella{predefinito_});
        }
        return celle_[static_cast<std::size_t>(i)].v;
    }
    const T& operator[](int i) const {
        if (static_cast<unsigned>(i) < celle_.size()) return celle_[static_cast<std::size_t>(i)].v;
        Controlla(i);
        return predefinito_;
    }

    /// Every entry back to the default; the storage is released.
    void Azzera() {
        celle_.clear();
        celle_.shrink_to_fit();
    }
    /// Number of entries held in memory (index of the highest written + 1).
    int Allocate() const { return static_cast<int>(celle_.size()); }
    const T& Predefinito() const { return predefinito_; }

    bool operator==(const Tabella& altra) const {
        const int n = std::max(Allocate(), altra.Allocate());
        for (int i = 0; i < n; ++i)
            if (!((*this)[i] == altra[i])) return false;
        return predefinito_ == altra.predefinito_;
    }

private:
    // A wrapper so that a table of bool hands out real bool references.
    struct Cella {
        T v;
    };

    static void Controlla(int i) {
        if (i < 0 || i > Max)
            throw std::out_of_range("frame model table index " + std::to_string(i) + " outside 0.." +
                                    std::to_string(Max));
    }

    T predefinito_{};
    std::vector<Cella> celle_;
};

}  // namespace kolv
