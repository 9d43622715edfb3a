/*
 * Runs the bar and stirrup grids from a table of typed columns, where the type decides how a cell
 * is drawn, edited and checked. FormShow loads the reference texts and lets the derived class fill
 * the rows; Button1Click checks the numeric cells of the pages in use and then has the derived
 * class store them. Two combo boxes are shared by the grids and placed over the pressed cell,
 * whose position is kept in grigliaCombo_, colonnaCombo_ and rigaCombo_. Grid coordinates include
 * the title row and label column, so cell (c, r) is table item (r - 1, c - 1), and n elements take
 * n + 2 rows.
 */
#include "kolv/dialogs/ArmaturaGriglie.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/GeneralProc.h"
#include "foundation/Numeri.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/GeneralProcLayout.h"

namespace kolv {
namespace {

// A title that starts with four digits, such as "0177passo", is looked up through Testo; other
// text is taken as it stands. The length test comes first because all_of reads four characters,
// which an empty title does not have.
QString Titolo(const char* t) {
    const bool numerato = std::strlen(t) > 4 && std::all_of(t, t + 4, [](char c) { return c >= '0' && c <= '9'; });
    return numerato ? Testo(t) : QString::fromUtf8(t);
}

/// The little arrow drawn in the drop-down cells.
QPixmap FrecciaCombo() {
    QPixmap px(12, 12);
    // The transparent ground lets the normal or highlighted cell colour show around the arrow.
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    p.drawPolygon(QPolygon({QPoint(2, 4), QPoint(10, 4), QPoint(6, 9)}));
    return px;
}

}  // namespace

// Support axes come first in the list, then the spans between them. With 3 supports, indices 0 to
// 2 give codes 1 to 3, and indices 3 and 4 give 101 and 102.
int CodiceRiferimentoSoletta(int indice, int nAppoggi) {
    return indice < nAppoggi ? indice + 1 : indice - nAppoggi + 101;
}

// Inverse of CodiceRiferimentoSoletta. Three supports have two spans, so 102 gives index 4 while
// 103 gives -1, as does a support code above 3.
int IndiceRiferimentoSoletta(int codice, int nAppoggi) {
    if (codice >= 1 && codice <= nAppoggi) return codice - 1;
    if (codice >= 101 && codice <= 100 + nAppoggi - 1) return codice - 101 + nAppoggi;
    return -1;
}

TfrmArmatura::TfrmArmatura(const VarianteArmatura& variante, ProgrammaKOLV& programma, QWidget* parent)
    : DialogoKOLV(programma, parent), variante_(variante) {
    setWindowTitle(Testo(variante.Titolo));
    if (variante.Travi) {
        PageControl1 = new QTabWidget(this);
        // The currentChanged handler is connected after this loop because adding the first tab
        // already changes the current page, and Dimensiona would then look for a grid not yet in
        // Griglie.
        for (int p = 1; p <= PagineMassime; ++p) {
            auto* pagina = new QWidget;
            auto* g = new suite::StringGrid(pagina);
            auto* riempi = new QVBoxLayout(pagina);
            riempi->setContentsMargins(0, 0, 0, 0);
            riempi->addWidget(g);
            PageControl1->addTab(pagina, Testo("0169Trave") + " " + QString::number(p));
            Griglie.push_back(g);
        }
        // Each page is laid out for its own grid (its scroll bar).
        connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
            NascondiCombo();
            Dimensiona();
        });
    } else {
        Griglie.push_back(new suite::StringGrid(this));
        Griglie.front()->move(0, 0);
    }
    StringGrid1 = Griglie.front();
    for (suite::StringGrid* g : Griglie) CreaGriglia(*g);

    ComboBox1 = new QComboBox(this);
    suite::RiempiDiametriBarre(*ComboBox1);
    // A typed diameter is used for the cell without being added to the list.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setMaxVisibleItems(8);
    for (QComboBox* c : {ComboBox1, ComboBox2}) {
        c->hide();
        c->setFocusPolicy(Qt::ClickFocus);
    }
    // The activated signal answers the user's choice and not setCurrentIndex, so MostraCombo can
    // preset the list without writing to the cell.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    // Return accepts a typed diameter that is not in the list. lineEdit() is null unless the combo
    // box is editable, so it must be made so before this line.
    connect(ComboBox1->lineEdit(), &QLineEdit::returnPressed, this, [this] { ComboBox1Click(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Click(); });
    CreaComandiRighe(Button3, Button4, [this] { Button3Click(); }, [this] { Button4Click(); });
}

void TfrmArmatura::CreaGriglia(suite::StringGrid& g) {
    QStringList titoli{Testo("0152posiz.")};
    std::vector<int> larghezze{52};
    for (const ColonnaArmatura& c : variante_.Colonne) {
        // Symbol columns get an empty title here, since DisegnaTitolo paints theirs.
        titoli << (c.Simbolo == SimboloTitolo::Nessuno ? Titolo(c.Titolo) : QString());
        larghezze.push_back(c.Larghezza);
    }
    ImpostaGriglia(g, titoli, larghezze, 23);
    g.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The handlers hold the grid by reference. Griglie stores pointers, so its growth does not
    // move the grids.
    g.OnDrawCell = [this, &g](QPainter& p, const QRect& r, int c, int riga) { return DisegnaCella(g, p, r, c, riga); };
    g.OnDrawHeader = [this, &g](QPainter& p, const QRect& r, int c) { return DisegnaTitolo(g, p, r, c); };
    // Before the suite's handling: the drop-downs close on any key, Tab stays
    // in the cell, and Space toggles a check cell where the dialog allows it.
    auto comune = g.OnKeyDown;
    g.OnKeyDown = [this, &g, comune](int& key, Qt::KeyboardModifiers shift) {
        if (key != Qt::Key_Shift) NascondiCombo();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            // Returning here keeps the key from the common handler, and zeroing it tells the
            // caller that it is used up.
            key = 0;
            return;
        }
        // Limits the toggle to element rows: the title is row 0 and the closing row is n + 1.
        const int n = g.RowCount() - 2;
        if (key == Qt::Key_Space && variante_.SpazioCommuta && Tipo(g.Col()) == CellaArmatura::Spunta &&
            g.Row() >= 1 && g.Row() <= n) {
            g.SetCell(g.Col(), g.Row(), TestoSpunta(!Spunta(g, g.Col(), g.Row())));
            key = 0;
            return;
        }
        comune(key, shift);
    };
    connect(&g, &QTableWidget::cellPressed, this,
            [this, &g](int riga, int colonna) { StringGrid1MouseDown(g, colonna + 1, riga + 1); });
}

// A column outside the table, the label column 0 included, counts as plain text and so gets no
// list, toggle or check.
CellaArmatura TfrmArmatura::Tipo(int colonna) const {
    if (colonna < 1 || colonna > static_cast<int>(variante_.Colonne.size())) return CellaArmatura::Testo;
    return variante_.Colonne[static_cast<std::size_t>(colonna - 1)].Tipo;
}

// Finds the column of the given type by its order of appearance; ordine drops on matching columns
// alone. In the stirrup table the second Reale is column 5. The result is 0 when there are not
// that many.
int TfrmArmatura::Colonna(CellaArmatura tipo, int ordine) const {
    for (int c = 1; c <= static_cast<int>(variante_.Colonne.size()); ++c)
        if (Tipo(c) == tipo && --ordine == 0) return c;
    return 0;
}

// Reference and check cells take their value from a list or a toggle, so these are the columns
// handed to RigheGriglia. Diameters stay out, as they may also be typed.
std::vector<int> TfrmArmatura::ColonneBloccate() const {
    std::vector<int> bloccate;
    for (int c = 1; c <= static_cast<int>(variante_.Colonne.size()); ++c)
        if (Tipo(c) == CellaArmatura::Riferimento || Tipo(c) == CellaArmatura::Spunta) bloccate.push_back(c);
    return bloccate;
}

// With no beams the count is 0, and the loops that show, check and store pages do nothing.
int TfrmArmatura::Pagine() const { return variante_.Travi ? std::clamp(programma_.progetto.NPref, 0, PagineMassime) : 1; }

int TfrmArmatura::PaginaBarreAttiva() const { return PageControl1 ? PageControl1->currentIndex() + 1 : 1; }

suite::StringGrid& TfrmArmatura::GrigliaAttiva() {
    return *Griglie[static_cast<std::size_t>(PaginaBarreAttiva() - 1)];
}

// ---------------------------------------------------------------- references

int TfrmArmatura::IndiceDaCodice(int codice) const { return codice >= 1 && codice <= voci_.size() ? codice - 1 : -1; }

// An index outside the list gives an empty text, which is how an unknown code appears in its cell.
QString TfrmArmatura::VoceRiferimento(int indice) const {
    return indice >= 0 && indice < voci_.size() ? voci_[indice] : QString();
}

void TfrmArmatura::ScriviRiferimento(suite::StringGrid& g, int colonna, int riga, int codice) {
    g.SetCell(colonna, riga, VoceRiferimento(IndiceDaCodice(codice)));
    // The code stays with the cell even when no text stands for it, so that LeggiRiferimento can
    // return it unchanged.
    if (QTableWidgetItem* item = g.item(riga - 1, colonna - 1)) item->setData(Qt::UserRole, codice);
}

// The text is tried first, so a choice from the list prevails over the code loaded with the row.
// Next comes the code kept in the cell, then memorizzato. With three list items under the base
// mapping, code 7 shows as a blank cell and is still read back as 7.
int TfrmArmatura::LeggiRiferimento(const suite::StringGrid& g, int colonna, int riga, int memorizzato) const {
    const int indice = static_cast<int>(voci_.indexOf(g.Cell(colonna, riga)));
    if (indice >= 0) return CodiceDaIndice(indice);
    if (const QTableWidgetItem* item = g.item(riga - 1, colonna - 1); item && item->data(Qt::UserRole).isValid())
        return item->data(Qt::UserRole).toInt();
    return memorizzato;
}

int TfrmArmatura::Intero(const suite::StringGrid& g, int colonna, int riga) {
    return suite::InteroCella(g, colonna, riga).value_or(0);
}

// Uses the same normalisation and conversion as the check in Button1Click, so a cell accepted
// there reads here as the same number; unreadable text gives 0.
double TfrmArmatura::Reale(const suite::StringGrid& g, int colonna, int riga) {
    return suite::ConvertiRealeSistema(suite::NormalizzaNumero(g.Cell(colonna, riga).toStdString())).value_or(0);
}

// ---------------------------------------------------------------- showing

void TfrmArmatura::PreparaRighe(suite::StringGrid& g, int pagina, int n) {
    RigheGriglia(g, n, ColonneBloccate());
    NumeraRighe(g, pagina);
}

void TfrmArmatura::NumeraRighe(suite::StringGrid& g, int pagina) {
    const int n = g.RowCount() - 2;
    // The labels depend on the position, so the rows are relabelled from the first after an
    // insertion or deletion.
    for (int k = 1; k <= n; ++k) g.SetCell(0, k, EtichettaRiga(pagina, k));
    g.SetCell(0, n + 1, QString());
}

void TfrmArmatura::FormShow() {
    // Must come before the rows are filled, because ScriviRiferimento searches voci_ for the text
    // of a code.
    voci_ = VociRiferimento();
    ComboBox2->clear();
    ComboBox2->addItems(voci_);
    const int pagine = Pagine();
    for (int p = 1; p <= static_cast<int>(Griglie.size()); ++p) {
        if (PageControl1) PageControl1->setTabVisible(p - 1, p <= pagine);
        if (p > pagine) continue;
        suite::StringGrid& g = *Griglie[static_cast<std::size_t>(p - 1)];
        const int n = std::clamp(NumeroElementi(p), 0, variante_.Massimo);
        // Deletes the old items together with the reference codes stored in them, so nothing from
        // an earlier showing reaches LeggiRiferimento.
        g.clearContents();
        // With no elements two rows remain, the title and the closing row.
        g.SetRowCount(n + 2);
        PreparaRighe(g, p, n);
        for (int k = 1; k <= n; ++k) RiempiRiga(p, k, g);
        g.SetCurrent(1, 1);
    }
    // Keeps the current page among the visible ones: with 3 beams, index 4 goes back to 0.
    if (PageControl1 && pagine > 0 && PageControl1->currentIndex() >= pagine) PageControl1->setCurrentIndex(0);
    NascondiCombo();
    MostraAvanzamento();
    if (variante_.Travi) {
        Dimensiona();
    } else {
        suite::DimensionaGriglia(*StringGrid1, RigheMostrate);
        setMinimumSize(0, 0);
        suite::AdattaFormAGriglia(*StringGrid1, *this, *Button1);
        FormResize();
    }
}

// Sizes the window to the width of the active grid and to the height of the longest page in use,
// so pages with few rows do not make it shorter.
void TfrmArmatura::Dimensiona() {
    if (!PageControl1) return;
    suite::StringGrid& g = GrigliaAttiva();
    int righe = 1;
    // RowCount - 1 leaves out the title but counts the closing row: pages with 2 and 5 elements
    // give 3 and 6, so 6 rows are wanted, up to RigheMostrate.
    for (int p = 1; p <= Pagine(); ++p) righe = std::max(righe, Griglie[static_cast<std::size_t>(p - 1)]->RowCount() - 1);
    righe = std::min(righe, RigheMostrate);
    int larghezza = g.BorderWidth();
    for (int c = 0; c < g.ColCount(); ++c) larghezza += g.ColWidth(c);
    // The scroll bar needs room only when the active grid has more rows than are shown.
    if (g.RowCount() - 1 > righe) larghezza += suite::LarghezzaScrollBar(g);
    const int altezzaGriglia = g.RowHeight(0) + g.BorderWidth() + righe * g.DefaultRowHeight();
    // The page control's frame and tab row around the grid.
    const int marginiX = 4;
    const int marginiY = PageControl1->tabBar()->sizeHint().height() + 4;
    const int l = larghezza + marginiX;
    const int h = altezzaGriglia + marginiY + static_cast<int>(std::lround(1.2 * Button1->height())) + 8;
    // The previous call fixed the width and set a minimum height; both limits must be lifted or
    // they would hold back the resize.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(l, h);
    setFixedWidth(l);
    // Made shorter by the user, the page still shows its title row, a few rows and the buttons.
    setMinimumHeight(std::min(h, suite::MinimumGridHeight(g, false) + marginiY +
                                     static_cast<int>(std::lround(1.2 * Button1->height())) + 8));
    // Called directly because resize sends no event when the size stays the same, and the tab row
    // or the buttons may still need placing.
    FormResize();
}

void TfrmArmatura::FormResize() {
    // The button strip must use the same formula as Dimensiona: a button 25 high gives 30 + 8 =
    // 38.
    const int striscia = static_cast<int>(std::lround(1.2 * Button1->height())) + 8;
    if (PageControl1) {
        PageControl1->setGeometry(0, 0, width(), std::max(height() - striscia, 40));
    } else {
        suite::AdattaGrigliaAForm(*StringGrid1, *this, *Button1);
    }
    suite::DisponiPulsanti(*this, 4, Button1, Button2, Button3, Button4, ImageOV);
    // An open combo box was placed for the old layout and would no longer lie over its cell.
    NascondiCombo();
}

void TfrmArmatura::resizeEvent(QResizeEvent* event) {
    DialogoKOLV::resizeEvent(event);
    FormResize();
}

// ---------------------------------------------------------------- drawing

bool TfrmArmatura::DisegnaCella(suite::StringGrid& g, QPainter& painter, const QRect& rect, int colonna, int riga) {
    // Returning true means the cell is painted; false leaves it to the grid's normal drawing.
    if (CellaRigaFinale(painter, rect, g, riga)) return true;
    const CellaArmatura tipo = Tipo(colonna);
    if (tipo != CellaArmatura::Spunta && tipo != CellaArmatura::Riferimento && tipo != CellaArmatura::Diametro)
        return false;
    const bool selezionata = g.item(riga - 1, colonna - 1) && g.item(riga - 1, colonna - 1)->isSelected();
    // The cell is painted in full here, so the selection colour has to be applied by hand.
    painter.fillRect(rect, selezionata ? g.palette().highlight() : g.palette().base());
    if (tipo == CellaArmatura::Spunta) {
        suite::ImmagineCentrataInCella(painter, suite::ImmagineSpunta(Spunta(g, colonna, riga)), rect);
        return true;
    }
    // Built at the first painting, when the application object that QPixmap requires already
    // exists.
    static const QPixmap freccia = FrecciaCombo();
    painter.setPen(selezionata ? g.palette().highlightedText().color() : g.palette().text().color());
    // The text area ends 12 pixels early, so long text does not run under the arrow.
    suite::TestoInCella(painter, rect.adjusted(0, 0, -freccia.width(), 0), g.Cell(colonna, riga));
    suite::ImmagineInCella(painter, freccia, rect);
    return true;
}

bool TfrmArmatura::DisegnaTitolo(const suite::StringGrid& g, QPainter& painter, const QRect& rect, int colonna) const {
    if (colonna < 1 || colonna > static_cast<int>(variante_.Colonne.size())) return false;
    const SimboloTitolo simbolo = variante_.Colonne[static_cast<std::size_t>(colonna - 1)].Simbolo;
    if (simbolo == SimboloTitolo::Nessuno) return false;
    const QFont font = g.FontIntestazione;
    painter.setPen(Qt::black);
    if (simbolo == SimboloTitolo::Diametro) {
        QFont grande = font;
        grande.setPointSize(10);
        const QFontMetrics mg(grande), mf(font);
        const int alto = mg.height() + mf.height();
        // Centres the two lines as one block: heights of 16 and 14 in a title 60 high leave 15
        // above.
        const int y = rect.top() + (rect.height() - alto) / 2;
        painter.setFont(grande);
        // drawText takes the baseline, so the ascent is added to the top of the line.
        painter.drawText(rect.left() + (rect.width() - mg.horizontalAdvance(QStringLiteral("φ"))) / 2, y + mg.ascent(),
                         QStringLiteral("φ"));
        painter.setFont(font);
        painter.drawText(rect.left() + (rect.width() - mf.horizontalAdvance(QStringLiteral("[mm]"))) / 2,
                         y + mg.height() + mf.ascent(), QStringLiteral("[mm]"));
        return true;
    }
    QFont delta = font;
    delta.setPointSize(10);
    const QFontMetrics md(delta), mf(font);
    const QString pedice = simbolo == SimboloTitolo::DeltaIniziale ? QStringLiteral("i") : QStringLiteral("f");
    // The three parts use two fonts, so their widths are summed first to centre them as one piece,
    // and x then advances by the same widths.
    const int largo = md.horizontalAdvance(QStringLiteral("Δ")) + mf.horizontalAdvance(QStringLiteral("X'")) +
                      mf.horizontalAdvance(pedice);
    int x = rect.left() + (rect.width() - largo) / 2;
    const int base = rect.top() + (rect.height() + mf.ascent()) / 2;
    painter.setFont(delta);
    painter.drawText(x, base, QStringLiteral("Δ"));
    x += md.horizontalAdvance(QStringLiteral("Δ"));
    painter.setFont(font);
    painter.drawText(x, base, QStringLiteral("X'"));
    x += mf.horizontalAdvance(QStringLiteral("X'"));
    // Three pixels below the baseline makes the letter a subscript.
    painter.drawText(x, base + 3, pedice);
    return true;
}

// ---------------------------------------------------------------- editing

void TfrmArmatura::StringGrid1MouseDown(suite::StringGrid& g, int colonna, int riga) {
    if (colonna < 1 || riga < 1) return;
    const int n = g.RowCount() - 2;
    // The closing row has no element behind it, so a press there does nothing.
    if (riga > n) return;
    const CellaArmatura tipo = Tipo(colonna);
    if (tipo == CellaArmatura::Spunta) g.SetCell(colonna, riga, TestoSpunta(!Spunta(g, colonna, riga)));
    if (tipo == CellaArmatura::Riferimento) MostraCombo(*ComboBox2, g, colonna, riga);
    if (tipo == CellaArmatura::Diametro) MostraCombo(*ComboBox1, g, colonna, riga);
}

void TfrmArmatura::MostraCombo(QComboBox& combo, suite::StringGrid& g, int colonna, int riga) {
    NascondiCombo();
    grigliaCombo_ = &g;
    colonnaCombo_ = colonna;
    rigaCombo_ = riga;
    QTableWidgetItem* item = g.item(riga - 1, colonna - 1);
    const QRect cella = item ? g.visualItemRect(item) : QRect();
    // The cell rectangle is relative to the grid's viewport while the combo box is a child of the
    // dialog, hence the mapping.
    const QPoint origine = g.viewport()->mapTo(this, cella.topLeft());
    const int alto = combo.sizeHint().height();
    // The combo box keeps its own height and is centred on the cell: 27 over a cell of 23 starts 2
    // pixels higher.
    combo.setGeometry(origine.x(), origine.y() + (cella.height() - alto) / 2, cella.width(), alto);
    const int indice = combo.findText(g.Cell(colonna, riga));
    // Text not in the list gives -1 and clears the choice. The edit text has to be set afterwards,
    // since changing the index overwrites it.
    combo.setCurrentIndex(indice);
    if (combo.isEditable()) combo.setEditText(g.Cell(colonna, riga));
    combo.raise();
    combo.show();
    combo.setFocus(Qt::MouseFocusReason);
    combo.showPopup();
}

void TfrmArmatura::NascondiCombo() {
    for (QComboBox* c : {ComboBox1, ComboBox2}) {
        if (!c || !c->isVisible()) continue;
        c->hidePopup();
        c->hide();
    }
}

void TfrmArmatura::ComboScelto(QComboBox& combo) {
    // Hiding the combo box ends the edit, so a second signal for the same choice, such as Return
    // followed by activated, stops here.
    if (!grigliaCombo_ || !combo.isVisible()) return;
    suite::StringGrid& g = *grigliaCombo_;
    // The diameter goes to the diameter column of the row, the reference to
    // the cell that opened the list.
    const int colonna = &combo == ComboBox1 ? Colonna(CellaArmatura::Diametro) : colonnaCombo_;
    // The row is compared with the current row count, so the title and closing rows cannot receive
    // the value.
    if (rigaCombo_ >= 1 && rigaCombo_ <= g.RowCount() - 2) g.SetCell(colonna, rigaCombo_, combo.currentText());
    NascondiCombo();
    // Keyboard input goes back to the grid once the combo box is gone.
    g.setFocus(Qt::OtherFocusReason);
}

void TfrmArmatura::ComboBox1Click() { ComboScelto(*ComboBox1); }

void TfrmArmatura::ComboBox2Click() { ComboScelto(*ComboBox2); }

bool TfrmArmatura::eventFilter(QObject* watched, QEvent* event) { return DialogoKOLV::eventFilter(watched, event); }

// ---------------------------------------------------------------- rows

void TfrmArmatura::Button3Click() {
    NascondiCombo();
    suite::StringGrid& g = GrigliaAttiva();
    const int r = suite::InserisciRigaGriglia(g, *this, RigheMostrate, variante_.Massimo);
    // Row 0 means nothing was inserted, so labels and size stay as they are.
    if (r == 0) return;
    PreparaRighe(g, PaginaBarreAttiva(), g.RowCount() - 2);
    // Runs after PreparaRighe, so the starting values go into a row that is already set up.
    NuovaRiga(g, r);
    g.SetCurrent(std::max(g.Col(), 1), r);
    if (variante_.Travi) Dimensiona();
}

void TfrmArmatura::Button4Click() {
    NascondiCombo();
    suite::StringGrid& g = GrigliaAttiva();
    // Beam dialogs take their size from Dimensiona below; the single grid passes its row limit to
    // the helper instead.
    const int r = variante_.Travi ? suite::CancellaRigaGrigliaLimite(g, *this, 0, 0)
                                  : suite::CancellaRigaGriglia(g, *this, RigheMostrate);
    if (r == 0) return;
    NumeraRighe(g, PaginaBarreAttiva());
    if (variante_.Travi) Dimensiona();
}

// ---------------------------------------------------------------- OK

void TfrmArmatura::Button1Click() {
    // Works in two passes: the pages in use are checked first and stored afterwards, so one bad
    // cell on the last page leaves the project unchanged.
    NascondiCombo();
    const int pagine = Pagine();
    for (int p = 1; p <= pagine; ++p) {
        suite::StringGrid& g = *Griglie[static_cast<std::size_t>(p - 1)];
        // With 5 rows the check covers rows 1 to 4 when the closing row is included, otherwise 1
        // to 3.
        const int ultima = g.RowCount() - (variante_.ControllaRigaFinale ? 1 : 2);
        for (int r = 1; r <= ultima; ++r)
            for (int c = 1; c <= static_cast<int>(variante_.Colonne.size()); ++c) {
                const CellaArmatura tipo = Tipo(c);
                const bool intero = tipo == CellaArmatura::Intero;
                if (!intero && tipo != CellaArmatura::Reale && tipo != CellaArmatura::Diametro) continue;
                // Tests the value without a message, so that the right page can be brought forward
                // before the user is told.
                const bool valida = intero ? suite::InteroCella(g, c, r).has_value()
                                           : suite::ConvertiRealeSistema(
                                                 suite::NormalizzaNumero(g.Cell(c, r).toStdString()))
                                                 .has_value();
                if (valida) continue;
                // The beam's page comes forward before the message points at the cell.
                if (PageControl1) PageControl1->setCurrentIndex(p - 1);
                if (intero)
                    suite::ControllaCellaIntera(g, c, r);
                else
                    suite::ControllaCellaReale(g, c, r);
                return;
            }
    }
    // Reached when the checked cells hold numbers, which lets ScriviPagina read them without
    // testing again.
    for (int p = 1; p <= pagine; ++p) ScriviPagina(p, *Griglie[static_cast<std::size_t>(p - 1)]);
    Conferma();
}

}  // namespace kolv
