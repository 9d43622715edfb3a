// The load conditions dialog, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "tests/support/RegistroMessaggi.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/gui/Condiz.h"
#include "dialoghi_helpers.h"

namespace wolb {
namespace {

class Condiz : public ::testing::Test {
protected:
    void SetUp() override {
        suite::ConfigurazioneDefault();
        ImpostaElenchiNomi(*programma);
        AzzeraDatiPiastra(*programma);
        p.NumCondizioni = 3;
        for (int i = 1; i <= 3; ++i) p.NomiCondizioni[i] = "K" + std::to_string(i);
        p.CarichiPilastri.Num = 2;
        p.CarichiPilastri.Voci[1] = {"P2", 1, {1, 0, 0}, 2};
        p.CarichiPilastri.Voci[2] = {"P3", 1, {1, 0, 0}, 3};
    }
    std::unique_ptr<ProgrammaWOLB> programma = std::make_unique<ProgrammaWOLB>();
    ProgettoPiastra& p = programma->progetto;
    suite::test::RegistroMessaggi messaggi;
};

TEST_F(Condiz, DeletingASecondConditionWarnsAndRenumbersOnOk) {
    TfrmCondiz d(*programma);
    d.show();
    suite::StringGrid& g = *d.StringGrid2;
    EXPECT_EQ(g.ColCount(), 3);   // numbers, names and, for design code 3, actions
    EXPECT_EQ(g.Cell(2, 1), QStringLiteral("Permanente"));
    g.SetCurrent(1, 2);
    d.Button6->click();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "La condizione \"K2\" verrà cancellata");
    EXPECT_EQ(d.MappaRighe(), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(p.NumCondizioni, 3);   // nothing stored before OK
    d.Button1->click();
    EXPECT_TRUE(OperazioneRiuscita());
    EXPECT_EQ(p.NumCondizioni, 2);
    EXPECT_EQ(p.NomiCondizioni[2], "K3");
    ASSERT_EQ(p.CarichiPilastri.Num, 1);
    EXPECT_EQ(p.CarichiPilastri.Voci[1].Condizione, 2);
}

TEST_F(Condiz, InsertingBeforeTheFirstAndCancelChangesNothing) {
    const ProgettoPiastra prima = p;
    TfrmCondiz d(*programma);
    d.show();
    d.StringGrid2->SetCurrent(1, 1);
    d.Button5->click();
    EXPECT_EQ(d.MappaRighe(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(d.CodiciRighe(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(d.StringGrid2->Cell(1, 2), QStringLiteral("K1"));
    d.Button2->click();
    EXPECT_FALSE(OperazioneRiuscita());
    EXPECT_TRUE(p == prima);
}

TEST_F(Condiz, AVariableOfDesignCodeZeroIsRefusedUnderDesignCodeThree) {
    p.CategoriaCondizione[2] = 1;
    TfrmCondiz d(*programma);
    d.show();
    d.Button1->click();
    EXPECT_FALSE(OperazioneRiuscita());
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Input non valido");
    EXPECT_EQ(d.StringGrid2->Row(), 2);
    EXPECT_EQ(d.StringGrid2->Col(), 2);
}

TEST_F(Condiz, ChoosingANewCategoryLoadsItFromTheSuiteSettingsOnOk) {
    TfrmCondiz d(*programma);
    d.show();
    d.ApriScelta(3);
    const suite::CategorieNorma& cat = suite::Impostazioni().CategorieCarico[3];
    ASSERT_GE(cat.N, 2);
    // The list for design code 3: 8 fixed items, then the categories.
    d.ComboBox2Click(8 + 1);
    EXPECT_EQ(d.CodiciRighe()[2], 7);
    EXPECT_EQ(d.StringGrid2->Cell(2, 3).toStdString(), cat.Nome[2]);
    d.Button1->click();
    EXPECT_TRUE(OperazioneRiuscita());
    EXPECT_EQ(p.CategorieAzioni.Num, 2);
    EXPECT_EQ(p.CategorieAzioni.Nomi[2], cat.Nome[2]);
    EXPECT_EQ(p.CategoriaCondizione[3], 7);
    // The design code stayed: no box asks to check what was just classified.
    EXPECT_TRUE(messaggi.testi.empty());
}

// A non-structural permanent load classed under an Italian code keeps its
// class when the dialog opens again, and is named as permanent under the Eurocode.
TEST_F(Condiz, ANonStructuralPermanentLoadKeepsItsClassAfterAReopen) {
    for (int codice : {1, 3}) {
        SCOPED_TRACE(codice);
        p.IndiceNormativa = codice;
        p.CategoriaCondizione[2] = 0;
        {
            TfrmCondiz d(*programma);
            d.show();
            suite::StringGrid& g = *d.StringGrid2;
            test::CliccaCella(g, 2, 2);
            ASSERT_TRUE(d.ComboBox2->isVisible());
            const int voce = d.ComboBox2->findText(QStringLiteral("Permanente non strutturale"));
            ASSERT_GE(voce, 0);
            d.ComboBox2Click(voce);
            d.Button1->click();
            ASSERT_TRUE(OperazioneRiuscita());
        }
        EXPECT_EQ(p.CategoriaCondizione[2], 51);
        TfrmCondiz d(*programma);
        d.show();
        EXPECT_EQ(d.StringGrid2->Cell(2, 2), QStringLiteral("Permanente non strutturale"));
        // The Eurocode combines it as permanent and names it so; its code stays.
        d.ComboBox1->setCurrentIndex(2);
        d.ComboBox1Click();
        EXPECT_EQ(d.StringGrid2->Cell(2, 2), QStringLiteral("Permanente"));
        EXPECT_EQ(d.CodiciRighe()[1], 51);
    }
}

// Inserted row after row up to the 48 conditions, the form grows but keeps
// its title bar and its design-code box on the screen, and its buttons too.
TEST_F(Condiz, GrownToFortyEightConditionsTheFormStaysWholeOnTheScreen) {
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    for (const int alto : {schermo.top() + 150, schermo.top()}) {
        TfrmCondiz d(*programma);
        d.move(schermo.left() + 100, alto);
        d.show();
        QTest::qWait(1);
        d.StringGrid2->SetCurrent(1, 1);
        while (d.StringGrid2->RowCount() - 2 < MaxCondizioni) {
            const int righe = d.StringGrid2->RowCount();
            d.Button5->click();
            ASSERT_EQ(d.StringGrid2->RowCount(), righe + 1);
            ASSERT_TRUE(schermo.contains(d.frameGeometry())) << righe << " rows, top " << d.frameGeometry().top();
        }
        d.Button5->click();  // a 49th is refused
        EXPECT_EQ(d.StringGrid2->RowCount(), MaxCondizioni + 2);
        QTest::qWait(1);
        EXPECT_TRUE(schermo.contains(d.frameGeometry()));
        EXPECT_LE(d.frameGeometry().height() + 30, 800);
        d.reject();
    }
    // Opened on 48 stored conditions it fits as well.
    p.NumCondizioni = MaxCondizioni;
    for (int i = 1; i <= MaxCondizioni; ++i) p.NomiCondizioni[i] = "Condizione " + std::to_string(i);
    TfrmCondiz d(*programma);
    d.show();
    QTest::qWait(1);
    EXPECT_TRUE(schermo.contains(d.frameGeometry()));
    EXPECT_LE(d.frameGeometry().height() + 30, 800);
}

TEST_F(Condiz, ANewProjectsLastConditionIsClassifiedAndDeletedAndTheEmptyRowTakesNoTyping) {
    p.NumCondizioni = 0;
    TfrmCondiz d(*programma);
    d.show();
    suite::StringGrid& g = *d.StringGrid2;
    // Typing on the empty last row opens no editor: the text would make a row
    // that looks like a condition and is none.
    g.SetCurrent(1, g.RowCount() - 1);
    QTest::keyClick(&g, Qt::Key_Q);
    EXPECT_EQ(g.Cell(1, g.RowCount() - 1), QString());
    // Two conditions from Inserisci on the empty row, named by typing.
    for (const char* nome : {"G", "Q"}) {
        test::CliccaCella(g, 1, g.RowCount() - 1);
        d.Button5->click();
        const int riga = g.RowCount() - 2;
        test::CliccaCella(g, 1, riga);
        QTest::keyClicks(&g, nome);
        for (QLineEdit* e : g.viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) QTest::keyClick(e, Qt::Key_Return);
        EXPECT_EQ(g.Cell(1, riga), QString::fromLatin1(nome));
    }
    ASSERT_EQ(g.RowCount(), 4);
    // The action column is in sight, whole.
    QApplication::processEvents();
    EXPECT_LE(g.columnViewportPosition(1) + g.columnWidth(1), g.viewport()->width());
    // The action cell of the last condition opens the picker.
    test::CliccaCella(g, 2, 2);
    EXPECT_TRUE(d.ComboBox2->isVisible());
    d.ComboBox2Click(8 + 1);
    EXPECT_EQ(d.CodiciRighe(), (std::vector<int>{0, 7}));
    // The last condition is deleted by Cancella (it is new: no warning).
    test::CliccaCella(g, 1, 2);
    d.Button6->click();
    EXPECT_EQ(g.RowCount(), 3);
    EXPECT_EQ(d.CodiciRighe(), (std::vector<int>{0}));
    EXPECT_TRUE(messaggi.testi.empty());
    d.Button1->click();
    EXPECT_TRUE(OperazioneRiuscita());
    EXPECT_TRUE(messaggi.testi.empty());   // the permanent code of G is valid
    ASSERT_EQ(p.NumCondizioni, 1);
    EXPECT_EQ(p.NomiCondizioni[1], "G");
    EXPECT_EQ(p.CategoriaCondizione[1], 0);
}

}  // namespace
}  // namespace wolb
