#include "zurivov/catalogue/Outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zurivov::catalogue {
namespace {

Point Unit(Point a, Point b) {
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    if (l == 0) throw std::invalid_argument("outline with two equal consecutive corners");
    return {(b.x - a.x) / l, (b.y - a.y) / l};
}

// The part of the polygon with y <= c: clipping by a half-plane keeps a single
// polygon whose integrals are those of the part, even where the cut leaves
// edges running back and forth along the line.
std::vector<Point> PartBelow(const std::vector<Point>& p, double c) {
    std::vector<Point> r;
    const std::size_t n = p.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Point a = p[k], b = p[(k + 1) % n];
        const bool aIn = a.y <= c, bIn = b.y <= c;
        if (aIn) r.push_back(a);
        if (aIn != bIn) r.push_back({a.x + (b.x - a.x) * (c - a.y) / (b.y - a.y), c});
    }
    return r;
}

double SegmentDistance(Point q, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(q.x - a.x - t * dx, q.y - a.y - t * dy);
}

}  // namespace

std::vector<Point> RoundCorners(const std::vector<Corner>& corners, int chords) {
    std::vector<Point> out;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Corner& c = corners[i];
        if (c.r <= 0) {
            out.push_back(c.p);
            continue;
        }
        const Point prima = corners[(i + n - 1) % n].p, dopo = corners[(i + 1) % n].p;
        const Point u1 = Unit(prima, c.p), u2 = Unit(c.p, dopo);
        const double angolo = std::acos(std::clamp(-(u1.x * u2.x + u1.y * u2.y), -1.0, 1.0));
        const double tangente = c.r / std::tan(angolo / 2);
        const Point t1{c.p.x - u1.x * tangente, c.p.y - u1.y * tangente};
        const Point t2{c.p.x + u2.x * tangente, c.p.y + u2.y * tangente};
        // The centre lies on the side towards which the outline turns.
        const bool sinistra = u1.x * u2.y - u1.y * u2.x > 0;
        const Point normale = sinistra ? Point{-u1.y, u1.x} : Point{u1.y, -u1.x};
        const Point centro{t1.x + normale.x * c.r, t1.y + normale.y * c.r};
        const double a0 = std::atan2(t1.y - centro.y, t1.x - centro.x);
        double da = std::atan2(t2.y - centro.y, t2.x - centro.x) - a0;
        if (da > std::numbers::pi) da -= 2 * std::numbers::pi;
        if (da < -std::numbers::pi) da += 2 * std::numbers::pi;
        // The tangent points exactly on their edges, the others at equal angles
        // on a circle a little wider than the arc. Chords between points of the
        // arc would cut across it and leave out (at a rounded toe) or add (at a
        // root fillet) a sliver under each chord; with the inner points at the
        // radius rho where the fan of the chords about the centre has the
        // sector's area, the polygon has the round corner's area, and as the
        // slivers left out and added alternate along the arc its moments follow.
        // Fan: two triangles r·rho·sin(step)/2 at the ends, chords - 2 of
        // rho²·sin(step)/2 between, equal to r²·|da|/2.
        const double passo = std::abs(da) / chords, s = std::sin(passo);
        double rho = c.r;
        if (chords == 2)
            rho = c.r * std::abs(da) / (2 * s);
        else if (chords > 2)
            rho = c.r * (-s + std::sqrt(s * s + (chords - 2) * s * std::abs(da))) / ((chords - 2) * s);
        out.push_back(t1);
        for (int k = 1; k < chords; ++k) {
            const double a = a0 + da * k / chords;
            out.push_back({centro.x + rho * std::cos(a), centro.y + rho * std::sin(a)});
        }
        out.push_back(t2);
    }
    return out;
}

Integrals PolygonIntegrals(const std::vector<Point>& p) {
    Integrals r;
    const std::size_t n = p.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Point a = p[k], b = p[(k + 1) % n];
        const double t = (b.x * a.y - a.x * b.y) / 2;
        r.A += t;
        r.Sx += t * (a.y + b.y) / 3;
        r.Sy += t * (a.x + b.x) / 3;
        r.Ixx += t * (a.y * a.y + a.y * b.y + b.y * b.y) / 6;
        r.Iyy += t * (a.x * a.x + a.x * b.x + b.x * b.x) / 6;
        r.Ixy += t * (2 * a.x * a.y + a.x * b.y + b.x * a.y + 2 * b.x * b.y) / 12;
    }
    return r;
}

double MinimumSecondMoment(const std::vector<Point>& p) {
    const Integrals i = PolygonIntegrals(p);
    const double xg = i.Sy / i.A, yg = i.Sx / i.A;
    const double jx = i.Ixx - yg * yg * i.A, jy = i.Iyy - xg * xg * i.A, jxy = i.Ixy - xg * yg * i.A;
    return (jx + jy) / 2 - std::hypot((jx - jy) / 2, jxy);
}

double PlasticModulusX(const std::vector<Point>& p) {
    const Integrals tutto = PolygonIntegrals(p);
    double basso = p.front().y, alto = p.front().y;
    for (const Point& q : p) {
        basso = std::min(basso, q.y);
        alto = std::max(alto, q.y);
    }
    for (int k = 0; k < 200 && alto - basso > 1e-12 * (1 + std::abs(alto)); ++k) {
        const double c = (basso + alto) / 2;
        (PolygonIntegrals(PartBelow(p, c)).A < tutto.A / 2 ? basso : alto) = c;
    }
    const double c = (basso + alto) / 2;
    const Integrals sotto = PolygonIntegrals(PartBelow(p, c));
    const double sopraA = tutto.A - sotto.A, sopraS = tutto.Sx - sotto.Sx;
    return (c * sotto.A - sotto.Sx) + (sopraS - c * sopraA);
}

double ElasticModulusX(const std::vector<Point>& p) {
    const Integrals i = PolygonIntegrals(p);
    const double yg = i.Sx / i.A;
    double distanza = 0;
    for (const Point& q : p) distanza = std::max(distanza, std::abs(q.y - yg));
    return (i.Ixx - yg * yg * i.A) / distanza;
}

double Perimeter(const std::vector<Point>& p) {
    double u = 0;
    for (std::size_t k = 0; k < p.size(); ++k) {
        const Point a = p[k], b = p[(k + 1) % p.size()];
        u += std::hypot(b.x - a.x, b.y - a.y);
    }
    return u;
}

bool InsideWithCover(const std::vector<Point>& p, Point q, double cover) {
    bool dentro = false;
    for (std::size_t k = 0, j = p.size() - 1; k < p.size(); j = k++) {
        const Point a = p[k], b = p[j];
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) dentro = !dentro;
        if (SegmentDistance(q, a, b) < cover - 1e-9) return false;
    }
    return dentro;
}

}  // namespace zurivov::catalogue
