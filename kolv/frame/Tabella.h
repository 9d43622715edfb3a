// A bounded table of the frame model whose storage follows the data.
//
// The model's tables have fixed index ranges 0..Max (200 members, 1000 partial
// loads, ...), but a typical phase model uses a handful of entries, and a
// program keeps dozens of models. A Tabella behaves like the fixed array: any
// index 0..Max may be read or written, and an entry never written reads as the
// table's default. It only allocates the pages of entries up to the highest one
// written.
//
// Entries live in fixed-size pages that never move once allocated, so a
// reference to an entry stays valid while other entries are written: in
// `t[i] = t[j]` the write to i may allocate, and j must still be there.
// An index outside 0..Max is a programming error and throws std::out_of_range.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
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

    Tabella(const Tabella& altra) : predefinito_(altra.predefinito_), alto_(altra.alto_) {
        pagine_.reserve(altra.pagine_.size());
        for (const auto& p : altra.pagine_) pagine_.push_back(std::make_unique<Pagina>(*p));
    }
    /// A table moved from is empty: every entry reads as its default, which it keeps.
    Tabella(Tabella&& altra) noexcept(std::is_nothrow_copy_constructible_v<T>)
        : predefinito_(altra.predefinito_), pagine_(std::move(altra.pagine_)),
          alto_(std::exchange(altra.alto_, 0)) {
        altra.pagine_.clear();
    }
    Tabella& operator=(const Tabella& altra) {
        if (this != &altra) {
            Tabella copia(altra);
            *this = std::move(copia);
        }
        return *this;
    }
    Tabella& operator=(Tabella&& altra) noexcept(std::is_nothrow_copy_assignable_v<T>) {
        if (this != &altra) {
            predefinito_ = altra.predefinito_;
            pagine_ = std::move(altra.pagine_);
            altra.pagine_.clear();
            alto_ = std::exchange(altra.alto_, 0);
        }
        return *this;
    }

    T& operator[](int i) {
        const auto u = static_cast<unsigned>(i);
        if (u >= static_cast<unsigned>(alto_)) {
            Controlla(i);
            // New pages are appended; the pages already there stay where they are.
            while (pagine_.size() <= u / Righe) {
                auto p = std::make_unique<Pagina>();
                for (Cella& c : *p) c.v = predefinito_;
                pagine_.push_back(std::move(p));
            }
            alto_ = i + 1;
        }
        return (*pagine_[u / Righe])[u % Righe].v;
    }
    const T& operator[](int i) const {
        const auto u = static_cast<unsigned>(i);
        if (u < static_cast<unsigned>(alto_)) return (*pagine_[u / Righe])[u % Righe].v;
        Controlla(i);
        return predefinito_;
    }

    /// Every entry back to the default; the storage is released.
    void Azzera() {
        pagine_.clear();
        pagine_.shrink_to_fit();
        alto_ = 0;
    }
    /// Number of entries in use (index of the highest written + 1).
    int Allocate() const { return alto_; }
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
    // Small pages keep the saving of allocating only what is used.
    static constexpr unsigned Righe = 16;
    using Pagina = std::array<Cella, Righe>;

    static void Controlla(int i) {
        if (i < 0 || i > Max)
            throw std::out_of_range("frame model table index " + std::to_string(i) + " outside 0.." +
                                    std::to_string(Max));
    }

    T predefinito_{};
    std::vector<std::unique_ptr<Pagina>> pagine_;
    int alto_ = 0;
};

}  // namespace kolv
