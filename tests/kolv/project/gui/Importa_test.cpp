#include "kolv/project/gui/Importa.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include "foundation/GeneralProc.h"
#include "foundation/Testi.h"
#include "kolv/project/KOLVProcFileKQV.h"
#include "tests/kolv/project/file_progetto_test.h"

namespace kolv {
namespace {

using test::ProgrammaAvviato;

void ScriviAltro(const std::string& nome, int livelli) {
    auto altro = ProgrammaAvviato();
    ProgettoKOLV& p = altro->progetto;
    p.NPref = 1;
    p.NAppoggi = 2;
    p.IntestazioneKQV = {"Altro ponte", ""};
    p.CalcestruzzoPref.ClassName = "C50/60";
    p.MascheraTrefoliPref[1].NLivelliMaschera = livelli;
    p.NGruppiTrefoli[1] = 1;
    for (int s = 1; s <= livelli; ++s) p.LivelliTrefoli[1].Gruppi[1][s].Strands = 2;
    p.NBarreLongPref[1] = 1;
    p.BarraLongPref[1][1].Description = "inf";
    p.BarraLongPref[1][1].Count = 4;
    p.NZoneStaffePref[1] = 1;
    p.ZonaStaffePref[1][1].StartDistance = 10;
    p.ZonaStaffePref[1][1].EndDistance = 110;
    p.ZonaStaffePref[1][1].Spacing = 20;
    ASSERT_TRUE(ScriviProgettoKQV(*altro, nome));
}

std::vector<std::string> Righe(const QPlainTextEdit* memo) {
    std::vector<std::string> out;
    for (const QString& r : memo->toPlainText().split('\n')) out.push_back(r.toStdString());
    return out;
}

bool Contiene(const std::vector<std::string>& righe, const std::string& testo) {
    return std::find(righe.begin(), righe.end(), testo) != righe.end();
}

class DialogoImporta : public test::ProvaFileProgetto {
protected:
    void SetUp() override {
        ProvaFileProgetto::SetUp();
        ScriviAltro("altro.KQV", 5);
        ProgettoKOLV& p = programma_->progetto;
        p.NPref = 1;
        p.FileImportazione = "altro.KQV";
        p.ScelteImportazione.fill(true);
        p.ScelteImportazione[ImpInterfaccia] = false;
    }
    template <class W>
    W* Figlio(TfrmImportaKOLV& d, const char* nome) {
        return d.findChild<W*>(nome);
    }
};

TEST_F(DialogoImporta, OpensOnTheLastFileAndShowsItsSummary) {
    TfrmImportaKOLV d(*programma_);
    d.show();
    const auto righe = Righe(Figlio<QPlainTextEdit>(d, "Memo1"));
    EXPECT_TRUE(Contiene(righe, "** Altro ponte **"));
    EXPECT_TRUE(Contiene(righe, suite::TestoNumerato("0311cls prefabbricati ") + ": C50/60"));
    EXPECT_TRUE(Contiene(righe, "  " + suite::TestoNumerato("0319n. trefoli") + ": 10"));
    EXPECT_TRUE(Contiene(righe, "  2Ø10/20 L=100.00"));
    EXPECT_FALSE(Figlio<QCheckBox>(d, "CheckBox5")->isEnabled());  // no second-phase tendons
    EXPECT_FALSE(Figlio<QCheckBox>(d, "CheckBox6")->isEnabled());  // no slab bars
    EXPECT_TRUE(Figlio<QCheckBox>(d, "CheckBox2")->isEnabled());
    EXPECT_FALSE(Figlio<QCheckBox>(d, "CheckBox7")->isChecked());
    EXPECT_FALSE(suite::Condivisi().EsitoOK);

    // Unchecking a group takes its lines away at once.
    QTest::mouseClick(Figlio<QCheckBox>(d, "CheckBox1"), Qt::LeftButton);
    EXPECT_FALSE(Contiene(Righe(Figlio<QPlainTextEdit>(d, "Memo1")),
                          suite::TestoNumerato("0311cls prefabbricati ") + ": C50/60"));
}

TEST_F(DialogoImporta, CancelKeepsTheEarlierChoicesAndCopiesNothing) {
    const ProgettoKOLV prima = programma_->progetto;
    TfrmImportaKOLV d(*programma_);
    d.show();
    QTest::mouseClick(Figlio<QCheckBox>(d, "CheckBox3"), Qt::LeftButton);
    QTest::mouseClick(Figlio<QPushButton>(d, "Button3"), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_TRUE(programma_->progetto == prima);
    EXPECT_EQ(d.Buffer().NTravi(), 0);  // buffers emptied on closing
}

TEST_F(DialogoImporta, ImportCopiesTheChosenGroupsAndStoresTheChoices) {
    TfrmImportaKOLV d(*programma_);
    int reset = 0;
    d.ResetDisposizioneTrefoli = [&] { ++reset; };
    d.show();
    QTest::mouseClick(Figlio<QCheckBox>(d, "CheckBox4"), Qt::LeftButton);  // no passive reinforcement
    QTest::mouseClick(Figlio<QPushButton>(d, "Button2"), Qt::LeftButton);
    const ProgettoKOLV& p = programma_->progetto;
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(reset, 1);
    EXPECT_EQ(p.CalcestruzzoPref.ClassName, "C50/60");
    EXPECT_EQ(p.NGruppiTrefoli[1], 1);
    EXPECT_EQ(p.NBarreLongPref[1], 0);
    EXPECT_FALSE(p.ScelteImportazione[ImpArmaturePref]);
    EXPECT_TRUE(p.ScelteImportazione[ImpCaviB]);  // disabled: kept as it was
    EXPECT_EQ(p.FileImportazione, "altro.KQV");
    EXPECT_FALSE(programma_->stato.DatiSalvati);
}

TEST_F(DialogoImporta, AFailedReadingKeepsTheSummaryAndImportsNothing) {
    TfrmImportaKOLV d(*programma_);
    d.show();
    const QString riepilogo = Figlio<QPlainTextEdit>(d, "Memo1")->toPlainText();
    test::ScriviByte("rotto.KQV", "vuxkqv0808\r\n");
    messaggi_.testi.clear();
    Figlio<QLineEdit>(d, "Edit1")->setText("rotto.KQV");
    ASSERT_EQ(messaggi_.testi.size(), 1u);
    EXPECT_EQ(messaggi_.testi[0], suite::TestoNumerato("0336Errore di formato nel file ") + "rotto.KQV");
    EXPECT_EQ(Figlio<QPlainTextEdit>(d, "Memo1")->toPlainText(), riepilogo);
    EXPECT_FALSE(Figlio<QPushButton>(d, "Button2")->isEnabled());
    const ProgettoKOLV prima = programma_->progetto;
    QTest::mouseClick(Figlio<QPushButton>(d, "Button2"), Qt::LeftButton);
    EXPECT_TRUE(programma_->progetto == prima);
}

// A path typed key by key, from "/" to the other project's companion file in
// a folder of its own: no box at any key (a prefix names no file, or a
// folder), the summary of the file read before stays and nothing can be
// imported meanwhile; the last key names the file, which is read.
TEST_F(DialogoImporta, TypingAPathShowsNoBoxUntilTheFileExists) {
    std::filesystem::create_directory("progetti");
    ScriviAltro("progetti/ponte2.KQV", 3);
    const std::string percorso = (std::filesystem::current_path() / "progetti" / "ponte2.KQV").string();
    TfrmImportaKOLV d(*programma_);
    d.show();
    QApplication::setActiveWindow(&d);
    auto* memo = Figlio<QPlainTextEdit>(d, "Memo1");
    auto* importa = Figlio<QPushButton>(d, "Button2");
    auto* campo = Figlio<QLineEdit>(d, "Edit1");
    const QString riepilogo = memo->toPlainText();
    ASSERT_TRUE(importa->isEnabled());
    messaggi_.testi.clear();
    campo->setFocus();
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Delete);
    for (std::size_t i = 0; i + 1 < percorso.size(); ++i) {
        QTest::keyClicks(campo, QString(QChar(percorso[i])));
        ASSERT_TRUE(messaggi_.testi.empty()) << "after \"" << campo->text().toStdString() << "\": " << messaggi_.testi[0];
        ASSERT_EQ(memo->toPlainText(), riepilogo);
        ASSERT_FALSE(importa->isEnabled());
    }
    EXPECT_EQ(campo->text().toStdString(), percorso.substr(0, percorso.size() - 1));
    QTest::keyClicks(campo, QString(QChar(percorso.back())));
    EXPECT_TRUE(messaggi_.testi.empty());
    EXPECT_TRUE(importa->isEnabled());
    EXPECT_TRUE(Contiene(Righe(memo), "  " + suite::TestoNumerato("0319n. trefoli") + ": 6"));
    QTest::mouseClick(importa, Qt::LeftButton);
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(programma_->progetto.FileImportazione, percorso);
    EXPECT_EQ(programma_->progetto.CalcestruzzoPref.ClassName, "C50/60");
}

TEST(RiepilogoImportati, LevelLinesCompareTheTemplates) {
    test::ImpostazioniSuiteProva();
    auto programma = ProgrammaAvviato();
    const std::string livelli = suite::TestoNumerato("0321livelli");
    const std::string disposti = "  " + suite::TestoNumerato("0320disposti su") + " ";
    const std::string soloPrimi = "  " + suite::TestoNumerato("0322verranno importati solo i primi") + " ";
    struct Caso {
        int file, progetto;
        bool primaRiga, secondaRiga;
    };
    for (const Caso& c : {Caso{5, 3, true, true}, Caso{3, 5, true, false}, Caso{4, 4, false, false}}) {
        BufferImportazione b;
        b.Travi.resize(2);
        b.Travi[1].Maschera.NLivelliMaschera = c.file;
        programma->progetto.MascheraTrefoliPref[1].NLivelliMaschera = c.progetto;
        SceltaImportazione s;
        s.Gruppi[ImpTrefoli] = true;
        const auto righe = RiepilogoImportati(b, programma->progetto, s, 2);
        EXPECT_EQ(Contiene(righe, disposti + std::to_string(c.file) + " " + livelli), c.primaRiga) << c.file;
        EXPECT_EQ(Contiene(righe, soloPrimi + std::to_string(c.progetto) + " " + livelli), c.secondaRiga) << c.file;
    }
}

}  // namespace
}  // namespace kolv
