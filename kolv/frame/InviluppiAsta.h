// Combination values and envelopes along a member of a solved frame model, and
// the singular points of an envelope curve: its ends, its local extremes and
// the zero crossings of the moment envelope.
//
// Quantity codes q: 0 moment, 1 shear, 2 normal force, 3 displacement across
// the member, 4 contact pressure (zero). Combinations of kind k: with
// NormativaModello ≠ 0 the combinations 1..NCombinazioniTipo[k] of kind k,
// otherwise the free combinations 1..NCombinazioniUtente.
#pragma once

#include "kolv/frame/RisolviTelaio.h"
#include "kolv/frame/TdatiGOLP.h"

#include <array>

namespace kolv {

constexpr int MaxPuntiSingolari = 10;

/// A caller-owned list of singular points; a search appends to it.
struct PuntiSingolari {
    int N = 0;                                         ///< points held, 0..10
    std::array<double, MaxPuntiSingolari + 1> X{};     ///< [1..N] abscissae
    std::array<double, MaxPuntiSingolari + 1> Valore{};
    std::array<int, MaxPuntiSingolari + 1> Combinazione{};
};

/// Values of quantity q for combination j of kind k at stations x[1..n].
void ValoreCombinazioneAsta(int q, int m, int j, int n, int k, const double* x, double* valori, const TdatiGOLP& t);

/// Envelope of the combinations of kind k at x[1..n]: maxima and minima with
/// the combination of each (ties keep the earlier combination). With no
/// combination the maxima stay -1e30, the minima +1e30 and the combinations 0.
void InviluppoAsta(int q, int m, int n, int k, const double* x, double* massimi, double* minimi, int* combMassimi,
                   int* combMinimi, const TdatiGOLP& t);

/// Appends one point, or, with the list full, reports it (with `messaggi`),
/// halves the search fraction `frazione` and sets `stato` to 1 (restart) or 2
/// (give up, the fraction fell below 1).
void RegistraPuntoSingolare(int combinazione, bool messaggi, PuntiSingolari& punti, double x, double valore,
                            double& frazione, int& stato, const ContestoTelaio& ctx);

/// Appends the end points and local extremes of the envelope curve of q
/// (curva 1 the maxima, else the minima) along member m. Returns false when
/// the model's FrazioneRicercaMax is not a positive number (nothing searched;
/// a message with `messaggi`).
bool PuntiEstremiInviluppo(int q, int m, int curva, int k, bool messaggi, PuntiSingolari& punti, const TdatiGOLP& t,
                           const ContestoTelaio& ctx);

/// Appends the zero crossings of the moment envelope curve (q is not used).
bool ZeriInviluppo(int q, int m, int curva, int k, bool messaggi, PuntiSingolari& punti, const TdatiGOLP& t,
                   const ContestoTelaio& ctx);

}  // namespace kolv
