// Stresses of the two-cast cracked section against closed forms: the
// uncracked and the cracked rectangle, and the transformed composite section.
#include "kolv/engine/KestroRett2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kolv {
namespace {

struct ListaKestro {
    std::vector<double> x{0.0}, y{0.0};
    int n = 0;
    void Aggiungi(double a, double b) {
        x.push_back(a);
        y.push_back(b);
        ++n;
    }
    // A clockwise rectangle, closed (its first vertex repeated at the end).
    void Rettangolo(double x0, double y0, double x1, double y1) {
        Aggiungi(x0, y0);
        Aggiungi(x0, y1);
        Aggiungi(x1, y1);
        Aggiungi(x1, y0);
        Aggiungi(x0, y0);
    }
};

struct Acciaio {
    std::vector<double> y{0.0}, a{0.0};
    GruppoAcciaio Gruppo() const { return {static_cast<int>(y.size()) - 1, y, a, 0}; }
};

struct Esito {
    double kappa = -7, sigma0 = -7;
    std::string messaggio = "stale";
};

Esito Calcola(const ListaKestro& l, int k, const Acciaio& s, double N, double M, double rs, double rg, bool r1, bool r2,
              double e = 0, double d = 0, double c = 0, double b = 0) {
    Esito r;
    const Acciaio vuoto;
    KestroRett2(l.n, k, l.x, l.y, s.Gruppo(), vuoto.Gruppo(), vuoto.Gruppo(), N, M, rs, rg, 0, 0, r1, r2, e, d, c, b,
                r.kappa, r.sigma0, r.messaggio);
    return r;
}

TEST(KestroRett2, UncrackedRectangleUnderMomentAndZeroLoad) {
    ListaKestro l;
    l.Rettangolo(-15, -30, 15, 30);
    const double I = 30.0 * 60 * 60 * 60 / 12;
    const Acciaio nessuno;
    Esito r = Calcola(l, l.n + 1, nessuno, 0, 2.5e6, 0, 0, true, false);
    EXPECT_EQ(r.messaggio, "");
    EXPECT_NEAR(r.sigma0, 0, 1e-9);
    EXPECT_NEAR(r.kappa, 2.5e6 / I, 1e-12);

    r = Calcola(l, l.n + 1, nessuno, 0, 0, 0, 0, false, false);
    EXPECT_EQ(r.messaggio, "");
    EXPECT_EQ(r.kappa, 0);
    EXPECT_EQ(r.sigma0, 0);
}

TEST(KestroRett2, NegativeAreasAreReported) {
    ListaKestro antiorario;
    for (auto [a, b] : {std::pair{-15.0, -30.0}, {15, -30}, {15, 30}, {-15, 30}}) antiorario.Aggiungi(a, b);
    const Acciaio nessuno;
    Esito r = Calcola(antiorario, antiorario.n + 1, nessuno, 0, 1e5, 0, 0, false, false);
    EXPECT_EQ(r.messaggio, "proc. KestroRett2: Area getto 1 negativa.");
    EXPECT_EQ(r.kappa, -7);

    // The same outline as the second casting.
    r = Calcola(antiorario, 1, nessuno, 0, 1e5, 0, 1, false, true);
    EXPECT_EQ(r.messaggio, "proc. KestroRett2: Area getto 2 negativa.");
}

TEST(KestroRett2, SteelOnlySectionsAndSingularSystems) {
    ListaKestro vuota;
    Acciaio due;
    due.y = {0, -20, 20};
    due.a = {0, 5, 5};
    // Two bars carry N and M alone: sigma0 = N / (r A), kappa = M / (r A y^2).
    Esito r = Calcola(vuota, 1, due, 1000, 4000, 15, 0, false, false);
    EXPECT_EQ(r.messaggio, "");
    EXPECT_NEAR(r.sigma0, 1000 / (15 * 10.0), 1e-12);
    EXPECT_NEAR(r.kappa, 4000 / (15 * 10.0 * 400), 1e-12);

    Acciaio nulli;
    nulli.y = {0, 5};
    nulli.a = {0, 0};
    r = Calcola(vuota, 1, nulli, 1000, 0, 15, 0, false, false);
    EXPECT_EQ(r.messaggio, "proc. KestroRett2: Dati insufficienti per eseguire il calcolo");

    Acciaio uno;
    uno.y = {0, 5};
    uno.a = {0, 3};
    r = Calcola(vuota, 1, uno, 0, 1000, 15, 0, false, false);
    EXPECT_EQ(r.messaggio, "proc. KestroRett2: Errore sub Cramer()");
    EXPECT_EQ(r.kappa, -7);
}

// A 30 x 60 rectangle (y -30..30) with points along its sides, two of them at
// y = 0, and a corner clicked twice, closed as the section builder closes it.
ListaKestro RettangoloAffollato() {
    ListaKestro l;
    for (auto [a, b] : {std::pair{-15.0, -30.0}, {-15, -30}, {-15, -12}, {-15, 0}, {-15, 30}, {0, 30}, {15, 30},
                        {15, 30}, {15, 12}, {15, 0}, {15, -30}, {0, -30}, {-15, -30}})
        l.Aggiungi(a, b);
    return l;
}

TEST(KestroRett2, CollinearAndRepeatedVerticesGiveTheRectangle) {
    ListaKestro semplice;
    semplice.Rettangolo(-15, -30, 15, 30);
    const ListaKestro affollato = RettangoloAffollato();
    const double b = 30, h = 60;
    for (const ListaKestro* l : std::initializer_list<const ListaKestro*>{&semplice, &affollato}) {
        SCOPED_TRACE(l->n);
        // Cracked under a moment with bars 5 above the bottom: the textbook
        // neutral axis, b x^2 / 2 = n As (d - x).
        Acciaio barre;
        barre.y = {0, -25};
        barre.a = {0, 10};
        const double n = 15, As = 10, d = 55, M = -3e6;
        const double x = (-n * As + std::sqrt(n * As * n * As + 2 * b * n * As * d)) / b;
        const double Icr = b * x * x * x / 3 + n * As * (d - x) * (d - x);
        Esito r = Calcola(*l, l->n + 1, barre, 0, M, n, 0, false, false);
        EXPECT_EQ(r.messaggio, "");
        EXPECT_NEAR(r.kappa, M / Icr, 1e-3 * std::abs(M / Icr));
        EXPECT_NEAR(-r.sigma0 / r.kappa, h / 2 - x, 1e-2);

        // Plain concrete, no tension: N at e = 20 above the centroid leaves a
        // compressed depth 3 (h/2 - e) = 30 down to the points at y = 0, and
        // the top stress 2 N / (b x).
        const Acciaio nessuno;
        const double N = -9e4, e = 20;
        r = Calcola(*l, l->n + 1, nessuno, N, N * e, 0, 0, false, false);
        EXPECT_EQ(r.messaggio, "");
        EXPECT_NEAR(-r.sigma0 / r.kappa, 0, 1e-3);
        EXPECT_NEAR(r.sigma0 + r.kappa * h / 2, 2 * N / (b * 30), 1e-3 * std::abs(2 * N / (b * 30)));
    }
}

TEST(KestroRett2, PlainConcreteWithoutCompressionStaysUncracked) {
    // Nothing in a section without steel balances a moment or a pull when
    // the concrete takes no tension: the section is then uncracked.
    const ListaKestro l = RettangoloAffollato();
    const double A = 30.0 * 60, I = 30.0 * 60 * 60 * 60 / 12, M = 2.5e5;
    const Acciaio nessuno;
    Esito r = Calcola(l, l.n + 1, nessuno, 0, M, 15, 0, false, false);
    EXPECT_EQ(r.messaggio, "");
    EXPECT_NEAR(r.sigma0, 0, 1e-9);
    EXPECT_NEAR(r.kappa, M / I, 1e-9 * M / I);
    r = Calcola(l, l.n + 1, nessuno, 3e4, -M, 15, 0, false, false);
    EXPECT_EQ(r.messaggio, "");
    EXPECT_NEAR(r.sigma0, 3e4 / A, 1e-9);
    EXPECT_NEAR(r.kappa, -M / I, 1e-9 * M / I);
    // Strands that are all sheathed at the section are no steel either.
    Acciaio guainati;
    guainati.y = {0, -25};
    guainati.a = {0, 0};
    r = Calcola(l, l.n + 1, guainati, 0, M, 6, 0, false, false);
    EXPECT_EQ(r.messaggio, "");
    EXPECT_NEAR(r.kappa, M / I, 1e-9 * M / I);
}

TEST(KestroRett2, CrackedRectangleFollowsTheTextbookNeutralAxis) {
    ListaKestro l;
    l.Rettangolo(-15, -30, 15, 30);
    Acciaio barre;
    barre.y = {0, -25};
    barre.a = {0, 10};
    const double b = 30, n = 15, As = 10, d = 55, M = -3e6;
    // b x^2 / 2 = n As (d - x)
    const double x = (-n * As + std::sqrt(n * As * n * As + 2 * b * n * As * d)) / b;
    EXPECT_NEAR(x, 18.98, 0.01);
    const double Icr = b * x * x * x / 3 + n * As * (d - x) * (d - x);
    for (bool reagisce2 : {false, true}) {
        const Esito r = Calcola(l, l.n + 1, barre, 0, M, n, 1, false, reagisce2);
        EXPECT_EQ(r.messaggio, "");
        EXPECT_NEAR(r.kappa, M / Icr, 1e-3 * std::abs(M / Icr));
        // The neutral axis lies x below the top fibre.
        EXPECT_NEAR(-r.sigma0 / r.kappa, 30 - x, 1e-2);
    }
}

// Precast web 30 x 60 (y 0..60) and slab 100 x 10 on top, as the section
// builder lists them: the slab starts with the closing copy of vertex 1.
ListaKestro Composita() {
    ListaKestro l;
    l.Rettangolo(-15, 0, 15, 60);
    l.Aggiungi(-50, 60);
    l.Aggiungi(-50, 70);
    l.Aggiungi(50, 70);
    l.Aggiungi(50, 60);
    l.Aggiungi(-50, 60);
    return l;
}

struct Rett {
    double A, S, I;  // about y = 0
};
Rett Rettangolo(double b, double y0, double y1) {
    const double h = y1 - y0, yc = (y0 + y1) / 2;
    return {b * h, b * h * yc, b * h * h * h / 12 + b * h * yc * yc};
}

TEST(KestroRett2, BothCastsReactingGiveTheTransformedSection) {
    const ListaKestro l = Composita();
    const Acciaio nessuno;
    const double rg = 0.8, N = -2e5, M = 4e6;
    const Rett w = Rettangolo(30, 0, 60), s = Rettangolo(100, 60, 70);
    // N acts at the centroid of the two castings taken with equal weight.
    const double Mt = M + N * (w.S + s.S) / (w.A + s.A);
    const double A = w.A + rg * s.A, S = w.S + rg * s.S, I = w.I + rg * s.I;
    const double det = A * I - S * S;
    const Esito r = Calcola(l, 5, nessuno, N, M, 0, rg, true, true);
    EXPECT_EQ(r.messaggio, "");
    EXPECT_NEAR(r.kappa, (A * Mt - S * N) / det, 1e-9 * std::abs(r.kappa));
    EXPECT_NEAR(r.sigma0, (I * N - S * Mt) / det, 1e-9 * std::abs(r.sigma0));
}

TEST(KestroRett2, CastLockedInTensionCarriesNothing) {
    // The web holds a large locked-in tension, so only the slab (reacting in
    // tension) and the bars carry the increment; had the web counted in the
    // first estimate, its locked-in resultant would stay in the load.
    const ListaKestro l = Composita();
    Acciaio barre;
    barre.y = {0, 5};
    barre.a = {0, 10};
    const double rg = 0.8, rs = 6, N = -1e4, M = 2e5;
    const Rett w = Rettangolo(30, 0, 60), s = Rettangolo(100, 60, 70);
    const double Mt = M + N * (w.S + s.S) / (w.A + s.A);
    const double A = rs * 10 + rg * s.A, S = rs * 10 * 5 + rg * s.S, I = rs * 10 * 25 + rg * s.I;
    const double det = A * I - S * S;
    const Esito r = Calcola(l, 5, barre, N, M, rs, rg, false, true, 0, 5e4);
    EXPECT_EQ(r.messaggio, "");
    EXPECT_NEAR(r.kappa, (A * Mt - S * N) / det, 1e-9 * std::abs(r.kappa));
    EXPECT_NEAR(r.sigma0, (I * N - S * Mt) / det, 1e-9 * std::abs(r.sigma0));
}

TEST(KestroRett2, ClippingKeepsOnLineVerticesOnlyBetweenInsideOnes) {
    const std::vector<double> x{0, 0, 0, 1, 1}, y{0, 0, 1, 1, 0};
    std::vector<double> xo(20), yo(20);
    struct Caso {
        double a, b, area;
        int vertici;
    };
    for (const Caso& c : {Caso{-0.5, 1, 0.5, 4}, Caso{-1, 1, 1, 4}, Caso{0, 1, 0, 0}, Caso{0.25, -1, 0.75, 4},
                          Caso{-2, 1, 1, 4}, Caso{2, 1, 0, 0}}) {
        int no = -1;
        TagliaPoligonoRetta(x, y, 1, 4, c.a, c.b, xo, yo, no);
        EXPECT_EQ(no, c.vertici) << c.a << " " << c.b;
        EXPECT_NEAR(ProprietaPoligonoTratto(xo, yo, 1, no).A, c.area, 1e-12) << c.a << " " << c.b;
    }
    int no = -1;
    TagliaPoligonoRetta(x, y, 1, 2, -2, 1, xo, yo, no);
    EXPECT_EQ(no, 0);
}

}  // namespace
}  // namespace kolv
