/*
 * Checks the RTF text that DocumentoRTF and its free helper functions produce by comparing it with
 * literal text, mostly line by line. Tests that depend on styles call IntestazioneRTF first,
 * because it sets the body style, the fixed-pitch style and the border colour that the title and
 * table methods read afterwards. TestoFissoRTF then chooses between two table flavours: real RTF
 * rows for a word processor, or rows of blank-padded characters for a preview. The helpers that
 * escape, measure and align text are tested alone, and the table tests rely on the same rules for
 * their cells. The text is read back through Testo, except in the last test, where it goes to a
 * file.
 */
#include "foundation/GeneralProcRTF.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/TxtFls.h"
#include "tests/foundation/Supporto.h"

namespace suite {
namespace {

// Splits at CR LF and adds no empty entry after the final line end, so a text of n complete lines
// gives n entries and an empty text gives none. A tail without a line end gets a marker that the
// expected lines do not carry, so a lost CR LF fails the comparison instead of passing unseen.
std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> righe;
    std::size_t i = 0;
    while (i < testo.size()) {
        std::size_t fine = testo.find("\r\n", i);
        if (fine == std::string::npos) {
            righe.push_back(testo.substr(i) + "<no line end>");
            break;
        }
        righe.push_back(testo.substr(i, fine - i));
        i = fine + 2;
    }
    return righe;
}

// The lines both sides have are compared before the counts, so a missing or extra line is reported
// together with the first place where the contents part. Stopping at the shorter size keeps the
// index inside both vectors.
void ConfrontaRighe(const std::string& testo, const std::vector<std::string>& attese) {
    std::vector<std::string> righe = Righe(testo);
    for (std::size_t i = 0; i < std::min(righe.size(), attese.size()); ++i)
        EXPECT_EQ(righe[i], attese[i]) << "line " << i + 1;
    EXPECT_EQ(righe.size(), attese.size());
}

// The position of a name decides its label in the footer: 0 is [L], 1 [M], 2 [F], 3 [P], 4 [T] and
// 5 [A]. The same position is the bit number in the mask given to IntestazioneRTF.
LegendaUnitaRTF Legenda() {
    return {"Unità di misura :", {"m", "kg", "kN", "MPa", "°C", "deg"}};
}

// The header as the layout of the document lists it, line by line.
std::vector<std::string> IntestazioneAttesa(const std::string& fontLine, const std::string& pagina,
                                            const std::string& testata, const std::vector<std::string>& piede) {
    // With a footer of two lines the result has 93 lines: the report font is at index 10, the page
    // header's text at 90 and the footer at 91 and 92. Some tests read these indices directly, so
    // a line added here moves them. In the colour table entry 0 is the empty one before the first
    // semicolon, which makes 192,192,192 colour 16, the one table borders use by default.
    std::vector<std::string> r = {
        R"({\rtf1\ansi)", R"({\fonttbl)", R"({\f1\froman\fcharset2 Symbol;})", R"({\f2\fmodern Courier New;})",
        R"({\f3\froman Times New Roman;})", R"({\f4\fswiss Arial;})", R"({\f5\fswiss Humanst521 Cn Bt;})",
        R"({\f6\fswiss\fcharset0\fprq2 Arial;})", R"({\f7\fswiss\fcharset0\fprq2 Arial Narrow;})",
        R"({\f8\froman Garamond;})", fontLine, "}",
        R"({\colortbl;)", R"(\red0\green0\blue0;)", R"(\red0\green0\blue255;)", R"(\red0\green255\blue255;)",
        R"(\red0\green255\blue0;)", R"(\red255\green0\blue255;)", R"(\red255\green0\blue0;)",
        R"(\red255\green255\blue0;)", R"(\red255\green255\blue255;)", R"(\red0\green0\blue128;)",
        R"(\red0\green0\blue128;)", R"(\red0\green228\blue0;)", R"(\red128\green0\blue128;)",
        R"(\red128\green0\blue0;)", R"(\red128\green128\blue0;)", R"(\red128\green128\blue128;)",
        R"(\red192\green192\blue192;)", R"(\red180\green180\blue180;)", "}",
        R"({\stylesheet)", R"({\widctlpar\adjustright \fs20\lang1040\cgrid \snext0 Normal;})",
        R"({\s1\fi-432\li432\sb480\sa240\keepn\widctlpar\jclisttab\tx432\ls1 \f4\b\fs24\kerning28 \sbasedon0 \snext0 \sautoupd heading 1;})",
        R"({\s2\fi-576\li576\sb360\sa240\keepn\widctlpar\jclisttab\tx576\ls1\ilvl1 \f4\b\fs22\kerning28 \sbasedon0 \snext0 \sautoupd heading 2;})",
        R"({\s3\fi-720\li720\sb240\sa120\keepn\widctlpar\jclisttab\tx720\ls1\ilvl2 \f4\b\fs20\kerning28 \sbasedon0 \snext0 \sautoupd heading 3;})",
        R"({\s4\fi-864\li864\sb240\sa120\keepn\widctlpar\jclisttab\tx864\ls1\ilvl3 \f4\b\i\fs20\kerning28 \sbasedon0 \snext0 \sautoupd heading 4;})",
        R"({\s5\fi-1008\li1008\sb240\sa120\keepn\widctlpar\jclisttab\tx1008\ls1\ilvl4 \f7\b\fs20\kerning28 \sbasedon0 \snext0 \sautoupd heading 5;})",
        R"({\s6\fi-1152\li1152\sb120\sa120\keepn\widctlpar\jclisttab\tx1152\ls1\ilvl5 \f7\fs20\kerning28 \sbasedon0 \snext0 \sautoupd heading 6;})",
        R"({\s7\fi-1296\li1296\sb60\sa120\keepn\widctlpar\jclisttab\tx1296\ls1\ilvl6 \f7\i\fs20\kerning28 \sbasedon0 \snext0 \sautoupd heading 7;})",
        "}", R"({\*\listtable)", R"({\list\listtemplateid1)"};
    // The first byte of a level text is its length, then come the placeholders and the points
    // between them. Level 3 has three placeholders and two points, hence \'05; level 6 has 6 + 5 =
    // 11, hence \'0b, and level 7 has 13, hence \'0d.
    const char* testi[7] = {
        R"({\leveltext\'01\'00;})", R"({\leveltext\'03\'00.\'01;})", R"({\leveltext\'05\'00.\'01.\'02;})",
        R"({\leveltext\'07\'00.\'01.\'02.\'03;})", R"({\leveltext\'09\'00.\'01.\'02.\'03.\'04;})",
        R"({\leveltext\'0b\'00.\'01.\'02.\'03.\'04.\'05;})", R"({\leveltext\'0d\'00.\'01.\'02.\'03.\'04.\'05.\'06;})"};
    // These are the places of the placeholders inside the level text, counted from 1. A point
    // stands between two placeholders, so the places are odd: 1, 3, 5 for level 3.
    const char* numeri[7] = {
        R"({\levelnumbers\'01;})", R"({\levelnumbers\'01\'03;})", R"({\levelnumbers\'01\'03\'05;})",
        R"({\levelnumbers\'01\'03\'05\'07;})", R"({\levelnumbers\'01\'03\'05\'07\'09;})",
        R"({\levelnumbers\'01\'03\'05\'07\'09\'0b;})", R"({\levelnumbers\'01\'03\'05\'07\'09\'0b\'0d;})"};
    // The indent is 432 twips plus 144 for each deeper level, so level 7 gets 432 + 6 x 144 =
    // 1296. The negative \fi of the same size makes the number hang at the margin. The styles \s1
    // to \s7 above carry the same figures. The brace at the end closes the group that \listlevel
    // opens.
    const char* rientri[7] = {
        R"(\s1\fi-432\li432\jclisttab\tx432 })", R"(\s2\fi-576\li576\jclisttab\tx576 })",
        R"(\s3\fi-720\li720\jclisttab\tx720 })", R"(\s4\fi-864\li864\jclisttab\tx864 })",
        R"(\s5\fi-1008\li1008\jclisttab\tx1008 })", R"(\s6\fi-1152\li1152\jclisttab\tx1152 })",
        R"(\s7\fi-1296\li1296\jclisttab\tx1296 })"};
    // Four lines for each of seven levels, 28 in all, in the order in which the list table nests
    // them.
    for (int k = 0; k < 7; ++k) {
        r.push_back(R"({\listlevel\levelnfc0\leveljc0\levelfollow0\levelstartat1\levelspace0\levelindent0)");
        r.push_back(testi[k]);
        r.push_back(numeri[k]);
        r.push_back(rientri[k]);
    }
    for (const char* s : {R"({\listname ;}\listid1}})", R"({\*\listoverridetable)",
                          R"({\listoverride\listid1\listoverridecount0\ls1}})", R"(\paperw11906)",
                          R"(\paperh16838)", R"(\margl1134)", R"(\margr794)", R"(\margt1417)", R"(\margb1134)",
                          R"(\pgnstart)"})
        r.push_back(s);
    r.push_back(R"(\pgnstart)" + pagina);
    r.push_back(R"(\sectd)");
    r.push_back(R"(\pgnrestart)");
    r.push_back(R"(\pgnstarts)" + pagina);
    r.push_back(R"(\headery709)");
    r.push_back(R"(\footery709)");
    r.push_back(R"({\header \pvpara\phmrg\posxr\posy0 \f5\fs20)");
    r.push_back(R"({\field{\*\fldinst {\f4\fs18\ PAGE }}}{\par })");
    r.push_back(R"(\pard \qc\brdrb\brdrs\brdrw15\brsp20 )");
    r.push_back(testata + R"(\par })");
    // The footer closes its own two groups, so callers pass lines that end with "}}" whether or
    // not there is a legend.
    for (const std::string& s : piede) r.push_back(s);
    return r;
}

TEST(IntestazioneRTF, WritesTheDocumentHeaderLineByLine) {
    DocumentoRTF doc;
    // A first page of 0 is written as 1. The mask 26 is 2 + 8 + 16, so bits 1, 3 and 4 are set and
    // mass, pressure and temperature are left out: a set bit hides its unit.
    doc.IntestazioneRTF("Studio Rossi", "KOLV ed. 9.4", 0, 26, {"Times New Roman", 11, 0}, Legenda());
    ConfrontaRighe(doc.Testo(),
                   IntestazioneAttesa(R"({\f9\ Times New Roman;})", "1", "Studio Rossi",
                                      {R"({\footer {\qc\f5\fs16 KOLV ed. 9.4)",
                                       R"( Unit\'e0 di misura :  [L] = m  [F] = kN  [A] = deg\par }})"}));
}

TEST(IntestazioneRTF, FirstPageAndUnitLegendFollowTheirArguments) {
    struct Caso {
        int pagina;
        int unita;
        std::string numero;
        std::string legenda;  // empty: no legend line
    };
    // A mask of 0 shows six units and 62 leaves only bit 0 clear, so only the length is shown.
    // With 63 nothing is left to show and the legend goes with its caption; 127 adds a bit beyond
    // the six units, which changes nothing.
    const Caso casi[] = {
        {0, 26, "1", R"( Unit\'e0 di misura :  [L] = m  [F] = kN  [A] = deg\par }})"},
        {7, 0, "7", R"( Unit\'e0 di misura :  [L] = m  [M] = kg  [F] = kN  [P] = MPa  [T] = \'b0C  [A] = deg\par }})"},
        {1, 62, "1", R"( Unit\'e0 di misura :  [L] = m\par }})"},
        {3, 63, "3", ""},
        {3, 127, "3", ""},
    };
    for (const Caso& c : casi) {
        DocumentoRTF doc;
        // An empty font argument falls back to Arial, as the expected \f9 line shows.
        doc.IntestazioneRTF("H", "F", c.pagina, c.unita, {}, Legenda());
        std::vector<std::string> piede = {R"({\footer {\qc\f5\fs16 F)"};
        // Without a legend the footer still has a second line, which does nothing but end the
        // paragraph and close the groups, so the header keeps its 93 lines.
        piede.push_back(c.legenda.empty() ? R"(\par }})" : c.legenda);
        ConfrontaRighe(doc.Testo(), IntestazioneAttesa(R"({\f9\ Arial;})", c.numero, "H", piede));
    }
}

TEST(IntestazioneRTF, TakesTheLegendFromTheSuiteSettings) {
    // The suite settings are shared by the process, so the test sets those it depends on before it
    // builds a document: an empty translation table leaves the caption as written, and the flag
    // keeps the text numbers hidden.
    Impostazioni().TabellaTraduzione.clear();
    Impostazioni().MostraIdTesti = false;
    Impostazioni().NomiUnita = {"cm", "t", "daN", "N/mm2", "K", "rad"};
    struct Caso {
        const char* didascalia;
        const char* attesa;
    };
    // The four digits in front of a caption are its text number and do not reach the document. The
    // text after them is escaped like other plain text, so "à" becomes \'e0 while the apostrophe
    // of the third case stays as it is.
    const Caso casi[] = {
        {"0095Unità di misura :", R"( Unit\'e0 di misura :  [L] = cm  [F] = daN  [A] = rad\par }})"},
        {"0091Unità di misura :", R"( Unit\'e0 di misura :  [L] = cm  [F] = daN  [A] = rad\par }})"},
        {"0000Unita' di misura :", R"( Unita' di misura :  [L] = cm  [F] = daN  [A] = rad\par }})"},
    };
    for (const Caso& c : casi) {
        VarianteRTF variante;
        variante.TestoUnitaMisura = c.didascalia;
        DocumentoRTF doc(variante);
        // With no legend argument the caption comes from the variant and the unit names from the
        // settings.
        doc.IntestazioneRTF("H", "F", 1, 26, {});
        std::vector<std::string> righe = Righe(doc.Testo());
        // Fatal on purpose: the next line reads index 92, which exists only in a header of 93
        // lines.
        ASSERT_EQ(righe.size(), 93u);
        EXPECT_EQ(righe[92], c.attesa);
    }
}

TEST(IntestazioneRTF, BuildsTheBodyStylesFromTheReportFont) {
    struct Caso {
        int dimensione, stile;
        const char* atteso;
    };
    // RTF counts font sizes in half points, so 11 becomes \fs22. The style is a sum of bits: 1
    // bold, 2 italic, 4 underline, 8 strike. So 15 switches on the four of them, and 10 = 2 + 8
    // gives \i\strike.
    const Caso casi[] = {
        {10, 0, R"(\sl288\slmult1\f9\fs20 \qj)"},
        {11, 1, R"(\sl288\slmult1\f9\fs22 \b\qj)"},
        {12, 15, R"(\sl288\slmult1\f9\fs24 \b\i\ul\strike\qj)"},
        {9, 10, R"(\sl288\slmult1\f9\fs18 \i\strike\qj)"},
    };
    for (const Caso& c : casi) {
        DocumentoRTF doc;
        // A value other than the default is set first, so that the check for 16 below proves that
        // IntestazioneRTF itself sets the colour. A caller who wants no borders must therefore set
        // -1 after the header, not before.
        doc.ColoreBordiTabelleRTF = -1;
        doc.IntestazioneRTF("H", "F", 1, 63, {"Arial", c.dimensione, c.stile}, Legenda());
        EXPECT_EQ(doc.StileTestoRTF, c.atteso);
        // The fixed-pitch style keeps 9 points whatever the size of the report font.
        EXPECT_EQ(doc.StileTestoFissoRTF, R"(\sl288\slmult1\f2\fs18)");
        EXPECT_EQ(doc.ColoreBordiTabelleRTF, 16);
        EXPECT_EQ(doc.StileParagrafoRTF(0), c.atteso);
        // The flag is read when the style is asked for, so switching it after the header takes
        // effect at once and the body style gives way to the fixed-pitch one.
        doc.TestoFissoRTF = true;
        EXPECT_EQ(doc.StileParagrafoRTF(8), R"(\sl288\slmult1\f2\fs18)");
    }
}

TEST(IntestazioneRTF, PlainTextArgumentsCannotBreakTheDocument) {
    DocumentoRTF doc;
    LegendaUnitaRTF legenda = Legenda();
    legenda.NomiUnita[0] = "m}";
    // Braces or backslashes passed through raw would close or open groups and start control words.
    // Header text, footer, font name, caption and unit names are therefore escaped one by one. "Ü"
    // is 0xDC in Windows-1252, hence \'dc.
    doc.IntestazioneRTF("Rossi {& Bianchi} \\par", "Ünit\\", 1, 62, {"Font}X", 10, 0}, legenda);
    std::vector<std::string> righe = Righe(doc.Testo());
    EXPECT_EQ(righe[10], R"({\f9\ Font\}X;})");
    EXPECT_EQ(righe[90], R"(Rossi \{& Bianchi\} \\par\par })");
    EXPECT_EQ(righe[91], R"({\footer {\qc\f5\fs16 \'dcnit\\)");
    EXPECT_EQ(righe[92], R"( Unit\'e0 di misura :  [L] = m\}\par }})");
}

TEST(StileTitoloRTF, GivesTheTitleAndHeadingPrefixes) {
    DocumentoRTF doc;
    doc.IntestazioneRTF("H", "F", 1, 63, {}, Legenda());
    // Level 0 is the document title and has no \pard\plain; levels 1 to 7 are the headings, with
    // the same attributes as in the style sheet. Numbers outside that range, negative ones too,
    // get the body style after \pard\plain.
    EXPECT_EQ(doc.StileTitoloRTF(0), R"(\qc\b\f4\fs36 )");
    EXPECT_EQ(doc.StileTitoloRTF(1),
              R"(\pard\plain \s1\fi-432\li432\sb480\sa240\keepn\widctlpar\jclisttab\tx432\ls1 \f4\b\fs24\kerning28)");
    EXPECT_EQ(doc.StileTitoloRTF(7),
              R"(\pard\plain \s7\fi-1296\li1296\sb60\sa120\keepn\widctlpar\jclisttab\tx1296\ls1\ilvl6 \f7\i\fs20\kerning28)");
    EXPECT_EQ(doc.StileTitoloRTF(8), R"(\pard\plain \sl288\slmult1\f9\fs20 \qj)");
    EXPECT_EQ(doc.StileTitoloRTF(-1), R"(\pard\plain \sl288\slmult1\f9\fs20 \qj)");
    // Beyond the heading levels the prefix follows the current text style, so the same call now
    // gives the fixed-pitch one.
    doc.TestoFissoRTF = true;
    EXPECT_EQ(doc.StileTitoloRTF(9), R"(\pard\plain \sl288\slmult1\f2\fs18)");
}

TEST(StileTitoloRTF, AProgramsBaseLevelShiftsNonZeroLevels) {
    VarianteRTF dorvan;
    // The base is added to the level asked for: 1 becomes 3 and takes heading 3, while 6 becomes
    // 8, past the last heading, and falls back to the body style. Level 0 is not shifted, so the
    // title stays a title.
    dorvan.LivelloBaseTitoliRTF = 2;
    dorvan.DimensioneTestoFissoRTF = 8;
    DocumentoRTF doc(dorvan);
    doc.IntestazioneRTF("H", "F", 1, 63, {}, Legenda());
    EXPECT_EQ(doc.StileTestoFissoRTF, R"(\sl288\slmult1\f2\fs16)");
    EXPECT_EQ(doc.StileTitoloRTF(0), R"(\qc\b\f4\fs36 )");
    EXPECT_EQ(doc.StileTitoloRTF(1), R"(\pard\plain )" + doc.StileParagrafoRTF(3));
    EXPECT_EQ(doc.StileTitoloRTF(6), R"(\pard\plain \sl288\slmult1\f9\fs20 \qj)");
}

// The Greek letters as Unicode escapes in a text font, which every reader
// shows, with the Latin letter for a reader without Unicode; each still counts
// as one visible character in the fixed-pitch tables.
TEST(SimboliRTF, WritesGreekLettersAsUnicodeEscapesAndTheSubscript) {
    struct Caso {
        const char* simboli;
        const char* pedice;
        bool conDimensione;
        const char* atteso;
        int visibili;
    };
    const Caso casi[] = {
        {"", "", true, R"({\f3\fs26 })", 0},
        {"s", "x", true, R"({\f3\fs26 \u963s}{\sub x})", 2},
        {"Ds", "", true, R"({\f3\fs26 \u916D\u963s})", 2},
        {"g", "sup", false, R"({\f3 \u947g}{\sub sup})", 4},
        {"s-e", "", true, R"({\f3\fs26 \u963s-\u949e})", 3},
        {"W", "", true, R"({\f3\fs26 \u937W})", 1},
        {"\xC3\x86", "", true, R"({\f3\fs26 \u8709?})", 1},  // the font's empty set, the diameter sign
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.simboli);
        const std::string rtf = SimboliRTF(c.simboli, c.pedice, c.conDimensione);
        EXPECT_EQ(rtf, c.atteso);
        EXPECT_EQ(VisibleLength(rtf), c.visibili);
        // A SYMBOL field would be another way to show these letters, and the text must not contain
        // one.
        EXPECT_EQ(rtf.find("SYMBOL"), std::string::npos);
    }
}

TEST(AllineaTestoFisso, PadsTruncatesAndHonoursTheVisibleLengthPrefix) {
    struct Caso {
        const char* testo;
        int w;
        const char* atteso;
    };
    // With a positive width the cell includes one separating blank on the left, so a text has w -
    // 1 places. A longer text keeps w - 3 characters before "..": "abcdefghij" in 6 keeps three.
    // With a negative width the number before the point states the visible length: "3.A" in -6
    // gets 6 - 3 = 3 blanks, while "12." claims more than 5 and gets none. That prefix is dropped
    // from the output.
    const Caso casi[] = {
        {"12", 5, "   12"},
        {"1234", 5, " 1234"},
        {"12345", 5, " 12345"},          // a number is never cut, even where nothing shorter reads it
        {"1234a", 5, " 12.."},           // not shorter than the width: a text is cut
        {"abcdefghij", 6, " abc.."},
        {"abc", 2, " .."},
        {"abc", 3, " .."},
        {"", 3, "   "},
        {"3.A{\\sub id}", -6, "   A{\\sub id}"},
        {"12.xy", -5, "xy"},               // more visible than the width: no blanks
        {"ab", -5, "   ab"},               // no point: the text itself
        {"Caf\\'e8", 6, "  Caf\\'e8"},     // an escape is one character
        {"\\{abc\\}", 4, " \\{.."},         // never cut inside an escape
        {"cm{\\super 2}", 5, "  cm{\\super 2}"},
        {"a{\\sub bcdef}", 5, " a{\\sub b}.."},  // a cut group is closed again
        {"Unità", 6, " Unità"},
        {"ab\\f}cdefgh", 6, " ab\\f{}c.."},  // a dropped stray brace keeps "\\f" apart from "c"
        {"ab\\'{\\b x}yz", 6, " ab\\'.."},  // "\\'" without hex digits does not swallow the brace
    };
    for (const Caso& c : casi) EXPECT_EQ(AllineaTestoFisso(c.testo, c.w), c.atteso) << c.testo << " " << c.w;
}

TEST(AllineaTestoFisso, ANumberWiderThanItsCellIsWrittenShorterNeverCut) {
    // Of the fixed forms with fewer decimals and the exponent forms, the one
    // closest to the value that fits the cell with its separating blank.
    struct Caso {
        const char* testo;
        int w;
        const char* atteso;
        double valore;  // what the cell must still read
    };
    // The separating blank takes one place, so a width of 8 leaves 7 for the number: 221071.8 has
    // 8 characters and is too long, 221072 fits. Marks such as "(<" and "*(>" stay around the
    // number and use up room as well.
    const Caso casi[] = {
        {"221071.78", 8, "  221072", 221071.78},           // fewer decimals
        {"(<0.0003)", 9, "  (<3E-4)", 0.0003},             // 0.000 would read nothing: an exponent
        {"*(>0.35)", 9, " *(>0.35)", 0.35},                // fits: unchanged
        {"*(>0.0003)", 9, " *(>3E-4)", 0.0003},
        {"-7251.23", 7, "  -7251", -7251.23},
        {"310218169.50", 11, "  310218170", 310218169.5},
        {"-310218169.50", 11, " -310218170", -310218169.5},
        {"0.000123456", 9, " 1.235E-4", 0.000123456},       // the exponent keeps more of the value
        {"1.23456789012346E17", 10, " 1.2346E17", 1.23456789012346e17},
        {"0.0000", 3, "  0", 0},
        {"-100000.00", 7, "   -1E5", -100000},            // of exact forms the shortest
        {"2800000.00", 7, "  2.8E6", 2800000},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.testo) + " in " + std::to_string(c.w));
        const std::string cella = AllineaTestoFisso(c.testo, c.w);
        EXPECT_EQ(cella, c.atteso);
        // Forms shorter than the room are padded, so the columns stay in line even when a number
        // was rewritten.
        EXPECT_EQ(VisibleLength(cella), c.w);
        EXPECT_EQ(cella.find(".."), std::string::npos);
        // Read back: the number between the marks is the value to three digits.
        const std::size_t inizio = cella.find_first_of("-0123456789");
        const double letto = std::stod(cella.substr(inizio));
        // The tolerance is relative, half a percent of the value, so for 0 it is zero and the cell
        // must read exactly 0.
        EXPECT_NEAR(letto, c.valore, 0.005 * std::fabs(c.valore));
    }
    // The system's decimal comma is read and written back.
    ImpostaSeparatoreDecimale(',');
    EXPECT_EQ(AllineaTestoFisso("221071,78", 8), "  221072");
    EXPECT_EQ(AllineaTestoFisso("(<0,00035)", 9), " (<3,5E-4)");
    // As a text it keeps 5 - 3 = 2 characters, "0.", and the two points of the cut follow.
    EXPECT_EQ(AllineaTestoFisso("0.0003", 5), " 0...");  // a point is no separator here: a text
    ImpostaSeparatoreDecimale('.');
    // Where no shorter form reads the value (0.3 is not 0.25), the number
    // stays whole and overflows its cell, after one blank.
    EXPECT_EQ(AllineaTestoFisso("(<0.25)", 7), " (<0.25)");
    EXPECT_EQ(AllineaTestoFisso("-123456", 4), " -123456");  // nothing as short reads it: whole
    EXPECT_EQ(AllineaTestoFisso("12.5 %", 5), " 12.5 %");    // 13 % is another number
    // The form "1" would fit, but it hides that the value is above 1. The cell therefore takes
    // 1.05 and overflows, as 4 characters do not go into 3 places.
    EXPECT_EQ(AllineaTestoFisso("1.049", 3), " 1.05");       // a utilisation over 1 never reads as 1
    // Cells that are not one number stay texts and are cut.
    EXPECT_EQ(AllineaTestoFisso("fq1 -500", 6), " fq1..");
    EXPECT_EQ(AllineaTestoFisso("1.5/2.0", 6), " 1.5..");
    // The markup around the number makes it a text. Two characters are kept and the open group is
    // closed before the points.
    EXPECT_EQ(AllineaTestoFisso("{\\b 12345.5}", 5), " {\\b 12}..");
}

TEST(FormatoCellaRTF, AlignsByCodeAndVisibleLength) {
    struct Caso {
        const char* testo;
        const char* a;
        int w;
        const char* atteso;
    };
    // Unlike AllineaTestoFisso, this adds no separating blank and never cuts, so the caller must
    // leave room between columns. When centring, the blanks before the text are half of the total,
    // rounded, and the rest follow: 3 split into 2 and 1, 5 into 2 and 3. Negative widths use the
    // same visible-length prefix: "2.A" in -5 has 3 blanks to share.
    const Caso casi[] = {
        {"ab", "ql", 5, "ab   "},
        {"ab", "qr", 5, "   ab"},
        {"ab", "qc", 5, "  ab "},   // Round(1.5) = 2
        {"ab", "qc", 7, "  ab   "}, // Round(2.5) = 2, halves to even
        {"a", "qc", 4, "  a "},     // Round(1.5) = 2
        {"abcdef", "qr", 4, "abcdef"},   // never cut
        {"abcd", "ql", 4, "abcd"},
        {"2.A{\\sub s}", "qr", -6, "    A{\\sub s}"},
        {"2.A{\\sub s}", "qc", -5, "  A{\\sub s} "},
        {"cm{\\super 2}", "ql", 5, "cm{\\super 2}  "},
        {"x", "ql", -3, "x  "},
        {"", "qr", 3, "   "},
    };
    for (const Caso& c : casi) EXPECT_EQ(FormatoCellaRTF(c.testo, c.a, c.w), c.atteso) << c.testo << " " << c.a;
}

TEST(EscapeRtf, EscapesBracesBackslashesAndNonAscii) {
    struct Caso {
        const char* testo;
        const char* atteso;
    };
    const Caso casi[] = {
        {"plain text 1.5", "plain text 1.5"},
        {"a\\b{c}d", "a\\\\b\\{c\\}d"},
        {"Perché €", "Perch\\'e9 \\'80"},
        {"αβ", "\\u945?\\u946?"},
        {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},
        {"\xE9 bare", "\\'e9 bare"},  // a stray Windows-1252 byte keeps its value
    };
    for (const Caso& c : casi) {
        std::string rtf = EscapeRtf(c.testo);
        EXPECT_EQ(rtf, c.atteso) << c.testo;
        // The cast is needed because char may be signed, in which case a byte above 127 would be
        // negative and would pass the test.
        for (char ch : rtf) EXPECT_LT(static_cast<unsigned char>(ch), 128u);
    }
    // Seven characters for the first word with its backslash and braces, six for "Perché", two
    // Greek letters and two blanks make 17.
    EXPECT_EQ(VisibleLength(EscapeRtf("a\\b{c}d Perché αβ")), 17);
}

TEST(VisibleLength, CountsWhatTheDocumentShows) {
    EXPECT_EQ(VisibleLength(""), 0);
    EXPECT_EQ(VisibleLength("abc"), 3);
    EXPECT_EQ(VisibleLength("A{\\sub id}"), 3);
    EXPECT_EQ(VisibleLength(SimboliRTF("Ds", "sp")), 4);
    // The first blank after a control word belongs to that word; the second after \b0 is text. So
    // "bold" counts 4 and " x" counts 2.
    EXPECT_EQ(VisibleLength("\\b bold\\b0  x"), 6);  // the blank after "\\b0" ends the word
    EXPECT_EQ(VisibleLength("\\u945?x"), 2);
    EXPECT_EQ(VisibleLength(EscapeRtf("\xF0\x9F\x98\x80")), 1);  // one character, a surrogate pair
}

// Tables ----------------------------------------------------------------------

struct TabellaProva {
    std::vector<std::string> intestazioni{"n.", "Nome", "3.A{\\sub s}", "Conta"};
    std::vector<int> larghezze{600, 2400, -1200, 1000};
    std::vector<int> tipi{ColonnaTesto, ColonnaReale, ColonnaIntera};
    std::vector<std::string> nomi{"trave A", "trave B"};
    std::vector<double> aree{1.5, 12.125};
    std::vector<int> conte{3, -40};
    // Built from pointers into the three vectors above, so it must be declared after them: members
    // are initialised in the order of declaration. No length goes with a pointer, so the number of
    // rows a test asks for must not exceed what those vectors hold.
    std::vector<DatiColonnaRTF> dati{nomi.data(), aree.data(), conte.data()};
    std::vector<int> decimali{0, 2, 0};
};

// The borders of one cell, which come before its \cellx in the row definition. Colour 16 is the
// value IntestazioneRTF leaves in ColoreBordiTabelleRTF.
const char* const Bordi = R"(\clbrdrt\brdrs\brdrcf16\brdrw5 \clbrdrl\brdrs\brdrcf16\brdrw5 \clbrdrb\brdrs\brdrcf16\brdrw5 \clbrdrr\brdrs\brdrcf16\brdrw5 )";

// Runs the header to set the styles and the border colour, then empties the collected text, so
// that a test compares only what the table writes. The const_cast is needed because Testo gives
// read access only. With a report font of 10 points a table without its own size is written at 9,
// hence the \fs18 in the tests below.
DocumentoRTF& Preparato(DocumentoRTF& doc, bool fisso) {
    doc.IntestazioneRTF("H", "F", 1, 63, {"Arial", 10, 0}, Legenda());
    const_cast<std::string&>(doc.Testo()).clear();
    doc.TestoFissoRTF = fisso;
    return doc;
}

TEST(TabellaRTF, WordProcessorFlavour) {
    TabellaProva t;
    DocumentoRTF doc;
    // The \cellx values are right edges, so the widths add up without their sign: 600, then 600 +
    // 2400 = 3000, 4200 and 5200. The title gets a colon and the heading style of its level.
    // 12.125 is exact in binary and is written as 12.13, a half rounded away from zero.
    Preparato(doc, false).TabellaRTF("Aree", 4, 2, 3, t.intestazioni, t.larghezze, t.tipi, t.dati, t.decimali);
    const std::string b = Bordi;
    ConfrontaRighe(doc.Testo(), {
        "{" + doc.StileTitoloRTF(4) + "Aree :} \\par",
        R"({\sl240\slmult1\fs18)",
        R"(\trowd \trgaph70\trleft0 )" + b + R"(\cellx600)" + b + R"(\cellx3000)" + b + R"(\cellx4200)" + b +
            R"(\cellx5200)",
        R"({\b \trhdr \qc\intbl n.\cell {\qr Nome\cell A{\sub s}\cell Conta\cell }\intbl\row})",
        R"(\qc\intbl 1\cell {\qr trave A\cell 1.50\cell 3\cell }\intbl\row)",
        R"(\qc\intbl 2\cell {\qr trave B\cell 12.13\cell -40\cell }\intbl\row)",
        R"(\pard })",
    });
}

TEST(TabellaRTF, PreviewFlavour) {
    TabellaProva t;
    DocumentoRTF doc;
    Preparato(doc, true).TabellaRTF("", 4, 2, 3, t.intestazioni, t.larghezze, t.tipi, t.dati, t.decimali);
    // Widths in characters: 600/120 = 5, 2400/120 = 20, -1200/120 = -10, 1000/120 = 8.33 -> 8.
    ConfrontaRighe(doc.Testo(), {
        R"({\sl240\slmult1\fs18)",
        R"({\b \trhdr    n.                Nome       A{\sub s}   Conta \par})",
        R"(    1             trave A      1.50       3 \par)",
        R"(    2             trave B     12.13     -40 \par)",
        R"(\pard })",
    });
}

TEST(TabellaRTF, NoRowsNoRowNumbersAndHiddenColumns) {
    TabellaProva t;
    // A width of 0 hides its column, header and cells together. Here the row numbers and the real
    // column go, and the edges are counted from the visible columns: 1200 and 1200 + 1800 = 3000.
    // A table without rows still writes its row definition and its header.
    t.larghezze = {0, 1200, 0, 1800};
    for (bool fisso : {false, true}) {
        DocumentoRTF doc;
        Preparato(doc, fisso).TabellaRTF("", 2, 0, 3, t.intestazioni, t.larghezze, t.tipi, t.dati, t.decimali);
        std::vector<std::string> attese = {R"({\sl240\slmult1\fs18)"};
        if (!fisso) {
            attese.push_back(std::string(R"(\trowd \trgaph70\trleft0 )") + Bordi + R"(\cellx1200)" + Bordi +
                             R"(\cellx3000)");
            attese.push_back(R"({\b \trhdr \qc\intbl {\qr Nome\cell Conta\cell }\intbl\row})");
        } else {
            attese.push_back(R"({\b \trhdr       Nome          Conta \par})");
        }
        attese.push_back(R"(\pard })");
        ConfrontaRighe(doc.Testo(), attese);

        DocumentoRTF conRighe;
        Preparato(conRighe, fisso).TabellaRTF("", 2, 1, 3, t.intestazioni, t.larghezze, t.tipi, t.dati, t.decimali);
        std::vector<std::string> righe = Righe(conRighe.Testo());
        ASSERT_EQ(righe.size(), attese.size() + 1);
        // The first data row takes the place that the closing \pard line has in the empty table.
        // The preview widths are 1200/120 = 10 and 1800/120 = 15 characters.
        EXPECT_EQ(righe[attese.size() - 1],
                  fisso ? R"(   trave A              3 \par)" : R"(\qc\intbl {\qr trave A\cell 3\cell }\intbl\row)");
    }
}

TEST(TabellaRTF, BordersAreLeftOutWhileTheColourIsNegative) {
    TabellaProva t;
    DocumentoRTF doc;
    // The assignment comes after Preparato because the header inside it sets the colour to 16
    // again.
    Preparato(doc, false).ColoreBordiTabelleRTF = -1;
    doc.TabellaRTF("", 4, 0, 3, t.intestazioni, t.larghezze, t.tipi, t.dati, t.decimali);
    EXPECT_EQ(Righe(doc.Testo())[1], R"(\trowd \trgaph70\trleft0 \cellx600\cellx3000\cellx4200\cellx5200)");
}

TEST(TabellaRTF, RealsUseFifteenDigitsAndTheColumnsDecimals) {
    // Fixed notation with precision 15; a value whose integer part needs more
    // digits falls back to the general format.
    std::vector<std::string> h{"", "x"};
    std::vector<int> w{0, 3000};
    std::vector<int> k{ColonnaReale};
    std::vector<double> v{0.125, -0.0004, 123456789.123456789, 1e17};
    std::vector<DatiColonnaRTF> d{v.data()};
    std::vector<int> dec{2};
    DocumentoRTF doc;
    Preparato(doc, false).TabellaRTF("", 1, 4, 1, h, w, k, d, dec);
    std::vector<std::string> righe = Righe(doc.Testo());
    for (std::size_t r = 0; r < v.size(); ++r)
        EXPECT_EQ(righe[3 + r], "\\qc\\intbl {\\qr " + FormatoFisso(v[r], 15, 2) + "\\cell }\\intbl\\row");
    EXPECT_EQ(righe[3], R"(\qc\intbl {\qr 0.13\cell }\intbl\row)");
    EXPECT_EQ(righe[4], R"(\qc\intbl {\qr 0.00\cell }\intbl\row)");
}

TEST(TabellaRTF, RejectsDataThatDoNotMatchTheirKind) {
    TabellaProva t;
    // The column holds doubles, so declaring it as integers must be refused. The kind is put right
    // again before the header is shortened, so that the second call fails for the header count and
    // for nothing else.
    t.tipi[1] = ColonnaIntera;
    DocumentoRTF doc;
    EXPECT_THROW(doc.TabellaRTF("", 1, 2, 3, t.intestazioni, t.larghezze, t.tipi, t.dati, t.decimali),
                 std::invalid_argument);
    t.tipi[1] = ColonnaReale;
    t.intestazioni.pop_back();
    EXPECT_THROW(doc.TabellaRTF("", 1, 2, 3, t.intestazioni, t.larghezze, t.tipi, t.dati, t.decimali),
                 std::invalid_argument);
}

TEST(TabellaRTFEstesa, WordProcessorFlavour) {
    TabellaProva t;
    std::vector<std::string> ah{"qc", "ql", "qc", "qr"};
    std::vector<std::string> ac{"", "ql", "qr", "qc"};
    std::vector<double> lunghi{1.0 / 3.0, 2.0 / 3.0};
    t.dati[1] = lunghi.data();
    t.decimali[1] = 14;
    DocumentoRTF doc;
    // The 1 after the headers asks for a header row. Alignments have an entry for the row numbers
    // as well, which stay centred even when that entry is empty. The other cells each carry their
    // own code, while the header names share a single \qc.
    Preparato(doc, false).TabellaRTFEstesa("", 1, 2, 3, t.intestazioni, 1, ah, ac, t.larghezze, t.tipi, t.dati,
                                           t.decimali);
    std::vector<std::string> righe = Righe(doc.Testo());
    ASSERT_EQ(righe.size(), 6u);
    EXPECT_EQ(righe[2], R"({\b \trhdr \qc\intbl n.\cell {\qc Nome\cell A{\sub s}\cell Conta\cell }\intbl\row})");
    // Precision 12: twelve significant digits, then zeros up to 14 decimals.
    EXPECT_EQ(righe[3], R"(\qc\intbl 1\cell {\ql trave A\cell \qr 0.33333333333300\cell \qc 3\cell }\intbl\row)");
    EXPECT_EQ(righe[4], R"(\qc\intbl 2\cell {\ql trave B\cell \qr 0.66666666666700\cell \qc -40\cell }\intbl\row)");

    DocumentoRTF senza;
    Preparato(senza, false).TabellaRTFEstesa("", 1, 2, 3, t.intestazioni, 0, ah, ac, t.larghezze, t.tipi, t.dati,
                                             t.decimali);
    std::vector<std::string> senzaRighe = Righe(senza.Testo());
    ASSERT_EQ(senzaRighe.size(), 5u);
    // Without the header the first row moves up one index and stays the same, as its alignments
    // are written in the row itself.
    EXPECT_EQ(senzaRighe[2], righe[3]);
}

TEST(TabellaRTFEstesa, PreviewFlavour) {
    TabellaProva t;
    std::vector<std::string> ah{"qr", "ql", "qc", "qr"};
    std::vector<std::string> ac{"", "ql", "qr", "qc"};
    DocumentoRTF doc;
    // In this flavour the alignments of the header apply to each name, and the columns touch,
    // because no separating blank is added. In the last column, 10 wide, "3" has 9 blanks, 4
    // before and 5 after; "-40" has 7, and Round(3.5) = 4 of them go before it.
    Preparato(doc, true).TabellaRTFEstesa("Tab", 3, 2, 3, t.intestazioni, 1, ah, ac, t.larghezze, t.tipi, t.dati,
                                          t.decimali);
    // Widths: 600/100 = 6, 2400/100 = 24, -1200/100 = -12, 1000/100 = 10. The centred
    // header "A_s" has 9 blanks to share: Round(4.5) = 4 go before it.
    ConfrontaRighe(doc.Testo(), {
        "{" + doc.StileTitoloRTF(3) + "Tab :} \\par",
        R"({\sl240\slmult1\fs18)",
        R"({\b \trhdr     n.Nome                        A{\sub s}          Conta \par})",
        R"(     1trave A                         1.50    3      \par)",
        R"(     2trave B                        12.13    -40    \par)",
        R"(\pard })",
    });
}

TEST(TabellaRTF, ProgramVariantWithFontGroupIndentAndNesting) {
    TabellaProva t;
    t.larghezze = {0, 1000, -1000, 500};
    // Font size in points, indent in twips and whether the table is nested. The size is written as
    // \fs16 in a group of its own around the header and another around the rows. The indent
    // becomes \trleft and moves the edges as well: 200 + 1000 = 1200, then 2200 and 2700.
    CorpoTabellaRTF corpo{8, 200, false};
    DocumentoRTF doc;
    Preparato(doc, false).ColoreBordiTabelleRTF = -1;
    doc.TabellaRTF("", 1, 1, 3, t.intestazioni, t.larghezze, t.tipi, t.dati, t.decimali, corpo);
    ConfrontaRighe(doc.Testo(), {
        R"({\sl240\slmult1\trowd \itap1 \trgaph70\trleft200)",
        R"(\cellx1200\cellx2200\cellx2700)",
        R"({\fs16 \b \trhdr )",
        R"(\qc\intbl {\qr Nome\cell A{\sub s}\cell Conta\cell }\intbl\row})",
        R"({\fs16 )",
        R"(\qc\intbl {\qr trave A\cell 1.50\cell 3\cell }\intbl\row)",
        "}",
        R"(\pard })",
    });

    corpo.Annidata = true;
    DocumentoRTF annidata;
    Preparato(annidata, false).ColoreBordiTabelleRTF = -1;
    annidata.TabellaRTF("", 1, 1, 3, t.intestazioni, t.larghezze, t.tipi, t.dati, t.decimali, corpo);
    // Nested: paragraphs at depth 2, \nestcell, and each row's definition after
    // it in the nested-table properties (the header's marked as such).
    ConfrontaRighe(annidata.Testo(), {
        R"({\sl240\slmult1)",
        R"({\fs16 \b )",
        R"(\qc\intbl\itap2 {\qr Nome\nestcell A{\sub s}\nestcell Conta\nestcell })"
        R"({\*\nesttableprops \trowd \itap2 \trhdr \trgaph70\trleft200\cellx1200\cellx2200\cellx2700\nestrow})"
        R"({\nonesttables \par}})",
        R"({\fs16 )",
        R"(\qc\intbl\itap2 {\qr trave A\nestcell 1.50\nestcell 3\nestcell })"
        R"({\*\nesttableprops \trowd \itap2 \trgaph70\trleft200\cellx1200\cellx2200\cellx2700\nestrow})"
        R"({\nonesttables \par})",
        "}",
        R"(\pard })",
    });

    // Preview widths: 1000/120 = 8.3 -> 8 and 500/120 = 4.2 -> 4, so "Conta" is cut.
    DocumentoRTF anteprima;
    // The nesting flag is still set in corpo, but character rows need no nesting markup, so none
    // appears. The indent of 200 twips adds no blanks either. "Conta" in 4 places keeps 4 - 3 = 1
    // character.
    Preparato(anteprima, true).TabellaRTF("", 1, 1, 3, t.intestazioni, t.larghezze, t.tipi, t.dati, t.decimali,
                                          corpo);
    ConfrontaRighe(anteprima.Testo(), {
        R"({\sl240\slmult1)",
        R"({\fs16 \b \trhdr )",
        R"(    Nome     A{\sub s} C.. \par})",
        R"({\fs16 )",
        R"( trave A    1.50   3 \par)",
        "}",
        R"(\pard })",
    });
}

// Word-processor flavour: a cell keeps 70 twips blank on either side inside
// its borders of 5. In Arial a figure is 0.556 em wide and the point 0.278,
// so "20532.25" is 4.17 em: 834 twips at 10 points, more than the
// 960 - 150 = 810 its cell holds, and it would break over two lines; it is
// written as "20532.3" (3.61 em, 723 twips). At 9 points (751 twips) it fits
// as it is. A bold "comb" (about 2.76 em) needs 552 twips at 10 points, more
// than the 500 of a 650-twip cell: it takes a font of 500 / (2.76 x 10) = 18
// half points; at 9 points (497) it fits.
TEST(TabellaRTF, WordProcessorCellsKeepTheirNumbersAndHeadersOnOneLine) {
    std::vector<std::string> h{"", "comb", "2.s", "c"};
    std::vector<int> w{0, 650, -960, 600};
    std::vector<std::string> c0{"1"}, c1{"20532.25"}, c2{"4"};
    // The numbers arrive as texts, so the fitting has to recognise a number by its content and not
    // by the kind of its column.
    std::vector<int> tipi(3, ColonnaTesto), dec(3, 0);
    std::vector<DatiColonnaRTF> dati{c0.data(), c1.data(), c2.data()};
    struct Caso {
        int punti;
        std::string intestazione, numero;
    } casi[] = {{10, "{\\fs18 comb}", "20532.3"}, {9, "comb", "20532.25"}};
    for (const Caso& c : casi) {
        // The last field asks for texts to be fitted to their cells on one line. The table further
        // down leaves it out and keeps its texts.
        CorpoTabellaRTF corpo{c.punti, 0, false, true};
        DocumentoRTF doc;
        Preparato(doc, false).ColoreBordiTabelleRTF = -1;
        doc.TabellaRTF("", 1, 1, 3, h, w, tipi, dati, dec, corpo);
        const std::vector<std::string> righe = Righe(doc.Testo());
        ASSERT_GE(righe.size(), 6u);
        // With a body layout and no title, the row definition takes two lines and each font group
        // opens on a line of its own, which puts the header at index 3 and the first row at 5.
        EXPECT_EQ(righe[3], "\\qc\\intbl {\\qr " + c.intestazione + "\\cell s\\cell c\\cell }\\intbl\\row}") << c.punti;
        EXPECT_EQ(righe[5], "\\qc\\intbl {\\qr 1\\cell " + c.numero + "\\cell 4\\cell }\\intbl\\row") << c.punti;
    }
    // A table that does not ask for it keeps its texts as they are.
    DocumentoRTF doc;
    Preparato(doc, false).ColoreBordiTabelleRTF = -1;
    doc.TabellaRTF("", 1, 1, 3, h, w, tipi, dati, dec, CorpoTabellaRTF{10, 0, false});
    const std::vector<std::string> righe = Righe(doc.Testo());
    ASSERT_GE(righe.size(), 6u);
    EXPECT_EQ(righe[3], "\\qc\\intbl {\\qr comb\\cell s\\cell c\\cell }\\intbl\\row}");
    EXPECT_EQ(righe[5], "\\qc\\intbl {\\qr 1\\cell 20532.25\\cell 4\\cell }\\intbl\\row");
}

// Stress tables of a slab report: element, X, Y and five forces, 10,100 twips
// of columns, which at 100 twips a character would be 101 characters of
// 9-point fixed-pitch text: more than the 9,978 twips of an A4 page's text
// between the report's margins hold (a fixed-pitch character of 9 points is
// 0.6 em = 108 twips wide).
TEST(TabellaRTFEstesa, PreviewRowsFitTheTextOfThePage) {
    // The page width less the left and right margins of the header gives 9978 twips. At 108 twips
    // a character that is 92 whole characters, so the 101 the widths ask for must shrink by giving
    // up blanks. At 8 points a character takes 96 twips and 103 fit.
    constexpr int TestoPagina = 11906 - 1134 - 794;
    constexpr double TwipsCarattere9 = 0.6 * 9 * 20;
    std::vector<std::string> h{"", "elem.", "X", "Y", "Mx", "My", "Mxy", "Vx", "Vy"};
    std::vector<int> w{0, 700, 1200, 1200, 1400, 1400, 1400, 1400, 1400};
    std::vector<std::vector<std::string>> colonne{
        {"1", "", "1250"},
        {"125.000", "0.000", "1187.500"},
        {"87.500", "900.000", "12.500"},
        {"-1234.5678", "0.0000", "98765.4321"},
        {"17.0000", "-0.0012", "-99999.9999"},
        {"3.1416", "2.7183", "1.4142"},
        {"-12.5000", "400.0000", "0.0000"},
        {"-7.7500", "1.0000", "-123456.7890"},
    };
    std::vector<int> tipi(8, ColonnaTesto), dec(8, 0);
    std::vector<DatiColonnaRTF> dati;
    for (const auto& c : colonne) dati.emplace_back(c.data());
    std::vector<std::string> ah(9, "qc"), ac(9, "qr");
    struct Caso {
        const char* nome;
        std::optional<CorpoTabellaRTF> corpo;
        int fontRelazione;  // the table is one point smaller without its own size
        double twipsCarattere;
    };
    for (const Caso& caso : {Caso{"slab layout, 9 points", CorpoTabellaRTF{9, 0, false}, 10, TwipsCarattere9},
                             Caso{"report font of 10 points", std::nullopt, 10, TwipsCarattere9},
                             Caso{"slab layout, 8 points", CorpoTabellaRTF{8, 0, false}, 10, 0.6 * 8 * 20}}) {
        SCOPED_TRACE(caso.nome);
        DocumentoRTF doc;
        // The header is written here and not through Preparato, because the report font comes from
        // the case: with no body layout, the table size is derived from it.
        doc.IntestazioneRTF("H", "F", 1, 63, {"Arial", caso.fontRelazione, 0}, Legenda());
        const_cast<std::string&>(doc.Testo()).clear();
        doc.TestoFissoRTF = true;
        doc.TabellaRTFEstesa("", 3, 3, 8, h, 1, ah, ac, w, tipi, dati, dec, caso.corpo);
        std::vector<std::string> righe;
        // Only lines that print text end in " \par", so this keeps the header and the three rows
        // and drops the opening and closing lines.
        for (const std::string& r : Righe(doc.Testo()))
            if (r.find(" \\par") != std::string::npos) righe.push_back(r);
        ASSERT_EQ(righe.size(), 4u);
        for (const std::string& r : righe) {
            EXPECT_LE(VisibleLength(r) * caso.twipsCarattere, TestoPagina) << r;
        }
        // Every value stays whole, parted from the one before by a blank, in
        // its column's order: the row reads as the table does.
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string& r = righe[i + 1];
            std::size_t da = 0;
            // Each search starts where the previous value ended and asks for a blank in front, so
            // values that ran together or changed places would not be found. The 1 added to the
            // position counts that blank. Empty cells leave nothing to look for.
            for (std::size_t c = 0; c < colonne.size(); ++c) {
                const std::string& v = colonne[c][i];
                if (v.empty()) continue;
                const std::size_t dove = r.find(" " + v, da);
                ASSERT_NE(dove, std::string::npos) << v << " in " << r;
                da = dove + v.size() + 1;
            }
            EXPECT_EQ(r.substr(da), " \\par");  // the last value ends the row
        }
    }
}

// Values too long to give up their room keep it: a row is cut nowhere.
TEST(TabellaRTFEstesa, PreviewValuesAreNeverCutToFitThePage) {
    std::vector<std::string> h{"", "a", "b"};
    // 6000/100 = 60 characters a column, 120 in all, against the 92 a page holds. The first column
    // can give up a single blank, and the row stays at 59 + 60 = 119 characters, wider than the
    // page.
    std::vector<int> w{0, 6000, 6000};
    std::vector<std::string> a{std::string(58, '1')}, b{std::string(59, '2')};
    std::vector<DatiColonnaRTF> dati{a.data(), b.data()};
    std::vector<int> tipi(2, ColonnaTesto), dec(2, 0);
    std::vector<std::string> ah(3, "qc"), ac(3, "qr");
    DocumentoRTF doc;
    Preparato(doc, true).TabellaRTFEstesa("", 3, 1, 2, h, 1, ah, ac, w, tipi, dati, dec);
    const std::vector<std::string> righe = Righe(doc.Testo());
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[2], " " + a[0] + " " + b[0] + " \\par");
}

TEST(DocumentoRTF, LinesArePureAsciiWithCrLf) {
    DocumentoRTF doc;
    // Riga ends the line and Scrivi does not, so the empty Riga closes the line that the euro sign
    // began. Both turn non-ASCII characters into escapes.
    doc.Riga("Verifica è ok");
    doc.Scrivi("€");
    doc.Riga("");
    EXPECT_EQ(doc.Testo(), "Verifica \\'e8 ok\r\n\\'80\r\n");
}

TEST(DocumentoRTF, WritesThroughTheSafeFileWriter) {
    test::CartellaTemporanea cartella;
    std::string nome = "REL1KQV.RTF";
    {
        ScritturaTesto file(nome);
        DocumentoRTF doc(file);
        doc.IntestazioneRTF("H", "F", 1, 63, {}, Legenda());
        // Many long rows, so that the text goes out in more than one piece and the joins between
        // pieces are tested too.
        std::vector<std::string> testi(5000, "riga di prova abbastanza lunga da riempire il buffer");
        std::vector<std::string> h{"", "t"};
        std::vector<int> w{0, 6000}, k{ColonnaTesto}, dec{0};
        std::vector<DatiColonnaRTF> d{testi.data()};
        doc.TabellaRTF("", 1, 5000, 1, h, w, k, d, dec);
        // The brace closes the group opened by {\rtf1, which neither the header nor the table
        // closes. It comes out unescaped: Riga takes RTF markup, and plain text must go through
        // EscapeRtf first.
        doc.Riga("}");
        // The text still held by the document goes to the writer first, and the writer is
        // confirmed after that; in the other order the tail would not be part of what is
        // confirmed.
        doc.Svuota();
        file.Conferma();
    }
    // Binary mode keeps CR LF as it is on platforms that would otherwise translate it, and the
    // checks below look for both characters.
    std::ifstream in(nome, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string testo = ss.str();
    EXPECT_TRUE(testo.starts_with("{\\rtf1\\ansi\r\n{\\fonttbl\r\n"));
    EXPECT_TRUE(testo.ends_with("\\pard }\r\n}\r\n"));
    // The header has 93 lines, the table opens with 3 (group, row definition, column names), then
    // come 5000 rows and 2 closing lines.
    EXPECT_EQ(Righe(testo).size(), 93u + 3 + 5000 + 2);
}

}  // namespace
}  // namespace suite
