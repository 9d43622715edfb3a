// Driving a program's own file dialog as a user does: the dialog runs modally,
// so the steps are queued before the command that opens it.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace suite::test {

/// Once a visible top-level widget of type W shows, runs `azione` on it.
template <class W, class F>
void QuandoAppare(F azione) {
    QTimer::singleShot(10, [azione] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* trovato = qobject_cast<W*>(w); trovato && trovato->isVisible()) {
                azione(trovato);
                return;
            }
        QuandoAppare<W>(azione);
    });
}

/// What a save through the dialog met: the folder it opened in and whether it
/// opened a second time.
struct DialogoVisto {
    QString cartella;
    bool riaperto = false;
};

/// At the next file dialog: notes its folder, types `nome` and presses Enter.
/// With `poiAnnulla` the dialog that opens again (a replace question answered
/// No) is cancelled and noted.
inline void DigitaNelDialogoFile(const QString& nome, DialogoVisto& visto, bool poiAnnulla) {
    QuandoAppare<QFileDialog>([nome, &visto, poiAnnulla](QFileDialog* d) {
        visto.cartella = d->directory().absolutePath();
        auto* campo = d->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(campo, nullptr);
        // A user types once the folder is listed: until then the dialog may
        // still select the name it proposed, over what was typed.
        auto* modello = d->findChild<QFileSystemModel*>();
        ASSERT_NE(modello, nullptr);
        const QString cartella = d->directory().absolutePath();
        const bool vuota = QDir(cartella).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty();
        EXPECT_TRUE(QTest::qWaitFor([&] { return vuota || modello->rowCount(modello->index(cartella)) > 0; }, 10000));
        QApplication::processEvents();
        // Typed over the name proposed with the field in focus, as a user
        // types: only then does the dialog drop the proposed file it selected.
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, nome);
        if (poiAnnulla)
            QuandoAppare<QFileDialog>([&visto](QFileDialog* ancora) {
                visto.riaperto = true;
                ancora->reject();
            });
        QTest::keyClick(campo, Qt::Key_Return);
    });
}

}  // namespace suite::test
