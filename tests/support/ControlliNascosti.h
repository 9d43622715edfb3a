// A control made on a window already shown stays hidden unless it is shown
// itself: Qt shows a window's children with the window, and a child added
// later is left out. This finds such controls: hidden, never shown or hidden
// on purpose, under a parent that is shown (or would be with its window).
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace suite::test {

/// One line per control of `finestra` left hidden that way: its class and
/// object names up to the window.
inline QStringList ControlliNascosti(const QWidget& finestra) {
    QStringList trovati;
    for (const QWidget* c : finestra.findChildren<QWidget*>()) {
        if (c->isWindow()) continue;
        const QWidget* p = c->parentWidget();
        if (!p || !(p == &finestra || p->isVisibleTo(&finestra))) continue;
        if (!c->testAttribute(Qt::WA_WState_Hidden) || c->testAttribute(Qt::WA_WState_ExplicitShowHide)) continue;
        QString catena;
        for (const QWidget* w = c; w; w = w->parentWidget()) {
            catena += QString::fromLatin1(w->metaObject()->className());
            if (!w->objectName().isEmpty()) catena += "(" + w->objectName() + ")";
            if (w == &finestra) break;
            catena += " < ";
        }
        trovati << catena;
    }
    return trovati;
}

}  // namespace suite::test
