// A new user analyses a slab from an empty project to the results and the
// report: the real main window on a fresh installation folder, driven through
// its menus, tool buttons and dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

#include "foundation/GeneralProcRTF.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "platform/Cartelle.h"
#include "tests/support/CodiciSymbol.h"
#include "tests/support/FileProva.h"
#include "tests/support/RegistroMessaggi.h"
#include "utente_helpers.h"
#include "vux/core/Configurazione.h"
#include "wolb/app/SlabProgram.h"
#include "wolb/fem/gui/FormVOMA.h"
#include "wolb/fem/gui/ParamCreazModello.h"
#include "wolb/gui/BottoneWOLB.h"
#include "wolb/gui/CarichiPiastra.h"
#include "wolb/gui/ComandiInputWOLB.h"
#include "wolb/gui/CombSL.h"
#include "wolb/gui/Condiz.h"
#include "wolb/gui/DatiGenerali.h"
#include "wolb/gui/GeometriaPiastra.h"
#include "wolb/gui/ModelloVOMADialoghi.h"
#include "wolb/gui/ZoneFori.h"
#include "wolb/results/Isolinee.h"
#include "wolb/results/gui/OutputWOLB.h"

namespace wolb {
namespace {

namespace fs = std::filesystem;
using test::CliccaCella;
using test::NelDialogo;
using test::ScriviCella;

/// Pressure of the office load: 5 kN/m2 in N/cm2, the installation's units.
constexpr double Q = 0.5;

/// Counts the times a window is shown.
class ContaMostre : public QObject {
public:
    explicit ContaMostre(QWidget& finestra) { finestra.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) ++volte;
        return false;
    }
    int volte = 0;
};

/// The report's chapters: each numbered once, and none empty at the end.
void ControllaCapitoli(suite::TfrmBozza& bozza) {
    const QString testo = bozza.RichEdit1->toPlainText();
    EXPECT_TRUE(testo.contains("1 Dati generali")) << testo.left(400).toStdString();
    EXPECT_FALSE(testo.contains("1 1 Dati generali"));
    ASSERT_TRUE(bozza.NodeAt(0));
    EXPECT_EQ(bozza.NodeAt(0)->text(0), QStringLiteral("1 Dati generali"));
    // The last chapter, the combinations, holds the combinations.
    const int inizio = testo.lastIndexOf("Combinazioni delle condizioni");
    ASSERT_GE(inizio, 0);
    EXPECT_GT(testo.mid(inizio).trimmed().size(), QStringLiteral("Combinazioni delle condizioni").size() + 20)
        << testo.mid(inizio).toStdString();
}

/// Types the points into the vertex editor, one row each, and confirms.
void ScriviVertici(TfrmVertici& vertici, const std::vector<std::array<double, 2>>& punti) {
    const int n = static_cast<int>(punti.size());
    for (int k = vertici.StringGrid1->RowCount() - 1; k <= n; ++k) {
        vertici.StringGrid1->SetCurrent(1, k);
        QTest::mouseClick(vertici.Button2, Qt::LeftButton);
    }
    for (int k = 1; k <= n; ++k) {
        ScriviCella(*vertici.StringGrid1, 1, k, QString::number(punti[std::size_t(k - 1)][0]));
        ScriviCella(*vertici.StringGrid1, 2, k, QString::number(punti[std::size_t(k - 1)][1]));
    }
    QTest::mouseClick(vertici.Button1, Qt::LeftButton);
}

class Scenario : public ::testing::Test {
protected:
    void SetUp() override {
        vecchia_ = fs::current_path();
        ::setenv("VUX_HOME", installazione.Percorso().c_str(), 1);
        // A fresh installation: the default settings file and nothing else.
        suite::ConfigurazioneDefault();
        ASSERT_EQ(vux::ScriviConfigurazione(installazione.Percorso() + "/"), 0);
        ASSERT_TRUE(platform::EntraCartellaInstallazione());
        suite::ImpostaSeparatoreDecimale('.');
        suite::Impostazioni().TitoloApplicazione = "WOLB ed. 9.4 02/2020";
    }
    void TearDown() override {
        programma.reset();
        fs::current_path(vecchia_);
        ::unsetenv("VUX_HOME");
    }
    /// Starts the program as main() does.
    TfrmInputWOLB& Avvia() {
        programma.reset();
        programma = std::make_unique<SlabProgram>(std::vector<std::string>{"wolb"});
        TfrmInputWOLB& f = programma->Principale();
        f.show();
        test::Attendi();
        return f;
    }
    void Menu(const char* voce) {
        QAction* a = programma->Principale().Voce(voce);
        ASSERT_TRUE(a) << voce;
        a->trigger();
    }

    /// Adds columns 30 x 30 at the positions, after those in the dialog, and
    /// confirms; held rigidly unless an elastic modulus and a height are given.
    void AggiungiPilastri(const std::vector<std::array<double, 2>>& posizioni, const QString& modulo = {},
                          const QString& altezza = {}) {
        ASSERT_TRUE(NelDialogo([&] { Menu("Pilastri1"); }, [&](QDialog& d) {
            auto& c = dynamic_cast<TfrmPilastri&>(d);
            const int primo = c.StringGrid1->RowCount() - 1, ultimo = primo + int(posizioni.size()) - 1;
            for (int k = primo; k <= ultimo; ++k) {
                CliccaCella(*c.StringGrid1, 1, k);
                QTest::mouseClick(c.Button3, Qt::LeftButton);
            }
            for (int k = primo; k <= ultimo; ++k) {
                ScriviCella(*c.StringGrid1, 3, k, QString::number(posizioni[std::size_t(k - primo)][0]));
                ScriviCella(*c.StringGrid1, 4, k, QString::number(posizioni[std::size_t(k - primo)][1]));
                ScriviCella(*c.StringGrid1, 5, k, "30");
                ScriviCella(*c.StringGrid1, 6, k, "30");
                if (!modulo.isEmpty()) ScriviCella(*c.StringGrid1, 8, k, modulo);
                if (!altezza.isEmpty()) ScriviCella(*c.StringGrid1, 9, k, altezza);
            }
            QTest::mouseClick(c.Button1, Qt::LeftButton);
        }));
    }

    /// Adds conditions of the names after those in the dialog, sets the
    /// automatic self weight, does what else is asked, and confirms.
    void AggiungiCondizioni(const std::vector<const char*>& nomi, bool pesoProprio,
                            const std::function<void(TfrmCondiz&)>& altro = {}) {
        ASSERT_TRUE(NelDialogo([&] { Menu("Condizionidicarico2"); }, [&](QDialog& d) {
            auto& c = dynamic_cast<TfrmCondiz&>(d);
            suite::StringGrid& g = *c.StringGrid2;
            for (const char* nome : nomi) {
                CliccaCella(g, 1, g.RowCount() - 1);
                QTest::mouseClick(c.Button5, Qt::LeftButton);
                ScriviCella(g, 1, g.RowCount() - 2, nome);
            }
            if (altro) altro(c);
            if (c.CheckBox1->isChecked() != pesoProprio) QTest::mouseClick(c.CheckBox1, Qt::LeftButton);
            QTest::mouseClick(c.Button1, Qt::LeftButton);
        }));
    }
    /// A concentrated load: position, force and the name of its condition.
    struct Concentrato {
        double x, y, fz;
        const char* condizione;
    };
    /// Adds the loads after those in the dialog, and confirms.
    void AggiungiConcentrati(const std::vector<Concentrato>& carichi) {
        ASSERT_TRUE(NelDialogo([&] { Menu("CarConcGenerici1"); }, [&](QDialog& d) {
            auto& c = dynamic_cast<TfrmWOLBCG&>(d);
            suite::StringGrid& g = *c.StringGrid1;
            for (const Concentrato& q : carichi) {
                const int r = g.RowCount() - 1;
                CliccaCella(g, 1, r);
                QTest::mouseClick(c.Button3, Qt::LeftButton);
                CliccaCella(g, 2, r);
                test::ScegliVoce(*c.ComboBox2, q.condizione);
                ScriviCella(g, 3, r, QString::number(q.x));
                ScriviCella(g, 4, r, QString::number(q.y));
                ScriviCella(g, 5, r, QString::number(q.fz));
            }
            QTest::mouseClick(c.Button1, Qt::LeftButton);
        }));
    }
    /// One zone a x b, t thick, on thin walls along the given axes, and one
    /// condition "G" of the self weight. The walls are stiff in compression
    /// (E 3e8 over 300 high: about 1e6 N/cm per cm of wall, the edges settle
    /// a thousandth of the sag) and too narrow to hold the edges from turning
    /// (their rotational stiffness is under 2 % of the plate's own): simple supports.
    void PiastraAppoggiata(double a, double b, double t, const std::vector<std::array<std::array<double, 2>, 2>>& assi) {
        PiastraAppoggiata({{t, {{0, 0}, {a, 0}, {a, b}, {0, b}}}}, assi);
    }
    /// A zone: its thickness and its outline.
    struct Zona {
        double t;
        std::vector<std::array<double, 2>> vertici;
    };
    /// Zones that make one slab, on walls along the given axes (as above).
    void PiastraAppoggiata(const std::vector<Zona>& zone,
                           const std::vector<std::array<std::array<double, 2>, 2>>& assi) {
        ProgettoPiastra& p = Programma().progetto;
        ASSERT_NO_FATAL_FAILURE(Zone(zone));
        const int n = static_cast<int>(assi.size());
        ASSERT_TRUE(NelDialogo([&] { Menu("Pareti1"); }, [&](QDialog& d) {
            auto& w = dynamic_cast<TfrmWOLBPareti&>(d);
            for (int k = 1; k <= n; ++k) {
                CliccaCella(*w.StringGrid1, 1, k);
                QTest::mouseClick(w.Button3, Qt::LeftButton);
            }
            for (int k = 1; k <= n; ++k) {
                ScriviCella(*w.StringGrid1, 3, k, "2");
                ScriviCella(*w.StringGrid1, 4, k, "300");
                ScriviCella(*w.StringGrid1, 5, k, "300000000");
                const auto& asse = assi[std::size_t(k - 1)];
                EXPECT_TRUE(NelDialogo([&] { CliccaCella(*w.StringGrid1, 6, k); }, [&](QDialog& v) {
                    ScriviVertici(dynamic_cast<TfrmVertici&>(v), {asse[0], asse[1]});
                }));
            }
            QTest::mouseClick(w.Button1, Qt::LeftButton);
        }));
        ASSERT_EQ(p.NumPareti, n);
        ASSERT_TRUE(NelDialogo([&] { Menu("Condizionidicarico2"); }, [&](QDialog& d) {
            auto& c = dynamic_cast<TfrmCondiz&>(d);
            CliccaCella(*c.StringGrid2, 1, c.StringGrid2->RowCount() - 1);
            QTest::mouseClick(c.Button5, Qt::LeftButton);
            ScriviCella(*c.StringGrid2, 1, 1, "G");
            if (!c.CheckBox1->isChecked()) QTest::mouseClick(c.CheckBox1, Qt::LeftButton);
            QTest::mouseClick(c.Button1, Qt::LeftButton);
        }));
        ASSERT_EQ(p.NumCondizioni, 1);
    }

    /// The slab on Winkler soil of modulus k, chosen in the general data.
    void SuTerreno(double k) {
        ASSERT_TRUE(NelDialogo([&] { Menu("Datigenerali2"); }, [&](QDialog& d) {
            auto& g = dynamic_cast<TfrmDatiGenWOLB&>(d);
            QTest::mouseClick(g.RadioButton2, Qt::LeftButton);
            QTest::mouseClick(g.RadioButton3, Qt::LeftButton);
            test::ScriviCampo(*g.Edit1, QString::number(k));
            QTest::mouseClick(g.Button1, Qt::LeftButton);
        }));
    }
    /// Enters the zones, one row each, and confirms.
    void Zone(const std::vector<Zona>& zone) {
        const int n = static_cast<int>(zone.size());
        ASSERT_TRUE(NelDialogo([&] { Menu("Zoneefori1"); }, [&](QDialog& d) {
            auto& z = dynamic_cast<TfrmZoneFori&>(d);
            for (int k = 1; k <= n; ++k) QTest::mouseClick(z.Button1, Qt::LeftButton);
            for (int k = 1; k <= n; ++k) {
                const Zona& zona = zone[std::size_t(k - 1)];
                ScriviCella(*z.StringGrid1, 2, k, QString::number(zona.t));
                EXPECT_TRUE(NelDialogo([&] { CliccaCella(*z.StringGrid1, 3, k); }, [&](QDialog& v) {
                    ScriviVertici(dynamic_cast<TfrmVertici&>(v), zona.vertici);
                }));
            }
            QTest::mouseClick(z.Button3, Qt::LeftButton);
        }));
        ASSERT_EQ(Programma().progetto.NumZone, n);
    }

    /// Deletes the last row of a grid dialog's data and confirms.
    void CancellaUltimaRiga(const char* voce) {
        ASSERT_TRUE(NelDialogo([&] { Menu(voce); }, [&](QDialog& d) {
            auto& c = dynamic_cast<TfrmGrigliaPiastra&>(d);
            CliccaCella(*c.StringGrid1, 1, c.StringGrid1->RowCount() - 2);
            QTest::mouseClick(c.Button4, Qt::LeftButton);
            QTest::mouseClick(c.Button1, Qt::LeftButton);
        }));
    }

    suite::test::CartellaProva installazione;
    suite::test::RegistroMessaggi messaggi;
    std::unique_ptr<SlabProgram> programma;
    fs::path vecchia_;
};

TEST_F(Scenario, ANewUserAnalysesASlabFromAnEmptyProjectToTheReport) {
    TfrmInputWOLB& f = Avvia();
    ProgettoPiastra& p = Programma().progetto;
    const auto& imp = suite::Impostazioni();
    // The installation's units: centimetres and newtons.
    ASSERT_EQ(imp.NomiUnita[suite::Lunghezza], "cm");
    ASSERT_EQ(imp.NomiUnita[suite::Forza], "N");
    ASSERT_EQ(p.NumCondizioni, 0);

    // 1. General data.
    ASSERT_TRUE(NelDialogo([&] { Menu("Datigenerali2"); }, [&](QDialog& d) {
        auto& g = dynamic_cast<TfrmDatiGenWOLB&>(d);
        test::ScriviCampo(*g.Edit9, "Solaio di prova");
        QTest::mouseClick(g.Button1, Qt::LeftButton);
    }));
    EXPECT_EQ(p.Opera, "Solaio di prova");

    // One zone 600 x 400, 20 thick.
    ASSERT_TRUE(NelDialogo([&] { Menu("Zoneefori1"); }, [&](QDialog& d) {
        auto& z = dynamic_cast<TfrmZoneFori&>(d);
        QTest::mouseClick(z.Button1, Qt::LeftButton);
        ScriviCella(*z.StringGrid1, 2, 1, "20");
        EXPECT_TRUE(NelDialogo([&] { CliccaCella(*z.StringGrid1, 3, 1); }, [&](QDialog& v) {
            auto& vertici = dynamic_cast<TfrmVertici&>(v);
            const double punti[4][2] = {{0, 0}, {600, 0}, {600, 400}, {0, 400}};
            for (int k = 1; k <= 4; ++k) {
                vertici.StringGrid1->SetCurrent(1, k);
                QTest::mouseClick(vertici.Button2, Qt::LeftButton);
            }
            for (int k = 1; k <= 4; ++k) {
                ScriviCella(*vertici.StringGrid1, 1, k, QString::number(punti[k - 1][0]));
                ScriviCella(*vertici.StringGrid1, 2, k, QString::number(punti[k - 1][1]));
            }
            QTest::mouseClick(vertici.Button1, Qt::LeftButton);
        }));
        QTest::mouseClick(z.Button3, Qt::LeftButton);
    }));
    ASSERT_EQ(p.NumZone, 1);
    EXPECT_EQ(p.Zone[1].Spessore, 20);
    ASSERT_EQ(p.Zone[1].NumVertici, 4);
    EXPECT_EQ(p.Zone[1].Vertici[3].X, 600);
    EXPECT_EQ(p.Zone[1].Vertici[3].Y, 400);

    // Four columns 30 x 30 near the corners.
    AggiungiPilastri({{20, 20}, {580, 20}, {580, 380}, {20, 380}});
    ASSERT_EQ(p.NumPilastri, 4);
    EXPECT_EQ(p.ElencoPilastri[3].X, 580);
    EXPECT_EQ(p.ElencoPilastri[3].LatoY, 30);

    // Load conditions G and Q, each classified, and the self weight.
    ASSERT_TRUE(NelDialogo([&] { Menu("Condizionidicarico2"); }, [&](QDialog& d) {
        auto& c = dynamic_cast<TfrmCondiz&>(d);
        suite::StringGrid& g = *c.StringGrid2;
        for (const char* nome : {"G", "Q"}) {
            CliccaCella(g, 1, g.RowCount() - 1);   // on the empty last row
            QTest::mouseClick(c.Button5, Qt::LeftButton);
            ScriviCella(g, 1, g.RowCount() - 2, nome);
        }
        // G keeps the permanent action of a new row; Q is an office load.
        EXPECT_EQ(g.Cell(2, 1), c.ComboBox2->itemText(0));
        CliccaCella(g, 2, 2);
        EXPECT_TRUE(c.ComboBox2->isVisible());
        test::ScegliVoce(*c.ComboBox2, "cat.B-Sovracc. uffici");
        if (!c.CheckBox1->isChecked()) QTest::mouseClick(c.CheckBox1, Qt::LeftButton);
        QTest::mouseClick(c.Button1, Qt::LeftButton);
    }));
    ASSERT_EQ(p.NumCondizioni, 2);
    EXPECT_TRUE(p.PesoProprioAutomatico);
    EXPECT_EQ(p.NomiCondizioni[2], "Q");
    EXPECT_EQ(p.CategoriaCondizione[1], 0);
    EXPECT_EQ(p.CategoriaCondizione[2], 7);

    // 5 kN/m2 on the zone in Q.
    ASSERT_TRUE(NelDialogo([&] { Menu("Uniformi1"); }, [&](QDialog& d) {
        auto& c = dynamic_cast<TfrmWOLBCZ&>(d);
        suite::StringGrid& g = *c.StringGrid1;
        CliccaCella(g, 1, 1);
        QTest::mouseClick(c.Button3, Qt::LeftButton);
        CliccaCella(g, 2, 1);
        test::ScegliVoce(*c.ComboBox1, c.ComboBox1->itemText(1));   // the zone
        CliccaCella(g, 3, 1);
        test::ScegliVoce(*c.ComboBox2, "Q");
        ScriviCella(g, 4, 1, QString::number(Q));
        QTest::mouseClick(c.Button1, Qt::LeftButton);
    }));
    ASSERT_EQ(p.CarichiZone.Num, 1);
    EXPECT_EQ(p.CarichiZone.Voci[1].Zona, 1);
    EXPECT_EQ(p.CarichiZone.Voci[1].Condizione, 2);
    EXPECT_EQ(p.CarichiZone.Voci[1].Pressione, Q);

    // The combinations, generated on each tab.
    std::vector<int> schedeGenerate;
    ASSERT_TRUE(NelDialogo([&] { Menu("Combinazionidicarico1"); }, [&](QDialog& d) {
        auto& c = dynamic_cast<TfrmCombSL&>(d);
        QTabBar* schede = c.PageControl1->tabBar();
        for (int k = 0; k < schede->count(); ++k) {
            if (!c.PageControl1->isTabVisible(k)) continue;
            QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(k).center());
            EXPECT_EQ(c.PageControl1->currentIndex(), k);
            QTest::mouseClick(c.Button5, Qt::LeftButton);
            schedeGenerate.push_back(k + 1);
        }
        QTest::mouseClick(c.Button1, Qt::LeftButton);
    }));
    ASSERT_FALSE(schedeGenerate.empty());
    for (int k : schedeGenerate) EXPECT_GE(p.CombinazioniSL.Num[k], 1) << "kind " << k;

    // 3. Mesh and analysis from the tool button; the progress window shows the phases.
    TfrmVOMA& progresso = *programma->Progresso();
    ContaMostre mostre(progresso);
    messaggi.testi.clear();
    QTest::mouseClick(f.Bottone(5, 3), Qt::LeftButton);
    test::Attendi();
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    EXPECT_TRUE(p.ModelloGenerato);
    EXPECT_FALSE(p.ParametriCreazione.InputDaPiastra);   // model mode after the generation
    EXPECT_EQ(mostre.volte, 1);
    EXPECT_FALSE(progresso.isVisible());
    const QStringList righe = progresso.Memo1()->toPlainText().split('\n');
    const char* fasi[] = {"Lettura e trasformazione dati", "Calcolo carichi di linea", "Calcolo carichi di superficie",
                          "Calcolo carichi di volume", "Moduli reazione terreno", "Assemblaggio matrice di rigidezza",
                          "Soluzione sistema di", "Calcolo componenti della tensione", "Smoothing ai nodi"};
    // Each phase's title line, in order (a phase may add lines of its own).
    int riga = 0;
    for (const char* fase : fasi) {
        while (riga < righe.size() && !righe[riga].startsWith(fase)) ++riga;
        EXPECT_LT(riga, righe.size()) << fase << "\n" << progresso.Memo1()->toPlainText().toStdString();
    }
    EXPECT_TRUE(righe.back().startsWith("Fine calcolo")) << righe.back().toStdString();
    TfrmOutputWOLB& risultati = *programma->Risultati();
    EXPECT_TRUE(risultati.isVisible());

    // The column reactions carry each condition's whole load, symmetrically.
    const RisultatiVOMA& r = programma->Analisi().Risultati;
    ASSERT_EQ(r.NumCondizioni, 2);
    const double area = 600.0 * 400.0;
    const double carichi[3] = {0, Programma().progetto.DatiGeneraliPiastra[9] * 20 * area, Q * area};
    for (int c = 1; c <= 2; ++c) {
        double somma = 0;
        std::array<double, 4> quadranti{};
        for (int n = 1; n <= r.NumNodi; ++n) {
            const double rz = r.Valore(r.ReazioneZ, c, n);
            somma += rz;
            const int q = (p.NodoX[std::size_t(n)] > 300 ? 1 : 0) + (p.NodoY[std::size_t(n)] > 200 ? 2 : 0);
            quadranti[std::size_t(q)] += rz;
        }
        EXPECT_NEAR(std::abs(somma), carichi[c], 1e-6 * carichi[c]) << "condition " << c;
        for (int q = 1; q < 4; ++q) EXPECT_NEAR(quadranti[q], quadranti[0], 1e-9 * carichi[c]) << "condition " << c;
    }

    // The deflection drawing, then the isolines of a moment.
    risultati.Voce("Deformata1")->trigger();
    risultati.Voce("N3D1")->trigger();
    EXPECT_EQ(p.IndiceVista, 1);
    EXPECT_EQ(p.SceltaRisultato.Modo[1], 0);
    risultati.PaintBox1->repaint();
    risultati.Voce("Sollecitazioni1")->trigger();
    risultati.Voce("Isolinee1")->trigger();
    EXPECT_EQ(p.IndiceVista, 2);
    EXPECT_EQ(p.SceltaRisultato.Modo[2], 2);
    EXPECT_EQ(p.SceltaRisultato.Grandezza[2], 5);   // the principal moments
    EXPECT_FALSE(programma->Disegni().Isolinee.IsolineeCalcolate.empty());
    // The isoline fields show the levels drawn, not the 0 of "automatic".
    ASSERT_TRUE(programma->Disegni().Isolinee.Livelli);
    EXPECT_EQ(risultati.Edit2->text().toStdString(), suite::FormatoGenerale((*programma->Disegni().Isolinee.Livelli)[0]));
    EXPECT_GT(risultati.Edit2->text().toDouble(), risultati.Edit3->text().toDouble());
    EXPECT_GT(risultati.Edit4->text().toDouble(), 0);
    risultati.PaintBox1->repaint();

    // The report, from the results window's "Tabulato".
    ASSERT_TRUE(NelDialogo([&] { risultati.Voce("Tabulato1")->trigger(); }, [&](QDialog& d) {
        QTest::mouseClick(d.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    }));
    suite::TfrmBozza& bozza = *programma->Bozza();
    EXPECT_TRUE(bozza.isVisible());
    ControllaCapitoli(bozza);
    // The preview read the report with the suite's own reader: no code of the
    // Symbol font is left in its symbol runs.
    EXPECT_EQ(suite::test::CodiciSymbolRimasti(*bozza.RichEdit1->document()), std::vector<std::string>{});
    // No row of the preview's fixed-pitch tables (the stresses at the
    // integration points and at the nodes among them) is wider than the text
    // of an A4 page between the report's margins, 9,978 twips: at 9 points a
    // fixed-pitch character is 0.6 x 9 x 20 = 108 twips wide.
    {
        std::istringstream righe(suite::test::LeggiByte(installazione.File("REL1WLB.RTF")));
        int tabelle = 0;
        for (std::string riga; std::getline(righe, riga, '\n');) {
            if (!riga.empty() && riga.back() == '\r') riga.pop_back();
            const bool rigaTabella = riga.ends_with(" \\par") || riga.ends_with(" \\par}");
            if (!rigaTabella) continue;
            tabelle += riga.find("Mxy") != std::string::npos ? 1 : 0;
            EXPECT_LE(suite::VisibleLength(riga) * 108, 11906 - 1134 - 794) << riga;
        }
        EXPECT_GE(tabelle, 2);  // the header rows of the stresses' tables
    }

    // Save from the tool button, under a name chosen in the file dialog (the
    // dialog's choice is the program's seam: the offscreen platform's file
    // dialog does not confirm).
    const std::string nomeFile = installazione.File("solaio.WLB");
    std::vector<bool> salvataggi;
    programma->Comandi().SceltaFile = [&](const std::string&, const std::string&, const std::string&, bool salva) {
        salvataggi.push_back(salva);
        return nomeFile;
    };
    QTest::mouseClick(f.Bottone(1, 2), Qt::LeftButton);
    EXPECT_EQ(salvataggi, std::vector<bool>{true});
    ASSERT_TRUE(fs::exists(nomeFile));
    EXPECT_TRUE(suite::Condivisi().DatiSalvati);

    // Closing the main window closes the results and the report with it.
    f.close();
    test::Attendi();
    EXPECT_FALSE(risultati.isVisible());
    EXPECT_FALSE(bozza.isVisible());
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();

    // Start again and open the slab from the menu.
    TfrmInputWOLB& g = Avvia();
    ProgettoPiastra& q = Programma().progetto;
    programma->Comandi().SceltaFile = [&](const std::string&, const std::string&, const std::string&, bool salva) {
        EXPECT_FALSE(salva);
        return nomeFile;
    };
    g.Voce("Caricapiastra1")->trigger();
    ASSERT_EQ(q.NumZone, 1);
    ASSERT_EQ(q.NumCondizioni, 2);
    EXPECT_FALSE(q.ParametriCreazione.InputDaPiastra);   // saved in model mode
    EXPECT_FALSE(g.Voce("Salvapiastra1")->isVisible());
    EXPECT_TRUE(g.Voce("SalvamodelloVOMAcome1")->isVisible());

    // Back to the slab mode with its button, and the outline made 700 wide.
    QTest::mouseClick(g.Bottone(6, 1), Qt::LeftButton);
    EXPECT_TRUE(q.ParametriCreazione.InputDaPiastra);
    EXPECT_TRUE(g.Voce("Salvapiastra1")->isVisible());
    EXPECT_TRUE(g.Menu("Datipiastra1")->menuAction()->isVisible());
    ASSERT_TRUE(NelDialogo([&] { Menu("Zoneefori1"); }, [&](QDialog& d) {
        auto& z = dynamic_cast<TfrmZoneFori&>(d);
        EXPECT_TRUE(NelDialogo([&] { CliccaCella(*z.StringGrid1, 3, 1); }, [&](QDialog& v) {
            auto& vertici = dynamic_cast<TfrmVertici&>(v);
            ScriviCella(*vertici.StringGrid1, 1, 2, "700");
            ScriviCella(*vertici.StringGrid1, 1, 3, "700");
            QTest::mouseClick(vertici.Button1, Qt::LeftButton);
        }));
        QTest::mouseClick(z.Button3, Qt::LeftButton);
    }));
    EXPECT_EQ(q.Zone[1].Vertici[2].X, 700);
    EXPECT_FALSE(q.ModelloGenerato);

    // Generate and analyse again: the reactions follow the new outline.
    messaggi.testi.clear();
    QTest::mouseClick(g.Bottone(5, 3), Qt::LeftButton);
    test::Attendi();
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    EXPECT_TRUE(q.ModelloGenerato);
    const RisultatiVOMA& r2 = programma->Analisi().Risultati;
    ASSERT_EQ(r2.NumCondizioni, 2);
    const double area2 = 700.0 * 400.0;
    const double carichi2[3] = {0, q.DatiGeneraliPiastra[9] * 20 * area2, Q * area2};
    for (int c = 1; c <= 2; ++c) {
        double somma = 0;
        for (int n = 1; n <= r2.NumNodi; ++n) somma += r2.Valore(r2.ReazioneZ, c, n);
        EXPECT_NEAR(std::abs(somma), carichi2[c], 1e-6 * carichi2[c]) << "condition " << c;
    }
    EXPECT_TRUE(programma->Risultati()->isVisible());
}

TEST_F(Scenario, ASimplySupportedStripSagsAsTheClosedFormSays) {
    TfrmInputWOLB& f = Avvia();
    ProgettoPiastra& p = Programma().progetto;
    const double L = 500, B = 100, t = 20;
    // The strip: one zone L x B, t thick, on thin walls under the short edges.
    ASSERT_NO_FATAL_FAILURE(PiastraAppoggiata(L, B, t, {{{{0, 0}, {0, B}}}, {{{L, 0}, {L, B}}}}));
    messaggi.testi.clear();
    QTest::mouseClick(f.Bottone(5, 3), Qt::LeftButton);
    test::Attendi();
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    const RisultatiVOMA& r = programma->Analisi().Risultati;
    ASSERT_EQ(r.NumCondizioni, 1);
    // Cylindrical bending of a plate strip: w = 5 q L^4 / (384 D), D = E t^3 / (12 (1 - nu^2)).
    const auto& g = p.DatiGeneraliPiastra;
    const double q = g[9] * t, E = g[5], nu = g[6];
    const double D = E * t * t * t / (12 * (1 - nu * nu));
    const double atteso = 5 * q * L * L * L * L / (384 * D);
    double mezzeria = 0;
    for (int n = 1; n <= r.NumNodi; ++n)
        if (std::abs(p.NodoX[std::size_t(n)] - L / 2) < 1e-6) mezzeria = std::max(mezzeria, r.Valore(r.SpostamentoWz, 1, n));
    EXPECT_GT(mezzeria, 0.9 * atteso) << "closed form " << atteso;
    EXPECT_LT(mezzeria, 1.1 * atteso / (1 - nu * nu)) << "closed form " << atteso;
}



/// The sum of the vertical reactions of a condition.
double SommaReazioni(const RisultatiVOMA& r, int condizione) {
    double somma = 0;
    for (int n = 1; n <= r.NumNodi; ++n) somma += r.Valore(r.ReazioneZ, condizione, n);
    return somma;
}

/// An L-shaped slab as a new user enters it: 8 x 6 m less its 4 x 3 m top
/// right corner, 24 cm thick, a 1 x 1 m hole, walls along two edges, three
/// columns, a 50 kN point load, a permanent and a variable load.
/// Deflection at the centre of a simply supported square plate of side a
/// under q, from the Navier series of the bending deflection and of the
/// moment sum M = (Mx + My) / (1 + nu), the shear part being M / S.
double CentroNavier(double a, double q, double D, double S) {
    const double pi = 3.14159265358979323846;
    double flessione = 0, momento = 0;
    for (int m = 1; m <= 199; m += 2)
        for (int n = 1; n <= 199; n += 2) {
            const double segno = ((m + n) / 2 % 2 == 1) ? 1 : -1;   // sin(m pi / 2) sin(n pi / 2)
            const double k = (double(m) * m + double(n) * n) / (a * a);
            flessione += segno / (m * n * k * k);
            momento += segno / (m * n * k);
        }
    return 16 * q / (std::pow(pi, 6) * D) * flessione + 16 * q / std::pow(pi, 4) * momento / S;
}

TEST_F(Scenario, AThicknessChangedInTheModelChangesItsStiffnessAndRegeneratingAsksFirst) {
    TfrmInputWOLB& f = Avvia();
    ProgettoPiastra& p = Programma().progetto;
    const double A = 400, t1 = 20, t2 = 25;
    ASSERT_NO_FATAL_FAILURE(PiastraAppoggiata(
        A, A, t1, {{{{0, 0}, {0, A}}}, {{{A, 0}, {A, A}}}, {{{0, 0}, {A, 0}}}, {{{0, A}, {A, A}}}}));
    // Generated twice with no edit in between: no question.
    messaggi.testi.clear();
    Menu("Creamodello1");
    ASSERT_TRUE(p.ModelloGenerato);
    QTest::mouseClick(f.Bottone(6, 1), Qt::LeftButton);
    Menu("Creamodello1");
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    const int gruppo = p.Zone[1].GruppoProprieta;
    ASSERT_GE(gruppo, 1);
    ASSERT_EQ(p.GruppiProprieta[std::size_t(gruppo)][3], t1);

    // The zone's thickness raised in the model's property groups, then the analysis.
    ASSERT_TRUE(NelDialogo([&] { Menu("Materiali1"); }, [&](QDialog& d) {
        auto& m = dynamic_cast<TfrmMaterialiWOLB&>(d);
        ScriviCella(*m.StringGrid1, 4, gruppo, QString::number(t2));
        QTest::mouseClick(m.Button1, Qt::LeftButton);
    }));
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    Menu("Calcolo2");
    test::Attendi();
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    const RisultatiVOMA& r = programma->Analisi().Risultati;
    ASSERT_EQ(r.NumCondizioni, 1);
    const auto& g = p.DatiGeneraliPiastra;
    const double E = g[5], nu = g[6], kappa = g[8];
    const double D = E * t2 * t2 * t2 / (12 * (1 - nu * nu));
    const double S = E * t2 / (2 * std::abs(kappa) * (1 + nu)) * (g[7] < 0 ? 1000 : 1);
    const double atteso = CentroNavier(A, g[9] * t2, D, S);
    int centro = 1;
    for (int n = 1; n <= r.NumNodi; ++n)
        if (std::hypot(p.NodoX[std::size_t(n)] - A / 2, p.NodoY[std::size_t(n)] - A / 2) <
            std::hypot(p.NodoX[std::size_t(centro)] - A / 2, p.NodoY[std::size_t(centro)] - A / 2))
            centro = n;
    ASSERT_LT(std::hypot(p.NodoX[std::size_t(centro)] - A / 2, p.NodoY[std::size_t(centro)] - A / 2), 1e-6);
    EXPECT_NEAR(r.Valore(r.SpostamentoWz, 1, centro), atteso, 0.03 * atteso);

    // Regenerating would drop the edit: asked first, kept on No, replaced on Yes.
    QTest::mouseClick(f.Bottone(6, 1), Qt::LeftButton);
    const std::string domanda =
        "Il modello VOMA in memoria è diverso da quello generato dalla piastra: le sue modifiche andranno perse. "
        "Sostituirlo?";
    messaggi.testi.clear();
    messaggi.risposta = suite::PulsanteNo;
    Menu("Creamodello1");
    EXPECT_EQ(messaggi.testi, std::vector<std::string>{domanda});
    EXPECT_EQ(p.GruppiProprieta[std::size_t(gruppo)][3], t2);
    EXPECT_TRUE(p.ParametriCreazione.InputDaPiastra);
    messaggi.testi.clear();
    messaggi.risposta = suite::PulsanteSi;
    Menu("Creamodello1");
    EXPECT_EQ(messaggi.testi, std::vector<std::string>{domanda});
    EXPECT_EQ(p.GruppiProprieta[std::size_t(gruppo)][3], t1);
    messaggi.testi.clear();
    messaggi.risposta = 0;
    QTest::mouseClick(f.Bottone(6, 1), Qt::LeftButton);
    Menu("Creamodello1");
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
}

TEST_F(Scenario, DeletedAndInsertedElementRowsKeepEachElementsRuleAndGroup) {
    // Two zones, 30 and 20 cm, side by side on walls along the outline: the
    // generated model has one property group per thickness.
    TfrmInputWOLB& f = Avvia();
    ProgettoPiastra& p = Programma().progetto;
    ASSERT_NO_FATAL_FAILURE(PiastraAppoggiata(
        {{30, {{0, 0}, {400, 0}, {400, 400}, {0, 400}}}, {20, {{400, 0}, {800, 0}, {800, 400}, {400, 400}}}},
        {{{{0, 0}, {800, 0}}}, {{{800, 0}, {800, 400}}}, {{{800, 400}, {0, 400}}}, {{{0, 400}, {0, 0}}}}));
    Menu("Creamodello1");
    ASSERT_TRUE(p.ModelloGenerato);
    const ProgettoPiastra generato = p;
    const int n = generato.NumElementi;
    const auto spessore = [&](int e) {
        return generato.GruppiProprieta[std::size_t(generato.ElemGruppo[std::size_t(e)])][3];
    };
    // The first element of the 20 cm zone after a 30 cm one.
    int secondo = 0;
    for (int e = 2; e < n && secondo == 0; ++e)
        if (spessore(e) == 20 && spessore(e - 1) == 30) secondo = e;
    ASSERT_GT(secondo, 1);

    // Element `e` of the model is element `origine(e)` of the generated one.
    const auto controlla = [&](const std::function<int(int)>& origine, const char* passo) {
        for (int e = 1; e <= p.NumElementi; ++e) {
            const auto i = std::size_t(e), o = std::size_t(origine(e));
            if (o == 0) continue;
            ASSERT_EQ(p.ElemNumNodi[i], generato.ElemNumNodi[o]) << passo << ", element " << e;
            ASSERT_EQ(p.ElemNodi[i], generato.ElemNodi[o]) << passo << ", element " << e;
            ASSERT_EQ(p.ElemRegola[i], generato.ElemRegola[o]) << passo << ", element " << e;
            ASSERT_EQ(p.ElemGruppo[i], generato.ElemGruppo[o]) << passo << ", element " << e;
        }
    };

    // Rows `secondo` and 1 deleted: every other element keeps its own.
    ASSERT_TRUE(NelDialogo([&] { Menu("Elementi1"); }, [&](QDialog& d) {
        auto& c = dynamic_cast<TfrmElemVOMA&>(d);
        for (int r : {secondo, 1}) {
            CliccaCella(*c.StringGrid1, 4, r);
            QTest::mouseClick(c.Button4, Qt::LeftButton);
        }
        QTest::mouseClick(c.Button1, Qt::LeftButton);
    }));
    ASSERT_EQ(p.NumElementi, n - 2);
    ASSERT_NO_FATAL_FAILURE(controlla([&](int e) { return e + 1 < secondo ? e + 1 : e + 2; }, "deleted"));

    // The two typed back in where they were: each new row is a quadrilateral
    // (a triangle when its shape is switched) with the generator's rule for
    // its shape and the group of the element that stood at its row.
    ASSERT_TRUE(NelDialogo([&] { Menu("Elementi1"); }, [&](QDialog& d) {
        auto& c = dynamic_cast<TfrmElemVOMA&>(d);
        suite::StringGrid& g = *c.StringGrid1;
        for (int r : {1, secondo}) {
            CliccaCella(g, 4, r);
            QTest::mouseClick(c.Button3, Qt::LeftButton);
            const auto o = std::size_t(r);
            if (generato.ElemNumNodi[o] == 6) {
                CliccaCella(g, 2, r);
                CliccaCella(g, 3, r);
            }
            for (int k = 1; k <= 8; ++k) ScriviCella(g, 3 + k, r, QString::number(generato.ElemNodi[o][std::size_t(k)]));
        }
        QTest::mouseClick(c.Button1, Qt::LeftButton);
    }));
    ASSERT_EQ(p.NumElementi, n);
    for (int r : {1, secondo}) {
        const auto i = std::size_t(r);
        EXPECT_EQ(p.ElemNumNodi[i], generato.ElemNumNodi[i]) << r;
        EXPECT_EQ(p.ElemNodi[i], generato.ElemNodi[i]) << r;
        EXPECT_EQ(p.ElemRegola[i], generato.ElemNumNodi[i] == 6 ? 2 : 12) << r;
        EXPECT_EQ(p.ElemGruppo[i], generato.ElemGruppo[i + 1]) << r;
    }
    ASSERT_NO_FATAL_FAILURE(controlla([&](int e) { return e == 1 || e == secondo ? 0 : e; }, "inserted"));

    // The edited model is solved as it stands.
    messaggi.testi.clear();
    Menu("Calcolo2");
    test::Attendi();
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    EXPECT_EQ(programma->Analisi().Risultati.NumCondizioni, 1);
    (void)f;
}

TEST_F(Scenario, AProjectWithoutAStoredModelShowsOnlyItsOwnAndAStaleOneIsNamed) {
    // A project whose model was generated, edited and solved, saved in model mode.
    TfrmInputWOLB& f = Avvia();
    ProgettoPiastra& p = Programma().progetto;
    const double A = 400;
    ASSERT_NO_FATAL_FAILURE(PiastraAppoggiata(
        A, A, 20, {{{{0, 0}, {0, A}}}, {{{A, 0}, {A, A}}}, {{{0, 0}, {A, 0}}}, {{{0, A}, {A, A}}}}));
    Menu("Creamodello1");
    ASSERT_GT(p.NumElementi, 0);
    ASSERT_TRUE(NelDialogo([&] { Menu("Materiali1"); }, [&](QDialog& d) {
        auto& m = dynamic_cast<TfrmMaterialiWOLB&>(d);
        ScriviCella(*m.StringGrid1, 4, p.Zone[1].GruppoProprieta, "25");
        QTest::mouseClick(m.Button1, Qt::LeftButton);
    }));
    messaggi.testi.clear();
    Menu("Calcolo2");
    test::Attendi();
    ASSERT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    ASSERT_GT(programma->Analisi().Risultati.NumNodi, 0);
    ASSERT_FALSE(p.ParametriCreazione.InputDaPiastra);
    std::string scelto = installazione.File("modello.WLB");
    programma->Comandi().SceltaFile = [&](const std::string&, const std::string&, const std::string&, bool) {
        return scelto;
    };
    Menu("Salvapiastra1");
    ASSERT_TRUE(suite::Condivisi().DatiSalvati);

    // The same slab in files whose model section ends after its flag, as an
    // older writer left it: at the end of the file, or before the end-of-text
    // mark after which every read gives nothing.
    const std::string testo = suite::test::LeggiByte(scelto);
    const std::size_t inizio = testo.find("FEM model");
    ASSERT_NE(inizio, std::string::npos);
    const std::size_t flag = testo.find('\n', inizio);
    ASSERT_NE(flag, std::string::npos);
    const std::size_t fine = testo.find('\n', flag + 1);
    ASSERT_NE(fine, std::string::npos);
    ASSERT_EQ(testo.substr(flag + 1, fine - flag - 1).find("FALSE"), 0u) << testo.substr(flag + 1, 20);
    struct Caso {
        const char* nome;
        std::string coda;
        std::vector<std::string> messaggi;
    };
    const std::string senza = installazione.File("senza.WLB");
    for (const Caso& c : {Caso{"cut at the flag", "", {"Errore di formato nel file " + senza}},
                          Caso{"ended by the end-of-text mark", "\x1a", {}}}) {
        SCOPED_TRACE(c.nome);
        suite::test::ScriviByte(senza, testo.substr(0, fine + 1) + c.coda);
        // Opened over the edited, solved model: no model is shown, as the file
        // has none, and going to the model makes one without a question.
        scelto = senza;
        messaggi.testi.clear();
        Menu("Caricapiastra1");
        EXPECT_EQ(messaggi.testi, c.messaggi);
        EXPECT_EQ(p.NumZone, 1);
        EXPECT_EQ(p.NumNodi, 0);
        EXPECT_EQ(p.NumElementi, 0);
        EXPECT_EQ(p.NumGruppiProprieta, 0);
        EXPECT_EQ(programma->Disegni().Viste.Lati.NumLati, 0);
        EXPECT_EQ(Programma().disegno.NumLatiModello, 0);
        EXPECT_EQ(programma->Analisi().Risultati.NumCondizioni, 0);
        EXPECT_EQ(programma->Analisi().Risultati.NumNodi, 0);
        EXPECT_FALSE(programma->Risultati() && programma->Risultati()->isVisible());
        messaggi.testi.clear();
        if (p.ParametriCreazione.InputDaPiastra) QTest::mouseClick(f.Bottone(6, 2), Qt::LeftButton);
        else Menu("Creamodello1");
        test::Attendi();
        EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
        EXPECT_GT(p.NumElementi, 0);
        EXPECT_EQ(p.GruppiProprieta[std::size_t(p.Zone[1].GruppoProprieta)][3], 20);
        suite::Condivisi().DatiSalvati = true;
    }

    // The edited file made wider and saved without a new model; opened by a
    // fresh program, the question says what differs from the new model and
    // speaks of no edit.
    scelto = installazione.File("modello.WLB");
    TfrmInputWOLB& g = Avvia();
    ProgettoPiastra& q = Programma().progetto;
    programma->Comandi().SceltaFile = [&](const std::string&, const std::string&, const std::string&, bool) {
        return scelto;
    };
    Menu("Caricapiastra1");
    ASSERT_GT(q.NumNodi, 0);
    if (!q.ParametriCreazione.InputDaPiastra) QTest::mouseClick(g.Bottone(6, 1), Qt::LeftButton);
    ASSERT_TRUE(NelDialogo([&] { Menu("Zoneefori1"); }, [&](QDialog& d) {
        auto& z = dynamic_cast<TfrmZoneFori&>(d);
        EXPECT_TRUE(NelDialogo([&] { CliccaCella(*z.StringGrid1, 3, 1); }, [&](QDialog& v) {
            auto& vertici = dynamic_cast<TfrmVertici&>(v);
            for (int r = 1; r <= 4; ++r)
                if (LeggiNumero(vertici.StringGrid1->Cell(1, r)).value_or(0) == A)
                    ScriviCella(*vertici.StringGrid1, 1, r, "500");
            QTest::mouseClick(vertici.Button1, Qt::LeftButton);
        }));
        QTest::mouseClick(z.Button3, Qt::LeftButton);
    }));
    ASSERT_FALSE(q.ModelloGenerato);
    Menu("Salvapiastra1");
    const int nodi = q.NumNodi, elementi = q.NumElementi;
    Avvia();
    ProgettoPiastra& r = Programma().progetto;
    programma->Comandi().SceltaFile = [&](const std::string&, const std::string&, const std::string&, bool) {
        return scelto;
    };
    Menu("Caricapiastra1");
    ASSERT_EQ(r.NumNodi, nodi);
    messaggi.testi.clear();
    messaggi.risposta = suite::PulsanteSi;
    Menu("Creamodello1");
    ASSERT_EQ(messaggi.testi.size(), 1u);
    ASSERT_NE(r.NumNodi, nodi);
    const std::string& domanda = messaggi.testi.front();
    const std::string conteggi = "Il modello VOMA letto dal file è diverso da quello generato dalla piastra (nodi (" +
                                 std::to_string(nodi) + " nel modello, " + std::to_string(r.NumNodi) +
                                 " generati), elementi (" + std::to_string(elementi) + " nel modello, " +
                                 std::to_string(r.NumElementi) + " generati)";
    EXPECT_EQ(domanda.rfind(conteggi, 0), 0u) << domanda;
    // The stored model's 25 cm against the slab's 20.
    EXPECT_NE(domanda.find("gruppi di proprietà"), std::string::npos) << domanda;
    EXPECT_EQ(domanda.find("modifiche"), std::string::npos) << domanda;
    EXPECT_TRUE(domanda.ends_with("). Sostituirlo?")) << domanda;
    messaggi.risposta = 0;
}

class SolaioElle : public Scenario {
protected:
    static constexpr double G2 = 0.3, Qv = 0.2, F = 50000;   ///< N/cm2, N/cm2, N
    /// The slab's area less the hole's [cm2].
    static constexpr double AreaNetta = 800.0 * 600 - 400.0 * 300 - 100.0 * 100;

    void Inserisci(TfrmInputWOLB& f) {
        ProgettoPiastra& p = Programma().progetto;
        ASSERT_TRUE(NelDialogo([&] { Menu("Zoneefori1"); }, [&](QDialog& d) {
            auto& z = dynamic_cast<TfrmZoneFori&>(d);
            QTest::mouseClick(z.Button1, Qt::LeftButton);
            ScriviCella(*z.StringGrid1, 2, 1, "24");
            EXPECT_TRUE(NelDialogo([&] { CliccaCella(*z.StringGrid1, 3, 1); }, [&](QDialog& v) {
                ScriviVertici(dynamic_cast<TfrmVertici&>(v), {{0, 0}, {800, 0}, {800, 300}, {400, 300}, {400, 600}, {0, 600}});
            }));
            QTabBar* schede = z.PageControl1->tabBar();
            QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(1).center());
            QTest::mouseClick(z.Button6, Qt::LeftButton);
            EXPECT_TRUE(NelDialogo([&] { CliccaCella(*z.StringGrid2, 2, 1); }, [&](QDialog& v) {
                ScriviVertici(dynamic_cast<TfrmVertici&>(v), {{150, 350}, {250, 350}, {250, 450}, {150, 450}});
            }));
            QTest::mouseClick(z.Button3, Qt::LeftButton);
        }));
        ASSERT_EQ(p.NumZone, 1);
        ASSERT_EQ(p.NumFori, 1);
        ASSERT_EQ(p.Zone[1].NumVertici, 6);

        // Walls 20 thick along the bottom and the left edge, inside the slab.
        ASSERT_TRUE(NelDialogo([&] { Menu("Pareti1"); }, [&](QDialog& d) {
            auto& w = dynamic_cast<TfrmWOLBPareti&>(d);
            const std::array<std::array<double, 2>, 2> assi[2] = {{{{0, 10}, {800, 10}}}, {{{10, 20}, {10, 600}}}};
            for (int k = 1; k <= 2; ++k) {
                CliccaCella(*w.StringGrid1, 1, k);
                QTest::mouseClick(w.Button3, Qt::LeftButton);
            }
            for (int k = 1; k <= 2; ++k) {
                ScriviCella(*w.StringGrid1, 3, k, "20");
                ScriviCella(*w.StringGrid1, 4, k, "300");
                ScriviCella(*w.StringGrid1, 5, k, "3000000");
                const auto& a = assi[k - 1];
                EXPECT_TRUE(NelDialogo([&] { CliccaCella(*w.StringGrid1, 6, k); }, [&](QDialog& v) {
                    ScriviVertici(dynamic_cast<TfrmVertici&>(v), {a[0], a[1]});
                }));
            }
            QTest::mouseClick(w.Button1, Qt::LeftButton);
        }));
        ASSERT_EQ(p.NumPareti, 2);

        // Three columns 30 x 30, held rigidly.
        AggiungiPilastri({{780, 280}, {380, 580}, {390, 290}});
        ASSERT_EQ(p.NumPilastri, 3);

        // A permanent and a variable condition, without the automatic self weight.
        AggiungiCondizioni({"Permanenti G2", "Variabili Q"}, false, [](TfrmCondiz& c) {
            CliccaCella(*c.StringGrid2, 2, 2);
            test::ScegliVoce(*c.ComboBox2, "cat.B-Sovracc. uffici");
        });
        ASSERT_EQ(p.NumCondizioni, 2);
        ASSERT_FALSE(p.PesoProprioAutomatico);

        // The two pressures on the zone.
        ASSERT_TRUE(NelDialogo([&] { Menu("Uniformi1"); }, [&](QDialog& d) {
            auto& c = dynamic_cast<TfrmWOLBCZ&>(d);
            suite::StringGrid& g = *c.StringGrid1;
            const std::pair<const char*, double> carichi[2] = {{"Permanenti G2", G2}, {"Variabili Q", Qv}};
            for (int k = 1; k <= 2; ++k) {
                CliccaCella(g, 1, k);
                QTest::mouseClick(c.Button3, Qt::LeftButton);
            }
            for (int k = 1; k <= 2; ++k) {
                CliccaCella(g, 2, k);
                test::ScegliVoce(*c.ComboBox1, c.ComboBox1->itemText(1));
                CliccaCella(g, 3, k);
                test::ScegliVoce(*c.ComboBox2, carichi[k - 1].first);
                ScriviCella(g, 4, k, QString::number(carichi[k - 1].second));
            }
            QTest::mouseClick(c.Button1, Qt::LeftButton);
        }));
        ASSERT_EQ(p.CarichiZone.Num, 2);

        // 50 kN down on the right arm, variable.
        AggiungiCaricoConcentrato(600, 150, F);
        ASSERT_EQ(p.CarichiConcentrati.Num, 1);
        EXPECT_EQ(p.CarichiConcentrati.Voci[1].Condizione, 2);
        (void)f;
    }

    void AggiungiCaricoConcentrato(double x, double y, double fz) { AggiungiConcentrati({{x, y, fz, "Variabili Q"}}); }
};

TEST_F(SolaioElle, TheReactionsCarryEachConditionsLoads) {
    TfrmInputWOLB& f = Avvia();
    Inserisci(f);
    // In slab mode the slab button is down; F3 makes the model and solves it,
    // and the buttons follow the window into model mode.
    EXPECT_FALSE(f.Bottone(6, 1)->isEnabled());
    EXPECT_TRUE(f.Bottone(6, 2)->isEnabled());
    messaggi.testi.clear();
    ASSERT_EQ(f.Voce("Calcolo2")->shortcut(), QKeySequence(Qt::Key_F3));
    Menu("Calcolo2");
    test::Attendi();
    ASSERT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    EXPECT_FALSE(Programma().progetto.ParametriCreazione.InputDaPiastra);
    EXPECT_TRUE(f.Bottone(6, 1)->isEnabled());
    EXPECT_FALSE(f.Bottone(6, 2)->isEnabled());
    const RisultatiVOMA& r = programma->Analisi().Risultati;
    ASSERT_EQ(r.NumCondizioni, 2);
    // The loads pushed down are carried up by the walls and the columns;
    // without the automatic self weight nothing else weighs.
    ProgettoPiastra& p = Programma().progetto;
    EXPECT_NEAR(SommaReazioni(r, 1), -G2 * AreaNetta, 1e-6 * G2 * AreaNetta);
    EXPECT_NEAR(SommaReazioni(r, 2), -(Qv * AreaNetta + F), 1e-6 * (Qv * AreaNetta + F));
    // The columns carry some of it.
    for (int c = 1; c <= 3; ++c) {
        double reazione = 0;
        for (int n = 1; n <= r.NumNodi; ++n)
            if (std::hypot(p.NodoX[std::size_t(n)] - p.ElencoPilastri[c].X, p.NodoY[std::size_t(n)] - p.ElencoPilastri[c].Y) < 1e-6)
                reazione = r.Valore(r.ReazioneZ, 2, n);
        EXPECT_LT(reazione, 0) << "column " << c;
    }
    // The slab button takes the window back at the first click.
    programma->Risultati()->close();
    QTest::mouseClick(f.Bottone(6, 1), Qt::LeftButton);
    EXPECT_TRUE(p.ParametriCreazione.InputDaPiastra);
    EXPECT_TRUE(f.Bottone(6, 2)->isEnabled());

    // With the automatic self weight the first condition also carries the
    // weight of the slab and of the walls (their footprints are in the slab,
    // 300 high).
    AggiungiCondizioni({}, true);
    ASSERT_TRUE(p.PesoProprioAutomatico);
    messaggi.testi.clear();
    Menu("Calcolo2");
    test::Attendi();
    ASSERT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    const double gamma = p.DatiGeneraliPiastra[9], pareti = 800.0 * 20 + 20.0 * 580;
    const double permanenti = G2 * AreaNetta + gamma * (24 * (AreaNetta - pareti) + 300 * pareti);
    EXPECT_NEAR(SommaReazioni(r, 1), -permanenti, 1e-6 * permanenti);
    EXPECT_NEAR(SommaReazioni(r, 2), -(Qv * AreaNetta + F), 1e-6 * (Qv * AreaNetta + F));
}

TEST_F(SolaioElle, ALoadAndAColumnOffTheSlabStopTheModelWithOneMessage) {
    TfrmInputWOLB& f = Avvia();
    Inserisci(f);
    ProgettoPiastra& p = Programma().progetto;
    QTest::mouseClick(f.Bottone(5, 3), Qt::LeftButton);
    test::Attendi();
    const int nodi = p.NumNodi;
    ASSERT_GT(nodi, 0);

    // Back to the slab, 10 kN at (1000, 1000) and a fourth column at (1000,
    // 200): both beyond the right edge.
    QTest::mouseClick(f.Bottone(6, 1), Qt::LeftButton);
    ASSERT_TRUE(p.ParametriCreazione.InputDaPiastra);
    AggiungiCaricoConcentrato(1000, 1000, 10000);
    AggiungiPilastri({{1000, 200}});
    TfrmVOMA& progresso = *programma->Progresso();
    ContaMostre mostre(progresso);
    messaggi.testi.clear();
    QTest::mouseClick(f.Bottone(5, 3), Qt::LeftButton);
    test::Attendi();
    // One box names both; nothing is solved, nothing is dropped from the data
    // and the model keeps its mesh.
    ASSERT_EQ(messaggi.testi.size(), 1u);
    const std::string& testo = messaggi.testi.front();
    EXPECT_NE(testo.find("Carico concentrato 2 (X = 1000, Y = 1000)"), std::string::npos) << testo;
    EXPECT_NE(testo.find("Pilastro 4 (X = 1000, Y = 200)"), std::string::npos) << testo;
    EXPECT_EQ(mostre.volte, 0);
    EXPECT_EQ(p.CarichiConcentrati.Num, 2);
    EXPECT_EQ(p.NumPilastri, 4);
    EXPECT_EQ(p.NumNodi, nodi);
    EXPECT_FALSE(p.ModelloGenerato);

    // Without them the same mesh comes back and carries the loads entered.
    CancellaUltimaRiga("CarConcGenerici1");
    CancellaUltimaRiga("Pilastri1");
    ASSERT_EQ(p.CarichiConcentrati.Num, 1);
    ASSERT_EQ(p.NumPilastri, 3);
    messaggi.testi.clear();
    QTest::mouseClick(f.Bottone(5, 3), Qt::LeftButton);
    test::Attendi();
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    EXPECT_EQ(p.NumNodi, nodi);
    EXPECT_NEAR(SommaReazioni(programma->Analisi().Risultati, 2), -(Qv * AreaNetta + F), 1e-6 * (Qv * AreaNetta + F));
}

TEST_F(SolaioElle, AFailedAnalysisShowsOnlyItsMessageAndNoEarlierResult) {
    TfrmInputWOLB& f = Avvia();
    Inserisci(f);
    ProgettoPiastra& p = Programma().progetto;
    QTest::mouseClick(f.Bottone(5, 3), Qt::LeftButton);
    test::Attendi();
    TfrmOutputWOLB& risultati = *programma->Risultati();
    ASSERT_TRUE(risultati.isVisible());
    ASSERT_TRUE(NelDialogo([&] { risultati.Voce("Tabulato1")->trigger(); }, [&](QDialog& d) {
        QTest::mouseClick(d.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    }));
    ASSERT_TRUE(programma->Bozza()->isVisible());

    // The zone made 0 thick: the stiffness matrix is singular.
    QTest::mouseClick(f.Bottone(6, 1), Qt::LeftButton);
    ASSERT_TRUE(NelDialogo([&] { Menu("Zoneefori1"); }, [&](QDialog& d) {
        auto& z = dynamic_cast<TfrmZoneFori&>(d);
        QTabBar* schede = z.PageControl1->tabBar();
        QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(0).center());
        ScriviCella(*z.StringGrid1, 2, 1, "0");
        QTest::mouseClick(z.Button3, Qt::LeftButton);
    }));
    ASSERT_EQ(p.Zone[1].Spessore, 0);
    const std::string relazione = installazione.File("REL1WLB.RTF");
    ASSERT_TRUE(fs::exists(relazione));
    const std::string prima = suite::test::LeggiByte(relazione);
    messaggi.testi.clear();
    QTest::mouseClick(f.Bottone(5, 3), Qt::LeftButton);
    test::Attendi();
    ASSERT_EQ(messaggi.testi.size(), 1u) << (messaggi.testi.empty() ? std::string() : messaggi.testi.back());
    EXPECT_NE(messaggi.testi.front().find("Elemento diagonale nullo"), std::string::npos) << messaggi.testi.front();
    // No result of the previous run is kept, shown or written as this one's.
    EXPECT_EQ(programma->Analisi().Risultati.NumCondizioni, 0);
    EXPECT_FALSE(risultati.isVisible());
    EXPECT_FALSE(programma->Bozza()->isVisible());
    EXPECT_EQ(suite::test::LeggiByte(relazione), prima);

    // A data dialog confirmed afterwards changes nothing of that.
    ASSERT_TRUE(NelDialogo([&] { Menu("Datigenerali2"); }, [&](QDialog& d) {
        QTest::mouseClick(dynamic_cast<TfrmDatiGenWOLB&>(d).Button1, Qt::LeftButton);
    }));
    test::Attendi();
    EXPECT_EQ(messaggi.testi.size(), 1u) << (messaggi.testi.empty() ? std::string() : messaggi.testi.back());
    EXPECT_FALSE(risultati.isVisible());
    EXPECT_FALSE(programma->Bozza()->isVisible());
    EXPECT_EQ(suite::test::LeggiByte(relazione), prima);
}

TEST_F(SolaioElle, EachRowOfTheModeBoxChoosesWhatItSays) {
    TfrmInputWOLB& f = Avvia();
    Inserisci(f);
    QTest::mouseClick(f.Bottone(5, 3), Qt::LeftButton);
    test::Attendi();
    TfrmOutputWOLB& risultati = *programma->Risultati();
    ASSERT_TRUE(risultati.isVisible());
    ProgettoPiastra& p = Programma().progetto;
    const char* viste[] = {"Deformata1", "Sollecitazioni1", "Pressioni1", "Reazionivincolari1"};
    for (int s = 1; s <= 4; ++s) {
        // A slab on supports has no soil pressures.
        if (!risultati.Voce(viste[s - 1])->isEnabled()) continue;
        risultati.Voce(viste[s - 1])->trigger();
        ASSERT_EQ(p.IndiceVista, s);
        // The mode box, shown from its menu item and moved to the top left corner.
        if (!p.StatoSelezione.Viste[s][5].Visibile) risultati.Voce("Menselezionemodo1")->trigger();
        p.StatoSelezione.Viste[s][5].Posizione = 1;
        const auto& nomi = programma->Disegni().Modello.NomiModi;
        const int righe = s == 1 || s == 3 ? 3 : 4;
        const auto clicca = [&](int riga) {
            risultati.PaintBox1->invalidate();
            risultati.PaintBox1->repaint();
            const Riquadro q = programma->Disegni().Modello.RiquadriMenu[s][4];
            ASSERT_GT(q.Destra, q.Sinistra);
            const double h = (q.Basso - q.Alto - 13) / double(righe);
            QTest::mouseClick(risultati.PaintBox1, Qt::LeftButton, {}, QPoint(q.Sinistra + 20, int(q.Alto + 10 + (riga + 0.5) * h)));
        };
        if (s == 2) {
            // The principal moments are drawn with horizontal vectors only: the
            // other modes' rows are grey, and a click there chooses nothing.
            for (int grandezza : {5, 6}) {
                p.SceltaRisultato.Grandezza[2] = grandezza;
                p.SceltaRisultato.Modo[2] = 3;
                for (int riga : {0, 1, 2}) {
                    clicca(riga);
                    EXPECT_EQ(p.SceltaRisultato.Modo[2], 3) << "quantity " << grandezza << ", row " << riga;
                }
            }
            p.SceltaRisultato.Grandezza[2] = 0;
        }
        for (int riga : {2, 0, 1, 3}) {
            if (riga >= righe) continue;
            clicca(riga);
            EXPECT_EQ(p.SceltaRisultato.Modo[s], riga) << "slot " << s << ", row " << nomi[std::size_t(riga)];
            // The mode menu ticks the same mode.
            emit risultati.Menu("Modo1")->aboutToShow();
            const char* modi[] = {"N3D1", "Vettoriverticali1", "Isolinee1", "Vettoriorizzontali1"};
            EXPECT_TRUE(risultati.Voce(modi[riga])->isChecked()) << "slot " << s << ", row " << riga;
        }
    }
}

/// The soil's reaction of a condition on a raft: k times the integral of the
/// settlement over the elements, from the nodal settlements and the weights of
/// the element's shape functions (an 8-node parallelogram: -1/12 of its area
/// at each corner, 1/3 at each mid-side node; a 6-node triangle: 0 and 1/3).
double ReazioneSuolo(const ProgettoPiastra& p, const RisultatiVOMA& r, int c, double k) {
    double somma = 0;
    for (int e = 1; e <= p.NumElementi; ++e) {
        const auto& nodi = p.ElemNodi[std::size_t(e)];
        const int n = p.ElemNumNodi[std::size_t(e)];
        std::vector<std::array<double, 2>> angoli;
        for (int j = 1; j <= n; j += 2) angoli.push_back({p.NodoX[std::size_t(nodi[std::size_t(j)])], p.NodoY[std::size_t(nodi[std::size_t(j)])]});
        double area = 0;
        for (std::size_t i = 0, j = angoli.size() - 1; i < angoli.size(); j = i++)
            area += angoli[j][0] * angoli[i][1] - angoli[i][0] * angoli[j][1];
        area = std::abs(area) / 2;
        if (n == 8) {
            EXPECT_NEAR(angoli[0][0] + angoli[2][0], angoli[1][0] + angoli[3][0], 1e-9) << "element " << e;
            EXPECT_NEAR(angoli[0][1] + angoli[2][1], angoli[1][1] + angoli[3][1], 1e-9) << "element " << e;
        } else {
            EXPECT_EQ(n, 6) << "element " << e;
        }
        for (int j = 1; j <= n; ++j) {
            const double peso = j % 2 == 0 ? 1.0 / 3 : n == 8 ? -1.0 / 12 : 0;
            somma += peso * area * r.Valore(r.SpostamentoWz, c, nodi[std::size_t(j)]);
        }
    }
    return k * somma;
}

/// A raft 12 x 9 m, 50 cm thick, on Winkler soil of 30,000 kN/m3, as a new
/// user enters it, with two conditions: G with the automatic self weight, and Q.
class Platea : public Scenario {
protected:
    static constexpr double A = 1200, B = 900, T = 50;   ///< cm
    static constexpr double K = 3;                       ///< N/cm3

    void Inserisci() {
        ProgettoPiastra& p = Programma().progetto;
        ASSERT_TRUE(NelDialogo([&] { Menu("Zoneefori1"); }, [&](QDialog& d) {
            auto& z = dynamic_cast<TfrmZoneFori&>(d);
            QTest::mouseClick(z.Button1, Qt::LeftButton);
            ScriviCella(*z.StringGrid1, 2, 1, QString::number(T));
            EXPECT_TRUE(NelDialogo([&] { CliccaCella(*z.StringGrid1, 3, 1); }, [&](QDialog& v) {
                ScriviVertici(dynamic_cast<TfrmVertici&>(v), {{0, 0}, {A, 0}, {A, B}, {0, B}});
            }));
            QTest::mouseClick(z.Button3, Qt::LeftButton);
        }));
        ASSERT_EQ(p.NumZone, 1);
        ASSERT_NO_FATAL_FAILURE(SuTerreno(K));
        ASSERT_EQ(p.DatiGeneraliPiastra[0], 0);
        ASSERT_EQ(p.DatiGeneraliPiastra[1], 0);
        ASSERT_EQ(p.DatiGeneraliPiastra[2], K);
        ASSERT_GT(p.DatiGeneraliPiastra[9], 0);
        AggiungiCondizioni({"G", "Q"}, true);
        ASSERT_EQ(p.NumCondizioni, 2);
        ASSERT_TRUE(p.PesoProprioAutomatico);
    }

    /// A line load of the grid's default width (0) unless one is given.
    void AggiungiLineare(const char* condizione, double q, std::array<double, 2> da, std::array<double, 2> a,
                         const QString& larghezza = {}) {
        ASSERT_TRUE(NelDialogo([&] { Menu("CarLineariGenerici1"); }, [&](QDialog& d) {
            auto& c = dynamic_cast<TfrmWOLBLG&>(d);
            suite::StringGrid& g = *c.StringGrid1;
            const int r = g.RowCount() - 1;
            CliccaCella(g, 1, r);
            QTest::mouseClick(c.Button3, Qt::LeftButton);
            CliccaCella(g, 2, r);
            test::ScegliVoce(*c.ComboBox2, condizione);
            if (!larghezza.isEmpty()) ScriviCella(g, 3, r, larghezza);
            ScriviCella(g, 4, r, QString::number(q));
            ScriviCella(g, 5, r, QString::number(q));
            EXPECT_TRUE(NelDialogo([&] { CliccaCella(g, 8, r); }, [&](QDialog& v) {
                ScriviVertici(dynamic_cast<TfrmVertici&>(v), {da, a});
            }));
            QTest::mouseClick(c.Button1, Qt::LeftButton);
        }));
    }
    /// F3, with the messages of this run only.
    void Calcola() {
        messaggi.testi.clear();
        Menu("Calcolo2");
        test::Attendi();
    }
    /// Back to the slab's data from the model.
    void Piastra(TfrmInputWOLB& f) {
        if (!Programma().progetto.ParametriCreazione.InputDaPiastra) QTest::mouseClick(f.Bottone(6, 1), Qt::LeftButton);
        ASSERT_TRUE(Programma().progetto.ParametriCreazione.InputDaPiastra);
    }
};

TEST_F(Platea, EveryLoadIsCarriedOrNamedAndTheDrawingsFollowEachAnalysis) {
    TfrmInputWOLB& f = Avvia();
    Inserisci();
    ProgettoPiastra& p = Programma().progetto;
    const RisultatiVOMA& r = programma->Analisi().Risultati;
    const double q = p.DatiGeneraliPiastra[9] * T, peso = q * A * B;

    // The self weight alone settles q / k everywhere and bends nothing (the
    // solver notes that Q has no load yet).
    Calcola();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_NE(messaggi.testi.front().find("Condizione di carico 2 con carichi tutti nulli"), std::string::npos)
        << messaggi.testi.front();
    ASSERT_EQ(r.NumCondizioni, 2);
    for (int n = 1; n <= r.NumNodi; ++n) {
        ASSERT_NEAR(r.Valore(r.SpostamentoWz, 1, n), q / K, 1e-9 * q / K) << "node " << n;
        ASSERT_EQ(r.Valore(r.SpostamentoWz, 2, n), 0) << "node " << n;
    }
    double momento = 0;
    for (int e = 1; e <= p.NumElementi; ++e)
        for (int k = 1; k <= p.ElemNumNodi[std::size_t(e)]; ++k)
            for (int c = 0; c < 3; ++c) momento = std::max(momento, std::abs(r.SforziNodo(1, e, k)[std::size_t(c)]));
    EXPECT_LT(momento, 1e-9 * q * A * A);
    EXPECT_NEAR(ReazioneSuolo(p, r, 1, K), peso, 1e-9 * peso);

    // Six columns, 800 kN permanent and 400 kN variable each, and a wall along
    // the long edge as a line load of 300 N/cm, its width left at 0: the run
    // stops and names it.
    Piastra(f);
    std::vector<Concentrato> colonne;
    for (const char* condizione : {"Q", "G"})
        for (double x : {200.0, 600.0, 1000.0})
            for (double y : {200.0, 700.0}) colonne.push_back({x, y, condizione[0] == 'G' ? 800000.0 : 400000.0, condizione});
    AggiungiConcentrati(colonne);
    ASSERT_EQ(p.CarichiConcentrati.Num, 12);
    AggiungiLineare("Q", 300, {0, 30}, {A, 30});
    ASSERT_EQ(p.CarichiLineari.Num, 1);
    ASSERT_EQ(p.CarichiLineari.Voci[1].Larghezza, 0);
    Calcola();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi.front(), "Carichi lineari senza larghezza:\nCarico lineare 1 (X = 0, Y = 30)");
    EXPECT_FALSE(p.ModelloGenerato);

    // 30 wide, it is carried whole, with the columns.
    ASSERT_TRUE(NelDialogo([&] { Menu("CarLineariGenerici1"); }, [&](QDialog& d) {
        auto& c = dynamic_cast<TfrmWOLBLG&>(d);
        ScriviCella(*c.StringGrid1, 3, 1, "30");
        QTest::mouseClick(c.Button1, Qt::LeftButton);
    }));
    ASSERT_EQ(p.CarichiLineari.Voci[1].Larghezza, 30);
    Calcola();
    ASSERT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    EXPECT_NEAR(ReazioneSuolo(p, r, 1, K), peso + 6 * 800000, 1e-9 * (peso + 6 * 800000));
    EXPECT_NEAR(ReazioneSuolo(p, r, 2, K), 6 * 400000 + 300 * A, 1e-9 * (6 * 400000 + 300 * A));

    // The moments of G drawn as isolines.
    TfrmOutputWOLB& risultati = *programma->Risultati();
    ASSERT_TRUE(risultati.isVisible());
    risultati.Voce("Sollecitazioni1")->trigger();
    ASSERT_EQ(p.IndiceVista, 2);
    p.SceltaRisultato.Grandezza[2] = 0;
    risultati.Voce("Isolinee1")->trigger();
    ASSERT_EQ(p.SceltaRisultato.Modo[2], 2);
    const StatoIsolinee& isolinee = programma->Disegni().Isolinee;
    ASSERT_TRUE(isolinee.Livelli);
    const auto livelliPrima = *isolinee.Livelli;
    ASSERT_FALSE(isolinee.IsolineeCalcolate.empty());

    // Three of G's columns go, and a second wall load runs from the raft
    // 100 cm past its right edge: the part off the raft, 100 x 200 N/cm, is
    // named and not carried; the rest is.
    Piastra(f);
    for (int k = 0; k < 3; ++k) CancellaUltimaRiga("CarConcGenerici1");
    ASSERT_EQ(p.CarichiConcentrati.Num, 9);
    AggiungiLineare("Q", 200, {1000, 450}, {A + 100, 450}, "30");
    ASSERT_EQ(p.CarichiLineari.Num, 2);
    Calcola();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi.front(), "Carichi in parte fuori dalla piastra:\nCarico lineare 2 (X = 1000, Y = 450): "
                                      "forza non applicata 20000 N");
    EXPECT_NEAR(ReazioneSuolo(p, r, 1, K), peso + 3 * 800000, 1e-9 * (peso + 3 * 800000));
    const double variabili = 6 * 400000 + 300 * A + 200 * (A - 1000);
    EXPECT_NEAR(ReazioneSuolo(p, r, 2, K), variabili, 1e-9 * variabili);

    // The isolines shown are the new field's, as the new results give them.
    ASSERT_TRUE(risultati.isVisible());
    ASSERT_EQ(p.IndiceVista, 2);
    ASSERT_EQ(p.SceltaRisultato.Modo[2], 2);
    const EstremiRisultati& estremi = programma->Analisi().Estremi;
    ASSERT_TRUE(isolinee.Livelli);
    EXPECT_EQ((*isolinee.Livelli)[0], estremi.IntervalloMomenti[1].Massimo);
    EXPECT_EQ((*isolinee.Livelli)[1], estremi.IntervalloMomenti[1].Minimo);
    EXPECT_NE(*isolinee.Livelli, livelliPrima);
    StatoIsolinee attese;
    std::string errore;
    ASSERT_TRUE(PreparaIsolinee(attese, p, r, estremi, 2, 0, 1, p.SelezioneElementi[2], 0, 0, 0,
                                Programma().disegno.ImpostazioniIsolinee.Interi[2], errore));
    ASSERT_EQ(isolinee.IsolineeCalcolate.size(), attese.IsolineeCalcolate.size());
    for (std::size_t i = 0; i < attese.IsolineeCalcolate.size(); ++i) {
        EXPECT_EQ(isolinee.IsolineeCalcolate[i].Livello, attese.IsolineeCalcolate[i].Livello) << i;
        EXPECT_EQ(isolinee.IsolineeCalcolate[i].Segmenti, attese.IsolineeCalcolate[i].Segmenti) << i;
    }

    // The self weight switched off: G is the columns' loads alone.
    Piastra(f);
    AggiungiCondizioni({}, false);
    ASSERT_FALSE(p.PesoProprioAutomatico);
    Calcola();
    ASSERT_EQ(messaggi.testi.size(), 1u);  // the wall load still partly off
    EXPECT_NEAR(ReazioneSuolo(p, r, 1, K), 3 * 800000, 1e-9 * 3 * 800000);
    EXPECT_NEAR(ReazioneSuolo(p, r, 2, K), variabili, 1e-9 * variabili);

    // The reinforcement drawing has no quantity: after the settlements'
    // isolines its panel shows 0, with no unit, not their levels.
    ASSERT_TRUE(risultati.isVisible());
    risultati.Voce("Deformata1")->trigger();
    p.SceltaRisultato.Grandezza[1] = 0;
    risultati.Voce("Isolinee1")->trigger();
    ASSERT_EQ(p.SceltaRisultato.Modo[1], 2);
    ASSERT_TRUE(isolinee.Livelli);
    EXPECT_EQ((*isolinee.Livelli)[0], estremi.IntervalloSpostamenti[1].Massimo);
    EXPECT_EQ(risultati.Edit2->text().toStdString(), suite::FormatoGenerale((*isolinee.Livelli)[0]));
    EXPECT_NE(risultati.Edit2->text(), QStringLiteral("0"));
    risultati.Voce("Armatureca1")->trigger();
    ASSERT_EQ(p.IndiceVista, 5);
    ASSERT_EQ(p.SceltaRisultato.Modo[5], 2);
    for (QLineEdit* campo : {risultati.Edit2, risultati.Edit3, risultati.Edit4}) EXPECT_EQ(campo->text(), QStringLiteral("0"));
    EXPECT_TRUE(isolinee.IsolineeCalcolate.empty());
    risultati.Voce("N3D1")->trigger();
    EXPECT_EQ(suite::ConvertiReale(risultati.Edit1->text().toStdString()), std::optional<double>(0.0));
    EXPECT_TRUE(risultati.Label2->text().isEmpty());
}

TEST_F(Platea, APerimeterWallOnTheOutlineCarriesItsWholeLoad) {
    // A wall 30 cm thick standing on the lower long edge, its axis on the
    // raft's outline, loaded in Q with 500 N/cm: the wall makes slab under
    // all of its footprint, half of it beyond the raft, so its whole load
    // reaches the soil and nothing is said.
    Avvia();
    Inserisci();
    ProgettoPiastra& p = Programma().progetto;
    const RisultatiVOMA& r = programma->Analisi().Risultati;
    ASSERT_TRUE(NelDialogo([&] { Menu("Pareti1"); }, [&](QDialog& d) {
        auto& w = dynamic_cast<TfrmWOLBPareti&>(d);
        CliccaCella(*w.StringGrid1, 1, 1);
        QTest::mouseClick(w.Button3, Qt::LeftButton);
        CliccaCella(*w.StringGrid1, 2, 1);
        test::ScegliVoce(*w.ComboBox1, "sup.");
        ScriviCella(*w.StringGrid1, 3, 1, "30");
        ScriviCella(*w.StringGrid1, 4, 1, "300");
        ScriviCella(*w.StringGrid1, 5, 1, "3000000");
        EXPECT_TRUE(NelDialogo([&] { CliccaCella(*w.StringGrid1, 6, 1); }, [&](QDialog& v) {
            ScriviVertici(dynamic_cast<TfrmVertici&>(v), {{0, 0}, {A, 0}});
        }));
        QTest::mouseClick(w.Button1, Qt::LeftButton);
    }));
    ASSERT_EQ(p.NumPareti, 1);
    ASSERT_EQ(p.Pareti[1].Tipo, 1);
    ASSERT_EQ(p.Pareti[1].Spessori[1], 30);
    ASSERT_TRUE(NelDialogo([&] { Menu("CarPareti1"); }, [&](QDialog& d) {
        auto& c = dynamic_cast<TfrmWOLBCR&>(d);
        suite::StringGrid& g = *c.StringGrid1;
        CliccaCella(g, 1, 1);
        QTest::mouseClick(c.Button3, Qt::LeftButton);
        CliccaCella(g, 2, 1);
        test::ScegliVoce(*c.ComboBox1, "parete 1");
        CliccaCella(g, 3, 1);
        test::ScegliVoce(*c.ComboBox2, "Q");
        EXPECT_TRUE(NelDialogo([&] { CliccaCella(g, 4, 1); }, [&](QDialog& t) {
            auto& tratti = dynamic_cast<TfrmWOLBCR2&>(t);
            ScriviCella(*tratti.StringGrid1, 1, 1, "500");
            ScriviCella(*tratti.StringGrid1, 2, 1, "500");
            QTest::mouseClick(tratti.Button1, Qt::LeftButton);
        }));
        QTest::mouseClick(c.Button1, Qt::LeftButton);
    }));
    ASSERT_EQ(p.CarichiPareti.Num, 1);
    ASSERT_EQ(p.CarichiPareti.Voci[1].Valori[1][0], 500);
    ASSERT_EQ(p.CarichiPareti.Voci[1].Parete, 1);
    ASSERT_EQ(p.CarichiPareti.Voci[1].Condizione, 2);
    Calcola();
    ASSERT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    ASSERT_TRUE(p.ModelloGenerato);
    EXPECT_NEAR(ReazioneSuolo(p, r, 2, K), 500 * A, 1e-9 * 500 * A);
}

TEST_F(Platea, ALoadTheSpacingMergesAwayIsNamedAndNoStopsTheAnalysis) {
    // A parapet load of 50 N/cm on a strip 10 cm wide along the lower edge,
    // with the minimum spacing of the lines at 10 cm: the strip's edges and
    // the raft's meet at y = 10 / 3, the strip has no area and the raft
    // loses 1200 x 10 / 3 cm2. F3 asks before anything is solved.
    TfrmInputWOLB& f = Avvia();
    Inserisci();
    ProgettoPiastra& p = Programma().progetto;
    const RisultatiVOMA& r = programma->Analisi().Risultati;
    ASSERT_TRUE(NelDialogo([&] { Menu("Paramgenmodello1"); }, [&](QDialog& d) {
        auto& c = dynamic_cast<TfrmParamCreazModello&>(d);
        c.Edit3->setText("10");
        QTest::mouseClick(c.Button1, Qt::LeftButton);
    }));
    ASSERT_EQ(p.ParametriCreazione.SpaziaturaMinima, 10);
    AggiungiLineare("Q", 50, {0, 5}, {A, 5}, "10");
    TfrmOutputWOLB& risultati = *programma->Risultati();
    Calcola();
    const std::string domanda =
        "La minima spaziatura tra le linee (10 cm) fonde punti vicini e il modello perde:\n"
        "Carico lineare 1 (X = 0, Y = 5): impronta senza area\n"
        "Zona 1 (X = 0, Y = 0): area senza elementi 4000 cm² di 1080000 cm²\n"
        "Ridurre la minima spaziatura in \"Parametri generazione modello VOMA\".\nContinuare?";
    ASSERT_EQ(messaggi.testi, std::vector<std::string>{domanda});
    EXPECT_EQ(messaggi.icone.back(), suite::IconaMessaggio::Domanda);
    // No, the preselected answer: nothing is solved or shown.
    EXPECT_FALSE(p.ModelloGenerato);
    EXPECT_FALSE(risultati.isVisible());
    EXPECT_EQ(r.NumCondizioni, 0);

    // Yes: the model goes on as merged, and Q carries nothing.
    messaggi.risposta = suite::PulsanteSi;
    Calcola();
    ASSERT_EQ(messaggi.testi.size(), 2u);
    EXPECT_EQ(messaggi.testi[0], domanda);
    EXPECT_NE(messaggi.testi[1].find("Condizione di carico 2 con carichi tutti nulli"), std::string::npos)
        << messaggi.testi[1];
    EXPECT_TRUE(risultati.isVisible());
    messaggi.risposta = 0;

    // The spacing the question names, at 4 cm, keeps the strip: nothing is
    // asked and the whole parapet load reaches the soil.
    Piastra(f);
    ASSERT_TRUE(NelDialogo([&] { Menu("Paramgenmodello1"); }, [&](QDialog& d) {
        auto& c = dynamic_cast<TfrmParamCreazModello&>(d);
        c.Edit3->setText("4");
        QTest::mouseClick(c.Button1, Qt::LeftButton);
    }));
    Calcola();
    ASSERT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    EXPECT_NEAR(ReazioneSuolo(p, r, 2, K), 50 * A, 1e-9 * 50 * A);
}

TEST_F(Scenario, ASlabFreeToMoveIsRefusedAndOneHeldSolves) {
    // A square slab 6 x 6 m, 25 cm, under its own weight, on what each row
    // gives it. Without a support, or on one column that holds it only
    // vertically (the slab can turn about it), no displacement is defined:
    // the run stops on the equation left without stiffness and shows nothing.
    constexpr double A = 600, T = 25, K = 3;   // cm, cm, N/cm3
    enum class Appoggio { Nessuno, PilastroRigido, PilastroElastico, Terreno };
    struct Caso {
        const char* nome;
        Appoggio appoggio;
        bool risolto;
    };
    for (const Caso& c : {Caso{"no support", Appoggio::Nessuno, false},
                          Caso{"one rigid column", Appoggio::PilastroRigido, false},
                          Caso{"one elastic column", Appoggio::PilastroElastico, true},
                          Caso{"soil alone", Appoggio::Terreno, true}}) {
        SCOPED_TRACE(c.nome);
        Avvia();
        ProgettoPiastra& p = Programma().progetto;
        ASSERT_NO_FATAL_FAILURE(Zone({{T, {{0, 0}, {A, 0}, {A, A}, {0, A}}}}));
        AggiungiCondizioni({"G"}, true);
        ASSERT_EQ(p.NumCondizioni, 1);
        if (c.appoggio == Appoggio::PilastroRigido) AggiungiPilastri({{A / 2, A / 2}});
        if (c.appoggio == Appoggio::PilastroElastico) AggiungiPilastri({{A / 2, A / 2}}, "3000000", "300");
        if (c.appoggio == Appoggio::Terreno) {
            ASSERT_NO_FATAL_FAILURE(SuTerreno(K));
        }
        messaggi.testi.clear();
        Menu("Calcolo2");
        test::Attendi();
        ASSERT_TRUE(p.ModelloGenerato);
        const RisultatiVOMA& r = programma->Analisi().Risultati;
        const bool mostrati = programma->Risultati() && programma->Risultati()->isVisible();
        if (!c.risolto) {
            ASSERT_EQ(messaggi.testi.size(), 1u) << (messaggi.testi.empty() ? "" : messaggi.testi.back());
            EXPECT_EQ(messaggi.testi.front().rfind("VOMA 6.0 - SOLUTOR2: Elemento diagonale nullo! eq.", 0), 0u)
                << messaggi.testi.front();
            EXPECT_NE(messaggi.testi.front().find("Probabile labilita'."), std::string::npos) << messaggi.testi.front();
            EXPECT_EQ(r.NumCondizioni, 0);
            EXPECT_FALSE(mostrati);
            continue;
        }
        ASSERT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
        ASSERT_EQ(r.NumCondizioni, 1);
        EXPECT_TRUE(mostrati);
        // Whatever holds it carries the slab's weight.
        const double peso = p.DatiGeneraliPiastra[9] * T * A * A;
        if (c.appoggio == Appoggio::Terreno) EXPECT_NEAR(ReazioneSuolo(p, r, 1, K), peso, 1e-9 * peso);
        else EXPECT_NEAR(SommaReazioni(r, 1), -peso, 1e-6 * peso);
    }
}

}  // namespace
}  // namespace wolb
