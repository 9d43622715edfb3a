// The slab input drawing in the real main window, offscreen: the picture in
// the paint box's backing store, and the inverting feedback drawn on it.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "foundation/Initiera.h"
#include "foundation/gui/GraphView.h"
#include "tests/support/FileProva.h"
#include "tests/support/RegistroMessaggi.h"
#include "wolb/gui/InputWOLB.h"
#include "wolb/gui/ModiInputWOLB.h"
#include "wolb/input/DisegniWOLB.h"

namespace wolb {
namespace {

// Drives the slab drawing through a real input window and checks the result at pixel level. SetUp
// joins the window, the drawing object and the input modes through one shared service table, so a
// mode set on the window reaches the drawing's state. Progetto() fills the project and Mostra()
// then shows the window, zooms to extents and returns a copy of the picture; a test that needs a
// drawing calls them in that order. The tests check the cursor and menu of each mode, colours at
// projected points, and that feedback drawn twice leaves the picture unchanged.
class Disegno : public ::testing::Test {
protected:
    void SetUp() override {
        // The old directory is kept before the process moves into the test's own folder, and the
        // window is built after the move, so relative paths used from then on resolve there.
        vecchia = std::filesystem::current_path();
        std::filesystem::current_path(cartella.Percorso());
        suite::Impostazioni().TitoloApplicazione = "WOLB ed. 9.4 02/2020";
        finestra = std::make_unique<TfrmInputWOLB>(programma, servizi, std::vector<std::string>{"wolb"});
        disegni = std::make_unique<DisegniWOLB>(programma, finestra->Grafici().Grafica(), risultati, estremi);
        // The size is asked of the paint box at each call, not stored here, because Mostra()
        // resizes the window after this point.
        disegni->Dimensioni = [this] {
            return suite::PointD{double(finestra->PaintBox1->width()), double(finestra->PaintBox1->height())};
        };
        disegni->Collega(servizi);
        modi = std::make_unique<ModiInputWOLB>(*finestra);
        CollegaModi(servizi, disegni->Modi, *modi);
    }
    void TearDown() override {
        // The window goes while the working directory is still the test folder. The directory is
        // restored here because the fixture's members, the folder among them, are destroyed after
        // TearDown.
        finestra.reset();
        std::filesystem::current_path(vecchia);
    }
    /// Two zones, one with a hole, columns under them and a concentrated load.
    void Progetto() {
        // The project's lists count from 1, hence the pre-increments: element 0 of zones, holes,
        // columns and vertices is left alone.
        ProgettoPiastra& p = programma.progetto;
        p.RotazioneXVista[0] = AssonometriaX;
        p.RotazioneZVista[0] = AssonometriaZ;
        p.OpzioniVistaInput = {false, true, true, true, true, true, true};
        p.ParametriCreazione.InputDaPiastra = true;
        const auto zona = [&](double x0, double l, double t) {
            TZONE& z = p.Zone[++p.NumZone];
            z.NumVertici = 4;
            z.Vertici[1] = {x0, 0};
            z.Vertici[2] = {x0, 600};
            z.Vertici[3] = {x0 + l, 600};
            z.Vertici[4] = {x0 + l, 0};
            z.Spessore = t;
            z.Descrizione = "Zona " + std::to_string(p.NumZone);
        };
        // The zones share the edge x = 800: zone 1 covers x from 0 to 800 and zone 2 from 800 to
        // 1200, both with y from 0 to 600.
        zona(0, 800, 30);
        zona(800, 400, 20);
        // A 200 x 200 hole centred on (400, 300), wholly inside zone 1. The colour samples in the
        // axonometric test depend on these coordinates.
        TFORI& f = p.Fori[++p.NumFori];
        f.NumVertici = 4;
        f.Vertici[1] = {300, 200};
        f.Vertici[2] = {300, 400};
        f.Vertici[3] = {500, 400};
        f.Vertici[4] = {500, 200};
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {800.0, 0.0}, {0.0, 600.0}, {800.0, 600.0}, {1200.0, 300.0}})
            p.ElencoPilastri[++p.NumPilastri] = {x, y, 40, 40, 0, 0, 3e5, 300, 0, "P"};
        p.NumCondizioni = 1;
        p.NomiCondizioni[1] = "Permanenti";
        for (auto& c : p.CondizioniVisibili) c.fill(true);
        p.CarichiConcentrati.Voci[++p.CarichiConcentrati.Num] = {"Carico", 1000, 300, {-50, 0, 0}, 1};
        CaricoDistribuito& d = p.CarichiDistribuiti.Voci[++p.CarichiDistribuiti.Num];
        d = {"Zona uffici", 3, 3, {}, 1};
        d.Vertici[1] = {50, 50};
        d.Vertici[2] = {50, 150};
        d.Vertici[3] = {200, 100};
    }
    QImage Mostra() {
        finestra->resize(900, 700);
        finestra->show();
        // The picture is meaningful once the window is exposed and has its final size, so the zoom
        // comes after this wait. The repaint is immediate, and the copy stays as it is when the
        // store is drawn on later.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
        finestra->Zoomestensione1Click();
        finestra->PaintBox1->repaint();
        return finestra->PaintBox1->image().copy();
    }

    suite::test::CartellaProva cartella;
    std::filesystem::path vecchia;
    suite::test::RegistroMessaggi messaggi;
    ServiziWOLB servizi;
    ProgrammaWOLB programma;
    RisultatiVOMA risultati;
    EstremiRisultati estremi;
    std::unique_ptr<TfrmInputWOLB> finestra;
    std::unique_ptr<DisegniWOLB> disegni;
    std::unique_ptr<ModiInputWOLB> modi;
};

TEST_F(Disegno, ModesReachTheWindowsCursorAndMenus) {
    StatoModi& stato = disegni->Modi;
    // One label is toggled on first, so that the count of 0 below shows that entering the mode
    // clears the selection.
    CommutaSelezione(stato, SelEtichetteZone, 1);
    finestra->ImpostaModo(InputMode::SelectLabels);
    EXPECT_EQ(finestra->ModoInput(), InputMode::SelectLabels);
    EXPECT_EQ(stato.ModoInterazione, InputMode::SelectLabels);
    EXPECT_EQ(stato.NumSelezionati, 0);
    EXPECT_EQ(finestra->PaintBox1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(modi->Menu(), finestra->PopupMenu4);
    finestra->ImpostaModo(InputMode::LabelWindow);
    EXPECT_EQ(finestra->PaintBox1->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(modi->Menu(), nullptr);
    finestra->ImpostaModo(InputMode::Normal);
    EXPECT_EQ(finestra->PaintBox1->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(modi->Menu(), finestra->PopupMenu1);
}

TEST_F(Disegno, AxonometricSlabInTheMainWindow) {
    Progetto();
    const QImage immagine = Mostra();
    ASSERT_FALSE(immagine.isNull());
    // Zoom to extents: the window's box of the zones' projected corners, whose
    // diagonal sets the drawing sizes.
    double u1 = 1e300, v1 = 1e300, u2 = -1e300, v2 = -1e300;
    // The outer corners of both zones together are enough: the vertices at x = 800 lie on the
    // edges between them and cannot widen the box.
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {0.0, 600.0}, {1200.0, 600.0}, {1200.0, 0.0}}) {
        const suite::PointD q = disegni->Viste.ProiettaVista(x, y, 0);
        u1 = std::min(u1, q.x), u2 = std::max(u2, q.x), v1 = std::min(v1, q.y), v2 = std::max(v2, q.y);
    }
    // The large drawing size is a hundredth of the diagonal: a box 300 by 400 would give 500 / 100
    // = 5.
    EXPECT_NEAR(disegni->Viste.DimGraficaGrande(), std::hypot(u2 - u1, v2 - v1) / 100, 1e-9);
    EXPECT_NEAR(programma.disegno.FinestraInput[0], (u1 + u2) / 2, 1e-9);
    // A point of zone 1's top face shows the slab colour; the hole's centre does not.
    const auto pixel = [&](double x, double y, double z) {
        const suite::PointD p = disegni->Viste.ProiettaSchermo(x, y, z);
        return immagine.pixelColor(int(std::lround(p.x)), int(std::lround(p.y)));
    };
    // Labels may land anywhere on the face, and how much they cover depends on
    // the fonts installed: the colours are read over a grid of points, and a
    // label can take only a few of them.
    const QColor lastra(0xC0, 0xC0, 0xC0);
    // Share of slab-coloured pixels on a 9 x 9 grid, 81 points with both ends of each range
    // included. The height 15 is half of zone 1's thickness of 30.
    const auto quotaLastra = [&](double x1, double x2, double y1, double y2) {
        int punti = 0, grigi = 0;
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 8; ++j, ++punti)
                grigi += pixel(x1 + (x2 - x1) * i / 8, y1 + (y2 - y1) * j / 8, 15) == lastra;
        return double(grigi) / punti;
    };
    // The range stays 50 clear of the hole's edge at x = 500 and of the zone's edge at x = 800.
    // Above 0.75 means at least 61 of the 81 points.
    EXPECT_GT(quotaLastra(550, 750, 50, 550), 0.75);  // zone 1 beside the hole
    EXPECT_LT(quotaLastra(320, 480, 220, 380), 0.25);  // inside the hole
    // The condition legend sits in the drawing and is kept for hit tests.
    const Riquadro r = disegni->Piastra.RiquadroLegenda;
    // Right and bottom are exclusive, while a QRect built from two points includes both, hence the
    // - 1 on each below.
    EXPECT_GT(r.Destra, r.Sinistra);
    EXPECT_TRUE(immagine.rect().contains(QRect(QPoint(r.Sinistra, r.Alto), QPoint(r.Destra - 1, r.Basso - 1))));

    const char* casa = std::getenv("VUX_HOME");
    const std::filesystem::path png =
        std::filesystem::path(casa ? casa : std::filesystem::temp_directory_path().string()) / "wolb_piastra_assonometria.png";
    // The picture stays on disk after the test. Reading it back shows that the file written is a
    // valid image.
    ASSERT_TRUE(immagine.save(QString::fromStdString(png.string())));
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

TEST_F(Disegno, InvertingFiguresDrawnTwiceRestoreTheBackingStore) {
    Progetto();
    const QImage prima = Mostra();
    auto& grafici = finestra->Grafici();
    grafici.ApriGrafico(GraficoInput);
    SimboliWOLB& s = disegni->Simboli;
    // This points at the live store, while `prima` is a separate copy. Comparing the two images
    // compares their pixels.
    const QImage* store = &finestra->PaintBox1->image();
    s.DisegnaMirino(100, 100);
    EXPECT_NE(*store, prima);
    s.DisegnaMirino(100, 100);
    s.DisegnaFinestraZoom(0, 0, 700, 500);
    s.DisegnaFinestraZoom(0, 0, 700, 500);
    s.DisegnaFinestraSelezione(100, 100, 300, 500);
    s.DisegnaFinestraSelezione(100, 100, 300, 500);
    s.DisegnaQuadratoCattura(50, 200, 200);
    s.DisegnaQuadratoCattura(50, 200, 200);
    disegni->EvidenziaCaricoDistribuito(1, 30, -20);
    EXPECT_NE(*store, prima);
    disegni->EvidenziaCaricoDistribuito(1, 30, -20);
    // Without an outline for load 1's label the drag would have nothing to draw, and the check for
    // a change below would mean nothing.
    ASSERT_GT(disegni->Piastra.Sagome.Etichette[EtCarichiConcentrati][1].NumPunti, 0);
    disegni->DisegnaTrascinamento(SelEtichetteConcentrati, 1, 100, 50);
    EXPECT_NE(*store, prima);
    disegni->DisegnaTrascinamento(SelEtichetteConcentrati, 1, 100, 50);
    disegni->DisegnaTrascinamento(SelEtichetteConcentrati, 201, 100, 50);  // out of range: nothing
    // This call and the one above have no second drawing to undo them, so a pixel touched by
    // either would remain and fail the last comparison.
    disegni->DisegnaTrascinamento(99, 1, 100, 50);
    grafici.ConcludiGrafico();
    EXPECT_EQ(*store, prima);
}

}  // namespace
}  // namespace wolb
