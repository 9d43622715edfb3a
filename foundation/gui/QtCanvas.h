// The canvas on Qt paint devices: the backing-store image of a view, the
// printer and the pictures of the clipboard. Lines are drawn without
// antialiasing and without their end pixel, as device line drawing does, so
// that exclusive-or figures drawn twice leave the image as it was.
#pragma once

#include <vector>

#include "foundation/Canvas.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPen>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class QPaintDevice;

namespace suite {

QColor ColoreQt(Colore c);
QImage ImmagineRetino(const PatternBitmap& retino);
/// A pattern from a picture (the hidden hatch pictures of the forms).
std::shared_ptr<const PatternBitmap> RetinoDaImmagine(const QImage& immagine);
/// The Qt font of a canvas font (the Symbol font becomes the default family;
/// its letters are turned into Greek ones by the canvas).
QFont FontQt(const Font& font);
/// Text measured as a device of that vertical resolution measures it.
Size MisuraTestoQt(const Font& font, std::string_view utf8, double dpiY);

/// A canvas drawing on a paint device through a painter it opens on the
/// first operation and closes with end() (which completes a print job or an
/// SVG document). The device must outlive the canvas.
class QtCanvas : public Canvas {
public:
    QtCanvas(QPaintDevice& device, double dpiX, double dpiY);
    ~QtCanvas() override;

    double dpiX() const override { return dpiX_; }
    double dpiY() const override { return dpiY_; }

    void fillRect(int left, int top, int right, int bottom) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void polygon(const Point* points, int count) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void arc(int left, int top, int right, int bottom, Point start, Point end) override;
    void textOut(int x, int y, std::string_view utf8) override;
    Size textExtent(std::string_view utf8) override;

    /// Closes the painter; the next operation opens it again.
    void end();
    bool active() const { return painter_.isActive(); }

    /// Whether texts are shaped once and drawn again from their glyphs (on
    /// image devices; on by default). Off, every text is shaped when drawn,
    /// as the painter does it: the yardstick of the shaped texts.
    void setTextCache(bool on) { textCache_ = on; }

protected:
    void drawLine(Point from, Point to) override;
    /// Called after every drawing operation (a view schedules its repaint).
    virtual void changed() {}

private:
    QPainter& painter();
    /// The painter with the canvas's pen, brush and the given mode.
    QPainter& prepare(PenMode mode);
    void applyPen();
    void applyBrush();
    void applyMode(PenMode mode);
    /// The Qt font of the canvas font and its metrics on the device, built
    /// again only when the canvas font changed (labels measure and write
    /// thousands of texts per picture).
    struct FontPronto;
    const FontPronto& fontPronto();

    /// A text as one font on this device draws it: its advance and, where
    /// it can be drawn from them, its glyphs placed from the start of its
    /// baseline; found once, when the text is first measured or drawn.
    struct ShapedText {
        int width = -1;  ///< pixels; -1 until found
        bool glyphs = false;
        QList<QGlyphRun> runs;
    };
    const ShapedText& shapedText(const FontPronto& font, std::string_view utf8);
    void setTextPen();

    QPaintDevice& device_;
    double dpiX_, dpiY_;
    QPainter painter_;
    bool rasterOps_ = false;
    // What the painter holds, to skip redundant state changes.
    bool statoValido_ = false;
    Pen penApplicata_;
    QPen penQt_;  ///< the Qt pen of penApplicata_, once penQtPronta_
    bool penQtPronta_ = false;
    Brush brushApplicato_;
    PenMode modoApplicato_ = PenMode::Copy;
    QImage retinoApplicato_;
    // The text pen the painter holds in place of the canvas's pen.
    bool textPenApplied_ = false;
    Colore textPenColour_ = 0;
    std::uint32_t fontApplied_ = 0;  ///< id of the painter's font; 0 none
    // The last fonts used (drawings switch between a few of them).
    struct FontPronto {
        Font chiave;
        QFont qt;
        QFontMetrics metriche;
        int altezza = 0, ascesa = 0;  ///< of the metrics, which ask the font database each time
        std::uint32_t id = 0;   ///< never reused by this canvas
        bool glyphs = false;    ///< its texts can be drawn from their glyphs
    };
    std::vector<FontPronto> fontPronti_;
    std::size_t fontCorrente_ = 0;
    std::uint32_t nextFontId_ = 1;

    // Shaped texts by font id and text. Labels are drawn again at every
    // repaint, and shaping them is most of a labelled picture's time. Two
    // generations bound the memory: when the newer one is full it becomes the
    // older one, and what the pictures still use moves back.
    // The key keeps its hash: the table asks for it at every node it passes.
    struct TextKey {
        std::size_t hash;
        std::uint32_t font;
        std::string text;
    };
    struct TextKeyView {
        std::size_t hash;
        std::uint32_t font;
        std::string_view text;
    };
    struct TextKeyHash {
        using is_transparent = void;
        std::size_t operator()(const TextKeyView& k) const { return k.hash; }
        std::size_t operator()(const TextKey& k) const { return k.hash; }
    };
    struct TextKeyEqual {
        using is_transparent = void;
        static TextKeyView view(const TextKey& k) { return {k.hash, k.font, k.text}; }
        static TextKeyView view(const TextKeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const TextKeyView x = view(a), y = view(b);
            return x.hash == y.hash && x.font == y.font && x.text == y.text;
        }
    };
    using TextMap = std::unordered_map<TextKey, ShapedText, TextKeyHash, TextKeyEqual>;
    TextMap texts_, olderTexts_;
    TextMap::value_type& cercaTesto(const TextKeyView& key);
    // The last texts found (nodes keep their place when they change generation).
    std::array<TextMap::value_type*, 8> recenti_{};
    std::size_t prossimoRecente_ = 0;
    bool imageDevice_ = false;
    bool textCache_ = true;
};

}  // namespace suite
