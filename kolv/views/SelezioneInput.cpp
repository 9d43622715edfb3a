/*
 * Keeps the list of picked objects, splits object codes, finds the outline a drawing left for a
 * label, and draws, picks and marks labels through those outlines. Point and window picking both
 * walk the result labels through PerEtichetteDiagramma, which asks ContornoDiEtichetta for each
 * outline; the window pick then passes each hit to CommutaSelezione and marks it with
 * PoligonoTraslato. Outlines hold points 1..N with slot 0 unused, so a label can be hit once its
 * outline has been filled. The marks are XOR, so drawing one a second time removes it.
 */
#include "kolv/views/SelezioneInput.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/Geometria.h"
#include "foundation/Initiera.h"

namespace kolv {

int CommutaSelezione(OggettiSelezionati& selezione, int tipo, int indice) {
    auto& v = selezione.Oggetti;
    const auto trovato =
        std::find_if(v.begin(), v.end(), [&](const OggettoSelezionato& o) { return o.Tipo == tipo && o.Indice == indice; });
    if (trovato != v.end()) {
        v.erase(trovato);
        return 0;
    }
    // The search comes first, so a full list can still lose an entry; with 100 stored, only a new
    // pair is refused.
    if (selezione.N() >= OggettiSelezionati::Massimo) {
        suite::Bip();
        return -1;
    }
    v.push_back({tipo, indice});
    return selezione.N();
}

// Subtracting 1 first keeps group 70 with its own beam: code 70 gives beam 1, group 70, and code
// 71 gives beam 2, group 1.
void DecodificaIndiceBarra(int codice, int& trave, int& gruppo) {
    trave = (codice - 1) / 70 + 1;
    gruppo = (codice - 1) % 70 + 1;
}

void DecodificaIndiceCavoA(int codice, int& trave, int& cavo) {
    // The sign is dropped before the split by tens: -13 gives c = 13, hence beam 2, tendon 3.
    const int c = std::abs(codice);
    trave = (c - 1) / 10 + 1;
    cavo = (c - 1) % 10 + 1;
}

std::string ElencoInteri(std::span<const int> valori, int k) {
    std::string testo = " ";
    // Slot 0 is skipped and k is cut to the last slot: values 9, 4, 7 with k = 2 or more give "
    // 4,7", and k = 0 gives the blank alone.
    for (int i = 1; i <= k && i < static_cast<int>(valori.size()); ++i) {
        if (i > 1) testo += ",";
        testo += std::to_string(valori[static_cast<std::size_t>(i)]);
    }
    return testo;
}

namespace {

template <class A>
ContornoEtichetta* Voce(A& a, int i) {
    return i >= 0 && i < static_cast<int>(a.size()) ? &a[static_cast<std::size_t>(i)] : nullptr;
}

// The outline's points 1..N as spans for the geometry helpers.
bool Valido(const ContornoEtichetta* c) { return c != nullptr && c->N > 0 && c->N < static_cast<int>(c->X.size()); }

}  // namespace

ContornoEtichetta* ContornoDiEtichetta(ArchivioEtichette& a, int tipo, int indice) {
    BoxEtichetteInput& in = a.Input;
    switch (tipo) {
    case 700: return Voce(in.BarrePrefLongitudinale, indice);
    case 701: return Voce(in.BarreGettoLongitudinale, indice);
    case 702: return Voce(in.BarrePrefSezione, indice);
    case 703: return Voce(in.BarreGettoSezione, indice);
    case 704: return Voce(in.GruppiTrefoli, indice);
    case 705:
    case 706: return Voce(in.Cavi, indice);
    case 11: return Voce(a.Diagramma.Utente, indice);
    // Indices 0..10 address the first set and 100..110 the second; 11..99 fall outside the first
    // array and give null.
    case 12: return indice >= 100 ? Voce(a.Diagramma.Automatiche[1], indice - 100) : Voce(a.Diagramma.Automatiche[0], indice);
    default: break;
    }
    // Kinds 1..6 live in the frame store, which may be absent; the kinds handled above work
    // without it.
    if (a.Telaio == nullptr) return nullptr;
    TBoxCarichiTelaio& t = *a.Telaio;
    switch (tipo) {
    case 1: return Voce(t.Aste, indice);
    case 2: return Voce(t.CarichiDistribuiti, indice);
    case 3: return Voce(t.CarichiParziali, indice);
    case 4: return Voce(t.CarichiNodali, indice);
    case 5: return Voce(t.CarichiConcentrati, indice);
    case 6: return Voce(t.Coppie, indice);
    default: return nullptr;
    }
}

void PoligonoTraslato(suite::GrafA& g, std::span<const double> x, std::span<const double> y, int n, double dx,
                      double dy) {
    if (n < 1) return;
    std::vector<double> vx, vy;
    // The extra pass repeats point 1 to close the outline.
    for (int i = 1; i <= n + 1; ++i) {
        const int j = i <= n ? i : 1;
        const suite::PointD p = g.MondoAPixel(x[static_cast<std::size_t>(j)] + dx, y[static_cast<std::size_t>(j)] + dy);
        vx.push_back(p.x), vy.push_back(p.y);
    }
    g.SpessorePenna(1);
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePenna(~suite::Bianco);  // XOR with white inverts what lies beneath
    g.ColorePennello(0xFFFFFFFFu);
    g.Poligono(vx, vy);
}

void SagomaTrascinata(suite::GrafA& g, ArchivioEtichette& archivio, int strumento, int tipo, int indice, double dx,
                      double dy) {
    const bool famigliaInput = (tipo >= 1 && tipo <= 6) || (tipo >= 700 && tipo <= 706);
    const bool famigliaDiagramma = tipo == 11 || tipo == 12;
    if (StrumentoEtichette(strumento) ? !famigliaInput : !famigliaDiagramma) return;
    const ContornoEtichetta* c = ContornoDiEtichetta(archivio, tipo, indice);
    if (!Valido(c)) return;
    PoligonoTraslato(g, c->X, c->Y, c->N, dx, dy);
}

void CancellaEtichetta(EtichetteUtenteDiagrammaLista& e, int k) {
    if (k < 1 || k > e.N) return;
    // With N = 4 and k = 2, labels 3 and 4 move to 2 and 3. The stored outlines are not touched
    // here and keep the numbering from before the removal.
    for (int i = k; i < e.N; ++i) e.Etichette[static_cast<std::size_t>(i)] = e.Etichette[static_cast<std::size_t>(i) + 1];
    --e.N;
}

namespace {

// Calls visita(tipo, indice, contorno) for every drawn label of the results
// diagrams in picking order; stops when it returns true.
template <class F>
void PerEtichetteDiagramma(ArchivioEtichette& a, const EtichetteUtenteDiagrammaLista& utente, int nAutomatiche,
                           F visita) {
    for (int i = 1; i <= std::min(utente.N, 50); ++i) {
        ContornoEtichetta* c = ContornoDiEtichetta(a, 11, i);
        if (Valido(c) && visita(11, i, *c)) return;
    }
    // The two automatic sets are visited in turn, 0, 100, 1, 101 and so on, which decides between
    // overlapping labels.
    for (int i = 0; i <= std::min(nAutomatiche, 10); ++i)
        for (int j = 0; j <= 1; ++j) {
            ContornoEtichetta* c = ContornoDiEtichetta(a, 12, i + 100 * j);
            if (Valido(c) && visita(12, i + 100 * j, *c)) return;
        }
}

}  // namespace

OggettoSelezionato EtichettaInPunto(ArchivioEtichette& archivio, const EtichetteUtenteDiagrammaLista& utente,
                                    int nAutomatiche, int strumento, double x, double y) {
    OggettoSelezionato trovato;
    if (strumento != 7) return trovato;
    PerEtichetteDiagramma(archivio, utente, nAutomatiche, [&](int tipo, int indice, const ContornoEtichetta& c) {
        if (!suite::PuntoInPoligono(c.N, c.X, c.Y, x, y)) return false;
        trovato = {tipo, indice};
        return true;
    });
    return trovato;
}

void EtichetteInFinestra(suite::GrafA& g, OggettiSelezionati& selezione, ArchivioEtichette& archivio,
                         const EtichetteUtenteDiagrammaLista& utente, int nAutomatiche, int strumento, int modo,
                         double x1, double y1, double x2, double y2) {
    if (strumento != 71) return;
    PerEtichetteDiagramma(archivio, utente, nAutomatiche, [&](int tipo, int indice, const ContornoEtichetta& c) {
        // A removal returns 0 and is also redrawn, which wipes its earlier mark; a refusal returns
        // -1 and draws nothing.
        if (suite::PuntiInRettangolo(c.N, c.X, c.Y, x1, y1, x2, y2, modo) &&
            CommutaSelezione(selezione, tipo, indice) >= 0)
            PoligonoTraslato(g, c.X, c.Y, c.N, 0, 0);
        return false;
    });
}

}  // namespace kolv
