#include "kolv/input/InputKOLVMenu.h"

#include <initializer_list>

namespace kolv {
namespace {

class Regole {
public:
    explicit Regole(StatoMenuKOLV& s) : s_(s) {}
    void Abilita(std::initializer_list<const char*> voci, bool valore) {
        for (const char* v : voci) s_.Voci[v].Abilitata = valore;
    }
    void Mostra(std::initializer_list<const char*> voci, bool valore) {
        for (const char* v : voci) s_.Voci[v].Visibile = valore;
    }
    bool Abilitata(const char* voce) { return s_.Voci[voce].Abilitata; }
    void Pulsante(int gruppo, int pulsante, int stato) { s_.StatiPulsanti[{gruppo, pulsante}] = stato; }
    void Pulsanti(int gruppo, int primo, int ultimo, bool valore) {
        for (int b = primo; b <= ultimo; ++b) Pulsante(gruppo, b, valore ? 2 : 0);
    }

private:
    StatoMenuKOLV& s_;
};

}  // namespace

void AbilitaMenu(bool E, const CondizioniMenu& c, StatoMenuKOLV& s) {
    Regole r(s);
    const bool L = c.ModoCollegato;
    const bool P = c.NPref > 0;
    const bool G = c.NGetti > 0;
    const bool S = c.SollecitazioniEsterne;

    r.Abilita({"Sezionelongitudinale1", "Sezionetrasversale1", "Schemastatico1", "Stampasezionelongit1",
               "Stampasezionetrasv1", "Stampamodellodicalcolo1", "Editgrafico1", "Datiproblema1"},
              E);
    r.Abilita({"Primafase1"}, P && E && !S);
    r.Pulsanti(1, 1, 4, r.Abilitata("Primafase1"));
    r.Abilita({"Prefabbricati1"}, P && E);
    r.Abilita({"Gettoinopera1"}, G && E);
    r.Abilita({"ParamInterfacciaGetti1"}, G && P && E);
    r.Abilita({"Image45", "Image17"}, true);
    s.Larghezze["Panel13"] = 6 * 40;
    s.Larghezze["Panel16"] = 4 * 40;
    r.Abilita({"Cavipretesi1"}, P && E);
    r.Pulsanti(5, 1, 1, P && E);
    r.Abilita({"Armaturalentatraviprefabbricate1"}, P && E);
    r.Pulsanti(5, 2, 6, P && E);
    r.Abilita({"Posizionetrefoliprefabricati1", "Cavipostesiprefabbricati1"}, P && E);
    r.Abilita({"Cavipostesi1"}, G && E);
    r.Pulsanti(7, 4, 4, G && E);
    r.Abilita({"Armaturalentagettodisecondafase1"}, G && E);
    r.Pulsanti(7, 1, 2, G && E);

    r.Mostra({"Nuovo1", "Carica1", "Salva1", "Salvacome1", "Panel2"}, !L);
    if (!L) {
        r.Abilita({"Nuovo1", "Carica1", "Salva1", "Salvacome1"}, E);
        r.Pulsanti(8, 1, 3, E);
    }
    r.Mostra({"Prefabbricati1", "Gettoinopera1", "Datigenerali1"}, !L);

    // In linked mode the geometry group shows only the supports and the
    // materials, moved to its front.
    if (L) {
        s.Larghezze["Panel5"] = 80;
        s.PosizioniImmagini = {{"Image12", 0}, {"Image13", 40}, {"Image29", 80}, {"Image27", 120}, {"Image28", 160}};
    } else {
        s.Larghezze["Panel5"] = 200;
        s.PosizioniImmagini = {{"Image29", 0}, {"Image27", 40}, {"Image28", 80}, {"Image12", 120}, {"Image13", 160}};
    }
    r.Pulsanti(3, 1, 2, E);
    if (!L) r.Pulsanti(3, 3, 5, E);

    r.Mostra({"Sollecitazioni1"}, !L);
    r.Abilita({"Sollecitazioni1"}, !L);
    if (!L) {
        if (E) {
            r.Pulsanti(9, 1, 2, true);
            if (c.ModoInputSoll != 1) {
                static const char* const voci[] = {"SLUPTSTR1", "SLUeccezionali1", "SLUsismicheSLV1", "SLErare1",
                                                   "SLEfrequenti1", "SLEquasipermanenti1", "SLEsismicheSLD1"};
                for (int k = 0; k < 7; ++k) {
                    s.Voci[voci[k]].Abilitata = c.SituazioniAttive[k];
                    r.Pulsante(9, 4 + k, c.SituazioniAttive[k] ? 2 : 0);
                }
            }
        } else {
            r.Abilita({"Sollecitazioni1"}, false);
            r.Pulsanti(9, 1, 10, false);
        }
    }

    const bool soloGetti = !S && !P && G && !L;
    const bool soloPref = !S && P && !G && !L;
    r.Mostra({"VisualizzaFase11", "VisualizzaFase21", "N9"}, !soloGetti);
    if (soloGetti) r.Pulsante(6, 1, 0);
    r.Mostra({"ParamInterfacciaGetti1"}, !soloGetti);
    if (soloGetti) r.Pulsante(7, 3, 0);
    r.Mostra({"Panel17"}, !L);
    r.Mostra({"Panel15", "Panel13"}, !soloGetti);
    r.Mostra({"Panel16"}, !soloPref);

    r.Mostra({"Tempidicostruzione1"}, false);
    r.Abilita({"Verifichelocali1"}, false);
    r.Pulsante(5, 5, 0);
    r.Abilita({"Inseriscicavipretesi1", "Inseriscicavipostesi1", "Inserisciarmaturalentalongitudinale1",
               "Inseriscizonadistaffatura1", "Selezionasezione1", "ZoomPrecedente1",
               "Etichettecavidiprecompressione1", "Staffe4", "Etichettestaffe2", "Forzediprecompressione1",
               "Reazioniappoggiprovvisori1"},
              false);
    r.Mostra({"Assidiriferimentoglobale1", "Assidiriferimentolocale1"}, false);
    r.Abilita({"Condizioni1"}, false);
    r.Pulsante(9, 3, 0);
}

}  // namespace kolv
