// The shared part of the report-options dialogs, driven as a user drives it:
// a click on the preview, word processor and export buttons when the choices
// are refused, when the report cannot be written and when the preview cannot
// load it, answered as the form was made to answer.
#include "foundation/gui/DialogoStampe.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/gui/Bozza.h"
#include "foundation/gui/DestinazioniRelazione.h"
#include "tests/foundation/Supporto.h"
#include "tests/foundation/gui/CasaProvvisoria.h"
#include "tests/support/FileProva.h"

namespace suite {
namespace {

namespace fs = std::filesystem;

/// What goes wrong on the way to the preview.
enum class Guasto {
    Nessuno,
    /// The choices are refused (a topic missing, a cell not a number).
    Scelte,
    /// The report file cannot be written.
    Scrittura,
    /// The report is written wrongly: the preview cannot load it and closes.
    Caricamento,
};

/// A form with the shared row and nothing of its own but what its tests need:
/// it writes a small report, and the preview loads it from the same name.
class ModuloProva : public DialogoStampe {
public:
    ModuloProva(DopoBozzaFallita dopo, TfrmBozza& bozza)
        : DialogoStampe(nullptr, "0741File RichTextFormat", "REL2PROVA.RTF", dopo), bozza_(bozza) {
        CreaPulsanti();
        ChiediNomeFile = [this](const std::string& proposto) {
            proposti.push_back(proposto);
            return risposta;
        };
        CartellaDocumenti = [] { return std::string("Documenti/"); };
        ApriDocumento = [this](const std::string& file) {
            aperti.push_back(file);
            return apribile;
        };
    }

    Guasto guasto = Guasto::Nessuno;
    bool apribile = true;  ///< whether a program opens the word processor's copy
    std::string esportato = "vecchia.RTF";
    std::string risposta;
    std::vector<std::string> proposti, aperti, scritti;
    int bozzeChieste = 0;

    void MemorizzaScelte() override { Condivisi().EsitoOK = guasto != Guasto::Scelte; }

protected:
    bool ScriviRelazione(const std::string& nomeFile) override {
        if (guasto == Guasto::Scrittura) return false;
        scritti.push_back(nomeFile);
        // A report written wrongly leaves no file behind for the preview.
        if (guasto == Guasto::Caricamento) return true;
        std::ofstream(nomeFile, std::ios::binary) << "{\\rtf1\\ansi Relazione di prova\\par}";
        return true;
    }
    bool MostraBozza() override {
        ++bozzeChieste;
        if (!ScriviRelazione("REL1PROVA.RTF")) return false;
        bozza_.show();
        return CaricaOChiudi(bozza_, [this] { bozza_.CaricaRelazione("REL1PROVA.RTF", ReportChapters{}); });
    }
    std::string& FileEsportato() override { return esportato; }
    void FormShow() override {}

private:
    TfrmBozza& bozza_;
};

class DialogoStampeTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::current_path(cartella.Percorso());
        fs::create_directory("Documenti");
    }
    void TearDown() override { fs::current_path(prima); }

    /// A form shown as the program shows it, with the preview window hidden.
    std::unique_ptr<ModuloProva> Modulo(DopoBozzaFallita dopo, Guasto guasto) {
        auto m = std::make_unique<ModuloProva>(dopo, bozza);
        m->guasto = guasto;
        m->show();
        return m;
    }

    test::CartellaProva cartella;
    fs::path prima = fs::current_path();
    TfrmBozza bozza{TestiBozzaKolv};
};

TEST_F(DialogoStampeTest, APreviewThatFailsIsAnsweredAsTheFormWasMadeTo) {
    struct Caso {
        const char* nome;
        DopoBozzaFallita dopo;
        Guasto guasto;
        bool chiesta;  // the preview was asked for
        bool bozzaVisibile;
        bool chiuso;  // the dialog closed, accepted
    };
    const Caso casi[] = {
        {"shown, stays on failure", DopoBozzaFallita::Resta, Guasto::Nessuno, true, true, true},
        {"shown, closes on failure", DopoBozzaFallita::Chiude, Guasto::Nessuno, true, true, true},
        {"not written, stays", DopoBozzaFallita::Resta, Guasto::Scrittura, true, false, false},
        {"not written, closes", DopoBozzaFallita::Chiude, Guasto::Scrittura, true, false, true},
        {"not loaded, stays", DopoBozzaFallita::Resta, Guasto::Caricamento, true, false, false},
        {"not loaded, closes", DopoBozzaFallita::Chiude, Guasto::Caricamento, true, false, true},
        // Choices refused: the form has said why; no preview, and the dialog
        // stays whatever its answer to a failed preview.
        {"choices refused, stays", DopoBozzaFallita::Resta, Guasto::Scelte, false, false, false},
        {"choices refused, closes", DopoBozzaFallita::Chiude, Guasto::Scelte, false, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        fs::remove("REL1PROVA.RTF");
        bozza.hide();
        auto m = Modulo(c.dopo, c.guasto);
        QTest::mouseClick(m->Button1, Qt::LeftButton);
        EXPECT_EQ(m->bozzeChieste, c.chiesta ? 1 : 0);
        EXPECT_EQ(bozza.isVisible(), c.bozzaVisibile);
        EXPECT_EQ(m->isVisible(), !c.chiuso);
        EXPECT_EQ(m->result(), c.chiuso ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_TRUE(m->aperti.empty());
    }
}

TEST_F(DialogoStampeTest, AReportThatCannotBeWrittenKeepsTheDialogAndTheNames) {
    for (Guasto guasto : {Guasto::Scelte, Guasto::Scrittura}) {
        SCOPED_TRACE(guasto == Guasto::Scelte ? "choices refused" : "not written");
        auto m = Modulo(DopoBozzaFallita::Chiude, guasto);
        m->risposta = "nuova.RTF";

        // The word processor: nothing opened, the dialog still there.
        QTest::mouseClick(m->Button2, Qt::LeftButton);
        EXPECT_TRUE(m->aperti.empty());
        EXPECT_TRUE(m->isVisible());

        // The export: the name last used is kept for the next time.
        QTest::mouseClick(m->Button3, Qt::LeftButton);
        EXPECT_EQ(m->esportato, "vecchia.RTF");
        EXPECT_TRUE(m->isVisible());
        // Refused choices do not even ask for a name.
        EXPECT_EQ(m->proposti.size(), guasto == Guasto::Scelte ? 0u : 1u);
        EXPECT_TRUE(m->scritti.empty());
    }
}

TEST_F(DialogoStampeTest, AnExportCancelledWritesNothing) {
    auto m = Modulo(DopoBozzaFallita::Resta, Guasto::Nessuno);
    m->risposta.clear();
    QTest::mouseClick(m->Button3, Qt::LeftButton);
    EXPECT_EQ(m->proposti, std::vector<std::string>{"vecchia.RTF"});
    EXPECT_TRUE(m->scritti.empty());
    EXPECT_EQ(m->esportato, "vecchia.RTF");
    EXPECT_TRUE(m->isVisible());
}

TEST_F(DialogoStampeTest, WithoutADocumentsFolderTheCopyGoesHomeAndIsSaidWhenNothingOpensIt) {
    const fs::path casa = fs::absolute("casa");
    fs::create_directory(casa);
    test::CasaProvvisoria provvisoria(casa);
    const std::string atteso = (casa / "REL2PROVA.RTF").string();
    struct Caso {
        const char* nome;
        bool apribile;
        std::size_t messaggi;
    };
    const Caso casi[] = {{"a program opens it", true, 0}, {"nothing opens it", false, 1}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        fs::remove(atteso);
        auto m = Modulo(DopoBozzaFallita::Resta, Guasto::Nessuno);
        m->CartellaDocumenti = CartellaDocumentiUtente;
        m->apribile = c.apribile;
        test::MessaggiRegistrati messaggi;
        QTest::mouseClick(m->Button2, Qt::LeftButton);
        // Written and opened by its absolute name in the home folder, never
        // among the program's files.
        EXPECT_EQ(m->scritti, std::vector<std::string>{atteso});
        EXPECT_TRUE(fs::exists(atteso));
        EXPECT_FALSE(fs::exists("REL2PROVA.RTF"));
        EXPECT_EQ(m->aperti, std::vector<std::string>{atteso});
        // The dialog closes once the report is written; the user learns where it is.
        EXPECT_FALSE(m->isVisible());
        ASSERT_EQ(messaggi.testi.size(), c.messaggi);
        for (const std::string& t : messaggi.testi) EXPECT_NE(t.find(atteso), std::string::npos) << t;
    }
}

}  // namespace
}  // namespace suite
