// The edit commands of the input views: choosing what the mouse selects,
// standard dimension lines and labels, the strand layout, and the delete,
// move, duplicate and properties of the selection.
#include <QAction>
#include <map>

#include "foundation/Testi.h"
#include "kolv/geometry/GeometriaTrave.h"
#include "kolv/geometry/QuoteElementi.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/input/InputKOLVAvvio.h"
#include "kolv/views/ComandiEdit.h"
#include "kolv/views/MarcheInput.h"

namespace kolv {

// Returns true when the name belongs to an edit command of these views, even if the command then
// finds nothing to do, and false when the caller has to look elsewhere.
bool TfrmInputKOLV::ComandoEditInput(const std::string& voce) {
    static const std::map<std::string, int> selezioni{
        {"Selezionacavi1", 2},          {"Selezionacavi2", 2},          {"Selezionacavi3", 3},
        {"Selezionaarmaturalenta1", 4}, {"Selezionaarmaturalenta2", 4}, {"Selezionaarmaturalenta3", 5},
        {"Selezionapunticavi1", 6},     {"Selezionaetichette1", 7},     {"Selezionaetichette2", 7},
        {"Selezionaetichette3", 7},     {"Selezionaetichette4", 7}};
    if (const auto s = selezioni.find(voce); s != selezioni.end()) {
        // Several menu entries share one tool code. For tendons and bars an even code works in
        // view 1 and an odd one in view 2, which SpostaODuplica relies on.
        ImpostaStrumento(s->second);
        return true;
    }
    if (voce == "Annulla2" || voce == "Annulla3") {
        ImpostaStrumento(0);
        // The highlights of the abandoned tool are part of the picture, so the visible panes are
        // drawn again once tool 0 is set.
        if (PaintBox1->isVisible()) RidisegnaPaintBox(1);
        if (PaintBox2->isVisible()) RidisegnaPaintBox(2);
    } else if (voce.rfind("Resetquotature", 0) == 0) {
        // The rfind test at position 0 is a prefix test, so Resetquotature1 and Resetquotature2
        // both arrive here. The view to reset comes from VistaAttiva, not from the digit.
        Resetquotature1Click();
    } else if (voce.rfind("Resetetichette", 0) == 0) {
        Resetetichette1Click();
    } else if (voce == "Resetdisposizionetrefoli1") {
        Resetdisposizionetrefoli1Click();
    } else if (voce == "Cancella1" || voce == "Cancella2") {
        Cancella1Click();
    } else if (voce == "Sposta2" || voce == "Sposta3") {
        SpostaODuplica(true);
    } else if (voce == "Duplica1" || voce == "Duplica2") {
        SpostaODuplica(false);
    } else if (voce == "Propriet1" || voce == "Propriet2") {
        Propriet1Click();
    } else {
        return false;
    }
    return true;
}

// Adapts the edit menu to the project and to the active view, whose name is appended to two
// entries; outside views 1 to 3 the name stays empty.
void TfrmInputKOLV::Editgrafico1Click() {
    const int v = programma_.stato.VistaAttiva;
    const std::string nome = v == 1   ? suite::TestoNumerato("0474sezione longitudinale")
                             : v == 2 ? suite::TestoNumerato("0475sezione trasversale")
                             : v == 3 ? suite::TestoNumerato("0476schema statico")
                                      : std::string();
    Voce("Copiagrafico1")->setText(QString::fromStdString(suite::TestoNumerato("0033Copia grafico") + " " + nome));
    Voce("Resetquotature1")->setText(QString::fromStdString(suite::TestoNumerato("0369Quotature standard") + " " + nome));
    const ProgettoKOLV& p = programma_.progetto;
    Voce("Selezionacavi1")->setEnabled(p.NCaviB > 0);
    bool barrePref = false;
    // The beam count is capped at MaxPref to stay inside the array, and a single beam with bars is
    // enough to set the flag.
    for (int b = 1; b <= std::min(p.NPref, MaxPref); ++b) barrePref = barrePref || p.NBarreLongPref[b] > 0;
    Voce("Selezionaarmaturalenta1")->setEnabled(p.NBarreLongGetto > 0 && barrePref);
}

void TfrmInputKOLV::PopupMenu01Popup() {
    // With tendons in the project the entry is hidden in situation 4 and appears from situation 5
    // on.
    Voce("Selezionacavi2")->setVisible(programma_.stato.IstanteVisualizzato > 4 && programma_.progetto.NCaviB > 0);
}

void TfrmInputKOLV::Resetquotature1Click() {
    ProgettoKOLV& p = programma_.progetto;
    switch (programma_.stato.VistaAttiva) {
    case 1:
        // The standard dimension lines of view 1 come from an optional service; without it the
        // view is just redrawn.
        if (servizi_.QuoteDefaultLongitudinale) servizi_.QuoteDefaultLongitudinale(programma_);
        RidisegnaPaintBox(1);
        return;
    case 2:
        QuoteDefaultTrasversale(p);
        RidisegnaPaintBox(2);
        return;
    case 3: {
        const int situazione = programma_.stato.IstanteVisualizzato;
        // The beam number is forced into the array range, so a value of 0 selects beam 1.
        const int b = std::clamp(p.PrefVisualizzato, 1, MaxPref);
        // Situations 0 and 1 work on one beam, 4 on the same beam with the cast part, 5 to 7 on
        // the whole project. In any other situation the model is left alone and the view redrawn.
        if (situazione == 0 || situazione == 1)
            ElementiStrutturaliFase1(programma_, b);
        else if (situazione == 4)
            ElementiStrutturaliGetto(programma_, b);
        else if (situazione >= 5 && situazione <= 7)
            ElementiStrutturaliFase2(programma_);
        RidisegnaPaintBox(3);
        return;
    }
    default:
        return;
    }
}

void TfrmInputKOLV::Resetetichette1Click() {
    const int v = programma_.stato.VistaAttiva;
    if (v == 3) {
        // The reset works on the copy: load it, reset the labels, store it back. Without the load,
        // an older situation could be written over the one shown.
        AggiornaModelloSchema();
        ResetEtichetteTelaio(*modelloSchema_);
        ModelloSituazione(programma_, programma_.stato.IstanteVisualizzato) = *modelloSchema_;
    } else if (v == 1 || v == 2) {
        ResetEtichetteVista(programma_.progetto, v);
    } else {
        return;
    }
    // Only display settings changed, nothing to recalculate; they are saved
    // with the project, as a moved label is.
    NotificaModificaHost(programma_, servizi_);
    RidisegnaPaintBox(v);
}

void TfrmInputKOLV::Resetdisposizionetrefoli1Click() {
    ProgettoKOLV& p = programma_.progetto;
    // The beam whose section the view shows, an end of it included.
    ResetDisposizioneTrefoli(p, LocalizzaAscissaVista(p, p.AscissaSezioneTrasversale).b);
    // The layout is saved with the project, as a moved label is.
    NotificaModificaHost(programma_, servizi_);
    // The section is composed again before the redraw because the drawing takes its section and
    // contours from visteSezione_, not directly from the project.
    ComponiVisteSezione(false, true);
    RidisegnaPaintBox(2);
}

void TfrmInputKOLV::Cancella1Click() {
    const bool selezionati =
        CancellaSelezione(programma_.progetto, Strumenti.Selezione, Strumenti.StrumentoCorrente);
    // Tool 0 is set after the deletion, which still needs the selection and the tool code. The
    // full update is spared when nothing was deleted.
    ImpostaStrumento(0);
    if (selezionati) AggiornaGraficiInput(true, true, true, true);
}

// Turns a selection tool into its move or duplicate tool; codes outside 2 to 6 have no such
// follow-up and are ignored.
void TfrmInputKOLV::SpostaODuplica(bool sposta) {
    const int codice = Strumenti.StrumentoCorrente;
    if (codice < 2 || codice > 6) return;
    const int v = codice % 2 == 0 ? 1 : 2;
    // Point and size are copied before the tool changes, so the marks are drawn again with exactly
    // the values they were first drawn with.
    const PuntoVista t = Strumenti.PuntoTraccia;
    const double lato = Strumenti.LatoTraccia;
    // The aperture and arrow left by the selection go before the move starts.
    if (std::abs(t.x) < NessunPunto && std::abs(t.y) < NessunPunto)
        DisegnaSuVista(v, [&](suite::GrafA& g) {
            // These are XOR strokes: the same shape drawn twice in the same place restores the
            // picture beneath.
            DisegnaQuadratoMirino(g, t.x, t.y, lato);
            DisegnaFrecciaCursore(g, t.x, t.y);
        });
    // The new code appends a digit, 2 for move and 3 for duplicate: tool 4 becomes 42 or 43, tool
    // 5 becomes 52 or 53.
    ImpostaStrumento(codice * 10 + (sposta ? 2 : 3));
    if (MostraSposta) MostraSposta();
}

void TfrmInputKOLV::Propriet1Click() {
    const int codice = Strumenti.StrumentoCorrente;
    if (codice == 2) {
        const PuntoVista t = Strumenti.PuntoTraccia;
        const double lato = Strumenti.LatoTraccia;
        if (std::abs(t.x) < NessunPunto && std::abs(t.y) < NessunPunto)
            DisegnaSuVista(1, [&](suite::GrafA& g) {
                // As in SpostaODuplica, the second drawing removes the marks before the dialog
                // opens.
                DisegnaQuadratoMirino(g, t.x, t.y, lato);
                DisegnaFrecciaCursore(g, t.x, t.y);
            });
    }
    if (codice == 2 || codice == 3) {
        if (MostraProprietaCavi) MostraProprietaCavi();
    } else if (codice == 4 || codice == 5) {
        // A missing dialog hook counts as not confirmed, so the tool still ends and the panes are
        // redrawn, but the full update is skipped.
        const bool confermato = MostraProprietaBarre && MostraProprietaBarre();
        ImpostaStrumento(0);
        RidisegnaPaintBox(1);
        RidisegnaPaintBox(2);
        if (confermato) AggiornaGraficiInput(true, true, true, true);
    }
}

}  // namespace kolv
