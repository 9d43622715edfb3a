// The drawings of the three input views on the open graph, and the framing of
// the static scheme on the model of the situation shown.
#include <QDateTime>
#include <QLocale>
#include <cmath>

#include "kolv/gui/InputKOLV.h"
#include "kolv/views/VistaLongitudinale.h"
#include "kolv/views/VistaTrasversale.h"

namespace kolv {

void TfrmInputKOLV::AggiornaModelloSchema() {
    *modelloSchema_ = ModelloSituazione(programma_, programma_.stato.IstanteVisualizzato);
}

void TfrmInputKOLV::CalcolaEstensioneVista(int v) {
    if (v < 1 || v > 3) return;
    const auto i = static_cast<std::size_t>(v);
    if (v != 3) {
        ImpostaEstensione(StatoViste, v, EstensioneVista(programma_.progetto, v),
                          programma_.impostazioni.GriglieGrafici[i]);
        return;
    }
    AggiornaModelloSchema();
    ImpostaEstensione(StatoViste, 3, EstensioneSchema(programma_.progetto, *modelloSchema_),
                      programma_.impostazioni.GriglieGrafici[3]);
    const FinestraVista& f = StatoViste.Finestra[3];
    const double diagonale = std::hypot(f.width, f.height);
    ImpostaDimensioniDisegno(ModelloSituazione(programma_, programma_.stato.IstanteVisualizzato), diagonale);
    ImpostaDimensioniDisegno(*modelloSchema_, diagonale);
}

void TfrmInputKOLV::DisegnaVista(int v, suite::GrafB& grafico) {
    const ProgettoKOLV& p = programma_.progetto;
    const int istante = programma_.stato.IstanteVisualizzato;
    // Only the printed and copied drawings carry the heading.
    const std::string dataOra =
        grafico.DispositivoGrafico() == GraficoSchermo(v)
            ? std::string()
            : QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toStdString();
    const DidascaliaGrafico didascalia = DidascaliaInput(programma_, dataOra);
    if (v == 3) {
        DisegnaTelaio(grafico, ModelloSituazione(programma_, istante),
                      OpzioniSchema(programma_, StatoViste, istante, didascalia), BoxCarichiTelaio);
        return;
    }
    ContestoVisteInput contesto{programma_,     visteSezione_->Sezione,     visteSezione_->Contorni,
                                StatoViste,     istante,                    p.MostraVistaLongitudinale,
                                p.MostraVistaTrasversale, Retini,           didascalia,
                                Etichette.Input, Marcatori,                 &ContorniCavi};
    if (v == 1)
        DisegnaVistaLongitudinale(grafico, contesto);
    else
        DisegnaVistaTrasversale(grafico, contesto);
}

}  // namespace kolv
