#include "sections/ZurivovForme.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/Numeri.h"

namespace sections {
namespace {

struct Point2 {
    double x, y;
};

// Steps common to every generator: parameters, name, outline and split index.
void SetOutline(ActiveSection& s, std::initializer_list<double> parametri, bool azzeraNome,
                     const std::vector<Point2>& vertici) {
    int k = 1;
    for (double p : parametri) s.ParametriSezione[k++] = p;
    if (azzeraNome) s.NomeSezione.clear();
    const auto n = static_cast<std::int32_t>(vertici.size());
    s.ParametriSezione[9] = n + 1;
    s.ResizeVertices(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        s.XSezione[i] = vertici[i - 1].x;
        s.YSezione[i] = vertici[i - 1].y;
    }
}

void SetTorsion(ActiveSection& s, double j) {
    s.InerziaTorsionale = j;
    s.Ct = j / 2;
}

double SixthOfDiagonal(double b, double h) { return std::hypot(b, h) / 6; }

double VertexX(const ActiveSection& s, std::int32_t i) {
    return i >= 1 && i <= s.NVerticiSezione ? s.XSezione[static_cast<std::size_t>(i)] : 0.0;
}

// The vertex of a regular polygon inscribed in the circle of radius r, at the
// angle a measured clockwise from the top.
Point2 OnCircle(double r, double a) { return {r * std::sin(a), r * std::cos(a)}; }

// The vertex opposite the top one, the end of the diameter's dimension line.
std::int32_t OppositeVertex(std::int32_t N) {
    return static_cast<std::int32_t>(suite::Arrotonda(N / 2.0)) + 1;
}

void Rectangle(ActiveSection& s, double b, double h, bool azzeraNome) {
    SetOutline(s, {b, h}, azzeraNome, {{-b / 2, 0}, {-b / 2, h}, {b / 2, h}, {b / 2, 0}});
    s.AreaSezione = b * h;
    s.XBaricentro = 0;
    s.YBaricentro = h / 2;
    s.AltezzaSezione = h;
    s.LarghezzaSezione = b;
    s.InerziaX = b * h * h * h / 12;
    SetTorsion(s, InerziaTorsionaleRettangolo(b, h));
    const double z = SixthOfDiagonal(b, h);
    s.SetDimensions({{}, {2, 3, 2, z}, {1, 2, 2, z}});
}

}  // namespace

void SetPolygonProperties(ActiveSection& s) {
    const SectionProperties p = CaratteristicheSezione(s.NVerticiSezione, s.XSezione, s.YSezione);
    s.AreaSezione = p.A;
    s.InerziaX = p.Ix;
    s.AltezzaSezione = p.H;
    s.LarghezzaSezione = p.B;
    s.XBaricentro = p.xG;
    s.YBaricentro = p.yG;
}

void AzzeraDatiAcciaio(SteelData& dati) { dati = SteelData{}; }

void ActiveSection::ResizeVertices(std::int32_t n) {
    NVerticiSezione = std::max(n, 0);
    XSezione.resize(static_cast<std::size_t>(NVerticiSezione) + 1);
    YSezione.resize(static_cast<std::size_t>(NVerticiSezione) + 1);
}

void ActiveSection::SetDimensions(const std::vector<DimensionLine>& quote) {
    const std::size_t n = quote.empty() ? 0 : quote.size() - 1;
    NQuoteSezione = static_cast<std::int32_t>(n);
    QuotaVerticeI.assign(n + 1, 0);
    QuotaVerticeJ.assign(n + 1, 0);
    QuotaTipo.assign(n + 1, 0);
    QuotaScostamento.assign(n + 1, 0.0);
    for (std::size_t i = 1; i <= n; ++i) {
        QuotaVerticeI[i] = quote[i].I;
        QuotaVerticeJ[i] = quote[i].J;
        QuotaTipo[i] = quote[i].Tipo;
        QuotaScostamento[i] = quote[i].Scostamento;
    }
}

std::vector<DimensionLine> ActiveSection::Dimensions() const {
    std::vector<DimensionLine> quote(1);
    for (std::int32_t k = 1; k <= NQuoteSezione; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (i >= QuotaVerticeI.size() || i >= QuotaVerticeJ.size() || i >= QuotaTipo.size() ||
            i >= QuotaScostamento.size())
            break;
        quote.push_back({QuotaVerticeI[i], QuotaVerticeJ[i], QuotaTipo[i], QuotaScostamento[i]});
    }
    return quote;
}

void ActiveSection::SetMaterial(const suite::Materiale& m) {
    ModuloElastico = m.E;
    CoeffPoisson = m.Nu;
    PesoSpecifico = m.Peso;
    DilatazioneTermica = m.Alfa;
}

SectionProperties CaratteristicheSezione(std::int32_t n, const std::vector<double>& X,
                                         const std::vector<double>& Y) {
    SectionProperties p;
    const std::size_t m = std::min({static_cast<std::size_t>(std::max(n, 0)),
                                    X.empty() ? 0 : X.size() - 1, Y.empty() ? 0 : Y.size() - 1});
    double sx = 0, sy = 0, inerzia = 0, inerziaY = 0;
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    for (std::size_t i = 0; i < m; ++i) {
        // Edge i runs from vertex i to vertex i + 1, vertex 0 standing for vertex m.
        const std::size_t a = i == 0 ? m : i;
        const double x0 = X[a], y0 = Y[a], x1 = X[i + 1], y1 = Y[i + 1];
        const double u = (x1 * y0 - x0 * y1) / 2;
        p.A += u;
        sx += u * (y0 + y1) / 3;
        sy += u * (x0 + x1) / 3;
        inerzia += u * (y0 * y0 + y0 * y1 + y1 * y1) / 6;
        inerziaY += u * (x0 * x0 + x0 * x1 + x1 * x1) / 6;
        minX = std::min(minX, x1);
        maxX = std::max(maxX, x1);
        minY = std::min(minY, y1);
        maxY = std::max(maxY, y1);
    }
    if (p.A != 0) {
        p.xG = sy / p.A;
        p.yG = sx / p.A;
    }
    if (m < 1) return p;
    p.Ix = inerzia - p.yG * p.yG * p.A;
    p.Iy = inerziaY - p.xG * p.xG * p.A;
    p.H = maxY - minY;
    p.B = maxX - minX;
    return p;
}

double CoeffTorsioneRettangolo(double r) {
    const double s = (r - 1) / (r + 1);
    return 1 / ((3.56 - 0.56 * s * s) * (1 + 1 / (r * r)));
}

double InerziaTorsionaleRettangolo(double a, double b) {
    const double c = std::max(a, b), d = std::min(a, b);
    if (d <= 0) return 0;
    return CoeffTorsioneRettangolo(c / d) * c * d * d * d;
}

void GeneraRettangolo(ActiveSection& s, double b, double h) { Rectangle(s, b, h, false); }

void GeneraRettangoloLegno(ActiveSection& s, double b, double h, const suite::Materiale& legno) {
    Rectangle(s, b, h, true);
    s.SetMaterial(legno);
}

void GeneraSezioneT(ActiveSection& s, double B, double bw, double H, double hf) {
    SetOutline(s, {B, bw, H, hf}, true,
                    {{-bw / 2, 0}, {-bw / 2, H - hf}, {-B / 2, H - hf}, {-B / 2, H}, {B / 2, H},
                     {B / 2, H - hf}, {bw / 2, H - hf}, {bw / 2, 0}});
    SetPolygonProperties(s);
    const auto jr = InerziaTorsionaleRettangolo;
    SetTorsion(s, std::max(jr(bw, H) + jr(B - bw, hf), jr(B, hf) + jr(bw, H - hf)));
    const double z = SixthOfDiagonal(B, H);
    s.SetDimensions({{}, {1, 8, 2, -1.5 * z}, {4, 5, 2, z}, {6, 5, 2, -1.5 * z},
                     {1, 4, 1, z + (B - bw) / 2}});
}

void GeneraSezioneTRovescia(ActiveSection& s, double bw, double B, double H, double hf) {
    SetOutline(s, {bw, B, H, hf}, true,
                    {{-B / 2, 0}, {-B / 2, hf}, {-bw / 2, hf}, {-bw / 2, H}, {bw / 2, H},
                     {bw / 2, hf}, {B / 2, hf}, {B / 2, 0}});
    SetPolygonProperties(s);
    const auto jr = InerziaTorsionaleRettangolo;
    SetTorsion(s, std::max(jr(bw, H) + jr(B - bw, hf), jr(bw, H - hf) + jr(B, hf)));
    const double z = SixthOfDiagonal(bw, H);
    s.SetDimensions({{}, {1, 8, 2, -1.5 * z}, {4, 5, 2, z}, {8, 7, 2, -1.5 * z}, {1, 4, 1, z}});
}

void GeneraSezioneDoppioT(ActiveSection& s, double a1, double bw, double a2, double c1, double c2,
                          double t1, double hw, double t2) {
    const double u = bw / 2;
    const double top = t2 + hw + t1;
    SetOutline(s, {a1, bw, a2, c1, c2, t1, hw, t2}, true,
                    {{-(u + c1), 0}, {-(u + c1), t2}, {-u, t2}, {-u, t2 + hw}, {-(u + a1), t2 + hw},
                     {-(u + a1), top}, {u + a2, top}, {u + a2, t2 + hw}, {u, t2 + hw}, {u, t2},
                     {u + c2, t2}, {u + c2, 0}});
    SetPolygonProperties(s);
    const auto jr = InerziaTorsionaleRettangolo;
    SetTorsion(s, jr(a1 + bw + a2, t1) + jr(c1 + bw + c2, t2) + jr(bw, hw));
    const double z = SixthOfDiagonal(std::max(a1, c1) + bw + std::max(a2, c2), top);
    s.SetDimensions({{},
                     {6, 7, 2, z},
                     {3, 10, 2, -1.5 * z - t2},
                     {1, 6, 1, z + std::max(0.0, a1 - c1)},
                     {8, 7, 2, -1.5 * z},
                     {12, 11, 2, -1.5 * z}});
}

void GeneraSezioneScatolare(ActiveSection& s, double B, double b, double H, double h) {
    const double e = (H - h) / 2;
    SetOutline(s, {B, b, H, h}, true,
                    {{-B / 2, 0}, {-B / 2, H}, {B / 2, H}, {B / 2, 0}, {-B / 2, 0},
                     {-b / 2, e}, {b / 2, e}, {b / 2, e + h}, {-b / 2, e + h}, {-b / 2, e}});
    SetPolygonProperties(s);
    // Bredt's formula for the thin-walled closed section along the walls' mid-lines.
    const double bm = (B + b) / 2, hm = (H + h) / 2, am = bm * hm;
    const double tw = (B - b) / 2, tf = (H - h) / 2;
    SetTorsion(s, 4 * am * am / (2 * (bm / tf + hm / tw)));
    const double z = SixthOfDiagonal(B, H);
    s.SetDimensions({{},
                     {1, 2, 2, z},
                     {2, 3, 2, z},
                     {6, 7, 2, -0.7 * z - (H - h) / 2},
                     {7, 8, 2, -0.7 * z - (B - b) / 2}});
}

void GeneraSezioneCircolare(ActiveSection& s, std::int32_t N, double D) {
    const std::int32_t lati = std::max(N, 0);
    std::vector<Point2> vertici;
    for (std::int32_t k = 0; k < lati; ++k)
        vertici.push_back(OnCircle(D / 2, 2 * std::numbers::pi * k / lati));
    SetOutline(s, {D, static_cast<double>(N)}, false, vertici);
    SetPolygonProperties(s);
    SetTorsion(s, std::numbers::pi * std::pow(D, 4) / 32);
    const double z = D / 6;
    const std::int32_t m = OppositeVertex(N);
    s.SetDimensions({{}, {m, 1, 1, D / 2 + z + VertexX(s, m)}});
}

void GeneraSezioneAnulare(ActiveSection& s, std::int32_t N, double d, double D) {
    const std::int32_t lati = std::max(N, 0);
    std::vector<Point2> vertici;
    for (std::int32_t k = 0; k < lati; ++k)
        vertici.push_back(OnCircle(D / 2, 2 * std::numbers::pi * k / lati));
    vertici.push_back(OnCircle(D / 2, 0));
    for (std::int32_t k = 0; k < lati; ++k)
        vertici.push_back(OnCircle(d / 2, -2 * std::numbers::pi * k / lati));
    vertici.push_back(OnCircle(d / 2, 0));
    SetOutline(s, {D, d, static_cast<double>(N)}, false, vertici);
    SetPolygonProperties(s);
    SetTorsion(s, std::numbers::pi * (std::pow(D, 4) - std::pow(d, 4)) / 32);
    const double z = D / 6;
    const std::int32_t m = OppositeVertex(N);
    s.SetDimensions({{}, {m, 1, 1, D / 2 + z + VertexX(s, m)}, {N + 1 + m, N + 2, 1, -z - D / 2}});
}

void TrattinoQuota(int x, int y, int direzione, suite::Canvas& canvas) {
    switch (direzione) {
    case 1: canvas.moveTo(x - 6, y), canvas.lineTo(x + 16, y); break;
    case 2: canvas.moveTo(x - 16, y), canvas.lineTo(x + 6, y); break;
    case 3: canvas.moveTo(x, y + 6), canvas.lineTo(x, y - 16); break;
    case 4: canvas.moveTo(x, y + 16), canvas.lineTo(x, y - 6); break;
    default: break;
    }
    suite::Pen penna = canvas.pen();
    penna.width = 2;
    canvas.setPen(penna);
    canvas.moveTo(x - 4, y + 4);
    canvas.lineTo(x + 4, y - 4);
    penna.width = 1;
    canvas.setPen(penna);
}

}  // namespace sections
