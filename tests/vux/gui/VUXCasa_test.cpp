/*
 * Steps the launcher's notice popup through its life by calling its timer slot by hand. Prepara
 * saves the bar's position, builds bar and popup, feeds the reply to the reader and sets
 * StatoTelCasa to 2; the next tick shows the popup in state 3. Ten ticks unroll it to state 4,
 * closing moves it to 6, and ten more fold it away to 7. A ticked check box at closing stores the
 * dismissal in the global settings.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "foundation/Initiera.h"
#include "tests/foundation/Supporto.h"
#include "vux/core/Configurazione.h"
#include "vux/gui/VUXCasa.h"
#include "vux/gui/VUXunit.h"

namespace vux {
namespace {

using suite::Impostazioni;

class PopupTest : public ::testing::Test {
protected:
    void SetUp() override { suite::test::AzzeraImpostazioni(); }

    // A bar at `posizione` and its popup holding a reply already read.
    void Prepara(QPoint posizione, const char* risposta) {
        Impostazioni().PosizioneBarra = {posizione.x(), posizione.y()};
        // The bar takes its position from the settings file, so the file must be written before
        // the bar is built.
        ASSERT_EQ(ScriviConfigurazione(""), 0);
        barra = std::make_unique<TfrmVUX>();
        barra->show();
        popup = std::make_unique<TfrmTelCasaVUX>(barra.get());
        popup->PreparaLettura();
        popup->Lettura->Aggiungi(risposta);
        popup->StatoTelCasa = 2;
        popup->Timer1Timer();  // shows the popup
        ASSERT_TRUE(popup->isVisible());
    }
    void Tick(int n) {
        for (int i = 0; i < n; ++i) popup->Timer1Timer();
    }

    suite::test::CartellaTemporanea cartella_;
    suite::test::MessaggiRegistrati messaggi;
    // The popup is built on the bar, so it is declared after it: members are destroyed in reverse
    // order and the popup goes first.
    std::unique_ptr<TfrmVUX> barra;
    std::unique_ptr<TfrmTelCasaVUX> popup;
};

constexpr const char* Versione = "VUX 9.0 beta Nuova versione\r\n";

TEST_F(PopupTest, UnrollsDownwardBelowTheBar) {
    Prepara({100, 30}, Versione);
    EXPECT_EQ(popup->Direzione, 1);
    // The bar is 48 pixels high, so its lower edge is at 30 + 48 = 78.
    EXPECT_EQ(popup->pos(), QPoint(100, 78));
    EXPECT_TRUE(popup->RegioneTelCasa.isEmpty());
    EXPECT_EQ(popup->StatoTelCasa, 3);
    EXPECT_EQ(popup->Timer1->interval(), 60);
    EXPECT_EQ(popup->Label1->text(), "E' ora disponibile VUX 9.0");
    EXPECT_EQ(popup->Label2->text(), "Nuova versione");
    // The bar's menu now offers the download, and so does the popup.
    EXPECT_TRUE(barra->Scaricanuovaversione1->isVisible());
    EXPECT_TRUE(popup->Label3->isVisibleTo(popup.get()));
    Tick(3);
    EXPECT_EQ(popup->RegioneTelCasa, QRect(0, 0, 444, 94));  // 314 x 3/10 = 94.2
    EXPECT_EQ(popup->mask().boundingRect(), QRect(0, 0, 444, 94));
    Tick(7);
    EXPECT_EQ(popup->RegioneTelCasa, QRect(0, 0, 444, 314));
    EXPECT_EQ(popup->StatoTelCasa, 4);
    EXPECT_EQ(popup->Timer1->interval(), 15);
}

TEST_F(PopupTest, UnrollsUpwardAboveABarNearTheBottom) {
    const int schermo = QGuiApplication::primaryScreen()->geometry().height();
    Prepara({100, schermo - 100}, "VUX 8.3 x\r\nn1 Notizia\r\n");
    EXPECT_EQ(popup->Direzione, -1);
    // The popup is 314 pixels high and ends where the bar begins.
    EXPECT_EQ(popup->pos(), QPoint(100, schermo - 100 - 314));
    EXPECT_LT(popup->Image2->y(), 20);  // the close picture at the top edge
    EXPECT_EQ(popup->Label1->text(), "Informazioni per gli utenti:");
    EXPECT_FALSE(barra->Scaricanuovaversione1->isVisible());
    EXPECT_FALSE(popup->Label3->isVisibleTo(popup.get()));
    Tick(1);
    // Upward, the strip grows from the popup's lower edge: 314 / 10 gives 31, and 314 - 31 = 283
    // is its top.
    EXPECT_EQ(popup->RegioneTelCasa, QRect(0, 283, 444, 31));
    Tick(4);
    EXPECT_EQ(popup->RegioneTelCasa, QRect(0, 157, 444, 157));
}

TEST_F(PopupTest, ClosingIsRefusedWhileUnrollingAndFoldsOnceShown) {
    Prepara({100, 30}, Versione);
    Tick(2);
    // The refused close does not disturb the unrolling: the 2 ticks before it and the 8 after it
    // make the full ten.
    popup->close();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->StatoTelCasa, 3);
    Tick(8);
    ASSERT_EQ(popup->StatoTelCasa, 4);

    popup->CheckBox1->setChecked(true);
    popup->close();
    EXPECT_EQ(popup->StatoTelCasa, 6);
    EXPECT_EQ(popup->Timer1->interval(), 60);
    EXPECT_FALSE(popup->CheckBox1->isEnabled());
    EXPECT_EQ(Impostazioni().StatoAvvisi.Valore1, 9);
    EXPECT_EQ(Impostazioni().StatoAvvisi.Valore2, 0);
    EXPECT_EQ(Impostazioni().StatoAvvisi.Testo1, "beta");
    for (int passo = 1; passo <= 9; ++passo) {
        Tick(1);
        EXPECT_TRUE(popup->isVisible()) << passo;
        // Adding 0.5 before the cast rounds to the nearest pixel: the first step leaves 314 x 9 /
        // 10 = 282.6, so 283.
        EXPECT_EQ(popup->RegioneTelCasa.height(), static_cast<int>(314 * (10 - passo) / 10.0 + 0.5)) << passo;
    }
    Tick(1);
    EXPECT_EQ(popup->StatoTelCasa, 7);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(PopupTest, DismissedNewsIsStored) {
    // Version 8.3 is not newer, so the popup shows the news and its label n5 goes to Testo2, while
    // the version's Valore1 stays 0.
    Prepara({100, 30}, "VUX 8.3 x\r\nn5 Notizia\r\n");
    Tick(10);
    popup->CheckBox1->setChecked(true);
    popup->close();
    EXPECT_EQ(Impostazioni().StatoAvvisi.Testo2, "n5");
    EXPECT_EQ(Impostazioni().StatoAvvisi.Valore1, 0);
}

}  // namespace
}  // namespace vux
