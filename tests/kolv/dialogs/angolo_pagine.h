// What the turning corner of a page stack (geometry and combination dialogs)
// looks like on screen: the page and its two edge shadows run on into it.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <cstdlib>
#include <string>

namespace kolv::test {

/// Compares, on a picture of `dialogo`, the corner panel with its neighbours:
/// the right-edge shadow just above it and the bottom-edge shadow just left
/// of it must continue into it column by column and row by row, and the
/// corner's top-left must be the page (close to the page just left of it),
/// not a box of its own.
inline ::testing::AssertionResult AngoloContinuaPagina(QWidget& dialogo, QWidget& angolo, QLabel& destra,
                                                       QLabel& basso) {
    const QImage img = dialogo.grab().toImage();
    const QPoint a = angolo.mapTo(&dialogo, QPoint(0, 0));
    const QPoint d = destra.mapTo(&dialogo, QPoint(0, 0));
    const QPoint b = basso.mapTo(&dialogo, QPoint(0, 0));
    std::string errori;
    auto diverso = [&](QPoint p, QPoint q, int tolleranza) {
        const QColor c1 = img.pixelColor(p), c2 = img.pixelColor(q);
        if (std::abs(c1.red() - c2.red()) > tolleranza || std::abs(c1.green() - c2.green()) > tolleranza ||
            std::abs(c1.blue() - c2.blue()) > tolleranza)
            errori += " (" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ") " + c1.name().toStdString() +
                      " vs (" + std::to_string(q.x()) + "," + std::to_string(q.y()) + ") " + c2.name().toStdString();
    };
    for (int k = 0; k < destra.width(); ++k) diverso(QPoint(d.x() + k, a.y() - 1), QPoint(d.x() + k, a.y() + 10), 0);
    for (int k = 0; k < basso.height(); ++k) diverso(QPoint(a.x() - 1, b.y() + k), QPoint(a.x() + 10, b.y() + k), 0);
    diverso(QPoint(a.x() - 1, a.y() + 3), QPoint(a.x() + 3, a.y() + 3), 4);
    if (errori.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the corner breaks off:" << errori;
}

}  // namespace kolv::test
