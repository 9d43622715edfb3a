/*
 * Moves, copies and rotates selected vertices and bars in place, mirrors them through a buffer,
 * and generates bars from a scheme. In-place edits find their elements through Di and return a
 * mask of the tables touched. Mirroring needs its calls in order: PreparaSpecchio,
 * PreparaBufferSpecchio, SpecchiaSelezione for each new axis, then ApplicaSpecchio, the only one
 * of them that writes the data. ControllaAutoArm belongs before GeneraAutoArm, which drops bars
 * beyond the table without reporting it.
 */
#include "dorvan/core/OperazioniModifica.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dorvan/core/GeometriaDORVAN.h"
#include "dorvan/core/ProgrammaDORVAN.h"
#include "foundation/Geometria.h"
#include "foundation/Testi.h"

namespace dorvan {

namespace {

/// The coordinates of a selected element; null for a kind or index outside its list.
struct Coordinate {
    double* x = nullptr;
    double* y = nullptr;
};

// The pointers lead into the live tables, so writing through them edits the data. Indices run from
// 1; one past the current count gives null, which callers skip.
Coordinate Di(DatiVerifica& v, const ElementoSelezione& e) {
    const int i = e.Indice;
    switch (e.Tipo) {
        case 1:
            if (i >= 1 && i <= v.NVerticiSez1) return {&v.XVerticiSez1[i], &v.YVerticiSez1[i]};
            break;
        case 6:
            if (i >= 1 && i <= v.NVerticiSez2) return {&v.XVerticiSez2[i], &v.YVerticiSez2[i]};
            break;
        case 2:
            if (i >= 1 && i <= v.NArmatureA) return {&v.ArmatureA[i].X, &v.ArmatureA[i].Y};
            break;
        case 4:
            if (i >= 1 && i <= v.NArmatureB) return {&v.ArmatureB[i].X, &v.ArmatureB[i].Y};
            break;
        default: break;
    }
    return {};
}

// Applies f to each selected element that exists and joins the table bits. An element listed twice
// is transformed twice.
template <class F>
int PerOgni(DatiVerifica& v, const Selezione& s, F f) {
    int tabelle = 0;
    for (const ElementoSelezione& e : s) {
        const Coordinate c = Di(v, e);
        if (!c.x) continue;
        f(*c.x, *c.y);
        tabelle |= TabellaDiTipo(e.Tipo);
    }
    return tabelle;
}

int Contati(const Selezione& s, int tipo) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [tipo](const ElementoSelezione& e) { return e.Tipo == tipo; }));
}

}  // namespace

int TabellaDiTipo(int tipo) {
    switch (tipo) {
        case 1: return TabellaSez1;
        case 6: return TabellaSez2;
        case 2: return TabellaArmA;
        case 4: return TabellaArmB;
        default: return 0;
    }
}

// Only the tables named in tipi are tested, and the first shortage decides the message; an empty
// string means there is room. Contati also counts entries with indices out of range, which
// DuplicaSelezione skips, so the test errs on the strict side.
std::string SpazioCopie(const DatiVerifica& v, const Selezione& s, int tipi) {
    const std::string vertici = suite::TestoNumerato("0152Duplicazione impossibile: superato massimo numero vertici sezione");
    const std::string barre = suite::TestoNumerato("0153Duplicazione impossibile: superato massimo numero armature");
    if ((tipi & TabellaSez1) && MaxVertici - v.NVerticiSez1 < Contati(s, 1)) return vertici + " 1";
    if ((tipi & TabellaSez2) && MaxVertici - v.NVerticiSez2 < Contati(s, 6)) return vertici + " 2";
    if ((tipi & TabellaArmA) && MaxArmature - v.NArmatureA < Contati(s, 2)) return barre;
    if ((tipi & TabellaArmB) && MaxArmature - v.NArmatureB < Contati(s, 4)) return barre;
    return {};
}

int SpostaSelezione(DatiVerifica& v, const Selezione& s, double dx, double dy) {
    return PerOgni(v, s, [&](double& x, double& y) {
        x += dx;
        y += dy;
    });
}

// Copies are appended in selection order behind the existing elements, and the originals stay put.
// A full table skips the copy without a message, so a caller wanting all or nothing asks
// SpazioCopie first.
int DuplicaSelezione(DatiVerifica& v, const Selezione& s, double dx, double dy) {
    int tabelle = 0;
    for (const ElementoSelezione& e : s) {
        const Coordinate c = Di(v, e);
        if (!c.x) continue;
        const double x = *c.x + dx, y = *c.y + dy;
        if (e.Tipo == 1 || e.Tipo == 6) {
            int& n = e.Tipo == 1 ? v.NVerticiSez1 : v.NVerticiSez2;
            if (n >= MaxVertici) continue;
            ++n;
            (e.Tipo == 1 ? v.XVerticiSez1 : v.XVerticiSez2)[n] = x;
            (e.Tipo == 1 ? v.YVerticiSez1 : v.YVerticiSez2)[n] = y;
        } else {
            int& n = e.Tipo == 2 ? v.NArmatureA : v.NArmatureB;
            auto& barre = e.Tipo == 2 ? v.ArmatureA : v.ArmatureB;
            if (n >= MaxArmature) continue;
            Armatura copia = std::as_const(barre)[e.Indice];
            copia.X = x;
            copia.Y = y;
            barre[++n] = copia;
        }
        tabelle |= TabellaDiTipo(e.Tipo);
    }
    return tabelle;
}

// theta is in radians, counterclockwise with y upwards: a quarter turn about the origin takes (1,
// 0) to (0, 1).
int RuotaSelezione(DatiVerifica& v, const Selezione& s, double xc, double yc, double theta) {
    const double c = std::cos(theta), sn = std::sin(theta);
    return PerOgni(v, s, [&](double& x, double& y) {
        const double x0 = x - xc, y0 = y - yc;
        x = xc + c * x0 - sn * y0;
        y = yc + c * y0 + sn * x0;
    });
}

// Shifts the point by twice its distance along the normal (sin a, -cos a). This needs d signed,
// positive to the left of the axis direction: with the axis along x, a = 0 and d = 2, so (3, 2)
// goes to (3, -2).
std::pair<double, double> SpecchiaPunto(double x, double y, double x1, double y1, double x2, double y2) {
    const double a = suite::AngoloSegmento(x1, y1, x2, y2);
    const double d = suite::DistanzaPuntoRetta(x, y, x1, y1, x2, y2);
    return {x + 2 * d * std::sin(a), y - 2 * d * std::cos(a)};
}

Specchio PreparaSpecchio(const DatiVerifica& v, const Selezione& s, int tipo) {
    Specchio m;
    m.Tipo = tipo;
    const int tipoElemento = tipo == 1 ? 1 : 2;
    std::vector<int> indici{0}, tipi{0};
    for (const ElementoSelezione& e : s) {
        if (e.Tipo != tipoElemento) continue;
        indici.push_back(e.Indice);
        tipi.push_back(e.Tipo);
    }
    const int n = static_cast<int>(indici.size()) - 1;
    // PreparaBufferSpecchio deletes from the highest index down, which needs the indices
    // ascending; entry 0 is padding.
    OrdinaInteriConIndici(indici, tipi, n);
    m.Indici = indici;
    m.Indici[0] = 0;
    const int totale = tipo == 1 ? v.NVerticiSez1 : v.NArmatureA;
    m.IndiciCopie.assign(static_cast<std::size_t>(n) + 1, 0);
    // Copies take their places in reverse, so the outline continues from the last original back to
    // the first: with 4 vertices and 3 and 4 selected, the copy of 4 goes to 5 and that of 3 to 6.
    for (int i = 1; i <= n; ++i) m.IndiciCopie[i] = totale + n - i + 1;
    return m;
}

// Fills the buffer with the whole table and reserves n places behind it; the mirrored coordinates
// come only with SpecchiaSelezione.
void PreparaBufferSpecchio(const DatiVerifica& v, Specchio& m, BufferEdit& b, bool cancellaOriginali) {
    const int n = m.Conteggio();
    // The copies' places follow from the list alone, whatever an earlier call left.
    const int totale = m.Tipo == 1 ? v.NVerticiSez1 : v.NArmatureA;
    for (int i = 1; i <= n; ++i) m.IndiciCopie[i] = totale + n - i + 1;
    if (m.Tipo == 1) {
        for (int k = 1; k <= totale; ++k) {
            b.XPunti[k] = v.XVerticiSez1[k];
            b.YPunti[k] = v.YVerticiSez1[k];
        }
        b.NPunti = totale + n;
    } else {
        b.Barre.assign(MaxArmature * 2 + 1, {});
        for (int k = 1; k <= totale; ++k) {
            const Armatura& a = v.ArmatureA[k];
            b.Barre[k] = {a.X, a.Y, a.Area, a.Diametro, static_cast<double>(a.Numero)};
        }
        b.NBarre = totale + n;
    }
    if (!cancellaOriginali) return;
    // Going down from the highest index keeps the smaller ones, still to be deleted, valid.
    for (int i = n; i >= 1; --i) {
        const int o = m.Indici[i];
        if (m.Tipo == 1) {
            for (int k = o; k < b.NPunti; ++k) {
                b.XPunti[k] = b.XPunti[k + 1];
                b.YPunti[k] = b.YPunti[k + 1];
            }
            --b.NPunti;
        } else {
            for (int k = o; k < b.NBarre; ++k) b.Barre[k] = b.Barre[k + 1];
            --b.NBarre;
        }
        // The deleted original lies before all copies, so each copy moves down by one: with 4
        // vertices and 3 and 4 selected, places 6 and 5 become 4 and 3.
        for (int j = 1; j <= n; ++j) --m.IndiciCopie[j];
    }
}

// Originals are read from v, not from the buffer, so repeated calls with a new axis do not add up.
// The places written are those left by PreparaBufferSpecchio.
void SpecchiaSelezione(const DatiVerifica& v, const Specchio& m, BufferEdit& b, double x1, double y1, double x2,
                       double y2) {
    for (int i = 1; i <= m.Conteggio(); ++i) {
        const int o = m.Indici[i], c = m.IndiciCopie[i];
        if (c < 1) continue;
        if (m.Tipo == 1) {
            if (o < 1 || o > v.NVerticiSez1 || c > MaxVertici * 2) continue;
            const auto [x, y] = SpecchiaPunto(v.XVerticiSez1[o], v.YVerticiSez1[o], x1, y1, x2, y2);
            b.XPunti[c] = x;
            b.YPunti[c] = y;
        } else {
            if (o < 1 || o > v.NArmatureA || c >= static_cast<int>(b.Barre.size())) continue;
            const Armatura& a = v.ArmatureA[o];
            const auto [x, y] = SpecchiaPunto(a.X, a.Y, x1, y1, x2, y2);
            b.Barre[c] = {x, y, a.Area, a.Diametro, static_cast<double>(a.Numero)};
        }
    }
}

void ApplicaSpecchio(DatiVerifica& v, const Specchio& m, const BufferEdit& b, bool cancellaOriginali) {
    const int n = m.Conteggio();
    // The old count is taken before it is replaced, because nuovo checks old indices against it.
    const int prima = m.Tipo == 1 ? v.NVerticiSez1 : v.NArmatureA;
    if (m.Tipo == 1) {
        v.NVerticiSez1 = std::clamp(b.NPunti, 0, MaxVertici);
        for (int k = 1; k <= v.NVerticiSez1; ++k) {
            v.XVerticiSez1[k] = b.XPunti[k];
            v.YVerticiSez1[k] = b.YPunti[k];
        }
    } else {
        v.NArmatureA = std::clamp(b.NBarre, 0, std::min(MaxArmature, static_cast<int>(b.Barre.size()) - 1));
        for (int k = 1; k <= v.NArmatureA; ++k) {
            const auto& r = b.Barre[k];
            v.ArmatureA[k] = Armatura{r[0], r[1], r[2], r[3], static_cast<int>(std::lround(r[4]))};
        }
    }
    if (!cancellaOriginali) return;
    const int tipoQuota = m.Tipo == 1 ? 1 : 2;
    // Where each old index went: an original to its copy, a later element
    // down by the originals deleted before it.
    auto nuovo = [&](int i, bool& copia) {
        copia = false;
        if (i < 1 || i > prima) return i;
        int prima_ = 0;
        for (int k = 1; k <= n; ++k) {
            if (m.Indici[k] == i) {
                copia = true;
                return m.IndiciCopie[k];
            }
            if (m.Indici[k] < i) ++prima_;
        }
        // With 4 vertices and 2 and 3 replaced, 4 becomes 2, while 2 and 3 become 4 and 3.
        return i - prima_;
    };
    for (int q = 1; q <= std::clamp(v.NQuotature, 0, MaxQuotature); ++q) {
        Quotatura& d = v.Quotature[q];
        bool c1 = false, c2 = false;
        if (d.Tipo1 == tipoQuota) d.Elemento1 = nuovo(d.Elemento1, c1);
        if (d.Tipo2 == tipoQuota) d.Elemento2 = nuovo(d.Elemento2, c2);
        // Copies run backwards, so ends 2 and 3 come out as 4 and 3; swapping restores the rising
        // order.
        if (c1 && c2) {
            std::swap(d.Elemento1, d.Elemento2);
            std::swap(d.Tipo1, d.Tipo2);
        }
    }
}

// Without the inner bars only the border remains: 4 by 3 gives 12 - 2 * 1 = 10. A single row or
// column has no inside, and the subtraction would add bars there: 1 by 5 would give 8.
int BarreMaglia(int nx, int ny, bool centrali) {
    if (centrali || nx < 2 || ny < 2) return nx * ny;
    return nx * ny - (nx - 2) * (ny - 2);
}

// Returns 0 when the request fits, 2 when the two distances exceed the height of section 1, and 3
// when the last bar would pass MaxArmature; campo then identifies the input concerned.
int ControllaAutoArm(const DatiVerifica& v, const RichiestaAutoArm& r, int& campo) {
    const ArmaturaAutomatica& p = r.P;
    const int n = r.Inizio;
    campo = 0;
    switch (r.Schema) {
        case 1: {
            double ymin = 1e30, ymax = -1e30;
            for (int k = 1; k <= v.NVerticiSez1; ++k) {
                ymin = std::min(ymin, v.YVerticiSez1[k]);
                ymax = std::max(ymax, v.YVerticiSez1[k]);
            }
            // Without vertices the height comes out as -2e30, so ordinary distances fail here too;
            // a sum equal to the height passes.
            if (p.DistanzaSup + p.DistanzaInf > ymax - ymin) {
                campo = 1;
                return 2;
            }
            if (n + 1 > MaxArmature) {
                campo = 2;
                return 3;
            }
            break;
        }
        case 2:
            if (n - 1 + BarreMaglia(p.NBarreMagliaX, p.NBarreMagliaY, p.BarreCentrali) > MaxArmature) {
                campo = 2;
                return 3;
            }
            break;
        default:
            if (n - 1 + p.NBarreCerchio > MaxArmature) {
                campo = 3;
                return 3;
            }
            break;
    }
    return 0;
}

// Writes over the bars from Inizio on, and the count follows the last bar written: with 10 bars,
// Inizio 3 and two generated, the count becomes 4.
void GeneraAutoArm(DatiVerifica& v, const RichiestaAutoArm& r, double fattoreLunghezza, double fattoreAngolo) {
    int& conteggio = r.Tipo == 1 ? v.NArmatureA : v.NArmatureB;
    auto& barre = r.Tipo == 1 ? v.ArmatureA : v.ArmatureB;
    // No gap is ever left before the first bar generated.
    int i = std::clamp(r.Inizio, 1, conteggio + 1);
    auto scrivi = [&](const Armatura& a) {
        if (i < 1 || i > MaxArmature) return;
        barre[i] = a;
        conteggio = i;
        ++i;
    };
    const ArmaturaAutomatica& p = r.P;
    switch (r.Schema) {
        case 1: {
            double xmin = 1e30, xmax = -1e30, ymin = 1e30, ymax = -1e30;
            for (int k = 1; k <= v.NVerticiSez1; ++k) {
                xmin = std::min(xmin, v.XVerticiSez1[k]);
                xmax = std::max(xmax, v.XVerticiSez1[k]);
                ymin = std::min(ymin, v.YVerticiSez1[k]);
                ymax = std::max(ymax, v.YVerticiSez1[k]);
            }
            const double x = (xmin + xmax) / 2;
            scrivi({x, ymin + p.DistanzaInf, p.AreaInf, 0, 0});
            scrivi({x, ymax - p.DistanzaSup, p.AreaSup, 0, 0});
            break;
        }
        case 2: {
            const double theta = p.AngoloMaglia / fattoreAngolo;
            // Dividing by 20 halves the diameter and scales it down by ten: 16 gives 0.8 before
            // the length factor.
            const double raggio = p.DiametroMaglia / 20 * fattoreLunghezza;
            const double area = std::numbers::pi * raggio * raggio;
            for (int riga = 1; riga <= p.NBarreMagliaY; ++riga)
                for (int col = 1; col <= p.NBarreMagliaX; ++col) {
                    // Leaves out the same inner bars that BarreMaglia subtracts, so the checked
                    // count and the generated one agree.
                    if (!p.BarreCentrali && riga != 1 && riga != p.NBarreMagliaY && col != 1 && col != p.NBarreMagliaX)
                        continue;
                    // The grid is turned about its first bar: columns advance along theta, rows at
                    // right angles to it.
                    const double x = p.XMaglia + (col - 1) * p.PassoMagliaX * std::cos(theta) -
                                     (riga - 1) * p.PassoMagliaY * std::sin(theta);
                    const double y = p.YMaglia + (col - 1) * p.PassoMagliaX * std::sin(theta) +
                                     (riga - 1) * p.PassoMagliaY * std::cos(theta);
                    scrivi({x, y, area, p.DiametroMaglia, 1});
                }
            break;
        }
        default: {
            if (p.NBarreCerchio <= 0) break;
            const double passo = 2 * std::numbers::pi / p.NBarreCerchio;
            const double raggio = p.DiametroCerchio / 20 * fattoreLunghezza;
            const double area = std::numbers::pi * raggio * raggio;
            // Sine for x and cosine for y put the first bar at the greatest y and go clockwise:
            // four bars at radius 10 lie at offsets (0, 10), (10, 0), (0, -10) and (-10, 0).
            for (int h = 0; h < p.NBarreCerchio; ++h)
                scrivi({p.XCentroCerchio + p.RaggioCerchio * std::sin(h * passo),
                        p.YCentroCerchio + p.RaggioCerchio * std::cos(h * passo), area, p.DiametroCerchio, 1});
            break;
        }
    }
}

}  // namespace dorvan
