/*
 * Copies the section editor's active outline into the check data, cutting it into two casts at one
 * vertex. The size test comes before the first write, so a refused outline changes nothing. The
 * split index s is worked out once and then drives both the vertices and the ends of the dimension
 * lines, which keeps their numbering in step. Arrays are filled from index 1, and entries beyond
 * the new counts keep their earlier values.
 */
#include "dorvan/input/SezioneGenerata.h"

#include <algorithm>
#include <vector>

#include "foundation/Numeri.h"

namespace dorvan {

void PrendiSezioneGenerata(const sections::SectionEditorState& stato, DatiVerifica& v) {
    const sections::ActiveSection& a = stato.SezioneAttiva;
    const int n = a.NVerticiSezione;
    if (n > MaxVertici) return;
    v.GenerazioneSez1.Tipo = a.TipoSezione;
    v.GenerazioneSez1.Nome = a.NomeSezione;
    for (int i = 1; i <= NumeroParametriGenerazione; ++i)
        v.GenerazioneSez1.Parametri[static_cast<std::size_t>(i)] = a.ParametriSezione[static_cast<std::size_t>(i)];
    // Kind 11 with its sixth parameter 2 hands over its end section.
    const bool testata = a.TipoSezione == 11 && a.ParametriSezione[6] == 2;
    const std::vector<double>& xs = testata ? stato.XTestata : a.XSezione;
    const std::vector<double>& ys = testata ? stato.YTestata : a.YSezione;
    // The count n comes from the active section even when the end section's arrays are read, so an
    // index past their end gives 0 instead of reading outside them.
    auto coordinata = [](const std::vector<double>& c, int i) {
        return i >= 0 && i < static_cast<int>(c.size()) ? c[static_cast<std::size_t>(i)] : 0.0;
    };
    // A split below 0 would number section 2 past its arrays: the outline
    // then goes to section 2 whole, as with 0.
    const int s = std::clamp(static_cast<int>(suite::Arrotonda(a.ParametriSezione[9])), 0, n + 1);
    // With n = 8 and s = 5, section 1 gets 4 vertices and section 2 gets 3. With s = n + 1 the
    // whole outline is section 1, and the second count is held at 0.
    v.NVerticiSez1 = std::max(s - 1, 0);
    v.NVerticiSez2 = std::max(n - s, 0);
    for (int i = 1; i <= n; ++i) {
        if (i < s) {
            v.XVerticiSez1[static_cast<std::size_t>(i)] = coordinata(xs, i);
            v.YVerticiSez1[static_cast<std::size_t>(i)] = coordinata(ys, i);
        } else if (i > s) {
            v.XVerticiSez2[static_cast<std::size_t>(i - s)] = coordinata(xs, i);
            v.YVerticiSez2[static_cast<std::size_t>(i - s)] = coordinata(ys, i);
        }
    }
    // Dimension lines follow their vertices into section 2; one that ends on
    // the dropped vertex s has nothing to measure.
    std::vector<sections::DimensionLine> quote = a.Dimensions();
    if (testata) {
        // Element 0 is a filler, because the loop below starts at 1.
        quote.assign(1, {});
        for (int q = 1; q <= stato.NQuoteTestata; ++q)
            quote.push_back({stato.QuotaVerticeITestata[static_cast<std::size_t>(q)],
                             stato.QuotaVerticeJTestata[static_cast<std::size_t>(q)],
                             stato.QuotaTipoTestata[static_cast<std::size_t>(q)],
                             stato.QuotaScostamentoTestata[static_cast<std::size_t>(q)]});
    }
    v.NQuotature = 0;
    // With s = 5, end 7 becomes element 2 of kind 6 and end 3 stays element 3 of kind 1.
    auto estremo = [s](int j, int& elemento, int& tipo) {
        if (j == s) return false;
        elemento = j > s ? j - s : j;
        tipo = j > s ? 6 : 1;
        return true;
    };
    for (std::size_t q = 1; q < quote.size() && v.NQuotature < MaxQuotature; ++q) {
        Quotatura d;
        if (!estremo(quote[q].I, d.Elemento1, d.Tipo1) || !estremo(quote[q].J, d.Elemento2, d.Tipo2)) continue;
        d.Direzione = quote[q].Tipo;
        d.Offset = quote[q].Scostamento;
        // The count grows only once both ends are accepted, so the kept lines are numbered from 1
        // without gaps.
        v.Quotature[static_cast<std::size_t>(++v.NQuotature)] = d;
    }
    const int tipo = a.TipoSezione;
    v.MaterialeSez1.ReagenteTrazione = tipo == 8 || tipo == 10 || tipo == 11;
}

}  // namespace dorvan
