// The mouse in the three input views: activation and corner buttons, the
// zoom-window corners and the pan drag, the coordinate readout, and the
// tools: picking, window selection, moves and duplicates, label moves and
// the drags of the section markers and of the path generator's points.
#include <QLabel>
#include <QMouseEvent>
#include <cmath>

#include "foundation/GeneralProc.h"
#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "kolv/geometry/GeneratoreTracciato.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/input/InputKOLVAvvio.h"
#include "kolv/views/MarcheInput.h"

namespace kolv {

namespace {

// Both ends count as inside: Tra(81, 81, 83) and Tra(83, 81, 83) hold, Tra(84, 81, 83) does not.
bool Tra(int v, int a, int b) { return v >= a && v <= b; }
// NessunPunto marks a stored point that has no drawing behind it. Both coordinates must lie
// strictly inside that limit before a caller redraws at the point to erase; otherwise the XOR
// would leave a new mark instead of removing an old one.
bool Tracciato(const PuntoVista& p) { return std::abs(p.x) < NessunPunto && std::abs(p.y) < NessunPunto; }
constexpr int Sinistro = 1, Destro = 2, Centrale = 3;

// Ctrl has to be held without Shift or Alt, so Ctrl+Shift gives false. Modifiers outside the mask,
// such as the keypad flag, do not affect the answer.
bool SoloCtrl(Qt::KeyboardModifiers m) {
    return (m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
}

// PuntoInPoligono is given vertices counted from 1, so slot 0 of both arrays is padding. Triangle
// and point are both in pixels of the paint box, not in world units.
bool InTriangolo(const std::array<suite::PointD, 3>& t, QPoint p) {
    const double x[4] = {0, t[0].x, t[1].x, t[2].x}, y[4] = {0, t[0].y, t[1].y, t[2].y};
    return suite::PuntoInPoligono(3, x, y, p.x(), p.y());
}

// Codes of a move or duplicate armed in the longitudinal view, and dragged.
bool ArmatoLongitudinale(int c) { return c == 22 || c == 23 || c == 42 || c == 43 || c == 62 || c == 63; }
// A dragged code is the armed one times ten plus one: 22 becomes 221 when the anchor is set, and
// 221 / 10 gives 22 again when the drag is dropped. A new code in these lists has to keep to that
// arithmetic.
bool TrascinatoLongitudinale(int c) { return c == 221 || c == 231 || c == 421 || c == 431 || c == 621; }
bool ArmatoTrasversale(int c) { return c == 32 || c == 33 || c == 52 || c == 53; }
bool TrascinatoTrasversale(int c) { return c == 321 || c == 331 || c == 521 || c == 531; }

}  // namespace

// Presses, moves and releases are handled here and then still go on to the base class, so the
// paint box receives them too. The one event swallowed is a wheel turn that FormMouseWheel
// accepts. Objects other than the three paint boxes pass straight through.
bool TfrmInputKOLV::eventFilter(QObject* oggetto, QEvent* event) {
    const int v = oggetto == PaintBox1 ? 1 : oggetto == PaintBox2 ? 2 : oggetto == PaintBox3 ? 3 : 0;
    if (v == 0) return QMainWindow::eventFilter(oggetto, event);
    switch (event->type()) {
    case QEvent::Wheel: {
        // The paint boxes pass their wheel turns to the window, which picks
        // the view by the pointer.
        auto* ruota = static_cast<QWheelEvent*>(event);
        if (FormMouseWheel(ruota->angleDelta().y(), ruota->globalPosition().toPoint())) {
            ruota->accept();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(event);
        // Any button beyond these three gives 0 and is not forwarded.
        const int bottone = m->button() == Qt::LeftButton    ? Sinistro
                            : m->button() == Qt::RightButton ? Destro
                            : m->button() == Qt::MiddleButton ? Centrale
                                                              : 0;
        // The popup menu a right click opens is the tool's (or none).
        if (bottone != 0) PaintBoxMouseDown(v, bottone, m->modifiers(), m->position().toPoint());
        break;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(event);
        PaintBoxMouseMove(v, m->buttons(), m->modifiers(), m->position().toPoint());
        break;
    }
    case QEvent::MouseButtonRelease:
        // The release carries no button: letting go of any button ends a pan or a drag in
        // progress.
        PaintBoxMouseUp(v);
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(oggetto, event);
}

// Converts through the graph of the view, which must be opened for its scale to apply. If it does
// not open, the result is a default PuntoVista. Graph 0 is selected on the way out in both cases,
// so a caller that had a graph open must open it again.
PuntoVista TfrmInputKOLV::PixelAMondo(int v, QPoint pixel) {
    PuntoVista p;
    const int numero = GraficoSchermo(v);
    if (grafico_->ApriGrafico(numero) == numero) {
        const suite::PointD m = grafico_->Grafica().PixelAMondo(pixel.x(), pixel.y());
        p = {m.x, m.y};
    }
    grafico_->ApriGrafico(0);
    return p;
}

// Runs the drawing with the view's graph open. The flush comes first so that a pending repaint is
// done before the XOR marks go on; a repaint arriving later would wipe them, and the next erase
// would then draw them instead. The drawing is skipped when the view has no box or its graph does
// not open. It leaves graph 0 selected, so calls must not be nested.
void TfrmInputKOLV::DisegnaSuVista(int v, const std::function<void(suite::GrafA&)>& disegno) {
    suite::GraphView* box = PaintBox(v);
    if (!box) return;
    box->flush();
    const int numero = GraficoSchermo(v);
    if (grafico_->ApriGrafico(numero) == numero) disegno(grafico_->Grafica());
    grafico_->ApriGrafico(0);
}

// The scheme model is refreshed just when the tool is bound to view 3. The context borrows the
// model's pointer without owning it, so build it for one pick and do not store it.
ContestoPicking TfrmInputKOLV::ContestoScelta(ContestoEvidenziazioni& viste) {
    if (Strumenti.VistaStrumento == 3) AggiornaModelloSchema();
    return {viste, Etichette, modelloSchema_.get(), programma_.impostazioni.DimensioneMirino};
}

// A press is offered in a fixed order: the lock on the tool's view, activation, the corner
// buttons, zoom and pan, and last the current tool. Each stage that takes the press ends it, so a
// click on a corner triangle never reaches the tool. View 3 reads its point from the press itself;
// the other two use the point stored by the latest move.
void TfrmInputKOLV::PaintBoxMouseDown(int v, int bottone, Qt::KeyboardModifiers tasti, QPoint pixel) {
    StatoStrumentiInput& s = Strumenti;
    // VistaStrumento is 0 while the tool is bound to no view. Once it is bound, a press in another
    // view just beeps and does not even activate that view.
    if (s.VistaStrumento != 0 && s.VistaStrumento != v) {
        suite::Bip();
        return;
    }
    if (v == 3) {
        s.PuntoMouseInput = PixelAMondo(3, pixel);
        s.PuntoMouseSnap = PuntoSnap(s.PuntoMouseInput, programma_.impostazioni.PassoSnap);
    }
    // Activation: the corner buttons show which view is active.
    if (programma_.stato.VistaAttiva != v) {
        programma_.stato.VistaAttiva = v;
        // All visible views are redrawn, not just the new one, because the view that was active
        // must lose its mark. The triangles returned are kept for the hit tests below.
        for (int k = 1; k <= 3; ++k)
            if (PaintBox(k)->isVisible())
                DisegnaSuVista(k, [&](suite::GrafA& g) {
                    PulsantiAngoloViste[static_cast<std::size_t>(k)] =
                        DisegnaPulsantiAngolo(g, PaintBox(k)->width(), PaintBox(k)->height(), k == v);
                });
    }
    const PulsantiAngolo& angolo = PulsantiAngoloViste[static_cast<std::size_t>(v)];
    if (InTriangolo(angolo.Zoom, pixel)) {
        ZoomEstensioneAnimatoVista(v);
        return;
    }
    if (InTriangolo(angolo.Griglia, pixel)) {
        // Goes through the menu entry, named Griglia1 to Griglia3, so the button and the menu
        // share one path.
        Voce("Griglia" + std::to_string(v))->trigger();
        return;
    }
    const BottoneVista b = bottone == Sinistro ? BottoneVista::Sinistro
                           : bottone == Destro ? BottoneVista::Destro
                                               : BottoneVista::Centrale;
    const PuntoVista m = s.PuntoMouseInput;
    // The picture is brought up to date before the tools change: its paint
    // handler draws the rubber band from their state, and the band is then
    // moved on it in XOR.
    if (suite::GraphView* box = PaintBox(v)) box->flush();
    // Zoom and pan see the press before the tool does. Their effects are applied even when they
    // did not claim it; Gestito alone decides whether the tool gets its turn.
    const EffettiZoomPan zoomPan = PremiZoomPan(StatoViste, v, b, (tasti & Qt::ControlModifier) != 0, {m.x, m.y});
    ApplicaZoomPan(v, zoomPan);
    if (zoomPan.Gestito) return;
    MouseDownStrumento(v, bottone, tasti, pixel);
}

// Picks the object under the mouse point, switches it in the selection and highlights it. False
// means nothing was there, which callers take as the cue for a window selection. A refused object
// still returns true, so that no window starts on top of it.
bool TfrmInputKOLV::ScegliInPunto(int v) {
    StatoStrumentiInput& s = Strumenti;
    ContestoEvidenziazioni c = ContestoViste();
    const ContestoPicking cp = ContestoScelta(c);
    const OggettoSelezionato o = OggettoInPunto(cp, s, s.PuntoMouseInput.x, s.PuntoMouseInput.y);
    if (o.Tipo == 0) return false;
    // A pair the full selection refuses is neither marked nor highlighted.
    if (CommutaSelezione(s.Selezione, o.Tipo, o.Indice) < 0) return true;
    const int codice = s.StrumentoCorrente;
    // The highlight calls below draw without going through DisegnaSuVista, so both boxes are
    // flushed here, for the same reason as there.
    PaintBox1->flush();
    PaintBox2->flush();
    if (o.Tipo == 2) {
        // The zero offsets highlight the object where it stands; EvidenziaSpostamento passes the
        // drag's offsets to the same functions.
        kolv::EvidenziaCavoB(c, o.Indice, codice, 0, 0, 0);
    } else if (o.Tipo == 6) {
        // For this kind the index packs two numbers, which have to be unpacked before use.
        int b = 0, k = 0;
        DecodificaIndiceCavoA(o.Indice, b, k);
        kolv::EvidenziaCavoA(c, b, k, codice, 0, 0, 0);
    } else if (o.Tipo == 4 || o.Tipo == 5) {
        kolv::EvidenziaBarra(c, o.Tipo, o.Indice, codice, 0, 0, 0);
    } else if (o.Tipo == 3) {
        const PuntoVista m = s.PuntoMouseInput;
        int k = 0, j = 0;
        DecodificaPuntoCavo(o.Indice, k, j);
        // The arrow goes in the longitudinal view, whose axes are X across and Z up; the point's Y
        // has no place there.
        const Point3& q = programma_.progetto.TracciatoCavoB[k].Points[j];
        DisegnaSuVista(1, [&](suite::GrafA& g) { DisegnaFrecciaCursore(g, q.X, q.Z); });
        // The mouse point is put back so that it still holds the click and not whatever it became
        // during the drawing.
        s.PuntoMouseInput = m;
    } else {
        DisegnaSuVista(v, [&](suite::GrafA& g) { SagomaTrascinata(g, Etichette, codice, o.Tipo, o.Indice, 0, 0); });
        // If this click took the last label out of the selection, there is nothing left to move
        // and the tool goes back to its first stage.
        if (s.Selezione.N() == 0) ImpostaStrumento(7);
    }
    return true;
}

// Ends the rubber band for every button, but selects with the left one alone; any other button
// cancels. The tool then returns to its picking stage: 21 / 10 gives 2 and 51 / 10 gives 5, while
// 71 needs its own case because its picking stage is 70, not 7.
void TfrmInputKOLV::ChiudiElastico(int v, int bottone, Qt::KeyboardModifiers tasti) {
    StatoStrumentiInput& s = Strumenti;
    const int codice = s.StrumentoCorrente;
    // Copied before the trace point is overwritten below: the band on screen ends here, and
    // drawing it again at this very corner erases it.
    const PuntoVista t = s.PuntoTraccia;
    DisegnaSuVista(v, [&](suite::GrafA& g) {
        if (Tracciato(t)) ElasticoRettangolo(g, s.InizioElastico.x, s.InizioElastico.y, t.x, t.y);
    });
    if (bottone == Sinistro) {
        s.PuntoTraccia = s.PuntoMouseInput;
        ContestoEvidenziazioni c = ContestoViste();
        ContestoPicking cp = ContestoScelta(c);
        SelezionaInFinestra(cp, s, (tasti & Qt::ShiftModifier) != 0, s.InizioElastico.x, s.InizioElastico.y,
                            s.PuntoTraccia.x, s.PuntoTraccia.y);
    }
    ImpostaStrumento(codice == 71 ? 70 : codice / 10);
}

// Draws the selection shifted by a drag, in both views at once. The drawing toggles, so a second
// call with the same offsets removes the first; callers must therefore erase with exactly the
// values they drew with. Kinds other than 2, 4, 5 and 6 draw nothing.
void TfrmInputKOLV::EvidenziaSpostamento(int v, double d1, double d2) {
    ContestoEvidenziazioni c = ContestoViste();
    const int codice = Strumenti.StrumentoCorrente;
    // The horizontal offset means X in view 1 and Y in view 2, while the vertical one is Z in
    // both. A drag of (50, 20) in view 2 gives dX 0, dY 50, dZ 20.
    const double dX = v == 1 ? d1 : 0, dY = v == 2 ? d1 : 0, dZ = d2;
    // Each view's graph is opened once for the whole selection.
    for (const int vista : {1, 2}) {
        const VisteEvidenziate quale = vista == 1 ? VisteEvidenziate::Longitudinale : VisteEvidenziate::Trasversale;
        DisegnaSuVista(vista, [&](suite::GrafA&) {
            for (const OggettoSelezionato& o : Strumenti.Selezione.Oggetti) {
                if (o.Tipo == 2) {
                    kolv::EvidenziaCavoB(c, o.Indice, codice, dZ, dY, dX, quale);
                } else if (o.Tipo == 6) {
                    int b = 0, k = 0;
                    DecodificaIndiceCavoA(o.Indice, b, k);
                    kolv::EvidenziaCavoA(c, b, k, codice, dZ, dY, dX, quale);
                } else if (o.Tipo == 4 || o.Tipo == 5) {
                    kolv::EvidenziaBarra(c, o.Tipo, o.Indice, codice, dZ, dY, dX, quale);
                }
            }
        });
    }
}

// Adds a displacement in world units to the stored offset of each selected label. Offsets
// accumulate, so a second move starts from where the first one left the label. Kind numbers mean
// different things in view 3 and in the other two, hence the two separate switches.
void TfrmInputKOLV::SpostaEtichette(int v, double dx, double dy) {
    ProgettoKOLV& p = programma_.progetto;
    const SezioneCorrente& sezione = visteSezione_->Sezione;
    if (v == 3) {
        AggiornaModelloSchema();
        TdatiGOLP& t = *modelloSchema_;
        for (const OggettoSelezionato& o : Strumenti.Selezione.Oggetti) {
            const int i = o.Indice;
            // Member and member-load offsets run along and across the member.
            int asta = 0;
            // These stay null when the index is past the count or the table size, and the object
            // is then skipped.
            double* a = nullptr;
            double* b = nullptr;
            switch (o.Tipo) {
            case 1: if (i <= std::min(t.NAste, MaxAsteTelaio)) asta = i, a = &t.DxEtichettaAsta[i], b = &t.DyEtichettaAsta[i]; break;
            case 2:
                if (i <= std::min(t.NCarichiDistribuiti, MaxCarichiDistribuitiTelaio))
                    asta = t.AstaCaricoDistribuito[i], a = &t.DxEtichettaCaricoDistribuito[i], b = &t.DyEtichettaCaricoDistribuito[i];
                break;
            case 3:
                if (i <= std::min(t.NCarichiParziali, MaxCarichiParzialiTelaio))
                    asta = t.AstaCaricoParziale[i], a = &t.DxEtichettaCaricoParziale[i], b = &t.DyEtichettaCaricoParziale[i];
                break;
            case 4:
                if (i <= std::min(t.NCarichiNodali, MaxCarichiNodaliTelaio))
                    a = &t.DxEtichettaCaricoNodale[i], b = &t.DyEtichettaCaricoNodale[i];
                break;
            case 5:
                if (i <= std::min(t.NCarichiConcentrati, MaxCarichiParzialiTelaio))
                    asta = t.AstaCaricoConcentrato[i], a = &t.DxEtichettaCaricoConcentrato[i], b = &t.DyEtichettaCaricoConcentrato[i];
                break;
            case 6:
                if (i <= std::min(t.NCoppie, MaxCarichiParzialiTelaio))
                    asta = t.AstaCoppia[i], a = &t.DxEtichettaCoppia[i], b = &t.DyEtichettaCoppia[i];
                break;
            default: break;
            }
            if (!a || i < 1) continue;
            // Nodal load labels have no member, so their offset stays in the axes of the view.
            if (o.Tipo == 4) {
                *a += dx, *b += dy;
            } else if (asta >= 1 && asta <= std::min(t.NAste, MaxAsteTelaio)) {
                // Turns the displacement into the member's own axes. On a vertical member, with
                // cosine 0 and sine 1, a drag of (0, 5) adds 5 along the member and 0 across it.
                // An object whose member number is out of range is left alone.
                const double c = t.CosAsta[asta], sn = t.SinAsta[asta];
                *a += dx * c + dy * sn;
                *b += -dx * sn + dy * c;
            }
        }
        // The offsets were changed in the view's working model; this assignment carries them to
        // the stored model of the displayed instant.
        ModelloSituazione(programma_, programma_.stato.IstanteVisualizzato) = t;
        return;
    }
    for (const OggettoSelezionato& o : Strumenti.Selezione.Oggetti) {
        // Stays null when an index falls outside its table; the object is then passed over without
        // a message.
        EtichettaElemento* e = nullptr;
        int b = 0, g = 0;
        switch (o.Tipo) {
        case 700: case 702:
            DecodificaIndiceBarra(o.Indice, b, g);
            if (b >= 1 && b <= MaxPref && g >= 1 && g <= MaxBarreLong) e = &p.EtichetteBarrePref[b][g];
            break;
        case 701:
            if (o.Indice >= 1 && o.Indice <= MaxBarreLong) e = &p.EtichetteBarreGetto[o.Indice];
            break;
        case 703:
            if (o.Indice >= 1 && o.Indice <= sezione.NBarreSezione) {
                // References to these bars are stored negative: -4 leads to entry 4. A positive
                // reference turns negative here and fails the range test.
                g = -sezione.RifBarraSezione[static_cast<std::size_t>(o.Indice)];
                if (g >= 1 && g <= MaxBarreLong) e = &p.EtichetteBarreGetto[g];
            }
            break;
        case 704:
            // The index holds just the group, so the beam comes from the section now shown.
            b = sezione.TraveCorrente;
            if (b >= 1 && b <= MaxPref && o.Indice >= 1 && o.Indice <= MaxGruppiTrefoli) e = &p.EtichetteTrefoli[b][o.Indice];
            break;
        case 705: case 706:
            // The tendon now at that place of the section.
            if (o.Indice >= 1 && o.Indice <= sezione.NCaviSezione) {
                // The sign tells the two tendon families apart: positive codes index
                // EtichetteCaviB directly, negative ones pack the two indices of EtichetteCaviA.
                const int codice = sezione.CodiceCavo[static_cast<std::size_t>(o.Indice)];
                if (o.Tipo == 705 && codice >= 1 && codice <= MaxCaviB) e = &p.EtichetteCaviB[codice];
                if (o.Tipo == 706 && codice < 0) {
                    DecodificaIndiceCavoA(codice, b, g);
                    if (b >= 1 && b <= MaxPref && g >= 1 && g <= MaxCaviA) e = &p.EtichetteCaviA[b][g];
                }
            }
            break;
        default: break;
        }
        // Kinds 700 and 701 live in the longitudinal view, the others in the section.
        if ((v == 1) != (o.Tipo == 700 || o.Tipo == 701)) continue;
        if (e) {
            // Each view has its own offset, so moving a label in one does not shift it in the
            // other.
            e->SpostamentoEtichetta[v].DX += dx;
            e->SpostamentoEtichetta[v].DY += dy;
        }
    }
}

// The tool is a state machine on its code. Picking codes (2 to 6) go to a rubber band when the
// click finds nothing: 2 to 21, and back to 2 once it closes. Armed moves such as 22 go to 221
// when the anchor is set. Labels run 7, 70, 71, and 72 while dragged; the path generator goes from
// 8 to 81, 82 or 83. A press in a view that does not belong to the code falls through without
// effect.
void TfrmInputKOLV::MouseDownStrumento(int v, int bottone, Qt::KeyboardModifiers tasti, QPoint pixel) {
    StatoStrumentiInput& s = Strumenti;
    const int codice = s.StrumentoCorrente;
    const bool scelta = v == 1 ? codice == 2 || codice == 4 || codice == 6 : v == 2 && (codice == 3 || codice == 5);
    const bool elastico = codice == 71 || (v == 1 ? codice == 21 || codice == 41 || codice == 61
                                                  : v == 2 && (codice == 31 || codice == 51));
    const bool armato = v == 1 ? ArmatoLongitudinale(codice) : v == 2 && ArmatoTrasversale(codice);
    const bool trascinato = v == 1 ? TrascinatoLongitudinale(codice) : v == 2 && TrascinatoTrasversale(codice);
    if (codice == 0) {
        // A press on a section marker starts tool 11; the release ends it.
        if (v != 3 && bottone == Sinistro && SuMarcatoreSezione(Marcatori, pixel.x(), pixel.y(), v)) ImpostaStrumento(11);
    } else if (scelta) {
        if (bottone != Sinistro || ScegliInPunto(v)) return;
        // Nothing here: a window selection starts where the aperture was.
        const PuntoVista t = s.PuntoTraccia;
        // The side the aperture was last drawn with, not the current setting: the erasing square
        // has to match the one on screen.
        const double lato = s.LatoTraccia;
        DisegnaSuVista(v, [&](suite::GrafA& g) {
            if (!Tracciato(t)) return;
            DisegnaQuadratoMirino(g, t.x, t.y, lato);
            DisegnaFrecciaCursore(g, t.x, t.y);
        });
        ImpostaStrumento(codice * 10 + 1);
    } else if (codice == 7 || codice == 70) {
        if (bottone != Sinistro) return;
        // The first click binds the label tool to its view. From then on presses elsewhere beep,
        // so one selection cannot mix the kind numbers of different views.
        if (codice == 7 && s.VistaStrumento == 0) {
            s.VistaStrumento = v;
            ImpostaStrumento(70);
        }
        if (!ScegliInPunto(v)) ImpostaStrumento(71);
    } else if (codice == 8 && v == 1) {
        ContestoEvidenziazioni c = ContestoViste();
        // A button other than the left counts as no object found and so ends in the beep below.
        const OggettoSelezionato o = bottone == Sinistro
                                         ? OggettoInPunto(ContestoScelta(c), s, s.PuntoMouseInput.x, s.PuntoMouseInput.y)
                                         : OggettoSelezionato{};
        if (!Tra(o.Tipo, 81, 83)) {
            suite::Bip();
            return;
        }
        s.PuntoControlloScelto = o.Indice;
        // The kind of the point found is itself the next tool code. The index is stored first
        // because the drag reads it from the state.
        ImpostaStrumento(o.Tipo);
    } else if (elastico) {
        ChiudiElastico(v, bottone, tasti);
    } else if (codice == 72) {
        // The left button commits the distance from anchor to mouse point, unsnapped; any other
        // drops the move. Either way the tool closes and the repaint clears the dragged outlines.
        if (bottone == Sinistro)
            SpostaEtichette(v, s.PuntoMouseInput.x - s.PuntoAncora.x, s.PuntoMouseInput.y - s.PuntoAncora.y);
        else
            suite::Bip();
        ImpostaStrumento(0);
        RidisegnaPaintBox(v);
        PaintBox(v)->flush();
        NotificaModificaHost(programma_, servizi_);
    } else if (armato) {
        if (bottone != Sinistro) {
            suite::Bip();
            return;
        }
        // The anchor is a snapped point, as are the drag positions, so each displacement is the
        // difference of two snapped points.
        s.PuntoAncora = s.PuntoMouseSnap;
        ImpostaStrumento(codice * 10 + 1);
    } else if (trascinato) {
        if (bottone == Sinistro) {
            if (ConfermaSposta) ConfermaSposta();
        } else if (bottone == Destro) {
            // The drag's drawings go; the move stays armed.
            const PuntoVista u = s.UltimoPuntoMosso, a = s.PuntoAncora, t = s.PuntoTraccia;
            // Without an earlier move in this drag nothing has been drawn, so there is nothing to
            // erase.
            if (Tracciato(u)) {
                EvidenziaSpostamento(v, u.x - a.x, u.y - a.y);
                DisegnaSuVista(v, [&](suite::GrafA& g) {
                    DisegnaCroceXor(g, u.x, u.y);
                    if (v == 1) LineaElastica(g, a.x, a.y, u.x, u.y);
                    if (Tracciato(t)) DisegnaQuadratoMirino(g, t.x, t.y, programma_.impostazioni.DimensioneMirino);
                });
            }
            ImpostaStrumento(codice / 10);
        } else {
            suite::Bip();
        }
    }
}

// Updates the mouse points and the readout, then offers the move to zoom and pan before the tool.
// A move in a view other than the tool's is ignored completely, which keeps the stored points in
// the coordinates of one view.
void TfrmInputKOLV::PaintBoxMouseMove(int v, Qt::MouseButtons bottoni, Qt::KeyboardModifiers tasti, QPoint pixel) {
    StatoStrumentiInput& s = Strumenti;
    if (s.VistaStrumento != 0 && s.VistaStrumento != v) return;
    s.PuntoMouseInput = PixelAMondo(v, pixel);
    s.PuntoMouseSnap = PuntoSnap(s.PuntoMouseInput, programma_.impostazioni.PassoSnap);
    const int decimali = programma_.impostazioni.OpzioniMiscellanea.DecimaliLunghezze;
    // View 2 looks at the section, so its horizontal coordinate is labelled y. The readout shows
    // the snapped point, before any hooking to a support.
    if (auto* l5 = findChild<QLabel*>("Label5"))
        l5->setText(QString::fromStdString((v == 2 ? "y=" : "x=") + suite::FormatoFisso(s.PuntoMouseSnap.x, 7, decimali)));
    if (auto* l6 = findChild<QLabel*>("Label6"))
        l6->setText(QString::fromStdString("z=" + suite::FormatoFisso(s.PuntoMouseSnap.y, 7, decimali)));
    // The middle button pans in every view; Ctrl with the left button does so in view 2 alone.
    const bool trascina = (bottoni & Qt::MiddleButton) ||
                          (v == 2 && (bottoni & Qt::LeftButton) && (tasti & Qt::ControlModifier));
    const PuntoVista m = s.PuntoMouseInput;
    if (suite::GraphView* box = PaintBox(v)) box->flush();  // as for a press
    const EffettiZoomPan zoomPan = MuoviZoomPan(StatoViste, v, {m.x, m.y}, trascina);
    ApplicaZoomPan(v, zoomPan);
    if (zoomPan.Gestito) return;
    MouseMoveVista(v, tasti, pixel);
    // Updated last because MouseMoveVista needs the previous values to erase its old drawings. The
    // snapped point is read again from the state here, so a change made to it during the move is
    // kept.
    s.UltimoPuntoMosso = s.PuntoMouseSnap;
    s.PuntoTraccia = s.PuntoMouseInput;
}

// Moves the current tool's drawings: each is repeated at the old place to erase it, then drawn at
// the new one. In the copies below, t and u are the previous mouse and snapped points, m is the
// new mouse point and a the anchor.
void TfrmInputKOLV::MouseMoveVista(int v, Qt::KeyboardModifiers tasti, QPoint pixel) {
    StatoStrumentiInput& s = Strumenti;
    ProgettoKOLV& p = programma_.progetto;
    const int codice = s.StrumentoCorrente;
    const PuntoVista m = s.PuntoMouseInput, t = s.PuntoTraccia, u = s.UltimoPuntoMosso, a = s.PuntoAncora;
    const double mirino = programma_.impostazioni.DimensioneMirino;
    if (codice == 0) {
        PaintBox(v)->setCursor(v != 3 && SuMarcatoreSezione(Marcatori, pixel.x(), pixel.y(), v) ? Qt::PointingHandCursor
                                                                                                  : Qt::ArrowCursor);
        return;
    }
    if ((v == 1 && (codice == 2 || codice == 4 || codice == 6)) || (v == 2 && (codice == 3 || codice == 5))) {
        // The old square is erased with the side it was drawn with and the new one uses the
        // current setting, which is then remembered. A change of aperture size between two moves
        // thus leaves no trace.
        const double lato = s.LatoTraccia;
        DisegnaSuVista(v, [&](suite::GrafA& g) {
            if (Tracciato(t)) {
                DisegnaQuadratoMirino(g, t.x, t.y, lato);
                DisegnaFrecciaCursore(g, t.x, t.y);
            }
            DisegnaQuadratoMirino(g, m.x, m.y, mirino);
            DisegnaFrecciaCursore(g, m.x, m.y);
        });
        s.LatoTraccia = mirino;
        return;
    }
    if (codice == 21 || codice == 31 || codice == 41 || codice == 51 || codice == 61 || codice == 71) {
        const PuntoVista e = s.InizioElastico;
        DisegnaSuVista(v, [&](suite::GrafA& g) {
            if (Tracciato(t)) ElasticoRettangolo(g, e.x, e.y, t.x, t.y);
            ElasticoRettangolo(g, e.x, e.y, m.x, m.y);
        });
        return;
    }
    if (codice == 72) {
        DisegnaSuVista(v, [&](suite::GrafA& g) {
            for (const OggettoSelezionato& o : s.Selezione.Oggetti) {
                // Both outlines are measured from the anchor: with the anchor at 100, a move from
                // 130 to 140 erases at 30 and draws at 40.
                if (Tracciato(t)) SagomaTrascinata(g, Etichette, codice, o.Tipo, o.Indice, t.x - a.x, t.y - a.y);
                SagomaTrascinata(g, Etichette, codice, o.Tipo, o.Indice, m.x - a.x, m.y - a.y);
            }
        });
        return;
    }
    if (v == 1 && (ArmatoLongitudinale(codice) || TrascinatoLongitudinale(codice)))
        AgganciaAppoggio(p, m, mirino, s.PuntoMouseSnap, SoloCtrl(tasti));
    // Read after the support hooking above, which is handed the snapped point in the state; a copy
    // taken earlier would miss its effect.
    const PuntoVista snap = s.PuntoMouseSnap;
    const bool cambiato = !(snap == u);
    if (codice == 11) {
        if (!cambiato) return;
        // The marker follows the mouse only within the model's extents; outside them the last good
        // position stays. Both views are repainted, since one shows the marker and the other the
        // section cut there.
        if (v == 1 && snap.x >= p.EstensioniModello[EstMinX] && snap.x <= p.EstensioniModello[EstMaxX]) {
            p.AscissaSezioneTrasversale = snap.x;
            ComponiVisteSezione(false, true);
            RidisegnaPaintBox(1);
            RidisegnaPaintBox(2);
        } else if (v == 2 && snap.x >= p.EstensioniModello[EstMinY] && snap.x <= p.EstensioniModello[EstMaxY]) {
            p.PosizioneSezioneLongitudinale = snap.x;
            ComponiVisteSezione(true, false);
            RidisegnaPaintBox(2);
            RidisegnaPaintBox(1);
        }
        return;
    }
    const auto mirinoDi = [&](suite::GrafA& g) {
        if (Tracciato(t)) DisegnaQuadratoMirino(g, t.x, t.y, mirino);
        DisegnaQuadratoMirino(g, m.x, m.y, mirino);
    };
    if ((v == 1 && ArmatoLongitudinale(codice)) || (v == 2 && ArmatoTrasversale(codice))) {
        if (!cambiato) return;
        DisegnaSuVista(v, [&](suite::GrafA& g) {
            if (Tracciato(u)) DisegnaCroceXor(g, u.x, u.y);
            DisegnaCroceXor(g, snap.x, snap.y);
            mirinoDi(g);
        });
        return;
    }
    if (v == 1 && Tra(codice, 81, 83)) {
        if (!cambiato) return;
        const auto simboli = [this](suite::GrafA& g) { DisegnaSimboliGeneratore(g); };
        // Erases the symbols while the data still describe their old places. The matching call
        // after the edit draws them again, so no return may be added between the two.
        DisegnaSuVista(1, simboli);
        GenerazioneCavo& gen = p.GenerazioneCavoB[0];
        // The chosen stretch is checked against the clamped count, so neither the edit nor its
        // neighbours leave the table. When the check fails, the two symbol drawings cancel out.
        const int k = s.PuntoControlloScelto, n = std::clamp(gen.N, 0, MaxTrattiGenerazione);
        if (k >= 1 && k <= n) {
            DatiTratto d = LeggiTratto(gen.Tratti[k]);
            if (codice == 81) {
                d.x1 = snap.x, d.z1 = snap.y;
                // The end of the previous stretch follows the start of this one to keep the path
                // joined. The first stretch has no neighbour to adjust.
                if (k > 1) {
                    DatiTratto prima = LeggiTratto(gen.Tratti[k - 1]);
                    prima.x2 = snap.x, prima.z2 = snap.y;
                    ScriviTratto(gen.Tratti[k - 1], prima);
                }
            } else if (codice == 82) {
                // This point moves in height alone; the horizontal position of the mouse is
                // ignored.
                d.zv = snap.y;
            } else {
                d.x2 = snap.x, d.z2 = snap.y;
                // The same joint seen from the other side: with three stretches, dragging the end
                // of the second also moves the start of the third, while the end of the third
                // moves alone.
                if (k < n) {
                    DatiTratto dopo = LeggiTratto(gen.Tratti[k + 1]);
                    dopo.x1 = snap.x, dopo.z1 = snap.y;
                    ScriviTratto(gen.Tratti[k + 1], dopo);
                }
            }
            ScriviTratto(gen.Tratti[k], d);
            // The whole path is regenerated from all the stretches, since a moved joint changes
            // two of them. The list is filled from 0, while the stretches and the resulting points
            // count from 1.
            std::vector<TrattoTracciato> tratti;
            for (int j = 1; j <= n; ++j) {
                const DatiTratto q = LeggiTratto(gen.Tratti[j]);
                tratti.push_back({q.x1, q.z1, q.y1, q.x2, q.z2, q.y2, q.passo, q.zv, q.tipo});
            }
            PuntiTracciato punti;
            GeneraVerticiCavo(tratti, punti, [] { suite::Bip(); });
            TracciatoCavo& tr = p.TracciatoCavoB[0];
            tr.N = punti.N;
            for (int j = 1; j <= punti.N; ++j)
                tr.Points[j] = {punti.X[static_cast<std::size_t>(j)], punti.Y[static_cast<std::size_t>(j)],
                                punti.Z[static_cast<std::size_t>(j)]};
        }
        DisegnaSuVista(1, simboli);
        return;
    }
    if ((v == 1 && TrascinatoLongitudinale(codice)) || (v == 2 && TrascinatoTrasversale(codice))) {
        if (!cambiato) return;
        PaintBox1->flush();
        PaintBox2->flush();
        // The old drawing goes first, with the old offsets. With the anchor at 100, the last point
        // at 150 and the new one at 160, the selection is erased at 50 and drawn at 60.
        if (Tracciato(u)) {
            DisegnaSuVista(v, [&](suite::GrafA& g) {
                DisegnaCroceXor(g, u.x, u.y);
                if (v == 1) LineaElastica(g, a.x, a.y, u.x, u.y);
            });
            EvidenziaSpostamento(v, u.x - a.x, u.y - a.y);
        }
        const double d1 = snap.x - a.x, d2 = snap.y - a.y;
        {
            // The shared handler flag is off while the displacement is written, so handlers that
            // check it do not answer the drag's own writes. The earlier value is put back instead
            // of true, because the flag may already have been off.
            bool& gestori = suite::Condivisi().GestoriAttivi;
            const bool prima = gestori;
            gestori = false;
            if (ScriviSposta) ScriviSposta(d1, d2);
            gestori = prima;
        }
        EvidenziaSpostamento(v, d1, d2);
        DisegnaSuVista(v, [&](suite::GrafA& g) {
            DisegnaCroceXor(g, snap.x, snap.y);
            if (v == 1) LineaElastica(g, a.x, a.y, snap.x, snap.y);
            mirinoDi(g);
        });
    }
}

// Zoom and pan get the release first, as with a press. A marker drag then returns to no tool, and
// a generator point drag returns to 8, ready for another point. The other tools work by separate
// clicks, so a release leaves them as they are.
void TfrmInputKOLV::PaintBoxMouseUp(int v) {
    const EffettiZoomPan zoomPan = RilasciaZoomPan(StatoViste, v);
    ApplicaZoomPan(v, zoomPan);
    if (zoomPan.Gestito) return;
    const int codice = Strumenti.StrumentoCorrente;
    if (codice == 11) {
        ImpostaStrumento(0);
        RidisegnaPaintBox(1);
        RidisegnaPaintBox(2);
    } else if (v == 1 && Tra(codice, 81, 83)) {
        ImpostaStrumento(8);
    }
}

}  // namespace kolv
