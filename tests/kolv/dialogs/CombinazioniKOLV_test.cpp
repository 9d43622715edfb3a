// The rules of the second-phase combinations window: the working copy of one
// kind, its merge back into the project's list, the reading of value cells,
// the envelope of a column and the limit of 1000 combinations.
#include "kolv/dialogs/regole/CombinazioniKOLV.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace kolv {
namespace {

// Edits the combinations of one kind in a working copy and merges them back into the project's
// mixed list. CopiaDelTipo collects them in list order, NuovaCombinazione and CancellaCombinazione
// change the copy and return the entry that becomes current, and ScriviCombinazioni writes the
// result. The merge refills the places that kind already had, appends what does not fit, and
// closes the gaps when there are fewer, so the other kinds keep their order. Value cells and
// column envelopes are checked on the same copy.
constexpr int STR = 1, RARE = 3;

class CombinazioniTest : public ::testing::Test {
protected:
    void SetUp() override {
        programma = std::make_unique<ProgrammaKOLV>();
        // Two sample points, while Aggiungi fills three, so the third value reveals any access
        // past the end.
        p().NPuntiCampione = 2;
    }
    ProgettoKOLV& p() { return programma->progetto; }
    /// Appends a combination whose moments at points 1, 2 (and 3, beyond the
    /// sample points) are m, m + 1, m + 2.
    void Aggiungi(int tipo, const std::string& nome, double m) {
        // The count grows first because combinations are numbered from 1.
        const int c = ++p().NCombinazioni;
        p().TipoCombinazione[c] = tipo;
        p().DescrCombinazione[c] = nome;
        p().SottocasoCombinazione[c] = 1;
        for (int q = 1; q <= 3; ++q) p().SollPuntoComb.Imposta(1, c, q, m + q - 1);
    }
    std::unique_ptr<ProgrammaKOLV> programma;
};

TEST_F(CombinazioniTest, DeletingTheSecondOfAKindRemovesItsLastPlaceAfterTheEditsMoveUp) {
    Aggiungi(STR, "a", 10);
    Aggiungi(RARE, "b", 20);
    Aggiungi(STR, "c", 30);
    Aggiungi(STR, "d", 40);
    CopiaCombinazioni copia = CopiaDelTipo(p(), STR);
    // The list is a, b, c, d with b of another kind, so the copy holds a, c, d as entries 1 to 3.
    ASSERT_EQ(copia.N(), 3);
    EXPECT_EQ(copia[2].Descrizione, "c");
    // Quantity 0 of the copy is index 1 in the project: d has 40 at point 1 and 41 at point 2.
    EXPECT_EQ(copia[3].Valore(0, 2), 41);
    // The result 2 is d, which moved up into the deleted entry's place.
    EXPECT_EQ(CancellaCombinazione(copia, 2), 2);
    copia[1].Descrizione = "a'";
    copia[2].Descrizione = "d'";
    // Called before Valori is written directly; point 2, which is not touched, must still carry
    // d's 41 after the merge.
    copia[2].RendiPropri();
    copia[2].Valori[0][1] = 99;
    ScriviCombinazioni(p(), copia);
    ASSERT_EQ(p().NCombinazioni, 3);
    EXPECT_EQ(p().DescrCombinazione[1], "a'");
    EXPECT_EQ(p().DescrCombinazione[2], "b");
    EXPECT_EQ(p().TipoCombinazione[2], RARE);
    EXPECT_EQ(p().DescrCombinazione[3], "d'");
    EXPECT_EQ(p().TipoCombinazione[3], STR);
    // RARE b kept its place and values; d' went into c's place.
    EXPECT_EQ(p().SollPuntoComb.Valore(1, 2, 1), 20);
    EXPECT_EQ(p().SollPuntoComb.Valore(1, 2, 2), 21);
    EXPECT_EQ(p().SollPuntoComb.Valore(1, 3, 1), 99);
    EXPECT_EQ(p().SollPuntoComb.Valore(1, 3, 2), 41);
    // Beyond the sample points nothing was read or written: c's value stays.
    EXPECT_EQ(p().SollPuntoComb.Valore(1, 1, 3), 12);
    // d's own third value would have been 42.
    EXPECT_EQ(p().SollPuntoComb.Valore(1, 3, 3), 32);
}

TEST_F(CombinazioniTest, LaterCombinationsMoveDownOverARemovedOne) {
    Aggiungi(STR, "a", 10);
    Aggiungi(STR, "b", 20);
    Aggiungi(RARE, "c", 30);
    // Values tied to place 3, to be followed when c moves to place 2.
    p().ValoriAppoggioComb[3][1] = {5, 6};
    CopiaCombinazioni copia = CopiaDelTipo(p(), STR);
    CancellaCombinazione(copia, 2);
    ScriviCombinazioni(p(), copia);
    ASSERT_EQ(p().NCombinazioni, 2);
    EXPECT_EQ(p().DescrCombinazione[2], "c");
    EXPECT_EQ(p().TipoCombinazione[2], RARE);
    EXPECT_EQ(p().SottocasoCombinazione[2], 1);
    EXPECT_EQ(p().SollPuntoComb.Valore(1, 2, 1), 30);
    EXPECT_EQ(p().SollPuntoComb.Valore(1, 2, 2), 31);
    // The support values computed for a combination go with it.
    EXPECT_EQ(p().ValoriAppoggioComb[2][1], (std::array<double, 2>{5, 6}));
}

TEST_F(CombinazioniTest, NewCombinationsAreAppendedAfterEveryKind) {
    Aggiungi(STR, "a", 10);
    Aggiungi(RARE, "b", 20);
    Aggiungi(STR, "c", 30);
    CopiaCombinazioni copia = CopiaDelTipo(p(), RARE);
    EXPECT_EQ(NuovaCombinazione(copia, 1), 2);
    // Inserting after entry 1 again pushes the first new entry from 2 to 3, so the names below go
    // by position, not by order of creation.
    EXPECT_EQ(NuovaCombinazione(copia, 1), 2);  // right after the current one
    copia[2].Descrizione = "nuova 1";
    copia[3].Descrizione = "nuova 2";
    // A new entry: envelope on, active at t = inf., all values zero.
    EXPECT_TRUE(copia[2].Inviluppo);
    EXPECT_EQ(copia[2].Applicazione, 3);
    EXPECT_EQ(copia[2].Valore(9, 2), 0);
    ScriviCombinazioni(p(), copia);
    // The kind had only place 2, which b keeps; the two new entries go behind c, to 4 and 5.
    ASSERT_EQ(p().NCombinazioni, 5);
    EXPECT_EQ(p().DescrCombinazione[3], "c");
    EXPECT_EQ(p().DescrCombinazione[4], "nuova 1");
    EXPECT_EQ(p().DescrCombinazione[5], "nuova 2");
    EXPECT_EQ(p().TipoCombinazione[5], RARE);
    // Applicazione is stored as the subcase, here the default 3.
    EXPECT_EQ(p().SottocasoCombinazione[5], 3);
    EXPECT_TRUE(p().CombAttivaTinf[5]);
}

TEST_F(CombinazioniTest, UnchangedCombinationsMovedByAnInsertKeepTheirValues) {
    Aggiungi(STR, "a", 10);
    Aggiungi(STR, "b", 20);
    Aggiungi(RARE, "c", 30);
    CopiaCombinazioni copia = CopiaDelTipo(p(), STR);
    // A new first entry pushes a into b's place and b to the end of the list.
    ASSERT_EQ(NuovaCombinazione(copia, 0), 1);
    ScriviCombinazioni(p(), copia);
    ASSERT_EQ(p().NCombinazioni, 4);
    // The copy is now new, a, b for the old places 1 and 2. Writing a into place 2 must not
    // destroy b's values before they reach place 4, or b would come back with 10 instead of 20.
    const std::tuple<int, const char*, double> attesi[] = {{1, "", 0}, {2, "a", 10}, {3, "c", 30}, {4, "b", 20}};
    for (const auto& [c, nome, m] : attesi) {
        EXPECT_EQ(p().DescrCombinazione[c], nome) << c;
        EXPECT_EQ(p().SollPuntoComb.Valore(1, c, 1), m) << c;
        EXPECT_EQ(p().SollPuntoComb.Valore(1, c, 2), m == 0 ? 0 : m + 1) << c;
    }
}

TEST_F(CombinazioniTest, TheProjectHoldsAThousandCombinationsOfAllKinds) {
    for (int c = 1; c <= 990; ++c) p().TipoCombinazione[c] = RARE;
    p().NCombinazioni = 990;
    CopiaCombinazioni copia = CopiaDelTipo(p(), STR);
    // The copy remembers how many combinations of other kinds exist, since the limit is on the
    // total: 990 + 10 = 1000.
    EXPECT_EQ(copia.AltriTipi, 990);
    int corrente = 0;
    for (int i = 0; i < 10; ++i) {
        corrente = NuovaCombinazione(copia, corrente);
        ASSERT_GT(corrente, 0) << i;
    }
    // 0 means refused, and the copy stays at ten entries.
    EXPECT_EQ(NuovaCombinazione(copia, corrente), 0);
    EXPECT_EQ(copia.N(), 10);
    ScriviCombinazioni(p(), copia);
    EXPECT_EQ(p().NCombinazioni, 1000);
    EXPECT_EQ(p().TipoCombinazione[1000], STR);
}

TEST_F(CombinazioniTest, DeletingWithNoneLeftIsRefused) {
    CopiaCombinazioni copia = CopiaDelTipo(p(), STR);
    // -1 tells that there was nothing to delete, unlike the 0 returned below when the last entry
    // goes.
    EXPECT_EQ(CancellaCombinazione(copia, 0), -1);
    NuovaCombinazione(copia, 0);
    NuovaCombinazione(copia, 1);
    // Deleting the last of two makes the one before it current.
    EXPECT_EQ(CancellaCombinazione(copia, 2), 1);
    EXPECT_EQ(CancellaCombinazione(copia, 1), 0);
}

TEST_F(CombinazioniTest, WithoutSamplePointsCombinationsAreWrittenWithoutValues) {
    p().NPuntiCampione = 0;
    CopiaCombinazioni copia = CopiaDelTipo(p(), STR);
    NuovaCombinazione(copia, 0);
    copia[1].Descrizione = "solo testo";
    copia[1].Applicazione = 2;
    ScriviCombinazioni(p(), copia);
    EXPECT_EQ(p().NCombinazioni, 1);
    EXPECT_EQ(p().DescrCombinazione[1], "solo testo");
    EXPECT_EQ(p().SottocasoCombinazione[1], 2);
    // With no sample points the merge must not allocate any value storage.
    EXPECT_EQ(p().SollPuntoComb.ByteOccupati(), 0u);
}

TEST(ValoreCella, EmptyBlankAndMinusReadZero) {
    const std::pair<const char*, std::optional<double>> casi[] = {
        {"", 0.0}, {" ", 0.0}, {"-", 0.0}, {"-2.5", -2.5}, {"1e3", 1000.0}, {"abc", std::nullopt}, {"1,5", std::nullopt}};
    // Unreadable text, the decimal comma included, gives no value at all, which differs from the 0
    // of an empty cell.
    for (const auto& [testo, atteso] : casi) EXPECT_EQ(ValoreCella(testo), atteso) << testo;
}

TEST(ScriviValore, OneSetIsCopiedIntoBothWithoutTheEnvelope) {
    CombinazioneLocale c;
    // Three places per quantity, so that points 1 and 2 can be used as indexes directly.
    for (auto& v : c.Valori) v.assign(3, 0.0);
    c.Inviluppo = false;
    ScriviValore(c, 1, 2, 1, 7);  // V at point 2, with the minimum set shown
    EXPECT_EQ(c.Valori[1][2], 7);
    // The minimum set lies five places after the maximum set: quantity 1 is at 1 and at 1 + 5 = 6.
    EXPECT_EQ(c.Valori[6][2], 7);
    c.Inviluppo = true;
    ScriviValore(c, 1, 2, 0, 8);
    ScriviValore(c, 1, 2, 1, -8);
    EXPECT_EQ(c.Valori[1][2], 8);
    EXPECT_EQ(c.Valori[6][2], -8);
}

TEST_F(CombinazioniTest, EnvelopeMarkersGoWhereTheExtremesAre) {
    p().NPuntiCampione = 3;
    Aggiungi(STR, "a", 0);
    CopiaCombinazioni copia = CopiaDelTipo(p(), STR);
    const double momenti[] = {0, 5, -3};
    for (int q = 1; q <= 3; ++q) {
        // With the envelope off a single call fills both sets, so the maximum and the minimum
        // start from the same moments.
        copia[1].Inviluppo = false;
        ScriviValore(copia[1], 0, q, 0, momenti[q - 1]);
    }
    const InviluppoColonna m = CalcolaInviluppoColonna(copia, 0);
    // The markers are point numbers: 5 is at point 2 and -3 at point 3.
    EXPECT_EQ(m.RigaMassimo, 2);
    EXPECT_EQ(m.RigaMinimo, 3);
    // The envelope always holds 0, also where every value is positive.
    EXPECT_EQ(m.Minimo[2], 0);
    EXPECT_EQ(m.Massimo[2], 5);
    EXPECT_EQ(m.Minimo[3], -3);
    // A column of equal values (the shears, all zero) has no marker.
    const InviluppoColonna v = CalcolaInviluppoColonna(copia, 1);
    EXPECT_EQ(v.RigaMassimo, 0);
    EXPECT_EQ(v.RigaMinimo, 0);
}

TEST_F(CombinazioniTest, TheEnvelopeSpansBothSetsOfEveryCombination) {
    p().NPuntiCampione = 2;
    CopiaCombinazioni copia = CopiaDelTipo(p(), STR);
    NuovaCombinazione(copia, 0);
    NuovaCombinazione(copia, 1);
    ScriviValore(copia[1], 0, 1, 0, 4);
    ScriviValore(copia[1], 0, 1, 1, 2);
    // The second combination is negative in both sets, so at point 2 the maximum can only come
    // from the 0 that the envelope includes.
    ScriviValore(copia[2], 0, 2, 1, -6);
    ScriviValore(copia[2], 0, 2, 0, -1);
    const InviluppoColonna m = CalcolaInviluppoColonna(copia, 0);
    EXPECT_EQ(m.Massimo[1], 4);
    // Both values here are positive, 4 and 2, and the minimum is still 0.
    EXPECT_EQ(m.Minimo[1], 0);
    EXPECT_EQ(m.Massimo[2], 0);
    EXPECT_EQ(m.Minimo[2], -6);
    EXPECT_EQ(m.RigaMassimo, 1);
    EXPECT_EQ(m.RigaMinimo, 2);
}

}  // namespace
}  // namespace kolv
