// The results window on the offscreen platform: the boxes shown by the
// enabled checks, the tool strip's panels and picture buttons, the
// combination lists, the drawings of the three boxes, the label editing and
// the query with the mouse, printing and copying; and the window as the
// program's main window opens it after a calculation: its activation and the
// stress labels of its section view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QComboBox>
#include <QFrame>
#include <QRadioButton>
#include <QSplitter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "../../../foundation/Supporto.h"
#include "../../gui/InstalledProgram.h"
#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/output/VistaSezione.h"
#include "dorvan/output/gui/OutputNDORVAN.h"
#include "dorvan/output/gui/StampeKESTRO.h"
#include "foundation/Numeri.h"
#include "foundation/gui/GraphView.h"
#include "foundation/gui/QtGraphDevices.h"

namespace dorvan {
namespace {

namespace fs = std::filesystem;
using test::Clicca;
using test::InstalledProgram;
using test::Rettangolare;
using test::SulModale;

class OutputNDORVANTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenzeDefault(programma.preferenze);
        auto& v = programma.verifica;
        v.NVerticiSez1 = 4;
        const double x[] = {0, 0, 30, 30}, y[] = {0, 60, 60, 0};
        for (int i = 1; i <= 4; ++i) {
            v.XVerticiSez1[static_cast<std::size_t>(i)] = x[i - 1];
            v.YVerticiSez1[static_cast<std::size_t>(i)] = y[i - 1];
        }
        finestra = std::make_unique<TfrmOutputNDORVAN>(programma, risultati);
        finestra->resize(1000, 700);
    }
    void TearDown() override {
        finestra.reset();
        suite::test::AzzeraImpostazioni();
    }
    // Pixels of a box's picture that are not its background.
    static int Disegnati(const suite::GraphView* b) {
        const QImage& im = b->image();
        if (im.isNull()) return 0;
        const QRgb fondo = im.pixel(0, 0);
        int n = 0;
        for (int y = 0; y < im.height(); y += 2)
            for (int x = 0; x < im.width(); x += 2)
                if (im.pixel(x, y) != fondo) ++n;
        return n;
    }

    ProgrammaDORVAN programma;
    RisultatiDORVAN risultati;
    std::unique_ptr<TfrmOutputNDORVAN> finestra;
};

TEST_F(OutputNDORVANTest, TheChecksDecideTheBoxesShown) {
    auto& v = programma.verifica;
    finestra->show();
    QApplication::processEvents();
    v.AbilitaSLU = true;
    v.AbilitaTensioniSLE = v.AbilitaFessurazione = false;
    finestra->DisponiPannelliOutput();
    EXPECT_TRUE(finestra->PaintBox1->isVisibleTo(finestra.get()));
    EXPECT_FALSE(finestra->Panel2->isVisibleTo(finestra.get()));
    v.AbilitaSLU = false;
    v.AbilitaTensioniSLE = true;
    finestra->DisponiPannelliOutput();
    EXPECT_FALSE(finestra->PaintBox1->isVisibleTo(finestra.get()));
    EXPECT_TRUE(finestra->Panel2->isVisibleTo(finestra.get()));
    v.AbilitaSLU = true;
    programma.preferenze.RapportoPannelloGrafici = 0.5;
    programma.preferenze.RapportoTestoGrafici = 0.4;
    finestra->DisponiPannelliOutput();
    QApplication::processEvents();
    EXPECT_NEAR(finestra->Panel2->width(), finestra->Splitter1->width() / 2, 4);
    EXPECT_NEAR(finestra->PaintBox3->height(), std::lround(0.4 * finestra->Splitter2->height()), 4);
}

TEST_F(OutputNDORVANTest, TheStripFollowsTheCombinations) {
    auto& v = programma.verifica;
    v.NCombSLU = 1;
    finestra->RiempiCombinazioni(1, {"<minimo coeff.>", "SLU: a"}, 1);
    EXPECT_TRUE(finestra->Panel6->isHidden());
    v.NCombSLU = 2;
    finestra->RiempiCombinazioni(1, {"<minimo coeff.>", "SLU: a", "SLU: b"}, 2);
    EXPECT_FALSE(finestra->Panel6->isHidden());
    EXPECT_EQ(finestra->ComboBox1->currentIndex(), 2);
    EXPECT_EQ(v.OpzioniVista.CombinazioneSLUScelta, 1);  // filling changes no choice
    finestra->ComboBox1->setCurrentIndex(0);
    EXPECT_EQ(v.OpzioniVista.CombinazioneSLUScelta, 0);
    v.NCombRare = 0;
    finestra->Panel1Resize();
    EXPECT_TRUE(finestra->Panel4->isHidden());
    v.ProceduraSLU = 2;
    finestra->Panel1Resize();
    EXPECT_FALSE(finestra->Panel17->isHidden());
    EXPECT_EQ(finestra->RadioButton1->text(), "entrambi");
    EXPECT_EQ(finestra->RadioButton3->text(), "solo M negativi");
    QTest::mouseClick(finestra->RadioButton2, Qt::LeftButton);
    EXPECT_EQ(v.OpzioniVista.SceltaRadioOutput, 1);
}

TEST_F(OutputNDORVANTest, TheThreeBoxesDraw) {
    auto& v = programma.verifica;
    v.AbilitaSLU = true;
    v.ProceduraSLU = 2;
    v.NCombSLU = 1;
    v.OpzioniVista.CombinazioneSLUScelta = 1;
    risultati.DoziZOV.CoeffSicurezza = {0, -2};
    v.TitoloVerifica = "Prova";
    finestra->show();
    finestra->DisponiPannelliOutput();
    finestra->Ridisegna();
    QApplication::processEvents();
    for (suite::GraphView* b : {finestra->PaintBox1, finestra->PaintBox2, finestra->PaintBox3}) {
        b->repaint();
        EXPECT_GT(Disegnati(b), 20) << b->objectName().toStdString();
    }
    // The section graph took the window of the extents and its reference size.
    EXPECT_GT(programma.stato.ScalaGrafica[4], 0);
    // A picture of the window for a look by eye.
    const auto file = std::filesystem::temp_directory_path() / "dorvan_risultati.png";
    EXPECT_TRUE(finestra->grab().save(QString::fromStdString(file.string())));
}


// A window shown at 1000 x 700 with the section's results box laid out.
class FinestraMostrata : public OutputNDORVANTest {
protected:
    void SetUp() override {
        OutputNDORVANTest::SetUp();
        finestra->move(300, 200);
        QCursor::setPos(0, 0);
        finestra->SegnalaModifica = [this] { ++modifiche; };
    }
    void Mostra() {
        finestra->show();
        finestra->DisponiPannelliOutput();
        QApplication::processEvents();
        for (suite::GraphView* b : {finestra->PaintBox1, finestra->PaintBox2, finestra->PaintBox3}) b->repaint();
    }
    QPoint Pixel(int grafico, double x, double y) {
        const suite::PointD q = finestra->PuntoSchermo(grafico, {x, y});
        return {static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y))};
    }
    suite::GraphView* Box(int grafico) { return grafico == 1 ? finestra->PaintBox1 : finestra->PaintBox2; }
    void Muovi(int grafico, double x, double y) { QTest::mouseMove(Box(grafico), Pixel(grafico, x, y)); }
    void Clic(int grafico, double x, double y, Qt::MouseButton b = Qt::LeftButton,
              Qt::KeyboardModifiers m = Qt::NoModifier) {
        const QPoint p = Pixel(grafico, x, y);
        QTest::mouseMove(Box(grafico), p);
        QTest::mousePress(Box(grafico), b, m, p);
    }
    // A label frame drawn around (x, y) [world], 2w x 2h.
    static ContornoEtichetta Riquadro(double x, double y, double w, double h) {
        return Contorno({{x - w, y - h}, {x + w, y - h}, {x + w, y + h}, {x - w, y + h}, {x - w, y - h}});
    }
    int modifiche = 0;
    suite::test::MessaggiRegistrati messaggi;
};

TEST_F(FinestraMostrata, PanelsTakeTheStoredRatios) {
    auto& v = programma.verifica;
    v.AbilitaSLU = true;
    v.AbilitaTensioniSLE = true;
    programma.preferenze.RapportoPannelloGrafici = 0.5;
    programma.preferenze.RapportoTestoGrafici = 0.4;
    finestra->show();
    QApplication::processEvents();
    ASSERT_EQ(finestra->Splitter1->width(), 1000);
    finestra->DisponiPannelliOutput();
    QApplication::processEvents();
    EXPECT_EQ(finestra->Panel2->width(), 500);
    EXPECT_EQ(finestra->PaintBox3->height(), std::lround(0.4 * finestra->Panel2->height()));
}

TEST_F(FinestraMostrata, GraphButtonsFollowTheUltimateCombinations) {
    auto& v = programma.verifica;
    v.AbilitaSLU = true;
    v.ProceduraSLU = 1;
    v.NCombSLU = 0;
    v.OpzioniVista.GraficoOutput = 5;
    finestra->Panel1Resize();
    for (int b = 4; b <= 6; ++b) EXPECT_EQ(finestra->StatoPulsante(1, b).Stato, 0) << b;
    EXPECT_EQ(v.OpzioniVista.GraficoOutput, 1);
    EXPECT_EQ(finestra->StatoPulsante(1, 1).Stato, 1);
    EXPECT_FALSE(finestra->Image[1]->isEnabled());
    EXPECT_EQ(finestra->StatoPulsante(1, 2).Stato, 2);
    EXPECT_FALSE(finestra->ComboBox1->isEnabled());
    EXPECT_TRUE(finestra->Panel6->isHidden());
    v.NCombSLU = 1;
    finestra->Panel1Resize();
    EXPECT_TRUE(finestra->Panel6->isHidden());
    EXPECT_EQ(finestra->StatoPulsante(1, 5).Stato, 2);
    EXPECT_TRUE(finestra->ComboBox1->isEnabled());
    v.NCombSLU = 2;
    finestra->Panel1Resize();
    EXPECT_FALSE(finestra->Panel6->isHidden());
    // Choosing graph 5 through its button: the old one back to normal.
    finestra->Image1MouseDown(5);
    EXPECT_EQ(v.OpzioniVista.GraficoOutput, 5);
    EXPECT_EQ(finestra->StatoPulsante(1, 1).Stato, 2);
    EXPECT_EQ(finestra->StatoPulsante(1, 5).Stato, 1);
    v.NCombRare = v.NCombFrequenti = v.NCombQuasiPerm = 0;
    finestra->Panel1Resize();
    EXPECT_TRUE(finestra->Panel4->isHidden());
    v.NCombRare = 1;
    finestra->Panel1Resize();
    EXPECT_FALSE(finestra->Panel4->isHidden());
}

TEST_F(FinestraMostrata, NarrowStripWrapsOntoASecondRow) {
    auto& v = programma.verifica;
    v.AbilitaSLU = true;
    v.ProceduraSLU = 1;
    v.NCombSLU = 2;
    v.AbilitaTensioniSLE = v.AbilitaFessurazione = false;
    // Panel5 (80) and Panel3 (240) fit in 400, Panel6 does not.
    finestra->resize(400, 500);
    finestra->show();
    QApplication::processEvents();
    ASSERT_EQ(finestra->Panel1->width(), 400);
    finestra->Panel1Resize();
    EXPECT_EQ(finestra->Panel5->pos(), QPoint(1, 1));
    EXPECT_EQ(finestra->Panel3->pos(), QPoint(82, 1));
    EXPECT_EQ(finestra->Panel6->pos(), QPoint(1, 42));
    EXPECT_EQ(finestra->Panel1->height(), 82);
    // Wide enough for all three: one row.
    finestra->resize(1000, 500);
    QApplication::processEvents();
    finestra->Panel1Resize();
    EXPECT_EQ(finestra->Panel6->pos(), QPoint(323, 1));
    EXPECT_EQ(finestra->Panel1->height(), 41);
}

TEST_F(FinestraMostrata, PressedButtonsFlashThenFadeBack) {
    programma.verifica.ProceduraSLU = 1;
    programma.verifica.NCombSLU = 2;
    Mostra();
    finestra->Panel1Resize();
    auto tic = [&](int n) {
        for (int i = 0; i < n; ++i) finestra->Timer15msTimer();
    };
    // The graph button: pressed, then the chosen one.
    finestra->Image1MouseDown(2);
    EXPECT_EQ(finestra->StatoPulsante(1, 2).Fotogramma, 5);
    EXPECT_EQ(finestra->Image[2]->y(), -5 * 40);
    tic(10);
    EXPECT_EQ(finestra->StatoPulsante(1, 2).Fotogramma, 5);
    tic(1);
    EXPECT_EQ(finestra->StatoPulsante(1, 2).Fotogramma, 7);
    EXPECT_EQ(finestra->StatoPulsante(1, 2).Stato, 1);
    EXPECT_FALSE(finestra->Image[2]->isEnabled());
    // The print button: pressed, highlighted, then one frame back every 4 ticks.
    finestra->Image1MouseDown(8);
    EXPECT_EQ(finestra->StatoPulsante(2, 2).Fotogramma, 5);
    tic(11);
    EXPECT_EQ(finestra->StatoPulsante(2, 2).Fotogramma, 4);
    tic(1);
    EXPECT_EQ(finestra->StatoPulsante(2, 2).Fotogramma, 3);
    tic(3);
    EXPECT_EQ(finestra->StatoPulsante(2, 2).Fotogramma, 3);
    tic(1);
    EXPECT_EQ(finestra->StatoPulsante(2, 2).Fotogramma, 2);
    tic(8);
    EXPECT_EQ(finestra->StatoPulsante(2, 2).Fotogramma, 0);
    EXPECT_EQ(finestra->Image[8]->y(), 0);
    // The cursor over the button lights it up one frame every 4 ticks.
    QCursor::setPos(finestra->Panel5->mapToGlobal(QPoint(60, 20)));
    tic(1);
    EXPECT_EQ(finestra->StatoPulsante(2, 2).Fotogramma, 1);
    tic(4);
    EXPECT_EQ(finestra->StatoPulsante(2, 2).Fotogramma, 2);
    tic(20);
    EXPECT_EQ(finestra->StatoPulsante(2, 2).Fotogramma, 4);
    EXPECT_EQ(finestra->StatoPulsante(2, 1).Fotogramma, 0);  // its neighbour stays
}

TEST_F(FinestraMostrata, MenusAndPopUpsCarryTheirCaptions) {
    suite::Impostazioni().TitoloApplicazione = "DORVAN - 9.4 - 02/2019";
    Mostra();
    EXPECT_EQ(finestra->windowTitle(), " DORVAN - 9.4 - 02/2019 - output");
    EXPECT_EQ(finestra->Grafico1->title(), "Grafico SLU");
    EXPECT_EQ(finestra->Editgrafico1->title(), "&Edit grafico");
    EXPECT_EQ(finestra->Relazionedicalcolo1->text(), "&Relazione di calcolo ...");
    EXPECT_EQ(finestra->Grafico6->text(), "Grafico SLE");
    EXPECT_EQ(finestra->Numerazionearmature1->text(), "Numerazione Armature");
    EXPECT_EQ(finestra->Image[8]->toolTip(), "Stampa");
    EXPECT_EQ(finestra->Image[7]->toolTip(), "Relazione di calcolo ...");
    EXPECT_EQ(finestra->Image[4]->toolTip(), "Piano per asse N");
    EXPECT_EQ(finestra->Propriet1->text(), QString::fromUtf8("Propriet\u00E0"));
    EXPECT_EQ(finestra->Inseriscietichetta1->text(), "Inserisci etichetta");
    // The driver's five items.
    finestra->AbilitaMenu(false, true, false, false, true);
    EXPECT_FALSE(finestra->Grafico1->menuAction()->isEnabled());
    EXPECT_TRUE(finestra->Grafico2->isEnabled());
    EXPECT_FALSE(finestra->Grafico6->isEnabled());
    EXPECT_FALSE(finestra->VerificheSLU1->menuAction()->isEnabled());
    EXPECT_TRUE(finestra->VerificheSLE1->menuAction()->isEnabled());
    // The graph menu checks the chosen graph; the toggles flip the options.
    programma.verifica.OpzioniVista.GraficoOutput = 3;
    emit finestra->Grafico1->aboutToShow();
    EXPECT_TRUE(finestra->GraficiSLU[3]->isChecked());
    EXPECT_FALSE(finestra->GraficiSLU[1]->isChecked());
    auto& o = programma.verifica.OpzioniVista;
    const bool vertici = o.NumeriVerticiOutput, tutte = o.EtichetteTutteSLU;
    finestra->Numerazionevertici1->trigger();
    finestra->Tutteetichettecomb1->trigger();
    EXPECT_NE(o.NumeriVerticiOutput, vertici);
    EXPECT_NE(o.EtichetteTutteSLU, tutte);
    emit finestra->VerificheSLE1->aboutToShow();
    EXPECT_EQ(finestra->Numerazionevertici1->isChecked(), o.NumeriVerticiOutput);
    // The ULS pop-up offers selection and query only for the domain plot.
    programma.verifica.ProceduraSLU = 2;
    emit finestra->PopupMenu1->aboutToShow();
    EXPECT_FALSE(finestra->Selezionaetichette2->isEnabled());
    EXPECT_FALSE(finestra->Interroga2->isEnabled());
    programma.verifica.ProceduraSLU = 1;
    emit finestra->PopupMenu1->aboutToShow();
    EXPECT_TRUE(finestra->Interroga2->isEnabled());
    // The section's query needs a service combination.
    o.CombinazioneSLEScelta = 0;
    emit finestra->PopupMenu2->aboutToShow();
    EXPECT_FALSE(finestra->Interroga1->isEnabled());
    o.CombinazioneSLEScelta = 1;
    emit finestra->PopupMenu2->aboutToShow();
    EXPECT_TRUE(finestra->Interroga1->isEnabled());
    // The report item and button call the report dialog.
    int relazioni = 0;
    finestra->ApriRelazione = [&] { ++relazioni; };
    finestra->Relazionedicalcolo1->trigger();
    finestra->Image1MouseDown(7);
    EXPECT_EQ(relazioni, 2);
}

TEST_F(FinestraMostrata, SectionLabelsAreSelectedByClickAndWindow) {
    auto& v = programma.verifica;
    v.AbilitaSLU = false;
    v.AbilitaTensioniSLE = true;
    Mostra();
    // The frames the last drawing left: stress slot 3 and free label 1.
    v.NEtichetteVarie = 1;
    finestra->Disegno.Tensioni[3] = Riquadro(10, 30, 3, 2);
    finestra->Disegno.Varie[1] = Riquadro(20, 10, 3, 2);
    finestra->Selezionaetichette3->trigger();
    EXPECT_EQ(finestra->ModoEditOutput, 70);
    EXPECT_EQ(finestra->GraficoEditOutput, 2);
    EXPECT_FALSE(finestra->ComboBox2->isEnabled());
    const QImage prima = finestra->PaintBox2->image();
    Clic(2, 10, 30);
    ASSERT_EQ(*finestra->SelezioneInput, (Selezione{{3, 5}}));
    EXPECT_NE(finestra->PaintBox2->image(), prima);  // the frame in XOR
    // The second click takes it off and restores the picture.
    Clic(2, 10, 30);
    EXPECT_TRUE(finestra->SelezioneInput->empty());
    EXPECT_EQ(finestra->PaintBox2->image(), prima);
    // A click on empty space starts a window; the next click closes it.
    Clic(2, -5, 40);
    EXPECT_EQ(finestra->ModoEditOutput, 71);
    Clic(2, 15, 25);
    EXPECT_EQ(finestra->ModoEditOutput, 70);
    EXPECT_EQ(*finestra->SelezioneInput, (Selezione{{3, 5}}));
    // With Shift a frame with any point inside is taken.
    Clic(2, 18, 20);
    EXPECT_EQ(finestra->ModoEditOutput, 71);
    Clic(2, 30, 11, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(*finestra->SelezioneInput, (Selezione{{3, 5}, {1, 9}}));
    // A right click in the window mode only ends it.
    Clic(2, 40, 40);
    Clic(2, -10, -10, Qt::RightButton);
    EXPECT_EQ(finestra->ModoEditOutput, 70);
    EXPECT_EQ(finestra->SelezioneInput->size(), 2u);
    // The other graph beeps meanwhile.
    QTest::mousePress(finestra->PaintBox1, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(messaggi.bip, 1);
    // Esc ends the mode and redraws the graph; again it does nothing.
    int disegni = 0;
    QObject::connect(finestra->PaintBox2, &suite::GraphView::paintRequested, [&] { ++disegni; });
    QTest::keyClick(finestra.get(), Qt::Key_Escape);
    EXPECT_EQ(finestra->ModoEditOutput, 0);
    EXPECT_EQ(finestra->GraficoEditOutput, 0);
    EXPECT_TRUE(finestra->ComboBox2->isEnabled());
    finestra->PaintBox2->repaint();
    EXPECT_EQ(disegni, 1);
    QTest::keyClick(finestra.get(), Qt::Key_Escape);
    finestra->PaintBox2->repaint();
    EXPECT_EQ(disegni, 1);
    EXPECT_EQ(modifiche, 0);  // selecting changes nothing saved
}

TEST_F(FinestraMostrata, DomainLabelsArePickedWithIndependentScales) {
    auto& v = programma.verifica;
    v.AbilitaSLU = true;
    v.ProceduraSLU = 1;
    v.AbilitaTensioniSLE = v.AbilitaFessurazione = false;
    Mostra();
    // A plot window much wider than high: 200 x 50 units on the box.
    finestra->GraficoSLU.Finestra = {0, 0, 200, 50, 0, 0};
    finestra->Disegno.ContorniEtichetteSLU.assign(3, {});
    finestra->Disegno.ContorniEtichetteSLU[2] = Riquadro(50, 10, 4, 1);
    // The menu's label selection: the first click chooses the graph.
    finestra->Selezionaetichette1->trigger();
    EXPECT_EQ(finestra->ModoEditOutput, 7);
    // The pixel of (50, 10) computed here from the box size.
    const double w = finestra->PaintBox1->width() - 1, h = finestra->PaintBox1->height() - 1;
    const QPoint p(static_cast<int>(std::lround(w / 2 + 50 * w / 200)),
                   static_cast<int>(std::lround(h / 2 - 10 * h / 50)));
    QTest::mouseMove(finestra->PaintBox1, p);
    QTest::mousePress(finestra->PaintBox1, Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(finestra->ModoEditOutput, 70);
    EXPECT_EQ(finestra->GraficoEditOutput, 1);
    EXPECT_TRUE(finestra->SelezioneInput->empty());
    // A refresh meanwhile keeps the plot's list disabled.
    v.NCombSLU = 2;
    finestra->Panel1Resize();
    EXPECT_FALSE(finestra->ComboBox1->isEnabled());
    QTest::mousePress(finestra->PaintBox1, Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(*finestra->SelezioneInput, (Selezione{{2, 11}}));
    // Moving it: the offsets of that combination in the graph shown.
    v.OpzioniVista.GraficoOutput = 4;
    finestra->Sposta1Click();
    const QPoint q = p + QPoint(static_cast<int>(std::lround(20 * w / 200)), 0);
    QTest::mouseMove(finestra->PaintBox1, q);
    QTest::mousePress(finestra->PaintBox1, Qt::LeftButton, Qt::NoModifier, q);
    const Etichetta& e = v.EtichetteCombinazioni.SLU[4][2];
    EXPECT_NEAR(e.DX, 20, 200 / w);
    EXPECT_NEAR(e.DY, 0, 50 / h);
    EXPECT_EQ(finestra->ModoEditOutput, 0);
    EXPECT_EQ(modifiche, 1);
}

TEST_F(FinestraMostrata, MovingLabelsAddsTheWayToTheirOffsets) {
    auto& v = programma.verifica;
    v.AbilitaSLU = false;
    v.AbilitaTensioniSLE = true;
    v.NCombRare = 3;
    v.OpzioniVista.CombinazioneSLEScelta = 2;
    v.NEtichetteVarie = 1;
    v.EtichetteVarie[1].DX = 1;
    Mostra();
    finestra->Disegno.Tensioni[3] = Riquadro(10, 30, 3, 2);
    finestra->Disegno.Varie[1] = Riquadro(20, 10, 3, 2);
    finestra->Selezionaetichette3->trigger();
    Clic(2, 10, 30);
    Clic(2, 20, 10);
    ASSERT_EQ(finestra->SelezioneInput->size(), 2u);
    const Etichetta prima = v.EtichetteCombinazioni.SLE[3][2];
    // A right click while moving beeps and changes nothing.
    finestra->Sposta1Click();
    EXPECT_EQ(finestra->ModoEditOutput, 72);
    Muovi(2, 23, 8);
    Clic(2, 23, 8, Qt::RightButton);
    EXPECT_EQ(messaggi.bip, 1);
    EXPECT_EQ(finestra->ModoEditOutput, 0);
    EXPECT_EQ(v.EtichetteCombinazioni.SLE[3][2], prima);
    EXPECT_EQ(v.EtichetteVarie[1].DX, 1);
    EXPECT_EQ(modifiche, 0);
    // Again: selected, anchored at (20, 10), moved by (3, -2) and clicked.
    finestra->Selezionaetichette3->trigger();
    Clic(2, 10, 30);
    Clic(2, 20, 10);
    const QImage selezionate = finestra->PaintBox2->image();
    finestra->Sposta1Click();
    Muovi(2, 21, 9);
    EXPECT_NE(finestra->PaintBox2->image(), selezionate);  // the frames follow in XOR
    Muovi(2, 23, 8);
    const suite::PointD a = finestra->PuntoSchermo(2, {0, 0}), b = finestra->PuntoSchermo(2, {1, 1});
    const double tx = 1 / std::abs(b.x - a.x), ty = 1 / std::abs(b.y - a.y);  // one pixel in world units
    Clic(2, 23, 8);
    EXPECT_NEAR(v.EtichetteCombinazioni.SLE[3][2].DX, 3, tx);
    EXPECT_NEAR(v.EtichetteCombinazioni.SLE[3][2].DY, -2, ty);
    EXPECT_EQ(v.EtichetteCombinazioni.SLE[3][1], Etichetta{});  // other entries untouched
    EXPECT_NEAR(v.EtichetteVarie[1].DX, 4, tx);
    EXPECT_NEAR(v.EtichetteVarie[1].DY, -2, ty);
    EXPECT_EQ(finestra->ModoEditOutput, 0);
    EXPECT_EQ(modifiche, 1);
}

TEST_F(FinestraMostrata, QueryReadsTheStressAndInsertsFreeLabels) {
    auto& v = programma.verifica;
    v.AbilitaSLU = false;
    v.AbilitaTensioniSLE = true;
    v.NCombRare = 1;
    v.NArmatureA = 1;
    v.ArmatureA[1] = {25, 5, 2.01, 16, 1};
    programma.preferenze.DecimaliLunghezze = 2;
    programma.preferenze.DecimaliPressioni = 1;
    programma.preferenze.DimensioneMirino = 4;
    auto& r = risultati.TensioniSLE;
    r.TensioniVertici1.assign(2, std::vector<double>(6, 0.0));
    r.TensioniVertici1[1][2] = -123.45;
    r.TensioniArmA.assign(2, std::vector<double>(2, 0.0));
    r.TensioniArmA[1][1] = 1500.25;
    // One neutral-axis crossing at (0, 20).
    r.NPuntiAsse = {0, 1};
    r.PuntiAsse = {{}, {0, 1}};
    r.PoligonoX = {{}, {0, 0}};
    r.PoligonoY = {{}, {0, 20}};
    r.MaxTensioneCls = 123.45;
    r.MaxTensioneAcciaio = 1500.25;
    v.OpzioniVista.CombinazioneSLEScelta = 1;
    finestra->RiempiCombinazioni(2, {"Caratteristiche geometriche", "Rare: a"}, 1);
    Mostra();
    finestra->Interroga1->trigger();
    EXPECT_EQ(finestra->ModoEditOutput, 15);
    EXPECT_FALSE(finestra->Panel8->isHidden());
    EXPECT_EQ(finestra->Label[3]->text(), "x=");
    EXPECT_EQ(finestra->Label[6]->text(), QString::fromUtf8("\u03C3"));
    EXPECT_EQ(finestra->Label[7]->font().family(), "Courier New");
    // Near vertex 2 (0, 60): its coordinates and stress.
    Muovi(2, 0.5, 59.5);
    EXPECT_EQ(finestra->Label[8]->text().toStdString(), "x=" + suite::FormatoFisso(0, 7, 2));
    EXPECT_EQ(finestra->Label[3]->text().toStdString(), "y=" + suite::FormatoFisso(60, 7, 2));
    EXPECT_EQ(finestra->Label[7]->text().toStdString(), "=" + suite::FormatoFisso(-123.45, 15, 1));
    // The bar, then the neutral-axis point, which reads 0.
    Muovi(2, 24.5, 5.5);
    EXPECT_EQ(finestra->Label[7]->text().toStdString(), "=" + suite::FormatoFisso(1500.25, 15, 1));
    Muovi(2, 0.5, 20.5);
    EXPECT_EQ(finestra->Label[3]->text().toStdString(), "y=" + suite::FormatoFisso(20, 7, 2));
    EXPECT_EQ(finestra->Label[7]->text().toStdString(), "=" + suite::FormatoFisso(0, 15, 1));
    // A click over vertex 2 inserts a free label on it.
    Clic(2, 0.5, 59.5);
    ASSERT_EQ(v.NEtichetteVarie, 1);
    const EtichettaVaria& e = v.EtichetteVarie[1];
    EXPECT_EQ(e.Elemento, 2);
    EXPECT_EQ(e.TipoElemento, 1);
    EXPECT_EQ(e.Combinazione, 1);
    EXPECT_EQ(e.Flag, (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_EQ(e.DX, 0);
    EXPECT_EQ(modifiche, 1);
    // Nothing under the mouse: a beep, no label.
    Clic(2, 15, 40);
    EXPECT_EQ(messaggi.bip, 1);
    EXPECT_EQ(v.NEtichetteVarie, 1);
    // The table holds 20.
    v.NEtichetteVarie = 20;
    Clic(2, 0.5, 59.5);
    EXPECT_EQ(messaggi.bip, 2);
    EXPECT_EQ(v.NEtichetteVarie, 20);
    EXPECT_EQ(modifiche, 1);
    // The window with its read-out, for a look by eye.
    const auto file = std::filesystem::temp_directory_path() / "dorvan_risultati_interroga.png";
    EXPECT_TRUE(finestra->grab().save(QString::fromStdString(file.string())));
    // Leaving the query hides the read-out.
    finestra->Annulla2->trigger();
    EXPECT_TRUE(finestra->Panel8->isHidden());
    EXPECT_TRUE(finestra->ComboBox2->isEnabled());
}

TEST_F(FinestraMostrata, DeletingTakesExactlyTheSelectedFreeLabels) {
    auto& v = programma.verifica;
    v.NEtichetteVarie = 6;
    for (int i = 1; i <= 6; ++i) v.EtichetteVarie[static_cast<std::size_t>(i)].Elemento = 100 + i;
    finestra->GraficoEditOutput = 2;
    finestra->ImpostaModoEditOutput(70);
    *finestra->SelezioneInput = {{5, 9}, {3, 5}, {2, 9}};
    finestra->Cancella1Click();
    ASSERT_EQ(v.NEtichetteVarie, 4);
    std::vector<int> rimaste;
    for (int i = 1; i <= 4; ++i) rimaste.push_back(v.EtichetteVarie[static_cast<std::size_t>(i)].Elemento);
    EXPECT_EQ(rimaste, (std::vector<int>{101, 103, 104, 106}));
    EXPECT_EQ(v.EtichetteVarie[5], EtichettaVaria{});
    EXPECT_EQ(finestra->ModoEditOutput, 0);
    EXPECT_EQ(modifiche, 1);
    // Out-of-range indices in the list are skipped.
    finestra->GraficoEditOutput = 2;
    finestra->ImpostaModoEditOutput(70);
    *finestra->SelezioneInput = {{9, 9}, {-1, 9}, {0, 9}};
    finestra->Cancella1Click();
    EXPECT_EQ(v.NEtichetteVarie, 4);
}

TEST_F(FinestraMostrata, ResetShowsEveryUltimateLabelInPlace) {
    auto& v = programma.verifica;
    v.NCombSLU = 3;
    for (int g = 1; g <= GruppiEtichetteSLU; ++g)
        for (int k = 1; k <= 4; ++k) {
            Etichetta& e = v.EtichetteCombinazioni.SLU[static_cast<std::size_t>(g)][k];
            e.Flag = {false, true, false, true, false};
            e.DX = 5;
            e.DY = -3;
        }
    finestra->Resetetichette1->trigger();
    for (int g = 1; g <= GruppiEtichetteSLU; ++g) {
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(v.EtichetteCombinazioni.SLU[static_cast<std::size_t>(g)][k], Etichetta{});
        EXPECT_EQ(v.EtichetteCombinazioni.SLU[static_cast<std::size_t>(g)][4].DX, 5);  // beyond the count
    }
    EXPECT_EQ(modifiche, 1);
}

TEST_F(FinestraMostrata, PrintsAndCopies) {
    suite::test::CartellaTemporanea cartella;
    auto& v = programma.verifica;
    v.AbilitaSLU = true;
    v.ProceduraSLU = 2;
    v.NCombSLU = 1;
    risultati.DoziZOV.CoeffSicurezza = {0, -2};
    v.TitoloVerifica = "Prova";
    Mostra();
    const QString pdf = QString::fromStdString((cartella.Percorso() / "sezione.pdf").string());
    int dialoghi = 0;
    auto stampa = [&](QPrinter& p) {
        ++dialoghi;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
    suite::QtGraphDevices& d = finestra->Dispositivi();
    d.printerDialog = stampa;
    d.printer()->setOutputFormat(QPrinter::PdfFormat);
    d.printer()->setOutputFileName(pdf);
    // The section graph and the text go to the printer at once.
    finestra->Grafico6->trigger();
    EXPECT_EQ(dialoghi, 0);
    EXPECT_GT(QFileInfo(pdf).size(), 500);
    QFile::remove(pdf);
    finestra->Grafico7Click();
    EXPECT_EQ(dialoghi, 0);
    EXPECT_GT(QFileInfo(pdf).size(), 500);
    QFile::remove(pdf);
    // The ULS graph asks first: cancelled, nothing is printed.
    d.printerDialog = [&](QPrinter&) {
        ++dialoghi;
        return false;
    };
    finestra->Grafico2->trigger();
    EXPECT_EQ(dialoghi, 1);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    d.printerDialog = stampa;
    finestra->Grafico2Click();
    EXPECT_GT(QFileInfo(pdf).size(), 500);
    // The print button prints the graph being edited, nothing otherwise.
    QFile::remove(pdf);
    finestra->Image1MouseDown(8);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // Copies: SVG and PNG on the clipboard.
    for (QAction* a : {finestra->Grafico3, finestra->Grafico4, finestra->Grafico5}) {
        QApplication::clipboard()->clear();
        a->trigger();
        const QMimeData* m = QApplication::clipboard()->mimeData();
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->hasFormat("image/svg+xml")) << a->objectName().toStdString();
        EXPECT_TRUE(m->hasImage()) << a->objectName().toStdString();
    }
    QApplication::clipboard()->clear();
    finestra->Copiagrafico2->trigger();
    EXPECT_TRUE(QString::fromUtf8(QApplication::clipboard()->mimeData()->data("image/svg+xml")).contains("<svg"));
}

TEST_F(FinestraMostrata, AnyClickInAnyModeLeavesTheWindowUsable) {
    auto& v = programma.verifica;
    v.AbilitaSLU = true;
    v.AbilitaTensioniSLE = true;
    v.NCombRare = 1;
    v.OpzioniVista.CombinazioneSLEScelta = 7;  // beyond the lists
    Mostra();
    *finestra->SelezioneInput = {{2000000, 11}, {-4, 5}, {30, 9}, {5, 77}};
    for (int modo : {0, 7, 15, 70, 71, 72})
        for (int grafico : {1, 2})
            for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
                finestra->GraficoEditOutput = grafico;
                finestra->ImpostaModoEditOutput(modo);
                if (modo != 0) *finestra->SelezioneInput = {{2000000, 11}, {-4, 5}, {30, 9}, {5, 77}};
                QTest::mouseMove(Box(grafico), QPoint(20, 20));
                QTest::mousePress(Box(grafico), b, Qt::NoModifier, QPoint(30, 25));
                for (QMenu* m : {finestra->PopupMenu1, finestra->PopupMenu2, finestra->PopupMenu3, finestra->PopupMenu4})
                    m->hide();
                QTest::keyClick(finestra.get(), Qt::Key_Escape);
                EXPECT_EQ(finestra->ModoEditOutput, 0);
            }
    finestra->Cancella1Click();
    finestra->Inseriscietichetta1Click();
    EXPECT_EQ(v.NEtichetteVarie, 0);
}

// The results window as the main window opens it after a calculation.

TEST_F(InstalledProgram, TheResultsWindowStaysTheActiveWindowWhileTheProgramIsIdle) {
    Avvia();
    // A short recalculation delay: what the tables schedule comes within the wait.
    programma->preferenze.RitardoRicalcolo = 100;
    Apri(Rettangolare(NuovaVerifica("C30/37", "C30/37")));
    // The user was typing in a table, then pressed F3.
    CliccaCella(Griglia(TabellaSLU), 1, 1);
    QTest::keyClick(finestra.get(), Qt::Key_F3);
    QApplication::processEvents();
    ASSERT_TRUE(suite::Condivisi().EsitoOK);
    QWidget* risultati = finestra->frmOutputNDORVAN;
    ASSERT_TRUE(risultati->isVisible());
    risultati->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(risultati));
    suite::Condivisi().DatiSalvati = true;
    // Idle for a while: nothing takes the front back.
    for (int i = 0; i < 10; ++i) {
        QTest::qWait(100);
        EXPECT_EQ(QApplication::activeWindow(), risultati) << i;
    }
    // Nothing was read or changed behind the user's back.
    EXPECT_TRUE(suite::Condivisi().DatiSalvati);
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
}

TEST_F(InstalledProgram, ACrackedSectionsConcreteLabelReadsItsLargestCompressionInItsChecksColour) {
    // The rectangle 30 x 50 with two 20 mm bars 4 cm from each face, n = 15,
    // cracked under a moment that compresses the top (y = 50):
    //   b x^2 / 2 + n As' (x - d') = n As (d - x),  sigma_c = -M x / I.
    Avvia();
    const double b = 30, d = 46, d1 = 4, As = 2 * std::numbers::pi, n = 15;
    const double a2 = b / 2, a1 = 2 * n * As, a0 = -n * As * (d + d1);
    const double x = (-a1 + std::sqrt(a1 * a1 - 4 * a2 * a0)) / (2 * a2);
    const double I = b * x * x * x / 3 + n * As * (x - d1) * (x - d1) + n * As * (d - x) * (d - x);
    DatiVerifica v = Rettangolare(NuovaVerifica("C30/37", "C30/37"));
    v.MaterialeArmatureA.N = n;
    const double limite = v.MaterialeSez1.LimiteRare;
    ASSERT_GT(limite, 0);
    // One rare combination within the allowable stress, one beyond it.
    const double mEntro = 0.6 * limite * I / x, mOltre = 1.4 * limite * I / x;
    v.NCombRare = 2;
    v.CombRare[1] = {"entro", 0, 0, 0, -mEntro, 0, 0};
    v.CombRare[2] = {"oltre", 0, 0, 0, -mOltre, 0, 0};
    v.NCombFrequenti = v.NCombQuasiPerm = 0;
    v.AbilitaFessurazione = false;
    Apri(v);
    ASSERT_TRUE(CalcolaConF3()) << suite::Condivisi().MessaggioCalcolo;
    TfrmOutputNDORVAN* risultati = finestra->frmOutputNDORVAN;

    for (auto [nome, m, rosso] : {std::tuple{"entro", mEntro, false}, std::tuple{"oltre", mOltre, true}}) {
        // The user picks the combination in the results window...
        const int voce = risultati->ComboBox2->findText(nome, Qt::MatchContains);
        ASSERT_GE(voce, 0) << nome;
        risultati->ComboBox2->setCurrentIndex(voce);
        // ...whose section view is drawn here on a recording canvas.
        suite::RecordingCanvas tela;
        suite::GrafA g;
        g.ImpostaCanvas(tela);
        g.AbilitaDisegno(1);
        g.CodiceDispositivo = 1001;
        g.ScalaX = 10;
        g.ScalaY = -10;
        g.TrasformazioneCorrente = {10, 100, -10, 900};  // (0, 0) -> (100, 900)
        AmbienteVista a;
        a.LarghezzaArea = 1600;
        a.AltezzaArea = 1000;
        a.Risultati = &finestra->Risultati();
        DisegnoSezione disegno;
        DisegnaVistaSezione(g, programma->verifica, programma->preferenze, a, true, disegno);

        const suite::DrawOp* etichetta = nullptr;
        for (const suite::DrawOp& op : tela.operations())
            if (op.kind == suite::DrawOp::Text && op.text.rfind("c = ", 0) == 0) {
                EXPECT_EQ(etichetta, nullptr) << nome << ": " << op.text;
                etichetta = &op;
            }
        ASSERT_NE(etichetta, nullptr) << nome;
        const double sigmaC = -m * x / I;
        EXPECT_NEAR(std::stod(etichetta->text.substr(4)), sigmaC, 5e-3 * std::fabs(sigmaC)) << nome;
        EXPECT_EQ(etichetta->font.color == 0x0000FFu, rosso) << nome;
        // At a corner of the compressed top, (0, 50) or (30, 50): pixels
        // (100, 400) and (400, 400); the bottom corners are at y = 900.
        const suite::Point p = etichetta->points[0];
        double vicino = 1e30, sopra = 1e30;
        for (auto [px, py] : {std::pair{100, 900}, std::pair{400, 900}})
            vicino = std::min(vicino, std::hypot(p.x - px, p.y - py));
        for (auto [px, py] : {std::pair{100, 400}, std::pair{400, 400}})
            sopra = std::min(sopra, std::hypot(p.x - px, p.y - py));
        EXPECT_LT(sopra, vicino) << nome;
    }
}

TEST_F(InstalledProgram, TheResultsWindowIsActiveAgainAfterItsReportDialog) {
    Avvia();
    Apri(Rettangolare(NuovaVerifica("C30/37", "C30/37")));
    ASSERT_TRUE(CalcolaConF3()) << suite::Condivisi().MessaggioCalcolo;
    QWidget* risultati = finestra->frmOutputNDORVAN;
    // The preview the calculation opened took the activation last: the user
    // goes to the results window.
    risultati->activateWindow();
    const auto attiva = [](QWidget* w) { return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }); };
    ASSERT_TRUE(attiva(risultati));

    // "Relazione di calcolo" from the results window's menu, then "Chiudi".
    SulModale([](QWidget* d) {
        auto* stampe = qobject_cast<TfrmStampeKESTRO*>(d);
        ASSERT_NE(stampe, nullptr);
        Clicca(stampe->Button4);
    });
    finestra->frmOutputNDORVAN->Relazionedicalcolo1->trigger();
    EXPECT_TRUE(attiva(risultati));

    // "Bozza": the preview it opened is what the user looks at. Its file
    // goes into the working folder, which the program takes in its
    // installation folder.
    {
        struct TornaAllaCartella {
            fs::path cartella = fs::current_path();
            ~TornaAllaCartella() { fs::current_path(cartella); }
        } torna;
        fs::current_path(installazione.File("."));
        SulModale([](QWidget* d) {
            auto* stampe = qobject_cast<TfrmStampeKESTRO*>(d);
            ASSERT_NE(stampe, nullptr);
            Clicca(stampe->Button1);
        });
        finestra->frmOutputNDORVAN->Relazionedicalcolo1->trigger();
        QApplication::processEvents();
    }
    QWidget* anteprima = finestra->Forma("TfrmBozza");
    ASSERT_TRUE(anteprima->isVisible());
    EXPECT_TRUE(attiva(anteprima));
    EXPECT_TRUE(risultati->isVisible());
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
}

}  // namespace
}  // namespace dorvan
