#include "zurivov/catalogue/SteelProfiles.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "foundation/Numeri.h"
#include "zurivov/catalogue/Outline.h"

namespace zurivov::catalogue {
namespace {

// Dimension tables in millimetres, as the standards print them.
struct ProfileI {
    const char* size;
    double h, b, tw, tf, r;
};
struct ProfileU {
    const char* size;
    double h, b, tw, tf, r1, r2;
};
struct ProfileL {
    double h, b, t, r1;
    double r2 = 0;  // 0: r1 / 2, as for all but one size
};

constexpr ProfileI IPE[] = {
    {"80", 80, 46, 3.8, 5.2, 5},        {"100", 100, 55, 4.1, 5.7, 7},     {"120", 120, 64, 4.4, 6.3, 7},
    {"140", 140, 73, 4.7, 6.9, 7},      {"160", 160, 82, 5.0, 7.4, 9},     {"180", 180, 91, 5.3, 8.0, 9},
    {"200", 200, 100, 5.6, 8.5, 12},    {"220", 220, 110, 5.9, 9.2, 12},   {"240", 240, 120, 6.2, 9.8, 15},
    {"270", 270, 135, 6.6, 10.2, 15},   {"300", 300, 150, 7.1, 10.7, 15},  {"330", 330, 160, 7.5, 11.5, 18},
    {"360", 360, 170, 8.0, 12.7, 18},   {"400", 400, 180, 8.6, 13.5, 21},  {"450", 450, 190, 9.4, 14.6, 21},
    {"500", 500, 200, 10.2, 16.0, 21},  {"550", 550, 210, 11.1, 17.2, 24}, {"600", 600, 220, 12.0, 19.0, 24},
};

constexpr ProfileI HEA[] = {
    {"100", 96, 100, 5, 8, 12},       {"120", 114, 120, 5, 8, 12},      {"140", 133, 140, 5.5, 8.5, 12},
    {"160", 152, 160, 6, 9, 15},      {"180", 171, 180, 6, 9.5, 15},    {"200", 190, 200, 6.5, 10, 18},
    {"220", 210, 220, 7, 11, 18},     {"240", 230, 240, 7.5, 12, 21},   {"260", 250, 260, 7.5, 12.5, 24},
    {"280", 270, 280, 8, 13, 24},     {"300", 290, 300, 8.5, 14, 27},   {"320", 310, 300, 9, 15.5, 27},
    {"340", 330, 300, 9.5, 16.5, 27}, {"360", 350, 300, 10, 17.5, 27},  {"400", 390, 300, 11, 19, 27},
    {"450", 440, 300, 11.5, 21, 27},  {"500", 490, 300, 12, 23, 27},    {"550", 540, 300, 12.5, 24, 27},
    {"600", 590, 300, 13, 25, 27},    {"650", 640, 300, 13.5, 26, 27},  {"700", 690, 300, 14.5, 27, 27},
    {"800", 790, 300, 15, 28, 30},    {"900", 890, 300, 16, 30, 30},    {"1000", 990, 300, 16.5, 31, 30},
};

constexpr ProfileI HEB[] = {
    {"100", 100, 100, 6, 10, 12},     {"120", 120, 120, 6.5, 11, 12},   {"140", 140, 140, 7, 12, 12},
    {"160", 160, 160, 8, 13, 15},     {"180", 180, 180, 8.5, 14, 15},   {"200", 200, 200, 9, 15, 18},
    {"220", 220, 220, 9.5, 16, 18},   {"240", 240, 240, 10, 17, 21},    {"260", 260, 260, 10, 17.5, 24},
    {"280", 280, 280, 10.5, 18, 24},  {"300", 300, 300, 11, 19, 27},    {"320", 320, 300, 11.5, 20.5, 27},
    {"340", 340, 300, 12, 21.5, 27},  {"360", 360, 300, 12.5, 22.5, 27}, {"400", 400, 300, 13.5, 24, 27},
    {"450", 450, 300, 14, 26, 27},    {"500", 500, 300, 14.5, 28, 27},  {"550", 550, 300, 15, 29, 27},
    {"600", 600, 300, 15.5, 30, 27},  {"650", 650, 300, 16, 31, 27},    {"700", 700, 300, 17, 32, 27},
    {"800", 800, 300, 17.5, 33, 30},  {"900", 900, 300, 18.5, 35, 30},  {"1000", 1000, 300, 19, 36, 30},
};

constexpr ProfileI HEM[] = {
    {"100", 120, 106, 12, 20, 12},    {"120", 140, 126, 12.5, 21, 12},  {"140", 160, 146, 13, 22, 12},
    {"160", 180, 166, 14, 23, 15},    {"180", 200, 186, 14.5, 24, 15},  {"200", 220, 206, 15, 25, 18},
    {"220", 240, 226, 15.5, 26, 18},  {"240", 270, 248, 18, 32, 21},    {"260", 290, 268, 18, 32.5, 24},
    {"280", 310, 288, 18.5, 33, 24},  {"300", 340, 310, 21, 39, 27},    {"320", 359, 309, 21, 40, 27},
    {"340", 377, 309, 21, 40, 27},    {"360", 395, 308, 21, 40, 27},    {"400", 432, 307, 21, 40, 27},
    {"450", 478, 307, 21, 40, 27},    {"500", 524, 306, 21, 40, 27},    {"550", 572, 306, 21, 40, 27},
    {"600", 620, 305, 21, 40, 27},    {"650", 668, 305, 21, 40, 27},    {"700", 716, 304, 21, 40, 27},
    {"800", 814, 303, 21, 40, 30},    {"900", 910, 302, 21, 40, 30},    {"1000", 1008, 302, 21, 40, 30},
};

// tf is the flange thickness where the standard measures it: at b/2 from the
// back of the web for the 8 % sloped flanges up to 300, at the middle of the
// flange for the 5 % sloped ones above.
constexpr ProfileU UPN[] = {
    {"80", 80, 45, 6, 8, 8, 4},              {"100", 100, 50, 6, 8.5, 8.5, 4.5},
    {"120", 120, 55, 7, 9, 9, 4.5},          {"140", 140, 60, 7, 10, 10, 5},
    {"160", 160, 65, 7.5, 10.5, 10.5, 5.5},  {"180", 180, 70, 8, 11, 11, 5.5},
    {"200", 200, 75, 8.5, 11.5, 11.5, 6},    {"220", 220, 80, 9, 12.5, 12.5, 6.5},
    {"240", 240, 85, 9.5, 13, 13, 6.5},      {"260", 260, 90, 10, 14, 14, 7},
    {"280", 280, 95, 10, 15, 15, 7.5},       {"300", 300, 100, 10, 16, 16, 8},
    {"320", 320, 100, 14, 17.5, 17.5, 8.75}, {"350", 350, 100, 14, 16, 16, 8},
    {"380", 380, 102, 13.5, 16, 16, 8},      {"400", 400, 110, 14, 18, 18, 9},
};

constexpr ProfileL LEqual[] = {
    {20, 20, 3, 3.5},   {25, 25, 3, 3.5},    {25, 25, 4, 3.5},  {30, 30, 3, 5},     {30, 30, 4, 5},
    {35, 35, 4, 5},     {40, 40, 4, 6},      {40, 40, 5, 6},    {45, 45, 4.5, 7},   {50, 50, 4, 7},
    {50, 50, 5, 7},     {50, 50, 6, 7},      {60, 60, 5, 8},    {60, 60, 6, 8},     {60, 60, 8, 8},
    {65, 65, 7, 9},     {70, 70, 6, 9},      {70, 70, 7, 9},    {80, 80, 8, 10},    {80, 80, 10, 10},
    {90, 90, 7, 11},    {90, 90, 8, 11},     {90, 90, 9, 11},   {90, 90, 10, 11},   {100, 100, 8, 12},
    {100, 100, 10, 12}, {100, 100, 12, 12},  {120, 120, 10, 13}, {120, 120, 12, 13}, {150, 150, 10, 16},
    {150, 150, 12, 16}, {150, 150, 15, 16},  {200, 200, 16, 18}, {200, 200, 20, 18}, {200, 200, 24, 18},
};

constexpr ProfileL LUnequal[] = {
    {30, 20, 3, 4},     {40, 25, 4, 4},     {45, 30, 4, 4.5, 2},   {50, 30, 5, 5},     {60, 30, 5, 5},
    {60, 40, 5, 6},     {60, 40, 6, 6},     {65, 50, 5, 6},     {70, 50, 6, 7},     {75, 50, 6, 7},
    {75, 50, 8, 7},     {80, 40, 6, 7},     {80, 40, 8, 7},     {80, 60, 7, 8},     {100, 50, 6, 8},
    {100, 50, 8, 8},    {100, 65, 7, 10},   {100, 65, 8, 10},   {100, 65, 10, 10},  {100, 75, 8, 10},
    {100, 75, 10, 10},  {100, 75, 12, 10},  {120, 80, 8, 11},   {120, 80, 10, 11},  {120, 80, 12, 11},
    {125, 75, 8, 11},   {125, 75, 10, 11},  {125, 75, 12, 11},  {135, 65, 8, 11},   {135, 65, 10, 11},
    {150, 75, 9, 12},   {150, 75, 10, 12},  {150, 75, 12, 12},  {150, 75, 15, 12},  {150, 90, 10, 12},
    {150, 90, 12, 12},  {150, 90, 15, 12},  {150, 100, 10, 12}, {150, 100, 12, 12}, {200, 100, 10, 15},
    {200, 100, 12, 15}, {200, 100, 15, 15}, {200, 150, 12, 15}, {200, 150, 15, 15},
};

// Millimetres to the archive's base unit, the centimetre.
double Cm(double mm) { return mm / 10; }

// Vertices to a thousandth of a millimetre: the arcs' points read as plain
// numbers in the editor's grid, and no property moves by a visible digit.
double Grid(double cm) { return std::round(cm * 1e4) / 1e4; }

// Omega table classes A..D: the buckling curves of rolled sections about the
// weak axis, which governs a member free to buckle either way.
constexpr std::int32_t ClassB = 2, ClassC = 3;

// Sizes as an Italian engineer writes them: "L 45x4,5".
std::string Number(double v) { return suite::FormatoGenerale(v, 15, ','); }

std::size_t VertexAt(const std::vector<Point>& p, Point q) {
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i].x == q.x && p[i].y == q.y) return i + 1;
    return 0;
}

// A section from its outline (base units): the editor's own properties, then
// what the outline alone does not give.
SezioneZurivov Section(std::string nome, const std::vector<Corner>& spigoli, double h, double b, double jt,
                       std::int32_t classe) {
    std::vector<Point> p = RoundCorners(spigoli, ChordsPerRadius);
    for (Point& q : p) q = {Grid(q.x), Grid(q.y)};
    h = Grid(h);
    b = Grid(b);
    SezioneZurivov s;
    s.Nome = std::move(nome);
    s.DimensionaVertici(static_cast<std::int32_t>(p.size()));
    for (std::size_t i = 0; i < p.size(); ++i) {
        s.XVertici[i + 1] = p[i].x;
        s.YVertici[i + 1] = p[i].y;
    }
    const ProprietaSezione pr = ProprietaPoligono(s.NVertici(), s.XVertici, s.YVertici);
    s.Xg = pr.xG;
    s.Yg = pr.yG;
    s.A = pr.A;
    s.Jx = pr.Jx;
    s.Jy = pr.Jy;
    s.Jt = jt;
    s.ClasseOmega = classe;
    s.CoeffPlastico = PlasticModulusX(p) / ElasticModulusX(p);
    s.RapportoAeff = 1;
    s.Torsione = 1;
    s.Jmin = MinimumSecondMoment(p);
    // Height along the left side, width along the top or the bottom.
    const double offset = 0.15 * std::max(h, b);
    const std::size_t basso = VertexAt(p, {0, 0}), alto = VertexAt(p, {0, h});
    const std::size_t destraAlto = VertexAt(p, {b, h});
    s.NQuotature = 2;
    s.Quotature[1] = {static_cast<std::int32_t>(basso), static_cast<std::int32_t>(alto), 1, offset};
    if (destraAlto != 0) {
        s.Quotature[2] = {static_cast<std::int32_t>(alto), static_cast<std::int32_t>(destraAlto), 0, offset};
    } else {
        const std::size_t destraBasso = VertexAt(p, {b, 0});
        s.Quotature[2] = {static_cast<std::int32_t>(basso), static_cast<std::int32_t>(destraBasso), 0, -offset};
    }
    return s;
}

/// The torsion constant of a rolled I section or channel as the standard
/// computes it: the two flanges at their tabulated thickness, the web between
/// them, and the two web-to-flange junctions, each of coefficient alfa and
/// inscribed-circle diameter D.
double TorsionRolled(double h, double b, double tw, double tf, double alfa, double D) {
    return 2.0 / 3 * (b - 0.63 * tf) * std::pow(tf, 3) + (h - 2 * tf) * std::pow(tw, 3) / 3 + 2 * alfa * std::pow(D, 4);
}

SezioneZurivov SectionI(const std::string& nome, const ProfileI& d) {
    const double h = Cm(d.h), b = Cm(d.b), tw = Cm(d.tw), tf = Cm(d.tf), r = Cm(d.r);
    const double x1 = (b - tw) / 2, x2 = (b + tw) / 2;
    const std::vector<Corner> spigoli = {
        {{0, 0}},      {{0, tf}},     {{x1, tf}, r}, {{x1, h - tf}, r}, {{0, h - tf}}, {{0, h}},
        {{b, h}},      {{b, h - tf}}, {{x2, h - tf}, r}, {{x2, tf}, r},   {{b, tf}},     {{b, 0}},
    };
    // Each web-to-flange junction: D the diameter of the circle inscribed in it.
    const double D = (std::pow(r + tw / 2, 2) + std::pow(r + tf, 2) - r * r) / (2 * r + tf);
    const double jt = TorsionRolled(h, b, tw, tf, (tw / tf) * (0.145 + 0.1 * r / tf), D);
    const std::int32_t classe = h / b > 1.2 && d.tf <= 40 ? ClassB : ClassC;
    return Section(nome, spigoli, h, b, jt, classe);
}

SezioneZurivov SectionU(const ProfileU& d) {
    const double h = Cm(d.h), b = Cm(d.b), tw = Cm(d.tw), tf = Cm(d.tf), r1 = Cm(d.r1), r2 = Cm(d.r2);
    const bool ripide = d.h <= 300;
    const double pendenza = ripide ? 0.08 : 0.05, xMisura = ripide ? b / 2 : (b + tw) / 2;
    const auto t = [&](double x) { return tf + pendenza * (xMisura - x); };
    const std::vector<Corner> spigoli = {
        {{0, 0}}, {{0, h}}, {{b, h}}, {{b, h - t(b)}, r2}, {{tw, h - t(tw)}, r1}, {{tw, t(tw)}, r1}, {{b, t(b)}, r2},
        {{b, 0}},
    };
    // Each web-to-flange fillet as a corner junction: N the diameter of the
    // circle inscribed in it.
    const double rapporto = tw / tf, raggio = r1 / tf;
    const double alfa = -0.0908 + 0.2621 * rapporto + 0.1231 * raggio - 0.0752 * rapporto * rapporto -
                        0.0945 * raggio * rapporto;
    const double N = 2 * ((3 * r1 + tw + tf) - std::sqrt(2 * (2 * r1 + tw) * (2 * r1 + tf)));
    const double jt = TorsionRolled(h, b, tw, tf, alfa, N);
    return Section("UPN " + std::string(d.size), spigoli, h, b, jt, ClassC);
}

SezioneZurivov SectionL(const ProfileL& d) {
    const double h = Cm(d.h), b = Cm(d.b), t = Cm(d.t), r1 = Cm(d.r1), r2 = d.r2 > 0 ? Cm(d.r2) : r1 / 2;
    const std::vector<Corner> spigoli = {{{0, 0}}, {{0, h}}, {{t, h}, r2}, {{t, t}, r1}, {{b, t}, r2}, {{b, 0}}};
    const double jt = (h + b - t) * std::pow(t, 3) / 3;
    std::string nome = "L " + Number(d.h) + "x";
    if (d.b != d.h) nome += Number(d.b) + "x";
    return Section(nome + Number(d.t), spigoli, h, b, jt, ClassC);
}

template <class Rows, class Build>
void AddType(GruppoZurivov& gruppo, const char* nome, const Rows& righe, Build costruisci) {
    TipoZurivov& tipo = gruppo.Tipi.emplace_back();
    tipo.Nome = nome;
    for (const auto& riga : righe) tipo.Sezioni.push_back(costruisci(riga));
}

}  // namespace

ArchivioZurivov SteelArchive() {
    ArchivioZurivov a;
    GruppoZurivov& doppioT = a.Gruppi.emplace_back();
    doppioT.Nome = "Profilati a doppio T";
    AddType(doppioT, "IPE", IPE, [](const ProfileI& d) { return SectionI("IPE " + std::string(d.size), d); });
    for (const auto& [serie, righe] :
         {std::pair{"A", std::span(HEA)}, std::pair{"B", std::span(HEB)}, std::pair{"M", std::span(HEM)}}) {
        const std::string lettera = serie;
        AddType(doppioT, ("HE " + lettera).c_str(), righe, [&lettera](const ProfileI& d) {
            return SectionI("HE " + std::string(d.size) + " " + lettera, d);
        });
    }
    GruppoZurivov& u = a.Gruppi.emplace_back();
    u.Nome = "Profilati a U";
    AddType(u, "UPN", UPN, SectionU);
    GruppoZurivov& l = a.Gruppi.emplace_back();
    l.Nome = "Angolari";
    AddType(l, "L a lati uguali", LEqual, SectionL);
    AddType(l, "L a lati disuguali", LUnequal, SectionL);
    return a;
}

}  // namespace zurivov::catalogue
