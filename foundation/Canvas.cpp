#include "foundation/Canvas.h"

#include "foundation/CodePage.h"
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

char16_t CarattereSymbol(unsigned char c) {
    // Letters of the font's encoding, 'A'..'Z' then 'a'..'z'.
    static const char16_t maiuscole[26] = {
        u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
        u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
    static const char16_t minuscole[26] = {
        u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ',
        u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
    // The signs of the upper half, from code 0xA1 (the bracket pieces of 0xE6..0xFE
    // included, 0xF0 has no sign).
    static const char16_t alti[94] = {
        u'ϒ', u'′', u'≤', u'⁄', u'∞', u'ƒ', u'♣', u'♦', u'♥', u'♠', u'↔', u'←', u'↑', u'→', u'↓',
        u'°', u'±', u'″', u'≥', u'×', u'∝', u'∂', u'•', u'÷', u'≠', u'≡', u'≈', u'…', u'⏐', u'⎯', u'↵',
        u'ℵ', u'ℑ', u'ℜ', u'℘', u'⊗', u'⊕', u'∅', u'∩', u'∪', u'⊃', u'⊇', u'⊄', u'⊂', u'⊆', u'∈', u'∉',
        u'∠', u'∇', u'®', u'©', u'™', u'∏', u'√', u'⋅', u'¬', u'∧', u'∨', u'⇔', u'⇐', u'⇑', u'⇒', u'⇓',
        u'◊', u'〈', u'®', u'©', u'™', u'∑', u'⎛', u'⎜', u'⎝', u'⎡', u'⎢', u'⎣', u'⎧', u'⎨', u'⎩', u'⎪',
        u'\u00F0', u'〉', u'∫', u'⌠', u'⎮', u'⌡', u'⎞', u'⎟', u'⎠', u'⎤', u'⎥', u'⎦', u'⎫', u'⎬', u'⎭'};
    if (c >= 'A' && c <= 'Z') return maiuscole[c - 'A'];
    if (c >= 'a' && c <= 'z') return minuscole[c - 'a'];
    if (c >= 0xA1 && c <= 0xFE) return alti[c - 0xA1];
    switch (c) {
    case 0x22: return u'∀';
    case 0x24: return u'∃';
    case 0x27: return u'∋';
    case 0x2A: return u'∗';
    case 0x2D: return u'−';
    case 0x40: return u'≅';
    case 0x5C: return u'∴';
    case 0x5E: return u'⊥';
    case 0x60: return u'‾';
    case 0x7E: return u'∼';
    default: return c;
    }
}

std::string TestoSimbolo(std::string_view utf8) {
    // The text holds the font's codes as the characters of the Western code
    // page (so "£" is code 0xA3, the font's less-or-equal sign); a character
    // outside that page is already what it shows.
    std::string r;
    r.reserve(utf8.size() * 2);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        unsigned codice = 0x100;
        if (b < 0x80) codice = b;
        else if ((b == 0xC2 || b == 0xC3) && i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80)
            codice = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
        // Punctuation the font draws its own way (the minus for '-') stays
        // plain text: it reads the same and keeps a plain fallback in reports.
        const bool lettera = (codice >= 'A' && codice <= 'Z') || (codice >= 'a' && codice <= 'z');
        if (codice > 0xFF || (codice < 0x80 && !lettera)) {
            r += utf8[i];
            continue;
        }
        if (codice >= 0x80) ++i;
        AggiungiUtf8(r, CarattereSymbol(static_cast<unsigned char>(codice)));
    }
    return r;
}

}  // namespace suite
