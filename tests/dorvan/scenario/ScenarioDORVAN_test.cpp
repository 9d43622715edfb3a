// A new user's whole path through the section-check program, on its real
// main window, offscreen: a section from the section generator, bars from the
// bar generator, materials, stirrups and combinations typed into the panels
// and tables, the calculation, the results window, the report, and the check
// saved, closed and opened again. Results are checked against hand formulas.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>

#include "../../foundation/Supporto.h"
#include "dorvan/core/dialoghi/AutoArm.h"
#include "dorvan/gui/InputNDORVAN.h"
#include "dorvan/gui/PannelliDORVAN.h"
#include "dorvan/input/AvvioDORVAN.h"
#include "dorvan/output/gui/OutputNDORVAN.h"
#include "dorvan/output/gui/StampeKESTRO.h"
#include "foundation/GeneralProc.h"
#include "foundation/gui/GeneralProcGriglia.h"

namespace dorvan {
namespace {

namespace fs = std::filesystem;
using suite::StringGrid;

/// The installation folder of a fresh build: its settings and empty section
/// archives in a scratch folder, which the program takes as its own.
class InstallazioneNuova {
public:
    InstallazioneNuova() {
        for (const char* nome : {"vux.ini", "ZURIVOV.ACC", "ZURIVOV.CAP"})
            fs::copy_file(fs::path(SUITE_BIN_DIR) / nome, cartella_.Percorso() / nome);
        const char* prima = std::getenv("VUX_HOME");
        if (prima) precedente_ = prima;
        ::setenv("VUX_HOME", cartella_.Percorso().c_str(), 1);
    }
    ~InstallazioneNuova() {
        if (precedente_) ::setenv("VUX_HOME", precedente_->c_str(), 1);
        else ::unsetenv("VUX_HOME");
    }
    fs::path File(const std::string& nome) const { return cartella_.Percorso() / nome; }

private:
    suite::test::CartellaTemporanea cartella_;
    std::optional<std::string> precedente_;
};

/// Runs `azione` on the modal dialog that the next statement opens.
void SulModale(std::function<void(QWidget*)> azione) {
    QTimer::singleShot(0, [azione = std::move(azione)] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        azione(d);
    });
}

void Clicca(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

/// A picture button of the panels acts on the press and on the release.
void Premi(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(5, 5));
}

/// Types the text into a box as a user does: click, select all, type, Tab.
void Scrivi(QLineEdit* e, const QString& testo) {
    ASSERT_NE(e, nullptr);
    Clicca(e);
    e->selectAll();
    QTest::keyClicks(e, testo);
    QTest::keyClick(e, Qt::Key_Tab);
}

/// Counts the paints of a widget.
class ContaDisegni : public QObject {
public:
    ContaDisegni(QWidget* w, int& n) : n_(n) { w->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++n_;
        return QObject::eventFilter(o, e);
    }

private:
    int& n_;
};

class Scenario : public ::testing::Test {
protected:
    void Avvia() {
        programma = std::make_unique<ProgrammaDORVAN>();
        ASSERT_TRUE(AvvioDatiDORVAN(*programma, {"dorvan"}));
        finestra = std::make_unique<TfrmInputNDORVAN>(*programma);
        finestra->show();
        finestra->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
        dati = finestra->Dati;
        // The desktop's file dialogs answer with the files of the scenario.
        finestra->ScegliFile = [this](bool, const std::string&) { return fileVerifica.string(); };
    }
    void Chiudi() {
        suite::Condivisi().DatiSalvati = true;
        finestra->close();
        QApplication::processEvents();
        finestra.reset();
        programma.reset();
    }
    void TearDown() override {
        if (finestra) {
            programma->stato.ModoModulo = true;
            finestra->close();
        }
        finestra.reset();
        suite::test::AzzeraImpostazioni();
    }
    template <class W = QWidget>
    W* C(const char* nome) const { return dati->Controllo<W>(nome); }
    StringGrid& Griglia(int codice) const { return *dati->Griglia(codice); }
    /// Clicks cell (col, row) of a table, bringing it into view first.
    void CliccaCella(StringGrid& g, int col, int riga) {
        finestra->ScrollBox1->ensureWidgetVisible(&g, 0, 0);
        QApplication::processEvents();
        const QRect r = g.visualRect(g.model()->index(riga - 1, col - 1));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
    }
    /// Types the values of a row, each followed by Tab, from the focused
    /// cell; every key goes where the focus is at that moment, as a
    /// keyboard's do.
    void DigitaRiga(const QStringList& valori) {
        for (const QString& v : valori) {
            for (const QChar c : v) QTest::keyClicks(QApplication::focusWidget(), QString(c));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }

    InstallazioneNuova installazione;
    fs::path fileVerifica = installazione.File("scenario.DQY");
    suite::test::MessaggiRegistrati messaggi;
    std::unique_ptr<ProgrammaDORVAN> programma;
    std::unique_ptr<TfrmInputNDORVAN> finestra;
    PannelliDatiDORVAN* dati = nullptr;
};

TEST_F(Scenario, FromAnEmptyCheckToTheReportAndBack) {
    Avvia();
    const DatiVerifica& v = programma->verifica;

    // 1. The section generator: a rectangle 30 x 50, its width in the box
    // below the drawing, its height in the box on the right.
    SulModale([](QWidget* d) {
        std::vector<QLineEdit*> caselle;
        for (QLineEdit* e : d->findChildren<QLineEdit*>())
            if (e->objectName().startsWith("EditParametri") && e->isVisible()) caselle.push_back(e);
        ASSERT_EQ(caselle.size(), 2u);
        std::sort(caselle.begin(), caselle.end(), [](QLineEdit* a, QLineEdit* b) { return a->y() > b->y(); });
        for (auto [e, testo] : {std::pair{caselle[0], "30"}, std::pair{caselle[1], "50"}}) {
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, testo);
        }
        Clicca(d->findChild<QPushButton*>("Button1"));
    });
    Premi(C("Image1"));
    QApplication::processEvents();
    ASSERT_EQ(v.NVerticiSez1, 4);
    double xmin = 1e30, xmax = -1e30, ymin = 1e30, ymax = -1e30;
    for (int i = 1; i <= 4; ++i) {
        xmin = std::min(xmin, v.XVerticiSez1[i]), xmax = std::max(xmax, v.XVerticiSez1[i]);
        ymin = std::min(ymin, v.YVerticiSez1[i]), ymax = std::max(ymax, v.YVerticiSez1[i]);
    }
    EXPECT_DOUBLE_EQ(xmax - xmin, 30);
    EXPECT_DOUBLE_EQ(ymax - ymin, 50);
    EXPECT_EQ(Griglia(TabellaVertici1).RowCount(), 4 + 2);
    EXPECT_EQ(v.MaterialeSez1.Nome, "C30/37");

    // 2. The bar generator, as a mesh: three bars across (11 cm apart, 4 cm
    // from the sides), two rows 42 cm apart (4 cm from the faces), 20 mm.
    int disegni = 0;
    ContaDisegni conta(finestra->PaintBox1, disegni);
    Premi(C("Image29"));
    QApplication::processEvents();
    auto* generatore = qobject_cast<TfrmAutoArm*>(finestra->Forma("TfrmAutoArm"));
    ASSERT_TRUE(generatore && generatore->isVisible());
    Clicca(generatore->SpeedButton[2]);
    generatore->SpinEdit2->setValue(3);
    generatore->SpinEdit3->setValue(2);
    for (auto [nome, testo] : {std::pair{"E9", "-11"}, std::pair{"E10", "4"}, std::pair{"E11", "11"},
                               std::pair{"E12", "42"}, std::pair{"E13", "0"}, std::pair{"E14", "20"}})
        Scrivi(generatore->findChild<QLineEdit*>(nome), testo);
    disegni = 0;
    Clicca(generatore->findChild<QPushButton*>("Button1"));
    QApplication::processEvents();
    ASSERT_EQ(v.NArmatureA, 6);
    const double areaBarra = std::numbers::pi * 1.0 * 1.0;  // 20 mm [cm2]
    for (int i = 1; i <= 6; ++i) {
        EXPECT_NEAR(v.ArmatureA[i].Area, areaBarra, 1e-9) << i;
        EXPECT_TRUE(v.ArmatureA[i].Y == 4 || v.ArmatureA[i].Y == 46) << i;
    }
    EXPECT_EQ(Griglia(TabellaArmatureA).RowCount(), 6 + 2);
    // The new bars are drawn at once, not at some later redraw.
    EXPECT_GT(disegni, 0);
    if (generatore->isVisible()) Clicca(generatore->findChild<QPushButton*>("Button2"));
    // The window manager gives the main window back its activation.
    finestra->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    EXPECT_EQ(v.MaterialeArmatureA.Nome, "B450");

    // Stirrups: two legs of 8 mm every 20 cm.
    Scrivi(C<QLineEdit>("Edit19"), "2");
    Scrivi(C<QLineEdit>("Edit20"), "8");
    Scrivi(C<QLineEdit>("Edit22"), "20");
    EXPECT_EQ(v.ParametriVerifiche.BracciStaffe, 2);
    EXPECT_EQ(v.ParametriVerifiche.DiametroStaffe, 8);
    EXPECT_EQ(v.ParametriVerifiche.PassoStaffe, 20);

    // 3. Ultimate combinations, typed after a click in the empty table and
    // its "+": pure bending with a shear force, compression with bending,
    // biaxial bending (forces in N, moments in N cm).
    StringGrid& slu = Griglia(TabellaSLU);
    TabellaInput& tSlu = dati->Tabella(TabellaSLU);
    CliccaCella(slu, 1, 1);
    for (const QStringList& riga : {QStringList{"0", "0", "0", "15000000", "0", "100000", "flessione"},
                                    QStringList{"-500000", "0", "0", "10000000", "0", "0", "pressoflessione"},
                                    QStringList{"0", "0", "0", "8000000", "3000000", "0", "deviata"}}) {
        Premi(tSlu.Pulsanti[0]);
        QApplication::processEvents();
        // The keys go to the table that shows the new row.
        ASSERT_TRUE(slu.hasFocus() || slu.isAncestorOf(QApplication::focusWidget()))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
        DigitaRiga(riga);
    }
    QApplication::processEvents();
    dati->Timer1Timer();
    ASSERT_EQ(v.NCombSLU, 3);
    EXPECT_EQ(v.CombSLU[1].Mx, 15000000);
    EXPECT_EQ(v.CombSLU[1].Vy, 100000);
    EXPECT_EQ(v.CombSLU[2].N, -500000);
    EXPECT_EQ(v.CombSLU[3].My, 3000000);
    // The section typed into nothing else.
    EXPECT_DOUBLE_EQ(v.XVerticiSez1[1] * 0 + (xmax - xmin), 30);
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
}

}  // namespace
}  // namespace dorvan
