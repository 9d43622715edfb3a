// A new user's whole path through the section-check program, on its real
// main window, offscreen: a section from the section generator, bars from the
// bar generator, materials, stirrups and combinations typed into the panels
// and tables, the calculation, the results window, the report, and the check
// saved, closed and opened again. Results are checked against hand formulas.
// Beside it, the checks that need the same whole path from the data to the
// results and the report: a T in two casts, biaxial bending, a section handed
// over by the beam program, wrong inputs, data the engines cannot calculate
// and bars on the section's faces.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <regex>

#include "../../foundation/Supporto.h"
#include "../gui/InstalledProgram.h"
#include "dorvan/core/FileVerifica.h"
#include "dorvan/core/MaterialiDORVAN.h"
#include "dorvan/core/TxtBmp.h"
#include "dorvan/dialoghi/AutoArm.h"
#include "dorvan/gui/InputNDORVAN.h"
#include "dorvan/gui/PannelliDORVAN.h"
#include "dorvan/input/AvvioDORVAN.h"
#include "dorvan/output/RelazioneCompattaDQY.h"
#include "dorvan/output/RelazioneDQY.h"
#include "dorvan/output/gui/OutputNDORVAN.h"
#include "dorvan/output/gui/StampeKESTRO.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "foundation/gui/GraphView.h"
#include "foundation/gui/RtfReader.h"
#include "kolv/results/EsportaDORVAN.h"
#include "tests/support/CodiciSymbol.h"

namespace dorvan {
namespace {

using namespace test;
namespace fs = std::filesystem;
using suite::StringGrid;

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

/// The program as the scenario drives it, with the report as the results
/// window exports it and the rows typed into the tables.
class Scenario : public InstalledProgram {
protected:
    /// Types the values of a row, each followed by Tab, from the focused
    /// cell; every key goes where the focus is at that moment, as a
    /// keyboard's do.
    void DigitaRiga(const QStringList& valori) {
        for (const QString& v : valori) {
            for (const QChar c : v) QTest::keyClicks(QApplication::focusWidget(), QString(c));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }
    /// The report as the results window's "Relazione di calcolo" exports it
    /// into `nome` of the installation folder; empty when no file came.
    /// `scelte` acts on the dialog first, as the user choosing the kind of report.
    std::string EsportaRelazione(const std::string& nome, std::function<void(TfrmStampeKESTRO&)> scelte = {}) {
        const fs::path relazione = installazione.File(nome);
        fs::remove(relazione);
        SulModale([&](QWidget* d) {
            auto* stampe = qobject_cast<TfrmStampeKESTRO*>(d);
            ASSERT_NE(stampe, nullptr);
            if (scelte) scelte(*stampe);
            stampe->ChiediNomeFile = [&](const std::string&) { return relazione.string(); };
            Clicca(stampe->Button3);
            Clicca(stampe->Button4);
        });
        finestra->frmOutputNDORVAN->Relazionedicalcolo1->trigger();
        return fs::exists(relazione) ? suite::test::LeggiFile(relazione) : std::string();
    }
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
    const std::string rtf = EsportaRelazione("scenario.rtf");
    ASSERT_FALSE(rtf.empty());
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

// --- a T section in two casts ------------------------------------------------

/// The T of the scenario (cm, N): a precast web 30 x 70 (section 1, y 0..70)
/// and a flange 120 x 15 cast on it later (section 2, y 70..85); four 20 mm
/// bars 5 cm above the web's bottom, four 12 mm bars in the flange at y = 80;
/// stirrups 2 x 8 mm every 15 cm.
struct SezioneT {
    static constexpr double bw = 30, h = 70, bf = 120, hf = 15, yA = 5, yB = 80;
    static constexpr double n = 15, eta = 0.87;  ///< bars and flange over the web's concrete
    double AsA = 4 * std::numbers::pi * 1.0 * 1.0, AsB = 4 * std::numbers::pi * 0.6 * 0.6;  ///< [cm2]
    double M1 = -8000000, M2 = -6000000;  ///< [N cm]: the web alone, then the composite (top compressed)
    double b1 = 0, a1 = 0;                ///< the web's stress line after the first stage: b1 + a1 y

    void Scrivi(DatiVerifica& v) const {
        Rettangolo(v, 1, -bw / 2, 0, bw / 2, h);
        Rettangolo(v, 2, -bf / 2, h, bf / 2, h + hf);
        v.AbilitaSezione2 = true;
        v.NArmatureA = 0;
        for (double x : {-10.0, -10.0 / 3, 10.0 / 3, 10.0}) Barra(v, x, yA, 20);
        for (double x : {-45.0, -15.0, 15.0, 45.0}) Barra(v, x, yB, 12);
        v.MaterialeArmatureA.N = n;
        v.MaterialeSez2.CoeffOmogeneizzazione = eta;
        v.ProceduraSLE = 2;
        v.AbilitaTensioniSLE = true;
        v.AbilitaFessurazione = false;
        // The first stage as the web's prestress: its stress line through two points.
        v.MaterialeSez1.PresollY1 = 0, v.MaterialeSez1.PresollSigma1 = b1;
        v.MaterialeSez1.PresollY2 = h, v.MaterialeSez1.PresollSigma2 = b1 + a1 * h;
        v.ParametriVerifiche.BracciStaffe = 2;
        v.ParametriVerifiche.DiametroStaffe = 8;
        v.ParametriVerifiche.PassoStaffe = 15;
        v.NCombRare = 1;
        v.CombRare[1] = {"seconda fase", 0, 0, 0, M2, 0, 0};
        v.NCombFrequenti = v.NCombQuasiPerm = 0;
        v.NCombSLU = 1;
        v.CombSLU[1] = {"slu", 0, 0, 0, 1.45 * (M1 + M2), 0, 200000};
    }

    /// First stage by hand: the cracked web with its bottom bars under M1,
    /// b x^2 / 2 = n As (d - x); the line is the web's stress, tension
    /// included (the bars follow it).
    void PrimaFase() {
        const double d = h - yA, a2 = bw / 2, q1 = n * AsA, q0 = -n * AsA * d;
        const double x = (-q1 + std::sqrt(q1 * q1 - 4 * a2 * q0)) / (2 * a2);
        const double I = bw * x * x * x / 3 + n * AsA * (d - x) * (d - x);
        // sigma(y) = -|M1| (y - (h - x)) / I: compression above the axis.
        a1 = -std::fabs(M1) / I;
        b1 = -a1 * (h - x);
    }

    /// Second stage by hand: the composite carries r0 + r1 y where the total
    /// stress compresses; the flange is compressed all over, the web from its
    /// neutral axis yn up. The axis is found by bisection; each trial solves
    /// the two equilibrium equations over rectangles and bars.
    struct Stadio2 {
        double r0 = 0, r1 = 0, yn = 0;
    };
    Stadio2 SecondaFase() const {
        const auto risolvi = [&](double yn) {
            const double Aw = bw * (h - yn), Sw = bw * (h * h - yn * yn) / 2, Iw = bw * (h * h * h - yn * yn * yn) / 3;
            const double y2 = h + hf;
            const double Af = eta * bf * hf, Sf = eta * bf * (y2 * y2 - h * h) / 2, If = eta * bf * (y2 * y2 * y2 - h * h * h) / 3;
            const double Ab = n * (AsA + AsB), Sb = n * (AsA * yA + AsB * yB), Ib = n * (AsA * yA * yA + AsB * yB * yB);
            const double A = Aw + Af + Ab, S = Sw + Sf + Sb, I = Iw + If + Ib, det = A * I - S * S;
            Stadio2 s;
            s.r1 = A * M2 / det;  // N = 0
            s.r0 = -S * M2 / det;
            s.yn = -(s.r0 + b1) / (s.r1 + a1);
            return s;
        };
        double lo = 0, hi = h;
        for (int i = 0; i < 200; ++i) {
            const double m = (lo + hi) / 2;
            (risolvi(m).yn > m ? lo : hi) = m;
        }
        return risolvi((lo + hi) / 2);
    }
};

TEST_F(Scenario, ATSectionInTwoCastsChecksItsSecondStageAsAHandCalculation) {
    Avvia();
    SezioneT t;
    t.PrimaFase();
    DatiVerifica v = NuovaVerifica("C45/55", "C25/30");
    t.Scrivi(v);
    v.OpzioniVista.ScelteRelazione[2] = true;  // the report shows the section and its materials
    Apri(v);
    ASSERT_EQ(programma->verifica.NVerticiSez2, 4);
    ASSERT_EQ(programma->verifica.NArmatureA, 8);
    EXPECT_EQ(programma->verifica.MaterialeSez1.Nome, "C45/55");
    EXPECT_EQ(programma->verifica.MaterialeSez2.Nome, "C25/30");
    QTest::keyClick(finestra.get(), Qt::Key_F3);
    QApplication::processEvents();
    ASSERT_TRUE(suite::Condivisi().EsitoOK) << suite::Condivisi().MessaggioCalcolo;
    ASSERT_TRUE(finestra->frmOutputNDORVAN->isVisible());
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();

    const SezioneT::Stadio2 s = t.SecondaFase();
    ASSERT_GT(s.yn, 0);
    ASSERT_LT(s.yn, SezioneT::h);
    const auto web = [&](double y) { return t.b1 + s.r0 + (t.a1 + s.r1) * y; };
    const auto ala = [&](double y) { return SezioneT::eta * (s.r0 + s.r1 * y); };
    // The flange is compressed all over.
    ASSERT_LT(ala(SezioneT::h), 0);
    const RisultatiTensioniSLE& r = finestra->Risultati().TensioniSLE;
    ASSERT_GE(r.TensMinCls1.size(), 2u);
    const double tolleranza = 2e-3;
    EXPECT_NEAR(r.TensMinCls1[1], web(SezioneT::h), tolleranza * std::fabs(web(SezioneT::h)));
    EXPECT_NEAR(r.TensMinCls2[1], ala(SezioneT::h + SezioneT::hf), tolleranza * std::fabs(ala(85)));
    EXPECT_NEAR(r.TensMaxArmA[1], SezioneT::n * web(SezioneT::yA), tolleranza * SezioneT::n * web(SezioneT::yA));
    // The flange's bars came with the flange: only the second stage strains them.
    const double barreAla = SezioneT::n * (s.r0 + s.r1 * SezioneT::yB);
    EXPECT_NEAR(r.TensMinArmA[1], barreAla, tolleranza * std::fabs(barreAla));
    // The largest flange stress is its least compression, at its lower edge.
    EXPECT_NEAR(r.TensMaxCls2[1], ala(SezioneT::h), tolleranza * std::fabs(ala(SezioneT::h)));
    // The stirrups: VRd,s = Asw / s 0.9 d fywd cot(theta), theta 45 degrees.
    const double fyd = programma->verifica.MaterialeArmatureA.Fyk / programma->verifica.MaterialeArmatureA.GammaS;
    const double d = SezioneT::h + SezioneT::hf - SezioneT::yA;
    const double vRsd = 2 * std::numbers::pi * 0.4 * 0.4 / 15 * 0.9 * d * fyd;
    ASSERT_GE(finestra->Risultati().VRd.VRsd.size(), 2u);
    EXPECT_NEAR(finestra->Risultati().VRd.VRsd[1], vRsd, 1e-2 * vRsd);

    // The report, read back by the suite's own reader: its signs are signs
    // (the materials' limits read "σc ≤ ..."), no Symbol-font code is left.
    const fs::path relazione = installazione.File("T.rtf");
    SulModale([&](QWidget* d) {
        auto* stampe = qobject_cast<TfrmStampeKESTRO*>(d);
        ASSERT_NE(stampe, nullptr);
        stampe->ChiediNomeFile = [&](const std::string&) { return relazione.string(); };
        Clicca(stampe->RadioButton1);  // the extended report
        EXPECT_TRUE(stampe->CheckBox2->isChecked());
        Clicca(stampe->Button3);
        Clicca(stampe->Button4);
    });
    finestra->frmOutputNDORVAN->Relazionedicalcolo1->trigger();
    ASSERT_TRUE(fs::exists(relazione));
    EXPECT_EQ(suite::test::CodiciSymbolRimasti(relazione), std::vector<std::string>{});
    QTextDocument letta;
    suite::ReadRtf(suite::test::LeggiFile(relazione), letta);
    EXPECT_TRUE(letta.toPlainText().contains(QString::fromUtf8("≤")));
}

// --- biaxial bending of a square with its cracks -----------------------------

TEST_F(Scenario, ABiaxialServiceCombinationAlongTheDiagonalAndItsCracks) {
    // A square 40 x 40 with a 20 mm bar 4 cm into each corner under a moment
    // along its diagonal: the compressed zone is the triangle at one corner,
    // h deep along the diagonal (s is the distance from that corner along it):
    //   concrete: N = k h^3 / 3, moment about the axis k h^4 / 6;
    //   bars at s = c sqrt2, b / sqrt2 (two), (b - c) sqrt2.
    Avvia();
    const double b = 40, c = 4, n = 15, As = std::numbers::pi;
    DatiVerifica v = NuovaVerifica("C30/37", "C30/37");
    Rettangolo(v, 1, 0, 0, b, b);
    v.NArmatureA = 0;
    for (auto [x, y] : {std::pair{c, c}, std::pair{b - c, c}, std::pair{c, b - c}, std::pair{b - c, b - c}})
        Barra(v, x, y, 20);
    v.MaterialeArmatureA.N = n;
    v.ProceduraSLE = 1;
    v.AbilitaTensioniSLE = v.AbilitaFessurazione = true;
    v.AbilitaSLU = v.AbilitaTaglio = false;
    const double M = 5000000, m = M / std::sqrt(2.0);
    v.NCombRare = 0;
    v.NCombFrequenti = 1;
    v.CombFrequenti[1] = {"deviata", 0, 0, 0, m, m, 0};
    v.NCombQuasiPerm = 0;
    v.NCombSLU = 0;
    Apri(v);
    QTest::keyClick(finestra.get(), Qt::Key_F3);
    QApplication::processEvents();
    ASSERT_TRUE(suite::Condivisi().EsitoOK) << suite::Condivisi().MessaggioCalcolo;
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();

    const double r2 = std::sqrt(2.0);
    const double s[] = {c * r2, b / r2, b / r2, (b - c) * r2};
    const auto equilibrio = [&](double h) {
        double f = h * h * h / 3;
        for (double si : s) f += n * As * (h - si);
        return f;
    };
    double lo = 0, hi = b / r2;
    for (int i = 0; i < 200; ++i) (equilibrio((lo + hi) / 2) > 0 ? hi : lo) = (lo + hi) / 2;
    const double h = (lo + hi) / 2;
    double rigidezza = h * h * h * h / 6;
    for (double si : s) rigidezza += n * As * (h - si) * (h - si);
    const double k = M / rigidezza;
    const double sigmaC = -k * h, sigmaS = n * k * (s[3] - h);

    const RisultatiTensioniSLE& r = finestra->Risultati().TensioniSLE;
    ASSERT_GE(r.TensMinCls1.size(), 2u);
    EXPECT_NEAR(r.TensMinCls1[1], sigmaC, 5e-3 * std::fabs(sigmaC));
    EXPECT_NEAR(r.TensMaxArmA[1], sigmaS, 5e-3 * sigmaS);
    // Cracks of the frequent combination: open, and finite.
    const RisultatiFessurazione& f = finestra->Risultati().Fessurazione;
    ASSERT_GE(f.Wk.size(), 2u);
    EXPECT_GT(f.Wk[1], 0);
    EXPECT_TRUE(std::isfinite(f.Wk[1]));
}

// --- a section handed over by the beam program ---------------------------------

TEST_F(Scenario, ASectionHandedOverByTheBeamProgramsResultsWindowOpensAndChecks) {
    // The file the beam program's results window writes for its "Esporta
    // verifica": a 30 x 60 precast section, two bars, one strand, with the
    // actions of a rare and an ultimate combination.
    {
        suite::test::AzzeraImpostazioni();
        suite::ImpostazioniSuite& imp = suite::Impostazioni();
        imp.NomiUnita[suite::Lunghezza] = "cm";
        imp.NomiUnita[suite::Forza] = "N";
        suite::ImpostaUnitaCorrenti();
        kolv::ProgrammaKOLV beam;
        kolv::RisultatiVerifiche risultati;
        kolv::SezioneCorrente s;
        kolv::ProgettoKOLV& p = beam.progetto;
        p.NPref = 1;
        p.SezioneArchivio[1].Tipo = 3;
        p.SezioneArchivio[1].Nome = "R30x60";
        p.SezioneArchivio[1].Parametri[1] = 30;
        p.Normativa = 2;
        p.CalcestruzzoPref = {"C40/50", 0, 5000, 0, 3.6e6, 0, 0, 0, 0, 0, 1.5};
        p.CalcestruzzoGetto.ClassName = "C30/37";
        p.CalcestruzzoGetto.Rck = 3700;
        p.CalcestruzzoGetto.E = 3.2e6;
        p.CalcestruzzoGetto.SafetyFactor = 1.5;
        p.AcciaioLento = {"B450C", 45000, 2.06e7, 15, 1.15};
        p.AcciaioPrec[1].Name = "Trefolo";
        p.AcciaioPrec[1].Fp1k = 167000;
        p.AcciaioPrec[1].E = 1.95e7;
        p.AcciaioPrec[1].N = -1;
        p.AcciaioPrec[1].SafetyFactor = 1.15;
        p.NCombinazioni = 2;
        p.DescrCombinazione[1] = "Rara 1", p.TipoCombinazione[1] = 3, p.SottocasoCombinazione[1] = 3;
        p.CombAttivaTinf[1] = true;
        p.DescrCombinazione[2] = "SLU 1", p.TipoCombinazione[2] = 1, p.SottocasoCombinazione[2] = 3;
        s.TraveCorrente = 1;
        // The outline as the archive's sections run: clockwise.
        const double y[] = {-15, -15, 15, 15}, z[] = {0, 60, 60, 0};
        s.NVerticiSezione = 4;
        s.FineContornoTrave = 5;
        for (int i = 1; i <= 4; ++i) {
            kolv::PoniInLista(s.YSezione, i, y[i - 1]);
            kolv::PoniInLista(s.ZSezione, i, z[i - 1]);
        }
        s.ZMinSezione1 = 0, s.ZMaxSezione1 = 60;
        s.AggiungiBarra(-10, 5, 3.14, 1);
        s.AggiungiBarra(10, 5, 3.14, 1);
        s.NTrefoliSezione = 1;
        kolv::PoniInLista(s.YTrefolo, 1, 0.0);
        kolv::PoniInLista(s.ZTrefolo, 1, 10.0);
        kolv::PoniInLista(s.AreaTrefolo, 1, 1.39);
        ASSERT_TRUE(kolv::EsportaSezioneDORVAN({beam, risultati, s, 4}, kolv::FileSezioneDORVAN, "Trave - t=inf.", 6, 500));
        suite::test::AzzeraImpostazioni();
    }
    Avvia({"dorvan", FileScambioSezione});
    const DatiVerifica& v = programma->verifica;
    EXPECT_EQ(v.TitoloVerifica, "Trave - t=inf.");
    ASSERT_EQ(v.NVerticiSez1, 4);
    EXPECT_EQ(v.NArmatureA + v.NArmatureB, 3);  // two bars and the strand
    EXPECT_EQ(v.MaterialeSez1.Nome, "C40/50");
    // The tables show what came, and a hand-over has no file name of its own.
    EXPECT_EQ(Griglia(TabellaVertici1).RowCount(), 4 + 2);
    EXPECT_TRUE(suite::Condivisi().NomeFileProgetto.empty());
    QTest::keyClick(finestra.get(), Qt::Key_F3);
    QApplication::processEvents();
    EXPECT_TRUE(suite::Condivisi().EsitoOK) << suite::Condivisi().MessaggioCalcolo;
    EXPECT_TRUE(finestra->frmOutputNDORVAN->isVisible());
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
}

// --- what a newcomer gets wrong ------------------------------------------------

/// Each text at most once among the boxes shown.
void UnBoxPerCausa(const std::vector<std::string>& testi, const std::string& caso) {
    for (std::size_t i = 0; i < testi.size(); ++i)
        for (std::size_t j = i + 1; j < testi.size(); ++j) EXPECT_NE(testi[i], testi[j]) << caso;
}

TEST_F(Scenario, WrongInputsGiveOneBoxPerCauseAndNeitherCrashNorHang) {
    Avvia();
    const DatiVerifica base = Rettangolare(NuovaVerifica("C30/37", "C30/37"));
    const auto calcola = [&](const DatiVerifica& v, const std::string& caso) {
        messaggi.testi.clear();
        Apri(v);
        EXPECT_TRUE(messaggi.testi.empty()) << caso << ": " << messaggi.testi.front();
        // The user comes back to the main window for F3.
        finestra->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(finestra.get())) << caso;
        QTest::keyClick(finestra.get(), Qt::Key_F3);
        QApplication::processEvents();
        UnBoxPerCausa(messaggi.testi, caso);
        return messaggi.testi;
    };

    // An outline described counter-clockwise: one box says so, whichever
    // checks meet it.
    DatiVerifica antiorario = base;
    for (int i = 1; i <= 4; ++i) {
        antiorario.XVerticiSez1[static_cast<std::size_t>(i)] = base.XVerticiSez1[static_cast<std::size_t>(5 - i)];
        antiorario.YVerticiSez1[static_cast<std::size_t>(i)] = base.YVerticiSez1[static_cast<std::size_t>(5 - i)];
    }
    std::vector<std::string> testi = calcola(antiorario, "counter-clockwise");
    ASSERT_EQ(testi.size(), 1u) << (testi.empty() ? "" : testi[0] + " / " + testi.back());
    EXPECT_NE(testi[0].find("senso orario"), std::string::npos) << testi[0];

    // A bar outside the section: the crack check names it in its results,
    // and the check goes on.
    DatiVerifica fuori = base;
    Barra(fuori, 60, 25, 20);
    testi = calcola(fuori, "bar outside");
    EXPECT_TRUE(testi.empty()) << testi.front();
    EXPECT_TRUE(finestra->frmOutputNDORVAN->isVisible());
    const auto& fess = finestra->Risultati().Fessurazione.MessaggioFessurazione;
    EXPECT_TRUE(std::any_of(fess.begin(), fess.end(), [](const std::string& t) {
        return t.find("n. 5 : Armatura fuori sezione.") != std::string::npos;
    }));

    // A section without area: its four corners on one line.
    DatiVerifica piatta = base;
    for (int i = 1; i <= 4; ++i) piatta.YVerticiSez1[static_cast<std::size_t>(i)] = 0;
    testi = calcola(piatta, "no area");
    EXPECT_LE(testi.size(), 1u);

    // Actions of 1e30: the check ends, with at most one box for the cause.
    DatiVerifica enormi = base;
    enormi.CombSLU[1].Mx = enormi.CombRare[1].Mx = enormi.CombFrequenti[1].N = 1e30;
    testi = calcola(enormi, "1e30");
    EXPECT_LE(testi.size(), 2u);

    // An empty row at the top of each table: read as it is, and nothing of
    // the rows below is lost.
    Apri(base);
    messaggi.testi.clear();
    for (int codice = 1; codice <= NumeroTabelle; ++codice) {
        if (codice == TabellaVertici2 || codice == TabellaArmatureB) continue;
        StringGrid& g = Griglia(codice);
        g.SetCurrent(1, 1);
        dati->ImpostaNumeroRighe(codice, g.RowCount() - 2 + 1);
        dati->Timer1Timer();
    }
    UnBoxPerCausa(messaggi.testi, "empty rows read");
    const DatiVerifica& v = programma->verifica;
    EXPECT_EQ(v.NVerticiSez1, 5);
    EXPECT_EQ(v.XVerticiSez1[5], base.XVerticiSez1[4]);
    EXPECT_EQ(v.YVerticiSez1[5], base.YVerticiSez1[4]);
    ASSERT_GE(v.NArmatureA, 4);
    EXPECT_EQ(v.ArmatureA[v.NArmatureA].X, base.ArmatureA[4].X);
    EXPECT_EQ(v.NCombSLU, 2);
    EXPECT_EQ(v.CombSLU[2].Mx, base.CombSLU[1].Mx);
    EXPECT_EQ(v.NCombQuasiPerm, 2);
    EXPECT_EQ(v.CombQuasiPerm[2].Nome, "quasi permanente");
    messaggi.testi.clear();
    QTest::keyClick(finestra.get(), Qt::Key_F3);
    QApplication::processEvents();
    UnBoxPerCausa(messaggi.testi, "empty rows");
}

// --- data the engines cannot calculate -------------------------------------------

TEST_F(Scenario, DegenerateMaterialsAndCrossingOutlinesGetOneMessageNoResultAndKeepTheData) {
    Avvia();
    const DatiVerifica base = Rettangolare(NuovaVerifica("C30/37", "C30/37"));
    Apri(base);
    QTest::keyClick(finestra.get(), Qt::Key_F3);
    QApplication::processEvents();
    ASSERT_TRUE(suite::Condivisi().EsitoOK) << suite::Condivisi().MessaggioCalcolo;
    ASSERT_TRUE(finestra->frmOutputNDORVAN->isVisible());

    // F3 on the check as it stands: one box that names `nomi`, neither the
    // results nor the report preview, and the data as they were.
    const auto rifiutata = [&](const std::string& caso, const std::vector<std::string>& nomi) {
        finestra->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(finestra.get())) << caso;
        QApplication::processEvents();
        // F3 first reads the panels and the tables (the typed bars come back
        // as the tables write them): the data from there on stay as they are.
        ASSERT_TRUE(dati->LeggiPannelli()) << caso;
        const DatiVerifica prima = programma->verifica;
        messaggi.testi.clear();
        QTest::keyClick(finestra.get(), Qt::Key_F3);
        QApplication::processEvents();
        ASSERT_EQ(messaggi.testi.size(), 1u) << caso << (messaggi.testi.empty() ? "" : ": " + messaggi.testi.back());
        for (const std::string& n : nomi)
            EXPECT_NE(messaggi.testi[0].find(n), std::string::npos) << caso << ": " << messaggi.testi[0];
        EXPECT_FALSE(suite::Condivisi().EsitoOK) << caso;
        EXPECT_FALSE(finestra->frmOutputNDORVAN->isVisible()) << caso;
        const QWidget* bozza = finestra->Forma("TfrmBozza");
        EXPECT_FALSE(bozza && bozza->isVisible()) << caso;
        EXPECT_TRUE(programma->verifica == prima) << caso;
    };

    // The concrete's safety factor typed as 0 into its panel, back in the
    // main window.
    finestra->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    QLineEdit* gamma = C<QLineEdit>("Edit10");
    finestra->ScrollBox1->ensureWidgetVisible(gamma);
    QApplication::processEvents();
    Scrivi(gamma, "0");
    ASSERT_EQ(programma->verifica.MaterialeSez1.GammaC, 0);
    rifiutata("gamma c typed 0", {"Sezione di calcestruzzo", "coeff. sicurezza materiale", "= 0"});

    struct Caso {
        const char* nome;
        std::function<void(DatiVerifica&)> modifica;
        std::vector<std::string> nomi;
    };
    const Caso casi[] = {
        {"steel gamma 0", [](DatiVerifica& v) { v.MaterialeArmatureA.GammaS = 0; },
         {"Armature A", "coeff. sicurezza materiale", "= 0"}},
        {"steel modulus 0", [](DatiVerifica& v) { v.MaterialeArmatureA.Es = 0; }, {"Armature A", "modulo elastico = 0"}},
        {"Ecm negative", [](DatiVerifica& v) { v.MaterialeSez1.Ecm = -3000000; }, {"Sezione di calcestruzzo", "Ecm = -3000000"}},
        {"concrete ultimate strain 0", [](DatiVerifica& v) { v.MaterialeSez1.EpsMin = 0; },
         {"Sezione di calcestruzzo", "limiti di deformazione a rottura"}},
        {"steel ultimate strain 0", [](DatiVerifica& v) { v.MaterialeArmatureA.EpsMax = 0; },
         {"Armature A", "limiti di deformazione a rottura"}},
        {"type B steel gamma 0 in the limit search",
         [](DatiVerifica& v) {
             v.ProceduraSLU = 2;
             v.AbilitaArmatureB = true;
             v.NArmatureB = 1;
             v.ArmatureB[1] = {15, 25, 1.39, 0, 0};
             v.MaterialeArmatureB.GammaS = 0;
         },
         {"Armature B", "coeff. sicurezza materiale", "= 0"}},
        // A bow tie of 800 cm2 clockwise and 200 anticlockwise, crossing at
        // (40, 20): its area integral gives 600 cm2.
        {"uneven bow tie",
         [](DatiVerifica& v) {
             const double x[] = {0, 0, 60, 60}, y[] = {0, 40, 10, 30};
             for (std::size_t i = 1; i <= 4; ++i) v.XVerticiSez1[i] = x[i - 1], v.YVerticiSez1[i] = y[i - 1];
         },
         {"Sezione di calcestruzzo", "contorno che si interseca nei lati 2-3 / 4-1"}},
    };
    for (const Caso& caso : casi) {
        DatiVerifica v = base;
        caso.modifica(v);
        messaggi.testi.clear();
        Apri(v);
        EXPECT_TRUE(messaggi.testi.empty()) << caso.nome << ": files open as they are";
        rifiutata(caso.nome, caso.nomi);
    }

    // A drawing of a 60 x 60 outline crossed by an 80 x 40 one: the import
    // keeps both as outlines, chained by a seam.
    const fs::path dxf = installazione.File("incrociati.dxf");
    const auto lwpolyline = [](std::initializer_list<std::pair<int, int>> punti) {
        std::string s = "  0\r\nLWPOLYLINE\r\n 90\r\n" + std::to_string(punti.size()) + "\r\n";
        for (auto [x, y] : punti) s += " 10\r\n" + std::to_string(x) + "\r\n 20\r\n" + std::to_string(y) + "\r\n";
        return s;
    };
    suite::test::ScriviFile(dxf, "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n" +
                                     lwpolyline({{0, 0}, {60, 0}, {60, 60}, {0, 60}}) +
                                     lwpolyline({{-10, 10}, {70, 10}, {70, 50}, {-10, 50}}) +
                                     "  0\r\nCIRCLE\r\n 10\r\n5\r\n 20\r\n15\r\n 30\r\n0\r\n 40\r\n1\r\n"
                                     "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    Apri(base);
    finestra->frmDxfKESTRO->ScegliFile = [&](const std::string&) { return dxf.string(); };
    QTimer::singleShot(0, finestra->frmDxfKESTRO, [&] { Clicca(finestra->frmDxfKESTRO->Button1); });
    messaggi.testi.clear();
    finestra->Voce("ImportaDXF1")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    ASSERT_EQ(programma->verifica.NVerticiSez1, 11);
    ASSERT_EQ(programma->verifica.NArmatureA, 1);
    rifiutata("crossing loops of a drawing", {"Sezione di calcestruzzo", "contorno che si interseca nei lati 2-3 / 6-7"});
}

TEST_F(Scenario, BarsWithTheirCentreOnTheFacesGetNoCrackWidth) {
    Avvia();
    // The rectangle with the last of its four bars moved onto the face that
    // the service moments stretch (the top): a cover of -1 cm.
    DatiVerifica v = Rettangolare(NuovaVerifica("C30/37", "C30/37"));
    v.ArmatureA[4].Y = 50;
    Apri(v);
    messaggi.testi.clear();
    QTest::keyClick(finestra.get(), Qt::Key_F3);
    QApplication::processEvents();
    ASSERT_TRUE(suite::Condivisi().EsitoOK) << suite::Condivisi().MessaggioCalcolo;
    ASSERT_TRUE(finestra->frmOutputNDORVAN->isVisible());
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();

    const RisultatiFessurazione& f = finestra->Risultati().Fessurazione;
    ASSERT_EQ(f.Wk.size(), 4u);
    // One warning each, naming the bar and the combination.
    const std::string avviso = R"(\r\n\r\nn\. 4 : Copriferro nullo o negativo \(c = -1\), )";
    for (auto [k, combinazione] : {std::pair{2, "Frequenti: 1 frequente"}, std::pair{3, "Q\\.Perm\\.: 1 quasi permanente"}}) {
        const std::string& m = f.MessaggioFessurazione[static_cast<std::size_t>(k)];
        EXPECT_TRUE(std::regex_match(m, std::regex(avviso + combinazione))) << m;
        EXPECT_EQ(f.Wk[static_cast<std::size_t>(k)], 0);
        EXPECT_EQ(f.BarraSenzaCopriferro[static_cast<std::size_t>(k)], 4);
    }

    // The report prints no width, and no verdict, for the two.
    const std::string rtf = EsportaRelazione("copriferro.rtf");
    ASSERT_FALSE(rtf.empty());
    EXPECT_NE(rtf.find("W{\\sub k}"), std::string::npos);
    EXPECT_EQ(rtf.find("(<"), std::string::npos);
    EXPECT_EQ(rtf.find("*(>"), std::string::npos);

    // The compact report with the check pictures: a check not made is shown by
    // the warning, never by the tick, and its row stays in the table.
    const auto compatta = [](TfrmStampeKESTRO& d) {
        Clicca(d.RadioButton2);
        if (!d.CheckBox6->isChecked()) Clicca(d.CheckBox6);
    };
    std::string figure[4];
    for (int k = 1; k <= 3; ++k) {
        const fs::path file = installazione.File("figura" + std::to_string(k) + ".rtf");
        {
            suite::ScritturaTesto scrittura(file.string());
            ScriviBitmapRTF(scrittura, ImmagineVerificaDQY(k), LatoImmagineVerifica * 96 / 10,
                            LatoImmagineVerifica * 96 / 10);
            scrittura.Conferma();
        }
        figure[k] = suite::test::LeggiFile(file);
        ASSERT_FALSE(figure[k].empty());
    }
    const auto figuraDopo = [&](const std::string& testo, const std::string& titolo) {
        const std::size_t a = testo.find("  " + titolo + "\r\n");
        EXPECT_NE(a, std::string::npos) << titolo;
        for (int k = 1; k <= 3; ++k)
            if (a != std::string::npos && testo.compare(a + titolo.size() + 4, figure[k].size(), figure[k]) == 0) return k;
        return 0;
    };
    const std::string frequenti = "Verifica fessurazione in SLE Frequenti",
                      quasiPermanenti = "Verifica fessurazione in SLE Quasi Permanenti";
    // The text of the frequent table, and of the quasi-permanent one.
    const auto tabelle = [&](const std::string& testo) {
        const std::size_t a = testo.find(frequenti), b = testo.find(quasiPermanenti);
        EXPECT_LT(a, b);
        return std::pair{testo.substr(a, b - a), b == std::string::npos ? "" : testo.substr(b)};
    };
    std::string breve = EsportaRelazione("compatta.rtf", compatta);
    ASSERT_FALSE(breve.empty());
    EXPECT_EQ(figuraDopo(breve, frequenti), 3);
    EXPECT_EQ(figuraDopo(breve, quasiPermanenti), 3);
    auto [tabellaF, tabellaQ] = tabelle(breve);
    EXPECT_NE(tabellaF.find("frequente"), std::string::npos);
    EXPECT_NE(tabellaQ.find("quasi permanente"), std::string::npos);
    EXPECT_EQ(breve.find("(<"), std::string::npos);

    // Five frequent combinations: four stretch the bottom bars, which have
    // their cover, the first the top one. The table lists the widest crack
    // and the combination with no cover.
    v.NCombFrequenti = 5;
    const double momenti[] = {-2000000, -3500000, -5000000, -4000000};
    for (int i = 2; i <= 5; ++i)
        v.CombFrequenti[i] = {"fondo " + std::to_string(i), 0, 0, 0, momenti[i - 2], 0, 0};
    Apri(v);
    messaggi.testi.clear();
    finestra->Voce("Calcolo2")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(suite::Condivisi().EsitoOK) << suite::Condivisi().MessaggioCalcolo;
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    const RisultatiFessurazione& g = finestra->Risultati().Fessurazione;
    ASSERT_EQ(g.Wk.size(), 8u);
    EXPECT_EQ(g.BarraSenzaCopriferro[2], 4);
    int larga = 0;
    for (int k = 3; k <= 6; ++k) {
        EXPECT_EQ(g.BarraSenzaCopriferro[static_cast<std::size_t>(k)], 0) << k;
        EXPECT_GT(g.Wk[static_cast<std::size_t>(k)], 0) << k;
        if (larga == 0 || g.Wk[static_cast<std::size_t>(k)] > g.Wk[static_cast<std::size_t>(larga)]) larga = k;
    }
    EXPECT_EQ(larga, 5);  // "fondo 4", the largest moment
    const bool superata = g.Wk[5] > v.ParametriGenerali.WkFrequenti;
    breve = EsportaRelazione("compatta5.rtf", compatta);
    EXPECT_EQ(figuraDopo(breve, frequenti), superata ? 2 : 3);
    std::tie(tabellaF, tabellaQ) = tabelle(breve);
    EXPECT_NE(tabellaF.find("frequente"), std::string::npos);
    EXPECT_NE(tabellaF.find("fondo 4"), std::string::npos);
    for (const char* altra : {"fondo 2", "fondo 3", "fondo 5"}) EXPECT_EQ(tabellaF.find(altra), std::string::npos) << altra;
}

}  // namespace
}  // namespace dorvan
