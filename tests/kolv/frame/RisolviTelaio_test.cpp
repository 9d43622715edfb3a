// The analysis driver: its ordered checks and messages, stations and extremes.
#include "frame_helpers.h"

#include "foundation/Initiera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace kolv {
namespace {

using test::Telaio;

// Gives EJ = 500 and EA = 2000, which the closed-form results further down rely on.
constexpr double ETrave = 1000, ATrave = 2, JTrave = 0.5;

// A two-span beam on three supports, valid as it stands.
void TraveDueCampate(Telaio& f) {
    // The arguments after the coordinates are restraints in x, y and rotation: a pin at the first
    // node and rollers at the other two. The nodes get the numbers 1 to 3, so one added later is
    // number 4.
    const int a = f.Nodo(0, 0, 1, 1), b = f.Nodo(5, 0, 0, 1), c = f.Nodo(10, 0, 0, 1);
    f.Asta(a, b, ETrave, ATrave, JTrave);
    f.Asta(b, c, ETrave, ATrave, JTrave);
    f.t.Titolo = "Trave T1";
}

class Controlli : public ::testing::Test {
protected:
    // The settings are shared by the whole process, so each test starts from the defaults. With
    // the translation table empty, messages come out in the wording the tests compare.
    void SetUp() override {
        suite::ConfigurazioneDefault();
        suite::Impostazioni().TabellaTraduzione.clear();
    }
};

TEST_F(Controlli, EachFaultGivesItsOneMessageWithTheTitle) {
    struct Caso {
        const char* nome;
        std::function<void(Telaio&)> guasto;
        std::string messaggio;
    };
    const Caso casi[] = {
        {"no members", [](Telaio& f) { f.t.NAste = 0; }, "Dati insufficienti"},
        {"zero stored length", [](Telaio& f) { f.t.LunghezzaAsta[2] = 0; }, "Asta con lunghezza nulla: 2"},
        {"partial load on foundation",
         [](Telaio& f) {
             // A nonzero constant puts the member on a foundation. The width is given as well, so
             // that the partial load is the one thing wrong with the model.
             f.t.KWinklerAsta[2] = 1;
             f.t.BaseWinklerAsta[2] = 1;
             f.Parziale(2, 1, 2, -1, -1, 1, 0, 0);
         },
         "Carico parziale non ammesso sull'asta 2"},
        {"couple on foundation",
         [](Telaio& f) {
             // The width is left out, a fault of its own in a later case, yet the single message
             // expected is the one about the couple.
             f.t.KWinklerAsta[1] = 1;
             f.Coppia(1, 1, 3);
         },
         "Coppia concentrata non ammessa sull'asta 1"},
        {"concentrated load beyond the member",
         [](Telaio& f) {
             // The first load is valid, so the message must carry the number of the second, at 5.5
             // on a member 5 long, with its description in brackets.
             f.Concentrato(1, 1, 0, -1);
             f.Concentrato(2, 5.5, 0, -1);
             f.t.DescrCaricoConcentrato[2] = "gru";
         },
         "Ascissa non valida per il carico concentrato 2 (gru) applicato all'asta 2"},
        {"couple before the member", [](Telaio& f) { f.Coppia(1, -0.1, 3); },
         "Ascissa non valida per la coppia 1 applicata all'asta 1"},
        {"partial load reversed", [](Telaio& f) { f.Parziale(2, 3, 2, -1, -1); },
         "Ascissa non valida per il carico parziale 1 applicato all'asta 2"},
        {"last stiffness finding wins",
         [](Telaio& f) {
             // Two faults at once, no inertia in member 1 and no area in member 2: one message
             // comes out, and it names member 2.
             f.t.InerziaAsta[1] = 0;
             f.t.AreaAsta[2] = 0;
         },
         "Rigidezza assiale nulla per l'asta 2"},
        {"foundation without width", [](Telaio& f) { f.t.KWinklerAsta[2] = 10; },
         "Non è stata assegnata la base di appoggio dell'asta 2"},
        {"one isolated node", [](Telaio& f) { f.Nodo(20, 0); }, "Nodo isolato: 4"},
        {"isolated nodes",
         [](Telaio& f) {
             f.Nodo(20, 0);
             f.Nodo(30, 0);
         },
         "Nodi isolati: 4, 5"},
        {"member to a missing node", [](Telaio& f) { f.t.NodoJ[2] = 7; }, "Dati insufficienti"},
    };
    for (const Caso& c : casi) {
        // A new frame for each case, so its message list starts empty and must hold exactly one
        // entry afterwards.
        Telaio f;
        TraveDueCampate(f);
        GeometriaAste(f.t);
        // The fault goes in after the geometry is computed; otherwise a stored length set to zero
        // would be overwritten.
        c.guasto(f);
        EXPECT_FALSE(RisolviTelaio(f.t, f.ctx)) << c.nome;
        ASSERT_EQ(f.messaggi.size(), 1u) << c.nome;
        // The title follows every message after two spaces.
        EXPECT_EQ(f.messaggi[0], c.messaggio + "  Trave T1") << c.nome;
    }
}

TEST_F(Controlli, LoadsOfConditionZeroSkipTheAbscissaChecksButAddStations) {
    Telaio f;
    TraveDueCampate(f);
    // Abscissa 7 lies beyond the member, which is 5 long. The analysis must succeed all the same,
    // and the last station must still be the member end.
    f.Concentrato(1, 7, 0, -1, 0, 0);
    ASSERT_TRUE(f.Risolvi());
    EXPECT_DOUBLE_EQ(f.t.StazioniAsta[1][f.t.NStazioniAsta[1]], 5);
}

TEST_F(Controlli, SeparateFramesListTheirMembers) {
    Telaio f;
    // Each part has its own clamp and would stand alone, so the refusal comes from the missing
    // connection and not from a mechanism.
    const int a = f.Nodo(0, 0, 1, 1, 1), b = f.Nodo(3, 0), c = f.Nodo(6, 0), d = f.Nodo(10, 0, 1, 1, 1),
              e = f.Nodo(12, 0);
    f.Asta(a, b, ETrave, ATrave, JTrave);
    f.Asta(b, c, ETrave, ATrave, JTrave);
    f.Asta(d, e, ETrave, ATrave, JTrave);
    f.t.Titolo = "M";
    EXPECT_FALSE(f.Risolvi());
    ASSERT_EQ(f.messaggi.size(), 1u);
    EXPECT_EQ(f.messaggi[0],
              "La struttura è composta da più telai non collegati tra loro.\r\n"
              "Telaio formato da aste: 1,2\r\n"
              "Telaio formato da aste: 3  M");
}

TEST_F(Controlli, FreshModelIsInsufficient) {
    Telaio f;
    InizializzaTelaio(f.t, 0, suite::Impostazioni());
    EXPECT_FALSE(RisolviTelaio(f.t, f.ctx));
    ASSERT_EQ(f.messaggi.size(), 1u);
    // With an empty title the message still ends in the two separating spaces.
    EXPECT_EQ(f.messaggi[0], "Dati insufficienti  ");
}

TEST_F(Controlli, HingedMechanismIsRefused) {
    // Two members hinged at both ends meeting at a free node, nothing across
    // their line: the free node can move across it.
    Telaio f;
    const int a = f.Nodo(0, 0, 1, 1), b = f.Nodo(4, 0), c = f.Nodo(8, 0, 1, 1);
    f.Asta(a, b, ETrave, ATrave, JTrave, 3);
    f.Asta(b, c, ETrave, ATrave, JTrave, 3);
    EXPECT_FALSE(f.Risolvi());
    ASSERT_EQ(f.messaggi.size(), 1u);
    // Two wordings are accepted because rounding decides whether the pivot comes out as zero or
    // merely tiny.
    const bool pivot = f.messaggi[0].starts_with("ATTENZIONE: impossibile invertire la matrice di rigidezza Probabile");
    const bool condizionata = f.messaggi[0].starts_with("ATTENZIONE: problemi di inversione");
    EXPECT_TRUE(pivot || condizionata) << f.messaggi[0];
}

TEST_F(Controlli, HingedTrussIsSolvable) {
    // A triangle of members hinged at every end: each end rotation has its own
    // member stiffness, no node has a rotation.
    Telaio f;
    const int a = f.Nodo(0, 0, 1, 1), b = f.Nodo(4, 0, 0, 1), c = f.Nodo(2, 3);
    f.Asta(a, b, ETrave, ATrave, JTrave, 3);
    f.Asta(b, c, ETrave, ATrave, JTrave, 3);
    f.Asta(a, c, ETrave, ATrave, JTrave, 3);
    f.t.VincoloRotNodo[c] = 1;  // no rotation degree of freedom: no effect
    f.Nodale(c, 1, -10);
    ASSERT_TRUE(f.Risolvi());
    EXPECT_EQ(f.t.RotNodo[1][c], 0);
    EXPECT_NEAR(f.t.ReazYNodo[1][a] + f.t.ReazYNodo[1][b], 10, 1e-9);
    // Each sloping member carries half the load. Member 3 is sqrt(13) long and rises by 3, so its
    // force is -5 * sqrt(13) / 3, about -6.01, in compression.
    EXPECT_NEAR(f.N(3, 1), -10 / 2.0 * std::sqrt(13.0) / 3, 1e-9);
}

TEST(Stazioni, PlacedAroundLoadsAndOnTheGrid) {
    Telaio f;
    f.ctx.FattoriUnita[0] = 100;  // δ = 1e-3 in centimetres
    const double delta = 1e-5 * 100, L = 10;
    const int a = f.Nodo(0, 0, 1, 1, 1), b = f.Nodo(L, 0, 1, 1, 1);
    const int m = f.Asta(a, b, ETrave, ATrave, JTrave);
    // The load at L/2 adds a station on either side of it. The one at L adds nothing new: L - δ is
    // already there and L + δ would fall outside.
    f.Concentrato(m, L / 2, 0, -1);
    f.Concentrato(m, L, 0, -1);
    ASSERT_TRUE(f.Risolvi());
    // 0, L/2, L, δ, L-δ, L/2±δ, (L-δ), 18 grid points.
    EXPECT_EQ(f.t.NStazioniAsta[m], 25);
    const auto& s = f.t.StazioniAsta[m];
    // Entry 0 is unused, so the order is checked from entry 1.
    EXPECT_TRUE(std::is_sorted(s.begin() + 1, s.end()));
    EXPECT_NE(std::find(s.begin(), s.end(), L / 2 - delta), s.end());
    EXPECT_NE(std::find(s.begin(), s.end(), L / 2 + delta), s.end());
    const auto& ind = f.t.IndiciStazioniAsta[m];
    EXPECT_EQ(s[ind[3]], delta);
    EXPECT_EQ(s[ind[4]], L - delta);
    EXPECT_EQ(s[ind[7]], L / 2);
    EXPECT_EQ(ind[2], 25);
}

TEST(Stazioni, AMemberShorterThanDeltaHasThreeStations) {
    Telaio f;
    // Makes δ = 1e-5 * 1e6 = 10, ten times the member length, so no point at a distance δ from an
    // end fits on the member.
    f.ctx.FattoriUnita[0] = 1e6;
    const int a = f.Nodo(0, 0, 1, 1, 1), b = f.Nodo(1, 0);
    const int m = f.Asta(a, b, ETrave, ATrave, JTrave);
    ASSERT_TRUE(f.Risolvi());
    EXPECT_EQ(f.t.NStazioniAsta[m], 3);
}

TEST(Estremi, EveryConditionIsItsOwnCombinationWithoutFreeCombinations) {
    // Cantilever: condition 1 pulls the tip down, condition 2 up twice as hard.
    Telaio f;
    f.t.NCondizioni = 2;
    const double L = 4, P = 3;
    const int a = f.Nodo(0, 0, 1, 1, 1), b = f.Nodo(L, 0);
    const int m = f.Asta(a, b, ETrave, ATrave, JTrave);
    f.Nodale(b, 1, -P, 1);
    f.Nodale(b, 1, 2 * P, 2);
    ASSERT_TRUE(f.Risolvi());
    // The indices are combination kind, quantity (0 moment, 2 axial force), maximum or minimum,
    // and structural element. Without a design code, kind 0 is used.
    EXPECT_EQ(f.t.AstaEstremo[0][0][0][0], m);
    EXPECT_NEAR(f.t.AscissaEstremo[0][0][0][0], 0, 0);
    // Condition 2 governs: 6 * 4 = 24 at the clamp, against -12 from condition 1. The tip then
    // moves by 6 * 4^3 / (3 * 500) = 0.256.
    EXPECT_NEAR(f.t.MassimoAssoluto[0], 2 * P * L, 1e-9);
    EXPECT_NEAR(f.t.MassimoAssoluto[3], 2 * P * L * L * L / (3 * ETrave * JTrave), 1e-9);
    const auto& ind = f.t.IndiciStazioniAsta[m];
    EXPECT_EQ(ind[8], 1);   // largest moment at the clamp (condition 2)
    EXPECT_EQ(ind[9], 1);   // smallest at the clamp too (condition 1)
    EXPECT_EQ(f.t.StazioniAsta[m][ind[12]], L);
}

TEST(Estremi, NegativeMomentsLeaveTheMaximumAtZeroWithNoMember) {
    Telaio f;
    const int a = f.Nodo(0, 0, 1, 1, 1), b = f.Nodo(4, 0);
    f.Asta(a, b, ETrave, ATrave, JTrave);
    f.Nodale(b, 1, -3);
    f.Nodale(b, 2, -2);  // clockwise couple at the tip: the moment is -2 there
    // A mark that must survive: the moment runs from -14 at the clamp to -2 at the tip, so nothing
    // exceeds the starting maximum of zero, and neither member nor abscissa is written.
    f.t.AscissaEstremo[0][0][0][0] = 123;
    ASSERT_TRUE(f.Risolvi());
    EXPECT_EQ(f.t.AstaEstremo[0][0][0][0], 0);
    EXPECT_EQ(f.t.AscissaEstremo[0][0][0][0], 123);
    EXPECT_EQ(f.t.AstaEstremo[0][0][1][0], 1);
}

TEST(Estremi, CodeCombinationsByKindAndElement) {
    Telaio f;
    f.t.NormativaModello = 2;
    f.t.NElementiStrutturali = 1;
    f.t.NCondizioni = 2;
    const double L = 5, w = 2;
    // The second node has no restraint of its own; it rests on the vertical strut rising from the
    // clamped third node. The strut is hinged at both ends, so the beam behaves as simply
    // supported.
    const int a = f.Nodo(0, 0, 1, 1), b = f.Nodo(L, 0), c = f.Nodo(L, -3, 1, 1, 1);
    const int trave = f.Asta(a, b, ETrave, ATrave, JTrave);
    const int puntone = f.Asta(c, b, ETrave, ATrave, JTrave, 3);
    // The strut is not assigned and stays in element 0, so the two members have separate extremes.
    f.t.ElementoAsta[trave] = 1;
    f.Distribuito(trave, -w, -w, 0, 1);
    f.Distribuito(trave, -w, -w, 0, 2);
    f.t.NCombinazioniTipo[1] = 2;
    // Combination 1 takes condition 1 by 1.3; combination 2 adds condition 2 by 1.5. The loads are
    // equal, so the second governs with 2.8 times one load: 2.8 * 2 * 25 / 8 = 17.5.
    f.t.CoeffCombinazioneTipo[1][1][1] = 1.3;
    f.t.CoeffCombinazioneTipo[1][2][1] = 1.3;
    f.t.CoeffCombinazioneTipo[1][2][2] = 1.5;
    ASSERT_TRUE(f.Risolvi());
    // Element 1 is the simply supported beam: largest moment (1.3+1.5)wL²/8 at midspan.
    EXPECT_EQ(f.t.AstaEstremo[1][0][0][1], trave);
    EXPECT_DOUBLE_EQ(f.t.AscissaEstremo[1][0][0][1], L / 2);
    EXPECT_NEAR(f.t.MassimoAssoluto[0], 2.8 * w * L * L / 8, 1e-9);
    // Element 0 holds the hinged strut under the beam, compressed by the
    // beam's end reaction.
    EXPECT_EQ(f.t.AstaEstremo[1][2][1][0], puntone);
    // The forces read here belong to single conditions, without coefficients, so both sides are
    // divided by 1.3: -5 - 5 * 1.5 / 1.3 equals -2.8 / 1.3 * 5, about -10.77.
    EXPECT_NEAR(f.N(puntone, 1, 1) + f.N(puntone, 1, 2) * 1.5 / 1.3, -2.8 / 1.3 * w * L / 2, 1e-9);
    // Kinds without combinations leave their extremes empty.
    EXPECT_EQ(f.t.AstaEstremo[3][0][0][1], 0);
}

}  // namespace
}  // namespace kolv
