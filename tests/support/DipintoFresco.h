// A paint box's picture as the user sees it beside a fresh paint of the same
// state: marks moved in exclusive-or on the picture must sit where the paint
// handler draws them again. Compared whole, whatever the fonts draw.
#pragma once

#include <QImage>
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

}  // namespace suite::test
