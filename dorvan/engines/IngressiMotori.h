// What the engines take from the check: the joined outline of both casts, the
// joined bar list, the actions of one combination, the outline cut at a
// level; and the deletions of vertices and bars with the dimension lines that
// refer to them. Arrays are 1-based.
#pragma once

#include <string>
#include <vector>

#include "dorvan/core/DatiVerifica.h"

namespace dorvan {

/// The outline of both casts as one list.
struct PoligonoUnito {
    int N = 0;                 ///< points 1..N
    int Chiusura = 0;          ///< closing index of section 1: points up to it are section 1's
    std::vector<double> X{0.0}, Y{0.0};
};

/// Section 1, closed when section 2 follows (its first vertex appended when
/// the last differs), then section 2 closed likewise. Without section 2 the
/// outline stays open and the closing index is p + 1; with p = 0 it is 0.
PoligonoUnito UnisciPoligoniSezione(const DatiVerifica& v);

/// The seams of the closed outline 1..n: element i (1..n) is true when the
/// edge from point i to the next one (point n back to point 1) is run again
/// the other way. A seam joins a hole or a second outline to the walk and
/// bounds no material.
std::vector<bool> LatiDiCucitura(int n, const double* X, const double* Y);

/// Type A bars 1..nA, then type B bars 1..m - nA (m = nA + nB when type B bars
/// are used, else nA).
struct ArmatureUnite {
    int N = 0;
    std::vector<double> X{0.0}, Y{0.0}, Area{0.0}, Diametro{0.0};
};
ArmatureUnite UnisciArmature(const DatiVerifica& v);

/// The actions of one combination in the joint numbering: -k ultimate k, 0..rare
/// count the rare ones, then frequent, then quasi-permanent.
struct AzioniCombinazione {
    double N = 0, X = 0, Y = 0, Mx = 0, My = 0;
    double LimiteFessure = 0;  ///< crack-width limit [L]; 0 for rare and ultimate
    std::string Descrizione;
    /// The moments about the centre of the axes that every check uses: N at
    /// (X, Y) adds N Y about x and takes N X from the moment about y (a
    /// compression at +x bends as a positive My).
    double MxTotale() const { return Mx + N * Y; }
    double MyTotale() const { return My - N * X; }
};
AzioniCombinazione DatiCombinazione(const DatiVerifica& v, int k);

/// A closed polygon with one value a point, with its crossings of y = h
/// inserted (value 0) after the point they follow.
struct PoligonoValori {
    int N = 0;
    std::vector<double> X{0.0}, Y{0.0}, V{0.0};
};
PoligonoValori InserisciInterzurivovQuota(const PoligonoValori& p, double h);

/// Deletes vertex i of section 1 (kind 1) or 2 (kind 6), then the dimension
/// lines that end on it.
void EliminaVertice(DatiVerifica& v, int i, int tipo);
/// Deletes bar i of type A (kind 2) or B (kind 4) with its label, then the
/// dimension lines that end on it.
void EliminaArmatura(DatiVerifica& v, int i, int tipo);
/// Deletes the dimension lines with an end on (i, kind) and renumbers the ends
/// of that kind after i.
void EliminaQuotatureElemento(DatiVerifica& v, int i, int tipo);

}  // namespace dorvan
