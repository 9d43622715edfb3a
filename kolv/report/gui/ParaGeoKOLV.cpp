/*
 * Shows a rich-text file in a tool window whose copy and delete commands work on the selection.
 * Both commands are reachable from the context menu and by shortcut, and one routine enables them:
 * it runs at the end of construction, when the menu is about to open and when the selection
 * changes. The text itself comes in later, through CaricaTesto.
 */
#include "kolv/report/gui/ParaGeoKOLV.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "foundation/Testi.h"
#include "foundation/gui/GuardedCommand.h"
#include "foundation/gui/RtfReader.h"

namespace kolv {

TfrmParaGeoKOLV::TfrmParaGeoKOLV(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName("frmParaGeoKOLV");
    setWindowTitle("frmParaGeoKOLV");
    resize(692, 247);
    // Centres the window on the primary screen's free area; with no screen the position is left to
    // the system.
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        r.moveCenter(schermo->availableGeometry().center());
        move(r.topLeft());
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = RichEdit1->font();
    font.setPointSize(8);
    RichEdit1->setFont(font);
    RichEdit1->setPlainText("RichEdit1");
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(RichEdit1);

    PopupMenu1 = new QMenu(this);
    Copia1 = PopupMenu1->addAction(QString());
    Copia1->setObjectName("Copia1");
    Copia1->setShortcut(QKeySequence("Ctrl+C"));
    Cancella1 = PopupMenu1->addAction(QString());
    Cancella1->setObjectName("Cancella1");
    Cancella1->setShortcut(QKeySequence(Qt::Key_Delete));
    // The shortcuts work while the text has the focus, as the menu's do.
    for (QAction* a : {Copia1, Cancella1}) {
        // Adding the actions to the window as well gives the shortcuts a widget to belong to; the
        // context then covers the focused text view, which is a child.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
    suite::ConnectCommand(Copia1, this, [this] { Copia1Click(); });
    suite::ConnectCommand(Cancella1, this, [this] { Cancella1Click(); });
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(RichEdit1->viewport()->mapToGlobal(p)); });
    // A shortcut is offered only while there is something to act on.
    connect(RichEdit1, &QTextEdit::selectionChanged, this, [this] { PopupMenu1Popup(); });
    // The captions need the two actions to exist, and the update after it disables both because
    // nothing is selected yet.
    FormCreate();
    PopupMenu1Popup();
}

void TfrmParaGeoKOLV::FormCreate() {
    Copia1->setText(QString::fromStdString(suite::TestoNumerato("0086Copia")));
    Cancella1->setText(QString::fromStdString(suite::TestoNumerato("0087Cancella")));
}

void TfrmParaGeoKOLV::CaricaTesto(const std::string& nomeFile) { suite::CaricaTestoRTF(*RichEdit1, nomeFile); }

void TfrmParaGeoKOLV::PopupMenu1Popup() {
    const bool selezione = RichEdit1->textCursor().hasSelection();
    Copia1->setEnabled(selezione);
    Cancella1->setEnabled(selezione);
}

void TfrmParaGeoKOLV::Copia1Click() { RichEdit1->copy(); }

// Removes the text from the view only; the file it was loaded from is not written.
void TfrmParaGeoKOLV::Cancella1Click() { RichEdit1->textCursor().removeSelectedText(); }

}  // namespace kolv
