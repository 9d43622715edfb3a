// The second-phase combinations window opened from the main window's menu:
// the working copy of one kind, typing values, the envelope markers, the
// arrows and their auto-repeat, and the merge into the project's list.
#include "kolv/dialogs/SollComb.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include "foundation/Initiera.h"
#include "foundation/gui/GraphView.h"
#include "kolv/dialogs/Aggeggi.h"
#include "tests/kolv/dialogs/angolo_pagine.h"
#include "kolv/project/KOLVProcDefault.h"
#include "menu_dialoghi_helpers.h"

namespace kolv {
namespace {

constexpr int STRsoll = 1, RAREsoll = 3;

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
    Aggiungi(STRsoll, "a");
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

TEST_F(SollCombTest, ANewCombinationOpensAtItsFirstPoint) {
    // The last combination scrolled down to its 150th point; the new one
    // shows its own first rows, its first value cell the current one, and
    // what is typed there goes to its first point.
    ProgettoKOLV& p = programma->progetto;
    p.NPuntiCampione = 200;
    for (int q = 1; q <= 200; ++q) p.XPuntoCampione[q] = q;
    Aggiungi(STRsoll, "a");
    ASSERT_TRUE(Menu("SLUPTSTR1", [&] {
        QTableView& v = *D().StringGrid1;
        v.setCurrentIndex(v.model()->index(149, 3));
        v.scrollTo(v.currentIndex());
        QCoreApplication::processEvents();
        ASSERT_GT(D().RigheVisibili().first, 100);
        QTest::mouseClick(D().Button3, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(D().Copia.N(), 2);
        EXPECT_EQ(D().RigheVisibili().first, 1);
        EXPECT_EQ(v.currentIndex().row(), 0);
        EXPECT_TRUE(v.viewport()->rect().contains(v.visualRect(v.currentIndex())));
        const int colonna = v.currentIndex().column() + 1;
        Scrivi(colonna, 1, "123");
        EXPECT_EQ(Mostrato(colonna, 1).toDouble(), 123);
        D().close();
    }));
}

TEST_F(SollCombTest, DeletingAndEditingMergeIntoTheListInPlace) {
    Aggiungi(STRsoll, "a");
    Aggiungi(RAREsoll, "b");
    Aggiungi(STRsoll, "c");
    Aggiungi(STRsoll, "d");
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
    EXPECT_EQ(p.TipoCombinazione[3], STRsoll);
    EXPECT_EQ(p.SollPuntoComb.Valore(1, 3, 1), 40);
    EXPECT_EQ(p.SollPuntoComb.Valore(2, 3, 2), 7);
    EXPECT_EQ(ricalcoli, 1);
    EXPECT_FALSE(programma->stato.DatiSalvati);
}

TEST_F(SollCombTest, NewCombinationsOfAKindGoAfterEveryKind) {
    Aggiungi(STRsoll, "a");
    Aggiungi(RAREsoll, "b");
    Aggiungi(STRsoll, "c");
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
    EXPECT_EQ(p.TipoCombinazione[4], RAREsoll);
    EXPECT_EQ(p.SottocasoCombinazione[5], 3);
}

TEST_F(SollCombTest, TheEnvelopeFlagDecidesWhichSetsAnEditWrites) {
    Aggiungi(STRsoll, "a");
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
    Aggiungi(STRsoll, "a");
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
    Aggiungi(STRsoll, "a");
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
    for (const char* nome : {"a", "b", "c"}) Aggiungi(STRsoll, nome);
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

TEST(SfoglioPagineTest, FourFramesAlongTheStripWithGrowingPauses) {
    std::vector<int> offset;
    int fine = 0;
    SfoglioPagine s([&](int o) { offset.push_back(o); }, [&] { ++fine; });
    const int lato = LatoAngoloPagine;
    for (int verso : {+1, -1}) {
        offset.clear();
        fine = 0;
        s.Avvia(verso);
        std::vector<int> pause{s.Timer.interval()};
        for (int k = 0; k < 3; ++k) {
            s.Passo();
            pause.push_back(s.Timer.interval());
        }
        EXPECT_TRUE(s.InCorso());
        EXPECT_EQ(fine, 0);
        s.Passo();  // the last pause ends the turn
        EXPECT_FALSE(s.InCorso());
        EXPECT_FALSE(s.Timer.isActive());
        EXPECT_EQ(fine, 1);
        // From the flat corner (frame 4 of the strip) one frame per step.
        std::vector<int> attesi;
        for (int f = 1; f <= 4; ++f) attesi.push_back(-(4 + f * verso) * lato);
        EXPECT_EQ(offset, attesi);
        EXPECT_EQ(pause, (std::vector<int>{14, 18, 22, 26}));
    }
    s.Passo();  // a tick after the end does nothing
    EXPECT_EQ(fine, 1);
}

TEST_F(SollCombTest, ThePageStackFollowsTheCountAndTheCornerTurnsOnAMove) {
    // The stack pictures for one, two, three and more pages.
    for (int n : {1, 2, 3, 5}) {
        programma->progetto.NCombinazioni = 0;
        for (int k = 1; k <= n; ++k) Aggiungi(STRsoll, "c" + std::to_string(k));
        D().Corrente = 1;
        ASSERT_TRUE(Menu("SLUPTSTR1", [&] {
            const int v = std::min(n, 4);
            EXPECT_EQ(D().Image3->pixmap().cacheKey(), frmAggeggi().Immagine(v).cacheKey()) << n;
            EXPECT_EQ(D().Image4->pixmap().cacheKey(), frmAggeggi().Immagine(v + 4).cacheKey()) << n;
            // At rest the corner is flat unless the last page is shown.
            EXPECT_EQ(D().OffsetStriscia, n == 1 ? 0 : -264) << n;
            EXPECT_EQ(D().StatoFrecce[0], -60) << n;
            EXPECT_EQ(D().StatoFrecce[1], n == 1 ? -60 : 0) << n;
            // The corner carries on the page and its edges, seen as a whole.
            EXPECT_TRUE(test::AngoloContinuaPagina(D(), *D().Panel5, *D().Image4, *D().Image3)) << n;
            D().close();
        }));
    }
    programma->progetto.NCombinazioni = 0;
    for (const char* nome : {"a", "b", "c"}) Aggiungi(STRsoll, nome);
    D().Corrente = 1;
    ASSERT_TRUE(Menu("SLUPTSTR1", [&] {
        const int lato = LatoAngoloPagine;
        D().FrecciaGiu(+1);
        EXPECT_EQ(D().Corrente, 2);
        EXPECT_EQ(D().StatoFrecce[1], -30);  // held down
        EXPECT_EQ(D().OffsetStriscia, -5 * lato);
        for (int f = 2; f <= 4; ++f) {
            D().PassoAnimazione();
            EXPECT_EQ(D().OffsetStriscia, -(4 + f) * lato);
        }
        D().PassoAnimazione();
        EXPECT_EQ(D().OffsetStriscia, -264);
        D().FrecciaSu();
        EXPECT_EQ(D().StatoFrecce, (std::array<int, 2>{0, 0}));
        // Onto the last page: the corner rests fully turned, the next arrow off.
        D().FrecciaGiu(+1);
        for (int f = 0; f < 4; ++f) D().PassoAnimazione();
        D().FrecciaSu();
        EXPECT_EQ(D().OffsetStriscia, -594);
        EXPECT_EQ(D().StatoFrecce, (std::array<int, 2>{0, -60}));
        // Back: the frames run the other way along the strip.
        D().FrecciaGiu(-1);
        EXPECT_EQ(D().OffsetStriscia, -3 * lato);
        EXPECT_EQ(D().StatoFrecce[0], -30);
        D().FrecciaSu();
        for (int f = 0; f < 4; ++f) D().PassoAnimazione();
        EXPECT_EQ(D().OffsetStriscia, -264);
        // A refused move turns nothing.
        D().FrecciaGiu(-1);
        D().FrecciaSu();
        D().FrecciaGiu(-1);
        EXPECT_EQ(D().Corrente, 1);
        EXPECT_EQ(D().OffsetStriscia, -3 * lato);
        D().FrecciaSu();
        D().close();
    }));
}

TEST_F(SollCombTest, ThePressedPictureArrowsMove) {
    for (const char* nome : {"a", "b"}) Aggiungi(STRsoll, nome);
    ASSERT_TRUE(Menu("SLUPTSTR1", [&] {
        QTest::mousePress(D().Image2, Qt::LeftButton);
        EXPECT_EQ(D().Corrente, 2);
        QTest::mouseRelease(D().Image2, Qt::LeftButton);
        EXPECT_FALSE(D().Timer1.isActive());
        EXPECT_EQ(D().Edit1->text(), "b");
        QTest::mousePress(D().Image1, Qt::LeftButton);
        QTest::mouseRelease(D().Image1, Qt::LeftButton);
        EXPECT_EQ(D().Edit1->text(), "a");
        D().close();
    }));
}

namespace {

const QRgb Giallo = qRgb(255, 255, 0), GialloScuro = qRgb(190, 170, 0);

/// Rows and columns of the envelope's pixels (filled yellow, outlined darker).
struct Estensione {
    int sinistra = 1 << 20, destra = -1, alto = 1 << 20, basso = -1;
};
Estensione Gialli(const QImage& img) {
    Estensione e;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == Giallo || img.pixel(x, y) == GialloScuro) {
                e.sinistra = std::min(e.sinistra, x);
                e.destra = std::max(e.destra, x);
                e.alto = std::min(e.alto, y);
                e.basso = std::max(e.basso, y);
            }
    return e;
}

}  // namespace

TEST_F(SollCombTest, TheDiagramIsGraph200WithMomentsDownward) {
    // One combination, M = V = 0, 5, 5 at x = 0, 10, 20: the envelope of
    // either column lies wholly on one side of the zero line.
    Aggiungi(STRsoll, "a");
    ProgettoKOLV& p = programma->progetto;
    for (int q = 1; q <= 3; ++q)
        for (int k : {1, 2, 6, 7}) p.SollPuntoComb.Imposta(k, 1, q, q == 1 ? 0 : 5);
    ASSERT_TRUE(Menu("SLUPTSTR1", [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&D()));
        suite::GraphView& box = *D().PaintBox1;
        ASSERT_EQ(box.size(), QSize(240, 66));
        auto disegna = [&] {
            box.invalidate();
            box.repaint();
            return Gialli(box.image());
        };
        const Estensione m = disegna();
        const QImage mm = box.image();
        // The window (20 wide, as high as the box's ratio makes it) fills 90 %
        // of the box, centred: pixels per metre as the tighter direction gives.
        const double ax = 239, ay = 65, altezza = 66.0 / 240.0 * 20;
        const double s = std::min(0.9 * ax / 20, 0.9 * ay / altezza);
        EXPECT_NEAR(m.sinistra, ax / 2 - 10 * s, 2);
        EXPECT_NEAR(m.destra, ax / 2 + 10 * s, 2);
        EXPECT_NEAR(m.basso - m.alto, 5 * (s * altezza / 5), 3);  // 5 kNm fill the window's height
        // The shear column: the same values drawn upward, so the yellow
        // moves from below the zero line to above it.
        D().StringGrid1->setCurrentIndex(D().StringGrid1->model()->index(0, 3));
        const Estensione v = disegna();
        EXPECT_NEAR(v.basso - v.alto, m.basso - m.alto, 1);
        // A quarter along the first span the curve is at a quarter of the
        // range: the moment's zero line is on top, the shear's at the bottom.
        const double zero = ax / 2 - 10 * s;
        const int x = static_cast<int>(zero + 2.5 * s);
        const int vicinoAlto = m.alto + 4, vicinoBasso = m.basso - 4;
        EXPECT_EQ(mm.pixel(x, vicinoAlto), Giallo);
        EXPECT_EQ(mm.pixel(x, vicinoBasso), qRgb(255, 255, 255));
        EXPECT_EQ(box.image().pixel(x, vicinoAlto), qRgb(255, 255, 255));
        EXPECT_EQ(box.image().pixel(x, vicinoBasso), Giallo);
        // A click picks the first point not left of it.
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(static_cast<int>(zero + 12 * s), 30));
        EXPECT_EQ(D().StringGrid1->currentIndex().row(), 2);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(static_cast<int>(zero + 8 * s), 30));
        EXPECT_EQ(D().StringGrid1->currentIndex().row(), 1);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(1, 30));
        EXPECT_EQ(D().StringGrid1->currentIndex().row(), 0);
        D().close();
    }));
}

TEST_F(SollCombTest, TheCurrentIndexIsKeptAndClampedForAnotherKind) {
    for (const char* nome : {"a", "b", "c"}) Aggiungi(STRsoll, nome);
    Aggiungi(RAREsoll, "r");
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
    for (int c = 1; c <= 990; ++c) p.TipoCombinazione[c] = RAREsoll;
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
    Aggiungi(STRsoll, "a");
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

TEST_F(SollCombTest, LongValuesAreShownWholeWithTheirDecimals) {
    Aggiungi(STRsoll, "a");
    ASSERT_TRUE(Menu("SLUPTSTR1", [&] {
        QTableView& v = *D().StringGrid1;
        // A moment in N cm of a girder 25 m long, typed as the user has it,
        // and then shown with more decimals.
        Scrivi(3, 2, "151200000");
        for (int decimali : {2, 5}) {
            D().ImpostaDecimali(3, decimali);
            const QString testo = Mostrato(3, 2);
            EXPECT_EQ(testo, "151200000." + QString(decimali, '0'));
            const int larghezza = QFontMetrics(v.font()).horizontalAdvance(testo);
            // The text and the cell's margins fit in the column: nothing is elided.
            EXPECT_GT(v.columnWidth(2), larghezza + 2 * v.style()->pixelMetric(QStyle::PM_FocusFrameHMargin)) << testo.toStdString();
        }
        D().close();
    }));
}

TEST_F(SollCombTest, DisplayDecimalsPerColumn) {
    Aggiungi(STRsoll, "a");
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
