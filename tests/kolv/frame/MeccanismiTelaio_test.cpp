// Mechanisms are refused whatever the orientation of their members; the same
// frames made stable solve and match beam theory. Couples at nodes that cannot
// rotate are refused by the model checks.
#include "frame_helpers.h"

#include "foundation/Initiera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace kolv {
namespace {

using test::Telaio;

// The frames below are drawn in their own axes (u along the first member, w
// across it) and turned by an angle; loads are given in the same axes.
struct Orientamento {
    double c, s;
    explicit Orientamento(double gradi) : c(std::cos(gradi * std::numbers::pi / 180)), s(std::sin(gradi * std::numbers::pi / 180)) {}
    double X(double u, double w) const { return c * u - s * w; }
    double Y(double u, double w) const { return s * u + c * w; }
    int Nodo(Telaio& f, double u, double w, int vx = 0, int vy = 0, int vr = 0) const {
        return f.Nodo(X(u, w), Y(u, w), vx, vy, vr);
    }
    void Forza(Telaio& f, int nodo, double pu, double pw) const {
        f.Nodale(nodo, 0, X(pu, pw));
        f.Nodale(nodo, 1, Y(pu, pw));
    }
    // Displacement of a node along u and w.
    double U(const Telaio& f, int nodo) const { return c * f.t.SpostXNodo[1][nodo] + s * f.t.SpostYNodo[1][nodo]; }
    double W(const Telaio& f, int nodo) const { return -s * f.t.SpostXNodo[1][nodo] + c * f.t.SpostYNodo[1][nodo]; }
};

// Member properties: the small ones of the other tests, and a concrete member
// in kN and m, whose axial stiffness is far above its bending stiffness.
struct Sezione {
    double E, A, J;
};
constexpr Sezione Sezioni[] = {{1000, 2, 0.5}, {3.0e7, 0.5, 0.05}};

// Every 7 degrees over the turn, and a few random angles with lengths.
struct Caso {
    double gradi, l1, l2;
    Sezione sez;
};
std::vector<Caso> Casi() {
    std::vector<Caso> casi;
    for (int g = 0; g <= 360; g += 7) casi.push_back({double(g), 4, 4, Sezioni[(g / 7) % 2]});
    std::mt19937 generatore(20261216);
    std::uniform_real_distribution<double> angolo(0, 360), lunghezza(0.5, 12);
    for (int k = 0; k < 40; ++k)
        casi.push_back({angolo(generatore), lunghezza(generatore), lunghezza(generatore), Sezioni[k % 2]});
    return casi;
}

std::string Descrivi(const Caso& c) {
    return std::to_string(c.gradi) + " deg, L " + std::to_string(c.l1) + ", " + std::to_string(c.l2) + ", E " +
           std::to_string(c.sez.E);
}

constexpr const char* Labile = "ATTENZIONE: impossibile invertire la matrice di rigidezza Probabile labilità della struttura";

class Meccanismi : public ::testing::Test {
protected:
    void SetUp() override {
        suite::ConfigurazioneDefault();
        suite::Impostazioni().TabellaTraduzione.clear();
    }
    static void Rifiutato(Telaio& f, const Caso& c) {
        f.t.Titolo = "M";
        EXPECT_FALSE(f.Risolvi()) << Descrivi(c);
        ASSERT_EQ(f.messaggi.size(), 1u) << Descrivi(c);
        EXPECT_EQ(f.messaggi[0], std::string(Labile) + "  M") << Descrivi(c);
    }
};

// Two collinear members hinged at both ends, pinned at their far ends, a force
// P across their line at the shared node.
struct DueAste {
    int a, b, c, m1, m2;
    DueAste(Telaio& f, const Orientamento& o, const Caso& k, int cerniere1 = 3, int rotA = 0) {
        a = o.Nodo(f, 0, 0, 1, 1, rotA);
        b = o.Nodo(f, k.l1, 0);
        c = o.Nodo(f, k.l1 + k.l2, 0, 1, 1);
        m1 = f.Asta(a, b, k.sez.E, k.sez.A, k.sez.J, cerniere1);
        m2 = f.Asta(b, c, k.sez.E, k.sez.A, k.sez.J, 3);
    }
};

TEST_F(Meccanismi, TwoHingedMembersInLineAreRefusedAtEveryAngle) {
    const double P = 10;
    for (const Caso& k : Casi()) {
        Telaio f;
        const Orientamento o(k.gradi);
        DueAste d(f, o, k);
        o.Forza(f, d.b, 0, P);
        Rifiutato(f, k);
    }
}

TEST_F(Meccanismi, TwoMembersInLineHeldAcrossTheirLine) {
    const double P = 10;
    for (const Caso& k : Casi()) {
        const Orientamento o(k.gradi);
        const double ej = k.sez.E * k.sez.J;
        {
            // A spring of the same stiffness in X and Y at the shared node: it
            // takes all of P, the members carry nothing.
            Telaio f;
            DueAste d(f, o, k);
            const double molla = 50 * ej / std::pow(k.l1, 3);
            f.t.MollaXNodo[d.b] = f.t.MollaYNodo[d.b] = molla;
            o.Forza(f, d.b, 0, P);
            ASSERT_TRUE(f.Risolvi()) << Descrivi(k) << f.messaggi[0];
            const double w = P / molla;
            EXPECT_NEAR(o.W(f, d.b), w, 1e-9 * w) << Descrivi(k);
            EXPECT_NEAR(o.U(f, d.b), 0, 1e-9 * w) << Descrivi(k);
            for (int m : {d.m1, d.m2}) {
                const double x = 0.3 * f.t.LunghezzaAsta[m];
                EXPECT_NEAR(f.N(m, x), 0, 1e-9 * P) << Descrivi(k);
                EXPECT_NEAR(f.M(m, x), 0, 1e-9 * P * k.l1) << Descrivi(k);
            }
        }
        {
            // The first member clamped at its support: a cantilever with P at
            // its hinged tip, the second member idle.
            Telaio f;
            DueAste d(f, o, k, 2, 1);
            o.Forza(f, d.b, 0, P);
            ASSERT_TRUE(f.Risolvi()) << Descrivi(k) << f.messaggi[0];
            const double w = P * std::pow(k.l1, 3) / (3 * ej);
            EXPECT_NEAR(o.W(f, d.b), w, 1e-8 * w) << Descrivi(k);
            EXPECT_NEAR(std::abs(f.M(d.m1, 0)), P * k.l1, 1e-8 * P * k.l1) << Descrivi(k);
            EXPECT_NEAR(f.M(d.m1, k.l1 / 2), f.M(d.m1, 0) / 2, 1e-8 * P * k.l1) << Descrivi(k);
            EXPECT_NEAR(std::abs(f.V(d.m1, k.l1 / 2)), P, 1e-8 * P) << Descrivi(k);
            EXPECT_NEAR(f.N(d.m2, k.l2 / 2), 0, 1e-8 * P) << Descrivi(k);
            EXPECT_NEAR(f.M(d.m2, k.l2 / 2), 0, 1e-8 * P * k.l1) << Descrivi(k);
        }
    }
}

TEST_F(Meccanismi, OneHingedMemberPinnedAtOneEndIsRefused) {
    for (const Caso& k : Casi()) {
        Telaio f;
        const Orientamento o(k.gradi);
        const int a = o.Nodo(f, 0, 0, 1, 1), b = o.Nodo(f, k.l1, 0);
        f.Asta(a, b, k.sez.E, k.sez.A, k.sez.J, 3);
        f.Nodale(b, 1, -10);
        Rifiutato(f, k);
    }
}

TEST_F(Meccanismi, OneMemberClampedOrHeldBySpringsIsACantilever) {
    // A global downward force at the tip: its parts along and across the
    // member load the cantilever axially and in bending.
    const double P = 10;
    for (const Caso& k : Casi()) {
        const Orientamento o(k.gradi);
        const double ej = k.sez.E * k.sez.J, ea = k.sez.E * k.sez.A, L = k.l1;
        const double pu = -P * o.s, pw = -P * o.c;  // (0, -P) in the member's axes
        {
            Telaio f;
            const int a = o.Nodo(f, 0, 0, 1, 1, 1), b = o.Nodo(f, L, 0);
            const int m = f.Asta(a, b, k.sez.E, k.sez.A, k.sez.J, 2);
            f.Nodale(b, 1, -P);
            ASSERT_TRUE(f.Risolvi()) << Descrivi(k) << f.messaggi[0];
            const double u = pu * L / ea, w = pw * std::pow(L, 3) / (3 * ej);
            const double scala = std::abs(u) + std::abs(w) + P * std::pow(L, 3) / ej * 1e-6;
            EXPECT_NEAR(o.U(f, b), u, 1e-8 * scala) << Descrivi(k);
            EXPECT_NEAR(o.W(f, b), w, 1e-8 * scala) << Descrivi(k);
            EXPECT_NEAR(std::abs(f.M(m, 0)), std::abs(pw) * L, 1e-8 * P * L) << Descrivi(k);
            EXPECT_NEAR(f.N(m, L / 2), pu, 1e-8 * P) << Descrivi(k);
            EXPECT_NEAR(f.t.ReazYNodo[1][a], P, 1e-8 * P) << Descrivi(k);
            EXPECT_NEAR(f.t.ReazXNodo[1][a], 0, 1e-8 * P) << Descrivi(k);
        }
        {
            // Hinged at both ends, held at the tip by springs k in X and Y.
            Telaio f;
            const int a = o.Nodo(f, 0, 0, 1, 1), b = o.Nodo(f, L, 0);
            const int m = f.Asta(a, b, k.sez.E, k.sez.A, k.sez.J, 3);
            const double molla = 3 * ej / std::pow(L, 3);
            f.t.MollaXNodo[b] = f.t.MollaYNodo[b] = molla;
            f.Nodale(b, 1, -P);
            ASSERT_TRUE(f.Risolvi()) << Descrivi(k) << f.messaggi[0];
            const double w = pw / molla, u = pu / (ea / L + molla);
            EXPECT_NEAR(o.W(f, b), w, 1e-8 * (std::abs(w) + std::abs(u) + 1e-6 * P / molla)) << Descrivi(k);
            EXPECT_NEAR(o.U(f, b), u, 1e-8 * (std::abs(w) + std::abs(u) + 1e-6 * P / molla)) << Descrivi(k);
            EXPECT_NEAR(f.M(m, L / 2), 0, 1e-8 * P * L) << Descrivi(k);
            EXPECT_NEAR(f.N(m, L / 2), u * ea / L, 1e-8 * P) << Descrivi(k);
        }
    }
}

// A portal: columns A-B and D-C of height h, beam B-C of span l2, every member
// end hinged unless told otherwise; bases pinned. H along the beam at B.
struct Portale {
    int a, b, c, d, col1, trave, col2;
    Portale(Telaio& f, const Orientamento& o, const Caso& k, int cerniereCol1 = 3, int rotA = 0) {
        const double h = k.l1, l = k.l2;
        a = o.Nodo(f, 0, 0, 1, 1, rotA);
        b = o.Nodo(f, 0, h);
        c = o.Nodo(f, l, h);
        d = o.Nodo(f, l, 0, 1, 1);
        col1 = f.Asta(a, b, k.sez.E, k.sez.A, k.sez.J, cerniereCol1);
        trave = f.Asta(b, c, k.sez.E, k.sez.A, k.sez.J, 3);
        col2 = f.Asta(d, c, k.sez.E, k.sez.A, k.sez.J, 3);
    }
};

TEST_F(Meccanismi, PortalWithEveryEndHingedIsRefused) {
    for (const Caso& k : Casi()) {
        Telaio f;
        const Orientamento o(k.gradi);
        Portale p(f, o, k);
        o.Forza(f, p.b, 10, 0);
        Rifiutato(f, k);
    }
}

TEST_F(Meccanismi, PortalWithOneClampedColumnOrASpringSways) {
    const double H = 10;
    for (const Caso& k : Casi()) {
        const Orientamento o(k.gradi);
        const double ej = k.sez.E * k.sez.J, ea = k.sez.E * k.sez.A, h = k.l1, l = k.l2;
        {
            // The first column clamped at its base takes H as a cantilever;
            // the beam and the other column, hinged at both ends, carry nothing.
            Telaio f;
            Portale p(f, o, k, 2, 1);
            o.Forza(f, p.b, H, 0);
            ASSERT_TRUE(f.Risolvi()) << Descrivi(k) << f.messaggi[0];
            const double sway = H * std::pow(h, 3) / (3 * ej);
            EXPECT_NEAR(o.U(f, p.b), sway, 1e-8 * sway) << Descrivi(k);
            EXPECT_NEAR(o.U(f, p.c), sway, 1e-8 * sway) << Descrivi(k);
            EXPECT_NEAR(std::abs(f.M(p.col1, 0)), H * h, 1e-8 * H * h) << Descrivi(k);
            EXPECT_NEAR(f.N(p.trave, l / 2), 0, 1e-8 * H) << Descrivi(k);
            EXPECT_NEAR(f.N(p.col2, h / 2), 0, 1e-8 * H) << Descrivi(k);
        }
        {
            // A spring of stiffness k in X and Y at C: the beam carries H to it
            // in compression.
            Telaio f;
            Portale p(f, o, k);
            const double molla = 3 * ej / std::pow(h, 3);
            f.t.MollaXNodo[p.c] = f.t.MollaYNodo[p.c] = molla;
            o.Forza(f, p.b, H, 0);
            ASSERT_TRUE(f.Risolvi()) << Descrivi(k) << f.messaggi[0];
            const double uc = H / molla, ub = uc + H * l / ea;
            EXPECT_NEAR(o.U(f, p.c), uc, 1e-8 * ub) << Descrivi(k);
            EXPECT_NEAR(o.U(f, p.b), ub, 1e-8 * ub) << Descrivi(k);
            EXPECT_NEAR(f.N(p.trave, l / 2), -H, 1e-8 * H) << Descrivi(k);
            EXPECT_NEAR(f.N(p.col1, h / 2), 0, 1e-8 * H) << Descrivi(k);
            EXPECT_NEAR(f.M(p.col1, h / 2), 0, 1e-8 * H * h) << Descrivi(k);
        }
    }
}

TEST_F(Meccanismi, ARowFarBelowTheStiffestButKeepingItsOwnStiffnessIsIllConditioned) {
    // A stiff cantilever carrying a member 1e-18 as stiff: its free end keeps
    // all of its own stiffness, more than 15 decades below the largest term.
    Telaio f;
    const int a = f.Nodo(0, 0, 1, 1, 1), b = f.Nodo(1, 0), c = f.Nodo(2, 0);
    f.Asta(a, b, 1e6, 1, 1);
    f.Asta(b, c, 1e-12, 1, 1);
    f.t.Titolo = "T";
    EXPECT_FALSE(f.Risolvi());
    ASSERT_EQ(f.messaggi.size(), 1u);
    EXPECT_EQ(f.messaggi[0], "ATTENZIONE: problemi di inversione della matrice di rigidezza  T");
}

TEST_F(Meccanismi, AShortStiffLinkBetweenMembersStillSolves) {
    // A simply supported span of two members joined by a vertical link 1 mm
    // long with 100 times the area and 10 times the second moment: a node keeps
    // about 1e-11 of its stiffness once the link is reduced, and the
    // span still gives its statically determinate moments.
    Telaio f;
    const double L = 10, w = 5, E = 3.0e7, Aa = 0.4, J = 0.04, dz = 1e-3;
    const int a = f.Nodo(0, 0, 1, 1), b = f.Nodo(L / 2, 0), b2 = f.Nodo(L / 2, dz), c = f.Nodo(L, dz, 0, 1);
    const int m1 = f.Asta(a, b, E, Aa, J), link = f.Asta(b, b2, E, 100 * Aa, 10 * J), m2 = f.Asta(b2, c, E, Aa, J);
    f.Distribuito(m1, -w, -w);
    f.Distribuito(m2, -w, -w);
    ASSERT_TRUE(f.Risolvi()) << f.messaggi[0];
    EXPECT_NEAR(f.M(m1, L / 4), w * (L / 4) * (L - L / 4) / 2, 1e-9 * w * L * L);
    EXPECT_NEAR(f.M(m2, 0), w * L * L / 8, 1e-9 * w * L * L);
    EXPECT_NEAR(f.N(link, dz / 2), 0, 1e-9 * w * L);
    // Midspan deflection of the span, plus the bend of the link under wL²/8
    // (a kink of M·dz/(10EJ) at midspan lowers it by that times L/4).
    const double freccia = 5 * w * std::pow(L, 4) / (384 * E * J) + w * L * L / 8 * dz / (10 * E * J) * L / 4;
    EXPECT_NEAR(f.t.SpostYNodo[1][b], -freccia, 1e-8 * freccia);
}

TEST_F(Meccanismi, CoupleAtANodeWithoutRotationIsRefused) {
    // Two members hinged at their shared node: the node has no rotation, so a
    // couple there has nothing to act on.
    Telaio f;
    const int a = f.Nodo(0, 0, 1, 1, 1), b = f.Nodo(4, 0), c = f.Nodo(8, 0, 1, 1, 1);
    f.Asta(a, b, 1000, 2, 0.5, 2);
    f.Asta(b, c, 1000, 2, 0.5, 1);
    f.t.NCondizioni = 2;
    f.Nodale(b, 1, -10, 1);
    f.Nodale(b, 2, 15, 2);
    f.t.Titolo = "C";
    EXPECT_FALSE(f.Risolvi());
    ASSERT_EQ(f.messaggi.size(), 1u);
    EXPECT_EQ(f.messaggi[0],
              "Coppia applicata al nodo 2, dove tutte le aste sono incernierate e la rotazione non è vincolata, "
              "nella condizione 2  C");
}

TEST_F(Meccanismi, CoupleAtANodeThatRotatesOrIsHeldIsSolved) {
    const double C = 15, L = 4;
    {
        // The first member is clamped to the node and at its far end, the
        // second hinged at the node: the first takes the couple alone, with
        // its rotational stiffness 4EJ/L.
        Telaio f;
        const int a = f.Nodo(0, 0, 1, 1, 1), b = f.Nodo(L, 0, 0, 1), c = f.Nodo(2 * L, 0, 1, 1, 1);
        const int m1 = f.Asta(a, b, 1000, 2, 0.5, 0);
        f.Asta(b, c, 1000, 2, 0.5, 1);
        f.Nodale(b, 2, C);
        ASSERT_TRUE(f.Risolvi()) << f.messaggi[0];
        EXPECT_NEAR(f.t.RotNodo[1][b], C / (4 * 1000 * 0.5 / L), 1e-12);
        EXPECT_NEAR(std::abs(f.M(m1, L)), C, 1e-9);
        EXPECT_NEAR(f.t.ReazRotNodo[1][b], 0, 1e-9);
    }
    for (bool vincolo : {true, false}) {
        // Every end hinged, but the node is restrained or on a spring: the
        // model is accepted as before.
        Telaio f;
        const int a = f.Nodo(0, 0, 1, 1, 1), b = f.Nodo(L, 0, 0, 1), c = f.Nodo(2 * L, 0, 1, 1, 1);
        f.Asta(a, b, 1000, 2, 0.5, 2);
        f.Asta(b, c, 1000, 2, 0.5, 1);
        if (vincolo)
            f.t.VincoloRotNodo[b] = 1;
        else
            f.t.MollaRotNodo[b] = 100;
        f.Nodale(b, 2, C);
        EXPECT_TRUE(f.Risolvi()) << vincolo;
    }
    {
        // A couple of condition 0, or of zero value, is no fault.
        Telaio f;
        const int a = f.Nodo(0, 0, 1, 1, 1), b = f.Nodo(L, 0, 0, 1), c = f.Nodo(2 * L, 0, 1, 1, 1);
        f.Asta(a, b, 1000, 2, 0.5, 2);
        f.Asta(b, c, 1000, 2, 0.5, 1);
        f.Nodale(b, 2, C, 0);
        f.Nodale(b, 2, 0, 1);
        EXPECT_TRUE(f.Risolvi());
    }
}

}  // namespace
}  // namespace kolv
