// The mouse in the input views of the beam program's main window, driven by
// synthetic mouse events on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "kolv/gui/InputKOLV.h"
#include "kolv/gui/Sposta.h"
#include "tests/kolv/gui/finestra_test.h"
#include "tests/support/DipintoFresco.h"

namespace kolv {
namespace {

// Feeds mouse events to three input views whose windows are known, then checks project data, the
// tool code, the beeps and the repaints. A pixel becomes a world point through the window of its
// view, so a test moves the mouse first, keeps the point this returns, and uses it to work out
// what a click or drag must have written. Tools run as a state machine on numeric codes: setting a
// code arms a tool, and clicks step it on, back or to 0. The second fixture below builds on this
// one for menu commands, adding a count of the draws in each view.
class MouseTest : public test::FinestraInputTest {
protected:
    void SetUp() override {
        FinestraInputTest::SetUp();
        TraveSuDueAppoggi();
        programma->impostazioni.PassoSnap = 0;
        programma->impostazioni.DimensioneMirino = 20;
        for (int v = 1; v <= 3; ++v) {
            // Centre x 500 and width 1200 put the view at about -100 to 1100. The supports test
            // can therefore reach x = 0, and the marker test can go past x = 1000, without
            // changing the window.
            finestra->StatoViste.Finestra[static_cast<std::size_t>(v)] = {500, 50, 1200, 400};
            finestra->RidisegnaPaintBox(v);
            // repaint() paints at once, while update() would wait for the event loop. Tests turn
            // pixels into world points right after this, so the new window has to be in force
            // already.
            finestra->PaintBox(v)->repaint();
        }
        // Replaces the recalculation with a counter, so a test can tell an edit that asks for new
        // results from one that merely redraws or marks the project unsaved.
        finestra->AggiornaCalcoloSeam = [this] { ++ricalcoli; };
    }
    suite::GraphView* Box(int v) { return finestra->PaintBox(v); }
    /// Moves the mouse to pixel p of view v and returns the world point there.
    PuntoVista Muovi(int v, QPoint p, Qt::MouseButtons tenuti = Qt::NoButton,
                     Qt::KeyboardModifiers tasti = Qt::NoModifier) {
        // Built by hand so that a test can choose the held buttons and the modifiers. For a move
        // Qt expects NoButton as the button that caused the event; the held ones go in the next
        // argument. sendEvent delivers before it returns, so the point read below is already the
        // new one.
        QMouseEvent e(QEvent::MouseMove, QPointF(p), Box(v)->mapToGlobal(QPointF(p)), Qt::NoButton, tenuti, tasti);
        QApplication::sendEvent(Box(v), &e);
        return finestra->Strumenti.PuntoMouseInput;
    }
    void Premi(int v, QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers tasti = Qt::NoModifier) {
        QTest::mousePress(Box(v), b, tasti, p);
    }
    void Rilascia(int v, QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(Box(v), b, {}, p); }
    int Codice() const { return finestra->Strumenti.StrumentoCorrente; }
    // One number carries two states. Masked with 3 it gives the stage of the zoom window: 1 waits
    // for the first corner, 2 for the second. Masked with 4 it tells whether a pan is under way. 0
    // means neither.
    int ZoomPan(int v) { return finestra->StatoViste.StatoZoomPan[static_cast<std::size_t>(v)].Code(); }

    // googletest builds a new fixture object for each test, so the count starts from 0 every time.
    int ricalcoli = 0;
};

TEST_F(MouseTest, AClickOnAViewOtherThanTheToolsOnlyBeeps) {
    finestra->ImpostaStrumento(3);
    programma->stato.VistaAttiva = 2;
    // Beeps are compared with the count just before the click, so any earlier ones do not matter.
    const int bip = messaggi.bip;
    Muovi(1, {100, 60});
    Premi(1, {100, 60});
    EXPECT_EQ(messaggi.bip, bip + 1);
    // The refused click must leave no trace: the active view stays 2 and the armed tool stays 3.
    EXPECT_EQ(programma->stato.VistaAttiva, 2);
    EXPECT_EQ(Codice(), 3);
}

TEST_F(MouseTest, ZoomWindowCornersRightStepsBackMiddleBeeps) {
    programma->stato.VistaAttiva = 1;
    finestra->Voce("ZoomWindow1")->trigger();
    ASSERT_EQ(ZoomPan(1) & 3, 1);
    // This point stays valid for the second attempt below: the window does not change until the
    // zoom is complete, so pixel (60, 40) gives the same world point again.
    const PuntoVista a = Muovi(1, {60, 40});
    Premi(1, {60, 40});
    EXPECT_EQ(ZoomPan(1) & 3, 2);
    Muovi(1, {90, 70});
    Premi(1, {90, 70}, Qt::RightButton);
    // The right button drops the first corner, 2 back to 1, and leaves the command armed; it does
    // not cancel the zoom.
    EXPECT_EQ(ZoomPan(1) & 3, 1);
    const int bip = messaggi.bip;
    Premi(1, {90, 70}, Qt::MiddleButton);
    EXPECT_EQ(messaggi.bip, bip + 1);
    // A click takes the point the last mouse move left.
    Muovi(1, {60, 40});
    Premi(1, {60, 40});
    const PuntoVista b = Muovi(1, {160, 100});
    Premi(1, {160, 100});
    // Compared without a mask: once the second corner is taken, neither a zoom stage nor a pan may
    // be left.
    EXPECT_EQ(ZoomPan(1), 0);
    const FinestraVista& w = finestra->StatoViste.Finestra[1];
    // The new window is exactly the rectangle between the corners, with no margin and no fitting
    // to the shape of the box. The absolute value makes the order of the corners irrelevant.
    EXPECT_DOUBLE_EQ(w.width, std::abs(b.x - a.x));
    EXPECT_DOUBLE_EQ(w.height, std::abs(b.y - a.y));
    EXPECT_DOUBLE_EQ(w.cx, (a.x + b.x) / 2);
    EXPECT_DOUBLE_EQ(w.cy, (a.y + b.y) / 2);
    EXPECT_TRUE(finestra->Voce("ZoomPrecedente1")->isEnabled());
}

// The band is moved in XOR on the picture, and the paint handler draws it
// from the tools' state: a picture that waits to be drawn again (a resize, a
// change elsewhere) must be drawn before the band moves, or the band is left
// where it was and the new one erased. Compared with a fresh paint of the same
// state, whatever the fonts draw.
TEST_F(MouseTest, TheBandOnScreenIsWhereAFreshPaintDrawsItAfterEachStep) {
    programma->stato.VistaAttiva = 1;
    finestra->Voce("ZoomWindow1")->trigger();
    // One mouse step: a move to p, followed by a press of b when premi is true. The text in what
    // goes into the trace, so a failure names its step.
    struct Passo {
        const char* what;
        QPoint p;
        bool premi;
        Qt::MouseButton b;
    };
    // The order matters, as each step starts from the state the previous one left. The sequence
    // covers a band that appears, moves twice, is removed by the right button and then starts
    // again from another corner.
    const Passo passi[] = {
        {"first corner", {60, 40}, true, Qt::LeftButton},
        {"band follows", {120, 80}, false, Qt::NoButton},
        {"band follows again", {150, 95}, false, Qt::NoButton},
        {"right drops the corner", {150, 95}, true, Qt::RightButton},
        {"first corner again", {70, 50}, true, Qt::LeftButton},
        {"band follows once more", {110, 60}, false, Qt::NoButton},
    };
    for (const Passo& passo : passi) {
        SCOPED_TRACE(passo.what);
        // The picture waits to be drawn again when the mouse acts.
        finestra->RidisegnaPaintBox(1);
        Muovi(1, passo.p);
        if (passo.premi) Premi(1, passo.p, passo.b);
        // Checked inside the loop, since an XOR error at one step could be hidden or cancelled by
        // a later one.
        const auto [visto, atteso] = suite::test::VistoEDipintoFresco(*Box(1));
        EXPECT_TRUE(visto == atteso);
    }
}

TEST_F(MouseTest, CtrlLeftPansTheSectionViewOnlyAndTheGrabbedPointStaysUnderTheCursor) {
    Muovi(1, {100, 60});
    Premi(1, {100, 60}, Qt::LeftButton, Qt::ControlModifier);
    // In view 1 the same gesture must not start a pan, so bit 4 stays clear.
    EXPECT_EQ(ZoomPan(1) & 4, 0);
    const PuntoVista presa = Muovi(2, {100, 60});
    Premi(2, {100, 60}, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(ZoomPan(2) & 4, 4);
    Muovi(2, {140, 90}, Qt::LeftButton, Qt::ControlModifier);
    // The drag has changed the window; painting now makes the next conversion from pixel to world
    // use it.
    Box(2)->repaint();
    // The point under the cursor is the one grabbed.
    const PuntoVista sotto = Muovi(2, {140, 90});
    // The relative part covers rounding at large coordinates, the fixed 1e-9 the case of a
    // coordinate near 0. For x = 500 the tolerance is about 5e-4.
    EXPECT_NEAR(sotto.x, presa.x, 1e-6 * std::abs(presa.x) + 1e-9);
    EXPECT_NEAR(sotto.y, presa.y, 1e-6 * std::abs(presa.y) + 1e-9);
    Rilascia(2, {140, 90});
    EXPECT_EQ(ZoomPan(2) & 4, 0);
}

TEST_F(MouseTest, MarkerDragsStayWithinTheModelsExtents) {
    ProgettoKOLV& p = programma->progetto;
    finestra->ImpostaStrumento(11);
    finestra->Strumenti.VistaStrumento = 0;
    Muovi(1, {300, 60}, Qt::LeftButton);
    const double accettata = p.AscissaSezioneTrasversale;
    // The marker takes the snapped point. With the snap step at 0 from the set-up there is no grid
    // to round to.
    EXPECT_DOUBLE_EQ(accettata, finestra->Strumenti.PuntoMouseSnap.x);
    // Far right of the model: x beyond 1000 is refused.
    const PuntoVista fuori = Muovi(1, {Box(1)->width() - 2, 60}, Qt::LeftButton);
    ASSERT_GT(fuori.x, 1000);
    EXPECT_DOUBLE_EQ(p.AscissaSezioneTrasversale, accettata);
    Rilascia(1, {Box(1)->width() - 2, 60});
    // Letting go of the button ends the tool, which is why the next part has to arm code 11 again.
    EXPECT_EQ(Codice(), 0);

    finestra->ImpostaStrumento(11);
    // A window 200 wide centred on 0 reaches about 100 on each side, so the same view offers
    // positions both within the limit of 60 and beyond it.
    finestra->StatoViste.Finestra[2] = {0, 50, 200, 150};
    Box(2)->repaint();
    const PuntoVista dentro = Muovi(2, {Box(2)->width() / 2, 60}, Qt::LeftButton);
    ASSERT_LE(std::abs(dentro.x), 60);
    EXPECT_DOUBLE_EQ(p.PosizioneSezioneLongitudinale, dentro.x);
    const PuntoVista oltre = Muovi(2, {Box(2)->width() - 2, 60}, Qt::LeftButton);
    ASSERT_GT(oltre.x, 60);
    // A position out of range is ignored, not clamped: the marker keeps the last accepted value
    // and does not jump to 60.
    EXPECT_DOUBLE_EQ(p.PosizioneSezioneLongitudinale, dentro.x);
}

TEST_F(MouseTest, AMoveDragWritesTheDisplacementAndSnapsOntoSupportsUnlessCtrlAlone) {
    std::vector<std::pair<double, double>> scritti;
    int conferme = 0;
    // These two hooks stand in for the move dialog: one records each displacement the drag writes,
    // the other counts confirmations.
    finestra->ScriviSposta = [&](double a, double b) { scritti.emplace_back(a, b); };
    finestra->ConfermaSposta = [&] { ++conferme; };
    finestra->ImpostaStrumento(22);
    const PuntoVista ancora = Muovi(1, {200, 60});
    Premi(1, {200, 60});
    // The click that fixes the anchor appends a digit to the armed code, 22 to 221. From here
    // moves write displacements.
    ASSERT_EQ(Codice(), 221);
    EXPECT_EQ(finestra->Strumenti.PuntoAncora, ancora);
    const PuntoVista m = Muovi(1, {260, 90});
    ASSERT_FALSE(scritti.empty());
    EXPECT_DOUBLE_EQ(scritti.back().first, m.x - ancora.x);
    EXPECT_DOUBLE_EQ(scritti.back().second, m.y - ancora.y);
    // Near the support at x = 0 (within half the aperture, 10) the abscissa
    // jumps onto it; with Ctrl alone it follows the mouse.
    int px = 0;
    while (std::abs(Muovi(1, {px, 90}).x) > 5 && px < Box(1)->width()) ++px;
    // The scan above ends either near the support or at the edge of the box, and this tells the
    // two apart. Stopping within 5 leaves a clear margin inside the snap distance of 10.
    ASSERT_LT(std::abs(finestra->Strumenti.PuntoMouseInput.x), 5);
    // The snapped abscissa is exactly 0, so the displacement is 0 minus the anchor, whatever small
    // offset the mouse still has.
    EXPECT_DOUBLE_EQ(scritti.back().first, 0 - ancora.x);
    const PuntoVista libero = Muovi(1, {px, 80}, Qt::NoButton, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(scritti.back().first, libero.x - ancora.x);
    // Right click: back to the armed code; left click confirms.
    Premi(1, {px, 80}, Qt::RightButton);
    EXPECT_EQ(Codice(), 22);
    Premi(1, {px, 80});
    // Two clicks are needed for one confirmation: after the step back to 22 the first sets a new
    // anchor and the second confirms.
    Premi(1, {px, 80});
    EXPECT_EQ(conferme, 1);
}

TEST_F(MouseTest, LabelMovesAddTheDragOrWithTheRightButtonNothingButAlwaysNotify) {
    ProgettoKOLV& p = programma->progetto;
    p.NPref = 1;
    p.NBarreLongPref[1] = 1;
    auto& sp = p.EtichetteBarrePref[1][1].SpostamentoEtichetta[1];
    // Runs a whole label move and returns its start and end in world units. The order is
    // essential: the mouse goes to the start before code 72 is set, because the displacement
    // counts from where the mouse is at that moment, and the selection is filled once code 70 is
    // in force.
    const auto sposta = [&](Qt::MouseButton b, QPoint a, QPoint e) {
        finestra->ImpostaStrumento(7);
        finestra->Strumenti.VistaStrumento = 1;
        finestra->ImpostaStrumento(70);
        finestra->Strumenti.Selezione.Oggetti = {{700, 1}};
        const PuntoVista da = Muovi(1, a);
        finestra->ImpostaStrumento(72);
        const PuntoVista a2 = Muovi(1, e);
        Premi(1, e, b);
        return std::pair{da, a2};
    };
    programma->stato.DatiSalvati = true;
    sposta(Qt::RightButton, {100, 60}, {150, 80});
    // Ending with the right button leaves the offset at its default, yet the tool still closes and
    // the project is still marked unsaved.
    EXPECT_EQ(sp, (Offset2{}));
    EXPECT_EQ(Codice(), 0);
    EXPECT_FALSE(programma->stato.DatiSalvati);
    // Set again because the first run cleared it; otherwise the check after the second run would
    // pass without proving anything.
    programma->stato.DatiSalvati = true;
    const auto [da, a] = sposta(Qt::LeftButton, {100, 60}, {150, 80});
    EXPECT_DOUBLE_EQ(sp.DX, a.x - da.x);
    EXPECT_DOUBLE_EQ(sp.DY, a.y - da.y);
    EXPECT_FALSE(programma->stato.DatiSalvati);
    // Labels do not enter the results, so neither run may ask for a recalculation.
    EXPECT_EQ(ricalcoli, 0);
}

TEST_F(MouseTest, DraggingTheStartOfAStretchAlsoMovesTheEndOfThePreviousOne) {
    ProgettoKOLV& p = programma->progetto;
    GenerazioneCavo& gen = p.GenerazioneCavoB[0];
    gen.N = 2;
    // In these rows elements 1 and 2 are the start of the stretch and 4 and 5 its end. Stretch 1
    // ends at (400, 50), just where stretch 2 starts, and a drag must keep the two together or the
    // path would break.
    gen.Tratti[1].Values = {0, 0, 50, 0, 400, 50, 0, 10, 100};
    gen.Tratti[2].Values = {0, 400, 50, 0, 1000, 80, 0, 10, 100};
    gen.Tratti[2].Shape = 1;
    finestra->ImpostaStrumento(8);
    // Point 2 is the joint between the two stretches.
    finestra->Strumenti.PuntoControlloScelto = 2;
    finestra->ImpostaStrumento(81);
    const PuntoVista m = Muovi(1, {200, 70}, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(gen.Tratti[2].Values[1], m.x);
    EXPECT_DOUBLE_EQ(gen.Tratti[2].Values[2], m.y);
    EXPECT_DOUBLE_EQ(gen.Tratti[1].Values[4], m.x);
    EXPECT_DOUBLE_EQ(gen.Tratti[1].Values[5], m.y);
    // The scratch path is generated again and ends at the last stretch's end.
    const TracciatoCavo& t = p.TracciatoCavoB[0];
    // Stops the test before the last point is read if the path was not generated.
    ASSERT_GT(t.N, 2);
    EXPECT_DOUBLE_EQ(t.Points[t.N].X, 1000);
    Rilascia(1, {200, 70});
    // Releasing drops the last digit, 81 to 8, so the tool stays ready for another point.
    EXPECT_EQ(Codice(), 8);
}

TEST_F(MouseTest, StaticSchemeLabelOffsetsTurnIntoTheMemberAxes) {
    programma->stato.IstanteVisualizzato = 6;
    TdatiGOLP& t = ModelloSituazione(*programma, 6);
    t.NAste = 1;
    // The member's axis has cosine 0.8 and sine 0.6, which gives round numbers when the offset is
    // turned.
    t.CosAsta[1] = 0.8, t.SinAsta[1] = 0.6;
    t.NCarichiDistribuiti = 1;
    t.AstaCaricoDistribuito[1] = 1;
    t.NCarichiNodali = 1;
    // A code-0 click does nothing.
    Premi(3, {100, 60});
    EXPECT_EQ(Codice(), 0);
    EXPECT_EQ(t.DxEtichettaCaricoDistribuito[1], 0);
    finestra->ImpostaStrumento(7);
    finestra->Strumenti.VistaStrumento = 3;
    finestra->ImpostaStrumento(70);
    // Both a distributed load and a nodal load are selected, so a single click must move the two
    // labels, each by its own rule.
    finestra->Strumenti.Selezione.Oggetti = {{2, 1}, {4, 1}};
    finestra->ImpostaStrumento(72);
    // The click lands ten world units right of where the move started.
    const PuntoVista m = Muovi(3, {130, 60});
    // Written after code 72 and after the move, so nothing overwrites it before the click. The
    // world displacement is then exactly (10, 0).
    finestra->Strumenti.PuntoAncora = {m.x - 10, m.y};
    Premi(3, {130, 60});
    const TdatiGOLP& dopo = ModelloSituazione(*programma, 6);
    // Turned into the member's axes, (10, 0) becomes 10 * 0.8 = 8 along the member and -10 * 0.6 =
    // -6 across it. The nodal load belongs to no member and keeps (10, 0).
    EXPECT_NEAR(dopo.DxEtichettaCaricoDistribuito[1], 8, 1e-9);
    EXPECT_NEAR(dopo.DyEtichettaCaricoDistribuito[1], -6, 1e-9);
    EXPECT_NEAR(dopo.DxEtichettaCaricoNodale[1], 10, 1e-9);
    EXPECT_NEAR(dopo.DyEtichettaCaricoNodale[1], 0, 1e-9);
    EXPECT_EQ(Codice(), 0);
}

TEST_F(MouseTest, ASectionLabelMoveGoesToTheTendonNowAtThatPlace) {
    ProgettoKOLV& p = programma->progetto;
    p.NCaviB = 3;
    SezioneCorrente& s = finestra->VisteSezione().Sezione;
    s = {};
    // The section holds tendons 1 and 3, so place 2 in it belongs to tendon 3. The selection below
    // names the place, not the tendon.
    s.AggiungiCavo(1, 0, 0, 1, 1, 1);
    s.AggiungiCavo(3, 5, 0, 1, 1, 1);
    finestra->ImpostaStrumento(7);
    finestra->Strumenti.VistaStrumento = 2;
    finestra->ImpostaStrumento(70);
    finestra->Strumenti.Selezione.Oggetti = {{705, 2}};
    const PuntoVista da = Muovi(2, {100, 60});
    finestra->ImpostaStrumento(72);
    const PuntoVista a = Muovi(2, {130, 40});
    Premi(2, {130, 40});
    EXPECT_DOUBLE_EQ(p.EtichetteCaviB[3].SpostamentoEtichetta[2].DX, a.x - da.x);
    EXPECT_DOUBLE_EQ(p.EtichetteCaviB[3].SpostamentoEtichetta[2].DY, a.y - da.y);
    // Tendon 2 must stay untouched: it would have moved if the place had been taken for the tendon
    // number.
    EXPECT_EQ(p.EtichetteCaviB[2].SpostamentoEtichetta[2], (Offset2{}));
}

TEST_F(MouseTest, TheReadoutShowsTheSnappedCoordinatesOfTheView) {
    programma->impostazioni.PassoSnap = 10;
    programma->impostazioni.OpzioniMiscellanea.DecimaliLunghezze = 2;
    const PuntoVista m = Muovi(2, {100, 60});
    const auto* l5 = finestra->findChild<QLabel*>("Label5");
    const auto* l6 = finestra->findChild<QLabel*>("Label6");
    ASSERT_TRUE(l5 && l6);
    EXPECT_EQ(l5->text().left(2), "y=");
    // The returned point is not snapped, so the test rounds it to the step itself: 347.2 / 10
    // gives 34.72, which rounds to 35 and so to 350. The first two characters are the axis name
    // and the equals sign.
    EXPECT_NEAR(l5->text().mid(2).toDouble(), std::nearbyint(m.x / 10) * 10, 1e-9);
    EXPECT_NEAR(l6->text().mid(2).toDouble(), std::nearbyint(m.y / 10) * 10, 1e-9);
    Muovi(1, {100, 60});
    EXPECT_EQ(l5->text().left(2), "x=");
    // Far along a long beam the numbers take all their digits, and the tool
    // bar shows them whole.
    finestra->StatoViste.Finestra[1] = {-12000, -3000, 1200, 400};
    Box(1)->repaint();
    Muovi(1, {100, 60});
    // Eleven characters are "x=", a minus sign, five digits, the point and two decimals. This
    // makes sure the text is really the long one before its width is measured.
    ASSERT_EQ(l5->text().size(), 11) << l5->text().toStdString();
    for (const QLabel* l : {l5, l6}) {
        EXPECT_TRUE(l->isVisible()) << l->objectName().toStdString();
        // The visible region leaves out whatever a parent clips or a sibling covers, so it shows a
        // cut that the label's own size would hide.
        EXPECT_GE(l->visibleRegion().boundingRect().width(), l->fontMetrics().horizontalAdvance(l->text()))
            << l->text().toStdString() << " is cut off";
    }
}

TEST_F(MouseTest, TheZoomCornerOfAViewFramesItInAnimatedSteps) {
    // A clock of the test's own: each sleep moves it on, so every step is
    // on time and drawn.
    double t = 0;
    finestra->OrologioAnimazione.Millisecondi = [&t] { return t; };
    finestra->OrologioAnimazione.Dormi = [&t](double ms) { t += ms; };
    std::vector<FinestraVista> dipinte;
    std::vector<bool> rapide;
    // Takes the place of the drawing and notes, for each frame of view 1, the window in force and
    // whether quick drawing was on.
    finestra->DisegnaVistaInput = [&](int v, suite::GrafB&) {
        if (v != 1) return;
        dipinte.push_back(finestra->StatoViste.Finestra[1]);
        rapide.push_back(finestra->StatoViste.DisegnoRapido);
    };
    const FinestraVista prima = finestra->StatoViste.Finestra[1];
    const std::array<suite::PointD, 3> zoom = finestra->PulsantiAngoloViste[1].Zoom;
    // The mean of the three corners always lies inside a triangle, so the click hits the button
    // wherever the layout puts it.
    const QPoint dentro(static_cast<int>(std::lround((zoom[0].x + zoom[1].x + zoom[2].x) / 3)),
                        static_cast<int>(std::lround((zoom[0].y + zoom[1].y + zoom[2].y) / 3)));
    Muovi(1, dentro);
    // The move may have painted too; clearing here leaves just the frames caused by the click.
    dipinte.clear(), rapide.clear();
    Premi(1, dentro);
    const FinestraVista estensione = finestra->StatoViste.Finestra[1];
    ASSERT_EQ(dipinte.size(), 16u);
    // Each step a sixteenth of the way, drawn quickly but the last.
    for (std::size_t i = 0; i < 15; ++i) {
        // The first frame is already 1/16 of the way and the fifteenth is at 15/16. The start
        // window is not drawn again, and the sixteenth frame is the target itself.
        const double quota = (i + 1) / 16.0;
        EXPECT_NEAR(dipinte[i].cx, prima.cx + quota * (estensione.cx - prima.cx), 1e-6 * prima.width) << i;
        EXPECT_NEAR(dipinte[i].width, prima.width + quota * (estensione.width - prima.width), 1e-6 * prima.width) << i;
        EXPECT_TRUE(rapide[i]) << i;
    }
    // The last frame is compared exactly, not within a tolerance, so no rounding from the steps
    // may remain in the final window.
    EXPECT_EQ(dipinte.back(), estensione);
    EXPECT_FALSE(rapide.back());
    EXPECT_FALSE(finestra->StatoViste.DisegnoRapido);
    // The framing is the View menu's zoom to extents, and zoom previous goes
    // back to the window before it.
    ASSERT_EQ(programma->stato.VistaAttiva, 1);
    // Puts the starting window back by hand, so the menu command starts from the same place as the
    // click did.
    finestra->StatoViste.Finestra[1] = prima;
    Comando("ZoomEstensione1");
    EXPECT_EQ(finestra->StatoViste.Finestra[1], estensione);
    Comando("ZoomPrecedente1");
    // Two framings were made, the click and the command, both from the same window, so going back
    // twice must end there.
    Comando("ZoomPrecedente1");
    EXPECT_EQ(finestra->StatoViste.Finestra[1], prima);
}

// Adds to the mouse fixture a count of how often each view is really drawn, for commands that
// should redraw some views and leave others alone. The hook is installed after the base set-up, so
// the first paints are not counted.
class ComandiEditTest : public MouseTest {
protected:
    void SetUp() override {
        MouseTest::SetUp();
        finestra->DisegnaVistaInput = [this](int v, suite::GrafB&) { ++disegni[static_cast<std::size_t>(v)]; };
    }
    // Repaints first, so that draws still pending reach the counters, then returns them and starts
    // again from zero. Each call thus reports the draws since the last one. The index is the view
    // number, and element 0 stays 0.
    std::array<int, 4> Disegnate() {
        for (int v = 1; v <= 3; ++v) Box(v)->repaint();
        const std::array<int, 4> d = disegni;
        disegni = {};
        return d;
    }
    std::array<int, 4> disegni{};
};

TEST_F(ComandiEditTest, TheMenuOffersBarSelectionOnlyWithBarsInBothPartsAndNamesTheView) {
    ProgettoKOLV& p = programma->progetto;
    p.NPref = 1;
    // Bars in the cast part alone: the precast part has none yet, so bar selection has to stay
    // disabled.
    p.NBarreLongGetto = 2;
    programma->stato.VistaAttiva = 2;
    finestra->Editgrafico1Click();
    EXPECT_FALSE(finestra->Voce("Selezionaarmaturalenta1")->isEnabled());
    EXPECT_FALSE(finestra->Voce("Selezionacavi1")->isEnabled());
    EXPECT_TRUE(finestra->Voce("Copiagrafico1")->text().endsWith(" sezione trasversale"));
    // The popup items stay available.
    EXPECT_TRUE(finestra->Voce("Selezionaarmaturalenta3")->isEnabled());
    Comando("Selezionaarmaturalenta3");
    EXPECT_EQ(Codice(), 5);
    p.NBarreLongPref[1] = 1;
    p.NCaviB = 1;
    // The items are brought up to date when the menu opens, so the handler must run again after
    // the project changes.
    finestra->Editgrafico1Click();
    EXPECT_TRUE(finestra->Voce("Selezionaarmaturalenta1")->isEnabled());
    EXPECT_TRUE(finestra->Voce("Selezionacavi1")->isEnabled());
}

TEST_F(ComandiEditTest, StandardDimensionsOfTheLiftingSchemeOnlyRepaintTheScheme) {
    programma->stato.IstanteVisualizzato = 2;
    programma->stato.VistaAttiva = 3;
    programma->progetto.MostraSchemaStatico = true;
    finestra->DisponiPannelli();
    // Lets the new panel layout take effect. Qt ignores repaint() on a hidden widget, so view 3
    // has to be visible for its draw to be counted.
    QApplication::processEvents();
    ASSERT_TRUE(Box(3)->isVisible());
    // Discards the draws caused by the layout, so the next count belongs to the command alone.
    Disegnate();
    Comando("Resetquotature4");
    EXPECT_EQ(Disegnate(), (std::array<int, 4>{0, 0, 0, 1}));
}

TEST_F(ComandiEditTest, DeleteRecalculatesOnlyWhenSomethingWasSelected) {
    ProgettoKOLV& p = programma->progetto;
    p.NCaviB = 2;
    programma->stato.DatiSalvati = true;
    finestra->ImpostaStrumento(2);
    Comando("Cancella1");
    // With nothing selected the command still closes the tool, but tendons, saved flag and results
    // stay as they were.
    EXPECT_EQ(Codice(), 0);
    EXPECT_EQ(ricalcoli, 0);
    EXPECT_TRUE(programma->stato.DatiSalvati);
    EXPECT_EQ(p.NCaviB, 2);
    finestra->ImpostaStrumento(2);
    finestra->Strumenti.Selezione.Oggetti = {{2, 1}};
    Comando("Cancella1");
    EXPECT_EQ(p.NCaviB, 1);
    EXPECT_EQ(ricalcoli, 1);
    EXPECT_FALSE(programma->stato.DatiSalvati);
}

TEST_F(ComandiEditTest, LabelAndStrandResetsMarkTheProjectUnsavedWithoutRecalculating) {
    ProgettoKOLV& p = programma->progetto;
    p.NCaviB = 1;
    p.EtichetteCaviB[1].SpostamentoEtichetta[2] = {4, 4};
    // Switched off beforehand, to show that the reset also makes the labels visible again besides
    // clearing their offsets.
    p.OpzioniVistaInput.Etichettecavidiprecompressione2 = false;
    programma->stato.VistaAttiva = 2;
    programma->stato.DatiSalvati = true;
    Comando("Resetetichette2");
    EXPECT_EQ(p.EtichetteCaviB[1].SpostamentoEtichetta[2], (Offset2{}));
    EXPECT_TRUE(p.OpzioniVistaInput.Etichettecavidiprecompressione2);
    EXPECT_FALSE(programma->stato.DatiSalvati);
    // The strands of the beam at the section's abscissa.
    p.NPref = 1;
    p.XInizioPref[1] = 0;
    p.LunghezzaPref[1] = 1000;
    // The beam runs from 0 to 1000, so the section at 500 cuts it and the command has a beam to
    // work on.
    p.AscissaSezioneTrasversale = 500;
    p.NGruppiTrefoli[1] = 1;
    p.MascheraTrefoliPref[1].NLivelliMaschera = 1;
    p.MascheraTrefoliPref[1].NForiLivello[1] = 5;
    p.LivelliTrefoli[1].Gruppi[1][1].Strands = 1;
    programma->stato.DatiSalvati = true;
    Comando("Resetdisposizionetrefoli1");
    // One strand in a level of five holes goes into the middle one, hole 3.
    EXPECT_EQ(p.LivelliTrefoli[1].Occupazione[1][3], 1);
    EXPECT_FALSE(programma->stato.DatiSalvati);
    EXPECT_EQ(ricalcoli, 0);
}

TEST_F(ComandiEditTest, MoveAndDuplicateArmTheirCodesAndShowTheDialog) {
    int mostrato = 0;
    finestra->MostraSposta = [&] { ++mostrato; };
    finestra->ImpostaStrumento(3);
    Comando("Duplica2");
    // The command appends a digit to the tool's code: 3 for duplicate, so 3 becomes 33, and 2 for
    // move, so 4 becomes 42 below.
    EXPECT_EQ(Codice(), 33);
    finestra->ImpostaStrumento(0);
    finestra->ImpostaStrumento(4);
    Comando("Sposta2");
    EXPECT_EQ(Codice(), 42);
    EXPECT_EQ(mostrato, 2);
    // Bar properties confirmed: back to the plain tool and recalculated.
    finestra->ImpostaStrumento(0);
    finestra->ImpostaStrumento(5);
    // Answers as if the user had pressed OK, which is what leads to the recalculation.
    finestra->MostraProprietaBarre = [] { return true; };
    Comando("Propriet2");
    EXPECT_EQ(Codice(), 0);
    EXPECT_EQ(ricalcoli, 1);
}

TEST_F(ComandiEditTest, ConfirmedCrossSectionDimensionLinesRecomposeTheSection) {
    std::vector<int> tag;
    bool conferma = false;
    // Answers for the dialog with whatever conferma holds and notes the tag, so the test can also
    // check which kind of dimension line each command asked for.
    finestra->MostraDialogo = [&](const std::string& form, int t) {
        EXPECT_EQ(form, "TfrmQuotaKOLV");
        tag.push_back(t);
        return conferma;
    };
    SezioneCorrente& s = finestra->VisteSezione().Sezione;
    // A tendon left from an earlier composition: only recomposing drops it.
    const auto sporca = [&] {
        s = {};
        s.AggiungiCavo(1, 0, 0, 1, 1, 1);
    };
    sporca();
    Comando("Quotatureseztrasv1");
    // The dialog was cancelled, so the leftover tendon is still there.
    EXPECT_EQ(s.NCaviSezione, 1);
    conferma = true;
    Comando("Quotaturesezlong1");
    // Confirmed this time, but for the longitudinal section, which does not touch the cross
    // section.
    EXPECT_EQ(s.NCaviSezione, 1);
    Comando("Quotatureseztrasv1");
    // The project has no tendons, so composing the section afresh leaves it empty.
    EXPECT_EQ(s.NCaviSezione, 0);
    EXPECT_EQ(tag, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(ricalcoli, 0);
}

TEST_F(ComandiEditTest, TheMoveDialogTakesTheDragAndAppliesItOnOk) {
    ProgettoKOLV& p = programma->progetto;
    p.NCaviB = 1;
    p.TracciatoCavoB[1].N = 2;
    p.TracciatoCavoB[1].Points[2] = {100, 0, 10};
    finestra->ImpostaStrumento(2);
    Comando("Sposta2");
    // No hook is set here, so the command opens the real dialog, and the test works its fields and
    // button.
    TfrmSposta& d = *finestra->frmSposta;
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowTitle(), "Sposta elementi selezionati");
    EXPECT_EQ(d.Label1->text(), QString::fromUtf8("\u0394\u03a7"));
    // An empty selection: OK closes without the refresh.
    d.Button1->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Codice(), 0);
    EXPECT_EQ(ricalcoli, 0);
    // A drag writes the displacement; a wrong text keeps the dialog open.
    finestra->ImpostaStrumento(2);
    finestra->Strumenti.Selezione.Oggetti = {{2, 1}};
    Comando("Duplica1");
    EXPECT_EQ(d.windowTitle(), "Duplica elementi selezionati");
    finestra->Strumenti.PuntoAncora = {0, 0};
    // Goes straight to the dragging stage of duplicate, with the anchor at the origin set by hand,
    // so the displacement equals the mouse point.
    finestra->ImpostaStrumento(231);
    const PuntoVista m = Muovi(1, {150, 70});
    // An exact comparison: the text must carry enough digits to give back the same number.
    EXPECT_EQ(d.Edit1->text().toDouble(), m.x);
    d.Edit2->setText("abc");
    d.Button1->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(p.NCaviB, 1);
    // Typed values replace those written by the drag. Point (100, 0, 10) moved by 5 and -1 gives x
    // = 105 and z = 9 in the copy, which becomes tendon 2.
    d.Edit1->setText("5");
    d.Edit2->setText("-1");
    d.Button1->click();
    EXPECT_FALSE(d.isVisible());
    ASSERT_EQ(p.NCaviB, 2);
    EXPECT_DOUBLE_EQ(p.TracciatoCavoB[2].Points[2].X, 105);
    EXPECT_DOUBLE_EQ(p.TracciatoCavoB[2].Points[2].Z, 9);
    EXPECT_EQ(ricalcoli, 1);
    EXPECT_EQ(Codice(), 0);
}

}  // namespace
}  // namespace kolv
