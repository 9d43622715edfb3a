// The hidden holder of the decoration pictures that the geometry dialogs copy:
// a stack of pages with a turning corner (for one, two, three and four or more
// pages), its edge shadows, a gradient background and two border lines. All
// are drawn here in code.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

namespace kolv {

class TfrmAggeggi : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAggeggi(QWidget* parent = nullptr);

    /// Image1..Image16 (Image15 unused): 1-4 bottom shadows 299 x 24, 5-8 side
    /// shadows 24 x 299, 9 the single corner 66 x 66, 10-12 strips of ten corner
    /// frames 66 x 660, 13 top border 368 x 4, 14 left border 3 x 369, 16 the
    /// gradient 341 x 341.
    const QPixmap& Immagine(int n) const { return immagini_.at(static_cast<std::size_t>(n)); }

private:
    std::array<QPixmap, 17> immagini_;
};

/// The holder of the running program, made on first use.
TfrmAggeggi& frmAggeggi();

}  // namespace kolv
