/*
 * Keeps the interaction modes and the selection list they share. Setting a mode updates StatoModi
 * first and then, if a window is given, its menus and cursor. The list is emptied according to the
 * mode being left, not the one entered, so a selection survives the steps within an operation.
 * Entries count from 1, and those past NumSelezionati are stale.
 */
#include "wolb/input/ModiWOLB.h"

#include <algorithm>

#include "foundation/Geometria.h"

namespace wolb {

void ImpostaModo(StatoModi& stato, FinestraModi* finestra, InputMode modo) {
    // This tests the old mode. Going from SelectLabels to LabelWindow and back keeps the
    // selection, and so does returning to Normal; the next call made from Normal empties it.
    if (stato.ModoInterazione == InputMode::Normal) {
        stato.NumSelezionati = 0;
        if (finestra) finestra->MenuContestuale(MenuNormale);
    }
    stato.ModoInterazione = modo;
    if (!finestra) return;
    const auto menu = [&](bool abilitati, CursoreModo cursore, int popup) {
        finestra->AbilitaMenu(abilitati);
        finestra->Cursore(cursore);
        finestra->MenuContestuale(popup);
    };
    switch (modo) {
    case InputMode::Normal: menu(true, CursoreModo::Normale, MenuNormale); break;
    case InputMode::SelectLabels: menu(false, CursoreModo::Mano, MenuEtichette); break;
    case InputMode::SelectLoads: menu(false, CursoreModo::Mano, MenuCarichiDistribuiti); break;
    case InputMode::MoveLoadsBase: menu(false, CursoreModo::Croce, 0); break;
    case InputMode::LabelWindow:
        finestra->Cursore(CursoreModo::Croce);
        finestra->MenuContestuale(0);
        break;
    case InputMode::LoadWindow: finestra->MenuContestuale(0); break;
    // Modes without a case keep the menus and cursor of the mode before them.
    default: break;
    }
}

void ImpostaModoRisultati(StatoModi& stato, FinestraModi* finestra, ResultsMode modo) {
    if (stato.ModoRisultati == ResultsMode::Normal) stato.NumSelezionati = 0;
    stato.ModoRisultati = modo;
    if (modo == ResultsMode::Normal && finestra) {
        finestra->Cursore(CursoreModo::Normale);
        finestra->MenuContestuale(0);
    }
}

int PosizioneSelezione(const StatoModi& stato, int tipo, int numero) {
    for (int i = 1; i <= stato.NumSelezionati; ++i)
        if (stato.Selezionati[i].Tipo == tipo && stato.Selezionati[i].Numero == numero) return i;
    return 0;
}

int CommutaSelezione(StatoModi& stato, int tipo, int numero) {
    if (const int i = PosizioneSelezione(stato, tipo, numero)) {
        // Closes the gap by moving the later entries down one place: removing entry 2 of 4 moves 3
        // and 4 to 2 and 3. The ranges overlap, which std::copy allows here because the
        // destination starts before the source.
        std::copy(stato.Selezionati.begin() + i + 1, stato.Selezionati.begin() + stato.NumSelezionati + 1,
                  stato.Selezionati.begin() + i);
        --stato.NumSelezionati;
        return 0;
    }
    // A full list refuses the entry instead of writing past its end.
    if (stato.NumSelezionati >= MaxSelezionati) return -1;
    stato.Selezionati[++stato.NumSelezionati] = {tipo, numero};
    return stato.NumSelezionati;
}

bool PoligonoInFinestra(int n, const double* xs, const double* ys, int modo, double x1, double y1, double x2,
                        double y2) {
    if (n < 1) return false;
    // The spans cover n + 1 values because vertex 1 is at index 1, so both arrays must hold that
    // many.
    const std::size_t k = static_cast<std::size_t>(n) + 1;
    return suite::PuntiInRettangolo(n, {xs, k}, {ys, k}, x1, y1, x2, y2, modo);
}

}  // namespace wolb
