// Editing the section with the mouse in the main window's drawing, offscreen.
#include <QAction>
#include <QCheckBox>
#include <QSpinBox>
#include <QToolButton>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cmath>

#include "FinestraDORVAN.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Unita.h"

namespace dorvan::test {
namespace {

class ModificaMouse : public FinestraDORVAN {
protected:
    void SetUp() override {
        FinestraDORVAN::SetUp();
        finestra->resize(1000, 700);
        QApplication::processEvents();
        // A world window of 200 x 200 around the origin; no step, no grid.
        programma->stato.FinestraGrafico1 = {0, 0, 200, 200};
        programma->preferenze.PassoSnap = 0;
        programma->preferenze.DimensioneMirino = 10;
        programma->preferenze.DisegnoGriglia = false;
        Ridisegna();
    }
    void Ridisegna() {
        finestra->PaintBox1->invalidate();
        finestra->PaintBox1->repaint();
    }
    QPoint Pixel(double x, double y) {
        finestra->Grafico().ApriGrafico(1);
        const suite::PointD q = finestra->Grafico().Grafica().MondoAPixel(x, y);
        finestra->Grafico().ApriGrafico(0);
        return {static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y))};
    }
    void Premi(double x, double y, Qt::MouseButton tasto = Qt::LeftButton, Qt::KeyboardModifiers tasti = {}) {
        QTest::mousePress(finestra->PaintBox1, tasto, tasti, Pixel(x, y));
        QTest::mouseRelease(finestra->PaintBox1, tasto, tasti, Pixel(x, y));
    }
    void Muovi(double x, double y, Qt::KeyboardModifiers tasti = {}) {
        QMouseEvent e(QEvent::MouseMove, Pixel(x, y), finestra->PaintBox1->mapToGlobal(Pixel(x, y)), Qt::NoButton,
                      Qt::NoButton, tasti);
        QApplication::sendEvent(finestra->PaintBox1, &e);
    }
    QString Lettura(const char* nome) {
        return finestra->PannelloBarra("Panel43")->findChild<QLabel*>(nome)->text();
    }
    void Vertice(int sezione, double x, double y) {
        DatiVerifica& v = programma->verifica;
        int& n = sezione == 1 ? v.NVerticiSez1 : v.NVerticiSez2;
        ++n;
        (sezione == 1 ? v.XVerticiSez1 : v.XVerticiSez2)[static_cast<std::size_t>(n)] = x;
        (sezione == 1 ? v.YVerticiSez1 : v.YVerticiSez2)[static_cast<std::size_t>(n)] = y;
    }
    int Modo() const { return programma->stato.ModoEditInput; }
    Selezione& Scelti() { return finestra->Edit.SelezioneInput; }
    /// The three vertices of the mirror tests picked with a window, then the
    /// mirror dialog open at its first point.
    void SpecchioDelTriangolo() {
        finestra->ImpostaModoEditInput(1);
        Premi(-30, -30);
        Muovi(50, 50);
        Premi(50, 50);
        ASSERT_EQ(Scelti().size(), 3u);
        finestra->frmSpecchia->show();
        ASSERT_EQ(Modo(), 31);
    }
};

TEST_F(ModificaMouse, ReadOutShowsTheSnappedPositionAndCtrlAloneDoesNotSnapToAVertex) {
    programma->preferenze.PassoSnap = 5;
    // Far enough from 12.5 that the pixel's rounding cannot cross it.
    Muovi(11.9, 30);
    EXPECT_EQ(Lettura("Label45"), "x=10.00");
    EXPECT_EQ(Lettura("Label46"), "y=30.00");
    programma->preferenze.PassoSnap = 0;
    Muovi(12.4, 30);
    const double x = finestra->Edit.PuntoCursore.x;
    EXPECT_NEAR(x, 12.4, 0.5);  // within a pixel
    EXPECT_EQ(Lettura("Label45").toStdString(), "x=" + suite::FormatoFisso(x, 7, 2));

    // Placing a polygon, the mouse snaps onto a vertex under it unless Ctrl alone is held.
    Vertice(1, 20, 20);
    finestra->ImpostaModoEditInput(18);
    Muovi(21, 21, Qt::ControlModifier);
    EXPECT_NE(Lettura("Label45"), "x=20.00");
    Muovi(21, 21, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Lettura("Label45"), "x=20.00");
    EXPECT_EQ(Lettura("Label46"), "y=20.00");
}

TEST_F(ModificaMouse, SelectionModePicksTogglesAndSelectsByWindow) {
    Vertice(1, 0, 0);
    Vertice(1, 50, 0);
    Vertice(1, 50, 50);
    Ridisegna();
    finestra->ImpostaModoEditInput(1);
    EXPECT_EQ(finestra->PaintBox1->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(finestra->PopupDisegno(), finestra->PopupMenu1);
    // A pixel of the selection pin, which leans up and right from the vertex.
    const QPoint angolo = Pixel(50, 0) + QPoint(4, -8);
    const QRgb prima = finestra->PaintBox1->image().pixel(angolo);

    Premi(51, 1);  // within the tolerance of vertex 2
    EXPECT_EQ(Scelti(), (Selezione{{2, 1}}));
    Ridisegna();
    EXPECT_NE(finestra->PaintBox1->image().pixel(angolo), prima);  // the vertex is marked
    Premi(51, 1);
    EXPECT_TRUE(Scelti().empty());
    Ridisegna();
    EXPECT_EQ(finestra->PaintBox1->image().pixel(angolo), prima);

    // A press on empty space starts a window; the next press selects in it.
    Premi(-20, -20);
    EXPECT_EQ(Modo(), 3);
    Muovi(60, 30);
    Premi(60, 30);
    EXPECT_EQ(Modo(), 1);
    EXPECT_EQ(Scelti(), (Selezione{{1, 1}, {2, 1}}));

    // Right press: the pop-up offers what fits a vertex selection.
    QTest::mousePress(finestra->PaintBox1, Qt::RightButton, {}, Pixel(-50, 50));
    for (const char* nome : {"Annulla1", "Cancella1", "Sposta1", "Duplica1", "Specchia1", "Ruota1", "Proprieta1"})
        EXPECT_TRUE(finestra->Voce(nome)->isEnabled()) << nome;
    finestra->PopupMenu1->close();
    Scelti().clear();
    QTest::mousePress(finestra->PaintBox1, Qt::RightButton, {}, Pixel(-50, 50));
    EXPECT_TRUE(finestra->Voce("Annulla1")->isEnabled());
    EXPECT_FALSE(finestra->Voce("Sposta1")->isEnabled());
    finestra->PopupMenu1->close();
}

TEST_F(ModificaMouse, WholeSectionSelectionToggles) {
    Vertice(1, 0, 0);
    Vertice(1, 50, 0);
    Vertice(2, 10, 10);
    programma->verifica.NArmatureA = 2;
    finestra->ImpostaModoEditInput(23);
    EXPECT_EQ(Scelti(), (Selezione{{1, 1}, {2, 1}, {1, 6}, {1, 2}, {2, 2}}));
    finestra->ImpostaModoEditInput(0);
    finestra->ImpostaModoEditInput(1);
    Premi(50, 0);
    EXPECT_EQ(Scelti(), (Selezione{{2, 1}}));
    finestra->ImpostaModoEditInput(23);  // from a selection mode: a toggle
    EXPECT_EQ(Scelti(), (Selezione{{1, 1}, {1, 6}, {1, 2}, {2, 2}}));
    finestra->ImpostaModoEditInput(0);
    EXPECT_EQ(finestra->PopupDisegno(), finestra->PopupMenu2);
    EXPECT_EQ(finestra->PaintBox1->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ModificaMouse, PolygonEntryStopsAtTheSectionLimitAndTakesBackPoints) {
    for (int i = 1; i <= 196; ++i) Vertice(1, 500 + i, 500);
    finestra->ImpostaModoEditInput(10);
    EXPECT_EQ(finestra->PopupDisegno(), nullptr);
    const BufferEdit& b = programma->stato.Buffer;
    const double punti[][2] = {{0, 0}, {40, 0}, {40, 30}, {0, 30}, {-10, 10}};
    for (const auto& p : punti) {
        Muovi(p[0], p[1]);
        Premi(p[0], p[1]);
    }
    EXPECT_EQ(b.NPunti, 4);
    EXPECT_EQ(messaggi.bip, 1);
    EXPECT_NEAR(b.XPunti[2], 40, 0.5);
    Premi(0, 0, Qt::RightButton);
    EXPECT_EQ(b.NPunti, 3);
    for (int i = 0; i < 3; ++i) Premi(0, 0, Qt::RightButton);
    EXPECT_EQ(b.NPunti, 0);
    EXPECT_EQ(messaggi.bip, 1);
    Premi(0, 0, Qt::RightButton);
    EXPECT_EQ(messaggi.bip, 2);
    EXPECT_EQ(programma->verifica.NVerticiSez1, 196);
}

// A press near a vertex stores the vertex the moving end snapped to, exactly,
// not the cursor: a vertex of the other section, of the same section, or a
// point entered before in the same outline (which closes it on itself).
TEST_F(ModificaMouse, PolygonEntryStoresTheVertexTheMovingEndSnappedTo) {
    struct Caso {
        const char* nome;
        int modo;          // 10: outline of section 1, 18: of section 2
        double vicino[2];  // where the mouse presses, within the snap tolerance
        int vertice;       // the vertex of section 1 it snaps to; 0: the outline's own first point
    };
    const Caso casi[] = {
        {"onto section 1 from section 2", 18, {21.5, 21.5}, 1},
        {"onto section 1 from section 1", 10, {61.5, 18.5}, 2},
        {"onto its own first point", 18, {-41.2, -38.8}, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        DatiVerifica& v = programma->verifica;
        v.NVerticiSez1 = v.NVerticiSez2 = 0;
        Vertice(1, 20, 20);
        Vertice(1, 60, 20);
        Vertice(1, 60, 60);
        programma->stato.FinestraGrafico1 = {0, 0, 200, 200};  // closing zooms to the extent
        Ridisegna();
        finestra->ImpostaModoEditInput(c.modo);
        // Three points far from every vertex, then the press near one.
        for (const auto& p : {std::array<double, 2>{-40, -40}, {-80, -40}, {-80, 0}}) {
            Muovi(p[0], p[1]);
            Premi(p[0], p[1]);
        }
        const BufferEdit& b = programma->stato.Buffer;
        const PuntoEdit atteso = c.vertice > 0 ? PuntoEdit{v.XVerticiSez1[static_cast<std::size_t>(c.vertice)],
                                                           v.YVerticiSez1[static_cast<std::size_t>(c.vertice)]}
                                               : PuntoEdit{b.XPunti[1], b.YPunti[1]};
        Muovi(c.vicino[0], c.vicino[1]);
        ASSERT_EQ(Lettura("Label45").toStdString(), "x=" + suite::FormatoFisso(atteso.x, 7, 2));
        Premi(c.vicino[0], c.vicino[1]);
        QKeyEvent chiudi(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c");
        QApplication::sendEvent(finestra.get(), &chiudi);
        ASSERT_EQ(Modo(), 0);
        const bool sezione1 = c.modo == 10;
        const int n = sezione1 ? v.NVerticiSez1 : v.NVerticiSez2;
        ASSERT_EQ(n, sezione1 ? 7 : 4);
        const auto k = static_cast<std::size_t>(n);
        EXPECT_EQ((sezione1 ? v.XVerticiSez1 : v.XVerticiSez2)[k], atteso.x);
        EXPECT_EQ((sezione1 ? v.YVerticiSez1 : v.YVerticiSez2)[k], atteso.y);
        // The other points are where the cursor pressed, not moved onto a vertex.
        EXPECT_NEAR((sezione1 ? v.XVerticiSez1 : v.XVerticiSez2)[k - 1], -80, 0.5);
    }
    suite::Condivisi().DatiSalvati = true;
}

TEST_F(ModificaMouse, PlacingBarsAndTakingBackOnlyTheNewOnes) {
    DatiVerifica& v = programma->verifica;
    v.NArmatureA = 1;
    v.ArmatureA[1] = {5, 5, 2, 0, 0};
    suite::Condivisi().DatiSalvati = true;
    finestra->ImpostaModoEditInput(11);
    EXPECT_TRUE(finestra->PannelloBarra("Panel44")->isVisible());
    EXPECT_EQ(programma->stato.Buffer.NBarre, 1);
    Premi(30, 20);
    ASSERT_EQ(v.NArmatureA, 2);
    const Armatura& a = v.ArmatureA[2];
    EXPECT_NEAR(a.Area, M_PI * 0.6 * 0.6, 1e-9);  // 12 mm in centimetres
    EXPECT_EQ(a.Numero, 1);
    EXPECT_NEAR(a.X, 30, 0.5);
    EXPECT_EQ(v.EtichetteArmatureA[2].Flag, (std::array<bool, 5>{true, true, true, false, true}));
    EXPECT_FALSE(suite::Condivisi().DatiSalvati);
    Premi(0, 0, Qt::RightButton);
    EXPECT_EQ(v.NArmatureA, 1);
    Premi(0, 0, Qt::RightButton);  // the bar that was there stays
    EXPECT_EQ(v.NArmatureA, 1);
    EXPECT_EQ(messaggi.bip, 1);
    finestra->ImpostaModoEditInput(0);
    EXPECT_FALSE(finestra->PannelloBarra("Panel44")->isVisible());
    EXPECT_EQ(programma->stato.Buffer.NBarre, 0);

    finestra->ImpostaModoEditInput(111);
    EXPECT_EQ(programma->stato.Buffer.NBarre, v.NArmatureB);
}

TEST_F(ModificaMouse, MoveByBaseAndDestinationPicks) {
    DatiVerifica& v = programma->verifica;
    Vertice(1, 0, 0);
    Vertice(1, 40, 0);
    Vertice(1, 40, 30);
    finestra->ImpostaModoEditInput(1);
    Premi(40, 30);
    ASSERT_EQ(Scelti(), (Selezione{{3, 1}}));
    QAction* sposta = finestra->Voce("Sposta1");
    QTest::mousePress(finestra->PaintBox1, Qt::RightButton, {}, Pixel(-50, 50));
    finestra->PopupMenu1->close();
    ASSERT_TRUE(sposta->isEnabled());
    sposta->trigger();
    TfrmSpostaDuplica* d = finestra->frmSpostaDuplica;
    ASSERT_EQ(Modo(), 2);
    EXPECT_EQ(programma->stato.Buffer.NPunti, 3);
    d->RadioButton1->setChecked(true);
    d->RadioButton1Click();
    Muovi(41, 31);  // snaps onto vertex 3
    EXPECT_EQ(d->Edit1->text(), "40.00");
    EXPECT_EQ(d->Edit2->text(), "30.00");
    Premi(41, 31);
    EXPECT_EQ(Modo(), 22);
    EXPECT_TRUE(d->Edit3->isEnabled());
    Muovi(0, 0);  // snaps onto vertex 1
    EXPECT_EQ(d->Edit3->text(), "0.00");
    EXPECT_EQ(d->Edit5->text().trimmed(), "-40.00");
    EXPECT_EQ(d->Edit6->text().trimmed(), "-30.00");
    Premi(0, 0);
    EXPECT_EQ(v.XVerticiSez1[3], 0);
    EXPECT_EQ(v.YVerticiSez1[3], 0);
    EXPECT_EQ(Modo(), 0);
}

TEST_F(ModificaMouse, DimensionLinesByTwoPicksAndAnOffset) {
    DatiVerifica& v = programma->verifica;
    programma->preferenze.PassoSnap = 1;
    Vertice(1, 0, 0);
    Vertice(1, 40, 0);
    Vertice(1, 40, 30);
    suite::Condivisi().DatiSalvati = true;
    finestra->ImpostaModoEditInput(14);
    Premi(-60, -60);  // nothing there
    EXPECT_EQ(messaggi.bip, 1);
    Premi(0, 0);
    Premi(40, 0);  // one horizontal: parallel, no dialog
    EXPECT_EQ(Modo(), 15);
    EXPECT_EQ(finestra->Edit.TipoQuotaCorrente, 2);
    Muovi(20, -10);
    Premi(20, -10);
    ASSERT_EQ(v.NQuotature, 1);
    const Quotatura& q = v.Quotature[1];
    EXPECT_EQ((std::array{q.Elemento1, q.Tipo1, q.Elemento2, q.Tipo2, q.Direzione}), (std::array{1, 1, 2, 1, 2}));
    EXPECT_NEAR(q.Offset, -10, 0.5);  // from the cursor itself, within a pixel
    EXPECT_EQ(Modo(), 14);
    EXPECT_TRUE(Scelti().empty());
    EXPECT_FALSE(suite::Condivisi().DatiSalvati);

    // Ends differing in x and y: the dialog asks the direction.
    Premi(0, 0);
    Premi(0, 0, Qt::RightButton);  // takes the end back
    EXPECT_TRUE(Scelti().empty());
    Premi(0, 0);
    QTimer::singleShot(0, finestra->frmTipoQuota, [this] {
        finestra->frmTipoQuota->RadioButton[1]->setChecked(true);
        finestra->frmTipoQuota->accept();
    });
    Premi(40, 30);
    EXPECT_EQ(Modo(), 15);
    EXPECT_EQ(finestra->Edit.TipoQuotaCorrente, 1);
    Premi(-5, 10);
    ASSERT_EQ(v.NQuotature, 2);
    EXPECT_EQ(v.Quotature[2].Direzione, 1);
    EXPECT_NEAR(v.Quotature[2].Offset, 5, 0.5);  // from the vertical through the first end
}

TEST_F(ModificaMouse, RotationByCentreAndCursorReproducesThePreview) {
    DatiVerifica& v = programma->verifica;
    programma->preferenze.PassoSnap = 1;  // exact picks
    Vertice(1, 10, 0);
    Vertice(1, 30, 30);
    finestra->ImpostaModoEditInput(1);
    Premi(10, 0);
    ASSERT_EQ(Scelti(), (Selezione{{1, 1}}));
    finestra->frmRuota->show();
    ASSERT_EQ(Modo(), 53);
    Muovi(-40, 40);
    EXPECT_EQ(finestra->frmRuota->Edit1->text(), "-40");
    Premi(0, 0, Qt::RightButton);
    EXPECT_EQ(messaggi.bip, 1);
    Muovi(0, 0);
    Premi(0, 0);
    EXPECT_EQ(Modo(), 531);
    Muovi(0, 40);
    // Minus the quarter turn, in the current angle unit.
    const double fattore = suite::Impostazioni().FattoriUnita[suite::Angolo];
    EXPECT_EQ(finestra->frmRuota->Edit3->text().toStdString(), suite::FormatoGenerale(-M_PI / 2 * fattore));
    const BufferEdit& b = programma->stato.Buffer;
    EXPECT_NEAR(b.XPunti[1], 0, 1e-12);
    EXPECT_NEAR(b.YPunti[1], 10, 1e-12);
    Premi(0, 40, Qt::RightButton);  // back to the centre pick, nothing turned
    EXPECT_EQ(Modo(), 53);
    EXPECT_EQ(v.XVerticiSez1[1], 10);
    Premi(0, 0);
    Muovi(0, 40);
    Premi(0, 40);
    EXPECT_NEAR(v.XVerticiSez1[1], 0, 1e-9);
    EXPECT_NEAR(v.YVerticiSez1[1], 10, 1e-9);
    EXPECT_EQ(v.XVerticiSez1[2], 30);  // not selected
    EXPECT_EQ(Modo(), 0);
}

TEST_F(ModificaMouse, MirrorAxisByTwoPicks) {
    DatiVerifica& v = programma->verifica;
    programma->preferenze.PassoSnap = 1;
    Vertice(1, 0, 0);
    Vertice(1, 20, 0);
    Vertice(1, 20, 10);
    SpecchioDelTriangolo();
    EXPECT_EQ(finestra->PopupDisegno(), nullptr);
    Muovi(-60, 7);
    EXPECT_EQ(finestra->frmSpecchia->Edit1->text(), "-60");
    EXPECT_EQ(finestra->frmSpecchia->Edit2->text(), "7");
    Premi(-60, 7);  // the first axis point is the element under the mouse: none, so the origin
    EXPECT_EQ(Modo(), 310);
    EXPECT_EQ(finestra->Edit.PuntoPreso.x, 0);
    finestra->frmSpecchia->Edit1->setText("-50");
    finestra->frmSpecchia->Edit2->setText("0");
    Muovi(-50, 40);  // a vertical axis x = -50
    EXPECT_EQ(finestra->frmSpecchia->Edit3->text(), "-50");
    Premi(-50, 40, Qt::RightButton);
    EXPECT_EQ(Modo(), 31);
    Premi(-60, 7);
    finestra->frmSpecchia->Edit1->setText("-50");
    finestra->frmSpecchia->Edit2->setText("0");
    Muovi(-50, 40);
    Premi(-50, 40);
    ASSERT_FALSE(finestra->frmSpecchia->isVisible());
    // Copies or moved originals: either way the mirrored points are there.
    bool trovato = false;
    for (int i = 1; i <= v.NVerticiSez1; ++i)
        trovato = trovato || (std::abs(v.XVerticiSez1[static_cast<std::size_t>(i)] + 120) < 1e-9 &&
                              std::abs(v.YVerticiSez1[static_cast<std::size_t>(i)] - 10) < 1e-9);
    EXPECT_TRUE(trovato);
}

TEST_F(ModificaMouse, DimensionLinesLineUpMoveTheirOffsetAndArePickedBySegment) {
    DatiVerifica& v = programma->verifica;
    programma->preferenze.PassoSnap = 1;
    Vertice(1, 0, 0);
    Vertice(1, 40, 0);
    Vertice(1, 60, 0);
    Vertice(1, 100, 0);
    v.NQuotature = 1;
    v.Quotature[1] = {1, 1, 2, 1, 0, 5};  // drawn from (0, 5) to (40, 5)

    // A new line placed with the cursor over line 1 takes its offset ...
    finestra->ImpostaModoEditInput(14);
    Premi(60, 0);
    Premi(100, 0);
    ASSERT_EQ(Modo(), 15);
    Muovi(20, 8);
    EXPECT_DOUBLE_EQ(finestra->Edit.OffsetQuota, 5);
    Premi(20, 8);
    ASSERT_EQ(v.NQuotature, 2);
    EXPECT_DOUBLE_EQ(v.Quotature[2].Offset, 5);
    // ... unless Ctrl alone is held.
    Premi(60, 0);
    Premi(100, 0);
    QTest::mousePress(finestra->PaintBox1, Qt::LeftButton, Qt::ControlModifier, Pixel(20, 8));
    ASSERT_EQ(v.NQuotature, 3);
    EXPECT_NEAR(v.Quotature[3].Offset, 8, 0.5);

    // Mode 7 picks a line by its drawn segment; moving it changes every
    // selected offset by the same amount.
    finestra->ImpostaModoEditInput(0);
    finestra->ImpostaModoEditInput(7);
    Premi(80, 8);  // line 3, drawn at y = 8 between x 60 and 100
    Premi(20, 5);  // line 1
    EXPECT_EQ(Scelti(), (Selezione{{3, 3}, {1, 3}}));
    finestra->Voce("Sposta1")->setEnabled(true);
    finestra->Voce("Sposta1")->trigger();
    ASSERT_EQ(Modo(), 8);
    suite::Condivisi().DatiSalvati = true;
    QTest::mousePress(finestra->PaintBox1, Qt::RightButton, {}, Pixel(80, 20));
    EXPECT_EQ(messaggi.bip, 1);
    EXPECT_EQ(Modo(), 8);
    const double tre = v.Quotature[3].Offset;
    QTest::mousePress(finestra->PaintBox1, Qt::LeftButton, Qt::ControlModifier, Pixel(80, 20));
    EXPECT_NEAR(v.Quotature[3].Offset, 20, 0.5);
    EXPECT_NEAR(v.Quotature[1].Offset - 5, v.Quotature[3].Offset - tre, 1e-9);
    EXPECT_DOUBLE_EQ(v.Quotature[2].Offset, 5);
    EXPECT_EQ(Modo(), 0);
    EXPECT_FALSE(suite::Condivisi().DatiSalvati);
}

TEST_F(ModificaMouse, LabelsArePickedByTheirFramesAndMovedWithTheCursor) {
    DatiVerifica& v = programma->verifica;
    v.NArmatureA = 1;
    v.ArmatureA[1].X = 0;
    v.ArmatureA[1].Y = 0;
    ContornoEtichetta c;
    c.N = 4;
    c.X = {10, 30, 30, 10};
    c.Y = {10, 10, 20, 20};
    finestra->Disegno.ArmatureA[1] = c;
    v.OpzioniVista.BaricentroSezione = false;
    finestra->ImpostaModoEditInput(17);
    Premi(20, 15);
    EXPECT_EQ(Scelti(), (Selezione{{1, 10}}));
    Muovi(20, 15);
    finestra->Voce("Sposta1")->setEnabled(true);
    finestra->Voce("Sposta1")->trigger();
    ASSERT_EQ(Modo(), 47);
    // A right press ends the move and changes nothing.
    Premi(50, 40, Qt::RightButton);
    EXPECT_EQ(Modo(), 0);
    EXPECT_EQ(v.EtichetteArmatureA[1].DX, 0);
    EXPECT_EQ(messaggi.bip, 1);

    finestra->ImpostaModoEditInput(17);
    Premi(20, 15);
    Muovi(20, 15);
    finestra->Sposta1Click();
    const PuntoEdit ancora = finestra->Edit.PuntoCursore;
    suite::Condivisi().DatiSalvati = true;
    Muovi(50, 40);
    Premi(50, 40);
    EXPECT_DOUBLE_EQ(v.EtichetteArmatureA[1].DX, finestra->Edit.PuntoCursore.x - ancora.x);
    EXPECT_NEAR(v.EtichetteArmatureA[1].DX, 30, 1);
    EXPECT_NEAR(v.EtichetteArmatureA[1].DY, 25, 1);
    EXPECT_EQ(Modo(), 0);
    // The offsets live in the check file: the move counts as a change.
    EXPECT_FALSE(suite::Condivisi().DatiSalvati);
}

TEST_F(ModificaMouse, MeshPreviewFollowsTheMouseAndAPressPlacesTheMesh) {
    DatiVerifica& v = programma->verifica;
    programma->preferenze.PassoSnap = 1;
    Ridisegna();
    const QImage prima = finestra->PaintBox1->image();
    // Leaving a selection mode without a mouse move leaves no mark behind.
    finestra->ImpostaModoEditInput(1);
    Ridisegna();
    finestra->ImpostaModoEditInput(0);
    Ridisegna();
    EXPECT_EQ(finestra->PaintBox1->image(), prima);
    TfrmAutoArm* d = finestra->frmAutoArm;
    finestra->Inseriscimagliaarmature1Click();
    d->RadioButton1->setChecked(true);
    d->SpeedButton[2]->click();
    ASSERT_EQ(Modo(), 12);
    d->SpinEdit2->setValue(3);
    d->SpinEdit3->setValue(3);
    d->CheckBox1->setChecked(false);
    for (auto [e, t] : {std::pair{11, "10"}, std::pair{12, "10"}, std::pair{13, "0"}, std::pair{14, "16"}})
        d->E[static_cast<std::size_t>(e)]->setText(t);
    Muovi(-20, -20);
    EXPECT_TRUE(finestra->Edit.MagliaValida);
    Ridisegna();
    EXPECT_NE(finestra->PaintBox1->image(), prima);
    d->E[11]->setText("x");
    Muovi(-21, -20);
    EXPECT_FALSE(finestra->Edit.MagliaValida);
    d->E[11]->setText("10");
    Muovi(-20, -20);
    // Leaving the mode after a preview restores the picture exactly.
    finestra->ImpostaModoEditInput(0);
    Ridisegna();
    EXPECT_EQ(finestra->PaintBox1->image(), prima);

    d->SpeedButton[1]->click();
    d->SpeedButton[2]->click();
    ASSERT_EQ(Modo(), 12);
    Premi(0, 0, Qt::RightButton);
    EXPECT_EQ(messaggi.bip, 1);
    EXPECT_EQ(Modo(), 12);
    Muovi(-20, -20);
    Premi(-20, -20);
    EXPECT_EQ(d->E[9]->text(), "-20");
    EXPECT_EQ(d->E[10]->text(), "-20");
    ASSERT_EQ(v.NArmatureA, 8);  // the ring of a 3 x 3 mesh
    EXPECT_DOUBLE_EQ(v.ArmatureA[1].X, -20);
}

// Esc ends whatever tool is under way, as the user meets it: the zoom window
// before and after its first corner, the pan, the mirror at either point;
// the mesh mode only beeps; an open material list closes.
// Escape from the mirror dialog leaves the drawing in mode 0, which keeps
// the selection until the next mode but shows none of it.
TEST_F(ModificaMouse, EscapeFromTheMirrorLeavesNoSelectionMarks) {
    Vertice(1, 0, 0);
    Vertice(1, 20, 0);
    Vertice(1, 20, 10);
    Ridisegna();
    const QImage senza = finestra->PaintBox1->image().copy();
    for (bool secondo : {false, true}) {
        SpecchioDelTriangolo();
        if (secondo) Premi(-60, 7);
        Ridisegna();
        EXPECT_FALSE(finestra->PaintBox1->image() == senza) << secondo;  // the marks while mirroring
        QTest::keyClick(finestra.get(), Qt::Key_Escape);
        ASSERT_EQ(Modo(), 0) << secondo;
        ASSERT_FALSE(Scelti().empty()) << secondo;
        Ridisegna();
        EXPECT_TRUE(finestra->PaintBox1->image() == senza) << secondo;
    }
}

TEST_F(ModificaMouse, EscapeEndsTheToolUnderWay) {
    StatoDORVAN& s = programma->stato;
    auto* zoom = finestra->PannelloBarra("Panel16")->findChild<QLabel*>("Image13");
    auto* pan = finestra->PannelloBarra("Panel16")->findChild<QLabel*>("Image18");
    ASSERT_TRUE(zoom && pan);
    const auto esc = [this] { QTest::keyClick(finestra.get(), Qt::Key_Escape); };
    const Qt::CursorShape normale = finestra->PaintBox1->cursor().shape();

    QTest::mouseClick(zoom, Qt::LeftButton);
    ASSERT_EQ(s.StatoZoomPan.Code(), 1);
    EXPECT_EQ(finestra->PaintBox1->cursor().shape(), Qt::CrossCursor);
    esc();
    EXPECT_EQ(s.StatoZoomPan.Code(), 0);
    EXPECT_EQ(finestra->PaintBox1->cursor().shape(), normale);
    EXPECT_NE(finestra->PopupDisegno(), nullptr);  // the drawing's pop-up is back

    QTest::mouseClick(zoom, Qt::LeftButton);
    QTest::mousePress(finestra->PaintBox1, Qt::LeftButton, {}, Pixel(-40, -40));
    Muovi(30, 30);
    ASSERT_EQ(s.StatoZoomPan.Code(), 2);
    const suite::WorldWindow prima = s.FinestraGrafico1;
    esc();
    EXPECT_EQ(s.StatoZoomPan.Code(), 0);
    // The rectangle's second corner no longer zooms.
    Premi(30, 30);
    EXPECT_EQ(s.FinestraGrafico1.width, prima.width);
    EXPECT_EQ(s.FinestraGrafico1.cx, prima.cx);

    QTest::mouseClick(pan, Qt::LeftButton);
    ASSERT_EQ(s.StatoZoomPan.Code(), 4);
    esc();
    EXPECT_EQ(s.StatoZoomPan.Code(), 0);
    EXPECT_EQ(finestra->PaintBox1->cursor().shape(), normale);

    // The mirror at its first and at its second point: the dialog closes.
    Vertice(1, 0, 0);
    Vertice(1, 20, 0);
    Vertice(1, 20, 10);
    for (bool secondo : {false, true}) {
        SpecchioDelTriangolo();
        ASSERT_TRUE(finestra->frmSpecchia->isVisible());
        if (secondo) {
            Premi(-60, 7);
            ASSERT_EQ(Modo(), 310);
        }
        esc();
        EXPECT_EQ(Modo(), 0) << secondo;
        EXPECT_FALSE(finestra->frmSpecchia->isVisible()) << secondo;
    }
    EXPECT_EQ(programma->verifica.NVerticiSez1, 3);  // nothing mirrored

    // The mesh mode is left only through its dialog.
    finestra->ImpostaModoEditInput(12);
    messaggi.bip = 0;
    esc();
    EXPECT_EQ(Modo(), 12);
    EXPECT_EQ(messaggi.bip, 1);
    finestra->ImpostaModoEditInput(0);

    // An open material list: its arrow opens it, Esc closes it.
    auto* freccia = dati->Controllo<QLabel>("Image70");
    ASSERT_NE(freccia, nullptr);
    QTest::mousePress(freccia, Qt::LeftButton);
    ASSERT_TRUE(dati->Controllo("ListBox1")->isVisible());
    esc();
    EXPECT_FALSE(dati->Controllo("ListBox1")->isVisible());
    EXPECT_TRUE(dati->Controllo("Edit43")->isVisible());
}

}  // namespace
}  // namespace dorvan::test
