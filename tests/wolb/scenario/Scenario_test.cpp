// A new user analyses a slab from an empty project to the results and the
// report: the real main window on a fresh installation folder, driven through
// its menus, tool buttons and dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "platform/Cartelle.h"
#include "tests/support/FileProva.h"
#include "tests/support/RegistroMessaggi.h"
#include "utente_helpers.h"
#include "vux/core/Configurazione.h"
#include "wolb/core/gui/BottoneWOLB.h"
#include "wolb/core/gui/CarichiPiastra.h"
#include "wolb/core/gui/CombSL.h"
#include "wolb/core/gui/Condiz.h"
#include "wolb/core/gui/DatiGenerali.h"
#include "wolb/core/gui/GeometriaPiastra.h"
#include "wolb/core/gui/ZoneFori.h"
#include "wolb/fem/gui/FormVOMA.h"
#include "wolb/gui/SlabProgram.h"
#include "wolb/output/gui/OutputWOLB.h"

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

    suite::test::CartellaProva installazione;
    suite::test::RegistroMessaggi messaggi;
    std::unique_ptr<SlabProgram> programma;
    fs::path vecchia_;
};

TEST_F(Scenario, ANewUserAnalysesASlabFromAnEmptyProjectToTheReport) {
    TfrmInputWOLB& f = Avvia();
    ProgettoPiastra& p = Programma().progetto;
    const auto& imp = suite::Impostazioni();
    for (int k = 0; k < 6; ++k) std::cerr << "unit " << k << " " << imp.NomiUnita[k] << " " << imp.FattoriUnita[k] << "\n";
    std::cerr << "conditions " << p.NumCondizioni << " normativa " << p.IndiceNormativa << "\n";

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
    ASSERT_TRUE(NelDialogo([&] { Menu("Pilastri1"); }, [&](QDialog& d) {
        auto& c = dynamic_cast<TfrmPilastri&>(d);
        const double posizioni[4][2] = {{20, 20}, {580, 20}, {580, 380}, {20, 380}};
        for (int k = 1; k <= 4; ++k) {
            CliccaCella(*c.StringGrid1, 1, k);
            QTest::mouseClick(c.Button3, Qt::LeftButton);
        }
        for (int k = 1; k <= 4; ++k) {
            ScriviCella(*c.StringGrid1, 3, k, QString::number(posizioni[k - 1][0]));
            ScriviCella(*c.StringGrid1, 4, k, QString::number(posizioni[k - 1][1]));
            ScriviCella(*c.StringGrid1, 5, k, "30");
            ScriviCella(*c.StringGrid1, 6, k, "30");
            std::cerr << "col row " << k;
            for (int j = 1; j < c.StringGrid1->ColCount(); ++j) std::cerr << " | " << c.StringGrid1->Cell(j, k).toStdString();
            std::cerr << "\n";
        }
        QTest::mouseClick(c.Button1, Qt::LeftButton);
    }));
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
        std::cerr << "cond " << c << " sum " << somma << " expected " << carichi[c] << " q " << quadranti[0] << " " << quadranti[1] << " " << quadranti[2] << " " << quadranti[3] << "\n";
    }
}

}  // namespace
}  // namespace wolb
