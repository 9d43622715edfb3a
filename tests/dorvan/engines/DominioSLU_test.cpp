#include "dorvan/engines/DominioSLU.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "RiferimentoSLU.h"
#include "dorvan/core/DatiVerifica.h"
#include "foundation/GeneralProc.h"

namespace dorvan {
namespace {

using namespace test;

constexpr double Pi = std::numbers::pi;

using Esito = EsitoSLU;

Esito Calcola(const DatiVerifica& v) { return CalcolaDominio(v); }

DatiVerifica Verifica(const SezioneRif& s) {
    DatiVerifica v;
    MaterialiProva(v);
    s.Verifica(v);
    return v;
}

SezioneRif SezioneT() {
    SezioneRif s;
    s.Anelli = {{{20, 0}, {20, 40}, {0, 40}, {0, 52}, {60, 52}, {60, 40}, {40, 40}, {40, 0}}};
    const double a = AreaBarra(20);
    s.Barre = {{24, 4, a}, {36, 4, a}, {30, 4, a}, {5, 48, AreaBarra(12)}, {55, 48, AreaBarra(12)}};
    return s;
}

// An L not symmetric about either axis, with a rectangular hole in its leg.
SezioneRif SezioneL() {
    SezioneRif s;
    s.Anelli = {{{0, 0}, {0, 50}, {15, 50}, {15, 15}, {40, 15}, {40, 0}},
                {{4, 20}, {11, 20}, {11, 40}, {4, 40}}};
    const double a = AreaBarra(16);
    s.Barre = {{4, 4, a}, {36, 4, a}, {36, 11, a}, {4, 46, a}, {11, 46, a}};
    return s;
}

TEST(DominioSLU, RectangleAxisInterceptsAgainstClosedForms) {
    RegistroMessaggi messaggi;
    const SezioneRif s = Rettangolo(25, 40, 4, 16);
    const Esito e = Calcola(Verifica(s));
    ASSERT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_TRUE(messaggi.testi.empty());
    const double as = 4 * AreaBarra(16);
    // The whole section a hair inside the limits: the constant branches.
    const double compressione = -(25 * 40 * 3000 * FattoreCls + as * Fyd);
    EXPECT_NEAR(e.r.SollMinima[1], compressione, 1e-6 * std::abs(compressione));
    EXPECT_NEAR(e.r.SollMassima[1], as * Fyd, 1e-6 * as * Fyd);
    EXPECT_NEAR(compressione, -1725706, 2);
    // Ray 21 of every direction is the uniform compression, ray 1 the tension.
    for (int k = 0; k < 18; ++k) {
        const auto i = static_cast<std::size_t>(40 * k + 20);
        EXPECT_NEAR(e.r.Dominio.N[i], compressione, 1e-6 * std::abs(compressione)) << k;
        EXPECT_NEAR(e.r.Dominio.Mx[i], 0, 1e-3);
        EXPECT_NEAR(e.r.Dominio.My[i], 0, 1e-3);
        EXPECT_NEAR(e.r.Dominio.N[static_cast<std::size_t>(40 * k)], as * Fyd, 1e-6 * as * Fyd);
    }
    // Bending: the facets are chords of a convex surface, so each intercept
    // lies inside the exact resistance, and close to it.
    const double mx = FlessioneSemplice(s, 0).Mx, my = FlessioneSemplice(s, Pi / 2).My;
    EXPECT_NEAR(mx, -5276000, 2000);
    for (double m : {e.r.SollMinima[2], -e.r.SollMassima[2]}) {
        EXPECT_LE(std::abs(m), std::abs(mx) * (1 + 1e-6));
        EXPECT_GE(std::abs(m), 0.99 * std::abs(mx));
    }
    // About y the rays of the direction fall less kindly near N = 0.
    EXPECT_LT(my, 0);
    for (double m : {e.r.SollMinima[3], -e.r.SollMassima[3]}) {
        EXPECT_LE(std::abs(m), std::abs(my) * (1 + 1e-6));
        EXPECT_GE(std::abs(m), 0.985 * std::abs(my));
    }
    EXPECT_LT(e.r.SollMinima[2], 0);
    EXPECT_GT(e.r.SollMassima[2], 0);
    EXPECT_EQ(e.r.NomiAssi[1], "N");
    EXPECT_EQ(e.r.NomiAssi[2], "Mx");
    EXPECT_EQ(e.r.NomiAssi[3], "My");
    // Full compression is governed by the concrete, full tension by the bars.
    EXPECT_EQ(e.r.DefLimiteMinima[1].substr(e.r.DefLimiteMinima[1].size() - 6), " (sez)");
    EXPECT_EQ(e.r.DefLimiteMassima[1].substr(e.r.DefLimiteMassima[1].size() - 6), " (arm)");
    // The crushing strain a hair inside the limit, as the planes keep it, in
    // the report's five decimals.
    EXPECT_EQ(e.r.DefLimiteMinima[1], "-0.00350 (sez)");
    // Progress at 10 % and, after the tracing, 90 %.
    ASSERT_GE(e.attese.size(), 2u);
    EXPECT_EQ(e.attese.front(), 10);
    EXPECT_EQ(e.attese.back(), 90);
}

TEST(DominioSLU, BarsOnOneLineLeaveTheMyInterceptsSymmetric) {
    // A rectangle 30 x 50 symmetric about x = 0 with every bar on x = 0: with
    // the neutral axis parallel to the bars, many rays meet in one point and
    // facets collapse in projection; only a facet with an area may give an
    // intercept.
    RegistroMessaggi messaggi;
    SezioneRif s;
    s.Anelli = {{{-15, 0}, {-15, 50}, {15, 50}, {15, 0}}};
    for (double y : {4.0, 8.0, 42.0, 46.0}) s.Barre.push_back({0, y, AreaBarra(20)});
    for (double y : {20.0, 30.0}) s.Barre.push_back({0, y, AreaBarra(16)});
    const Esito e = Calcola(Verifica(s));
    ASSERT_TRUE(suite::Condivisi().EsitoOK);
    const double myMin = e.r.SollMinima[3], myMax = e.r.SollMassima[3];
    EXPECT_NEAR(myMin, -myMax, 1e-9 * myMax);
    // Within the mesh's accuracy of the exact resistance: the facets are
    // chords between directions 20 degrees apart, so they fall inside it.
    const double my = std::abs(FlessioneSemplice(s, Pi / 2).My);
    EXPECT_LE(myMax, my * (1 + 1e-6));
    EXPECT_GE(myMax, 0.96 * my);
    // The other intercepts: uniform compression and tension in closed form,
    // Mx against the exact resistance about x.
    double as = 0;
    for (const BarraRif& b : s.Barre) as += b.area;
    const double compressione = -(30 * 50 * 3000 * FattoreCls + as * Fyd);
    EXPECT_NEAR(e.r.SollMinima[1], compressione, 1e-6 * std::abs(compressione));
    EXPECT_NEAR(e.r.SollMassima[1], as * Fyd, 1e-6 * as * Fyd);
    for (double theta : {0.0, Pi}) {
        const double mx = std::abs(FlessioneSemplice(s, theta).Mx);
        const double m = theta == 0 ? -e.r.SollMinima[2] : e.r.SollMassima[2];
        EXPECT_LE(m, mx * (1 + 1e-6)) << theta;
        EXPECT_GE(m, 0.98 * mx) << theta;
    }
}

// A 30 x 50 column of C30/37 with its two unequal bars on the edge x = 0. No
// tension reaches the concrete, so a plane that stretches the concrete with
// the bars at zero strain carries nothing: the domain touches the origin.
SezioneRif SezioneBarreSulBordo() {
    SezioneRif s;
    s.Anelli = {{{0, 0}, {0, 50}, {30, 50}, {30, 0}}};
    s.Barre = {{0, 4, 12.57}, {0, 46, 4.02}};
    s.ResistenzaCls = 3700;
    return s;
}

DatiVerifica VerificaC30(const SezioneRif& s) {
    DatiVerifica v = Verifica(s);
    const LeggeArchivio c = LeggeDaArchivio(1, "C30/37");
    v.LegameSez1 = c.Legge;
    v.MaterialeSez1.Resistenza = c.Resistenza;
    return v;
}

// The plane of direction theta that crushes the highest concrete fibre (a hair
// inside the limit, as the domain keeps it) with eps2 at the lowest.
Sollecitazione PianoSchiacciato(const SezioneRif& s, double theta, double eps2, int strati = 4000) {
    const Estremi x = EstremiDirezione(s, theta);
    const double e1 = -0.0035 * 0.999999;
    const double g = (e1 - eps2) / (x.VcMax - x.VcMin);
    return IntegraRiferimento(s, theta, eps2 - g * x.VcMin, g, strati);
}

TEST(DominioSLU, EdgeBarsInterceptsArePointsOfTheDomainAtALimitStrain) {
    RegistroMessaggi messaggi;
    const SezioneRif s = SezioneBarreSulBordo();
    const Esito e = Calcola(VerificaC30(s));
    ASSERT_TRUE(suite::Condivisi().EsitoOK);

    // N min by a search over the crushing planes: the one whose moments about
    // the centroid vanish. The whole outline crushed is no such plane (the
    // bars lie off the centroid), and near it the plateau of the law leaves
    // the moments flat, so a coarse scan finds the start and Newton the point.
    double theta = 0, eps2 = 0, migliore = 1e300;
    for (int i = 0; i < 72; ++i)
        for (int j = 0; j <= 35; ++j) {
            const double t = i * Pi / 36, e2 = -0.0035 + j * 0.0001;
            const Sollecitazione f = PianoSchiacciato(s, t, e2, 200);
            if (std::hypot(f.Mx, f.My) < migliore) {
                migliore = std::hypot(f.Mx, f.My);
                theta = t;
                eps2 = e2;
            }
        }
    Sollecitazione f = PianoSchiacciato(s, theta, eps2);
    for (int passo = 0; passo < 8; ++passo) {
        const double ht = 1e-6, he = 1e-8;
        const Sollecitazione ft = PianoSchiacciato(s, theta + ht, eps2), fe = PianoSchiacciato(s, theta, eps2 + he);
        const double a = (ft.Mx - f.Mx) / ht, b = (fe.Mx - f.Mx) / he, c = (ft.My - f.My) / ht, d = (fe.My - f.My) / he;
        const double det = a * d - b * c;
        theta -= (d * f.Mx - b * f.My) / det;
        eps2 -= (a * f.My - c * f.Mx) / det;
        f = PianoSchiacciato(s, theta, eps2);
    }
    ASSERT_LT(std::hypot(f.Mx, f.My), 1.0);  // [N cm]
    // Every bar inside its limits: a plane of the domain's surface.
    const auto [xg, yg] = s.Baricentro();
    for (const BarraRif& b : s.Barre) {
        const Estremi x = EstremiDirezione(s, theta);
        const double v = -(b.x - xg) * std::sin(theta) + (b.y - yg) * std::cos(theta);
        const double eps = eps2 + (-0.0035 * 0.999999 - eps2) * (v - x.VcMin) / (x.VcMax - x.VcMin);
        EXPECT_GE(eps, -0.01);
        EXPECT_LE(eps, 0.01);
    }
    EXPECT_NEAR(f.N, -2.553e6, 1e3);
    // The facets are chords inside the domain, within a few per mille of it
    // here.
    EXPECT_LE(std::abs(e.r.SollMinima[1]), std::abs(f.N) * (1 + 1e-6));
    EXPECT_GE(std::abs(e.r.SollMinima[1]), 0.995 * std::abs(f.N));
    EXPECT_EQ(e.r.DefLimiteMinima[1], "-0.00350 (sez)");

    // Tension only in bars off the centroid, bending about x only with the
    // bars in one line: these axes are touched at the origin alone, with no
    // intercept and no label.
    for (const auto& [valore, etichetta] : {std::pair{e.r.SollMassima[1], e.r.DefLimiteMassima[1]},
                                            {e.r.SollMinima[2], e.r.DefLimiteMinima[2]},
                                            {e.r.SollMassima[2], e.r.DefLimiteMassima[2]},
                                            {e.r.SollMinima[3], e.r.DefLimiteMinima[3]}}) {
        EXPECT_EQ(valore, 0);
        EXPECT_EQ(etichetta, "");
    }
    EXPECT_GT(e.r.SollMassima[3], 0);
}

TEST(DominioSLU, EveryInterceptLabelIsALimitStrainOfItsMaterial) {
    // The concrete crushes at -0.0035, the bars fail at +-0.01; the planes keep
    // a hair inside, and the label prints five decimals.
    const std::string limiti[] = {"-0.00350 (sez)", "0.01000 (arm)", "-0.01000 (arm)"};
    SezioneRif barreInLinea;
    barreInLinea.Anelli = {{{-15, 0}, {-15, 50}, {15, 50}, {15, 0}}};
    for (double y : {4.0, 8.0, 42.0, 46.0}) barreInLinea.Barre.push_back({0, y, AreaBarra(20)});
    SezioneRif senzaBarre = Rettangolo(25, 40, 4, 16);
    senzaBarre.Barre.clear();
    const std::pair<const char*, SezioneRif> sezioni[] = {
        {"rectangle", Rettangolo(25, 40, 4, 16)}, {"T", SezioneT()},
        {"L with a hole", SezioneL()},            {"bars on one line", barreInLinea},
        {"no bars", senzaBarre},                  {"bars on the edge", SezioneBarreSulBordo()},
    };
    for (const auto& [nome, s] : sezioni) {
        RegistroMessaggi messaggi;
        const Esito e = Calcola(s.ResistenzaCls == 3000 ? Verifica(s) : VerificaC30(s));
        ASSERT_TRUE(suite::Condivisi().EsitoOK) << nome;
        for (int k = 1; k <= 3; ++k)
            for (const auto& [valore, etichetta] : {std::pair{e.r.SollMinima[k], e.r.DefLimiteMinima[k]},
                                                    {e.r.SollMassima[k], e.r.DefLimiteMassima[k]}}) {
                SCOPED_TRACE(std::string(nome) + " " + e.r.NomiAssi[k] + " " + etichetta);
                if (valore == 0) {
                    EXPECT_EQ(etichetta, "");
                    continue;
                }
                EXPECT_NE(std::find(std::begin(limiti), std::end(limiti), etichetta), std::end(limiti));
            }
    }
}

// A point moved by whole units in the last place.
double Ulp(double x, int passi) {
    for (int p = 0; p < std::abs(passi); ++p) x = std::nextafter(x, passi > 0 ? 2 * x : 0.0);
    return x;
}

TEST(DominioSLU, ATriangleWithoutAreaGivesNoIntercept) {
    // A small mesh of four directions at 45 + 90 k degrees (a fifth repeating
    // the first) and four rays: the uniform tension T' = (Mp, Myp, T), a ray
    // that meets it again but for the last bits (as rays with every bar
    // yielded and the concrete cracked do), a ring at N = -h through
    // (+-c, +-c) and the uniform compression. The facets at the tension end
    // hold three points that coincide to the last bits: their edge signs are
    // rounding, and one of them once gave N max from a plane through noise.
    const double T = 649080.36042863899, Mp = 1234567.8912345678, Myp = 345678.9012345678;
    const double h = 3e5, C = 2.7e6, c = 6e6 / std::sqrt(2.0);
    const int direzioni = 4, raggi = 4, punti = (direzioni + 1) * raggi + 1;
    // Units in the last place of the repeated ray, per direction: N, Mx.
    const int spostamenti[direzioni + 2][2] = {{0, -2}, {-1, -1}, {0, 2}, {1, 2}, {1, -1}, {1, 2}};
    RisultatiLIMD r;
    r.ParametriDominio[13] = direzioni;
    r.ParametriDominio[14] = raggi;
    DominioSLU& d = r.Dominio;
    for (auto* v : {&d.N, &d.Mx, &d.My, &d.EpsClsMin, &d.EpsClsMax, &d.EpsArmMin, &d.EpsArmMax}) v->assign(punti, 0);
    d.Pivot.assign(punti, {});
    const double segniX[4] = {1, -1, -1, 1}, segniY[4] = {1, 1, -1, -1};
    for (int i = 0; i < punti; ++i) {
        const int j = i / raggi, k = i % raggi;
        const auto u = static_cast<std::size_t>(i);
        if (k <= 1) {
            const int pn = k == 1 ? spostamenti[j][0] : 0, pm = k == 1 ? spostamenti[j][1] : 0;
            d.N[u] = Ulp(T, pn);
            d.Mx[u] = Ulp(Mp, pm);
            d.My[u] = Ulp(Myp, pn + pm);
        } else if (k == 2) {
            d.N[u] = -h;
            d.Mx[u] = segniX[j % 4] * c;
            d.My[u] = segniY[j % 4] * c;
        } else {
            d.N[u] = -C;
        }
    }
    IntercetteDominio(r);

    // By hand: an axis meets the cone from T' to the ring in one of its four
    // triangles T', A, B; the point P = T' + s (A - T') + t (B - T') with its
    // two other quantities nil, s, t >= 0 and s + t <= 1.
    const double polo[3] = {T, Mp, Myp};  // N, Mx, My
    const auto intercetta = [&](int g, double lato) {
        const int pa = g == 1 ? 2 : 1, pb = g == 0 ? 2 : 0;
        for (int j = 0; j < 4; ++j) {
            const double A[3] = {-h, segniX[j] * c, segniY[j] * c};
            const double B[3] = {-h, segniX[(j + 1) % 4] * c, segniY[(j + 1) % 4] * c};
            double a[3], b[3];
            for (int q = 0; q < 3; ++q) {
                a[q] = A[q] - polo[q];
                b[q] = B[q] - polo[q];
            }
            const double det = a[pa] * b[pb] - a[pb] * b[pa];
            const double s = (-polo[pa] * b[pb] + polo[pb] * b[pa]) / det;
            const double t = (-a[pa] * polo[pb] + a[pb] * polo[pa]) / det;
            const double valore = polo[g] + s * a[g] + t * b[g];
            if (s >= 0 && t >= 0 && s + t <= 1 && lato * valore > 0) return valore;
        }
        ADD_FAILURE() << "no triangle for " << g;
        return 0.0;
    };
    const double* intercette[3][2] = {{&r.SollMinima[1], &r.SollMassima[1]},
                                      {&r.SollMinima[2], &r.SollMassima[2]},
                                      {&r.SollMinima[3], &r.SollMassima[3]}};
    for (int g = 0; g < 3; ++g) {
        SCOPED_TRACE(g);
        // N min is the uniform compression, on the axis.
        const double minimo = g == 0 ? -C : intercetta(g, -1), massimo = intercetta(g, 1);
        EXPECT_NEAR(*intercette[g][0], minimo, 1e-9 * std::abs(minimo));
        EXPECT_NEAR(*intercette[g][1], massimo, 1e-9 * std::abs(massimo));
    }
    EXPECT_NEAR(r.SollMassima[1], 435156.77, 0.01);
}

TEST(DominioSLU, MeshPointsMatchAFineLayerIntegrationOfTheirPlanes) {
    RegistroMessaggi messaggi;
    std::mt19937 caso(42);
    for (const SezioneRif& s : {Rettangolo(25, 40, 4, 16), SezioneT(), SezioneL()}) {
        const Esito e = Calcola(Verifica(s));
        ASSERT_TRUE(suite::Condivisi().EsitoOK);
        const double nRif = std::abs(e.r.SollMinima[1]);
        const double mRif = nRif * 25;
        for (int prova = 0; prova < 40; ++prova) {
            const int i = std::uniform_int_distribution<int>(0, 719)(caso);
            const auto u = static_cast<std::size_t>(i);
            const double theta = (i / 40) * Pi / 18;
            const Estremi x = EstremiDirezione(s, theta);
            const double e1 = e.r.Dominio.EpsClsMin[u], e2 = e.r.Dominio.EpsClsMax[u];
            const double g = (e2 - e1) / (x.VcMax - x.VcMin);
            const Sollecitazione rif = IntegraRiferimento(s, theta, e1 - g * x.VcMin, g);
            EXPECT_NEAR(e.r.Dominio.N[u], rif.N, 1e-4 * nRif) << i;
            EXPECT_NEAR(e.r.Dominio.Mx[u], rif.Mx, 1e-4 * mRif) << i;
            EXPECT_NEAR(e.r.Dominio.My[u], rif.My, 1e-4 * mRif) << i;
            // An ultimate plane: no fibre beyond its limit, one at it.
            const double eb1 = e1 + g * (x.VsMin - x.VcMin), eb2 = e1 + g * (x.VsMax - x.VcMin);
            const double rapporto = std::max({std::min(e1, e2) / -0.0035, std::max(eb1, eb2) / 0.01,
                                              std::min(eb1, eb2) / -0.01});
            EXPECT_NEAR(rapporto, 0.999999, 1e-8) << i;
            EXPECT_NEAR(e.r.Dominio.EpsArmMin[u], eb1, 1e-12);
            EXPECT_NEAR(e.r.Dominio.EpsArmMax[u], eb2, 1e-12);
        }
    }
}

TEST(DominioSLU, MeshLayoutRepeatsDirectionZeroMirrored) {
    RegistroMessaggi messaggi;
    const Esito e = Calcola(Verifica(SezioneL()));
    const DominioSLU& d = e.r.Dominio;
    const auto uguali = [&d](std::size_t a, std::size_t b) {
        return d.N[a] == d.N[b] && d.Mx[a] == d.Mx[b] && d.My[a] == d.My[b] && d.EpsClsMin[a] == d.EpsClsMin[b] &&
               d.Pivot[a].Primo == d.Pivot[b].Primo && d.Pivot[a].Secondo == d.Pivot[b].Secondo;
    };
    EXPECT_TRUE(uguali(720, 0));
    for (std::size_t s = 2; s <= 40; ++s) EXPECT_TRUE(uguali(761 - s, s - 1)) << s;
    EXPECT_TRUE(uguali(760, 40));
    EXPECT_EQ(e.r.ParametriDominio[13], 18.0);
    EXPECT_EQ(e.r.ParametriDominio[14], 40.0);
}

TEST(DominioSLU, PivotCountsAndPairs) {
    SezioneRuotata s;
    RuotaSezione({-1, -1, 1, 1}, {-1, 1, 1, -1}, {}, {}, 0, s);
    EXPECT_EQ(NumeroPivot(0, s), 4);
    RuotaSezione({-1, -1, 1, 1}, {-1, 1, 1, -1}, {0.5}, {0.5}, 0, s);
    EXPECT_EQ(NumeroPivot(1, s), 6);
    // Two bars at one ordinate for this direction, at two for the next.
    RuotaSezione({-1, -1, 1, 1}, {-1, 1, 1, -1}, {-0.5, 0.5}, {-0.5, -0.5}, 0, s);
    EXPECT_EQ(NumeroPivot(2, s), 6);
    RuotaSezione({-1, -1, 1, 1}, {-1, 1, 1, -1}, {-0.5, 0.5}, {-0.5, -0.5}, Pi / 18, s);
    EXPECT_EQ(NumeroPivot(2, s), 8);
    EXPECT_EQ(CoppiePivot(4).size(), 6u);
    EXPECT_EQ(CoppiePivot(6).size(), 15u);
    const auto c8 = CoppiePivot(8);
    ASSERT_EQ(c8.size(), 28u);
    EXPECT_EQ(c8[0], std::make_pair(2, 1));
    EXPECT_EQ(c8[6], std::make_pair(8, 1));
    EXPECT_EQ(c8[7], std::make_pair(3, 2));
    EXPECT_EQ(c8.back(), std::make_pair(8, 7));
}

TEST(DominioSLU, WithoutBarsTheConcreteAloneMakesTheDomain) {
    RegistroMessaggi messaggi;
    SezioneRif s = Rettangolo(25, 40, 4, 16);
    s.Barre.clear();
    const Esito e = Calcola(Verifica(s));
    ASSERT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_NEAR(e.r.SollMinima[1], -25 * 40 * 3000 * FattoreCls, 1e-3);
    // The archive concrete carries no tension: the positive N axis is touched
    // only at the origin.
    EXPECT_NEAR(e.r.SollMassima[1], 0, 1e-6);
}

TEST(DominioSLU, SecondCastAndTypeBBarsTakeTheLawsOfSectionOneAndTypeA) {
    RegistroMessaggi messaggi;
    DatiVerifica v = Verifica(Rettangolo(25, 40, 4, 16));
    v.AbilitaSezione2 = true;
    v.NVerticiSez2 = 4;
    const double x2[] = {0, 0, 0, 25, 25}, y2[] = {0, 40, 50, 50, 40};
    for (int i = 1; i <= 4; ++i) {
        v.XVerticiSez2[static_cast<std::size_t>(i)] = x2[i];
        v.YVerticiSez2[static_cast<std::size_t>(i)] = y2[i];
    }
    const LeggeArchivio c8 = LeggeDaArchivio(1, "C8/10"), y = LeggeDaArchivio(2, "Y1050H");
    v.LegameSez2 = c8.Legge;
    v.AbilitaArmatureB = true;
    v.NArmatureB = 1;
    v.ArmatureB[1] = {12.5, 45, 3.0, 0, 0};
    v.LegameArmatureB = y.Legge;
    v.MaterialeArmatureB.DeformazioneIniziale = 0.005;
    const Esito e = Calcola(v);
    ASSERT_TRUE(suite::Condivisi().EsitoOK);
    // Uniform tension (ray 1) and compression (ray 21): every bar yields as a
    // type A bar with no initial strain, the second cast is section 1's concrete.
    const double as = 4 * AreaBarra(16) + 3.0;
    const double braccio = 2 * AreaBarra(16) * (-21) + 2 * AreaBarra(16) * 11 + 3.0 * 20;  // about yG = 25
    EXPECT_NEAR(e.r.Dominio.N[0], as * Fyd, 1e-6 * as * Fyd);
    EXPECT_NEAR(e.r.Dominio.Mx[0], Fyd * braccio, 1e-6 * as * Fyd * 25);
    EXPECT_NEAR(e.r.Dominio.My[0], 0, 1e-3);
    EXPECT_NEAR(e.r.Dominio.N[20], -(25 * 50 * 3000 * FattoreCls + as * Fyd), 2.0);
    EXPECT_NEAR(e.r.Dominio.Mx[20], -Fyd * braccio, 1e-6 * as * Fyd * 25);
}

TEST(DominioSLU, SteelLawOfSectionOneTakesTheConcreteFactor) {
    RegistroMessaggi messaggi;
    SezioneRif s = Rettangolo(20, 20, 4, 16);
    s.Barre.clear();
    DatiVerifica v = Verifica(s);
    const LeggeArchivio a = LeggeDaArchivio(2, "B450");
    v.LegameSez1 = a.Legge;
    v.MaterialeSez1.EpsMin = a.EpsMin;
    v.MaterialeSez1.EpsMax = a.EpsMax;
    const Esito e = Calcola(v);
    ASSERT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_NEAR(e.r.SollMinima[1], -400 * 45000 * FattoreCls, 1e-3);
    EXPECT_NEAR(e.r.SollMassima[1], 400 * 45000 * FattoreCls, 1e-3);
}

TEST(DominioSLU, RefusedDataLeaveClearedResults) {
    struct Caso {
        const char* nome;
        void (*guasta)(DatiVerifica&);
        std::string messaggio;
    };
    const std::string insufficienti = "Dati insufficienti per eseguire il calcolo";
    const Caso casi[] = {
        {"no bars, no vertices", [](DatiVerifica& v) { v.NVerticiSez1 = v.NArmatureA = 0; }, insufficienti},
        {"concrete law of 0 pieces", [](DatiVerifica& v) { v.LegameSez1 = {0, 0}; }, insufficienti},
        {"steel law of 0 pieces", [](DatiVerifica& v) { v.LegameArmatureA.clear(); }, insufficienti},
        {"bars only", [](DatiVerifica& v) { v.NVerticiSez1 = 0; }, insufficienti},
        {"anticlockwise outline",
         [](DatiVerifica& v) {
             std::reverse(v.XVerticiSez1.begin() + 1, v.XVerticiSez1.begin() + 5);
             std::reverse(v.YVerticiSez1.begin() + 1, v.YVerticiSez1.begin() + 5);
         },
         "Area negativa o nulla. Descrivere la sezione in senso orario e i fori in senso antiorario"},
    };
    for (const Caso& c : casi) {
        RegistroMessaggi messaggi;
        DatiVerifica v = Verifica(Rettangolo(25, 40, 4, 16));
        v.NCombSLU = 2;
        c.guasta(v);
        const Esito e = Calcola(v);
        EXPECT_FALSE(suite::Condivisi().EsitoOK) << c.nome;
        EXPECT_EQ(messaggi.bip, 1) << c.nome;
        ASSERT_EQ(messaggi.testi.size(), 1u) << c.nome;
        EXPECT_EQ(messaggi.testi[0], c.messaggio) << c.nome;
        EXPECT_EQ(e.r.SollMinima[1], 0) << c.nome;
        EXPECT_EQ(e.r.DatiTracciati.size(), 18u) << c.nome;
        EXPECT_EQ(e.r.NPuntiTracciati, std::vector<std::int32_t>(18, 0)) << c.nome;
        EXPECT_EQ(e.d.CoeffSicurezza, std::vector<double>(3, 0.0)) << c.nome;
        EXPECT_TRUE(e.attese.empty()) << c.nome;
    }
}

TEST(DominioSLU, NoUltimateCombinationTracesOneZeroCombination) {
    RegistroMessaggi messaggi;
    const Esito e = Calcola(Verifica(Rettangolo(25, 40, 4, 16)));
    ASSERT_EQ(e.r.NPuntiTracciati.size(), 6u);
    EXPECT_GT(e.r.NPuntiTracciati[0], 2);
    EXPECT_GT(e.r.NPuntiTracciati[1], 2);
    EXPECT_GT(e.r.NPuntiTracciati[2], 2);
    EXPECT_EQ(e.r.NPuntiTracciati[3], -3);
    EXPECT_EQ(e.r.NPuntiTracciati[4], -1);
    EXPECT_EQ(e.r.NPuntiTracciati[5], -1);
    for (const DatoTracciato& d : e.r.DatiTracciati) EXPECT_EQ(d.Coefficiente, -1);
    EXPECT_EQ(e.d.CoeffSicurezza, std::vector<double>(1, 0.0));
}

TEST(DominioSLU, PolygonPropertiesOfAClockwiseOutline) {
    const double x[] = {0, 0, 0, 25, 25}, y[] = {0, 0, 40, 40, 0};
    const ProprietaContorno p = ProprietaPoligono(4, x, y);
    EXPECT_DOUBLE_EQ(p.Area, 1000);
    EXPECT_DOUBLE_EQ(p.Sx / p.Area, 12.5);
    EXPECT_DOUBLE_EQ(p.Sy / p.Area, 20);
}

}  // namespace
}  // namespace dorvan

