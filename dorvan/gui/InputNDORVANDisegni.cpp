// The input drawing's paint: the section view and, over it, the figures of
// the edit mode (selection marks, rubber bands, previews).
#include "dorvan/gui/InputNDORVAN.h"

#include <algorithm>
#include <cmath>

#include "dorvan/output/EstensioneDisegno.h"
#include "dorvan/output/FigureElastiche.h"
#include "foundation/Initiera.h"

namespace dorvan {

void TfrmInputNDORVAN::PaintBox1Paint() {
    if (grafico_->ApriGrafico(1) != 1) {
        grafico_->ApriGrafico(0);
        return;
    }
    DisegnaVistaSezione(*grafica_, Disegno);
    DisegnaFiguraEdit(*grafica_);
    grafico_->ApriGrafico(0);
}

void TfrmInputNDORVAN::DisegnaVistaSezione(suite::GrafA& g) {
    // Prints and copies leave the screen's label frames alone.
    DisegnoSezione stampa;
    DisegnaVistaSezione(g, stampa);
}

void TfrmInputNDORVAN::DisegnaVistaSezione(suite::GrafA& g, DisegnoSezione& disegno) {
    AmbienteVista a;
    a.Scala = programma_.stato.ScalaGrafica;
    a.LarghezzaArea = grafico_->AreaDispositivo.x;
    a.AltezzaArea = grafico_->AreaDispositivo.y;
    a.SaltaGriglia = programma_.stato.VistaInMovimento;
    dorvan::DisegnaVistaSezione(g, programma_.verifica, programma_.preferenze, a, false, disegno);
    programma_.stato.VistaInMovimento = false;
}

namespace {

/// The modes where the cursor picks a point for an insertion or an operation.
bool ModoDiPresa(int m) {
    return Tra(m, {2, 5, 10, 11, 12, 13, 18, 22, 31, 34, 45, 52, 53, 54, 55, 56, 57, 58, 111, 112, 310, 340, 452, 531,
                   541, 551, 561, 571, 582});
}

}  // namespace

void TfrmInputNDORVAN::DisegnaFiguraEdit(suite::GrafA& g) {
    // The figures of the edit mode go over the picture in exclusive-or, so
    // that they show on every colour of the section.
    const StatoDORVAN& s = programma_.stato;
    const StatoEditInput& e = Edit;
    const DatiVerifica& v = programma_.verifica;
    const int m = s.ModoEditInput;
    const Selezione& sel = e.SelezioneInput;
    // Labels being moved show displaced by the cursor's way from the anchor.
    const double dx = m == 47 ? e.PuntoCursore.x - e.PuntoPreso.x : 0;
    const double dy = m == 47 ? e.PuntoCursore.y - e.PuntoPreso.y : 0;
    for (std::size_t r = 0; r < sel.size(); ++r) {
        const ElementoSelezione& el = sel[r];
        switch (el.Tipo) {
        case 1: case 6:
            DisegnaLatiVerticeSelezionato(g, v, sel, r);
            break;
        case 3:
            if (el.Indice >= 1 && el.Indice <= v.NQuotature) {
                const Quotatura& q = v.Quotature[static_cast<std::size_t>(el.Indice)];
                PuntoEdit e1, e2;
                GeometriaQuota(v, s.Buffer, q.Elemento1, q.Tipo1, q.Elemento2, q.Tipo2, q.Direzione, q.Offset, e1, e2,
                               &Disegno);
                DisegnaSimboloCursore(g, e1);
                DisegnaSimboloCursore(g, e2);
            }
            break;
        case 10: case 13: case 14: case 15:
            DisegnaContornoEtichetta(g, Disegno, el.Tipo, el.Indice, dx, dy);
            break;
        default:
            DisegnaSimboloCursore(g, CoordinateElemento(v, s.Buffer, el.Tipo, el.Indice, &Disegno));
            break;
        }
    }
    const PuntoEdit& a = e.AgganciatoPrecedente;
    const double f = suite::Impostazioni().FattoriUnita[suite::Lunghezza];
    if (m == 10 || m == 18) DisegnaInserimentoCorrente(g, s.Buffer, false, true);
    if (Tra(m, {22, 452, 52, 582, 310, 340, 531, 541, 551, 561, 571})) DisegnaInserimentoCorrente(g, s.Buffer, e.DisegnoGuidato);
    if (!e.DisegnoGuidato && Tra(m, {22, 452, 52, 582, 310, 340}))
        DisegnaLineaElastica(g, suite::PenStyle::Dash, e.PuntoPreso, a);
    if (m == 11 || m == 111) {
        const double d = programma_.preferenze.DiametroBarreMouse;
        DisegnaArmaturaElastica(g, M_PI * std::pow(d / 20 * f, 2), d, a);
    }
    if ((m == 12 || m == 13) && e.MagliaValida) {
        const auto& p = e.ParametriMaglia;
        if (m == 12)
            DisegnaBarreAnteprima(g, PuntiMaglia(static_cast<int>(p[3]), static_cast<int>(p[4]), p[5] != 0, p[0], p[1], p[2], a),
                                  p[6], f);
        else
            DisegnaBarreAnteprima(g, PuntiCerchio(static_cast<int>(p[8]), p[7], a), p[6], f);
    }
    if (m == 14 && e.AngoloFinestra.x != Nessuno) DisegnaMarcatoreCroce(g, e.AngoloFinestra);
    if (m == 15 && sel.size() == 2)
        DisegnaAnteprimaQuota(g, v, s.Buffer, sel[0].Indice, sel[0].Tipo, sel[1].Indice, sel[1].Tipo, e.OffsetQuota,
                              e.TipoQuotaCorrente, s.ScalaGrafica[4], &Disegno);
    if (m == 8 && !sel.empty() && sel[0].Tipo == 3 && sel[0].Indice >= 1 && sel[0].Indice <= v.NQuotature) {
        const double spostamento = e.OffsetQuota - v.Quotature[static_cast<std::size_t>(sel[0].Indice)].Offset;
        for (const ElementoSelezione& el : sel)
            if (el.Tipo == 3 && el.Indice >= 1 && el.Indice <= v.NQuotature) {
                const Quotatura& q = v.Quotature[static_cast<std::size_t>(el.Indice)];
                DisegnaAnteprimaQuota(g, v, s.Buffer, q.Elemento1, q.Tipo1, q.Elemento2, q.Tipo2, q.Offset + spostamento,
                                      q.Direzione, s.ScalaGrafica[4], &Disegno);
            }
    }
    if (Tra(m, {3, 6, 9, 19, 43, 44})) DisegnaRettangoloElastico(g, e.AngoloFinestra, e.PuntoPrecedente);
    if (s.StatoZoomPan == 2) DisegnaRettangoloElastico(g, angoloZoom_, fineZoom_);
    if (s.StatoZoomPan == 0) {
        if (ModoDiPresa(m) && m != 11 && m != 12 && m != 111) DisegnaMarcatoreCroce(g, a);
        if ((ModoDiPresa(m) && m != 11 && m != 12 && m != 111) || Tra(m, {1, 4, 7, 14, 41, 42}))
            DisegnaMarcatoreQuadrato(g, e.PuntoPrecedente, e.DimensioneMirino);
    }
}

}  // namespace dorvan
