// Element library: rule table, shape functions, plate rigidities.
#include <gtest/gtest.h>

#include <cmath>

#include "fem_helpers.h"

namespace wolb {
namespace {

TEST(ElementiVOMA, RuleWeightsSumAsTheirDecimalsGive) {
    const std::pair<int, double> casi[] = {{1, 0.5}, {2, 0.5000001}, {3, 0.5}, {11, 4},
                                           {12, 4},  {13, 4.0000003}, {14, 4.0}, {15, 4.000004}};
    for (auto [codice, somma] : casi) {
        TabellaPunti t;
        ASSERT_EQ(PuntiIntegrazione(codice, t), codice);
        double s = 0;
        for (int k = 1; k <= NumPuntiIntegrazione(codice); ++k) s += t.Peso[k];
        EXPECT_NEAR(s, somma, 1e-9) << codice;
    }
    TabellaPunti t;
    EXPECT_EQ(NumPuntiIntegrazione(16), 12);
    EXPECT_EQ(PuntiIntegrazione(16, t), 0);
    EXPECT_EQ(NumPuntiIntegrazione(7), 0);
    PuntiIntegrazione(12, t);
    EXPECT_EQ(t.Coord[3][0], -0.5773503);
}

TEST(ElementiVOMA, ShapeFunctionsAreOneAtTheirNodeAndSumToOne) {
    const double quad[9][2] = {{0, 0}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}};
    const double tri[7][2] = {{0, 0}, {1, 0}, {0.5, 0}, {0, 0}, {0, 0.5}, {0, 1}, {0.5, 0.5}};
    for (int k = 1; k <= 8; ++k) {
        FormaPunto f;
        FunzioniForma(9, quad[k][0], quad[k][1], 0, f);
        for (int j = 1; j <= 8; ++j) EXPECT_NEAR(f.N[j], j == k ? 1 : 0, 1e-15) << k << j;
    }
    for (int k = 1; k <= 6; ++k) {
        FormaPunto f;
        FunzioniForma(4, tri[k][0], tri[k][1], 1 - tri[k][0] - tri[k][1], f);
        for (int j = 1; j <= 6; ++j) EXPECT_NEAR(f.N[j], j == k ? 1 : 0, 1e-15) << k << j;
    }
    // Derivatives against central differences at an arbitrary point of each
    // element type; the triangle's third area coordinate follows xi and eta.
    // The functions are quadratic, so the central difference is exact but for
    // rounding.
    struct Tipo {
        const char* nome;
        int tipo, nodi;
        double xi, eta;
        bool triangolo;
    };
    for (const Tipo& c : {Tipo{"8-node quadrilateral", 9, 8, 0.31, -0.47, false},
                          Tipo{"6-node triangle", 4, 6, 0.23, 0.41, true}}) {
        const auto forma = [&](double xi, double eta) {
            FormaPunto f;
            FunzioniForma(c.tipo, xi, eta, c.triangolo ? 1 - xi - eta : 0, f);
            return f;
        };
        const double h = 1e-5;
        const FormaPunto f = forma(c.xi, c.eta);
        const FormaPunto xp = forma(c.xi + h, c.eta), xm = forma(c.xi - h, c.eta);
        const FormaPunto ep = forma(c.xi, c.eta + h), em = forma(c.xi, c.eta - h);
        double somma = 0;
        for (int j = 1; j <= c.nodi; ++j) {
            somma += f.N[j];
            EXPECT_NEAR(f.Dxi[j], (xp.N[j] - xm.N[j]) / (2 * h), 1e-9) << c.nome << ", node " << j;
            EXPECT_NEAR(f.Deta[j], (ep.N[j] - em.N[j]) / (2 * h), 1e-9) << c.nome << ", node " << j;
        }
        EXPECT_NEAR(somma, 1, 1e-15) << c.nome;
    }
    FormaLinea l;
    EXPECT_TRUE(FunzioniFormaLinea(3, 0.3, l));
    EXPECT_NEAR(l.N[1] + l.N[2] + l.N[3], 1, 1e-15);
    EXPECT_FALSE(FunzioniFormaLinea(2, 0.3, l));
}

TEST(ElementiVOMA, RigidezzePiastraAgainstTheClosedForms) {
    suite::test::MessaggiRegistrati box;
    const double t = 20, E = 3e6, nu = 0.2, k = -1.2;
    RigidezzeLastra r;
    bool ok = false;
    RigidezzePiastra(t, E, nu, k, 1.0, r, ok);
    EXPECT_TRUE(ok);
    const double D = E * t * t * t / (12 * (1 - nu * nu));
    EXPECT_NEAR(r.D, D, 1e-12 * D);
    EXPECT_NEAR(r.Dnu, nu * D, 1e-12 * D);
    EXPECT_NEAR(r.Dt, (1 - nu) * D / 2, 1e-12 * D);
    EXPECT_NEAR(r.S, E * t / (2 * 1.2 * (1 + nu)), 1e-6);
    RigidezzeLastra rigida;
    RigidezzePiastra(t, E, nu, k, -1.0, rigida, ok);
    EXPECT_NEAR(rigida.S, 1000 * r.S, 1e-6);

    RigidezzeLastra intatta{1, 2, 3, 4};
    RigidezzePiastra(t, E, 1.0, k, 1.0, intatta, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(intatta.D, 1);
    ASSERT_EQ(box.testi.size(), 1u);
    EXPECT_EQ(box.testi[0], "Coefficiente di Poisson errato");
    EXPECT_EQ(box.bip, 1);
}

}  // namespace
}  // namespace wolb
