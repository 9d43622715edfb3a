// A paint box's picture as the user sees it beside a fresh paint of the same
// state: marks moved in exclusive-or on the picture must sit where the paint
// handler draws them again. Compared whole, whatever the fonts draw.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <initializer_list>
#include <utility>

#include "foundation/gui/GraphView.h"

namespace suite::test {

/// The picture shown now, and the one a full repaint of the box draws (which
/// the box then shows).
inline std::pair<QImage, QImage> VistoEDipintoFresco(GraphView& box) {
    const QImage visto = box.image().copy();
    box.invalidate();
    box.repaint();
    return {visto, box.image().copy()};
}

/// What a user does in one step of a table of steps on a paint box.
enum class Gesto { Muovi, Clic, Premi, Rilascia, Rotella, Pan, Esc };

struct Passo {
    const char* what;
    Gesto gesto;
    QPoint p;
    Qt::MouseButton b = Qt::NoButton;  ///< the button pressed, or the buttons held while moving
    int scatto = 0;                    ///< the wheel's turn
};

/// Runs the steps through esegui: before each the picture waits to be drawn
/// again, as after any other change; after each, once the pending paint has
/// run, the picture shown must be the one a fresh paint draws.
template <class Esegui>
void OgniPassoComeDipintoFresco(GraphView& box, std::initializer_list<Passo> passi, Esegui esegui) {
    for (const Passo& passo : passi) {
        SCOPED_TRACE(passo.what);
        box.invalidate();
        esegui(passo);
        box.flush();
        const auto [visto, atteso] = VistoEDipintoFresco(box);
        EXPECT_TRUE(visto == atteso);
    }
}

}  // namespace suite::test
