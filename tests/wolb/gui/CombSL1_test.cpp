// The limit-state coefficients dialog, offscreen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "foundation/Initiera.h"
#include "tests/support/RegistroMessaggi.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/gui/CombSL1.h"

namespace wolb {
namespace {

// Drives the limit-state coefficients dialog as a user would and checks both the widgets and the
// project data behind them. Each test adjusts the project, builds the dialog from it, edits fields
// or boxes, then clicks Button1 to store. The project must be prepared before the dialog is
// constructed, and stored values are read only after the click. The shared setup gives three
// conditions, of which the second and third are variable, using categories 1 and 3.
class CombSL1 : public ::testing::Test {
protected:
    void SetUp() override {
        suite::ConfigurazioneDefault();
        ImpostaElenchiNomi(*programma);
        AzzeraDatiPiastra(*programma);
        p.NumCondizioni = 3;
        // Codes from 6 up point at a category, code minus 5: 6 is category 1 and 8 is category 3,
        // so category 2 stays unused.
        p.CategoriaCondizione[1] = 0;
        p.CategoriaCondizione[2] = 6;
        p.CategoriaCondizione[3] = 8;
        p.CategorieAzioni.Num = 3;
        for (int c = 1; c <= 3; ++c) p.CategorieAzioni.Nomi[c] = "Cat" + std::to_string(c);
        p.CategorieAzioni.Psi0[3] = 0.6;
    }
    std::unique_ptr<ProgrammaWOLB> programma = std::make_unique<ProgrammaWOLB>();
    // Bound to *programma, so it must stay declared after it: members are initialised in
    // declaration order.
    ProgettoPiastra& p = programma->progetto;
    suite::test::RegistroMessaggi messaggi;
};

TEST_F(CombSL1, DesignCodeTwoHidesTheNonStructuralPanelAndKeepsItsEntries) {
    p.IndiceNormativa = 2;
    // A marker value: the 9 typed below into the hidden field must not replace it, while the 1.4
    // in a visible field must be stored.
    p.CoefficientiSL[16] = 7;
    TfrmCombSL1 d(*programma);
    d.show();
    EXPECT_TRUE(d.Panel[1]->isHidden());
    EXPECT_EQ(d.SimboliPermanenti[0]->text(), QStringLiteral("γG,inf"));
    EXPECT_EQ(d.SimboliPermanenti[1]->text(), QStringLiteral("γG,sup"));
    d.Edit[16]->setText(QStringLiteral("9"));
    d.Edit[0]->setText(QStringLiteral("1.4"));
    d.Button1->click();
    EXPECT_EQ(p.CoefficientiSL[16], 7);
    EXPECT_EQ(p.CoefficientiSL[0], 1.4);
    EXPECT_FALSE(OperazioneRiuscita());   // no kind switched
}

TEST_F(CombSL1, TheItalianCodesShowTheNonStructuralFactorsAndStoreWhatIsTyped) {
    // Both Italian codes (2008: index 1, 2018: index 3) factor G2 apart.
    for (int codice : {1, 3}) {
        SCOPED_TRACE(codice);
        p.IndiceNormativa = codice;
        // Reloaded on each pass, otherwise the 0.9 stored for code 1 would still be there when
        // code 3 is checked.
        CaricaCoefficientiSL(p, codice);
        TfrmCombSL1 d(*programma);
        d.show();
        EXPECT_FALSE(d.Panel[1]->isHidden());
        EXPECT_EQ(d.SimboliPermanenti[0]->text(), QStringLiteral("γG1,inf"));
        // STR sup and inf of G2 as the 2018 table gives them: 1.5 and 0.8 (0 in 2008).
        EXPECT_EQ(d.Edit[16]->text().toDouble(), 1.5);
        EXPECT_EQ(d.Edit[17]->text().toDouble(), codice == 3 ? 0.8 : 0.0);
        d.Edit[17]->setText(QStringLiteral("0.9"));
        d.Button1->click();
        EXPECT_EQ(p.CoefficientiSL[17], 0.9);
    }
}

TEST_F(CombSL1, UntickingTheGeoKindSetsTheOutcomeAndUnusedCategoriesGo) {
    TfrmCombSL1 d(*programma);
    d.show();
    EXPECT_TRUE(d.Label33->isHidden());   // two variable conditions: the matrix
    d.CheckBox[6]->setChecked(false);     // CheckBox7: kind 8
    d.CheckBox9->setChecked(true);
    // The second index is the category, still in its old numbering: this replaces the 0.6 of
    // category 3.
    d.StringGrid1->SetCell(2, 3, QStringLiteral("0.5"));
    d.Button1->click();
    EXPECT_TRUE(OperazioneRiuscita());
    EXPECT_FALSE(p.StatiLimiteAttivi[1]);
    // Category 2 was unused: category 3 became 2 with its new psi0, code 8 became 7.
    EXPECT_EQ(p.CategorieAzioni.Num, 2);
    EXPECT_EQ(p.CategorieAzioni.Nomi[2], "Cat3");
    EXPECT_EQ(p.CategorieAzioni.Psi0[2], 0.5);
    EXPECT_EQ(p.CategoriaCondizione[3], 7);
}

TEST_F(CombSL1, OneVariableConditionShowsTheNoteAndABadPsiIsRefused) {
    // Leaves condition 2 as the sole variable one, so there is no pair to draw.
    p.CategoriaCondizione[3] = 0;
    TfrmCombSL1 d(*programma);
    d.show();
    EXPECT_FALSE(d.Label33->isHidden());
    EXPECT_TRUE(d.PaintBox1->isHidden());
    d.StringGrid1->SetCell(3, 1, QStringLiteral("x"));
    d.Button1->click();
    // ASSERT stops the test here if no message came, before testi[0] is read.
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Input non valido");
    EXPECT_TRUE(d.isVisible());
}

TEST_F(CombSL1, ClickingADiamondTogglesThePairAndOkStoresIt) {
    TfrmCombSL1 d(*programma);
    d.resize(600, 700);
    d.show();
    d.PageControl1->setCurrentIndex(2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.PaintBox1->repaint();
    // A point of the diamond of the pair (1, 2) of the two variables.
    QPoint punto;
    // The break leaves just the inner loop; a non-null punto then ends this one.
    for (int x = 0; x < d.PaintBox1->width() && punto.isNull(); x += 2)
        for (int y = 0; y < d.PaintBox1->height(); y += 2)
            if (d.CoppiaInPunto({x, y}) == std::make_pair(1, 2)) {
                punto = {x, y};
                break;
            }
    ASSERT_FALSE(punto.isNull());
    d.PaintBox1MouseMove(punto);
    EXPECT_TRUE(d.Label34->text().isEmpty());
    d.PaintBox1MouseDown(punto);
    EXPECT_EQ(d.Label34->text(), QStringLiteral("(mai contemporanee)"));
    // The matrix is indexed by condition, not by variable: variables 1 and 2 are conditions 2 and
    // 3.
    EXPECT_FALSE(d.Matrice()[2][3]);
    EXPECT_TRUE(p.Contemporaneita[2][3]);   // nothing stored yet
    d.Button1->click();
    EXPECT_FALSE(p.Contemporaneita[2][3]);
}

}  // namespace
}  // namespace wolb
