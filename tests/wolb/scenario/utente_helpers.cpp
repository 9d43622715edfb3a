/*
 * Plays a user's mouse and keyboard through QTest on real widgets. ScriviCella builds on
 * CliccaCella, and the others stand alone. A missing combo item or cell editor ends the helper
 * silently, so a scenario notices only through its own later checks.
 */
#include "utente_helpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "foundation/gui/GeneralProcGriglia.h"

namespace wolb::test {

bool NelDialogo(const std::function<void()>& apri, const std::function<void(QDialog&)>& azione) {
    bool arrivato = false;
    // Queued before apri() because a modal exec() returns only once the dialog closes; the zero
    // timer then fires inside the dialog's own loop.
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialogo) return;
        arrivato = true;
        azione(*dialogo);
        if (dialogo->isVisible()) dialogo->reject();
    });
    apri();
    return arrivato;
}

void CliccaCella(suite::StringGrid& g, int col, int row) {
    // Cells count from 1 and the model from 0: column 2, row 3 is index(2, 1). Scrolling comes
    // first so that the rectangle lies inside the viewport.
    g.scrollTo(g.model()->index(row - 1, col - 1));
    const QRect r = g.visualRect(g.model()->index(row - 1, col - 1));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
}

void ScriviCella(suite::StringGrid& g, int col, int row, const QString& testo) {
    CliccaCella(g, col, row);
    g.SetCurrent(col, row);
    // The first key opens the cell's editor and lands in it; the rest is typed there.
    QTest::keyClick(&g, testo[0].toLatin1());
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : g.viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) editor = e;
    if (!editor) return;
    QTest::keyClicks(editor, testo.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
}

void ScegliVoce(QComboBox& lista, const QString& testo) {
    const int indice = lista.findText(testo);
    if (indice < 0) return;
    QAbstractItemView* vista = lista.view();
    const QRect r = vista->visualRect(vista->model()->index(indice, 0));
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, r.center());
}

void ScriviCampo(QWidget& campo, const QString& testo) {
    // Only a QLineEdit is emptied; another widget gets the keys on top of its content.
    if (auto* edit = qobject_cast<QLineEdit*>(&campo)) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
    }
    QTest::keyClicks(&campo, testo);
}

void Attendi(int millisecondi) { QTest::qWait(millisecondi); }

}  // namespace wolb::test
