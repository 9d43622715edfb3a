/*
 * Keeps one numbered graph open at a time and routes its drawing to a screen canvas or to a
 * recorded picture. Termina ends the open graph, delivering its picture for number 0 and dropping
 * it otherwise. ApriGrafico then selects the new canvas in GrafA and calls fitWindow to set scales
 * and transform. Printer graphs branch to ApriStampante, which may still refuse or be cancelled.
 */
#include "foundation/GrafB.h"

#include "foundation/Numeri.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace suite {

namespace {
int Intero(double v) { return static_cast<int>(Arrotonda(v)); }
}  // namespace

PixelImage GraphDevices::rasterise(const RecordingCanvas&, Size size) {
    PixelImage p;
    p.width = std::max(0, size.width);
    p.height = std::max(0, size.height);
    p.pixels.assign(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height), 0xFFFFFF);
    return p;
}

GrafB::GrafB(GrafA& grafica, GraphDevices& dispositivi)
    : grafica_(grafica), dispositivi_(dispositivi) {}

void GrafB::RegistraGrafico(GraphDefinition definizione) {
    const int n = definizione.number;
    grafici_[n] = std::move(definizione);
}

void GrafB::Termina(int numero) {
    const int vecchio = grafica_.CodiceDispositivo;
    // GrafA lets go of the canvas before the picture behind it is freed below, or its pointer
    // would dangle.
    grafica_.CodiceDispositivo = 0;
    grafica_.AbilitaDisegno(0);
    grafica_.CanvasCorrente = nullptr;
    const auto g = grafici_.find(vecchio);
    if (g == grafici_.end()) return;
    if (g->second.device == GraphDevice::Printer && MetafileStampa) {
        if (numero == 0) {
            // AreaDispositivo holds the size less one, so a page 4960 pixels wide is stored as
            // 4959 and restored here. Termina must therefore run before the next graph overwrites
            // the area.
            const Size pagina{Intero(AreaDispositivo.x) + 1, Intero(AreaDispositivo.y) + 1};
            const std::string titolo = g->second.printTitle ? g->second.printTitle() : std::string();
            dispositivi_.print(*MetafileStampa, pagina, titolo);
        }
        MetafileStampa.reset();
    } else if (g->second.device == GraphDevice::Clipboard && MetafileAppunti) {
        if (numero == 0) dispositivi_.copyToClipboard(*MetafileAppunti, dimensioneAppunti_);
        MetafileAppunti.reset();
    } else if (g->second.device == GraphDevice::Bitmap && MetafileBitmap) {
        if (numero == 0 && g->second.deliverBitmap)
            g->second.deliverBitmap(dispositivi_.rasterise(*MetafileBitmap, dimensioneBitmap_));
        MetafileBitmap.reset();
    }
}

int GrafB::ApriGrafico(int numero) {
    const auto trovato = grafici_.find(numero);
    if (trovato == grafici_.end()) {
        Termina(numero);
        return numero;
    }
    const GraphDefinition& g = trovato->second;
    if (g.device == GraphDevice::Printer) return ApriStampante(g);

    Termina(numero);
    grafica_.CodiceDispositivo = numero;
    const Size superficie = g.device == GraphDevice::Bitmap ? (g.bitmapSize ? g.bitmapSize() : Size{})
                                                            : dispositivi_.surfaceSize(g.surface);
    AreaDispositivo = {superficie.width - 1.0, superficie.height - 1.0};
    if (g.device == GraphDevice::Screen) {
        Canvas* canvas = dispositivi_.surfaceCanvas(g.surface);
        if (!canvas) return numero;  // nothing shows this surface: drawing stays off
        grafica_.ImpostaCanvas(*canvas);
    } else if (g.device == GraphDevice::Bitmap) {
        // Text keeps the size it has on screen, as on a bitmap of the screen's device.
        const PointD dpi = dispositivi_.screenResolution();
        MetafileBitmap = dispositivi_.newPicture(dpi.x, dpi.y);
        dimensioneBitmap_ = {std::max(0, superficie.width), std::max(0, superficie.height)};
        grafica_.ImpostaCanvas(*MetafileBitmap);
    } else {
        const PointD dpi = dispositivi_.screenResolution();
        MetafileAppunti = dispositivi_.newPicture(dpi.x, dpi.y);
        dimensioneAppunti_ = {std::max(0, Intero(AreaDispositivo.x)), std::max(0, Intero(AreaDispositivo.y))};
        grafica_.ImpostaCanvas(*MetafileAppunti);
    }
    // Comes after ImpostaCanvas, because the fit uses the RapportoPixel set there.
    fitWindow(g.window ? g.window() : WorldWindow{}, g.fill);
    return numero;
}

int GrafB::ApriStampante(const GraphDefinition& g) {
    // Tested before Termina, which clears both the open graph's number and MetafileStampa.
    const auto aperto = grafici_.find(grafica_.CodiceDispositivo);
    const bool rifiuta = MetafileStampa && aperto != grafici_.end() && aperto->second.refusesNextPrint;
    // A refusal gives -1 without showing the dialog; a cancelled dialog gives 0.
    const int esito = rifiuta ? -1 : (g.noSetupDialog || dispositivi_.printerSetup() ? g.number : 0);
    Termina(g.number);
    if (esito <= 0) return esito;

    grafica_.CodiceDispositivo = g.number;
    const PrinterPage pagina = dispositivi_.printerPage();
    AreaDispositivo = {pagina.size.width - 1.0, pagina.size.height - 1.0};
    // Fonts keep their point sizes on paper: the picture measures text at the
    // printer's vertical resolution.
    MetafileStampa = dispositivi_.newPicture(pagina.dpiX, static_cast<double>(Intero(pagina.dpiY)));
    grafica_.ImpostaCanvas(*MetafileStampa);
    // ImpostaCanvas derived these values from the picture, whose vertical resolution was rounded,
    // so the page's own values have to be set after it.
    grafica_.RapportoPixel = -pagina.dpiY / pagina.dpiX;
    grafica_.PixelPerMetro = pagina.dpiX / 0.0254;
    const double schermo = dispositivi_.screenResolution().x;
    // A 600 dpi page and a 96 dpi screen give 6.25, so a marker of 4 screen pixels becomes 25 on
    // paper.
    grafica_.PixelPerPixelSchermo = schermo > 0 ? pagina.dpiX / schermo : 1;
    // Has an effect only while StatoDisegno is 1, hence after ImpostaCanvas.
    grafica_.ImpostaUscitaColori(!(StampanteBN && StampanteBN()));
    fitWindow(g.window ? g.window() : WorldWindow{}, g.fill);
    return g.number;
}

// Takes the smaller of the two scales so the whole window fits. An area of 800 x 600, fill 0.8,
// ratio -1 and a window of 10 x 5 allow 96 vertically and 64 horizontally, so ScalaX is 64 and
// ScalaY -64.
void GrafB::fitWindow(const WorldWindow& f, double riempimento) {
    const double ax = AreaDispositivo.x, ay = AreaDispositivo.y;
    double s = 1;
    if (f.height > 0) {
        s = riempimento * ay / (std::fabs(grafica_.RapportoPixel) * f.height);
        if (f.width > 0) s = std::min(s, riempimento * ax / f.width);
    } else if (f.width > 0) {
        s = riempimento * ax / f.width;
    }
    // The negated test also catches NaN, and an empty surface gives a negative scale; both fall
    // back to 1, which keeps PixelAMondo from dividing by zero.
    if (!(s > 0)) s = 1;
    grafica_.ScalaX = s;
    grafica_.ScalaY = s * grafica_.RapportoPixel;
    // Reads the two scales just stored, so it has to come last.
    grafica_.ImpostaTrasformazione(f.cx, f.cy, ax / 2, ay / 2);
}

}  // namespace suite
