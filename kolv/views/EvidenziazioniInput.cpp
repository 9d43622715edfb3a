/*
 * Draws selection marks, path points and path-generator symbols over the input views. The bar and
 * tendon functions hand PerVista two drawing lambdas, one per view, and it chooses the graph each
 * runs on. Positions are moved in world units first and converted to pixels afterwards, while pen
 * widths and symbol sizes are in pixels. Pen and brush are state of the graph, so each drawing
 * step sets what it needs beforehand. Erasing by redrawing needs the same arguments, and also
 * unchanged project data, section and scale.
 */
#include "kolv/views/EvidenziazioniInput.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/geometry/GeneratoreTracciato.h"
#include "kolv/geometry/GeometriaTrave.h"
#include "kolv/views/DisegniInput.h"
#include "kolv/views/MarcheInput.h"

namespace kolv {

namespace {

// The low byte is red and the high byte blue, so 0x0000FF is red and 0xFF0000 blue.
constexpr suite::Colore Rosso = 0x0000FF, Blu = 0xFF0000, Porpora = 0x800080, Lime = 0x00FF00, Foglia = 0x808000,
                        Fucsia = 0xFF00FF, Verde = 0x008000, Acqua = 0xFFFF00, Giallo = 0x00FFFF, Argento = 0xC0C0C0;
// Lies outside the 24-bit colours above, so it cannot be mistaken for one of them; set before
// shapes that are drawn as outlines.
constexpr suite::Colore NessunPennello = 0xFFFFFFFFu;
constexpr int GraficoLongitudinale = 4, GraficoTrasversale = 1;

bool Tra(int v, int a, int b) { return v >= a && v <= b; }

// The width counts for solid pens alone; with another style `spessore` is ignored.
void PennaXor(suite::GrafA& g, suite::Colore colore, int spessore, suite::PenStyle stile = suite::PenStyle::Solid) {
    // A styled pen is one pixel wide; the width resets the style.
    if (stile == suite::PenStyle::Solid)
        g.SpessorePenna(spessore);
    else
        g.StilePenna(stile);
    g.ColorePenna(ColoreXorDi(colore));
}

void LineaMondo(suite::GrafA& g, double x1, double y1, double x2, double y2) {
    const suite::PointD a = g.MondoAPixel(x1, y1), b = g.MondoAPixel(x2, y2);
    g.Linea(a.x, a.y, b.x, b.y);
}

// Opens each graph the highlight asks for in turn and draws on it; the
// paint handlers pass the one view whose graph they hold open.
template <class Long, class Trasv>
void PerVista(ContestoEvidenziazioni& c, VisteEvidenziate viste, Long longitudinale, Trasv trasversale) {
    // With a single view the caller's graph is used as it stands and stays open afterwards.
    if (viste == VisteEvidenziate::Longitudinale) {
        longitudinale(c.Grafico.Grafica());
        return;
    }
    if (viste == VisteEvidenziate::Trasversale) {
        trasversale(c.Grafico.Grafica());
        return;
    }
    // ApriGrafico returning the requested number counts as success. If one view cannot be opened
    // it is skipped and the other is still drawn; the closing call with 0 runs in either case.
    if (c.Grafico.ApriGrafico(GraficoLongitudinale) == GraficoLongitudinale) longitudinale(c.Grafico.Grafica());
    if (c.Grafico.ApriGrafico(GraficoTrasversale) == GraficoTrasversale) trasversale(c.Grafico.Grafica());
    c.Grafico.ApriGrafico(0);
}

// A recorded tendon outline moved by (dX, dZ), filled.
void ContornoEvidenziato(suite::GrafA& g, const ContornoCavo& contorno, suite::Colore colore, double dX, double dZ) {
    // Uses the shorter of the two coordinate lists, so an uneven outline is not read past its end;
    // fewer than three points make no polygon.
    const std::size_t n = std::min(contorno.X.size(), contorno.Y.size());
    if (n < 3) return;
    std::vector<double> px(n), py(n);
    for (std::size_t i = 0; i < n; ++i) {
        const suite::PointD q = g.MondoAPixel(contorno.X[i] + dX, contorno.Y[i] + dZ);
        px[i] = q.x, py[i] = q.y;
    }
    PennaXor(g, colore, 4);
    g.ColorePennello(colore);
    g.Poligono(px, py);
}

// The duct circle of tendon entry i of the section, enlarged, and its packed
// strands when they are few enough to draw one by one.
void MarcaCavo(suite::GrafA& g, const ContestoEvidenziazioni& c, int i, int spessore, ColoriEvidenziazione colori,
               double dY, double dZ) {
    // `i` is a position in the composed section, counted from 1, not a tendon number; callers find
    // it by searching CodiceCavo.
    const SezioneCorrente& s = c.Sezione;
    const double y = s.YCavo[static_cast<std::size_t>(i)] + dY, z = s.ZCavo[static_cast<std::size_t>(i)] + dZ;
    PennaXor(g, colori.Penna, spessore);
    g.ColorePennello(NessunPennello);
    const suite::PointD q = g.MondoAPixel(y, z);
    // The radius is 10% larger than the duct's, so the mark stands clear of the drawn circle:
    // diameter 10 at 2 pixels per unit gives 11 pixels. The absolute value keeps it positive on a
    // flipped axis.
    g.Cerchio(q.x, q.y, 1.1 * s.DiametroGuaina[static_cast<std::size_t>(i)] / 2 * std::abs(g.ScalaX));
    const int n = s.NTrefoliCavo[static_cast<std::size_t>(i)];
    // Beyond the size of the arrangement table, or without strands, the duct circle alone marks
    // the tendon.
    if (n < 1 || n > MaxTrefoliDisposizione) return;
    const auto& disposizione = c.Programma.stato.DisposizioneTrefoli;
    // Radius of the circle with the strand's area; the arrangement table gives strand positions as
    // multiples of it. The lower limit of 0 keeps a negative area out of the square root.
    const double r = std::sqrt(std::max(s.AreaTrefoloCavo[static_cast<std::size_t>(i)], 0.0) / std::numbers::pi);
    g.ColorePennello(colori.Pennello);
    for (int k = 1; k <= n; ++k)
        DisegnaSagoma(g, s.SagomaCavo[static_cast<std::size_t>(i)], y + r * disposizione.Horizontal[n][k],
                      z + r * disposizione.Vertical[n][k]);
}

}  // namespace

// The ranges cover two-digit codes, so three-digit ones do not fall into them: 42 gives purple and
// blue, 421 lime and leaf. A code not listed falls back to red and blue.
ColoriEvidenziazione ColoriBarraEvidenziata(int s) {
    if (s == 4 || s == 5 || Tra(s, 41, 43) || Tra(s, 51, 53)) return {Porpora, Blu};
    if (s == 421 || s == 521) return {Lime, Foglia};
    if (s == 431 || s == 531) return {Fucsia, Verde};
    return {Rosso, Blu};
}

// Same scheme as for bars with the tendon codes; 8 and 81 to 83 have no three-digit variants here
// and share the purple pair.
ColoriEvidenziazione ColoriCavoEvidenziato(int s) {
    if (s == 2 || s == 3 || s == 8 || Tra(s, 21, 23) || Tra(s, 31, 33) || Tra(s, 81, 83)) return {Porpora, Blu};
    if (s == 221 || s == 321) return {Lime, Foglia};
    if (s == 231 || s == 331) return {Fucsia, Verde};
    return {Rosso, Blu};
}

void EvidenziaBarra(ContestoEvidenziazioni& c, int tipo, int codice, int strumento, double dZ, double dY, double dX,
                    VisteEvidenziate viste) {
    const ProgettoKOLV& p = c.Programma.progetto;
    int trave = 0, gruppo = codice;
    // Kind 4 packs beam and group into one code, which must be decoded before the limits can be
    // checked; for another kind the code is the slab group itself.
    if (tipo == 4) {
        DecodificaIndiceBarra(codice, trave, gruppo);
        if (trave < 1 || trave > std::min(p.NPref, MaxPref) || gruppo > std::min(p.NBarreLongPref[trave], MaxBarreLong))
            return;
    } else if (gruppo > std::min(p.NBarreLongGetto, MaxBarreLong)) {
        return;
    }
    // The tests above set upper limits for the group; this one refuses zero and negative groups of
    // both kinds before the tables are indexed.
    if (gruppo <= 0) return;
    const BarraLongitudinale& barra = tipo == 4 ? p.BarraLongPref[trave][gruppo] : p.BarraLongGetto[gruppo];
    const ColoriEvidenziazione colori = ColoriBarraEvidenziata(strumento);
    const double l = suite::Impostazioni().FattoriUnita[suite::Lunghezza];
    PerVista(
        c, viste,
        [&](suite::GrafA& g) {
            // A group whose Y lies below the position of the longitudinal section is left out of
            // this view; the cross-section view still marks it.
            if (barra.Y < p.PosizioneSezioneLongitudinale) return;
            // Half the diameter, divided by ten and multiplied by the length factor: a diameter of
            // 16 gives 0.8 times `l`.
            const double r = barra.Diameter / 20 * l, z = barra.Z + dZ;
            const auto banda = [&](double a1, double a2) {
                const suite::PointD a = g.MondoAPixel(a1 + dX, z + r), b = g.MondoAPixel(a2 + dX, z - r);
                g.Rettangolo(a.x, a.y, b.x, b.y);
            };
            PennaXor(g, colori.Penna, 1);
            g.ColorePennello(colori.Pennello);
            if (tipo == 4) {
                double a1, a2, a3, a4;
                // Fills two extents along the beam; the second, a3 to a4, is drawn for symmetric
                // groups alone.
                EstremiBarraRiferimento(barra.StartRef, barra.EndRef, barra.Symmetric, barra.StartDistance,
                                        barra.EndDistance, p.XInizioPref[trave], barra.Diameter, p.LunghezzaPref[trave],
                                        0, l, a1, a2, a3, a4);
                banda(a1, a2);
                if (barra.Symmetric) banda(a3, a4);
            } else {
                double a1, a2;
                EstremiBarraAppoggi(p, barra.StartRef, barra.EndRef, barra.StartDistance, barra.EndDistance,
                                    barra.Diameter, 0, l, a1, a2);
                banda(a1, a2);
            }
        },
        [&](suite::GrafA& g) {
            // Area of the whole group, so the mark in the cross-section grows with the number of
            // bars.
            const double area = AreaBarra(barra.Diameter) * barra.Count;
            PennaXor(g, colori.Penna, 1);
            g.ColorePennello(colori.Penna);
            const suite::PointD q = g.MondoAPixel(barra.Y + dY, barra.Z + dZ);
            if (barra.Count == 1 && barra.Diameter > 0) {
                g.Cerchio(q.x, q.y, std::sqrt(std::max(area, 0.0) / std::numbers::pi) * std::abs(g.ScalaX));
                return;
            }
            // Several bars become one flat rectangle with the group's area: 6t wide and 2t high
            // makes 12t², so an area of 12 gives t = 1 and a 6 by 2 mark.
            const double t = std::sqrt(std::max(area, 0.0) / 12);
            const suite::PointD a = g.MondoAPixel(barra.Y + dY - 3 * t, barra.Z + dZ + t),
                                b = g.MondoAPixel(barra.Y + dY + 3 * t, barra.Z + dZ - t);
            g.Rettangolo(a.x, a.y, b.x, b.y);
        });
}

void EvidenziaCavoA(ContestoEvidenziazioni& c, int trave, int cavo, int strumento, double dZ, double dY, double dX,
                    VisteEvidenziate viste) {
    if (c.Situazione <= 0) return;
    const ProgettoKOLV& p = c.Programma.progetto;
    PerVista(
        c, viste,
        [&](suite::GrafA& g) {
            // These limits guard the longitudinal view alone. The cross-section lambda compares
            // decoded codes and does not index by beam or tendon.
            if (trave < 0 || trave > std::min(p.NPref, MaxPref) || cavo < 0 || cavo > std::min(p.NCaviA[trave], MaxCaviA))
                return;
            const auto b = static_cast<std::size_t>(trave), k = static_cast<std::size_t>(cavo);
            // The outlines come from what the longitudinal view recorded, which may hold fewer
            // entries than the project, so their sizes are checked separately.
            if (b >= c.Contorni.A.size() || k >= c.Contorni.A[b].size()) return;
            ContornoEvidenziato(g, c.Contorni.A[b][k], ColoriCavoEvidenziato(strumento).Penna, dX, dZ);
        },
        [&](suite::GrafA& g) {
            // The path generator's codes are the longitudinal view's own.
            const int codice = Tra(strumento, 81, 83) || strumento == 8 ? 0 : strumento;
            for (int i = 1; i <= c.Sezione.NCaviSezione; ++i) {
                const int ci = c.Sezione.CodiceCavo[static_cast<std::size_t>(i)];
                // Tendons of precast beams have negative codes in the section; the others belong
                // to EvidenziaCavoB. The loop goes on after a match, so every matching entry is
                // marked.
                if (ci >= 0) continue;
                int b = 0, k = 0;
                DecodificaIndiceCavoA(ci, b, k);
                if (b == trave && k == cavo) MarcaCavo(g, c, i, 2, ColoriCavoEvidenziato(codice), dY, dZ);
            }
        });
}

void EvidenziaCavoB(ContestoEvidenziazioni& c, int cavo, int strumento, double dZ, double dY, double dX,
                    VisteEvidenziate viste) {
    if (c.Situazione < 5) return;
    const ProgettoKOLV& p = c.Programma.progetto;
    PerVista(
        c, viste,
        [&](suite::GrafA& g) {
            if (cavo < 0 || cavo > std::min(p.NCaviB, MaxCaviB)) return;
            const auto k = static_cast<std::size_t>(cavo);
            if (k >= c.Contorni.B.size()) return;
            ContornoEvidenziato(g, c.Contorni.B[k], ColoriCavoEvidenziato(strumento).Penna, dX, dZ);
        },
        [&](suite::GrafA& g) {
            const int codice = Tra(strumento, 81, 83) || strumento == 8 ? 0 : strumento;
            // Second-phase tendons appear in the section under their own number, so no decoding is
            // needed, and the search stops at the first match.
            for (int i = 1; i <= c.Sezione.NCaviSezione; ++i)
                if (c.Sezione.CodiceCavo[static_cast<std::size_t>(i)] == cavo) {
                    MarcaCavo(g, c, i, 3, ColoriCavoEvidenziato(codice), dY, dZ);
                    return;
                }
        });
}

void EvidenziaPuntoCavo(ContestoEvidenziazioni& c, int codice, int k, bool aperto) {
    const ProgettoKOLV& p = c.Programma.progetto;
    const TracciatoCavo* tracciato = nullptr;
    double x0 = 0, z0 = 0;
    bool numeri = false;
    if (codice >= 1 && codice <= std::min(p.NCaviB, MaxCaviB)) {
        tracciato = &p.TracciatoCavoB[codice];
        numeri = p.OpzioniVistaInput.Cavipostesi2[codice];
    } else if (codice >= 10000) {
        // Undoes the packing: 10203 gives 10203 / 100 - 100 = beam 2 and 10203 % 100 = tendon 3.
        // Two digits for the tendon limit it to 99.
        const int trave = codice / 100 - 100, cavo = codice % 100;
        if (trave < 1 || trave > std::min(p.NPref, MaxPref) || cavo < 1 || cavo > std::min(p.NCaviA[trave], MaxCaviA))
            return;
        tracciato = &p.CavoA[trave][cavo].Path;
        // Path points of a precast tendon are relative to the beam's axis origin, which is added
        // before conversion; for second-phase tendons the offset stays 0.
        x0 = p.OrigineAssiPref[trave].X;
        z0 = p.OrigineAssiPref[trave].Z;
        numeri = p.OpzioniVistaInput.CavipostA1;
    }
    // Codes that match neither range leave the path null and end here, as does a point number
    // outside the path.
    if (!tracciato || k < 1 || k > std::min(tracciato->N, MaxPuntiTracciato)) return;
    const Point3& punto = tracciato->Points[k];
    // With `aperto` the graph is not opened here, and the last line does not close it either.
    if (!aperto && c.Grafico.ApriGrafico(GraficoLongitudinale) != GraficoLongitudinale) {
        c.Grafico.ApriGrafico(0);
        return;
    }
    suite::GrafA& g = c.Grafico.Grafica();
    PennaXor(g, Giallo, 4);
    g.ColorePennello(NessunPennello);
    const suite::PointD q = g.MondoAPixel(punto.X + x0, punto.Z + z0);
    double raggio = 4;
    if (numeri) {
        // The font must be set before the number is measured, or the circle would be sized for
        // whatever font was active.
        ImpostaFont(g, FontImpostazioni(c.Programma.impostazioni, FontInput::EtichetteInput));
        const suite::PointD m = g.MisuraTesto(std::to_string(k));
        // Slightly more than half the text's diagonal plus 2 pixels, so the circle surrounds the
        // number: a 6 by 8 text has diagonal 10 and gives 7.5.
        raggio = 0.55 * std::hypot(m.x, m.y) + 2;
    }
    g.Cerchio(q.x, q.y, raggio);
    if (!aperto) c.Grafico.ApriGrafico(0);
}

void DisegnaAnteprimaTracciato(suite::GrafA& g, int n, std::span<const double> x, std::span<const double> z) {
    PennaXor(g, Acqua, 1, suite::PenStyle::DashDot);
    g.ColorePennello(NessunPennello);
    // Points start at entry 1, so a span of 5 entries holds at most 4 points and 3 segments. Empty
    // spans give -1 and the loop does not run.
    n = std::min({n, static_cast<int>(x.size()) - 1, static_cast<int>(z.size()) - 1});
    for (int i = 1; i < n; ++i)
        LineaMondo(g, x[static_cast<std::size_t>(i)], z[static_cast<std::size_t>(i)], x[static_cast<std::size_t>(i) + 1],
                   z[static_cast<std::size_t>(i) + 1]);
}

// `d` scales the lines and `h` the squares, both in pixels, so the symbols keep their size when
// the view is zoomed.
void DisegnaControlliParabola(suite::GrafA& g, const GenerazioneCavo& tratti, double d, double h) {
    const auto quadrato = [&](double x, double z, suite::Colore colore) {
        PennaXor(g, colore, 1);
        g.ColorePennello(colore);
        const suite::PointD q = g.MondoAPixel(x, z);
        g.Rettangolo(q.x - h, q.y - h, q.x + h, q.y + h);
    };
    const auto verticale = [&](double x, double z, suite::Colore colore) {
        PennaXor(g, colore, 1, suite::PenStyle::DashDotDot);
        const suite::PointD q = g.MondoAPixel(x, z);
        g.Linea(q.x, q.y - 3 * d, q.x, q.y + 3 * d);
    };
    // A tangent of slope m (world) through the point, 2 sqrt(20) d long on screen.
    const auto tangente = [&](double x, double z, double m) {
        PennaXor(g, Argento, 1, suite::PenStyle::Dot);
        const suite::PointD q = g.MondoAPixel(x, z);
        const double sx = g.ScalaX, sy = g.ScalaY;
        // Converts the slope with the two axis scales: 0.1 with scales 2 and -2 becomes -0.1, as
        // the screen's vertical axis runs the other way. A zero horizontal scale gives a flat line
        // instead of a division by zero.
        const double mp = sx != 0 ? m * sy / sx : 0;  // slope in pixels
        // Horizontal half-length that keeps the line equally long at any slope: a flat line gives
        // about 4.47d, a pixel slope of 3 gives 1.41d.
        const double j = std::sqrt(20 * d * d / (mp * mp + 1));
        g.Linea(q.x - j, q.y - mp * j, q.x + j, q.y + mp * j);
    };
    const int n = std::clamp(tratti.N, 0, MaxTrattiGenerazione);
    for (int i = 1; i <= n; ++i) {
        const DatiTratto t = LeggiTratto(tratti.Tratti[i]);
        const Raccordo r = RaccordoParabole(t.x1, t.z1, t.x2, t.z2, t.zv);
        const std::optional<Pendenze> pendenze = PendenzaRaccordo(t.tipo, r.esiste, t.x1, t.z1, r.xv, t.zv, t.x2, t.z2);
        // Without computed slopes the default ones are used, so the tangents are drawn in either
        // case.
        const Pendenze m = pendenze.value_or(Pendenze{});
        // Later stretches do not mark their start: where it coincides with the previous end, a
        // second exclusive-or square would erase the first.
        if (i == 1) {
            quadrato(t.x1, t.z1, Giallo);
            verticale(t.x1, t.z1, suite::Bianco);
        }
        tangente(t.x1, t.z1, m.inizio);
        // Stretches of type 0 also show their vertex, where the tangent is horizontal.
        if (t.tipo == 0) {
            quadrato(r.xv, t.zv, Lime);
            tangente(r.xv, t.zv, 0);
            verticale(r.xv, t.zv, suite::Bianco);
        }
        quadrato(t.x2, t.z2, Giallo);
        tangente(t.x2, t.z2, m.fine);
        verticale(t.x2, t.z2, Argento);
    }
}

}  // namespace kolv
