/*
 * Rebuilds the default dimension lines of a project and the element tables of its frame models.
 * The dimension builders reset their list's count and append through NuovaQuota until the list is
 * full, so lines added earlier take precedence. The element builders do the same with NCampate and
 * Aggiungi, merging members into chains except in the second phase. Longitudinal offsets and
 * element levels scale with the X extent in EstensioniModello, which must be up to date first.
 */
#include "kolv/geometry/QuoteElementi.h"

#include "foundation/Numeri.h"
#include "foundation/Testi.h"

#include <algorithm>
#include <string>

namespace kolv {

namespace {

// Appends a line unless the list is full.
QuotaUtente* NuovaQuota(ListaQuoteUtente& lista) {
    if (lista.N >= MaxQuoteUtente) return nullptr;
    QuotaUtente& q = lista.Quote[++lista.N];
    // Resetting N leaves old entries in place, so the slot is cleared here; otherwise a line added
    // without Text would keep an earlier one's.
    q = QuotaUtente{};
    return &q;
}

void Estremo(QuotaUtente& q, int lato, int tipo, int elemento, int sotto, int punto) {
    q.Ends[lato] = {tipo, elemento, sotto, punto};
}

template <std::size_t N>
void QuoteTratti(ListaQuoteUtente& lista, int nElementi, const std::array<int, N>& nTratti,
                 const std::array<UpTo<ListaTratto, MaxTratti>, N>& liste, int tipo) {
    // Entry 0 is unused, so N - 1 is the last valid index even when the project's count is larger.
    for (int i = 1; i <= std::min<int>(nElementi, static_cast<int>(N) - 1); ++i)
        for (int j = 1; j <= std::clamp(nTratti[i], 0, MaxTratti); ++j) {
            const ListaTratto& l = liste[i][j];
            for (int k = 1; k <= std::clamp(l.N, 0, MaxQuoteTratto); ++k) {
                QuotaUtente* q = NuovaQuota(lista);
                if (!q) return;
                const QuotaTratto& t = l.Quote[k];
                Estremo(*q, 0, tipo, i, j, t.Vertice1);
                Estremo(*q, 1, tipo, i, j, t.Vertice2);
                q->Mode = t.Modo;
                q->Offset = t.Distanza;
            }
        }
}

double DecimoEstensione(const ProgettoKOLV& p, double frazione) {
    return (p.EstensioniModello[EstMaxX] - p.EstensioniModello[EstMinX]) * frazione;
}

}  // namespace

void QuoteDefaultTrasversale(ProgettoKOLV& p) {
    ListaQuoteUtente& lista = p.QuoteUtente[2];
    lista.N = 0;
    QuoteTratti(lista, p.NPref, p.NTrattiPref, p.ListeTrattoPref, 1);
    QuoteTratti(lista, p.NGetti, p.NTrattiGetto, p.ListeTrattoGetto, 5);
}

void QuoteDefaultLongitudinale(ProgettoKOLV& p, double base) {
    ListaQuoteUtente& lista = p.QuoteUtente[1];
    lista.N = 0;
    const double h = DecimoEstensione(p, 0.1);
    const int npref = std::clamp(p.NPref, 0, MaxPref), nappoggi = std::clamp(p.NAppoggi, 0, MaxAppoggi);
    for (int i = 1; i <= npref; ++i) {
        if (npref == 1) {
            QuotaUtente* q = NuovaQuota(lista);
            if (!q) return;
            Estremo(*q, 0, 1, i, 1, 1);
            Estremo(*q, 1, 8, i, 0, 0);
            q->Offset = -h / 2;
        }
        QuotaUtente* q = NuovaQuota(lista);
        if (!q) return;
        Estremo(*q, 0, 1, i, 1, 1);
        // The negated segment count denotes the far end of the last segment, as opposed to segment
        // 1 at the beam's start.
        Estremo(*q, 1, 1, i, -p.NTrattiPref[i], 1);
        // Cancels the first vertex's height above base, so vertex level plus offset is base - h /
        // 2 for each beam: with h = 2, base = 0 and a vertex at 0.5, the offset is -1.5 and the
        // sum -1.
        q->Offset = -h / 2 - (p.VerticiPref[i][1][1].Z + p.OrigineAssiPref[i].Z - base);
        q->Text = suite::TestoNumerato("0989L trave") + " = ";
    }
    for (int n = 1; n <= nappoggi - 1; ++n) {
        QuotaUtente* q = NuovaQuota(lista);
        if (!q) return;
        Estremo(*q, 0, 8, n, 0, 0);
        Estremo(*q, 1, 8, n + 1, 0, 0);
        q->Offset = -h;
        // With fewer than three supports there is a single span, so its label needs no number.
        q->Text = nappoggi < 3 ? suite::TestoNumerato("0990luce") + " = "
                               : suite::TestoNumerato("0253campata") + " " + suite::InteroFile(n) + " = ";
    }
    if (npref == 1 && nappoggi > 0) {
        QuotaUtente* q = NuovaQuota(lista);
        if (!q) return;
        Estremo(*q, 0, 8, nappoggi, 0, 0);
        Estremo(*q, 1, 1, 1, -p.NTrattiPref[1], 1);
        q->Offset = -h / 2;
    }
}

namespace {

bool Aggiungi(TdatiGOLP& t, int primo, int ultimo, double quota) {
    if (t.NCampate >= MaxCampateTelaio) return false;
    const int k = ++t.NCampate;
    t.NodoInizCampata[k] = primo;
    t.NodoFinCampata[k] = ultimo;
    t.DatoCampata[k] = 0;
    t.QuotaCampata[k] = quota;
    return true;
}

}  // namespace

// Members must be numbered consecutively along the beam, since the link between NodoJ[c] and
// NodoI[c + 1] is not checked. With five members and a support only at the end of member 2, c
// stops at 2, then at 5, giving chains 1-2 and 3-5.
void ElementiStrutturaliCatena(TdatiGOLP& t, double d) {
    t.NCampate = 0;
    const int m = std::clamp(t.NAste, 0, MaxAsteTelaio);
    for (int s = 1; s <= m;) {
        int c = s;
        while (c < m) {
            const int j = t.NodoJ[c];
            if (t.VincoloYNodo[j] != 0 || t.MollaYNodo[j] != 0) break;
            ++c;
        }
        const int primo = t.NodoI[s];
        if (!Aggiungi(t, primo, t.NodoJ[c], -t.YNodo[primo] - d)) return;
        s = c + 1;
    }
}

void ElementiStrutturaliFase1(ProgrammaKOLV& prog, int a) {
    ElementiStrutturaliCatena(prog.modelli.ModelliFase1T0[a], DecimoEstensione(prog.progetto, 0.05));
}

void ElementiStrutturaliGetto(ProgrammaKOLV& prog, int a) {
    ElementiStrutturaliCatena(prog.modelli.ModelliGettoSoletta[a], DecimoEstensione(prog.progetto, 0.05));
}

void ElementiStrutturaliSollevamento(ProgrammaKOLV& prog, int a) {
    ElementiStrutturaliCatena(prog.modelli.ModelliSollevamento[a], DecimoEstensione(prog.progetto, 0.05));
}

void ElementiStrutturaliFase2(ProgrammaKOLV& prog) {
    TdatiGOLP& t = prog.modelli.ModelloFase2;
    const double d = DecimoEstensione(prog.progetto, 0.05);
    t.NCampate = 0;
    for (int m = 1; m <= std::clamp(t.NAste, 0, MaxAsteTelaio); ++m) {
        const int i = t.NodoI[m], j = t.NodoJ[m];
        // Equal X at both nodes marks a vertical member, which gets no element; the comparison is
        // exact.
        if (t.XNodo[i] == t.XNodo[j]) continue;
        if (!Aggiungi(t, i, j, -d - t.YNodo[i])) return;
    }
}

}  // namespace kolv
