#include "kolv/frame/gui/StampeGOLP.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/gui/Bozza.h"
#include "kolv/frame/TdatiGOLP.h"
#include "tests/support/DataLocale.h"

namespace kolv {
namespace {

namespace fs = std::filesystem;

class Registro : public suite::InterfacciaMessaggi {
public:
    void Bip() override { ++bip; }
    int Messaggio(suite::IconaMessaggio, std::string_view testo, int, int predefinito, std::string_view) override {
        messaggi.emplace_back(testo);
        return predefinito;
    }
    int bip = 0;
    std::vector<std::string> messaggi;
};

/// A solved-looking one-member model with hand-set results of one condition.
TdatiGOLP Modello() {
    TdatiGOLP t;
    t.NomeCondizione[1] = "Peso proprio";
    t.PesoProprioAste = false;
    t.NNodi = 2;
    t.XNodo[2] = 300;
    t.VincoloXNodo[1] = t.VincoloYNodo[1] = t.VincoloYNodo[2] = 1;
    t.NAste = 1;
    t.NodoI[1] = 1, t.NodoJ[1] = 2;
    GeometriaAste(t);
    auto righe = [](int n) { return std::vector<std::vector<double>>(2, std::vector<double>(n + 1, 0.0)); };
    t.SpostXNodo = t.SpostYNodo = t.RotNodo = t.ReazXNodo = t.ReazYNodo = t.ReazRotNodo = righe(2);
    t.NI = t.TI = t.MI = t.NJ = t.TJ = t.MJ = righe(1);
    return t;
}

struct Dialogo : ::testing::Test {
    fs::path cartella, corrente;
    Registro registro;
    TdatiGOLP fase2 = Modello();
    TdatiGOLP trasporto = Modello();
    std::string nomeRelazione = "vecchia.rtf";
    std::vector<std::string> aperti;
    std::vector<std::string> proposti;
    std::string risposta;

    void SetUp() override {
        corrente = fs::current_path();
        cartella = fs::temp_directory_path() / ("stampe_golp_" + std::to_string(::getpid()));
        fs::remove_all(cartella);
        fs::create_directories(cartella / "Documenti");
        fs::current_path(cartella);
        suite::ImpostaMessaggi(&registro);
        suite::Impostazioni().NomeSocieta = "Studio";
    }
    void TearDown() override {
        suite::ImpostaMessaggi(nullptr);
        fs::current_path(corrente);
        fs::remove_all(cartella);
    }
    void Prepara(TfrmStampeGOLP& f) {
        f.ModelloDaStampare = [this](int tipo, int indice) -> TdatiGOLP* {
            if (tipo == 1) return &fase2;
            if (tipo == 5 && indice == 2) return &trasporto;
            return nullptr;
        };
        f.NomeFileRelazione = &nomeRelazione;
        f.CartellaDocumenti = [this] { return (cartella / "Documenti").string() + "/"; };
        f.ApriDocumento = [this](const std::string& file) {
            aperti.push_back(file);
            return true;
        };
        f.ChiediNomeFile = [this](const std::string& proposto) {
            proposti.push_back(proposto);
            return risposta;
        };
    }
};

TEST_F(Dialogo, NoTopicChosenShowsTheMessageAndWritesNothing) {
    TfrmStampeGOLP f;
    Prepara(f);
    f.show();
    for (QCheckBox* c : {f.CheckBox1, f.CheckBox2, f.CheckBox3, f.CheckBox6, f.CheckBox9, f.CheckBox10})
        c->setChecked(false);
    f.CheckBox11->setChecked(true);  // not a topic
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    ASSERT_EQ(registro.messaggi.size(), 1u);
    EXPECT_EQ(registro.messaggi[0], "Non è stato selezionato nessun argomento");
    EXPECT_EQ(registro.bip, 1);
    EXPECT_FALSE(fs::exists("REL1TEL.RTF"));
    EXPECT_TRUE(f.isVisible());
    // The choices were stored all the same.
    EXPECT_FALSE(fase2.StampaGeometria);
    EXPECT_TRUE(fase2.SoloAsteVisibili);
}

TEST_F(Dialogo, CombinationBoxesFollowTheModelsCombinations) {
    TfrmStampeGOLP f;
    Prepara(f);
    fase2.StampaSollInviluppo = true;
    f.show();
    for (QCheckBox* c : {f.CheckBox4, f.CheckBox5, f.CheckBox7, f.CheckBox8}) EXPECT_FALSE(c->isEnabled());
    EXPECT_TRUE(f.CheckBox3->isEnabled());
    // A disabled box keeps and writes back its stored state.
    EXPECT_TRUE(f.CheckBox8->isChecked());
    f.MemorizzaScelte();
    EXPECT_TRUE(fase2.StampaSollInviluppo);
    f.hide();

    trasporto.NormativaModello = 2;
    trasporto.NCombinazioniTipo[4] = 3;
    f.TipoModelloDaStampare = 5;
    f.IndiceModelloDaStampare = 2;
    f.show();
    for (QCheckBox* c : {f.CheckBox4, f.CheckBox5, f.CheckBox7, f.CheckBox8}) EXPECT_TRUE(c->isEnabled());
}

TEST_F(Dialogo, ControlsShowAndStoreTheModelsChoices) {
    fase2.PassoStampa = 25.5;
    fase2.GrandezzaMassimi = 5;
    fase2.PrimaPaginaRelazione = 3;
    TfrmStampeGOLP f;
    Prepara(f);
    f.show();
    EXPECT_EQ(f.Edit3->text(), "25.5");
    EXPECT_EQ(f.Edit5->text(), "10");
    EXPECT_EQ(f.ComboBox1->count(), 6);
    EXPECT_EQ(f.ComboBox1->currentIndex(), 5);
    EXPECT_TRUE(f.CheckBox60->isChecked());
    EXPECT_EQ(f.Edit1->text(), "3");
    EXPECT_EQ(f.Edit2->text(), "Studio");

    f.Edit3->setText("40");
    f.Edit2->setText("Studio Bianchi");
    f.CheckBox60->setChecked(false);
    f.MemorizzaScelte();
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(fase2.PassoStampa, 40);
    EXPECT_EQ(fase2.PrimaPaginaRelazione, 0);
    EXPECT_EQ(suite::Impostazioni().NomeSocieta, "Studio Bianchi");
    f.hide();
    f.show();
    EXPECT_TRUE(f.Edit1->text().isEmpty());

    // A page number that is not an integer beeps and keeps the stored one.
    fase2.PrimaPaginaRelazione = 7;
    f.CheckBox60->setChecked(true);
    f.Edit1->setText("x");
    f.MemorizzaScelte();
    EXPECT_EQ(fase2.PrimaPaginaRelazione, 7);
    EXPECT_EQ(registro.bip, 1);

    // A step that is not a number stops with the suite's message: nothing stored.
    f.Edit3->setText("abc");
    f.CheckBox1->setChecked(false);
    f.MemorizzaScelte();
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_TRUE(fase2.StampaGeometria);
    EXPECT_FALSE(registro.messaggi.empty());
}

TEST_F(Dialogo, ExportWritesTheChosenFileAndCancelKeepsTheName) {
    TfrmStampeGOLP f;
    Prepara(f);
    f.show();
    risposta = "";
    QTest::mouseClick(f.Button3, Qt::LeftButton);
    ASSERT_EQ(proposti.size(), 1u);
    EXPECT_EQ(proposti[0], "vecchia.rtf");
    EXPECT_EQ(nomeRelazione, "vecchia.rtf");

    risposta = (cartella / "esportata.rtf").string();
    QTest::mouseClick(f.Button3, Qt::LeftButton);
    EXPECT_TRUE(fs::exists(risposta));
    EXPECT_EQ(nomeRelazione, risposta);
    EXPECT_TRUE(f.isVisible());  // the dialog stays open after an export
}

TEST_F(Dialogo, PreviewAndWordProcessorWriteTheirFiles) {
    TfrmStampeGOLP f;
    Prepara(f);
    f.show();
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    const std::string rel2 = (cartella / "Documenti" / "REL2TEL.RTF").string();
    EXPECT_TRUE(fs::exists(rel2));
    ASSERT_EQ(aperti.size(), 1u);
    EXPECT_EQ(aperti[0], rel2);
    EXPECT_FALSE(f.isVisible());

    f.show();
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    EXPECT_TRUE(fs::exists("REL1TEL.RTF"));
    EXPECT_FALSE(f.isVisible());
}

TEST_F(Dialogo, ThePrintDateIsWrittenAsTheDesktopWritesDates) {
    for (const suite::test::DataLocale& d : suite::test::DateLocali) {
        SCOPED_TRACE(d.what);
        const suite::test::LocalePredefinito locale(d.locale);
        TfrmStampeGOLP f;
        Prepara(f);
        f.show();
        QTest::mouseClick(f.Button1, Qt::LeftButton);
        std::ifstream in("REL1TEL.RTF", std::ios::binary);
        const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(rtf.find("Data di stampa:  " + d.Oggi().toStdString() + " "), std::string::npos);
    }
}

TEST_F(Dialogo, ThePreviewWritesCouplesTooWideForTheirCellWhole) {
    // Two couples on the member, twelve and thirteen characters in a column
    // of twelve: the file's rows and the preview's text read them whole.
    fase2.NCoppie = 2;
    const double coppie[] = {310218169.5, -310218169.5};
    for (int i = 1; i <= 2; ++i) {
        fase2.DescrCoppia[i] = "c" + std::to_string(i);
        fase2.CondCoppia[i] = 1;
        fase2.AstaCoppia[i] = 1;
        fase2.XCoppia[i] = 150;
        fase2.ValoreCoppia[i] = coppie[i - 1];
    }
    suite::TfrmBozza bozza(suite::TestiBozzaKolv);
    TfrmStampeGOLP f;
    Prepara(f);
    f.frmBozza = &bozza;
    f.show();
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    ASSERT_TRUE(bozza.isVisible());
    // The last number of each row of the couples' table, in the file and in
    // the preview, with the couple's name ahead of it.
    const std::regex riga(R"(\bc([12])\s+1\s+150(?:\.0+)?\s+(\S+))");
    const auto coppieLette = [&](const std::string& testo) {
        std::vector<double> lette(2, 0.0);
        for (auto i = std::sregex_iterator(testo.begin(), testo.end(), riga); i != std::sregex_iterator(); ++i) {
            const std::string cella = (*i)[2];
            EXPECT_EQ(cella.find(".."), std::string::npos) << cella;
            lette[static_cast<std::size_t>(std::stoi((*i)[1]) - 1)] = std::stod(cella);
        }
        return lette;
    };
    std::ifstream file("REL1TEL.RTF", std::ios::binary);
    const std::string rtf{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    for (const std::string& testo : {rtf, bozza.RichEdit1->toPlainText().toStdString()}) {
        const std::vector<double> lette = coppieLette(testo);
        for (int i = 0; i < 2; ++i) EXPECT_NEAR(lette[static_cast<std::size_t>(i)], coppie[i], 0.5);
    }
}

TEST_F(Dialogo, ThePreviewTakesTheFrameReportsOwnCaptionAndIndex) {
    // The preview as another report left it: its caption and its chapters.
    suite::Impostazioni().TitoloApplicazione = "KOLV";
    suite::TfrmBozza bozza{suite::TestiBozzaKolv};
    bozza.setWindowTitle(" KOLV - Stampa sintetica - unità di misura: [cm]");
    suite::ReportChapters altri;
    altri.Add(-1, "1 Dati trave");
    altri.Add(-1, "2 Risultati delle verifiche");
    bozza.ShowChapters(altri);
    TfrmStampeGOLP f;
    Prepara(f);
    f.frmBozza = &bozza;
    f.show();
    for (QCheckBox* c : {f.CheckBox1, f.CheckBox2, f.CheckBox3}) c->setChecked(true);
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    ASSERT_TRUE(bozza.isVisible());
    EXPECT_EQ(bozza.windowTitle().toStdString(), " KOLV - Stampe modello di calcolo a telaio piano");
    // Its index: the headings of this report, each found in its text.
    std::vector<std::string> nodi;
    for (int i = 0; QTreeWidgetItem* n = bozza.NodeAt(i); ++i) nodi.push_back(n->text(0).toStdString());
    ASSERT_FALSE(nodi.empty());
    const std::string testo = bozza.RichEdit1->toPlainText().toStdString();
    for (const std::string& n : nodi) {
        EXPECT_NE(n, "1 Dati trave");
        EXPECT_NE(testo.find(n), std::string::npos) << n;
    }
    EXPECT_NE(std::find(nodi.begin(), nodi.end(), "Geometria struttura"), nodi.end());
    EXPECT_NE(std::find(nodi.begin(), nodi.end(), "Peso proprio"), nodi.end()) << "the load condition's chapter";
    bozza.close();
}

}  // namespace
}  // namespace kolv
