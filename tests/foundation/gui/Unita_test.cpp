#include "foundation/gui/Unita.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>
#include <QFontMetrics>
#include <QStyle>
#include <gtest/gtest.h>

#include "foundation/GeneralProc.h"
#include "foundation/Numeri.h"
#include "foundation/Unita.h"
#include "tests/foundation/Supporto.h"

namespace suite {
namespace {

class FrmUnitaTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::AzzeraImpostazioni();
        // Length: m (100 cm each) and mm (0.1 cm each); force: kN (1000 N each).
        TabellaUnita& l = imp.Unita[Lunghezza];
        l.N = 2;
        l.Nomi[1] = "m";
        l.Fattori[1] = 0.01;
        l.Nomi[2] = "mm";
        l.Fattori[2] = 10;
        TabellaUnita& f = imp.Unita[Forza];
        f.N = 1;
        f.Nomi[1] = "kN";
        f.Fattori[1] = 0.001;
        ImpostaUnitaCorrenti();
    }
    void TearDown() override { ImpostaSeparatoreDecimale('.'); }

    template <class T>
    static T* Figlio(QWidget& w, const QString& nome) {
        T* c = w.findChild<T*>(nome);
        EXPECT_NE(c, nullptr) << nome.toStdString();
        return c;
    }
    static QRadioButton* Radio(QWidget& w, int tipo, int pulsante) {
        return Figlio<QRadioButton>(w, QString("RadioButton%1_%2").arg(tipo).arg(pulsante));
    }
    static QLabel* Etichetta(QWidget& w, int tipo, int pulsante) {
        return Figlio<QLabel>(w, QString("Label%1_%2").arg(tipo).arg(pulsante));
    }
    // Shows the dialog, makes the choices, and closes it with the given button.
    void Scegli(TfrmUnita& d, std::initializer_list<std::pair<int, int>> scelte, const char* pulsante) {
        d.show();
        auto* pagine = Figlio<QTabWidget>(d, "PageControl1");
        for (auto [tipo, n] : scelte) {
            pagine->setCurrentIndex(tipo);
            QTest::mouseClick(Radio(d, tipo, n), Qt::LeftButton);
        }
        if (std::string(pulsante) == "Esc")
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            QTest::mouseClick(Figlio<QPushButton>(d, pulsante), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    }

    test::MessaggiRegistrati messaggi;
    ImpostazioniSuite& imp = Impostazioni();
};

// A program with lengths only (the steel archive) narrows the dialog to one
// tab; its caption still fits the title bar whole, in bold, beside the bar's
// icon and three buttons about as wide as the bar is high.
TEST_F(FrmUnitaTest, OneTabLeavesTheWholeCaptionRoomInTheTitleBar) {
    imp.UnitaNonUsate = 62;
    TfrmUnita d;
    d.show();
    QFont titolo = d.font();
    titolo.setBold(true);
    const int barra = d.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &d);
    EXPECT_GE(d.width(), QFontMetrics(titolo).horizontalAdvance(d.windowTitle()) + 4 * barra + 20)
        << "title bar " << barra << ", dialog " << d.width();
}

TEST_F(FrmUnitaTest, ShowsEveryUnitWithItsFactor) {
    TfrmUnita d;
    d.show();
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8(" Unità di misura"));
    EXPECT_EQ(Figlio<QPushButton>(d, "Button1")->text(), "Ok");
    EXPECT_EQ(Figlio<QPushButton>(d, "Button2")->text(), "Annulla");
    auto* pagine = Figlio<QTabWidget>(d, "PageControl1");
    const char* titoli[] = {"Lunghezza", "Massa", "Forza", "Pressione", "Temperatura", "Angolo"};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(pagine->tabText(k), titoli[k]);
    EXPECT_EQ(Radio(d, 0, 1)->text(), "[cm]");
    EXPECT_EQ(Etichetta(d, 0, 1)->text(), "k= 1  (standard)");
    EXPECT_EQ(Radio(d, 0, 2)->text(), "[m]");
    EXPECT_EQ(Etichetta(d, 0, 2)->text(), "k=0.010000");
    EXPECT_EQ(Radio(d, 0, 3)->text(), "[mm]");
    EXPECT_EQ(Etichetta(d, 0, 3)->text(), "k=10.000000");
    EXPECT_TRUE(Radio(d, 0, 1)->isChecked());
    // Only as many buttons as units.
    pagine->setCurrentIndex(0);
    EXPECT_TRUE(Radio(d, 0, 3)->isVisible());
    for (int j = 4; j <= 7; ++j) {
        EXPECT_FALSE(Radio(d, 0, j)->isVisible()) << j;
        EXPECT_FALSE(Etichetta(d, 0, j)->isVisible()) << j;
    }
    // A kind with no alternatives shows its base unit alone.
    pagine->setCurrentIndex(Massa);
    EXPECT_EQ(Radio(d, Massa, 1)->text(), "[Kg]");
    EXPECT_EQ(Etichetta(d, Massa, 1)->text(), "k= 1  (standard)");
    EXPECT_TRUE(Radio(d, Massa, 1)->isVisible());
    EXPECT_FALSE(Radio(d, Massa, 2)->isVisible());
    EXPECT_EQ(pagine->count(), 6);
}

TEST_F(FrmUnitaTest, FactorsUseTheSystemDecimalSeparator) {
    ImpostaSeparatoreDecimale(',');
    TfrmUnita d;
    EXPECT_EQ(Etichetta(d, Forza, 2)->text(), "k=0,001000");
}

TEST_F(FrmUnitaTest, ConfirmingLeavesTheRatiosOfOldToNewUnits) {
    TfrmUnita d;
    Scegli(d, {{Lunghezza, 2}}, "Button1");
    EXPECT_TRUE(Condivisi().EsitoOK);
    EXPECT_EQ(imp.NomiUnita[Lunghezza], "m");
    EXPECT_DOUBLE_EQ(imp.FattoriUnita[Lunghezza], 0.01);
    EXPECT_EQ(imp.NomiUnita[Forza], "N");
    EXPECT_DOUBLE_EQ(imp.FattoriUnita[Forza], 1);
    for (int k : {Massa, Pressione, Temperatura, Angolo}) EXPECT_EQ(imp.FattoriUnita[k], 1);

    // The caller converts the materials with the ratios: N/cm2 to N/m2, N/cm3 to N/m3.
    const auto base = imp.MaterialiBase;
    ScalaCostantiMateriali();
    EXPECT_DOUBLE_EQ(imp.MaterialiBase[1].E, base[1].E * 1e4);
    EXPECT_DOUBLE_EQ(imp.MaterialiBase[1].Peso, base[1].Peso * 1e6);

    // Back from m to cm and from N to kN at once: ratios 100 and 0.001.
    Scegli(d, {{Lunghezza, 1}, {Forza, 2}}, "Button1");
    EXPECT_EQ(imp.NomiUnita[Lunghezza], "cm");
    EXPECT_DOUBLE_EQ(imp.FattoriUnita[Lunghezza], 100);
    EXPECT_EQ(imp.NomiUnita[Forza], "kN");
    EXPECT_DOUBLE_EQ(imp.FattoriUnita[Forza], 0.001);

    // From mm to m: 0.01 / 10.
    imp.NomiUnita[Lunghezza] = "mm";
    Scegli(d, {{Lunghezza, 2}}, "Button1");
    EXPECT_DOUBLE_EQ(imp.FattoriUnita[Lunghezza], 0.001);
    // Recomputed, the factors are those of the current units again.
    ImpostaUnitaCorrenti();
    EXPECT_DOUBLE_EQ(imp.FattoriUnita[Lunghezza], 0.01);
    EXPECT_DOUBLE_EQ(imp.FattoriUnita[Forza], 0.001);
}

TEST_F(FrmUnitaTest, CancelEscapeAndCloseChangeNothing) {
    for (const char* modo : {"Button2", "Esc", "close"}) {
        SetUp();
        imp.FattoriUnita = {2, 3, 4, 5, 6, 7};  // ratios a caller left there
        const auto nomi = imp.NomiUnita;
        const auto fattori = imp.FattoriUnita;
        TfrmUnita d;
        if (std::string(modo) == "close") {
            d.show();
            QTest::mouseClick(Radio(d, Lunghezza, 2), Qt::LeftButton);
            d.close();
        } else {
            Scegli(d, {{Lunghezza, 2}, {Forza, 2}}, modo);
        }
        EXPECT_FALSE(Condivisi().EsitoOK) << modo;
        EXPECT_EQ(imp.NomiUnita, nomi) << modo;
        EXPECT_EQ(imp.FattoriUnita, fattori) << modo;
    }
}

TEST_F(FrmUnitaTest, UnusedKindsHaveNoTab) {
    imp.UnitaNonUsate = 26;  // mass, pressure, temperature
    imp.NomiUnita[Lunghezza] = "m";
    TfrmUnita d;
    auto* pagine = Figlio<QTabWidget>(d, "PageControl1");
    EXPECT_EQ(pagine->currentIndex(), Lunghezza);
    const bool visibili[] = {true, false, true, false, false, true};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(pagine->isTabVisible(k), visibili[k]) << k;
    Scegli(d, {{Forza, 2}}, "Button1");
    EXPECT_EQ(imp.NomiUnita[Lunghezza], "m");
    EXPECT_DOUBLE_EQ(imp.FattoriUnita[Lunghezza], 1);
    EXPECT_DOUBLE_EQ(imp.FattoriUnita[Forza], 0.001);
}

TEST_F(FrmUnitaTest, PageChosenByTheCallerIsShownFirst) {
    TfrmUnita d;
    auto* pagine = Figlio<QTabWidget>(d, "PageControl1");
    EXPECT_EQ(pagine->currentIndex(), Lunghezza);
    imp.PaginaUnita = 3;
    d.show();
    EXPECT_EQ(pagine->currentIndex(), Forza);
    d.hide();
    pagine->setCurrentIndex(Angolo);
    imp.PaginaUnita = 0;  // keep the tab shown last
    d.show();
    EXPECT_EQ(pagine->currentIndex(), Angolo);
}

TEST_F(FrmUnitaTest, ShowingChecksTheCurrentUnits) {
    TfrmUnita d;
    imp.NomiUnita[Lunghezza] = "mm";
    imp.NomiUnita[Forza] = "kN";
    d.show();
    EXPECT_TRUE(Radio(d, Lunghezza, 3)->isChecked());
    EXPECT_TRUE(Radio(d, Forza, 2)->isChecked());
    EXPECT_TRUE(Radio(d, Massa, 1)->isChecked());
}

TEST_F(FrmUnitaTest, TextsAreTranslatedOrNeverWithIdZero) {
    imp.TabellaTraduzione.assign(20, "");
    imp.TabellaTraduzione[10] = "Units of measure";
    imp.TabellaTraduzione[11] = "OK";
    imp.TabellaTraduzione[18] = "Length";
    TfrmUnita tradotto;
    EXPECT_EQ(tradotto.windowTitle(), " Units of measure");
    EXPECT_EQ(Figlio<QPushButton>(tradotto, "Button1")->text(), "OK");
    EXPECT_EQ(Figlio<QTabWidget>(tradotto, "PageControl1")->tabText(0), "Length");
    TfrmUnita senzaId(nullptr, true);
    EXPECT_EQ(senzaId.windowTitle(), QString::fromUtf8(" >0000Unità di misura<"));
    imp.TabellaTraduzione.clear();
    TfrmUnita italiano(nullptr, true);
    EXPECT_EQ(Figlio<QTabWidget>(italiano, "PageControl1")->tabText(0), "Lunghezza");
}

// At its default size the dialog shows every tab of the kinds the program
// uses, whole, with no scroll arrows: each kind is one click away.
TEST_F(FrmUnitaTest, DefaultSizeShowsEveryTabWhole) {
    for (const int nonUsate : {0, 1 << Temperatura}) {
        imp.UnitaNonUsate = nonUsate;
        TfrmUnita d;
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        QTabBar* barra = Figlio<QTabWidget>(d, "PageControl1")->tabBar();
        int visibili = 0;
        for (int k = 0; k < NumeroTipiUnita; ++k) {
            if (!barra->isTabVisible(k)) continue;
            ++visibili;
            EXPECT_TRUE(barra->rect().contains(barra->tabRect(k))) << k;
        }
        EXPECT_EQ(visibili, nonUsate ? 5 : 6);
        for (QWidget* freccia : barra->findChildren<QToolButton*>()) EXPECT_FALSE(freccia->isVisible());
    }
}

}  // namespace
}  // namespace suite
