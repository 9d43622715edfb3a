/*
 * Converts a section between its numeric record and the texts of the form's cells, in both
 * directions, and can replace its outline with imported points. Going back to numbers, an optional
 * check runs first and reports the first bad cell before the section is touched; the conversion
 * itself then reads unreadable numbers as zero. Rows of text count from 0 while the section's
 * arrays count from 1, so each copy shifts the index by one.
 */
#include "zurivov/ZURIVOVControlli.h"

#include <algorithm>
#include <optional>

#include "foundation/GeneralProc.h"
#include "foundation/Numeri.h"

namespace zurivov {
namespace {

std::string Testo(double x) { return suite::FormatoGenerale(x, 15); }

// An empty result means unreadable text, which lets Valida tell a bad cell from a typed zero.
std::optional<double> Reale(const std::string& testo) {
    return suite::ConvertiRealeSistema(suite::NormalizzaNumero(testo));
}

std::optional<std::int32_t> Intero(const std::string& testo) {
    std::string t = suite::NormalizzaNumero(testo);
    const auto inizio = t.find_first_not_of(' ');
    const auto fine = t.find_last_not_of(' ');
    // A text of blanks only has no first character to cut from, so it becomes the empty string
    // instead of calling substr with npos.
    t = inizio == std::string::npos ? std::string() : t.substr(inizio, fine - inizio + 1);
    const auto n = suite::ConvertiIntero(t);
    // The range is tested before narrowing: 2147483648 is refused rather than wrapped to a
    // negative number.
    if (!n || *n < INT32_MIN || *n > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(*n);
}

// These fallbacks serve the loading without validation. For a vertex number the 0 is also below
// the first valid one, so the dimension line gets dropped.
double RealeDaTesto(const std::string& testo) { return Reale(testo).value_or(0.0); }
std::int32_t InteroDaTesto(const std::string& testo) { return Intero(testo).value_or(0); }

// The kind that a mark column gives: a cell holding a single blank.
std::optional<std::int32_t> TipoMarcato(const std::array<std::string, 7>& riga) {
    // Columns 3, 4 and 5 give kinds 0, 1 and 2, and the leftmost mark wins. The match is exact: an
    // empty cell or two blanks is no mark.
    for (int c = 3; c <= 5; ++c)
        if (riga[static_cast<std::size_t>(c)] == " ") return c - 3;
    return std::nullopt;
}

// Checks the texts page by page and stops at the first failure, returning where it lies: page from
// 0, row and column from 1, or the number of the edit box. An untouched result means success.
EsitoRegistrazione Valida(const TestiSezione& t) {
    EsitoRegistrazione e;
    auto cella = [&e](EsitoRegistrazione::Errore errore, int pagina, int griglia, int col, int riga) {
        e.errore = errore;
        e.Pagina = pagina;
        e.Griglia = griglia;
        e.Colonna = col;
        e.Riga = riga;
        return e;
    };
    auto edit = [&e](int pagina, int numero) {
        e.errore = EsitoRegistrazione::InputNonValido;
        e.Pagina = pagina;
        e.Edit = numero;
        return e;
    };
    // The limits start crossed so that the first vertex sets both. They must be complete before
    // the points are checked: with vertices at 0 and 300, a point at 300 passes and one at 300.5
    // is refused.
    double yMin = 1e30, yMax = -1e30;
    for (std::size_t r = 0; r < t.Vertici.size(); ++r)
        for (int c = 1; c <= 2; ++c) {
            const auto v = Reale(t.Vertici[r][static_cast<std::size_t>(c - 1)]);
            if (!v) return cella(EsitoRegistrazione::InputNonValido, 0, 1, c, static_cast<int>(r) + 1);
            if (c == 2) {
                yMin = std::min(yMin, *v);
                yMax = std::max(yMax, *v);
            }
        }
    // The edit number is the array index plus the number of the group's first box: Geometria
    // covers 2 to 7, Verifica 8 to 10 and Parete 11 to 14.
    for (int i = 0; i < 6; ++i)
        if (!Reale(t.Geometria[static_cast<std::size_t>(i)])) return edit(0, 2 + i);
    for (int i = 0; i < 3; ++i)
        if (!Reale(t.Verifica[static_cast<std::size_t>(i)])) return edit(1, 8 + i);
    for (std::size_t r = 0; r < t.Punti.size(); ++r) {
        for (int c = 1; c <= 2; ++c)
            if (!Reale(t.Punti[r][static_cast<std::size_t>(c - 1)]))
                return cella(EsitoRegistrazione::InputNonValido, 1, 2, c, static_cast<int>(r) + 1);
        // Both cells of the row were read successfully just above, so the optional holds a value
        // here.
        const double y = *Reale(t.Punti[r][0]);
        if (y < yMin || y > yMax) return cella(EsitoRegistrazione::QuotaPunto, 1, 2, 1, static_cast<int>(r) + 1);
    }
    for (int i = 0; i < 4; ++i)
        if (!Reale(t.Parete[static_cast<std::size_t>(i)])) return edit(2, 11 + i);
    if (!Reale(t.Delta)) return edit(2, 17);
    if (!Reale(t.Sigma)) return edit(2, 18);
    const int nVertici = static_cast<int>(t.Vertici.size());
    for (std::size_t r = 0; r < t.Quote.size(); ++r) {
        const int riga = static_cast<int>(r) + 1;
        // Here the column number is the cell's index itself, unlike the two grids above, which
        // subtract one. All numbers of the row are read before the vertex range is tested, so an
        // unreadable offset is reported ahead of a vertex that does not exist.
        for (int c : {1, 2})
            if (!Intero(t.Quote[r][static_cast<std::size_t>(c)]))
                return cella(EsitoRegistrazione::InputNonValido, 3, 3, c, riga);
        if (!Reale(t.Quote[r][6])) return cella(EsitoRegistrazione::InputNonValido, 3, 3, 6, riga);
        for (int c : {1, 2}) {
            const std::int32_t v = *Intero(t.Quote[r][static_cast<std::size_t>(c)]);
            if (v < 1 || v > nVertici) return cella(EsitoRegistrazione::NumeroVertice, 3, 3, c, riga);
        }
    }
    return e;
}

}  // namespace

TestiSezione CaricaTestiSezione(const SezioneZurivov& s) {
    TestiSezione t;
    t.Nome = s.Nome;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(s.NVertici()); ++i)
        t.Vertici.push_back({Testo(s.XVertici[i]), Testo(s.YVertici[i])});
    t.Geometria = {Testo(s.Xg), Testo(s.Yg), Testo(s.A), Testo(s.Jx), Testo(s.Jy), Testo(s.Jt)};
    // Classes 1 to 4 become list positions 0 to 3, and other values become -1. The way back adds
    // one, so -1 is stored as class 0.
    t.ElementoOmega = s.ClasseOmega >= 1 && s.ClasseOmega <= 4 ? s.ClasseOmega - 1 : -1;
    t.Verifica = {Testo(s.CoeffPlastico), Testo(s.RapportoAeff), Testo(s.Jmin)};
    t.TorsioneChiusa = s.Torsione == 0;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(s.NPuntiVerifica); ++i)
        t.Punti.push_back({Testo(s.QuotaPunto[i]), Testo(s.CoeffPunto[i])});
    t.Parete = {Testo(s.AParete), Testo(s.JParete), Testo(s.YParete), Testo(s.Passo)};
    t.Delta = Testo(s.Delta);
    t.Sigma = Testo(s.Sigma);
    // Exact comparison works for values set by CaricaSezioneDaiTesti, which stores these same
    // literals. Another value, say 0.25, gives 0, and that is stored back as 0.1.
    t.Accostamento = s.Accostamento == 0.1 ? 1 : s.Accostamento == 0.2 ? 2 : s.Accostamento == 0.3 ? 3 : 0;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(s.NQuotature); ++i) {
        const sections::DimensionLine& q = s.Quotature[i];
        std::array<std::string, 7> riga;
        riga[1] = suite::InteroFile(q.I);
        riga[2] = suite::InteroFile(q.J);
        // The inverse of TipoMarcato: kind 1 puts the single blank in column 4. Column 0 means an
        // unknown kind, which leaves the three mark cells empty.
        const int colonna = q.Tipo == 0 ? 3 : q.Tipo == 1 ? 4 : q.Tipo == 2 ? 5 : 0;
        if (colonna) riga[static_cast<std::size_t>(colonna)] = " ";
        riga[6] = Testo(q.Scostamento);
        t.Quote.push_back(riga);
    }
    return t;
}

// With `valida` false nothing is refused: unreadable numbers become 0 and the count limits still
// apply. When validation fails, the section keeps its old content.
EsitoRegistrazione CaricaSezioneDaiTesti(const TestiSezione& t, SezioneZurivov& s, bool valida) {
    if (valida) {
        const EsitoRegistrazione e = Valida(t);
        if (!e.Riuscito()) return e;
    }
    s.Nome = t.Nome;
    // Vertices beyond MaxVertici are left out. The arrays are sized before the loop writes
    // elements 1 to nv.
    const auto nv = static_cast<std::int32_t>(std::min<std::size_t>(t.Vertici.size(), MaxVertici));
    s.DimensionaVertici(nv);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(nv); ++i) {
        s.XVertici[i] = RealeDaTesto(t.Vertici[i - 1][0]);
        s.YVertici[i] = RealeDaTesto(t.Vertici[i - 1][1]);
    }
    // The pointers must stand in the order in which CaricaTestiSezione fills Geometria; the same
    // holds for `parete` below.
    double* geometria[] = {&s.Xg, &s.Yg, &s.A, &s.Jx, &s.Jy, &s.Jt};
    for (std::size_t i = 0; i < 6; ++i) *geometria[i] = RealeDaTesto(t.Geometria[i]);
    s.ClasseOmega = t.ElementoOmega + 1;
    s.CoeffPlastico = RealeDaTesto(t.Verifica[0]);
    s.RapportoAeff = RealeDaTesto(t.Verifica[1]);
    s.Jmin = RealeDaTesto(t.Verifica[2]);
    s.Torsione = t.TorsioneChiusa ? 0 : 1;
    s.NPuntiVerifica = static_cast<std::int32_t>(std::min<std::size_t>(t.Punti.size(), MaxPuntiVerifica));
    for (std::size_t i = 1; i <= static_cast<std::size_t>(s.NPuntiVerifica); ++i) {
        s.QuotaPunto[i] = RealeDaTesto(t.Punti[i - 1][0]);
        s.CoeffPunto[i] = RealeDaTesto(t.Punti[i - 1][1]);
    }
    double* parete[] = {&s.AParete, &s.JParete, &s.YParete, &s.Passo};
    for (std::size_t i = 0; i < 4; ++i) *parete[i] = RealeDaTesto(t.Parete[i]);
    s.Delta = RealeDaTesto(t.Delta);
    s.Sigma = RealeDaTesto(t.Sigma);
    s.Accostamento = t.Accostamento == 2 ? 0.2 : t.Accostamento == 3 ? 0.3 : 0.1;
    // A line on a vertex the outline no longer has is dropped; the rest move up.
    std::int32_t m = 0;
    for (const auto& riga : t.Quote) {
        if (m >= MaxQuotature) break;
        const std::int32_t a = InteroDaTesto(riga[1]), b = InteroDaTesto(riga[2]);
        if (a < 1 || a > nv || b < 1 || b > nv) continue;
        sections::DimensionLine& q = s.Quotature[static_cast<std::size_t>(++m)];
        q.I = a;
        q.J = b;
        if (const auto tipo = TipoMarcato(riga)) q.Tipo = *tipo;
        q.Scostamento = RealeDaTesto(riga[6]);
    }
    s.NQuotature = m;
    return {};
}

// Replaces the whole section, keeping only its name; the new one is built aside and moved in at
// the end.
void ContornoDaDXF(SezioneZurivov& s, int n, const std::vector<double>& X, const std::vector<double>& Y) {
    SezioneZurivov nuova;
    nuova.Nome = s.Nome;
    // Points are read from element 1, so a vector of five elements supplies at most four; asking
    // for ten then gives n = 4.
    n = std::clamp(n, 0, std::min(MaxVertici, static_cast<int>(std::min(X.size(), Y.size())) - 1));
    nuova.DimensionaVertici(n);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
        nuova.XVertici[i] = X[i];
        nuova.YVertici[i] = Y[i];
    }
    // Class 1 is the first list position when the section is turned into texts.
    nuova.ClasseOmega = 1;
    nuova.CoeffPlastico = 0;
    nuova.RapportoAeff = 0;
    s = std::move(nuova);
}

}  // namespace zurivov
