#include "foundation/TelCasaVersione.h"

#include <gtest/gtest.h>

#include <string>

namespace suite {
namespace {

const ProgrammaTelCasa kolv{"KOLV", 9, 4, 3};

struct Caso {
    const char* nome;
    std::string file;
    AvvisiIgnorati prima;
    int stato;              // StatoLettura at the end
    std::string testo;      // TestoTelCasa
    bool superiore;         // AvvisoNuovaVersione called
    AvvisiIgnorati dopo;
};

TEST(LetturaVersione, ReadsVersionFilesAsTheProgramExpects) {
    const Caso casi[] = {
        {"headers before the version line are skipped",
         "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nKOLV 9.4.3. v1 nothing new\r\n"
         "N7 Corso di aggiornamento\r\n",
         {}, 7, "Corso di aggiornamento", false, {}},
        {"own version: no link, the news is read",
         "KOLV 9.4.3. v1 stessa\r\nN1 Notizia\\nsu due righe\r\n",
         {}, 7, "Notizia\nsu due righe", false, {}},
        {"greater minor: link, but the news is shown",
         "KOLV 9.5.0. v9 Nuova edizione\r\nN2 La notizia\r\n",
         {}, 7, "La notizia", true, {}},
        {"greater major counts as newer",
         "KOLV 10.0.0. v9 Nuova\r\nN2 La notizia\r\n", {}, 7, "La notizia", true, {}},
        {"greater revision, new identifier: the notice",
         "KOLV 9.4.5. v5 Correzioni\\nvarie\r\nN2 La notizia\r\n",
         {3, "v4", "N0"}, 6, "Correzioni\nvarie", true, {0, "v4", "N0"}},
        {"greater revision already dismissed: the news instead",
         "KOLV 9.4.5. v5 Correzioni\r\nN2 La notizia\r\n",
         {5, "v5", "N1"}, 7, "La notizia", true, {5, "v5", ""}},
        {"same identifier but another revision is shown again",
         "KOLV 9.4.6. v5 Correzioni\r\nN2 La notizia\r\n",
         {5, "v5", ""}, 6, "Correzioni", true, {0, "v5", ""}},
        {"greater revision without identifier clears the dismissed revision",
         "KOLV 9.4.5.\r\nN2 La notizia\r\n", {5, "v5", ""}, 7, "La notizia", true,
         {0, "v5", ""}},
        {"dismissed news: nothing to show",
         "KOLV 9.4.3. v1 x\r\nN2 La notizia\r\n", {0, "", "N2"}, 5, "", false, {0, "", "N2"}},
        {"empty news identifier clears the dismissed news",
         "KOLV 9.4.3. v1 x\r\n\r\n", {0, "", "N2"}, 5, "", false, {}},
        {"escapes: backslash-n breaks the line, backslash-slash is a backslash",
         "KOLV 9.4.3. v1 x\r\nN3 a\\nb c\\/d \\q\\\\\r\n", {}, 7, "a\nb c\\d q\\", false, {}},
        {"a continued notice is collected over lines",
         "KOLV 9.4.4. v2 prima \\\r\nseconda\\\r\nterza\r\nN3 no\r\n",
         {}, 6, "prima secondaterza", true, {}},
        {"a continued notice that is skipped does not become the news",
         "KOLV 9.4.3. v1 prima\\\r\nseconda\r\nN4 la notizia\r\n", {}, 7, "la notizia", false,
         {}},
        {"third number without a point is not a version",
         "KOLV 9.4.5 v5 Correzioni\r\nN2 La notizia\r\n", {}, 7, "La notizia", false, {}},
        {"a version part that is not a number",
         "KOLV 9.x.5. v5 Correzioni\r\nN2 La notizia\r\n", {}, 7, "La notizia", false, {}},
        {"a fourth part after the third point is allowed",
         "KOLV 9.4.5.12 v5 Correzioni\r\nN2 x\r\n", {}, 6, "Correzioni", true, {}},
        {"no line for this program shows nothing",
         "DORVAN 9.9.9. v1 x\r\nKOLVX 9.9.9. v1 x\r\n", {}, 0, "", false, {}},
        {"a file that ends before its news line shows nothing",
         "KOLV 9.4.3. v1 x\r\nN5 news without line end", {}, 2, "", false, {}},
        {"lines ended by LF alone are not lines",
         "KOLV 9.4.5. v5 Correzioni\nN2 x\n", {}, 0, "", false, {}},
    };
    for (const Caso& c : casi) {
        AvvisiIgnorati ignorati = c.prima;
        LetturaVersione lettura(kolv, ignorati);
        int avvisi = 0;
        lettura.AvvisoNuovaVersione = [&] { ++avvisi; };
        lettura.Aggiungi(c.file);
        EXPECT_EQ(lettura.StatoLettura, c.stato) << c.nome;
        EXPECT_EQ(lettura.TestoTelCasa, c.testo) << c.nome;
        EXPECT_EQ(avvisi, c.superiore ? 1 : 0) << c.nome;
        EXPECT_EQ(ignorati.VersioneIgnorata, c.dopo.VersioneIgnorata) << c.nome;
        EXPECT_EQ(ignorati.CodiceVersioneIgnorata, c.dopo.CodiceVersioneIgnorata) << c.nome;
        EXPECT_EQ(ignorati.NotiziaIgnorata, c.dopo.NotiziaIgnorata) << c.nome;

        // The same reply arriving one byte at a time reads the same.
        AvvisiIgnorati ignorati2 = c.prima;
        LetturaVersione aPezzi(kolv, ignorati2);
        for (char ch : c.file) aPezzi.Aggiungi(std::string_view(&ch, 1));
        EXPECT_EQ(aPezzi.StatoLettura, c.stato) << c.nome << " (byte by byte)";
        EXPECT_EQ(aPezzi.TestoTelCasa, c.testo) << c.nome << " (byte by byte)";
    }
}

TEST(LetturaVersione, TheVersionLineFieldsAreKept) {
    AvvisiIgnorati ignorati;
    LetturaVersione lettura(kolv, ignorati);
    EXPECT_TRUE(lettura.Aggiungi("KOLV 9.4.7. rev7 Testo\r\nresto ignorato"));
    EXPECT_EQ(lettura.NuovaVersione, "9.4.7.");
    EXPECT_EQ(lettura.NumeroVersione, 7);
    EXPECT_EQ(lettura.CodiceVersione, "rev7");
    EXPECT_TRUE(lettura.DaMostrare());
    // Reading stopped: what follows is ignored.
    EXPECT_TRUE(lettura.Aggiungi("N1 altro\r\n"));
    EXPECT_EQ(lettura.TestoTelCasa, "Testo");
}

TEST(LetturaVersione, AnOversizedReplyIsCut) {
    AvvisiIgnorati ignorati;
    LetturaVersione lettura(kolv, ignorati);
    const std::string riga(1000, 'x');
    std::string risposta;
    while (risposta.size() < 2 * DimensioneMassimaRisposta) risposta += riga + "\r\n";
    EXPECT_FALSE(lettura.Aggiungi(risposta));
    EXPECT_TRUE(lettura.Troncata());
    EXPECT_FALSE(lettura.Aggiungi("KOLV 9.4.3. v1 x\r\nN1 dopo il limite\r\n"));
    EXPECT_EQ(lettura.StatoLettura, 0);
    EXPECT_LE(lettura.RicevutoTelCasa.size(), DimensioneMassimaRisposta);

    // One huge line without an end never grows the buffer beyond the bound.
    AvvisiIgnorati altri;
    LetturaVersione senzaFine(kolv, altri);
    for (int i = 0; i < 200; ++i) senzaFine.Aggiungi(riga);
    EXPECT_LE(senzaFine.RicevutoTelCasa.size(), DimensioneMassimaRisposta);
}

TEST(LetturaVersione, ReplyBytesAreWindows1252) {
    AvvisiIgnorati ignorati;
    LetturaVersione lettura(kolv, ignorati);
    lettura.Aggiungi("KOLV 9.4.3. v1 x\r\nN1 Novit\xe0 \x80\r\n");
    EXPECT_EQ(lettura.TestoTelCasa, "Novit\xc3\xa0 \xe2\x82\xac");
}

}  // namespace
}  // namespace suite
