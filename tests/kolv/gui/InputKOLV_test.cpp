// The beam program's main window on the offscreen platform.
#include "kolv/gui/InputKOLV.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>

#include "../input/kolv_input_helpers.h"
#include "foundation/GeneralProc.h"
#include "foundation/Unita.h"
#include "foundation/gui/Bozza.h"
#include "kolv/gui/ImmaginiKOLV.h"
#include "kolv/gui/PulsanteKOLV.h"
#include "kolv/gui/Sposta.h"
#include "kolv/gui/StatusBarKOLV.h"
#include "kolv/project/KOLVProcUnita.h"
#include "tests/foundation/Supporto.h"
#include "tests/kolv/geometry/geometria_helpers.h"
#include "tests/kolv/gui/inquadratura.h"
#include "tests/support/DialogoFile.h"
#include "tests/support/Grabs.h"
#include "tests/support/ServiziQtAssenti.h"

namespace kolv {
namespace {

using suite::test::CartellaTemporanea;
using suite::test::MessaggiRegistrati;

// One precast beam 1000 cm long, a 30 x 60 cm rectangle, cut at midspan.
void TraveDieciMetri(ProgettoKOLV& p) {
    test::SegmentoRettangolare(p, 1, 1, 0, 1000, 30, 60);
    p.XInizioPref[1] = 0;
    p.LunghezzaPref[1] = 1000;
    p.AscissaSezioneTrasversale = 500;
    p.PosizioneSezioneLongitudinale = 0;
}

class FinestraTest : public ::testing::Test {
protected:
    void Crea(const std::vector<std::string>& argomenti) {
        suite::test::AzzeraImpostazioni();
        programma = std::make_unique<ProgrammaKOLV>();
        servizi = file.Servizi();
        finestra = std::make_unique<TfrmInputKOLV>(*programma, servizi, argomenti);
        dialogoFile = finestra->ScegliFile;
        finestra->ScegliFile = [this](bool, const std::string&) { return sceltaFile; };
        finestra->show();
        // After the first showing, which places the window as the settings say.
        finestra->resize(1100, 720);
        QApplication::processEvents();
    }
    void TearDown() override {
        if (finestra) finestra->hide();
        finestra.reset();
        suite::Impostazioni().MostraIdTesti = false;
    }
    QAction* Voce(const char* nome) { return finestra->Voce(nome); }

    CartellaTemporanea cartella;
    MessaggiRegistrati messaggi;
    std::unique_ptr<ProgrammaKOLV> programma;
    test::FileInMemoria file;
    ServiziKOLV servizi;
    std::unique_ptr<TfrmInputKOLV> finestra;
    std::string sceltaFile;
    decltype(TfrmInputKOLV::ScegliFile) dialogoFile;  // the program's own file dialog
};

TEST_F(FinestraTest, MainWindowShowsTheProjectFileAndTheMessages) {
    Crea({"kolv"});
    programma->progetto.NPref = 1;
    programma->progetto.NGetti = 1;
    const std::string progetto = "/home/ingegnere/progetti/2024/viadotto-nord/campata-3.JWX";
    programma->stato.NomeFileProgetto = progetto;
    finestra->AbilitaMenu(true);
    finestra->AggiornaBarraStato();
    finestra->MostraMessaggi({"Messaggio di prova 1", "Messaggio di prova 2"});
    QApplication::processEvents();
    EXPECT_GE(finestra->width(), 1000);
    // The status bar names the data file beside the project, shortened in its
    // middle only when the panel is too narrow for it.
    const std::string barra = finestra->StatusBar1->Barra.Testi[0];
    ASSERT_GE(barra.size(), 17u);
    EXPECT_EQ(barra.substr(barra.size() - 17), "campata-3.JWX.KQV");
    EXPECT_EQ(barra.substr(0, 6), "/home/");
    // The message panel lists both messages under their count.
    EXPECT_TRUE(finestra->Panel10->isVisible());
    ASSERT_EQ(finestra->ListBox1->count(), 2);
    EXPECT_EQ(finestra->ListBox1->item(0)->text(), QString("Messaggio di prova 1"));
    EXPECT_EQ(finestra->ListBox1->item(1)->text(), QString("Messaggio di prova 2"));
    EXPECT_EQ(finestra->Label1->text(), QString("2 messaggi"));
    suite::test::SaveGrab(finestra.get(), "kolv", "main_window");
}

/// Counts the paint events a widget receives.
class ContaDisegni : public QObject {
public:
    explicit ContaDisegni(QWidget& w) { w.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) ++Disegni;
        return false;
    }
    int Disegni = 0;
};

TEST_F(FinestraTest, ProgressRepaintsTheCalculationPanelAtOnceWhenItsPictureChanges) {
    Crea({"kolv"});
    QApplication::processEvents();
    ContaDisegni barra(*finestra->StatusBar1);
    // The indicator shows frame round(elapsed / 0.864 s) mod 9 + 1; the clock
    // is set in the middle of a frame's time, far from its change.
    const std::chrono::microseconds periodo(864000);
    programma->stato.CalcoloInCorso = true;
    finestra->InizioCalcolo = std::chrono::steady_clock::now() - 3 * periodo;
    // No event loop runs between the calls, as during a calculation.
    finestra->MostraAvanzamento();
    EXPECT_EQ(barra.Disegni, 1);
    EXPECT_EQ(finestra->FotogrammaDisegnato, 4);
    // The engine asks at every section: the same picture is not painted again.
    for (int i = 0; i < 5000; ++i) finestra->MostraAvanzamento();
    EXPECT_LE(barra.Disegni, 2);
    const int primi = barra.Disegni;
    // A frame's time later the next picture is painted at the next call.
    finestra->InizioCalcolo -= periodo;
    finestra->MostraAvanzamento();
    EXPECT_EQ(barra.Disegni, primi + 1);
    EXPECT_EQ(finestra->FotogrammaDisegnato, 5);
    // After nine frames the ring starts again.
    finestra->InizioCalcolo -= 8 * periodo;
    finestra->MostraAvanzamento();
    EXPECT_EQ(finestra->FotogrammaDisegnato, 4);
    // The end of the calculation brings the idle picture back.
    programma->stato.CalcoloInCorso = false;
    finestra->MostraAvanzamento();
    EXPECT_EQ(barra.Disegni, primi + 3);
    EXPECT_EQ(finestra->FotogrammaDisegnato, 0);
}

TEST_F(FinestraTest, CaptionsMenusAndButtonsAtStart) {
    Crea({"kolv"});
    EXPECT_EQ(finestra->windowTitle(), QString(" KOLV ed. 9.4 - 02/2019 - precompressione"));
    EXPECT_EQ(Voce("Grafico1")->text(), QString("&File"));
    EXPECT_EQ(Voce("Carica1")->text(), QString("&Carica ..."));
    EXPECT_EQ(Voce("Denominazioneappoggi1")->text(), QString("Vincoli d&ella trave ..."));
    EXPECT_EQ(Voce("Esportamodello1")->text(), QString("Esporta modello di calcolo (GOLP)"));
    EXPECT_FALSE(Voce("Scaricanuovarevisione1")->isVisible());
    EXPECT_FALSE(Voce("SLUPTGEO1")->isVisible());
    EXPECT_EQ(Voce("Verifica2")->shortcut(), QKeySequence("F3"));
    // Hints of the image buttons: the command's caption without "&".
    EXPECT_EQ(finestra->Pulsante(8, 1)->toolTip(), QString("Carica ... (Ap)"));
    EXPECT_EQ(finestra->Pulsante(5, 3)->toolTip(), QString("Armatura lenta longitudinale prefabbricati (L)"));
    // A default project has no beams: their groups are off, File buttons on.
    EXPECT_EQ(finestra->Pulsante(5, 1)->Stato(), 0);
    EXPECT_EQ(finestra->Pulsante(8, 2)->Stato(), 2);
    EXPECT_TRUE(finestra->Pulsante(8, 2)->isEnabled());
    EXPECT_FALSE(finestra->Panel10->isVisible());
    EXPECT_EQ(finestra->StatusBar1->Barra.Testi[0], "");
}

// Each tool button shows a picture of its own, greyed when disabled; its
// letters remain its accessible name and are shown in its hint.
TEST_F(FinestraTest, EveryToolButtonShowsItsOwnPictureAndKeepsItsLetters) {
    Crea({"kolv"});
    std::vector<QImage> viste;
    int pulsanti = 0;
    for (int g = 1; g <= 9; ++g) {
        for (int b = 1; PulsanteKOLV* p = finestra->Pulsante(g, b); ++b) {
            ++pulsanti;
            SCOPED_TRACE(p->objectName().toStdString());
            ASSERT_FALSE(p->accessibleName().isEmpty());
            EXPECT_TRUE(p->toolTip().endsWith(" (" + p->accessibleName() + ")")) << p->toolTip().toStdString();
            p->ImpostaStato(2);
            const QImage normale = p->Immagine().toImage().convertToFormat(QImage::Format_ARGB32);
            p->ImpostaStato(0);
            const QImage grigia = p->Immagine().toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(normale.isNull());
            ASSERT_FALSE(grigia.isNull());
            int pieni = 0, colorati = 0;
            for (int y = 0; y < grigia.height(); ++y)
                for (int x = 0; x < grigia.width(); ++x) {
                    const QRgb n = normale.pixel(x, y), d = grigia.pixel(x, y);
                    if (qAlpha(n) > 128) ++pieni;
                    // Disabled pictures keep every shape, grey and lighter
                    // (edge pixels, nearly transparent, lose their precision).
                    EXPECT_EQ(qAlpha(n), qAlpha(d));
                    if (qAlpha(d) > 64) {
                        if (std::max({qRed(d), qGreen(d), qBlue(d)}) - std::min({qRed(d), qGreen(d), qBlue(d)}) > 2)
                            ++colorati;
                        EXPECT_GE(qGray(d), 150);
                    }
                }
            EXPECT_GT(pieni, normale.width() * normale.height() / 10);
            EXPECT_EQ(colorati, 0);
            for (const QImage& altra : viste) EXPECT_NE(altra, normale);
            viste.push_back(normale);
        }
    }
    EXPECT_EQ(pulsanti, 41);
    // The phase button's second look is the other phase.
    PulsanteKOLV* fase = finestra->Pulsante(6, 1);
    fase->ImpostaStato(2);
    const QImage prima = fase->Immagine().toImage();
    fase->ImpostaStato(3);
    EXPECT_NE(fase->Immagine().toImage(), prima);
    EXPECT_EQ(fase->accessibleName(), "F2");
    EXPECT_EQ(fase->toolTip(), "Fase visualizzata (F2)");
}

// The pictures drawn at build time are those the SVG files draw, at the
// buttons' size; other sizes are drawn from the files.
TEST(ImmaginiPronte, AreTheSvgFilesDrawnAtTheButtonsSize) {
    ASSERT_EQ(LatoImmaginiPronte, PulsanteKOLV::LatoImmagine);
    int n = 0;
    for (const ImmaginePronta* i = ImmaginiPronte; i->nome; ++i, ++n) {
        SCOPED_TRACE(i->nome);
        const QString percorso = PercorsoImmagineComando(QString::fromLatin1(i->nome));
        ASSERT_FALSE(percorso.isEmpty());
        QSvgRenderer svg(percorso);
        QImage attesa(LatoImmaginiPronte, LatoImmaginiPronte, QImage::Format_ARGB32_Premultiplied);
        attesa.fill(Qt::transparent);
        QPainter p(&attesa);
        svg.render(&p);
        p.end();
        const auto Immagine = [&](int lato) {
            return ImmagineComando(percorso, lato, 1, false).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        EXPECT_EQ(Immagine(LatoImmaginiPronte), attesa.convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(Immagine(LatoImmaginiPronte * 2).size(), QSize(LatoImmaginiPronte * 2, LatoImmaginiPronte * 2));
    }
    // Every picture of the main window's buttons; those with text are drawn
    // at run time, with the fonts of the machine.
    EXPECT_GE(n, 41);
}

// Without the module of Qt's services the pictures drawn at build time still
// show; a size drawn from the files gives an empty picture, not a failure.
TEST(ImmaginiPronte, WithoutTheModuleOnlyTheButtonsSizeHasPictures) {
    suite::test::ServiziQtAssenti assenti;
    const QString percorso = PercorsoImmagineComando(QString::fromLatin1(ImmaginiPronte->nome));
    ASSERT_FALSE(percorso.isEmpty());
    EXPECT_FALSE(ImmagineComando(percorso, LatoImmaginiPronte, 1, false).isNull());
    EXPECT_FALSE(ImmagineComando(percorso, LatoImmaginiPronte, 1, true).isNull());
    EXPECT_TRUE(ImmagineComando(percorso, 27, 1, false).isNull());
    EXPECT_TRUE(ImmagineComando(percorso, 27, 1.5, true).isNull());
}

// The move and properties dialogs are not part of the first picture: they are
// made when first needed, or all at once when the construction is completed
// (the program does so right after its first paint).
TEST_F(FinestraTest, TheViewsDialogsAreMadeWhenFirstNeeded) {
    Crea({"kolv"});
    EXPECT_EQ(finestra->frmSposta, nullptr);
    EXPECT_EQ(finestra->frmPropPostB, nullptr);
    EXPECT_EQ(finestra->frmPropLong, nullptr);
    // Closing a dialog that was never made makes none.
    finestra->ChiudiProprietaCavo();
    EXPECT_EQ(finestra->frmPropPostB, nullptr);
    // A drag writes its displacement into the move dialog, made for it.
    finestra->ScriviSposta(12, 0);
    ASSERT_NE(finestra->frmSposta, nullptr);
    EXPECT_EQ(finestra->frmSposta->Edit1->text(), "12");
    EXPECT_FALSE(finestra->frmSposta->isVisible());
    TfrmSposta* sposta = finestra->frmSposta;
    finestra->CompletaCostruzione();
    finestra->CompletaCostruzione();
    EXPECT_EQ(finestra->frmSposta, sposta);
    EXPECT_NE(finestra->frmPropPostB, nullptr);
    EXPECT_NE(finestra->frmPropLong, nullptr);
}

// Alt+letter of every menu reaches one item: no two items of one menu (hidden
// ones included, as the rules show them in some projects) share a letter.
class Acceleratori : public FinestraTest, public ::testing::WithParamInterface<const char*> {};

void RaccogliMenu(QMenu* menu, std::vector<QMenu*>& menu_) {
    menu_.push_back(menu);
    for (QAction* a : menu->actions())
        if (a->menu()) RaccogliMenu(a->menu(), menu_);
}

TEST_P(Acceleratori, NoTwoItemsOfOneMenuShareALetter) {
    servizi.AvvioCollegato = [](ProgrammaKOLV&) {};
    Crea({"kolv", GetParam()});
    std::vector<QMenu*> menu;
    std::vector<QList<QAction*>> gruppi{finestra->menuBar()->actions()};
    for (QAction* a : finestra->menuBar()->actions()) RaccogliMenu(a->menu(), menu);
    for (QMenu* m : finestra->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        if (m->objectName().startsWith("PopupMenu")) menu.push_back(m);
    for (QMenu* m : menu) gruppi.push_back(m->actions());
    ASSERT_GT(menu.size(), 20u);
    for (const QList<QAction*>& voci : gruppi) {
        std::map<QKeySequence, QString> lettere;
        for (QAction* a : voci) {
            const QKeySequence tasto = QKeySequence::mnemonic(a->text());
            if (tasto.isEmpty()) continue;
            const auto [posto, nuovo] = lettere.emplace(tasto, a->text());
            EXPECT_TRUE(nuovo) << a->text().toStdString() << " and " << posto->second.toStdString() << " share "
                               << tasto.toString().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modi, Acceleratori, ::testing::Values("FDT", "123P"));

TEST_F(FinestraTest, LinkedModeHidesTheFileCommands) {
    servizi.AvvioCollegato = [](ProgrammaKOLV&) {};
    Crea({"kolv", "123P"});
    EXPECT_TRUE(programma->stato.ModoCollegato);
    EXPECT_EQ(Voce("Grafico1")->text(), QString("&Grafico"));
    EXPECT_FALSE(Voce("Salva1")->isVisible());
    EXPECT_FALSE(finestra->Pannello("Panel2")->isVisible());
    EXPECT_FALSE(finestra->Pannello("Panel17")->isVisible());
    EXPECT_EQ(finestra->Pannello("Panel5")->width(), 80);
}

TEST_F(FinestraTest, LinkedCloseBoxOnlyHidesUntilTheHostAllowsTheClose) {
    servizi.AvvioCollegato = [](ProgrammaKOLV&) {};
    Crea({"kolv", "123P"});
    int uscita = 0, fine = 0;
    finestra->ChiudiFinestreUscita = [&uscita] { ++uscita; };
    finestra->FineProgramma = [&fine] { ++fine; };
    programma->stato.DatiSalvati = false;
    messaggi.testi.clear();  // the start found no settings file

    EXPECT_FALSE(finestra->close());
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_EQ(uscita, 1);
    EXPECT_TRUE(messaggi.testi.empty());  // no question about unsaved data
    EXPECT_FALSE(std::filesystem::exists("KOLV.INI"));
    EXPECT_EQ(fine, 0);

    finestra->show();
    programma->stato.ChiusuraConsentita = true;  // the host's close command
    EXPECT_TRUE(finestra->close());
    EXPECT_TRUE(std::filesystem::exists("KOLV.INI"));
    EXPECT_EQ(fine, 1);
}

TEST_F(FinestraTest, FirstShowingGivesTheSecondPhaseModelItsElements) {
    suite::test::AzzeraImpostazioni();
    programma = std::make_unique<ProgrammaKOLV>();
    servizi = file.Servizi();
    finestra = std::make_unique<TfrmInputKOLV>(*programma, servizi, std::vector<std::string>{"kolv"});
    // Two spans and a vertical link: the link is no element.
    TdatiGOLP& t = programma->modelli.ModelloFase2;
    t.NNodi = 4;
    const double xy[4][2] = {{0, 0}, {500, 0}, {1000, 0}, {500, -40}};
    for (int n = 1; n <= 4; ++n) {
        t.XNodo[n] = xy[n - 1][0];
        t.YNodo[n] = xy[n - 1][1];
    }
    t.NAste = 3;
    const int aste[3][2] = {{1, 2}, {4, 2}, {2, 3}};
    for (int m = 1; m <= 3; ++m) {
        t.NodoI[m] = aste[m - 1][0];
        t.NodoJ[m] = aste[m - 1][1];
    }
    finestra->show();
    QApplication::processEvents();
    EXPECT_EQ(t.NCampate, 2);
    EXPECT_EQ(t.NodoInizCampata[2], 2);
}

TEST_F(FinestraTest, FirstShowingComposesTheSectionWhichFollowsTheUnits) {
    suite::test::AzzeraImpostazioni();
    programma = std::make_unique<ProgrammaKOLV>();
    servizi = file.Servizi();
    finestra = std::make_unique<TfrmInputKOLV>(*programma, servizi, std::vector<std::string>{"kolv"});
    ProgettoKOLV& p = programma->progetto;
    TraveDieciMetri(p);
    finestra->show();
    QApplication::processEvents();
    const VisteSezioneKOLV& viste = finestra->VisteSezione();
    ASSERT_EQ(viste.Sezione.NVerticiSezione, 4);
    EXPECT_EQ(viste.Sezione.TraveCorrente, 1);
    EXPECT_EQ(viste.Contorni.Pref[1][1].N, 4);  // the half at Y < 0
    EXPECT_EQ(viste.Contorni.Pref[1][1].Y[3], 0);
    // cm -> m, as a change of units runs the registered conversions.
    suite::Impostazioni().FattoriUnita[suite::Lunghezza] = 0.01;
    ConvertiUnitaDerivati(*programma);
    EXPECT_DOUBLE_EQ(viste.Sezione.ZSezione[2], 0.6);
    EXPECT_DOUBLE_EQ(viste.Contorni.Pref[1][1].Y[1], -0.15);
    suite::Impostazioni().FattoriUnita[suite::Lunghezza] = 1;
}

TEST_F(FinestraTest, ChangingTheLengthUnitKeepsWhatEachViewFrames) {
    Crea({"kolv"});
    // Metres next to the base centimetres in the units dialog.
    auto& lunghezze = suite::Impostazioni().Unita[suite::Lunghezza];
    lunghezze.N += 1;
    const int metri = lunghezze.N;
    lunghezze.Nomi[static_cast<std::size_t>(metri)] = "m";
    lunghezze.Fattori[static_cast<std::size_t>(metri)] = 0.01;
    ProgettoKOLV& p = programma->progetto;
    TraveDieciMetri(p);
    auto& e = p.EstensioniModello;
    e[EstMinX] = 0, e[EstMaxX] = 1000, e[EstMinY] = -15, e[EstMaxY] = 15, e[EstMinZ] = 0, e[EstMaxZ] = 60;
    finestra->AbilitaMenu(true);
    for (int v = 1; v <= 3; ++v) finestra->CalcolaEstensioneVista(v);
    // A zoom in on the longitudinal view files its framing in the history.
    programma->stato.VistaAttiva = 1;
    Voce("ZoomIn1")->trigger();
    const auto prima = finestra->StatoViste.Finestra;
    const auto simboliPrima = finestra->StatoViste.DimensioniSimboli;
    ASSERT_GT(prima[1].width, 900.0);  // the 10 m beam fills the view, in cm
    ASSERT_GT(prima[2].width, 25.0);   // and so does its 30 cm wide section

    QTimer::singleShot(0, [metri] {
        auto* dialogo = QApplication::activeModalWidget();
        ASSERT_NE(dialogo, nullptr);
        auto* m = dialogo->findChild<QRadioButton*>(QString("RadioButton0_%1").arg(metri + 1));
        ASSERT_NE(m, nullptr);
        QTest::mouseClick(m, Qt::LeftButton);
        QTest::mouseClick(dialogo->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    });
    Voce("Unitdimisura1")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(suite::Impostazioni().NomiUnita[suite::Lunghezza], "m");
    ASSERT_DOUBLE_EQ(p.LunghezzaPref[1], 10.0);

    // Every window is the same region of the beam, now in metres.
    for (int v = 1; v <= 3; ++v) {
        const auto i = static_cast<std::size_t>(v);
        const FinestraVista& f = finestra->StatoViste.Finestra[i];
        SCOPED_TRACE(v);
        EXPECT_NEAR(f.cx, prima[i].cx / 100, 1e-9 * prima[i].width);
        EXPECT_NEAR(f.cy, prima[i].cy / 100, 1e-9 * prima[i].width);
        EXPECT_NEAR(f.width, prima[i].width / 100, 1e-9 * prima[i].width);
        EXPECT_NEAR(f.height, prima[i].height / 100, 1e-9 * prima[i].height);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(finestra->StatoViste.DimensioniSimboli[i][k], simboliPrima[i][k] / 100,
                        1e-9 * simboliPrima[i][k]);
    }
    // Zoom previous goes back to the framing before the zoom in, in metres too.
    const FinestraVista ingrandita = finestra->StatoViste.Finestra[1];
    Voce("ZoomPrecedente1")->trigger();
    EXPECT_NEAR(finestra->StatoViste.Finestra[1].width, ingrandita.width * 1.1, 1e-9 * ingrandita.width);
    EXPECT_NEAR(finestra->StatoViste.Finestra[1].cx, ingrandita.cx, 1e-9 * ingrandita.width);
}

TEST_F(FinestraTest, TheLastVisibleViewCannotBeHidden) {
    Crea({"kolv"});
    ProgettoKOLV& p = programma->progetto;
    p.MostraVistaTrasversale = false;
    p.MostraSchemaStatico = false;
    p.MostraVistaLongitudinale = true;
    finestra->DisponiPannelli();
    finestra->Grafico1Click();
    EXPECT_FALSE(Voce("Sezionelongitudinale1")->isEnabled());
    EXPECT_TRUE(Voce("Sezionelongitudinale1")->isChecked());
    EXPECT_TRUE(Voce("Sezionetrasversale1")->isEnabled());
    EXPECT_TRUE(Voce("Schemastatico1")->isEnabled());
    finestra->Sezionelongitudinale1Click();
    EXPECT_TRUE(p.MostraVistaLongitudinale);

    Voce("Schemastatico1")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(p.MostraSchemaStatico);
    EXPECT_TRUE(finestra->PaintBox3->isVisible());
    finestra->Grafico1Click();
    EXPECT_TRUE(Voce("Sezionelongitudinale1")->isEnabled());
}

TEST_F(FinestraTest, OpenEditSaveReopenKeepsTheData) {
    Crea({"kolv"});
    sceltaFile = "job.JWX";
    Voce("Salvacome1")->trigger();
    EXPECT_EQ(programma->stato.NomeFileProgetto, "job.JWX");
    EXPECT_EQ(finestra->StatusBar1->Barra.Testi[0], "job.JWX.KQV");

    programma->progetto.TitoliLavoro[0] = "Cavalcavia";
    programma->progetto.PercentualeVistaTrasversale = 44;
    finestra->AggiornaGraficiInput(false, false, false, false);
    EXPECT_FALSE(programma->stato.DatiSalvati);
    Voce("Salva1")->trigger();
    EXPECT_TRUE(programma->stato.DatiSalvati);

    programma->progetto.TitoliLavoro[0] = "cambiato";
    programma->progetto.PercentualeVistaTrasversale = 10;
    programma->stato.DatiSalvati = true;
    Voce("Carica1")->trigger();
    EXPECT_EQ(programma->progetto.TitoliLavoro[0], "Cavalcavia");
    EXPECT_EQ(programma->progetto.PercentualeVistaTrasversale, 44);
    EXPECT_TRUE(programma->stato.DatiSalvati);
}

TEST_F(FinestraTest, FailedSaveShowsTheMessageAndKeepsDataUnsaved) {
    Crea({"kolv"});
    programma->stato.NomeFileProgetto = "job.JWX";
    programma->stato.DatiSalvati = false;
    file.ScrittureFallite = {"job.JWX"};
    messaggi.testi.clear();
    Voce("Salva1")->trigger();
    EXPECT_FALSE(programma->stato.DatiSalvati);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "KOLV - Errore di salvataggio dati nel file job.JWX");
}

TEST_F(FinestraTest, SaveWithoutANameAsksForOne) {
    Crea({"kolv"});
    sceltaFile = "";
    Voce("Salva1")->trigger();
    EXPECT_TRUE(file.Scritti.empty());
    sceltaFile = "nuovo.JWX";
    Voce("Salva1")->trigger();
    EXPECT_EQ(file.Scritti, (std::vector<std::string>{"nuovo.JWX", "nuovo.JWX.KQV"}));
}

TEST_F(FinestraTest, LongProjectPathIsShortenedWithTheFullNameInTheHint) {
    Crea({"kolv"});
    const std::string nome = "/home/ingegnere/progetti/2024/un/percorso/molto/lungo/davvero/trave.JWX";
    programma->stato.NomeFileProgetto = nome;
    finestra->resize(500, 600);
    QApplication::processEvents();
    finestra->AggiornaBarraStato();
    const std::string testo = finestra->StatusBar1->Barra.Testi[0];
    EXPECT_EQ(testo.substr(0, 10), "/home/....");
    EXPECT_EQ(testo.substr(testo.size() - 13), "trave.JWX.KQV");
    EXPECT_EQ(finestra->StatusBar1->toolTip().toStdString(), testo);
    finestra->StatusBar1MouseMove(2);
    EXPECT_EQ(finestra->StatusBar1->toolTip().toStdString(), nome + ".KQV");
}

TEST_F(FinestraTest, MessagePanelHiddenWhenEmpty) {
    Crea({"kolv"});
    finestra->MostraMessaggi({"a", "b", "c"});
    EXPECT_TRUE(finestra->Panel10->isVisible());
    EXPECT_EQ(finestra->ListBox1->count(), 3);
    EXPECT_EQ(finestra->Label1->text(), QString("3 messaggi"));
    EXPECT_GE(messaggi.bip, 1);
    finestra->SpeedButton1Click();
    EXPECT_FALSE(finestra->Panel10->isVisible());
    Voce("Messaggiderrore1")->trigger();
    EXPECT_TRUE(finestra->Panel10->isVisible());
    finestra->MostraMessaggi({});
    EXPECT_FALSE(finestra->Panel10->isVisible());
}

TEST_F(FinestraTest, TheViewMenuShowsWhetherThereAreMessagesAndWhetherTheirPaneIsOpen) {
    Crea({"kolv"});
    QMenu* vista = Voce("Vista1")->menu();
    const auto apri = [vista] {
        vista->popup(QPoint(0, 0));
        QApplication::processEvents();
        vista->close();
    };
    finestra->MostraMessaggi({"a", "b"});
    apri();
    EXPECT_TRUE(Voce("Messaggiderrore1")->isEnabled());
    EXPECT_TRUE(Voce("Messaggiderrore1")->isChecked());
    finestra->SpeedButton1Click();
    apri();
    EXPECT_TRUE(Voce("Messaggiderrore1")->isEnabled());
    EXPECT_FALSE(Voce("Messaggiderrore1")->isChecked());
    Voce("Messaggiderrore1")->trigger();
    EXPECT_TRUE(finestra->Panel10->isVisible());
    apri();
    EXPECT_TRUE(Voce("Messaggiderrore1")->isChecked());
    finestra->MostraMessaggi({});
    apri();
    EXPECT_FALSE(Voce("Messaggiderrore1")->isEnabled());
    EXPECT_FALSE(Voce("Messaggiderrore1")->isChecked());
}

TEST_F(FinestraTest, CalculationPanelWidensOnAPassAndNarrowsAfterTwoSeconds) {
    Crea({"kolv"});
    auto& barra = finestra->StatusBar1->Barra;
    EXPECT_EQ(barra.Larghezze[8], 34);
    finestra->StatusBar1MouseMove(finestra->StatusBar1->width() - 3);
    EXPECT_EQ(barra.Larghezze[8], 47);
    EXPECT_TRUE(finestra->Timer1.isActive());
    finestra->Timer1Timer();  // a tick right after the pass keeps it wide
    EXPECT_EQ(barra.Larghezze[8], 47);
    finestra->OraPassaggioStato -= std::chrono::seconds(3);
    finestra->Timer1Timer();
    EXPECT_EQ(barra.Larghezze[8], 34);
    EXPECT_FALSE(finestra->Timer1.isActive());
}

TEST_F(FinestraTest, UnitPanelOnlyBeepsWhileTheFirstMenuIsDisabled) {
    Crea({"kolv"});
    Voce("Grafico1")->setEnabled(false);
    finestra->AggiornaBarraStato();
    const int bip = messaggi.bip;
    const auto& b = finestra->StatusBar1->Barra;
    finestra->StatusBar1MouseDown(b.Larghezze[0] + 2);
    EXPECT_EQ(messaggi.bip, bip + 1);
}

TEST_F(FinestraTest, DataCommandsGoThroughTheDialogSeam) {
    Crea({"kolv"});
    std::vector<std::pair<std::string, int>> aperti;
    finestra->MostraDialogo = [&](const std::string& form, int tag) {
        aperti.emplace_back(form, tag);
        return true;
    };
    int calcoli = 0;
    finestra->AggiornaCalcoloSeam = [&] { ++calcoli; };
    programma->stato.DatiSalvati = true;
    Voce("SLErare1")->trigger();
    Voce("Materiali1")->trigger();
    ASSERT_EQ(aperti.size(), 2u);
    EXPECT_EQ(aperti[0], (std::pair<std::string, int>{"TfrmSollComb", 3}));
    EXPECT_EQ(aperti[1].first, "TfrmMateriali");
    EXPECT_EQ(calcoli, 2);
    EXPECT_FALSE(programma->stato.DatiSalvati);

    // The general data are project data too: confirmed, they leave the
    // project unsaved after the recalculation.
    programma->stato.DatiSalvati = true;
    Voce("Datigenerali1")->trigger();
    EXPECT_EQ(calcoli, 3);
    EXPECT_FALSE(programma->stato.DatiSalvati);
}

TEST_F(FinestraTest, ToolButtonRunsItsCommand) {
    Crea({"kolv"});
    int verifiche = 0;
    finestra->AggiornaCalcoloSeam = [&] { verifiche += programma->stato.VerificaRichiesta; };
    QTest::mouseClick(finestra->Pulsante(4, 1), Qt::LeftButton);
    EXPECT_EQ(verifiche, 1);
    // The pressed frame, then the resting frames as the timer runs.
    EXPECT_EQ(finestra->Pulsante(4, 1)->Fotogramma(), 5);
    EXPECT_EQ(finestra->Pulsante(4, 1)->Stato(), 2);
    for (int i = 0; i < 250 && finestra->Pulsante(4, 1)->Fotogramma() == 5; ++i) QTest::qWait(20);
    EXPECT_LT(finestra->Pulsante(4, 1)->Fotogramma(), 5);
    EXPECT_TRUE(finestra->Pulsante(4, 1)->isEnabled());
}

// A new project has no beam: the geometry menu items are greyed, as the menu
// rules say, and the "Pf" and "Go" buttons are the way to the first one.
TEST_F(FinestraTest, GeometryButtonsOpenTheirDialogsInAProjectWithoutBeams) {
    Crea({"kolv"});
    std::vector<std::string> aperti;
    finestra->MostraDialogo = [&](const std::string& form, int) {
        aperti.push_back(form);
        return false;
    };
    finestra->AbilitaMenu(true);
    ASSERT_EQ(programma->progetto.NPref, 0);
    ASSERT_EQ(programma->progetto.NGetti, 0);
    EXPECT_FALSE(Voce("Prefabbricati1")->isEnabled());
    EXPECT_FALSE(Voce("Gettoinopera1")->isEnabled());
    for (int b : {2, 3}) {
        ASSERT_TRUE(finestra->Pulsante(3, b)->isEnabled()) << b;
        QTest::mouseClick(finestra->Pulsante(3, b), Qt::LeftButton);
    }
    EXPECT_EQ(aperti, (std::vector<std::string>{"TfrmGeomPref", "TfrmGeomG2"}));
    // A button the rules grey stays inert.
    finestra->AbilitaMenu(false);
    QTest::mouseClick(finestra->Pulsante(3, 2), Qt::LeftButton);
    EXPECT_EQ(aperti.size(), 2u);
}

TEST_F(FinestraTest, TheFirstBeamIsFramedAndALaterEditKeepsWhatTheUserFramed) {
    Crea({"kolv"});
    ProgettoKOLV& p = programma->progetto;
    ASSERT_EQ(p.NPref, 0);
    // What the geometry dialog writes on OK: one segment 0..fine, 30 x 60.
    double fine = 1000;
    finestra->MostraDialogo = [&](const std::string& form, int) {
        test::SegmentoRettangolare(p, 1, 1, 0, fine, 30, 60);
        return form == "TfrmGeomPref";
    };
    // The calculation and the views are refreshed on the beam as it now is.
    double lunghezzaAlCalcolo = -1;
    finestra->AggiornaCalcoloSeam = [&] { lunghezzaAlCalcolo = p.LunghezzaPref[1]; };
    finestra->AbilitaMenu(true);
    // The empty project's views frame the grid areas, far larger than a beam.
    EXPECT_FALSE(test::Inquadra(finestra->StatoViste.Finestra[1], 0, 1000, 0, 60));
    QTest::mouseClick(finestra->Pulsante(3, 2), Qt::LeftButton);  // "Pf"
    ASSERT_EQ(p.NPref, 1);
    EXPECT_EQ(lunghezzaAlCalcolo, 1000);
    EXPECT_TRUE(test::Inquadra(finestra->StatoViste.Finestra[1], 0, 1000, 0, 60));
    EXPECT_TRUE(test::Inquadra(finestra->StatoViste.Finestra[2], -15, 15, 0, 60));
    // The cross-section view at X = 0, the beam's start, shows its section.
    const SezioneCorrente& s = finestra->VisteSezione().Sezione;
    EXPECT_EQ(p.AscissaSezioneTrasversale, 0);
    EXPECT_EQ(s.TraveCorrente, 1);
    EXPECT_EQ(s.NVerticiSezione, 4);

    // The user zooms in; a later edit of the geometry keeps that framing.
    programma->stato.VistaAttiva = 1;
    Voce("ZoomIn1")->trigger();
    const FinestraVista ingrandita = finestra->StatoViste.Finestra[1];
    fine = 1500;
    QTest::mouseClick(finestra->Pulsante(3, 2), Qt::LeftButton);
    EXPECT_EQ(lunghezzaAlCalcolo, 1500);
    const FinestraVista& dopo = finestra->StatoViste.Finestra[1];
    EXPECT_EQ(dopo.cx, ingrandita.cx);
    EXPECT_EQ(dopo.width, ingrandita.width);
    EXPECT_EQ(dopo.height, ingrandita.height);
}

TEST_F(FinestraTest, PreviewChapterPaneAndPlacesGoToTheSettingsAtClose) {
    suite::test::AzzeraImpostazioni();
    programma = std::make_unique<ProgrammaKOLV>();
    servizi = file.Servizi();
    finestra = std::make_unique<TfrmInputKOLV>(*programma, servizi, std::vector<std::string>{"kolv"});
    suite::TfrmBozza bozza(suite::TestiBozzaKolv);
    finestra->frmBozza = &bozza;
    programma->impostazioni.LarghezzaIndiceAnteprima = -120;
    programma->impostazioni.PosizioneFinestre[WindowMain] = {0, 20, 30, 900, 640};
    // The verification-details window is placed from its own entry.
    QWidget dettagli;
    finestra->frmParaGeoKOLV = &dettagli;
    programma->impostazioni.PosizioneFinestre[WindowDetails] = {0, 50, 60, 700, 250};
    finestra->show();
    QApplication::processEvents();
    EXPECT_EQ(dettagli.size(), QSize(700, 250));
    dettagli.resize(720, 300);
    EXPECT_EQ(bozza.PanelWidth(), 0);
    EXPECT_EQ(bozza.Tag, 120);
    EXPECT_EQ(finestra->width(), 900);

    EXPECT_TRUE(finestra->close());
    EXPECT_EQ(programma->impostazioni.LarghezzaIndiceAnteprima, -120);
    EXPECT_EQ(programma->impostazioni.PosizioneFinestre[WindowMain].Width, 900);
    EXPECT_EQ(programma->impostazioni.PosizioneFinestre[WindowDetails].Width, 720);
    EXPECT_EQ(programma->impostazioni.PosizioneFinestre[WindowDetails].Height, 300);
    EXPECT_TRUE(std::filesystem::exists("KOLV.INI"));
    finestra->frmBozza = nullptr;
    finestra->frmParaGeoKOLV = nullptr;
}

std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> righe;
    for (std::size_t a = 0, b; (b = testo.find("\r\n", a)) != std::string::npos; a = b + 2)
        righe.push_back(testo.substr(a, b - a));
    return righe;
}

// A start and a quit, as the program block runs them (the preview window made
// and never shown), give "KOLV.INI" back as it was but for the window places,
// the session counter and (with a project open) the project name.
TEST_F(FinestraTest, StartAndQuitWriteTheProgramSettingsBackAsRead) {
    for (const int larghezza : {160, -120}) {
        SCOPED_TRACE(larghezza);
        std::filesystem::remove("KOLV.INI");
        // A complete file, as a first run writes it.
        Crea({"kolv"});
        programma->impostazioni.LarghezzaIndiceAnteprima = larghezza;
        ASSERT_TRUE(finestra->close());
        const std::vector<std::string> prima = Righe(suite::test::LeggiFile("KOLV.INI"));
        ASSERT_GT(prima.size(), 200u);
        ASSERT_EQ(prima[prima.size() - 3], std::to_string(larghezza));

        suite::test::AzzeraImpostazioni();
        programma = std::make_unique<ProgrammaKOLV>();
        finestra = std::make_unique<TfrmInputKOLV>(*programma, servizi, std::vector<std::string>{"kolv"});
        suite::TfrmBozza bozza(suite::TestiBozzaKolv);
        finestra->frmBozza = &bozza;
        finestra->show();
        QApplication::processEvents();
        ASSERT_TRUE(finestra->close());
        finestra->frmBozza = nullptr;

        const std::vector<std::string> dopo = Righe(suite::test::LeggiFile("KOLV.INI"));
        ASSERT_EQ(dopo.size(), prima.size());
        const std::size_t contatore = prima.size() - 7;
        EXPECT_EQ(dopo[contatore], std::to_string(std::stoi(prima[contatore]) + 1));
        for (std::size_t i = 9; i < prima.size(); ++i) {
            if (i == contatore) continue;
            EXPECT_EQ(dopo[i], prima[i]) << "line " << i + 1;
        }
    }
}

// The first start on a fresh installation: with the suite settings file the
// main window shows and no box; without it, the reader's message, and the
// window still comes up with the default settings.
TEST_F(FinestraTest, FirstStartShowsTheWindowAndAMessageOnlyWithoutTheSuiteSettings) {
    struct Caso {
        bool file;
        std::vector<std::string> testi;
    };
    for (const Caso& c : {Caso{true, {}}, Caso{false, {"Errore lettura file di configurazione (VUX.INI)"}}}) {
        SCOPED_TRACE(c.file);
        std::filesystem::remove("vux.ini");
        if (c.file) std::filesystem::copy_file(SUITE_SOURCE_DIR "/tests/kolv/linked/data/vux.ini", "vux.ini");
        messaggi.testi.clear();
        Crea({"kolv"});
        EXPECT_TRUE(finestra->isVisible());
        EXPECT_EQ(messaggi.testi, c.testi);
        finestra->hide();
    }
}

// "TRAVE.JWX" typed where "trave.jwx" holds another beam, the open project
// being "altra.JWX": the writers would replace trave.jwx, so that is the file
// asked about and, on Yes, the name written and shown; No leaves both
// projects as they were and writes nothing. The dialog opens beside the
// project, and for a new one where the last project was.
TEST_F(FinestraTest, SaveAsOntoAnotherProjectInAnotherCaseAsksByItsNameAndNoKeepsBoth) {
    Crea({"kolv"});
    finestra->ScegliFile = dialogoFile;
    namespace fs = std::filesystem;
    const fs::path lavori = cartella.Percorso() / "lavori";
    const fs::path altra = lavori / "altra.JWX", trave = lavori / "trave.jwx";
    const std::string primaAltra = "the open project's own file\r\n", primaTrave = "another beam\r\n";
    suite::test::ScriviFile(altra, primaAltra);
    suite::test::ScriviFile(trave, primaTrave);
    for (const int risposta : {suite::PulsanteNo, suite::PulsanteSi}) {
        SCOPED_TRACE(risposta == suite::PulsanteNo ? "no" : "yes");
        programma->stato.NomeFileProgetto = altra.string();
        programma->stato.DatiSalvati = false;
        file.Scritti.clear();
        messaggi.testi.clear();
        messaggi.risposta = risposta;
        suite::test::DialogoVisto visto;
        suite::test::DigitaNelDialogoFile("TRAVE.JWX", visto, risposta == suite::PulsanteNo);
        Voce("Salvacome1")->trigger();
        EXPECT_TRUE(fs::equivalent(visto.cartella.toStdString(), lavori));
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_NE(messaggi.testi[0].find("\"" + trave.string() + "\""), std::string::npos) << messaggi.testi[0];
        EXPECT_EQ(messaggi.predefiniti.back(), suite::PulsanteNo);
        EXPECT_FALSE(fs::exists(lavori / "TRAVE.JWX"));
        EXPECT_TRUE(suite::test::LeggiFile(altra) == primaAltra) << "the open project's file was written";
        if (risposta == suite::PulsanteNo) {
            EXPECT_TRUE(visto.riaperto);
            EXPECT_TRUE(file.Scritti.empty());
            EXPECT_TRUE(suite::test::LeggiFile(trave) == primaTrave) << "the other project was replaced";
            EXPECT_EQ(programma->stato.NomeFileProgetto, altra.string());
            EXPECT_FALSE(programma->stato.DatiSalvati);
        } else {
            EXPECT_EQ(file.Scritti, (std::vector<std::string>{trave.string(), trave.string() + ".KQV"}));
            EXPECT_EQ(programma->stato.NomeFileProgetto, trave.string());
            EXPECT_TRUE(finestra->StatusBar1->Barra.Testi[0].ends_with("trave.jwx.KQV"))
                << finestra->StatusBar1->Barra.Testi[0];
            EXPECT_TRUE(programma->stato.DatiSalvati);
        }
    }
    messaggi.risposta = 0;

    // A new project: the dialog opens where the last project was.
    programma->stato.NomeFileProgetto.clear();
    programma->impostazioni.FileProgettoIniziale = altra.string();
    suite::test::DialogoVisto visto;
    suite::test::QuandoAppare<QFileDialog>([&visto](QFileDialog* d) {
        visto.cartella = d->directory().absolutePath();
        d->reject();
    });
    Voce("Salvacome1")->trigger();
    EXPECT_TRUE(fs::equivalent(visto.cartella.toStdString(), lavori));
}

TEST_F(FinestraTest, ProjectFileDialogsOfferTheBeamFilesFirst) {
    suite::test::AzzeraImpostazioni();
    programma = std::make_unique<ProgrammaKOLV>();
    finestra = std::make_unique<TfrmInputKOLV>(*programma, servizi, std::vector<std::string>{"kolv"});
    for (const bool salva : {false, true}) {
        QStringList filtri;
        QTimer::singleShot(0, [&filtri] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialogo, nullptr);
            filtri = dialogo->nameFilters();
            dialogo->reject();
        });
        EXPECT_EQ(finestra->ScegliFile(salva, {}), "");
        ASSERT_FALSE(filtri.isEmpty());
        EXPECT_EQ(filtri.front(), "File di travi precompresse (*.jwx *.JWX)");
        EXPECT_EQ(filtri.size(), salva ? 1 : 2);
    }
}

TEST_F(FinestraTest, SchemeLabelItemsSwitchTheSecondPhaseModelFlags) {
    Crea({"kolv"});
    auto& opzioni = programma->modelli.ModelloFase2.OpzioniDisegno;
    opzioni = {true, false, true, true};
    Voce("Etichettenodi1")->trigger();
    Voce("Etichetteaste1")->trigger();
    EXPECT_EQ(opzioni, (std::array<bool, 4>{false, true, true, true}));
    emit finestra->findChild<QMenu*>("Vista1")->aboutToShow();
    EXPECT_FALSE(Voce("Etichettenodi1")->isChecked());
    EXPECT_TRUE(Voce("Griglia3")->isChecked());
}

TEST_F(FinestraTest, CloseWithUnsavedDataAsksAndCanBeRefused) {
    Crea({"kolv"});
    programma->stato.DatiSalvati = false;
    messaggi.risposta = suite::PulsanteAnnulla;
    EXPECT_FALSE(finestra->close());
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_FALSE(std::filesystem::exists("KOLV.INI"));
}

}  // namespace
}  // namespace kolv
