// The generation parameters dialog offscreen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/foundation/Supporto.h"
#include "wolb/fem/gui/ParamCreazModello.h"

namespace wolb {
namespace {

// Drives the dialog that edits the generation parameters, shown offscreen. The form is bound to
// parametri, ok and salvati, so each test types into the fields, presses a button and reads the
// outcome from those three. Both flags start true, so a false one was written by the form. The
// form is declared last because its constructor takes references to the members above it.
struct Dialogo : ::testing::Test {
    suite::test::MessaggiRegistrati box;
    TParametriCreazione parametri;
    bool ok = true, salvati = true;
    TfrmParamCreazModello form{parametri, ok, salvati};
    Dialogo() {
        suite::test::AzzeraImpostazioni();
        form.show();
        // A widget reports hasFocus only inside the active window, and the refusal test relies on
        // that.
        QApplication::setActiveWindow(&form);
    }
    // Clears first, because keyClicks adds to the text already there and the default "20" would
    // stay in the field.
    void Scrivi(QLineEdit* edit, const QString& testo) {
        edit->clear();
        QTest::keyClicks(edit, testo);
    }
};

TEST_F(Dialogo, DefaultsAndCaptions) {
    EXPECT_EQ(form.windowTitle(), " Parametri generazione modello FEM");
    EXPECT_EQ(form.Edit1->text(), "20");
    EXPECT_EQ(form.Edit2->text(), "20");
    EXPECT_EQ(form.Edit3->text(), "0");
    EXPECT_TRUE(form.CheckBox1->isChecked() && form.CheckBox2->isChecked() && form.CheckBox3->isChecked());
    EXPECT_FALSE(ok);  // cleared when shown
}

TEST_F(Dialogo, AnnullaChangesNothing) {
    Scrivi(form.Edit1, "35");
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    EXPECT_EQ(parametri.LineeX, 20);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(salvati);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Dialogo, OkStoresAndClearsDatiSalvati) {
    Scrivi(form.Edit1, "30");
    Scrivi(form.Edit2, "12");
    Scrivi(form.Edit3, "2.5");
    form.CheckBox2->setChecked(false);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(parametri.LineeX, 30);
    EXPECT_EQ(parametri.LineeY, 12);
    EXPECT_EQ(parametri.MinimaSpaziatura, 2.5);
    EXPECT_FALSE(parametri.RigeneraCarichi);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(salvati);
    EXPECT_TRUE(box.testi.empty());
}

TEST_F(Dialogo, RefusedFieldsKeepTheDialogOpen) {
    Scrivi(form.Edit1, "abc");
    // Focus starts on the other field, so finding it on Edit1 afterwards proves that the refusal
    // moved it.
    form.Edit2->setFocus();
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(box.testi, std::vector<std::string>{"Input non valido"});
    EXPECT_EQ(box.bip, 1);
    EXPECT_TRUE(form.Edit1->hasFocus());
    EXPECT_EQ(parametri.LineeX, 20);

    Scrivi(form.Edit1, "30");
    // The line counts must be whole: 12.5 is refused here, while Edit3 takes 2.5.
    Scrivi(form.Edit2, "12.5");
    form.Edit1->setFocus();
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_TRUE(form.Edit2->hasFocus());
    EXPECT_EQ(parametri.LineeX, 30);  // stored before the second field failed
    EXPECT_EQ(parametri.LineeY, 20);
    EXPECT_EQ(box.testi.size(), 2u);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(salvati);
}

}  // namespace
}  // namespace wolb
