#include "zurivov/catalogue/PrecastSections.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Numeri.h"
#include "foundation/TxtFls.h"
#include "sections/ZurivovForme.h"
#include "zurivov/catalogue/Outline.h"

namespace zurivov::catalogue {
namespace {

using sections::InerziaTorsionaleRettangolo;
using sections::PrecastArchiveSection;
using sections::PrecastOutline;

// Dimension tables in centimetres.
struct RectangularRow {
    double b;
    std::vector<double> h;
};
struct IRow {
    double h, bt, tt, ht, bw, bb, tb, hb;  // top flange, its haunch, web, bottom flange, its haunch
};
struct InvertedTRow {
    double h, bb, tb, bw;
};
struct DoubleTRow {
    double h, B, s, wb, wt, ts;  // width, web spacing, web width at the bottom and under the slab, slab
};
struct URow {
    double h, Bb, Bt, tw, tb;  // width at the bottom and at the top, wall and bottom slab thickness
};

const RectangularRow Rectangular[] = {
    {30, {40, 50, 60, 70, 80}},
    {40, {50, 60, 70, 80, 90, 100}},
    {50, {60, 70, 80, 90, 100, 110, 120}},
};
constexpr IRow IGirders[] = {
    {60, 40, 8, 4, 12, 40, 12, 6},     {80, 50, 10, 5, 12, 50, 15, 8},     {100, 50, 10, 5, 14, 50, 15, 8},
    {120, 60, 12, 6, 14, 60, 18, 10},  {140, 60, 12, 6, 15, 60, 18, 10},   {160, 70, 14, 6, 16, 70, 20, 12},
    {180, 70, 14, 6, 16, 70, 20, 12},
};
constexpr InvertedTRow InvertedT[] = {
    {40, 60, 20, 30}, {50, 60, 20, 30}, {60, 70, 25, 35}, {70, 70, 25, 35}, {80, 80, 25, 40}, {100, 80, 30, 40},
};
constexpr DoubleTRow DoubleT[] = {
    {40, 240, 120, 10, 14, 5}, {50, 240, 120, 10, 15, 5}, {60, 240, 120, 11, 16, 5},
    {70, 240, 120, 12, 17, 5}, {80, 240, 120, 12, 18, 5},
};
constexpr URow UGirders[] = {
    {60, 100, 120, 10, 12}, {80, 100, 130, 10, 12}, {100, 110, 150, 12, 14}, {120, 120, 160, 12, 15},
    {140, 130, 180, 14, 16},
};

constexpr double Pitch = 5;       // strand grid [cm]
constexpr double Cover = 4;       // face to hole centre [cm]
constexpr std::int32_t Strand12 = 2;  // strand code of 1/2" strands

std::string Number(double v) { return suite::FormatoGenerale(v, 15, ','); }

// What the family's builder knows beside the outline.
struct Shape {
    std::vector<Point> outline;    // clockwise, symmetric about x = 0
    double torsion = 0;            // torsion constant of its rectangles [L⁴]
    double webs = 0, webCount = 0; // total web thickness [L], number of webs
    double thinnest = 0;           // thinnest wall [L]
};

// The outline as the archive holds it, with the properties the editor
// computes, half the torsion constant and the shear and torsion data.
PrecastOutline Outline(const std::string& nome, const Shape& f, double* maschera) {
    PrecastOutline o;
    const auto n = static_cast<std::int32_t>(f.outline.size());
    for (const Point& p : f.outline) {
        o.X.push_back(p.x);
        o.Y.push_back(p.y);
    }
    const sections::SectionProperties p = sections::CaratteristicheSezione(n, o.X, o.Y);
    o.H = p.H;
    o.B = p.B;
    o.Xg = p.xG;
    o.Yg = p.yG;
    o.A = p.A;
    o.Jx = p.Ix;
    o.Ct = f.torsion / 2;
    // The thin-walled equivalent: the wall teff = A/u, and the area Ak and
    // perimeter uk enclosed by the line teff/2 inside the outline. Offsetting
    // a polygon by d takes u d from the area and adds d² tan(φ/2) at each
    // corner turning by φ (negative at re-entrant corners), as long as the
    // offset stays inside the thinnest wall.
    const double u = Perimeter(f.outline), teff = p.A / u, d = teff / 2;
    if (teff >= f.thinnest) throw std::logic_error(nome + ": teff = A/u wider than the thinnest wall");
    double angoli = 0;
    for (std::size_t k = 0; k < f.outline.size(); ++k) {
        const Point a = f.outline[(k + f.outline.size() - 1) % f.outline.size()], b = f.outline[k],
                    c = f.outline[(k + 1) % f.outline.size()];
        const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
        angoli += std::tan(std::atan2(-(ux * vy - uy * vx), ux * vx + uy * vy) / 2);
    }
    maschera[0] = p.A - u * d + d * d * angoli;
    maschera[1] = f.webs;
    maschera[2] = f.webCount;
    maschera[3] = teff;
    maschera[4] = u - 2 * d * angoli;
    return o;
}

std::size_t Vertex(const std::vector<Point>& p, double x, double y) {
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i].x == x && p[i].y == y) return i + 1;
    throw std::logic_error("dimension line on a missing vertex");
}

// Height on the left, bottom width below and top width above.
std::vector<sections::DimensionLine> Dimensions(const std::vector<Point>& p) {
    double xMin = 0, xMax = 0, yMax = 0, bottom = 0;
    for (const Point& q : p) {
        xMin = std::min(xMin, q.x);
        xMax = std::max(xMax, q.x);
        yMax = std::max(yMax, q.y);
        if (q.y == 0) bottom = std::max(bottom, q.x);
    }
    const double z = 0.12 * std::max(xMax - xMin, yMax);
    const auto i = [](std::size_t v) { return static_cast<std::int32_t>(v); };
    const std::size_t basso = Vertex(p, -bottom, 0), bassoDestra = Vertex(p, bottom, 0);
    double top = 0;
    for (const Point& q : p)
        if (q.y == yMax) top = std::max(top, q.x);
    const std::size_t alto = Vertex(p, -top, yMax), altoDestra = Vertex(p, top, yMax);
    return {{}, {i(basso), i(alto), 1, z + (-bottom - xMin)}, {i(basso), i(bassoDestra), 0, -z}, {i(alto), i(altoDestra), 0, z}};
}

// The holes of a level at height y: the grid columns whose centre keeps the
// cover from every face of the span outline and, when there is one, of the
// end outline.
void AddLevel(sections::TdatiKOLV& dati, const Shape& campata, const Shape* testata, double y) {
    std::vector<double> x{0.0};
    double xMax = 0;
    for (const Point& q : campata.outline) xMax = std::max(xMax, std::abs(q.x));
    for (double c = -std::floor(xMax / Pitch) * Pitch; c <= xMax; c += Pitch)
        if (InsideWithCover(campata.outline, {c, y}, Cover) &&
            (!testata || InsideWithCover(testata->outline, {c, y}, Cover)))
            x.push_back(c);
    if (x.size() == 1) return;
    dati.NForiLivello.push_back(static_cast<std::int32_t>(x.size()) - 1);
    dati.YLivello.push_back(y);
    dati.XForo.push_back(std::move(x));
    ++dati.NLivelliMaschera;
}

PrecastArchiveSection Section(std::string nome, const Shape& campata, const Shape* testata, double zona, bool sopra) {
    PrecastArchiveSection s;
    s.Name = std::move(nome);
    s.EndFlag = testata ? 2 : 1;
    s.VertexCount = static_cast<std::int32_t>(campata.outline.size());
    s.Span = Outline(s.Name, campata, &s.Dati.DatiMaschera[1]);
    s.Span.Dimensions = Dimensions(campata.outline);
    if (testata) {
        if (testata->outline.size() != campata.outline.size())
            throw std::logic_error("end section with another vertex count");
        s.End = Outline(s.Name, *testata, &s.Dati.DatiMaschera[6]);
        s.End.Dimensions = Dimensions(testata->outline);
    }
    for (double y = Pitch; y <= zona + 1e-9; y += Pitch) AddLevel(s.Dati, campata, testata, y);
    if (sopra) AddLevel(s.Dati, campata, testata, s.Span.H - Pitch);
    s.Dati.ChiusuraMaschera = Strand12;
    return s;
}

Shape RectangularShape(double b, double h) {
    return {{{-b / 2, 0}, {-b / 2, h}, {b / 2, h}, {b / 2, 0}}, InerziaTorsionaleRettangolo(b, h), b, 1, b};
}

// The end section of an I girder is solid: its web as wide as the bottom flange.
Shape IShape(const IRow& r, bool testata) {
    const double w = (testata ? r.bb : r.bw) / 2, h = r.h;
    Shape f;
    f.outline = {{-r.bb / 2, 0},         {-r.bb / 2, r.tb},        {-w, r.tb + r.hb},       {-w, h - r.tt - r.ht},
                 {-r.bt / 2, h - r.tt},  {-r.bt / 2, h},           {r.bt / 2, h},           {r.bt / 2, h - r.tt},
                 {w, h - r.tt - r.ht},   {w, r.tb + r.hb},         {r.bb / 2, r.tb},        {r.bb / 2, 0}};
    f.torsion = testata ? InerziaTorsionaleRettangolo(r.bb, h - r.tt) + InerziaTorsionaleRettangolo(r.bt, r.tt)
                        : InerziaTorsionaleRettangolo(r.bt, r.tt) + InerziaTorsionaleRettangolo(r.bb, r.tb) +
                              InerziaTorsionaleRettangolo(r.bw, h - r.tt - r.tb);
    f.webs = 2 * w;
    f.webCount = 1;
    // At the end the top flange is a wall only where it overhangs the web.
    f.thinnest = testata ? (r.bt > r.bb ? std::min(r.tt, r.bb) : r.bb) : std::min({r.bw, r.tt, r.tb});
    return f;
}

Shape InvertedTShape(const InvertedTRow& r) {
    Shape f;
    f.outline = {{-r.bb / 2, 0}, {-r.bb / 2, r.tb}, {-r.bw / 2, r.tb}, {-r.bw / 2, r.h},
                 {r.bw / 2, r.h}, {r.bw / 2, r.tb},  {r.bb / 2, r.tb},  {r.bb / 2, 0}};
    const auto jr = InerziaTorsionaleRettangolo;
    f.torsion = std::max(jr(r.bb, r.tb) + jr(r.bw, r.h - r.tb), jr(r.bw, r.h) + jr(r.bb - r.bw, r.tb));
    f.webs = r.bw;
    f.webCount = 1;
    f.thinnest = std::min(r.bw, r.tb);
    return f;
}

Shape DoubleTShape(const DoubleTRow& r) {
    const double a = r.s / 2, hw = r.h - r.ts;
    Shape f;
    f.outline = {{-a - r.wb / 2, 0}, {-a - r.wt / 2, hw}, {-r.B / 2, hw}, {-r.B / 2, r.h},
                 {r.B / 2, r.h},     {r.B / 2, hw},       {a + r.wt / 2, hw}, {a + r.wb / 2, 0},
                 {a - r.wb / 2, 0},  {a - r.wt / 2, hw},  {-a + r.wt / 2, hw}, {-a + r.wb / 2, 0}};
    f.torsion = InerziaTorsionaleRettangolo(r.B, r.ts) + 2 * InerziaTorsionaleRettangolo((r.wb + r.wt) / 2, hw);
    f.webs = 2 * r.wb;
    f.webCount = 2;
    f.thinnest = std::min(r.wb, r.ts);
    return f;
}

Shape UShape(const URow& r) {
    // The walls' inner faces run parallel to the outer ones.
    const double pendenza = (r.Bt - r.Bb) / 2 / r.h;
    const double interno = r.Bb / 2 + pendenza * r.tb - r.tw;
    Shape f;
    f.outline = {{-r.Bb / 2, 0}, {-r.Bt / 2, r.h}, {-r.Bt / 2 + r.tw, r.h}, {-interno, r.tb},
                 {interno, r.tb}, {r.Bt / 2 - r.tw, r.h}, {r.Bt / 2, r.h}, {r.Bb / 2, 0}};
    f.torsion = InerziaTorsionaleRettangolo(r.Bb, r.tb) + 2 * InerziaTorsionaleRettangolo(r.tw, r.h - r.tb);
    f.webs = 2 * r.tw;
    f.webCount = 2;
    f.thinnest = std::min(r.tw * std::cos(std::atan(pendenza)), r.tb);
    return f;
}

template <class Section>
sections::ArchiveType<Section>& NewType(sections::ArchiveGroup<Section>& g, std::string nome) {
    auto& t = g.Types.emplace_back();
    t.Name = std::move(nome);
    return t;
}

sections::ArchiveGroup<PrecastArchiveSection>& NewGroup(sections::PrecastArchive& a, std::string nome) {
    auto& g = a.Groups.emplace_back();
    g.Name = std::move(nome);
    return g;
}

void Pair(suite::ScritturaTesto& f, double a, double b) { f.ScriviReale(a).Scrivi(" ").ScriviReale(b).ScriviRiga(); }

// After the vertices: size, centroid, the properties and the shear and torsion
// data one a line, four lines the reader skips, the dimension lines.
void WriteOutline(suite::ScritturaTesto& f, const PrecastOutline& o, const double* maschera) {
    Pair(f, o.H, o.B);
    Pair(f, o.Xg, o.Yg);
    for (double v : {o.A, o.Jx, o.Ct, maschera[0], maschera[1], maschera[2], maschera[3], maschera[4]})
        f.ScriviReale(v).ScriviRiga();
    f.ScriviRiga().ScriviRiga().ScriviRiga().ScriviRiga();
    f.ScriviIntero(static_cast<std::int64_t>(o.Dimensions.size()) - 1).ScriviRiga();
    for (std::size_t k = 1; k < o.Dimensions.size(); ++k) {
        const sections::DimensionLine& q = o.Dimensions[k];
        f.ScriviIntero(q.I).Scrivi(" ").ScriviIntero(q.J).Scrivi(" ").ScriviIntero(q.Tipo).Scrivi(" ");
        f.ScriviReale(q.Scostamento).ScriviRiga();
    }
}

void WriteVertices(suite::ScritturaTesto& f, const PrecastOutline& o) {
    for (std::size_t i = 1; i < o.X.size(); ++i) Pair(f, o.X[i], o.Y[i]);
}

}  // namespace

sections::PrecastArchive PrecastArchive() {
    sections::PrecastArchive a;
    auto& rettangolari = NewGroup(a, "Travi rettangolari");
    for (const RectangularRow& r : Rectangular) {
        auto& tipo = NewType(rettangolari, "Larghezza " + Number(r.b) + " cm");
        for (double h : r.h)
            tipo.Sections.push_back(
                Section("Rettangolare " + Number(r.b) + "x" + Number(h), RectangularShape(r.b, h), nullptr, h / 3, true));
    }
    auto& tipoI = NewType(NewGroup(a, "Travi a I"), "I con testata piena");
    for (const IRow& r : IGirders) {
        const Shape testata = IShape(r, true);
        tipoI.Sections.push_back(Section("I h=" + Number(r.h), IShape(r, false), &testata, r.tb + r.hb, true));
    }
    auto& tipoT = NewType(NewGroup(a, "Travi a T rovescia"), "T rovescia");
    for (const InvertedTRow& r : InvertedT)
        tipoT.Sections.push_back(
            Section("T rovescia h=" + Number(r.h), InvertedTShape(r), nullptr, std::max(r.tb, r.h / 3), true));
    auto& tipoTT = NewType(NewGroup(a, "Tegoli a doppio T"), "TT larghezza 240 cm");
    for (const DoubleTRow& r : DoubleT)
        tipoTT.Sections.push_back(Section("TT " + Number(r.B) + " h=" + Number(r.h), DoubleTShape(r), nullptr, r.h / 3, false));
    auto& tipoU = NewType(NewGroup(a, "Travi a U"), "U");
    for (const URow& r : UGirders)
        tipoU.Sections.push_back(Section("U h=" + Number(r.h), UShape(r), nullptr, r.h / 3, false));
    return a;
}

void WritePrecastArchive(const std::string& nome, const sections::PrecastArchive& archivio) {
    suite::ScritturaTesto f(nome);
    f.ScriviRiga(sections::IntestazioneArchivioCAP);
    f.ScriviIntero(static_cast<std::int64_t>(archivio.GroupCount())).ScriviRiga();
    for (std::size_t g = 1; g < archivio.Groups.size(); ++g) {
        const auto& gruppo = archivio.Groups[g];
        f.ScriviRiga(gruppo.Name);
        f.ScriviIntero(static_cast<std::int64_t>(gruppo.Types.size()) - 1).ScriviRiga();
        for (std::size_t t = 1; t < gruppo.Types.size(); ++t) {
            const auto& tipo = gruppo.Types[t];
            f.ScriviRiga(tipo.Name);
            f.ScriviIntero(static_cast<std::int64_t>(tipo.Sections.size()) - 1).ScriviRiga();
            for (std::size_t k = 1; k < tipo.Sections.size(); ++k) {
                const PrecastArchiveSection& s = tipo.Sections[k];
                f.ScriviRiga(s.Name);
                f.ScriviIntero(s.EndFlag).ScriviRiga();
                f.ScriviIntero(s.VertexCount).ScriviRiga();
                WriteVertices(f, s.Span);
                WriteOutline(f, s.Span, &s.Dati.DatiMaschera[1]);
                if (s.EndFlag == 2) {
                    WriteVertices(f, s.End);
                    WriteOutline(f, s.End, &s.Dati.DatiMaschera[6]);
                }
                sections::WriteStrandTemplate(f, s.Dati);
                f.ScriviRiga(s.ExtraText);
                f.ScriviIntero(static_cast<std::int64_t>(s.Notes.size()) - 1).ScriviRiga();
                for (std::size_t i = 1; i < s.Notes.size(); ++i)
                    f.ScriviRiga(s.Notes[i].Data).ScriviRiga(s.Notes[i].Ora).ScriviRiga(s.Notes[i].Testo);
            }
        }
    }
    f.Conferma();
}

}  // namespace zurivov::catalogue
