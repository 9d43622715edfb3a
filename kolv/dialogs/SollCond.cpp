#include "kolv/dialogs/SollCond.h"

#include <QGuiApplication>
#include <QScreen>

#include "foundation/GeneralProc.h"

namespace kolv {

TfrmSollCond::TfrmSollCond(QWidget* parent) : QDialog(parent) {
    setModal(true);
    setWindowTitle("frmSollCond");
    setFixedSize(489, 456);
}

bool TfrmSollCond::Mostra() {
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) move(schermo->geometry().center() - rect().center());
    // Nothing is confirmed here: a flag left set by an earlier dialog must not
    // make the caller recalculate.
    suite::Condivisi().EsitoOK = false;
    exec();
    return false;
}

}  // namespace kolv
