// The drawings of the three input views on the open graph, and the framing of
// the static scheme on the model of the situation shown.
#include <QDateTime>
#include <QLocale>
#include <cmath>

#include "kolv/gui/InputKOLV.h"
#include "kolv/views/VistaLongitudinale.h"
#include "kolv/views/VistaTrasversale.h"

namespace kolv {

// Overwrites the form's working copy of the frame with the model stored for the situation shown.
// Edits left in the copy are lost, so it is called before an edit, and the editor then copies the
// result back into ModelloSituazione.
void TfrmInputKOLV::AggiornaModelloSchema() {
    *modelloSchema_ = ModelloSituazione(programma_, programma_.stato.IstanteVisualizzato);
}

void TfrmInputKOLV::CalcolaEstensioneVista(int v) {
    // The test comes before the cast: a negative view number would become a huge array index.
    if (v < 1 || v > 3) return;
    const auto i = static_cast<std::size_t>(v);
    if (v != 3) {
        ImpostaEstensione(StatoViste, v, EstensioneVista(programma_.progetto, v),
                          programma_.impostazioni.GriglieGrafici[i]);
        // The cross-section writes its title and properties over the top of
        // the pane: in a narrow pane the section is framed beside or under
        // them, not behind them.
        const int numero = GraficoSchermo(v);
        if (v == 2 && PaintBox2->isVisible()) {
            // The pane's area and pixel ratio are read only if the requested graph did open;
            // otherwise the window keeps the plain extents set above.
            if (grafico_->ApriGrafico(numero) == numero) {
                const suite::PointD area = grafico_->AreaDispositivo;
                const double rapporto = std::fabs(grafico_->Grafica().RapportoPixel);
                std::vector<BoxPixel> riquadri;
                ConContestoViste(DidascaliaInput(programma_, {}), [&](ContestoVisteInput& contesto) {
                    riquadri = RiquadriVistaTrasversale(*grafico_, contesto);
                });
                // The reference writes straight into StatoViste, so the adjusted window is also
                // what gets recorded as framed below.
                FinestraVista& f = StatoViste.Finestra[i];
                f = FinestraFuoriRiquadri(f, area.x, area.y, rapporto, suite::GraphDefinition{}.fill, riquadri);
            }
            grafico_->ApriGrafico(0);
        }
        // This record must follow the last adjustment of the window, because InquadraVisteIntere
        // compares the two to learn whether the view still has its full framing.
        StatoViste.Inquadrata[i] = StatoViste.Finestra[i];
        if (v == 2) paneInquadrato_ = PaintBox2->size();
        return;
    }
    AggiornaModelloSchema();
    ImpostaEstensione(StatoViste, 3, EstensioneSchema(programma_.progetto, *modelloSchema_),
                      programma_.impostazioni.GriglieGrafici[3]);
    const FinestraVista& f = StatoViste.Finestra[3];
    const double diagonale = std::hypot(f.width, f.height);
    // Symbol sizes follow the diagonal of the framed window: 30 by 40 gives 50. Stored model and
    // working copy both get them, so that copying either over the other does not bring back old
    // sizes.
    ImpostaDimensioniDisegno(ModelloSituazione(programma_, programma_.stato.IstanteVisualizzato), diagonale);
    ImpostaDimensioniDisegno(*modelloSchema_, diagonale);
    StatoViste.Inquadrata[3] = f;
}

void TfrmInputKOLV::DisegnaVista(int v, suite::GrafB& grafico) {
    const int istante = programma_.stato.IstanteVisualizzato;
    // Only the printed and copied drawings carry the heading.
    const std::string dataOra =
        grafico.DispositivoGrafico() == GraficoSchermo(v)
            ? std::string()
            : QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toStdString();
    const DidascaliaGrafico didascalia = DidascaliaInput(programma_, dataOra);
    if (v == 3) {
        // The scheme is drawn from the stored model, not from the working copy, so an edit shows
        // only once it has been copied back.
        DisegnaTelaio(grafico, ModelloSituazione(programma_, istante),
                      OpzioniSchema(programma_, StatoViste, istante, didascalia), BoxCarichiTelaio);
        return;
    }
    ConContestoViste(didascalia, [&](ContestoVisteInput& contesto) {
        if (v == 1)
            DisegnaVistaLongitudinale(grafico, contesto);
        else
            DisegnaVistaTrasversale(grafico, contesto);
    });
}

void TfrmInputKOLV::ConContestoViste(const DidascaliaGrafico& didascalia,
                                     const std::function<void(ContestoVisteInput&)>& fai) {
    const ProgettoKOLV& p = programma_.progetto;
    // The context is a local that lives for the one call of fai, so the callback must not keep a
    // reference to it.
    ContestoVisteInput contesto{programma_,     visteSezione_->Sezione,     visteSezione_->Contorni,
                                StatoViste,     programma_.stato.IstanteVisualizzato, p.MostraVistaLongitudinale,
                                p.MostraVistaTrasversale, Retini,           didascalia,
                                Etichette.Input, Marcatori,                 &ContorniCavi};
    fai(contesto);
}

void TfrmInputKOLV::InquadraVisteIntere() {
    for (int v = 1; v <= 3; ++v) {
        const auto i = static_cast<std::size_t>(v);
        // A window that differs from its last framing has been zoomed or panned since, and is left
        // as it is.
        if (StatoViste.Finestra[i] != StatoViste.Inquadrata[i]) continue;
        CalcolaEstensioneVista(v);
        RidisegnaPaintBox(v);
    }
}

}  // namespace kolv
