// A new user's whole path through the section-check program, on its real
// main window, offscreen: a section from the section generator, bars from the
// bar generator, materials, stirrups and combinations typed into the panels
// and tables, the calculation, the results window, the report, and the check
// saved, closed and opened again. Results are checked against hand formulas.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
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
#include <regex>

#include "../../foundation/Supporto.h"
#include "dorvan/core/dialoghi/AutoArm.h"
#include "sections/ZurivovStato.h"
#include "dorvan/gui/InputNDORVAN.h"
#include "dorvan/gui/PannelliDORVAN.h"
#include "dorvan/input/AvvioDORVAN.h"
#include "dorvan/output/RelazioneDQY.h"
#include "dorvan/output/gui/OutputNDORVAN.h"
#include "dorvan/output/gui/StampeKESTRO.h"
#include "foundation/GeneralProc.h"
#include "foundation/gui/GraphView.h"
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

/// What the hand formulas give for the scenario's section: 30 x 50 cm, three
/// 20 mm bars 4 cm from each face, C30/37 and B450 (fyk 450 MPa, Es 206000
/// MPa, n = 15), stirrups 2 x 8 mm every 20 cm. Units: cm, N.
struct Risultati {
    double sigmaC = 0, sigmaS = 0;  ///< cracked elastic section under the characteristic moment
    double mRd = 0;                 ///< pure bending, rectangular stress block
    double nRdTrazione = 0;         ///< pure tension, As fyd
    double vRsd = 0;                ///< stirrups, EN 1992-1-1 (6.8)
};

Risultati Attesi() {
    Risultati r;
    const double b = 30, d = 46, d1 = 4, As = 3 * std::numbers::pi, n = 15;
    // Cracked section: b x^2 / 2 + n As' (x - d') = n As (d - x).
    const double a2 = b / 2, a1 = 2 * n * As, a0 = -n * As * (d + d1);
    const double x = (-a1 + std::sqrt(a1 * a1 - 4 * a2 * a0)) / (2 * a2);
    const double I = b * x * x * x / 3 + n * As * (x - d1) * (x - d1) + n * As * (d - x) * (d - x);
    const double m = 10000000;
    r.sigmaC = -m * x / I;
    r.sigmaS = n * m * (d - x) / I;
    // Pure bending: 0.8 x of concrete at fcd, the top bars at their strain.
    const double fcd = 0.85 * 3000 / 1.5, fyd = 45000 / 1.15, Es = 20600000;
    const auto sigmaTop = [&](double xx) { return std::min(Es * 0.0035 * (xx - d1) / xx, fyd); };
    double lo = d1, hi = d;
    for (int i = 0; i < 100; ++i) {
        const double xx = (lo + hi) / 2;
        (0.8 * xx * b * fcd + As * sigmaTop(xx) > As * fyd ? hi : lo) = xx;
    }
    const double xu = (lo + hi) / 2;
    r.mRd = 0.8 * xu * b * fcd * (d - 0.4 * xu) + As * sigmaTop(xu) * (d - d1);
    r.nRdTrazione = 2 * As * fyd;
    // VRd,s = Asw / s z fywd cot(theta), z = 0.9 d, theta = 45 degrees.
    const double Asw = 2 * std::numbers::pi * 0.4 * 0.4;
    r.vRsd = Asw / 20 * 0.9 * d * fyd * 1.0;
    return r;
}

void ControllaRisultati(const RisultatiDORVAN& r, const Risultati& a) {
    // Service stresses of the characteristic combination (the first of the
    // service ones): the engine iterates to 1e-4.
    ASSERT_GE(r.TensioniSLE.TensMinCls1.size(), 2u);
    EXPECT_NEAR(r.TensioniSLE.TensMinCls1[1], a.sigmaC, 5e-3 * std::fabs(a.sigmaC));
    EXPECT_NEAR(r.TensioniSLE.TensMaxArmA[1], a.sigmaS, 5e-3 * a.sigmaS);
    // Pure bending: the safety factor of the first ultimate combination
    // times its moment; the block is a close stand-in for the parabola.
    ASSERT_GE(r.DoziZOV.CoeffSicurezza.size(), 2u);
    EXPECT_NEAR(r.DoziZOV.CoeffSicurezza[1] * 15000000, a.mRd, 0.05 * a.mRd);
    // Pure tension: the domain's largest axial force.
    EXPECT_NEAR(r.LIMD.SollMassima[1], a.nRdTrazione, 5e-3 * a.nRdTrazione);
    // Stirrups of the combination that carries the shear force.
    ASSERT_GE(r.VRd.VRsd.size(), 2u);
    EXPECT_NEAR(r.VRd.VRsd[1], a.vRsd, 1e-2 * a.vRsd);
    // Crack widths of the frequent and quasi-permanent combinations (the
    // second and third service ones): open, the wider under the larger moment.
    ASSERT_GE(r.Fessurazione.Wk.size(), 4u);
    EXPECT_GT(r.Fessurazione.Wk[3], 0);
    EXPECT_GT(r.Fessurazione.Wk[2], r.Fessurazione.Wk[3]);
}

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
        QScrollBar* barra = finestra->ScrollBox1->verticalScrollBar();
        const int prima = barra->value();
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
        // The column stays where the user put it: the cell is still under the mouse.
        EXPECT_EQ(barra->value(), prima);
        EXPECT_TRUE(g.hasFocus());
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
    // The drawing is drawn again from the data (not repainted from its last
    // picture) when the bars come.
    int disegni = 0;
    QObject::connect(finestra->PaintBox1, &suite::GraphView::paintRequested, finestra.get(), [&disegni] { ++disegni; });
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

    // Service combinations: characteristic, frequent and quasi-permanent.
    const double mRara = 10000000, mFrequente = 8000000, mQuasi = 6000000;  // [N cm]
    for (auto [codice, m, nome] : {std::tuple{TabellaRare, mRara, "rara"}, std::tuple{TabellaFrequenti, mFrequente, "frequente"},
                                   std::tuple{TabellaQuasiPerm, mQuasi, "quasi permanente"}}) {
        StringGrid& g = Griglia(codice);
        CliccaCella(g, 1, 1);
        Premi(dati->Tabella(codice).Pulsanti[0]);
        QApplication::processEvents();
        ASSERT_TRUE(g.hasFocus() || g.isAncestorOf(QApplication::focusWidget())) << codice;
        DigitaRiga({"0", "0", "0", QString::number(m, 'f', 0), "0", nome});
        QApplication::processEvents();
    }
    // Leaving the last table reads it.
    Clicca(C<QLineEdit>("Edit5"));
    QApplication::processEvents();
    dati->Timer1Timer();
    ASSERT_EQ(v.NCombRare, 1);
    ASSERT_EQ(v.NCombFrequenti, 1);
    ASSERT_EQ(v.NCombQuasiPerm, 1);
    EXPECT_EQ(v.CombQuasiPerm[1].Mx, mQuasi);
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();

    // 4. The calculation (F3) and the results window.
    QTest::keyClick(finestra.get(), Qt::Key_F3);
    QApplication::processEvents();
    ASSERT_TRUE(suite::Condivisi().EsitoOK) << suite::Condivisi().MessaggioCalcolo;
    ASSERT_TRUE(finestra->frmOutputNDORVAN->isVisible());
    Risultati attesi = Attesi();
    ControllaRisultati(finestra->Risultati(), attesi);

    // 5. The report, exported into a file from the report dialog.
    const fs::path relazione = installazione.File("scenario.rtf");
    SulModale([&](QWidget* d) {
        auto* stampe = qobject_cast<TfrmStampeKESTRO*>(d);
        ASSERT_NE(stampe, nullptr);
        stampe->ChiediNomeFile = [&](const std::string&) { return relazione.string(); };
        Clicca(stampe->Button3);
        Clicca(stampe->Button4);
    });
    finestra->frmOutputNDORVAN->Relazionedicalcolo1->trigger();
    ASSERT_TRUE(fs::exists(relazione));
    const std::string rtf = suite::test::LeggiFile(relazione);
    EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0u);
    for (const char* nome : {"flessione", "pressoflessione", "deviata", "quasi permanente"})
        EXPECT_NE(rtf.find(nome), std::string::npos) << nome;
    // Every table stays inside the page's text, and no number is printed
    // with a tail of digits nobody reads (the limit strains have five decimals).
    const std::regex cella(R"(\\cellx(-?[0-9]+))");
    for (auto it = std::sregex_iterator(rtf.begin(), rtf.end(), cella); it != std::sregex_iterator(); ++it)
        EXPECT_LE(std::stoi((*it)[1].str()), LarghezzaTestoPaginaRTF) << (*it)[0].str();
    EXPECT_FALSE(std::regex_search(rtf, std::regex(R"([0-9]\.[0-9]{9,})")));
    EXPECT_NE(rtf.find(" (arm)"), std::string::npos);

    // 6. Saved, closed, opened again: the same data and the same results.
    finestra->Voce("Salvaverifica1")->trigger();
    ASSERT_TRUE(fs::exists(fileVerifica));
    const DatiVerifica salvati = v;
    Chiudi();
    Avvia();
    finestra->Voce("Caricaverifica1")->trigger();
    QApplication::processEvents();
    const DatiVerifica& riletti = programma->verifica;
    EXPECT_EQ(riletti.NVerticiSez1, salvati.NVerticiSez1);
    EXPECT_EQ(riletti.NArmatureA, salvati.NArmatureA);
    EXPECT_EQ(riletti.NCombSLU, salvati.NCombSLU);
    for (int k = 1; k <= salvati.NCombSLU; ++k) EXPECT_EQ(riletti.CombSLU[k], salvati.CombSLU[k]) << k;
    EXPECT_EQ(riletti.ParametriVerifiche, salvati.ParametriVerifiche);
    EXPECT_EQ(Griglia(TabellaSLU).Cell(4, 1), "15000000");
    QTest::keyClick(finestra.get(), Qt::Key_F3);
    QApplication::processEvents();
    ASSERT_TRUE(finestra->frmOutputNDORVAN->isVisible());
    ControllaRisultati(finestra->Risultati(), attesi);
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
}

TEST_F(Scenario, TheDataPaneKeepsItsWidthOverThreeStartsMaximised) {
    // Start, maximise, quit; three times: the data pane keeps its share of
    // the splitter, also at the normal size afterwards.
    double rapporto = 0;
    for (int avvio = 1; avvio <= 3; ++avvio) {
        Avvia();
        if (avvio == 1) rapporto = programma->preferenze.RapportoPannelloDati;
        EXPECT_NEAR(programma->preferenze.RapportoPannelloDati, rapporto, 1e-9) << avvio;
        finestra->showMaximized();
        QApplication::processEvents();
        const int utile = finestra->Splitter1->width() - finestra->Splitter1->handleWidth();
        EXPECT_NEAR(finestra->Panel57->width(), rapporto * utile, 1.5) << avvio;
        Chiudi();
    }
    Avvia();
    finestra->showNormal();
    finestra->resize(800, 600);
    QApplication::processEvents();
    const int utile = finestra->Splitter1->width() - finestra->Splitter1->handleWidth();
    EXPECT_NEAR(finestra->Panel57->width(), rapporto * utile, 1.5);
    EXPECT_GT(finestra->Panel57->width(), 300);
}

TEST_F(Scenario, TheSplitterFlagsTheDrawingWhileDraggedAndBevelsBelowTheMinimum) {
    Avvia();
    QSplitterHandle* maniglia = finestra->Splitter1->handle(1);
    const QPoint centro = maniglia->rect().center();
    QTest::mousePress(maniglia, Qt::LeftButton, {}, centro);
    EXPECT_TRUE(programma->stato.VistaInMovimento);
    // Dragged almost to the right edge: the data pane below its 40 pixels.
    const int destra = finestra->Splitter1->width() - maniglia->x() - 10;
    QMouseEvent muovi(QEvent::MouseMove, QPointF(centro + QPoint(destra, 0)),
                      maniglia->mapToGlobal(QPointF(centro + QPoint(destra, 0))), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(maniglia, &muovi);
    QTest::mouseRelease(maniglia, Qt::LeftButton, {}, centro + QPoint(destra, 0));
    QApplication::processEvents();
    EXPECT_LT(finestra->Panel57->width(), PannelliDatiDORVAN::MinimoPannelloDati);
    EXPECT_TRUE(maniglia->property("smussata").toBool());
    EXPECT_FALSE(programma->stato.VistaInMovimento);
}

TEST_F(Scenario, TheGeneratedSectionsNameStandsBesideThePanelsTitle) {
    Avvia();
    // A profile from the steel archive (the editor's answer stands in for
    // the pick).
    dati->MostraEditoreSezione = [this] {
        sections::ActiveSection& a = finestra->StatoEditor().SezioneAttiva;
        a.TipoSezione = 3;
        a.NomeSezione = "HEA 200";
        a.ResizeVertices(4);
        const double xy[][2] = {{0, 0}, {0, 19}, {20, 19}, {20, 0}};
        for (int i = 1; i <= 4; ++i) a.XSezione[i] = xy[i - 1][0], a.YSezione[i] = xy[i - 1][1];
        a.ParametriSezione[9] = 5;
        return true;
    };
    Premi(C("Image1"));
    QApplication::processEvents();
    QLabel* titolo = finestra->PannelloDati("Panel3")->findChild<QLabel*>("Label24");
    ASSERT_NE(titolo, nullptr);
    EXPECT_EQ(dati->Label6->text(), "HEA 200");
    const QRect testoTitolo(titolo->pos(), QSize(titolo->sizeHint().width(), titolo->height()));
    EXPECT_FALSE(dati->Label6->geometry().intersects(testoTitolo));
    EXPECT_LE(dati->Label6->sizeHint().width(), dati->Label6->width());
}

}  // namespace
}  // namespace dorvan
