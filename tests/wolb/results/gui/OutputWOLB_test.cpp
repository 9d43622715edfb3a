// The results window offscreen: zoom history, panels, scale and track bar,
// isolines, the floating boxes and the mouse, tool buttons, print and copy.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "tests/support/DipintoFresco.h"
#include "tests/support/GestiPan.h"
#include "tests/support/FileProva.h"
#include "tests/support/RegistroMessaggi.h"
#include "tests/support/Separatore.h"
#include "wolb/gui/BottoneWOLB.h"
#include "wolb/gui/InputWOLB.h"
#include "wolb/results/gui/OutputWOLB.h"

namespace wolb {
namespace {

// Puts a results window on top of a small invented slab model and drives it as a user would,
// through menu entries, mouse, wheel and keys. SetUp builds the input window, the drawings, the
// model with its results and last the results window, since each is made from those before it. The
// tests then read back what the gestures left in programma, disegni and the window itself. Mondo
// and Pixel tie screen positions to points of the drawing, and messaggi records the beeps and
// messages. GoogleTest makes a new fixture for each test, so no zoom history or mode passes from
// one to the next.
class Risultati : public ::testing::Test {
protected:
    void SetUp() override {
        // The working directory belongs to the whole process, so the old one is kept here and
        // TearDown puts it back.
        vecchia = std::filesystem::current_path();
        std::filesystem::current_path(cartella.Percorso());
        suite::Impostazioni().TitoloApplicazione = "WOLB ed. 9.4 02/2020";
        input = std::make_unique<TfrmInputWOLB>(programma, servizi, std::vector<std::string>{"wolb"});
        disegni = std::make_unique<DisegniWOLB>(programma, input->Grafici().Grafica(), analisi.Risultati, analisi.Estremi);
        disegni->Collega(servizi);
        // The input window's graphics ask for a view through this hook. It looks up disegni when
        // it is called, so disegni has to outlive such calls.
        input->Grafici().ImpostaVista = [this](int s) { disegni->Viste.ImpostaVista(s); };
        // Comes after disegni, whose Viste.Lati it fills, and before the results window, so that
        // the first show already finds a mesh, results and extremes.
        Modello();
        finestra = std::make_unique<TfrmOutputWOLB>(programma, input->Grafici(), input->Dispositivi(), *disegni, analisi);
        finestra->resize(700, 500);
        finestra->show();
        // Lets the pending show and paint events run, so that a test starts from a window already
        // drawn.
        QApplication::processEvents();
    }
    void TearDown() override {
        // The results window goes first because it was built on the input window's Grafici and
        // Dispositivi.
        finestra.reset();
        input.reset();
        std::filesystem::current_path(vecchia);
    }
    /// A 4 x 2 mesh of 8-node squares of side 100, two conditions, results
    /// that grow with x.
    void Modello() {
        ProgettoPiastra& p = programma.progetto;
        p.ParametriCreazione.InputDaPiastra = false;
        // Returns the number of the node at (x, y) and adds one if there is none, so neighbouring
        // elements share the nodes of their common side: the 8 elements use 37 nodes, not 64.
        // Comparing doubles with == holds here because the coordinates are whole multiples of 50.
        const auto nodo = [&](double x, double y) {
            for (int i = 1; i <= p.NumNodi; ++i)
                if (p.NodoX[i] == x && p.NodoY[i] == y) return i;
            // Nodes count from 1. Sizing the arrays to NumNodi + 1 first leaves index 0 as filler
            // and makes the push land on the number returned below: with no nodes yet, size 1,
            // then the new node at index 1.
            p.NodoX.resize(p.NumNodi + 1);
            p.NodoY.resize(p.NumNodi + 1);
            p.NodoX.push_back(x);
            p.NodoY.push_back(y);
            return ++p.NumNodi;
        };
        // One filler entry at index 0, so that the push_back calls below put element 1 at index 1.
        p.ElemNumNodi.assign(1, 0);
        p.ElemNodi.assign(1, {});
        p.ElemGruppo.assign(1, 0);
        p.ElemStrutturale.assign(1, 0);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 2; ++j) {
                const double x = 100 * i, y = 100 * j;
                // Offsets of the 8 nodes from the element's lower left corner, starting at (100,
                // 100) and going round through (100, 0), (0, 0) and (0, 100). Corners and mid-side
                // nodes alternate, so the order matters to whatever reads the sides.
                const double px[8] = {100, 100, 100, 50, 0, 0, 0, 50}, py[8] = {100, 50, 0, 0, 0, 50, 100, 100};
                // Nine places for eight nodes: index 0 stays 0 and the nodes sit at 1 to 8.
                std::array<int, 9> n{};
                for (int k = 0; k < 8; ++k) n[k + 1] = nodo(x + px[k], y + py[k]);
                ++p.NumElementi;
                p.ElemNumNodi.push_back(8);
                p.ElemNodi.push_back(n);
                p.ElemGruppo.push_back(1);
                p.ElemStrutturale.push_back(1);
            }
        p.VincoliNodi.assign(p.NumNodi + 1, {});
        p.ElementiStrutturali.Num = 1;
        p.ElementiStrutturali.Nomi[1] = "Piastra";
        for (auto& v : p.ElementiStrutturali.Visibili) v.fill(true);
        p.NumCondizioni = 2;
        p.NomiCondizioni[1] = "Permanenti";
        p.NomiCondizioni[2] = "Variabili";
        for (auto& c : p.CondizioniVisibili) c.fill(true);
        p.IndiceVista = 1;
        p.RotazioneXVista.fill(0);
        p.RotazioneZVista.fill(0);
        programma.disegno.ImpostazioniIsolinee.Interi.fill(5);
        // Needs the nodes and elements complete, as the sides are derived from the mesh.
        CostruisciLatiModello(programma, disegni->Viste.Lati);

        RisultatiVOMA& r = analisi.Risultati;
        const int C = 2, N = p.NumNodi, E = p.NumElementi;
        r.NumCondizioni = C;
        r.NumNodi = N;
        r.NumElementi = E;
        // One integration point for each element, so the total of points equals the number of
        // elements.
        r.NPuntiTotale = E;
        r.NNodiElementiTotale = 8 * E;
        r.NumPunti.assign(E + 1, 1);
        r.NumNodiEl.assign(E + 1, 8);
        r.PrimoPunto.assign(E + 1, 0);
        r.PrimoNodoEl.assign(E + 1, 0);
        r.PuntoIntX.assign(E + 1, 0);
        r.PuntoIntY.assign(E + 1, 0);
        // Elements count from 1 but these offsets start at 0: element 1 has its point at 0 and its
        // nodes at 0, element 3 has its point at 2 and its nodes at 16.
        for (int e = 1; e <= E; ++e) {
            r.PrimoPunto[e] = e - 1;
            r.PrimoNodoEl[e] = 8 * (e - 1);
        }
        for (auto* t : {&r.SpostamentoWz, &r.RotazioneRx, &r.RotazioneRy, &r.ReazioneZ, &r.ReazioneMx, &r.ReazioneMy,
                        &r.PressioneSuolo})
            t->assign(std::size_t(C + 1) * (N + 1), 0);
        for (int c = 1; c <= C; ++c)
            for (int n = 1; n <= N; ++n) {
                // Condition 2 at x = 400 gives -0.001 * 2 * 400 = -0.8, the largest deflection in
                // size. The scale test builds its expected numbers on that 0.8.
                r.SpostamentoWz[r.IndiceNodo(c, n)] = -0.001 * c * p.NodoX[n];
                r.PressioneSuolo[r.IndiceNodo(c, n)] = 0.01 * p.NodoX[n];
            }
        r.SollecitazioniPunti.assign(std::size_t(C + 1) * (E + 1), {});
        for (auto* t : {&r.MomentoM1, &r.MomentoM2, &r.AngoloAlfa}) t->assign(std::size_t(C + 1) * (E + 1), 0);
        r.SollecitazioniNodi.assign(std::size_t(C + 1) * (8 * E + 1), {});
        // Runs after the tables are filled, since the extremes are worked out from them.
        analisi.Estremi.CalcolaEstremi(p, r);
        programma.disegno.ModelloVOMAModificato = true;
    }
    QAction* Voce(const char* nome) { return finestra->Voce(nome); }
    // The view window of the current slot, by reference: centre x, centre y, width, height. Copy
    // it when a later step must be compared with it.
    FinestraGrafica& Finestra() { return programma.disegno.FinestraVista[programma.progetto.IndiceVista]; }
    // Sends one wheel event straight to the paint box. A delta of 120 is one notch of a common
    // mouse wheel, and a positive one zooms in.
    void Rotella(QPoint punto, int delta) {
        QWheelEvent e(QPointF(punto), QPointF(finestra->PaintBox1->mapToGlobal(punto)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(finestra->PaintBox1, &e);
    }
    // The whole zoom window command: the first click fixes a corner, the move stretches the band,
    // the second click sets the view and ends the command.
    void ZoomFinestra(QPoint a, QPoint b) {
        finestra->ZoomWindow1Click();
        QTest::mouseClick(finestra->PaintBox1, Qt::LeftButton, {}, a);
        QTest::mouseMove(finestra->PaintBox1, b);
        QTest::mouseClick(finestra->PaintBox1, Qt::LeftButton, {}, b);
    }
    /// The drawing's point under a pixel of the paint box, and back, as the
    /// results graph maps them with the view window of now.
    suite::PointD Mondo(QPoint p) {
        // The mapping belongs to the graph that is open, so the results graph is opened for the
        // conversion and graph 0 afterwards. The answer holds for the present view: a point needed
        // after a zoom or pan has to be taken before it.
        input->Grafici().ApriGrafico(GraficoOutput);
        const suite::PointD m = input->Grafici().Grafica().PixelAMondo(p.x(), p.y());
        input->Grafici().ApriGrafico(0);
        return m;
    }
    QPoint Pixel(suite::PointD m) {
        input->Grafici().ApriGrafico(GraficoOutput);
        const suite::PointD p = input->Grafici().Grafica().MondoAPixel(m.x, m.y);
        input->Grafici().ApriGrafico(0);
        // Rounding to whole pixels can shift a point slightly, which is why the tests that compare
        // pixels allow a difference of 1.
        return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    }
    /// A move with buttons held, as the platform sends it.
    void Trascina(QPoint p, Qt::MouseButtons tasti, Qt::KeyboardModifiers modificatori = Qt::NoModifier) {
        // Qt gives a move no button of its own: the first button argument is NoButton and the held
        // ones go in the second, which is where a drag shows.
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(finestra->PaintBox1->mapToGlobal(p)), Qt::NoButton, tasti,
                      modificatori);
        QApplication::sendEvent(finestra->PaintBox1, &e);
    }
    // The picture a tool button shows now. In these tests 6 is the frame of a disabled button.
    int Fotogramma(int gruppo, int bottone) { return finestra->Bottone(gruppo, bottone)->Animazione().Fotogramma; }

    suite::test::CartellaProva cartella;
    std::filesystem::path vecchia;
    // Counts the beeps in bip and keeps the message texts in testi. Tests compare with a count
    // taken earlier, since preparing the window may already have added some.
    suite::test::RegistroMessaggi messaggi;
    ServiziWOLB servizi;
    ProgrammaWOLB programma;
    AnalisiWOLB analisi;
    std::unique_ptr<TfrmInputWOLB> input;
    std::unique_ptr<DisegniWOLB> disegni;
    // Declared last, so that member destruction would also take the window before the objects it
    // refers to.
    std::unique_ptr<TfrmOutputWOLB> finestra;
};

TEST_F(Risultati, ShowingStartsAtTheExtentsAndTheHistoryFollowsTheRing) {
    // The extents of the mesh: 400 x 200 about (200, 100).
    EXPECT_EQ(Finestra(), (FinestraGrafica{200, 100, 400, 200}));
    // Nothing to go back to yet: the first fit to the extents is not itself a step of the history.
    EXPECT_FALSE(Voce("ZoomPrecedente1")->isEnabled());
    EXPECT_EQ(Fotogramma(3, 3), 6);
    ZoomFinestra({100, 100}, {300, 250});
    EXPECT_TRUE(Voce("ZoomPrecedente1")->isEnabled());
    EXPECT_NE(Fotogramma(3, 3), 6);
    EXPECT_LT(Finestra()[2], 400);
    EXPECT_EQ(finestra->StatoMouse(), 0);
    Voce("ZoomPrecedente1")->trigger();
    // Equality is exact, so the history has to give back the stored window and not one computed by
    // zooming out.
    EXPECT_EQ(Finestra(), (FinestraGrafica{200, 100, 400, 200}));
    EXPECT_FALSE(Voce("ZoomPrecedente1")->isEnabled());

    // Two wheel notches and a pan are one run: going back gives the window before it.
    ZoomFinestra({100, 100}, {400, 300});
    // A copy, because Finestra() returns a reference that the wheel and the pan are about to
    // change.
    const FinestraGrafica prima = Finestra();
    Rotella({200, 200}, 120);
    Rotella({200, 200}, 120);
    // One notch divides the width by the cube root of 1.1, two by 1.1^(2/3), about 1.066: a width
    // of 200 would become about 187.7.
    EXPECT_NEAR(Finestra()[2], prima[2] / std::pow(1.1, 2.0 / 3), 1e-9);
    QTest::mousePress(finestra->PaintBox1, Qt::MiddleButton, {}, {200, 200});
    QTest::mouseMove(finestra->PaintBox1, {250, 220});
    // This move states that the middle button is held, so it counts as a drag whatever buttons the
    // QTest move above carried.
    QMouseEvent muovi(QEvent::MouseMove, QPointF(260, 230), QPointF(finestra->PaintBox1->mapToGlobal(QPoint(260, 230))),
                      Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(finestra->PaintBox1, &muovi);
    QTest::mouseRelease(finestra->PaintBox1, Qt::MiddleButton, {}, {260, 230});
    EXPECT_EQ(finestra->StatoMouse(), 0);
    EXPECT_NE(Finestra()[0], prima[0]);
    // A single step back. Had each notch or the pan been stored on its own, the window found here
    // would be one of those in between.
    Voce("ZoomPrecedente1")->trigger();
    EXPECT_EQ(Finestra(), prima);

    // Coinciding corners give a window of zero size, drawn without dividing by zero.
    ZoomFinestra({150, 150}, {150, 150});
    EXPECT_EQ(Finestra()[2], 0);
    // repaint() draws at once, so the zero-size window goes through the painting code inside this
    // test.
    finestra->PaintBox1->repaint();
}

// Walks through the values of StatoMouse: 0 at rest, 1 waiting for the first corner, 2 waiting for
// the second, 4 panning. Query is no such state but a value of Modo, and Esc leaves it as well.
TEST_F(Risultati, ZoomWindowStatesRightPressBeepsAndEsc) {
    finestra->ZoomWindow1Click();
    EXPECT_EQ(finestra->StatoMouse(), 1);
    // Printing is shut off while a mouse command runs and comes back when it ends, checked again
    // after Esc.
    EXPECT_FALSE(finestra->Menu("Stampa1")->isEnabled());
    const int bip = messaggi.bip;
    // With no corner picked there is nothing for the right button to undo, so it beeps and the
    // state stays at 1.
    QTest::mouseClick(finestra->PaintBox1, Qt::RightButton, {}, {50, 50});
    EXPECT_EQ(messaggi.bip, bip + 1);
    QTest::mouseClick(finestra->PaintBox1, Qt::LeftButton, {}, {50, 50});
    EXPECT_EQ(finestra->StatoMouse(), 2);
    // With one corner picked the right button drops it and goes back to waiting for the first; the
    // command itself stays on.
    QTest::mouseClick(finestra->PaintBox1, Qt::RightButton, {}, {80, 80});
    EXPECT_EQ(finestra->StatoMouse(), 1);
    QTest::keyClick(finestra.get(), Qt::Key_Escape);
    EXPECT_EQ(finestra->StatoMouse(), 0);
    EXPECT_TRUE(finestra->Menu("Stampa1")->isEnabled());
    finestra->Pan1Click();
    EXPECT_EQ(finestra->StatoMouse(), 4);
    QTest::keyClick(finestra.get(), Qt::Key_Escape);
    EXPECT_EQ(finestra->StatoMouse(), 0);
    finestra->Interrogazionediagrammi1Click();
    EXPECT_EQ(finestra->Modo(), ResultsMode::Query);
    QTest::keyClick(finestra.get(), Qt::Key_Escape);
    EXPECT_EQ(finestra->Modo(), ResultsMode::Normal);
}

TEST_F(Risultati, ZoomWindowFramesTheTwoCornersAndEscMidWayLeavesTheView) {
    QWidget* box = finestra->PaintBox1;
    const Qt::ContextMenuPolicy menu = box->contextMenuPolicy();
    const QPoint p1(120, 90), p2(380, 260);
    // Taken before the command starts: the second click changes the view, and the same pixels
    // would then give other points.
    const suite::PointD a = Mondo(p1), b = Mondo(p2);
    Voce("ZoomWindow1")->trigger();
    EXPECT_EQ(finestra->StatoMouse(), 1);
    EXPECT_EQ(box->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(box->contextMenuPolicy(), Qt::NoContextMenu);
    // The tool button stays in state 3 while its command is on and goes back to 2, its enabled
    // rest state, when it ends.
    EXPECT_EQ(finestra->Bottone(3, 2)->State(), 3);
    QTest::mouseClick(box, Qt::LeftButton, {}, p1);
    QTest::mouseMove(box, {250, 200});
    QTest::mouseClick(box, Qt::LeftButton, {}, p2);
    EXPECT_EQ(finestra->StatoMouse(), 0);
    // The view takes the middle of the two corners and their distances as they are. Width and
    // height are checked apart, so a window stretched to the proportions of the paint box would
    // fail.
    EXPECT_NEAR(Finestra()[0], (a.x + b.x) / 2, 1e-9);
    EXPECT_NEAR(Finestra()[1], (a.y + b.y) / 2, 1e-9);
    EXPECT_NEAR(Finestra()[2], std::abs(b.x - a.x), 1e-9);
    EXPECT_NEAR(Finestra()[3], std::abs(b.y - a.y), 1e-9);
    EXPECT_TRUE(finestra->Menu("Stampa1")->isEnabled());
    EXPECT_EQ(box->contextMenuPolicy(), menu);
    EXPECT_EQ(finestra->Bottone(3, 2)->State(), 2);

    // Esc with the band on screen: the view stays, the commands come back.
    const FinestraGrafica prima = Finestra();
    Voce("ZoomWindow1")->trigger();
    QTest::mouseClick(box, Qt::LeftButton, {}, {100, 100});
    QTest::mouseMove(box, {200, 150});
    // Makes sure Esc is pressed with one corner picked, a different path from the Esc with no
    // corner in the states test.
    EXPECT_EQ(finestra->StatoMouse(), 2);
    QTest::keyClick(finestra.get(), Qt::Key_Escape);
    EXPECT_EQ(finestra->StatoMouse(), 0);
    EXPECT_EQ(Finestra(), prima);
    EXPECT_TRUE(finestra->Menu("Stampa1")->isEnabled());
    EXPECT_EQ(box->contextMenuPolicy(), menu);
    EXPECT_EQ(finestra->Bottone(3, 2)->State(), 2);
}

TEST_F(Risultati, TheZoomWindowBandOnScreenIsWhereAFreshPaintDrawsItAfterEachStep) {
    using suite::test::Gesto;
    // The command is started outside the table, so that the first step is already the press that
    // fixes a corner.
    Voce("ZoomWindow1")->trigger();
    // The table is the script and the function after it turns each step into events for the paint
    // box. The steps cover what can move the view under a band already drawn: notches both ways, a
    // pan that drags, and a pan ended by its own gesture.
    suite::test::OgniPassoComeDipintoFresco(
        *finestra->PaintBox1,
        {
            {"first corner", Gesto::Premi, {160, 120}, Qt::LeftButton},
            {"band follows", Gesto::Muovi, {320, 240}},
            {"band follows again", Gesto::Muovi, {360, 260}},
            {"a wheel notch mid-drag", Gesto::Rotella, {360, 260}, Qt::NoButton, 120},
            {"band follows after the notch", Gesto::Muovi, {380, 280}},
            {"band follows once more", Gesto::Muovi, {400, 300}},
            {"right drops the corner", Gesto::Premi, {400, 300}, Qt::RightButton},
            {"first corner again", Gesto::Premi, {180, 140}, Qt::LeftButton},
            {"band follows the new corner", Gesto::Muovi, {300, 200}},
            {"a pan on top", Gesto::Pan, {}},
            {"the pan grabs", Gesto::Premi, {250, 250}, Qt::RightButton},
            {"the pan drags", Gesto::Muovi, {280, 230}, Qt::MiddleButton},
            {"the pan ends", Gesto::Rilascia, {280, 230}, Qt::RightButton},
            {"band follows after the pan", Gesto::Muovi, {340, 220}},
            {"a pan on top again", Gesto::Pan, {}},
            {"the pan gesture ends it", Gesto::Premi, {300, 240}, Qt::MiddleButton},
            {"the gesture's release", Gesto::Rilascia, {300, 240}, Qt::MiddleButton},
            {"band follows after that", Gesto::Muovi, {350, 230}},
            {"a notch the other way", Gesto::Rotella, {340, 220}, Qt::NoButton, -120},
            {"Esc ends the zoom window", Gesto::Esc, {}},
        },
        [this](const suite::test::Passo& passo) {
            // Moves go through Trascina because they must say which buttons are held: the pan's
            // drag needs the middle one, while the band follows with none. Pan and Esc ignore the
            // step's position.
            switch (passo.gesto) {
            case Gesto::Muovi: Trascina(passo.p, passo.b); break;
            case Gesto::Premi: QTest::mousePress(finestra->PaintBox1, passo.b, {}, passo.p); break;
            case Gesto::Rilascia: QTest::mouseRelease(finestra->PaintBox1, passo.b, {}, passo.p); break;
            case Gesto::Rotella: Rotella(passo.p, passo.scatto); break;
            case Gesto::Pan: Voce("Pan1")->trigger(); break;
            case Gesto::Esc: QTest::keyClick(finestra.get(), Qt::Key_Escape); break;
            // A gesture this drawing does not handle fails the test, where passing over it would
            // leave the step untested.
            default: FAIL() << "not a step of this drawing";
            }
        });
    EXPECT_EQ(finestra->StatoMouse(), 0);
}

// A wheel notch between the corners zooms the view under the band: the first
// corner stays on the point of the drawing the user picked.
TEST_F(Risultati, AWheelNotchKeepsTheFirstCornerOnThePointPicked) {
    Voce("ZoomWindow1")->trigger();
    const QPoint a(160, 120), c(420, 300);
    // The first corner as a point of the drawing, read before the notch changes the mapping.
    const suite::PointD pa = Mondo(a);
    QTest::mousePress(finestra->PaintBox1, Qt::LeftButton, {}, a);
    // No button is held: the corners are two separate presses, and the band follows the bare
    // pointer between them.
    Trascina({360, 260}, Qt::NoButton);
    Rotella({360, 260}, 120);
    EXPECT_NE(Pixel(pa), a);  // the notch moved the picked point on the screen
    // Read after the notch, because the second corner is picked in the zoomed view. A corner
    // remembered as a pixel would turn into another point by now and miss the centre and size
    // expected below.
    const suite::PointD pc = Mondo(c);
    QTest::mousePress(finestra->PaintBox1, Qt::LeftButton, {}, c);
    // An assertion that stops the test: if the second press did not close the command, the view
    // window is not yet the one to measure.
    ASSERT_EQ(finestra->StatoMouse(), 0);
    EXPECT_NEAR(Finestra()[0], (pa.x + pc.x) / 2, 1e-9);
    EXPECT_NEAR(Finestra()[1], (pa.y + pc.y) / 2, 1e-9);
    EXPECT_NEAR(Finestra()[2], std::abs(pc.x - pa.x), 1e-9);
    EXPECT_NEAR(Finestra()[3], std::abs(pc.y - pa.y), 1e-9);
}

TEST_F(Risultati, PanWithTheMiddleButtonOrCtrlLeftKeepsTheGrabbedPoint) {
    const struct {
        const char* what;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
    } gestures[] = {
        {"middle button", Qt::MiddleButton, Qt::NoModifier},
        {"left with Ctrl", Qt::LeftButton, Qt::ControlModifier},
    };
    QWidget* box = finestra->PaintBox1;
    const Qt::ContextMenuPolicy menu = box->contextMenuPolicy();
    // Kept with the menu policy so that the end of the pan can be checked to restore both.
    const Qt::CursorShape cursore = box->cursor().shape();
    for (const auto& g : gestures) {
        SCOPED_TRACE(g.what);
        const QPoint presa(200, 200), arrivo(330, 260);
        // Recomputed on each round, since the second gesture starts from the view the first one
        // left.
        const suite::PointD afferrato = Mondo(presa);
        QTest::mousePress(box, g.button, g.modifiers, presa);
        EXPECT_EQ(finestra->StatoMouse(), 4);
        EXPECT_EQ(box->contextMenuPolicy(), Qt::NoContextMenu);
        Trascina(arrivo, g.button, g.modifiers);
        // Where the grabbed point is drawn after the drag: it should have travelled with the
        // pointer from (200, 200) to (330, 260).
        const QPoint ora = Pixel(afferrato);
        EXPECT_LE(std::abs(ora.x() - arrivo.x()), 1);
        EXPECT_LE(std::abs(ora.y() - arrivo.y()), 1);
        QTest::mouseRelease(box, g.button, g.modifiers, arrivo);
        EXPECT_EQ(finestra->StatoMouse(), 0);
        EXPECT_EQ(box->contextMenuPolicy(), menu);
        EXPECT_EQ(box->cursor().shape(), cursore);
        // Released, a drag moves the view no more.
        const FinestraGrafica dopo = Finestra();
        Trascina({100, 100}, g.button, g.modifiers);
        EXPECT_EQ(Finestra(), dopo);
    }
}

TEST_F(Risultati, APlainPressWhilePanningGrabsAnewAndTheOtherGestureEndsThePan) {
    QWidget* box = finestra->PaintBox1;
    // Starts the pan by its gesture. Nothing moves before the next press, so the view is still the
    // starting one when the point under (50, 50) is read.
    QTest::mousePress(box, Qt::MiddleButton, {}, {200, 200});
    // A plain press while panning keeps the pan and grabs its own point.
    const suite::PointD primo = Mondo({50, 50});
    QTest::mousePress(box, Qt::RightButton, {}, {50, 50});
    EXPECT_EQ(finestra->StatoMouse(), 4);
    Trascina({240, 230}, Qt::MiddleButton | Qt::RightButton);
    // If the grab at (200, 200) were still the one in use, the drag to (240, 230) would shift the
    // view by (40, 30) and show this point near (90, 80). Finding it at (240, 230) shows that the
    // second press replaced the grab.
    const QPoint tenuto = Pixel(primo);
    EXPECT_LE(std::abs(tenuto.x() - 240), 1);
    EXPECT_LE(std::abs(tenuto.y() - 230), 1);
    // The other gesture while panning is the pan command: the pan ends.
    QTest::mousePress(box, Qt::LeftButton, Qt::ControlModifier, {100, 120});
    EXPECT_EQ(finestra->StatoMouse(), 0);
    const FinestraGrafica dopo = Finestra();
    // The middle button is still reported as held, yet the view must stay: the pan has ended, and
    // a held button alone does not bring it back.
    Trascina({160, 90}, Qt::MiddleButton | Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(Finestra(), dopo);
    QTest::mouseRelease(box, Qt::LeftButton, Qt::ControlModifier, {160, 90});
    EXPECT_EQ(finestra->StatoMouse(), 0);
}

// The pan gesture is the pan command on the mouse: with the pan on it turns
// it off (over a zoom window, back to the window) and grabs nothing.
TEST_F(Risultati, ThePanGestureWhilePanningEndsThePan) {
    QWidget* box = finestra->PaintBox1;
    const Qt::ContextMenuPolicy menu = box->contextMenuPolicy();
    // The fist is a picture cursor, and its shape() says no more than that it is a bitmap, so the
    // tests compare the pixels.
    const QImage pugno = CursoreWOLB(2).pixmap().toImage();
    for (const auto& g : suite::test::GestiPan) {
        SCOPED_TRACE(g.what);
        if (g.zoomWindowUnder) Voce("ZoomWindow1")->trigger();
        Voce("Pan1")->trigger();
        // A pan adds 4 to the state beneath it: 0 becomes 4, and 1, a zoom window waiting for its
        // first corner, becomes 5. Taking 4 away gives the state to go back to.
        const int pan = g.zoomWindowUnder ? 5 : 4;
        ASSERT_EQ(finestra->StatoMouse(), pan);
        const FinestraGrafica prima = Finestra();
        QTest::mousePress(box, g.button, g.modifiers, {200, 200});
        EXPECT_EQ(finestra->StatoMouse(), pan - 4);
        EXPECT_FALSE(box->cursor().pixmap().toImage() == pugno);
        // The whole gesture is played to its end, drag and release included, to show that the
        // press which ended the pan grabbed nothing.
        Trascina({300, 260}, g.button, g.modifiers);
        QTest::mouseRelease(box, g.button, g.modifiers, {300, 260});
        EXPECT_EQ(Finestra(), prima);
        EXPECT_EQ(finestra->StatoMouse(), pan - 4);
        if (g.zoomWindowUnder) {
            EXPECT_EQ(box->cursor().shape(), Qt::CrossCursor);
            // Choosing the command again while it is on turns it off, which brings the state from
            // 1 to 0 for the next round.
            Voce("ZoomWindow1")->trigger();
        }
        // Stops here if the window is not at rest, since each round takes that for granted.
        ASSERT_EQ(finestra->StatoMouse(), 0);
        EXPECT_EQ(box->contextMenuPolicy(), menu);
        EXPECT_TRUE(finestra->Menu("Stampa1")->isEnabled());
    }
}

TEST_F(Risultati, AnyPressWhileThePanIsOnShowsTheFistAndGrabsItsPoint) {
    const struct {
        const char* what;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        bool zoomWindowUnder;  ///< the pan sits on a zoom window waiting for its first corner
    } presses[] = {
        {"plain left", Qt::LeftButton, Qt::NoModifier, false},
        {"right", Qt::RightButton, Qt::NoModifier, false},
        {"plain left over a zoom window", Qt::LeftButton, Qt::NoModifier, true},
        {"right over a zoom window", Qt::RightButton, Qt::NoModifier, true},
    };
    QWidget* box = finestra->PaintBox1;
    // Compared twice in each round: the pan that is merely on must show some other cursor, and the
    // press must change it to the fist.
    const QImage pugno = CursoreWOLB(2).pixmap().toImage();
    for (const auto& c : presses) {
        SCOPED_TRACE(c.what);
        if (c.zoomWindowUnder) Voce("ZoomWindow1")->trigger();
        Voce("Pan1")->trigger();
        const int pan = c.zoomWindowUnder ? 5 : 4;
        ASSERT_EQ(finestra->StatoMouse(), pan);
        EXPECT_FALSE(box->cursor().pixmap().toImage() == pugno);
        const QPoint presa(150, 140), arrivo(260, 210);
        const suite::PointD afferrato = Mondo(presa);
        QTest::mousePress(box, c.button, c.modifiers, presa);
        EXPECT_EQ(finestra->StatoMouse(), pan);
        EXPECT_TRUE(box->cursor().pixmap().toImage() == pugno);
        // A drag with the pan's button held moves the view from the point the press grabbed.
        Trascina(arrivo, c.button | Qt::MiddleButton);
        const QPoint ora = Pixel(afferrato);
        EXPECT_LE(std::abs(ora.x() - arrivo.x()), 1);
        EXPECT_LE(std::abs(ora.y() - arrivo.y()), 1);
        QTest::mouseRelease(box, c.button, c.modifiers, arrivo);
        // The release ends a pan started from the menu too. Over a zoom window this leaves state
        // 1, with the corner still to be picked.
        EXPECT_EQ(finestra->StatoMouse(), pan - 4);
        if (c.zoomWindowUnder) Voce("ZoomWindow1")->trigger();
        ASSERT_EQ(finestra->StatoMouse(), 0);
    }
}

TEST_F(Risultati, TheWheelZoomsAboutThePointerAndAHugeTurnStaysFinite) {
    const QPoint p(300, 200);
    QTest::mouseMove(finestra->PaintBox1, p);
    // The point under the pointer, which the zoom has to leave where it is on the screen.
    const suite::PointD sotto = Mondo(p);
    Rotella(p, 120);
    const QPoint dopo = Pixel(sotto);
    EXPECT_LE(std::abs(dopo.x() - p.x()), 1);
    EXPECT_LE(std::abs(dopo.y() - p.y()), 1);
    // A delta of 120000000 is a million notches. At the cube root of 1.1 for each, the factor
    // would pass 10^13000, far beyond a double, so the zoom has to be bounded. The first turn goes
    // in; two go out, so that the last starts from a view already widened.
    for (const int delta : {120000000, -120000000, -120000000}) {
        SCOPED_TRACE(delta);
        Rotella(p, delta);
        // Greater than zero as well as finite: a width shrunk to 0 would be finite, but no later
        // zoom could bring it back by multiplying.
        EXPECT_TRUE(std::isfinite(Finestra()[2]) && Finestra()[2] > 0);
        EXPECT_TRUE(std::isfinite(Finestra()[3]) && Finestra()[3] > 0);
        EXPECT_TRUE(std::isfinite(Finestra()[0]) && std::isfinite(Finestra()[1]));
    }
}

// The fields that show and take numbers, with the point and again with the
// decimal comma of an Italian desktop: a field reads what it shows.
using RisultatiSeparatore = suite::test::ConSeparatore<Risultati>;
// Each TEST_P on this fixture runs once for every separator, which GetParam() returns as a
// character. Digitato writes a number as it is typed on that desktop and Letto reads the number a
// field shows.
INSTANTIATE_TEST_SUITE_P(Separatori, RisultatiSeparatore, suite::test::Separatori(), suite::test::NomeSeparatore);

TEST_P(RisultatiSeparatore, ScaleEditAndTrackBarFollowTheRange) {
    ProgettoPiastra& p = programma.progetto;
    // Slot 1 quantity 0: A = the largest |Wz| = 0.8 (condition 2 at x = 400).
    const double dg = disegni->Viste.DimGraficaGrande();
    // The reference scale. Track bar and scale are inversely tied: position = 50 * r / scale, so
    // position 50 stands for r itself, 25 for 2r and 10 for 5r.
    const double r = 0.8 / (40 * dg);
    const int bip = messaggi.bip;
    finestra->Edit1->setText(Digitato("0.05"));
    EXPECT_EQ(messaggi.bip, bip);
    EXPECT_EQ(p.ScaleRisultati[1], 0.05);
    EXPECT_EQ(finestra->TrackBar1->value(), std::lround(50 * r / 0.05));
    finestra->TrackBar1->setValue(10);
    EXPECT_NEAR(p.ScaleRisultati[1], 50.0 / 10 * r, 1e-15);
    // The scale the track bar wrote is taken back as the field shows it.
    const QString mostrato = finestra->Edit1->text();
    EXPECT_TRUE(mostrato.contains(GetParam())) << mostrato.toStdString();
    // QLineEdit reports a change only when the text differs. Emptying the field first makes
    // putting the same text back count as an edit, at the price of one beep.
    finestra->Edit1->setText(QString());
    finestra->Edit1->setText(mostrato);
    EXPECT_EQ(messaggi.bip, bip + 1);  // the empty field only
    // Compared with the number the field shows and not with 5r, since the text may carry fewer
    // digits than the double it came from.
    EXPECT_EQ(p.ScaleRisultati[1], Letto(*finestra->Edit1));
    EXPECT_EQ(finestra->TrackBar1->value(), 10);
    // A scale of 0 would mean a division by zero in position = 50 * r / scale; the bar goes to 0
    // instead, with no beep.
    finestra->Edit1->setText("0");
    EXPECT_EQ(finestra->TrackBar1->value(), 0);
    // The bar already stands at 0, and a slider signals only real changes, so it is moved to 5 to
    // make the return to 0 count.
    finestra->TrackBar1->setValue(5);
    finestra->TrackBar1->setValue(0);
    // The opposite direction has its own zero case: position 0 gives scale 0, not 50 / 0 * r.
    EXPECT_EQ(p.ScaleRisultati[1], 0);
    // Unreadable text beeps and leaves the stored scale as it was.
    finestra->Edit1->setText("abc");
    EXPECT_EQ(messaggi.bip, bip + 2);
    EXPECT_EQ(p.ScaleRisultati[1], 0);
    // The other desktop's separator is no number here.
    finestra->Edit1->setText(GetParam() == ',' ? "0.002" : "0,002");
    EXPECT_EQ(messaggi.bip, bip + 3);
    EXPECT_EQ(p.ScaleRisultati[1], 0);

    // A slab on supports has no soil pressures.
    p.DatiGeneraliPiastra[0] = 1;
    // The test changes the model data directly, so the tool bar has to be told to look again.
    finestra->AggiornaToolBar();
    EXPECT_FALSE(Voce("Pressioni1")->isEnabled());
    EXPECT_EQ(Fotogramma(1, 3), 6);
    p.DatiGeneraliPiastra[0] = 0;
    finestra->AggiornaToolBar();
    EXPECT_TRUE(Voce("Pressioni1")->isEnabled());
}

TEST_P(RisultatiSeparatore, IsolinesKeepOneConditionAndRefuseBadInput) {
    ProgettoPiastra& p = programma.progetto;
    p.SceltaRisultato.Modo[3] = ResultIsolines;
    finestra->SelezionaVista(3);
    // isVisibleTo asks whether the panel would show inside this window, so the answer does not
    // depend on what lies over the window on the desktop.
    EXPECT_TRUE(finestra->Pannello("Panel7")->isVisibleTo(finestra.get()));
    EXPECT_FALSE(disegni->Isolinee.IsolineeCalcolate.empty());
    // The model made all conditions visible. Choosing a slot that shows isolines keeps the first
    // and switches the others off.
    EXPECT_TRUE(p.CondizioniVisibili[3][1]);
    EXPECT_FALSE(p.CondizioniVisibili[3][2]);
    // Ok on the levels as shown takes them, each as the field shows it.
    const std::size_t messaggiPrima = messaggi.testi.size();
    QLineEdit* campi[3] = {finestra->Edit2, finestra->Edit3, finestra->Edit4};
    double mostrati[3];
    // The numbers are read before Ok is pressed, so that they are the ones on show and not a
    // rewrite of them.
    for (int k = 0; k < 3; ++k) mostrati[k] = Letto(*campi[k]);
    finestra->Button1Click();
    EXPECT_EQ(messaggi.testi.size(), messaggiPrima);
    // Exact equality: the stored level must be the number in the field, not a more precise one
    // held behind it.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(programma.disegno.ImpostazioniIsolinee.Reali[3][k], mostrati[k]) << k;
    // Levels typed on this desktop are taken.
    finestra->Edit2->setText(Digitato("0.5"));
    finestra->Edit3->setText(Digitato("-0.25"));
    finestra->Edit4->setText(Digitato("0.125"));
    finestra->Button1Click();
    EXPECT_EQ(messaggi.testi.size(), messaggiPrima);
    // The three fields go to places 0, 1 and 2 in order. These values are exact in binary, so ==
    // needs no tolerance.
    EXPECT_EQ(programma.disegno.ImpostazioniIsolinee.Reali[3], (std::array<double, 3>{0.5, -0.25, 0.125}));
    finestra->Edit2->setText("xyz");
    finestra->Button1Click();
    // Guards back() in the next line, which has no meaning on an empty list.
    ASSERT_FALSE(messaggi.testi.empty());
    EXPECT_NE(messaggi.testi.back().find("Input non valido"), std::string::npos);
    // After the message the focus is on the field that was refused, ready to be typed again.
    EXPECT_EQ(QApplication::focusWidget(), finestra->Edit2);
    // A negative level shows whole, its sign first.
    programma.disegno.ImpostazioniIsolinee.Reali[3][1] = -0.00235277;
    finestra->AggiornaToolBar();
    QLineEdit& minimo = *finestra->Edit3;
    EXPECT_EQ(minimo.text(), Digitato("-0.00235277"));
    // A line edit scrolls to keep its cursor in sight. With the cursor at 0 the start of the text,
    // and so the minus sign, is what shows.
    EXPECT_EQ(minimo.cursorPosition(), 0);
    EXPECT_GT(minimo.width(), minimo.fontMetrics().horizontalAdvance(minimo.text()));
}

TEST_F(Risultati, FloatingBoxesSnapToCornersAndTheirRowsChooseTheMode) {
    ProgettoPiastra& p = programma.progetto;
    // The same box has index 5 here and 4 in RiquadriMenu.
    VoceSelezione& box = p.StatoSelezione.Viste[1][5];
    box.Visibile = true;
    box.Posizione = 1;
    // The rectangle is read only after a fresh paint, so that it belongs to the position just set.
    finestra->PaintBox1->invalidate();
    finestra->PaintBox1->repaint();
    const Riquadro r = disegni->Modello.RiquadriMenu[1][4];
    ASSERT_GT(r.Destra, r.Sinistra);
    const int W = finestra->PaintBox1->width(), H = finestra->PaintBox1->height();
    // Drags the box so that its right edge ends distanza pixels from the right side, with its
    // bottom on the lower side. The box is held 5 pixels inside its corner, so the pointer's goal
    // carries the same 5.
    const auto trascina = [&](int distanza) {
        const QPoint presa(r.Sinistra + 5, r.Alto + 5);
        QTest::mousePress(finestra->PaintBox1, Qt::LeftButton, {}, presa);
        EXPECT_EQ(finestra->Modo(), ResultsMode::DragBox);
        const int w = r.Destra - r.Sinistra, h = r.Basso - r.Alto;
        const QPoint arrivo(W - distanza - w + 5, H - h + 5);
        QTest::mouseMove(finestra->PaintBox1, arrivo);
        QTest::mouseRelease(finestra->PaintBox1, Qt::LeftButton, {}, arrivo);
        EXPECT_EQ(finestra->Modo(), ResultsMode::Normal);
    };
    const double x = box.X, y = box.Y;
    trascina(19);
    // At 19 pixels the box snaps to corner 4, the lower right one; at 20, tried further on, it
    // stays free with position 0. The pair fixes the limit at less than 20.
    EXPECT_EQ(box.Posizione, 4);
    // Snapping changes the corner only; the coordinates of the free position stay as they were.
    EXPECT_EQ(box.X, x);
    EXPECT_EQ(box.Y, y);
    box.Posizione = 1;
    finestra->PaintBox1->invalidate();
    finestra->PaintBox1->repaint();
    trascina(20);
    EXPECT_EQ(box.Posizione, 0);

    // The third row of the mode box (deflections have three modes): isolines, computed at once.
    box.Posizione = 1;
    finestra->PaintBox1->invalidate();
    finestra->PaintBox1->repaint();
    const Riquadro q = disegni->Modello.RiquadriMenu[1][4];
    // 13 pixels of the height are not rows, and the rows start 10 below the top. In a box 73 high
    // each row takes 20, so the click lands at 10 + 50 = 60, the middle of the third row.
    const double h = (q.Basso - q.Alto - 13) / 3.0;
    QTest::mouseClick(finestra->PaintBox1, Qt::LeftButton, {}, QPoint(q.Sinistra + 20, int(q.Alto + 10 + 2.5 * h)));
    EXPECT_EQ(p.SceltaRisultato.Modo[1], ResultIsolines);
    EXPECT_FALSE(disegni->Isolinee.IsolineeCalcolate.empty());
}

TEST_F(Risultati, ToolButtonFramesAndHoverAnimation) {
    BottoneWOLB* b = finestra->Bottone(3, 1);
    // Hover changes the frame, so it is switched off here and does not depend on where the pointer
    // happens to be.
    b->ImpostaSopra(false);
    // Pairs of button state and the frame it settles on when the pointer is elsewhere.
    const std::array<std::pair<int, int>, 4> stati{{{0, 6}, {1, 7}, {2, 0}, {3, 8}}};
    for (const auto& [stato, fotogramma] : stati) {
        finestra->StatoPulsante(3, 1, stato);
        EXPECT_EQ(Fotogramma(3, 1), fotogramma) << stato;
    }
    finestra->StatoPulsante(3, 1, 2);
    finestra->StatoPulsante(3, 1, AnimazioneBottone::Clic);
    EXPECT_EQ(Fotogramma(3, 1), 5);
    // Forty ticks of 15 ms give the click animation time to finish. The check accepts any multiple
    // of 4, so it asks for a resting frame without saying which.
    for (int i = 0; i < 40; ++i) finestra->Timer15msTimer();
    EXPECT_EQ(Fotogramma(3, 1) % 4, 0);
    // Hovering climbs one frame every four ticks (60 ms), leaving goes back.
    finestra->StatoPulsante(3, 1, 3);
    finestra->StatoPulsante(3, 1, 2);
    EXPECT_EQ(Fotogramma(3, 1), 0);
    b->ImpostaSopra(true);
    finestra->Timer15msTimer();
    // The first tick after the pointer arrives already moves one frame; the following ones take
    // four ticks each.
    EXPECT_EQ(Fotogramma(3, 1), 1);
    for (int i = 0; i < 4; ++i) finestra->Timer15msTimer();
    EXPECT_EQ(Fotogramma(3, 1), 2);
    // Twenty ticks are five steps, more than the two left from 2 to 4, so this shows that the
    // climb stops at 4. The way back has the same margin.
    for (int i = 0; i < 20; ++i) finestra->Timer15msTimer();
    EXPECT_EQ(Fotogramma(3, 1), 4);
    b->ImpostaSopra(false);
    for (int i = 0; i < 20; ++i) finestra->Timer15msTimer();
    EXPECT_EQ(Fotogramma(3, 1), 0);
}

// The printed and the copied results graph show the view of the screen: the
// isolines of a plan stay a plan, with the plate's corners where the screen
// has them, whatever view the other slots and the input drawing hold.
TEST_F(Risultati, PrintAndCopyShowThePlanAsTheScreenDoes) {
    ProgettoPiastra& p = programma.progetto;
    // Every slot gets an axonometric view, so that a print using any view but the one chosen for
    // slot 1 gives visibly different directions.
    p.RotazioneXVista.fill(AssonometriaX);
    p.RotazioneZVista.fill(AssonometriaZ);
    programma.disegno.VistaImpostata = -1;
    const QString pdf = QString::fromStdString(cartella.Percorso() + "/pianta.pdf");
    // Stands in for the print dialog: it sends the output to a file and returns true, as if the
    // user had accepted, so nothing waits for a click.
    input->Dispositivi().printerDialog = [pdf](QPrinter& stampante) {
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(pdf);
        return true;
    };
    // The deflections, whose isolines the results give here.
    Voce("Deformata1")->trigger();
    ASSERT_TRUE(Voce("Isolinee1")->isEnabled());
    Voce("Isolinee1")->trigger();
    Voce("Pianta1")->trigger();
    ASSERT_EQ(p.SceltaRisultato.Modo[1], 2);
    // The plan command has replaced the axonometric rotation in the slot on screen.
    ASSERT_EQ(p.RotazioneZVista[1], 0);
    // Where the plate's corner (0, 0) and the ends of its two sides fall, on
    // whatever output the isolines are painted.
    struct Orientamento {
        int dispositivo;
        suite::PointD lungo, corto;  // the sides along x and along y, in pixels
    };
    std::vector<Orientamento> visti;
    const auto isolinee = disegni->Pittori.Isolinee;
    // Wraps the isolines painter to note the projection in force at the moment of painting, then
    // calls the real one. It holds local variables by reference, so the original is put back
    // before they go.
    disegni->Pittori.Isolinee = [&](int vista, int grandezza, const std::vector<bool>& elementi) {
        const VisteWOLB& v = disegni->Viste;
        // Differences from the projected origin drop the offset of the drawing on the page,
        // leaving the direction and length of the two sides.
        const suite::PointD o = v.ProiettaSchermo(0, 0, 0), x = v.ProiettaSchermo(400, 0, 0),
                            y = v.ProiettaSchermo(0, 200, 0);
        visti.push_back({input->Grafici().Grafica().CodiceDispositivo, {x.x - o.x, x.y - o.y}, {y.x - o.x, y.y - o.y}});
        isolinee(vista, grandezza, elementi);
    };
    // Between the screen and the print the input drawing is painted, in its
    // own axonometric view.
    finestra->PaintBox1->invalidate();
    // The screen has to be painted first, because the front record is later taken as the
    // reference.
    finestra->PaintBox1->repaint();
    input->PaintBox1Paint();
    Voce("Grafico2")->trigger();
    input->PaintBox1Paint();
    Voce("Grafico3")->trigger();
    disegni->Pittori.Isolinee = isolinee;
    // At least one record each for screen, print and copy. Extra repaints may add more, so the
    // devices are looked up by their code.
    ASSERT_GE(visti.size(), 3u);
    const Orientamento& schermo = visti.front();
    EXPECT_EQ(schermo.dispositivo, GraficoOutput);
    // A plan: the long side runs to the right, the short one up the screen.
    EXPECT_GT(schermo.lungo.x, 0);
    EXPECT_NEAR(schermo.lungo.y, 0, 1e-6);
    // Pixel rows count downwards, so a side that goes up the screen has a negative y.
    EXPECT_LT(schermo.corto.y, 0);
    EXPECT_NEAR(schermo.corto.x, 0, 1e-6);
    for (const int dispositivo : {GraficoOutputStampa, GraficoOutputAppunti}) {
        SCOPED_TRACE(dispositivo);
        const auto o = std::find_if(visti.begin(), visti.end(), [&](const Orientamento& v) { return v.dispositivo == dispositivo; });
        ASSERT_NE(o, visti.end());
        // The same directions, at the device's own scale.
        const double scala = std::hypot(o->lungo.x, o->lungo.y) / std::hypot(schermo.lungo.x, schermo.lungo.y);
        EXPECT_NEAR(o->lungo.x, scala * schermo.lungo.x, 1e-6 * scala * 400);
        EXPECT_NEAR(o->lungo.y, scala * schermo.lungo.y, 1e-6 * scala * 400);
        EXPECT_NEAR(o->corto.x, scala * schermo.corto.x, 1e-6 * scala * 400);
        EXPECT_NEAR(o->corto.y, scala * schermo.corto.y, 1e-6 * scala * 400);
    }
}

TEST_F(Risultati, PrintCopyAndScreenshotsOfEachSlot) {
    const QString pdf = QString::fromStdString(cartella.Percorso() + "/risultati.pdf");
    input->Dispositivi().printerDialog = [pdf](QPrinter& stampante) {
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(pdf);
        return true;
    };
    // The legends stand from the right and bottom edges of the output drawn
    // on: each drawing is placed on the page it prints on, or the picture it
    // copies, not on the window.
    struct Misura {
        int dispositivo;
        double larghezza, altezza, areaX, areaY;
    };
    std::vector<Misura> misure;
    const auto modello = disegni->Pittori.Modello;
    disegni->Pittori.Modello = [&](int vista, bool soloBordi) {
        const suite::PointD area = input->Grafici().Grafi().AreaDispositivo;
        // The device area holds the last pixel's coordinates, hence the + 1 to obtain a width and
        // a height.
        misure.push_back({input->Grafici().Grafica().CodiceDispositivo, disegni->Simboli.LarghezzaDisegno,
                          disegni->Simboli.AltezzaDisegno, area.x + 1, area.y + 1});
        modello(vista, soloBordi);
    };
    Voce("Grafico2")->trigger();
    ASSERT_FALSE(misure.empty());
    EXPECT_EQ(misure.back().dispositivo, GraficoOutputStampa);
    // The page is over twice as wide as the window, so a drawing still laid out on the window's
    // size could not satisfy the equalities that follow.
    EXPECT_GT(misure.back().areaX, 2.0 * finestra->PaintBox1->width());
    EXPECT_EQ(misure.back().larghezza, misure.back().areaX);
    EXPECT_EQ(misure.back().altezza, misure.back().areaY);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dati = f.readAll();
    // Counts the page objects in the file. The character after the word is part of each pattern so
    // that the page tree, marked /Pages, is not taken for a page.
    EXPECT_EQ(dati.count("/Type /Page\n") + dati.count("/Type /Page\r") + dati.count("/Type /Page>") +
                  dati.count("/Type /Page "),
              1);
    // Emptied first, so that the formats found later can only come from this copy.
    QApplication::clipboard()->clear();
    // A new size makes the copy show that it uses the window as it is now and not the measures
    // left by the print.
    finestra->resize(640, 420);
    finestra->PaintBox1->repaint();
    Voce("Grafico3")->trigger();
    EXPECT_EQ(misure.back().dispositivo, GraficoOutputAppunti);
    EXPECT_EQ(misure.back().larghezza, misure.back().areaX);
    EXPECT_EQ(misure.back().altezza, misure.back().areaY);
    EXPECT_NEAR(misure.back().larghezza, finestra->PaintBox1->width(), 1);
    // The wrapper is taken off here, as the paints below need no measuring.
    disegni->Pittori.Modello = modello;
    const QMimeData* appunti = QApplication::clipboard()->mimeData();
    ASSERT_NE(appunti, nullptr);
    EXPECT_TRUE(appunti->hasFormat("image/svg+xml"));
    EXPECT_TRUE(appunti->hasImage());

    ProgettoPiastra& p = programma.progetto;
    // Index 0 is filler for slots that count from 1; the 3 belongs to slot 2.
    p.SceltaRisultato.Modo = {0, 0, 3, 0, 0, 0};
    p.RotazioneXVista.fill(AssonometriaX);
    p.RotazioneZVista.fill(AssonometriaZ);
    for (int s = 1; s <= 5; ++s) {
        finestra->SelezionaVista(s);
        programma.disegno.VistaImpostata = -1;
        // Every slot keeps its own view window, so each is fitted to the mesh before its picture
        // is taken.
        finestra->Zoomestensione1Click();
        finestra->PaintBox1->repaint();
        const QImage immagine = finestra->PaintBox1->image();
        ASSERT_FALSE(immagine.isNull());
        // The pictures are left on disk for a person to look at; the test itself asks only that
        // there is an image.
        immagine.save(QString(SUITE_BIN_DIR "/../tests/wolb_risultati_vista%1.png").arg(s));
    }
}

}  // namespace
}  // namespace wolb
