// The framing commands of the input views in the beam program's main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <cmath>
#include <memory>

#include "kolv/gui/InputKOLV.h"
#include "tests/kolv/gui/finestra_test.h"
#include "tests/foundation/Supporto.h"

namespace kolv {
namespace {

class VisteTest : public test::FinestraInputTest {
protected:
    void SetUp() override {
        FinestraInputTest::SetUp();
        TraveSuDueAppoggi();
    }
    FinestraVista& Finestra(int v) { return finestra->StatoViste.Finestra[static_cast<std::size_t>(v)]; }
};

TEST_F(VisteTest, ZoomExtentsFramesWhatTheActiveViewShows) {
    programma->stato.VistaAttiva = 2;
    finestra->Voce("ZoomEstensione1")->trigger();
    EXPECT_EQ(Finestra(2), (FinestraVista{0, 50, 120, 100}));
    EXPECT_NEAR(finestra->StatoViste.DimensioniSimboli[2][0], std::hypot(120, 100) / 100, 1e-12);
    programma->stato.VistaAttiva = 1;
    finestra->Voce("ZoomEstensione1")->trigger();
    // Support labels shown: the dimension levels 150 and -50 are taken in.
    EXPECT_EQ(Finestra(1), (FinestraVista{500, 50, 1000, 200}));
}

TEST_F(VisteTest, ZoomInOutPanAndPreviousOnTheActiveView) {
    programma->stato.VistaAttiva = 2;
    Comando("ZoomEstensione1");
    const FinestraVista estensione = Finestra(2);
    Comando("ZoomIn1");
    EXPECT_NEAR(Finestra(2).width, 120 / 1.1, 1e-9);
    Comando("ZoomOut1");
    EXPECT_NEAR(Finestra(2).width / 120, 1, 1e-12);
    EXPECT_EQ(Finestra(2).cx, estensione.cx);

    // Pan north moves the centre by a tenth of the visible height.
    const double cy = Finestra(2).cy;
    const FinestraVista vista1 = Finestra(1);
    // The pan items are hidden from the menu; their command still works.
    EXPECT_TRUE(finestra->ComandoVisteInput("PanNord1"));
    EXPECT_GT(Finestra(2).cy, cy);
    // The paint box shows the window at a fill factor of 0.8 or less.
    EXPECT_GE(Finestra(2).cy - cy, Finestra(2).height / 10 / 0.8 - 1e-9);
    EXPECT_EQ(Finestra(1), vista1);  // other views untouched

    // Zoom previous walks back through the filed windows.
    EXPECT_TRUE(finestra->Voce("ZoomPrecedente1")->isEnabled());
    Comando("ZoomPrecedente1");
    EXPECT_DOUBLE_EQ(Finestra(2).cy, cy);
    EXPECT_NEAR(Finestra(2).width / 120, 1, 1e-12);
    Comando("ZoomPrecedente1");  // before zoom out
    EXPECT_NEAR(Finestra(2).width, 120 / 1.1, 1e-9);
    Comando("ZoomPrecedente1");  // before zoom in: the extents
    EXPECT_EQ(Finestra(2), estensione);
}

TEST_F(VisteTest, EmptyProjectFramesTheGridArea) {
    programma->progetto.EstensioniModello = {0, 1e30, -1e30, 1e30, -1e30, 1e30, -1e30};
    programma->impostazioni.GriglieGrafici[2] = {-100, -50, 100, 150, 10, true};
    programma->stato.VistaAttiva = 2;
    Comando("ZoomEstensione1");
    EXPECT_EQ(Finestra(2), (FinestraVista{0, 50, 200, 200}));
}

TEST_F(VisteTest, VisibilityItemsFlipTheirOptionsAndTickAsTheMenuOpens) {
    auto& o = programma->progetto.OpzioniVistaInput;
    const bool griglia = o.Griglia2;
    Comando("Griglia2");
    EXPECT_EQ(o.Griglia2, !griglia);
    emit finestra->Voce("Sezionetrasversale2")->menu()->aboutToShow();
    EXPECT_TRUE(finestra->Voce("Griglia2")->isCheckable());
    EXPECT_EQ(finestra->Voce("Griglia2")->isChecked(), !griglia);

    programma->progetto.NCaviB = 0;
    emit finestra->Voce("Sezionelongitudinale2")->menu()->aboutToShow();
    EXPECT_FALSE(finestra->Voce("Cavipostesi2")->isEnabled());
}

TEST_F(VisteTest, ZoomWindowAndPanSetCursorPopupAndButton) {
    programma->stato.VistaAttiva = 2;
    QWidget* box = finestra->PaintBox2;
    Comando("ZoomWindow1");
    EXPECT_EQ(finestra->StatoViste.StatoZoomPan[2].Code(), 1);
    EXPECT_EQ(box->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(box->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_TRUE(finestra->ComandoVisteInput("Pan1"));
    EXPECT_EQ(finestra->StatoViste.StatoZoomPan[2].Code(), 5);
    EXPECT_FALSE(finestra->Voce("ZoomWindow1")->isEnabled());
    EXPECT_TRUE(finestra->ComandoVisteInput("Pan1"));
    EXPECT_EQ(box->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(finestra->Voce("ZoomWindow1")->isEnabled());
    Comando("ZoomWindow1");  // cancels the armed zoom window
    EXPECT_EQ(finestra->StatoViste.StatoZoomPan[2].Code(), 0);
    EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(box->contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST_F(VisteTest, PhaseItemsSwitchTheInstantShown) {
    ProgettoKOLV& p = programma->progetto;
    p.IstanteFase1Visualizzato = 2;
    p.IstanteFase2Visualizzato = 7;
    EXPECT_TRUE(finestra->ComandoVisteInput("VisualizzaFase11"));
    EXPECT_EQ(p.FaseVisualizzata, 1);
    EXPECT_EQ(programma->stato.IstanteVisualizzato, 2);
    emit finestra->Voce("Visualizza1")->menu()->aboutToShow();
    EXPECT_TRUE(finestra->Voce("VisualizzaFase11")->isChecked());
    EXPECT_FALSE(finestra->Voce("VisualizzaFase21")->isChecked());
    EXPECT_TRUE(finestra->ComandoVisteInput("VisualizzaFase21"));
    EXPECT_EQ(programma->stato.IstanteVisualizzato, 7);
}

}  // namespace
}  // namespace kolv
