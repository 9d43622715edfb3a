// How the chapter writers read the result store: bounds-checked elements
// (an index beyond the store ends the report instead of reading outside it)
// and linear interpolation between two samples.
#pragma once

#include <stdexcept>
#include <vector>

#include "foundation/Geometria.h"
#include "kolv/engine/RisultatiVerifiche.h"

namespace kolv::lettura {

/// Element i of a store list.
template <class V>
const typename V::value_type& At(const V& v, int i) {
    if (i < 0 || i >= static_cast<int>(v.size())) throw std::out_of_range("result store of the report");
    return v[static_cast<std::size_t>(i)];
}

/// The value of a per-sample list at x, between samples i1 and i2.
inline double I(const Lista<double>& a, int i1, int i2, double x1, double x2, double x) {
    return suite::Interpola(At(a, i1), At(a, i2), x1, x2, x);
}
/// Field `campo` of a per-sample list of records at x.
template <class R>
double I(const Lista<R>& a, int campo, int i1, int i2, double x1, double x2, double x) {
    return suite::Interpola(At(At(a, i1), campo), At(At(a, i2), campo), x1, x2, x);
}

/// The sample interval of x on ascending abscissae X[1..n]: i2 the first
/// sample with x <= X[i2] (the last when none), raised to 2; i1 = i2 - 1.
/// A single sample is both ends.
struct Intervallo {
    int i1 = 0, i2 = 0;
    double x1 = 0, x2 = 0;
};
inline Intervallo IntervalloCampioni(const Lista<double>& X, int n, double x) {
    if (n < 1 || static_cast<int>(X.size()) <= n) throw std::out_of_range("sample sections of the report");
    if (n == 1) return {1, 1, X[1], X[1]};
    int i = 1;
    while (i < n && x > X[static_cast<std::size_t>(i)]) ++i;
    if (i == 1) i = 2;
    return {i - 1, i, X[static_cast<std::size_t>(i - 1)], X[static_cast<std::size_t>(i)]};
}

}  // namespace kolv::lettura
