// The input views drawn in the beam program's main window: the cross-section
// on screen, on the clipboard and on the printer; the static scheme framed on
// the model of the situation shown.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QPrinter>
#include <cmath>
#include <memory>

#include "kolv/geometry/ControllaAppoggi.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/project/KOLVProcFileJWX.h"
#include "tests/foundation/Supporto.h"
#include "tests/kolv/geometry/geometria_helpers.h"
#include "tests/kolv/gui/finestra_test.h"

namespace kolv {
namespace {

class DisegniTest : public test::FinestraInputTest {
protected:
    void SetUp() override {
        FinestraInputTest::SetUp();
        // A 30 x 60 beam 1000 long under a 100 x 10 slab, four strands, one
        // second-phase tendon and a bar group, seen at midspan after the cast.
        ProgettoKOLV& p = programma->progetto;
        test::SegmentoRettangolare(p, 1, 1, 0, 1000, 30, 60);
        test::Soletta(p);
        p.XTrattoGetto[1][1] = {0, 1000};
        p.NAppoggi = 2;
        p.XAppoggio[1] = 0, p.XAppoggio[2] = 1000;
        p.CalcestruzzoPref.E = 40000, p.CalcestruzzoGetto.E = 32000;
        MascheraTrefoli& m = p.MascheraTrefoliPref[1];
        m.NLivelliMaschera = 1, m.NForiLivello[1] = 4, m.YLivello[1] = 5, m.ChiusuraMaschera = 3;
        for (int j = 1; j <= 4; ++j) m.XForo[1][j] = -12 + 6 * (j - 1);
        p.NGruppiTrefoli[1] = 1;
        p.GruppoTrefoli[1][1].StrandType = "0.6\"";
        p.GruppoTrefoli[1][1].Area = 1.39;
        for (int j = 1; j <= 4; ++j) p.LivelliTrefoli[1].Occupazione[1][j] = 1;
        p.NCaviB = 1;
        p.TracciatoCavoB[1].N = 2;
        p.TracciatoCavoB[1].Points[1] = {0, 0, 20};
        p.TracciatoCavoB[1].Points[2] = {1000, 0, 20};
        p.CavoB[1].Strands = 7, p.CavoB[1].Area = 1.39, p.CavoB[1].DuctDiameter = 8;
        p.NBarreLongPref[1] = 1;
        p.BarraLongPref[1][1] = {"Correnti", 2, 16, 0, 0, 1, 3, 0, 55, false};
        p.NZoneStaffePref[1] = 1;
        ZonaStaffe& zona = p.ZonaStaffePref[1][1];
        zona.StartRef = 1, zona.EndRef = 1, zona.EndDistance = 200, zona.Spacing = 10, zona.Roles = 1;
        zona.Symmetric = true;
        p.AscissaSezioneTrasversale = 500;
        programma->stato.IstanteVisualizzato = 6;
        ControllaAppoggi(*programma);
        finestra->ComponiVisteSezione(true, true);
    }
    /// Prints through the menu item to a PDF file of that name; its size.
    qint64 StampaPdf(const char* voce, const std::string& nome) {
        const QString pdf = QString::fromStdString((cartella.Percorso() / nome).string());
        QPrinter* usata = nullptr;
        finestra->DispositiviGrafici().printerDialog = [pdf, &usata](QPrinter& stampante) {
            stampante.setOutputFormat(QPrinter::PdfFormat);
            stampante.setOutputFileName(pdf);
            usata = &stampante;
            return true;
        };
        Comando(voce);
        TitoloStampa = usata ? usata->docName().toStdString() : std::string();
        return QFileInfo(pdf).size();
    }
    /// The job title of the last print.
    std::string TitoloStampa;
    /// Copies the active view to the clipboard; the SVG picture.
    QString CopiaSvg() {
        QApplication::clipboard()->clear();
        Comando("Copiagrafico1");
        const QMimeData* dati = QApplication::clipboard()->mimeData();
        return dati && dati->hasFormat("image/svg+xml") ? QString::fromUtf8(dati->data("image/svg+xml")) : QString();
    }
};

TEST_F(DisegniTest, CrossSectionIsPaintedInItsPaneAndSavedAsAPicture) {
    programma->stato.VistaAttiva = 2;
    Comando("ZoomEstensione1");
    const QImage immagine = finestra->PaintBox2->grab().toImage();
    ASSERT_FALSE(immagine.isNull());
    immagine.save(SUITE_BIN_DIR "/../tests/kolv_vista_trasversale.png");
    // Far more than the background and the title box: outline, hatches,
    // strands, tendon and labels.
    const QRgb sfondo = immagine.pixel(immagine.width() / 2, immagine.height() - 2);
    int diversi = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x) diversi += immagine.pixel(x, y) != sfondo;
    EXPECT_GT(diversi, immagine.width() * immagine.height() / 20);
    // The labels the paint left for picking.
    EXPECT_GT(finestra->Etichette.Input.GruppiTrefoli[1].N, 0);
    EXPECT_GT(finestra->Etichette.Input.Cavi[1].N, 0);
    EXPECT_GT(finestra->Etichette.Input.BarrePrefSezione[CodificaIndiceBarra(1, 1)].N, 0);
}

TEST_F(DisegniTest, CopyAndPrintOfTheCrossSection) {
    programma->stato.VistaAttiva = 2;
    Comando("ZoomEstensione1");
    const QString svg = CopiaSvg();
    EXPECT_TRUE(svg.contains("sezione X=500.00"));
    EXPECT_TRUE(svg.contains("Trave + getto:"));
    EXPECT_TRUE(svg.contains("m=0.8000"));
    // The clipboard picture carries the heading.
    EXPECT_TRUE(svg.contains("senza titoli"));
    EXPECT_GT(StampaPdf("Stampasezionetrasv1", "sezione.pdf"), 1000);
}

// Each view's print job is named after the view, a section with where it
// cuts in the lengths' decimals.
TEST_F(DisegniTest, PrintsAreTitledAfterTheirView) {
    ProgettoKOLV& p = programma->progetto;
    p.AscissaSezioneTrasversale = 437.25;
    p.PosizioneSezioneLongitudinale = -12.5;
    programma->impostazioni.OpzioniMiscellanea.DecimaliLunghezze = 3;
    finestra->ComponiVisteSezione(true, true);
    const struct {
        const char* voce;
        std::string titolo;
    } casi[] = {
        {"Stampasezionetrasv1", "Sezione trasversale X=437.250"},
        {"Stampasezionelongit1", "Sezione longitudinale Y=-12.500"},
        {"Stampamodellodicalcolo1", "Schema di calcolo"},
    };
    for (const auto& c : casi) {
        StampaPdf(c.voce, std::string(c.voce) + ".pdf");
        EXPECT_EQ(TitoloStampa, c.titolo) << c.voce;
    }
}

TEST_F(DisegniTest, LongitudinalViewIsPaintedCopiedAndPrinted) {
    ProgettoKOLV& p = programma->progetto;
    p.NomeAppoggio[1] = "Spalla A", p.NomeAppoggio[2] = "Spalla B";
    // The plane across the beam's axis: strands and the tendon at y' >= 0.
    p.PosizioneSezioneLongitudinale = 0;
    finestra->ComponiVisteSezione(true, true);
    programma->stato.VistaAttiva = 1;
    Comando("ZoomEstensione1");
    const QImage immagine = finestra->PaintBox1->grab().toImage();
    ASSERT_FALSE(immagine.isNull());
    immagine.save(SUITE_BIN_DIR "/../tests/kolv_vista_longitudinale.png");
    ASSERT_EQ(finestra->ContorniCavi.B.size(), 2u);
    EXPECT_EQ(finestra->ContorniCavi.B[1].X.size(), 2u * 2 + 9);
    EXPECT_GT(finestra->Marcatori[1].Destra, finestra->Marcatori[1].Sinistra);
    EXPECT_GT(finestra->Etichette.Input.BarrePrefLongitudinale[CodificaIndiceBarra(1, 1)].N, 0);

    const QString svg = CopiaSvg();
    EXPECT_TRUE(svg.contains("sezione Y=0.00"));
    EXPECT_TRUE(svg.contains("2Ø10/10"));
    // The support names need a device below 10: not on the clipboard.
    EXPECT_FALSE(svg.contains("Spalla A"));
    EXPECT_GT(StampaPdf("Stampasezionelongit1", "longitudinale.pdf"), 1000);
}

TEST_F(DisegniTest, StaticSchemeIsFramedOnTheModelOfTheSituationShown) {
    TdatiGOLP& fase2 = programma->modelli.ModelloFase2;
    fase2.NNodi = 2;
    fase2.XNodo[1] = -100, fase2.YNodo[1] = 0;
    fase2.XNodo[2] = 1100, fase2.YNodo[2] = 0;
    programma->stato.VistaAttiva = 3;
    Comando("ZoomEstensione1");
    const FinestraVista& f = finestra->StatoViste.Finestra[3];
    EXPECT_DOUBLE_EQ(f.width, 1200);
    EXPECT_DOUBLE_EQ(f.cx, 500);
    EXPECT_DOUBLE_EQ(f.height, 70);
    const double s = std::hypot(1200, 70) / 200;
    EXPECT_DOUBLE_EQ(fase2.DimensioneNodi, s / 2);
    EXPECT_DOUBLE_EQ(fase2.AltezzaTestoQuote, s);
    EXPECT_DOUBLE_EQ(fase2.DimensioneCarichi, 2 * s);
    EXPECT_DOUBLE_EQ(fase2.DimensioneSimboli, 2 * s);
    EXPECT_EQ(finestra->ModelloSchema().NNodi, 2);

    // In phase 1 the model of the cast of the slab of the beam shown: its own
    // switches, and the phase change frames the scheme on it.
    programma->progetto.IstanteFase1Visualizzato = 4;
    Comando("VisualizzaFase11");
    EXPECT_EQ(finestra->ModelloSchema().NNodi, 0);
    const bool prima = programma->modelli.ModelliGettoSoletta[1].OpzioniDisegno[0];
    Comando("Etichettenodi1");
    EXPECT_NE(programma->modelli.ModelliGettoSoletta[1].OpzioniDisegno[0], prima);
    EXPECT_TRUE(fase2.OpzioniDisegno[0]);
}

TEST_F(DisegniTest, ASavedProjectDrawsInEveryView) {
    *programma = ProgrammaKOLV{};
    suite::test::AzzeraImpostazioni();
    ASSERT_TRUE(LeggiProgettoJWX(*programma, std::string(SUITE_SOURCE_DIR) + "/tests/kolv/project/data/ponte.JWX"));
    ProgettoKOLV& p = programma->progetto;
    p.MostraSchemaStatico = true;
    ControllaAppoggi(*programma);
    p.AscissaSezioneTrasversale = (p.EstensioniModello[EstMinX] + p.EstensioniModello[EstMaxX]) / 2;
    finestra->DisponiPannelli();
    finestra->ComponiVisteSezione(true, true);
    for (int v = 1; v <= 3; ++v) {
        programma->stato.VistaAttiva = v;
        Comando("ZoomEstensione1");
    }
    QApplication::processEvents();
    const std::array<suite::GraphView*, 3> viste{finestra->PaintBox1, finestra->PaintBox2, finestra->PaintBox3};
    for (int v = 1; v <= 3; ++v) {
        const QImage immagine = viste[static_cast<std::size_t>(v) - 1]->grab().toImage();
        ASSERT_FALSE(immagine.isNull()) << v;
        immagine.save(QString(SUITE_BIN_DIR "/../tests/kolv_ponte_vista%1.png").arg(v));
        const QRgb sfondo = immagine.pixel(immagine.width() / 2, immagine.height() - 2);
        int diversi = 0;
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x) diversi += immagine.pixel(x, y) != sfondo;
        EXPECT_GT(diversi, 200) << v;
    }
}

TEST_F(DisegniTest, TheSectionsHatchesAreDrawnPlainAfterMarksOverTheView) {
    // The cross-section view with the bar selection on: the aperture that
    // follows the mouse is an exclusive-or mark. The picture drawn after it
    // (a delete, a move, a bar's properties repaint the view) shows the
    // hatches as before, not inverted into a black fill.
    *programma = ProgrammaKOLV{};
    suite::test::AzzeraImpostazioni();
    ASSERT_TRUE(LeggiProgettoJWX(*programma, std::string(SUITE_SOURCE_DIR) + "/tests/kolv/project/data/ponte.JWX"));
    ProgettoKOLV& p = programma->progetto;
    ControllaAppoggi(*programma);
    p.AscissaSezioneTrasversale = (p.EstensioniModello[EstMinX] + p.EstensioniModello[EstMaxX]) / 2;
    finestra->DisponiPannelli();
    finestra->ComponiVisteSezione(true, true);
    programma->stato.VistaAttiva = 2;
    Comando("ZoomEstensione1");
    suite::GraphView& vista = *finestra->PaintBox2;
    const auto neri = [&vista] {
        vista.invalidate();
        vista.repaint();
        const QImage& im = vista.image();
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) n += im.pixelColor(x, y) == QColor(0, 0, 0);
        return n;
    };
    const int prima = neri();
    Comando("Selezionaarmaturalenta3");
    ASSERT_EQ(finestra->Strumenti.StrumentoCorrente, 5);
    const QPoint centro(vista.width() / 2, vista.height() / 2);
    QMouseEvent mossa(QEvent::MouseMove, QPointF(centro), vista.mapToGlobal(QPointF(centro)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&vista, &mossa);
    // The aperture drawn again over the picture adds its outline at most.
    const int lato = static_cast<int>(4 * programma->impostazioni.DimensioneMirino + 8);
    EXPECT_LE(neri(), prima + 4 * lato);
    Comando("Annulla3");
    EXPECT_LE(neri(), prima + 4 * lato);
}

}  // namespace
}  // namespace kolv
