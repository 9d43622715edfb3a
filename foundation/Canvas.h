// The drawing surface under every picture of the suite, in device pixels.
//
// A canvas behaves like a device context: it keeps the current pen, brush,
// font and pen position, and its operations draw with them. Colours are
// Windows colour values (0x00BBGGRR, red in the low byte). The Qt layer
// implements it for the screen (a backing-store image), the printer and the
// clipboard picture; RecordingCanvas keeps the operations for tests and for
// pictures that are delivered later (printer pages, clipboard pictures).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace suite {

using Colore = std::uint32_t;  ///< 0x00BBGGRR; higher bits as the caller passed them

constexpr Colore Bianco = 0xFFFFFF;
constexpr Colore Nero = 0x000000;

/// The colour's red, green and blue bytes.
constexpr int Rosso(Colore c) { return static_cast<int>(c & 0xFF); }
constexpr int Verde(Colore c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int Blu(Colore c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr Colore RGB(int r, int g, int b) {
    return static_cast<Colore>(r) | (static_cast<Colore>(g) << 8) | (static_cast<Colore>(b) << 16);
}

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const Point& p) { return o << '(' << p.x << ',' << p.y << ')'; }

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
enum class PenMode { Copy, Xor };

struct Pen {
    Colore color = Nero;         ///< 0x00BBGGRR
    int width = 1;               ///< pixels
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;  ///< Xor: pixel = pen colour XOR pixel (drawn twice = erased)
    bool operator==(const Pen&) const = default;
};

/// A brush pattern: width x height colours, row by row from the top.
struct PatternBitmap {
    int width = 0, height = 0;
    std::vector<Colore> pixels;
    bool operator==(const PatternBitmap&) const = default;
};

/// An 8 x 8 hatch of diagonal lines `passo` pixels apart in `colore` on white,
/// crossed by the other diagonal when `incrociato`.
std::shared_ptr<const PatternBitmap> RetinoTratteggio(Colore colore, int passo, bool incrociato);

struct Brush {
    bool clear = false;          ///< hollow: fills nothing
    Colore color = Bianco;
    std::shared_ptr<const PatternBitmap> pattern;  ///< shared with the program that owns it; null = plain colour
    bool operator==(const Brush&) const = default;
};

/// Font style bits.
enum : int { FontBold = 1, FontItalic = 2, FontUnderline = 4, FontStrikeOut = 8 };

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8;       ///< points
    int style = 0;         ///< FontBold | FontItalic | FontUnderline | FontStrikeOut
    Colore color = Nero;
    int escapement = 0;    ///< tenths of a degree, counter-clockwise
    bool operator==(const Font&) const = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    /// Resolution of the device in pixels per inch.
    virtual double dpiX() const = 0;
    virtual double dpiY() const = 0;

    const Pen& pen() const { return pen_; }
    const Brush& brush() const { return brush_; }
    const Font& font() const { return font_; }
    Point penPosition() const { return position_; }

    void setPen(const Pen& p) { pen_ = p; }
    void setBrush(const Brush& b) { brush_ = b; }
    void setFont(const Font& f) { font_ = f; }

    void moveTo(int x, int y) { position_ = {x, y}; }
    /// Line from the pen position to (x, y), leaving out the end pixel as
    /// device line drawing does; the pen moves to (x, y).
    void lineTo(int x, int y) {
        drawLine(position_, {x, y});
        position_ = {x, y};
    }

    /// Fills left..right-1, top..bottom-1 with the brush (no outline).
    virtual void fillRect(int left, int top, int right, int bottom) = 0;
    /// Outline with the pen and inside with the brush; right and bottom excluded.
    virtual void rectangle(int left, int top, int right, int bottom) = 0;
    /// Closed polygon outlined with the pen and filled with the brush.
    virtual void polygon(const Point* points, int count) = 0;
    /// Ellipse inscribed in the box, right and bottom excluded.
    virtual void ellipse(int left, int top, int right, int bottom) = 0;
    /// Arc of the ellipse of the box, counter-clockwise from the ray through
    /// `start` to the ray through `end` (whole ellipse when the rays coincide).
    virtual void arc(int left, int top, int right, int bottom, Point start, Point end) = 0;
    /// Text with the current font; (x, y) is the top-left corner of its cell,
    /// around which the font's escapement turns it. The pen does not move.
    virtual void textOut(int x, int y, std::string_view utf8) = 0;
    /// Width and height of the text's cell in the current font, in pixels.
    virtual Size textExtent(std::string_view utf8) = 0;

protected:
    virtual void drawLine(Point from, Point to) = 0;

private:
    Pen pen_;
    Brush brush_;
    Font font_;
    Point position_;
};

/// One operation kept by a RecordingCanvas, with the state it was drawn with.
struct DrawOp {
    enum Kind { Line, FillRect, Rectangle, Polygon, Ellipse, Arc, Text };
    Kind kind = Line;
    std::vector<Point> points;  ///< Line: from, to; boxes: top-left, bottom-right; Arc: box, start, end; Text: (x, y)
    std::string text;
    Pen pen;
    Brush brush;
    Font font;
    bool operator==(const DrawOp&) const = default;
};

/// Text measurement of a device: the cell of a text in a font at a resolution.
using TextMeasure = std::function<Size(const Font& font, std::string_view utf8, double dpiY)>;

/// A canvas that keeps what is drawn on it: the picture of a print or of the
/// clipboard until it is delivered, and what tests look at.
class RecordingCanvas : public Canvas {
public:
    /// `measure` null: an approximate measure (cells half as wide as high)
    /// that keeps tests independent of installed fonts.
    RecordingCanvas(double dpiX = 96, double dpiY = 96, TextMeasure measure = {});

    double dpiX() const override { return dpiX_; }
    double dpiY() const override { return dpiY_; }

    void fillRect(int left, int top, int right, int bottom) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void polygon(const Point* points, int count) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void arc(int left, int top, int right, int bottom, Point start, Point end) override;
    void textOut(int x, int y, std::string_view utf8) override;
    Size textExtent(std::string_view utf8) override;

    const std::vector<DrawOp>& operations() const { return operations_; }
    void clear() { operations_.clear(); }
    /// Draws every operation again on another canvas, with the state it had.
    void replay(Canvas& target) const;

protected:
    void drawLine(Point from, Point to) override;

private:
    DrawOp& add(DrawOp::Kind kind);

    double dpiX_, dpiY_;
    TextMeasure measure_;
    std::vector<DrawOp> operations_;
};

/// The Unicode character that the "Symbol" font shows for `codice`: its Greek
/// letters and every sign of its upper half; the codes it shares with plain
/// text (digits, most punctuation) stay as they are.
char16_t CarattereSymbol(unsigned char codice);

/// The Unicode text of a text written in the "Symbol" font, whose Latin
/// letters stand for Greek ones (a -> alpha, D -> Delta, ...) and whose upper
/// codes for signs ("£" -> less or equal, "³" -> greater or equal, ...).
std::string TestoSimbolo(std::string_view utf8);

}  // namespace suite
