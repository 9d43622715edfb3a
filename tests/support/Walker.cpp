/*
 * Runs the commands of a program's main window one after another and reports what goes wrong as
 * gtest failures. WalkEveryCommand collects the commands and hands them to WalkOne, which triggers
 * one while a Watcher, driven by a timer, finds the windows it opens, has a Checker measure them,
 * saves their picture and closes them. The Checker reads sizes, fonts and style rectangles from
 * live widgets, so a window must be visible and its pending events processed before it is checked.
 * Message boxes of the plain C++ layer are recorded and answered with their default for as long as
 * a command runs. A project changed by a command is put back through the program's own snapshot
 * and restore functions, so that the next command starts from the same state.
 */
#include "tests/support/Walker.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <set>

#include "foundation/Messaggi.h"
#include "foundation/gui/GeneralProcGriglia.h"

namespace suite::test {

namespace {

// The screen every window must fit, and the room a title bar takes above it.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;
// Added to the height of the frame: a frame 770 px high passes (770 + 30 = 800), one of 771 does
// not.
constexpr int kTitleBarHeight = 30;
// A title bar shows the window's icon on the left and its buttons on the
// right; what remains is the room for the caption.
constexpr int kTitleBarReserve = 110;
constexpr int kToolTitleBarReserve = 50;
// A grid must show at least this many rows (or all it has) to be worked in.
constexpr int kGridRowsShown = 3;

// Records the message boxes a command shows instead of showing them.
class MessageRecorder final : public InterfacciaMessaggi {
public:
    // The receiver in place is read before this one takes over, so the destructor can put it back.
    // Recorders may nest as long as they end in the reverse order of their making.
    MessageRecorder() : before_(&Messaggi()) { ImpostaMessaggi(this); }
    ~MessageRecorder() override { ImpostaMessaggi(before_); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;
    void Bip() override {}
    // Answers with the default button, so the command goes on without waiting for a user. The text
    // is copied because the view is not known to outlive the call.
    int Messaggio(IconaMessaggio, std::string_view testo, int, int predefinito, std::string_view) override {
        texts.emplace_back(testo);
        return predefinito;
    }
    std::vector<std::string> texts;

private:
    InterfacciaMessaggi* before_;
};

// The text as shown, without the marks of the shortcut keys. Doubled ampersands are set aside
// first, or the removal would take them too: "Save && E&xit" gives "Save & Exit".
QString Plain(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return t;
}

// Names a widget in a fault by class, object name and text, leaving out what is empty, as in:
// QPushButton okButton "OK".
std::string Describe(const QWidget* w) {
    QString d = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) d += QLatin1Char(' ') + w->objectName();
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
    if (!text.isEmpty()) d += QStringLiteral(" \"") + Plain(text) + QLatin1Char('"');
    return d.toStdString();
}

std::string Size(const QSize& s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

class Checker {
public:
    // Keeps a reference to the tables, not a copy: they must outlive the checker.
    Checker(QWidget* window, const WalkerTables& tables) : window_(window), tables_(tables) {}

    // Measures the window twice: as it opened, going through its tab pages, then squeezed to its
    // minimum size, where only the pages in front are looked at. Sorting brings equal faults
    // together so that unique can drop the repeats. A fault found at the minimum size keeps its
    // prefix and so stays apart from the same one at full size.
    std::vector<std::string> Run() {
        CheckFit();
        CheckCaption();
        Visit(window_, true);
        if (Resizable()) {
            const QSize size = window_->size();
            // A window with no minimum reports 0x0, which expandedTo turns into 1x1, a size it can
            // really be given. A window already at its minimum needs no second pass.
            if (window_->minimumSize().expandedTo(QSize(1, 1)) != size) {
                // The window's minimum may grow as it narrows (rows that
                // wrap): the edge stops where the window system stops it.
                for (int k = 0; k < 3 && window_->size() != window_->minimumSize().expandedTo(QSize(1, 1)); ++k) {
                    window_->resize(window_->minimumSize().expandedTo(QSize(1, 1)));
                    // Lets the layouts settle, since the minimum read by the next turn depends on
                    // them. Three turns at the most, so a minimum that keeps moving cannot hold up
                    // the test.
                    QApplication::processEvents();
                }
                // Names the size really reached, which may differ from the one asked for.
                atMinimum_ = "at its minimum size " + Size(window_->size()) + ": ";
                Visit(window_, false);
                atMinimum_.clear();
                // Gives the window its opening size back, which is also what a picture saved after
                // the check shows.
                window_->resize(size);
                QApplication::processEvents();
            }
        }
        std::sort(faults_.begin(), faults_.end());
        faults_.erase(std::unique(faults_.begin(), faults_.end()), faults_.end());
        return faults_;
    }

private:
    // An entry in the table is a class alone, for every window, or "Window/Class" for one window
    // only: "DialogA/QLabel" leaves out the labels of DialogA. The names are compared exactly, so
    // a subclass with its own meta-object needs its own entry.
    bool Skipped(const QWidget* w) const {
        const std::string cls = w->metaObject()->className();
        return tables_.skippedControls.count(cls) ||
               tables_.skippedControls.count(std::string(window_->metaObject()->className()) + "/" + cls);
    }
    void Fault(const QWidget* w, const std::string& what) { faults_.push_back(atMinimum_ + Describe(w) + ": " + what); }

    bool Resizable() const {
        // A window without a frame has no edge to drag.
        if (window_->windowFlags() & Qt::FramelessWindowHint) return false;
        // Equal limits are what setFixedSize leaves behind.
        if (window_->minimumSize() == window_->maximumSize()) return false;
        if (window_->windowFlags() & Qt::MSWindowsFixedSizeDialogHint) return false;
        // With this constraint the layout holds the window at its size hint, whatever the limits
        // said before.
        if (window_->layout() && window_->layout()->sizeConstraint() == QLayout::SetFixedSize) return false;
        return true;
    }

    void CheckFit() {
        const QSize s = window_->frameGeometry().size();
        if (s.width() > kScreenWidth || s.height() + kTitleBarHeight > kScreenHeight)
            faults_.push_back("the window (" + Size(s) + ") does not fit a 1280x800 screen");
    }

    void CheckCaption() {
        const QString title = window_->windowTitle().trimmed();
        if (title.isEmpty()) return;
        // A tool window's title bar has no icon and only the close button.
        const int reserve = window_->windowType() == Qt::Tool ? kToolTitleBarReserve : kTitleBarReserve;
        // Measured in the application's font. A caption 200 px wide needs a window of 310 px, or
        // of 250 px if it is a tool window.
        const int need = QFontMetrics(QApplication::font()).horizontalAdvance(title) + reserve;
        if (need > window_->width())
            faults_.push_back("the caption \"" + title.toStdString() + "\" needs " + std::to_string(need) +
                              " px of title bar, the window is " + std::to_string(window_->width()));
    }

    // Widgets whose children are their own business (a spin box's line edit,
    // a scroll area's viewport) are checked as one control.
    static bool Leaf(const QWidget* w) {
        return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
               qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
               qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QTabBar*>(w) ||
               qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
               qobject_cast<const QProgressBar*>(w) || qobject_cast<const QMenuBar*>(w) ||
               qobject_cast<const QHeaderView*>(w);
    }

    // Qt gives names starting with "qt_" to helper widgets it makes for itself. They and the
    // splitter handles are not controls laid out by the program.
    static bool Internal(const QWidget* w) {
        return w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QSplitterHandle*>(w);
    }

    // A childless plain frame is drawn as a bevel around the controls beside
    // it; a picture stretched over an area (a page's edge, its shadow) is
    // artwork that the controls may lie on.
    static bool Decoration(const QWidget* w) {
        if (const auto* l = qobject_cast<const QLabel*>(w); l && l->hasScaledContents() && l->text().isEmpty())
            return true;
        const auto* f = qobject_cast<const QFrame*>(w);
        // The exact class is asked for because labels, scroll areas and stacked widgets are frames
        // as well, and must not pass for decoration.
        if (!f || std::string(w->metaObject()->className()) != "QFrame") return false;
        if (f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine) return true;
        for (QObject* c : w->children())
            if (c->isWidgetType()) return false;
        return true;
    }

    // A picture or a textless label under controls that lie wholly on it is
    // their background; one that only partly overlaps a control covers it.
    static bool Backdrop(const QWidget* back, const QWidget* front) {
        // The test has a direction, so the caller tries the pair both ways round. A picture at 0,0
        // of 200x100 is the backdrop of a button at 10,10 of 50x20; with the button at 180,10 it
        // is not, as 30 px stick out.
        const auto* l = qobject_cast<const QLabel*>(back);
        if (!l || !(l->text().isEmpty() || !l->pixmap().isNull())) return false;
        return back->geometry().contains(front->geometry());
    }

    // The direct children that take up room on the widget. Dialogs parented to it are windows of
    // their own and stay out. A child on a page not in front is not visible, so the page must be
    // brought forward before its children are asked for.
    static std::vector<QWidget*> ShownChildren(const QWidget* w) {
        std::vector<QWidget*> out;
        for (QObject* o : w->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (!c || c->isWindow() || Internal(c) || !c->isVisible()) continue;
            if (c->width() <= 0 || c->height() <= 0) continue;
            out.push_back(c);
        }
        return out;
    }

    // Decoration alone does not fill a page, unless it draws a frame: a bevel or a line counts as
    // content, a stretched picture without a frame does not. The cast cannot give null, because
    // what Decoration accepts is a label or a frame, and a label is a frame too.
    static bool HasContent(const QWidget* w) {
        for (QWidget* c : ShownChildren(w))
            if (!Decoration(c) || qobject_cast<const QFrame*>(c)->frameShape() != QFrame::NoFrame) return true;
        return false;
    }

    // Walks down the tree of widgets, checking the text of each before its children. With pages
    // true the enabled tabs are opened in turn, with false only the current one is visited.
    // Skipping a widget skips all that lies under it.
    void Visit(QWidget* w, bool pages) {
        if (!w->isVisible()) return;
        if (Skipped(w)) return;
        CheckText(w);
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            VisitTabs(tabs, pages);
            return;
        }
        // Must come before Leaf, which would stop at any scroll area. The content may rightly be
        // larger than the area, so it is visited by itself and never measured against the
        // viewport.
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            if (area->widget()) Visit(area->widget(), pages);
            return;
        }
        if (auto* stack = qobject_cast<QStackedWidget*>(w)) {
            if (QWidget* page = stack->currentWidget()) {
                if (!HasContent(page) && !Skipped(page)) Fault(page, "the page shown is empty");
                Visit(page, pages);
            }
            return;
        }
        if (Leaf(w)) return;
        if (auto* g = qobject_cast<QGroupBox*>(w); g && !HasContent(g)) Fault(w, "the group box is empty");
        const std::vector<QWidget*> children = ShownChildren(w);
        // Siblings are compared here, one level at a time; controls under different parents are
        // not compared with each other.
        CheckPlacement(w, children);
        for (QWidget* c : children) Visit(c, pages);
    }

    void VisitTabs(QTabWidget* tabs, bool pages) {
        const int current = tabs->currentIndex();
        CheckTabBar(tabs->tabBar());
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i)) continue;
            // The current page is visited even when its tab is disabled, since it is on show all
            // the same. Other pages need the full pass and an enabled tab.
            if (i != current && (!pages || !tabs->isTabEnabled(i))) continue;
            // The page has to be in front and laid out before it is looked at: the children of a
            // hidden page are not visible and it would pass for empty.
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            QWidget* page = tabs->widget(i);
            const std::string name = "page \"" + Plain(tabs->tabText(i)).toStdString() + "\"";
            if (!HasContent(page) && !Skipped(page)) Fault(tabs, name + " is empty");
            Visit(page, pages);
        }
        // Going through the pages must not leave another one selected for the passes and pictures
        // that follow.
        tabs->setCurrentIndex(current);
        QApplication::processEvents();
    }

    void CheckTabBar(QTabBar* bar) {
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i)) continue;
            const QRect r = bar->tabRect(i);
            const int need = bar->fontMetrics().horizontalAdvance(Plain(bar->tabText(i)));
            // QRect::right() is the last pixel inside: in a bar 100 px wide a tab ending at 99
            // fits and one ending at 100 does not. Tabs that can be reached only by scrolling the
            // bar are therefore reported too.
            if (r.width() < need || r.right() >= bar->width())
                Fault(bar, "tab \"" + Plain(bar->tabText(i)).toStdString() + "\" is cut");
        }
    }

    // Compares the children with the parent's rectangle and then with one another, each pair once
    // since j starts after i.
    void CheckPlacement(QWidget* parent, const std::vector<QWidget*>& children) {
        const QRect inside = parent->rect();
        for (std::size_t i = 0; i < children.size(); ++i) {
            QWidget* a = children[i];
            // A main window places its bars, docks and central widget itself, so its direct
            // children are not held to its rectangle.
            if (parent != window_ || !qobject_cast<QMainWindow*>(window_)) {
                // Wholly outside is a control put out of sight on purpose (a focus keeper);
                // a film strip (property "filmStrip") shows one frame at a time through
                // its parent and is taller than it by design.
                if (inside.intersects(a->geometry()) && !inside.contains(a->geometry()) &&
                    !a->property("filmStrip").toBool())
                    Fault(a, "lies partly outside " + Describe(parent) + " (" + Size(parent->size()) + ")");
            }
            // Comes after the test of the parent's edge: decoration may share its place with
            // controls but still has to stay inside the parent.
            if (Decoration(a) || Skipped(a)) continue;
            for (std::size_t j = i + 1; j < children.size(); ++j) {
                QWidget* b = children[j];
                if (Decoration(b) || Skipped(b)) continue;
                if (Backdrop(a, b) || Backdrop(b, a)) continue;
                const QRect both = a->geometry() & b->geometry();
                // Neighbours may share a border one pixel thick. A control over columns 0 to 99
                // and one starting at 99 overlap by 1 and pass; one starting at 98 overlaps by 2
                // and is reported if the rows overlap by more than 1 as well.
                if (both.width() > 1 && both.height() > 1) Fault(a, "covers " + Describe(b) + " or is covered by it");
            }
        }
    }

    void CheckText(QWidget* w) {
        if (auto* l = qobject_cast<QLabel*>(w)) return CheckLabel(l);
        if (auto* g = qobject_cast<QGroupBox*>(w)) return CheckGroupTitle(g);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return CheckButton(b);
        // A StringGrid is a QTableView too, so it must be recognised first, or its own wrapped
        // titles would be measured as plain header texts.
        if (auto* grid = qobject_cast<StringGrid*>(w)) {
            CheckGridRows(grid);
            return CheckGridTitles(grid);
        }
        if (auto* t = qobject_cast<QTableView*>(w)) {
            CheckGridRows(t);
            return CheckHeader(t->horizontalHeader());
        }
        if (auto* t = qobject_cast<QTreeView*>(w)) return CheckHeader(t->header());
    }

    // The widest line by the height of them all, the last line counted without the gap below it:
    // three lines with a spacing of 16 and a height of 15 need 2 * 16 + 15 = 47 px. An empty text
    // still counts as one line.
    static QSize TextSize(const QFontMetrics& fm, const QString& text) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        int width = 0;
        for (const QString& line : lines) width = std::max(width, fm.horizontalAdvance(line));
        return {width, fm.lineSpacing() * (static_cast<int>(lines.size()) - 1) + fm.height()};
    }

    // Glyphs keep inside the rectangle when it is at least the font's ascent
    // plus descent less the leading Qt counts twice in small sizes.
    static bool TallEnough(const QFontMetrics& fm, int need, int available) {
        // At least one pixel is forgiven: with no leading, a text 15 px high passes in 14 px and
        // fails in 13.
        return need - std::max(1, fm.leading()) <= available;
    }

    // Plain text on fixed lines is measured with the font's metrics; wrapped or rich text is laid
    // out in a document, because its size depends on the line breaks and the markup.
    void CheckLabel(QLabel* l) {
        if (l->text().isEmpty() || !l->pixmap().isNull()) return;
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const QFontMetrics fm = l->fontMetrics();
        const bool rich = l->textFormat() == Qt::RichText ||
                          (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        if (l->wordWrap() || rich) {
            // Wrapped or rich text: the height it takes at the label's width.
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            // A document has a margin of its own by default, which would be counted on top of the
            // label's.
            doc.setDocumentMargin(0);
            if (rich) doc.setHtml(l->text());
            else doc.setPlainText(l->text());
            if (!l->wordWrap()) {
                // Without wrapping the width alone is judged here. One pixel is allowed for the
                // rounding of the document's fractional width.
                if (doc.idealWidth() > room.width() + 1) Fault(l, "text cut: needs " + std::to_string(int(doc.idealWidth())) + " px, has " + std::to_string(room.width()));
                return;
            }
            doc.setTextWidth(room.width());
            if (doc.size().height() > room.height() + fm.leading() + 1)
                Fault(l, "wrapped text cut: needs " + std::to_string(int(doc.size().height())) + " px high, has " + std::to_string(room.height()));
            return;
        }
        // A label takes an ampersand as a shortcut mark only when it has a buddy; otherwise it is
        // drawn and has to be counted.
        const QString text = l->buddy() ? Plain(l->text()) : l->text();
        const QSize need = TextSize(fm, text);
        int width = room.width();
        // The indent takes room from the text. A negative one means that QLabel chooses: nothing
        // without a frame, half the width of an "x" with one.
        if (l->indent() > 0) width -= l->indent();
        else if (l->indent() < 0 && l->frameWidth() > 0) width -= fm.horizontalAdvance(QLatin1Char('x')) / 2;
        if (need.width() > width)
            Fault(l, "text cut: needs " + std::to_string(need.width()) + " px, has " + std::to_string(width));
        else if (!TallEnough(fm, need.height(), room.height()))
            Fault(l, "text cut: needs " + std::to_string(need.height()) + " px high, has " + std::to_string(room.height()));
    }

    // Asks the style how much room the button leaves to its contents, since the frame, the check
    // mark or the radio mark take a part that differs from style to style. Other kinds of button,
    // such as tool buttons, are left unmeasured.
    void CheckButton(QAbstractButton* b) {
        if (b->text().isEmpty()) return;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        QStyle::SubElement contents;
        if (qobject_cast<QCheckBox*>(b)) contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(b)) contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<QPushButton*>(b)) contents = QStyle::SE_PushButtonContents;
        else return;
        const QRect room = b->style()->subElementRect(contents, &opt, b);
        const QFontMetrics fm = b->fontMetrics();
        QSize need = TextSize(fm, Plain(b->text()));
        // The icon stands beside the text with a gap of 4 px: a text of 50 px with an icon of 16
        // needs 70.
        if (!b->icon().isNull()) need.rwidth() += b->iconSize().width() + 4;
        // The width is held to the contents rectangle, the height further down to the whole
        // button.
        if (need.width() > room.width())
            Fault(b, "text cut: needs " + std::to_string(need.width()) + " px, has " + std::to_string(room.width()));
        else if (!TallEnough(fm, need.height(), b->height()))
            Fault(b, "text cut: needs " + std::to_string(need.height()) + " px high, has " + std::to_string(b->height()));
    }

    void CheckGroupTitle(QGroupBox* g) {
        if (g->title().isEmpty()) return;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = g->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
        // The style places the title by its alignment and by the check box, if there is one, so a
        // title narrower than the box can still run past an edge. Both are tested.
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        const int need = g->fontMetrics().horizontalAdvance(Plain(g->title()).trimmed());
        if (need > g->width() || label.left() < 0 || label.right() >= g->width())
            Fault(g, "title cut: needs " + std::to_string(need) + " px, the box is " + std::to_string(g->width()));
    }

    void CheckHeader(QHeaderView* h) {
        if (!h || !h->isVisible() || !h->model() || Skipped(h)) return;
        const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int s = 0; s < h->count(); ++s) {
            // Hidden or zero-width columns show no title to cut.
            if (h->isSectionHidden(s) || h->sectionSize(s) <= 0) continue;
            const QString text = h->model()->headerData(s, h->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty()) continue;
            QFont font = h->font();
            // The model may give a column a font of its own, a bold one for instance, which needs
            // more room than the header's.
            const QVariant f = h->model()->headerData(s, h->orientation(), Qt::FontRole);
            if (f.canConvert<QFont>()) font = f.value<QFont>();
            const QFontMetrics fm(font);
            const QSize need = TextSize(fm, text);
            // The margin lies on both sides: a title of 60 px with a margin of 3 needs a column of
            // 66.
            if (need.width() + 2 * margin > h->sectionSize(s) ||
                !TallEnough(fm, need.height(), h->height() - 2))
                Fault(h, "column header \"" + text.toStdString() + "\" is cut (column " +
                             std::to_string(h->sectionSize(s)) + " px wide, header " + std::to_string(h->height()) +
                             " px high)");
        }
    }

    // The grids draw their titles wrapped into the title row themselves (a
    // word longer than the column is broken): each piece must fit its column
    // and the pieces the row.
    void CheckGridTitles(StringGrid* grid) {
        if (grid->OnDrawHeader && !Skipped(grid)) return;
        QHeaderView* h = grid->horizontalHeader();
        if (!h->isVisible()) return;
        const QFontMetrics fm(grid->FontIntestazione);
        // Intestazione is read from 1 while the sections of the header count from 0, so title c
        // stands over section c - 1. The size is tested too, as there may be fewer titles than
        // columns.
        for (int c = 1; c < grid->ColCount() && c < static_cast<int>(grid->Intestazione.size()); ++c) {
            const IntestazioneColonna& t = grid->Intestazione[static_cast<std::size_t>(c)];
            const int width = h->sectionSize(c - 1);
            if (t.Titolo.trimmed().isEmpty() || width <= 0 || h->isSectionHidden(c - 1)) continue;
            // Keeps the reads of Interruzioni below within indexes 1 to 22, whatever the title
            // says.
            const int n = std::clamp(t.Righe, 1, 22);
            const int length = static_cast<int>(t.Titolo.size());
            bool cut = n * fm.height() > h->height() + fm.leading();
            for (int k = 1; k <= n && !cut; ++k) {
                // A break is the position, counted from 1, where a piece starts, and the piece
                // ends before the next break. "Peso totale" with breaks 1 and 6 gives "Peso " and
                // "totale", the last piece running to the end. The clamps keep breaks out of order
                // from giving a negative length; such a piece is just empty.
                const int from = std::clamp(t.Interruzioni[static_cast<std::size_t>(k)], 1, length + 1);
                const int to = k < n ? std::clamp(t.Interruzioni[static_cast<std::size_t>(k + 1)], from, length + 1)
                                     : length + 1;
                const QString piece = t.Titolo.mid(from - 1, to - from);
                if (fm.horizontalAdvance(piece.trimmed()) > width) cut = true;
            }
            if (cut)
                Fault(grid, "column title \"" + t.Titolo.toStdString() + "\" is cut (column " + std::to_string(width) +
                                " px wide, title row " + std::to_string(h->height()) + " px high)");
        }
    }

    void CheckGridRows(QTableView* t) {
        if (Skipped(t) || !t->model()) return;
        const int rows = t->model()->rowCount();
        if (rows <= 1) return;
        const int row = t->verticalHeader()->defaultSectionSize();
        // A grid of 2 rows must show both, one of 50 must show 3: with rows of 20 px that takes a
        // viewport 60 px high. The default row height stands for all rows.
        const int shown = std::min(rows, kGridRowsShown);
        if (t->viewport()->height() < shown * row)
            Fault(t, "the grid shows less than " + std::to_string(shown) + " rows (" +
                         std::to_string(t->viewport()->height()) + " px for rows of " + std::to_string(row) + ")");
    }

    QWidget* window_;
    const WalkerTables& tables_;
    std::vector<std::string> faults_;
    std::string atMinimum_;
};

// Esc first, then the Cancel button; a main window closes as its title bar's button closes it.
bool Close(QWidget* w) {
    // A window may delete itself as it closes. The guarded pointer then turns null, and w must not
    // be touched again before p has been looked at.
    QPointer<QWidget> p(w);
    QTest::keyClick(w, Qt::Key_Escape);
    QApplication::processEvents();
    if (!p || !p->isVisible()) return true;
    // A dialog has to go by Esc or by one of its buttons, so close() is not tried on it.
    if (!qobject_cast<QDialog*>(w)) {
        w->close();
        QApplication::processEvents();
        if (!p || !p->isVisible()) return true;
    }
    static const QStringList cancel{QStringLiteral("Annulla"), QStringLiteral("Cancel"), QStringLiteral("Chiudi"),
                                    QStringLiteral("Close"), QStringLiteral("Esci")};
    // The list of buttons is used only while the window lives: after each click the function
    // returns if the window has gone, before the next button is read.
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (!b->isVisible() || !b->isEnabled() || !cancel.contains(Plain(b->text()).trimmed())) continue;
        b->click();
        QApplication::processEvents();
        if (!p || !p->isVisible()) return true;
    }
    return false;
}

// Goes from the mildest way to the strongest: a dialog may override reject() and a window may
// refuse close(), but hide() asks nobody. Without this a window left open would stay in the way of
// the next commands.
void ForceClose(QWidget* w) {
    QPointer<QWidget> p(w);
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    if (p && p->isVisible()) p->close();
    if (p && p->isVisible()) p->hide();
    QApplication::processEvents();
}

// Menus, popups and tooltips come and go by themselves and are not windows a command is meant to
// open.
bool Ignored(const QWidget* w) {
    const Qt::WindowType type = w->windowType();
    return type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop || qobject_cast<const QMenu*>(w);
}

QSet<QWidget*> ShownWindows() {
    QSet<QWidget*> s;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !Ignored(w)) s.insert(w);
    return s;
}

}  // namespace

namespace {

void Grab(QWidget* w, const std::string& program, const std::string& label) { SaveGrab(w, program, label); }

// Qt's own dialogs (file choosers, the printer dialog) are closed unchecked:
// their layout is Qt's, and the tables need not list them.
bool QtOwn(const std::string& cls) { return cls.size() > 1 && cls[0] == 'Q' && cls.find("::") == std::string::npos; }
// Judged by the name of the class: "QFileDialog" is Qt's, "suite::QualcheDialogo" is not because
// of its namespace. A bare QDialog filled in by the program counts as Qt's as well.
bool QtOwn(const QWidget* w) { return QtOwn(w->metaObject()->className()); }

// Checks and closes the windows of one command; returns the classes it met.
class Watcher {
public:
    // Must be made before the command is triggered, with the windows shown until then. A modal
    // dialog keeps the trigger from returning until it closes, and the timer still ticks inside
    // the dialog's own event loop: that is how the dialog gets checked and closed.
    Watcher(const WalkerTables& tables, std::string program, std::string action, QSet<QWidget*> before)
        : tables_(tables), program_(std::move(program)), action_(std::move(action)), before_(std::move(before)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Scan(); });
        timer_.start();
    }
    void Scan() {
        // Handling a window processes events, which may fire the timer again. The nested call
        // returns at once, so one window is finished before another is begun.
        if (busy_) return;
        busy_ = true;
        for (QWidget* w : ShownWindows()) {
            if (before_.contains(w) || handled_.contains(w)) continue;
            // Marked before it is handled, so a window that remains visible is not taken up again
            // by the next scan.
            handled_.insert(w);
            Handle(w);
        }
        busy_ = false;
    }
    void Stop() { timer_.stop(); }
    // Every class met, Qt's own included, in the order of handling; WalkOne filters it.
    std::vector<std::string> classes;

private:
    void Handle(QWidget* w) {
        const std::string cls = w->metaObject()->className();
        classes.push_back(cls);
        const std::string where = program_ + " " + action_ + " → " + cls;
        // The layer's messages go to the recorder, so a real QMessageBox here was shown past it.
        // That is a failure in itself and its layout is not checked.
        if (qobject_cast<QMessageBox*>(w)) {
            ADD_FAILURE() << where << ": a message box \"" << static_cast<QMessageBox*>(w)->text().toStdString()
                          << "\" is left open";
            ForceClose(w);
            return;
        }
        if (!QtOwn(w)) {
            // Lets the window finish its first layout and painting before it is measured.
            QApplication::processEvents();
            for (const std::string& f : CheckWindow(w, tables_)) ADD_FAILURE() << where << ": " << f;
            Grab(w, program_, action_ + "-" + cls);
        }
        // Esc or Cancel must be enough for the program's own windows. Either way the window is
        // gone afterwards, so the blocked trigger can return.
        if (!Close(w)) {
            if (!QtOwn(w)) ADD_FAILURE() << where << ": neither Esc nor Cancel closes it";
            ForceClose(w);
        }
    }

    const WalkerTables& tables_;
    std::string program_, action_;
    QSet<QWidget*> before_, handled_;
    QTimer timer_;
    bool busy_ = false;
};

// The name the tables know a command by: its object name, or its text.
std::string CommandName(const QAction* a) {
    // The object name wins because it does not change with the wording. Without one, "&Open..."
    // becomes "Open"; the second trim is for a blank before the dots.
    if (!a->objectName().isEmpty()) return a->objectName().toStdString();
    QString t = Plain(a->text()).trimmed();
    if (t.endsWith(QLatin1String("..."))) t.chop(3);
    return t.trimmed().toStdString();
}

// Every command a user can reach: the actions of the window that are shown in
// a menu (the menu bar's or a popup's), a toolbar, or on a control of their own.
std::vector<QAction*> Commands(QWidget* window) {
    std::vector<QAction*> out;
    QSet<QAction*> seen;
    for (QAction* a : window->findChildren<QAction*>()) {
        // An action that only opens a submenu is no command, and one without a name could not be
        // looked up in the tables.
        if (a->menu() || a->isSeparator() || CommandName(a).empty() || seen.contains(a)) continue;
        bool reachable = false;
        for (QObject* o : a->associatedObjects()) {
            // A menu counts even while closed, when it is not visible; any other widget must be on
            // show to offer its action.
            auto* m = qobject_cast<QMenu*>(o);
            if (m) reachable = true;
            else if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible()) reachable = true;
        }
        if (!reachable) continue;
        seen.insert(a);
        out.push_back(a);
    }
    return out;
}

// Menus made visible or enabled as they open (aboutToShow) say so when shown.
void PrepareMenus(QWidget* window) {
    // Sends the signal without opening the menu, so that the slots that refresh its actions run
    // and nothing pops up.
    for (QMenu* m : window->findChildren<QMenu*>()) emit m->aboutToShow();
}

}  // namespace

std::vector<std::string> CheckWindow(QWidget* window, const WalkerTables& tables) {
    if (tables.skippedWindows.count(window->metaObject()->className())) return {};
    return Checker(window, tables).Run();
}

void CheckAndClose(QWidget* window, const WalkerTables& tables, const std::string& label) {
    QApplication::processEvents();
    // Copied now, because the window may be deleted by the time a failure to close it is reported.
    const std::string cls = window->metaObject()->className();
    for (const std::string& f : CheckWindow(window, tables)) ADD_FAILURE() << label << " → " << cls << ": " << f;
    Grab(window, label, cls);
    if (!Close(window)) {
        ADD_FAILURE() << label << " → " << cls << ": neither Esc nor Cancel closes it";
        ForceClose(window);
    }
}

namespace {

// Triggers one command and judges it by four things: the windows it opened, the messages it gave,
// the change it left in the project and the boxes still open. An exception is reported as a
// failure, so the remaining commands still get their turn.
void WalkOne(const WalkerProgram& program, const WalkerTables& tables, const std::string& name,
             const std::function<void()>& trigger) {
        // Without a snapshot function both texts stay empty, and a change of the project is
        // neither noticed nor undone.
        const std::string before = program.snapshot ? program.snapshot() : std::string();
        MessageRecorder messages;
        // The recorder and the watcher must both be in place before the trigger; the watcher is
        // told which windows were there already.
        Watcher watcher(tables, program.name, name, ShownWindows());
        try {
            trigger();
        } catch (const std::exception& e) {
            ADD_FAILURE() << program.name << " " << name << ": throws " << e.what();
        } catch (...) {
            ADD_FAILURE() << program.name << " " << name << ": throws";
        }
        // Windows shown without a loop of their own, or a moment later.
        for (int k = 0; k < 3; ++k) {
            QApplication::processEvents();
            watcher.Scan();
        }
        watcher.Stop();

        // A command in the table must open the window named there, and others beside it are
        // accepted. A command not in the table must open none of the program's own.
        const auto listed = tables.opens.find(name);
        std::vector<std::string> ours;
        for (const std::string& c : watcher.classes)
            if (!QtOwn(c)) ours.push_back(c);
        if (listed == tables.opens.end()) {
            for (const std::string& c : ours)
                ADD_FAILURE() << program.name << " " << name << " opens " << c << ", which the table of windows lacks";
        } else if (std::find(ours.begin(), ours.end(), listed->second) == ours.end()) {
            ADD_FAILURE() << program.name << " " << name << " should open " << listed->second << " but opened "
                          << (ours.empty() ? std::string("nothing") : ours.front());
        }

        if (!messages.texts.empty() && !tables.messagesExpected.count(name)) {
            std::string all;
            for (const std::string& t : messages.texts) all += " \"" + t + "\"";
            ADD_FAILURE() << program.name << " " << name << " shows messages on the sample project:" << all;
        }
        const std::string after = program.snapshot ? program.snapshot() : std::string();
        if (after != before) {
            // A window closed with Esc or Cancel should leave the project as it was, unless the
            // table says the command acts at once. A command that opens no window may change it
            // freely.
            if (!ours.empty() && !tables.actsAtOnce.count(name))
                ADD_FAILURE() << program.name << " " << name << ": closing " << ours.front()
                              << " with Esc or Cancel changed the project";
            // Done for an expected change too, or the next command would run on a project altered
            // by this one.
            if (program.restore) program.restore();
        }
        for (QWidget* w : ShownWindows())
            if (qobject_cast<QMessageBox*>(w)) {
                ADD_FAILURE() << program.name << " " << name << ": a message box is left open";
                ForceClose(w);
            }
}

}  // namespace

void WalkEveryCommand(const WalkerProgram& program, const WalkerTables& tables) {
    // Leaves the function at once when it fails, since all that follows needs a window on show.
    ASSERT_TRUE(program.window && program.window->isVisible());
    for (const std::string& f : CheckWindow(program.window, tables))
        ADD_FAILURE() << program.name << " main window: " << f;
    Grab(program.window, program.name, "main-window");
    // Comes before the commands are collected, so that menus filled in as they open already hold
    // their actions.
    PrepareMenus(program.window);
    const std::vector<QAction*> commands = Commands(program.window);
    std::set<std::string> names;
    for (QAction* a : commands) names.insert(CommandName(a));
    for (const auto& b : program.buttons) names.insert(b.first);
    // Catches entries left in the table for a command that was renamed or taken away, which would
    // otherwise never be looked up.
    for (const auto& [name, cls] : tables.opens)
        EXPECT_TRUE(names.count(name))
            << program.name << ": the table names " << name << " (" << cls << "), which no menu offers";

    for (QAction* a : commands) {
        const std::string name = CommandName(a);
        if (tables.notTriggered.count(name)) continue;
        // Repeated for each command, as the ones before it may have changed what is enabled.
        PrepareMenus(program.window);
        // A disabled menu command is passed over quietly, while a button named by the program must
        // be ready to press and is reported below if it is not.
        if (!a->isEnabled() || !a->isVisible()) continue;
        WalkOne(program, tables, name, [a] { a->trigger(); });
    }
    for (const auto& [name, button] : program.buttons) {
        if (!button->isVisible() || !button->isEnabled()) {
            ADD_FAILURE() << program.name << " " << name << ": the button cannot be pressed on the sample";
            continue;
        }
        // The button is copied into a variable of the lambda's own, because a structured binding
        // cannot be captured by name before C++20.
        WalkOne(program, tables, name, [b = button] { b->click(); });
    }
}

}  // namespace suite::test
