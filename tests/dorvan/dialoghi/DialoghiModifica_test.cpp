// The move, duplicate, mirror and rotate dialogs on the offscreen platform,
// driven through their controls as the user drives them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

#include "dorvan/core/PreferenzeDORVAN.h"
#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/dialoghi/DialoghiModifica.h"
#include "foundation/Testi.h"
#include "tests/dorvan/core/SupportoDORVAN.h"
#include "tests/support/RegistroMessaggi.h"

namespace dorvan {
namespace {

// Runs the edit dialogs against a small data set while the fixture plays the part of the drawing.
// The member modo is the shared drawing mode: the dialogs read and set it through the hooks, and a
// test sets it by hand to stand for a pick made with the mouse. The mode and the selection must be
// in place before show, because showing the dialog checks the room for copies and enters the first
// pick mode. Button1 then applies the change, and the recorded tables, counts and mode tell what
// was refreshed.
class DialoghiModificaTest : public ::testing::Test {
protected:
    void SetUp() override {
        v = std::make_unique<DatiVerifica>();
        a.Modo = [this] { return modo; };
        a.ImpostaModo = [this](int m) { modo = m; };
        a.SelezioneCorrente = [this] { return selezione; };
        a.Ridisegna = [this] { ++ridisegni; };
        a.Riempi = [this](int t) { tabelle |= t; };
        a.SegnalaModifica = [this] { ++modifiche; };
        // The four flags are folded into one value, true just when the whole output is asked for.
        a.AggiornaOutput = [this](bool f1, bool f2, bool f3, bool f4) { uscite.push_back(f1 && f2 && f3 && f4); };
    }
    void Vertici(int n) {
        v->NVerticiSez1 = n;
        for (int k = 1; k <= n; ++k) {
            // X = k and Y = 10k let a moved or renumbered vertex be recognised by its coordinates.
            v->XVerticiSez1[k] = k;
            v->YVerticiSez1[k] = 10 * k;
        }
    }
    static void Scrivi(QLineEdit* e, const QString& testo) {
        e->clear();
        // Typed keys emit textEdited, which setText and clear do not, so the dialog reacts as it
        // does to a user.
        QTest::keyClicks(e, testo);
    }

    suite::test::RegistroMessaggi messaggi;
    std::unique_ptr<DatiVerifica> v;
    BufferEdit buffer;
    PreferenzeDORVAN preferenze;
    AgganciModifica a;
    int modo = 0;
    Selezione selezione;
    int ridisegni = 0, tabelle = 0, modifiche = 0;
    std::vector<bool> uscite;
};

TEST_F(DialoghiModificaTest, MoveFromTheWholeSectionMovesEveryKind) {
    Vertici(3);
    v->NVerticiSez2 = 1;
    v->XVerticiSez2[1] = 5;
    v->NArmatureA = 1;
    v->ArmatureA[1] = {1, 1, 2, 0, 0};
    v->NArmatureB = 1;
    v->ArmatureB[1] = {2, 2, 3, 0, 0};
    // Each pair is an element number and its kind: 1 and 6 are vertices of sections 1 and 2, 2 and
    // 4 are bars of types A and B.
    selezione = {{1, 1}, {2, 1}, {3, 1}, {1, 6}, {1, 2}, {1, 4}};
    modo = 23;
    TfrmSpostaDuplica d(*v, preferenze, a);
    // Tag picks the job, 1 to move and 2 to duplicate, and is set before show, after which the
    // title is checked.
    d.Tag = 1;
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), " " + suite::TestoNumerato("0158Sposta"));
    EXPECT_EQ(modo, 58);
    EXPECT_TRUE(d.Edit1->isEnabled());
    EXPECT_FALSE(d.Edit3->isEnabled());
    EXPECT_FALSE(d.Edit5->isEnabled());
    // The drawing enters the destination mode after the origin pick.
    modo = 582;
    // Once the destination is being chosen the origin edits are locked and the destination ones
    // open.
    d.AbilitaSpostaDuplica(582, true);
    EXPECT_FALSE(d.Edit1->isEnabled());
    EXPECT_TRUE(d.Edit3->isEnabled());
    d.Edit1->setText("1");  // the origin, as the drawing's pick writes it
    d.Edit2->setText("2");
    Scrivi(d.Edit3, "4.5");
    Scrivi(d.Edit4, "-1");
    // The displacement is destination minus origin: 4.5 - 1 = 3.50 and -1 - 2 = -3.00.
    EXPECT_EQ(d.Edit5->text(), "3.50");
    EXPECT_EQ(d.Edit6->text(), "-3.00");
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    // The same shift of (3.5, -3) reaches every kind: 1 + 3.5 = 4.5, 30 - 3 = 27, 5 + 3.5 = 8.5, 1
    // - 3 = -2, 2 + 3.5 = 5.5.
    EXPECT_EQ(v->XVerticiSez1[1], 4.5);
    EXPECT_EQ(v->YVerticiSez1[3], 27);
    EXPECT_EQ(v->XVerticiSez2[1], 8.5);
    EXPECT_EQ(v->ArmatureA[1].Y, -2);
    EXPECT_EQ(v->ArmatureB[1].X, 5.5);
    EXPECT_EQ(tabelle, TabellaSez1 | TabellaSez2 | TabellaArmA | TabellaArmB);
    EXPECT_EQ(modifiche, 1);
    EXPECT_EQ(uscite, std::vector<bool>{true});
    EXPECT_EQ(modo, 0);
    EXPECT_GE(ridisegni, 2);
}

TEST_F(DialoghiModificaTest, DuplicateRefusedWithoutRoomAndByDisplacement) {
    // Three copies would make 998 + 3 = 1001 bars, one over the limit; with 997, further down,
    // they fit exactly.
    v->NArmatureA = 998;
    selezione = {{1, 2}, {2, 2}, {3, 2}};
    v->ArmatureA[2] = {3, 4, 5 * M_PI * 0.49, 14, 5};
    modo = 4;
    TfrmSpostaDuplica d(*v, preferenze, a);
    d.Tag = 2;
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), " " + suite::TestoNumerato("0159Duplica"));
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], suite::TestoNumerato("0153Duplicazione impossibile: superato massimo numero armature"));
    EXPECT_EQ(messaggi.bip, 1);
    // A refusal on showing leaves the mode as it was and no coordinate to type; closing still
    // returns the mode to 0.
    EXPECT_EQ(modo, 4);
    for (QWidget* w : {d.Edit1, d.Edit3, d.Edit5}) EXPECT_FALSE(w->isEnabled());
    d.close();
    EXPECT_EQ(modo, 0);
    EXPECT_EQ(v->NArmatureA, 998);

    v->NArmatureA = 997;
    modo = 4;
    d.show();
    EXPECT_EQ(modo, 5);
    // A radio button answers clicks on its indicator and text, not across its whole width, so the
    // click aims near the left edge.
    QTest::mouseClick(d.RadioButton2, Qt::LeftButton, {}, QPoint(6, d.RadioButton2->height() / 2));
    EXPECT_TRUE(d.Edit5->isEnabled());
    EXPECT_FALSE(d.Edit1->isEnabled());
    Scrivi(d.Edit5, "10");
    // One unreadable coordinate stops the whole operation: the dialog stays open and no bar is
    // added.
    Scrivi(d.Edit6, "x");
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    EXPECT_EQ(messaggi.testi.back(), suite::TestoNumerato("0063Input non valido"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(v->NArmatureA, 997);
    Scrivi(d.Edit6, "0");
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    ASSERT_EQ(v->NArmatureA, 1000);
    // The copies take 998 to 1000 in selection order, so 999 is bar 2 moved from X = 3 to 13 with
    // its size kept.
    EXPECT_EQ(v->ArmatureA[999], (Armatura{13, 4, 5 * M_PI * 0.49, 14, 5}));
    EXPECT_EQ(tabelle, TabellaArmA);
}

TEST_F(DialoghiModificaTest, MirrorPreviewDeletesOriginalsAndWritesBackOnlyAfterThePicks) {
    Vertici(10);
    v->NQuotature = 2;
    v->Quotature[1] = {1, 1, 9, 1, 0, 2};
    v->Quotature[2] = {4, 1, 10, 1, 1, -3};
    // The selection is deliberately unsorted; the copies come out from the highest vertex to the
    // lowest, 5, 4, 3, as the mirrored outline runs the other way.
    selezione = {{5, 1}, {3, 1}, {4, 1}};
    modo = 1;
    TfrmSpecchia d(*v, buffer, a);
    d.show();
    EXPECT_EQ(modo, 31);
    ASSERT_EQ(buffer.NPunti, 13);
    // Both axis points at the origin: every copy on its original.
    EXPECT_EQ(buffer.XPunti[11], 5);
    EXPECT_EQ(buffer.XPunti[13], 3);
    QTest::mouseClick(d.CheckBox1, Qt::LeftButton);
    // With the originals removed the preview holds 10 - 3 + 3 = 10 points.
    EXPECT_EQ(buffer.NPunti, 10);

    // Confirmed before the first pick: nothing is written back.
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    EXPECT_EQ(v->NVerticiSez1, 10);
    EXPECT_EQ(v->Quotature[1].Elemento2, 9);
    EXPECT_EQ(modo, 0);

    modo = 1;
    d.show();
    // The choice to delete the originals survives closing, so the new preview starts with 10
    // points.
    EXPECT_TRUE(d.CheckBox1->isChecked());
    EXPECT_EQ(buffer.NPunti, 10);
    modo = 310;  // both axis points picked
    // The axis is the vertical line X = 20, so a copy lands at 40 - X.
    Scrivi(d.Edit1, "20");
    Scrivi(d.Edit2, "0");
    Scrivi(d.Edit3, "20");
    Scrivi(d.Edit4, "10");
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    ASSERT_EQ(v->NVerticiSez1, 10);
    // Without vertices 3 to 5, old vertex 6 becomes number 3. The copies fill 8 to 10 with X = 40
    // - 5 = 35, 36 and 37.
    EXPECT_EQ(v->XVerticiSez1[3], 6);
    EXPECT_EQ(v->XVerticiSez1[8], 35);
    EXPECT_EQ(v->XVerticiSez1[10], 37);
    // The dimension lines follow the renumbering: 9 becomes 6 and 10 becomes 7, while the end on
    // deleted vertex 4 passes to its copy, number 9.
    EXPECT_EQ(v->Quotature[1], (Quotatura{1, 1, 6, 1, 0, 2}));
    EXPECT_EQ(v->Quotature[2], (Quotatura{9, 1, 7, 1, 1, -3}));
    EXPECT_EQ(tabelle, TabellaSez1);
    EXPECT_EQ(modifiche, 2);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(DialoghiModificaTest, MirrorWithoutRoomLeavesOnlyCancel) {
    Vertici(199);
    // Two copies would bring 199 vertices to 201, past the limit.
    selezione = {{1, 1}, {2, 1}};
    modo = 1;
    TfrmSpecchia d(*v, buffer, a);
    d.show();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    // No section 2: the section is not named.
    EXPECT_EQ(messaggi.testi[0],
              suite::TestoNumerato("0152Duplicazione impossibile: superato massimo numero vertici sezione"));
    EXPECT_FALSE(d.Button1->isEnabled());
    EXPECT_FALSE(d.CheckBox1->isEnabled());
    EXPECT_TRUE(d.Button2->isEnabled());
    EXPECT_EQ(modo, 1);
}

TEST_F(DialoghiModificaTest, MirrorOfBarsWithoutRoomNamesTheTypeWhenTypeBHasBars) {
    v->NArmatureA = 1000;
    // A single bar of type B is enough for the message to say which type is full.
    v->NArmatureB = 1;
    selezione = {{1, 2}};
    modo = 4;
    TfrmSpecchia d(*v, buffer, a);
    d.show();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], suite::TestoNumerato("0153Duplicazione impossibile: superato massimo numero armature") +
                                     suite::TestoNumerato("0154tipo 1"));
    EXPECT_EQ(modo, 4);
    EXPECT_FALSE(d.Button1->isEnabled());
}

TEST_F(DialoghiModificaTest, PositiveAngleTurnsClockwise) {
    test::UnitaMetriKN();
    Vertici(1);
    v->XVerticiSez1[1] = 1;
    v->YVerticiSez1[1] = 0;
    selezione = {{1, 1}};
    modo = 1;
    TfrmRuota d(*v, a);
    d.show();
    EXPECT_EQ(modo, 53);
    EXPECT_EQ(d.Edit3->text(), "0");
    // The angle is typed in degrees; a clockwise quarter turn takes (1, 0) to (0, -1). The results
    // are compared with a tolerance because the cosine of a rounded right angle is not exactly
    // zero.
    Scrivi(d.Edit3, "90");
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    EXPECT_NEAR(v->XVerticiSez1[1], 0, 1e-12);
    EXPECT_NEAR(v->YVerticiSez1[1], -1, 1e-12);
    EXPECT_EQ(tabelle, TabellaSez1);
    EXPECT_EQ(modo, 0);
    // The shared unit factors stay the current ones.
    EXPECT_NEAR(suite::Impostazioni().FattoriUnita[suite::Angolo], 180 / M_PI, 1e-9);
    // The unit settings are global and this fixture has no TearDown, so the test restores them
    // itself.
    suite::test::AzzeraImpostazioni();
}

}  // namespace
}  // namespace dorvan
