/*
 * Builds and runs a report preview: a chapter tree and a read-only text side by side in a
 * splitter, with menus to print, copy, delete and fold. Loading puts the text in first, then
 * rebuilds the tree and selects the remembered chapter again; that selection runs the same handler
 * as a user's click, which looks the title up in the text and scrolls to it. The shared flag
 * GestoriAttivi mutes this handler while code changes the tree, so the remembered index is not
 * lost. The panel width goes through PanelWidth and SetPanelWidth, which hold a value back until
 * the window is first shown. Printing works on a copy of the text on screen.
 */
#include "foundation/gui/Bozza.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QAbstractTextDocumentLayout>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/gui/GuardedCommand.h"
#include "foundation/gui/RtfReader.h"
#include "foundation/gui/StampaPronta.h"
#include "foundation/gui/TestoQt.h"

namespace suite {

// The entries fill TestiBozza by position, so their order must stay that of its fields: Nascondi
// comes before Mostra, even where the numbers run the other way.
const TestiBozza TestiBozzaKolv = {
    "0078&Stampa", "0079&Stampa tutto il testo", "0080&Copia", "0081&Copia tutto il testo",
    "0082Copia Selezione", "0083&Indice", "0084&Espanso", "0085&Raccolto", "0086Copia",
    "0087Cancella", "0089Nascondi", "0088Mostra"};
const TestiBozza TestiBozzaDorvan = {
    "0074&Stampa", "0075&Stampa tutto il testo", "0076&Copia", "0077&Copia tutto il testo",
    "0078Copia Selezione", "0079&Indice", "0080&Espanso", "0081&Raccolto", "0082Copia",
    "0083Cancella", "0085Nascondi", "0084Mostra"};
const TestiBozza TestiBozzaWolb = {
    "0000&Stampa", "0000&Stampa tutto il testo", "0000&Copia", "0000&Copia tutto il testo",
    "0000Copia Selezione", "0000&Indice", "0000&Espanso", "0000&Raccolto", "0000Copia",
    "0000Cancella", "0000Nascondi", "0000Mostra"};

// Keeps a reference to `testi`, which must outlive the window. The menus are made with empty
// texts; FormCreate puts them in and therefore runs last, when all the widgets exist.
TfrmBozza::TfrmBozza(const TestiBozza& testi, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      testi_(testi) {
    resize(483, 435);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName("Splitter1");
    Splitter1->setChildrenCollapsible(true);
    Panel1 = new QWidget(Splitter1);
    Panel1->setObjectName("Panel1");
    auto* layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    TreeView1 = new QTreeWidget(Panel1);
    TreeView1->setObjectName("TreeView1");
    layout->addWidget(TreeView1);
    RichEdit1 = new QTextEdit(Splitter1);
    RichEdit1->setObjectName("RichEdit1");
    // The tree panel must stay the first widget of the splitter: PanelWidth and SetPanelWidth take
    // entry 0 of its sizes as the panel. With the stretch factors 0 and 1, a wider window gives
    // the extra room to the text.
    Splitter1->addWidget(Panel1);
    Splitter1->addWidget(RichEdit1);
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({145, 483 - 145});
    setCentralWidget(Splitter1);

    auto* menu = menuBar();
    Stampa1 = menu->addMenu(QString());
    Stampatesto1 = Stampa1->addAction(QString());
    Copia1 = menu->addMenu(QString());
    Copiatesto1 = Copia1->addAction(QString());
    Copiaselezione1 = Copia1->addAction(QString());
    Indice1 = menu->addMenu(QString());
    Espandi1 = Indice1->addAction(QString());
    Chiudi1 = Indice1->addAction(QString());
    Nascondi1 = Indice1->addAction(QStringLiteral("Nascondi"));
    PopupMenu1 = new QMenu(this);
    Copia2 = PopupMenu1->addAction(QString());
    Cancella1 = PopupMenu1->addAction(QString());
    Copia2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Cancella1->setShortcut(QKeySequence(Qt::Key_Delete));
    for (QAction* a : {Copia2, Cancella1}) {
        // Together with addAction on RichEdit1, this makes Ctrl+C and Del act only while the text
        // has the focus, so Del pressed in the tree deletes nothing.
        a->setShortcutContext(Qt::WidgetShortcut);
        RichEdit1->addAction(a);
    }

    suite::ConnectCommand(Stampatesto1, this, &TfrmBozza::Stampatesto1Click);
    connect(Copia1, &QMenu::aboutToShow, this, &TfrmBozza::Copia1Click);
    suite::ConnectCommand(Copiatesto1, this, &TfrmBozza::Copiatesto1Click);
    suite::ConnectCommand(Copiaselezione1, this, &TfrmBozza::Copiaselezione1Click);
    suite::ConnectCommand(Copia2, this, &TfrmBozza::Copiaselezione1Click);
    suite::ConnectCommand(Cancella1, this, &TfrmBozza::Cancella1Click);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TfrmBozza::PopupMenu1Popup);
    // The shortcuts of the pop-up menu work without opening it, so its items
    // follow the selection as well.
    connect(RichEdit1, &QTextEdit::selectionChanged, this, &TfrmBozza::PopupMenu1Popup);
    connect(Indice1, &QMenu::aboutToShow, this, &TfrmBozza::Indice1Click);
    suite::ConnectCommand(Espandi1, this, &TfrmBozza::Espandi1Click);
    suite::ConnectCommand(Chiudi1, this, &TfrmBozza::Chiudi1Click);
    suite::ConnectCommand(Nascondi1, this, &TfrmBozza::Nascondi1Click);
    connect(TreeView1, &QTreeWidget::itemSelectionChanged, this, &TfrmBozza::TreeView1Change);
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area such as QTextEdit reports this position in viewport coordinates, so it is the
    // viewport that maps it to the screen.
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(RichEdit1->viewport()->mapToGlobal(p)); });

    FormCreate();
}

void TfrmBozza::FormCreate() {
    setWindowTitle(" " + QString::fromStdString(Impostazioni().TitoloApplicazione));
    Stampa1->setTitle(T(testi_.Stampa));
    Stampatesto1->setText(T(testi_.StampaTesto));
    Copia1->setTitle(T(testi_.Copia));
    Copiatesto1->setText(T(testi_.CopiaTesto));
    Copiaselezione1->setText(T(testi_.CopiaSelezione));
    Indice1->setTitle(T(testi_.Indice));
    Espandi1->setText(T(testi_.Espandi));
    Chiudi1->setText(T(testi_.Chiudi));
    Copia2->setText(T(testi_.CopiaPopup));
    Cancella1->setText(T(testi_.Cancella));

    RichEdit1->clear();
    RichEdit1->setReadOnly(true);
    RichEdit1->setFont(QFont(QStringLiteral("Courier New"), 8));
    RichEdit1->document()->setDefaultFont(RichEdit1->font());
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    TreeView1->setHeaderHidden(true);
    TreeView1->setIndentation(19);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView1->setMouseTracking(true);  // hot tracking
    TreeView1->setAttribute(Qt::WA_Hover);
    // The chosen chapter stays marked while the reader works in the text.
    QPalette tavolozza = TreeView1->palette();
    tavolozza.setColor(QPalette::Inactive, QPalette::Highlight, tavolozza.color(QPalette::Active, QPalette::Highlight));
    tavolozza.setColor(QPalette::Inactive, QPalette::HighlightedText,
                       tavolozza.color(QPalette::Active, QPalette::HighlightedText));
    TreeView1->setPalette(tavolozza);
    TreeView1->clearSelection();
}

// A null result is not remembered: as long as no printer could be made, each call tries again.
QPrinter* TfrmBozza::Stampante() {
    if (!stampante_) stampante_ = platform::NuovaStampante();
    return stampante_.get();
}

// A width still waiting for the first showing wins over the splitter's sizes, so a caller reads
// back what it has just set.
int TfrmBozza::PanelWidth() const {
    if (larghezzaAttesa_ >= 0) return larghezzaAttesa_;
    QList<int> misure = Splitter1->sizes();
    return misure.isEmpty() ? 0 : misure.first();
}

void TfrmBozza::showEvent(QShowEvent* event) {
    // The layout has given the splitter its size by now.
    QMainWindow::showEvent(event);
    // Set before SetPanelWidth is called, which would otherwise only store the width again. The
    // waiting value goes back to -1 so that PanelWidth reads the splitter from now on and a later
    // showing keeps the width the user dragged.
    mostrata_ = true;
    if (larghezzaAttesa_ >= 0) {
        const int larghezza = larghezzaAttesa_;
        larghezzaAttesa_ = -1;
        SetPanelWidth(larghezza);
    }
}

void TfrmBozza::SetPanelWidth(int larghezza) {
    if (!mostrata_) {
        larghezzaAttesa_ = std::max(larghezza, 0);
        return;
    }
    QList<int> misure = Splitter1->sizes();
    int totale = 0;
    for (int m : misure) totale += m;
    if (totale <= 0) totale = Splitter1->width();
    // With 483 pixels to share, 145 gives 145 and 338, while 600 is cut to 483 and leaves the text
    // 0.
    larghezza = std::clamp(larghezza, 0, totale);
    Splitter1->setSizes({larghezza, totale - larghezza});
}

void TfrmBozza::ShowChapters(const ReportChapters& capitoli) {
    bool& gestori = Condivisi().GestoriAttivi;
    // Clearing the tree can change the selection, and TreeView1Change would then set
    // CapitoloSelezionato to 0. The flag ends up true whatever it was before, so a caller that
    // needs the handlers off afterwards has to clear it again.
    gestori = false;
    TreeView1->clear();
    std::vector<QTreeWidgetItem*> nodi;
    nodi.reserve(capitoli.Nodes.size());
    for (const ReportChapters::Node& n : capitoli.Nodes) {
        QStringList testo{QString::fromStdString(n.Text)};
        // Parent is an index into the nodes already made, so a parent must come before its
        // children; any other value makes a top-level node. Parents -1, 0, 0, -1 give a first
        // chapter with two children and then a second chapter.
        QTreeWidgetItem* nodo = n.Parent >= 0 && n.Parent < static_cast<int>(nodi.size())
                                    ? new QTreeWidgetItem(nodi[static_cast<std::size_t>(n.Parent)], testo)
                                    : new QTreeWidgetItem(TreeView1, testo);
        nodi.push_back(nodo);
    }
    gestori = true;
}

namespace {

// Walks the tree depth-first; stops when `visita` returns true.
bool Visita(QTreeWidgetItem* nodo, int& indice, const std::function<bool(QTreeWidgetItem*, int)>& visita) {
    // `indice` is shared by the whole walk and counts a node before its children. For a chapter A
    // with children B and C, followed by D, the indices are 0, 1, 2 and 3, whether branches are
    // open or folded.
    if (visita(nodo, indice++)) return true;
    for (int i = 0; i < nodo->childCount(); ++i)
        if (Visita(nodo->child(i), indice, visita)) return true;
    return false;
}

}  // namespace

QTreeWidgetItem* TfrmBozza::NodeAt(int cercato) const {
    QTreeWidgetItem* trovato = nullptr;
    int indice = 0;
    // The count runs on from one top-level node to the next. A negative index, or one past the
    // last node, matches nothing and gives null.
    for (int i = 0; i < TreeView1->topLevelItemCount() && !trovato; ++i)
        Visita(TreeView1->topLevelItem(i), indice, [&](QTreeWidgetItem* n, int k) {
            if (k == cercato) trovato = n;
            return trovato != nullptr;
        });
    return trovato;
}

int TfrmBozza::IndexOf(const QTreeWidgetItem* cercato) const {
    int trovato = -1;
    int indice = 0;
    for (int i = 0; i < TreeView1->topLevelItemCount() && trovato < 0; ++i)
        Visita(TreeView1->topLevelItem(i), indice, [&](QTreeWidgetItem* n, int k) {
            // Nodes are compared by address, not by title, so two chapters with the same text keep
            // different indices.
            if (n == cercato) trovato = k;
            return trovato >= 0;
        });
    return trovato;
}

bool CaricaOChiudi(QWidget& finestra, const std::function<void()>& carica) {
    try {
        // `carica` runs to its end before this returns, so whatever it captures by reference need
        // only live as long as the call.
        carica();
        return true;
    } catch (const std::exception&) {
        finestra.close();
        return false;
    }
}

void TfrmBozza::CaricaRelazione(const std::string& nomeFile, const ReportChapters& capitoli) {
    // The text must be in place before a chapter is selected, because the tree's handler searches
    // it for the title. If loading throws, the tree and the remembered chapter stay as they were.
    CaricaTestoRTF(*RichEdit1, nomeFile);
    ShowChapters(capitoli);
    const int scelto = CapitoloSelezionato;
    // With five chapters, 4 is selected again but 5 is not. The index counts depth first while
    // Nodes.size() counts the list; the two agree on a chapter when the list is written in
    // depth-first order.
    if (scelto > 0 && scelto < static_cast<int>(capitoli.Nodes.size())) {
        TreeView1->setCurrentItem(NodeAt(scelto));
        return;
    }
    // The handler is muted here too, so an index too high for this report is kept and can be used
    // again by a longer one.
    bool& gestori = Condivisi().GestoriAttivi;
    gestori = false;
    TreeView1->clearSelection();
    TreeView1->setCurrentItem(nullptr);
    gestori = true;
}

void TfrmBozza::Stampatesto1Click() {
    // Must come before the deleter is read below: this call creates the printer and, with it, the
    // services the deleter carries.
    QPrinter* stampante = Stampante();
    if (!stampante) {
        MostraErrore(platform::ServiziQtMancanti().toStdString());
        return;
    }
    platform::ServiziQt& servizi = *stampante_.get_deleter().servizi;
    if (!StampaPronta(servizi, *stampante)) return;
    servizi.NomeDocumento(*stampante, QString());
    StampaRelazione(*RichEdit1->document(), *servizi.Pagine(*stampante));
}

std::unique_ptr<QTextDocument> RelazioneSuPagina(const QTextDocument& relazione, const QSizeF& area) {
    // Page size and margin are set on a clone, so the layout of the text on screen does not
    // change.
    std::unique_ptr<QTextDocument> copia(relazione.clone());
    // The printer's margins are the page's: the text starts at the area's edge.
    copia->setDocumentMargin(0);
    // The document's units are the reader's pixels, 96 to the inch.
    copia->setPageSize(area * (96.0 / 72.0));
    return copia;
}

void StampaRelazione(const QTextDocument& relazione, QPagedPaintDevice& pagine) {
    constexpr double TwipPerPunto = 20;
    // The RTF margins are in twips, 20 to the point: 1440 twips make 72 points, one inch.
    const QMarginsF margini(PaginaRTF::MargineSinistro / TwipPerPunto, PaginaRTF::MargineAlto / TwipPerPunto,
                            PaginaRTF::MargineDestro / TwipPerPunto, PaginaRTF::MargineBasso / TwipPerPunto);
    pagine.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margini, QPageLayout::Point));
    // A printer whose own margins are wider keeps them: the text then takes
    // the area it has, which keeps its proportions.
    const QSizeF area = pagine.pageLayout().paintRect(QPageLayout::Point).size();
    // As the copy has a page size of its own, print keeps its line and page breaks and scales the
    // pages to the device.
    RelazioneSuPagina(relazione, area)->print(&pagine);
}

void TfrmBozza::Copia1Click() { Copiaselezione1->setEnabled(RichEdit1->textCursor().hasSelection()); }

void TfrmBozza::Copiatesto1Click() {
    // Copying needs the whole text selected in the widget; the saved cursor then gives the reader
    // back the caret and the selection.
    QTextCursor salvato = RichEdit1->textCursor();
    RichEdit1->selectAll();
    RichEdit1->copy();
    RichEdit1->setTextCursor(salvato);
}

void TfrmBozza::Copiaselezione1Click() { RichEdit1->copy(); }

void TfrmBozza::Cancella1Click() {
    QTextCursor c = RichEdit1->textCursor();
    // Read-only stops typing in the widget but not edits through a cursor. The passage goes from
    // the document on screen, hence also from later copies and prints, while the report file is
    // not touched. Without a selection nothing happens.
    c.removeSelectedText();
    RichEdit1->setTextCursor(c);
}

void TfrmBozza::PopupMenu1Popup() {
    bool selezione = RichEdit1->textCursor().hasSelection();
    Copia2->setEnabled(selezione);
    Cancella1->setEnabled(selezione);
}

void TfrmBozza::Indice1Click() {
    // Read each time the menu opens, since the user can also close or open the panel by dragging
    // the splitter.
    bool visibile = PanelWidth() > 0;
    Nascondi1->setText(T(visibile ? testi_.Nascondi : testi_.Mostra));
    Espandi1->setEnabled(visibile);
    Chiudi1->setEnabled(visibile);
}

void TfrmBozza::Espandi1Click() { TreeView1->expandAll(); }

void TfrmBozza::Chiudi1Click() { TreeView1->collapseAll(); }

void TfrmBozza::Nascondi1Click() {
    int larghezza = PanelWidth();
    if (larghezza > 0) {
        // The width is saved before the panel closes: from 145, the first click stores 145 and
        // sets 0, the next one sets 145 again.
        Tag = larghezza;
        SetPanelWidth(0);
    } else {
        SetPanelWidth(Tag);
    }
}

void TfrmBozza::TreeView1Change() {
    if (!Condivisi().GestoriAttivi) return;
    QList<QTreeWidgetItem*> scelti = TreeView1->selectedItems();
    // An empty selection is stored as 0, the same value as the first chapter; this is why
    // CaricaRelazione selects again only from 1 up.
    if (scelti.isEmpty()) {
        CapitoloSelezionato = 0;
        return;
    }
    QTreeWidgetItem* nodo = scelti.first();
    CapitoloSelezionato = IndexOf(nodo);
    QTextCursor trovato = RichEdit1->document()->find(nodo->text(0), 0);
    if (trovato.isNull()) return;  // every title the writers add is in the text
    const int p = trovato.selectionStart();
    // With the caret already at the title, neither the scroll position nor the focus is touched.
    if (p == RichEdit1->textCursor().position()) return;
    // Showing a line a page below the title first and then the title leaves
    // the title on the top line. The text is laid out only down to that line:
    // a long report laid out to its end (to show the end first) held the
    // program for seconds at every refresh of the preview.
    RichEdit1->setFocus();
    QTextDocument& documento = *RichEdit1->document();
    QAbstractTextDocumentLayout& impaginazione = *documento.documentLayout();
    // With the title's block at 1000 and a viewport 400 high, the walk below stops at the first
    // block that starts beyond 1400, or at the last block of the text.
    const double sotto =
        impaginazione.blockBoundingRect(documento.findBlock(p)).top() + RichEdit1->viewport()->height();
    QTextBlock oltre = documento.findBlock(p);
    while (oltre.next().isValid() && impaginazione.blockBoundingRect(oltre).top() <= sotto) oltre = oltre.next();
    QTextCursor c = RichEdit1->textCursor();
    // Scrolling down to this block pushes the title off the top edge, so the scroll back up stops
    // as soon as the title appears there. When the text ends sooner, the title may stay lower in
    // the view.
    c.setPosition(oltre.position());
    RichEdit1->setTextCursor(c);
    RichEdit1->ensureCursorVisible();
    c.setPosition(p);
    RichEdit1->setTextCursor(c);
    RichEdit1->ensureCursorVisible();
    // The focus returns to the tree, so the arrow keys go on moving from chapter to chapter.
    TreeView1->setFocus();
}

}  // namespace suite
