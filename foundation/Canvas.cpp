#include "foundation/Canvas.h"

#include "foundation/Numeri.h"

#include <utility>

namespace suite {

namespace {

int CaratteriUtf8(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

Size MisuraApprossimata(const Font& font, std::string_view utf8, double dpiY) {
    const double em = font.size * dpiY / 72.0;
    const int altezza = static_cast<int>(Arrotonda(em * 1.25));
    const int carattere = static_cast<int>(Arrotonda(em * 0.5));
    return {carattere * CaratteriUtf8(utf8), altezza};
}

}  // namespace

RecordingCanvas::RecordingCanvas(double dpiX, double dpiY, TextMeasure measure)
    : dpiX_(dpiX), dpiY_(dpiY), measure_(std::move(measure)) {
    if (!measure_) measure_ = MisuraApprossimata;
}

DrawOp& RecordingCanvas::add(DrawOp::Kind kind) {
    DrawOp& op = operations_.emplace_back();
    op.kind = kind;
    op.pen = pen();
    op.brush = brush();
    if (kind == DrawOp::Text) op.font = font();
    return op;
}

void RecordingCanvas::drawLine(Point from, Point to) { add(DrawOp::Line).points = {from, to}; }

void RecordingCanvas::fillRect(int left, int top, int right, int bottom) {
    add(DrawOp::FillRect).points = {{left, top}, {right, bottom}};
}

void RecordingCanvas::rectangle(int left, int top, int right, int bottom) {
    add(DrawOp::Rectangle).points = {{left, top}, {right, bottom}};
}

void RecordingCanvas::polygon(const Point* points, int count) {
    add(DrawOp::Polygon).points.assign(points, points + count);
}

void RecordingCanvas::ellipse(int left, int top, int right, int bottom) {
    add(DrawOp::Ellipse).points = {{left, top}, {right, bottom}};
}

void RecordingCanvas::arc(int left, int top, int right, int bottom, Point start, Point end) {
    add(DrawOp::Arc).points = {{left, top}, {right, bottom}, start, end};
}

void RecordingCanvas::textOut(int x, int y, std::string_view utf8) {
    DrawOp& op = add(DrawOp::Text);
    op.points = {{x, y}};
    op.text = utf8;
}

Size RecordingCanvas::textExtent(std::string_view utf8) { return measure_(font(), utf8, dpiY_); }

void RecordingCanvas::replay(Canvas& target) const {
    for (const DrawOp& op : operations_) {
        target.setPen(op.pen);
        target.setBrush(op.brush);
        const auto& p = op.points;
        switch (op.kind) {
        case DrawOp::Line:
            target.moveTo(p[0].x, p[0].y);
            target.lineTo(p[1].x, p[1].y);
            break;
        case DrawOp::FillRect: target.fillRect(p[0].x, p[0].y, p[1].x, p[1].y); break;
        case DrawOp::Rectangle: target.rectangle(p[0].x, p[0].y, p[1].x, p[1].y); break;
        case DrawOp::Polygon: target.polygon(p.data(), static_cast<int>(p.size())); break;
        case DrawOp::Ellipse: target.ellipse(p[0].x, p[0].y, p[1].x, p[1].y); break;
        case DrawOp::Arc: target.arc(p[0].x, p[0].y, p[1].x, p[1].y, p[2], p[3]); break;
        case DrawOp::Text:
            target.setFont(op.font);
            target.textOut(p[0].x, p[0].y, op.text);
            break;
        }
    }
}

std::shared_ptr<const PatternBitmap> RetinoTratteggio(Colore colore, int passo, bool incrociato) {
    auto r = std::make_shared<PatternBitmap>();
    r->width = r->height = 8;
    r->pixels.assign(64, Bianco);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if ((x + y) % passo == 0 || (incrociato && (x - y + 8) % passo == 0))
                r->pixels[static_cast<std::size_t>(y * 8 + x)] = colore;
    return r;
}

std::string TestoSimbolo(std::string_view utf8) {
    // Letters of the Symbol font's encoding, 'A'..'Z' then 'a'..'z'.
    static const char* const maiuscole[26] = {
        "Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι", "ϑ", "Κ", "Λ", "Μ",
        "Ν", "Ο", "Π", "Θ", "Ρ", "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};
    static const char* const minuscole[26] = {
        "α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι", "ϕ", "κ", "λ", "μ",
        "ν", "ο", "π", "θ", "ρ", "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
    std::string r;
    r.reserve(utf8.size() * 2);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c >= 'A' && c <= 'Z') r += maiuscole[c - 'A'];
        else if (c >= 'a' && c <= 'z') r += minuscole[c - 'a'];
        // Character 198 of the font is the empty-set sign that drawings use
        // as the diameter sign.
        else if (utf8.substr(i, 2) == "\xC3\x86") r += "∅", ++i;
        else r += c;
    }
    return r;
}

}  // namespace suite
