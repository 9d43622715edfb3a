#include "foundation/GeneralProc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "Supporto.h"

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

// What a dialog writes into a field in the system's format it reads back, on
// either desktop: the general format to its 15 digits, the fixed format to its
// decimals, exponents included.
TEST(ConvertiRealeSistema, ReadsWhatTheSystemFormatsWrite) {
    const double valori[] = {0.0351207, -0.00235277, 1e-5, -2.5e-12, 1.5e17, 12.5, -3, 0.1 + 0.2, 123456789012345.0};
    for (const char separatore : {'.', ','}) {
        ImpostaSeparatoreDecimale(separatore);
        for (const double x : valori) {
            const std::string generale = FormatoGenerale(x);
            const std::optional<double> letto = ConvertiRealeSistema(generale);
            ASSERT_TRUE(letto) << generale;
            EXPECT_NEAR(*letto, x, std::abs(x) * 1e-14) << generale;
            const std::string fisso = FormatoFisso(x, 7, 4);
            const std::optional<double> lettoFisso = ConvertiRealeSistema(fisso);
            ASSERT_TRUE(lettoFisso) << fisso;
            EXPECT_NEAR(*lettoFisso, x, std::max(std::abs(x) * 1e-6, 0.5e-4)) << fisso;
        }
    }
    ImpostaSeparatoreDecimale('.');
}

TEST(TogliAcceleratore, RemovesOnlyTheFirstAmpersand) {
    EXPECT_EQ(TogliAcceleratore("&File"), "File");
    EXPECT_EQ(TogliAcceleratore("Sa&lva && chiudi"), "Salva && chiudi");
    EXPECT_EQ(TogliAcceleratore("Nessuno"), "Nessuno");
}

TEST(ConfermaDatiNonSalvati, AsksWithCancelPreselectedAndIsTrueOnlyForOk) {
    struct Caso { bool salvati; int risposta; bool esito; int messaggi; };
    const Caso casi[] = {
        {true, PulsanteAnnulla, true, 0},
        {false, PulsanteOK, true, 1},
        {false, PulsanteAnnulla, false, 1},
        {false, 0, false, 1},  // closed without choosing: the preselected Cancel
    };
    for (const Caso& c : casi) {
        test::MessaggiRegistrati registro;
        registro.risposta = c.risposta;
        EXPECT_EQ(ConfermaDatiNonSalvati(c.salvati), c.esito);
        ASSERT_EQ(registro.testi.size(), static_cast<std::size_t>(c.messaggi));
        EXPECT_EQ(registro.bip, c.messaggi);
        if (c.messaggi == 0) continue;
        EXPECT_EQ(registro.eventi.front(), "<bip>");
        EXPECT_EQ(registro.icone[0], IconaMessaggio::Avviso);
        EXPECT_EQ(registro.pulsanti[0], PulsanteOK | PulsanteAnnulla);
        EXPECT_EQ(registro.predefiniti[0], PulsanteAnnulla);
        EXPECT_EQ(registro.testi[0],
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
