// The editing tools of the input views, the animated tool buttons and the snap
// and aperture controls in the beam program's main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QEnterEvent>
#include <QWheelEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>

#include "foundation/Canvas.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "foundation/gui/PropEti.h"
#include "foundation/gui/QtCanvas.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/gui/PulsanteKOLV.h"
#include "kolv/views/EvidenziazioniInput.h"
#include "kolv/views/MarcheInput.h"
#include "tests/foundation/FakeGraphDevices.h"
#include "tests/foundation/Supporto.h"
#include "tests/kolv/gui/finestra_test.h"

namespace kolv {
namespace {

// Drives the beam program's main window with synthetic events and checks tool codes, cursors,
// popup menus, button frames, repaints and the project data. The animation timer is stopped at
// setup, so most tests advance the frames by calling its handler; a derived fixture adds paint
// counters for the Esc key and the wheel. The marks and highlights are tested on an in-memory
// picture: drawn twice, they must restore it. The label tests put a small hand-made section into
// the views and run the commands of the label tool on it. There the tool is armed before the
// selection is filled, since a change of tool can empty the selection.
class StrumentiTest : public test::FinestraInputTest {
protected:
    void SetUp() override {
        FinestraInputTest::SetUp();
        // The test drives the animation tick by tick.
        finestra->Timer15ms.stop();
        TraveSuDueAppoggi();
    }
    // Calls the timer's handler directly, so the frame reached depends on the number of ticks and
    // not on elapsed time.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) finestra->Timer15msTimer();
    }
    // Delivers an enter event without moving a real pointer. sendEvent runs the handler before it
    // returns, so the button's state can be read at once and the event can live on the stack.
    static void Entra(QWidget* w) {
        QEnterEvent e(QPointF(20, 20), QPointF(20, 20), w->mapToGlobal(QPointF(20, 20)));
        QApplication::sendEvent(w, &e);
    }
    static void Esci(QWidget* w) {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(w, &e);
    }
    /// The popup menu a right click on the paint box opens (closed at once).
    QMenu* PopupDi(suite::GraphView* box) {
        // Stays null when no popup appears, which is how a test checks that a tool has no menu.
        QMenu* aperto = nullptr;
        QTimer::singleShot(0, [&aperto] {
            aperto = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (aperto) aperto->close();
        });
        emit box->customContextMenuRequested(QPoint(10, 10));
        // If no menu opened, nothing has run the queued timer yet. It holds a reference to the
        // local above, so it must fire before this function returns.
        QApplication::processEvents();
        return aperto;
    }
};

TEST_F(StrumentiTest, ToolsSetCursorsPopupMenusAndMenusOfTheViews) {
    EXPECT_EQ(PopupDi(finestra->PaintBox1), finestra->PopupMenu01);
    // Puts an object into the selection, so the check that arming tool 2 empties it has something
    // to clear.
    CommutaSelezione(finestra->Strumenti.Selezione, 1, 2);
    finestra->ImpostaStrumento(2);
    EXPECT_EQ(finestra->Strumenti.Selezione.N(), 0);
    EXPECT_EQ(finestra->PaintBox1->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(PopupDi(finestra->PaintBox1), finestra->PopupMenu011);
    EXPECT_EQ(PopupDi(finestra->PaintBox2), finestra->PopupMenu02);
    // Loading is disabled while a tool is armed; the Cancel item further down enables it again.
    EXPECT_FALSE(finestra->Voce("Carica1")->isEnabled());

    // A move names its deltas in the Symbol font: Greek Delta-Chi and Delta-Zeta.
    finestra->ImpostaStrumento(22);
    EXPECT_EQ(suite::TestoSimbolo(finestra->EtichetteSposta[0]), "\u0394\u03a7");
    EXPECT_EQ(suite::TestoSimbolo(finestra->EtichetteSposta[1]), "\u0394\u0396");
    finestra->ImpostaStrumento(32);
    EXPECT_EQ(finestra->EtichetteSposta[0], "DU");

    finestra->ImpostaStrumento(21);
    EXPECT_EQ(PopupDi(finestra->PaintBox1), nullptr);

    // The Cancel item of the popup menus ends every tool.
    finestra->Voce("Annulla1")->trigger();
    EXPECT_EQ(finestra->Strumenti.StrumentoCorrente, 0);
    EXPECT_TRUE(finestra->Voce("Carica1")->isEnabled());
    EXPECT_EQ(finestra->PaintBox1->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(PopupDi(finestra->PaintBox1), finestra->PopupMenu01);

    // The view has to be set before tool 70 is armed, because the cursor and the popup checked
    // next belong to the view the tool works on.
    finestra->Strumenti.VistaStrumento = 2;
    finestra->ImpostaStrumento(70);
    EXPECT_EQ(PopupDi(finestra->PaintBox2), finestra->PopupMenu4);
    EXPECT_EQ(finestra->PaintBox2->cursor().shape(), Qt::PointingHandCursor);
    finestra->ImpostaStrumento(8);
    finestra->ImpostaStrumento(81);
    // Cursors made from a pixmap all report the shape BitmapCursor, so the images are compared
    // instead.
    EXPECT_EQ(finestra->PaintBox1->cursor().pixmap().toImage(), finestra->Cursore2().pixmap().toImage());
    finestra->ImpostaStrumento(11);
    // Tool 11 turns quick drawing on. Ending the tool has to turn it off again, or the views would
    // stay in that mode.
    EXPECT_TRUE(finestra->StatoViste.DisegnoRapido);
    finestra->ImpostaStrumento(0);
    EXPECT_FALSE(finestra->StatoViste.DisegnoRapido);
}

TEST_F(StrumentiTest, AClickedButtonFlashesThenSlidesBackAfterTheMouseLeaves) {
    int verifiche = 0;
    // Adds the flag and not 1, so only a recalculation that also requests the verification is
    // counted.
    finestra->AggiornaCalcoloSeam = [&] { verifiche += programma->stato.VerificaRichiesta; };
    PulsanteKOLV* b = finestra->Pulsante(4, 1);
    Entra(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(verifiche, 1);
    EXPECT_EQ(b->Stato(), 2);
    // Frame 5 is the flash. It holds for ten ticks, and the eleventh moves on to frame 4, the
    // highlighted look under the mouse.
    EXPECT_EQ(b->Fotogramma(), 5);
    Ticks(10);
    EXPECT_EQ(b->Fotogramma(), 5);
    Ticks(1);
    EXPECT_EQ(b->Fotogramma(), 4);
    Esci(b);
    Ticks(1);
    // The first tick after the mouse leaves gives frame 3, and the counts below fit one frame
    // every four ticks: 2 at tick 5, 1 at tick 9 and 0 at tick 13. The check after three more
    // ticks is thus the last one at frame 3.
    EXPECT_EQ(b->Fotogramma(), 3);
    Ticks(3);
    EXPECT_EQ(b->Fotogramma(), 3);
    Ticks(9);
    EXPECT_EQ(b->Fotogramma(), 0);
    EXPECT_TRUE(b->isEnabled());
}

TEST_F(StrumentiTest, TheButtonTimerSleepsWhileEveryButtonRestsAndWakesWhenTheCursorComes) {
    QTimer& timer = finestra->Timer15ms;
    // Settle whatever the start left moving: the timer stops itself.
    timer.start();
    // The bound of 100 ticks turns a timer that never stops into a failed check and not an endless
    // loop.
    for (int t = 0; t < 100 && timer.isActive(); ++t) finestra->Timer15msTimer();
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(timer.interval(), 15);
    PulsanteKOLV* b = finestra->Pulsante(4, 1);
    // The resting frame is read and not assumed, as it depends on the state the start left the
    // button in.
    const int quiete = b->Fotogramma();
    // The cursor comes: awake until the highlighted frame is reached.
    Entra(b);
    // The enter event alone must restart the timer; without that the button would never move,
    // since no tick would come.
    EXPECT_TRUE(timer.isActive());
    int tick = 0;
    while (timer.isActive() && tick < 100) {
        finestra->Timer15msTimer();
        ++tick;
    }
    EXPECT_LT(tick, 100);
    EXPECT_EQ(b->Fotogramma(), 4);
    // It goes: awake until the resting frame again.
    Esci(b);
    EXPECT_TRUE(timer.isActive());
    for (tick = 0; timer.isActive() && tick < 100; ++tick) finestra->Timer15msTimer();
    EXPECT_EQ(b->Fotogramma(), quiete);
    EXPECT_FALSE(timer.isActive());
    // A state set from the menu rules wakes it too, and the flash runs out.
    finestra->ImpostaStatoBottone(4, 1, 9);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(b->Fotogramma(), 5);
    for (tick = 0; timer.isActive() && tick < 100; ++tick) finestra->Timer15msTimer();
    // The mouse has already left, so the flash ends at the resting frame and not at the
    // highlighted frame 4.
    EXPECT_EQ(b->Fotogramma(), quiete);
    // The real timer, not the test's hand, drives it: a wait ends at rest.
    Entra(b);
    // qWaitFor runs the event loop, so real timeouts drive the handler here. It returns as soon as
    // the timer stops, and 5000 ms is only the upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !timer.isActive(); }, 5000));
    EXPECT_EQ(b->Fotogramma(), 4);
    Esci(b);
}

TEST_F(StrumentiTest, ThePhaseButtonSwitchesPhaseAndStaysLatched) {
    PulsanteKOLV* fase = finestra->Pulsante(6, 1);
    // Starts from phase 1 whatever the project holds, so that the first click is known to lead to
    // phase 2.
    finestra->Voce("VisualizzaFase11")->trigger();
    ASSERT_EQ(programma->progetto.FaseVisualizzata, 1);
    ASSERT_EQ(fase->Stato(), 2);
    Entra(fase);
    QTest::mouseClick(fase, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(programma->progetto.FaseVisualizzata, 2);
    // State 3 is the latched look. It shares the flash frame 5 with state 2 but then uses its own
    // frames: 12 under the mouse and 8 at rest, where the normal look has 4 and 0.
    EXPECT_EQ(fase->Stato(), 3);
    EXPECT_EQ(fase->Fotogramma(), 5);
    Ticks(11);
    EXPECT_EQ(fase->Fotogramma(), 12);
    EXPECT_EQ(fase->accessibleName(), "F2");
    Esci(fase);
    Ticks(13);
    // Thirteen ticks bring the latched button from 12 to 8, as many as the normal look needs from
    // 4 to 0.
    EXPECT_EQ(fase->Fotogramma(), 8);
    // Back to phase 1: the normal look under the mouse.
    Entra(fase);
    QTest::mouseClick(fase, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(programma->progetto.FaseVisualizzata, 1);
    Ticks(11);
    EXPECT_EQ(fase->Fotogramma(), 4);
    EXPECT_EQ(fase->Stato(), 2);
}

TEST_F(StrumentiTest, DisabledButtonsNeitherRunNorMove) {
    PulsanteKOLV* b = finestra->Pulsante(5, 1);
    ASSERT_EQ(b->Stato(), 0);
    int dialoghi = 0;
    // Counts the requests for a dialog and answers false without showing anything. The count must
    // stay 0.
    finestra->MostraDialogo = [&](const std::string&, int) { return ++dialoghi, false; };
    Entra(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 20));
    Ticks(20);
    // Frame 6 still holds after the pointer came, a click and twenty ticks: neither the highlight
    // nor the flash may start on a button in state 0.
    EXPECT_EQ(b->Fotogramma(), 6);
    EXPECT_EQ(dialoghi, 0);
}

TEST_F(StrumentiTest, ThePrintButtonPrintsTheActiveViewAndWithoutOneOnlyFlashes) {
    int stampe = 0;
    const QString pdf = QString::fromStdString((cartella.Percorso() / "vista.pdf").string());
    // Stands in for the print dialog: it sends the output to a PDF in the test's folder and
    // accepts, so the command goes through without a printer.
    finestra->DispositiviGrafici().printerDialog = [&](QPrinter& stampante) {
        ++stampe;
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(pdf);
        return true;
    };
    PulsanteKOLV* b = finestra->Pulsante(8, 3);
    // With 0 no view is active, so the click gives the flash but never reaches the print dialog.
    programma->stato.VistaAttiva = 0;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(b->Fotogramma(), 5);
    EXPECT_EQ(stampe, 0);
    programma->stato.VistaAttiva = 2;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(stampe, 1);
}

TEST_F(StrumentiTest, SnapAndApertureControls) {
    const int bip = messaggi.bip;  // the start beeps at the missing configuration
    programma->impostazioni.PassoSnap = 1;
    finestra->Edit1->setText("0.5");
    EXPECT_EQ(programma->impostazioni.PassoSnap, 0.5);
    // Text that is not a number beeps once and leaves the last valid step, 0.5, in the settings.
    finestra->Edit1->setText("abc");
    EXPECT_EQ(messaggi.bip, bip + 1);
    EXPECT_EQ(programma->impostazioni.PassoSnap, 0.5);

    // Centimetres: the slider follows the typed side.
    finestra->Edit2->setText("12.4");
    EXPECT_EQ(programma->impostazioni.DimensioneMirino, 12.4);
    // The slider holds whole numbers, so 12.4 shows as 12. Moving it from code must not write 12
    // back over the typed 12.4, which the line above checks.
    EXPECT_EQ(finestra->TrackBar1->value(), 12);

    auto& metri = suite::Impostazioni().Unita[suite::Lunghezza];
    // Adds metres as one more length unit: the count goes up first and then indexes the new entry.
    // The factor 0.01 turns centimetres into metres.
    metri.N += 1;
    metri.Nomi[static_cast<std::size_t>(metri.N)] = "m";
    metri.Fattori[static_cast<std::size_t>(metri.N)] = 0.01;
    suite::Impostazioni().NomiUnita[suite::Lunghezza] = "m";
    // Changing the name alone is not enough here: the current units are set again so that the new
    // factor applies before the slider moves.
    suite::ImpostaUnitaCorrenti();
    // The slider stays in centimetres while the field shows the current unit: 10 × 0.01 = 0.1.
    finestra->TrackBar1->setValue(10);
    EXPECT_EQ(finestra->Edit2->text(), "0.1");
    EXPECT_DOUBLE_EQ(programma->impostazioni.DimensioneMirino, 0.1);
    // Filling the field must not move the slider back to another position: 0.1 m is 10 cm again.
    // Nor may it count as bad input, so the number of beeps is unchanged.
    EXPECT_EQ(finestra->TrackBar1->value(), 10);
    EXPECT_EQ(messaggi.bip, bip + 1);
    // A side that is not a number keeps the one there is.
    finestra->Edit2->setText("x");
    EXPECT_EQ(messaggi.bip, bip + 2);
    EXPECT_DOUBLE_EQ(programma->impostazioni.DimensioneMirino, 0.1);
}

TEST_F(StrumentiTest, TheApertureSquareIsRedrawnWithTheNewSide) {
    programma->stato.VistaAttiva = 1;
    finestra->Voce("ZoomEstensione1")->trigger();
    finestra->PaintBox1->repaint();
    // The reference picture, taken before any tool is armed and so without an aperture square.
    const QImage prima = finestra->PaintBox1->image();
    finestra->ImpostaStrumento(2);
    const FinestraVista& f = finestra->StatoViste.Finestra[1];
    finestra->Strumenti.PuntoTraccia = {f.cx, f.cy};
    // Sets the side without drawing, so no square of 100 is on the picture yet. Changing to 300
    // draws the old side and then the new one in XOR, which leaves both visible. Changing back to
    // 100 draws the same two again and cancels them.
    programma->impostazioni.DimensioneMirino = 100;
    finestra->ImpostaMirino(300);
    const QImage dopo = finestra->PaintBox1->image();
    EXPECT_NE(dopo, prima);
    EXPECT_EQ(programma->impostazioni.DimensioneMirino, 300);
    // Back to the first side: both squares are gone.
    finestra->ImpostaMirino(100);
    EXPECT_EQ(finestra->PaintBox1->image(), prima);
    // Nothing is drawn where no square was drawn yet.
    finestra->Strumenti.PuntoTraccia = {NessunPunto, NessunPunto};
    // With no trace point there is no old square to erase, and drawing one would leave a mark that
    // nothing removes.
    finestra->ImpostaMirino(200);
    EXPECT_EQ(finestra->PaintBox1->image(), prima);
}

// Adds paint counters for the three views, one slot per view number with slot 0 unused, and
// helpers that send the Esc key and wheel turns.
class TastiTest : public StrumentiTest {
protected:
    void SetUp() override {
        StrumentiTest::SetUp();
        for (int v = 1; v <= 3; ++v) {
            programma->stato.VistaAttiva = v;
            Comando("ZoomEstensione1");
        }
        // Delivers the repaints the zooms have queued before the counters are connected, so the
        // counts start from settled views.
        QApplication::processEvents();
        for (int v = 1; v <= 3; ++v)
            QObject::connect(finestra->PaintBox(v), &suite::GraphView::paintRequested,
                             [this, v] { ++disegni[static_cast<std::size_t>(v)]; });
    }
    /// The views painted since the last call.
    std::array<int, 4> Disegnate() {
        // Repaints are queued by update(), so they have to be delivered before the counters are
        // read. The counters are then cleared, which makes each call report only what came after
        // the one before.
        QApplication::processEvents();
        const std::array<int, 4> d = disegni;
        disegni = {};
        return d;
    }
    void Esc() { QTest::keyClick(finestra.get(), Qt::Key_Escape); }
    /// Turns the wheel by `delta` over pixel (x, y) of view v.
    void Ruota(int v, int delta, QPoint p = {100, 80}) {
        suite::GraphView* box = finestra->PaintBox(v);
        // The turn goes into the vertical angle delta, where 120 is one notch of a common wheel.
        // The position is the same by default on every call, so successive turns zoom about the
        // same pixel.
        QWheelEvent e(QPointF(p), QPointF(box->mapToGlobal(p)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &e);
    }
    std::array<int, 4> disegni{};
};

TEST_F(TastiTest, EscEndsTheToolAndRepaintsTheViewsItDrewOn) {
    // A tool code, the view active when Esc is pressed and the paints expected for each view. Tool
    // 2 repaints views 1 and 2, the others only the one view they drew on.
    struct Caso {
        int codice, attiva;
        std::array<int, 4> ridisegnate;
    };
    for (const Caso& c : {Caso{3, 2, {0, 0, 1, 0}}, Caso{4, 1, {0, 1, 0, 0}}, Caso{5, 2, {0, 0, 1, 0}},
                          Caso{6, 1, {0, 1, 0, 0}}, Caso{2, 1, {0, 1, 1, 0}}}) {
        SCOPED_TRACE(c.codice);
        programma->stato.VistaAttiva = c.attiva;
        finestra->ImpostaStrumento(c.codice);
        // Throws away the repaints caused by arming the tool, so that only those of Esc are
        // counted.
        Disegnate();
        Esc();
        EXPECT_EQ(finestra->Strumenti.StrumentoCorrente, 0);
        EXPECT_EQ(Disegnate(), c.ridisegnate);
    }
    // Labels selected in view 1 repaint view 1 whatever view is active.
    finestra->Strumenti.VistaStrumento = 1;
    finestra->ImpostaStrumento(70);
    programma->stato.VistaAttiva = 2;
    Disegnate();
    Esc();
    EXPECT_EQ(Disegnate(), (std::array<int, 4>{0, 1, 0, 0}));
    // The path generator closes its properties dialog.
    int chiusi = 0;
    // Stands in for closing the dialog and counts the calls: one Esc must close it exactly once.
    finestra->ChiudiProprietaCavo = [&] { ++chiusi; };
    finestra->ImpostaStrumento(8);
    finestra->ImpostaStrumento(82);
    Esc();
    EXPECT_EQ(finestra->Strumenti.StrumentoCorrente, 0);
    EXPECT_EQ(chiusi, 1);
}

TEST_F(TastiTest, EscWithAZoomWindowArmedCancelsOnlyTheZoomWindow) {
    programma->stato.VistaAttiva = 2;
    finestra->ImpostaStrumento(3);
    Comando("ZoomWindow1");
    // Code 1 means the zoom window waits for its first corner in view 2 while tool 3 stays armed
    // underneath. The first Esc clears only this state, and the second one ends the tool.
    ASSERT_EQ(finestra->StatoViste.StatoZoomPan[2].Code(), 1);
    Esc();
    EXPECT_EQ(finestra->StatoViste.StatoZoomPan[2].Code(), 0);
    EXPECT_EQ(finestra->Strumenti.StrumentoCorrente, 3);
    Esc();
    EXPECT_EQ(finestra->Strumenti.StrumentoCorrente, 0);
}

TEST_F(TastiTest, EscOnAMoveOrItsDragPressesTheMoveDialogsCancel) {
    int annullati = 0;
    // The replacement has to reset the tool itself, because with this hook set the window leaves
    // ending the move to the dialog.
    finestra->AnnullaSposta = [&] {
        ++annullati;
        finestra->ImpostaStrumento(0);
    };
    // Nine moves and their nine drags, where the drag code is the move code with a 1 added at the
    // end, such as 22 and 221. Each must press Cancel once, hence the 18 below.
    for (int codice : {22, 23, 32, 33, 42, 43, 52, 53, 62, 221, 231, 321, 331, 421, 431, 521, 531, 621}) {
        finestra->ImpostaStrumento(codice);
        Esc();
        EXPECT_EQ(finestra->Strumenti.StrumentoCorrente, 0) << codice;
    }
    EXPECT_EQ(annullati, 18);
    // Until the dialog exists the window ends the move as its Cancel would.
    finestra->AnnullaSposta = nullptr;
    finestra->ImpostaStrumento(621);
    Esc();
    EXPECT_EQ(finestra->Strumenti.StrumentoCorrente, 0);
}

TEST_F(TastiTest, TheWheelZoomsTheViewUnderThePointerAboutThePointer) {
    // View 1 is active while the wheel turns over view 2, so the zoom has to follow the pointer
    // and make view 2 active.
    programma->stato.VistaAttiva = 1;
    const FinestraVista prima = finestra->StatoViste.Finestra[2];
    Ruota(2, 120);
    EXPECT_EQ(programma->stato.VistaAttiva, 2);
    const FinestraVista una = finestra->StatoViste.Finestra[2];
    // The zoom factor is 1.1 for a turn of 360, so a notch of 120 gives the cube root of 1.1,
    // about 1.0322801. The 240 that follows completes the 360 and the full 1.1.
    EXPECT_NEAR(prima.width / una.width, 1.0322801, 1e-7);
    EXPECT_NEAR(prima.height / una.height, 1.0322801, 1e-7);
    // The world point under the pointer, kept to check that the next zoom does not shift it.
    const PuntoVista sotto = finestra->Strumenti.PuntoMouseInput;
    Ruota(2, 240);
    const FinestraVista tre = finestra->StatoViste.Finestra[2];
    EXPECT_NEAR(prima.width / tre.width, 1.1, 1e-12);
    // The world point under the pointer stays where it was.
    EXPECT_NEAR(finestra->Strumenti.PuntoMouseInput.x, sotto.x, 1e-9 * prima.width);
    EXPECT_NEAR(finestra->Strumenti.PuntoMouseInput.y, sotto.y, 1e-9 * prima.width);
    // Back out: a negative turn zooms out; the window before the turns is filed.
    Ruota(2, -360);
    // A turn of -360 divides by the same 1.1, so the width comes back except for rounding; the
    // tolerance is relative to the width.
    EXPECT_NEAR(finestra->StatoViste.Finestra[2].width, prima.width, 1e-9 * prima.width);
    EXPECT_TRUE(finestra->Voce("ZoomPrecedente1")->isEnabled());

    // A tool of view 1 keeps view 2 still; view 1 itself zooms.
    finestra->ImpostaStrumento(2);
    const FinestraVista ferma = finestra->StatoViste.Finestra[2];
    Ruota(2, 120);
    EXPECT_EQ(finestra->StatoViste.Finestra[2], ferma);
    // View 2 was already the active one and stays so. Only the turn over view 1, where the tool
    // works, changes the active view.
    EXPECT_EQ(programma->stato.VistaAttiva, 2);
    const double larghezza1 = finestra->StatoViste.Finestra[1].width;
    Ruota(1, 360);
    EXPECT_NEAR(larghezza1 / finestra->StatoViste.Finestra[1].width, 1.1, 1e-12);
    EXPECT_EQ(programma->stato.VistaAttiva, 1);
}

// A picture of two colours with a graph on it, world origin at its centre.
struct ImmagineXor {
    ImmagineXor(int w, int h) : immagine(w, h, QImage::Format_RGB32) {
        immagine.fill(QColor(40, 120, 200));
        {
            // The painter lives in its own block because a QImage can be painted by only one
            // active painter, and the canvas built below needs the image free.
            QPainter p(&immagine);
            p.fillRect(w / 4, h / 4, w * 3 / 10, h / 3, Qt::yellow);
        }
        // A deep copy taken before the canvas exists, so later drawing cannot reach the reference
        // picture.
        originale = immagine.copy();
        canvas = std::make_unique<suite::QtCanvas>(immagine, 96, 96);
        g.ImpostaCanvas(*canvas);
        g.AbilitaDisegno(1);
        // Puts the world origin at the middle of the picture, so marks with negative coordinates
        // are visible too and cross both the blue ground and the yellow patch.
        g.ImpostaTrasformazione(0, 0, w / 2, h / 2);
    }
    QImage immagine, originale;
    std::unique_ptr<suite::QtCanvas> canvas;
    // Declared after the canvas and the image so that it is destroyed first: members go in reverse
    // order, and the graph refers to the canvas.
    suite::GrafA g;
};

// Every mark drawn twice with the same arguments leaves the picture as it was.
TEST(MarcheXor, DrawnTwiceTheyLeaveThePictureAsItWas) {
    ImmagineXor x(200, 150);
    QImage& immagine = x.immagine;
    const QImage& originale = x.originale;
    suite::QtCanvas& canvas = *x.canvas;
    suite::GrafA& g = x.g;
    const std::vector<std::function<void()>> marche{
        [&] { ElasticoRettangolo(g, -30, -20, 40, 25); },
        [&] { LineaElastica(g, -30, -20, 40, 25); },
        [&] { DisegnaQuadratoMirino(g, 5, 5, 30); },
        [&] { DisegnaFrecciaCursore(g, 10, -10); },
        [&] { DisegnaCroceXor(g, -12, 7); },
        [&] { MarcatoreInterrogazione(g, -40, -10, 15, 30, 20); },
        [&] { MarcatoreInterrogazione(g, -40, -10, 30, 30, -20); },
    };
    for (std::size_t i = 0; i < marche.size(); ++i) {
        SCOPED_TRACE(i);
        marche[i]();
        // Ends the painting, so that the image holds all that was drawn before it is compared.
        canvas.end();
        // A routine that draws nothing would pass the second check as well, so the first drawing
        // has to change the picture.
        EXPECT_NE(immagine, originale);
        marche[i]();
        canvas.end();
        EXPECT_EQ(immagine, originale);
    }
}

}  // namespace
}  // namespace kolv

namespace kolv {
namespace {

// Every highlight drawn twice with the same arguments leaves the picture as
// it was: one row per routine, with shifts and tool codes of each colour.
TEST(EvidenziazioniXor, DrawnTwiceTheyLeaveThePictureAsItWas) {
    suite::test::AzzeraImpostazioni();
    // With all unit factors at 1 the coordinates below are used as written, whatever units an
    // earlier test left behind.
    suite::Impostazioni().FattoriUnita.fill(1);
    ImmagineXor xor_(300, 200);
    QImage& immagine = xor_.immagine;
    const QImage& originale = xor_.originale;
    suite::QtCanvas& canvas = *xor_.canvas;
    suite::GrafA& g = xor_.g;
    suite::test::FakeGraphDevices dispositivi;
    suite::GrafB grafico(g, dispositivi);

    ProgrammaKOLV programma;
    ProgettoKOLV& p = programma.progetto;
    p.NPref = 1;
    p.LunghezzaPref[1] = 100;
    p.NBarreLongPref[1] = 1;
    BarraLongitudinale& b = p.BarraLongPref[1][1];
    b.Count = 3, b.Diameter = 20, b.Y = 5, b.Z = 10, b.StartRef = 1, b.EndRef = 2, b.Symmetric = true;
    p.NBarreLongGetto = 1;
    p.BarraLongGetto[1] = b;
    p.BarraLongGetto[1].Count = 1;
    p.NCaviB = 1;
    p.NCaviA[1] = 1;
    p.TracciatoCavoB[1].N = 3;
    p.TracciatoCavoB[1].Points[2] = {20, 0, -10};
    ContornoCavo contorno;
    // The outline is closed by repeating the first corner as the fifth point.
    contorno.X = {-40, 30, 30, -40, -40};
    contorno.Y = {-20, -20, 15, 15, -20};
    ContorniCaviVista cavi;
    // Entry 0 is left empty because tendons are numbered from 1; the A tendons have one more level
    // for the beam, also from 1.
    cavi.B = {{}, contorno};
    cavi.A = {{}, {{}, contorno}};
    SezioneCorrente s;
    TipoTrefolo sagoma;
    sagoma.NFili = 1;
    sagoma.DFilo[1] = 2;
    // One tendon of each family: the plain number 1 stands for the B tendon, and the coded pair
    // for A tendon 1 of beam 1.
    for (const int codice : {1, CodificaIndiceOggetto(1, 1)}) {
        const int k = s.AggiungiCavo(codice, 10, 5, 4, 3, 20);
        // The strand shape goes into the slot AggiungiCavo returned, so the lists stay parallel
        // and both tendons have a shape to draw.
        PoniInLista(s.SagomaCavo, k, sagoma);
    }
    StatoVisteInput stato;
    ContestoEvidenziazioni c{grafico, programma, s, cavi, stato, 6};
    GenerazioneCavo tratti;
    tratti.N = 2;
    tratti.Tratti[1].Values = {0, -60, 20, 0, 0, -10, 0, -30, 0};
    tratti.Tratti[2].Values = {0, 0, -10, 0, 60, 30, 0, 0, 0};
    // Makes the second segment differ from the first in shape, so the handles are drawn for both
    // kinds.
    tratti.Tratti[2].Shape = 1;
    const std::array<double, 4> x{0, -50, 0, 50}, z{0, 20, -10, 30};
    const auto L = VisteEvidenziate::Longitudinale, T = VisteEvidenziate::Trasversale;
    const std::vector<std::function<void()>> marche{
        [&] { EvidenziaBarra(c, 4, 1, 4, 0, 0, 0, L); },
        [&] { EvidenziaBarra(c, 4, 1, 421, 3, 0, 7, L); },
        [&] { EvidenziaBarra(c, 5, 1, 431, -2, 4, 0, T); },
        [&] { EvidenziaBarra(c, 4, 1, 0, 0, -3, 0, T); },
        [&] { EvidenziaCavoB(c, 1, 2, 0, 0, 0, L); },
        [&] { EvidenziaCavoB(c, 1, 221, 4, 0, 9, L); },
        [&] { EvidenziaCavoB(c, 1, 331, 2, 5, 0, T); },
        [&] { EvidenziaCavoA(c, 1, 1, 81, 0, 0, 0, L); },
        [&] { EvidenziaCavoA(c, 1, 1, 7, 1, 1, 0, T); },
        [&] { EvidenziaPuntoCavo(c, 1, 2, true); },
        [&] { DisegnaAnteprimaTracciato(g, 3, x, z); },
        [&] { DisegnaControlliParabola(g, tratti, 10, 3); },
        [&] { DisegnaPulsantiAngolo(g, 300, 200, true); },
    };
    for (std::size_t i = 0; i < marche.size(); ++i) {
        SCOPED_TRACE(i);
        marche[i]();
        canvas.end();
        EXPECT_NE(immagine, originale);
        // The loop skips the second drawing for the last entry only, so the corner buttons have to
        // stay at the end of the list; new marks go before them.
        if (i + 1 == marche.size()) break;  // the corner buttons draw opaque
        marche[i]();
        canvas.end();
        EXPECT_EQ(immagine, originale);
    }
}

class EvidenziazioniFinestraTest : public test::FinestraInputTest {};

TEST_F(EvidenziazioniFinestraTest, TheHelpMenuTicksTheUpdateItemOnlyWithBothNoticesOff) {
    auto& avvisi = suite::Impostazioni().StatoAvvisi;
    QAction* voce = finestra->Voce("Cercaaggiornamentiallavvio1");
    QMenu* aiuto = finestra->findChild<QMenu*>("Aiuto1");
    ASSERT_NE(aiuto, nullptr);
    for (const auto& [v1, v2, spunta] : {std::tuple{0, 0, true}, {1, 0, false}, {0, 2, false}}) {
        avvisi.Valore1 = v1, avvisi.Valore2 = v2;
        // Emitting the signal runs the code that sets the ticks without opening the menu, which
        // would block the test.
        emit aiuto->aboutToShow();
        // The item is hidden, and Qt reports hidden actions disabled: only
        // the tick can be seen.
        EXPECT_EQ(voce->isChecked(), spunta);
    }
}

TEST_F(EvidenziazioniFinestraTest, TheCornerButtonsSitInTheCornerAndShowGreenIconsOnTheActiveView) {
    programma->stato.VistaAttiva = 1;
    for (int v = 1; v <= 2; ++v) {
        // Marks the view for redrawing and then paints it at once with repaint(), so the image
        // read below is up to date without running the event loop.
        finestra->RidisegnaPaintBox(v);
        finestra->PaintBox(v)->repaint();
    }
    // Counts the pixels of exactly (0, 128, 0) in the 30 × 30 corner at the bottom right, where
    // the buttons are drawn. Only the active view may have any.
    const auto verdi = [&](int v) {
        const QImage& im = finestra->PaintBox(v)->image();
        int n = 0;
        for (int y = im.height() - 30; y < im.height(); ++y)
            for (int x = im.width() - 30; x < im.width(); ++x)
                if (im.pixelColor(x, y) == QColor(0, 128, 0)) ++n;
        return n;
    };
    EXPECT_GT(verdi(1), 0);
    EXPECT_EQ(verdi(2), 0);
    const double w = finestra->PaintBox1->width(), h = finestra->PaintBox1->height();
    const PulsantiAngolo& p = finestra->PulsantiAngoloViste[1];
    EXPECT_DOUBLE_EQ(p.Zoom[0].x, w - 29);
    EXPECT_DOUBLE_EQ(p.Zoom[2].y, h - 15);
    EXPECT_DOUBLE_EQ(p.Griglia[1].y, h - 3);
    // A point 24 pixels from the right edge and 4 from the bottom, inside the buttons, must show
    // their light grey face.
    EXPECT_EQ(finestra->PaintBox1->image().pixelColor(int(w) - 24, int(h) - 4), QColor(192, 192, 192));
}

TEST_F(EvidenziazioniFinestraTest, HidingAndPuttingBackLabelsOfTheSelection) {
    ProgettoKOLV& p = programma->progetto;
    p.NPref = 1;
    p.NBarreLongPref[1] = 1;
    p.NCaviB = 1;
    p.NCaviA[1] = 1;
    SezioneCorrente& s = finestra->VisteSezione().Sezione;
    // Replaces the section the window computed with three known items: one bar, the B tendon as
    // cable 1 and the A tendon as cable 2. The selections below refer to these positions in the
    // section.
    s = {};
    s.TraveCorrente = 1;
    s.AggiungiBarra(0, 0, 1, 1);
    s.AggiungiCavo(1, 0, 0, 1, 1, 1);
    s.AggiungiCavo(CodificaIndiceOggetto(1, 1), 0, 0, 1, 1, 1);
    p.EtichetteCaviB[1].SpostamentoEtichetta[2] = {3, 4};
    p.EtichetteBarrePref[1][1].SpostamentoEtichetta[2] = {5, 6};
    // Arms the label tool on the given view and selects one label of each kind; for 706 the index
    // 2 is the second cable of the section. The order counts: view first, then tool 70, then the
    // selection. A command ends the tool, so this runs again before each one.
    const auto scegli = [&](int vista) {
        finestra->ImpostaStrumento(7);
        finestra->Strumenti.VistaStrumento = vista;
        finestra->ImpostaStrumento(70);
        finestra->Strumenti.Selezione.Oggetti = {{702, 1}, {705, 1}, {706, 2}};
    };
    scegli(2);
    Comando("Rendiinvisibile1");
    EXPECT_FALSE(p.EtichetteBarrePref[1][1].EtichettaMostrata[2]);
    EXPECT_TRUE(p.EtichetteBarrePref[1][1].EtichettaMostrata[1]);
    EXPECT_TRUE(p.EtichetteCaviB[1].EtichettaMostrata[2]);
    EXPECT_TRUE(p.EtichetteCaviA[1][1].EtichettaMostrata[2]);
    EXPECT_EQ(finestra->Strumenti.StrumentoCorrente, 0);
    scegli(2);
    Comando("Riposiziona1");
    // Putting a label back means a zero shift, so the {3, 4} and {5, 6} set above must both be
    // gone.
    EXPECT_EQ(p.EtichetteCaviB[1].SpostamentoEtichetta[2], (Offset2{}));
    EXPECT_EQ(p.EtichetteBarrePref[1][1].SpostamentoEtichetta[2], (Offset2{}));
    scegli(2);
    Comando("Sposta1");
    // Moving does not end the tool as the other two commands do: it goes on to tool 72, which
    // waits for the move.
    EXPECT_EQ(finestra->Strumenti.StrumentoCorrente, 72);

    // In the static scheme the change lands in the model of the situation shown.
    programma->stato.IstanteVisualizzato = 6;
    TdatiGOLP& modello = ModelloSituazione(*programma, 6);
    modello.NAste = 2;
    modello.DxEtichettaAsta[2] = 7;
    // The move above is still armed, so it is ended before the next view is chosen.
    finestra->ImpostaStrumento(0);
    scegli(3);
    // Replaces the section labels chosen by scegli with the label of member 2 of the static
    // scheme.
    finestra->Strumenti.Selezione.Oggetti = {{1, 2}};
    Comando("Riposiziona1");
    // The model is fetched again by situation number, so the check reads what the program would
    // read and sees the 7 cleared.
    EXPECT_EQ(ModelloSituazione(*programma, 6).DxEtichettaAsta[2], 0);
    scegli(3);
    finestra->Strumenti.Selezione.Oggetti = {{1, 2}};
    Comando("Rendiinvisibile1");
    EXPECT_FALSE(ModelloSituazione(*programma, 6).EtichettaAsta[2]);
    EXPECT_TRUE(ModelloSituazione(*programma, 6).EtichettaAsta[1]);
}


TEST_F(EvidenziazioniFinestraTest, CompositionSetsTheFieldsOfTheSelectedLabels) {
    ProgettoKOLV& p = programma->progetto;
    p.NPref = 1;
    p.NBarreLongPref[1] = 2;
    p.NCaviB = 1;
    SezioneCorrente& s = finestra->VisteSezione().Sezione;
    s = {};
    s.TraveCorrente = 1;
    s.AggiungiBarra(0, 0, 1, 1);
    s.AggiungiCavo(1, 0, 0, 1, 1, 1);
    EtichettaElemento& barra = p.EtichetteBarrePref[1][1];
    EtichettaElemento& cavo = p.EtichetteCaviB[1];
    // Makes field 3 differ between the tendon and the bar, so its box opens greyed in the dialog.
    cavo.ContenutoEtichetta[3] = false;
    // A copy of the label of the second bar group, which is never selected and must come out
    // unchanged.
    const EtichettaElemento altra = p.EtichetteBarrePref[1][2];

    // Selects a bar and a tendon label of the cross-section, runs the
    // command, unticks the first field in the dialog and closes it with the
    // given button.
    const auto componi = [&](bool ok) {
        finestra->ImpostaStrumento(7);
        finestra->Strumenti.VistaStrumento = 2;
        finestra->ImpostaStrumento(70);
        finestra->Strumenti.Selezione.Oggetti = {{702, 1}, {705, 1}};
        bool visto = false;
        // Queued before the command, which blocks while the modal dialog is open; the timer fires
        // inside the dialog's loop.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<suite::TfrmPropEti*>(QApplication::activeModalWidget());
            // Without a dialog the function returns and visto stays false, so the check after the
            // command fails and no null pointer is used.
            if (!d) return;
            visto = true;
            EXPECT_EQ(d->Tag, 0);
            EXPECT_FALSE(d->Edit1->isVisible());
            EXPECT_EQ(d->CheckBox[0]->checkState(), Qt::Checked);
            EXPECT_EQ(d->CheckBox[3]->checkState(), Qt::PartiallyChecked);  // the two labels differ
            // On the box itself, right of its caption: a short caption leaves
            // the middle of the control outside what a click toggles.
            QCheckBox* campo = d->CheckBox[0];
            QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(campo->width() - 8, campo->height() / 2));
            EXPECT_EQ(d->CheckBox[0]->checkState(), Qt::Unchecked);
            // One of the two buttons must be pressed in any case, since the command returns only
            // when the dialog closes.
            QTest::mouseClick(ok ? d->Button1 : d->Button2, Qt::LeftButton);
        });
        Comando("Composizione1");
        EXPECT_TRUE(visto);
        EXPECT_EQ(finestra->Strumenti.StrumentoCorrente, 0);
    };
    // Cancel comes first, while both labels still show field 0. If it wrote the unticked box, the
    // two checks below would fail before the confirmed run could hide it.
    componi(false);
    EXPECT_TRUE(barra.ContenutoEtichetta[0]);
    EXPECT_TRUE(cavo.ContenutoEtichetta[0]);
    componi(true);
    EXPECT_FALSE(barra.ContenutoEtichetta[0]);
    EXPECT_FALSE(cavo.ContenutoEtichetta[0]);
    EXPECT_TRUE(barra.ContenutoEtichetta[3]);  // a grey field is left as each label has it
    EXPECT_FALSE(cavo.ContenutoEtichetta[3]);
    EXPECT_EQ(p.EtichetteBarrePref[1][2], altra);  // not selected
}

}  // namespace
}  // namespace kolv
