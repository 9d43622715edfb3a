// The report options dialog on the offscreen platform: its texts, the choices
// it reads and stores, the refusal without a chapter, and the three
// destinations (preview with its chapter tree, word processor, export).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <regex>

#include "../../../foundation/Supporto.h"
#include "../../core/SupportoDORVAN.h"
#include "../SupportoRelazione.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/output/gui/StampeKESTRO.h"
#include "foundation/Initiera.h"
#include "foundation/gui/Bozza.h"

namespace dorvan {
namespace {

namespace fs = std::filesystem;
using suite::test::CartellaTemporanea;
using suite::test::MessaggiRegistrati;

// Drives the report options dialog with mouse clicks on a factory-built program and checks the
// widgets, the stored choices and the files that come out. Program, results and preview window are
// shared with the dialog, so a test sets the model first, calls show() to load it into the
// controls, clicks, and then looks at the model, the disk and the recorded messages. The questions
// to the user and the launch of other applications go through replaceable callbacks, which here
// record their arguments and give scripted answers. Relative file names land in the temporary
// folder, which the tests rely on as the current directory.
class StampeKESTROTest : public ::testing::Test {
protected:
    // The model is filled before the dialog is built on it, and the callbacks are set before a
    // test can click anything, so no test waits on a real file dialog.
    void SetUp() override {
        programma = test::ProgrammaDiFabbrica();
        test::VerificaCompleta(programma->verifica);
        // Family, colour, size and style. The colour keeps red in the low byte, so 0x0000FF is
        // expected as QColor(255, 0, 0), and style 2 is expected as italic.
        programma->preferenze.FontRelazione() = {"Times New Roman", 0x0000FF, 11, 2};
        programma->preferenze.LivelloParagrafi = 0;
        programma->preferenze.FileRelazioneEsportata = "vecchia.RTF";
        suite::Impostazioni().NomeSocieta = "Studio Rossi";
        bozza = std::make_unique<suite::TfrmBozza>(suite::TestiBozzaDorvan);
        dialogo = std::make_unique<TfrmStampeKESTRO>(*programma, risultati, *bozza);
        // Stands in for the file name question: it notes the name offered and returns risposta,
        // where an empty string counts as a cancelled question.
        dialogo->ChiediNomeFile = [this](const std::string& proposto) {
            proposti.push_back(proposto);
            return risposta;
        };
        // The folder must end with a slash, because the dialog appends the file name directly:
        // "/nessuna/cartella/" gives "/nessuna/cartella/REL2DQY.RTF".
        dialogo->CartellaDocumenti = [this] { return (cartella.Percorso() / "Documenti").string() + "/"; };
        // Returning true reports a successful opening, while the path is only recorded and no word
        // processor starts.
        dialogo->ApriDocumento = [this](const std::string& f) {
            aperti.push_back(f);
            return true;
        };
        // The copy for the word processor is written here, and a report in a folder that does not
        // exist fails, so the folder must be there beforehand.
        fs::create_directory(cartella.Percorso() / "Documenti");
    }
    // The dialog was built on the preview window, so it goes first. The settings are global to the
    // process: without the reset, "Studio Rossi" would leak into the next test.
    void TearDown() override {
        dialogo.reset();
        bozza.reset();
        suite::test::AzzeraImpostazioni();
    }

    // Members are destroyed in reverse order, so the temporary folder outlives the objects that
    // write into it.
    CartellaTemporanea cartella;
    MessaggiRegistrati messaggi;
    std::unique_ptr<ProgrammaDORVAN> programma;
    RisultatiDORVAN risultati;
    std::unique_ptr<suite::TfrmBozza> bozza;
    std::unique_ptr<TfrmStampeKESTRO> dialogo;
    // The callbacks capture this and touch these strings, which would be destroyed before the
    // dialog if TearDown did not already release it.
    std::vector<std::string> proposti, aperti;
    std::string risposta;
};

TEST_F(StampeKESTROTest, EveryControlCarriesItsText) {
    TfrmStampeKESTRO& d = *dialogo;
    EXPECT_EQ(d.size(), QSize(420, 241));
    // Both sides are QString, so the literals convert once in the table and the comparison is
    // between equal types.
    struct Caso {
        QString visto, atteso;
    };
    const Caso casi[] = {
        {d.windowTitle(), "Stampa relazione"},
        {d.GroupBox1->title(), "Argomenti"},
        {d.RadioButton1->text(), "Relazione estesa"},
        {d.RadioButton2->text(), "Stampa compatta"},
        {d.CheckBox1->text(), "Stampa completa"},
        {d.CheckBox1->toolTip(), "Dati generali e formule utilizzate"},
        {d.CheckBox2->text(), "Geometria"},
        {d.CheckBox2->toolTip(), "Geometria della sezione e armature"},
        {d.CheckBox3->text(), "Sollecitazioni"},
        {d.CheckBox3->toolTip(), "Sollecitazioni di tutte le combinazioni"},
        {d.CheckBox4->text(), "Tensioni complete"},
        {d.CheckBox4->toolTip(), "Su tutti i vertici della sezione e su tutte le armature"},
        {d.CheckBox5->text(), "Tensioni massime"},
        {d.CheckBox5->toolTip(), "Tensioni massime sui materiali"},
        {d.CheckBox6->text(), "Simboli grafici di verifica"},
        {d.GroupBox2->title(), "Impaginazione"},
        {d.Label2->text(), "Livello paragrafi"},
        {d.Label1->text(), "Intestazione"},
        {d.Panel2->toolTip(), "Cambia font relazione"},
        {d.Panel2->text(), ""},
        {d.Button1->text(), "Bozza"},
        {d.Button2->text(), "WordProcessor"},
        {d.Button3->text(), "Esporta ..."},
        {d.Button4->text(), "Chiudi"},
    };
    for (const Caso& c : casi) EXPECT_EQ(c.visto, c.atteso);
    EXPECT_TRUE(d.RadioButton1->font().bold());
    EXPECT_TRUE(d.RadioButton2->font().bold());
    EXPECT_EQ(d.Panel2->cursor().shape(), Qt::PointingHandCursor);
    // The dialog is not shown in this test, so isVisible() would be false for any child.
    // isVisibleTo() tells whether the image would appear once its parent does.
    for (QLabel* immagine : {d.Image1, d.Image2, d.Image3}) {
        EXPECT_FALSE(immagine->isVisibleTo(&d));
        EXPECT_EQ(immagine->pixmap().size(), QSize(40, 40));
    }
}

TEST_F(StampeKESTROTest, TheChoicesAreShownAndStoredOnlyWhenAReportIsAsked) {
    DatiVerifica& v = programma->verifica;
    // Flag i belongs to CheckBox i for 1 to 5, and flag 0 has no box checked here. These values
    // therefore tick CheckBox2 and CheckBox4.
    v.OpzioniVista.ScelteRelazione = {false, false, true, false, true, false};
    v.OpzioniGraficiFile.StampaCompatta = false;
    v.OpzioniGraficiFile.SimboliGrafici = false;
    programma->preferenze.LivelloParagrafi = 3;
    // Showing the dialog copies the model into the controls, so values changed after construction
    // still count.
    dialogo->show();
    TfrmStampeKESTRO& d = *dialogo;
    EXPECT_FALSE(d.CheckBox1->isChecked());
    EXPECT_TRUE(d.CheckBox2->isChecked());
    EXPECT_FALSE(d.CheckBox3->isChecked());
    EXPECT_TRUE(d.CheckBox4->isChecked());
    EXPECT_FALSE(d.CheckBox5->isChecked());
    EXPECT_TRUE(d.RadioButton1->isChecked());
    EXPECT_FALSE(d.CheckBox6->isChecked());
    EXPECT_EQ(d.SpinEdit1->value(), 3);
    EXPECT_EQ(d.Edit2->text(), QString("Studio Rossi"));
    EXPECT_EQ(d.Panel2->text(), QString("Times New Roman 11"));
    EXPECT_TRUE(d.Panel2->font().italic());
    EXPECT_EQ(d.Panel2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The extended layout offers the chapters, the compact one the symbols.
    for (QCheckBox* c : {d.CheckBox1, d.CheckBox2, d.CheckBox3, d.CheckBox4, d.CheckBox5}) EXPECT_TRUE(c->isEnabled());
    EXPECT_FALSE(d.CheckBox6->isEnabled());
    QTest::mouseClick(d.RadioButton2, Qt::LeftButton);
    for (QCheckBox* c : {d.CheckBox1, d.CheckBox2, d.CheckBox3, d.CheckBox4, d.CheckBox5}) EXPECT_FALSE(c->isEnabled());
    EXPECT_TRUE(d.CheckBox6->isEnabled());
    QTest::mouseClick(d.RadioButton1, Qt::LeftButton);

    // The font dialog starts from the panel's font; cancelling changes nothing.
    QFont iniziale;
    // An empty optional is a cancelled font choice. The font received is kept to prove that the
    // panel's current font is the starting point.
    d.ScegliFont = [&](const QFont& f) -> std::optional<QFont> {
        iniziale = f;
        return std::nullopt;
    };
    QTest::mouseClick(d.Panel2, Qt::LeftButton);
    EXPECT_EQ(iniziale.family(), QString("Times New Roman"));
    EXPECT_EQ(iniziale.pointSize(), 11);
    EXPECT_EQ(d.Panel2->text(), QString("Times New Roman 11"));
    // Bold without italic, so the stored style must become 1. A result of 3 would mean that the
    // old italic had been merged in.
    d.ScegliFont = [](const QFont&) -> std::optional<QFont> {
        QFont f("Courier New", 14);
        f.setBold(true);
        return f;
    };
    QTest::mouseClick(d.Panel2, Qt::LeftButton);
    EXPECT_EQ(d.Panel2->text(), QString("Courier New 14"));

    // These edits live in the controls alone until a report is asked for, so closing must leave
    // flag 3 and the paragraph level as they were.
    d.CheckBox3->setChecked(true);
    d.CheckBox6->setChecked(true);
    d.SpinEdit1->setValue(-4);  // no bounds: any offset is the user's
    d.Edit2->setText("Ing. Verdi");
    // Closing discards the changes.
    QTest::mouseClick(d.Button4, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(v.OpzioniVista.ScelteRelazione[3]);
    EXPECT_EQ(programma->preferenze.LivelloParagrafi, 3);

    // Showing again reloads from the model, which drops the Courier font left in the panel by the
    // closed session.
    dialogo->show();
    EXPECT_EQ(d.Panel2->text(), QString("Times New Roman 11"));
    // The second font callback is still installed, so this click picks Courier New 14 bold again.
    QTest::mouseClick(d.Panel2, Qt::LeftButton);
    d.CheckBox3->setChecked(true);
    d.CheckBox6->setChecked(true);
    d.SpinEdit1->setValue(-4);
    d.Edit2->setText("Ing. Verdi");
    // Called directly rather than through an output button, so storing is checked without writing
    // a report.
    d.MemorizzaScelte();
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    // Flags 2 and 4 come from the model loaded at show(), flag 3 from the box ticked just above.
    EXPECT_EQ(v.OpzioniVista.ScelteRelazione, (std::array<bool, 6>{false, false, true, true, true, false}));
    EXPECT_FALSE(v.OpzioniGraficiFile.StampaCompatta);
    // CheckBox6 is disabled in the extended layout, yet its state is stored all the same.
    EXPECT_TRUE(v.OpzioniGraficiFile.SimboliGrafici);
    EXPECT_EQ(programma->preferenze.LivelloParagrafi, -4);
    EXPECT_EQ(suite::Impostazioni().NomeSocieta, "Ing. Verdi");
    const FontDORVAN& f = programma->preferenze.FontRelazione();
    EXPECT_EQ(f.Nome, "Courier New");
    EXPECT_EQ(f.Dimensione, 14);
    EXPECT_EQ(f.Stile, 1);
    EXPECT_EQ(f.Colore, 0x0000FF);  // the font dialog has no colour: the panel's stays
    EXPECT_TRUE(messaggi.testi.empty());
}

TEST_F(StampeKESTROTest, WithoutAChapterEveryOutputButtonRefusesEvenInTheCompactLayout) {
    // With no flag set the refusal must come even in the compact layout, where the chapter boxes
    // are disabled and the user would first have to switch layout to tick one.
    programma->verifica.OpzioniVista.ScelteRelazione = {false, false, false, false, false, false};
    programma->verifica.OpzioniGraficiFile.StampaCompatta = true;
    dialogo->show();
    TfrmStampeKESTRO& d = *dialogo;
    ASSERT_TRUE(d.RadioButton2->isChecked());
    for (QCheckBox* c : {d.CheckBox1, d.CheckBox2, d.CheckBox3, d.CheckBox4, d.CheckBox5}) {
        EXPECT_FALSE(c->isEnabled());
        EXPECT_FALSE(c->isChecked());
    }
    for (QPushButton* b : {d.Button1, d.Button2, d.Button3}) {
        SCOPED_TRACE(b->objectName().toStdString());
        // Cleared for each button, so the counts of one beep and one message below belong to this
        // click.
        messaggi.testi.clear();
        messaggi.bip = 0;
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(messaggi.bip, 1);
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_EQ(messaggi.testi[0], "Non è stato selezionato nessun argomento");
        EXPECT_EQ(messaggi.icone[0], suite::IconaMessaggio::Errore);
        // The shared outcome flag is how the refusal is reported, and the dialog must stay open so
        // that the user can choose a chapter.
        EXPECT_FALSE(suite::Condivisi().EsitoOK);
        EXPECT_TRUE(d.isVisible());
    }
    EXPECT_TRUE(proposti.empty());
    EXPECT_TRUE(aperti.empty());
    EXPECT_FALSE(bozza->isVisible());
    // Neither the preview copy nor the word processor copy may appear, which shows that the
    // refusal comes before any writing.
    EXPECT_FALSE(fs::exists("REL1DQY.RTF"));
    EXPECT_FALSE(fs::exists(cartella.Percorso() / "Documenti" / "REL2DQY.RTF"));
}

TEST_F(StampeKESTROTest, ThePreviewButtonWritesTheCopyWithoutFolderAndShowsItsChapters) {
    programma->verifica.OpzioniVista.ScelteRelazione = {false, false, true, false, false, false};
    dialogo->show();
    // A preview copy that cannot be written: the writer's message, no
    // preview, the dialog stays.
    fs::create_directory("REL1DQY.RTF");
    // A directory with the report's name occupies the path, so opening it as a file fails.
    QTest::mouseClick(dialogo->Button1, Qt::LeftButton);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Impossibile scrivere il file REL1DQY.RTF");
    EXPECT_FALSE(bozza->isVisible());
    EXPECT_TRUE(dialogo->isVisible());
    // The path must be free again, and the old message cleared, for the second click to succeed
    // without any message.
    fs::remove("REL1DQY.RTF");
    messaggi.testi.clear();

    QTest::mouseClick(dialogo->Button1, Qt::LeftButton);
    EXPECT_TRUE(messaggi.testi.empty());
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    ASSERT_TRUE(fs::exists(cartella.Percorso() / "REL1DQY.RTF"));
    ASSERT_TRUE(bozza->isVisible());
    // The tree holds the chapters the writer reported for this preview copy,
    // one node per heading, each heading in the text shown.
    suite::ReportChapters capitoli;
    // The same report is written a second time with a chapter list attached, which gives the
    // expected tree independently of the window.
    AmbienteRelazioneDQY ambiente;
    ambiente.Capitoli = &capitoli;
    // The second copy has the same relative name, so it goes in another directory to leave the
    // previewed file untouched. The current directory is process-wide and is set back right after.
    fs::create_directory("altra");
    fs::current_path("altra");
    ASSERT_TRUE(ScriviRelazioneDQY("REL1DQY.RTF", *programma, risultati, ambiente));
    fs::current_path("..");
    QTreeWidget& albero = *bozza->TreeView1;
    ASSERT_FALSE(capitoli.Nodes.empty());
    ASSERT_GT(albero.topLevelItemCount(), 0);
    const QString testo = bozza->RichEdit1->toPlainText();
    // NodeAt counts the tree's nodes in the same flat order as the reported list, so index i must
    // give the same heading on both sides.
    for (std::size_t i = 0; i < capitoli.Nodes.size(); ++i) {
        const QTreeWidgetItem* nodo = bozza->NodeAt(static_cast<int>(i));
        ASSERT_NE(nodo, nullptr) << i;
        const QString atteso = QString::fromStdString(capitoli.Nodes[i].Text);
        EXPECT_EQ(nodo->text(0), atteso);
        // Parent is an index into the same list, with -1 for a top-level heading. A heading with
        // Parent 0 must hang under the node whose IndexOf is 0.
        const int genitore = capitoli.Nodes[i].Parent;
        EXPECT_EQ(nodo->parent() ? bozza->IndexOf(nodo->parent()) : -1, genitore);
        // section(' ', 1) drops everything up to the first space, so "A B C" is searched in the
        // text as "B C".
        EXPECT_TRUE(testo.contains(atteso.section(' ', 1))) << atteso.toStdString();
    }
    // No node beyond the last heading: together with the loop this proves that the tree has
    // exactly as many nodes as the list.
    EXPECT_EQ(bozza->NodeAt(static_cast<int>(capitoli.Nodes.size())), nullptr);
}

TEST_F(StampeKESTROTest, ThePreviewWritesEveryNumberWholeWhereItsCellIsTooNarrow) {
    // Values wider than the fixed-pitch cells of the preview: a two-cast
    // summary, the bars' stresses and a crack table with a limit in metres.
    DatiVerifica& v = programma->verifica;
    v.ProceduraSLE = 1;
    v.AbilitaTensioniSLE = v.AbilitaFessurazione = true;
    v.ParametriGenerali.WkFrequenti = 0.0003;
    v.ParametriGenerali.WkQuasiPerm = 0.0002;
    // Flag 5 alone, the maximum stresses, so the wide values must show up through that chapter in
    // the extended layout.
    v.OpzioniVista.ScelteRelazione = {false, false, false, false, false, true};
    programma->preferenze.DecimaliPressioni = 2;
    auto& t = risultati.TensioniSLE;
    // The vectors get four entries, and the values under test go in entry 1 of the stresses and
    // entry 2 of the crack table.
    for (auto* a : {&t.TensMinCls2, &t.TensMaxArmA, &t.TensMaxCls1}) a->assign(4, 0.0);
    t.VertMinCls2.assign(4, 0);
    t.TensMinCls2[1] = -72512.34;
    t.VertMinCls2[1] = 2;
    t.TensMaxArmA[1] = 398765.43;
    auto& f = risultati.Fessurazione;
    f.TensioneArmatura = {0, 0, 221071.78, 0};
    f.Wk = {0, 0, 0.00012, 0.00035};
    // What must read back, to the cell's last digit: 0.5 in the values
    // written without their decimals, the limits exactly.
    const std::vector<std::pair<double, double>> attesi = {
        {-72512.34, 0.5}, {398765.43, 0.5}, {221071.78, 0.5}, {0.0003, 1e-12}, {0.0002, 1e-12}};
    // Sign, digits, optional decimals and optional exponent, so 3E-4 is read as one number,
    // 0.0003, rather than as 3 and 4.
    const std::regex numero(R"([-+]?[0-9]+(\.[0-9]+)?(E[-+]?[0-9]+)?)");
    // Collects the numbers of a text in order of appearance, whatever words or table borders stand
    // between them.
    const auto numeri = [&](const std::string& testo) {
        std::vector<double> n;
        for (auto i = std::sregex_iterator(testo.begin(), testo.end(), numero); i != std::sregex_iterator(); ++i)
            n.push_back(std::stod(i->str()));
        return n;
    };
    // Checks one text twice over: no number may be cut, and each expected value must be found
    // somewhere, in any position. A value rounded to -72512 differs by 0.34 and passes, while one
    // shortened to -7251 does not.
    const auto interi = [&](const std::string& testo, const std::string& dove) {
        SCOPED_TRACE(dove);
        // A cut number ends in "..".
        const std::regex tagliato(R"([0-9]\.\.)");
        std::smatch m;
        // The excerpt starts 40 characters before the cut, or at the beginning of the text if the
        // cut is nearer than that. It is evaluated only on failure, when m holds a match.
        EXPECT_FALSE(std::regex_search(testo, m, tagliato)) << testo.substr(std::max<std::ptrdiff_t>(m.position() - 40, 0), 60);
        const std::vector<double> letti = numeri(testo);
        for (const auto& [valore, tolleranza] : attesi)
            EXPECT_TRUE(std::any_of(letti.begin(), letti.end(), [&](double x) { return std::fabs(x - valore) <= tolleranza; }))
                << valore;
    };
    // Both layouts build their own tables, so the same values must survive in each.
    for (QRadioButton* layout : {dialogo->RadioButton1, dialogo->RadioButton2}) {
        SCOPED_TRACE(layout->objectName().toStdString());
        // Set in the model before show(), which loads it into the radio buttons.
        v.OpzioniGraficiFile.StampaCompatta = layout == dialogo->RadioButton2;
        dialogo->show();
        QTest::mouseClick(dialogo->Button1, Qt::LeftButton);
        ASSERT_TRUE(bozza->isVisible());
        // File and window are checked separately, since a number whole in the file could still be
        // cut in the text shown.
        interi(test::Unrtf("REL1DQY.RTF"), "the file");
        interi(bozza->RichEdit1->toPlainText().toStdString(), "the preview");
        // Hidden so that the visibility check of the next round proves a new preview and not the
        // old one.
        bozza->hide();
    }
}

TEST_F(StampeKESTROTest, TheWordProcessorGetsItsCopyInTheDocumentsFolder) {
    // No choices are set here: the factory data must already have a chapter selected, or the click
    // would be refused.
    dialogo->show();
    QTest::mouseClick(dialogo->Button2, Qt::LeftButton);
    const std::string atteso = (cartella.Percorso() / "Documenti").string() + "/REL2DQY.RTF";
    ASSERT_EQ(aperti, std::vector<std::string>{atteso});
    EXPECT_TRUE(fs::exists(atteso));
    // The two destinations use different names, so this one must not leave a preview copy behind.
    EXPECT_FALSE(fs::exists("REL1DQY.RTF"));
    EXPECT_FALSE(bozza->isVisible());
    EXPECT_FALSE(dialogo->isVisible());

    // A documents folder that cannot be written: the error, nothing opened,
    // the dialog stays.
    dialogo->CartellaDocumenti = [] { return std::string("/nessuna/cartella/"); };
    aperti.clear();
    // The successful click closed the dialog, so it must be shown again before the next one.
    dialogo->show();
    QTest::mouseClick(dialogo->Button2, Qt::LeftButton);
    EXPECT_TRUE(aperti.empty());
    // The messages were not cleared, so a count of one also proves that the first, successful
    // click gave none.
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Impossibile scrivere il file /nessuna/cartella/REL2DQY.RTF");
    EXPECT_TRUE(dialogo->isVisible());
}

TEST_F(StampeKESTROTest, TheExportNameChangesOnlyAfterAWrittenReport) {
    dialogo->show();
    // Cancelled: nothing written, the proposed name kept.
    risposta.clear();
    // The proposal comes from the stored export name, set to "vecchia.RTF" in SetUp.
    QTest::mouseClick(dialogo->Button3, Qt::LeftButton);
    ASSERT_EQ(proposti, std::vector<std::string>{"vecchia.RTF"});
    EXPECT_EQ(programma->preferenze.FileRelazioneEsportata, "vecchia.RTF");
    EXPECT_FALSE(fs::exists("vecchia.RTF"));
    EXPECT_TRUE(dialogo->isVisible());

    // A name that cannot be written: the error, the name kept.
    risposta = "manca/nuova.RTF";
    QTest::mouseClick(dialogo->Button3, Qt::LeftButton);
    // Still the first message of the test, so the cancelled question before it was silent.
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Impossibile scrivere il file manca/nuova.RTF");
    EXPECT_EQ(programma->preferenze.FileRelazioneEsportata, "vecchia.RTF");

    // Written: the name becomes the next proposal and the dialog stays open.
    risposta = (cartella.Percorso() / "nuova.RTF").string();
    QTest::mouseClick(dialogo->Button3, Qt::LeftButton);
    EXPECT_TRUE(fs::exists(risposta));
    // The name is stored exactly as it was answered, folder included.
    EXPECT_EQ(programma->preferenze.FileRelazioneEsportata, risposta);
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_FALSE(bozza->isVisible());
    // The last question was asked before the new name was stored, so it still offered the old one:
    // the two failed attempts had not changed it.
    EXPECT_EQ(proposti.back(), "vecchia.RTF");
}

}  // namespace
}  // namespace dorvan
