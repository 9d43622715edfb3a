// The report preview window: a finished report beside the tree of its chapters.
// One instance per program (frmBozza), alive until the program ends. The report
// writers fill it: they write the report in the preview flavour, hand the
// chapters they wrote to ShowChapters, load the file with CaricaTestoRTF into
// RichEdit1 and show the window.
#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>

#include "foundation/GeneralProcRTF.h"
#include "platform/gui/ServiziQt.h"

class QAction;
class QMenu;
class QPagedPaintDevice;
class QPrinter;
class QSizeF;
class QSplitter;
class QTextDocument;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace suite {

/// The numbered texts of the window's menus; each program has its own ids.
struct TestiBozza {
    const char* Stampa;
    const char* StampaTesto;
    const char* Copia;
    const char* CopiaTesto;
    const char* CopiaSelezione;
    const char* Indice;
    const char* Espandi;
    const char* Chiudi;
    const char* CopiaPopup;
    const char* Cancella;
    const char* Nascondi;
    const char* Mostra;
};
extern const TestiBozza TestiBozzaKolv;
extern const TestiBozza TestiBozzaDorvan;
extern const TestiBozza TestiBozzaWolb;

class TfrmBozza : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmBozza(const TestiBozza& testi, QWidget* parent = nullptr);

    QWidget* Panel1;
    QTreeWidget* TreeView1;
    QSplitter* Splitter1;
    QTextEdit* RichEdit1;
    QMenu* Stampa1;
    QAction* Stampatesto1;
    QMenu* Copia1;
    QAction* Copiatesto1;
    QAction* Copiaselezione1;
    QMenu* Indice1;
    QAction* Espandi1;
    QAction* Chiudi1;
    QAction* Nascondi1;
    QMenu* PopupMenu1;
    QAction* Copia2;
    QAction* Cancella1;

    /// Depth-first index (from 0) of the chapter last selected by the user; 0
    /// when none is selected. Survives rebuilds of the report.
    int CapitoloSelezionato = 0;
    /// Width of Panel1 while the tree is hidden.
    int Tag = 0;

    /// The printer the window prints on ("the current printer"), set up the
    /// first time it is asked for: finding the printers takes a while, and
    /// most runs of a program never print. Null when printing is not available.
    QPrinter* Stampante();
    /// Width of the chapter panel (0 while hidden). Before the window was first
    /// shown, the width given last: it is applied when the window shows.
    int PanelWidth() const;
    void SetPanelWidth(int width);

    /// Replaces the tree's nodes by the chapters of a report, with the change
    /// handlers off (GestoriAttivi cleared), so CapitoloSelezionato survives.
    void ShowChapters(const ReportChapters& capitoli);
    /// The node at a depth-first index, or null.
    QTreeWidgetItem* NodeAt(int indice) const;
    /// Depth-first index of a node, or -1.
    int IndexOf(const QTreeWidgetItem* nodo) const;
    /// Shows a report just written in the preview flavour: the file into
    /// RichEdit1 (CaricaTestoRTF), its chapters into the tree, and the chapter
    /// CapitoloSelezionato selected again when it is above 0 and within the
    /// tree (through the tree's handler, which scrolls the text to it);
    /// otherwise no chapter is selected. Throws what CaricaTestoRTF throws.
    void CaricaRelazione(const std::string& nomeFile, const ReportChapters& capitoli);

    void FormCreate();
    void Stampatesto1Click();
    void Copia1Click();
    void Copiatesto1Click();
    void Copiaselezione1Click();
    void Cancella1Click();
    void PopupMenu1Popup();
    void Indice1Click();
    void Espandi1Click();
    void Chiudi1Click();
    void Nascondi1Click();
    void TreeView1Change();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const TestiBozza& testi_;
    platform::StampantePropria stampante_;
    /// The chapter panel's width set before the first showing, -1 when none:
    /// an unshown window has no size of its own to split.
    int larghezzaAttesa_ = -1;
    bool mostrata_ = false;
};

/// Loads a report file into a window that is there to show it: runs `carica`
/// (CaricaTestoRTF or CaricaRelazione into the window's control). When the
/// file cannot be loaded the window is closed, so that no earlier report stays
/// on show as the new one, and the answer is false. No exception leaves it.
bool CaricaOChiudi(QWidget& finestra, const std::function<void()>& carica);

/// Prints a report on the page its RTF file sets up: the printer gets A4
/// portrait with the file's margins, and a copy of `relazione` laid out on
/// that text area goes on it, so that a row breaks where it breaks in the file.
void StampaRelazione(const QTextDocument& relazione, QPagedPaintDevice& pagine);
/// The copy StampaRelazione prints: `relazione` laid out on a text area of
/// `area` points, with no margin of its own.
std::unique_ptr<QTextDocument> RelazioneSuPagina(const QTextDocument& relazione, const QSizeF& area);

}  // namespace suite
