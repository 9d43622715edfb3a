// The input drawing's paint: the section view and, over it, the figures of
// the edit mode (selection marks, rubber bands, previews).
#include "dorvan/gui/InputNDORVAN.h"

#include <algorithm>

#include "dorvan/input/MouseEditing.h"
#include "dorvan/output/EstensioneDisegno.h"
#include "dorvan/output/FigureElastiche.h"
#include "foundation/Geometria.h"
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

void TfrmInputNDORVAN::DisegnaFiguraEdit(suite::GrafA& g) {
    // The figures of the edit mode go over the picture in exclusive-or, so
    // that they show on every colour of the section.
    const StatoDORVAN& s = programma_.stato;
    const StatoEditInput& e = Edit;
    const DatiVerifica& v = programma_.verifica;
    const EditMode m = ModeOf(s.ModoEditInput);
    const Selezione& sel = e.SelezioneInput;
    // Labels being moved show displaced by the cursor's way from the anchor.
    const double dx = m == EditMode::MoveLabels ? e.PuntoCursore.x - e.PuntoPreso.x : 0;
    const double dy = m == EditMode::MoveLabels ? e.PuntoCursore.y - e.PuntoPreso.y : 0;
    // Back in mode 0 (a tool's dialog closed) the selection is kept until the
    // next mode empties it, but no longer shown.
    for (std::size_t r = 0; m != EditMode::None && r < sel.size(); ++r) {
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
    if (IsPolygonEntry(m)) DisegnaInserimentoCorrente(g, s.Buffer, false, true);
    if (IsMoveDestination(m) || IsMirrorSecondPoint(m) || IsRotationPreview(m))
        DisegnaInserimentoCorrente(g, s.Buffer, e.DisegnoGuidato);
    if (!e.DisegnoGuidato && (IsMoveDestination(m) || IsMirrorSecondPoint(m)))
        DisegnaLineaElastica(g, suite::PenStyle::Dash, e.PuntoPreso, a);
    if (IsBarPlacing(m)) {
        const double d = programma_.preferenze.DiametroBarreMouse;
        DisegnaArmaturaElastica(g, suite::AreaBarra(d, f), d, a);
    }
    if (IsMeshOrCircle(m) && e.MagliaValida) {
        const auto& p = e.ParametriMaglia;
        if (m == EditMode::PlaceBarMesh)
            DisegnaBarreAnteprima(g, PuntiMaglia(static_cast<int>(p[3]), static_cast<int>(p[4]), p[5] != 0, p[0], p[1], p[2], a),
                                  p[6], f);
        else
            DisegnaBarreAnteprima(g, PuntiCerchio(static_cast<int>(p[8]), p[7], a), p[6], f);
    }
    if (m == EditMode::PickDimensionEnds && e.AngoloFinestra.x != Nessuno) DisegnaMarcatoreCroce(g, e.AngoloFinestra);
    if (m == EditMode::PlaceDimensionLine && sel.size() == 2)
        DisegnaAnteprimaQuota(g, v, s.Buffer, sel[0].Indice, sel[0].Tipo, sel[1].Indice, sel[1].Tipo, e.OffsetQuota,
                              e.TipoQuotaCorrente, s.ScalaGrafica[4], &Disegno);
    if (m == EditMode::MoveDimensionOffsets && !sel.empty() && sel[0].Tipo == 3 && sel[0].Indice >= 1 && sel[0].Indice <= v.NQuotature) {
        const double spostamento = e.OffsetQuota - v.Quotature[static_cast<std::size_t>(sel[0].Indice)].Offset;
        for (const ElementoSelezione& el : sel)
            if (el.Tipo == 3 && el.Indice >= 1 && el.Indice <= v.NQuotature) {
                const Quotatura& q = v.Quotature[static_cast<std::size_t>(el.Indice)];
                DisegnaAnteprimaQuota(g, v, s.Buffer, q.Elemento1, q.Tipo1, q.Elemento2, q.Tipo2, q.Offset + spostamento,
                                      q.Direzione, s.ScalaGrafica[4], &Disegno);
            }
    }
    if (IsWindowSelection(m)) DisegnaRettangoloElastico(g, e.AngoloFinestra, e.PuntoPrecedente);
    // The rectangle of a zoom window waits out a pan on top of it.
    if (const suite::ZoomPan& z = s.StatoZoomPan; z.State() == suite::ZoomPanState::WindowDragged)
        DisegnaRettangoloElastico(g, {z.FirstCorner().x, z.FirstCorner().y}, {z.LastCorner().x, z.LastCorner().y});
    if (s.StatoZoomPan.IsIdle()) {
        // Bars and meshes are placed by the grid alone: no snap marker.
        const bool presa = IsPointPicking(m) && !IsBarPlacing(m) && m != EditMode::PlaceBarMesh;
        if (presa) DisegnaMarcatoreCroce(g, a);
        if (presa || IsSelection(m) || m == EditMode::PickDimensionEnds)
            DisegnaMarcatoreQuadrato(g, e.PuntoPrecedente, e.DimensioneMirino);
    }
}

}  // namespace dorvan
