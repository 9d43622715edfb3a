// The second-phase combinations window opened from the main window's menu:
// the working copy of one kind, typing values, the envelope markers, the
// arrows and their auto-repeat, and the merge into the project's list.
#include "kolv/dialogs/SollComb.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "foundation/Initiera.h"
#include "kolv/project/KOLVProcDefault.h"
#include "menu_dialoghi_helpers.h"

namespace kolv {
namespace {

constexpr int STR = 1, RARE = 3;

class SollCombTest : public test::FinestraDialoghiTest {
protected:
    void SetUp() override {
        FinestraDialoghiTest::SetUp();
        ElenchiNomi(*programma);
        ProgettoKOLV& p = programma->progetto;
        p.NPuntiCampione = 3;
        for (int q = 1; q <= 3; ++q) p.XPuntoCampione[q] = 10 * (q - 1);
        UnaTrave();
        dialoghi->frmSollComb->Corrente = 0;
    }
    void Aggiungi(int tipo, const std::string& nome) {
        ProgettoKOLV& p = programma->progetto;
        const int c = ++p.NCombinazioni;
        p.TipoCombinazione[c] = tipo;
        p.DescrCombinazione[c] = nome;
        p.SottocasoCombinazione[c] = 1;
        p.CombAttivaTinf[c] = false;
        p.SollPuntoComb.Imposta(1, c, 1, 10 * c);
        p.SollPuntoComb.Imposta(6, c, 1, 10 * c);
    }
    TfrmSollComb& D() { return *dialoghi->frmSollComb; }
    /// Types into grid cell (colonna 1..7, punto) through the cell editor.
    void Scrivi(int colonna, int punto, const QString& testo) {
        QTableView& v = *D().StringGrid1;
        const QModelIndex i = v.model()->index(punto - 1, colonna - 1);
        v.setCurrentIndex(i);
        v.edit(i);
        ScriviInEditor(*v.viewport(), testo);
    }
    QString Mostrato(int colonna, int punto) {
        return D().StringGrid1->model()->index(punto - 1, colonna - 1).data().toString();
    }
    void Avanti() {
        D().FrecciaGiu(+1);
        D().FrecciaSu();
    }
};

TEST_F(SollCombTest, TheDiagramMarksTheRowsTheGridShows) {
    ProgettoKOLV& p = programma->progetto;
    p.NPuntiCampione = 200;
    for (int q = 1; q <= 200; ++q) p.XPuntoCampione[q] = q;
    Aggiungi(STR, "a");
    ASSERT_TRUE(Menu("SLUPTSTR1", [&] {
        const auto [prima, ultima] = D().RigheVisibili();
        EXPECT_EQ(prima, 1);
        EXPECT_GT(ultima, 1);
        EXPECT_LT(ultima, 200);
        QCoreApplication::processEvents();
        QScrollBar& barra = *D().StringGrid1->verticalScrollBar();
        barra.setValue(barra.maximum());
        const auto [dopo, fine] = D().RigheVisibili();
        EXPECT_GT(dopo, 1);
        EXPECT_EQ(fine, 200);
        EXPECT_EQ(fine - dopo, ultima - prima);
        D().close();
    }));
}

TEST_F(SollCombTest, DeletingAndEditingMergeIntoTheListInPlace) {
    Aggiungi(STR, "a");
    Aggiungi(RARE, "b");
    Aggiungi(STR, "c");
    Aggiungi(STR, "d");
    ProgettoKOLV& p = programma->progetto;
    ASSERT_TRUE(Menu("SLUPTSTR1", [&] {
        EXPECT_EQ(D().windowTitle(), "Combinazioni SLU Persistenti/Transitorie STR");
        EXPECT_EQ(D().Label1->text(), "Combinazione n. 1/3");
        EXPECT_EQ(D().Edit1->text(), "a");
        EXPECT_EQ(Mostrato(3, 1), "10.00");
        D().Edit1->setText("a'");
        Avanti();
        EXPECT_EQ(D().Edit1->text(), "c");
        QTest::mouseClick(D().Button4, Qt::LeftButton);
        EXPECT_EQ(D().Label1->text(), "Combinazione n. 2/2");
        EXPECT_EQ(D().Edit1->text(), "d");
        D().Edit1->setText("d'");
        Scrivi(4, 2, "7");
        QTest::mouseClick(D().Button1, Qt::LeftButton);
    }));
    ASSERT_EQ(p.NCombinazioni, 3);
    EXPECT_EQ(p.DescrCombinazione[1], "a'");
    EXPECT_EQ(p.DescrCombinazione[2], "b");
    EXPECT_EQ(p.DescrCombinazione[3], "d'");
    EXPECT_EQ(p.TipoCombinazione[3], STR);
    EXPECT_EQ(p.SollPuntoComb.Valore(1, 3, 1), 40);
    EXPECT_EQ(p.SollPuntoComb.Valore(2, 3, 2), 7);
    EXPECT_EQ(ricalcoli, 1);
    EXPECT_FALSE(programma->stato.DatiSalvati);
}

TEST_F(SollCombTest, NewCombinationsOfAKindGoAfterEveryKind) {
    Aggiungi(STR, "a");
    Aggiungi(RARE, "b");
    Aggiungi(STR, "c");
    ASSERT_TRUE(Menu("SLErare1", [&] {
        QTest::mouseClick(D().Button3, Qt::LeftButton);
        // A new one: envelope on, the maximum set shown, active at t = inf.
        EXPECT_TRUE(D().CheckBox1->isChecked());
        EXPECT_EQ(D().ComboBox1->currentIndex(), 0);
        EXPECT_TRUE(D().RadioButton[2]->isChecked());
        D().Edit1->setText("nuova 1");
        QTest::mouseClick(D().Button3, Qt::LeftButton);
        D().Edit1->setText("nuova 2");
        QTest::mouseClick(D().Button1, Qt::LeftButton);
    }));
    const ProgettoKOLV& p = programma->progetto;
    ASSERT_EQ(p.NCombinazioni, 5);
    EXPECT_EQ(p.DescrCombinazione[4], "nuova 1");
    EXPECT_EQ(p.DescrCombinazione[5], "nuova 2");
    EXPECT_EQ(p.TipoCombinazione[4], RARE);
    EXPECT_EQ(p.SottocasoCombinazione[5], 3);
}

TEST_F(SollCombTest, TheEnvelopeFlagDecidesWhichSetsAnEditWrites) {
    Aggiungi(STR, "a");
    ProgettoKOLV& p = programma->progetto;
    ASSERT_TRUE(Menu("SLUPTSTR1", [&] {
        EXPECT_FALSE(D().ComboBox1->isEnabled());
        Scrivi(3, 2, "5");
        D().CheckBox1->click();
        EXPECT_TRUE(D().ComboBox1->isEnabled());
        D().ComboBox1->setCurrentIndex(1);
        emit D().ComboBox1->activated(1);
        Scrivi(3, 3, "-4");
        QTest::mouseClick(D().Button1, Qt::LeftButton);
    }));
    EXPECT_EQ(p.SollPuntoComb.Valore(1, 1, 2), 5);
    EXPECT_EQ(p.SollPuntoComb.Valore(6, 1, 2), 5);
    EXPECT_EQ(p.SollPuntoComb.Valore(1, 1, 3), 0);
    EXPECT_EQ(p.SollPuntoComb.Valore(6, 1, 3), -4);
    EXPECT_TRUE(p.CombAttivaTinf[1]);
}

TEST_F(SollCombTest, MarkersShowWhereTheMomentEnvelopePeaks) {
    Aggiungi(STR, "a");
    ProgettoKOLV& p = programma->progetto;
    p.SollPuntoComb.Imposta(1, 1, 1, 0);
    p.SollPuntoComb.Imposta(6, 1, 1, 0);
    ASSERT_TRUE(Menu("SLUPTSTR1", [&] {
        EXPECT_EQ(Mostrato(2, 1), "");
        Scrivi(3, 2, "5");
        Scrivi(3, 3, "-3");
        // Enter went on to the shears, which are all zero: no marker.
        EXPECT_EQ(D().ColonnaInviluppo, 4);
        EXPECT_EQ(Mostrato(2, 2), "");
        D().StringGrid1->setCurrentIndex(D().StringGrid1->model()->index(0, 2));
        EXPECT_EQ(Mostrato(2, 2), "Mmax");
        EXPECT_EQ(Mostrato(2, 3), "Mmin");
        Scrivi(3, 2, "");
        Scrivi(3, 3, "-");
        D().StringGrid1->setCurrentIndex(D().StringGrid1->model()->index(0, 2));
        EXPECT_EQ(Mostrato(2, 2), "");
        EXPECT_EQ(Mostrato(2, 3), "");
        QTest::mouseClick(D().Button1, Qt::LeftButton);
    }));
    EXPECT_EQ(p.SollPuntoComb.Valore(1, 1, 3), 0);
}

TEST_F(SollCombTest, TextInAValueCellIsReportedAndOkWritesNothing) {
    Aggiungi(STR, "a");
    const ProgettoKOLV prima = programma->progetto;
    ASSERT_TRUE(Menu("SLUPTSTR1", [&] {
        Scrivi(5, 1, "2");
        Scrivi(6, 2, "abc");
        EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
        EXPECT_EQ(D().StringGrid1->currentIndex().row(), 1);
        QTest::mouseClick(D().Button1, Qt::LeftButton);
        EXPECT_EQ(messaggi.testi.size(), 2u);
        EXPECT_TRUE(D().isVisible());
        // The cell read before the bad one stays in the working copy.
        EXPECT_EQ(D().Copia[1].Valore(2, 1), 2);
        D().close();
    }));
    EXPECT_TRUE(programma->progetto == prima);
    EXPECT_EQ(ricalcoli, 0);
}

TEST_F(SollCombTest, WithoutSamplePointsTheHintTakesTheGridsPlace) {
    programma->progetto.NPuntiCampione = 0;
    ASSERT_TRUE(Menu("SLEfrequenti1", [&] {
        EXPECT_TRUE(D().Label9->isVisible());
        QTest::mouseClick(D().Button3, Qt::LeftButton);
        EXPECT_FALSE(D().Label9->isVisible());
        EXPECT_FALSE(D().StringGrid1->isVisible());
        EXPECT_TRUE(D().Label4->isVisible());
        D().Edit1->setText("senza valori");
        QTest::mouseClick(D().Button1, Qt::LeftButton);
    }));
    EXPECT_EQ(programma->progetto.NCombinazioni, 1);
    EXPECT_EQ(programma->progetto.DescrCombinazione[1], "senza valori");
    EXPECT_EQ(programma->progetto.TipoCombinazione[1], 4);
}

TEST_F(SollCombTest, TheArrowsRepeatAfterHalfASecondThenEveryTenth) {
    for (const char* nome : {"a", "b", "c"}) Aggiungi(STR, nome);
    ASSERT_TRUE(Menu("SLUPTSTR1", [&] {
        EXPECT_FALSE(D().Timer1.isActive());
        D().FrecciaGiu(-1);  // at the first one
        EXPECT_EQ(messaggi.bip, 1);
        EXPECT_FALSE(D().Timer1.isActive());
        D().FrecciaGiu(+1);
        EXPECT_EQ(D().Corrente, 2);
        EXPECT_TRUE(D().Timer1.isActive());
        EXPECT_EQ(D().Timer1.interval(), 500);
        D().Timer1Timer();
        EXPECT_EQ(D().Corrente, 3);
        EXPECT_EQ(D().Timer1.interval(), 100);
        D().Timer1Timer();  // at the last one
        EXPECT_EQ(D().Corrente, 3);
        EXPECT_EQ(messaggi.bip, 2);
        D().FrecciaSu();
        EXPECT_FALSE(D().Timer1.isActive());
        EXPECT_EQ(D().Timer1.interval(), 500);
        EXPECT_EQ(D().Edit1->text(), "c");
        D().close();
    }));
}

TEST_F(SollCombTest, TheCurrentIndexIsKeptAndClampedForAnotherKind) {
    for (const char* nome : {"a", "b", "c"}) Aggiungi(STR, nome);
    Aggiungi(RARE, "r");
    ASSERT_TRUE(Menu("SLUPTSTR1", [&] {
        Avanti();
        Avanti();
        D().close();
    }));
    EXPECT_EQ(D().Corrente, 3);
    ASSERT_TRUE(Menu("SLErare1", [&] {
        EXPECT_EQ(D().Corrente, 1);
        EXPECT_EQ(D().Edit1->text(), "r");
        D().close();
    }));
}

TEST_F(SollCombTest, NoNewCombinationPastAThousandInAll) {
    ProgettoKOLV& p = programma->progetto;
    p.NPuntiCampione = 0;
    for (int c = 1; c <= 990; ++c) p.TipoCombinazione[c] = RARE;
    p.NCombinazioni = 990;
    ASSERT_TRUE(Menu("SLUPTSTR1", [&] {
        for (int i = 0; i < 10; ++i) QTest::mouseClick(D().Button3, Qt::LeftButton);
        EXPECT_EQ(messaggi.bip, 0);
        QTest::mouseClick(D().Button3, Qt::LeftButton);
        EXPECT_EQ(messaggi.bip, 1);
        EXPECT_EQ(D().Label1->text(), "Combinazione n. 10/10");
        QTest::mouseClick(D().Button1, Qt::LeftButton);
    }));
    EXPECT_EQ(p.NCombinazioni, 1000);
}

TEST_F(SollCombTest, TheDaysOfTheApplicationTimesFollowTheSlabCast) {
    Aggiungi(STR, "a");
    programma->progetto.TempiCostruzione[3] = 40;
    ASSERT_TRUE(Menu("SLUPTSTR1", [&] {
        EXPECT_EQ(D().RadioButton[0]->text(), "comb. permanente inserita al giorno 68");
        EXPECT_TRUE(D().RadioButton[0]->isChecked());
        D().RadioButton[1]->click();
        QTest::mouseClick(D().Button1, Qt::LeftButton);
    }));
    EXPECT_EQ(programma->progetto.SottocasoCombinazione[1], 2);
    // A time none of the buttons stands for shows none checked and stays.
    programma->progetto.SottocasoCombinazione[1] = 0;
    ASSERT_TRUE(Menu("SLUPTSTR1", [&] {
        for (QRadioButton* r : D().RadioButton) EXPECT_FALSE(r->isChecked());
        QTest::mouseClick(D().Button1, Qt::LeftButton);
    }));
    EXPECT_EQ(programma->progetto.SottocasoCombinazione[1], 0);
}

TEST_F(SollCombTest, DisplayDecimalsPerColumn) {
    Aggiungi(STR, "a");
    ASSERT_TRUE(Menu("SLUPTSTR1", [&] {
        Scrivi(3, 1, "1.23456");
        D().ImpostaDecimali(3, 1);
        EXPECT_EQ(Mostrato(3, 1), "1.2");
        D().ImpostaDecimali(3, -1);
        EXPECT_EQ(Mostrato(3, 1), "1.23456");
        D().close();
    }));
}

}  // namespace
}  // namespace kolv
