// The thin drawing layer under every picture: the canvas of the open graph,
// the world-to-pixel transform, the colour policy and one routine per drawing
// operation. Drawing code converts world points with MondoAPixel and calls the
// primitives with pixel coordinates (doubles, rounded here halves-to-even).
// Every primitive does nothing unless drawing is switched on, so a drawing
// routine can run against a graph that was never opened.
//
// One GrafA per running program; GrafB (the graph windows) selects its canvas
// and sets its transform.
#pragma once

#include "foundation/Canvas.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace suite {

/// A point in pixels or world units, not yet rounded.
struct PointD {
    double x = 0, y = 0;
    bool operator==(const PointD&) const = default;
};

/// Bit of a colour that asks ColorePenna for an exclusive-or pen.
constexpr Colore ColoreXor = 0x40000000;

class GrafA {
public:
    Canvas* CanvasCorrente = nullptr;  ///< canvas of the open graph; not owned
    int StatoDisegno = 0;              ///< the primitives draw only when it is exactly 1
    bool UscitaColori = true;          ///< false: every colour except white becomes black
    struct Trasformazione {
        double ScalaX = 1, OffsetX = 0, ScalaY = -1, OffsetY = 0;
    } TrasformazioneCorrente;          ///< world to pixel: pixel = scala x world + offset
    double PixelPerMetro = 96 / 0.0254;  ///< horizontal resolution [pixel/m]
    double RapportoPixel = -1;         ///< -dpiY / dpiX (negative: world y grows upwards)
    double ScalaX = 1, ScalaY = -1;    ///< pixels per world unit of the open graph
    /// Device pixels per screen pixel: the printer's resolution over the
    /// screen's on a printer page, 1 on every other device.
    double PixelPerPixelSchermo = 1;
    /// Number of the open graph (0 none); written by GrafB, read by the end-pixel rule.
    int CodiceDispositivo = 0;

    // Set-up.
    void ImpostaCanvas(Canvas& canvas);
    void AbilitaDisegno(int v);
    void ImpostaUscitaColori(bool colori);
    Colore FiltraColore(Colore c) const;
    void ImpostaTrasformazione(double mondoX, double mondoY, double dispositivoX, double dispositivoY);
    /// Pixel of a world point, each coordinate clipped to -30000..30000.
    PointD MondoAPixel(double x, double y) const;
    PointD PixelAMondo(double px, double py) const;
    int DispositivoGrafico() const { return CodiceDispositivo; }
    /// A marker's size given in screen pixels, in the device's pixels: a dot
    /// that a reader finds on the screen must not become a speck on paper.
    double DaPixelSchermo(double pixel) const { return pixel * PixelPerPixelSchermo; }

    // Colours.
    static Colore SchiarisciColore(Colore c);
    static Colore ScurisciColore(Colore c);

    // Pen, brush and font.
    void ColorePenna(Colore c);
    void StilePenna(PenStyle stile);
    void SpessorePenna(int pixel);
    /// 0xFFFFFFFF (-1): clear brush; otherwise a solid brush of that colour.
    void ColorePennello(Colore c);
    void RetinoPennello(std::shared_ptr<const PatternBitmap> retino);
    void NomeFont(const std::string& nome);
    void DimensioneFont(double punti);
    void ColoreFont(Colore c);
    void StileFont(int bit);
    void InclinaFont(double radianti);
    /// Width of the text in pixels and its height as a negative number of pixels.
    PointD MisuraTesto(std::string_view testo);

    // Drawing.
    void MuoviPenna(double x, double y);
    void TracciaA(double x, double y);
    void Linea(double x1, double y1, double x2, double y2);
    void Rettangolo(double x1, double y1, double x2, double y2);
    /// As many vertices as x holds; y must hold at least as many.
    void Poligono(std::span<const double> x, std::span<const double> y);
    void Cerchio(double cx, double cy, double r);
    void Arco(double cx, double cy, double r, double inizio, double fine);
    /// The lower edge of the text's cell passes through (x, y) whatever the
    /// font's inclination.
    void ScriviTesto(std::string_view testo, double x, double y);

private:
    bool Attivo() const { return StatoDisegno == 1 && CanvasCorrente != nullptr; }
    void PixelFinale(int x, int y);

    std::vector<Point> vertici_;  // reused by Poligono
};

}  // namespace suite
