#include "foundation/gui/GeneralProcGriglia.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/gui/DalPrimoCarattere.h"

namespace suite {

namespace {

int Round(double x) { return static_cast<int>(Arrotonda(x)); }

// Set while a grid places the cursor in a row it was told to enter, so that
// only other moves of the cursor (the dialog's or the user's) end that wait.
bool collocando = false;

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

/// The keys the grid acts on itself; they never reach the view's own handling
/// (which would copy a single cell, or let Enter press the dialog's default button).
bool IsGridKey(int key, Qt::KeyboardModifiers shift) {
    if (IsEnter(key) || key == Qt::Key_Delete || key == Qt::Key_Insert) return true;
    return (shift & Qt::ControlModifier) && (key == Qt::Key_C || key == Qt::Key_V);
}

void PaintHeaderBackground(QPainter& painter, const QWidget& widget, const QRect& rect) {
    QStyleOptionHeader option;
    option.initFrom(&widget);
    option.rect = rect;
    option.state |= QStyle::State_Raised;
    widget.style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, &widget);
}

/// The title row: draws wrapped titles where the grid has them.
class TitleHeader final : public QHeaderView {
public:
    TitleHeader(StringGrid& grid) : QHeaderView(Qt::Horizontal, &grid), grid_(grid) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        const auto col = static_cast<std::size_t>(logicalIndex) + 1;
        if (grid_.OnDrawHeader) {
            painter->save();
            PaintHeaderBackground(*painter, *this, rect);
            painter->setPen(palette().color(QPalette::ButtonText));
            const bool drawn = grid_.OnDrawHeader(*painter, rect, logicalIndex + 1);
            painter->restore();
            if (drawn) return;
        }
        if (col >= grid_.Intestazione.size()) {
            QHeaderView::paintSection(painter, rect, logicalIndex);
            return;
        }
        painter->save();
        PaintHeaderBackground(*painter, *this, rect);
        painter->setPen(palette().color(QPalette::ButtonText));
        DisegnaCellaGriglia(*painter, grid_.Intestazione[col], grid_.FontIntestazione, rect);
        painter->restore();
    }

private:
    StringGrid& grid_;
};

}  // namespace

/// Lets the dialog draw data cells, and makes Enter in a cell's editor commit
/// the text and then move on as Enter on the grid does.
class CellDelegate final : public QStyledItemDelegate {
public:
    explicit CellDelegate(StringGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (grid_.OnDrawCell) {
            painter->save();
            const bool drawn =
                grid_.OnDrawCell(*painter, option.rect, index.column() + 1, index.row() + 1);
            painter->restore();
            if (drawn) return;
        }
        QStyleOptionViewItem opzione(option);
        initStyleOption(&opzione, index);
        const QWidget* vista = opzione.widget;
        const QStyle* stile = vista ? vista->style() : QApplication::style();
        // A number wider than its cell shows whole in a shorter form, its
        // mantissa's digits fewer and its exponent kept: cut at the cell's
        // edge, -2500000 would read -250000. The cell keeps the whole text.
        if (!opzione.text.isEmpty()) {
            const int margine = stile->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1;
            const int spazio = stile->subElementRect(QStyle::SE_ItemViewItemText, &opzione, vista).width() - 2 * margine;
            opzione.text = FormaInSpazio(opzione.fontMetrics, spazio, opzione.text);
        }
        stile->drawControl(QStyle::CE_ItemViewItem, &opzione, painter, vista);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        if (grid_.OnGetEditText && !grid_.OnGetEditText(index.column() + 1, index.row() + 1)) return nullptr;
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        grid_.opened_ = editor;
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        QStyledItemDelegate::setModelData(editor, model, index);
        emit grid_.CellEdited(index.column() + 1, index.row() + 1);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (IsEnter(key->key())) {
                auto* editor = qobject_cast<QWidget*>(object);
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                grid_.PremiTasto(key->key(), key->modifiers());
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    StringGrid& grid_;
};

StringGrid::StringGrid(QWidget* parent) : QTableWidget(parent) {
    setHorizontalHeader(new TitleHeader(*this));
    setItemDelegate(new CellDelegate(*this));
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // A cell too narrow for its text shows it on one line from its first
    // character, a number in a shorter form that reads the same (the
    // delegate's paint), any other text cut at the cell's edge. Wrapped,
    // "0.833333333333333" broke after its point and showed "0." over a line
    // out of sight; elided, its first digits and "…": either way a
    // coordinate read as another number.
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(64);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setFixedWidth(64);
    horizontalHeader()->setFixedHeight(DefaultRowHeight());
    setColumnCount(4);
    setRowCount(4);
    EnsureHeaderItems();
    if (auto* corner = findChild<QAbstractButton*>()) corner->installEventFilter(this);
    // A cell chosen after a row was entered is the choice that counts.
    connect(this, &QTableWidget::currentCellChanged, this, [this] {
        if (!collocando) enteredRow_ = 0;
    });
}

void StringGrid::EnsureHeaderItems() {
    for (int c = 0; c < columnCount(); ++c)
        if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem);
    for (int r = 0; r < rowCount(); ++r)
        if (!verticalHeaderItem(r)) setVerticalHeaderItem(r, new QTableWidgetItem);
}

void StringGrid::SetColCount(int n) {
    setColumnCount(std::max(n, 1) - 1);
    EnsureHeaderItems();
}

void StringGrid::SetRowCount(int n) {
    setRowCount(std::max(n, 1) - 1);
    EnsureHeaderItems();
}

QString StringGrid::Cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return {};
    if (col == 0 && row == 0) return corner_;
    const QTableWidgetItem* item = row == 0   ? horizontalHeaderItem(col - 1)
                                   : col == 0 ? verticalHeaderItem(row - 1)
                                              : this->item(row - 1, col - 1);
    return item ? item->text() : QString();
}

void StringGrid::SetCell(int col, int row, const QString& text) {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return;
    if (col == 0 && row == 0) {
        corner_ = text;
        if (auto* corner = findChild<QAbstractButton*>()) corner->update();
        return;
    }
    if (row == 0) {
        horizontalHeaderItem(col - 1)->setText(text);
    } else if (col == 0) {
        verticalHeaderItem(row - 1)->setText(text);
    } else if (QTableWidgetItem* cell = item(row - 1, col - 1)) {
        cell->setText(text);
    } else if (!text.isEmpty()) {
        setItem(row - 1, col - 1, new QTableWidgetItem(text));
    }
}

void StringGrid::SetCurrent(int col, int row) {
    if (col < 1 || row < 1 || col >= ColCount() || row >= RowCount()) return;
    setCurrentCell(row - 1, col - 1);
}

QRect StringGrid::Selection() const {
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty()) {
        if (Col() < 1 || Row() < 1) return {};
        return QRect(Col(), Row(), 1, 1);
    }
    QRect block;
    for (const QTableWidgetSelectionRange& r : ranges)
        block |= QRect(r.leftColumn() + 1, r.topRow() + 1, r.columnCount(), r.rowCount());
    return block;
}

int StringGrid::ColWidth(int col) const {
    return col == 0 ? verticalHeader()->maximumWidth() : columnWidth(col - 1);
}

void StringGrid::SetColWidth(int col, int width) {
    if (col == 0)
        verticalHeader()->setFixedWidth(width);
    else
        setColumnWidth(col - 1, width);
}

int StringGrid::RowHeight(int row) const {
    return row == 0 ? horizontalHeader()->maximumHeight() : rowHeight(row - 1);
}

void StringGrid::SetRowHeight(int row, int height) {
    if (row == 0)
        horizontalHeader()->setFixedHeight(height);
    else
        setRowHeight(row - 1, height);
}

int StringGrid::DefaultRowHeight() const { return verticalHeader()->defaultSectionSize(); }

void StringGrid::ChiudiEditor() {
    if (state() != QAbstractItemView::EditingState) return;
    QWidget* editor = QApplication::focusWidget();
    if (!editor || editor->parentWidget() != viewport()) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool StringGrid::AnnullaEditor() {
    if (state() != QAbstractItemView::EditingState || !opened_) return false;
    closeEditor(opened_, QAbstractItemDelegate::RevertModelCache);
    return true;
}

void StringGrid::showEvent(QShowEvent* event) {
    QTableWidget::showEvent(event);
    // Escape while a cell is being typed into cancels that cell only. The
    // editor takes the key when it has the focus; when the key reaches the
    // window instead, the window would take it as its Cancel and drop the
    // whole table: the grid looks at the window's keys first.
    QWidget* finestra = window();
    if (finestra == window_ || finestra == this) return;
    if (window_) window_->removeEventFilter(this);
    window_ = finestra;
    finestra->installEventFilter(this);
}

bool StringGrid::CellaModificabile(int col, int row) const {
    if (col < 1 || row < 1 || col >= ColCount() || row >= RowCount() || isColumnHidden(col - 1)) return false;
    if (editTriggers() == QAbstractItemView::NoEditTriggers) return false;
    if (OnGetEditText && !OnGetEditText(col, row)) return false;
    const QTableWidgetItem* cell = item(row - 1, col - 1);
    return !cell || (cell->flags() & Qt::ItemIsEditable);
}

void StringGrid::EntraNellaRiga(int row) {
    if (row < 1 || row >= RowCount()) return;
    enteredRow_ = row;
    SettleEnteredRow();
    enteredRow_ = row;
    // The insert button had the focus: the next keys belong to the new row.
    if (isVisible()) setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, this, [this] { SettleEnteredRow(); });
}

void StringGrid::SettleEnteredRow() {
    const int row = enteredRow_;
    enteredRow_ = 0;
    if (row < 1 || row >= RowCount() || (Row() >= 1 && Row() != row)) return;
    int col = 1;
    while (col < ColCount() && !CellaModificabile(col, row)) ++col;
    if (col >= ColCount()) {
        col = 1;
        while (col < ColCount() - 1 && isColumnHidden(col - 1)) ++col;
    }
    if (col == Col() && row == Row()) return;
    collocando = true;
    SetCurrent(col, row);
    collocando = false;
}

bool StringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    opened_ = nullptr;
    if (!QTableWidget::edit(index, trigger, event)) return false;
    // An editor opened by the mouse got the click too, which put the caret
    // (or a word's selection) where the pointer was: the whole text is
    // selected instead, so that typing replaces the value. A key that opened
    // the editor has already replaced it.
    const bool tasto = event && event->type() == QEvent::KeyPress;
    if (auto* campo = qobject_cast<QLineEdit*>(opened_.data()); campo && !tasto) {
        campo->selectAll();
        MostraDalPrimoCarattere(*campo);
    }
    return true;
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    enteredRow_ = 0;  // the user picks the cell now
    QTableWidget::mousePressEvent(event);
}

void StringGrid::PremiTasto(int key, Qt::KeyboardModifiers shift) {
    QKeyEvent event(QEvent::KeyPress, key, shift);
    keyPressEvent(&event);
}

bool StringGrid::HandleKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers shift =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    int key = event->key();
    if (OnKeyDown)
        OnKeyDown(key, shift);
    else
        TastoGriglia(*this, key, shift, MuoviLungoRighe, ContaUltimaRiga);
    if (key == 0 || IsGridKey(key, shift)) {
        event->accept();
        return true;
    }
    if (key != event->key()) {
        QKeyEvent changed(QEvent::KeyPress, key, event->modifiers(), event->text());
        QTableWidget::keyPressEvent(&changed);
        return true;
    }
    return false;
}

bool StringGrid::event(QEvent* event) {
    // The clipboard keys act on the cells while the grid has the focus: a
    // window's shortcut on the same keys (a drawing's "copy picture") would
    // otherwise take them before they reach the grid.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* tasto = static_cast<QKeyEvent*>(event);
        const bool ctrl = tasto->modifiers() & Qt::ControlModifier;
        const bool appunti = (ctrl && (tasto->key() == Qt::Key_C || tasto->key() == Qt::Key_V)) ||
                             tasto->key() == Qt::Key_Insert;
        if (appunti) {
            event->accept();
            return true;
        }
    }
    return QTableWidget::event(event);
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    SettleEnteredRow();
    if (!HandleKey(event)) QTableWidget::keyPressEvent(event);
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel) && isVisible() &&
        state() == QAbstractItemView::EditingState && opened_) {
        event->accept();
        if (event->type() == QEvent::KeyPress) AnnullaEditor();
        return true;
    }
    if (event->type() == QEvent::Paint && watched == findChild<QAbstractButton*>()) {
        auto* corner = static_cast<QWidget*>(watched);
        QPainter painter(corner);
        PaintHeaderBackground(painter, *corner, corner->rect());
        painter.setPen(palette().color(QPalette::ButtonText));
        if (!Intestazione.empty())
            DisegnaCellaGriglia(painter, Intestazione[0], FontIntestazione, corner->rect());
        else
            TestoInCella(painter, corner->rect(), corner_);
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- titles

void ImpostaIntestazioneGriglia(const QStringList& titoli, std::vector<IntestazioneColonna>& righe,
                                StringGrid& griglia, const QFont& font) {
    const QFontMetrics metrica(font);
    const int colonne = griglia.ColCount();
    righe.assign(static_cast<std::size_t>(colonne), {});
    int piuRighe = 1;
    for (int c = 0; c < colonne; ++c) {
        IntestazioneColonna& col = righe[static_cast<std::size_t>(c)];
        col.Titolo = c < titoli.size() ? titoli[c] : QString();
        col.Righe = 1;
        col.Interruzioni.fill(0);
        col.Interruzioni[1] = 1;
        const QString& t = col.Titolo;
        const int lunghezza = static_cast<int>(t.size());
        const int larghezza = griglia.ColWidth(c);
        // Positions are 1-based as in the break array: character p is t[p - 1].
        for (int s = 1;;) {
            int b = 0;
            int largo = 0;
            do {
                ++b;
                largo = metrica.horizontalAdvance(t.mid(s - 1, b));
            } while (largo < larghezza && s + b - 1 <= lunghezza);
            if ((largo < larghezza || larghezza <= 0) && s + b - 1 >= lunghezza) break;
            if (col.Righe > 21) break;
            ++col.Righe;
            int p = s + b - 1;
            const int m = Round(0.3 * (b - 1));
            while (p >= 1 && p <= lunghezza && t[p - 1] != ' ' && p - s > m) --p;
            if (p - s == m) {
                // No blank in the last part of the piece: a blank in its first
                // part still keeps the word after it whole ("n. rompitratta"
                // as "n." over "rompitratta"); a word alone breaks where it must.
                while (p > s && t[p - 1] != ' ') --p;
                s = p > s ? p + 1 : s + b - 1;
            } else {
                s = p + 1;
            }
            col.Interruzioni[static_cast<std::size_t>(col.Righe)] = s;
        }
        piuRighe = std::max(piuRighe, col.Righe);
    }
    // Every title has the font's text height.
    griglia.SetRowHeight(0, Round(piuRighe * metrica.height() * 1.2));
}

void ImpostaIntestazioneGriglia(const QStringList& titoli, StringGrid& griglia, const QFont& font) {
    griglia.FontIntestazione = font;
    ImpostaIntestazioneGriglia(titoli, griglia.Intestazione, griglia, font);
    for (int c = 1; c < griglia.ColCount() && c < titoli.size(); ++c) griglia.SetCell(c, 0, titoli[c]);
    if (!titoli.isEmpty()) griglia.SetCell(0, 0, titoli[0]);
    griglia.horizontalHeader()->viewport()->update();
}

void DisegnaCellaGriglia(QPainter& canvas, const IntestazioneColonna& testo, const QFont& font,
                         const QRect& rect) {
    const QFont prima = canvas.font();
    canvas.setFont(font);
    const QFontMetrics metrica(font);
    const int n = std::clamp(testo.Righe, 1, 22);
    const int lunghezza = static_cast<int>(testo.Titolo.size());
    for (int k = 1; k <= n; ++k) {
        const int da = std::clamp(testo.Interruzioni[static_cast<std::size_t>(k)], 1, lunghezza + 1);
        const int a = k < n ? std::clamp(testo.Interruzioni[static_cast<std::size_t>(k + 1)], da,
                                         lunghezza + 1)
                            : lunghezza + 1;
        const QString pezzo = testo.Titolo.mid(da - 1, a - da).trimmed();
        const int larghezza = metrica.horizontalAdvance(pezzo);
        const int altezza = metrica.height();
        const int x = rect.left() + Round((rect.width() - larghezza) / 2.0);
        const int y = rect.top() + Round((rect.height() - n * altezza) / 2.0 + (k - 1) * altezza);
        canvas.drawText(x, y + metrica.ascent(), pezzo);
    }
    canvas.setFont(prima);
}

// ---------------------------------------------------------------- keys

namespace {

void CopiaBlocco(const StringGrid& griglia, const QRect& blocco) {
    QString testo;
    for (int r = blocco.top(); r <= blocco.bottom(); ++r)
        for (int c = blocco.left(); c <= blocco.right(); ++c) {
            testo += griglia.Cell(c, r);
            testo += c < blocco.right() ? QStringLiteral("\t") : QStringLiteral("\r\n");
        }
    QApplication::clipboard()->setText(testo);
}

/// Pastes tab-separated rows from the current cell on; rows end in CR LF (a
/// lone CR or LF, as other programs here write, ends a row too). Cells beyond
/// the grid are dropped. Returns the block that was covered, clipped to the grid.
StatoGriglia IncollaBlocco(StringGrid& griglia) {
    const QString testo = QApplication::clipboard()->text();
    const int primaColonna = griglia.Col();
    const int primaRiga = griglia.Row();
    int c = primaColonna, r = primaRiga;
    int ultimaColonna = primaColonna, ultimaRiga = primaRiga - 1;
    const auto n = testo.size();
    // Rows past the grid are dropped: a huge clipboard is not walked to its end.
    for (qsizetype i = 0; i < n && r < griglia.RowCount();) {
        qsizetype j = i;
        while (j < n && testo[j] != '\t' && testo[j] != '\r' && testo[j] != '\n') ++j;
        if (c < griglia.ColCount() && r < griglia.RowCount()) griglia.SetCell(c, r, testo.mid(i, j - i));
        ultimaColonna = std::max(ultimaColonna, c);
        ultimaRiga = r;
        if (j < n && testo[j] == '\t') {
            ++c;
        } else {
            if (j + 1 < n && testo[j] == '\r' && testo[j + 1] == '\n') ++j;
            c = primaColonna;
            ++r;
        }
        i = j + 1;
    }
    return {4, primaColonna, primaRiga, std::min(ultimaRiga, griglia.RowCount() - 1),
            std::min(ultimaColonna, griglia.ColCount() - 1)};
}

}  // namespace

int RigheTestoIncollato(const QString& testo) {
    int righe = 0;
    bool aperta = false;  // a row begun and not yet ended
    for (qsizetype i = 0; i < testo.size(); ++i) {
        if (testo[i] == '\r' || testo[i] == '\n') {
            if (testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ++i;
            ++righe;
            aperta = false;
        } else {
            aperta = true;
        }
    }
    return righe + (aperta ? 1 : 0);
}

void TastoGriglia(StringGrid& griglia, int& key, Qt::KeyboardModifiers shift, bool lungoRighe,
                  bool contaUltimaRiga) {
    StatoGriglia& stato = Condivisi().StatoTastoGriglia;
    stato.Azione = 0;
    const int ultimaRiga = griglia.RowCount() - (contaUltimaRiga ? 1 : 2);
    const int ultimaColonna = griglia.ColCount() - 1;
    const bool ctrl = shift & Qt::ControlModifier;
    const bool maiuscole = shift & Qt::ShiftModifier;

    if (IsEnter(key)) {
        int c = griglia.Col(), r = griglia.Row();
        if (c < 1 || r < 1) return;
        stato = {1, c, r, r, c};
        if (lungoRighe) {
            if (c < ultimaColonna) {
                ++c;
            } else {
                c = 1;
                r = r + 1 > ultimaRiga ? 1 : r + 1;
            }
        } else if (r < ultimaRiga) {
            ++r;
        } else {
            r = 1;
            c = c < ultimaColonna ? c + 1 : 1;
        }
        griglia.SetCurrent(c, r);
    } else if (key == Qt::Key_Delete) {
        const QRect blocco = griglia.Selection();
        for (int r = blocco.top(); r <= blocco.bottom(); ++r)
            for (int c = blocco.left(); c <= blocco.right(); ++c) griglia.SetCell(c, r, {});
        stato = {2, blocco.left(), blocco.top(), blocco.bottom(), blocco.right()};
    } else if ((key == Qt::Key_Insert && !maiuscole) || (key == Qt::Key_C && ctrl)) {
        const QRect blocco = griglia.Selection();
        if (blocco.isValid()) CopiaBlocco(griglia, blocco);
        stato = {3, blocco.left(), blocco.top(), blocco.bottom(), blocco.right()};
    } else if ((key == Qt::Key_Insert && maiuscole) || (key == Qt::Key_V && ctrl)) {
        if (griglia.Col() >= 1 && griglia.Row() >= 1) stato = IncollaBlocco(griglia);
        key = 0;
    }
}

// ---------------------------------------------------------------- drawing

void TestoInCella(QPainter& canvas, const QRect& rect, const QString& testo) {
    const QFontMetrics metrica(canvas.font());
    const int larghezza = metrica.horizontalAdvance(testo);
    const int x = larghezza < rect.width() ? rect.left() + Round((rect.width() - larghezza) / 2.0)
                                           : rect.left() + 1;
    const int y = rect.top() + Round((rect.height() - metrica.height()) / 2.0);
    canvas.drawText(x, y + metrica.ascent(), testo);
}

void CellaGrigia(QPainter& canvas, const QRect& rect, const StringGrid& griglia) {
    canvas.fillRect(rect, griglia.palette().color(QPalette::Disabled, QPalette::Text));
}

void ColoraCella(QPainter& canvas, const QRect& rect, const QColor& colore) {
    canvas.fillRect(rect, colore);
}

void ImmagineCentrataInCella(QPainter& canvas, const QPixmap& immagine, const QRect& rect) {
    const QSize dimensione = immagine.deviceIndependentSize().toSize();
    canvas.drawPixmap(rect.left() + Round((rect.width() - dimensione.width()) / 2.0),
                      rect.top() + Round((rect.height() - dimensione.height()) / 2.0), immagine);
}

void ImmagineInCella(QPainter& canvas, const QPixmap& immagine, const QRect& rect) {
    const QSize dimensione = immagine.deviceIndependentSize().toSize();
    canvas.drawPixmap(rect.left() + rect.width() - dimensione.width(),
                      rect.top() + Round((rect.height() - dimensione.height()) / 2.0), immagine);
}

QPixmap ImmagineSpunta(bool spuntata) {
    QPixmap p(13, 13);
    p.fill(Qt::white);
    QPainter painter(&p);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, 12, 12);
    if (spuntata) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(3, 6, 5, 9);
        painter.drawLine(5, 9, 10, 3);
    }
    return p;
}

// ---------------------------------------------------------------- sizes

namespace {

int ScrollBarWidth(const QWidget& widget) {
    return widget.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &widget);
}

void FissaLarghezza(QWidget& form, int larghezza) {
    form.setMinimumWidth(larghezza);
    form.setMaximumWidth(larghezza);
    form.resize(larghezza, form.height());
}

// Qt's sections include their grid line, so a row's step is its section size.
int PassoRiga(const StringGrid& griglia) { return griglia.DefaultRowHeight(); }

}  // namespace

void DimensionaGriglia(StringGrid& griglia, int righe) {
    int larghezza = griglia.BorderWidth();
    for (int c = 0; c < griglia.ColCount(); ++c) larghezza += griglia.ColWidth(c);
    int mostrate = griglia.RowCount() - 1;
    if (righe < mostrate) {
        mostrate = std::max(righe, 0);
        larghezza += ScrollBarWidth(griglia);
    }
    int altezza = griglia.RowHeight(0) + griglia.BorderWidth();
    for (int r = 1; r <= mostrate; ++r) altezza += griglia.RowHeight(r);
    griglia.resize(larghezza, altezza);
}

void DimensionaGrigliaNelLayout(StringGrid& griglia, int righe) {
    DimensionaGriglia(griglia, righe);
    QSize s = griglia.size();
    const QScreen* schermo = griglia.screen() ? griglia.screen() : QGuiApplication::primaryScreen();
    const int massima = Round(0.9 * schermo->availableGeometry().width());
    if (s.width() > massima) s = QSize(massima, s.height() + ScrollBarWidth(griglia));
    griglia.setMinimumSize(s);
}

void DimensionaAltezzaGriglia(StringGrid& griglia, int righe) {
    const int mostrate = std::clamp(righe, 0, griglia.RowCount() - 1);
    int altezza = griglia.RowHeight(0) + griglia.BorderWidth();
    for (int r = 1; r <= mostrate; ++r) altezza += griglia.RowHeight(r);
    griglia.resize(griglia.width(), altezza);
}

void AdattaFormAGriglia(StringGrid& griglia, QWidget& form, const QWidget& pulsante) {
    const QRect area(griglia.parentWidget()->mapTo(&form, griglia.pos()), griglia.size());
    const QRect schermo = (form.screen() ? form.screen() : QApplication::primaryScreen())->geometry();
    const int cornice = form.frameGeometry().width() - form.width();
    const int corniceAlta = form.frameGeometry().height() - form.height();
    const int larghezza =
        std::min(area.right() + 1 + cornice, Round(0.9 * schermo.width())) - cornice;
    const int altezza = std::min(area.bottom() + 1 + corniceAlta + Round(1.3 * pulsante.height()),
                                 Round(0.9 * schermo.height())) -
                        corniceAlta;
    form.setMaximumWidth(QWIDGETSIZE_MAX);
    form.resize(larghezza, altezza);
    FissaLarghezza(form, larghezza);
    // A form held to 90 % of the screen scrolls its grid sideways: the scroll
    // bar takes its height from the rows, so the form grows by it.
    int scorrimento = 0;
    if (area.right() + 1 > larghezza) {
        scorrimento = ScrollBarWidth(griglia);
        griglia.resize(griglia.width(), griglia.height() + scorrimento);
        form.resize(larghezza, std::min(altezza + scorrimento, Round(0.9 * schermo.height()) - corniceAlta));
    }
    // The user changes the height, but not below the title row, a few rows
    // and the button strip: a shorter form would hide the grid or the buttons.
    const int minima = area.top() + MinimumGridHeight(griglia, scorrimento > 0) + Round(1.3 * pulsante.height());
    form.setMinimumHeight(std::min(minima, form.height()));
}

int MinimumGridHeight(const StringGrid& griglia, bool scorreDiLato) {
    int altezza = griglia.RowHeight(0) + griglia.BorderWidth();
    for (int r = 1; r <= std::min(MinimumGridRows, griglia.RowCount() - 1); ++r) altezza += griglia.RowHeight(r);
    return altezza + (scorreDiLato ? ScrollBarWidth(griglia) : 0);
}

void AdattaGrigliaAForm(StringGrid& griglia, const QWidget& form, const QWidget& pulsante) {
    const QPoint origine = griglia.parentWidget()->mapTo(&form, griglia.pos());
    griglia.resize(form.width() - origine.x(),
                   form.height() - origine.y() - Round(1.3 * pulsante.height()));
}

void SpostaBordoSuperiore(QWidget& form, int delta) {
    QRect g = form.geometry();
    g.setTop(g.top() + delta);
    if (delta < 0) {
        // Row after row a form near the top of the screen would take its
        // title bar off it, where the mouse can no longer move it: it grows
        // downwards instead, and stops at the bottom of the screen.
        const QScreen* schermo = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
        const QRect area = schermo->availableGeometry();
        const QRect cornice = form.frameGeometry(), prima = form.geometry();
        const int cima = area.top() + (prima.top() - cornice.top());
        const int fondo = area.bottom() - (cornice.bottom() - prima.bottom());
        if (g.top() < cima) g.moveTop(cima);
        if (g.bottom() > fondo) g.setBottom(std::max(fondo, prima.bottom()));
    }
    form.setGeometry(g);
}

int InserisciRigaGriglia(StringGrid& griglia, QWidget& form, int righeMostrate, int righeMassime) {
    const int righe = griglia.RowCount();
    if (righe >= righeMassime + 2) {
        Bip();
        return 0;
    }
    const int passo = PassoRiga(griglia);
    const int necessaria =
        griglia.RowHeight(0) + griglia.BorderWidth() + passo * righe - griglia.height();
    if (std::abs(righeMostrate) + 1 > righe && necessaria > 0) SpostaBordoSuperiore(form, -necessaria);
    if (righeMostrate + 1 == righe) {
        form.setMaximumWidth(QWIDGETSIZE_MAX);
        FissaLarghezza(form, form.width() + ScrollBarWidth(griglia));
    }

    return InserisciRigaVuota(griglia);
}

int InserisciRigaVuota(StringGrid& griglia) {
    // Column 0 keeps its texts where they are: they number positions, not rows.
    const int righe = griglia.RowCount();
    const int corrente = std::max(griglia.Row(), 1);
    const int colonna = std::max(griglia.Col(), 1);
    QStringList intestazioni;
    for (int r = 1; r < righe; ++r) intestazioni << griglia.Cell(0, r);
    griglia.insertRow(corrente - 1);
    griglia.setVerticalHeaderItem(corrente - 1, new QTableWidgetItem);
    for (int r = 1; r < righe; ++r) griglia.SetCell(0, r, intestazioni[r - 1]);
    griglia.SetCell(0, righe, {});
    griglia.SetCurrent(colonna, corrente);
    griglia.EntraNellaRiga(corrente);
    return corrente;
}

int LarghezzaScrollBar(const QWidget& widget) { return ScrollBarWidth(widget); }

int TogliRigaCorrente(StringGrid& griglia) {
    const int righe = griglia.RowCount();
    const int corrente = griglia.Row();
    if (righe <= 2 || corrente < 1 || corrente == righe - 1) {
        Bip();
        return 0;
    }
    const int colonna = std::max(griglia.Col(), 1);
    QStringList intestazioni;
    for (int r = 1; r < righe; ++r) intestazioni << griglia.Cell(0, r);
    griglia.removeRow(corrente - 1);
    // The texts of column 0 stay in place, except that the last row's moves up.
    for (int r = 1; r < righe - 2; ++r) griglia.SetCell(0, r, intestazioni[r - 1]);
    griglia.SetCell(0, righe - 2, intestazioni.back());
    griglia.SetCurrent(colonna, std::min(corrente, righe - 2));
    return corrente;
}

int CancellaRigaGriglia(StringGrid& griglia, QWidget& form, int righeMostrate) {
    const int corrente = TogliRigaCorrente(griglia);
    if (corrente == 0) return 0;
    const int righe = griglia.RowCount();
    if (righe < righeMostrate + 1) {
        const int quarto = Round(PassoRiga(griglia) / 4.0);
        for (int i = 0; i < 4; ++i) SpostaBordoSuperiore(form, quarto);
    }
    if (righeMostrate + 1 == righe) {
        form.setMinimumWidth(0);
        FissaLarghezza(form, form.width() - ScrollBarWidth(griglia));
    }
    return corrente;
}

int CancellaRigaGrigliaLimite(StringGrid& griglia, QWidget& form, int a, int b) {
    const int corrente = TogliRigaCorrente(griglia);
    if (corrente == 0) return 0;
    const int righe = griglia.RowCount();
    if (righe - 1 < a && righe - 2 >= b) SpostaBordoSuperiore(form, PassoRiga(griglia));
    return corrente;
}

}  // namespace suite
