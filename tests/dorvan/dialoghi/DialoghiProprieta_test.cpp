// The property dialogs on the offscreen platform: common values, typed sizes,
// bars moved between types, dimension-line ends, labels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cmath>

#include "dorvan/core/PreferenzeDORVAN.h"
#include "dorvan/dialoghi/DialoghiProprieta.h"
#include "dorvan/input/ProprietaDORVAN.h"
#include "foundation/GeneralProc.h"
#include "foundation/Testi.h"
#include "tests/foundation/Supporto.h"
#include "tests/support/RegistroMessaggi.h"

namespace dorvan {
namespace {

// Checks the property dialogs, which edit several selected elements at once, and the helpers that
// read and write bar sizes and label flags. A dialog receives its selection in Elementi as pairs
// of number and kind, shows a value where the elements agree and a blank or grayed control where
// they differ, and on Button1 writes back what was given, leaving the blanks as they were. Input
// is checked before anything is written, so a refusal keeps both the dialog and the data. The
// shared settings are reset around the tests of the fixture.
class ProprietaTest : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        v = std::make_unique<DatiVerifica>();
        a.SegnalaModifica = [this] { ++modifiche; };
    }
    void TearDown() override { suite::test::AzzeraImpostazioni(); }
    /// Shows the modal dialog, lets `agisci` work on it, returns its result.
    static int Esegui(QDialog& d, const std::function<void()>& agisci) {
        // Queued before exec, which blocks: the callback runs inside the dialog's own event loop.
        // A callback that leaves the dialog open must end with reject, or exec would not return.
        QTimer::singleShot(0, &d, agisci);
        return d.exec();
    }

    suite::test::RegistroMessaggi messaggi;
    std::unique_ptr<DatiVerifica> v;
    AgganciModifica a;
    int modifiche = 0;
};

TEST(ProprietaDORVAN, SizeTexts) {
    // A 16 mm bar in cm²: the radius is 0.8 cm and the area about 2.01.
    const double area16 = M_PI * 0.8 * 0.8;
    struct Caso {
        const char* testo;
        std::optional<MisuraBarra> attesa;
    };
    // The expected values are count, diameter and area. A bare number is an area with no count or
    // diameter, and a count without a diameter reads as zero area. The D may be in either case,
    // but the count must be whole.
    const std::vector<Caso> casi{
        {"D16", MisuraBarra{1, 16, area16}},
        {"3.5", MisuraBarra{0, 0, 3.5}},
        {"5d14", MisuraBarra{5, 14, 5 * M_PI * 0.7 * 0.7}},
        {"5D14", MisuraBarra{5, 14, 5 * M_PI * 0.7 * 0.7}},
        {"5D", MisuraBarra{5, 0, 0}},
        {"5Dx", std::nullopt},
        {"2.5D14", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const auto m = LeggiMisuraBarra(c.testo, 1);
        // Checked with ASSERT, and followed by the skip for unreadable texts, so the optional is
        // never dereferenced empty.
        ASSERT_EQ(m.has_value(), c.attesa.has_value());
        if (!m) continue;
        EXPECT_EQ(m->Numero, c.attesa->Numero);
        EXPECT_EQ(m->Diametro, c.attesa->Diametro);
        EXPECT_NEAR(m->Area, c.attesa->Area, 1e-12);
    }
    // In mm the area of one 16 mm bar is 201 mm².
    EXPECT_NEAR(LeggiMisuraBarra("D16", 10)->Area, M_PI * 64, 1e-9);
    // The text comes from the count and diameter when there is a diameter, even though the area of
    // 1 does not match them. A count of 1 is left out, and without a diameter the area is written.
    EXPECT_EQ(TestoMisuraBarra({0, 0, 1, 14, 5}), "5D14");
    EXPECT_EQ(TestoMisuraBarra({0, 0, 1, 16, 1}), "D16");
    EXPECT_EQ(TestoMisuraBarra({0, 0, 3.5, 0, 0}), "3.5");
}

TEST_F(ProprietaTest, BarsDisagreeingOnSizeShowNoneAndKeepItWhenOnlyXIsTyped) {
    v->NArmatureA = 3;
    // b1 stands for five 14 mm bars and b3 for two 20 mm bars, with areas that agree with those
    // sizes.
    const Armatura b1{1, 2, 5 * M_PI * 0.49, 14, 5}, b3{3, 4, 2 * M_PI, 20, 2};
    v->ArmatureA[1] = b1;
    v->ArmatureA[2] = b1;
    v->ArmatureA[3] = b3;
    TfrmPropArma d(*v, a);
    d.Elementi = {{1, 2}, {2, 2}, {3, 2}};
    const int esito = Esegui(d, [&] {
        EXPECT_EQ(d.windowTitle().toStdString(), suite::TestoNumerato("0407Armature selez.:") + " 1,2,3");
        // The sizes 5D14 and 2D20 differ, and so do the X values 1 and 3, so both edits start
        // blank.
        EXPECT_EQ(d.Edit3->text(), "");
        EXPECT_EQ(d.Edit1->text(), "");
        EXPECT_FALSE(d.RadioButton1->isVisible());
        EXPECT_EQ(d.CheckBox1->checkState(), Qt::Checked);
        d.Edit1->setText("7.5");
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    EXPECT_EQ(esito, QDialog::Accepted);
    // The typed X goes to all three bars, while the blank edits leave each bar its own Y and size.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(v->ArmatureA[i].X, 7.5);
    EXPECT_EQ(v->ArmatureA[3].Y, 4);
    EXPECT_EQ(v->ArmatureA[3].Diametro, 20);
    EXPECT_EQ(v->ArmatureA[1].Numero, 5);
    EXPECT_EQ(modifiche, 1);
    EXPECT_TRUE(suite::Condivisi().EsitoOK);

    // A size that does not read: the box, the focus on the size, nothing changed.
    d.Elementi = {{1, 2}};
    Esegui(d, [&] {
        EXPECT_EQ(d.Edit3->text(), "5D14");
        // This Y is valid, but it must not be stored when the size beside it is refused.
        d.Edit2->setText("9");
        d.Edit3->setText("5Dx");
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), d.Edit3);
        d.reject();
    });
    EXPECT_EQ(messaggi.testi.back(), suite::TestoNumerato("0063Input non valido"));
    EXPECT_EQ(v->ArmatureA[1].Y, 2);
}

TEST_F(ProprietaTest, LabelMadeVisibleIsNeverEmpty) {
    v->NArmatureA = 1;
    v->EtichetteArmatureA[1].Flag = {false, false, false, false, false};
    ScriviVisibilitaEtichettaArmatura(*v, 1, 2, true);
    // With no content flag on, showing the label turns on the first three as well as the last one,
    // which is the visibility itself.
    EXPECT_EQ(v->EtichetteArmatureA[1].Flag, (std::array<bool, 5>{true, true, true, false, true}));
    v->EtichetteArmatureA[1].Flag = {false, false, false, true, false};
    ScriviVisibilitaEtichettaArmatura(*v, 1, 2, true);
    // One content flag already on is enough: just the visibility changes.
    EXPECT_EQ(v->EtichetteArmatureA[1].Flag, (std::array<bool, 5>{false, false, false, true, true}));
}

TEST_F(ProprietaTest, TypeBBarsMovedToTypeAFromTheHighestDown) {
    v->AbilitaArmatureB = true;
    v->NArmatureA = 2;
    // The X values name the bars, 11 and 12 for type A and 21 to 26 for type B, so each can be
    // followed after the move.
    for (int i = 1; i <= 2; ++i) v->ArmatureA[i] = {10.0 + i, 0, 1, 0, 0};
    v->NArmatureB = 6;
    for (int i = 1; i <= 6; ++i) v->ArmatureB[i] = {20.0 + i, 0, 1, 0, 0};
    v->NQuotature = 2;
    v->Quotature[1] = {5, 4, 6, 4, 0, 1};  // B5 to B6
    v->Quotature[2] = {2, 4, 1, 2, 1, 1};  // B2 to A1
    TfrmPropArma d(*v, a);
    d.Elementi = {{2, 4}, {5, 4}};
    Esegui(d, [&] {
        EXPECT_TRUE(d.RadioButton2->isChecked());
        // The click aims at the indicator, since a radio button ignores clicks beyond its text.
        QTest::mouseClick(d.RadioButton1, Qt::LeftButton, {}, QPoint(6, d.RadioButton1->height() / 2));
        EXPECT_TRUE(d.RadioButton1->isChecked());
        EXPECT_FALSE(d.RadioButton2->isChecked());
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    ASSERT_EQ(v->NArmatureA, 4);
    // B5 is moved first and becomes A3, then B2 becomes A4. Going from the highest down keeps the
    // lower numbers valid while bars are removed.
    EXPECT_EQ(v->ArmatureA[3].X, 25);
    EXPECT_EQ(v->ArmatureA[4].X, 22);
    ASSERT_EQ(v->NArmatureB, 4);
    EXPECT_EQ(v->ArmatureB[1].X, 21);
    EXPECT_EQ(v->ArmatureB[2].X, 23);
    EXPECT_EQ(v->ArmatureB[3].X, 24);
    EXPECT_EQ(v->ArmatureB[4].X, 26);
    // The ends follow their bars: B5 is now A3 and B6 has slid down to B4.
    EXPECT_EQ(v->Quotature[1], (Quotatura{3, 2, 4, 4, 0, 1}));
    // B2 is now A4; the end on A1 is untouched.
    EXPECT_EQ(v->Quotature[2], (Quotatura{4, 2, 1, 2, 1, 1}));

    // Into a type holding 999 bars: refused before any change.
    v->NArmatureA = 999;
    const auto prima = std::make_unique<DatiVerifica>(*v);
    // Two more bars would make 999 + 2 = 1001.
    d.Elementi = {{1, 4}, {2, 4}};
    Esegui(d, [&] {
        d.RadioButton1->setChecked(true);
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
    EXPECT_EQ(messaggi.testi.back(),
              suite::TestoNumerato("0202Numero eccessivo di armature") + "\r" + " (" + " max=" + "1000" + " )");
    EXPECT_TRUE(*v == *prima);
}

TEST_F(ProprietaTest, VertexCoordinatesWithTheirDigits) {
    v->NVerticiSez2 = 2;
    v->XVerticiSez2[1] = v->XVerticiSez2[2] = 12.3456;
    v->YVerticiSez2[1] = 1;
    v->YVerticiSez2[2] = 2;
    PreferenzeDORVAN p;
    p.DecimaliLunghezze = 3;
    TfrmPropVert d(*v, p, a);
    d.Elementi = {{1, 6}, {2, 6}};
    Esegui(d, [&] {
        // The shared X is shown with the three decimals set in the preferences, 12.3456 as 12.346;
        // the Y values 1 and 2 differ and stay blank.
        EXPECT_EQ(d.Edit1->text(), "12.346");
        EXPECT_EQ(d.Edit2->text(), "");
        d.Edit1->setText("4");
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    EXPECT_EQ(v->XVerticiSez2[2], 4);
    EXPECT_EQ(v->YVerticiSez2[2], 2);
    EXPECT_EQ(modifiche, 1);
}

TEST_F(ProprietaTest, DimensionLineEndsAreCheckedAgainstTheirKind) {
    v->NVerticiSez1 = 4;
    v->NQuotature = 2;
    // The fields are the first end's number and kind, the second end's number and kind, the
    // direction and the distance.
    v->Quotature[1] = {1, 1, 2, 1, 0, 3};
    v->Quotature[2] = {1, 1, 3, 1, 0, 3};
    TfrmPropQuotNDORVAN d(*v, a);
    d.Elementi = {{1, 3}, {2, 3}};
    // Turns an element kind into its row in the kind box. Kind 3, the dimension line itself,
    // cannot be an end and gives -1.
    EXPECT_EQ(TfrmPropQuotNDORVAN::VoceDiTipo(6), 2);
    EXPECT_EQ(TfrmPropQuotNDORVAN::VoceDiTipo(4), 3);
    EXPECT_EQ(TfrmPropQuotNDORVAN::VoceDiTipo(3), -1);
    // Section 1 has vertices 1 to 4, so 0 and 5 are out of range, and 2.5 is not a whole number.
    for (const char* errato : {"0", "5", "2.5"}) {
        SCOPED_TRACE(errato);
        messaggi.testi.clear();
        Esegui(d, [&] {
            EXPECT_EQ(d.Edit1->text(), "1");
            EXPECT_EQ(d.Edit2->text(), "");
            EXPECT_EQ(d.ComboBox1->currentIndex(), 0);
            EXPECT_TRUE(d.RadioButton1->isChecked());
            d.Edit2->setText(errato);  // its kind box is the common one: vertices of section 1
            QTest::mouseClick(d.Button1, Qt::LeftButton);
            EXPECT_TRUE(d.isVisible());
            d.reject();
        });
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_EQ(messaggi.testi[0], suite::TestoNumerato("0063Input non valido"));
    }
    // Lines that disagree on a kind: a number typed there is checked against
    // each line's own kind (vertex 3 of section 1 exists; bar 3 of type A does not).
    v->NArmatureA = 2;
    v->Quotature[2].Tipo2 = 2;
    messaggi.testi.clear();
    Esegui(d, [&] {
        EXPECT_EQ(d.ComboBox2->currentIndex(), -1);
        d.Edit2->setText("3");
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
    EXPECT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(v->Quotature[1].Elemento2, 2);
    // The centroid has the ends 1 and 2.
    Esegui(d, [&] {
        d.ComboBox2->setCurrentIndex(4);
        d.Edit2->setText("2");
        d.RadioButton3->setChecked(true);
        d.Edit3->setText("-1.5");
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    // Row 4 of the box is stored as kind 8 and the third radio button as direction 2. The first
    // end was not edited and stays on vertex 1.
    EXPECT_EQ(v->Quotature[1], (Quotatura{1, 1, 2, 8, 2, -1.5}));
    EXPECT_EQ(v->Quotature[2], (Quotatura{1, 1, 2, 8, 2, -1.5}));
    EXPECT_FALSE(suite::Condivisi().DatiSalvati);
    // The refused attempts signalled nothing; the one accepted edit did, once for both lines.
    EXPECT_EQ(modifiche, 1);
}

TEST_F(ProprietaTest, DirectionWindowKeepsThePreviousKindWhenClosedByItsButton) {
    int tipo = 1;
    // The window writes its answer into the caller's variable, and just when a button is clicked.
    TfrmTipoQuota d(tipo);
    EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
    d.show();
    for (QRadioButton* r : d.RadioButton) EXPECT_FALSE(r->isChecked());
    d.close();
    EXPECT_EQ(tipo, 1);
    d.show();
    QTest::mouseClick(d.RadioButton[2], Qt::LeftButton, {}, QPoint(6, d.RadioButton[2]->height() / 2));
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(tipo, 2);
    d.show();
    // No button stays checked from the last use, so even the same direction can be clicked again.
    for (QRadioButton* r : d.RadioButton) EXPECT_FALSE(r->isChecked());
    d.close();
    EXPECT_EQ(tipo, 2);
}

TEST_F(ProprietaTest, LabelBoxesGrayedWhereTheLabelsDisagree) {
    v->NArmatureA = 3;
    // Across the three labels the flags at 0, 2 and 4 agree, while those at 1 and 3 differ.
    v->EtichetteArmatureA[1].Flag = {true, true, true, false, true};
    v->EtichetteArmatureA[2].Flag = {true, true, true, true, true};
    v->EtichetteArmatureA[3].Flag = {true, false, true, false, true};
    TfrmPropEti d(*v, a);
    d.Elementi = {{1, 10}, {2, 10}, {3, 10}};
    Esegui(d, [&] {
        EXPECT_EQ(d.CheckBox[3]->text().toStdString(), suite::TestoNumerato("0168Materiale"));
        EXPECT_EQ(d.CheckBox[3]->checkState(), Qt::PartiallyChecked);
        EXPECT_EQ(d.CheckBox[1]->checkState(), Qt::PartiallyChecked);
        EXPECT_EQ(d.CheckBox[0]->checkState(), Qt::Checked);
        // A box that starts checked goes straight to unchecked, without passing through the grayed
        // state.
        QTest::mouseClick(d.CheckBox[0], Qt::LeftButton);
        EXPECT_EQ(d.CheckBox[0]->checkState(), Qt::Unchecked);
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    // Flag 0 is cleared on all three labels, and the grayed boxes leave flags 1 and 3 as each
    // label had them.
    EXPECT_EQ(v->EtichetteArmatureA[1].Flag, (std::array<bool, 5>{false, true, true, false, true}));
    EXPECT_EQ(v->EtichetteArmatureA[2].Flag, (std::array<bool, 5>{false, true, true, true, true}));
    EXPECT_EQ(v->EtichetteArmatureA[3].Flag, (std::array<bool, 5>{false, false, true, false, true}));
    EXPECT_EQ(modifiche, 1);

    // The section's boxes (kind 15): each selected box reads and writes its own row.
    v->OpzioniGraficiFile.EtichetteDisegnoInput[1].Flag = {true, true, true, true, true};
    // Row 1 is all on and this row has its first flag off, so an unchecked first box proves that
    // row 1 was not the one read.
    v->OpzioniGraficiFile.EtichetteDisegnoInput[4].Flag = {false, true, true, true, true};
    d.Elementi = {{3, 15}};
    Esegui(d, [&] {
        EXPECT_EQ(d.CheckBox[0]->text().toStdString(),
                  suite::TestoNumerato("0175Momento inerzia rispetto asse baric. orizz. Jx"));
        EXPECT_EQ(d.CheckBox[0]->checkState(), Qt::Unchecked);
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    EXPECT_EQ(modifiche, 1);  // nothing changed, nothing marked
    EXPECT_EQ(v->OpzioniGraficiFile.EtichetteDisegnoInput[1].Flag, (std::array<bool, 5>{true, true, true, true, true}));
}

}  // namespace
}  // namespace dorvan
