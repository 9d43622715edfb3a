#include "sections/ZurivovCostruttori.h"

#include <algorithm>
#include <cmath>

#include "foundation/Numeri.h"
#include "sections/ZurivovForme.h"

namespace sections {
namespace {

std::size_t U(std::int32_t i) { return static_cast<std::size_t>(i); }

// Appends a copy of vertex 1 when the outline does not already end on it.
void CloseOutline(std::int32_t& n, std::vector<double>& X, std::vector<double>& Y) {
    if (n < 1 || (X[1] == X[U(n)] && Y[1] == Y[U(n)])) return;
    ++n;
    X.resize(U(n) + 1);
    Y.resize(U(n) + 1);
    X[U(n)] = X[1];
    Y[U(n)] = Y[1];
}

// ----------------------------------------------------------------- steel

// Area, second moment, extents and centroid of a preview from its outline.
template <class Preview>
void RecomputeProperties(Preview& p, double Preview::*inerzia) {
    const SectionProperties c = CaratteristicheSezione(p.VertexCount, p.X, p.Y);
    p.A = c.A;
    p.*inerzia = c.Ix;
    p.H = c.H;
    p.B = c.B;
    p.Xc = c.xG;
    p.Yc = c.yG;
}

struct Extremes {
    double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    std::int32_t iMinX = 0, iMaxX = 0, iMinY = 0, iMaxY = 0;
};

// The extremes, each at the first vertex that reaches it.
Extremes FindExtremes(std::int32_t n, const std::vector<double>& X, const std::vector<double>& Y) {
    Extremes e;
    for (std::int32_t i = 1; i <= n; ++i) {
        const double x = X[U(i)], y = Y[U(i)];
        if (x > e.maxX) e.maxX = x, e.iMaxX = i;
        if (x < e.minX) e.minX = x, e.iMinX = i;
        if (y > e.maxY) e.maxY = y, e.iMaxY = i;
        if (y < e.minY) e.minY = y, e.iMinY = i;
    }
    return e;
}

void CopyFromSteelArchive(SteelPreview& p, const SteelArchiveSection& a, double L) {
    p.Name = a.Name;
    p.VertexCount = std::max(a.VertexCount(), 0);
    p.X.assign(U(p.VertexCount) + 1, 0.0);
    p.Y.assign(U(p.VertexCount) + 1, 0.0);
    for (std::size_t i = 1; i <= U(p.VertexCount); ++i) {
        p.X[i] = a.X[i] * L;
        p.Y[i] = a.Y[i] * L;
    }
    p.Dimensions = a.Dimensions;
    for (std::size_t i = 1; i < p.Dimensions.size(); ++i) p.Dimensions[i].Scostamento *= L;
    const double L2 = L * L, L4 = L2 * L2;
    p.A = a.A * L2;
    p.Ix = a.Jx * L4;
    p.Iy = a.Jy * L4;
    p.J = a.Jt * L4;
    p.Xc = a.Xg * L;
    p.Yc = a.Yg * L;

    SteelData& d = p.DatiAcciaio;
    d = SteelData{};
    d.K = a.OmegaClass;
    d.R2 = a.PlasticCoefficient;
    d.R3 = a.AeffRatio;
    d.F = a.Torsion == 1;
    d.R1 = d.R5 = a.Jmin;
    d.R4 = a.A;
    d.NPuntiVerifica = std::clamp(a.CheckPointCount(), 0, 10);
    for (std::size_t i = 1; i <= U(d.NPuntiVerifica); ++i) {
        d.XPunti[i] = a.CheckX[i];
        d.YPunti[i] = a.CheckY[i];
    }
}

void Rotate(SteelPreview& p, double r) {
    const double c = std::cos(r), s = std::sin(r);
    for (std::size_t i = 1; i <= U(p.VertexCount); ++i) {
        const double dx = p.X[i] - p.Xc, dy = p.Y[i] - p.Yc;
        p.X[i] = p.Xc + dx * c - dy * s;
        p.Y[i] = p.Yc + dx * s + dy * c;
    }
    if (std::abs(s) > 0.5) {
        std::swap(p.Ix, p.Iy);
        p.DatiAcciaio.NPuntiVerifica = 0;
    }
}

void Mirror(SteelPreview& p) {
    std::int32_t& n = p.VertexCount;
    CloseOutline(n, p.X, p.Y);
    for (std::size_t i = 1; i <= U(n); ++i) p.X[i] = 2 * p.Xc - p.X[i];
    for (std::int32_t k = 2; k <= n / 2; ++k) {
        std::swap(p.X[U(k)], p.X[U(n + 1 - k)]);
        std::swap(p.Y[U(k)], p.Y[U(n + 1 - k)]);
    }
    for (std::size_t i = 1; i < p.Dimensions.size(); ++i) {
        DimensionLine& q = p.Dimensions[i];
        q.I = static_cast<std::int32_t>(std::int64_t{n} + 1 - q.I);
        q.J = static_cast<std::int32_t>(std::int64_t{n} + 1 - q.J);
        q.Scostamento = -q.Scostamento;
    }
}

void CopyFromActiveSection(SteelPreview& p, const ActiveSection& s) {
    p.Name = s.NomeSezione;
    p.VertexCount = std::min({s.NVerticiSezione, static_cast<std::int32_t>(s.XSezione.size()) - 1,
                              static_cast<std::int32_t>(s.YSezione.size()) - 1});
    p.X.assign(s.XSezione.begin(), s.XSezione.begin() + p.VertexCount + 1);
    p.Y.assign(s.YSezione.begin(), s.YSezione.begin() + p.VertexCount + 1);
    p.Dimensions = s.Dimensions();
    p.DatiAcciaio = s.DatiAcciaio;
    RecomputeProperties(p, &SteelPreview::Ix);
}

// ----------------------------------------------------------------- precast

// Appends the crossing of the edge (x0, y0)-(x1, y1) with the line x = o,
// unless both ends lie strictly on the same side of it.
void IntersezioneTaglio(double x0, double y0, double x1, double y1, double o, std::vector<double>& X,
                        std::vector<double>& Y, std::vector<std::int32_t>& sorgente) {
    if ((x0 < o && x1 < o) || (x0 > o && x1 > o)) return;
    X.push_back(o);
    Y.push_back(x1 == x0 ? y0 : y0 + (y1 - y0) * (o - x0) / (x1 - x0));
    sorgente.push_back(0);
}

void CopyFromPrecastArchive(PrecastPreview& p, const PrecastOutline& o, std::int32_t n, double L) {
    p.VertexCount = n;
    p.X.assign(U(n) + 1, 0.0);
    p.Y.assign(U(n) + 1, 0.0);
    for (std::size_t i = 1; i <= U(n) && i < o.X.size() && i < o.Y.size(); ++i) {
        p.X[i] = o.X[i] * L;
        p.Y[i] = o.Y[i] * L;
    }
    const double L2 = L * L;
    p.H = o.H * L;
    p.B = o.B * L;
    p.Xc = o.Xg * L;
    p.Yc = o.Yg * L;
    p.A = o.A * L2;
    p.Jx = o.Jx * L2 * L2;
    p.Ct = o.Ct * L2 * L2;
    p.Dimensions = o.Dimensions;
    for (std::size_t i = 1; i < p.Dimensions.size(); ++i) p.Dimensions[i].Scostamento *= L;
}

// Cut to the width, renumber the dimension lines and add the slab.
void CutAndAddSlab(PrecastPreview& p, double& w, double t, double ws, const PrecastOptions& opzioni) {
    const std::int32_t vecchi = p.VertexCount;
    std::vector<std::int32_t> mappa;
    TagliaSezione(p.VertexCount, p.X, w, mappa, p.Y);
    p.SplitIndex = p.VertexCount + 1;
    for (std::size_t k = p.Dimensions.size(); k-- > 1;) {
        DimensionLine& q = p.Dimensions[k];
        if (q.I >= 1 && q.I <= vecchi) q.I = mappa[U(q.I)];
        if (q.J >= 1 && q.J <= vecchi) q.J = mappa[U(q.J)];
    }
    if (t > 0 && ws > 0) {
        std::int32_t& n = p.VertexCount;
        CloseOutline(n, p.X, p.Y);
        double ymax = -1e30;
        for (std::size_t i = 1; i <= U(n); ++i) ymax = std::max(ymax, p.Y[i]);
        const double sx[5] = {-ws / 2, -ws / 2, ws / 2, ws / 2, -ws / 2};
        const double sy[5] = {ymax, ymax + t, ymax + t, ymax, ymax};
        p.X.insert(p.X.end(), sx, sx + 5);
        p.Y.insert(p.Y.end(), sy, sy + 5);
        if (opzioni.SlabThicknessDimension) p.Dimensions.push_back({n + 1, n + 2, 1, t});
        if (opzioni.SlabWidthDimension) p.Dimensions.push_back({n + 2, n + 3, 0, t});
        n += 5;
    }
}

std::int32_t RoundToInt(double x) { return static_cast<std::int32_t>(suite::Arrotonda(x)); }

}  // namespace

void AccoppiaProfilo(std::int32_t& n, std::vector<double>& X, std::vector<double>& Y, double gap,
                     double estremo) {
    const std::int32_t c = n;
    for (std::size_t i = 1; i <= U(c); ++i) X[i] -= gap / 2 + estremo;
    n = 2 * c;
    X.resize(U(n) + 1);
    Y.resize(U(n) + 1);
    for (std::size_t i = 1; i <= U(c); ++i) {
        X[U(c) + i] = -X[i];
        Y[U(c) + i] = Y[i];
    }
    for (std::int32_t k = c + 2; k <= c + c / 2; ++k) {
        std::swap(X[U(k)], X[U(3 * c + 1 - k)]);
        std::swap(Y[U(k)], Y[U(3 * c + 1 - k)]);
    }
}

bool CostruisciSezioneAcciaio(SectionEditorState& stato, const SteelOptions& opzioni, double L) {
    SteelPreview& p = stato.SezioneAcciaio;
    const ActiveSection& attiva = stato.SezioneAttiva;
    if (attiva.ParametriSezione[12] > 0) {
        CopyFromActiveSection(p, attiva);
        p.SplitIndex = p.VertexCount + 1;
        return true;
    }
    const SteelSelection& sel = stato.SelezioneAcciaio;
    const SteelArchiveSection* a = stato.ArchivioAcciaio.Find(sel.Gruppo, sel.Tipo, sel.Sezione);
    if (!sel.Selected() || !a) return false;
    const SteelComposition comp = opzioni.Composition;
    const bool usaA = comp == SteelComposition::SideBySide || comp == SteelComposition::Four;
    const bool usaB = comp == SteelComposition::Stacked || comp == SteelComposition::Four;
    if ((usaA && !opzioni.GapA) || (usaB && !opzioni.GapB)) return false;

    CopyFromSteelArchive(p, *a, L);
    Rotate(p, stato.RotazioneAcciaio);
    if (stato.SpecchioAcciaio) Mirror(p);

    std::int32_t& n = p.VertexCount;
    const Extremes e = FindExtremes(n, p.X, p.Y);
    p.H = e.maxY - e.minY;
    p.B = e.maxX - e.minX;
    const double D = std::hypot(p.H, p.B);
    const double ga = opzioni.GapA.value_or(0), gb = opzioni.GapB.value_or(0);
    if (comp != SteelComposition::Single) CloseOutline(n, p.X, p.Y);
    std::vector<double>& x = p.X;
    std::vector<double>& y = p.Y;
    // Coordinates for the dimension offsets; an archive outline without
    // vertices leaves nothing to measure.
    auto X = [&](std::int32_t i) { return i >= 1 && U(i) < x.size() ? x[U(i)] : 0.0; };
    auto Y = [&](std::int32_t i) { return i >= 1 && U(i) < y.size() ? y[U(i)] : 0.0; };
    switch (comp) {
    case SteelComposition::Single: break;
    case SteelComposition::SideBySide:
        AccoppiaProfilo(n, x, y, ga, e.maxX);
        p.Dimensions = {{},
                        {e.iMaxX, n - e.iMaxX + 1, 0, Y(e.iMaxY) - Y(e.iMaxX) + 0.2 * D},
                        {e.iMinY, e.iMaxY, 1, X(e.iMinY) - std::min(X(e.iMinY), X(e.iMaxY)) + 0.2 * D}};
        p.B = 2 * p.B + ga;
        p.Ix = 2 * p.Ix;
        p.Iy = 2 * p.Iy + 2 * p.A * std::pow(e.maxX - p.Xc + ga / 2, 2);
        p.A *= 2;
        p.J *= 2;
        p.Xc = 0;
        p.Name = "2 x " + p.Name;
        p.DatiAcciaio.R1 = p.Iy;
        break;
    case SteelComposition::Stacked:
        AccoppiaProfilo(n, y, x, gb, e.maxY);
        p.Dimensions = {{},
                        {e.iMaxY, n - e.iMaxY + 1, 1, X(e.iMinX) - X(e.iMaxY) + 0.2 * D},
                        {e.iMinY, n - e.iMinY + 1, 1, -(X(e.iMaxX) - X(e.iMinY)) - 0.2 * D}};
        p.H = 2 * p.H + gb;
        p.Ix = 2 * p.Ix + 2 * p.A * std::pow(e.maxY - p.Yc + gb / 2, 2);
        p.Iy = 2 * p.Iy;
        p.A *= 2;
        p.J *= 2;
        p.Yc = 0;
        p.Name = "2 x " + p.Name;
        p.DatiAcciaio.R1 = p.Iy;
        break;
    case SteelComposition::Four: {
        AccoppiaProfilo(n, x, y, ga, e.maxX);
        const double x1 = X(1), y1 = Y(1);
        ++n;
        x.resize(U(n) + 1);
        y.resize(U(n) + 1);
        x[U(n)] = x1;
        y[U(n)] = y1;
        AccoppiaProfilo(n, y, x, gb, e.maxY);
        const std::int32_t h = n / 2;
        p.Dimensions = {
            {},
            {n - e.iMaxX + 1, h + e.iMaxX + 1, 0, Y(h + e.iMinY + 1) - Y(n - e.iMaxX + 1) + 0.2 * D},
            {e.iMaxY, n - e.iMaxY + 1, 1, X(e.iMinX) - X(e.iMaxY) + 0.2 * D},
            {h - e.iMinY, h + e.iMinY + 1, 1, -(X(h - e.iMinX) - X(h - e.iMinY)) - 0.2 * D}};
        p.H = 2 * p.H + gb;
        p.B = 2 * p.B + ga;
        p.Ix = 4 * p.Ix + 4 * p.A * std::pow(e.maxY - p.Yc + gb / 2, 2);
        p.Iy = 4 * p.Iy + 4 * p.A * std::pow(e.maxX - p.Xc + ga / 2, 2);
        p.A *= 4;
        p.J *= 4;
        p.Xc = p.Yc = 0;
        p.Name = "4 x " + p.Name;
        p.DatiAcciaio.R1 = p.Iy;
        break;
    }
    }
    p.SplitIndex = n + 1;
    return true;
}

void TagliaSezione(std::int32_t& n, std::vector<double>& X, double& w, std::vector<std::int32_t>& mappa,
                   std::vector<double>& Y) {
    n = std::clamp(n, 0, static_cast<std::int32_t>(std::min(X.size(), Y.size())) - 1);
    mappa.resize(U(n) + 1);
    for (std::int32_t i = 0; i <= n; ++i) mappa[U(i)] = i;
    double massimo = -1e10, minimo = 1e10;
    for (std::size_t i = 1; i <= U(n); ++i) {
        massimo = std::max(massimo, X[i]);
        minimo = std::min(minimo, X[i]);
    }
    const double d = std::max(std::abs(massimo), std::abs(minimo));
    if (w == 0 || 2 * d <= w) {
        w = 2 * d;
        return;
    }
    // Every vertex stays and each edge adds at most its two crossings: the new
    // outline has at most 3n vertices.
    const double o = w / 2;
    std::vector<double> nx{0.0}, ny{0.0};
    std::vector<std::int32_t> sorgente{0};
    nx.reserve(3 * U(n) + 1);
    ny.reserve(3 * U(n) + 1);
    sorgente.reserve(3 * U(n) + 1);
    for (std::int32_t i = 1; i <= n; ++i) {
        const double x0 = X[U(i)], y0 = Y[U(i)];
        const std::size_t j = i == n ? 1 : U(i) + 1;
        const double x1 = X[j], y1 = Y[j];
        nx.push_back(x0);
        ny.push_back(y0);
        sorgente.push_back(i);
        if (x0 > x1) {
            IntersezioneTaglio(x0, y0, x1, y1, o, nx, ny, sorgente);
            IntersezioneTaglio(x0, y0, x1, y1, -o, nx, ny, sorgente);
        } else {
            IntersezioneTaglio(x0, y0, x1, y1, -o, nx, ny, sorgente);
            IntersezioneTaglio(x0, y0, x1, y1, o, nx, ny, sorgente);
        }
    }
    const std::size_t m = nx.size() - 1;
    for (std::size_t k = 1; k <= m; ++k) {
        if (std::abs(nx[k]) > o) {
            nx[k] = nx[k] > 0 ? o : -o;
            sorgente[k] = -sorgente[k];
        }
    }
    for (std::size_t k = 1; k <= m; ++k) {
        const std::int32_t s = std::abs(sorgente[k]);
        if (s >= 1) mappa[U(s)] = static_cast<std::int32_t>(k);
    }
    X = std::move(nx);
    Y = std::move(ny);
    n = static_cast<std::int32_t>(m);
}

bool CostruisciSezioneCAP(SectionEditorState& stato, const PrecastOptions& opzioni, double L) {
    const ActiveSection& attiva = stato.SezioneAttiva;
    const auto& par = attiva.ParametriSezione;
    const PrecastSelection& sel = stato.SelezioneCAP;
    const PrecastArchiveSection* a = stato.ArchivioCAP.Find(sel.Gruppo, sel.Tipo, sel.Sezione);
    const bool selezionata = sel.Selected() && a != nullptr;
    const bool modificata = RoundToInt(par[12]) == 1;

    double w = 0, t = 0, ws = 0;
    if (RoundToInt(par[12]) == 0 && selezionata) {
        if (!opzioni.CutWidth || !opzioni.SlabThickness || !opzioni.SlabWidth) return false;
        w = *opzioni.CutWidth;
        t = *opzioni.SlabThickness;
        ws = *opzioni.SlabWidth;
    }

    PrecastPreview& campata = stato.SezioneCAP;
    if (modificata && par[6] == 1) {
        campata.Variants = RoundToInt(par[3]);
        campata.Name = attiva.NomeSezione;
        campata.VertexCount = std::min({attiva.NVerticiSezione, static_cast<std::int32_t>(attiva.XSezione.size()) - 1,
                                        static_cast<std::int32_t>(attiva.YSezione.size()) - 1});
        campata.SplitIndex = RoundToInt(par[9]);
        CopiaDatiSezione(stato.DatiSezioneCAP, attiva.DatiSezione);
        campata.Notes.assign(1, SectionNote{});
        for (std::int32_t k = 1; k <= attiva.NNoteSezione && U(k) < attiva.NoteData.size() &&
                                 U(k) < attiva.NoteOra.size() && U(k) < attiva.NoteTesto.size();
             ++k)
            campata.Notes.push_back({attiva.NoteData[U(k)], attiva.NoteOra[U(k)], attiva.NoteTesto[U(k)]});
        campata.X.assign(attiva.XSezione.begin(), attiva.XSezione.begin() + campata.VertexCount + 1);
        campata.Y.assign(attiva.YSezione.begin(), attiva.YSezione.begin() + campata.VertexCount + 1);
        campata.H = attiva.AltezzaSezione;
        campata.B = attiva.LarghezzaSezione;
        campata.Xc = attiva.XBaricentro;
        campata.Yc = attiva.YBaricentro;
        campata.A = attiva.AreaSezione;
        campata.Jx = attiva.InerziaX;
        campata.Ct = attiva.Ct;
        campata.Dimensions = attiva.Dimensions();
    } else if (selezionata) {
        campata.Variants = a->EndFlag;
        campata.Name = a->Name;
        campata.ExtraText = a->ExtraText;
        campata.Notes = a->Notes;
        CopyFromPrecastArchive(campata, a->Span, a->VertexCount, L);
        CopiaDatiSezione(stato.DatiSezioneCAP, a->Dati);
        CutAndAddSlab(campata, w, t, ws, opzioni);
    }

    PrecastPreview& testata = stato.TestataCAP;
    const bool conTestata = campata.Variants == 2;
    if (conTestata) {
        if (modificata && par[6] == 2) {
            const std::int32_t n = std::min({attiva.NVerticiSezione, static_cast<std::int32_t>(stato.XTestata.size()) - 1,
                                             static_cast<std::int32_t>(stato.YTestata.size()) - 1});
            testata.VertexCount = n;
            testata.SplitIndex = n + 1;
            testata.X.assign(stato.XTestata.begin(), stato.XTestata.begin() + n + 1);
            testata.Y.assign(stato.YTestata.begin(), stato.YTestata.begin() + n + 1);
            const auto& pt = stato.ProprietaTestata;
            testata.Jx = pt[TestataInerziaX];
            testata.Ct = pt[TestataCt];
            testata.A = pt[TestataArea];
            testata.H = pt[TestataAltezza];
            testata.B = pt[TestataLarghezza];
            testata.Xc = pt[TestataXBaricentro];
            testata.Yc = pt[TestataYBaricentro];
            testata.Dimensions.assign(1, DimensionLine{});
            for (std::int32_t k = 1; k <= stato.NQuoteTestata; ++k) {
                const std::size_t i = U(k);
                if (i >= stato.QuotaVerticeITestata.size() || i >= stato.QuotaVerticeJTestata.size() ||
                    i >= stato.QuotaTipoTestata.size() || i >= stato.QuotaScostamentoTestata.size())
                    break;
                testata.Dimensions.push_back({stato.QuotaVerticeITestata[i], stato.QuotaVerticeJTestata[i],
                                              stato.QuotaTipoTestata[i], stato.QuotaScostamentoTestata[i]});
            }
        } else if (selezionata) {
            testata.Variants = a->EndFlag;
            testata.Name = a->Name;
            CopyFromPrecastArchive(testata, a->End, a->VertexCount, L);
            CutAndAddSlab(testata, w, t, ws, opzioni);
        }
    }

    RecomputeProperties(campata, &PrecastPreview::Jx);
    if (conTestata) RecomputeProperties(testata, &PrecastPreview::Jx);
    return true;
}

namespace {

template <class Preview>
void CopyOutline(ActiveSection& s, const Preview& p) {
    s.NomeSezione = p.Name;
    s.ResizeVertices(p.VertexCount);
    for (std::size_t i = 1; i <= U(s.NVerticiSezione); ++i) {
        s.XSezione[i] = i < p.X.size() ? p.X[i] : 0.0;
        s.YSezione[i] = i < p.Y.size() ? p.Y[i] : 0.0;
    }
    s.SetDimensions(p.Dimensions);
    s.AreaSezione = p.A;
    s.XBaricentro = p.Xc;
    s.YBaricentro = p.Yc;
    s.AltezzaSezione = p.H;
    s.LarghezzaSezione = p.B;
    s.ParametriSezione[9] = p.SplitIndex;
}

}  // namespace

void ApplySteelPreview(SectionEditorState& stato, const SteelOptions& opzioni, const suite::Materiale& acciaio) {
    ActiveSection& s = stato.SezioneAttiva;
    const SteelPreview& p = stato.SezioneAcciaio;
    s.TipoSezione = KindSteelArchive;
    CopyOutline(s, p);
    s.InerziaX = p.Ix;
    s.InerziaY = p.Iy;
    s.InerziaTorsionale = p.J;
    s.Ct = p.J / 2;
    s.DatiAcciaio = p.DatiAcciaio;
    InizializzaDatiSezione(s.DatiSezione);
    s.SetMaterial(acciaio);
    s.ParametriSezione[1] = stato.SelezioneAcciaio.IndiceAssoluto;
    s.ParametriSezione[2] = static_cast<double>(opzioni.Composition);
    s.ParametriSezione[3] = stato.RotazioneAcciaio;
    s.ParametriSezione[4] = stato.SpecchioAcciaio ? 1 : 0;
    s.ParametriSezione[5] = opzioni.GapA.value_or(0);
    s.ParametriSezione[6] = opzioni.GapB.value_or(0);
}

void ApplyPrecastPreview(SectionEditorState& stato, double larghezzaTaglio, const suite::Materiale& calcestruzzo) {
    ActiveSection& s = stato.SezioneAttiva;
    const PrecastPreview& p = stato.SezioneCAP;
    s.TipoSezione = KindPrecastArchive;
    CopyOutline(s, p);
    s.InerziaX = p.Jx;
    s.InerziaTorsionale = 2 * p.Ct;
    s.Ct = p.Ct;
    AzzeraDatiAcciaio(s.DatiAcciaio);
    CopiaDatiSezione(s.DatiSezione, stato.DatiSezioneCAP);
    const std::size_t note = p.Notes.empty() ? 0 : p.Notes.size() - 1;
    s.NNoteSezione = static_cast<std::int32_t>(note);
    s.NoteData.assign(note + 1, "");
    s.NoteOra.assign(note + 1, "");
    s.NoteTesto.assign(note + 1, "");
    for (std::size_t i = 1; i <= note; ++i) {
        s.NoteData[i] = p.Notes[i].Data;
        s.NoteOra[i] = p.Notes[i].Ora;
        s.NoteTesto[i] = p.Notes[i].Testo;
    }
    s.SetMaterial(calcestruzzo);
    s.ParametriSezione[1] = stato.SelezioneCAP.IndiceAssoluto;
    s.ParametriSezione[2] = larghezzaTaglio;
    s.ParametriSezione[3] = p.Variants;
}

}  // namespace sections
