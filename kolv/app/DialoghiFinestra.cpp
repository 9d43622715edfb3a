/*
 * Fills the callback slots that let the dialogs and the input window reach each other. Calls from
 * the dialogs push a mark or a strand reset into the window at once, while the window pulls the
 * marks through CaviEvidenziatiDialoghi, which builds a fresh CaviDialoghi from the dialogs and
 * the shared state at each call.
 */
#include "kolv/app/DialoghiFinestra.h"

#include "kolv/dialogs/DialoghiKOLV.h"
#include "kolv/dialogs/Postesi2.h"
#include "kolv/dialogs/Postesi3.h"
#include "kolv/gui/InputKOLV.h"

namespace kolv {

void CollegaDialoghiFinestra(DialoghiKOLV& dialoghi, TfrmInputKOLV& finestra, const ProgrammaKOLV& programma) {
    // The dialogs' marks are not tool marks: tool code 0, never displaced.
    dialoghi.EvidenziaCavoA = [&finestra](int trave, int riga) { finestra.EvidenziaCavoA(trave, riga, 0, 0, 0, 0); };
    dialoghi.EvidenziaCavoB = [&finestra](int riga) { finestra.EvidenziaCavoB(riga, 0, 0, 0, 0); };
    dialoghi.EvidenziaPuntoCavo = [&finestra](int codice, int punto) { finestra.EvidenziaPuntoCavo(codice, punto); };
    dialoghi.ResetDisposizioneTrefoli = [&finestra] { finestra.Resetdisposizionetrefoli1Click(); };
    finestra.CaviEvidenziatiDialoghi = [&dialoghi, &programma] {
        const StatoKOLV& s = programma.stato;
        TfrmInputKOLV::CaviDialoghi d;
        const TfrmPostesi2& cavi = *dialoghi.frmPostesi2;
        // Row 0 is no row: nothing is marked then.
        d.Cavi = cavi.isVisible() && s.CavoEvidenziato > 0;
        d.SecondaFase = cavi.Tag != InsiemeCaviA;
        d.Trave = cavi.TraveMostrata();
        d.Cavo = s.CavoEvidenziato;
        // Path points depend on their own dialog, not on the tendon flag: Punti can be true while
        // Cavi is false.
        d.Punti = dialoghi.frmPostesi3->isVisible() && s.PuntoCavoEvidenziato > 0;
        d.CodicePunti = dialoghi.frmPostesi3->CodiceEvidenziazione;
        d.Punto = s.PuntoCavoEvidenziato;
        return d;
    };
}

}  // namespace kolv
