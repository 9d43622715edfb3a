/*
 * Draws figures and text on a Qt paint device. A figure goes through prepare(), which opens the
 * painter when needed and hands it only the pen, brush and mode that differ from those it holds.
 * Text goes from fontPronto() to shapedText() and is drawn from its kept glyphs, or by the painter
 * when it has none. The flags for what the painter holds are true of one open painter, so opening
 * and closing both reset them; fonts and shaped texts outlast it.
 */
#include "foundation/gui/QtCanvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>
#include <numbers>
#include <vector>

namespace suite {

namespace {

// Measuring, shaping and drawing all convert here, so a width is that of the letters really drawn.
// FontQt tests the same two spellings of the name.
QString Testo(const Font& font, std::string_view utf8) {
    if (font.name == "Symbol" || font.name == "symbol") {
        const std::string greco = TestoSimbolo(utf8);
        return QString::fromUtf8(greco.data(), static_cast<qsizetype>(greco.size()));
    }
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// There is no default case, so a compiler can warn of a style left out; the last return serves a
// value outside the list.
Qt::PenStyle StileQt(PenStyle s) {
    switch (s) {
    case PenStyle::Solid: return Qt::SolidLine;
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::DashDotDot: return Qt::DashDotDotLine;
    case PenStyle::Clear: return Qt::NoPen;
    }
    return Qt::SolidLine;
}

// Whether the outline turns always the same way and winds once (a convex
// polygon, which the painter fills on a faster path). A star turns always the
// same way too but winds twice: its x direction changes sign more than twice.
bool Convesso(const Point* v, int n) {
    int verso = 0, cambiX = 0, cambiY = 0, ultimoX = 0, ultimoY = 0;
    // Counts sign changes along one axis. Steps of zero are skipped, so x steps of +5, 0, -5 make
    // one change, not two.
    auto cambio = [](int d, int& ultimo, int& cambi) {
        const int s = (d > 0) - (d < 0);
        if (s == 0) return;
        if (ultimo != 0 && s != ultimo) ++cambi;
        ultimo = s;
    };
    for (int i = 0; i < n; ++i) {
        const Point& a = v[i];
        const Point& b = v[(i + 1) % n];
        const Point& c = v[(i + 2) % n];
        // Cross product of two consecutive edges; its sign is the side the outline turns to. For
        // (0,0), (10,0), (10,10) it is 10*10 - 0*0 = 100. The products are widened because two
        // edges of 100000 pixels would overflow an int.
        const long long z = static_cast<long long>(b.x - a.x) * (c.y - b.y) -
                            static_cast<long long>(b.y - a.y) * (c.x - b.x);
        cambio(b.x - a.x, ultimoX, cambiX);
        cambio(b.y - a.y, ultimoY, cambiY);
        // Points in line or repeated do not turn. If no corner turns, verso stays 0 and the
        // outline does not count as convex.
        if (z == 0) continue;
        const int s = z > 0 ? 1 : -1;
        if (verso == 0) verso = s;
        else if (s != verso) return false;
    }
    // Going round once, each direction changes sign twice (the change back
    // across the closing edge is counted when the walk restarts).
    return verso != 0 && cambiX <= 2 && cambiY <= 2;
}

// The glyphs of a text laid out on one line as the painter lays out a text it
// draws at a point, moved so that they start at the origin of the baseline,
// and its advance (the one font metrics give). False when there is no line.
bool Glifi(const QString& testo, const QFont& font, const QPaintDevice& device, QList<QGlyphRun>& glifi,
           int& larghezza) {
    QTextLayout layout(testo, font, &device);
    QTextOption opzioni;
    opzioni.setWrapMode(QTextOption::NoWrap);
    opzioni.setTextDirection(Qt::LeftToRight);
    opzioni.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(opzioni);
    layout.beginLayout();
    const QTextLine riga = layout.createLine();
    layout.endLayout();
    if (!riga.isValid()) return false;
    glifi = riga.glyphRuns();
    // The layout places glyphs from its top left corner. With an ascent of 12, a glyph at (0,12)
    // becomes (0,0), so textOut has only to add the baseline point.
    const QPointF origine(riga.x(), riga.y() + riga.ascent());
    for (QGlyphRun& g : glifi) {
        QList<QPointF> posizioni = g.positions();
        for (QPointF& q : posizioni) q -= origine;
        g.setPositions(posizioni);
    }
    larghezza = qRound(riga.horizontalAdvance());
    return true;
}

// Texts the painter draws in pieces of its own (tabs, line breaks and other
// controls) or with decorations keep the painter's own path.
bool SoloCaratteriStampabili(std::string_view utf8) {
    // The cast matters: where char is signed, the bytes of accented or Greek letters are negative
    // and would pass for controls below 0x20.
    for (const char c : utf8)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

// The single pixel is never drawn on; the image only carries a resolution for the font metrics. Qt
// wants dots per metre: 96 dpi gives 96 / 0.0254 = 3779.5, rounded to 3780.
QImage ImmagineDpi(double dpi) {
    QImage img(1, 1, QImage::Format_RGB32);
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    return img;
}

}  // namespace

QColor ColoreQt(Colore c) { return QColor(Rosso(c), Verde(c), Blu(c)); }

// Pixels are stored row by row: in a pattern 8 wide, the pixel at x 3, y 2 is number 2*8 + 3 = 19.
// RetinoDaImmagine fills them in the same order.
QImage ImmagineRetino(const PatternBitmap& retino) {
    QImage img(retino.width, retino.height, QImage::Format_RGB32);
    for (int y = 0; y < retino.height; ++y)
        for (int x = 0; x < retino.width; ++x)
            img.setPixel(x, y, ColoreQt(retino.pixels[static_cast<std::size_t>(y) * retino.width + x]).rgb());
    return img;
}

std::shared_ptr<const PatternBitmap> RetinoDaImmagine(const QImage& immagine) {
    auto r = std::make_shared<PatternBitmap>();
    r->width = immagine.width();
    r->height = immagine.height();
    r->pixels.reserve(static_cast<std::size_t>(r->width) * r->height);
    for (int y = 0; y < r->height; ++y)
        for (int x = 0; x < r->width; ++x) {
            const QRgb p = immagine.pixel(x, y);
            r->pixels.push_back(RGB(qRed(p), qGreen(p), qBlue(p)));
        }
    return r;
}

// A size of zero or less becomes 8 points, since Qt refuses such sizes. The escapement is not part
// of the Qt font: textOut turns the painter instead.
QFont FontQt(const Font& font) {
    QFont f;
    if (font.name != "Symbol" && font.name != "symbol")
        f.setFamily(QString::fromUtf8(font.name.data(), static_cast<qsizetype>(font.name.size())));
    f.setPointSizeF(font.size > 0 ? font.size : 8);
    f.setBold(font.style & FontBold);
    f.setItalic(font.style & FontItalic);
    f.setUnderline(font.style & FontUnderline);
    f.setStrikeOut(font.style & FontStrikeOut);
    return f;
}

// Point sizes become pixels through the device: 10 points are about 13 pixels at 96 dpi and 83 at
// 600.
Size MisuraTestoQt(const Font& font, std::string_view utf8, double dpiY) {
    QImage dispositivo = ImmagineDpi(dpiY);
    const QFontMetrics m(FontQt(font), &dispositivo);
    return {m.horizontalAdvance(Testo(font, utf8)), m.height()};
}

QtCanvas::QtCanvas(QPaintDevice& device, double dpiX, double dpiY)
    : device_(device), dpiX_(dpiX), dpiY_(dpiY), imageDevice_(device.devType() == QInternal::Image) {}

// A canvas that goes out of scope without end() still closes its painter.
QtCanvas::~QtCanvas() { end(); }

// May be called more than once. A new painter starts with Qt's own pen, brush and font, so what
// was applied is forgotten; penQt_ stays, as it does not depend on the painter.
void QtCanvas::end() {
    if (painter_.isActive()) painter_.end();
    statoValido_ = false;
    textPenApplied_ = false;
    fontApplied_ = 0;
}

QPainter& QtCanvas::painter() {
    if (!painter_.isActive()) {
        painter_.begin(&device_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
        painter_.setBackgroundMode(Qt::TransparentMode);
        // Asked after begin(), because the painter has an engine only while it is open.
        rasterOps_ = painter_.paintEngine() &&
                     painter_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
        statoValido_ = false;
        textPenApplied_ = false;
        fontApplied_ = 0;
    }
    return painter_;
}

QPainter& QtCanvas::prepare(PenMode mode) {
    QPainter& p = painter();
    applyMode(mode);
    applyPen();
    applyBrush();
    // Set last: the three functions above read it, and on a fresh painter they must find it false
    // to apply everything. textOut does not set it, so a figure after a first text still gets its
    // full state.
    statoValido_ = true;
    return p;
}

void QtCanvas::applyMode(PenMode mode) {
    if (statoValido_ && mode == modoApplicato_) return;
    modoApplicato_ = mode;
    // Devices without raster operations (printer, SVG) draw the figure plainly.
    if (rasterOps_)
        painter_.setCompositionMode(mode == PenMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                         : QPainter::CompositionMode_SourceOver);
}

// An equal pen is not enough to skip the work: setTextPen puts another pen in the painter without
// touching penApplicata_, and textPenApplied_ tells of it.
void QtCanvas::applyPen() {
    if (statoValido_ && !textPenApplied_ && pen() == penApplicata_) return;
    // After a text the pen comes back as it was built.
    if (!penQtPronta_ || !(pen() == penApplicata_)) {
        penApplicata_ = pen();
        penQt_ = QPen(ColoreQt(pen().color));
        penQt_.setStyle(StileQt(pen().style));
        penQt_.setWidth(std::max(1, pen().width));
        // A flat cap stops at the end point; a square or round one would go past it and paint the
        // end pixel that lines leave out.
        penQt_.setCapStyle(Qt::FlatCap);
        penQt_.setJoinStyle(Qt::MiterJoin);
        penQtPronta_ = true;
    }
    painter_.setPen(penQt_);
    textPenApplied_ = false;
}

void QtCanvas::applyBrush() {
    if (statoValido_ && brush() == brushApplicato_) return;
    brushApplicato_ = brush();
    // A clear brush wins over its pattern, and a pattern over its colour.
    if (brush().clear) {
        painter_.setBrush(Qt::NoBrush);
    } else if (brush().pattern) {
        retinoApplicato_ = ImmagineRetino(*brush().pattern);
        painter_.setBrush(QBrush(retinoApplicato_));
    } else {
        painter_.setBrush(QBrush(ColoreQt(brush().color)));
    }
}

void QtCanvas::drawLine(Point from, Point to) {
    QPainter& p = prepare(pen().mode);
    // A line without length has only its end pixel, which is not drawn.
    if (from == to) return;
    p.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
    changed();
}

void QtCanvas::fillRect(int left, int top, int right, int bottom) {
    // Fills copy even when the pen is in exclusive-or mode. Right and bottom are excluded: 0 to 10
    // fills columns 0 to 9.
    QPainter& p = prepare(PenMode::Copy);
    if (!brush().clear && right > left && bottom > top)
        p.fillRect(QRect(left, top, right - left, bottom - top), p.brush());
    changed();
}

void QtCanvas::rectangle(int left, int top, int right, int bottom) {
    QPainter& p = prepare(pen().mode);
    if (right - left < 1 || bottom - top < 1) return;
    // Qt's outline covers one pixel more than the width it is given, so one is taken off: for 0 to
    // 10 the width is 9 and a thin outline runs from pixel 0 to pixel 9.
    p.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    changed();
}

void QtCanvas::polygon(const Point* points, int count) {
    QPainter& p = prepare(pen().mode);
    if (count < 2) return;
    // The caller's array is read in place, without a copy, so the two types must keep the same
    // layout.
    static_assert(sizeof(Point) == sizeof(QPoint));
    // Point and QPoint are both two ints, x then y.
    const QPoint* q = reinterpret_cast<const QPoint*>(points);
    // The choice must not change the picture: the odd-even rule leaves the middle of a star empty,
    // so Convesso has to refuse it.
    if (Convesso(points, count)) p.drawConvexPolygon(q, count);
    else p.drawPolygon(q, count, Qt::OddEvenFill);
    changed();
}

void QtCanvas::ellipse(int left, int top, int right, int bottom) {
    QPainter& p = prepare(pen().mode);
    p.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
    changed();
}

void QtCanvas::arc(int left, int top, int right, int bottom, Point start, Point end) {
    QPainter& p = prepare(pen().mode);
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    // Qt counts angles counterclockwise while y grows downwards, hence cy - q.y.
    auto angolo = [&](Point q) { return std::atan2(cy - q.y, q.x - cx) * 180 / std::numbers::pi; };
    // The arc runs counterclockwise from start to end. In a box 0 to 100, from (100,50) to (50,0)
    // is 0 to 90 degrees, passed as 1440 sixteenths; the other way round, -90 becomes 270. Equal
    // angles give the full 360.
    const double a1 = angolo(start);
    double ampiezza = angolo(end) - a1;
    while (ampiezza <= 0) ampiezza += 360;
    p.drawArc(QRectF(left, top, right - left - 1, bottom - top - 1), static_cast<int>(std::lround(a1 * 16)),
              static_cast<int>(std::lround(ampiezza * 16)));
    changed();
}

void QtCanvas::setTextPen() {
    if (textPenApplied_ && textPenColour_ == font().color) return;
    painter_.setPen(ColoreQt(font().color));
    textPenApplied_ = true;
    textPenColour_ = font().color;
}

// Takes painter() rather than prepare(), as text needs its own pen and not the canvas's, and is
// always drawn in copy mode. The point given is the top left of the text's cell, so the font's
// ascent is added to reach the baseline.
void QtCanvas::textOut(int x, int y, std::string_view utf8) {
    QPainter& p = painter();
    applyMode(PenMode::Copy);
    const FontPronto& f = fontPronto();
    const ShapedText* forma = textCache_ ? &shapedText(f, utf8) : nullptr;
    const bool glifi = forma && forma->glyphs;
    QString testo;
    if (!glifi) testo = Testo(font(), utf8);
    // Pen and font are set before the rotation's save, so that the restore
    // leaves them as the next text wants them.
    setTextPen();
    // Only drawText needs the painter's font; glyph runs carry their own.
    if (!glifi && fontApplied_ != f.id) {
        p.setFont(f.qt);
        fontApplied_ = f.id;
    }
    const bool ruotato = font().escapement != 0;
    if (ruotato) {
        p.save();
        p.translate(x, y);
        // Escapement is in tenths of a degree, counterclockwise, while Qt turns clockwise: 900
        // becomes a rotation of -90. The origin has moved to the text's point, so x and y restart
        // from zero.
        p.rotate(-font().escapement / 10.0);
        x = y = 0;
    }
    // An opaque brush paints the text's cell first, as text output does.
    if (!brush().clear) {
        const int larghezza = forma ? forma->width : f.metriche.horizontalAdvance(testo);
        p.fillRect(QRect(x, y, larghezza, f.altezza), ColoreQt(brush().color));
    }
    if (glifi) {
        const QPointF origine(x, y + f.ascesa);
        for (const QGlyphRun& g : forma->runs) p.drawGlyphRun(origine, g);
    } else {
        p.drawText(QPoint(x, y + f.ascesa), testo);
    }
    if (ruotato) p.restore();
    changed();
}

// Measures without opening the painter. The size is that of the text before rotation, and the
// height is the font's, whatever the text.
Size QtCanvas::textExtent(std::string_view utf8) {
    const FontPronto& f = fontPronto();
    if (!textCache_) return {f.metriche.horizontalAdvance(Testo(font(), utf8)), f.altezza};
    return {shapedText(f, utf8).width, f.altezza};
}

// The reference is to be used at once: a later search may drop the generation that holds it.
const QtCanvas::ShapedText& QtCanvas::shapedText(const FontPronto& font, std::string_view utf8) {
    // The key only views the caller's text; cercaTesto copies it when it adds an entry. The font
    // id is mixed in so that one text in two fonts gets two hashes.
    const TextKeyView chiave{std::hash<std::string_view>{}(utf8) * 31 + font.id, font.id, utf8};
    // A label measures its lines and then writes them: the last texts are
    // looked at first.
    for (TextMap::value_type* r : recenti_)
        if (r && TextKeyEqual{}(r->first, chiave)) return r->second;
    TextMap::value_type& t = cercaTesto(chiave);
    recenti_[prossimoRecente_] = &t;
    prossimoRecente_ = (prossimoRecente_ + 1) % recenti_.size();
    ShapedText& forma = t.second;
    if (forma.width < 0) {
        // Shaped once, for both its measure and its glyphs.
        const QString testo = Testo(font.chiave, utf8);
        // The tests run in this order so that Glifi is tried only where its glyphs can be used.
        // When it is not, or fails, the width comes from the metrics, so it never stays at -1.
        forma.glyphs = font.glyphs && SoloCaratteriStampabili(utf8) &&
                       Glifi(testo, font.qt, device_, forma.runs, forma.width);
        if (!forma.glyphs) forma.width = font.metriche.horizontalAdvance(testo);
    }
    return forma;
}

QtCanvas::TextMap::value_type& QtCanvas::cercaTesto(const TextKeyView& chiave) {
    if (auto i = texts_.find(chiave); i != texts_.end()) return *i;
    constexpr std::size_t Generazione = 8192;
    // The generations change before an insertion, so each map holds at most 8192 texts. A text
    // found in the older one is moved, not copied, and so is never in both.
    if (texts_.size() >= Generazione) {
        olderTexts_ = std::move(texts_);
        texts_.clear();
        recenti_.fill(nullptr);  // some pointed into the generation just dropped
    }
    if (auto i = olderTexts_.find(chiave); i != olderTexts_.end())
        return *texts_.insert(olderTexts_.extract(i)).position;
    return *texts_.emplace(TextKey{chiave.hash, chiave.font, std::string(chiave.text)}, ShapedText{}).first;
}

// The current font is tried first, then the others, and only then is one built. The reference is
// good until the next call, which may move or replace the entries.
const QtCanvas::FontPronto& QtCanvas::fontPronto() {
    // Colour and inclination do not change the Qt font.
    const Font& f = font();
    auto uguale = [&f](const FontPronto& p) {
        return p.chiave.name == f.name && p.chiave.size == f.size && p.chiave.style == f.style;
    };
    if (fontCorrente_ < fontPronti_.size() && uguale(fontPronti_[fontCorrente_])) return fontPronti_[fontCorrente_];
    for (std::size_t i = 0; i < fontPronti_.size(); ++i)
        if (uguale(fontPronti_[i])) {
            fontCorrente_ = i;
            return fontPronti_[i];
        }
    const QFont qt = FontQt(f);
    const QFontMetrics metriche(qt, &device_);
    // Underlined and struck-out fonts do not use glyphs, since drawText has to add the line. Ids
    // start at 1, as 0 means no font in fontApplied_.
    FontPronto nuovo{f, qt, metriche, metriche.height(), metriche.ascent(), nextFontId_++,
                     imageDevice_ && !(f.style & (FontUnderline | FontStrikeOut))};
    constexpr std::size_t Massimo = 16;
    if (fontPronti_.size() < Massimo) {
        fontPronti_.push_back(std::move(nuovo));
        fontCorrente_ = fontPronti_.size() - 1;
    } else {
        // The texts of the font that leaves are no longer found.
        fontCorrente_ = (fontCorrente_ + 1) % Massimo;
        fontPronti_[fontCorrente_] = std::move(nuovo);
    }
    return fontPronti_[fontCorrente_];
}

}  // namespace suite
