// Menu and tool-button enabling by program state.
#include "kolv/input/InputKOLVMenu.h"

#include <gtest/gtest.h>

namespace kolv {
namespace {

StatoMenuKOLV Applica(bool e, CondizioniMenu c, StatoMenuKOLV s = {}) {
    AbilitaMenu(e, c, s);
    return s;
}

CondizioniMenu Progetto(int npref, int ngetti, bool collegato = false, bool esterne = false) {
    CondizioniMenu c;
    c.NPref = npref;
    c.NGetti = ngetti;
    c.ModoCollegato = collegato;
    c.SollecitazioniEsterne = esterne;
    c.SituazioniAttive = {true, false, true, false, true, false, true, true, true};
    return c;
}

struct CasoVoce {
    const char* nome;
    bool abilitato;
    CondizioniMenu condizioni;
    const char* voce;
    bool attesoAbilitata;
    bool attesoVisibile;
};

TEST(AbilitaMenu, ItemsByState) {
    const std::vector<CasoVoce> casi = {
        {"precast geometry with beams", true, Progetto(1, 0), "Prefabbricati1", true, true},
        {"precast geometry without beams", true, Progetto(0, 1), "Prefabbricati1", false, true},
        {"precast geometry while a tool runs", false, Progetto(1, 1), "Prefabbricati1", false, true},
        {"cast geometry with casts", true, Progetto(0, 1), "Gettoinopera1", true, true},
        {"interface needs both", true, Progetto(1, 0), "ParamInterfacciaGetti1", false, true},
        {"interface with both", true, Progetto(1, 1), "ParamInterfacciaGetti1", true, true},
        {"phase 1 off with forces from outside", true, Progetto(1, 1, false, true), "Primafase1", false, true},
        {"File items hidden when linked", true, Progetto(1, 1, true), "Salva1", true, false},
        {"File items follow the tool", false, Progetto(1, 1), "Carica1", false, true},
        {"general data hidden when linked", true, Progetto(1, 1, true), "Datigenerali1", true, false},
        {"forces menu hidden when linked", true, Progetto(1, 1, true), "Sollecitazioni1", false, false},
        {"forces menu off while a tool runs", false, Progetto(1, 1), "Sollecitazioni1", false, true},
        {"combination item by situation 0", true, Progetto(1, 1), "SLUPTSTR1", true, true},
        {"combination item by situation 1", true, Progetto(1, 1), "SLUeccezionali1", false, true},
        {"phase items hidden with casts only", true, Progetto(0, 1), "VisualizzaFase11", true, false},
        {"phase items shown with beams", true, Progetto(1, 0), "VisualizzaFase21", true, true},
        {"cast group hidden with beams only", true, Progetto(1, 0), "Panel16", true, false},
        {"beam groups hidden with casts only", true, Progetto(0, 1), "Panel13", true, false},
        {"forces group hidden when linked", true, Progetto(1, 1, true), "Panel17", true, false},
        {"File buttons hidden when linked", true, Progetto(1, 1, true), "Panel2", true, false},
        {"conditions always off", true, Progetto(1, 1), "Condizioni1", false, true},
        {"construction times always hidden", true, Progetto(1, 1), "Tempidicostruzione1", true, false},
        {"local checks always off", true, Progetto(1, 1), "Verifichelocali1", false, true},
        {"global axes always hidden", true, Progetto(1, 1), "Assidiriferimentoglobale1", true, false},
    };
    for (const CasoVoce& c : casi) {
        SCOPED_TRACE(c.nome);
        StatoMenuKOLV s = Applica(c.abilitato, c.condizioni);
        EXPECT_EQ(s.Voci[c.voce].Abilitata, c.attesoAbilitata);
        EXPECT_EQ(s.Voci[c.voce].Visibile, c.attesoVisibile);
    }
}

TEST(AbilitaMenu, CombinationItemsKeepTheirStateWithInputPerCondition) {
    StatoMenuKOLV prima;
    prima.Voci["SLErare1"].Abilitata = true;
    CondizioniMenu c = Progetto(1, 1);
    c.ModoInputSoll = 1;
    c.SituazioniAttive[3] = false;
    StatoMenuKOLV s = Applica(true, c, prima);
    EXPECT_TRUE(s.Voci["SLErare1"].Abilitata);
    EXPECT_EQ(s.StatiPulsanti.count({9, 7}), 0u);
    EXPECT_EQ(s.Voci.count("SLUPTGEO1"), 0u);
}

TEST(AbilitaMenu, ButtonStates) {
    struct Caso {
        const char* nome;
        bool abilitato;
        CondizioniMenu condizioni;
        int gruppo, pulsante, atteso;
    };
    const std::vector<Caso> casi = {
        {"phase-1 buttons with a beam", true, Progetto(1, 0), 1, 3, 2},
        {"phase-1 buttons with forces from outside", true, Progetto(1, 0, false, true), 1, 3, 0},
        {"strands", true, Progetto(1, 0), 5, 1, 2},
        {"local checks always off", true, Progetto(1, 0), 5, 5, 0},
        {"cast tendons", true, Progetto(0, 1), 7, 4, 2},
        {"cast tendons without casts", true, Progetto(1, 0), 7, 4, 0},
        {"open button while a tool runs", false, Progetto(1, 1), 8, 1, 0},
        {"situation button", true, Progetto(1, 1), 9, 1, 2},
        {"combination button follows situation 2", true, Progetto(1, 1), 9, 6, 2},
        {"combination button follows situation 3", true, Progetto(1, 1), 9, 7, 0},
        {"conditions button always off", true, Progetto(1, 1), 9, 3, 0},
        {"all forces buttons off while a tool runs", false, Progetto(1, 1), 9, 10, 0},
        {"phase button off with casts only", true, Progetto(0, 1), 6, 1, 0},
        {"interface button off with casts only", true, Progetto(0, 1), 7, 3, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        StatoMenuKOLV s = Applica(c.abilitato, c.condizioni);
        ASSERT_EQ(s.StatiPulsanti.count({c.gruppo, c.pulsante}), 1u);
        EXPECT_EQ((s.StatiPulsanti[{c.gruppo, c.pulsante}]), c.atteso);
    }
}

TEST(AbilitaMenu, LinkedModeKeepsTheSupportsAndMaterialsButtonsAsTheyWere) {
    StatoMenuKOLV s = Applica(false, Progetto(1, 1, true));
    // Buttons 1 and 2 (out of sight) follow the argument; 4 and 5 are untouched.
    EXPECT_EQ((s.StatiPulsanti[{3, 1}]), 0);
    EXPECT_EQ(s.StatiPulsanti.count({3, 4}), 0u);
    EXPECT_EQ(s.StatiPulsanti.count({3, 5}), 0u);
    EXPECT_EQ(s.Larghezze["Panel5"], 80);
    EXPECT_EQ(s.PosizioniImmagini["Image12"], 0);
    EXPECT_EQ(s.PosizioniImmagini["Image13"], 40);

    StatoMenuKOLV n = Applica(true, Progetto(1, 1));
    EXPECT_EQ(n.Larghezze["Panel5"], 200);
    EXPECT_EQ(n.PosizioniImmagini["Image29"], 0);
    EXPECT_EQ(n.PosizioniImmagini["Image13"], 160);
    EXPECT_EQ((n.StatiPulsanti[{3, 5}]), 2);
}

}  // namespace
}  // namespace kolv
