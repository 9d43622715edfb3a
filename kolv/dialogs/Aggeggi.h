// The hidden holder of the decoration pictures that the geometry dialogs copy:
// a stack of pages with a turning corner (for one, two, three and four or more
// pages), its edge shadows, a gradient background and two border lines. All
// are drawn here in code.
#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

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

/// Side of the turning corner of a page stack [pixel].
constexpr int LatoAngoloPagine = 66;
/// Pauses after each of the four frames of a page turn [ms].
constexpr int PauseSfoglio[4] = {14, 18, 22, 26};
/// The arrow of a page stack, 30 x 90: normal, pressed (30 lower) and
/// disabled (60 lower).
QPixmap FrecciaPagine(bool avanti);
/// The corner frame of a stack of `pagine` pages at strip offset `offset`
/// (0 or a negative multiple of the side): a single page has one frame only.
/// A frame goes over the bottom-right corner of the page: it continues the two
/// edge shadows and leaves the page's part clear, but for the turned corner.
QPixmap AngoloPagine(int pagine, int offset);
/// Strip offset of the corner at rest: the last page shows the stack fully
/// turned, any other the flat corner.
int OffsetAngoloPagine(int pagine, int corrente);

/// The turn of a page stack's corner: four frames of the strip, one step
/// along it each in the direction of the move, with the pauses on a timer.
class SfoglioPagine {
public:
    /// `mostra` shows the strip at an offset; `fine` runs after the last pause.
    SfoglioPagine(std::function<void(int)> mostra, std::function<void()> fine);
    /// Starts a turn towards the next (+1) or the previous (-1) page.
    void Avvia(int verso);
    /// The timer's handler: the next frame, or the end of the turn.
    void Passo();
    void Ferma();
    bool InCorso() const { return verso_ != 0; }

    QTimer Timer;

private:
    std::function<void(int)> mostra_;
    std::function<void()> fine_;
    int fotogramma_ = 0;  ///< frame 1..4 shown
    int verso_ = 0;       ///< direction of the running turn; 0 none
};

}  // namespace kolv
