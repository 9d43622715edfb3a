// The framing commands of the input views: zoom to extents, zoom all, in and
// out, the pan steps and zoom previous, on the active view.
#include <QAction>
#include <cmath>

#include "kolv/gui/InputKOLV.h"

namespace kolv {

namespace {

// Files the window before a menu command. A command resumes the recording
// that a run of wheel notches or pan drags left suspended; a view never
// framed has no window worth going back to.
void Registra(StoriaZoomInput& storia, int v, const FinestraVista& f) {
    if (!(f.width > 0 && f.height > 0)) return;
    if (!storia.Registrando()) storia.RegistraFinestra(v, f, true);
    storia.RegistraFinestra(v, f, true);
}

}  // namespace

void TfrmInputKOLV::AggiornaZoomPrecedente(int v) {
    const bool precedente = StatoViste.Storia.HaPrecedente(v);
    Voce("ZoomPrecedente1")->setEnabled(precedente);
    ImpostaStatoBottone(2, 3, precedente ? 2 : 0);
    RidisegnaPaintBox(v);
}

void TfrmInputKOLV::ZoomEstensioneVistaAttiva() {
    const int v = programma_.stato.VistaAttiva;
    if (v < 1 || v > 3) return;
    const auto i = static_cast<std::size_t>(v);
    Registra(StatoViste.Storia, v, StatoViste.Finestra[i]);
    // The static scheme is framed on its model by the drawing of the models;
    // until then it shows its grid area.
    const Estensione e = v == 3 ? Estensione{} : EstensioneVista(programma_.progetto, v);
    ImpostaEstensione(StatoViste, v, e, programma_.impostazioni.GriglieGrafici[i]);
    AggiornaZoomPrecedente(v);
}

bool TfrmInputKOLV::ComandoZoom(const std::string& voce) {
    const int v = programma_.stato.VistaAttiva;
    if (v < 1 || v > 3) return false;
    const auto i = static_cast<std::size_t>(v);
    FinestraVista& f = StatoViste.Finestra[i];
    const auto registra = [&] { Registra(StatoViste.Storia, v, f); };
    if (voce == "ZoomIn1") {
        registra();
        ZoomIn(f);
    } else if (voce == "ZoomOut1") {
        registra();
        ZoomOut(f);
    } else if (voce == "ZoomTutto1") {
        ZoomEstensioneVistaAttiva();
        ZoomTutto(f, programma_.impostazioni.GriglieGrafici[i]);
    } else if (voce == "ZoomPrecedente1") {
        FinestraVista precedente;
        if (StatoViste.Storia.Precedente(v, precedente)) f = precedente;
    } else if (voce == "PanNord1" || voce == "PanSud1" || voce == "PanEst1" || voce == "PanOvest1") {
        registra();
        // One step is a tenth of what the paint box shows.
        double visibileX = f.width, visibileY = f.height;
        const int numero = GraficoSchermo(v);
        if (grafico_->ApriGrafico(numero) == numero) {
            const suite::GrafA& g = grafico_->Grafica();
            if (g.ScalaX != 0) visibileX = (grafico_->AreaDispositivo.x + 1) / std::abs(g.ScalaX);
            if (g.ScalaY != 0) visibileY = (grafico_->AreaDispositivo.y + 1) / std::abs(g.ScalaY);
        }
        grafico_->ApriGrafico(0);
        const int dx = voce == "PanEst1" ? 1 : voce == "PanOvest1" ? -1 : 0;
        const int dy = voce == "PanNord1" ? 1 : voce == "PanSud1" ? -1 : 0;
        PanPasso(f, dx, dy, visibileX, visibileY);
    } else {
        return false;
    }
    AggiornaZoomPrecedente(v);
    return true;
}

}  // namespace kolv
