// The result store of the slab program: every result of every load condition
// after an analysis, read from the solver's result files and converted to the
// current units. The store keeps the counts it was sized with; every accessor
// answers 0 outside them, so results of another mesh are never read past their
// end.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/MemoriaGrande.h"
#include "wolb/core/DatiPiastra.h"

namespace wolb {

/// Mx, My, Mxy, Vx, Vy at a point.
using Sollecitazioni = std::array<double, 5>;

/// A table of every condition's results: tens of megabytes at the model's
/// limits, whose first filling would otherwise cost a page fault every 4 KiB.
template <class T>
using TabellaRisultati = std::vector<T, platform::AllocatoreGrande<T>>;

struct RisultatiVOMA {
    int NumCondizioni = 0, NumNodi = 0, NumElementi = 0;
    int NPuntiTotale = 0;         ///< integration points of all elements
    int NNodiElementiTotale = 0;  ///< element nodes of all elements
    std::vector<int> NumPunti;    ///< [elem] points of the element's rule
    std::vector<int> NumNodiEl;   ///< [elem] 6 or 8
    std::vector<int> PrimoPunto;  ///< [elem] global number of the element's point 1, less 1
    std::vector<int> PrimoNodoEl; ///< [elem] running number of the element's node 1, less 1
    std::vector<double> PuntoIntX, PuntoIntY;   ///< [k], k = 1..NPuntiTotale [L]

    // [cond * (NumNodi + 1) + node]
    TabellaRisultati<double> SpostamentoWz, RotazioneRx, RotazioneRy, ReazioneZ, ReazioneMx, ReazioneMy, PressioneSuolo;
    // [cond * (NPuntiTotale + 1) + k]
    TabellaRisultati<Sollecitazioni> SollecitazioniPunti;
    TabellaRisultati<double> MomentoM1, MomentoM2, AngoloAlfa;
    // [cond * (NNodiElementiTotale + 1) + running element node]
    TabellaRisultati<Sollecitazioni> SollecitazioniNodi;

    bool Nodo(int c, int n) const { return c >= 1 && c <= NumCondizioni && n >= 1 && n <= NumNodi; }
    bool Punto(int c, int e, int p) const {
        return c >= 1 && c <= NumCondizioni && e >= 1 && e <= NumElementi && p >= 1 && p <= NumPunti[std::size_t(e)];
    }
    bool NodoElemento(int c, int e, int n) const {
        return c >= 1 && c <= NumCondizioni && e >= 1 && e <= NumElementi && n >= 1 && n <= NumNodiEl[std::size_t(e)];
    }
    std::size_t IndiceNodo(int c, int n) const { return std::size_t(c) * std::size_t(NumNodi + 1) + std::size_t(n); }
    /// Global number of point p of element e.
    int PuntoIntIndice(int e, int p) const { return PrimoPunto[std::size_t(e)] + p; }
    std::size_t IndicePunto(int c, int e, int p) const {
        return std::size_t(c) * std::size_t(NPuntiTotale + 1) + std::size_t(PuntoIntIndice(e, p));
    }
    std::size_t IndiceNodoElemento(int c, int e, int n) const {
        return std::size_t(c) * std::size_t(NNodiElementiTotale + 1) + std::size_t(PrimoNodoEl[std::size_t(e)] + n);
    }

    /// A nodal result of condition c at node n; 0 outside the store.
    double Valore(const TabellaRisultati<double>& tabella, int c, int n) const {
        return Nodo(c, n) ? tabella[IndiceNodo(c, n)] : 0.0;
    }
    /// The resultants at point p of element e; zeros outside the store.
    Sollecitazioni Sforzi(int c, int e, int p) const {
        return Punto(c, e, p) ? SollecitazioniPunti[IndicePunto(c, e, p)] : Sollecitazioni{};
    }
    /// The smoothed resultants at local node n of element e; zeros outside the store.
    Sollecitazioni SforziNodo(int c, int e, int n) const {
        return NodoElemento(c, e, n) ? SollecitazioniNodi[IndiceNodoElemento(c, e, n)] : Sollecitazioni{};
    }
    /// M1, M2 or the angle at point p of element e; 0 outside the store.
    double ValorePunto(const TabellaRisultati<double>& tabella, int c, int e, int p) const {
        return Punto(c, e, p) ? tabella[IndicePunto(c, e, p)] : 0.0;
    }
};

/// Sizes the store exactly to the model and reads the result files of the
/// project folder `cartella` (ending in a separator) into it, in the current
/// units. Each file that cannot be opened, and each file with a record that
/// cannot be read, gives one box and leaves zeros where nothing was read;
/// OperazioneRiuscita() is false after any failure.
void LeggiRisultatiVOMA(const ProgettoPiastra& p, const std::string& cartella, RisultatiVOMA& r);

}  // namespace wolb
