/*
 * Converts world points to pixels and draws lines, shapes and text on a borrowed canvas.
 * ImpostaCanvas has to come first, since it selects the canvas and switches drawing on;
 * ImpostaTrasformazione then turns the scales into offsets. Callers convert points with
 * MondoAPixel and hand the results to the primitives, which round them. Pen, brush and font
 * setters read the canvas's current tool, change some fields and set it back, so the other fields
 * carry over.
 */
#include "foundation/GrafA.h"

#include "foundation/Numeri.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace suite {

namespace {

constexpr double LimitePixel = 30000;

int Pixel(double v) { return static_cast<int>(Arrotonda(v)); }

double Limita(double v) { return std::clamp(v, -LimitePixel, LimitePixel); }

// Applies the function to red, green and blue separately and keeps the top byte, so a flag there
// such as ColoreXor survives.
Colore CambiaCanali(Colore c, int (*canale)(int)) {
    return (c & 0xFF000000u) | RGB(canale(Rosso(c)), canale(Verde(c)), canale(Blu(c)));
}

}  // namespace

void GrafA::ImpostaCanvas(Canvas& canvas) {
    CanvasCorrente = &canvas;
    StatoDisegno = 1;
    UscitaColori = true;
    PixelPerMetro = canvas.dpiX() / 0.0254;
    RapportoPixel = -canvas.dpiY() / canvas.dpiX();
    PixelPerPixelSchermo = 1;
}

void GrafA::AbilitaDisegno(int v) {
    // A negative value pauses drawing; a later positive call resumes it.
    StatoDisegno = v;
}

void GrafA::ImpostaUscitaColori(bool colori) {
    if (StatoDisegno == 1) UscitaColori = colori;
}

Colore GrafA::FiltraColore(Colore c) const {
    if (UscitaColori || c == Bianco) return c;
    return Nero;
}

// Chooses the offsets so that the world point lands on the device point: with ScalaX 2, mondoX 10
// and dispositivoX 100, OffsetX is 80. A later change of ScalaX or ScalaY has no effect until this
// runs again.
void GrafA::ImpostaTrasformazione(double mondoX, double mondoY, double dispositivoX,
                                  double dispositivoY) {
    TrasformazioneCorrente.ScalaX = ScalaX;
    TrasformazioneCorrente.OffsetX = dispositivoX - mondoX * ScalaX;
    TrasformazioneCorrente.ScalaY = ScalaY;
    TrasformazioneCorrente.OffsetY = dispositivoY - mondoY * ScalaY;
}

PointD GrafA::MondoAPixel(double x, double y) const {
    const auto& t = TrasformazioneCorrente;
    return {Limita(t.ScalaX * x + t.OffsetX), Limita(t.ScalaY * y + t.OffsetY)};
}

// Inverts the transform but not the clipping of MondoAPixel. Both scales must be non-zero.
PointD GrafA::PixelAMondo(double px, double py) const {
    const auto& t = TrasformazioneCorrente;
    return {(px - t.OffsetX) / t.ScalaX, (py - t.OffsetY) / t.ScalaY};
}

// Adds 51 to each channel and stops at 255: 100 becomes 151, and 204 or more becomes 255.
Colore GrafA::SchiarisciColore(Colore c) {
    return CambiaCanali(c, [](int v) { return v >= 205 ? 255 : v + 51; });
}

Colore GrafA::ScurisciColore(Colore c) {
    return CambiaCanali(c, [](int v) { return v >= 52 ? v - 51 : 0; });
}

void GrafA::ColorePenna(Colore c) {
    if (!Attivo()) return;
    Pen p = CanvasCorrente->pen();
    if (c & ColoreXor) {
        p.mode = PenMode::Xor;
        // With colour output on, exclusive-or with the complement shows the requested colour over
        // white: 0xFFFFFF xor 0xFFFF00 gives 0x0000FF.
        p.color = FiltraColore(~c);
    } else {
        p.mode = PenMode::Copy;
        p.color = FiltraColore(c);
    }
    CanvasCorrente->setPen(p);
}

void GrafA::StilePenna(PenStyle stile) {
    if (!Attivo()) return;
    Pen p = CanvasCorrente->pen();
    // A styled pen is one pixel wide here, and SpessorePenna in turn forces a solid style, so the
    // later of the two calls wins.
    p.width = 1;
    p.style = stile;
    CanvasCorrente->setPen(p);
}

void GrafA::SpessorePenna(int pixel) {
    if (!Attivo()) return;
    Pen p = CanvasCorrente->pen();
    p.style = PenStyle::Solid;
    p.width = pixel;
    CanvasCorrente->setPen(p);
}

void GrafA::ColorePennello(Colore c) {
    if (!Attivo()) return;
    Brush b = CanvasCorrente->brush();
    if (c == 0xFFFFFFFFu) {
        b.clear = true;
    } else {
        b.clear = false;
        b.color = c;
        // A pattern set earlier would outlast the colour change, so RetinoPennello has to be
        // called after the colour is chosen.
        b.pattern.reset();
    }
    CanvasCorrente->setBrush(b);
}

void GrafA::RetinoPennello(std::shared_ptr<const PatternBitmap> retino) {
    if (!Attivo()) return;
    Brush b = CanvasCorrente->brush();
    b.clear = false;
    b.pattern = std::move(retino);
    CanvasCorrente->setBrush(b);
}

void GrafA::NomeFont(const std::string& nome) {
    if (!Attivo()) return;
    Font f = CanvasCorrente->font();
    f.name = nome;
    CanvasCorrente->setFont(f);
}

void GrafA::DimensioneFont(double punti) {
    if (!Attivo()) return;
    Font f = CanvasCorrente->font();
    f.size = punti;
    CanvasCorrente->setFont(f);
}

void GrafA::ColoreFont(Colore c) {
    if (!Attivo()) return;
    Font f = CanvasCorrente->font();
    f.color = FiltraColore(c);
    CanvasCorrente->setFont(f);
}

void GrafA::StileFont(int bit) {
    if (!Attivo()) return;
    Font f = CanvasCorrente->font();
    f.style = bit & 0xF;
    CanvasCorrente->setFont(f);
}

void GrafA::InclinaFont(double radianti) {
    if (!Attivo()) return;
    Font f = CanvasCorrente->font();
    // Escapement counts tenths of a degree: pi / 2 radians gives 900.
    f.escapement = static_cast<int>(Arrotonda(radianti * 1800 / std::numbers::pi));
    CanvasCorrente->setFont(f);
}

PointD GrafA::MisuraTesto(std::string_view testo) {
    if (!Attivo()) return {0, 0};
    const Size s = CanvasCorrente->textExtent(testo);
    return {static_cast<double>(s.width), -static_cast<double>(s.height)};
}

void GrafA::MuoviPenna(double x, double y) {
    if (!Attivo()) return;
    CanvasCorrente->moveTo(Pixel(x), Pixel(y));
}

void GrafA::PixelFinale(int x, int y) {
    // Device line drawing leaves out the last pixel; screens and printers get
    // it back, clipboard pictures of the main views do not.
    if (CanvasCorrente->pen().width == 1 && CodiceDispositivo < 1000) {
        CanvasCorrente->lineTo(x + 1, y + 1);
        // Puts the pen back on the true end point, so the next TracciaA continues from there and
        // not from one pixel beyond.
        CanvasCorrente->moveTo(x, y);
    }
}

void GrafA::TracciaA(double x, double y) {
    if (!Attivo()) return;
    const int px = Pixel(x), py = Pixel(y);
    CanvasCorrente->lineTo(px, py);
    PixelFinale(px, py);
}

void GrafA::Linea(double x1, double y1, double x2, double y2) {
    if (!Attivo()) return;
    CanvasCorrente->moveTo(Pixel(x1), Pixel(y1));
    TracciaA(x2, y2);
}

void GrafA::Rettangolo(double x1, double y1, double x2, double y2) {
    if (!Attivo()) return;
    int sinistra = Pixel(x1), destra = Pixel(x2), alto = Pixel(y1), basso = Pixel(y2);
    // Corners may come in either order. The + 1 below includes the far edges: 10 and 20 are passed
    // as 10 and 21.
    if (sinistra > destra) std::swap(sinistra, destra);
    if (alto > basso) std::swap(alto, basso);
    if (CanvasCorrente->pen().style == PenStyle::Clear)
        CanvasCorrente->fillRect(sinistra, alto, destra + 1, basso + 1);
    else
        CanvasCorrente->rectangle(sinistra, alto, destra + 1, basso + 1);
}

void GrafA::Poligono(std::span<const double> x, std::span<const double> y) {
    if (!Attivo()) return;
    vertici_.resize(std::min(x.size(), y.size()));
    for (std::size_t i = 0; i < vertici_.size(); ++i) vertici_[i] = {Pixel(x[i]), Pixel(y[i])};
    CanvasCorrente->polygon(vertici_.data(), static_cast<int>(vertici_.size()));
}

void GrafA::Cerchio(double cx, double cy, double r) {
    if (!Attivo()) return;
    // The radius counts horizontal pixels and the vertical one follows the resolution: with
    // RapportoPixel -2, r = 10 gives rx = 10 and ry = 20.
    const double rx = std::fabs(r), ry = std::fabs(r) * std::fabs(RapportoPixel);
    CanvasCorrente->ellipse(Pixel(cx - rx), Pixel(cy - ry), Pixel(cx + rx + 1), Pixel(cy + ry + 1));
}

void GrafA::Arco(double cx, double cy, double r, double inizio, double fine) {
    if (!Attivo()) return;
    const double rx = std::fabs(r), ry = std::fabs(r) * std::fabs(RapportoPixel);
    auto raggio = [&](double a) {
        // RapportoPixel is negative, so positive angles go up the device: with -1, the angle pi /
        // 2 gives a point at cy - 1000.
        return Point{Pixel(cx + 1000 * std::cos(a)), Pixel(cy + 1000 * RapportoPixel * std::sin(a))};
    };
    CanvasCorrente->arc(Pixel(cx - rx), Pixel(cy - ry), Pixel(cx + rx + 1), Pixel(cy + ry + 1),
                        raggio(inizio), raggio(fine));
}

void GrafA::ScriviTesto(std::string_view testo, double x, double y) {
    if (!Attivo()) return;
    const double theta = CanvasCorrente->font().escapement * std::numbers::pi / 1800;
    // Shift from the lower edge to the point given to textOut. For a height of 16, h is -15, so
    // level text goes 15 pixels above y; sine and cosine turn the shift with inclined text.
    const double h = 1 - CanvasCorrente->textExtent(" ").height;
    const Point penna = CanvasCorrente->penPosition();
    CanvasCorrente->textOut(Pixel(x - h * std::sin(theta) / RapportoPixel),
                            Pixel(y + h * std::cos(theta)), testo);
    CanvasCorrente->moveTo(penna.x, penna.y);
}

}  // namespace suite
