#include "foundation/gui/GeneralProcInput.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "foundation/Numeri.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "foundation/gui/GeneralProcLayout.h"
#include "tests/foundation/Supporto.h"

namespace suite {
namespace {

struct CasoNumero {
    const char* testo;
    char separatore;
    bool accettato;
    double valore;
};

// "" and " " read as 0; two blanks stay two blanks and are refused; the
// decimal separator is the system's.
const CasoNumero casiNumero[] = {
    {"", '.', true, 0},       {" ", '.', true, 0},        {"  ", '.', false, 0},
    {"1,5", '.', false, 0},   {"1,5", ',', true, 1.5},    {"1.5", ',', false, 0},
    {"1e3", '.', true, 1000}, {"abc", '.', false, 0},     {"-2.5", '.', true, -2.5},
};

class SeparatoreSistema : public ::testing::Test {
protected:
    void TearDown() override { ImpostaSeparatoreDecimale('.'); }
};

using ControllaEditReale_ = SeparatoreSistema;

TEST_F(ControllaEditReale_, RefusesWithTheMessageAndKeepsTheFocusOnTheText) {
    for (const CasoNumero& c : casiNumero) {
        ImpostaSeparatoreDecimale(c.separatore);
        QWidget form;
        auto* edit = new QLineEdit(QString::fromUtf8(c.testo), &form);
        auto* altro = new QLineEdit(&form);
        form.show();
        QApplication::setActiveWindow(&form);
        altro->setFocus();
        test::MessaggiRegistrati registro;
        EXPECT_EQ(ControllaEditReale(*edit), c.accettato) << '"' << c.testo << '"';
        if (c.accettato) {
            EXPECT_TRUE(registro.eventi.empty());
            EXPECT_TRUE(altro->hasFocus());
        } else {
            EXPECT_EQ(registro.eventi, (std::vector<std::string>{"<bip>", "Input non valido"}));
            EXPECT_EQ(registro.icone.at(0), IconaMessaggio::Errore);
            EXPECT_EQ(registro.pulsanti.at(0), PulsanteOK);
            EXPECT_TRUE(edit->hasFocus()) << c.testo;
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.testo));
        }

        double valore = -99;
        test::MessaggiRegistrati altroRegistro;
        EXPECT_EQ(LeggiRealeControllo(*edit, valore), c.accettato);
        EXPECT_EQ(valore, c.accettato ? c.valore : -99) << c.testo;
    }
}

TEST_F(ControllaEditReale_, AProgramMayNormaliseTypedTextItsOwnWay) {
    // A lone minus sign read as 0, as one program of the suite does.
    const Normalizzatore menoZero = [](std::string_view t) {
        return t == "-" ? std::string("0") : NormalizzaNumero(t);
    };
    QLineEdit edit("-");
    test::MessaggiRegistrati registro;
    EXPECT_FALSE(ControllaEditReale(edit));
    EXPECT_TRUE(ControllaEditReale(edit, menoZero));
    EXPECT_TRUE(ControllaEditNonNegativo(edit, menoZero));
    edit.setText(" ");
    EXPECT_TRUE(ControllaEditReale(edit, menoZero));
    EXPECT_EQ(registro.testi.size(), 1u);
}

TEST_F(ControllaEditReale_, ReadsTheTextOfOtherControls) {
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText("12.5");
    double valore = 0;
    EXPECT_TRUE(LeggiRealeControllo(combo, valore));
    EXPECT_EQ(valore, 12.5);
    QLabel etichetta("7");
    EXPECT_TRUE(LeggiRealeControllo(etichetta, valore));
    EXPECT_EQ(valore, 7);
}

TEST_F(ControllaEditReale_, NonNegativeRefusesNegativesAndFocusesOnlyVisibleBoxes) {
    struct Caso { const char* testo; bool visibile; bool accettato; };
    const Caso casi[] = {
        {"0", true, true}, {"3.5", true, true}, {"-0.1", true, false}, {"-0.1", false, false},
        {"x", false, false}, {"", false, true},
    };
    for (const Caso& c : casi) {
        QWidget form;
        auto* edit = new QLineEdit(c.testo, &form);
        auto* altro = new QLineEdit(&form);
        edit->setVisible(c.visibile);
        form.show();
        QApplication::setActiveWindow(&form);
        altro->setFocus();
        test::MessaggiRegistrati registro;
        EXPECT_EQ(ControllaEditNonNegativo(*edit), c.accettato) << c.testo;
        EXPECT_EQ(registro.testi.size(), c.accettato ? 0u : 1u) << c.testo;
        EXPECT_EQ(altro->hasFocus(), c.accettato || !c.visibile) << c.testo;
    }
}

TEST_F(ControllaEditReale_, ARefusedCellBecomesTheCurrentCell) {
    QWidget form;
    auto* griglia = new StringGrid(&form);
    auto* altro = new QLineEdit(&form);
    griglia->SetCell(2, 3, "1.2.3");
    griglia->SetCell(1, 1, "4");
    form.show();
    QApplication::setActiveWindow(&form);
    griglia->SetCurrent(1, 1);
    altro->setFocus();
    test::MessaggiRegistrati registro;
    EXPECT_TRUE(ControllaCellaReale(*griglia, 1, 1));
    EXPECT_TRUE(ControllaCellaReale(*griglia, 3, 3));  // empty reads as 0
    EXPECT_TRUE(registro.testi.empty());
    EXPECT_FALSE(ControllaCellaReale(*griglia, 2, 3));
    EXPECT_EQ(registro.testi, (std::vector<std::string>{"Input non valido"}));
    EXPECT_EQ(griglia->Col(), 2);
    EXPECT_EQ(griglia->Row(), 3);
    EXPECT_TRUE(griglia->hasFocus());
}

TEST(RiempiDimensioniFont, FillsTheSizesAsAnEditableList) {
    QComboBox combo;
    combo.addItem("old");
    RiempiDimensioniFont(combo);
    QStringList voci;
    for (int i = 0; i < combo.count(); ++i) voci << combo.itemText(i);
    EXPECT_EQ(voci, (QStringList{"4", "5", "6", "8", "10", "12", "14", "16", "18", "20", "22",
                                 "24", "26", "28"}));
    EXPECT_TRUE(combo.isEditable());
    EXPECT_EQ(combo.maxVisibleItems(), 8);
}

TEST(CommutaInterruttore, TogglesAndShowsTheNewState) {
    QPixmap acceso(4, 4), spento(4, 4), intermedio(4, 4);
    acceso.fill(Qt::green);
    spento.fill(Qt::red);
    intermedio.fill(Qt::gray);
    QLabel bersaglio;
    bool opzione = false;
    CommutaInterruttore(opzione, bersaglio, acceso, spento, intermedio);
    EXPECT_TRUE(opzione);
    EXPECT_EQ(bersaglio.pixmap().toImage(), acceso.toImage());
    CommutaInterruttore(opzione, bersaglio, acceso, spento, intermedio);
    EXPECT_FALSE(opzione);
    EXPECT_EQ(bersaglio.pixmap().toImage(), spento.toImage());
}

TEST(DisponiPulsanti, CentresTheButtonsAtTheBottom) {
    QWidget form;
    form.resize(400, 300);
    QPushButton a(&form), b(&form), c(&form);
    for (QPushButton* p : {&a, &b, &c}) p->resize(80, 24);
    QLabel immagine(&form);
    immagine.resize(16, 16);
    DisponiPulsanti(form, 3, &a, &b, &c, nullptr, &immagine);
    // gap round(80 / 8) = 10; row 2 x 10 + 3 x 80 = 260; left (400 - 260) / 2 = 70;
    // top 300 - round(1.1 x 24) = 300 - 26.
    EXPECT_EQ(a.geometry(), QRect(70, 274, 80, 24));
    EXPECT_EQ(b.geometry(), QRect(160, 274, 80, 24));
    EXPECT_EQ(c.geometry(), QRect(250, 274, 80, 24));
    EXPECT_EQ(immagine.geometry(), QRect(10, 278, 16, 16));
}

// A form narrower than the row and its picture widens: the row stays centred
// and clear of the picture (gap 10 at both ends, picture 16 at left 10).
TEST(DisponiPulsanti, WidensANarrowFormSoTheRowClearsThePicture) {
    QWidget form;
    form.setFixedSize(300, 200);
    QPushButton a(&form), b(&form), c(&form), d(&form);
    for (QPushButton* p : {&a, &b, &c, &d}) p->resize(80, 24);
    QLabel immagine(&form);
    immagine.resize(16, 16);
    DisponiPulsanti(form, 4, &a, &b, &c, &d, &immagine);
    // row 3 x 10 + 4 x 80 = 350; form 350 + 2 x (10 + 10 + 16) = 422, still fixed.
    EXPECT_EQ(form.width(), 422);
    EXPECT_EQ(form.minimumWidth(), 422);
    EXPECT_EQ(form.maximumWidth(), 422);
    EXPECT_EQ(a.x(), 36);
    EXPECT_GT(a.x(), immagine.geometry().right());
    EXPECT_LE(d.geometry().right(), form.width() - 1);
}

TEST(DisponiInRiga, FlowsControlsAndSkipsHiddenOnes) {
    QWidget form;
    QLabel a(&form), b(&form), c(&form);
    a.resize(50, 20);
    b.resize(50, 20);
    c.resize(40, 10);
    c.hide();
    // 100 + 50 + 1 is not less than 150: a new row.
    int x = 100, y = 30;
    DisponiInRiga(x, y, 150, a);
    EXPECT_EQ(a.geometry(), QRect(1, 31, 50, 20));
    EXPECT_EQ(x, 51);
    EXPECT_EQ(y, 51);
    // Fits: on the running line, bottom on y.
    DisponiInRiga(x, y, 150, b);
    EXPECT_EQ(b.geometry(), QRect(52, 31, 50, 20));
    EXPECT_EQ(x, 102);
    EXPECT_EQ(y, 51);
    DisponiInRiga(x, y, 150, c);
    EXPECT_EQ(x, 102);
    EXPECT_EQ(y, 51);
}

TEST(ApriPresso, AWindowOpenedAtTheCursorStaysWholeOnTheScreen) {
    QDialog d;
    d.resize(300, 200);
    const QRect area = d.screen()->availableGeometry();
    const auto intera = [&] { return area.contains(d.frameGeometry()); };
    // Near the bottom right corner: moved back, whole.
    ApriPresso(d, area.bottomRight() - QPoint(10, 10));
    d.show();
    QTest::qWait(1);
    EXPECT_TRUE(intera()) << d.frameGeometry().x() << " " << d.frameGeometry().y();
    // Growing while shown (rows inserted) keeps it whole.
    d.resize(320, area.height() - 50);
    QTest::qWait(1);
    EXPECT_TRUE(intera()) << d.frameGeometry().y() << " " << d.frameGeometry().height();
    d.hide();
    // Where it fits it opens at the point itself.
    d.resize(300, 200);
    const QPoint centro = area.center() - QPoint(150, 100);
    ApriPresso(d, centro);
    d.show();
    QTest::qWait(1);
    EXPECT_EQ(d.pos(), centro);
}

TEST(RiempiPuntini, AddsDotsWhileTheTextStaysNarrower) {
    const QFontMetrics m(QApplication::font());
    for (int larghezza : {0, 40, 200, 333}) {
        const QString t = RiempiPuntini("Luce", larghezza, m);
        ASSERT_TRUE(t.startsWith("Luce "));
        EXPECT_EQ(t.mid(5), QString(t.size() - 5, '.'));
        if (t.size() > 5) {
            EXPECT_LT(m.horizontalAdvance(t), larghezza);
        }
        EXPECT_GE(m.horizontalAdvance(t + '.'), larghezza);
    }
}

}  // namespace
}  // namespace suite
