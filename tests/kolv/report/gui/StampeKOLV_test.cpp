// The report-contents dialog and the preview command of the beam program,
// driven offscreen: what the dialog stores, when it refuses, the grids of
// check sections, the three destinations, and the preview's tree and caption.
#include "kolv/report/gui/StampeKOLV.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/gui/Bozza.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "kolv/report/KOLVRTF.h"
#include "kolv/report/RelazioniKOLV.h"
#include "kolv/report/gui/AnteprimaRelazione.h"
#include "tests/support/FileProva.h"
#include "tests/support/RegistroMessaggi.h"

namespace kolv {
namespace {

namespace fs = std::filesystem;

class Stampe : public ::testing::Test {
protected:
    suite::test::CartellaProva cartella;
    fs::path prima = fs::current_path();
    suite::test::RegistroMessaggi messaggi;
    std::unique_ptr<ProgrammaKOLV> programma = std::make_unique<ProgrammaKOLV>();
    std::unique_ptr<TfrmStampeKOLV> f;
    std::vector<std::string> aperti, proposti;
    std::string risposta;

    void SetUp() override {
        fs::current_path(cartella.Percorso());
        fs::create_directory("Documenti");
        suite::ImpostazioniSuite& s = suite::Impostazioni();
        s.NomiUnita = {"cm", "kg", "N", "N/cm²", "°C", "°"};
        s.TabellaTraduzione.clear();
        s.MostraIdTesti = false;
        s.NomeSocieta = "Studio Rossi";
        s.TitoloApplicazione = "KOLV ed. 9.4";
        s.UnitaNonUsate = 26;
        suite::ImpostaSeparatoreDecimale('.');
        programma->progetto.NPref = 1;
        f = std::make_unique<TfrmStampeKOLV>(*programma);
        f->CartellaDocumenti = [] { return std::string("Documenti/"); };
        f->ApriDocumento = [this](const std::string& nome) {
            aperti.push_back(nome);
            return true;
        };
        f->ChiediNomeFile = [this](const std::string& proposto) {
            proposti.push_back(proposto);
            return risposta;
        };
    }
    void TearDown() override {
        f.reset();
        fs::current_path(prima);
    }

    void Mostra() {
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    /// Types into a cell through its editor, replacing what it held.
    void Scrivi(suite::StringGrid& g, int colonna, int riga, const QString& testo) {
        g.SetCurrent(colonna, riga);
        QTableWidgetItem* item = g.item(riga - 1, colonna - 1);
        if (!item) {
            item = new QTableWidgetItem;
            g.setItem(riga - 1, colonna - 1, item);
        }
        g.editItem(item);
        // The editor just opened (a closed one may linger until deleted).
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : g.viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, testo);
        g.ChiudiEditor();
    }
};

TEST_F(Stampe, ChoicesSurviveShowStoreAndShow) {
    ProgettoKOLV& p = programma->progetto;
    p.ScelteStampa.Sintetica = false;
    p.ScelteStampa.Voci[18] = true;
    p.SchemaSollevamento.Check[1] = true;
    p.ZurivovVerifica.Gruppi[1].N = 1;
    p.ZurivovVerifica.Gruppi[1].X[1] = 250.5;
    p.ZurivovVerifica.Gruppi[1].Nome[1] = "mezzeria";
    Mostra();
    EXPECT_TRUE(f->RadioButton2->isChecked());
    EXPECT_EQ(f->StringGrid[0]->RowCount(), 3);
    EXPECT_EQ(f->StringGrid[0]->Cell(1, 1), "250.5");
    EXPECT_EQ(f->StringGrid[0]->Cell(0, 1), "1");
    EXPECT_EQ(f->Panel1->text(), "Arial 10");
    EXPECT_TRUE(f->CheckBox3->isEnabled());
    EXPECT_FALSE(f->CheckBox4->isEnabled());
    EXPECT_FALSE(f->CheckBox5->isEnabled());
    EXPECT_FALSE(f->CheckBox2->isVisible());

    QTest::mouseClick(f->RadioButton3, Qt::LeftButton);
    QTest::mouseClick(f->CheckBox3, Qt::LeftButton);
    QTest::mouseClick(f->CheckBox1, Qt::LeftButton);
    f->Edit2->clear();
    QTest::keyClicks(f->Edit2, "Ingegneri associati");
    Scrivi(*f->StringGrid[0], 2, 1, "appoggio");
    f->MemorizzaScelte();
    ASSERT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_FALSE(p.ScelteStampa.Sintetica);
    EXPECT_FALSE(p.ScelteStampa.Voci[18]);
    EXPECT_FALSE(p.ScelteStampa.Voci[1]);
    EXPECT_FALSE(p.ScelteStampa.DatiInput);
    EXPECT_EQ(p.ZurivovVerifica.Gruppi[1].Nome[1], "appoggio");
    EXPECT_EQ(suite::Impostazioni().NomeSocieta, "Ingegneri associati");

    f->hide();
    Mostra();
    EXPECT_TRUE(f->RadioButton3->isChecked());
    EXPECT_FALSE(f->CheckBox3->isChecked());
    EXPECT_EQ(f->StringGrid[0]->Cell(2, 1), "appoggio");
}

TEST_F(Stampe, DisabledBoxesKeepTheirStoredValue) {
    programma->progetto.ScelteStampa.Voci[1] = true;
    programma->progetto.ScelteStampa.Voci[2] = false;
    Mostra();
    EXPECT_FALSE(f->CheckBox3->isEnabled());
    f->MemorizzaScelte();
    EXPECT_TRUE(programma->progetto.ScelteStampa.Voci[1]);
    EXPECT_FALSE(programma->progetto.ScelteStampa.Voci[2]);
}

TEST_F(Stampe, GridsInsertDeleteAndAnEmptyAbscissa) {
    Mostra();
    suite::StringGrid& g = *f->StringGrid[1];
    f->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(g.RowCount(), 2);
    // Deleting with no section, or on the trailing row, only beeps.
    g.SetCurrent(1, 1);
    QTest::mouseClick(f->Button6, Qt::LeftButton);
    EXPECT_EQ(messaggi.bip, 1);
    for (int i = 0; i < MaxSezioniVerifica; ++i) {
        g.SetCurrent(1, g.RowCount() - 1);
        QTest::mouseClick(f->Button5, Qt::LeftButton);
    }
    EXPECT_EQ(g.RowCount(), MaxSezioniVerifica + 2);
    EXPECT_EQ(g.Cell(0, 20), "20");
    EXPECT_EQ(g.Cell(0, 21), "");
    QTest::mouseClick(f->Button5, Qt::LeftButton);
    EXPECT_EQ(messaggi.bip, 2);
    EXPECT_EQ(g.RowCount(), MaxSezioniVerifica + 2);
    g.SetCurrent(1, g.RowCount() - 1);
    QTest::mouseClick(f->Button6, Qt::LeftButton);
    EXPECT_EQ(messaggi.bip, 3);
    // A name without abscissa is a section at 0.
    Scrivi(g, 2, 1, "gancio");
    Scrivi(g, 1, 2, "120");
    g.SetCurrent(1, 3);
    QTest::mouseClick(f->Button6, Qt::LeftButton);
    EXPECT_EQ(g.RowCount(), MaxSezioniVerifica + 1);
    f->MemorizzaScelte();
    ASSERT_TRUE(suite::Condivisi().EsitoOK);
    const GruppoSezioniVerifica& s = programma->progetto.ZurivovVerifica.Gruppi[2];
    EXPECT_EQ(s.N, MaxSezioniVerifica - 1);
    EXPECT_EQ(s.X[1], 0.0);
    EXPECT_EQ(s.Nome[1], "gancio");
    EXPECT_EQ(s.X[2], 120.0);
    EXPECT_TRUE(messaggi.testi.empty());
}

TEST_F(Stampe, AnAbscissaThatIsNotANumberStoresNothingAndWritesNoReport) {
    programma->progetto.ScelteStampa.DatiInput = true;
    Mostra();
    QTest::mouseClick(f->CheckBox1, Qt::LeftButton);
    suite::StringGrid& g = *f->StringGrid[2];
    f->PageControl1->setCurrentIndex(2);
    g.SetCurrent(1, 1);
    QTest::mouseClick(f->Button5, Qt::LeftButton);
    Scrivi(g, 1, 1, "abc");
    f->PageControl1->setCurrentIndex(0);
    QTest::mouseClick(f->Button2, Qt::LeftButton);
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Input non valido");
    EXPECT_EQ(f->PageControl1->currentIndex(), 2);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_TRUE(programma->progetto.ScelteStampa.DatiInput);
    EXPECT_EQ(programma->progetto.ZurivovVerifica.Gruppi[3].N, 0);
    EXPECT_FALSE(fs::exists("Documenti/REL2KQV.RTF"));
    EXPECT_TRUE(aperti.empty());
}

TEST_F(Stampe, PageNumbering) {
    programma->progetto.ZurivovVerifica.PrimaPagina = 5;
    Mostra();
    EXPECT_TRUE(f->CheckBox60->isChecked());
    EXPECT_EQ(f->SpinEdit1->value(), 5);
    QTest::mouseClick(f->CheckBox60, Qt::LeftButton);
    f->MemorizzaScelte();
    EXPECT_EQ(programma->progetto.ZurivovVerifica.PrimaPagina, 0);
    QTest::mouseClick(f->CheckBox60, Qt::LeftButton);
    f->SpinEdit1->setValue(0);
    f->MemorizzaScelte();
    EXPECT_EQ(programma->progetto.ZurivovVerifica.PrimaPagina, 0);
    f->hide();
    Mostra();
    EXPECT_FALSE(f->CheckBox60->isChecked());
}

TEST_F(Stampe, WordProcessorAndExport) {
    Mostra();
    QTest::mouseClick(f->Button2, Qt::LeftButton);
    ASSERT_EQ(aperti, std::vector<std::string>{"Documenti/REL2KQV.RTF"});
    EXPECT_TRUE(fs::exists("Documenti/REL2KQV.RTF"));
    EXPECT_FALSE(f->isVisible());

    programma->impostazioni.FileRelazione[1] = "vecchio.rtf";
    Mostra();
    risposta = cartella.File("manca/nuovo.rtf");  // cannot be written
    QTest::mouseClick(f->Button3, Qt::LeftButton);
    EXPECT_EQ(proposti.back(), "vecchio.rtf");
    EXPECT_EQ(programma->impostazioni.FileRelazione[1], "vecchio.rtf");
    EXPECT_EQ(messaggi.testi.back(), "Impossibile scrivere il file " + risposta);
    risposta = "nuovo.rtf";
    QTest::mouseClick(f->Button3, Qt::LeftButton);
    EXPECT_EQ(programma->impostazioni.FileRelazione[1], "nuovo.rtf");
    EXPECT_TRUE(fs::exists("nuovo.rtf"));
    EXPECT_TRUE(f->isVisible());
    risposta.clear();
    QTest::mouseClick(f->Button3, Qt::LeftButton);
    EXPECT_EQ(programma->impostazioni.FileRelazione[1], "nuovo.rtf");
}

TEST_F(Stampe, EscapeDiscards) {
    Mostra();
    QTest::mouseClick(f->RadioButton2, Qt::LeftButton);
    f->Edit2->setText("altro");
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(programma->progetto.ScelteStampa.Sintetica);
    EXPECT_EQ(suite::Impostazioni().NomeSocieta, "Studio Rossi");
}

TEST_F(Stampe, FontPanel) {
    f->ScegliFont = [](const QFont&) {
        QFont q("Courier New");
        q.setPointSize(12);
        q.setBold(true);
        return std::optional<QFont>(q);
    };
    Mostra();
    QTest::mouseClick(f->Panel1, Qt::LeftButton);
    EXPECT_EQ(f->Panel1->text(), "Courier New 12");
    EXPECT_EQ(programma->impostazioni.FontRelazione, "Arial");
    f->MemorizzaScelte();
    EXPECT_EQ(programma->impostazioni.FontRelazione, "Courier New");
    EXPECT_EQ(programma->impostazioni.DimensioneFontRelazione, 12);
    EXPECT_EQ(programma->impostazioni.StileFontRelazione, 1);
}

/// The preview command with a writer of five headings.
class Anteprima : public Stampe {
protected:
    suite::TfrmBozza bozza{suite::TestiBozzaKolv};
    CalcoloKOLV calcolo;
    int titoli = 5;

    void Scrivi() {
        AnteprimaRelazione(bozza, *programma, calcolo,
                           [this](const std::string& nome, const ProgrammaKOLV& p, const CalcoloKOLV& c,
                                  suite::ReportChapters& capitoli) {
                               return ScriviRelazioneKOLV(nome, p, c, capitoli, [this](RelazioneKOLV& r) {
                                   for (int i = 1; i <= titoli; ++i)
                                       r.TitoloCapitolo(std::to_string(i) + " ", "Capitolo");
                               });
                           });
    }
};

TEST_F(Anteprima, SelectedChapterIsSelectedAgain) {
    bozza.show();
    Scrivi();
    ASSERT_EQ(bozza.TreeView1->topLevelItemCount(), 5);
    EXPECT_TRUE(bozza.isVisible());
    EXPECT_NE(bozza.RichEdit1->toPlainText().indexOf("3 Capitolo"), -1);
    bozza.TreeView1->setCurrentItem(bozza.NodeAt(3));
    EXPECT_EQ(bozza.CapitoloSelezionato, 3);
    Scrivi();
    ASSERT_EQ(bozza.TreeView1->selectedItems().size(), 1);
    EXPECT_EQ(bozza.TreeView1->selectedItems()[0], bozza.NodeAt(3));
    for (int scelto : {0, 5}) {
        bozza.CapitoloSelezionato = scelto;
        Scrivi();
        EXPECT_TRUE(bozza.TreeView1->selectedItems().isEmpty()) << scelto;
    }
}

TEST_F(Anteprima, UnwritableFileClosesThePreview) {
    bozza.show();
    Scrivi();
    fs::remove("REL1KQV.RTF");
    fs::create_directory("REL1KQV.RTF");
    fs::create_directory("REL1KQV.RTF/occupato");
    Scrivi();
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_FALSE(bozza.isVisible());
    EXPECT_EQ(bozza.TreeView1->topLevelItemCount(), 0);
    ASSERT_FALSE(messaggi.testi.empty());
    EXPECT_EQ(messaggi.testi.back(), "Impossibile scrivere il file REL1KQV.RTF");
}

TEST_F(Anteprima, CaptionNamesTheUnitsInUse) {
    programma->progetto.ScelteStampa.Sintetica = true;
    EXPECT_EQ(DidascaliaAnteprima(*programma),
              " KOLV ed. 9.4 - Stampa sintetica - unità di misura: [cm] [N] [°]");
    suite::Impostazioni().UnitaNonUsate = 63;
    EXPECT_EQ(DidascaliaAnteprima(*programma), " KOLV ed. 9.4 - Stampa sintetica - unità di misura:");
    programma->progetto.ScelteStampa.Sintetica = false;
    EXPECT_EQ(DidascaliaAnteprima(*programma), " KOLV ed. 9.4 - Relazione di calcolo");
    Scrivi();
    EXPECT_EQ(bozza.windowTitle().toStdString(), " KOLV ed. 9.4 - Relazione di calcolo");
}

TEST_F(Anteprima, PreviewButtonShowsTheReportAndCloses) {
    f->frmBozza = &bozza;
    Mostra();
    QTest::mouseClick(f->Button1, Qt::LeftButton);
    EXPECT_TRUE(bozza.isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(fs::exists("REL1KQV.RTF"));
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
}

}  // namespace
}  // namespace kolv
