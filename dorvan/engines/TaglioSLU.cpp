#include "dorvan/engines/TaglioSLU.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/engines/IngressiMotori.h"
#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "foundation/Testi.h"

namespace dorvan {

namespace {

constexpr const char* CRLF = "\r\n";

// The loops of the outline 1..n walked without its seams and without edges of
// no length: each loop lists the points its edges start from, in walk order.
// A seam bounds no material, so at a level on which it lies it must not pair
// with the outline's own crossings. After an edge the walk goes on with the
// first edge left, in walk order, that starts where it ended: past a seam into
// a hole, that is the edge that follows the seam's return.
std::vector<std::vector<int>> AnelliSenzaCuciture(int n, const double* X, const double* Y) {
    const auto fine = [n](int i) { return i < n ? i + 1 : 1; };
    const auto coincidono = [X, Y](int a, int b) { return X[a] == X[b] && Y[a] == Y[b]; };
    std::vector<bool> usato = LatiDiCucitura(n, X, Y);
    for (int i = 1; i <= n; ++i)
        if (coincidono(i, fine(i))) usato[static_cast<std::size_t>(i)] = true;
    std::vector<std::vector<int>> anelli;
    for (int inizio = 1; inizio <= n; ++inizio) {
        std::vector<int> anello;
        for (int lato = inizio; lato != 0 && !usato[static_cast<std::size_t>(lato)];) {
            usato[static_cast<std::size_t>(lato)] = true;
            anello.push_back(lato);
            const int arrivo = fine(lato);
            lato = 0;
            for (int k = arrivo, c = 0; c < n; k = fine(k), ++c)
                if (!usato[static_cast<std::size_t>(k)] && coincidono(k, arrivo)) {
                    lato = k;
                    break;
                }
        }
        if (!anello.empty()) anelli.push_back(std::move(anello));
    }
    return anelli;
}

// The width of the loops cut by the horizontal line at `livello`, or -1 when
// the level says nothing about the width: a walk ends inside (it could not
// pair its crossings) or none found a crossing at all (the line only touches
// the outline, at its top or bottom edge, and a width of 0 there would wipe
// out the shear resistance). Each loop is walked from its last point off the
// level, so that the walk knows which side it comes from; its crossings count
// by their direction, so that a hole's width comes off the outline's.
double LarghezzaAlLivello(const std::vector<std::vector<int>>& anelli, const double* X, const double* Y,
                          double livello) {
    double totale = 0;
    int incroci = 0;
    for (const std::vector<int>& anello : anelli) {
        const auto m = static_cast<int>(anello.size());
        int ultimo = m - 1;
        while (ultimo >= 0 && Y[anello[static_cast<std::size_t>(ultimo)]] == livello) --ultimo;
        if (ultimo < 0) continue;  // a loop lying on the level bounds nothing across it
        // Point t of the walk, 1..m, point m being the last one off the level.
        const auto punto = [&](int t) { return anello[static_cast<std::size_t>((ultimo + t) % m)]; };
        const bool sopraInizio = Y[punto(m)] > livello;
        bool sopra = sopraInizio;
        bool dentro = false;
        double larghezza = 0, xEntrata = 0, xSospeso = 0;
        for (int t = 1; t <= m; ++t) {
            const int i = punto(t == 1 ? m : t - 1), j = punto(t);
            const double y0 = Y[i], y1 = Y[j];
            bool incrocio = false;
            double x = 0;
            if ((y0 > livello && y1 < livello) || (y0 < livello && y1 > livello)) {
                incrocio = true;
                x = X[i] + (X[j] - X[i]) * (livello - y0) / (y1 - y0);
            } else if (y0 == livello && y1 == livello) {
                // An edge on the level: which end counts depends on the side the
                // walk comes from, so that the chord takes the full edge.
                xSospeso = sopra ? std::min(X[i], X[j]) : std::max(X[i], X[j]);
            } else if (y0 == livello && ((sopra && y1 < livello) || (!sopra && y1 > livello))) {
                incrocio = true;
                x = Y[punto(t <= 2 ? m + t - 2 : t - 2)] == livello ? xSospeso : X[i];
            }
            if (!incrocio) continue;
            ++incroci;
            if (dentro)
                larghezza += x - xEntrata;
            else
                xEntrata = x;
            dentro = !dentro;
            sopra = !sopra;
        }
        if (dentro) return -1.0;
        // Paired from a crossing downwards the width is the sum of the upward
        // crossings less the downward ones; from one upwards, its opposite.
        totale += sopraInizio ? larghezza : -larghezza;
    }
    return incroci == 0 ? -1.0 : std::abs(totale);
}

// The smallest and largest of a[1..n]; 1e30 and -1e30 when n = 0.
std::pair<double, double> Estremi(int n, const double* a) {
    double minimo = 1e30, massimo = -1e30;
    for (int i = 1; i <= n; ++i) {
        minimo = std::min(minimo, a[i]);
        massimo = std::max(massimo, a[i]);
    }
    return {minimo, massimo};
}

}  // namespace

double AreaPoligonoPesata(int count, int da, const double* X, const double* Y, double peso) {
    double area = 0;
    for (int i = 1; i <= count; ++i) {
        const int s = i < count ? i + 1 : 1;
        const double a = (X[s] * Y[i] - X[i] * Y[s]) / 2;
        area += i < da ? a : a * peso;
    }
    return area;
}

double LarghezzaMinimaAnima(int n, const double* X, const double* Y, int nb, const double* yb) {
    const auto [yMinB, yMaxB] = Estremi(nb, yb);
    // Plain variables: the lambda below captures them, which clang 14 refuses
    // for structured bindings.
    const std::pair<double, double> estremiO = Estremi(n, Y);
    const double yMinO = estremiO.first, yMaxO = estremiO.second;
    std::vector<double> livelli(static_cast<std::size_t>(n) + 4, 0.0);
    int nl = 0;
    const auto aggiungi = [&](double y) {
        // A level off the outline goes to its bottom, where the walk cannot
        // pair its crossings.
        if (y < yMinO || y > yMaxO) y = yMinO;
        livelli[static_cast<std::size_t>(++nl)] = y;
    };
    aggiungi((yMaxO + yMinO) / 2);
    aggiungi(yMaxB);
    aggiungi(yMinB);
    for (int i = 1; i <= n; ++i)
        if (Y[i] > yMinB && Y[i] < yMaxB) aggiungi(Y[i]);
    suite::OrdinaRealiUnici(std::span<double>(livelli), nl);
    const std::vector<std::vector<int>> anelli = AnelliSenzaCuciture(n, X, Y);
    double bw = 1e30;
    for (int l = 1; l <= nl; ++l) {
        const double b = LarghezzaAlLivello(anelli, X, Y, livelli[static_cast<std::size_t>(l)]);
        if (b >= 0) bw = std::min(bw, b);
    }
    return bw;
}

void CalcolaVRd(const IngressiSLE& ingressi, const DatiVerifica& v, RisultatiVRd& r, RisultatiTensioniSLE& sle) {
    const int n = ingressi.N;
    const int nb = ingressi.NBarre;
    const double* X = ingressi.X.data();
    const double* Y = ingressi.Y.data();
    const double* yb = ingressi.Yb.data();
    const auto& fattori = suite::Impostazioni().FattoriUnita;
    const double L = fattori[suite::Lunghezza];
    const double F = fattori[suite::Forza];
    const double fAng = fattori[suite::Angolo];
    const auto& p = v.ParametriVerifiche;

    const auto [yMinB, yMaxB] = Estremi(nb, yb);
    const auto [yMinO, yMaxO] = Estremi(n, Y);
    const double bw = p.FlagLarghezzaAnima ? p.LarghezzaAnima : LarghezzaMinimaAnima(n, X, Y, nb, yb);
    r.LarghezzaAnima = bw;
    const double mm = L / 10;

    const double cotTheta = p.InclinazioneBielle <= 0 ? 0.0 : 1 / std::tan(std::abs(p.InclinazioneBielle) / fAng);
    if (cotTheta < 1 || cotTheta > 2.5)
        r.MessaggiTaglio += CRLF + suite::TestoNumerato("0611Attenzione: inclinazione bielle compresse fuori limite");

    const double ac = AreaPoligonoPesata(n, n + 1, X, Y, 1);
    const auto& cls = v.MaterialeSez1;
    const double fck = 0.83 * cls.Resistenza;
    const double fcd = cls.GammaC != 0 ? v.ParametriGenerali.AlphaCC * fck / cls.GammaC : v.ParametriGenerali.AlphaCC * fck;
    const auto& acciaio = v.MaterialeArmatureA;
    const double fyd = acciaio.GammaS != 0 ? acciaio.Fyk / acciaio.GammaS : acciaio.Fyk;

    // One group of shear reinforcement: its area per position and the angle.
    struct Gruppo {
        int numero;
        double diametro, passo, alfa;
    };
    const Gruppo gruppi[2] = {{p.BracciStaffe, p.DiametroStaffe, p.PassoStaffe, p.InclinazioneStaffe / fAng},
                              {p.FerriPiegati, p.DiametroPiegati, p.PassoPiegati, p.InclinazionePiegati / fAng}};
    const auto areaGruppo = [L](const Gruppo& g) {
        const double raggio = g.diametro / 20 * L;
        return std::numbers::pi * g.numero * raggio * raggio;
    };
    if (gruppi[0].numero > 0) r.AreaStaffe = areaGruppo(gruppi[0]);
    if (gruppi[1].numero > 0) r.AreaPiegati = areaGruppo(gruppi[1]);

    IngressiSLE in = ingressi;
    in.FlessioneRettaForzata = true;
    in.Reagente = false;
    in.NOmogeneizzazione = 15;
    std::string messaggio;
    for (int k = 0; k <= v.NCombSLU; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        const std::string prefisso = suite::TestoNumerato("0380Combinazione") + " " + std::to_string(k);
        const auto& c = v.CombSLU[k];
        if (!TensioniSLETaglio(in, AzioniSLE{c.N, c.X, c.Y, c.Mx, c.My}, sle, messaggio)) {
            r.MessaggiTaglio += CRLF + prefisso + " : " + messaggio;
            continue;
        }
        double asl = 0;
        for (int i = 1; i <= nb; ++i)
            if (sle.TensioniArmA[0][static_cast<std::size_t>(i)] > 0) asl += in.Area[static_cast<std::size_t>(i)];
        double d;
        if (c.Mx == 0)
            d = std::min(yMaxO - yMinB, yMaxB - yMinO);
        else if (c.Mx < 0)
            d = yMaxO - yMinB;
        else
            d = yMaxB - yMinO;
        if (d == 0) {
            r.MessaggiTaglio += CRLF + prefisso + " : d = 0";
            continue;
        }

        // The resistance without shear reinforcement, in newtons and millimetres.
        const double dmm = d / mm;
        double bwd = (bw / mm) * dmm;
        const double rapporto = 200 / dmm;
        const double kd = rapporto < 0 ? 0.0 : std::min(2.0, 1 + std::sqrt(rapporto));
        const double rhoL = bwd == 0 ? 0.0 : std::min(0.02, (asl / (mm * mm)) / bwd);
        const double fckN = fck / F * mm * mm;
        const double sigmaCp = std::max(0.0, -c.N / ac);
        // The concrete's term counts the mean compression only up to 0.2 fcd;
        // alpha_c below takes it whole.
        const double sigmaCpN = std::min(sigmaCp, 0.2 * fcd) / F * mm * mm;
        double vrd = (0.18 * kd * std::cbrt(100 * rhoL * fckN) / cls.GammaC + 0.15 * sigmaCpN) * bwd;
        const double vMin = 0.035 * std::pow(kd, 1.5) * std::sqrt(fckN);
        vrd = std::max(vrd, (vMin + 0.15 * sigmaCpN) * bwd);
        r.VRd[kk] = vrd * F;

        bwd = bw * d;
        double alfaC = 0;
        if (sigmaCp == 0)
            alfaC = 1;
        else if (sigmaCp < 0.25 * fcd)
            alfaC = 1 + sigmaCp / fcd;
        else if (sigmaCp < 0.5 * fcd)
            alfaC = 1.25;
        else if (sigmaCp < fcd)
            alfaC = 2.5 * (1 - sigmaCp / fcd);
        else
            r.MessaggiTaglio += CRLF + prefisso + " : " + suite::TestoNumerato("0612tensione media di compressione troppo alta");

        // The struts are one: with both groups present their resistance is the
        // smaller of the two, never the sum.
        double vrcd = 0;
        bool conBielle = false;
        double vrsd = 0;
        for (const auto& g : gruppi) {
            const double cotAlfa = 1 / std::tan(g.alfa);
            if (g.numero >= 1) {
                const double vg = 0.9 * bwd * alfaC * 0.5 * fcd * (cotAlfa + cotTheta) / (1 + cotTheta * cotTheta);
                vrcd = conBielle ? std::min(vrcd, vg) : vg;
                conBielle = true;
            }
            if (g.numero > 0 && g.passo > 0)
                vrsd += areaGruppo(g) / g.passo * 0.9 * d * fyd * (cotAlfa + cotTheta) * std::sin(g.alfa);
        }
        r.VRcd[kk] = vrcd;
        r.VRsd[kk] = vrsd;
        r.AltezzaUtile[kk] = d;
        r.CoeffDimensionale[kk] = kd;
        r.RapportoArmaturaTesa[kk] = rhoL;
        r.AreaArmaturaTesa[kk] = asl;
        r.TensioneMediaCompressione[kk] = sigmaCp;
        r.CoeffSforzoAssiale[kk] = alfaC;
    }
}

void CalcolaTaglioSLU(const IngressiSLE& ingressi, const DatiVerifica& v, RisultatiVRd& r, RisultatiTensioniSLE& sle) {
    r.LarghezzaAnima = r.AreaStaffe = r.AreaPiegati = 0;
    const auto righe = static_cast<std::size_t>(v.NCombSLU) + 1;
    for (auto* a : {&r.VRd, &r.VRsd, &r.VRcd, &r.AltezzaUtile, &r.CoeffDimensionale, &r.RapportoArmaturaTesa,
                    &r.AreaArmaturaTesa, &r.TensioneMediaCompressione, &r.CoeffSforzoAssiale})
        a->assign(righe, 0.0);
    r.MessaggiTaglio.clear();
    CalcolaVRd(ingressi, v, r, sle);
}

}  // namespace dorvan
