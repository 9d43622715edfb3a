// The phase-1 dialogs opened from the main window's menu: the static schemes
// with their previews (node lists worked by hand), the phase-1 combinations and
// the two load tables; and the preview model on its own.
#include "kolv/dialogs/CarichiFase1.h"
#include "kolv/dialogs/CombFase1.h"
#include "kolv/dialogs/GeomFase1.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QFontMetrics>
#include <QTest>

#include <tuple>
#include <vector>

#include "foundation/gui/GeneralProcGriglia.h"
#include "foundation/gui/GraphView.h"
#include "kolv/geometry/ControllaAppoggi.h"
#include "menu_dialoghi_helpers.h"

namespace kolv {
namespace {

std::vector<double> Ascisse(const std::vector<NodoSchemaFase1>& nodi) {
    std::vector<double> x;
    for (const NodoSchemaFase1& n : nodi) x.push_back(n.x);
    return x;
}

TEST(SchemiFase1, PropsStandInTheOrderOneThreeTwoBetweenTheSupports) {
    RigaSchemaFase1 r;
    r.lunghezza = 30, r.sbalzoSinistro = 1, r.sbalzoDestro = 1, r.x1 = 8, r.lcx = 8, r.x3x1 = 6;
    // Supports at 1 and 30 - 1; prop 1 at 1 + 8, prop 3 at 9 + 6, prop 2 at 29 - 8.
    const std::tuple<int, std::vector<double>> casi[] = {
        {3, {0, 1, 9, 15, 21, 29, 30}}, {2, {0, 1, 9, 21, 29, 30}}, {1, {0, 1, 9, 29, 30}}, {0, {0, 1, 29, 30}}};
    // Prop 3 stands between props 1 and 2 but is the last to be added: two props give 9 and 21,
    // and the third puts 15 between them.
    for (const auto& [puntelli, attese] : casi) {
        r.puntelli = puntelli;
        const auto nodi = NodiSchemaFase1(PaginaSchema::Opera, r);
        EXPECT_EQ(Ascisse(nodi), attese) << puntelli;
        for (std::size_t k = 0; k < nodi.size(); ++k) {
            // The supports are the second and the last but one node for any number of props, the
            // outer nodes being the free ends. With three props there are 7 nodes: supports at 1
            // and 5, props at 2 to 4. With none, the prop range is empty.
            const bool appoggio = k == 1 || k == nodi.size() - 2;
            const bool puntello = k >= 2 && k + 2 < nodi.size();
            EXPECT_EQ(nodi[k].vincolo, appoggio) << puntelli << " " << k;
            EXPECT_EQ(nodi[k].molla, puntello) << puntelli << " " << k;
        }
    }
}

TEST(SchemiFase1, StorageHasSupportsAndLiftingHasLoadsAtTheOverhangs) {
    RigaSchemaFase1 r;
    r.lunghezza = 20, r.sbalzoSinistro = 2, r.sbalzoDestro = 3;
    for (PaginaSchema pagina : {PaginaSchema::Stoccaggio, PaginaSchema::Sollevamento}) {
        const auto nodi = NodiSchemaFase1(pagina, r);
        // The right support is measured from the far end: 20 - 3 = 17. Both pages share these
        // abscissas and differ in what the two inner nodes carry.
        EXPECT_EQ(Ascisse(nodi), (std::vector<double>{0, 2, 17, 20}));
        const bool sollevamento = pagina == PaginaSchema::Sollevamento;
        for (int k = 0; k < 4; ++k) {
            const bool mezzo = k == 1 || k == 2;
            EXPECT_EQ(nodi[k].vincolo, mezzo && !sollevamento) << k;
            EXPECT_EQ(nodi[k].carico, mezzo && sollevamento) << k;
        }
    }
}

TEST(SchemiFase1, ThePreviewModelJoinsTheNodesAndDimensionsEveryMember) {
    RigaSchemaFase1 r;
    r.lunghezza = 20, r.sbalzoSinistro = 2, r.sbalzoDestro = 3;
    // The same model is filled twice in this test, so the second call must also clear what the
    // first one left.
    TdatiGOLP t;
    // The extent of the drawing, from which every size below is taken: E/10 = 4 and 1.5 E/10 = 6
    // for the dimension lines, E/200 = 0.2, E/100 = 0.4 and E/50 = 0.8 for nodes, texts and
    // symbols.
    const double e = 40;
    ModelloSchemaFase1(t, NodiSchemaFase1(PaginaSchema::Sollevamento, r), e);
    EXPECT_EQ(t.Titolo, "*/");
    ASSERT_EQ(t.NNodi, 4);
    ASSERT_EQ(t.NAste, 3);
    // Nodes and members count from 1, so member a runs from node a to node a + 1, and 4 nodes give
    // 3 members.
    for (int a = 1; a <= 3; ++a) {
        EXPECT_EQ(t.NodoI[a], a);
        EXPECT_EQ(t.NodoJ[a], a + 1);
    }
    ASSERT_EQ(t.NCarichiNodali, 2);
    EXPECT_EQ(t.NodoCaricoNodale[1], 2);
    EXPECT_EQ(t.NodoCaricoNodale[2], 3);
    EXPECT_EQ(t.ValoreCaricoNodale[1], 1.0);
    EXPECT_EQ(t.DirCaricoNodale[1], 1);
    // A lifted beam hangs from its two loads: no node may be left with a vertical support.
    for (int k = 1; k <= 4; ++k) EXPECT_NE(t.VincoloYNodo[k], 1) << k;
    // One line per member at E/10, the whole beam at 1.5 E/10.
    ASSERT_EQ(t.NCampate, 4);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(t.NodoInizCampata[k], k);
        EXPECT_EQ(t.NodoFinCampata[k], k + 1);
        EXPECT_DOUBLE_EQ(t.QuotaCampata[k], 4);
    }
    EXPECT_EQ(t.NodoInizCampata[4], 1);
    EXPECT_EQ(t.NodoFinCampata[4], 4);
    EXPECT_DOUBLE_EQ(t.QuotaCampata[4], 6);
    EXPECT_DOUBLE_EQ(t.DimensioneDisegno0, 40);
    EXPECT_DOUBLE_EQ(t.DimensioneNodi, 0.2);
    EXPECT_DOUBLE_EQ(t.AltezzaTestoQuote, 0.4);
    EXPECT_DOUBLE_EQ(t.DimensioneCarichi, 0.4);
    EXPECT_DOUBLE_EQ(t.DimensioneSimboli, 0.8);

    // One prop at 2 + 5 = 7 makes the nodes 0, 2, 7, 17, 20: supports at nodes 2 and 4, the spring
    // at node 3, and the two lifting loads gone.
    r.puntelli = 1, r.x1 = 5;
    ModelloSchemaFase1(t, NodiSchemaFase1(PaginaSchema::Opera, r), e);
    EXPECT_EQ(t.NCarichiNodali, 0);
    EXPECT_EQ(t.VincoloYNodo[2], 1);
    EXPECT_EQ(t.MollaYNodo[3], 1.0);
    EXPECT_EQ(t.VincoloYNodo[4], 1);
    EXPECT_EQ(t.MollaYNodo[2], 0);
}

// Each test drives a phase-1 dialog on a project with two one-segment beams, 20 and 30 long. The
// unequal lengths let a test tell a beam's own length from the largest one, which sets the scale
// of the previews.
class Fase1Test : public test::FinestraDialoghiTest {
protected:
    /// Two beams of 20 and 30.
    void SetUp() override {
        FinestraDialoghiTest::SetUp();
        ProgettoKOLV& p = programma->progetto;
        p.NPref = 2;
        p.NomePref[1] = "A";
        p.NomePref[2] = "B";
        for (int b = 1; b <= 2; ++b) p.NTrattiPref[b] = 1;
        p.XTrattoPref[1][1] = {0, 20};
        p.XTrattoPref[2][1] = {0, 30};
        ControllaAppoggi(*programma);
        AbilitaMenu();
        // The messages and beeps of the preparation are dropped, so that tests can compare the
        // recorded list and count exactly.
        messaggi.testi.clear();
        messaggi.bip = 0;
    }
    TfrmGeomFase1revB& S() { return *dialoghi->frmGeomFase1revB; }
    // Grids are numbered from 1 and pages from 0: grid 4 is on page 3, and its preview is
    // PaintBox[4].
    suite::StringGrid& G(int t) { return *S().StringGrid[static_cast<std::size_t>(t)]; }
    /// The prop count of a row chosen from the drop-down.
    void Puntelli(int riga, int n) {
        // The click on column 4 brings up the drop-down over the cell. The list position is the
        // prop count itself, from 0 upwards.
        Clicca(G(4), 4, riga);
        ASSERT_TRUE(S().ComboBox1->isVisible());
        S().ComboBox1->setCurrentIndex(n);
        // Qt raises activated for a user's choice, not for setCurrentIndex, so the helper raises
        // it by hand; without it the cell would not take the new count.
        emit S().ComboBox1->activated(n);
    }
    /// Rightmost column of the preview holding a dark pixel.
    static int Destra(const QImage& immagine) {
        // Stays at -1 when the picture has no dark pixel, which callers must rule out before using
        // the result.
        int destra = -1;
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x)
                if (qGray(immagine.pixel(x, y)) < 128) destra = std::max(destra, x);
        return destra;
    }
};

TEST_F(Fase1Test, PropColumnsFollowTheLargestCountAndLockAbsentProps) {
    ASSERT_TRUE(Menu("Schemistatici1", [&] {
        EXPECT_FALSE(S().PageControl1->isTabVisible(2));
        // Five fixed columns and two for each prop of the row that has most: 5 with none, 11 with
        // three, 7 with one.
        EXPECT_EQ(S().ColonneVisibili(), 5);
        const int stretta = S().width();
        S().PageControl1->setCurrentIndex(3);
        Puntelli(1, 3);
        EXPECT_EQ(G(4).Cell(4, 1), "3");
        EXPECT_EQ(S().ColonneVisibili(), 11);
        EXPECT_GT(S().width(), stretta);
        // Row 2 has no props: its prop cells take no typing.
        ASSERT_TRUE(G(4).OnGetEditText);
        for (int c = 5; c <= 10; ++c) {
            EXPECT_TRUE(G(4).OnGetEditText(c, 1)) << c;
            EXPECT_FALSE(G(4).OnGetEditText(c, 2)) << c;
        }
        // Columns 1 and 4 refuse typing even in a row with props; the count in column 4 comes from
        // the drop-down.
        EXPECT_FALSE(G(4).OnGetEditText(1, 1));
        EXPECT_FALSE(G(4).OnGetEditText(4, 1));
        Digita(G(4), 5, 1, "8");
        Digita(G(4), 7, 1, "8");
        Digita(G(4), 9, 1, "6");
        Digita(G(4), 6, 1, "1000");
        // The count goes down after the cells of props 2 and 3 were filled. Their columns
        // disappear, but the values stay in the grid and are stored on OK.
        Puntelli(1, 1);
        EXPECT_EQ(S().ColonneVisibili(), 7);
        QTest::mouseClick(S().Button1, Qt::LeftButton);
    }));
    const SchemaFase1Trave& s = programma->progetto.SchemaFase1[1];
    EXPECT_EQ(s.Props, 1);
    // The columns are not stored in sequence: column 5 goes to Lengths[2], column 7 to Lengths[5]
    // and column 9 to Lengths[3], while column 6 goes to Springs[1].
    EXPECT_EQ(s.Lengths[2], 8);
    EXPECT_EQ(s.Springs[1], 1000);
    // The cells of the props the row no longer has keep what they hold.
    EXPECT_EQ(s.Lengths[5], 8);
    EXPECT_EQ(s.Lengths[3], 6);
    EXPECT_EQ(ricalcoli, 1);
    EXPECT_FALSE(programma->stato.DatiSalvati);
}

TEST_F(Fase1Test, EveryPreviewLiesWholeOnItsPageAboveTheButtons) {
    ASSERT_TRUE(Menu("Schemistatici1", [&] {
        S().PageControl1->setCurrentIndex(3);
        // Three props widen the table and the dialog, so the layout is measured in its larger
        // form.
        Puntelli(1, 3);
        for (int pagina : {0, 1, 3}) {
            S().PageControl1->setCurrentIndex(pagina);
            // Switching page leaves layout events pending; they must run before positions and
            // sizes are read.
            QCoreApplication::processEvents();
            QWidget& foglio = *S().PageControl1->widget(pagina);
            const QWidget& pannello = *S().PaintBox[static_cast<std::size_t>(pagina + 1)]->parentWidget();
            const QRect sulFoglio(pannello.mapTo(&foglio, QPoint(0, 0)), pannello.size());
            EXPECT_TRUE(foglio.rect().contains(sulFoglio)) << "page " << pagina + 1;
            const QRect nelDialogo(pannello.mapTo(&S(), QPoint(0, 0)), pannello.size());
            // QRect::bottom is the last row inside the rectangle, so a panel that ends exactly
            // where the buttons start still passes.
            EXPECT_LT(nelDialogo.bottom(), S().Button1->y()) << "page " << pagina + 1;
        }
        S().close();
    }));
}

TEST_F(Fase1Test, TheCheckFlagIsStoredWhereTheCheckPictureShows) {
    programma->progetto.SchemaSollevamento.Check[1] = false;
    programma->progetto.SchemaSollevamento.Check[2] = true;
    ASSERT_TRUE(Menu("Schemistatici1", [&] {
        S().PageControl1->setCurrentIndex(1);
        // A set flag is held in the cell as a single blank and a cleared one as an empty text. The
        // blank has to survive as it is, since trimming it would clear the flag.
        EXPECT_EQ(G(2).Cell(5, 1), "");
        EXPECT_EQ(G(2).Cell(5, 2), " ");
        Clicca(G(2), 5, 1);
        G(2).SetCurrent(5, 2);
        G(2).setFocus();
        // The space key flips the current cell just as the click does, so row 1 goes from cleared
        // to set and row 2 the other way.
        QTest::keyClick(&G(2), Qt::Key_Space);
        EXPECT_EQ(G(2).Cell(5, 1), " ");
        EXPECT_EQ(G(2).Cell(5, 2), "");
        Digita(G(2), 2, 1, "1.5");
        S().Edit1->setText("1.2");
        QTest::mouseClick(S().Button1, Qt::LeftButton);
    }));
    const SchemaSollevamentoProgetto& s = programma->progetto.SchemaSollevamento;
    EXPECT_TRUE(s.Check[1]);
    EXPECT_FALSE(s.Check[2]);
    EXPECT_EQ(s.LeftOverhang[1], 1.5);
    EXPECT_EQ(s.DynamicIncrement, 1.2);
}

TEST_F(Fase1Test, ABadCellBringsItsPageForwardAndWritesNothing) {
    const ProgettoKOLV prima = programma->progetto;
    ASSERT_TRUE(Menu("Schemistatici1", [&] {
        // A good value on the first page, which must not be written while a cell on another page
        // is wrong.
        Digita(G(1), 2, 1, "3");
        Digita(G(4), 3, 2, "abc");
        // The bad cell's page is put behind, so that finding page 3 in front after OK can only
        // come from the check.
        S().PageControl1->setCurrentIndex(0);
        QTest::mouseClick(S().Button1, Qt::LeftButton);
        EXPECT_TRUE(S().isVisible());
        EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
        EXPECT_EQ(S().PageControl1->currentIndex(), 3);
        EXPECT_EQ(G(4).Col(), 3);
        EXPECT_EQ(G(4).Row(), 2);
        S().Edit1->setText("x");
        // With the cell corrected, the next OK gets as far as Edit1, whose page is 1. Each press
        // reports a single fault and brings its page forward.
        Digita(G(4), 3, 2, "1");
        QTest::mouseClick(S().Button1, Qt::LeftButton);
        EXPECT_EQ(S().PageControl1->currentIndex(), 1);
        S().close();
    }));
    EXPECT_TRUE(programma->progetto == prima);
    EXPECT_EQ(ricalcoli, 0);
}

TEST_F(Fase1Test, PreviewsReadTheRowAndDrawEveryBeamAtOneScale) {
    ASSERT_TRUE(Menu("Schemistatici1", [&] {
        // The preview reads a cell that is not a number as 0 and raises no message, as the user
        // may still be typing; OK is where such a cell is refused.
        Digita(G(1), 2, 1, "abc");
        Digita(G(1), 3, 1, "3");
        const RigaSchemaFase1 r = S().RigaSchema(1, 1);
        EXPECT_EQ(r.sbalzoSinistro, 0);
        EXPECT_EQ(r.sbalzoDestro, 3);
        EXPECT_EQ(r.lunghezza, 20);
        // The extent is the longest beam's length, 30, and not that of the row being read, 20.
        EXPECT_EQ(S().Estensione(), 30);
        // The beam of 20 ends two thirds across the beam of 30's drawing.
        suite::GraphView& v = *S().PaintBox[1];
        G(1).SetCurrent(2, 1);
        // invalidate marks the old picture as stale and repaint draws at once, so image() holds
        // the row just selected.
        v.invalidate();
        v.repaint();
        const int corta = Destra(v.image());
        G(1).SetCurrent(2, 2);
        v.invalidate();
        v.repaint();
        const int lunga = Destra(v.image());
        ASSERT_GT(corta, 0);
        // The drawing starts a twentieth of the width in from the left. Taking that off both ends
        // leaves lengths from zero, whose ratio should be 20 / 30 = 0.667.
        const double margine = 0.05 * v.width();
        EXPECT_NEAR((corta - margine) / (lunga - margine), 20.0 / 30.0, 0.05);
        S().close();
    }));
}

// ---------------------------------------------------------------- combinations

TEST_F(Fase1Test, CombinationFlagsAndFactorsAreStoredAsShown) {
    TfrmCombFase1& d = *dialoghi->frmCombFase1;
    ASSERT_TRUE(Menu("Combinazioni1", [&] {
        // Boxes 1 to 6 are FirstPhase[1] to [6], and boxes 7 to 14 are Transient[1] to [8]:
        // clearing box 7 clears Transient[1], setting box 14 sets Transient[8].
        for (int k = 1; k <= 6; ++k) d.CheckBox[static_cast<std::size_t>(k)]->setChecked(false);
        d.CheckBox[7]->setChecked(false);
        d.CheckBox[14]->setChecked(true);
        d.Edit1->setText("1.35");
        // An empty factor is stored as 0, whereas the word typed at the second opening is refused.
        d.Edit2->setText("");
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    }));
    const CombinazioniFase1& c = programma->progetto.CombFase1;
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(c.FirstPhase[static_cast<std::size_t>(k)]) << k;
    EXPECT_FALSE(c.Transient[1]);
    EXPECT_TRUE(c.Transient[8]);
    EXPECT_EQ(programma->progetto.CoeffCarichiFase1[0], 1.35);
    EXPECT_EQ(programma->progetto.CoeffCarichiFase1[1], 0);
    EXPECT_EQ(ricalcoli, 1);

    const ProgettoKOLV prima = programma->progetto;
    ASSERT_TRUE(Menu("Combinazioni1", [&] {
        EXPECT_FALSE(d.CheckBox[1]->isChecked());
        EXPECT_EQ(d.Edit1->text(), "1.35");
        // A good change next to a bad factor: neither may be written, and the factor's page, 2,
        // comes forward.
        d.CheckBox[1]->setChecked(true);
        d.Edit2->setText("uno");
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.PageControl1->currentIndex(), 2);
        EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
        d.close();
    }));
    EXPECT_TRUE(programma->progetto == prima);
}

// ---------------------------------------------------------------- loads

TEST_F(Fase1Test, DistributedLoadsPerBeamKeepTheFieldsNotShown) {
    ProgettoKOLV& p = programma->progetto;
    p.CarichiDistrFase1[1].N = 1;
    // The values are description, intensity, start, end, Fourth and Stage. The last two, 7 and 1,
    // have no column in the table, so they must be carried over from the project on OK.
    p.CarichiDistrFase1[1].Carichi[1] = {"q", 2, 0, 20, 7, 1};
    p.CarichiDistrFase1[3].N = 2;  // a beam the project does not have
    TfrmCarichiDistrFase1& d = *dialoghi->frmCarichiDistrFase1;
    ASSERT_TRUE(Menu("Carichidistribuiti1", [&] {
        EXPECT_EQ(d.windowTitle(), "Carichi distribuiti permanenti di prima fase");
        EXPECT_TRUE(d.PageControl1->isTabVisible(1));
        for (int i = 2; i < 10; ++i) EXPECT_FALSE(d.PageControl1->isTabVisible(i)) << i;
        suite::StringGrid& g1 = *d.Griglie[0];
        // One title row, one load and the spare row.
        EXPECT_EQ(g1.RowCount(), 3);
        EXPECT_EQ(g1.Cell(2, 1), "2");
        // Emptying both cells does not remove the load: it stays as row 1 with an empty
        // description and intensity 0, its end still 20.
        Digita(g1, 2, 1, "");
        Digita(g1, 1, 1, "");
        // Beam 2: no load, only the spare row; insert adds the first.
        d.PageControl1->setCurrentIndex(1);
        suite::StringGrid& g2 = *d.Griglie[1];
        EXPECT_EQ(g2.RowCount(), 2);
        QTest::mouseClick(d.Button3, Qt::LeftButton);
        EXPECT_EQ(g2.RowCount(), 3);
        // The trailing blank is deliberate: descriptions are stored exactly as typed.
        Digita(g2, 1, 1, "soletta ");
        Digita(g2, 2, 1, "3");
        Digita(g2, 4, 1, "30");
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    }));
    const CaricoDistribuitoFase1& a = p.CarichiDistrFase1[1].Carichi[1];
    EXPECT_EQ(a.Description, "");
    EXPECT_EQ(a.Intensity, 0);
    EXPECT_EQ(a.End, 20);
    EXPECT_EQ(a.Fourth, 7);
    EXPECT_EQ(a.Stage, 1);
    ASSERT_EQ(p.CarichiDistrFase1[2].N, 1);
    const CaricoDistribuitoFase1& b = p.CarichiDistrFase1[2].Carichi[1];
    EXPECT_EQ(b.Description, "soletta ");
    EXPECT_EQ(b.Intensity, 3);
    // Column 3 was left empty in the inserted row, and an empty number is stored as 0.
    EXPECT_EQ(b.Start, 0);
    EXPECT_EQ(b.End, 30);
    // Beam 3's loads were there before and have no page; OK leaves them as they were.
    EXPECT_EQ(p.CarichiDistrFase1[3].N, 2);
}

TEST_F(Fase1Test, TheAbscissaTitlesOfTheDistributedLoadsFitTheirRow) {
    // "X'" (Arial 10) over half its subscript, 3 pixels and the word
    // "iniziale" / "finale" (Arial 8): the title row holds all of it,
    // whatever the fonts resolve to.
    QFont grande("Arial"), piccolo("Arial");
    grande.setPointSize(10);
    piccolo.setPointSize(8);
    const QFontMetrics mg(grande), mp(piccolo);
    const int titolo = mg.height() + mp.height() / 2 + 3 + mp.height();
    TfrmCarichiDistrFase1& d = *dialoghi->frmCarichiDistrFase1;
    ASSERT_TRUE(Menu("Carichidistribuiti1", [&] {
        // The check runs over every grid, those on hidden tabs included, as their tabs appear when
        // the project has more beams.
        for (const suite::StringGrid* g : d.Griglie) EXPECT_GE(g->RowHeight(0), titolo);
        d.close();
    }));
}

TEST_F(Fase1Test, ASixthLoadBeepsAndTheSpareRowIsCheckedToo) {
    ProgettoKOLV& p = programma->progetto;
    TfrmCarichiConcFase1& d = *dialoghi->frmCarichiConcFase1;
    const ProgettoKOLV prima = p;
    ASSERT_TRUE(Menu("CarichiConc1", [&] {
        EXPECT_EQ(d.windowTitle(), "Carichi concentrati permanenti di prima fase");
        EXPECT_EQ(d.Griglie.size(), 12u);
        EXPECT_FALSE(d.PageControl1->isTabVisible(10));
        suite::StringGrid& g = *d.Griglie[0];
        EXPECT_EQ(g.ColCount(), 4);
        // Five loads is the limit: title, five loads and the spare row make 7 rows. The sixth
        // insert beeps and leaves the table alone.
        for (int k = 0; k < 5; ++k) QTest::mouseClick(d.Button3, Qt::LeftButton);
        EXPECT_EQ(g.RowCount(), 7);
        EXPECT_EQ(messaggi.bip, 0);
        QTest::mouseClick(d.Button3, Qt::LeftButton);
        EXPECT_EQ(messaggi.bip, 1);
        EXPECT_EQ(g.RowCount(), 7);
        // Delete on the spare row is refused.
        g.SetCurrent(1, 6);
        QTest::mouseClick(d.Button4, Qt::LeftButton);
        EXPECT_EQ(messaggi.bip, 2);
        // Deleting a real load raises no beep and brings the spare row up from row 6 to row 5.
        g.SetCurrent(1, 1);
        QTest::mouseClick(d.Button4, Qt::LeftButton);
        EXPECT_EQ(g.RowCount(), 6);
        // SetCell goes past the refusal of typing to put a bad text in the spare row. OK stops
        // there, so its check runs one row further than the loads.
        g.SetCell(3, 5, "x");  // the spare row, which takes no typing
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(g.Row(), 5);
        EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
        d.close();
    }));
    EXPECT_TRUE(p == prima);
    ASSERT_TRUE(Menu("CarichiConc1", [&] {
        // The four loads left in the cancelled table are gone at this opening, so the insert
        // creates load 1, in row 1.
        QTest::mouseClick(d.Button3, Qt::LeftButton);
        Digita(*d.Griglie[0], 3, 1, "12.5");
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    }));
    ASSERT_EQ(p.CarichiConcFase1[1].N, 1);
    EXPECT_EQ(p.CarichiConcFase1[1].Carichi[1].X, 12.5);
    EXPECT_EQ(p.CarichiConcFase1[1].Carichi[1].Intensity, 0);
    EXPECT_EQ(p.CarichiConcFase1[2].N, 0);
}

}  // namespace
}  // namespace kolv
