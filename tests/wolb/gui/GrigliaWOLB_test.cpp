// The slab program's grid routines on a real grid, offscreen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "tests/support/RegistroMessaggi.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/gui/GrigliaWOLB.h"

namespace wolb {
namespace {

using Registro = suite::test::RegistroMessaggi;

/// A grid of 3 data columns with the given rows and the spare row.
void Riempi(suite::StringGrid& g, const std::vector<std::vector<QString>>& righe) {
    // Column 0 takes the row numbers and columns 1 to 3 the data. The two extra rows are the
    // header, row 0, and the empty spare row at the end, so 3 data rows make a grid of 5.
    g.SetColCount(4);
    g.SetRowCount(static_cast<int>(righe.size()) + 2);
    for (int r = 1; r <= static_cast<int>(righe.size()); ++r) {
        g.SetCell(0, r, QString::number(r));
        // The grid's data cells count from 1 and the vectors from 0; each inner vector must hold
        // at least three texts.
        for (int c = 1; c <= 3; ++c) g.SetCell(c, r, righe[r - 1][c - 1]);
    }
}

TEST(GrigliaWOLB, EnterDownTheLastDataRowGoesToRowOneOfTheNextColumn) {
    suite::StringGrid g;
    Riempi(g, {{"a", "1", "x"}, {"b", "2", "y"}, {"c", "3", "z"}});
    g.SetCurrent(1, 3);
    int key = Qt::Key_Return;
    wolb::TastoGriglia(g, key, Qt::NoModifier, false);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 2);
    g.SetCurrent(3, 2);
    key = Qt::Key_Return;
    // With the last argument true Enter runs along the row instead: from column 3 of row 2 it
    // wraps to column 1 of row 3.
    wolb::TastoGriglia(g, key, Qt::NoModifier, true);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 1);
}

TEST(GrigliaWOLB, SortingTwiceReversesAndABadNumberStopsTheSort) {
    Registro messaggi;
    suite::StringGrid g;
    Riempi(g, {{"b", "10", "rosso"}, {"c", "2.5", "verde"}, {"a", "-1", "blu"}});
    const std::vector<int> tipi = {OrdinaTesto, OrdinaNumero, OrdinaPosizione};
    // The sort updates this variable: from -1 it sorts upwards, and a second call with the value
    // left behind sorts downwards. Setting it back to -1 starts afresh.
    int direzione = -1;
    ASSERT_TRUE(OrdinaGriglia(g, tipi, direzione, 2));
    // Numeric order is -1, 2.5, 10; as text, "10" would come before "2.5".
    EXPECT_EQ(g.Cell(2, 1), "-1");
    EXPECT_EQ(g.Cell(2, 3), "10");
    EXPECT_EQ(g.Cell(1, 1), "a");   // whole rows move
    EXPECT_EQ(g.Cell(0, 1), "1");   // row numbers stay
    ASSERT_TRUE(OrdinaGriglia(g, tipi, direzione, 2));
    EXPECT_EQ(g.Cell(2, 1), "10");
    EXPECT_EQ(g.Cell(2, 3), "-1");
    direzione = -1;
    ASSERT_TRUE(OrdinaGriglia(g, tipi, direzione, 1));
    EXPECT_EQ(g.Cell(1, 1), "a");
    EXPECT_EQ(g.Cell(1, 3), "c");
    // By position in a list; a text not in it sorts first.
    g.SetCell(3, 2, "giallo");
    direzione = -1;
    // Column 3 now reads blu, giallo, verde. The list puts verde before blu and lacks giallo, so
    // the result is giallo, verde, blu.
    ASSERT_TRUE(OrdinaGriglia(g, tipi, direzione, 3, {"verde", "rosso", "blu"}));
    EXPECT_EQ(g.Cell(3, 1), "giallo");
    EXPECT_EQ(g.Cell(3, 3), "blu");

    g.SetCell(2, 2, "1,2x");
    const QString prima = g.Cell(2, 1);
    direzione = -1;
    EXPECT_FALSE(OrdinaGriglia(g, tipi, direzione, 2));
    EXPECT_EQ(messaggi.bip, 1);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Input non valido");
    EXPECT_EQ(g.Cell(2, 1), prima);
}

TEST(GrigliaWOLB, InsertingGrowsTheFormUpwardsThenWidensItForTheScrollBar) {
    Registro messaggi;
    QDialog form;
    form.setGeometry(100, 300, 400, 200);
    suite::StringGrid g(&form);
    Riempi(g, {{"a", "1", "x"}});
    g.SetCurrent(1, 1);
    const int passo = 4 * static_cast<int>(std::lround(g.DefaultRowHeight() / 4.0));
    EXPECT_EQ(wolb::InserisciRigaGriglia(g, form, 3, 4), 1);
    // QRect's bottom is top + height - 1, here 300 + 200 - 1 = 499. The lower edge stays put while
    // the top rises by one step, the row height rounded to a multiple of 4.
    EXPECT_EQ(form.geometry().bottom(), 499);
    EXPECT_EQ(form.y(), 300 - passo);
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(g.Cell(1, 1), "");
    EXPECT_EQ(g.Cell(1, 2), "a");
    const int larghezza = form.width();
    EXPECT_EQ(wolb::InserisciRigaGriglia(g, form, 3, 4), 1);   // 4 rows = 3 shown + 1: widened
    EXPECT_GT(form.width(), larghezza);
    EXPECT_EQ(wolb::InserisciRigaGriglia(g, form, 3, 4), 1);
    EXPECT_EQ(g.RowCount(), 6);
    // The limit of 4 counts data rows: with the header and the spare row they make the 6 rows
    // reached above.
    EXPECT_EQ(wolb::InserisciRigaGriglia(g, form, 3, 4), 0);   // full
    EXPECT_EQ(messaggi.bip, 1);
}

TEST(GrigliaWOLB, TheActionListOfADesignCode) {
    suite::ConfigurazioneDefault();
    auto programma = std::make_unique<ProgrammaWOLB>();
    ImpostaElenchiNomi(*programma);
    QComboBox combo;
    ElencaAzioni(combo, *programma, 2);
    EXPECT_EQ(combo.maxVisibleItems(), 6);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Precompressione"));
    combo.setCurrentIndex(5);
    int codice = -1;
    ASSERT_TRUE(CodiceAzioneScelta(combo, 2, codice));
    EXPECT_EQ(codice, 56);
    // Index -1 is a combo box with nothing selected, so there is no code to give.
    combo.setCurrentIndex(-1);
    EXPECT_FALSE(CodiceAzioneScelta(combo, 2, codice));
}

}  // namespace
}  // namespace wolb
