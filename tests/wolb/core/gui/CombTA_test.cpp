// The free combinations dialog, offscreen.
#include <gtest/gtest.h>

#include <QPushButton>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "tests/support/RegistroMessaggi.h"
#include "wolb/core/CombinazioniSL.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/core/gui/CombTA.h"

namespace wolb {
namespace {

using Registro = suite::test::RegistroMessaggi;

// Each test starts from two conditions and five combinations, C1 to C5, where combination i has
// coefficient i for condition 1 and 0.5 for condition 2.
class CombTA : public ::testing::Test {
protected:
    void SetUp() override {
        suite::ConfigurazioneDefault();
        ImpostaElenchiNomi(*programma);
        AzzeraDatiPiastra(*programma);
        p.NumCondizioni = 2;
        p.NomiCondizioni[2] = "Neve";
        p.CombinazioniTA.Num = 5;
        for (int i = 1; i <= 5; ++i) {
            p.CombinazioniTA.Nomi[i] = "C" + std::to_string(i);
            p.CombinazioniTA.Coefficienti[i][1] = i;
            p.CombinazioniTA.Coefficienti[i][2] = 0.5;
        }
        // References: condition 1, combinations 2, 4 and 5 (cases 4, 6, 7).
        p.ElencoRifCasi.Num = 4;
        // Combinations are numbered as cases after the conditions: with two conditions,
        // combination 2 is case 2 + 2 = 4, and combinations 4 and 5 are cases 6 and 7.
        const int casi[] = {1, 4, 6, 7};
        for (int e = 1; e <= 4; ++e) p.ElencoRifCasi.Voci[e].Interi[ColonnaCasoRif] = casi[e - 1];
    }
    std::unique_ptr<ProgrammaWOLB> programma = std::make_unique<ProgrammaWOLB>();
    // Bound to *programma, so it must stay declared after it: members are initialised in
    // declaration order.
    ProgettoPiastra& p = programma->progetto;
    Registro messaggi;
};

TEST_F(CombTA, FewerCombinationsRemoveOnlyTheirReferencesAndEmptyNamesAreNumbered) {
    // Going from five combinations to three drops cases 6 and 7, while case 1, a condition, and
    // case 4, combination 2, stay.
    ApplicaCombinazioniTA(*programma, {"A", "B", ""}, {{1, 2}, {3, 4}, {5, 6}});
    EXPECT_EQ(p.CombinazioniTA.Num, 3);
    EXPECT_EQ(p.CombinazioniTA.Nomi[3], "Combinazione 3");
    EXPECT_EQ(p.CombinazioniTA.Coefficienti[2][2], 4);
    ASSERT_EQ(p.ElencoRifCasi.Num, 2);
    EXPECT_EQ(p.ElencoRifCasi.Voci[1].Interi[ColonnaCasoRif], 1);
    EXPECT_EQ(p.ElencoRifCasi.Voci[2].Interi[ColonnaCasoRif], 4);
    EXPECT_TRUE(OperazioneRiuscita());
    EXPECT_FALSE(suite::Condivisi().DatiSalvati);
}

TEST_F(CombTA, TheDialogShowsEditsAndChecksTheGrid) {
    TfrmCombTA d(*programma);
    d.show();
    suite::StringGrid& g = *d.StringGrid1;
    // The grid has two rows more than there are combinations: 5 + 2.
    EXPECT_EQ(g.RowCount(), 7);
    EXPECT_EQ(g.ColWidth(2), 120);   // 240 / 2 conditions
    // Cell takes the column first. Column 1 holds the names and column 2 condition 1, so (2, 3) is
    // the first coefficient of combination 3.
    EXPECT_EQ(g.Cell(2, 3), QStringLiteral("3"));
    EXPECT_FALSE(OperazioneRiuscita());
    // A bad coefficient keeps the dialog open on its cell.
    g.SetCell(3, 2, QStringLiteral("x"));
    d.Button1->click();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Input non valido");
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 3);
    EXPECT_FALSE(OperazioneRiuscita());
    // Unlike "x", an empty coefficient is accepted and stored as 0.
    g.SetCell(3, 2, QStringLiteral(""));
    g.SetCell(1, 1, QStringLiteral(""));
    d.Button1->click();
    EXPECT_TRUE(OperazioneRiuscita());
    EXPECT_EQ(p.CombinazioniTA.Nomi[1], "Combinazione 1");
    EXPECT_EQ(p.CombinazioniTA.Coefficienti[2][2], 0.0);
}

TEST_F(CombTA, ColumnWidthsFollowTheConditionsAndTheTableStopsAt200) {
    p.NumCondizioni = 1;
    {
        TfrmCombTA d(*programma);
        d.show();
        EXPECT_EQ(d.StringGrid1->ColWidth(2), 240);
    }
    p.NumCondizioni = 10;
    p.CombinazioniTA.Num = 200;
    TfrmCombTA d(*programma);
    d.show();
    // An even share would be 240 / 10 = 24, but the column is kept at 70.
    EXPECT_EQ(d.StringGrid1->ColWidth(5), 70);
    d.StringGrid1->SetCurrent(1, 1);
    d.Button3->click();
    EXPECT_EQ(messaggi.bip, 1);
    // Still 200 + 2 rows: the click only beeped.
    EXPECT_EQ(d.StringGrid1->RowCount(), 202);
}

}  // namespace
}  // namespace wolb
