// The editing tools of the input views, the animated tool buttons and the snap
// and aperture controls in the beam program's main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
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
#include "foundation/gui/QtCanvas.h"
#include "kolv/drawings/MarcheInput.h"
#include "kolv/gui/InputKOLV.h"
#include "tests/kolv/gui/finestra_test.h"
#include "kolv/gui/PulsanteKOLV.h"
#include "tests/foundation/Supporto.h"

namespace kolv {
namespace {

class StrumentiTest : public test::FinestraInputTest {
protected:
    void SetUp() override {
        FinestraInputTest::SetUp();
        // The test drives the animation tick by tick.
        finestra->Timer15ms.stop();
        ProgettoKOLV& p = programma->progetto;
        p.EstensioniModello = {0, 0, 1000, -60, 60, 0, 100};
        p.NAppoggi = 2;
        p.XAppoggio[1] = 0, p.XAppoggio[2] = 1000;
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) finestra->Timer15msTimer();
    }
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
        QMenu* aperto = nullptr;
        QTimer::singleShot(0, [&aperto] {
            aperto = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (aperto) aperto->close();
        });
        emit box->customContextMenuRequested(QPoint(10, 10));
        QApplication::processEvents();
        return aperto;
    }
};

TEST_F(StrumentiTest, ToolsSetCursorsPopupMenusAndMenusOfTheViews) {
    EXPECT_EQ(PopupDi(finestra->PaintBox1), finestra->PopupMenu01);
    CommutaSelezione(finestra->Strumenti.Selezione, 1, 2);
    finestra->ImpostaStrumento(2);
    EXPECT_EQ(finestra->Strumenti.Selezione.N(), 0);
    EXPECT_EQ(finestra->PaintBox1->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(PopupDi(finestra->PaintBox1), finestra->PopupMenu011);
    EXPECT_EQ(PopupDi(finestra->PaintBox2), finestra->PopupMenu02);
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

    finestra->Strumenti.VistaStrumento = 2;
    finestra->ImpostaStrumento(70);
    EXPECT_EQ(PopupDi(finestra->PaintBox2), finestra->PopupMenu4);
    EXPECT_EQ(finestra->PaintBox2->cursor().shape(), Qt::PointingHandCursor);
    finestra->ImpostaStrumento(8);
    finestra->ImpostaStrumento(81);
    EXPECT_EQ(finestra->PaintBox1->cursor().pixmap().toImage(), finestra->Cursore2.pixmap().toImage());
    finestra->ImpostaStrumento(11);
    EXPECT_TRUE(finestra->StatoViste.DisegnoRapido);
    finestra->ImpostaStrumento(0);
    EXPECT_FALSE(finestra->StatoViste.DisegnoRapido);
}

TEST_F(StrumentiTest, AClickedButtonFlashesThenSlidesBackAfterTheMouseLeaves) {
    int verifiche = 0;
    finestra->AggiornaCalcoloSeam = [&] { verifiche += programma->stato.VerificaRichiesta; };
    PulsanteKOLV* b = finestra->Pulsante(4, 1);
    Entra(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(verifiche, 1);
    EXPECT_EQ(b->Stato(), 2);
    EXPECT_EQ(b->Fotogramma(), 5);
    Ticks(10);
    EXPECT_EQ(b->Fotogramma(), 5);
    Ticks(1);
    EXPECT_EQ(b->Fotogramma(), 4);
    Esci(b);
    Ticks(1);
    EXPECT_EQ(b->Fotogramma(), 3);
    Ticks(3);
    EXPECT_EQ(b->Fotogramma(), 3);
    Ticks(9);
    EXPECT_EQ(b->Fotogramma(), 0);
    EXPECT_TRUE(b->isEnabled());
}

TEST_F(StrumentiTest, ThePhaseButtonSwitchesPhaseAndStaysLatched) {
    PulsanteKOLV* fase = finestra->Pulsante(6, 1);
    finestra->Voce("VisualizzaFase11")->trigger();
    ASSERT_EQ(programma->progetto.FaseVisualizzata, 1);
    ASSERT_EQ(fase->Stato(), 2);
    Entra(fase);
    QTest::mouseClick(fase, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(programma->progetto.FaseVisualizzata, 2);
    EXPECT_EQ(fase->Stato(), 3);
    EXPECT_EQ(fase->Fotogramma(), 5);
    Ticks(11);
    EXPECT_EQ(fase->Fotogramma(), 12);
    EXPECT_EQ(fase->accessibleName(), "F2");
    Esci(fase);
    Ticks(13);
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
    finestra->MostraDialogo = [&](const std::string&, int) { return ++dialoghi, false; };
    Entra(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 20));
    Ticks(20);
    EXPECT_EQ(b->Fotogramma(), 6);
    EXPECT_EQ(dialoghi, 0);
}

TEST_F(StrumentiTest, ThePrintButtonPrintsTheActiveViewAndWithoutOneOnlyFlashes) {
    int stampe = 0;
    const QString pdf = QString::fromStdString((cartella.Percorso() / "vista.pdf").string());
    finestra->DispositiviGrafici().printerDialog = [&](QPrinter& stampante) {
        ++stampe;
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(pdf);
        return true;
    };
    PulsanteKOLV* b = finestra->Pulsante(8, 3);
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
    finestra->Edit1->setText("abc");
    EXPECT_EQ(messaggi.bip, bip + 1);
    EXPECT_EQ(programma->impostazioni.PassoSnap, 0.5);

    // Centimetres: the slider follows the typed side.
    finestra->Edit2->setText("12.4");
    EXPECT_EQ(programma->impostazioni.DimensioneMirino, 12.4);
    EXPECT_EQ(finestra->TrackBar1->value(), 12);

    auto& metri = suite::Impostazioni().Unita[suite::Lunghezza];
    metri.N += 1;
    metri.Nomi[static_cast<std::size_t>(metri.N)] = "m";
    metri.Fattori[static_cast<std::size_t>(metri.N)] = 0.01;
    suite::Impostazioni().NomiUnita[suite::Lunghezza] = "m";
    suite::ImpostaUnitaCorrenti();
    finestra->TrackBar1->setValue(10);
    EXPECT_EQ(finestra->Edit2->text(), "0.1");
    EXPECT_DOUBLE_EQ(programma->impostazioni.DimensioneMirino, 0.1);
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
    const QImage prima = finestra->PaintBox1->image();
    finestra->ImpostaStrumento(2);
    const FinestraVista& f = finestra->StatoViste.Finestra[1];
    finestra->Strumenti.PuntoTraccia = {f.cx, f.cy};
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
    finestra->ImpostaMirino(200);
    EXPECT_EQ(finestra->PaintBox1->image(), prima);
}

class TastiTest : public StrumentiTest {
protected:
    void SetUp() override {
        StrumentiTest::SetUp();
        for (int v = 1; v <= 3; ++v) {
            programma->stato.VistaAttiva = v;
            Comando("ZoomEstensione1");
        }
        QApplication::processEvents();
        for (int v = 1; v <= 3; ++v)
            QObject::connect(finestra->PaintBox(v), &suite::GraphView::paintRequested,
                             [this, v] { ++disegni[static_cast<std::size_t>(v)]; });
    }
    /// The views painted since the last call.
    std::array<int, 4> Disegnate() {
        QApplication::processEvents();
        const std::array<int, 4> d = disegni;
        disegni = {};
        return d;
    }
    void Esc() { QTest::keyClick(finestra.get(), Qt::Key_Escape); }
    /// Turns the wheel by `delta` over pixel (x, y) of view v.
    void Ruota(int v, int delta, QPoint p = {100, 80}) {
        suite::GraphView* box = finestra->PaintBox(v);
        QWheelEvent e(QPointF(p), QPointF(box->mapToGlobal(p)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &e);
    }
    std::array<int, 4> disegni{};
};

TEST_F(TastiTest, EscEndsTheToolAndRepaintsTheViewsItDrewOn) {
    struct Caso {
        int codice, attiva;
        std::array<int, 4> ridisegnate;
    };
    for (const Caso& c : {Caso{3, 2, {0, 0, 1, 0}}, Caso{4, 1, {0, 1, 0, 0}}, Caso{5, 2, {0, 0, 1, 0}},
                          Caso{6, 1, {0, 1, 0, 0}}, Caso{2, 1, {0, 1, 1, 0}}}) {
        SCOPED_TRACE(c.codice);
        programma->stato.VistaAttiva = c.attiva;
        finestra->ImpostaStrumento(c.codice);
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
    ASSERT_EQ(finestra->StatoViste.StatoZoomPan[2], 1);
    Esc();
    EXPECT_EQ(finestra->StatoViste.StatoZoomPan[2], 0);
    EXPECT_EQ(finestra->Strumenti.StrumentoCorrente, 3);
    Esc();
    EXPECT_EQ(finestra->Strumenti.StrumentoCorrente, 0);
}

TEST_F(TastiTest, EscOnAMoveOrItsDragPressesTheMoveDialogsCancel) {
    int annullati = 0;
    finestra->AnnullaSposta = [&] {
        ++annullati;
        finestra->ImpostaStrumento(0);
    };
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
    programma->stato.VistaAttiva = 1;
    const FinestraVista prima = finestra->StatoViste.Finestra[2];
    Ruota(2, 120);
    EXPECT_EQ(programma->stato.VistaAttiva, 2);
    const FinestraVista una = finestra->StatoViste.Finestra[2];
    EXPECT_NEAR(prima.width / una.width, 1.0322801, 1e-7);
    EXPECT_NEAR(prima.height / una.height, 1.0322801, 1e-7);
    const PuntoVista sotto = finestra->Strumenti.PuntoMouseInput;
    Ruota(2, 240);
    const FinestraVista tre = finestra->StatoViste.Finestra[2];
    EXPECT_NEAR(prima.width / tre.width, 1.1, 1e-12);
    // The world point under the pointer stays where it was.
    EXPECT_NEAR(finestra->Strumenti.PuntoMouseInput.x, sotto.x, 1e-9 * prima.width);
    EXPECT_NEAR(finestra->Strumenti.PuntoMouseInput.y, sotto.y, 1e-9 * prima.width);
    // Back out: a negative turn zooms out; the window before the turns is filed.
    Ruota(2, -360);
    EXPECT_NEAR(finestra->StatoViste.Finestra[2].width, prima.width, 1e-9 * prima.width);
    EXPECT_TRUE(finestra->Voce("ZoomPrecedente1")->isEnabled());

    // A tool of view 1 keeps view 2 still; view 1 itself zooms.
    finestra->ImpostaStrumento(2);
    const FinestraVista ferma = finestra->StatoViste.Finestra[2];
    Ruota(2, 120);
    EXPECT_EQ(finestra->StatoViste.Finestra[2], ferma);
    EXPECT_EQ(programma->stato.VistaAttiva, 2);
    const double larghezza1 = finestra->StatoViste.Finestra[1].width;
    Ruota(1, 360);
    EXPECT_NEAR(larghezza1 / finestra->StatoViste.Finestra[1].width, 1.1, 1e-12);
    EXPECT_EQ(programma->stato.VistaAttiva, 1);
}

// Every mark drawn twice with the same arguments leaves the picture as it was.
TEST(MarcheXor, DrawnTwiceTheyLeaveThePictureAsItWas) {
    QImage immagine(200, 150, QImage::Format_RGB32);
    immagine.fill(QColor(40, 120, 200));
    {
        QPainter p(&immagine);
        p.fillRect(50, 40, 60, 50, Qt::yellow);
    }
    const QImage originale = immagine.copy();
    suite::QtCanvas canvas(immagine, 96, 96);
    suite::GrafA g;
    g.ImpostaCanvas(canvas);
    g.AbilitaDisegno(1);
    g.ImpostaTrasformazione(0, 0, 100, 75);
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
        canvas.end();
        EXPECT_NE(immagine, originale);
        marche[i]();
        canvas.end();
        EXPECT_EQ(immagine, originale);
    }
}

}  // namespace
}  // namespace kolv
