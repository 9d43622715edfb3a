/*
 * Checks the rule that judges a version named in a reply: whether it is newer than the launcher's
 * own, and whether to announce it. The rule compares it with the stored dismissal and may change
 * that state. The second test plugs the same rule into the suite's reply reader and checks whether
 * the reader stops at the version's notice or goes on to the news.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/TelCasaVersione.h"
#include "vux/core/VersioneVUX.h"

namespace vux {
namespace {

TEST(RegolaVersioneVUX, NewerVersionsAndDismissals) {
    const struct {
        const char* caso;
        const char* versione;
        const char* etichetta;
        StatoAggiornamenti stato;
        bool superiore, annuncia;
        int maggioreDopo;
    } casi[] = {
        {"8.3 is not newer", "8.3", "a", {0, 0, "", ""}, false, false, 0},
        {"8.4 is", "8.4", "a", {7, 1, "x", ""}, true, true, 0},
        {"9.0 is", "9.0", "a", {0, 0, "", ""}, true, true, 0},
        {"7.9 is not", "7.9", "a", {0, 0, "", ""}, false, false, 0},
        {"dismissed with the same numbers and label", "9.0", "a", {9, 0, "a", ""}, true, false, 9},
        {"dismissed label, other minor", "9.1", "a", {9, 0, "a", ""}, true, true, 0},
        {"dismissed numbers, other label", "9.0", "b", {9, 0, "a", ""}, true, true, 0},
        {"empty label", "9.0", "", {5, 0, "", ""}, true, false, 5},
        {"not a number", "x.y", "a", {5, 0, "", ""}, false, false, 5},
        {"no point", "9", "a", {5, 0, "", ""}, false, false, 5},
        {"three numbers", "9.0.1", "a", {5, 0, "", ""}, false, false, 5},
    };
    for (const auto& c : casi) {
        // The rule writes to its state argument, so it gets a copy of the constant table entry.
        StatoAggiornamenti stato = c.stato;
        const auto esito = RegolaVersioneVUX(c.versione, c.etichetta, stato);
        EXPECT_EQ(esito.superiore, c.superiore) << c.caso;
        EXPECT_EQ(esito.annuncia, c.annuncia) << c.caso;
        // An announcement sets Valore1 to 0, as 8.4 does with the stored 7; dismissed, unlabelled
        // or malformed versions leave it alone, as the 5 that stays for "x.y".
        EXPECT_EQ(stato.Valore1, c.maggioreDopo) << c.caso;
    }
}

// The suite's reply reader with the launcher's rule: an announced version
// collects its notice; a dismissed one goes on to the news.
TEST(RegolaVersioneVUX, DrivesTheReplyReader) {
    StatoAggiornamenti stato{};
    suite::AvvisiIgnorati ignorati;
    suite::ProgrammaTelCasa vux{"VUX", 9, 4, 0};
    // The state is captured by reference: the assignment further down changes what this same rule
    // sees for the second reader.
    const auto regola = [&](const std::string& v, const std::string& e) { return RegolaVersioneVUX(v, e, stato); };

    suite::LetturaVersione annunciata(vux, ignorati);
    annunciata.RegolaVersione = regola;
    int avvisi = 0;
    annunciata.AvvisoNuovaVersione = [&] { ++avvisi; };
    // The backslash before the line break joins the two lines into one notice.
    EXPECT_TRUE(annunciata.Aggiungi("VUX 9.0 beta Nuova versione \\\r\ndisponibile\r\n"));
    EXPECT_EQ(annunciata.StatoLettura, 6);
    EXPECT_EQ(annunciata.TestoTelCasa, "Nuova versione disponibile");
    EXPECT_EQ(annunciata.CodiceVersione, "beta");
    EXPECT_EQ(avvisi, 1);

    // Version 9.0 beta and news n1 are both dismissed, but the reply brings n2, so the reader
    // passes over the version and collects that news.
    stato = {9, 0, "beta", "n1"};
    ignorati.NotiziaIgnorata = "n1";
    suite::LetturaVersione rinunciata(vux, ignorati);
    rinunciata.RegolaVersione = regola;
    EXPECT_TRUE(rinunciata.Aggiungi("VUX 9.0 beta Nuova versione\r\nn2 Notizia\r\n"));
    EXPECT_EQ(rinunciata.StatoLettura, 7);
    EXPECT_EQ(rinunciata.TestoTelCasa, "Notizia");
    EXPECT_TRUE(rinunciata.VersioneSuperiore);
}

}  // namespace
}  // namespace vux
