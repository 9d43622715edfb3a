// What the input views draw over their picture: the corner buttons, the XOR
// feedback of the current tool, the highlights of the tendon dialogs and of
// the selection; and the commands of the label popup.
#include <cmath>

#include "foundation/gui/PropEti.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/views/MarcheInput.h"
#include "kolv/views/PickingInput.h"

namespace kolv {

namespace {

// Both ends are included: Tra(s, 21, 23) accepts 21, 22 and 23.
bool Tra(int v, int a, int b) { return v >= a && v <= b; }
// A coordinate that reaches NessunPunto in size means that no point has been recorded, so both
// must stay below it.
bool Tracciato(const PuntoVista& p) { return std::abs(p.x) < NessunPunto && std::abs(p.y) < NessunPunto; }

// Codes whose selection is highlighted as it stands, per view.
bool CaviEvidenziati(int s, int v) {
    // Code 221 is missing while 231 is present: during a move the tendon shows only at its new
    // place, during a duplicate the original stays highlighted too. Codes 8 and 81 to 83 count in
    // view 1 alone.
    return s == 2 || s == 3 || Tra(s, 21, 23) || Tra(s, 31, 33) || s == 231 || s == 331 ||
           (v == 1 && (s == 8 || Tra(s, 81, 83)));
}
bool BarreEvidenziate(int s) {
    // The same rule for bars: 431 and 531 keep the original highlighted, 421 and 521 do not.
    return s == 4 || s == 5 || Tra(s, 41, 43) || Tra(s, 51, 53) || s == 431 || s == 531;
}

}  // namespace

ContestoEvidenziazioni TfrmInputKOLV::ContestoViste() {
    return {*grafico_, programma_, visteSezione_->Sezione, ContorniCavi, StatoViste, programma_.stato.IstanteVisualizzato};
}

// Works over a finished picture, on the graph that is open at the time: corner buttons first, then
// the tool traces, then the highlights, which view 3 does not have.
void TfrmInputKOLV::DisegnaSopraVista(int v) {
    suite::GraphView* box = PaintBox(v);
    PulsantiAngoloViste[static_cast<std::size_t>(v)] =
        DisegnaPulsantiAngolo(grafico_->Grafica(), box->width(), box->height(), programma_.stato.VistaAttiva == v);
    RidisegnaTracce(v);
    if (v != 3) EvidenziaSelezione(v);
}

// Puts back the XOR strokes after a repaint has wiped them. A tool erases its stroke by repeating
// it, so the strokes must be rebuilt from the very points kept in Strumenti; a stroke left out
// here would be drawn, not erased, by the next repeat.
void TfrmInputKOLV::RidisegnaTracce(int v) {
    suite::GrafA& g = grafico_->Grafica();
    const auto i = static_cast<std::size_t>(v);
    const StatoStrumentiInput& s = Strumenti;
    // The zoom band belongs to the view itself, so it is restored before the test that leaves out
    // views the tool does not work in.
    if (const suite::ZoomPan& z = StatoViste.StatoZoomPan[i]; z.IsBandShown())
        ElasticoRettangolo(g, z.FirstCorner().x, z.FirstCorner().y, z.LastCorner().x, z.LastCorner().y);
    // The feedback belongs to the view the tool works in.
    const int vistaStrumento = s.VistaStrumento != 0 ? s.VistaStrumento : programma_.stato.VistaAttiva;
    // With VistaStrumento at 0 and view 2 active, view 2 alone goes on from here.
    if (v != vistaStrumento) return;
    const int codice = s.StrumentoCorrente;
    const PuntoVista& t = s.PuntoTraccia;
    if (Tra(codice, 2, 6)) {
        if (!Tracciato(t)) return;
        // The aperture has the side it was traced with, which is kept beside the point; the
        // current setting may differ.
        DisegnaQuadratoMirino(g, t.x, t.y, s.LatoTraccia);
        DisegnaFrecciaCursore(g, t.x, t.y);
        return;
    }
    switch (codice) {
    case 21: case 31: case 41: case 51: case 61:
        // These codes drag a selection rectangle from its fixed first corner to the last traced
        // point.
        if (Tracciato(t)) ElasticoRettangolo(g, s.InizioElastico.x, s.InizioElastico.y, t.x, t.y);
        return;
    case 22: case 23: case 32: case 33: case 42: case 43: case 52: case 53:
    case 221: case 231: case 321: case 331: case 421: case 431: case 521: case 531: case 621:
        // Cross and aperture are tested separately because either point can be missing while the
        // other is present.
        if (Tracciato(s.UltimoPuntoMosso)) DisegnaCroceXor(g, s.UltimoPuntoMosso.x, s.UltimoPuntoMosso.y);
        if (Tracciato(t)) DisegnaQuadratoMirino(g, t.x, t.y, programma_.impostazioni.DimensioneMirino);
        return;
    // The label tools outline the selected labels where they stand. Code 71 adds the selection
    // rectangle and code 72 a second outline at the place the drag has reached.
    case 70: case 71: case 72:
        for (const OggettoSelezionato& o : s.Selezione.Oggetti)
            SagomaTrascinata(g, Etichette, codice, o.Tipo, o.Indice, 0, 0);
        if (codice == 71 && Tracciato(t)) ElasticoRettangolo(g, s.InizioElastico.x, s.InizioElastico.y, t.x, t.y);
        // The shift is the traced point less the anchor: from (2, 1) to (5, 3) the outlines move
        // by 3 and 2.
        if (codice == 72 && Tracciato(t))
            for (const OggettoSelezionato& o : s.Selezione.Oggetti)
                SagomaTrascinata(g, Etichette, codice, o.Tipo, o.Indice, t.x - s.PuntoAncora.x, t.y - s.PuntoAncora.y);
        return;
    default:
        return;
    }
}

// Draws the dialogs' current row first, then the selected objects at their own place, at the
// dragged place or both, and last the extras of view 1. It changes no project data.
void TfrmInputKOLV::EvidenziaSelezione(int v) {
    ContestoEvidenziazioni c = ContestoViste();
    const VisteEvidenziate vista = v == 1 ? VisteEvidenziate::Longitudinale : VisteEvidenziate::Trasversale;
    const ProgettoKOLV& p = programma_.progetto;
    const StatoStrumentiInput& s = Strumenti;
    const int codice = s.StrumentoCorrente;

    // The tendon dialogs keep their current row highlighted, in the colour
    // of tool 0 with which they draw and erase it themselves.
    if (CaviEvidenziatiDialoghi) {
        // The row is asked for at every repaint, so the highlight follows the dialog. SecondaFase
        // decides whether the tendon is named by one number or by beam and number.
        const CaviDialoghi d = CaviEvidenziatiDialoghi();
        if (d.Cavi) {
            if (d.SecondaFase)
                kolv::EvidenziaCavoB(c, d.Cavo, 0, 0, 0, 0, vista);
            else
                kolv::EvidenziaCavoA(c, d.Trave, d.Cavo, 0, 0, 0, 0, vista);
        }
        if (d.Punti && v == 1) kolv::EvidenziaPuntoCavo(c, d.CodicePunti, d.Punto, true);
    }

    // Where a drag has got to: view 1 drags move along X and Z, view 2 drags
    // along Y and Z.
    double dX = 0, dY = 0, dZ = 0;
    // The offsets stay zero until the mouse has moved. With code 221, a drag from (10, 1) to (12,
    // 4) gives dX 2 and dZ 3; with code 321 the same drag gives dY 2 and dZ 3.
    if (Tracciato(s.UltimoPuntoMosso)) {
        const double ox = s.UltimoPuntoMosso.x - s.PuntoAncora.x, oy = s.UltimoPuntoMosso.y - s.PuntoAncora.y;
        if (codice == 221 || codice == 231 || codice == 421 || codice == 431)
            dX = ox, dZ = oy;
        else if (codice == 321 || codice == 331 || codice == 521 || codice == 531)
            dY = ox, dZ = oy;
    }
    const bool cavi = CaviEvidenziati(codice, v), barre = BarreEvidenziate(codice);
    // Each range spans a move code and its duplicate code, 221 and 231 for instance, so both show
    // the displaced shape.
    const bool caviSpostati = Tra(codice, 221, 231) || Tra(codice, 321, 331);
    const bool barreSpostate = Tra(codice, 421, 431) || Tra(codice, 521, 531);
    for (const OggettoSelezionato& o : s.Selezione.Oggetti) {
        if (o.Tipo == 2 || o.Tipo == 6) {
            // The shifts are passed in the order Z, Y, X, the reverse of how they are declared
            // above; swapping them would compile without complaint.
            const auto evidenzia = [&](double dz, double dy, double dx) {
                if (o.Tipo == 2) {
                    kolv::EvidenziaCavoB(c, o.Indice, codice, dz, dy, dx, vista);
                } else {
                    // A tendon of type 6 carries beam and number packed in one index, which has to
                    // be split before use; type 2 uses its index as it is.
                    int b = 0, k = 0;
                    DecodificaIndiceCavoA(o.Indice, b, k);
                    kolv::EvidenziaCavoA(c, b, k, codice, dz, dy, dx, vista);
                }
            };
            if (cavi) evidenzia(0, 0, 0);
            // With a duplicate code this is the second drawing, next to the undisplaced one of the
            // line above.
            if (caviSpostati) evidenzia(dZ, dY, dX);
        } else if (o.Tipo == 4 || o.Tipo == 5) {
            if (barre) kolv::EvidenziaBarra(c, o.Tipo, o.Indice, codice, 0, 0, 0, vista);
            if (barreSpostate) kolv::EvidenziaBarra(c, o.Tipo, o.Indice, codice, dZ, dY, dX, vista);
        } else if (o.Tipo == 3 && v == 1 && (codice == 6 || codice == 61)) {
            int k = 0, j = 0;
            DecodificaPuntoCavo(o.Indice, k, j);
            // Tendon and point are checked against both the project's counts and the array sizes
            // before the coordinates are read, so an index that no longer fits draws nothing.
            if (k >= 1 && k <= std::min(p.NCaviB, MaxCaviB) && j >= 1 && j <= std::min(p.TracciatoCavoB[k].N, MaxPuntiTracciato))
                DisegnaFrecciaCursore(grafico_->Grafica(), p.TracciatoCavoB[k].Points[j].X, p.TracciatoCavoB[k].Points[j].Z);
        }
    }
    // What follows uses the X and Z coordinates of the longitudinal view.
    if (v != 1) return;
    suite::GrafA& g = grafico_->Grafica();
    if (codice == 8) DisegnaSimboliGeneratore(g);
    // The line joins the anchor to the point reached. The codes for view 2 drags are not in the
    // list, since this part runs for view 1 alone.
    if ((codice == 221 || codice == 231 || codice == 421 || codice == 431 || codice == 621) && Tracciato(s.UltimoPuntoMosso))
        LineaElastica(g, s.PuntoAncora.x, s.PuntoAncora.y, s.UltimoPuntoMosso.x, s.UltimoPuntoMosso.y);
}

// Draws the preview of the layout being generated, which is held in element 0 of the tendon
// arrays; the project's tendons start at 1.
void TfrmInputKOLV::DisegnaSimboliGeneratore(suite::GrafA& g) {
    const ProgettoKOLV& p = programma_.progetto;
    const TracciatoCavo& t = p.TracciatoCavoB[0];
    const int n = std::clamp(t.N, 0, MaxPuntiTracciato);
    // The vectors have one element more than the points because positions count from 1 and element
    // 0 stays unused. With no points they still hold one element.
    std::vector<double> x(static_cast<std::size_t>(n) + 1), z(static_cast<std::size_t>(n) + 1);
    for (int j = 1; j <= n; ++j) {
        x[static_cast<std::size_t>(j)] = t.Points[j].X;
        z[static_cast<std::size_t>(j)] = t.Points[j].Z;
    }
    DisegnaAnteprimaTracciato(g, n, x, z);
    // Symbol sizes are multiplied by the size of the scale without its sign: 0.5 at a scale of -40
    // gives 20, not -20.
    const double scala = std::abs(g.ScalaX);
    DisegnaControlliParabola(g, p.GenerazioneCavoB[0], StatoViste.DimensioniSimboli[1][0] * scala,
                             StatoViste.DimensioniSimboli[1][2] * scala);
}

void TfrmInputKOLV::EvidenziaCavoA(int trave, int cavo, int strumento, double dZ, double dY, double dX) {
    // Drawn on the pictures as they stand, so that a second call erases.
    PaintBox1->flush();
    PaintBox2->flush();
    ContestoEvidenziazioni c = ContestoViste();
    kolv::EvidenziaCavoA(c, trave, cavo, strumento, dZ, dY, dX);
}

// The same toggle as EvidenziaCavoA for tendons named by a single number: repeating the call with
// equal arguments removes the highlight.
void TfrmInputKOLV::EvidenziaCavoB(int cavo, int strumento, double dZ, double dY, double dX) {
    PaintBox1->flush();
    PaintBox2->flush();
    ContestoEvidenziazioni c = ContestoViste();
    kolv::EvidenziaCavoB(c, cavo, strumento, dZ, dY, dX);
}

// Just the first pane is flushed, as tendon points are highlighted in view 1 alone.
void TfrmInputKOLV::EvidenziaPuntoCavo(int codice, int k) {
    PaintBox1->flush();
    ContestoEvidenziazioni c = ContestoViste();
    kolv::EvidenziaPuntoCavo(c, codice, k);
}

namespace {

// The label settings a selected label of view 1 or 2 names; null for a kind
// of another view or an object that no longer exists.
EtichettaElemento* EtichettaScelta(ProgettoKOLV& p, const SezioneCorrente& sezione, int v, const OggettoSelezionato& o) {
    // Shared by kinds 700 and 702, whose index packs beam and bar. Both parts are checked after
    // decoding, so a bad code yields null and not an address outside the table.
    const auto barraPref = [&p](int codice) -> EtichettaElemento* {
        int b = 0, g = 0;
        DecodificaIndiceBarra(codice, b, g);
        if (b < 1 || b > MaxPref || g < 1 || g > MaxBarreLong) return nullptr;
        return &p.EtichetteBarrePref[b][g];
    };
    const int trave = sezione.TraveCorrente;
    if (v == 1) {
        if (o.Tipo == 700) return barraPref(o.Indice);
        if (o.Tipo == 701 && o.Indice >= 1 && o.Indice <= MaxBarreLong) return &p.EtichetteBarreGetto[o.Indice];
        return nullptr;
    }
    if (v != 2) return nullptr;
    switch (o.Tipo) {
    case 702: return barraPref(o.Indice);
    case 703: {
        if (o.Indice < 1 || o.Indice > sezione.NBarreSezione) return nullptr;
        // Bars of the cast part are stored in the section with a negative reference: -3 leads to
        // label 3. A positive reference turns negative here, fails the next test and gives null.
        const int g = -sezione.RifBarraSezione[static_cast<std::size_t>(o.Indice)];
        return g >= 1 && g <= MaxBarreLong ? &p.EtichetteBarreGetto[g] : nullptr;
    }
    case 704:
        // The selection holds just the group number; the beam is the one the current section cuts,
        // so both need checking.
        if (trave < 1 || trave > MaxPref || o.Indice < 1 || o.Indice > MaxGruppiTrefoli) return nullptr;
        return &p.EtichetteTrefoli[trave][o.Indice];
    case 705: case 706: {
        if (o.Indice < 1 || o.Indice > sezione.NCaviSezione) return nullptr;
        // The sign tells the two tendon kinds apart. Code 4 under kind 705 leads to
        // EtichetteCaviB[4], while under kind 706 it gives null because that kind needs a negative
        // code.
        const int codice = sezione.CodiceCavo[static_cast<std::size_t>(o.Indice)];
        if (o.Tipo == 705) return codice >= 1 && codice <= MaxCaviB ? &p.EtichetteCaviB[codice] : nullptr;
        int b = 0, k = 0;
        DecodificaIndiceCavoA(codice, b, k);
        return codice < 0 && b >= 1 && b <= MaxPref && k >= 1 && k <= MaxCaviA ? &p.EtichetteCaviA[b][k] : nullptr;
    }
    default: return nullptr;
    }
}

// The shown flag and the offsets of label (kind, item) of a frame model.
struct EtichettaTelaio {
    // The pointers lead into the model passed in, so writing through them edits it directly and
    // they must not outlive it. All three are null when there is no such label.
    bool* Mostrata = nullptr;
    double *Dx = nullptr, *Dy = nullptr;
};
EtichettaTelaio EtichettaDiTelaio(TdatiGOLP& t, const OggettoSelezionato& o) {
    const int i = o.Indice;
    // One bounds check serves all kinds: the index starts at 1 and stops at the smaller of count
    // and capacity. With a count of 12 and a capacity of 10, index 11 is refused.
    const auto voce = [i](auto& mostrata, auto& dx, auto& dy, int n, int massimo) -> EtichettaTelaio {
        if (i < 1 || i > std::min(n, massimo)) return {};
        return {&mostrata[i], &dx[i], &dy[i]};
    };
    switch (o.Tipo) {
    case 1: return voce(t.EtichettaAsta, t.DxEtichettaAsta, t.DyEtichettaAsta, t.NAste, MaxAsteTelaio);
    case 2:
        return voce(t.EtichettaCaricoDistribuito, t.DxEtichettaCaricoDistribuito, t.DyEtichettaCaricoDistribuito,
                    t.NCarichiDistribuiti, MaxCarichiDistribuitiTelaio);
    case 3:
        return voce(t.EtichettaCaricoParziale, t.DxEtichettaCaricoParziale, t.DyEtichettaCaricoParziale,
                    t.NCarichiParziali, MaxCarichiParzialiTelaio);
    case 4:
        return voce(t.EtichettaCaricoNodale, t.DxEtichettaCaricoNodale, t.DyEtichettaCaricoNodale, t.NCarichiNodali,
                    MaxCarichiNodaliTelaio);
    case 5:
        return voce(t.EtichettaCaricoConcentrato, t.DxEtichettaCaricoConcentrato, t.DyEtichettaCaricoConcentrato,
                    t.NCarichiConcentrati, MaxCarichiParzialiTelaio);
    case 6: return voce(t.EtichettaCoppia, t.DxEtichettaCoppia, t.DyEtichettaCoppia, t.NCoppie, MaxCarichiParzialiTelaio);
    default: return {};
    }
}

}  // namespace

// Hides the selected labels of the view the tool works in, which need not be the active one, then
// redraws it and ends the tool. The labels' offsets are kept.
void TfrmInputKOLV::Rendiinvisibile1Click() {
    const int v = Strumenti.VistaStrumento;
    ProgettoKOLV& p = programma_.progetto;
    if (v == 3) {
        AggiornaModelloSchema();
        for (const OggettoSelezionato& o : Strumenti.Selezione.Oggetti)
            if (bool* mostrata = EtichettaDiTelaio(*modelloSchema_, o).Mostrata) *mostrata = false;
        // Flags were changed in the working copy; without this copy back the redraw, which reads
        // the stored model, would still show the labels.
        ModelloSituazione(programma_, programma_.stato.IstanteVisualizzato) = *modelloSchema_;
    } else {
        // The tendon labels of the cross-section stay: only the options hide them.
        for (const OggettoSelezionato& o : Strumenti.Selezione.Oggetti)
            if (o.Tipo != 705 && o.Tipo != 706)
                if (EtichettaElemento* e = EtichettaScelta(p, visteSezione_->Sezione, v, o))
                    e->EtichettaMostrata[v] = false;
    }
    RidisegnaPaintBox(v);
    ImpostaStrumento(0);
}

// The selection is kept and the labels then follow the drag, outlined by RidisegnaTracce under
// code 72.
void TfrmInputKOLV::Sposta1Click() { ImpostaStrumento(72); }

// Sets the offsets of the selected labels back to zero and leaves their visibility alone. Unlike
// hiding, this includes the tendon labels of the cross-section.
void TfrmInputKOLV::Riposiziona1Click() {
    const int v = Strumenti.VistaStrumento;
    ProgettoKOLV& p = programma_.progetto;
    if (v == 3) {
        AggiornaModelloSchema();
        for (const OggettoSelezionato& o : Strumenti.Selezione.Oggetti) {
            const EtichettaTelaio e = EtichettaDiTelaio(*modelloSchema_, o);
            // EtichettaDiTelaio sets its pointers together, so testing Dx covers Dy as well.
            if (e.Dx) *e.Dx = 0, *e.Dy = 0;
        }
        ModelloSituazione(programma_, programma_.stato.IstanteVisualizzato) = *modelloSchema_;
    } else {
        for (const OggettoSelezionato& o : Strumenti.Selezione.Oggetti)
            if (EtichettaElemento* e = EtichettaScelta(p, visteSezione_->Sezione, v, o))
                e->SpostamentoEtichetta[v] = {};
    }
    RidisegnaPaintBox(v);
    ImpostaStrumento(0);
}

void TfrmInputKOLV::ProprietaEtichetteSelezione(int tag) {
    // Positions 1..N of the dialog are the selected objects in order; an
    // object with no label settings of its own shows no field and takes none.
    const auto scelta = [this](int i) -> EtichettaElemento* {
        // The selection is read afresh at each call, and dialog position 1 is element 0 of the
        // list.
        const std::vector<OggettoSelezionato>& oggetti = Strumenti.Selezione.Oggetti;
        if (i < 1 || i > static_cast<int>(oggetti.size())) return nullptr;
        // For view 3 this gives null, since frame labels keep no EtichettaElemento.
        return EtichettaScelta(programma_.progetto, visteSezione_->Sezione, Strumenti.VistaStrumento,
                               oggetti[static_cast<std::size_t>(i - 1)]);
    };
    suite::TfrmPropEti dialogo(this);
    dialogo.Tag = tag;
    dialogo.Selezione.N = static_cast<int>(Strumenti.Selezione.Oggetti.size());
    dialogo.Selezione.CampoEtichetta = [scelta](int i, int campo) {
        const EtichettaElemento* e = scelta(i);
        // An object without settings reads as a field switched off.
        return e && e->ContenutoEtichetta[static_cast<std::size_t>(campo)];
    };
    dialogo.Selezione.ImpostaCampoEtichetta = [scelta](int i, int campo, bool valore) {
        if (EtichettaElemento* e = scelta(i)) e->ContenutoEtichetta[static_cast<std::size_t>(campo)] = valore;
    };
    // The dialog writes through the callbacks straight into the project while it is open, so there
    // is nothing to copy back here. Redrawing is left to the caller.
    dialogo.exec();
}

// Prefers the dedicated dialog hook, then the general one, which finds the dialog by name. With
// neither set, the command just ends the tool and redraws.
void TfrmInputKOLV::Composizione1Click() {
    if (MostraProprietaEtichette)
        MostraProprietaEtichette(0);
    else if (MostraDialogo)
        MostraDialogo("TfrmPropEti", 0);
    ImpostaStrumento(0);
    RidisegnaPaintBox(1);
}

}  // namespace kolv
