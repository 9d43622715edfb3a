/*
 * Turns the stress plane of each frequent and quasi-permanent combination into a crack width.
 * CalcolaFessurazione closes the outline, tests the bars against it and marks the seams once, then
 * calls AperturaFessure for each combination and moves its working state into the result lists.
 * AperturaFessure turns outline and bars so that stress varies along W only, finds the cover and
 * the effective height, clips squares around the bars with the outline, and derives strain,
 * spacing and width. Each step feeds the next, so a lack of bars, cover or effective bars ends it
 * early with a message and a zero width.
 */
#include "dorvan/engines/Fessurazione.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/engines/IngressiMotori.h"
#include "dorvan/engines/TaglioSLU.h"
#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"

namespace dorvan {

namespace {

// A plain pointer: it can be added to a std::string but not to a literal, so the messages that go
// on with "n. " wrap it in std::string first.
constexpr const char* CRLF = "\r\n";

// The piece being clipped, in the rotated frame; points 1..n.
struct Pezzo {
    std::vector<double> U{0.0}, W{0.0};
    int N() const { return static_cast<int>(U.size()) - 1; }
};

// After every pair of consecutive points strictly on opposite sides of the
// line where `coord` = a, inserts the crossing. `altra` is the other
// coordinate, interpolated.
void InserisciTaglio(std::vector<double>& coord, std::vector<double>& altra, double a) {
    // The size is read again on each turn because insertions lengthen the list. Only the pairs i,
    // i + 1 are looked at, so the outline must already repeat its first point at the end.
    for (std::size_t i = 1; i + 1 < coord.size(); ++i) {
        const double c0 = coord[i], c1 = coord[i + 1];
        // A point lying on the line is not doubled, and c1 - c0 cannot be zero in the division
        // below.
        if (!((c0 < a && c1 > a) || (c0 > a && c1 < a))) continue;
        // With coord going from 0 to 10, altra from 0 to 20 and a = 4, the crossing gets altra =
        // 20 * 4 / 10 = 8.
        const double o = altra[i] + (altra[i + 1] - altra[i]) * (a - c0) / (c1 - c0);
        coord.insert(coord.begin() + static_cast<std::ptrdiff_t>(i) + 1, a);
        altra.insert(altra.begin() + static_cast<std::ptrdiff_t>(i) + 1, o);
        ++i;  // the new point is on the line
    }
}

void InserisciTaglioW(Pezzo& p, double a) { InserisciTaglio(p.W, p.U, a); }
void InserisciTaglioU(Pezzo& p, double a) { InserisciTaglio(p.U, p.W, a); }

// Service combination k of the joint numbering as the results window lists
// it: its list, its number in that list and its description.
std::string NomeCombinazione(const DatiVerifica& v, int k) {
    // The joint numbering runs rare, frequent, quasi-permanent, and k must be past the rare ones.
    // With 3 rare and 2 frequent, k = 5 is frequent number 2 and k = 6 is quasi-permanent number 6
    // - 3 - 2 = 1.
    const bool frequente = k <= v.NCombRare + v.NCombFrequenti;
    std::string lista = suite::TestoNumerato(frequente ? "0463Frequenti:     " : "0464Q.Perm.:   ");
    lista.erase(lista.find_last_not_of(' ') + 1);
    const int numero = k - v.NCombRare - (frequente ? 0 : v.NCombFrequenti);
    const std::string descrizione = DatiCombinazione(v, k).Descrizione;
    return lista + " " + std::to_string(numero) + (descrizione.empty() ? "" : " " + descrizione);
}

// Diameters are in millimetres: dividing by 10 gives centimetres and L takes them to the current
// unit, so 20 mm with L = 1 is a radius of 1. A bar without a diameter gets the radius of the
// circle of equal area.
double Raggio(double diametro, double area, double L) {
    return diametro > 0 ? diametro / 20 * L : std::sqrt(area / std::numbers::pi);
}

}  // namespace

void AperturaFessure(int n, const double* X, const double* Y, const std::vector<bool>& lati, int nb,
                     const double* area, const double* xb, const double* yb, const double* diametro, double nOm,
                     double r0, double rx, double ry, const MaterialiFessurazione& m, StatoFessurazione& s,
                     std::string& messaggio, const std::string& combinazione) {
    // The caller moves the lists out of s after each combination; this reset restores their
    // position 0, so that the first piece lands at index 1.
    s = StatoFessurazione{};
    messaggio.clear();
    const double L = suite::Impostazioni().FattoriUnita[suite::Lunghezza];
    const double rho = std::sqrt(rx * rx + ry * ry);
    // Rotated frame: W across the neutral axis, tension on the side of smaller W.
    double e0 = 1, e1 = 0, d0 = 1e30;
    // e0 and e1 are the cosines of the turn, used again to turn the pieces back. d0 is the W of
    // the neutral axis, where sigma = r0 - rho * W vanishes. A uniform stress has no axis: the
    // frame stays that of the input, and 1e30 keeps d0 from governing wLim.
    if (rho > 0) {
        e0 = -ry / rho;
        e1 = rx / rho;
        d0 = r0 / rho;
    }
    const auto u = [&](double x, double y) { return rho > 0 ? (-ry * x + rx * y) / rho : x; };
    const auto w = [&](double x, double y) { return rho > 0 ? -(rx * x + ry * y) / rho : y; };
    const auto nn = static_cast<std::size_t>(n);
    std::vector<double> U(nn + 1), W(nn + 1);
    for (int i = 1; i <= n; ++i) {
        U[static_cast<std::size_t>(i)] = u(X[i], Y[i]);
        W[static_cast<std::size_t>(i)] = w(X[i], Y[i]);
    }
    const auto nbb = static_cast<std::size_t>(std::max(nb, 0));
    std::vector<double> Ub(nbb + 1), Wb(nbb + 1);
    for (int i = 1; i <= nb; ++i) {
        Ub[static_cast<std::size_t>(i)] = u(xb[i], yb[i]);
        Wb[static_cast<std::size_t>(i)] = w(xb[i], yb[i]);
    }
    const auto raggio = [&](int i) { return diametro[i] / 20 * L; };

    // Extreme bars, their edges included.
    int alta = 1, bassa = 1;
    for (int i = 1; i <= nb; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        if (Wb[ii] + raggio(i) > Wb[static_cast<std::size_t>(alta)]) alta = i;
        if (Wb[ii] - raggio(i) < Wb[static_cast<std::size_t>(bassa)]) bassa = i;
    }
    // Goes from the bar's centre along constant U towards `verso` and returns the distance to the
    // nearest edge met, or 1e30 when there is none. Edges of holes count as faces, while edges
    // flagged false are passed through.
    const auto distanza = [&](int barra, double verso) {
        const double ub = Ub[static_cast<std::size_t>(barra)], wb = Wb[static_cast<std::size_t>(barra)];
        double minima = 1e30;
        for (int i = 1; i <= n; ++i) {
            if (!lati[static_cast<std::size_t>(i)]) continue;
            const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(i < n ? i + 1 : 1);
            double xi = 0, yi = 0;
            if (suite::IntersezioneSegmenti(ub, wb, ub, verso, U[a], W[a], U[b], W[b], xi, yi))
                minima = std::min(minima, std::abs(yi - wb));
        }
        return minima;
    };
    // Without bars alta and bassa are still 1 and point at nothing, so the return must come before
    // they are used as indices.
    if (nb < 1) {
        messaggio += CRLF + suite::TestoNumerato("0597Nessuna armatura efficace.");
        return;
    }
    const double dTop = distanza(alta, 1e30);
    const double dBot = distanza(bassa, -1e30);
    const double rTop = Raggio(diametro[alta], area[alta], L);
    const double rBot = Raggio(diametro[bassa], area[bassa], L);
    const double wTopBar = Wb[static_cast<std::size_t>(alta)], wBotBar = Wb[static_cast<std::size_t>(bassa)];
    // The height considered goes at most 15 radii (7.5 diameters) past these bars, and stops at
    // the concrete face where that is nearer. With radius 1 and a face 4 away, the limit is 4 from
    // the bar's centre.
    const double wTop = wTopBar + std::min(15 * rTop, dTop);
    const double wBot = wBotBar - std::min(15 * rBot, dBot);
    s.Copriferro = dBot - rBot;
    // A bar beyond the stretched face meets no face on its way out: its cover
    // is negative, measured back to the face it passed (a bar centred on the
    // face lies on either side of it by a rounding). One beside the section
    // meets no face either way and has at least its radius outside.
    if (dBot >= 1e30) {
        const double passata = distanza(bassa, 1e30);
        s.Copriferro = -(passata < 1e30 ? passata : 0.0) - rBot;
    }
    // A bar on the face or beyond it has no concrete below to crack: the
    // spacing rule would go negative and hand back a width that means nothing.
    if (!(s.Copriferro > 0)) {
        s.BarraSenzaCopriferro = bassa;
        messaggio += std::string(CRLF) + "n. " + std::to_string(bassa) + " : " +
                     suite::TestoNumerato("0624Copriferro nullo o negativo") + " (c = " +
                     suite::FormatoGenerale(s.Copriferro, 4) + ")" + (combinazione.empty() ? "" : ", " + combinazione);
        return;
    }

    const double h = wTop - wBot;
    // The Eurocode effective height: the least of half the height, a third of the tension zone and
    // 2.5 times the distance from face to bar centre. With wBot = 0, h = 50, d0 = 30 and the bar
    // at 5, the terms are 25, 10 and 12.5, so wLim = 10. When wBot is in compression the second
    // term is negative and the limit falls below wBot.
    const double wLim = wBot + std::min({h / 2, (d0 - wBot) / 3, 2.5 * (wBotBar - wBot)});

    std::vector<int> efficaci;
    for (int i = 1; i <= nb; ++i)
        if (Wb[static_cast<std::size_t>(i)] <= wLim) efficaci.push_back(i);
    if (efficaci.empty()) {
        messaggio += CRLF + suite::TestoNumerato("0597Nessuna armatura efficace.");
        return;
    }
    double sommaAW = 0, sommaPhi = 0, sommaPhi2 = 0;
    for (int i : efficaci) {
        s.As += area[i];
        sommaAW += area[i] * Wb[static_cast<std::size_t>(i)];
    }
    s.WG = s.As != 0 ? sommaAW / s.As : 0;
    // Stress is linear in W, so its value at the centroid of the effective bars is also their
    // area-weighted mean; nOm turns the concrete stress into steel stress.
    s.SigmaS = (r0 - rho * s.WG) * nOm;

    // Squares of 7.5 times the side of the square as large as the bar.
    const auto m2 = 2 * efficaci.size();
    std::vector<double> lu(m2 + 1), lw(m2 + 1), cu, cw, mezzo;
    for (std::size_t j = 0; j < efficaci.size(); ++j) {
        const int i = efficaci[j];
        const double phi = diametro[i] > 0 ? diametro[i] / 10 * L : std::sqrt(4 * area[i] / std::numbers::pi);
        sommaPhi += phi;
        sommaPhi2 += phi * phi;
        // Half the side. The whole square has the area of a circle of radius 7.5 phi: for phi = 2,
        // a is 13.29 and the area 26.59 squared, about 707, which is also pi * 15 * 15.
        const double a = 7.5 * phi * std::sqrt(std::numbers::pi) / 2;
        const double uc = Ub[static_cast<std::size_t>(i)], wc = Wb[static_cast<std::size_t>(i)];
        cu.push_back(uc);
        cw.push_back(wc);
        mezzo.push_back(a);
        lu[2 * j + 1] = uc - a;
        lu[2 * j + 2] = uc + a;
        lw[2 * j + 1] = wc - a;
        lw[2 * j + 2] = wc + a;
    }
    // Equivalent diameter for mixed bars: one of 16 and one of 20 give (256 + 400) / 36 = 18.2.
    s.PhiEq = sommaPhi != 0 ? sommaPhi2 / sommaPhi : 0;
    const int nl = static_cast<int>(m2);
    // The cells below lie between neighbouring values, so both lists must be in ascending order.
    suite::OrdinaReali(std::span<double>(lu), nl);
    suite::OrdinaReali(std::span<double>(lw), nl);

    // Cells covered wholly by one square, before the cut at the effective height.
    std::vector<char> coperta(m2 * m2, 0);
    // The sides of the squares form a grid, and a cell is taken once however many squares overlap
    // on it, so shared concrete is not counted twice. The comparisons need no tolerance because
    // grid lines and square limits come from the same sums.
    for (std::size_t r = 1; r < m2; ++r)
        for (std::size_t c = 1; c < m2; ++c)
            for (std::size_t j = 0; j < cu.size(); ++j)
                if (lu[c] >= cu[j] - mezzo[j] && lu[c + 1] <= cu[j] + mezzo[j] && lw[r] >= cw[j] - mezzo[j] &&
                    lw[r + 1] <= cw[j] + mezzo[j]) {
                    coperta[r * m2 + c] = 1;
                    break;
                }
    // Rows above the effective height collapse to zero height, and the w1 <= w0 test then skips
    // them.
    for (std::size_t r = 1; r <= m2; ++r) lw[r] = std::min(lw[r], wLim);

    Pezzo p;
    const double minima = 1e-9 * m.AreaSezione;
    for (std::size_t r = 1; r < m2; ++r) {
        for (std::size_t c = 1; c < m2; ++c) {
            const double u0 = lu[c], u1 = lu[c + 1], w0 = lw[r], w1 = lw[r + 1];
            if (!coperta[r * m2 + c] || u1 <= u0 || w1 <= w0) continue;
            if (s.NPezzi >= MaxPezziFessurazione) {
                // The break ends only this row; later rows stop here again at their first covered
                // cell. Assigning instead of appending keeps the message single.
                messaggio = "proc. NDQYfess: " + suite::TestoNumerato("0086Errore interno") + " 004";
                break;
            }
            // Clipping overwrites the piece, so each cell starts from a fresh copy of the outline.
            p.U.assign(U.begin(), U.end());
            p.W.assign(W.begin(), W.end());
            InserisciTaglioW(p, w0);
            InserisciTaglioW(p, w1);
            InserisciTaglioU(p, u0);
            InserisciTaglioU(p, u1);
            for (int i = 1; i <= p.N(); ++i) {
                const auto ii = static_cast<std::size_t>(i);
                // After the four cuts no edge crosses a side of the cell between its ends, so
                // clamping the points moves the outer parts onto the cell's border, where they
                // enclose nothing. What remains has the area of outline and cell in common, even
                // for a concave outline.
                p.U[ii] = std::clamp(p.U[ii], u0, u1);
                p.W[ii] = std::clamp(p.W[ii], w0, w1);
            }
            const double a = AreaPoligonoPesata(p.N(), p.N() + 1, p.U.data(), p.W.data(), 1);
            if (a < minima) continue;
            // Stored back in input coordinates, without the repeated points the
            // clamping leaves (they carry no area).
            std::vector<double> px{a}, py{0.0};
            for (int i = 1; i <= p.N(); ++i) {
                const auto ii = static_cast<std::size_t>(i);
                const double x = e0 * p.U[ii] - e1 * p.W[ii], y = e1 * p.U[ii] + e0 * p.W[ii];
                // The size test keeps the first point from being compared with the area stored at
                // position 0.
                if (px.size() > 1 && x == px.back() && y == py.back()) continue;
                px.push_back(x);
                py.push_back(y);
            }
            ++s.NPezzi;
            s.NPunti.push_back(static_cast<int>(px.size()) - 1);
            s.PezziX.push_back(std::move(px));
            s.PezziY.push_back(std::move(py));
            s.AcEff += a;
        }
    }

    s.As = 0;
    for (int i = 1; i <= nb; ++i)
        if (Wb[static_cast<std::size_t>(i)] <= wLim) s.As += area[i];
    s.RoEff = s.AcEff > 0 ? s.As / s.AcEff : 0;

    s.SigmaMax = -1e30;
    s.SigmaMin = 1e30;
    for (int i = 1; i <= n; ++i) {
        const double sigma = r0 - rho * W[static_cast<std::size_t>(i)];
        s.SigmaMax = std::max(s.SigmaMax, sigma);
        s.SigmaMin = std::min(s.SigmaMin, sigma);
    }
    // Compression at the far side counts as zero, which holds K2 between 0.5 for bending and 1 for
    // uniform tension: stresses 3 and -5 give 3 / 6 = 0.5, while 3 and 1 give 4 / 6 = 0.67.
    s.SigmaMin = std::max(s.SigmaMin, 0.0);
    s.K2 = s.SigmaMax != 0 ? (s.SigmaMax + s.SigmaMin) / (2 * s.SigmaMax) : 0;

    // RoEff, Ecm and Es are divisors in the formulas below, so each zero is caught first with its
    // own message.
    if (s.RoEff == 0) {
        messaggio += CRLF + suite::TestoNumerato("0598Ro eff. = 0.");
    } else if (m.Ecm == 0) {
        messaggio += CRLF + suite::TestoNumerato("0599Modulo elastico calcestruzzo") + " = 0.";
    } else if (m.Es == 0) {
        messaggio += CRLF + suite::TestoNumerato("0600Modulo elastico acciaio") + " = 0.";
    } else {
        // The concrete between cracks relieves the steel, but the strain never drops below 0.6
        // SigmaS / Es. With SigmaS = 200, Kt = 0.6, Fctm = 2.6, RoEff = 0.04 and Es / Ecm = 6.67,
        // the relief is 39 * 1.267 = 49.4, leaving 150.6 / Es against a floor of 120 / Es.
        const double eps = (s.SigmaS - m.Kt * (m.Fctm / s.RoEff) * (1 + (m.Es / m.Ecm) * s.RoEff)) / m.Es;
        s.Deformazione = std::max(eps, 0.6 * s.SigmaS / m.Es);
        // With K1 = 0.8, K2 = 0.5, PhiEq = 2, RoEff = 0.04 and a cover of 3, the spacing is 8.5 +
        // 10.2 = 18.7.
        s.SrMax = 0.425 * m.K1 * s.K2 * s.PhiEq / s.RoEff + 3.4 * s.Copriferro;
        // Bars in compression open no crack.
        s.Wk = s.SigmaS < 0 ? 0.0 : s.Deformazione * s.SrMax;
    }
    // Back to millimetres only now, because SrMax needs the diameter in the current length unit.
    s.PhiEq = s.PhiEq / L * 10;
}

void CalcolaFessurazione(const IngressiSLE& in, const DatiVerifica& v, const RisultatiTensioniSLE& sle,
                         RisultatiFessurazione& r) {
    const int totale = v.NCombRare + v.NCombFrequenti + v.NCombQuasiPerm;
    // One row more than the combinations, so that k indexes directly; position 0 and the rare rows
    // keep their zeros.
    const auto righe = static_cast<std::size_t>(totale) + 1;
    r.NPezziEfficaci.assign(righe, 0);
    r.NPuntiPezzo.assign(righe, {});
    r.PezziX.assign(righe, {});
    r.PezziY.assign(righe, {});
    for (auto* a : {&r.TensioneMaxFess, &r.TensioneMinFess, &r.RoEff, &r.DeformazioneMedia, &r.SrMax, &r.Wk,
                    &r.AreaArmatureEfficaci, &r.WArmatureEfficaci, &r.TensioneArmatura, &r.AreaEfficace,
                    &r.Copriferro, &r.CoeffK2, &r.DiametroEquivalente})
        a->assign(righe, 0.0);
    r.MessaggioFessurazione.assign(righe, {});
    r.BarraSenzaCopriferro.assign(righe, 0);

    // No outline: nothing to crack, and no first vertex to close it with.
    if (in.N < 1) {
        for (int k = v.NCombRare + 1; k <= totale; ++k)
            r.MessaggioFessurazione[static_cast<std::size_t>(k)] = CRLF + suite::TestoNumerato("0594Sezione non definita");
        return;
    }

    // The closed outline.
    const int n = in.N + 1;
    // Copies position 0 as well, which keeps the vertices at 1..N before the first is repeated at
    // N + 1.
    std::vector<double> X(in.X.begin(), in.X.begin() + in.N + 1), Y(in.Y.begin(), in.Y.begin() + in.N + 1);
    X.push_back(X[1]);
    Y.push_back(Y[1]);

    std::string senzaBarre;
    if (in.NBarre < 1) senzaBarre = CRLF + suite::TestoNumerato("0601Armature non presenti.");
    std::vector<int> fuori;
    // Bar positions do not depend on the combination, so this test runs once and its warnings are
    // repeated for each one.
    for (int i = 1; i <= in.NBarre; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        if (!suite::PuntoInPoligono(n, X, Y, in.Xb[ii], in.Yb[ii])) fuori.push_back(i);
    }
    // A bar centred on a face is also outside; when the combination stops on
    // its cover, that warning alone names it.
    const auto avvisi = [&](int senzaCopriferro) {
        std::string a = senzaBarre;
        for (int i : fuori)
            if (i != senzaCopriferro)
                a += std::string(CRLF) + "n. " + std::to_string(i) + " : " + suite::TestoNumerato("0602Armatura fuori sezione.");
        return a;
    };

    // Bridges and hole seams run twice, in opposite directions: never a boundary.
    std::vector<bool> lati = LatiDiCucitura(n, X.data(), Y.data());
    // Seams come back as true, while AperturaFessure expects true for real faces.
    lati.flip();

    MaterialiFessurazione m;
    m.Ecm = v.MaterialeSez1.Ecm;
    m.Fctm = v.MaterialeSez1.Fctm;
    m.Es = v.MaterialeArmatureA.Es;
    m.Kt = v.ParametriGenerali.Kt;
    m.K1 = v.ParametriGenerali.K1;
    m.AreaSezione = sle.AreaSezione;
    // A combination without a stored plane is run with zero stress.
    const auto piano = [](const std::vector<double>& a, std::size_t k) { return k < a.size() ? a[k] : 0.0; };
    StatoFessurazione s;
    std::string messaggio;
    for (int k = v.NCombRare + 1; k <= totale; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        AperturaFessure(n, X.data(), Y.data(), lati, in.NBarre, in.Area.data(), in.Xb.data(), in.Yb.data(),
                        in.Diametro.data(), v.MaterialeArmatureA.N, piano(sle.PianoR0, kk), piano(sle.PianoRx, kk),
                        piano(sle.PianoRy, kk), m, s, messaggio, NomeCombinazione(v, k));
        // s is read only after the call, and moving its lists out is fine because the next call
        // resets it.
        r.NPezziEfficaci[kk] = s.NPezzi;
        r.NPuntiPezzo[kk] = std::move(s.NPunti);
        r.PezziX[kk] = std::move(s.PezziX);
        r.PezziY[kk] = std::move(s.PezziY);
        r.TensioneMaxFess[kk] = s.SigmaMax;
        r.TensioneMinFess[kk] = s.SigmaMin;
        r.RoEff[kk] = s.RoEff;
        r.DeformazioneMedia[kk] = s.Deformazione;
        r.SrMax[kk] = s.SrMax;
        r.Wk[kk] = s.Wk;
        r.AreaArmatureEfficaci[kk] = s.As;
        r.WArmatureEfficaci[kk] = s.WG;
        r.TensioneArmatura[kk] = s.SigmaS;
        r.AreaEfficace[kk] = s.AcEff;
        r.Copriferro[kk] = s.Copriferro;
        r.CoeffK2[kk] = s.K2;
        r.DiametroEquivalente[kk] = s.PhiEq;
        r.BarraSenzaCopriferro[kk] = s.BarraSenzaCopriferro;
        r.MessaggioFessurazione[kk] = avvisi(s.BarraSenzaCopriferro) + (messaggio.empty() ? "" : CRLF + messaggio);
    }
}

}  // namespace dorvan
