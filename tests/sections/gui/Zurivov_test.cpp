#include "sections/gui/Zurivov.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "../../foundation/Supporto.h"
#include "foundation/Numeri.h"
#include "sections/ZurivovScambio.h"
#include "tests/support/Grabs.h"
#include "tests/support/Separatore.h"
#include "tests/support/ServiziQtAssenti.h"

namespace sections {
namespace {

using suite::test::CartellaTemporanea;
using suite::test::LeggiFile;
using suite::test::MessaggiRegistrati;

std::string Riga2(const std::string& testo) {
    const auto a = testo.find("\r\n") + 2;
    return testo.substr(a, testo.find("\r\n", a) - a);
}

class Editor : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        std::filesystem::copy_file(std::string(SECTIONS_DATA) + "/steel.acc", "ZURIVOV.ACC");
        std::filesystem::copy_file(std::string(SECTIONS_DATA) + "/precast.cap", "ZURIVOV.CAP");
        form = std::make_unique<TfrmZurivov>(stato);
        form->ProgrammaModulo = FAKE_CHECKER;
        qunsetenv("FAKE_CHECKER_MODE");
    }
    void TearDown() override {
        // Let a checker still waiting for its signal end before the folder goes.
        if (form && !form->ModuloTerminato()) {
            std::ofstream("GO").put('\n');
            EXPECT_TRUE(QTest::qWaitFor([this] { return form->ModuloTerminato(); }, 20000))
                << "the section checker did not end within 20 s";
        }
        form.reset();
    }
    /// The first section node of a tree (group 1, type 1, section 1).
    static QTreeWidgetItem* PrimaSezione(QTreeWidget* t) { return t->topLevelItem(0)->child(0)->child(0); }
    void Mostra() {
        form->show();
        QCoreApplication::processEvents();
    }

    CartellaTemporanea cartella;
    MessaggiRegistrati messaggi;
    SectionEditorState stato;
    std::unique_ptr<TfrmZurivov> form;
};

TEST_F(Editor, EveryPageShowsAndTheSteelPreviewIsDrawn) {
    stato.SezioneAttiva.TipoSezione = KindDoubleT;
    for (int k = 1; k <= 8; ++k) stato.SezioneAttiva.ParametriSezione[static_cast<std::size_t>(k)] = 10 * k;
    Mostra();
    form->TreeView1->setCurrentItem(PrimaSezione(form->TreeView1));
    form->TreeView2->setCurrentItem(PrimaSezione(form->TreeView2));
    form->Edit3->setText("12");
    form->Edit4->setText("24");
    const char* nomi[4] = {"concrete", "steel", "wood", "precast"};
    for (int p = 0; p < 4; ++p) {
        form->PageControl1->setCurrentIndex(p);
        QCoreApplication::processEvents();
        // Painted whole, as the user sees the page (the previews draw then).
        EXPECT_GT(form->grab().width(), 400) << nomi[p];
        suite::test::SaveGrab(form.get(), "section_editor", nomi[p]);
    }
    // The previews were drawn: the steel picture is not blank.
    const QImage steel = form->PaintBox2->image();
    int scuri = 0;
    for (int y = 0; y < steel.height(); ++y)
        for (int x = 0; x < steel.width(); ++x) scuri += qGray(steel.pixel(x, y)) < 100;
    EXPECT_GT(scuri, 50);
}

TEST_F(Editor, CallerDecidesWhatTheEditorOffers) {
    struct Caso {
        int chiamante;
        bool getto, radio, consegna;
    };
    const std::vector<Caso> casi = {{0, true, true, true}, {1, false, false, false},
                                    {2, true, false, false}, {3, false, true, true}};
    for (const Caso& c : casi) {
        stato.ChiamanteZurivov = c.chiamante;
        Mostra();
        EXPECT_EQ(!form->Button4->isHidden(), c.getto) << c.chiamante;
        EXPECT_EQ(!form->RadioButton1->isHidden(), c.radio) << c.chiamante;
        EXPECT_EQ(!form->RadioButton2->isHidden(), c.radio) << c.chiamante;
        EXPECT_EQ(form->RadioButton1->isChecked(), c.radio) << c.chiamante;
        EXPECT_EQ(form->Button3->isEnabled(), c.consegna) << c.chiamante;
        form->hide();
    }
}

TEST_F(Editor, SteelLookupStripsTheHandOffSuffix) {
    QTreeWidgetItem* nodo = PrimaSezione(form->TreeView1)->parent()->child(1);
    const int indice = TfrmZurivov::IndiceAssoluto(nodo);
    const std::string nome = nodo->text(0).toStdString();
    struct Caso {
        double indice;
        std::string nome;
        bool trovato;
    };
    const std::vector<Caso> casi = {
        {static_cast<double>(indice), nome + "-*modif.*", true},
        {static_cast<double>(indice), nome, true},
        {0, nome, true},                  // found by name among the first type
        {0, nome + "-*modif.*", false},   // the name search compares the whole name
        {static_cast<double>(indice), "not in the archive", false},
    };
    for (const Caso& c : casi) {
        form->TreeView1->setCurrentItem(nullptr);
        stato.SezioneAttiva.TipoSezione = KindSteelArchive;
        stato.SezioneAttiva.NomeSezione = c.nome;
        stato.SezioneAttiva.ParametriSezione = {};
        stato.SezioneAttiva.ParametriSezione[1] = c.indice;
        Mostra();
        EXPECT_EQ(form->PageControl1->currentIndex(), TfrmZurivov::PageSteel);
        EXPECT_EQ(form->TreeView1->currentItem() == nodo, c.trovato) << c.nome;
        if (c.trovato) {
            EXPECT_EQ(stato.SezioneAttiva.ParametriSezione[1], indice);
            EXPECT_EQ(stato.SezioneAcciaio.Name, nome);
        }
        form->hide();
    }
}

TEST_F(Editor, OkOnEachPageHandsTheSectionBack) {
    Mostra();
    form->PageControl1->setCurrentIndex(TfrmZurivov::PageConcrete);
    form->SpeedButton[1]->click();
    form->EditParametri[0]->setText("30");
    form->EditParametri[1]->setText("50");
    form->Button1->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(stato.SezioneAttiva.TipoSezione, KindRectangle);
    EXPECT_DOUBLE_EQ(stato.SezioneAttiva.AreaSezione, 1500);
    EXPECT_DOUBLE_EQ(stato.SezioneAttiva.InerziaX, 30.0 * 50 * 50 * 50 / 12);

    // A parameter that is not a number keeps the editor open.
    Mostra();
    form->PageControl1->setCurrentIndex(TfrmZurivov::PageWood);
    form->Edit3->setText("12");
    form->Edit4->setText("abc");
    form->Button1->click();
    EXPECT_TRUE(form->isVisible());
    ASSERT_FALSE(messaggi.testi.empty());
    EXPECT_EQ(messaggi.testi.back(), "Input non valido");
    form->Edit4->setText("20");
    form->Button1->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(stato.SezioneAttiva.TipoSezione, KindWood);
    EXPECT_DOUBLE_EQ(stato.SezioneAttiva.AreaSezione, 240);

    Mostra();
    form->PageControl1->setCurrentIndex(TfrmZurivov::PageSteel);
    form->TreeView1->setCurrentItem(PrimaSezione(form->TreeView1));
    form->Button1->click();
    EXPECT_EQ(stato.SezioneAttiva.TipoSezione, KindSteelArchive);
    EXPECT_EQ(stato.SezioneAttiva.NVerticiSezione, stato.SezioneAcciaio.VertexCount);

    Mostra();
    form->PageControl1->setCurrentIndex(TfrmZurivov::PagePrecast);
    form->TreeView2->setCurrentItem(PrimaSezione(form->TreeView2));
    form->Edit5->setText("0");
    form->Button1->click();
    EXPECT_EQ(stato.SezioneAttiva.TipoSezione, KindPrecastArchive);
    EXPECT_EQ(stato.SezioneAttiva.NomeSezione, stato.SezioneCAP.Name);
}

// The gap, cut-width and slab fields with the point and again with the decimal
// comma of an Italian desktop: what is typed there, and what the fields show
// when the editor opens again, is read.
using EditorSeparatore = suite::test::ConSeparatore<Editor>;
INSTANTIATE_TEST_SUITE_P(Separatori, EditorSeparatore, suite::test::Separatori(), suite::test::NomeSeparatore);

TEST_P(EditorSeparatore, TheGapOfTwoProfilesSideBySide) {
    Mostra();
    form->PageControl1->setCurrentIndex(TfrmZurivov::PageSteel);
    form->TreeView1->setCurrentItem(PrimaSezione(form->TreeView1));
    const double b = stato.SezioneAcciaio.B;
    ASSERT_GT(b, 0);
    form->SpeedButtonAcciaio[10]->click();
    EXPECT_DOUBLE_EQ(stato.SezioneAcciaio.B, 2 * b);
    form->Edit1->setText(Digitato("1.5"));
    EXPECT_DOUBLE_EQ(stato.SezioneAcciaio.B, 2 * b + 1.5);
    form->Button1->click();
    EXPECT_EQ(stato.SezioneAttiva.ParametriSezione[5], 1.5);
    // Opened again on that section, the field shows the gap and Ok keeps it.
    Mostra();
    EXPECT_EQ(form->Edit1->text(), Digitato("1.5"));
    form->Button1->click();
    EXPECT_EQ(stato.SezioneAttiva.ParametriSezione[5], 1.5);
    EXPECT_DOUBLE_EQ(stato.SezioneAcciaio.B, 2 * b + 1.5);
}

TEST_P(EditorSeparatore, TheCutWidthAndTheSlabOfAPrecastSection) {
    Mostra();
    form->PageControl1->setCurrentIndex(TfrmZurivov::PagePrecast);
    form->TreeView2->setCurrentItem(PrimaSezione(form->TreeView2));
    form->frmZurivovGetto2->Edit1->setText(Digitato("4.5"));
    form->frmZurivovGetto2->Edit2->setText(Digitato("50.5"));
    form->Edit5->setText(Digitato("12.5"));
    // The slab closes the outline: four corners of 50.5 x 4.5 on its top.
    const PrecastPreview& p = stato.SezioneCAP;
    const std::size_t n = static_cast<std::size_t>(p.VertexCount);
    ASSERT_GE(n, 5u);
    EXPECT_DOUBLE_EQ(p.X[n - 3], -25.25);
    EXPECT_DOUBLE_EQ(p.X[n - 1], 25.25);
    EXPECT_DOUBLE_EQ(p.Y[n - 3] - p.Y[n - 4], 4.5);
    form->Button1->click();
    const auto& par = stato.SezioneAttiva.ParametriSezione;
    EXPECT_EQ(par[2], 12.5);
    EXPECT_EQ(par[10], 4.5);
    EXPECT_EQ(par[11], 50.5);
    // Opened again, the fields show the values and Ok keeps them.
    Mostra();
    EXPECT_EQ(form->Edit5->text(), Digitato("12.5"));
    EXPECT_EQ(form->frmZurivovGetto2->Edit1->text(), Digitato("4.5"));
    form->Button1->click();
    EXPECT_EQ(par[2], 12.5);
    EXPECT_EQ(par[10], 4.5);
    EXPECT_EQ(par[11], 50.5);
}

TEST_F(Editor, HandOffOfARectangleAndItsAnswer) {
    Mostra();
    form->SpeedButton[1]->click();
    form->EditParametri[0]->setText("30");
    form->EditParametri[1]->setText("50");
    qputenv("FAKE_CHECKER_MODE", "wait");
    std::ofstream("DORVAN.SU_") << "stale";
    form->Button3->click();
    ASSERT_TRUE(stato.ModuloInEsecuzione);
    EXPECT_FALSE(std::filesystem::exists("DORVAN.SU_"));
    EXPECT_EQ(Riga2(LeggiFile("DORVAN.GU_")), "4  5");

    // A second request while the checker is open is refused and writes nothing.
    const std::string richiesta = LeggiFile("DORVAN.GU_");
    form->EditParametri[0]->setText("60");
    form->Button3->click();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Modulo DORVAN in esecuzione");
    EXPECT_EQ(LeggiFile("DORVAN.GU_"), richiesta);

    std::ofstream("GO").put('\n');
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stato.ModuloInEsecuzione; }, 20000));
    EXPECT_FALSE(std::filesystem::exists("DORVAN.SU_"));
    EXPECT_TRUE(form->SpeedButton[8]->isChecked());
    const ActiveSection& s = stato.SezioneAttiva;
    ASSERT_EQ(s.NVerticiSezione, 4);
    double xMax = 0;
    for (int i = 1; i <= 4; ++i) xMax = std::max(xMax, std::abs(s.XSezione[static_cast<std::size_t>(i)]));
    EXPECT_DOUBLE_EQ(xMax, 30);  // the checker doubled every abscissa of the 30 wide rectangle (-15..15)
    EXPECT_EQ(s.ParametriSezione[9], 5);
    EXPECT_EQ(messaggi.testi.size(), 1u);
}

// Without the module of Qt's services the editor's handle cannot listen, so
// the checker's answer could never arrive: no request, no checker, and the
// reason in the message.
TEST_F(Editor, HandOffWithoutTheServicesModuleSaysWhyAndStartsNothing) {
    const suite::test::ServiziQtAssenti assenti;
    Mostra();
    form->SpeedButton[1]->click();
    form->EditParametri[0]->setText("30");
    form->EditParametri[1]->setText("50");
    std::filesystem::remove("DORVAN.GU_");
    form->Button3->click();
    EXPECT_FALSE(stato.ModuloInEsecuzione);
    EXPECT_FALSE(std::filesystem::exists("DORVAN.GU_"));
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Impossibile lanciare il modulo DORVAN:\nFile not found: /opt/vux/libsuite_servizi_qt.so");
}

TEST_F(Editor, BadAnswerLeavesTheSectionAndClearsTheHandOff) {
    Mostra();
    form->PageControl1->setCurrentIndex(TfrmZurivov::PageSteel);
    form->TreeView1->setCurrentItem(PrimaSezione(form->TreeView1));
    const SteelPreview prima = stato.SezioneAcciaio;
    qputenv("FAKE_CHECKER_MODE", "bad");
    form->Button3->click();
    ASSERT_TRUE(stato.ModuloInEsecuzione);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stato.ModuloInEsecuzione; }, 20000));
    EXPECT_EQ(stato.SezioneAcciaio.X, prima.X);
    EXPECT_EQ(stato.SezioneAcciaio.Name, prima.Name);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Errore di formato nel file DORVAN.SU_");
    EXPECT_FALSE(std::filesystem::exists("DORVAN.SU_"));
}

TEST_F(Editor, SteelAnswerMarksTheNameOnce) {
    Mostra();
    form->PageControl1->setCurrentIndex(TfrmZurivov::PageSteel);
    form->TreeView1->setCurrentItem(PrimaSezione(form->TreeView1));
    const std::string nome = stato.SezioneAcciaio.Name;
    const double area = stato.SezioneAcciaio.A;
    for (int volta = 1; volta <= 2; ++volta) {
        form->Button3->click();
        ASSERT_TRUE(stato.ModuloInEsecuzione);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !stato.ModuloInEsecuzione; }, 20000));
    }
    EXPECT_EQ(stato.SezioneAcciaio.Name, nome + "-*modif.*");
    EXPECT_NEAR(stato.SezioneAcciaio.A, 4 * area, 1e-9 * area);  // x doubled twice
    EXPECT_FALSE(form->SpeedButtonAcciaio[9]->isEnabled());
    EXPECT_FALSE(form->Edit1->isEnabled());
    EXPECT_EQ(stato.SezioneAttiva.ParametriSezione[12], 1);
}

TEST_F(Editor, AnswerArrivingWhileHiddenIsTakenWhenShownAgain) {
    Mostra();
    form->PageControl1->setCurrentIndex(TfrmZurivov::PageWood);
    stato.SezioneAttiva.ResizeVertices(3);
    stato.SezioneAttiva.XSezione = {0, 0, 10, 0};
    stato.SezioneAttiva.YSezione = {0, 0, 0, 10};
    stato.SezioneAttiva.ParametriSezione[9] = 4;
    qputenv("FAKE_CHECKER_MODE", "wait");
    form->Button3->click();
    ASSERT_TRUE(stato.ModuloInEsecuzione);
    form->hide();
    std::ofstream("GO").put('\n');
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->ModuloTerminato(); }, 20000));
    QTest::qWait(100);
    EXPECT_TRUE(stato.ModuloInEsecuzione);
    EXPECT_TRUE(std::filesystem::exists("DORVAN.SU_"));
    stato.SezioneAttiva.TipoSezione = KindWood;
    stato.SezioneAttiva.ParametriSezione[1] = 10;
    stato.SezioneAttiva.ParametriSezione[2] = 10;
    Mostra();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stato.ModuloInEsecuzione; }, 20000));
    EXPECT_DOUBLE_EQ(stato.SezioneAttiva.XSezione[2], 20);
}

TEST_F(Editor, CheckerThatNeverSignalsDoesNotBlockLaterHandOffs) {
    Mostra();
    form->SpeedButton[1]->click();
    form->EditParametri[0]->setText("30");
    form->EditParametri[1]->setText("50");
    qputenv("FAKE_CHECKER_MODE", "nopaint");
    form->Button3->click();
    ASSERT_TRUE(stato.ModuloInEsecuzione);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->ModuloTerminato(); }, 20000));
    EXPECT_TRUE(stato.ModuloInEsecuzione);

    // The next hand-off takes the answer left behind (the polygon, x doubled)
    // and sends that polygon.
    qputenv("FAKE_CHECKER_MODE", "silent");
    form->Button3->click();
    EXPECT_TRUE(messaggi.testi.empty());
    EXPECT_TRUE(form->SpeedButton[8]->isChecked());
    const std::string gu = LeggiFile("DORVAN.GU_");
    EXPECT_NE(gu.find(suite::RealeFile(30)), std::string::npos);
    EXPECT_TRUE(stato.ModuloInEsecuzione);
}

TEST_F(Editor, AnswerWithoutPendingHandOffIsIgnored) {
    Mostra();
    std::ofstream("DORVAN.SU_") << "vuxdqy9901\r\n";
    form->FormPaint();
    EXPECT_TRUE(std::filesystem::exists("DORVAN.SU_"));
    EXPECT_TRUE(messaggi.testi.empty());
}

TEST_F(Editor, FailedStartSaysSoAndLeavesNoPendingHandOff) {
    Mostra();
    form->ProgrammaModulo = (cartella.Percorso() / "no-such-checker").string();
    form->SpeedButton[1]->click();
    form->EditParametri[0]->setText("30");
    form->EditParametri[1]->setText("50");
    form->Button3->click();
    EXPECT_FALSE(stato.ModuloInEsecuzione);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Impossibile lanciare il modulo DORVAN");
}

TEST_F(Editor, ReportWindowFollowsThePage) {
    Mostra();
    form->PageControl1->setCurrentIndex(TfrmZurivov::PageSteel);
    form->TreeView1->setCurrentItem(PrimaSezione(form->TreeView1));
    form->Parametrisezione1Click();
    ASSERT_TRUE(form->frmZurivovBozza->isVisible());
    EXPECT_EQ(form->frmZurivovBozza->windowTitle().toStdString(), stato.SezioneAcciaio.Name);
    QString testo = form->frmZurivovBozza->RichEdit1->toPlainText();
    EXPECT_TRUE(testo.contains("Peso")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("Jx"));
    suite::test::SaveGrab(form->frmZurivovBozza, "section_editor", "report");

    // Rotating rewrites the report: h and b swap.
    const double h = stato.SezioneAcciaio.H, b = stato.SezioneAcciaio.B;
    form->SpeedButton13Click();
    EXPECT_NEAR(stato.SezioneAcciaio.H, b, 1e-9);
    EXPECT_NEAR(stato.SezioneAcciaio.B, h, 1e-9);

    form->PageControl1->setCurrentIndex(TfrmZurivov::PageWood);
    EXPECT_FALSE(form->frmZurivovBozza->isVisible());
    form->PageControl1->setCurrentIndex(TfrmZurivov::PageSteel);
    EXPECT_TRUE(form->frmZurivovBozza->isVisible());

    form->PageControl1->setCurrentIndex(TfrmZurivov::PagePrecast);
    form->TreeView2->setCurrentItem(PrimaSezione(form->TreeView2));
    form->Parametrisezione2Click();
    testo = form->frmZurivovBozza->RichEdit1->toPlainText();
    EXPECT_TRUE(testo.contains("Area")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("spess. anima"));
}

TEST_F(Editor, ClosingTheEditorClosesTheReportAndClearsItsFlag) {
    Mostra();
    form->PageControl1->setCurrentIndex(TfrmZurivov::PageSteel);
    form->TreeView1->setCurrentItem(PrimaSezione(form->TreeView1));
    form->Parametrisezione1Click();
    ASSERT_TRUE(form->frmZurivovBozza->isVisible());
    ASSERT_TRUE(stato.RapportoAcciaioVisibile);
    form->close();
    EXPECT_FALSE(form->frmZurivovBozza->isVisible());
    EXPECT_FALSE(stato.RapportoAcciaioVisibile);
}

TEST_F(Editor, CopyPutsThePictureOnTheClipboard) {
    Mostra();
    form->PageControl1->setCurrentIndex(TfrmZurivov::PageSteel);
    QApplication::clipboard()->clear();
    form->Copiagrafico1Click();  // nothing selected: nothing copied
    const QMimeData* dati = QApplication::clipboard()->mimeData();
    EXPECT_TRUE(!dati || dati->formats().isEmpty());
    form->TreeView1->setCurrentItem(PrimaSezione(form->TreeView1));
    form->Copiagrafico1Click();
    dati = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(dati);
    EXPECT_FALSE(dati->formats().isEmpty());
}

TEST_F(Editor, TheNumberOfSidesTakesTheClickMeantForItAndItsErrorIsInItalian) {
    // The circle (diameter, sides) and the ring (outer and inner diameter, sides).
    for (int forma : {6, 7}) {
        Mostra();
        form->PageControl1->setCurrentIndex(TfrmZurivov::PageConcrete);
        QTest::mouseClick(form->SpeedButton[static_cast<std::size_t>(forma)], Qt::LeftButton);
        QCoreApplication::processEvents();
        QLineEdit* lati = form->EditParametri[27];
        ASSERT_TRUE(lati->isVisible()) << forma;
        ASSERT_TRUE(form->Label1->isVisible()) << forma;
        // The caption is whole, clear of every field and beside the sides.
        EXPECT_LE(form->Label1->sizeHint().width(), form->Label1->width()) << forma;
        for (QLineEdit* e : form->EditParametri)
            if (e->isVisible()) {
                EXPECT_FALSE(form->Label1->geometry().intersects(e->geometry())) << forma;
            }
        EXPECT_LE(form->Label1->geometry().right(), lati->x()) << forma;
        EXPECT_LT(std::abs(form->Label1->geometry().center().y() - lati->geometry().center().y()), lati->height()) << forma;
        // A click anywhere on the field reaches it, and what is typed goes there.
        for (QLineEdit* e : form->EditParametri)
            if (e->isVisible()) e->setText("60");
        if (forma == 7) form->EditParametri[28]->setText("40");
        for (const QPoint p : {lati->geometry().topLeft() + QPoint(2, 2), lati->geometry().center()})
            ASSERT_EQ(form->PaintBox1->childAt(p), lati) << forma << " " << p.x() << "," << p.y();
        QTest::mouseClick(lati, Qt::LeftButton, {}, QPoint(2, 2));
        ASSERT_EQ(QApplication::focusWidget(), lati) << forma;
        lati->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), "72");
        EXPECT_EQ(lati->text(), "72") << forma;
        EXPECT_EQ(form->EditParametri[26]->text(), "60") << forma;
        if (forma == 7) {
            EXPECT_EQ(form->EditParametri[28]->text(), "40");
        }

        // No number of sides: the conversion error, in the suite's language,
        // and the editor stays open on the field.
        messaggi.testi.clear();
        lati->clear();
        form->Button1->click();
        EXPECT_TRUE(form->isVisible()) << forma;
        ASSERT_EQ(messaggi.testi.size(), 1u) << forma;
        EXPECT_EQ(messaggi.testi[0], "'' non \u00e8 un valore intero valido") << forma;
        EXPECT_EQ(QApplication::focusWidget(), lati) << forma;
        // Fewer than three sides enclose no area: refused the same way, the
        // section as it was.
        const int primaVertici = stato.SezioneAttiva.NVerticiSezione;
        for (const char* pochi : {"2", "1", "0", "-3"}) {
            messaggi.testi.clear();
            lati->setText(pochi);
            form->Button1->click();
            EXPECT_TRUE(form->isVisible()) << forma << " " << pochi;
            ASSERT_EQ(messaggi.testi.size(), 1u) << forma << " " << pochi;
            EXPECT_EQ(messaggi.testi[0], std::string("'") + pochi + "' non \u00e8 un valore intero valido") << forma;
            EXPECT_EQ(QApplication::focusWidget(), lati) << forma << " " << pochi;
            EXPECT_EQ(stato.SezioneAttiva.NVerticiSezione, primaVertici) << forma << " " << pochi;
        }
        lati->setText("3");
        form->Button1->click();
        EXPECT_FALSE(form->isVisible()) << forma;
        EXPECT_EQ(stato.SezioneAttiva.NVerticiSezione, forma == 6 ? 3 : 2 * 3 + 2) << forma;
        Mostra();
        form->PageControl1->setCurrentIndex(TfrmZurivov::PageConcrete);
        QTest::mouseClick(form->SpeedButton[static_cast<std::size_t>(forma)], Qt::LeftButton);
        lati->setText("72");
        form->Button1->click();
        EXPECT_FALSE(form->isVisible()) << forma;
        EXPECT_EQ(stato.SezioneAttiva.NVerticiSezione, forma == 6 ? 72 : 2 * 72 + 2) << forma;
    }
}

}  // namespace
}  // namespace sections
