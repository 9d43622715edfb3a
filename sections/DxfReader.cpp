/*
 * Reads the polylines and circles of a DXF drawing into an ArchivioDxf and draws a preview of the
 * result. LeggiEntitaDxf works in two stages: it first writes the ENTITIES pairs to a working
 * copy, then LettoreEntita fills Polilinee and Cerchi from that copy. RicostruisciPoligono then
 * cuts the polylines into segments and chains these into closed loops, joined into the single
 * vertex list that DisegnaAnteprimaDxf paints. The steps share the archive: LimiteVertici bounds
 * the lists, and TipoErrore keeps the limit that was hit until it is reported at the end. A line
 * that cannot be read leaves as an exception, and the archive gets back its earlier contents.
 */
#include "sections/DxfReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "foundation/Canvas.h"
#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"

namespace sections {

namespace {

using Punto = ArchivioDxf::Punto;

/// A line that is not what a DXF file holds: a group code that is not a whole
/// number, or a line that cannot be read (the file fails, or the line runs
/// beyond any a DXF file holds, suite::MaxRiga).
struct RigaNonValida {};

/// The lines of a text file, whatever its line ends (CR LF, LF or CR): DXF
/// files come from every system. Read a buffer at a time, one line held.
class RigheDxf {
public:
    explicit RigheDxf(suite::FileTesto& file) : file_(file) {}

    bool Fine() { return Leggendo([&] { return file_.FineByte(); }); }
    std::string Riga() { return Leggendo([&] { return file_.LeggiRigaGrezza(); }); }

private:
    /// A read that fails, wherever it happens, is a line that cannot be read.
    template <class F>
    static std::invoke_result_t<F> Leggendo(F leggi) {
        // Turning read failures into RigaNonValida keeps them apart from write failures:
        // LeggiEntitaDxf reads the source and writes the copy in one block, where an ErroreIO can
        // then only concern the copy.
        try {
            return leggi();
        } catch (const suite::ErroreIO&) {
            throw RigaNonValida{};
        }
    }

    // Only a reference is held, so the file must be open and must outlive this object.
    suite::FileTesto& file_;
};

/// The file opened for reading; false when it cannot be.
bool Apri(suite::FileTesto& file) {
    try {
        file.Apri();
        return true;
    } catch (const suite::ErroreIO&) {
        return false;
    }
}

// Two consecutive lines of the file. The value is kept as read, blanks included, so keywords such
// as VERTEX must match exactly; only numbers are trimmed, in Reale.
struct Coppia {
    int codice = 0;
    std::string valore;
};

bool Blank(char c) { return c == ' ' || c == '\t'; }

std::string_view Ripulito(std::string_view s) {
    while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
    return s;
}

/// The group code: leading blanks skipped, the first word a whole number, the
/// rest of the line ignored.
int CodiceGruppo(std::string_view riga) {
    std::size_t i = 0;
    while (i < riga.size() && Blank(riga[i])) ++i;
    std::size_t j = i;
    while (j < riga.size() && !Blank(riga[j])) ++j;
    std::string_view parola = riga.substr(i, j - i);
    if (!parola.empty() && parola.front() == '+') parola.remove_prefix(1);
    int codice = 0;
    const auto [fine, errore] = std::from_chars(parola.data(), parola.data() + parola.size(), codice);
    // The whole word must be used up: "  10 x" gives 10, while "10.0", an empty line or a number
    // too large for an int is refused.
    if (parola.empty() || errore != std::errc() || fine != parola.data() + parola.size()) throw RigaNonValida{};
    return codice;
}

/// A value line as a number; a text that is not one enters as 0.
double Reale(std::string_view valore) {
    std::string_view s = Ripulito(valore);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double x = 0;
    // from_chars expects a decimal point whatever the locale. In "12,5" it stops at the comma, so
    // the text is not used up and gives 0, as do "inf" and numbers out of range.
    const auto [fine, errore] = std::from_chars(s.data(), s.data() + s.size(), x, std::chars_format::general);
    if (s.empty() || errore != std::errc() || fine != s.data() + s.size() || !std::isfinite(x)) return 0;
    return x;
}

// Goes through Reale, so "4.0" is accepted as 4. The test is written negated and before the cast,
// since converting a double that does not fit an int is undefined.
int Intero(std::string_view valore) {
    const double x = Reale(valore);
    if (!(std::fabs(x) < 1e9)) return 0;
    return static_cast<int>(std::nearbyint(x));
}

/// Stage 2: the entities of the copy, pair by pair.
class LettoreEntita {
public:
    LettoreEntita(suite::FileTesto& file, ArchivioDxf& a) : righe_(file), a_(a) {}

    // Main loop over the pairs. A reader normally leaves c_ on a pair it has finished with, and
    // the next turn reads a new one; trattenuta says that c_ has not been looked at yet and must
    // be examined first.
    void Leggi() {
        bool trattenuta = false;
        while (!stop_) {
            if (!trattenuta && !Prossima()) break;
            trattenuta = false;
            if (c_.valore == "POLYLINE") {
                LeggiPolyline();
            } else if (c_.valore == "LWPOLYLINE") {
                trattenuta = LeggiLwPolyline();
                // The lightweight polyline reader has to read one pair too many to know that the
                // vertices are over. When that pair opens a circle it is handled here, and the
                // flag is cleared because LeggiCerchio has moved on.
                if (!stop_ && c_.valore == "CIRCLE") {
                    LeggiCerchio();
                    trattenuta = false;
                }
            } else if (c_.valore == "CIRCLE") {
                LeggiCerchio();
            }
            // Tested after the readers, so it also sees the pair on which one of them stopped.
            if (c_.codice == 0 && c_.valore == "ENDSEC") break;
        }
    }

private:
    /// The next pair; false (and the reading stops) at the end of the copy.
    bool Prossima() {
        if (righe_.Fine()) {
            stop_ = true;
            return false;
        }
        c_.codice = CodiceGruppo(righe_.Riga());
        // A code on the very last line has no value line: it gets an empty value instead of a
        // failed read.
        c_.valore = righe_.Fine() ? std::string() : righe_.Riga();
        return true;
    }

    /// Reads pairs up to a code 10, then pairs with the codes `seguenti` right
    /// after it; a pair with another code starts the search for a 10 again
    /// after it. The values of the 10 and of the codes that follow it go into
    /// `valori`. False at the end of the copy.
    bool LeggiPunto(std::initializer_list<int> seguenti, double* valori) {
        // valori needs one place more than there are codes in seguenti: a circle passes 20, 30, 40
        // and four places. For the pairs 10, 20, 40 the attempt fails at the 40, and a later
        // complete group overwrites what was stored.
        for (;;) {
            do {
                if (!Prossima()) return false;
            } while (c_.codice != 10);
            valori[0] = Reale(c_.valore);
            int i = 1;
            bool completo = true;
            for (int codice : seguenti) {
                if (!Prossima()) return false;
                if (c_.codice != codice) {
                    completo = false;
                    break;
                }
                valori[i++] = Reale(c_.valore);
            }
            if (completo) return true;
        }
    }

    // At the limit the points already read stay in the archive. stop_ ends the main loop, and
    // callers must return at once on false.
    bool Aggiungi(std::vector<Punto>& p, double x, double y) {
        if (static_cast<int>(p.size()) >= a_.LimiteVertici) {
            a_.TipoErrore = 2;
            stop_ = true;
            return false;
        }
        p.push_back({x, y});
        return true;
    }

    bool NuovaPolilinea() {
        if (static_cast<int>(a_.Polilinee.size()) >= MaxPolilineeDxf) {
            a_.TipoErrore = 1;
            stop_ = true;
            return false;
        }
        a_.Polilinee.emplace_back();
        return true;
    }

    // Vertices follow as entities of their own up to SEQEND. A vertex counts only when its 10, 20
    // and 30 come one after the other; the value of the 30 is not used.
    void LeggiPolyline() {
        if (!NuovaPolilinea()) return;
        // The reference stays valid because nothing is added to Polilinee until this polyline is
        // finished.
        std::vector<Punto>& p = a_.Polilinee.back();
        while (Prossima()) {
            if (c_.valore == "SEQEND") return;
            if (c_.valore != "VERTEX") continue;
            std::array<double, 3> v{};
            if (!LeggiPunto({20, 30}, v.data())) return;
            if (!Aggiungi(p, v[0], v[1])) return;
        }
    }

    /// Returns whether the current pair is held over for the main loop.
    bool LeggiLwPolyline() {
        if (!NuovaPolilinea()) return false;
        std::vector<Punto>& p = a_.Polilinee.back();
        int n = 0, k = 0;
        // Pairs before the first 10 are skipped, except the 90 that declares the number of
        // vertices. Without it n stays 0 and the reading ends after the first vertex.
        do {
            if (!Prossima()) return false;
            if (c_.codice == 90) n = Intero(c_.valore);
        } while (c_.codice != 10);
        bool trattenuta = false;
        for (;;) {
            // A vertex: the current pair is its 10.
            const double x = Reale(c_.valore);
            if (!Prossima()) return false;
            trattenuta = false;
            if (c_.codice == 20) {
                if (!Aggiungi(p, x, Reale(c_.valore))) return false;
                ++k;
                if (k > n) return false;
                bool altroArco = true;
                // One turn for each arc, so that consecutive arcs chain without returning to the
                // outer loop. With n = 2, vertices (0,0) and (2,0) and a bulge of 1 on both, the
                // first turn ends its arc on (2,0); the second finds no further 10, closes on
                // (0,0) and holds the pair it read for the main loop.
                while (altroArco) {
                    altroArco = false;
                    if (!Prossima()) return false;
                    // After the last declared vertex the pair just read may already open the next
                    // entity, so it must not be lost.
                    trattenuta = k == n;
                    if (c_.codice != 42 || Reale(c_.valore) == 0) break;
                    const double bulge = Reale(c_.valore);
                    if (!Prossima()) return false;
                    double x2, y2;
                    trattenuta = false;
                    if (c_.codice == 10) {
                        x2 = Reale(c_.valore);
                        if (!Prossima()) return false;
                        y2 = Reale(c_.valore);
                    } else {
                        // No vertex follows the bulge: the arc closes the polyline on its first
                        // point, and the pair just read belongs to whatever comes next.
                        x2 = p.front().x;
                        y2 = p.front().y;
                        trattenuta = true;
                    }
                    // An m of 0 lets DaArcoaPoligono choose the number of sides. If it gives up, m
                    // is still 0, the loop below adds nothing and the arc is replaced by its
                    // chord.
                    int m = 0;
                    std::array<double, 17> XO{}, YO{};
                    DaArcoaPoligono(m, XO, p.back().x, p.back().y, x2, y2, bulge, YO);
                    for (int i = 2; i <= m; ++i) {
                        // Computed points are rounded to four decimals, 1.23456 becoming 1.2346.
                        // The end of the arc is added unrounded below, so the next arc starts from
                        // the exact vertex.
                        const double xi = std::nearbyint(XO[i] * 10000) / 10000;
                        const double yi = std::nearbyint(YO[i] * 10000) / 10000;
                        if (!Aggiungi(p, xi, yi)) return false;
                    }
                    if (!Aggiungi(p, x2, y2)) return false;
                    ++k;
                    if (c_.codice == 0) return trattenuta;
                    altroArco = true;
                }
            }
            if (c_.codice != 10) return trattenuta;
        }
    }

    // The archive keeps the area, not the radius: a radius of 8 is stored as 201.06, and the
    // preview takes the root to get it back. The centre's z has to be present but is not used.
    void LeggiCerchio() {
        std::array<double, 4> v{};
        if (!LeggiPunto({20, 30, 40}, v.data())) return;
        const double x = v[0], y = v[1], r = v[3];
        if (static_cast<int>(a_.Cerchi.size()) >= MaxCerchiDxf) {
            a_.TipoErrore = 3;
            stop_ = true;
            return;
        }
        a_.Cerchi.push_back({x, y, std::numbers::pi * r * r});
    }

    RigheDxf righe_;
    ArchivioDxf& a_;
    Coppia c_;
    // Set at the end of the copy or when a limit is reached; it ends Leggi.
    bool stop_ = false;
};

void MessaggioArco(std::string_view testo) {
    suite::Messaggi().Messaggio(suite::IconaMessaggio::Errore,
                                "proc. DaArcoaPoligono(): " + suite::TestoNumerato(testo), suite::PulsanteOK,
                                suite::PulsanteOK);
}

void Errore(const std::string& testo) {
    suite::Bip();
    suite::MostraErrore(testo);
}

}  // namespace

// Replaces an arc by m sides whose inner corners, XO[2] to XO[m], lie slightly outside it, so that
// the polygon encloses the same area as the arc. The two ends are not written. On either error m
// and the arrays are left untouched.
void DaArcoaPoligono(int& m, std::array<double, 17>& XO, double x1, double y1, double x2, double y2, double bulge,
                     std::array<double, 17>& YO) {
    const double l = std::hypot(x2 - x1, y2 - y1);
    const double phi = suite::AngoloSegmento(x1, y1, x2, y2);
    // The bulge is the height of the arc over half its chord, and a positive one lies to the right
    // of the direction of travel. From (0,0) to (2,0) with bulge 1, u is 1 and the middle of the
    // arc is (1,-1).
    const double u = l / 2 * bulge;
    const double xm = (x1 + x2) / 2 + u * std::sin(phi);
    const double ym = (y1 + y2) / 2 - u * std::cos(phi);
    if (u == 0 || !std::isfinite(u)) {
        MessaggioArco("0226Dati errati");
        return;
    }
    // The perpendicular bisectors of the two half chords, 10 000 chord lengths each way.
    auto bisettrice = [](double ax, double ay, double bx, double by, std::array<double, 4>& s) {
        const double mx = (ax + bx) / 2, my = (ay + by) / 2;
        const double dx = -(by - ay) * 10000, dy = (bx - ax) * 10000;
        s = {mx - dx, my - dy, mx + dx, my + dy};
    };
    std::array<double, 4> b1, b2;
    bisettrice(x1, y1, xm, ym, b1);
    bisettrice(xm, ym, x2, y2, b2);
    double cx = 0, cy = 0;
    // The bisectors are long but finite segments: an arc so flat that its centre lies beyond them
    // is reported and gets no points.
    if (!suite::IntersezioneSegmenti(b1[0], b1[1], b1[2], b1[3], b2[0], b2[1], b2[2], b2[3], cx, cy)) {
        MessaggioArco("0227Centro arco non identificato");
        return;
    }
    const double r = std::hypot(x1 - cx, y1 - cy);
    const double phi1 = suite::AngoloSegmento(cx, cy, x1, y1);
    // Turning the middle of the arc back by the start angle leaves half the sweep. Angles above pi
    // become negative, so theta carries the direction: pi for the bulge of 1 above, minus pi for a
    // bulge of -1.
    const double vx = xm - cx, vy = ym - cy;
    const double rx = vx * std::cos(-phi1) - vy * std::sin(-phi1);
    const double ry = vx * std::sin(-phi1) + vy * std::cos(-phi1);
    double psi = suite::AngoloSegmento(0, 0, rx, ry);
    if (psi > std::numbers::pi) psi -= 2 * std::numbers::pi;
    const double theta = 2 * psi;
    // About one side for every 45 degrees: a semicircle gets 4. At least 2 are needed to have an
    // inner corner, and 16 is the last index of the arrays.
    if (m == 0) m = static_cast<int>(std::nearbyint(std::fabs(theta) / (std::numbers::pi / 4)));
    m = std::clamp(m, 2, 16);
    double delta;
    // With two sides the quadratic below would divide by zero, as A is 0. For a quarter circle of
    // radius 1, s is 0.7071 and delta 0.1107: the two triangles then cover 0.7854, the area of the
    // sector.
    if (m == 2) {
        const double s = std::sin(theta / 2);
        delta = s == 0 ? 0 : r * (theta / 2 - s) / s;
    } else {
        const double alfa = std::fabs(theta) / m;
        const double A = (m - 2) / 2.0 * std::sin(alfa);
        const double B = (m - 1) * r * std::sin(alfa);
        const double C0 = r * r * (m / 2.0 * std::sin(alfa) - std::fabs(theta) / 2);
        // The positive root of A d² + B d + C0 = 0, which sets the area of the m triangles from
        // the centre equal to the sector's. For a semicircle of radius 1 with m = 4, delta is
        // about 0.072.
        delta = (std::sqrt(B * B - 4 * A * C0) - B) / (2 * A);
    }
    for (int i = 2; i <= m; ++i) {
        const double a = phi1 + (i - 1) * theta / m;
        XO[i] = cx + (r + delta) * std::cos(a);
        YO[i] = cy + (r + delta) * std::sin(a);
    }
}

void RicostruisciPoligono(ArchivioDxf& a) {
    const int maxSegmenti = a.LimiteVertici - 1;
    a.Segmenti.clear();
    for (const auto& p : a.Polilinee) {
        const int n = static_cast<int>(p.size());
        if (n < 2) continue;
        bool pieno = false;
        auto aggiungi = [&](const Punto& s, const Punto& e) {
            if (static_cast<int>(a.Segmenti.size()) >= maxSegmenti) {
                a.TipoErrore = 2;
                pieno = true;
                return;
            }
            a.Segmenti.push_back({s, e});
        };
        for (int j = 0; j + 1 < n && !pieno; ++j) aggiungi(p[j], p[j + 1]);
        // Each polyline is closed here unless its ends coincide exactly: a rectangle gives four
        // segments whether or not the file repeats its first corner.
        if (!pieno && (p.back().x != p.front().x || p.back().y != p.front().y)) aggiungi(p.back(), p.front());
        if (pieno) break;
    }

    double xmin = 1e30, ymin = 1e30, xmax = -1e30, ymax = -1e30;
    for (const auto& s : a.Segmenti)
        for (const Punto& q : {s.a, s.b}) {
            xmin = std::min(xmin, q.x);
            xmax = std::max(xmax, q.x);
            ymin = std::min(ymin, q.y);
            ymax = std::max(ymax, q.y);
        }
    // A thousandth of the diagonal: a drawing of 300 by 400 joins ends less than 0.5 apart on both
    // axes. With a tolerance of 0 stesso is false even for equal points, because the comparison is
    // strict.
    a.Tolleranza = a.Segmenti.empty() ? 0 : std::hypot(xmax - xmin, ymax - ymin) / 1000;
    const double tol = a.Tolleranza;
    auto stesso = [tol](const Punto& p, const Punto& q) {
        return std::fabs(p.x - q.x) < tol && std::fabs(p.y - q.y) < tol;
    };

    a.Poligono.clear();
    a.InizioAnelli.clear();
    // A segment is used once. Each turn of the loop below takes at least one out, which is why it
    // ends.
    std::vector<char> libero(a.Segmenti.size(), 1);
    bool esaurito = false;  // the vertex list is full: the rebuild stops here
    auto aggiungiVertice = [&](const Punto& p) {
        if (static_cast<int>(a.Poligono.size()) >= a.LimiteVertici) {
            a.TipoErrore = 2;
            esaurito = true;
            return false;
        }
        a.Poligono.push_back(p);
        return true;
    };
    for (;;) {
        // The start: the leftmost free end, the lowest of those.
        bool trovato = false;
        Punto inizio;
        for (std::size_t i = 0; i < a.Segmenti.size(); ++i) {
            if (!libero[i]) continue;
            for (const Punto& q : {a.Segmenti[i].a, a.Segmenti[i].b})
                if (!trovato || q.x < inizio.x || (q.x == inizio.x && q.y < inizio.y)) {
                    inizio = q;
                    trovato = true;
                }
        }
        if (!trovato) break;
        if (static_cast<int>(a.InizioAnelli.size()) >= MaxPolilineeDxf) {
            a.TipoErrore = 1;
            break;
        }
        const int primo = static_cast<int>(a.Poligono.size());
        if (!aggiungiVertice(inizio)) break;
        // Outline or hole by the crossings with every earlier loop.
        bool contorno = true;
        for (std::size_t l = 0; l < a.InizioAnelli.size(); ++l) {
            const int da = a.InizioAnelli[l];
            // The new loop's first vertex is already in the list, so the last earlier loop ends at
            // primo.
            const int a2 = l + 1 < a.InizioAnelli.size() ? a.InizioAnelli[l + 1] : primo;
            int incroci = 0;
            for (int v = da; v + 1 < a2; ++v) {
                double xi, yi;
                if (suite::IntersezioneSegmenti(inizio.x, inizio.y, 1e30, inizio.y + 1000, a.Poligono[v].x,
                                                a.Poligono[v].y, a.Poligono[v + 1].x, a.Poligono[v + 1].y, xi, yi))
                    ++incroci;
            }
            // An odd number of crossings means the start lies inside that loop. Inside one loop
            // makes a hole, inside two an outline again.
            if (incroci % 2 == 1) contorno = !contorno;
        }
        // Entered only after the test, so that the loop is not compared with itself.
        a.InizioAnelli.push_back(primo);

        // First edge: the steepest clockwise turn for an outline, the other way for a hole.
        int scelto = -1;
        double angoloScelto = 0;
        Punto altro;
        for (std::size_t i = 0; i < a.Segmenti.size(); ++i) {
            if (!libero[i]) continue;
            const auto& s = a.Segmenti[i];
            for (int e = 0; e < 2; ++e) {
                const Punto& da = e == 0 ? s.a : s.b;
                const Punto& verso = e == 0 ? s.b : s.a;
                if (!stesso(da, inizio)) continue;
                const double dx = verso.x - da.x, dy = verso.y - da.y;
                // The angle is measured clockwise from straight up, from 0 to below pi. At the
                // lower left corner of a rectangle the upward edge has 0 and the one to the right
                // pi/2: an outline takes the first and runs clockwise, a hole takes the second and
                // runs the other way.
                double ang = dy == 0 ? std::numbers::pi / 2 : std::atan(dx / dy);
                if (ang < 0) ang += std::numbers::pi;
                if (scelto < 0 || (contorno ? ang < angoloScelto : ang > angoloScelto)) {
                    scelto = static_cast<int>(i);
                    angoloScelto = ang;
                    altro = verso;
                }
            }
        }
        Punto corrente = inizio;
        if (scelto >= 0) {
            libero[scelto] = 0;
            if (!aggiungiVertice(altro)) break;
            corrente = altro;
            while (!stesso(corrente, inizio)) {
                int prossimo = -1;
                // The first free segment in list order that touches the current point wins, and it
                // may be run backwards. Its own far end becomes the next vertex, so small gaps are
                // kept rather than merged.
                for (std::size_t i = 0; i < a.Segmenti.size() && prossimo < 0; ++i) {
                    if (!libero[i]) continue;
                    if (stesso(a.Segmenti[i].a, corrente)) {
                        prossimo = static_cast<int>(i);
                        altro = a.Segmenti[i].b;
                    } else if (stesso(a.Segmenti[i].b, corrente)) {
                        prossimo = static_cast<int>(i);
                        altro = a.Segmenti[i].a;
                    }
                }
                if (prossimo < 0) {
                    // Nothing continues the chain: close it on its start.
                    aggiungiVertice(inizio);
                    break;
                }
                libero[prossimo] = 0;
                if (!aggiungiVertice(altro)) break;
                corrente = altro;
            }
        } else {
            // Only reachable with a tolerance of 0; the loop is the point alone.
            for (std::size_t i = 0; i < a.Segmenti.size(); ++i)
                if (libero[i] && (a.Segmenti[i].a == inizio || a.Segmenti[i].b == inizio)) libero[i] = 0;
        }
        if (esaurito) return;
    }
    if (esaurito) return;
    // Seams: back through the starts of the earlier loops.
    for (int l = static_cast<int>(a.InizioAnelli.size()) - 2; l >= 0; --l)
        if (!aggiungiVertice(a.Poligono[a.InizioAnelli[l]])) break;
}

// Returns false only when the contents are refused, with the archive as it was before. The other
// failures are reported to the user and return true, as does a limit reached, where what was read
// up to it is kept.
bool LeggiEntitaDxf(ArchivioDxf& archivio, const std::string& nomeFile, const std::string& fileCopia) {
    ArchivioDxf prima = archivio;
    archivio.TipoErrore = 0;
    archivio.Polilinee.clear();
    archivio.Cerchi.clear();

    // The file is read a line at a time, so whatever it holds (a huge text
    // value, a run of NULs) costs no more memory than the longest line allowed.
    suite::FileTesto file(nomeFile);
    if (!Apri(file)) {
        Errore(suite::TestoNumerato("0228Impossibile leggere il file") + " " + nomeFile);
        return true;
    }
    bool illegibile = false;
    try {
        // Stage 1: the ENTITIES section, pair by pair, into the copy.
        try {
            suite::ScritturaTesto copia(fileCopia);
            RigheDxf righe(file);
            bool copiando = false;
            while (!righe.Fine()) {
                const std::string rigaCodice = righe.Riga();
                // A blank line at the very end would otherwise be taken for a group code and make
                // the whole file invalid.
                if (righe.Fine() && Ripulito(rigaCodice).empty()) break;  // a last empty line
                const int codice = CodiceGruppo(rigaCodice);
                const std::string valore = righe.Fine() ? std::string() : righe.Riga();
                // Copying starts with this pair and ends with ENDSEC, itself included. What
                // follows in the source is neither read nor checked; a file without the section
                // gives an empty copy and no entities.
                if (codice == 2 && valore == "ENTITIES") copiando = true;
                if (!copiando) continue;
                copia.ScriviRiga(std::to_string(codice));
                copia.ScriviByte(valore);
                copia.ScriviRiga();
                if (codice == 0 && valore == "ENDSEC") break;
            }
            copia.Conferma();
        } catch (const suite::ErroreIO&) {
            Errore(suite::TestoNumerato("0229Impossibile eseguire l'operazione"));
            return true;
        }
        file.Chiudi();
        // Stage 2: the entities, from the copy.
        suite::FileTesto entita(fileCopia);
        if (!Apri(entita)) {
            Errore(suite::TestoNumerato("0229Impossibile eseguire l'operazione"));
            return true;
        }
        LettoreEntita(entita, archivio).Leggi();
    } catch (const RigaNonValida&) {
        illegibile = true;
    } catch (const std::bad_alloc&) {
        // The memory for the entities read is not there: the file is refused
        // as unreadable, not the program ended.
        illegibile = true;
    }
    if (illegibile) {
        archivio = std::move(prima);
        Errore(suite::TestoNumerato("0228Impossibile leggere il file") + " " + nomeFile);
        return false;
    }
    RicostruisciPoligono(archivio);
    // One message at most: a limit reached during the rebuild has replaced the one set while
    // reading.
    switch (archivio.TipoErrore) {
        case 1: Errore(suite::TestoNumerato("0230Numero poligoni eccessivo")); break;
        case 2: Errore(suite::TestoNumerato("0231Numero vertici eccessivo")); break;
        case 3: Errore(suite::TestoNumerato("0232Numero armature eccessivo")); break;
        default: break;
    }
    return true;
}

void DisegnaAnteprimaDxf(suite::Canvas& canvas, const ArchivioDxf& a, int w, int h) {
    const auto& p = a.Poligono;
    const int n = static_cast<int>(p.size());
    if (n == 0) {
        const std::string testo = suite::TestoNumerato("0225Nessuna polilinea trovata nei layers attivi!");
        const suite::Size dim = canvas.textExtent(testo);
        canvas.textOut(static_cast<int>(std::nearbyint((w - dim.width) / 2.0)),
                       static_cast<int>(std::nearbyint(h / 2.0)), testo);
        return;
    }
    double xmin = 1e30, ymin = 1e30, xmax = -1e30, ymax = -1e30;
    for (const Punto& q : p) {
        xmin = std::min(xmin, q.x);
        xmax = std::max(xmax, q.x);
        ymin = std::min(ymin, q.y);
        ymax = std::max(ymax, q.y);
    }
    // The margin is 4d, or 8% of the diagonal, on each side. A polygon of 300 by 400 has d = 10
    // and is fitted as 380 by 480; in a window of 400 by 500 the scales are 0.947 and 0.9375, and
    // the smaller is used. The circles do not count in the fit.
    const double d = std::hypot(xmax - xmin, ymax - ymin) / 50;
    xmin -= 4 * d;
    xmax += 4 * d;
    ymin -= 4 * d;
    ymax += 4 * d;
    const double sx = xmax - xmin > 0 ? 0.9 * w / (xmax - xmin) : 1e10;
    const double sy = ymax - ymin > 0 ? 0.9 * h / (ymax - ymin) : 1e10;
    const double s = std::min(sx, sy);
    const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
    auto pixel = [&](double x, double y) {
        // The y is negated because pixel rows grow downwards.
        return suite::Point{static_cast<int>(std::nearbyint((x - cx) * s + w / 2.0)),
                            static_cast<int>(std::nearbyint(-(y - cy) * s + h / 2.0))};
    };

    // Edge i runs from vertex i - 1 to vertex i (vertex -1 being the last); a
    // seam is an edge run back later, hidden with its twin.
    std::vector<char> visibile(n, 1);
    auto prec = [&](int i) { return i == 0 ? p[n - 1] : p[i - 1]; };
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (prec(i) == p[j] && p[i] == prec(j)) {
                // Toggled rather than cleared, so each further opposite twin changes the state
                // again: an edge matched twice is drawn.
                visibile[i] = !visibile[i];
                visibile[j] = !visibile[j];
            }

    std::vector<suite::Point> punti(n);
    for (int i = 0; i < n; ++i) punti[i] = pixel(p[i].x, p[i].y);
    // The fill is painted without a pen, so the seams do not show; the outline is then drawn edge
    // by edge.
    canvas.setPen({suite::Nero, 1, suite::PenStyle::Clear});
    canvas.setBrush({false, 8421504, nullptr});
    canvas.polygon(punti.data(), n);
    canvas.setPen({suite::Nero, 1, suite::PenStyle::Solid});
    // Edge 0 starts from the last vertex, so the pen must be there first. A hidden edge moves the
    // pen without drawing, which keeps the next one starting in the right place.
    canvas.moveTo(punti[n - 1].x, punti[n - 1].y);
    for (int i = 0; i < n; ++i) {
        if (visibile[i])
            canvas.lineTo(punti[i].x, punti[i].y);
        else
            canvas.moveTo(punti[i].x, punti[i].y);
    }
    canvas.setBrush({false, 255, nullptr});
    for (const auto& c : a.Cerchi) {
        const suite::Point q = pixel(c.x, c.y);
        const int r = static_cast<int>(std::nearbyint(std::sqrt(c.area / std::numbers::pi) * s));
        canvas.ellipse(q.x - r, q.y - r, q.x + r, q.y + r);
    }
}

}  // namespace sections
