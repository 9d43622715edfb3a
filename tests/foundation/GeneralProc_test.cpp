#include "foundation/GeneralProc.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"

namespace suite {
namespace {

TEST(TestiImpostazioni, BooleansAndWindowStatesReadBackAsWritten) {
    EXPECT_EQ(TestoBooleano(true), "True");
    EXPECT_EQ(TestoBooleano(false), "False");

    struct Caso { const char* testo; bool valore; };
    const Caso booleani[] = {
        {"True", true}, {"TRUE", true}, {"true", true}, {"tRuE", true},
        {"False", false}, {"", false}, {" True", false}, {"True ", false}, {"1", false},
        {"TRUEX", false},
    };
    for (const Caso& c : booleani) EXPECT_EQ(LeggiBooleano(c.testo), c.valore) << c.testo;

    EXPECT_EQ(TestoStatoFinestra(0), "Normal");
    EXPECT_EQ(TestoStatoFinestra(1), "Minimized");
    EXPECT_EQ(TestoStatoFinestra(2), "Maximized");
    struct Stato { const char* testo; int stato; };
    const Stato stati[] = {
        {"Normal", 0}, {"Minimized", 1}, {"Maximized", 2},
        {"maximized", 0}, {"MINIMIZED", 0}, {"Maximized ", 0}, {"", 0}, {"2", 0},
    };
    for (const Stato& s : stati) EXPECT_EQ(LeggiStatoFinestra(s.testo), s.stato) << s.testo;
}

TEST(NormalizzaNumero, OnlyEmptyOrOneBlankBecomeZero) {
    struct Caso { const char* testo; const char* atteso; };
    const Caso casi[] = {
        {"", "0"}, {" ", "0"}, {"  ", "  "}, {"1,5", "1,5"}, {"1e3", "1e3"}, {"abc", "abc"},
        {"-", "-"}, {" 7", " 7"},
    };
    for (const Caso& c : casi) EXPECT_EQ(NormalizzaNumero(c.testo), c.atteso) << '"' << c.testo << '"';
}

TEST(ConvertiRealeSistema, FollowsTheSystemSeparatorAfterNormalisation) {
    struct Caso { const char* testo; char separatore; std::optional<double> valore; };
    const Caso casi[] = {
        {"", '.', 0.0},   {" ", '.', 0.0},  {"  ", '.', std::nullopt},
        {"1,5", '.', std::nullopt}, {"1,5", ',', 1.5}, {"1.5", ',', std::nullopt},
        {"1.5", '.', 1.5}, {"1e3", '.', 1000.0}, {"1e3", ',', 1000.0},
        {"abc", '.', std::nullopt}, {" -2,25 ", ',', -2.25}, {"1 000", ',', std::nullopt},
        {"1.000,5", ',', std::nullopt}, {"-", '.', std::nullopt},
    };
    for (const Caso& c : casi) {
        ImpostaSeparatoreDecimale(c.separatore);
        EXPECT_EQ(ConvertiRealeSistema(NormalizzaNumero(c.testo)), c.valore)
            << '"' << c.testo << "\" with '" << c.separatore << "'";
    }
    ImpostaSeparatoreDecimale('.');
}

TEST(TogliAcceleratore, RemovesOnlyTheFirstAmpersand) {
    EXPECT_EQ(TogliAcceleratore("&File"), "File");
    EXPECT_EQ(TogliAcceleratore("Sa&lva && chiudi"), "Salva && chiudi");
    EXPECT_EQ(TogliAcceleratore("Nessuno"), "Nessuno");
}

class RegistroMessaggi final : public InterfacciaMessaggi {
public:
    void Bip() override { ++bip; }
    int Messaggio(IconaMessaggio i, std::string_view t, int p, int d, std::string_view) override {
        icona = i;
        testo = std::string(t);
        pulsanti = p;
        predefinito = d;
        ++mostrati;
        return risposta;
    }
    int bip = 0, mostrati = 0, pulsanti = 0, predefinito = 0, risposta = 0;
    IconaMessaggio icona{};
    std::string testo;
};

TEST(ConfermaDatiNonSalvati, AsksWithCancelPreselectedAndIsTrueOnlyForOk) {
    struct Caso { bool salvati; int risposta; bool esito; int messaggi; };
    const Caso casi[] = {
        {true, PulsanteAnnulla, true, 0},
        {false, PulsanteOK, true, 1},
        {false, PulsanteAnnulla, false, 1},
        {false, 0, false, 1},  // closed without choosing
    };
    for (const Caso& c : casi) {
        RegistroMessaggi registro;
        registro.risposta = c.risposta;
        ImpostaMessaggi(&registro);
        EXPECT_EQ(ConfermaDatiNonSalvati(c.salvati), c.esito);
        ImpostaMessaggi(nullptr);
        EXPECT_EQ(registro.mostrati, c.messaggi);
        EXPECT_EQ(registro.bip, c.messaggi);
        if (c.messaggi == 0) continue;
        EXPECT_EQ(registro.icona, IconaMessaggio::Avviso);
        EXPECT_EQ(registro.pulsanti, PulsanteOK | PulsanteAnnulla);
        EXPECT_EQ(registro.predefinito, PulsanteAnnulla);
        EXPECT_EQ(registro.testo,
                  "ATTENZIONE: i dati in memoria non sono stati salvati sul disco dopo le "
                  "ultime modifiche.\nSe confermate la scelta con OK, le ultime modifiche "
                  "andranno perse.");
    }
}

TEST(Condivisi, StartCleared) {
    const StatoCondiviso nuovo;
    EXPECT_FALSE(nuovo.EsitoOK);
    EXPECT_FALSE(nuovo.GestoriAttivi);
    EXPECT_FALSE(nuovo.DatiSalvati);
    EXPECT_TRUE(nuovo.NomeFileProgetto.empty());
    EXPECT_EQ(nuovo.FileTestoComune, nullptr);
    EXPECT_EQ(nuovo.StatoTastoGriglia.Azione, 0);
    EXPECT_EQ(&Condivisi(), &Condivisi());
}

}  // namespace
}  // namespace suite
