// The results window on the offscreen platform, with results filled by hand.
#include "kolv/results/gui/OutputKOLV.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMimeData>
#include <QPrinter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/gui/PropEti.h"
#include "kolv/engine/ModelliFase.h"
#include "kolv/engine/RisultatiVerifiche.h"
#include "kolv/gui/PulsanteKOLV.h"
#include "kolv/report/gui/ParaGeoKOLV.h"
#include "kolv/results/ModelloFase2File.h"
#include "tests/foundation/Supporto.h"
#include "tests/support/DipintoFresco.h"
#include "tests/support/Grabs.h"

namespace kolv {
namespace {

using suite::test::CartellaTemporanea;
using suite::test::MessaggiRegistrati;

// Sets up a small hand-made project and result set for the results window, which most tests here
// then drive through its handlers, its menu commands and simulated mouse and key input. SetUp
// fills the project, the check results and the diagram catalogue but leaves the window unmade, so
// a test can still change them before calling Crea. Once the window is up, Opzioni and Vista reach
// the options and the view of one diagram kind, while Pixel and Mondo convert between the paint
// box and world coordinates.
class Risultati : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        suite::Condivisi().GestoriAttivi = true;
        programma = std::make_unique<ProgrammaKOLV>();
        ProgettoKOLV& p = programma->progetto;
        p.NPref = 1;
        p.NGetti = 1;
        p.XInizioPref[1] = 0;
        p.LunghezzaPref[1] = 3000;
        p.NAppoggi = 3;
        // The arrays are filled from index 1. The supports give two spans, 1000 and 2000, so the
        // mean span is 1500; the expected value in the track bar test depends on that number.
        p.XAppoggio[1] = 0, p.XAppoggio[2] = 1000, p.XAppoggio[3] = 3000;
        // Each kind starts at instant 6, the single instant that the catalogue gets below under
        // the text "t=inf.". The two must agree, since window titles and exported files are
        // checked for that text.
        for (auto& d : p.OpzioniVistaOutput.Diagrammi) {
            d.ElementiDiagramma.fill(true);
            d.TempoDiagramma = 6;
        }
        for (int k = 1; k <= 9; ++k) programma->stato.NomiVerifiche[static_cast<std::size_t>(k)] = "verifica " + std::to_string(k);
        verifiche.NPuntiFase1 = {0, 7};
        // Index 0 is filler: the first 0 is never a section, and the seven abscissae from 0 to
        // 3000 in steps of 500 sit at 1 to 7, as the count of 7 says. The second-phase list
        // follows the same rule.
        verifiche.XPuntiFase1 = {{}, {0, 0, 500, 1000, 1500, 2000, 2500, 3000}};
        verifiche.NPuntiFase2 = 7;
        verifiche.XPuntiFase2 = {0, 0, 500, 1000, 1500, 2000, 2500, 3000};
        // The results point at members of this fixture, so a test may go on changing the catalogue
        // after the window exists, as the selection box test does with the rows of kind 4.
        ris.Verifiche = &verifiche;
        ris.Diagrammi = &catalogo;
        ris.NCampateCalcolo = 2;
        for (int k = 0; k < NumeroTipiDiagramma; ++k) {
            ris.ScalaDiagrammi[static_cast<std::size_t>(k)] = {-200, 500};
            catalogo.TempiDiagramma[static_cast<std::size_t>(k)].Aggiungi(6, "t=inf.");
        }
        // Kind 6 has an empty range, from which no scale can be worked out. It is the case that
        // the fitting test expects to stay at 1.
        ris.ScalaDiagrammi[6] = {0, 0};
        // The values depend on the abscissa, so a read-out tells which section was read: at 1234.5
        // the maximum is 123.45 and the minimum -61.725. The resisting stresses below are
        // constant, hence the fixed "-500.00" expected in a query.
        ris.ValoreDiagramma = [](int, int, int, int, double x, double& mx, double& mn) { mx = x / 10, mn = -x / 20; };
        ris.TensioniSezione = [](int, int, int, int, double, bool, double& s, double& i) { s = 500, i = -500; };
    }
    // The size is fixed so that pixel positions in the tests fall inside the paint box. Events are
    // processed after the show, so that the layout is done and the first fit of the scales has run
    // before a test reads them.
    void Crea() {
        f = std::make_unique<TfrmOutputKOLV>(*programma, ris);
        f->resize(900, 600);
        f->show();
        QApplication::processEvents();
    }
    // The check on f is needed twice over: a test may never make the window, and the test of the
    // first fit calls this method by hand in its loop, after which the framework calls it again.
    void TearDown() override {
        if (f) f->hide();
        f.reset();
    }
    OpzioniDiagramma& Opzioni(int k) { return programma->progetto.OpzioniVistaOutput.Diagrammi[static_cast<std::size_t>(k)]; }
    // Returns a reference into the window, so a test can also write a view straight into it, as
    // the zoom window test does to start from a known one.
    suite::WorldWindow& Vista(int k) { return f->FinestraVista[static_cast<std::size_t>(k)]; }
    /// Pixel of a world point on the paint box as the screen graph maps it.
    QPoint Pixel(double x, double y) {
        // The graph is opened for the conversion and closed with 0 afterwards. The result is
        // rounded to a whole pixel, so going from world to pixel and back may miss by part of a
        // pixel; tests that follow a point allow a difference of 1.
        suite::GrafB& g = f->Grafico();
        g.ApriGrafico(10);
        const suite::PointD p = g.Grafica().MondoAPixel(x, y);
        g.ApriGrafico(0);
        return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    }
    // The inverse of Pixel, without rounding. It uses the view as it is at the time of the call,
    // so a test that needs the world point under a click must ask before the click changes the
    // view.
    suite::PointD Mondo(QPoint p) {
        suite::GrafB& g = f->Grafico();
        g.ApriGrafico(10);
        const suite::PointD m = g.Grafica().PixelAMondo(p.x(), p.y());
        g.ApriGrafico(0);
        return m;
    }
    // The event is sent to the form, not to the child given as sopra. The position is in the
    // child's coordinates, and its global counterpart is what tells where on the screen the cursor
    // is. A delta of 120 is one notch.
    void Rotella(QPoint locale, int delta, QWidget* sopra) {
        const QPoint globale = sopra->mapToGlobal(locale);
        QWheelEvent e(QPointF(locale), QPointF(globale), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.get(), &e);
    }

    CartellaTemporanea cartella;
    // Counts beeps and collects message texts. Tests note the count of beeps first and compare
    // with one more, so that earlier beeps do not matter.
    MessaggiRegistrati messaggi;
    std::unique_ptr<ProgrammaKOLV> programma;
    RisultatiVerifiche verifiche;
    CatalogoDiagrammi catalogo;
    RisultatiDiagrammi ris;
    // Declared last, so it would be destroyed before the project and results it was built on, even
    // if TearDown had not already released it.
    std::unique_ptr<TfrmOutputKOLV> f;
};

TEST_F(Risultati, CreationSetsCaptionsHintsAndHidesPanning) {
    Crea();
    EXPECT_EQ(f->windowTitle().toStdString(), "Verifiche precompresso - risultati");
    EXPECT_TRUE(f->Pulsante(1, 1)->toolTip().startsWith("SLU - M - momento flettente"));
    EXPECT_TRUE(f->Pulsante(1, 7)->toolTip().startsWith("SLE - Tensioni acciaio"));
    EXPECT_FALSE(f->Panel6->isVisible());
    // The panning commands must be both hidden and disabled, because a hidden action that is still
    // enabled could be triggered by other means.
    for (const char* v : {"Pan1", "PanNord1", "PanSud1", "PanEst1", "PanOvest1"}) {
        EXPECT_FALSE(f->Voce(v)->isVisible()) << v;
        EXPECT_FALSE(f->Voce(v)->isEnabled()) << v;
    }
    EXPECT_EQ(f->Voce("Copiagrafico1")->shortcut(), QKeySequence("Ctrl+C"));
    EXPECT_EQ(f->Voce("Grafico2")->shortcut(), QKeySequence("F10"));
    // The pop-up items that are written out, not numbered texts.
    EXPECT_EQ(f->Voce("Selezionaetichette2")->text().toStdString(), "&Seleziona etichette");
    EXPECT_EQ(f->Voce("Cancella1")->text().toStdString(), "Cancella");
    EXPECT_EQ(f->Voce("Interrogazionediagrammi2")->text().toStdString(), "Interrogazione diagrammi");
    EXPECT_EQ(f->Voce("Grafico2")->text().toStdString(), "Grafico...");
    // Refreshes the toolbar and lets the paint events through first, so that the saved picture
    // shows the finished window.
    f->AggiornaToolBar();
    QApplication::processEvents();
    suite::test::SaveGrab(f.get(), "kolv", "results_window");
}

TEST_F(Risultati, PlacedFromTheSettingsAndKeptThere) {
    // Set before the window is built, since the constructor reads it. The last two numbers are the
    // width and height. Crea is not used here because its own resize to 900 by 600 would hide the
    // size taken from the settings.
    programma->impostazioni.PosizioneFinestre[WindowResults] = {0, 40, 30, 700, 500};
    f = std::make_unique<TfrmOutputKOLV>(*programma, ris);
    EXPECT_EQ(f->width(), 700);
    EXPECT_EQ(f->height(), 500);
    f->show();
    f->resize(750, 520);
    // The resize must be processed before the settings are read: the window writes its new size
    // back into the same record it was placed from.
    QApplication::processEvents();
    const PosizioneFinestra& p = programma->impostazioni.PosizioneFinestre[WindowResults];
    EXPECT_EQ(p.Width, 750);
    EXPECT_EQ(p.Height, 520);
}

TEST_F(Risultati, ShowingFitsEveryKindAndEnablesTheNineCommands) {
    Crea();
    for (int k = 0; k < NumeroTipiDiagramma; ++k) {
        const double s = Opzioni(k).ScalaOrdinateDiagramma;
        // Three outcomes of the first fit: the flat kind keeps 1, the moment gets a negative scale
        // and the other kinds a positive one. The view must be wider than 3000, so that the whole
        // beam shows with a margin.
        if (k == 6) EXPECT_EQ(s, 1.0);  // a flat diagram keeps 1
        else if (k == 0) EXPECT_LT(s, 0);
        else EXPECT_GT(s, 0) << k;
        EXPECT_GT(Vista(k).width, 3000) << k;
    }
    for (const char* v : {"M1", "V1", "T1", "VT1", "Interfaccia1", "Tensionicalcestruzzo1", "Tensioniacciaio1",
                          "Aperturafessure1", "Deformazioni1"})
        EXPECT_TRUE(f->Voce(v)->isEnabled()) << v;
    // Button states as these tests use them: 0 goes with a command that is disabled, 2 with one
    // that can be chosen, 1 with the kind now shown and 3 with a mode that is on.
    EXPECT_EQ(f->Pulsante(1, 1)->Stato(), 1);
    for (int b = 2; b <= 9; ++b) EXPECT_EQ(f->Pulsante(1, b)->Stato(), 2) << b;
    EXPECT_EQ(f->Pulsante(1, 10)->Stato(), 2);
    // Zoom to extents of the moment: -1/c with c from the paint box's aspect.
    const double larghezza = f->PaintBox1->width(), altezza = f->PaintBox1->height();
    f->ZoomEstensione1Click();
    const suite::WorldWindow w = Vista(0);
    const double s = Opzioni(0).ScalaOrdinateDiagramma;
    // The window spans the axis bounds -250..550 (steps of 1000 / 20); with
    // the negative moment scale its height is negative.
    EXPECT_NEAR(w.height, -800 / std::abs(s), 1e-6);
    // The scale is axis units per world unit of height. If the view were 4000 wide in a box half
    // as high as wide, it would be 2000 high, and 800 axis units over 2000 give a scale of 0.4.
    EXPECT_NEAR(std::abs(s), 800 / (altezza / larghezza * w.width), 1e-9);
}

TEST_F(Risultati, ScaleFromTheTrackBarAndTheEditBox) {
    // Set before the window is made, so that the larger absolute value is the negative end, 500.
    // This is the number the track bar formula must pick, not the 200 of the positive end.
    ris.ScalaDiagrammi[0] = {-500, 200};
    Crea();
    f->AggiornaToolBar();
    f->TrackBar1->setValue(35);
    // Track bar formula: 70 / position times the largest absolute value over the mean span. Here
    // 70 / 35 is 2 and 500 / 1500 is 0.3333, which gives 0.66667; the moment takes it with a minus
    // sign.
    const double atteso = 70.0 / 35 * 500 / 1500;
    EXPECT_NEAR(Opzioni(0).ScalaOrdinateDiagramma, -atteso, 1e-12);
    EXPECT_EQ(f->Edit2->text().toStdString(), "-0.66667");
    // Before this call the scale has the full precision of the formula, while the box shows five
    // decimals. The refresh makes the kept scale equal to the text shown, exactly -0.66667,
    // without moving the track bar.
    f->AggiornaToolBar();
    EXPECT_EQ(Opzioni(0).ScalaOrdinateDiagramma, -0.66667);
    EXPECT_EQ(f->TrackBar1->value(), 35);
    const int bip = messaggi.bip;
    // Each change of the text is taken at once. A text that is not a number beeps and leaves the
    // last good scale in place.
    f->Edit2->setText("abc");
    EXPECT_EQ(messaggi.bip, bip + 1);
    EXPECT_EQ(Opzioni(0).ScalaOrdinateDiagramma, -0.66667);
    f->Edit2->setText("0");
    EXPECT_EQ(f->TrackBar1->value(), 0);
    EXPECT_EQ(Opzioni(0).ScalaOrdinateDiagramma, 0);
    // Position 0 cannot go through the formula, which divides by the position. The move to 10
    // first makes the return to 0 a real change, and the scale must then be 0 rather than
    // infinite.
    f->TrackBar1->setValue(10);
    f->TrackBar1->setValue(0);
    EXPECT_EQ(Opzioni(0).ScalaOrdinateDiagramma, 0);
    EXPECT_EQ(f->Label1->text().toStdString(), "N\u00B7cm");
}

TEST_F(Risultati, ClickingAKindButtonFlashesItThenLeavesItOn) {
    Crea();
    PulsanteKOLV* vecchio = f->Pulsante(1, 1);
    // Button numbers do not follow the kind numbers: button 6 of the first bar selects kind 4.
    // Check the pairing in the tests before adding or moving a button.
    PulsanteKOLV* nuovo = f->Pulsante(1, 6);
    QTest::mouseClick(nuovo, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(programma->progetto.OpzioniVistaOutput.DiagrammaCorrente, 4);
    EXPECT_EQ(vecchio->Stato(), 2);
    EXPECT_EQ(nuovo->Fotogramma(), 5);
    // Eleven ticks of 15 ms: the pressed frame, then the look of a kind shown.
    for (int i = 0; i < 10; ++i) f->Timer15msTimer();
    EXPECT_EQ(nuovo->Fotogramma(), 5);
    f->Timer15msTimer();
    EXPECT_EQ(nuovo->Fotogramma(), 7);
    EXPECT_EQ(nuovo->Stato(), 1);
}

TEST_F(Risultati, WithoutAMeanSpanNoScaleIsLostOrInfinite) {
    Crea();
    // With a single support there is no span and so no mean to divide by. The track bar then
    // cannot give a scale and must leave the old one, while a typed scale is still accepted and
    // does not move the track bar.
    programma->progetto.NAppoggi = 1;
    f->AggiornaToolBar();
    const double prima = Opzioni(0).ScalaOrdinateDiagramma;
    f->TrackBar1->setValue(20);
    EXPECT_EQ(Opzioni(0).ScalaOrdinateDiagramma, prima);
    f->Edit2->setText("2.5");
    EXPECT_EQ(Opzioni(0).ScalaOrdinateDiagramma, 2.5);
    EXPECT_EQ(f->TrackBar1->value(), 20);
}

TEST_F(Risultati, ChoosingAKindMovesTheButtonsAndTheSameKindDoesNothing) {
    Crea();
    f->AggiornaToolBar();
    f->Edit2->setText("123");
    f->ScegliTipo(0);  // the kind shown: no refresh of the scale text
    EXPECT_EQ(f->Edit2->text().toStdString(), "123");
    // The menu item must lead to the same result as ScegliTipo(4): the current kind, the two
    // buttons and the unit label change together.
    f->Voce("Tensionicalcestruzzo1")->trigger();
    EXPECT_EQ(programma->progetto.OpzioniVistaOutput.DiagrammaCorrente, 4);
    EXPECT_EQ(f->Pulsante(1, 1)->Stato(), 2);
    EXPECT_EQ(f->Pulsante(1, 6)->Stato(), 1);
    EXPECT_EQ(f->Label1->text().toStdString(), "N/cm\u00B2");
    // The interface item only with precast beams and cast parts.
    f->ApriSLU();
    EXPECT_TRUE(f->Voce("Interfaccia1")->isVisible());
    // The visibility is worked out each time the menu opens, so ApriSLU has to be called after
    // each change. One count is set to 0 at a time, and the first is put back, to show that either
    // one alone hides the item.
    programma->progetto.NGetti = 0;
    f->ApriSLU();
    EXPECT_FALSE(f->Voce("Interfaccia1")->isVisible());
    programma->progetto.NGetti = 1;
    programma->progetto.NPref = 0;
    f->ApriSLU();
    EXPECT_FALSE(f->Voce("Interfaccia1")->isVisible());
    f->ApriSLE();
    EXPECT_TRUE(f->Voce("Tensionicalcestruzzo1")->isChecked());
}

TEST_F(Risultati, ZoomInOutAndTheWheelAboutTheCursor) {
    Crea();
    const suite::WorldWindow w0 = Vista(0);
    // Zooming in and then out must cancel. The sizes are compared within a relative error because
    // they are multiplied and divided, whereas the centre must not move at all. The height may be
    // negative, hence the absolute value in its tolerance.
    f->ZoomIn1Click();
    f->ZoomOut1Click();
    EXPECT_NEAR(Vista(0).width, w0.width, 1e-9 * w0.width);
    EXPECT_NEAR(Vista(0).height, w0.height, 1e-9 * std::abs(w0.height));
    EXPECT_EQ(Vista(0).cx, w0.cx);

    const QPoint p(300, 200);
    // Taken before the wheel turns: this is the world point that has to stay under the cursor, and
    // it is looked up again after three notches.
    const suite::PointD sotto = Mondo(p);
    Rotella(p, 120, f->PaintBox1);
    // One notch changes the width by 1.1 to the power 120 / 360, about 1.0323, so three notches
    // make exactly one step of 1.1.
    EXPECT_NEAR(w0.width / Vista(0).width, std::pow(1.1, 120.0 / 360), 1e-12);
    EXPECT_NEAR(w0.width / Vista(0).width, 1.0322801, 1e-7);
    Rotella(p, 120, f->PaintBox1);
    Rotella(p, 120, f->PaintBox1);
    EXPECT_NEAR(w0.width / Vista(0).width, 1.1, 1e-12);
    const QPoint dopo = Pixel(sotto.x, sotto.y);
    EXPECT_LE(std::abs(dopo.x() - p.x()), 1);
    EXPECT_LE(std::abs(dopo.y() - p.y()), 1);
    // Over the toolbar the wheel is not the window's.
    const double w = Vista(0).width;
    Rotella(QPoint(5, 5), 120, f->Panel3);
    EXPECT_EQ(Vista(0).width, w);
    // Huge deltas stay finite.
    Rotella(p, 120000000, f->PaintBox1);
    EXPECT_TRUE(std::isfinite(Vista(0).width) && Vista(0).width > 0);
    // Zoom previous steps back through what was filed.
    ASSERT_TRUE(f->Voce("ZoomPrecedente1")->isEnabled());
    f->ZoomPrecedente1Click();
    EXPECT_TRUE(std::isfinite(Vista(0).width));
}

TEST_F(Risultati, ARunOfWheelNotchesFilesOnlyTheWindowItStartedFrom) {
    Crea();
    EXPECT_FALSE(f->Voce("ZoomPrecedente1")->isEnabled());
    const suite::WorldWindow w0 = Vista(0);
    // Three notches in a row count as one change. A single step back must therefore restore the
    // view from before the first notch and leave nothing more to go back to.
    for (int i = 0; i < 3; ++i) Rotella(QPoint(300, 200), 120, f->PaintBox1);
    ASSERT_TRUE(f->Voce("ZoomPrecedente1")->isEnabled());
    f->ZoomPrecedente1Click();
    // Compared exactly, not within a tolerance: the filed view is given back as it was and is not
    // computed by zooming out.
    EXPECT_EQ(Vista(0), w0);
    EXPECT_FALSE(f->Voce("ZoomPrecedente1")->isEnabled());
    EXPECT_EQ(f->Pulsante(2, 3)->Stato(), 0);
    // Each menu command files the window it changes; previous steps back.
    f->ZoomIn1Click();
    const suite::WorldWindow w1 = Vista(0);
    // Two views are now filed, the first one and w1. Steps back return them in reverse order, the
    // latest first.
    f->ZoomIn1Click();
    f->ZoomPrecedente1Click();
    EXPECT_EQ(Vista(0), w1);
    f->ZoomPrecedente1Click();
    EXPECT_EQ(Vista(0), w0);
}

TEST_F(Risultati, ZoomWindowInEitherOrderAndItsCancellation) {
    Crea();
    const QCursor prima = f->PaintBox1->cursor();
    f->ZoomWindow1Click();
    // The state is 0 at rest, 1 while the first corner is awaited, 2 while the second is awaited
    // and 4 during a pan. Other commands are disabled until it returns to 0.
    EXPECT_EQ(f->StatoZoomPan(), 1);
    EXPECT_FALSE(f->Voce("M1")->isEnabled());
    QTest::mouseClick(f->PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(f->StatoZoomPan(), 2);
    // Right button: back to the first corner.
    QTest::mouseClick(f->PaintBox1, Qt::RightButton, {}, QPoint(150, 150));
    EXPECT_EQ(f->StatoZoomPan(), 1);
    QTest::mouseClick(f->PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
    // Both corners are converted before the second click, because that click replaces the view and
    // the same pixels would then give other world points.
    const suite::PointD a = Mondo(QPoint(100, 100)), b = Mondo(QPoint(300, 250));
    QTest::mouseClick(f->PaintBox1, Qt::LeftButton, {}, QPoint(300, 250));
    EXPECT_EQ(f->StatoZoomPan(), 0);
    const suite::WorldWindow uno = Vista(0);
    EXPECT_NEAR(uno.width, std::abs(b.x - a.x), 1e-9);
    EXPECT_NEAR(uno.height, std::abs(b.y - a.y), 1e-9);
    EXPECT_NEAR(uno.cx, (a.x + b.x) / 2, 1e-9);
    EXPECT_TRUE(f->Voce("M1")->isEnabled());
    // The same corners the other way round give the same window.
    Vista(0) = {1500, 0, 4000, 2000};
    const suite::PointD a2 = Mondo(QPoint(300, 250)), b2 = Mondo(QPoint(100, 100));
    f->ZoomWindow1Click();
    QTest::mouseClick(f->PaintBox1, Qt::LeftButton, {}, QPoint(300, 250));
    QTest::mouseClick(f->PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_NEAR(Vista(0).width, std::abs(b2.x - a2.x), 1e-9);
    EXPECT_NEAR(Vista(0).cy, (a2.y + b2.y) / 2, 1e-9);
    // A zero-size window is allowed and drawn without failing.
    f->ZoomWindow1Click();
    // The same pixel for both corners gives a view of width 0. The repaint that follows checks
    // that the drawing copes with it, since converting to pixels would otherwise divide by that
    // width.
    QTest::mouseClick(f->PaintBox1, Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseClick(f->PaintBox1, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(Vista(0).width, 0);
    f->PaintBox1->repaint();
    // Esc cancels and gives back cursor and popup menu.
    f->ZoomWindow1Click();
    QTest::mouseClick(f->PaintBox1, Qt::LeftButton, {}, QPoint(120, 120));
    // Cancels with the first corner already given, the later of the two waiting states. The cursor
    // shape must be the one noted at the start of the test.
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_EQ(f->StatoZoomPan(), 0);
    EXPECT_EQ(f->PaintBox1->cursor().shape(), prima.shape());
    // The middle button during a zoom window only beeps.
    f->ZoomWindow1Click();
    const int bip = messaggi.bip;
    QTest::mouseClick(f->PaintBox1, Qt::MiddleButton, {}, QPoint(120, 120));
    EXPECT_EQ(messaggi.bip, bip + 1);
}

TEST_F(Risultati, PanWithTheMiddleButtonKeepsTheGrabbedPoint) {
    Crea();
    const QPoint presa(200, 200), arrivo(350, 260);
    // The world point under the cursor at the moment of the grab. The pan is right if, after the
    // move, this point lies under the new cursor position to within a pixel.
    const suite::PointD afferrato = Mondo(presa);
    QTest::mousePress(f->PaintBox1, Qt::MiddleButton, {}, presa);
    EXPECT_EQ(f->StatoZoomPan(), 4);
    EXPECT_TRUE(f->PanInCorso);
    // The move is built by hand so that it reports the middle button as held, as it would be
    // during a real drag.
    QMouseEvent mossa(QEvent::MouseMove, QPointF(arrivo), f->PaintBox1->mapToGlobal(QPointF(arrivo)), Qt::NoButton,
                      Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(f->PaintBox1, &mossa);
    const QPoint ora = Pixel(afferrato.x, afferrato.y);
    EXPECT_LE(std::abs(ora.x() - arrivo.x()), 1);
    EXPECT_LE(std::abs(ora.y() - arrivo.y()), 1);
    QTest::mouseRelease(f->PaintBox1, Qt::MiddleButton, {}, arrivo);
    EXPECT_EQ(f->StatoZoomPan(), 0);
    EXPECT_FALSE(f->PanInCorso);
    // A drag far outside the paint box does not fail.
    QTest::mousePress(f->PaintBox1, Qt::MiddleButton, {}, presa);
    // A position 90000 pixels away, as when the mouse is captured and leaves the box. The view may
    // go anywhere, but the release must still end the pan and the repaint must work.
    QMouseEvent lontano(QEvent::MouseMove, QPointF(90000, -90000), QPointF(90000, -90000), Qt::NoButton,
                        Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(f->PaintBox1, &lontano);
    QTest::mouseRelease(f->PaintBox1, Qt::MiddleButton, {}, presa);
    f->PaintBox1->repaint();
}

// The band is moved in XOR on the picture, and the paint handler draws it
// again after a repaint: after each step of the zoom window, with the picture
// waiting to be drawn again when the mouse acts, what the box shows is what a
// fresh paint of the same state draws.
TEST_F(Risultati, TheBandOnScreenIsWhereAFreshPaintDrawsItAfterEachStep) {
    Crea();
    f->Voce("ZoomWindow1")->trigger();
    // Sends a move with the given buttons held, so that the same helper serves for the band, which
    // follows with no button down, and for the pan, which needs the middle one.
    const auto trascina = [this](QPoint p, Qt::MouseButtons tasti) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), f->PaintBox1->mapToGlobal(QPointF(p)), Qt::NoButton, tasti,
                      Qt::NoModifier);
        QApplication::sendEvent(f->PaintBox1, &e);
    };
    enum class Azione { Muovi, Premi, Rilascia, Pan };
    // The meaning of b depends on the action: for a move it is the button held, for a press or
    // release the button that acts. A Pan step uses neither b nor p.
    struct Passo {
        const char* what;
        Azione azione;
        QPoint p;
        Qt::MouseButton b;
    };
    const Passo passi[] = {
        {"first corner", Azione::Premi, {160, 120}, Qt::LeftButton},
        {"band follows", Azione::Muovi, {320, 240}, Qt::NoButton},
        {"band follows again", Azione::Muovi, {360, 260}, Qt::NoButton},
        {"right drops the corner", Azione::Premi, {360, 260}, Qt::RightButton},
        {"first corner again", Azione::Premi, {180, 140}, Qt::LeftButton},
        {"band follows once more", Azione::Muovi, {300, 200}, Qt::NoButton},
        {"a pan on top", Azione::Pan, {300, 200}, Qt::NoButton},
        {"the pan grabs", Azione::Premi, {250, 250}, Qt::MiddleButton},
        {"the pan drags", Azione::Muovi, {280, 230}, Qt::MiddleButton},
        {"the pan ends", Azione::Rilascia, {280, 230}, Qt::MiddleButton},
        {"band follows after the pan", Azione::Muovi, {340, 220}, Qt::NoButton},
    };
    for (const Passo& passo : passi) {
        SCOPED_TRACE(passo.what);
        // Marks the picture as out of date before the action, so that the mouse handler has to
        // deal with a band whose background is still to be redrawn. Without this each step would
        // start from a fresh picture and test less.
        f->PaintBox1->invalidate();
        switch (passo.azione) {
        case Azione::Muovi: trascina(passo.p, passo.b); break;
        case Azione::Premi: QTest::mousePress(f->PaintBox1, passo.b, {}, passo.p); break;
        case Azione::Rilascia: QTest::mouseRelease(f->PaintBox1, passo.b, {}, passo.p); break;
        // The pan is started from its command because a middle press during a zoom window is
        // refused with a beep. Once the pan is on, the middle button grabs and drags.
        case Azione::Pan: f->Voce("Pan1")->trigger(); break;
        }
        const auto [visto, atteso] = suite::test::VistoEDipintoFresco(*f->PaintBox1);
        EXPECT_TRUE(visto == atteso);
    }
    // The pan ran on top of the zoom window and must not end it: the first corner is still held
    // and the second is still awaited.
    EXPECT_EQ(f->StatoZoomPan(), 2);
}

TEST_F(Risultati, EscMidWayLeavesTheViewAndGivesEveryCommandBack) {
    Crea();
    const suite::WorldWindow w0 = Vista(0);
    const Qt::CursorShape prima = f->PaintBox1->cursor().shape();
    const char* comandi[] = {"M1", "V1", "Deformazioni1", "Copiagrafico1", "Interrogazionediagrammi1"};
    f->Voce("ZoomWindow1")->trigger();
    for (const char* v : comandi) EXPECT_FALSE(f->Voce(v)->isEnabled()) << v;
    // The zoom window's own button shows the mode as on, while the button of a kind goes to 0
    // together with its menu command.
    EXPECT_EQ(f->Pulsante(2, 2)->Stato(), 3);
    EXPECT_EQ(f->Pulsante(1, 2)->Stato(), 0);
    EXPECT_EQ(f->PaintBox1->cursor().shape(), Qt::CrossCursor);
    QTest::mouseClick(f->PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
    // Draws the band before the cancel, so that Esc has something on the screen to take away as
    // well as a state to reset.
    QTest::mouseMove(f->PaintBox1, QPoint(300, 250));
    EXPECT_EQ(f->StatoZoomPan(), 2);
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_EQ(f->StatoZoomPan(), 0);
    EXPECT_EQ(Vista(0), w0);
    EXPECT_FALSE(f->Voce("ZoomPrecedente1")->isEnabled());  // nothing was filed
    for (const char* v : comandi) EXPECT_TRUE(f->Voce(v)->isEnabled()) << v;
    EXPECT_EQ(f->Pulsante(2, 2)->Stato(), 2);
    EXPECT_EQ(f->Pulsante(1, 2)->Stato(), 2);
    EXPECT_EQ(f->Pulsante(1, 10)->Stato(), 2);
    EXPECT_EQ(f->PaintBox1->cursor().shape(), prima);
    f->PaintBox1->repaint();

    // Over a query the zoom window leaves the query on and its button lit.
    f->Interrogazionediagrammi1Click();
    ASSERT_EQ(f->ModoDiagramma, DiagramMode::Query);
    f->Voce("ZoomWindow1")->trigger();
    // During the zoom window the query button goes from 3 to 1: it stays lit while its command
    // waits. After Esc it must be 3 again, and the cursor must be that of the query, not the
    // ordinary one.
    EXPECT_EQ(f->Pulsante(1, 10)->Stato(), 1);
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_EQ(f->ModoDiagramma, DiagramMode::Query);
    EXPECT_TRUE(f->Voce("Interrogazionediagrammi1")->isEnabled());
    EXPECT_EQ(f->Pulsante(1, 10)->Stato(), 3);
    EXPECT_EQ(f->PaintBox1->cursor().shape(), Qt::WhatsThisCursor);
}

TEST_F(Risultati, APanTakesTheCommandsAndGivesThemBack) {
    Crea();
    const char* comandi[] = {"M1", "Copiagrafico1", "Interrogazionediagrammi1", "Selezioneetichette1", "ZoomWindow1"};
    const Qt::CursorShape prima = f->PaintBox1->cursor().shape();
    QTest::mousePress(f->PaintBox1, Qt::MiddleButton, {}, QPoint(200, 200));
    for (const char* v : comandi) EXPECT_FALSE(f->Voce(v)->isEnabled()) << v;
    EXPECT_EQ(f->Pulsante(2, 2)->Stato(), 0);
    EXPECT_EQ(f->Pulsante(2, 7)->Stato(), 3);
    // The zoom-window command waits while the pan is on.
    f->ZoomWindow1Click();
    EXPECT_EQ(f->StatoZoomPan(), 4);
    // A left press belongs to the pan: no mode of the diagram starts.
    const suite::WorldWindow ferma = Vista(0);
    QTest::mousePress(f->PaintBox1, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(f->StatoZoomPan(), 4);
    EXPECT_EQ(f->ModoDiagramma, DiagramMode::Normal);
    EXPECT_EQ(Vista(0), ferma);
    // The release of the button that started the pan ends it, even though a left press came in
    // between.
    QTest::mouseRelease(f->PaintBox1, Qt::MiddleButton, {}, QPoint(200, 200));
    EXPECT_EQ(f->StatoZoomPan(), 0);
    EXPECT_FALSE(f->PanInCorso);
    for (const char* v : comandi) EXPECT_TRUE(f->Voce(v)->isEnabled()) << v;
    EXPECT_EQ(f->Pulsante(2, 2)->Stato(), 2);
    EXPECT_EQ(f->Pulsante(2, 7)->Stato(), 2);
    EXPECT_EQ(f->PaintBox1->cursor().shape(), prima);
}

TEST_F(Risultati, ShownAgainTheWindowKeepsNothingOfTheLastQuery) {
    // A query left on when the window was closed, as when another project is
    // opened: shown again (F3), the window is out of the query and the
    // read-out, when the query is taken up, shows nothing until the mouse
    // reads a section of the new results.
    Crea();
    f->PaintBox1->repaint();
    f->Interrogazionediagrammi1Click();
    QTest::mouseMove(f->PaintBox1, Pixel(1234, 0));
    // Numbers of the read-out boxes: 8 is the abscissa, 10 and 12 the maximum and minimum of the
    // diagram, 5 and 7 the resisting values. Filled boxes are required here, or the later check
    // that they are empty would prove nothing.
    ASSERT_FALSE(f->EtichetteLettura[8]->text().isEmpty());
    ASSERT_FALSE(f->EtichetteLettura[10]->text().isEmpty());
    ASSERT_TRUE(f->Panel6->isVisible());
    f->close();
    // Stands for new results arriving while the window is closed. The factor changes from 1/10 to
    // 1/5, so a value left over from the old results can be told from a new one.
    ris.ValoreDiagramma = [](int, int, int, int, double x, double& mx, double& mn) { mx = x / 5, mn = -x / 10; };
    f->show();
    QApplication::processEvents();
    EXPECT_EQ(f->ModoDiagramma, DiagramMode::Normal);
    EXPECT_FALSE(f->Panel6->isVisible());
    EXPECT_FALSE(f->MarcatorePrecedente.Valido);
    f->Interrogazionediagrammi1Click();
    ASSERT_TRUE(f->Panel6->isVisible());
    for (int i : {8, 10, 12, 5, 7}) EXPECT_TRUE(f->EtichetteLettura[static_cast<std::size_t>(i)]->text().isEmpty()) << i;
    QTest::mouseMove(f->PaintBox1, Pixel(1000, 0));
    // The abscissa is read back from the window because the query may snap it away from the
    // pixel's own position; the value must belong to the snapped section.
    const double x = f->AscissaInterrogata;
    EXPECT_EQ(f->EtichetteLettura[10]->text().toStdString(), suite::FormatoFisso(x / 5, 15, 2));
}

TEST_F(Risultati, QuerySnapsTheAbscissaAndShowsTheValues) {
    Crea();
    f->PaintBox1->repaint();
    programma->impostazioni.PassoSnap = 0.5;
    programma->impostazioni.OpzioniMiscellanea.DecimaliLunghezze = 2;
    f->Interrogazionediagrammi1Click();
    EXPECT_EQ(f->ModoDiagramma, DiagramMode::Query);
    EXPECT_TRUE(f->Panel6->isVisible());
    EXPECT_FALSE(f->Voce("Selezioneetichette1")->isEnabled());
    EXPECT_EQ(f->EtichetteLettura[9]->text().toStdString(), "Md sup =");
    struct Caso {
        double mouse, atteso;
    };
    for (const Caso& c : std::vector<Caso>{{12.26, 12.5}, {12.25, 12.0}, {1000.1, 1000.0}}) {
        f->PuntoMouseDiagramma = {c.mouse, 0};
        f->PaintBox1MouseMove(Qt::NoButton, -1, -1);
    }
    // PaintBox1MouseMove converts the pixel: drive the query from a pixel.
    const QPoint p = Pixel(1234.3, 0);
    QTest::mouseMove(f->PaintBox1, p);
    const double x = Mondo(p).x;
    // The nearest multiple of the snap step. A mouse at 1234.3 gives 2468.6 steps, rounded to
    // 2469, so 1234.5. With the default rounding mode nearbyint takes a tie to the even number:
    // 12.25 is 24.5 steps, becomes 24, and gives 12.0.
    const double atteso = std::nearbyint(x / 0.5) * 0.5;
    EXPECT_EQ(f->AscissaInterrogata, atteso);
    // The abscissa with as many of its decimals as its box shows whole.
    const QString ascissa = f->EtichetteLettura[8]->text();
    ASSERT_TRUE(ascissa.startsWith("X="));
    EXPECT_TRUE(suite::test::MostraIlValore(ascissa.mid(2).toStdString(), atteso)) << ascissa.toStdString();
    EXPECT_LE(f->EtichetteLettura[8]->fontMetrics().horizontalAdvance(ascissa),
              f->EtichetteLettura[8]->contentsRect().width());
    EXPECT_EQ(f->EtichetteLettura[10]->text().toStdString(), suite::FormatoFisso(atteso / 10, 15, 2));
    EXPECT_EQ(f->EtichetteLettura[7]->text().toStdString(), "-500.00");
    // The marker holds the drawn ordinate, that is the value divided by the scale, while the
    // read-out holds the value itself.
    EXPECT_NEAR(f->MarcatorePrecedente.DMax, atteso / 10 / Opzioni(0).ScalaOrdinateDiagramma, 1e-9);
    // Outside the drawn range the marker and the readout stay.
    QTest::mouseMove(f->PaintBox1, Pixel(-400, 0));
    EXPECT_EQ(f->AscissaInterrogata, atteso);
    // With scale 0 the marker lies on the axis; the readout keeps the values.
    Opzioni(0).ScalaOrdinateDiagramma = 0;
    // The three pixels make it a real move, so that the query reads again with the new scale. The
    // marker would be the value divided by 0 and is put on the axis instead.
    QTest::mouseMove(f->PaintBox1, p + QPoint(3, 0));
    EXPECT_EQ(f->MarcatorePrecedente.DMax, 0);
    EXPECT_EQ(f->MarcatorePrecedente.RMin, 0);
    EXPECT_EQ(f->EtichetteLettura[10]->text().toStdString(), suite::FormatoFisso(f->AscissaInterrogata / 10, 15, 2));
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_EQ(f->ModoDiagramma, DiagramMode::Normal);
    EXPECT_FALSE(f->Panel6->isVisible());
}

// The query's read-out boxes and the scale box show each value whole: within
// the box at its font, as itself to the last digit shown, never a value that
// is not zero as 0; a box too narrow takes fewer decimals or an exponent.
// Values of every size, as the three length units give them.
TEST_F(Risultati, TheReadOutAndTheScaleShowEveryValueWhole) {
    struct Caso {
        const char* unita;
        int tipo;
        double dmax, dmin, rmax, rmin, scala;
    };
    const Caso casi[] = {
        {"cm", 0, 198257275.47, -198257275.47, 285379047.3, -285379047.3, -9160.8},
        {"cm", 0, 12.5, -0.004, 1.5e12, -7.25e-9, -1239160.8},
        {"m", 0, 1982.57275, -1982.57275, 2853.79047, -2853.79047, -0.91608},
        {"m", 4, 12345.678, -2.45e-5, 98765432.1, -98765432.1, 2.5e10},
        {"mm", 4, 12.3456, -2.45e-5, 1e-5, -45.6, 1.1721e-4},
        {"mm", 0, 1982572754.7, -1982572754.7, 2853790473.0, -2853790473.0, -91608000.5},
    };
    Crea();
    f->PaintBox1->repaint();
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.unita << " kind " << c.tipo << " " << c.dmax << " " << c.dmin);
        // The unit and both result functions are replaced for each case, so that whatever the
        // boxes show comes from the case named in the trace.
        suite::Impostazioni().NomiUnita[0] = c.unita;
        ris.ValoreDiagramma = [&c](int, int, int, int, double, double& mx, double& mn) { mx = c.dmax, mn = c.dmin; };
        ris.TensioniSezione = [&c](int, int, int, int, double, bool, double& s, double& i) { s = c.rmax, i = c.rmin; };
        f->ScegliTipo(c.tipo);
        Opzioni(c.tipo).ScalaOrdinateDiagramma = c.scala;
        f->AggiornaToolBar();
        const std::string scala = f->Edit2->text().toStdString();
        // Eight pixels of the field are left for its frame and margins; a text wider than the rest
        // would be cut at one end and read as another number.
        EXPECT_LE(f->Edit2->fontMetrics().horizontalAdvance(f->Edit2->text()), f->Edit2->width() - 8) << scala;
        // The scale box keeps 7 significant digits.
        EXPECT_TRUE(suite::test::MostraIlValore(scala, c.scala, 7)) << scala;
        // The scale is kept as shown.
        EXPECT_TRUE(suite::test::MostraIlValore(scala, Opzioni(c.tipo).ScalaOrdinateDiagramma)) << scala;

        f->Interrogazionediagrammi1Click();
        // A move to another pixel each time: the query reads where the mouse moves.
        QTest::mouseMove(f->PaintBox1, Pixel(1234 + 100 * static_cast<double>(&c - casi), 0));
        // Pairs each box with the value it must show. Reading the text back as a number catches
        // both a cut text and a small value, such as -2.45e-5, rounded away to 0.
        const std::pair<int, double> letture[] = {{10, c.dmax}, {12, c.dmin}, {5, c.rmax}, {7, c.rmin}};
        for (const auto& [i, valore] : letture) {
            const QLabel* l = f->EtichetteLettura[static_cast<std::size_t>(i)];
            const std::string t = l->text().toStdString();
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << "box " << i << " " << t;
            EXPECT_TRUE(suite::test::MostraIlValore(t, valore)) << "box " << i << " " << t;
        }
        const QLabel* x = f->EtichetteLettura[8];
        EXPECT_LE(x->fontMetrics().horizontalAdvance(x->text()), x->contentsRect().width()) << x->text().toStdString();
        ASSERT_TRUE(x->text().startsWith("X="));
        EXPECT_TRUE(suite::test::MostraIlValore(x->text().mid(2).toStdString(), f->AscissaInterrogata));
        // Leaves the query, so that the command starts it anew in the next pass; given while the
        // query is on, it would end it instead.
        QTest::keyClick(f.get(), Qt::Key_Escape);
    }
}

// A kind with no scale yet takes it from the first fit, which makes its
// ordinates fill the window whatever their size beside the beam's length:
// stresses of a few N/mm2 over a girder 30 m long in mm as well as in cm.
TEST_F(Risultati, TheFirstFitMakesTheOrdinatesFillTheWindowInEveryUnit) {
    struct Caso {
        const char* nome;
        double lunghezza, minimo, massimo;
    };
    // The lengths and the stresses change by opposite factors from one unit to another: 3000 with
    // 2500 of range, 30000 with 25, 30 with 25000. A scale fixed in advance could suit one of them
    // but not the others.
    for (const Caso& c : {Caso{"cm", 3000, -2000, 500}, Caso{"mm", 30000, -20, 5}, Caso{"m", 30, -20000, 5000}}) {
        SCOPED_TRACE(c.nome);
        ProgettoKOLV& p = programma->progetto;
        p.LunghezzaPref[1] = c.lunghezza;
        p.XAppoggio[2] = c.lunghezza / 3, p.XAppoggio[3] = c.lunghezza;
        verifiche.XPuntiFase2 = {0, 0, c.lunghezza / 2, c.lunghezza};
        verifiche.NPuntiFase2 = 3;
        programma->impostazioni.GriglieGrafici[1].Step = c.lunghezza / 30;
        ris.ScalaDiagrammi[4] = {c.minimo, c.massimo};
        // A scale of 0 means that none has been chosen yet, and this is what makes the first fit
        // compute one. The kind is made current before the window exists, so the fit at the first
        // show works on it.
        Opzioni(4).ScalaOrdinateDiagramma = 0;
        p.OpzioniVistaOutput.DiagrammaCorrente = 4;
        Crea();
        const double scala = Opzioni(4).ScalaOrdinateDiagramma;
        ASSERT_NE(scala, 0);
        // The ordinates' height in the drawing against the window's.
        const double altezza = (c.massimo - c.minimo) / std::abs(scala);
        EXPECT_GT(altezza / Vista(4).height, 0.5) << "scale " << scala << " window " << Vista(4).height;
        EXPECT_LE(altezza / Vista(4).height, 1.0);
        // Destroys the window by hand, so that the next case gets a new one with its own first
        // fit.
        TearDown();
    }
}

TEST_F(Risultati, SelectionBoxEntriesAndDragAnchoring) {
    // Replaces the single instant with four, so that the box has several rows. The instants 0, 2,
    // 4 and 6 differ from the row numbers on purpose: choosing row 2 must store the instant 2 from
    // the list.
    catalogo.TempiDiagramma[0] = {};
    for (int t : {0, 2, 4, 6}) catalogo.TempiDiagramma[0].Aggiungi(t, "t" + std::to_string(t));
    Crea();
    // The rectangle is written by hand to have known pixel limits: left, top, right and bottom. It
    // is written again before the second click, which is thus measured against the same rows
    // whatever the first click did.
    f->Disegno.RettangoloBox[0][0] = {10, 100, 200, 173};
    Opzioni(0).MenuSelezioneDiagramma[0] = true;
    // h = (173 - 100 - 13) / 4 = 15: entry 1 up to y 124, entry 2 from 125.
    f->PaintBox1MouseDown(Qt::LeftButton, {}, 50, 124);
    EXPECT_EQ(Opzioni(0).TempoDiagramma, 0);
    f->Disegno.RettangoloBox[0][0] = {10, 100, 200, 173};
    f->PaintBox1MouseDown(Qt::LeftButton, {}, 50, 125);
    EXPECT_EQ(Opzioni(0).TempoDiagramma, 2);
    // A row that cannot be chosen at a first-phase instant does nothing.
    catalogo.RigheDiagramma[4] = {};
    for (int r : {1, 2, 3, 4}) catalogo.RigheDiagramma[4].Aggiungi(r, "r" + std::to_string(r));
    f->ScegliTipo(4);
    Opzioni(4).TempoDiagramma = 0;
    Opzioni(4).RigaDiagramma = 1;
    Opzioni(4).MenuSelezioneDiagramma[1] = true;
    f->Disegno.RettangoloBox[4][1] = {300, 100, 450, 173};
    // Empties the other box of this kind, so that the clicks below can fall in one box only.
    f->Disegno.RettangoloBox[4][0] = {};
    // This click falls in the lower rows, which an instant of the first phase does not offer, so
    // row 1 stays chosen. The next click, on row 2, is accepted at the same instant.
    f->PaintBox1MouseDown(Qt::LeftButton, {}, 350, 160);
    EXPECT_EQ(Opzioni(4).RigaDiagramma, 1);
    f->PaintBox1MouseDown(Qt::LeftButton, {}, 350, 125);
    EXPECT_EQ(Opzioni(4).RigaDiagramma, 2);
    // Dragging by the title strip: near the corner it anchors, else it stays free.
    struct Caso {
        int dx, dy, ancora;
    };
    for (const Caso& c : std::vector<Caso>{{9, 12, 1}, {15, 15, 0}}) {
        // Forces a real drawing, which writes the box's true rectangle. The drag must start from
        // where the box now is, not from the rectangle set by hand above.
        f->PaintBox1->invalidate();
        f->PaintBox1->repaint();
        const BoxPixel r = f->Disegno.RettangoloBox[4][1];
        ASSERT_GT(r.Destra, r.Sinistra);
        // The grip is 10 pixels right and 5 down from the box's corner, within the title strip of
        // 13 pixels. The moves below add the same 10 and 5, so that the corner itself lands on dx
        // and dy.
        const int gx = static_cast<int>(r.Sinistra) + 10, gy = static_cast<int>(r.Alto) + 5;
        f->PaintBox1MouseDown(Qt::LeftButton, {}, gx, gy);
        ASSERT_EQ(f->ModoDiagramma, DiagramMode::DragBox);
        // The box's corner goes to (dx, dy) pixels from the paint box's corner.
        f->PaintBox1MouseMove(Qt::LeftButton, c.dx + 10, c.dy + 5);
        f->PaintBox1MouseUp(Qt::LeftButton, c.dx + 10, c.dy + 5);
        EXPECT_EQ(f->ModoDiagramma, DiagramMode::Normal);
        EXPECT_EQ(Opzioni(4).AncoraggioBox[1], c.ancora) << c.dx;
        // A free box keeps its place in world coordinates, so the stored position is the world
        // point under its corner. An anchored box is not checked for this.
        if (c.ancora == 0) {
            const suite::PointD w = Mondo(QPoint(c.dx, c.dy));
            EXPECT_NEAR(Opzioni(4).PosizioneBox[1].DX, w.x, 1e-9);
            EXPECT_NEAR(Opzioni(4).PosizioneBox[1].DY, w.y, 1e-9);
        }
        // Puts the box at another anchor before the next pass, so that neither expected result, 1
        // or 0, can be left over from the pass before.
        Opzioni(4).AncoraggioBox[1] = 4;
    }
}

TEST_F(Risultati, LabelsInsertDeleteAndUndoMove) {
    Crea();
    EtichetteUtenteDiagrammaLista& u = programma->progetto.OpzioniVistaOutput.EtichetteUtenteDiagramma;
    f->Interrogazionediagrammi1Click();
    for (int i = 1; i <= 5; ++i) {
        // Sets the section directly instead of moving the mouse, so the abscissae are the exact
        // values 100 to 500. The labels alternate between 1 and 2, starting with 1.
        f->AscissaInterrogata = 100.0 * i;
        f->InserisciEtichetta(i % 2 ? 1 : 2);
    }
    ASSERT_EQ(u.N, 5);
    EXPECT_EQ(u.Etichette[2].Integers[1], 2);
    EXPECT_EQ(u.Etichette[3].Reals[0], 300);
    // Given while the query is on, the command ends it. This has to come first, because selecting
    // labels is disabled during a query.
    f->Interrogazionediagrammi1Click();
    f->Selezioneetichette1Click();
    ASSERT_EQ(f->ModoDiagramma, DiagramMode::SelectLabels);
    // Group 11 holds the user's labels and group 12 the automatic ones. Removing 2 and 5 of five
    // must close the gaps without one removal shifting the other: 100, 300 and 400 remain,
    // renumbered from 1.
    CommutaSelezione(f->Selezione, 11, 2);
    CommutaSelezione(f->Selezione, 11, 5);
    f->Cancella1Click();
    ASSERT_EQ(u.N, 3);
    EXPECT_EQ(u.Etichette[1].Reals[0], 100);
    EXPECT_EQ(u.Etichette[2].Reals[0], 300);
    EXPECT_EQ(u.Etichette[3].Reals[0], 400);
    EXPECT_EQ(f->ModoDiagramma, DiagramMode::Normal);
    // A user and an automatic label together: no delete, no compose.
    f->Selezioneetichette1Click();
    CommutaSelezione(f->Selezione, 11, 1);
    CommutaSelezione(f->Selezione, 12, 101);
    // The right press opens the pop-up menu, and it is then that the commands are enabled or
    // disabled for the present selection. The menu is hidden again so that it does not hold the
    // mouse.
    f->PaintBox1MouseDown(Qt::RightButton, {}, 100, 100);
    EXPECT_FALSE(f->Voce("Cancella1")->isEnabled());
    EXPECT_FALSE(f->Voce("Componi1")->isEnabled());
    f->PopupMenu2->hide();
    // Undo move zeroes the offsets of the selection.
    u.Etichette[1].Reals[1] = 40, u.Etichette[1].Reals[2] = 30;
    SpostamentoEtichettaAutomatica(programma->progetto, f->Disegno, 1, 0, 1, 0, 0) = {7, 8};
    f->Riposiziona1Click();
    EXPECT_EQ(u.Etichette[1].Reals[1], 0);
    EXPECT_EQ(u.Etichette[1].Reals[2], 0);
    const Offset2 o = SpostamentoEtichettaAutomatica(programma->progetto, f->Disegno, 1, 0, 1, 0, 0);
    EXPECT_EQ(o.DX, 0);
    EXPECT_EQ(o.DY, 0);
    // The fifty-first label is refused with a beep.
    f->Interrogazionediagrammi1Click();
    while (u.N < 50) f->InserisciEtichetta(1);
    const int bip = messaggi.bip;
    // The list holds 50 labels. One more is refused: the count stays the same and the user hears a
    // beep.
    f->InserisciEtichetta(1);
    EXPECT_EQ(u.N, 50);
    EXPECT_EQ(messaggi.bip, bip + 1);
}

TEST_F(Risultati, ComposeEditsTheFieldsAndAbscissaOfTheSelectedUserLabels) {
    Crea();
    EtichetteUtenteDiagrammaLista& u = programma->progetto.OpzioniVistaOutput.EtichetteUtenteDiagramma;
    f->Interrogazionediagrammi1Click();
    for (double x : {200.0, 600.0}) {
        f->AscissaInterrogata = x;
        f->InserisciEtichetta(1);
    }
    f->AscissaInterrogata = 900;
    f->InserisciEtichetta(2);
    ASSERT_EQ(u.N, 3);
    // Makes the two labels to be selected differ in one field. The dialog must show that field as
    // undecided and, if it is not touched, leave it different in each label.
    u.Etichette[2].Flags[1] = false;
    f->Interrogazionediagrammi1Click();
    f->Selezioneetichette1Click();
    CommutaSelezione(f->Selezione, 11, 1);
    CommutaSelezione(f->Selezione, 11, 2);
    f->PaintBox1MouseDown(Qt::RightButton, {}, 100, 100);
    f->PopupMenu2->hide();
    ASSERT_TRUE(f->Voce("Componi1")->isEnabled());

    // Runs the command and, in the dialog it opens, unticks the first field,
    // types an abscissa and closes it with the given button.
    const auto componi = [&](bool ok) {
        bool visto = false;
        // Queued before the command is triggered, because the dialog is modal and the trigger does
        // not return until it closes; the timer fires inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<suite::TfrmPropEti*>(QApplication::activeModalWidget());
            // With no dialog open there is nothing to click. The flag then stays false, and the
            // check after the trigger reports it.
            if (!d) return;
            visto = true;
            EXPECT_EQ(d->CheckBox[0]->checkState(), Qt::Checked);
            EXPECT_EQ(d->CheckBox[1]->checkState(), Qt::PartiallyChecked);  // the two labels differ
            EXPECT_TRUE(d->Edit1->text().isEmpty());                          // and so do their abscissae
            QTest::mouseClick(d->CheckBox[0], Qt::LeftButton);
            d->Edit1->setText("750");
            QTest::mouseClick(ok ? d->Button1 : d->Button2, Qt::LeftButton);
        });
        f->Voce("Componi1")->trigger();
        EXPECT_TRUE(visto);
        EXPECT_EQ(f->ModoDiagramma, DiagramMode::Normal);
    };
    const EtichetteUtenteDiagrammaLista prima = u;
    // Cancel is tried first, with the same edits made in the dialog: nothing may reach the labels.
    // The second run then starts from the same data and applies them.
    componi(false);
    EXPECT_EQ(u, prima);
    componi(true);
    for (std::size_t i : {std::size_t{1}, std::size_t{2}}) {
        EXPECT_FALSE(u.Etichette[i].Flags[0]) << i;
        EXPECT_EQ(u.Etichette[i].Reals[0], 750) << i;
    }
    EXPECT_TRUE(u.Etichette[1].Flags[1]);  // a grey field is left as each label has it
    EXPECT_FALSE(u.Etichette[2].Flags[1]);
    EXPECT_EQ(u.Etichette[3], prima.Etichette[3]);  // not selected
}

TEST_F(Risultati, ExportPopupOnlyForStresses) {
    Crea();
    // The export command is brought up to date when the pop-up opens, so the handler must run
    // after each change of kind. Kind 0 is a moment and has no stresses to export; kind 5 is steel
    // stress.
    f->PopupMenu1Popup();
    EXPECT_FALSE(f->Voce("DORVAN1")->isEnabled());
    f->ScegliTipo(5);
    f->PopupMenu1Popup();
    EXPECT_TRUE(f->Voce("DORVAN1")->isEnabled());
}

TEST_F(Risultati, CopyAndPrintOfTheDiagram) {
    Crea();
    QApplication::clipboard()->clear();
    f->Voce("Copiagrafico1")->trigger();
    const QMimeData* dati = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(dati != nullptr);
    ASSERT_TRUE(dati->hasFormat("image/svg+xml"));
    EXPECT_TRUE(dati->hasImage());
    const QString svg = QString::fromUtf8(dati->data("image/svg+xml"));
    EXPECT_TRUE(svg.contains("verifica 1"));  // the check title of the moment
    EXPECT_TRUE(svg.contains("t=inf."));      // the instants box
    // Printing: cancelled draws nothing, confirmed prints one page.
    const QString pdf = QString::fromStdString((cartella.Percorso() / "diagramma.pdf").string());
    // Replaces the print dialog with its answer. False is a cancelled dialog, after which no file
    // may appear.
    f->Dispositivi().printerDialog = [](QPrinter&) { return false; };
    f->Grafico2Click();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    f->Dispositivi().printerDialog = [pdf](QPrinter& stampante) {
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(pdf);
        return true;
    };
    f->Voce("Grafico2")->trigger();
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

// The scale field keeps the focus after a check: Ctrl+C there copies the
// picture, as the menu item does, unless the user selected some of its text,
// which it then copies.
TEST_F(Risultati, CtrlCInTheScaleFieldCopiesThePictureUnlessTextIsSelected) {
    Crea();
    f->AggiornaToolBar();
    f->activateWindow();
    QApplication::setActiveWindow(f.get());
    // Keyboard shortcuts work in the active window, so the test cannot go on until the window has
    // become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QLineEdit& scala = *f->Edit2;
    ASSERT_TRUE(scala.isVisible());
    ASSERT_FALSE(scala.text().isEmpty());
    // With the mouse as the reason, the field does not select its whole text as it does when
    // reached with Tab. A selection would send Ctrl+C to the text instead of the picture.
    scala.setFocus(Qt::MouseFocusReason);
    scala.deselect();
    QClipboard& appunti = *QApplication::clipboard();

    appunti.clear();
    QTest::keyClick(&scala, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* dati = appunti.mimeData();
    ASSERT_TRUE(dati != nullptr);
    EXPECT_TRUE(dati->hasFormat("image/svg+xml"));
    EXPECT_TRUE(dati->hasImage());

    // Cleared between the two halves, so that the picture copied first cannot be taken for the
    // result of the second key press.
    appunti.clear();
    scala.selectAll();
    const QString testo = scala.selectedText();
    QTest::keyClick(&scala, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(appunti.text(), testo);
    EXPECT_FALSE(appunti.mimeData()->hasFormat("image/svg+xml"));
}

TEST_F(Risultati, ExportStartsTheSectionProgramOnlyAfterAGoodWrite) {
    Crea();
    programma->progetto.IntestazioneKQV[0] = "Viadotto";
    std::vector<std::vector<std::string>> avvii;
    // Records the program and its arguments in one list instead of starting anything, so a test
    // can count the starts and compare the whole command.
    f->AvviaProgramma = [&](const std::string& p, const std::vector<std::string>& a) {
        std::vector<std::string> r{p};
        r.insert(r.end(), a.begin(), a.end());
        avvii.push_back(r);
    };
    f->ScegliTipo(4);
    f->AscissaInterrogata = 1500;
    // The command is normally enabled when its pop-up opens, which does not happen here, and a
    // disabled action ignores trigger.
    f->Voce("DORVAN1")->setEnabled(true);
    f->Voce("DORVAN1")->trigger();
    ASSERT_EQ(avvii.size(), 1u);
    EXPECT_EQ(avvii[0], (std::vector<std::string>{"dorvan", "DORVAN.GU_"}));
    // Opened in binary so that the line ends stay as written: getline takes off the line feed and
    // leaves the carriage return, which the expected strings therefore include.
    std::ifstream file("DORVAN.GU_", std::ios::binary);
    std::string intestazione, titolo;
    std::getline(file, intestazione);
    std::getline(file, titolo);
    EXPECT_EQ(intestazione, "vuxdqy0814\r");
    // The title joins the first heading line of the project with the text of the instant shown, so
    // the catalogue text ends up in the file.
    EXPECT_EQ(titolo, "Viadotto - t=inf.\r");
    // A file that cannot be written: the message, and nothing is started.
    std::filesystem::remove("DORVAN.GU_");
    // A directory with the file's name makes opening it for writing fail on each platform and for
    // each user, without touching permissions.
    std::filesystem::create_directory("DORVAN.GU_");
    f->DORVAN1Click();
    EXPECT_EQ(avvii.size(), 1u);
    ASSERT_FALSE(messaggi.testi.empty());
    EXPECT_EQ(messaggi.testi.back(), "KOLV - Impossibile scrivere il file DORVAN.GU_");
}

TEST_F(Risultati, SecondPhaseModelFileInBaseUnitsWhateverTheDialogDid) {
    Crea();
    suite::ImpostazioniSuite& imp = suite::Impostazioni();
    // Makes metres the user's length unit, with a factor of 0.01 to the base unit. A node at 2.5
    // in this unit must be written as 2.5 / 0.01 = 250, whatever unit the dialog shows.
    imp.Unita[0].N = 1;
    imp.Unita[0].Nomi[1] = "m";
    imp.Unita[0].Fattori[1] = 0.01;
    imp.NomiUnita[0] = "m";
    TdatiGOLP& m = programma->modelli.ModelloFase2;
    m.NNodi = 2;
    m.XNodo[1] = 0;
    m.XNodo[2] = 2.5;
    // A copy from before the command. The values are converted for the file, but the model in
    // memory must come out of it unchanged, or a second print would convert it again.
    const auto copia = std::make_unique<TdatiGOLP>(m);
    int dialoghi = 0;
    f->StampaModello = [&](int tipo, int indice) {
        ++dialoghi;
        EXPECT_EQ(tipo, 1);
    };
    f->Modellodi2afase1Click();
    EXPECT_EQ(dialoghi, 1);
    std::ifstream file("MERV.TEL", std::ios::binary);
    ASSERT_TRUE(file.good());
    std::stringstream testo;
    testo << file.rdbuf();
    EXPECT_NE(testo.str().find(suite::RealeFile(250.0)), std::string::npos);
    // Looks for the unconverted value in the same format, so a file that held both numbers would
    // fail as well.
    EXPECT_EQ(testo.str().find(suite::RealeFile(2.5)), std::string::npos);
    EXPECT_TRUE(*copia == m);
    // The other prints open the dialog with index 1.
    std::vector<std::pair<int, int>> chiamate;
    // Records each call, so that one comparison checks the types 2 to 5, their order and the index
    // 1 together.
    f->StampaModello = [&](int tipo, int indice) { chiamate.push_back({tipo, indice}); };
    for (const char* v : {"Modellidi1afaset01", "Modellodi1afasealgettosoletta1", "Modellifasesollevamento1",
                          "Modellifasetrasporto1"})
        f->Voce(v)->trigger();
    EXPECT_EQ(chiamate, (std::vector<std::pair<int, int>>{{2, 1}, {3, 1}, {4, 1}, {5, 1}}));
}

/// A details window whose file cannot be loaded.
class DettagliIlleggibili : public TfrmParaGeoKOLV {
public:
    // Fails after the details file has been written, which separates this case from the one where
    // the writing itself fails.
    void CaricaTesto(const std::string&) override { throw std::runtime_error("unreadable"); }
};

TEST_F(Risultati, DetailsOfTheQueriedSectionInTheirWindow) {
    Crea();
    TfrmParaGeoKOLV dettagli;
    CalcoloKOLV calcolo;
    // The details are worked out from this calculation object, so it gets its own copy of the
    // checks; the three calls then prepare the copy for the project and have to follow the
    // assignment.
    calcolo.Verifiche = verifiche;
    DimensionaFase1(programma->progetto, calcolo.Verifiche);
    DimensionaFase2(programma->progetto, calcolo.Verifiche);
    DimensionaCadute(programma->progetto, calcolo.Verifiche);
    f->frmParaGeoKOLV = &dettagli;
    f->Calcolo = &calcolo;
    // Gives kind 1 a second instant, with the number 0, so that the title and the text must be
    // looked up by the chosen instant rather than taken from the first entry.
    catalogo.TempiDiagramma[1].Aggiungi(0, "t=0 dopo taglio trefoli");
    Opzioni(1).TempoDiagramma = 0;
    f->ScegliTipo(1);
    f->Interrogazionediagrammi1Click();
    f->AscissaInterrogata = 1250;
    ASSERT_EQ(f->ModoDiagramma, DiagramMode::Query);
    f->Voce("Dettagliverifica1")->trigger();
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_TRUE(messaggi.testi.empty());
    ASSERT_TRUE(std::filesystem::exists("REL3KOLV.RTF"));
    EXPECT_TRUE(dettagli.isVisible());
    const std::string x = suite::FormatoFisso(1250, 15, programma->impostazioni.OpzioniMiscellanea.DecimaliLunghezze);
    EXPECT_EQ(dettagli.windowTitle().toStdString(),
              "Sezione X=" + x + " - t=0 dopo taglio trefoli - Dettagli verifica");
    const std::string testo = dettagli.RichEdit1->toPlainText().toStdString();
    EXPECT_NE(testo.find("Sezione X=" + x + " - t=0 dopo taglio trefoli"), std::string::npos);
    // The text depends on the kind: kind 1 gives the shear check, and kind 0, further down, the
    // bending one.
    EXPECT_NE(testo.find("Verifica rottura per taglio"), std::string::npos);
    // The query is over, as when it is cancelled.
    EXPECT_EQ(f->ModoDiagramma, DiagramMode::Normal);
    EXPECT_FALSE(f->Panel6->isVisible());
    EXPECT_TRUE(f->Voce("Selezioneetichette1")->isEnabled());
    EXPECT_EQ(f->Pulsante(1, 10)->Stato(), 2);

    // Run again (as the driver does) the window only comes forward, with the
    // kind now shown.
    f->ScegliTipo(0);
    // The query is already over, so the section is still the one at 1250 read before, while the
    // kind and the instant are those now shown.
    f->Dettagliverifica1Click();
    EXPECT_TRUE(dettagli.isVisible());
    EXPECT_EQ(dettagli.windowTitle().toStdString(), "Sezione X=" + x + " - t=inf. - Dettagli verifica");
    EXPECT_NE(dettagli.RichEdit1->toPlainText().toStdString().find("Verifica rottura a flessione"), std::string::npos);
    dettagli.close();
}

TEST_F(Risultati, DetailsThatCannotBeWrittenLeaveEverythingAsItWas) {
    Crea();
    TfrmParaGeoKOLV dettagli;
    f->frmParaGeoKOLV = &dettagli;
    // A directory in place of the file makes the writing fail. The message, one beep and a false
    // result must follow, and the query stays on so that the user can try again at the same
    // section.
    std::filesystem::create_directory("REL3KOLV.RTF");
    f->Interrogazionediagrammi1Click();
    f->AscissaInterrogata = 500;
    f->Voce("Dettagliverifica1")->trigger();
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "KOLV - Impossibile scrivere il file REL3KOLV.RTF");
    EXPECT_EQ(messaggi.bip, 1);
    EXPECT_FALSE(dettagli.isVisible());
    EXPECT_EQ(f->ModoDiagramma, DiagramMode::Query);
    EXPECT_TRUE(f->Panel6->isVisible());
}

TEST_F(Risultati, DetailsThatCannotBeLoadedCloseTheWindowSilently) {
    Crea();
    DettagliIlleggibili dettagli;
    // Shown beforehand, because the point is that a failed load closes a window that was open with
    // older text.
    dettagli.show();
    f->frmParaGeoKOLV = &dettagli;
    f->Interrogazionediagrammi1Click();
    f->AscissaInterrogata = 500;
    f->Voce("Dettagliverifica1")->trigger();
    // Not shown is not done: a recalculation's refresh counts on this.
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_FALSE(dettagli.isVisible());
    EXPECT_TRUE(messaggi.testi.empty());
    // The query ends here as after a success, unlike the case where the file could not be written;
    // the false result is what tells the two apart for the caller.
    EXPECT_EQ(f->ModoDiagramma, DiagramMode::Normal);
}

TEST(ParaGeoKOLV, ASizeableToolWindowWithCopyAndDeleteOfTheSelection) {
    suite::test::AzzeraImpostazioni();
    TfrmParaGeoKOLV w;
    EXPECT_EQ(w.size(), QSize(692, 247));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(w.windowTitle().toStdString(), "frmParaGeoKOLV");
    EXPECT_EQ(w.Copia1->text().toStdString(), "Copia");
    EXPECT_EQ(w.Cancella1->text().toStdString(), "Cancella");
    EXPECT_EQ(w.Copia1->shortcut(), QKeySequence("Ctrl+C"));
    EXPECT_EQ(w.Cancella1->shortcut(), QKeySequence(Qt::Key_Delete));
    w.show();
    w.RichEdit1->setPlainText("Sezione X=500.00");
    // Nothing selected: both commands off.
    w.PopupMenu1Popup();
    EXPECT_FALSE(w.Copia1->isEnabled());
    EXPECT_FALSE(w.Cancella1->isEnabled());
    QTextCursor c = w.RichEdit1->textCursor();
    c.setPosition(0);
    // Keeping the anchor at 0 and moving to 7 selects the first seven characters, "Sezione".
    // Deleting them must leave the blank that follows, hence the leading space in the expected
    // text.
    c.setPosition(7, QTextCursor::KeepAnchor);
    w.RichEdit1->setTextCursor(c);
    w.PopupMenu1Popup();
    ASSERT_TRUE(w.Copia1->isEnabled());
    ASSERT_TRUE(w.Cancella1->isEnabled());
    w.Copia1->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Sezione");
    w.Cancella1->trigger();
    EXPECT_EQ(w.RichEdit1->toPlainText().toStdString(), " X=500.00");
    w.PopupMenu1Popup();
    // The deletion took the selection with it, so copying must be off again.
    EXPECT_FALSE(w.Copia1->isEnabled());
}

}  // namespace
}  // namespace kolv
