// The label-properties dialog on the offscreen platform.
#include "foundation/gui/PropEti.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/foundation/Supporto.h"

namespace suite {
namespace {

// Labels of a diagram: their five fields, abscissa and whether automatic.
struct Etichetta {
    std::array<bool, 5> campi{true, true, true, true, true};
    double x = 0;
    bool automatica = false;
};

struct Prova {
    std::vector<Etichetta> etichette;
    TfrmPropEti dialogo;
    test::MessaggiRegistrati messaggi;

    explicit Prova(std::vector<Etichetta> e, int tag = 1, int tipo = 0) : etichette(std::move(e)) {
        ConfigurazioneDefault();
        Impostazioni().TabellaTraduzione.clear();
        dialogo.Tag = tag;
        EtichetteSelezionate& s = dialogo.Selezione;
        s.N = static_cast<int>(etichette.size());
        s.TipoDiagramma = tipo;
        s.CampoEtichetta = [this](int i, int k) { return etichette[i - 1].campi[k]; };
        s.ImpostaCampoEtichetta = [this](int i, int k, bool v) {
            if (!etichette[i - 1].automatica) etichette[i - 1].campi[k] = v;
        };
        s.Automatica = [this](int i) { return etichette[i - 1].automatica; };
        s.Utente = [this](int i) { return !etichette[i - 1].automatica; };
        s.Ascissa = [this](int i) { return etichette[i - 1].x; };
        s.ImpostaAscissa = [this](int i, double x) { etichette[i - 1].x = x; };
        dialogo.show();
        QApplication::processEvents();
    }
    void Ok() { QTest::mouseClick(dialogo.Button1, Qt::LeftButton); }
};

TEST(PropEti, TheCommonAbscissaIsShownAndOkKeepsDifferentOnes) {
    {
        Prova p({{.x = 250}, {.x = 250}});
        EXPECT_EQ(p.dialogo.Edit1->text(), "250");
        EXPECT_TRUE(p.dialogo.Edit1->isEnabled());
        p.dialogo.Edit1->setText("275.5");
        p.Ok();
        EXPECT_FALSE(p.dialogo.isVisible());
        EXPECT_EQ(p.etichette[0].x, 275.5);
        EXPECT_EQ(p.etichette[1].x, 275.5);
    }
    Prova p({{.x = 250}, {.x = 300}});
    EXPECT_TRUE(p.dialogo.Edit1->text().isEmpty());
    p.Ok();
    EXPECT_EQ(p.etichette[0].x, 250);
    EXPECT_EQ(p.etichette[1].x, 300);
}

TEST(PropEti, AutomaticLabelsAndTheKindShown) {
    Prova con({{.x = 250}, {.x = 250, .automatica = true}}, 1, 3);
    EXPECT_FALSE(con.dialogo.Edit1->isEnabled());
    EXPECT_FALSE(con.dialogo.Label1->isEnabled());
    EXPECT_FALSE(con.dialogo.CheckBox[3]->isEnabled());  // not the bending moment
    EXPECT_FALSE(con.dialogo.CheckBox[2]->isEnabled());
    EXPECT_TRUE(con.dialogo.CheckBox[4]->isHidden());
    Prova senza(std::vector<Etichetta>{{.x = 250}}, 1, 0);
    EXPECT_TRUE(senza.dialogo.CheckBox[3]->isEnabled());
    EXPECT_EQ(senza.dialogo.Button1->y(), 216);
    EXPECT_EQ(senza.dialogo.height(), 216 + senza.dialogo.Button1->height() + 6);
}

TEST(PropEti, GrayedBoxesChangeNothingTheOthersWriteEveryLabel) {
    Etichetta a, b;
    b.campi[0] = false;  // field 0 differs, field 1 is common
    Prova p({a, b});
    EXPECT_EQ(p.dialogo.CheckBox[0]->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(p.dialogo.CheckBox[1]->checkState(), Qt::Checked);
    p.dialogo.CheckBox[1]->setCheckState(Qt::Unchecked);
    p.Ok();
    EXPECT_TRUE(p.etichette[0].campi[0]);
    EXPECT_FALSE(p.etichette[1].campi[0]);
    EXPECT_FALSE(p.etichette[0].campi[1]);
    EXPECT_FALSE(p.etichette[1].campi[1]);
}

TEST(PropEti, AnAbscissaThatIsNoNumberKeepsTheDialogOpen) {
    Prova p(std::vector<Etichetta>{{.x = 250}});
    p.dialogo.Edit1->setText("abc");
    p.Ok();
    ASSERT_EQ(p.messaggi.testi.size(), 1u);
    EXPECT_EQ(p.messaggi.testi[0], "Input non valido");
    EXPECT_TRUE(p.dialogo.isVisible());
    EXPECT_EQ(p.etichette[0].x, 250);
}

TEST(PropEti, InputViewLabelsHaveNoAbscissa) {
    Prova p({{}, {}}, 0);
    EXPECT_TRUE(p.dialogo.Edit1->isHidden());
    EXPECT_TRUE(p.dialogo.Label1->isHidden());
    EXPECT_EQ(p.dialogo.Button1->y(), 176);
    EXPECT_EQ(p.dialogo.CheckBox[0]->text(), "campo 1");
    EXPECT_EQ(p.dialogo.CheckBox[4]->text(), "campo 5");
    EXPECT_TRUE(p.dialogo.CheckBox[3]->isEnabled());
    p.dialogo.CheckBox[4]->setCheckState(Qt::Unchecked);
    p.Ok();
    EXPECT_FALSE(p.etichette[1].campi[4]);
}

}  // namespace
}  // namespace suite
