// Internal forces and displacements along a member of a solved frame model.
//
// Each routine takes member m, condition c, n stations x[1..n] (any order) and
// writes results[1..n] (index 0 untouched). Moment positive when it stretches
// the fibre on the local -y side, shear V = dM/dx, normal force positive in
// tension, displacements along global X and Y. Only the loads of member m in
// condition c enter (through the model's per-member load index); nodal loads
// and settlements act through the end forces.
//
// A member on a Winkler foundation holds the constants C1..C4 of its deflection
// in TI, MI, TJ, MJ: its moment, shear and deflection come from that exact
// deflection (M = EJ·w'', V = EJ·w''' in the sign convention above).
#pragma once

#include "kolv/frame/TdatiGOLP.h"

namespace kolv {

void MomentoAsta(int m, int c, int n, const double* x, double* M, const TdatiGOLP& t);
void TaglioAsta(int m, int c, int n, const double* x, double* V, const TdatiGOLP& t);
void SforzoNormaleAsta(int m, int c, int n, const double* x, double* N, const TdatiGOLP& t);
/// DX, DY: global displacement of the point of the member axis at each
/// station; P (contact pressure) is filled with zeros.
void SpostamentoAsta(int m, int c, int n, const double* x, double* DX, double* DY, double* P, const TdatiGOLP& t);

}  // namespace kolv
