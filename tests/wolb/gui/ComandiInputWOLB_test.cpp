// The main window's commands and the mouse on its input drawing, offscreen:
// read-out, zoom window, pan, wheel and history, the on-screen boxes, labels,
// distributed loads and the move dialog, files, generation and analysis.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QProcess>
#include <QTimer>
#include <QTest>
#include <QWheelEvent>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/gui/GraphView.h"
#include "tests/support/AltraCopia.h"
#include "tests/support/DialogoFile.h"
#include "tests/support/DipintoFresco.h"
#include "tests/support/GestiPan.h"
#include "tests/support/FileProva.h"
#include "tests/support/RegistroMessaggi.h"
#include "tests/support/Separatore.h"
#include "wolb/core/FileModelloVOMA.h"
#include "wolb/core/FilePiastra.h"
#include "wolb/gui/BottoneWOLB.h"
#include "wolb/gui/ComandiInputWOLB.h"
#include "wolb/gui/InputWOLB.h"
#include "wolb/gui/ModiInputWOLB.h"

namespace wolb {
namespace {

namespace fs = std::filesystem;

class Comandi : public ::testing::Test {
protected:
    void SetUp() override {
        vecchia = fs::current_path();
        fs::current_path(cartella.Percorso());
        suite::Impostazioni().TitoloApplicazione = "WOLB ed. 9.4 02/2020";
        servizi.EseguiAnalisi = [this] { ++analisi; };
        finestra = std::make_unique<TfrmInputWOLB>(programma, servizi, std::vector<std::string>{"wolb"});
        disegni = std::make_unique<DisegniWOLB>(programma, finestra->Grafici().Grafica(), risultati, estremi);
        disegni->Dimensioni = [this] {
            return suite::PointD{double(finestra->PaintBox1->width()), double(finestra->PaintBox1->height())};
        };
        disegni->Collega(servizi);
        finestra->Grafici().ImpostaVista = [this](int s) { disegni->Viste.ImpostaVista(s); };
        modi = std::make_unique<ModiInputWOLB>(*finestra);
        CollegaModi(servizi, disegni->Modi, *modi);
        comandi = std::make_unique<ComandiInputWOLB>(*finestra, programma, servizi, *disegni);
        dialogoFile = comandi->SceltaFile;
        comandi->SceltaFile = [this](const std::string&, const std::string&, const std::string&, bool) { return scelto; };
        comandi->CreaModelloVOMA = [this] {
            ++generazioni;
            ScriviModelloPiccolo(programma.opzioni.CartellaProgetto + "LAST.PBB");
            programma.progetto.ModelloGenerato = true;
            return true;
        };
        Progetto();
        finestra->resize(900, 700);
        finestra->show();
        QApplication::processEvents();
        finestra->Zoomestensione1Click();
        wolb::AzzeraStoriaZoom(programma.disegno);
        finestra->Voce("ZoomPrecedente1")->setEnabled(false);
        finestra->PaintBox1->repaint();
    }
    void TearDown() override {
        comandi.reset();
        finestra.reset();
        fs::current_path(vecchia);
    }
    /// One zone 800 x 600 in plan, two conditions, a square distributed load.
    void Progetto() {
        ProgettoPiastra& p = programma.progetto;
        p.RotazioneXVista.fill(0);
        p.RotazioneZVista.fill(0);
        p.ParametriCreazione.InputDaPiastra = true;
        p.OpzioniVistaInput = {false, true, false, false, false, true, true};
        TZONE& z = p.Zone[++p.NumZone];
        z.NumVertici = 4;
        z.Vertici[1] = {0, 0};
        z.Vertici[2] = {0, 600};
        z.Vertici[3] = {800, 600};
        z.Vertici[4] = {800, 0};
        z.Spessore = 20;
        z.Descrizione = "Solaio";
        p.NumCondizioni = 2;
        p.NomiCondizioni[1] = "Permanenti";
        p.NomiCondizioni[2] = "Variabili";
        for (auto& c : p.CondizioniVisibili) c.fill(true);
        CaricoDistribuito& d = p.CarichiDistribuiti.Voci[++p.CarichiDistribuiti.Num];
        d = {"Uffici", 0.002, 4, {}, 1};
        d.Vertici[1] = {100, 100};
        d.Vertici[2] = {100, 300};
        d.Vertici[3] = {300, 300};
        d.Vertici[4] = {300, 100};
        programma.opzioni.PassoSnap = 0;
        programma.disegno.VistaImpostata = -1;
    }
    /// A model of one 8-node square in base units.
    static void ScriviModelloPiccolo(const std::string& nome) {
        ProgrammaWOLB m;
        ProgettoPiastra& q = m.progetto;
        const double px[8] = {100, 100, 100, 50, 0, 0, 0, 50}, py[8] = {100, 50, 0, 0, 0, 50, 100, 100};
        q.NumNodi = 8;
        q.NumElementi = 1;
        DimensionaModello(q, 8, 1, {});
        for (int k = 1; k <= 8; ++k) {
            q.NodoX[k] = px[k - 1];
            q.NodoY[k] = py[k - 1];
        }
        q.ElemNumNodi[1] = 8;
        q.ElemNodi[1] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        q.ElemRegola[1] = 14;
        q.ElemGruppo[1] = 1;
        q.NumGruppiProprieta = 1;
        q.GruppiProprieta[1] = {3e6, 0.2, 1.2, 20, 0, 0, 0, 0, 0, 0, 0, 0};
        ScriviModelloVOMA(m, nome);
    }
    QPoint Pixel(double x, double y) {
        finestra->Grafici().ApriGrafico(GraficoInput);
        const suite::PointD q = disegni->Viste.ProiettaSchermo(x, y, 0);
        return {int(std::lround(q.x)), int(std::lround(q.y))};
    }
    suite::PointD Punto(QPoint pixel) {
        finestra->Grafici().ApriGrafico(GraficoInput);
        return disegni->Viste.SchermoAVista(0, pixel.x(), pixel.y());
    }
    void Clic(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers k = {}) {
        QTest::mouseMove(finestra->PaintBox1, p);
        QTest::mouseClick(finestra->PaintBox1, b, k, p);
    }
    void Muovi(QPoint p, Qt::MouseButtons tasti = Qt::NoButton, Qt::KeyboardModifiers k = {}) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(finestra->PaintBox1->mapToGlobal(p)), Qt::NoButton, tasti, k);
        QApplication::sendEvent(finestra->PaintBox1, &e);
    }
    void Rotella(QPoint p, int delta) {
        QWheelEvent e(QPointF(p), QPointF(finestra->PaintBox1->mapToGlobal(p)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(finestra->PaintBox1, &e);
    }
    void Esegui(const char* voce) { finestra->Voce(voce)->trigger(); }
    /// The distributed load under (200, 200) picked and its move started from
    /// the base point at (400, 300), with no vertex snap: the base point's pixel.
    QPoint SpostaDallaBase() {
        programma.opzioni.DimensioneMirino = 0;
        Esegui("Selezionacaricodistgen1");
        Clic(Pixel(200, 200));
        EXPECT_EQ(disegni->Modi.NumSelezionati, 1);
        Esegui("Sposta4");
        const QPoint base = Pixel(400, 300);
        Clic(base);
        EXPECT_EQ(finestra->ModoInput(), InputMode::MoveLoadsTarget);
        return base;
    }
    FinestraGrafica& Finestra() { return programma.disegno.FinestraInput; }

    suite::test::CartellaProva cartella;
    fs::path vecchia;
    suite::test::RegistroMessaggi messaggi;
    ServiziWOLB servizi;
    ProgrammaWOLB programma;
    RisultatiVOMA risultati;
    EstremiRisultati estremi;
    std::unique_ptr<TfrmInputWOLB> finestra;
    std::unique_ptr<DisegniWOLB> disegni;
    std::unique_ptr<ModiInputWOLB> modi;
    std::unique_ptr<ComandiInputWOLB> comandi;
    std::string scelto;
    int analisi = 0, generazioni = 0;
    decltype(ComandiInputWOLB::SceltaFile) dialogoFile;  // the program's own file dialog
};

TEST_F(Comandi, ZoomWindowPanAndEsc) {
    const QPoint a(200, 150), b(400, 350);
    const suite::PointD pa = Punto(a), pb = Punto(b);
    Esegui("ZoomWindow1");
    EXPECT_EQ(comandi->StatoZoomPan(), 1);
    EXPECT_FALSE(finestra->Menu("File1")->isEnabled());
    const int bip = messaggi.bip;
    Clic(a, Qt::MiddleButton);
    EXPECT_EQ(messaggi.bip, bip + 1);
    Clic(a);
    EXPECT_EQ(comandi->StatoZoomPan(), 2);
    Clic({250, 250}, Qt::RightButton);
    EXPECT_EQ(comandi->StatoZoomPan(), 1);   // a new first corner is awaited
    Clic(a);
    Clic(b);
    EXPECT_EQ(comandi->StatoZoomPan(), 0);
    EXPECT_TRUE(finestra->Menu("File1")->isEnabled());
    EXPECT_NEAR(Finestra()[0], (pa.x + pb.x) / 2, 1e-9);
    EXPECT_NEAR(Finestra()[1], (pa.y + pb.y) / 2, 1e-9);
    EXPECT_NEAR(Finestra()[2], std::abs(pb.x - pa.x), 1e-9);
    EXPECT_NEAR(Finestra()[3], std::abs(pb.y - pa.y), 1e-9);

    // Esc ends a zoom window without zooming.
    const FinestraGrafica prima = Finestra();
    Esegui("ZoomWindow1");
    Clic(a);
    QTest::keyClick(finestra.get(), Qt::Key_Escape);
    EXPECT_EQ(comandi->StatoZoomPan(), 0);
    EXPECT_EQ(Finestra(), prima);

    // A pan drag keeps the grabbed point under the pointer; the release ends it.
    const suite::PointD preso = Punto({300, 300});
    QTest::mousePress(finestra->PaintBox1, Qt::MiddleButton, {}, {300, 300});
    EXPECT_EQ(comandi->StatoZoomPan(), 4);
    Muovi({340, 260}, Qt::MiddleButton);
    const suite::PointD sotto = Punto({340, 260});
    EXPECT_NEAR(sotto.x, preso.x, 1e-6);
    EXPECT_NEAR(sotto.y, preso.y, 1e-6);
    QTest::mouseRelease(finestra->PaintBox1, Qt::MiddleButton, {}, {340, 260});
    EXPECT_EQ(comandi->StatoZoomPan(), 0);
}

// The pan gesture is the pan command on the mouse: in a pan it ends the pan,
// over a zoom window it gives the drawing back to the window, and it grabs
// nothing.
// A wheel notch between the corners zooms the view under the band: the first
// corner stays on the point of the slab the user picked.
TEST_F(Comandi, AWheelNotchKeepsTheFirstCornerOnThePointPicked) {
    Esegui("ZoomWindow1");
    const QPoint a(200, 150), b(500, 400);
    const suite::PointD pa = Punto(a);
    Clic(a);
    Muovi({400, 300});
    Rotella({400, 300}, 120);
    EXPECT_NE(Pixel(pa.x, pa.y), a);  // the notch moved the picked point on the screen
    const suite::PointD pb = Punto(b);
    Clic(b);
    ASSERT_EQ(comandi->StatoZoomPan(), 0);
    EXPECT_NEAR(Finestra()[0], (pa.x + pb.x) / 2, 1e-9);
    EXPECT_NEAR(Finestra()[1], (pa.y + pb.y) / 2, 1e-9);
    EXPECT_NEAR(Finestra()[2], std::abs(pb.x - pa.x), 1e-9);
    EXPECT_NEAR(Finestra()[3], std::abs(pb.y - pa.y), 1e-9);
}

TEST_F(Comandi, ThePanGestureWhilePanningEndsThePan) {
    QWidget* box = finestra->PaintBox1;
    const Qt::ContextMenuPolicy menu = box->contextMenuPolicy();
    const Qt::CursorShape cursore = box->cursor().shape();
    for (const auto& g : suite::test::GestiPan) {
        SCOPED_TRACE(g.what);
        if (g.zoomWindowUnder) Esegui("ZoomWindow1");
        comandi->Pan1Click();
        const int pan = g.zoomWindowUnder ? 5 : 4;
        ASSERT_EQ(comandi->StatoZoomPan(), pan);
        EXPECT_FALSE(finestra->Voce("ZoomWindow1")->isEnabled());
        // A plain press keeps the pan on; its release ends it, as any release does.
        QTest::mousePress(box, Qt::LeftButton, {}, {250, 250});
        EXPECT_EQ(comandi->StatoZoomPan(), pan);
        QTest::mouseRelease(box, Qt::LeftButton, {}, {250, 250});
        EXPECT_EQ(comandi->StatoZoomPan(), pan - 4);
        comandi->Pan1Click();
        ASSERT_EQ(comandi->StatoZoomPan(), pan);

        const FinestraGrafica prima = Finestra();
        QTest::mousePress(box, g.button, g.modifiers, {300, 300});
        EXPECT_EQ(comandi->StatoZoomPan(), pan - 4);
        EXPECT_TRUE(finestra->Voce("ZoomWindow1")->isEnabled());
        // The gesture's drag and release move nothing: the pan is off.
        Muovi({340, 260}, g.button, g.modifiers);
        QTest::mouseRelease(box, g.button, g.modifiers, {340, 260});
        EXPECT_EQ(Finestra(), prima);
        EXPECT_EQ(comandi->StatoZoomPan(), pan - 4);
        if (g.zoomWindowUnder) {
            EXPECT_EQ(box->cursor().shape(), Qt::CrossCursor);
            EXPECT_EQ(finestra->Bottone(2, 2)->State(), 3);
            Esegui("ZoomWindow1");
        }
        ASSERT_EQ(comandi->StatoZoomPan(), 0);
        EXPECT_TRUE(finestra->Menu("File1")->isEnabled());
        EXPECT_EQ(box->contextMenuPolicy(), menu);
        EXPECT_EQ(box->cursor().shape(), cursore);
        EXPECT_EQ(finestra->Bottone(2, 2)->State(), 2);

        // From idle the same gesture starts a pan and grabs.
        const suite::PointD preso = Punto({300, 300});
        QTest::mousePress(box, g.button, g.modifiers, {300, 300});
        EXPECT_EQ(comandi->StatoZoomPan(), 4);
        Muovi({340, 260}, g.button, g.modifiers);
        const suite::PointD sotto = Punto({340, 260});
        EXPECT_NEAR(sotto.x, preso.x, 1e-6);
        EXPECT_NEAR(sotto.y, preso.y, 1e-6);
        QTest::mouseRelease(box, g.button, g.modifiers, {340, 260});
        EXPECT_EQ(comandi->StatoZoomPan(), 0);
    }
}

TEST_F(Comandi, TheZoomWindowBandOnScreenIsWhereAFreshPaintDrawsItAfterEachStep) {
    using suite::test::Gesto;
    Esegui("ZoomWindow1");
    suite::test::OgniPassoComeDipintoFresco(
        *finestra->PaintBox1,
        {
            {"first corner", Gesto::Clic, {200, 150}, Qt::LeftButton},
            {"band follows", Gesto::Muovi, {320, 240}},
            {"band follows again", Gesto::Muovi, {360, 280}},
            {"a wheel notch mid-drag", Gesto::Rotella, {360, 280}, Qt::NoButton, 120},
            {"band follows after the notch", Gesto::Muovi, {400, 300}},
            {"band follows once more", Gesto::Muovi, {420, 330}},
            {"right drops the corner", Gesto::Clic, {420, 330}, Qt::RightButton},
            {"first corner again", Gesto::Clic, {220, 170}, Qt::LeftButton},
            {"band follows the new corner", Gesto::Muovi, {300, 260}},
            {"a notch the other way", Gesto::Rotella, {300, 260}, Qt::NoButton, -120},
            {"Esc ends the zoom window", Gesto::Esc, {}},
        },
        [this](const suite::test::Passo& passo) {
            switch (passo.gesto) {
            case Gesto::Muovi: Muovi(passo.p, passo.b); break;
            case Gesto::Clic: Clic(passo.p, passo.b); break;
            case Gesto::Rotella: Rotella(passo.p, passo.scatto); break;
            case Gesto::Esc: QTest::keyClick(finestra.get(), Qt::Key_Escape); break;
            default: FAIL() << "not a step of this drawing";
            }
        });
    EXPECT_EQ(comandi->StatoZoomPan(), 0);
}

TEST_F(Comandi, WheelZoomsAboutThePointerAndHistoryRecordsRuns) {
    const QPoint p(300, 200);
    Muovi(p);
    const suite::PointD prima = Punto(p);
    const FinestraGrafica f0 = Finestra();
    Rotella(p, 120);
    EXPECT_NEAR(Finestra()[2], f0[2] / 1.0322801, 1e-4 * f0[2]);
    EXPECT_NEAR(Finestra()[3], f0[3] / 1.0322801, 1e-4 * f0[3]);
    const suite::PointD dopo = Punto(p);
    EXPECT_NEAR(dopo.x, prima.x, 1e-9 * f0[2] + 1e-6);
    EXPECT_NEAR(dopo.y, prima.y, 1e-9 * f0[3] + 1e-6);
    // Only the wheel and zoom in/out after the history was emptied: no going back.
    Esegui("ZoomInwheel1");
    Esegui("ZoomOutwheel1");
    EXPECT_FALSE(finestra->Voce("ZoomPrecedente1")->isEnabled());

    // The first zoom window arms the history; going back right after it gives the extents.
    comandi->ZoomWindow1Click();
    Clic({100, 100});
    Clic({300, 300});
    EXPECT_TRUE(finestra->Voce("ZoomPrecedente1")->isEnabled());
    Esegui("ZoomPrecedente1");
    finestra->Zoomestensione1Click();
    const FinestraGrafica estensione = Finestra();
    EXPECT_FALSE(finestra->Voce("ZoomPrecedente1")->isEnabled());

    // A run of steps stores the window before its first step only.
    comandi->ZoomWindow1Click();
    Clic({100, 100});
    Clic({500, 400});
    const FinestraGrafica dopoFinestra = Finestra();
    Esegui("ZoomInwheel1");
    Esegui("ZoomInwheel1");
    Esegui("ZoomOutwheel1");
    Esegui("ZoomPrecedente1");
    EXPECT_EQ(Finestra(), dopoFinestra);
    Esegui("ZoomPrecedente1");
    EXPECT_EQ(Finestra(), estensione);
    EXPECT_FALSE(finestra->Voce("ZoomPrecedente1")->isEnabled());

    // More than ten windows: the last ten return, then the extents.
    std::vector<FinestraGrafica> finestre;
    for (int k = 0; k < 12; ++k) {
        comandi->ZoomWindow1Click();
        Clic({100 + k, 100});
        Clic({400 + 2 * k, 300});
        finestre.push_back(Finestra());
    }
    for (int k = 10; k >= 1; --k) {
        Esegui("ZoomPrecedente1");
        EXPECT_EQ(Finestra(), finestre[std::size_t(k)]) << k;
    }
    Esegui("ZoomPrecedente1");
    EXPECT_FALSE(finestra->Voce("ZoomPrecedente1")->isEnabled());
}

TEST_F(Comandi, BoxesToggleConditionsAndDockInTheCorner) {
    ProgettoPiastra& p = programma.progetto;
    // Model mode: the model view's own conditions box.
    p.ParametriCreazione.InputDaPiastra = false;
    p.StatoSelezione.Viste[0][2] = {true, 0, 0, 1};
    finestra->PaintBox1->invalidate();
    finestra->PaintBox1->repaint();
    const Riquadro r = disegni->Modello.RiquadriMenu[0][1];
    ASSERT_GT(r.Basso, r.Alto);
    const double h = (r.Basso - r.Alto - 13) / 2.0;
    Clic({r.Sinistra + 20, int(r.Alto + 10 + 1.5 * h)});
    EXPECT_FALSE(p.CondizioniVisibili[0][2]);
    EXPECT_TRUE(p.CondizioniVisibili[0][1]);

    finestra->PaintBox1->invalidate();
    finestra->PaintBox1->repaint();
    const Riquadro q = disegni->Modello.RiquadriMenu[0][1];
    const QPoint presa(q.Sinistra + 5, q.Alto + 4);
    QTest::mousePress(finestra->PaintBox1, Qt::LeftButton, {}, presa);
    EXPECT_EQ(finestra->ModoInput(), InputMode::DragBox);
    const int W = finestra->PaintBox1->width() - 1, H = finestra->PaintBox1->height() - 1;
    const QPoint arrivo(W - 12 - (q.Destra - q.Sinistra) + 5, H - (q.Basso - q.Alto) + 4);
    Muovi(arrivo, Qt::LeftButton);
    QTest::mouseRelease(finestra->PaintBox1, Qt::LeftButton, {}, arrivo);
    EXPECT_EQ(finestra->ModoInput(), InputMode::Normal);
    EXPECT_EQ(p.StatoSelezione.Viste[0][2].Posizione, 4);
    // After a resize the painter puts it in the corner again.
    finestra->resize(800, 600);
    QApplication::processEvents();
    finestra->PaintBox1->invalidate();
    finestra->PaintBox1->repaint();
    const Riquadro d = disegni->Modello.RiquadriMenu[0][1];
    EXPECT_EQ(d.Destra, finestra->PaintBox1->width());
    EXPECT_EQ(d.Basso, finestra->PaintBox1->height());
}

TEST_F(Comandi, LabelsAreSelectedMovedAndReset) {
    ProgettoPiastra& p = programma.progetto;
    p.EtichetteCarichiDistribuiti[1].Visibile = false;   // the zone's label alone
    finestra->PaintBox1->invalidate();
    finestra->PaintBox1->repaint();
    const Sagoma& s = disegni->Piastra.Sagome.Etichette[EtZone][1];
    ASSERT_GE(s.NumPunti, 3);
    double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
    for (int k = 0; k < s.NumPunti; ++k) {
        x1 = std::min(x1, s.X[k]), x2 = std::max(x2, s.X[k]);
        y1 = std::min(y1, s.Y[k]), y2 = std::max(y2, s.Y[k]);
    }
    // A window round the label's left half: only with Shift.
    const auto finestraMeta = [&](Qt::KeyboardModifiers k) {
        Esegui("Selezionaetichette1");
        Clic({int(x1) - 2, int(y1) - 2});
        EXPECT_EQ(finestra->ModoInput(), InputMode::LabelWindow);
        Muovi({int((x1 + x2) / 2), int(y2) + 2});
        Clic({int((x1 + x2) / 2), int(y2) + 2}, Qt::LeftButton, k);
        EXPECT_EQ(finestra->ModoInput(), InputMode::SelectLabels);
        return disegni->Modi.NumSelezionati;
    };
    EXPECT_EQ(finestraMeta({}), 0);
    finestra->ImpostaModo(InputMode::Normal);
    EXPECT_EQ(finestraMeta(Qt::ShiftModifier), 1);

    // Move by a left click: the offset goes to the label and the data change.
    suite::Condivisi().DatiSalvati = true;
    const QPoint da(100, 100), a(140, 120);
    Muovi(da);
    Esegui("Sposta1");
    EXPECT_EQ(finestra->ModoInput(), InputMode::MoveLabels);
    Muovi(a);
    Clic(a);
    const suite::PointD pda = Punto(da), pa = Punto(a);
    EXPECT_NEAR(p.EtichetteZone[1].Posizione[0], pa.x - pda.x, 1e-9);
    EXPECT_NEAR(p.EtichetteZone[1].Posizione[1], pa.y - pda.y, 1e-9);
    EXPECT_FALSE(suite::Condivisi().DatiSalvati);
    EXPECT_EQ(finestra->ModoInput(), InputMode::Normal);

    // Another button beeps; the reset puts the label back.
    CommutaSelezione(disegni->Modi, SelEtichetteZone, 1);
    finestra->ImpostaModo(InputMode::SelectLabels);
    CommutaSelezione(disegni->Modi, SelEtichetteZone, 1);
    Esegui("Sposta1");
    const int bip = messaggi.bip;
    Clic(a, Qt::RightButton);
    EXPECT_EQ(messaggi.bip, bip + 1);
    finestra->ImpostaModo(InputMode::SelectLabels);
    CommutaSelezione(disegni->Modi, SelEtichetteZone, 1);
    Esegui("Riposiziona1");
    EXPECT_EQ(p.EtichetteZone[1].Posizione[0], 0);
    EXPECT_EQ(p.EtichetteZone[1].Posizione[1], 0);
}

TEST_F(Comandi, LabelsOfZoneLoadsBeyondTheTenthCannotBePicked) {
    ProgettoPiastra& p = programma.progetto;
    p.OpzioniVistaInput[5] = false;
    p.EtichetteCarichiDistribuiti[1].Visibile = false;
    for (int i = 1; i <= 11; ++i) {
        p.CarichiZone.Voci[++p.CarichiZone.Num] = {"q", 1, 0.001 * i, 1};
        p.EtichetteCarichiZone[i].Visibile = i >= 10;
    }
    finestra->PaintBox1->invalidate();
    finestra->PaintBox1->repaint();
    /// A pixel inside the outline of zone-load label i.
    const auto dentro = [&](int i) {
        const Sagoma& s = disegni->Piastra.Sagome.Etichette[EtCarichiZone][i];
        std::vector<double> x(s.NumPunti + 1), y(s.NumPunti + 1);
        for (int k = 0; k < s.NumPunti; ++k) x[k + 1] = s.X[k], y[k + 1] = s.Y[k];
        for (int py = 0; py < finestra->PaintBox1->height(); ++py)
            for (int px = 0; px < finestra->PaintBox1->width(); ++px)
                if (s.NumPunti >= 3 && suite::PuntoInPoligono(s.NumPunti, x, y, px, py)) return QPoint(px, py);
        return QPoint(-1, -1);
    };
    const QPoint decima = dentro(10);
    ASSERT_GE(decima.x(), 0);
    Esegui("Selezionaetichette1");
    Clic(decima);
    ASSERT_EQ(disegni->Modi.NumSelezionati, 1);
    EXPECT_EQ(disegni->Modi.Selezionati[1].Tipo, SelEtichetteCarichiZone);
    EXPECT_EQ(disegni->Modi.Selezionati[1].Numero, 10);
    // Only label 11 shows: a click on it picks nothing.
    p.EtichetteCarichiZone[10].Visibile = false;
    finestra->ImpostaModo(InputMode::Normal);
    finestra->PaintBox1->invalidate();
    finestra->PaintBox1->repaint();
    const QPoint undicesima = dentro(11);
    Esegui("Selezionaetichette1");
    if (undicesima.x() >= 0) Clic(undicesima);
    EXPECT_EQ(disegni->Modi.NumSelezionati, 0);
    EXPECT_EQ(finestra->ModoInput(), undicesima.x() >= 0 ? InputMode::LabelWindow : InputMode::SelectLabels);
}

TEST_F(Comandi, MoveDialogShiftsTheSelectedFootprints) {
    ProgettoPiastra& p = programma.progetto;
    p.ModelloGenerato = true;
    const auto prima = p.CarichiDistribuiti.Voci[1];
    Esegui("Selezionacaricodistgen1");
    EXPECT_EQ(finestra->ModoInput(), InputMode::SelectLoads);
    Clic(Pixel(200, 200));
    ASSERT_EQ(disegni->Modi.NumSelezionati, 1);
    Esegui("Sposta4");
    EXPECT_EQ(finestra->ModoInput(), InputMode::MoveLoadsBase);
    EXPECT_TRUE(comandi->Sposta().isVisible());
    // The two deltas read as Greek capitals on any desktop, with or without a Symbol font.
    EXPECT_TRUE(comandi->Sposta().Label1->text().startsWith(QString::fromUtf8("ΔΧ ")));
    EXPECT_TRUE(comandi->Sposta().Label2->text().startsWith(QString::fromUtf8("ΔΥ ")));
    // Ok before a base point: nothing moves, the data are marked changed.
    suite::Condivisi().DatiSalvati = true;
    comandi->Sposta().Edit1->setText("100");
    comandi->Sposta().Edit2->setText("0");
    comandi->Sposta().Button1Click();
    EXPECT_EQ(p.CarichiDistribuiti.Voci[1], prima);
    EXPECT_FALSE(suite::Condivisi().DatiSalvati);
    EXPECT_EQ(finestra->ModoInput(), InputMode::Normal);
    EXPECT_EQ(analisi, 1);

    // Base point, then Ok with 100 and 0.
    finestra->ImpostaModo(InputMode::SelectLoads);
    CommutaSelezione(disegni->Modi, SelCarichiDistribuiti, 1);
    Esegui("Sposta4");
    Clic(Pixel(50, 50));
    EXPECT_EQ(finestra->ModoInput(), InputMode::MoveLoadsTarget);
    comandi->Sposta().Edit1->setText("100");
    comandi->Sposta().Edit2->setText("0");
    comandi->Sposta().Button1Click();
    const CaricoDistribuito& d = p.CarichiDistribuiti.Voci[1];
    EXPECT_EQ(d.NumVertici, 4);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(d.Vertici[k].X, prima.Vertici[k].X + 100);
        EXPECT_EQ(d.Vertici[k].Y, prima.Vertici[k].Y);
    }
    EXPECT_FALSE(p.ModelloGenerato);
    EXPECT_FALSE(programma.disegno.ModelloVOMAModificato);
    EXPECT_FALSE(comandi->Sposta().isVisible());

    // Cancel and Esc leave the loads and end the mode; a typed non-number is refused.
    const auto spostato = p.CarichiDistribuiti.Voci[1];
    finestra->ImpostaModo(InputMode::SelectLoads);
    CommutaSelezione(disegni->Modi, SelCarichiDistribuiti, 1);
    Esegui("Sposta4");
    comandi->Sposta().Edit1->setText("abc");
    comandi->Sposta().Button1Click();
    EXPECT_TRUE(comandi->Sposta().isVisible());
    EXPECT_EQ(p.CarichiDistribuiti.Voci[1], spostato);
    QApplication::setActiveWindow(finestra.get());
    finestra->PaintBox1->setFocus();
    QTest::keyClick(finestra.get(), Qt::Key_Escape);
    EXPECT_FALSE(comandi->Sposta().isVisible());
    EXPECT_EQ(finestra->ModoInput(), InputMode::Normal);
    EXPECT_EQ(p.CarichiDistribuiti.Voci[1], spostato);
}

// The pan's grab point is its own: a pan in the middle of the loads' move
// leaves the move's base point where it was taken.
TEST_F(Comandi, APanDuringTheLoadsMoveKeepsItsBasePoint) {
    const QPoint pixelBase = SpostaDallaBase();
    const suite::PointD base = Punto(pixelBase);
    QTest::mousePress(finestra->PaintBox1, Qt::MiddleButton, {}, {300, 300});
    ASSERT_EQ(comandi->StatoZoomPan(), 4);
    Muovi({340, 260}, Qt::MiddleButton);
    QTest::mouseRelease(finestra->PaintBox1, Qt::MiddleButton, {}, {340, 260});
    ASSERT_EQ(comandi->StatoZoomPan(), 0);
    EXPECT_EQ(finestra->ModoInput(), InputMode::MoveLoadsTarget);
    const QPoint dopo(500, 200);
    Muovi(dopo);
    const suite::PointD q = Punto(dopo);
    EXPECT_NEAR(comandi->Sposta().Edit1->text().toDouble(), q.x - base.x, 1e-9);
    EXPECT_NEAR(comandi->Sposta().Edit2->text().toDouble(), q.y - base.y, 1e-9);
    comandi->Sposta().reject();
}

// The fields that show and take numbers, with the point and again with the
// decimal comma of an Italian desktop: a field reads what it shows.
using ComandiSeparatore = suite::test::ConSeparatore<Comandi>;
INSTANTIATE_TEST_SUITE_P(Separatori, ComandiSeparatore, suite::test::Separatori(), suite::test::NomeSeparatore);

TEST_P(ComandiSeparatore, ViewfinderSizeFromTheTrackBarAndTheEdit) {
    suite::Impostazioni().FattoriUnita[suite::Lunghezza] = 100;
    suite::Condivisi().GestoriAttivi = true;
    finestra->TrackBar1->setValue(7);
    EXPECT_EQ(programma.opzioni.DimensioneMirino, 700);
    const int bip = messaggi.bip;
    finestra->Edit2->setText("abc");
    EXPECT_EQ(messaggi.bip, bip + 1);
    EXPECT_EQ(programma.opzioni.DimensioneMirino, 700);
    finestra->Edit2->setText("300");
    EXPECT_EQ(finestra->TrackBar1->value(), 3);
    finestra->Edit2->setText(Digitato("250.5"));
    EXPECT_EQ(messaggi.bip, bip + 1);
    EXPECT_EQ(programma.opzioni.DimensioneMirino, 250.5);
    EXPECT_EQ(finestra->TrackBar1->value(), 3);
    // In inches the track bar's step is a fraction: the size it writes is taken back as shown.
    suite::Impostazioni().FattoriUnita[suite::Lunghezza] = 0.3937;
    programma.opzioni.Decimali[DecLunghezze] = 2;
    finestra->TrackBar1->setValue(5);
    const QString mostrato = finestra->Edit2->text();
    EXPECT_TRUE(mostrato.contains(GetParam())) << mostrato.toStdString();
    finestra->Edit2->setText(QString());
    finestra->Edit2->setText(mostrato);
    EXPECT_EQ(messaggi.bip, bip + 2);  // the empty field only
    EXPECT_EQ(programma.opzioni.DimensioneMirino, Letto(*finestra->Edit2));
    EXPECT_EQ(finestra->TrackBar1->value(), 5);
    suite::Impostazioni().FattoriUnita[suite::Lunghezza] = 1;
}

// The move dialog follows the pointer with the deltas it then takes on Ok.
TEST_P(ComandiSeparatore, TheMoveDialogTakesTheDeltasItShows) {
    ProgettoPiastra& p = programma.progetto;
    const auto prima = p.CarichiDistribuiti.Voci[1];
    const QPoint pixelBase = SpostaDallaBase();
    const suite::PointD base = Punto(pixelBase);
    const QPoint dopo(pixelBase.x() + 37, pixelBase.y() - 23);
    Muovi(dopo);
    const suite::PointD q = Punto(dopo);
    TfrmSposta& sposta = comandi->Sposta();
    EXPECT_NEAR(Letto(*sposta.Edit1), q.x - base.x, 1e-9);
    EXPECT_NEAR(Letto(*sposta.Edit2), q.y - base.y, 1e-9);
    EXPECT_TRUE(sposta.Edit1->text().contains(GetParam())) << sposta.Edit1->text().toStdString();
    const double dx = Letto(*sposta.Edit1), dy = Letto(*sposta.Edit2);
    const std::size_t messaggiPrima = messaggi.testi.size();
    sposta.Button1Click();
    EXPECT_EQ(messaggi.testi.size(), messaggiPrima);
    EXPECT_FALSE(sposta.isVisible());
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(p.CarichiDistribuiti.Voci[1].Vertici[k].X, prima.Vertici[k].X + dx);
        EXPECT_EQ(p.CarichiDistribuiti.Voci[1].Vertici[k].Y, prima.Vertici[k].Y + dy);
    }

    // Deltas typed on this desktop.
    const auto spostato = p.CarichiDistribuiti.Voci[1];
    finestra->ImpostaModo(InputMode::SelectLoads);
    CommutaSelezione(disegni->Modi, SelCarichiDistribuiti, 1);
    Esegui("Sposta4");
    Clic(pixelBase);
    sposta.Edit1->setText(Digitato("12.5"));
    sposta.Edit2->setText(Digitato("-0.75"));
    sposta.Button1Click();
    EXPECT_EQ(messaggi.testi.size(), messaggiPrima);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(p.CarichiDistribuiti.Voci[1].Vertici[k].X, spostato.Vertici[k].X + 12.5);
        EXPECT_EQ(p.CarichiDistribuiti.Voci[1].Vertici[k].Y, spostato.Vertici[k].Y - 0.75);
    }
}

TEST_F(Comandi, SaveOpenAndCompanionFiles) {
    suite::StatoCondiviso& c = suite::Condivisi();
    const std::string dir = cartella.Percorso() + "/";
    // Save of an unnamed project runs Save as.
    c.NomeFileProgetto.clear();
    scelto = dir + "job.WLB";
    Esegui("Salvapiastra1");
    EXPECT_EQ(c.NomeFileProgetto, "job.WLB");
    EXPECT_TRUE(c.DatiSalvati);
    ASSERT_TRUE(fs::exists(dir + "job.WLB"));
    { std::ofstream(dir + "job.WLB.bak") << "copia"; }
    // The same file in another letter case copies nothing.
    scelto = dir + "JOB.wlb";
    Esegui("Salvapiastracome1");
    EXPECT_FALSE(fs::exists(dir + "JOB.wlb.bak"));
    // A new name takes the companion along.
    scelto = dir + "job.WLB";
    Esegui("Salvapiastracome1");
    scelto = dir + "new.WLB";
    Esegui("Salvapiastracome1");
    EXPECT_TRUE(fs::exists(dir + "new.WLB.bak"));
    EXPECT_EQ(c.NomeFileProgetto, "new.WLB");

    // A failed save keeps the current file and the data unsaved.
    c.DatiSalvati = false;
    scelto = dir + "manca/altro.WLB";
    Esegui("Salvapiastracome1");
    EXPECT_EQ(c.NomeFileProgetto, "new.WLB");
    EXPECT_FALSE(c.DatiSalvati);
    ASSERT_FALSE(messaggi.testi.empty());
    EXPECT_NE(messaggi.testi.back().find("Errore di salvataggio dati"), std::string::npos);

    // End to end: change, save, reopen: equal data.
    programma.progetto.Zone[1].Spessore = 25;
    programma.progetto.NomiCondizioni[2] = "Neve";
    Esegui("Salvapiastra1");
    const ProgettoPiastra salvato = programma.progetto;
    c.DatiSalvati = true;
    scelto = dir + "new.WLB";
    Esegui("Caricapiastra1");
    EXPECT_EQ(c.NomeFileProgetto, "new.WLB");
    EXPECT_EQ(programma.progetto.Zone[1], salvato.Zone[1]);
    EXPECT_EQ(programma.progetto.NomiCondizioni[2], "Neve");
    EXPECT_EQ(programma.progetto.CarichiDistribuiti, salvato.CarichiDistribuiti);

    // A failed open leaves no current file.
    { std::ofstream(dir + "rotto.WLB") << "non un progetto"; }
    scelto = dir + "rotto.WLB";
    Esegui("Caricapiastra1");
    EXPECT_TRUE(c.NomeFileProgetto.empty());
}

/// A tmpfs of `kilobyte` KB mounted at `punto` in a mount namespace of a
/// helper process's own, reached through that process's root: nothing of the
/// machine's mounts changes, and the file system goes with the helper, however
/// the test ends. Percorso() is empty where mounting is not allowed.
class FileSystemPiccolo {
public:
    FileSystemPiccolo(const std::string& punto, int kilobyte) {
        aiutante_.start("unshare", {"-m", "sh", "-c",
                                    "mount -t tmpfs -o size=\"$1\"k tmpfs \"$2\" && echo pronto && exec cat", "sh",
                                    QString::number(kilobyte), QString::fromStdString(punto)});
        if (!aiutante_.waitForStarted(5000) || !aiutante_.waitForReadyRead(5000)) return;
        if (aiutante_.readLine().trimmed() != "pronto") return;
        percorso_ = "/proc/" + std::to_string(aiutante_.processId()) + "/root" + punto;
    }
    ~FileSystemPiccolo() {
        aiutante_.closeWriteChannel();
        if (!aiutante_.waitForFinished(5000)) aiutante_.kill();
        aiutante_.waitForFinished(5000);
    }
    const std::string& Percorso() const { return percorso_; }

private:
    QProcess aiutante_;
    std::string percorso_;
};

/// A companion's bytes as a result file holds them: every byte value, CR, LF and NULs among them.
std::string ByteCompagno(std::size_t dimensione) {
    std::string byte(dimensione, '\0');
    for (std::size_t i = 0; i < dimensione; ++i) byte[i] = static_cast<char>((i * 7919 + i / 251) % 256);
    return byte;
}

// In a group-shared folder another member has put a link under the name the
// companion is going to take, to a private file of the user. Save as there:
// the private file keeps its bytes and bits; the companion is a regular file
// of the user's with the source's bytes and the bits of a new file.
TEST_F(Comandi, SaveAsIntoASharedFolderReplacesALinkAtACompanionsName) {
    suite::StatoCondiviso& c = suite::Condivisi();
    const std::string dir = cartella.Percorso() + "/", condivisa = dir + "condivisa/";
    fs::create_directories(condivisa);
    ASSERT_EQ(::chmod(condivisa.c_str(), 02775), 0);
    const std::string privato = dir + "privato.txt", risultati = ByteCompagno(200000);
    { std::ofstream(privato, std::ios::binary) << "only mine\r\n"; }
    ASSERT_EQ(::chmod(privato.c_str(), 0600), 0);
    scelto = dir + "old.WLB";
    Esegui("Salvapiastracome1");
    ASSERT_EQ(c.NomeFileProgetto, "old.WLB");
    { std::ofstream(dir + "old.WLB.RIS", std::ios::binary) << risultati; }
    ASSERT_EQ(::chmod((dir + "old.WLB.RIS").c_str(), 0640), 0);
    const std::string compagno = condivisa + "new.WLB.RIS";
    fs::create_symlink(privato, compagno);
    if (::lchown(compagno.c_str(), 12345, 12345) != 0) GTEST_SKIP() << "needs the right to give a link away";
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    messaggi.testi.clear();
    c.DatiSalvati = false;

    scelto = condivisa + "new.WLB";
    Esegui("Salvapiastracome1");
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    EXPECT_TRUE(suite::test::LeggiByte(privato) == "only mine\r\n") << "the private file was written through the link";
    struct stat st;
    ASSERT_EQ(::stat(privato.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::lstat(compagno.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_uid, ::getuid());
    EXPECT_EQ(st.st_mode & 0777, 0666u & ~maschera);
    EXPECT_TRUE(suite::test::LeggiByte(compagno) == risultati);
    EXPECT_EQ(c.NomeFileProgetto, "new.WLB");
    EXPECT_EQ(programma.opzioni.CartellaProgetto, condivisa);
    EXPECT_TRUE(c.DatiSalvati);
}

// Save as onto a file system with room for the slab's file and not for its
// 1.3 MB companion: a box names the companion and says the slab's file was
// written; no part of the companion stays under the new name; the project
// keeps its name and its unsaved mark, so Save still writes the old file.
TEST_F(Comandi, SaveAsOntoAFullDiskNamesTheCompanionAndLeavesTheProjectAsItWas) {
    suite::StatoCondiviso& c = suite::Condivisi();
    const std::string dir = cartella.Percorso() + "/";
    fs::create_directories(dir + "piccolo");
    FileSystemPiccolo piccolo(dir + "piccolo", 300);
    if (piccolo.Percorso().empty()) GTEST_SKIP() << "no file system of our own can be mounted here";
    scelto = dir + "old.WLB";
    Esegui("Salvapiastracome1");
    ASSERT_EQ(c.NomeFileProgetto, "old.WLB");
    { std::ofstream(dir + "old.WLB.RIS", std::ios::binary) << ByteCompagno(1350880); }
    programma.progetto.Zone[1].Spessore = 25;
    c.DatiSalvati = false;
    messaggi.testi.clear();

    const std::string nuovo = piccolo.Percorso() + "/new.WLB";
    scelto = nuovo;
    Esegui("Salvapiastracome1");
    ASSERT_EQ(messaggi.testi.size(), 1u);
    const std::string& testo = messaggi.testi[0];
    EXPECT_NE(testo.find("\"" + nuovo + ".RIS\""), std::string::npos) << testo;
    EXPECT_NE(testo.find("\"" + nuovo + "\" è stato scritto"), std::string::npos) << testo;
    EXPECT_NE(testo.find("\"" + dir + "old.WLB\""), std::string::npos) << testo;
    const auto nomiPiccolo = [&] {
        std::vector<std::string> nomi;
        for (const auto& e : fs::directory_iterator(piccolo.Percorso())) nomi.push_back(e.path().filename().string());
        return nomi;
    };
    EXPECT_EQ(nomiPiccolo(), std::vector<std::string>{"new.WLB"});
    EXPECT_EQ(c.NomeFileProgetto, "old.WLB");
    EXPECT_EQ(programma.opzioni.CartellaProgetto, dir);
    EXPECT_FALSE(c.DatiSalvati);

    Esegui("Salvapiastra1");
    EXPECT_TRUE(c.DatiSalvati);
    EXPECT_EQ(nomiPiccolo(), std::vector<std::string>{"new.WLB"});
    programma.progetto.Zone[1].Spessore = 20;
    scelto = dir + "old.WLB";
    Esegui("Caricapiastra1");
    EXPECT_EQ(programma.progetto.Zone[1].Spessore, 25);
}

// The same slab open in two copies of the program: the other copy saves, then
// this one. Save asks before it replaces the other's work: the preselected No
// leaves it, Yes replaces it; where no one else wrote, nothing is asked.
TEST_F(Comandi, SaveAsksBeforeReplacingASlabAnotherCopyChanged) {
    suite::StatoCondiviso& c = suite::Condivisi();
    const std::string dir = cartella.Percorso() + "/";
    const std::string file = dir + "solaio.WLB";
    auto contenuto = [&file] {
        std::ifstream f(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    c.NomeFileProgetto.clear();
    scelto = file;
    Esegui("Salvapiastracome1");
    ASSERT_EQ(c.NomeFileProgetto, "solaio.WLB");
    messaggi.testi.clear();
    // After our own save, and after a read from the menu: no question.
    Esegui("Salvapiastra1");
    Esegui("Caricapiastra1");
    ASSERT_EQ(c.NomeFileProgetto, "solaio.WLB");
    Esegui("Salvapiastra1");
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    EXPECT_TRUE(c.DatiSalvati);

    const std::string altro = suite::test::CambiaComeAltraCopia(file);
    programma.progetto.Zone[1].Spessore = 25;
    const std::string domanda = "Dopo l'ultima lettura o l'ultimo salvataggio, un altro programma ha modificato:\n\"" +
                                file + "\"\nSostituire con i dati in memoria? Le modifiche dell'altro programma andranno perse.";
    for (const char* voce : {"Salvapiastra1", "Salvapiastracome1"}) {
        SCOPED_TRACE(voce);
        messaggi.testi.clear();
        messaggi.icone.clear();
        c.DatiSalvati = false;
        Esegui(voce);
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_EQ(messaggi.testi[0], domanda);
        EXPECT_EQ(messaggi.icone[0], suite::IconaMessaggio::Avviso);
        EXPECT_TRUE(contenuto() == altro) << "the other copy's slab was replaced without a Yes";
        EXPECT_FALSE(c.DatiSalvati);
        EXPECT_EQ(c.NomeFileProgetto, "solaio.WLB");
    }
    messaggi.testi.clear();
    messaggi.risposta = suite::PulsanteSi;
    Esegui("Salvapiastra1");
    EXPECT_EQ(messaggi.testi.size(), 1u);
    EXPECT_TRUE(c.DatiSalvati);
    messaggi.risposta = 0;
    messaggi.testi.clear();
    Esegui("Salvapiastra1");
    EXPECT_TRUE(messaggi.testi.empty()) << "our own save was taken for another's";
    programma.progetto.Zone[1].Spessore = 20;
    Esegui("Caricapiastra1");
    EXPECT_EQ(programma.progetto.Zone[1].Spessore, 25) << "this copy's edit is not in the file";
}

// "FLAT.WLB" typed where "flat.WLB" holds another slab, the open project
// being "altro.WLB": the writer would replace flat.WLB, so that is the file
// asked about and, on Yes, the one written and shown, wiped from the status
// bar and shown again as after Save; No leaves both projects as they were and
// writes no third. The dialog opens in the project's folder.
TEST_F(Comandi, SaveAsOntoAnotherSlabInAnotherCaseAsksByItsNameAndNoKeepsBoth) {
    suite::StatoCondiviso& c = suite::Condivisi();
    const std::string dir = cartella.Percorso() + "/lavori/";
    fs::create_directories(dir);
    scelto = dir + "altro.WLB";
    Esegui("Salvapiastracome1");
    ASSERT_EQ(c.NomeFileProgetto, "altro.WLB");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finestra->TimerCancellazione.isActive(); }, 10000));
    { std::ofstream(dir + "flat.WLB", std::ios::binary) << "another slab\r\n"; }
    auto contenuto = [](const std::string& nome) {
        std::ifstream f(nome, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    const std::string primaAltro = contenuto(dir + "altro.WLB"), primaFlat = contenuto(dir + "flat.WLB");
    comandi->SceltaFile = dialogoFile;
    for (const int risposta : {suite::PulsanteNo, suite::PulsanteSi}) {
        SCOPED_TRACE(risposta == suite::PulsanteNo ? "no" : "yes");
        programma.opzioni.CartellaProgetto = dir;
        c.NomeFileProgetto = "altro.WLB";
        c.DatiSalvati = false;
        messaggi.testi.clear();
        messaggi.risposta = risposta;
        suite::test::DialogoVisto visto;
        suite::test::DigitaNelDialogoFile("FLAT.WLB", visto, risposta == suite::PulsanteNo);
        Esegui("Salvapiastracome1");
        EXPECT_TRUE(fs::equivalent(visto.cartella.toStdString(), dir));
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_NE(messaggi.testi[0].find("\"" + dir + "flat.WLB\""), std::string::npos) << messaggi.testi[0];
        EXPECT_FALSE(fs::exists(dir + "FLAT.WLB"));
        EXPECT_TRUE(contenuto(dir + "altro.WLB") == primaAltro) << "the open project's file was written";
        if (risposta == suite::PulsanteNo) {
            EXPECT_TRUE(visto.riaperto);
            EXPECT_TRUE(contenuto(dir + "flat.WLB") == primaFlat) << "the other slab was replaced";
            EXPECT_EQ(c.NomeFileProgetto, "altro.WLB");
            EXPECT_FALSE(c.DatiSalvati);
            EXPECT_FALSE(finestra->TimerCancellazione.isActive());
        } else {
            EXPECT_TRUE(contenuto(dir + "flat.WLB").starts_with("vuxwlb0118")) << "the slab was not written";
            EXPECT_EQ(c.NomeFileProgetto, "flat.WLB");
            EXPECT_TRUE(c.DatiSalvati);
            // The new name is wiped character by character and comes back.
            EXPECT_TRUE(finestra->TimerCancellazione.isActive());
            ASSERT_TRUE(QTest::qWaitFor([&] { return !finestra->TimerCancellazione.isActive(); }, 10000));
            EXPECT_TRUE(finestra->StatusBar1->Pannelli().Testi[0].ends_with("flat.WLB"))
                << finestra->StatusBar1->Pannelli().Testi[0];
        }
    }
    messaggi.risposta = 0;
}

// The program runs in its own folder; the file dialogs start beside the
// project's file: the open project's, else the last one's.
TEST_F(Comandi, TheOpenAndModelSaveDialogsStartInTheProjectsFolder) {
    suite::StatoCondiviso& c = suite::Condivisi();
    const std::string dir = cartella.Percorso() + "/lavori/";
    fs::create_directories(dir);
    { std::ofstream(dir + "job.WLB") << "x"; }
    programma.opzioni.CartellaProgetto = dir;
    programma.opzioni.UltimoProgetto = "job.WLB";
    comandi->SceltaFile = dialogoFile;
    const struct {
        const char* what;
        const char* voce;
        std::string progetto;
        QString nome;  ///< the name the dialog offers
    } casi[] = {
        {"open with a project", "Caricapiastra1", "job.WLB", "job.WLB"},
        {"open with the last project", "Caricapiastra1", "", "job.WLB"},
        {"model save with a project", "SalvamodelloVOMAcome1", "job.WLB", ""},
        {"model save with the last project", "SalvamodelloVOMAcome1", "", ""},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.what);
        c.NomeFileProgetto = k.progetto;
        c.DatiSalvati = true;
        QString visto, offerto;
        suite::test::QuandoAppare<QFileDialog>([&](QFileDialog* d) {
            visto = d->directory().absolutePath();
            if (auto* campo = d->findChild<QLineEdit*>("fileNameEdit")) offerto = campo->text();
            d->reject();
        });
        Esegui(k.voce);
        ASSERT_FALSE(visto.isEmpty());
        EXPECT_TRUE(fs::equivalent(visto.toStdString(), dir)) << visto.toStdString();
        EXPECT_EQ(offerto, k.nome);
    }
}

TEST_F(Comandi, CombinationsGenerationAnalysisAndModes) {
    ProgettoPiastra& p = programma.progetto;
    // Combinations without conditions open nothing.
    p.NumCondizioni = 0;
    QDialog combinazioni;
    comandi->DialogoCombSL = &combinazioni;
    Esegui("Combinazionidicarico1");
    EXPECT_FALSE(combinazioni.isVisible());
    ASSERT_FALSE(messaggi.testi.empty());
    EXPECT_NE(messaggi.testi.back().find("Numero condizioni di carico = 0"), std::string::npos);
    // A dialog closed without OK runs no analysis.
    p.NumCondizioni = 2;
    QTimer::singleShot(0, &combinazioni, [&] { combinazioni.reject(); });
    Esegui("Combinazionidicarico1");
    EXPECT_EQ(analisi, 0);
    // The first design code opens the free combinations; confirmed, the analysis runs.
    QDialog libere;
    comandi->DialogoCombTA = &libere;
    p.IndiceNormativa = 0;
    bool aperta = false;
    QTimer::singleShot(0, &libere, [&] {
        aperta = libere.isVisible();
        OperazioneRiuscita() = true;
        libere.accept();
    });
    Esegui("Combinazionidicarico1");
    EXPECT_TRUE(aperta);
    EXPECT_EQ(analisi, 1);
    analisi = 0;

    // The analysis generates the model once while the slab is unchanged.
    programma.opzioni.CartellaProgetto = cartella.Percorso() + "/";
    p.ModelloGenerato = false;
    Esegui("Calcolo2");
    Esegui("Calcolo2");
    EXPECT_EQ(generazioni, 1);
    EXPECT_EQ(analisi, 2);
    EXPECT_EQ(p.NumElementi, 1);
    EXPECT_EQ(p.NumNodi, 8);

    // The model button on a slab without a model generates it and shows the model menus.
    p.ModelloGenerato = false;
    p.ParametriCreazione.InputDaPiastra = true;
    finestra->AggiornaToolBar();
    finestra->Bottone(6, 2)->premuto();
    EXPECT_EQ(generazioni, 2);
    EXPECT_FALSE(p.ParametriCreazione.InputDaPiastra);
    EXPECT_TRUE(finestra->Menu("DatimodelloFEM1")->menuAction()->isVisible());
    EXPECT_FALSE(finestra->Menu("Datipiastra1")->menuAction()->isVisible());
    finestra->Bottone(6, 1)->premuto();
    EXPECT_TRUE(p.ParametriCreazione.InputDaPiastra);

    // The model file: saved under a name and loaded back into the program's model.
    const std::string pbb = cartella.Percorso() + "/copia.PBB";
    scelto = pbb;
    Esegui("SalvamodelloVOMAcome1");
    ASSERT_TRUE(fs::exists(pbb));
    p.NumNodi = 0;
    p.NumElementi = 0;
    programma.disegno.ModelloVOMAModificato = true;
    Esegui("CaricamodelloVOMA1");
    EXPECT_EQ(p.NumNodi, 8);
    EXPECT_EQ(p.NumElementi, 1);
    EXPECT_FALSE(programma.disegno.ModelloVOMAModificato);
}

TEST_F(Comandi, DisplaySwitchesViewsAndAbout) {
    ProgettoPiastra& p = programma.progetto;
    const bool carichi = p.OpzioniVistaInput[6];
    Esegui("Carichi3");
    EXPECT_NE(p.OpzioniVistaInput[6], carichi);
    emit finestra->Menu("Visualizza1")->aboutToShow();
    EXPECT_EQ(finestra->Voce("Carichi3")->isChecked(), p.OpzioniVistaInput[6]);
    comandi->Rotazione.Dormi = [](int) {};
    Esegui("Assonometriadestra1");
    EXPECT_NEAR(p.RotazioneXVista[0], AssonometriaX, 1e-12);
    EXPECT_NEAR(p.RotazioneZVista[0], AssonometriaZ, 1e-12);
    EXPECT_FALSE(finestra->Voce("ZoomPrecedente1")->isEnabled());
    Esegui("RotZ2");
    EXPECT_NEAR(p.RotazioneZVista[0], AssonometriaZ + PassoRotazione, 1e-12);
    suite::Condivisi().DatiSalvati = false;
    comandi->ManigliaRisultati = [] { return 4242LL; };
    const auto righe = comandi->RigheInfo();
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[0], "Name WOLB ed. 9.4 02/2020");
    EXPECT_EQ(righe[1].rfind("Version ", 0), 0u);
    EXPECT_EQ(righe[2], "WOLB handle: 4242");
    EXPECT_EQ(righe[3], ",FSAL: False");
}

TEST_F(Comandi, StatusBarPanelsIconsAndHints) {
    const PannelliStato& p = finestra->StatusBar1->Pannelli();
    const int unita = p.Larghezze[0] + 3;   // inside panel 1
    QDialog dialogo;
    comandi->DialogoUnita = &dialogo;
    // A selection mode disables the menus: the unit panel only beeps.
    Esegui("Selezionaetichette1");
    const int bip = messaggi.bip;
    comandi->StatusBar1MouseDown(unita);
    EXPECT_EQ(messaggi.bip, bip + 1);
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_TRUE(comandi->SuggerimentoStatusBar(unita).isEmpty());
    finestra->ImpostaModo(InputMode::Normal);
    EXPECT_FALSE(comandi->SuggerimentoStatusBar(unita).isEmpty());
    // Icon slot 5 toggles the grid; its hint follows.
    comandi->ApriPannelloIcone();
    EXPECT_EQ(p.Larghezze[8], 20 * 8 + 47);
    int fine7 = 0;   // the unrolled panel takes its room from panel 0
    for (int k = 0; k <= 7; ++k) fine7 += p.Larghezze[k];
    const int slot5 = fine7 + 28 + 4 * 20 + 5;
    const bool griglia = programma.opzioni.GrigliaVisibile;
    EXPECT_NE(comandi->SuggerimentoStatusBar(slot5).toStdString().find(griglia ? "Nascondi griglia" : "Mostra griglia"),
              std::string::npos);
    comandi->StatusBar1MouseDown(slot5);
    EXPECT_NE(programma.opzioni.GrigliaVisibile, griglia);
    const int slot6 = slot5 + 20;
    programma.opzioni.Mirino = false;
    EXPECT_NE(comandi->SuggerimentoStatusBar(slot6).toStdString().find("Regola mirino"), std::string::npos);
    // The icon panel rolls back about 2 s after it was unrolled.
    double adesso = 10;
    comandi->Adesso = [&] { return adesso; };
    comandi->ApriPannelloIcone();
    adesso += 1.0 / 86400;
    comandi->Timer1Timer();
    EXPECT_EQ(p.Larghezze[8], 207);
    EXPECT_TRUE(finestra->Timer1.isActive());
    adesso += 1.5 / 86400;
    comandi->Timer1Timer();
    EXPECT_EQ(p.Larghezze[8], 34);
    EXPECT_FALSE(finestra->Timer1.isActive());
}

}  // namespace
}  // namespace wolb
