// The slab program's calculation report: the body written for a two-condition
// model, compared with text composed here line by line, its chapter tree, the
// failure to write, and the file as an independent RTF reader shows it.
#include "wolb/results/RelazioneWLB.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

#include "foundation/CodePage.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "tests/foundation/Supporto.h"

namespace wolb {
namespace {

using suite::FormatoCellaRTF;

// Writes the report of a tiny model, two nodes, one element and two load conditions, and compares
// it line by line with text built by the fixture's own helpers. SetUp fills project and results,
// each test switches chapters on or off, Corpo writes the report in memory and returns its lines
// after the fixed-pitch opening, and Titolo and Tabella compose the expected lines. Corpo must run
// before Titolo, because it also stores the heading styles that Titolo uses. The other tests
// follow the chapter tree, a file read back through unrtf, a write that fails, and the
// combinations chapter.
std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> righe;
    std::size_t i = 0;
    while (i < testo.size()) {
        std::size_t fine = testo.find("\r\n", i);
        // A last piece without a line end is kept, and a final line end adds no empty line:
        // "a\r\nb" and "a\r\nb\r\n" both give two lines.
        if (fine == std::string::npos) fine = testo.size();
        righe.push_back(testo.substr(i, fine - i));
        i = fine + 2;
    }
    return righe;
}

// Holds a project and results that agree in their counts; a test that changes one side must keep
// the other in step. The tables are 1-based, so slot 0 is filler.
class Relazione : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        ProgettoPiastra& p = pr.progetto;
        p.NumNodi = 2;
        p.NodoX = {0, 0, 150};
        p.NodoY = {0, 0, -25.5};
        p.NumElementi = 1;
        p.ElemNumNodi = {0, 6};
        // The six element nodes alternate between nodes 1 and 2, which is the order in which the
        // element-node table lists them.
        p.ElemNodi = {{}, {0, 1, 2, 1, 2, 1, 2, 0, 0}};
        p.NumCondizioni = 2;
        p.NomiCondizioni[1] = "Solaio {A}";
        // With this soil type the displacement table gets its pressure column and the longer
        // title; "-" in a later test removes both.
        p.TerrenoModello.Tipo = "W";
        // Every chapter starts switched on, so each test states only what it leaves out.
        p.CapitoliRelazione.fill(true);
        pr.opzioni.Decimali = {3, 2, 0, 4, 2, 1, 0, 4};   // angles 3, lengths 2, pressures 4, forces 1, displ. 4

        r.NumCondizioni = 2;
        r.NumNodi = 2;
        r.NumElementi = 1;
        r.NPuntiTotale = 1;
        r.NNodiElementiTotale = 6;
        r.NumPunti = {0, 1};
        r.NumNodiEl = {0, 6};
        r.PrimoPunto = {0, 0};
        r.PrimoNodoEl = {0, 0};
        r.PuntoIntX = {0, 50};
        r.PuntoIntY = {0, -8.5};
        for (auto* v : {&r.SpostamentoWz, &r.RotazioneRx, &r.RotazioneRy, &r.ReazioneZ, &r.ReazioneMx, &r.ReazioneMy,
                        &r.PressioneSuolo})
            v->assign(9, 0.0);
        r.SollecitazioniPunti.assign(6, {});
        r.MomentoM1.assign(6, 0);
        r.MomentoM2.assign(6, 0);
        r.AngoloAlfa.assign(6, 0);
        r.SollecitazioniNodi.assign(21, {});
        // Condition 1: node 2 sinks and pushes on the soil; both nodes restrained.
        r.SpostamentoWz[r.IndiceNodo(1, 2)] = -0.25;
        // Angles have three decimals, so this value is printed as 0.002 and checks the rounding as
        // well.
        r.RotazioneRx[r.IndiceNodo(1, 2)] = 0.0015;
        r.PressioneSuolo[r.IndiceNodo(1, 2)] = 0.02;
        // Nonzero reactions are what makes the reactions table appear; condition 2 has none and
        // gets neither heading nor table.
        r.ReazioneZ[r.IndiceNodo(1, 1)] = 10;
        r.ReazioneZ[r.IndiceNodo(1, 2)] = 2.5;
        r.ReazioneMy[r.IndiceNodo(1, 2)] = -4;
        r.SollecitazioniPunti[r.IndicePunto(1, 1, 1)] = {1, 2, 3, 4, 5};
        // Condition 2: no reactions at all.
        r.SollecitazioniPunti[r.IndicePunto(2, 1, 1)] = {-1, 0, 0.25, 0, 0};
    }

    /// The report's body: the lines after the one opening the fixed-pitch text.
    std::vector<std::string> Corpo() {
        suite::DocumentoRTF doc;
        // Date and time are passed in, so the expected text does not depend on when the test runs.
        ScriviRelazioneWLB(pr, r, doc, capitoli, {"16/12/2026", "14:30:00"});
        // The headings carry the suite's heading styles without their list
        // numbering, in the style sheet and in the text: the report writes its
        // own numbers, and a word processor must not add a second one. The
        // only list reference left is the list table's own.
        const std::string& testo = doc.Testo();
        EXPECT_EQ(testo.find("\\ilvl"), std::string::npos);
        EXPECT_EQ(testo.find("\\ls1"), testo.rfind("\\ls1}}"));
        // The styles are read from the document just written, so the expected headings follow the
        // suite's styles rather than a copy of them.
        for (int l = 0; l < 4; ++l) stile[std::size_t(l)] = doc.StileTitoloRTF(l);
        std::vector<std::string> righe = Righe(doc.Testo());
        // The style sheet and the other opening lines differ in nothing the tests look at, so the
        // comparison starts after the line that opens the fixed-pitch group.
        auto inizio = std::find(righe.begin(), righe.end(), "{" + doc.StileTestoFissoRTF);
        EXPECT_NE(inizio, righe.end());
        return {inizio + 1, righe.end()};
    }
    // The text goes in as it is: the caller writes RTF escapes such as \\{ itself. Before Corpo
    // has run the styles are empty and no heading would match.
    std::string Titolo(int livello, const std::string& testo) const {
        return "{" + stile[std::size_t(livello)] + " " + testo + "\\par }";
    }
    /// A table of the report: width in characters = twips / 100 rounded,
    /// headings and row numbers centred, cells right-aligned; width 0 leaves
    /// the row-number column out.
    /// `caratteri`, when given, are the cells' widths in characters of a
    /// table narrowed to the page; otherwise its width / 100 each.
    static void Tabella(std::vector<std::string>& atteso, const std::string& didascalia, const std::vector<std::string>& h,
                        const std::vector<int>& w, const std::vector<std::vector<std::string>>& righe,
                        const std::vector<int>& caratteri = {}) {
        // Rounds twips to characters: 1560 gives 16, 360 gives 4 and 1400 gives 14.
        const auto larga = [&](std::size_t c) { return caratteri.empty() ? (w[c] + 50) / 100 : caratteri[c]; };
        if (!didascalia.empty()) {
            // This function is static and cannot read the stored styles, so the caption style
            // comes from a fresh document with heading numbers set to be written in the text.
            suite::DocumentoRTF numerato;
            numerato.NumeriTitoliNelTesto = true;
            atteso.push_back("{" + numerato.StileTitoloRTF(3) + didascalia + " :} \\par");
        }
        atteso.push_back("{\\sl240\\slmult1");
        atteso.push_back("{\\fs18 \\b \\trhdr ");
        std::string riga;
        // A column of width 0 loses its heading as well as its cells.
        for (std::size_t c = 0; c < h.size(); ++c)
            if (w[c]) riga += FormatoCellaRTF(h[c], "qc", larga(c));
        atteso.push_back(riga + " \\par}");
        atteso.push_back("{\\fs18 ");
        for (const auto& celle : righe) {
            riga.clear();
            // c runs over all columns and k over the cells supplied. A column of width 0 uses up
            // no cell, so a row lists only what is printed: the reactions table has eight
            // headings, the first dropped, and seven cells per row.
            for (std::size_t c = 0, k = 0; c < h.size(); ++c) {
                if (!w[c]) continue;
                // Only column 0, the row number, is centred. When it is left out, every printed
                // cell is right-aligned.
                riga += FormatoCellaRTF(celle[k++], c == 0 ? "qc" : "qr", larga(c));
            }
            atteso.push_back(riga + " \\par");
        }
        atteso.push_back("}");
        atteso.push_back("\\pard }");
    }

    ProgrammaWOLB pr;
    RisultatiVOMA r;
    suite::ReportChapters capitoli;
    std::array<std::string, 4> stile;
};

TEST_F(Relazione, BodyWithoutGeneralDataNumbersFromOneAndKeepsKWithoutReactions) {
    ProgettoPiastra& p = pr.progetto;
    // Without the general data the geometry moves up to number 1, since chapter numbers count only
    // what is written.
    p.CapitoliRelazione[1] = false;
    // Flags 6 and 7 govern the principal forces and the element-node components, which the next
    // test covers.
    p.CapitoliRelazione[6] = false;
    p.CapitoliRelazione[7] = false;
    const std::vector<std::string> corpo = Corpo();

    std::vector<std::string> a;
    a.push_back(Titolo(1, "1 Geometria modello"));
    // The widths of 800 and 1400 twips become columns of 8 and 14 characters, and lengths carry
    // two decimals.
    Tabella(a, "Coordinate nodi", {"nodo", "X", "Y"}, {800, 1400, 1400},
            {{"1", "0.00", "0.00"}, {"2", "150.00", "-25.50"}});
    a.push_back("\\par ");
    a.push_back(Titolo(1, "2 Condizioni di carico"));
    // The condition name is project text: its braces are escaped.
    a.push_back(Titolo(1, "2.1 Condizione 1 - Solaio \\{A\\}"));
    a.push_back(Titolo(2, "2.1.1 Spostamenti nodi e pressioni sul terreno"));
    // The rotation 0.0015 shows as 0.002 with three decimals, and the soil pressure fills the
    // fifth column.
    Tabella(a, "", {"nodo", "Wz", "Rx", "Ry", "press.suolo"}, {800, 1400, 1400, 1400, 1400},
            {{"1", "0.0000", "0.000", "0.000", "0.0000"}, {"2", "-0.2500", "0.002", "0.000", "0.0200"}});
    a.push_back("\\par ");
    // After the two restrained nodes come a dashed row and a row of sums, both without a node
    // number. The narrow columns between the values stay blank.
    a.push_back(Titolo(2, "2.1.2 Reazioni dei nodi vincolati"));
    // Sums: Z 10 + 2.5, Mx 0, My -4.
    Tabella(a, "", {"", "nodo", "Z-disp", "", "Rx-disp", "", "Ry-disp", ""},
            {0, 700, 1560, 360, 1560, 360, 1560, 360},
            {{"1", "10.0", "", "0.0", "", "0.0", ""},
             {"2", "2.5", "", "0.0", "", "-4.0", ""},
             {"", "------------", "", "------------", "", "------------", ""},
             {"", "12.5", "", "0.0", "", "-4.0", ""}});
    a.push_back("\\par ");
    a.push_back(Titolo(2, "2.1.3 Sollecitazioni nei punti di integrazione"));
    // 7 + 2 x 12 + 5 x 14 = 101 characters would not fit the 91 that a line of
    // 9-point fixed-pitch text holds (9,978 twips of 9 x 20 x 0.605): the 10
    // blanks come from what the columns hold beyond their widest text and a
    // blank (1, 6, 6 and 10 in each force column), in proportion, the rest of
    // the proportion from the force columns: 2 each.
    const std::vector<int> stretta{0, 7, 12, 12, 12, 12, 12, 12, 12};
    // The narrowed widths fill the line exactly: 7 + 7 x 12 = 91 characters. The original widths
    // are still passed, because the leading 0 is what drops the first column.
    Tabella(a, "", {"", "elem.", "X", "Y", "Mx", "My", "Mxy", "Vx", "Vy"},
            {0, 700, 1200, 1200, 1400, 1400, 1400, 1400, 1400},
            {{"1", "50.00", "-8.50", "1.0", "2.0", "3.0", "4.0", "5.0"}}, stretta);
    a.push_back("\\par ");
    a.push_back(Titolo(1, "2.2 Condizione 2"));
    // Displacements that are all zero are still printed, unlike reactions that are all zero.
    a.push_back(Titolo(2, "2.2.1 Spostamenti nodi e pressioni sul terreno"));
    Tabella(a, "", {"nodo", "Wz", "Rx", "Ry", "press.suolo"}, {800, 1400, 1400, 1400, 1400},
            {{"1", "0.0000", "0.000", "0.000", "0.0000"}, {"2", "0.0000", "0.000", "0.000", "0.0000"}});
    a.push_back("\\par ");
    // No reactions in condition 2: no heading, and the next table keeps number 2.
    a.push_back(Titolo(2, "2.2.2 Sollecitazioni nei punti di integrazione"));
    // The moment 0.25 is printed as 0.3 with one decimal: halves round away from zero, not to the
    // even digit.
    Tabella(a, "", {"", "elem.", "X", "Y", "Mx", "My", "Mxy", "Vx", "Vy"},
            {0, 700, 1200, 1200, 1400, 1400, 1400, 1400, 1400},
            {{"1", "50.00", "-8.50", "-1.0", "0.0", "0.3", "0.0", "0.0"}}, stretta);
    a.push_back("\\par ");
    // No combination is defined in this project, yet the chapter keeps its heading, followed only
    // by blank paragraphs.
    a.push_back(Titolo(1, "3 Combinazioni delle condizioni"));
    a.push_back("\\par \\par ");
    // The first brace closes the fixed-pitch group opened in the line that Corpo leaves out, the
    // second the whole document.
    a.push_back("}");
    a.push_back("}");
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(corpo.size(), a.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(corpo[i], a[i]) << "line " << i;

    // The tree: chapters at the root, conditions under the loads chapter, tables under their condition.
    std::vector<std::pair<std::string, int>> albero;
    // The tree holds plain text for display, so the condition name has bare braces here while the
    // body has them escaped.
    for (const auto& n : capitoli.Nodes) albero.emplace_back(n.Text, n.Parent);
    // The second value is the parent's index in the node list: the tables of condition 2 point to
    // 6, the position of "2.2 Condizione 2", and -1 marks a root.
    const std::vector<std::pair<std::string, int>> attese{
        {"1 Geometria modello", -1},
        {"2 Condizioni di carico", -1},
        {"2.1 Condizione 1 - Solaio {A}", 1},
        {"2.1.1 Spostamenti nodi e pressioni sul terreno", 2},
        {"2.1.2 Reazioni dei nodi vincolati", 2},
        {"2.1.3 Sollecitazioni nei punti di integrazione", 2},
        {"2.2 Condizione 2", 1},
        {"2.2.1 Spostamenti nodi e pressioni sul terreno", 6},
        {"2.2.2 Sollecitazioni nei punti di integrazione", 6},
        {"3 Combinazioni delle condizioni", -1},
    };
    EXPECT_EQ(albero, attese);
}

TEST_F(Relazione, GeneralDataWithoutSoilAndTheElementNodeTables) {
    ProgettoPiastra& p = pr.progetto;
    // Removes the soil: the table title loses its pressure part and the table its fifth column.
    p.TerrenoModello.Tipo = "-";
    // The second heading line is empty and produces no line in the report.
    p.IntestazioneModello = {"Piastra di prova", ""};
    // A backslash starts a control word in RTF, so it must come out doubled, as must those in the
    // project path.
    p.Opera = "Edificio \\ B";
    for (int k : {2, 4, 5}) p.CapitoliRelazione[k] = false;
    // The project path, application title and unit names come from process-wide settings and not
    // from the project; SetUp resets the settings before each test.
    suite::Condivisi().NomeFileProgetto = "C:\\Progetti\\P1.WLB";
    suite::Impostazioni().TitoloApplicazione = "WOLB ed. 9.4";
    // The report prints the first, third and last of these names, for lengths, forces and angles.
    suite::Impostazioni().NomiUnita = {"cm", "kg", "kN", "MPa", "C", "rad"};
    // Printed as 7.3 with one decimal, again a half rounded away from zero.
    r.MomentoM1[r.IndicePunto(1, 1, 1)] = 7.25;
    r.AngoloAlfa[r.IndicePunto(1, 1, 1)] = 0.5;
    // Set on the element's third node position, not on a node number: position 3 is node 1, so the
    // 9.0 belongs in the third row only, although node 1 appears three times.
    r.SollecitazioniNodi[r.IndiceNodoElemento(1, 1, 3)] = {0, 0, 0, 0, 9};
    const std::vector<std::string> corpo = Corpo();

    // The title block, in the level 0 style, comes before the first numbered chapter. Text outside
    // ASCII is written as an RTF hex escape, where \\'e0 is the accented a.
    const std::vector<std::string> testa{
        "{" + stile[0],
        "Piastra di prova\\par ",
        "Edificio \\\\ B\\par ",
        "}\\par ",
        Titolo(1, "1 Dati generali"),
        "Archivio :C:\\\\Progetti\\\\P1.WLB",
        "\\par ",
        "Data di stampa:  16/12/2026   alle:  14:30:00\\par ",
        "WOLB ed. 9.4  proc. VOMA 6.0\\par ",
        "Unit\\'e0 di misura utilizzate:  ",
        "Lunghezze: cm      ",
        "Forze: kN      ",
        "Angoli: rad\\par ",
        Titolo(1, "2 Condizioni di carico"),
        Titolo(1, "2.1 Condizione 1 - Solaio \\{A\\}"),
        Titolo(2, "2.1.1 Spostamenti nodi"),
    };
    // Guards the indexing below, which takes the body to be longer than this opening.
    ASSERT_GT(corpo.size(), testa.size());
    for (std::size_t i = 0; i < testa.size(); ++i) EXPECT_EQ(corpo[i], testa[i]) << "line " << i;

    // Without soil the displacement table has four columns.
    std::vector<std::string> spostamenti;
    Tabella(spostamenti, "", {"nodo", "Wz", "Rx", "Ry"}, {800, 1400, 1400, 1400},
            {{"1", "0.0000", "0.000", "0.000"}, {"2", "-0.2500", "0.002", "0.000"}});
    for (std::size_t i = 0; i < spostamenti.size(); ++i)
        EXPECT_EQ(corpo[testa.size() + i], spostamenti[i]) << "line " << i;

    // The extra 1 steps over the blank paragraph that follows each table.
    std::size_t i = testa.size() + spostamenti.size() + 1;
    EXPECT_EQ(corpo[i], Titolo(2, "2.1.2 Sollecitazioni principali nei punti di integrazione"));
    std::vector<std::string> principali;
    Tabella(principali, "", {"", "elem.", "X", "Y", "M1", "M2", "alfa"}, {0, 700, 1200, 1200, 1400, 1400, 1400},
            {{"1", "50.00", "-8.50", "7.3", "0.0", "0.500"}});
    for (std::size_t j = 0; j < principali.size(); ++j) EXPECT_EQ(corpo[i + 1 + j], principali[j]);
    // Moves past the heading, the table and its closing blank paragraph: the table's lines plus 2.
    i += principali.size() + 2;
    EXPECT_EQ(corpo[i], Titolo(2, "2.1.3 Componenti di sollecitazione nei nodi"));
    std::vector<std::string> nodi;
    // The element number stands on its first row only; the other five rows leave that cell blank.
    Tabella(nodi, "", {"", "elem.", "nodo", "Mx", "My", "Mxy", "Vx", "Vy"}, {0, 700, 700, 1400, 1400, 1400, 1400, 1400},
            {{"1", "1", "0.0", "0.0", "0.0", "0.0", "0.0"},
             {"", "2", "0.0", "0.0", "0.0", "0.0", "0.0"},
             {"", "1", "0.0", "0.0", "0.0", "0.0", "9.0"},
             {"", "2", "0.0", "0.0", "0.0", "0.0", "0.0"},
             {"", "1", "0.0", "0.0", "0.0", "0.0", "0.0"},
             {"", "2", "0.0", "0.0", "0.0", "0.0", "0.0"}});
    for (std::size_t j = 0; j < nodi.size(); ++j) EXPECT_EQ(corpo[i + 1 + j], nodi[j]);
}

TEST_F(Relazione, OnlyTheUntestedFlagWritesOneHeadingPerConditionAndTheEmptyCombinations) {
    ProgettoPiastra& p = pr.progetto;
    // With no table flag set, the load chapter still lists its conditions and the combinations
    // chapter still follows, so neither depends on a table being printed.
    p.CapitoliRelazione.fill(false);
    p.CapitoliRelazione[8] = true;
    const std::vector<std::string> corpo = Corpo();
    EXPECT_EQ(corpo, (std::vector<std::string>{Titolo(1, "1 Condizioni di carico"),
                                                  Titolo(1, "1.1 Condizione 1 - Solaio \\{A\\}"),
                                                  Titolo(1, "1.2 Condizione 2"),
                                                  Titolo(1, "2 Combinazioni delle condizioni"), "\\par \\par ", "}",
                                                  "}"}));
}

TEST_F(Relazione, FileReadBackShowsTheCellsAndAFailedWriteKeepsNothing) {
    suite::test::CartellaTemporanea cartella;
    suite::test::MessaggiRegistrati box;
    const std::string nome = (cartella.Percorso() / "REL1WLB.RTF").string();
    // This overload writes to disk and fills the chapter list; the date and time are not fixed
    // here, so the test looks for fragments instead of comparing whole lines.
    ASSERT_TRUE(ScriviRelazioneWLB(pr, r, nome, capitoli));
    EXPECT_TRUE(OperazioneRiuscita());
    EXPECT_FALSE(capitoli.Nodes.empty());
    EXPECT_TRUE(box.testi.empty());

    // The shell starts even if unrtf is not installed, and its error output is dropped. In that
    // case the pipe is valid but gives no text, and the searches below fail.
    std::unique_ptr<FILE, int (*)(FILE*)> f(popen(("unrtf --text '" + nome + "' 2>/dev/null").c_str(), "r"), pclose);
    ASSERT_TRUE(f);
    std::string testo;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), f.get())) > 0) testo.append(buf.data(), n);
    // The reader's output is taken as Windows-1252 and converted before the search.
    testo = suite::DaCodePage(testo, suite::CodePage::Windows1252);
    // The fragments cover a caption, cells of both signs, the sum 10 + 2.5 and a name with braces,
    // which must come back without the escapes.
    for (const char* atteso : {"Coordinate nodi", "150.00", "-25.50", "Solaio {A}", "------------", "12.5",
                               "press.suolo", "Combinazioni delle condizioni"})
        EXPECT_NE(testo.find(atteso), std::string::npos) << atteso;

    // The folder does not exist, so the file cannot be created.
    const std::string impossibile = (cartella.Percorso() / "manca" / "REL1WLB.RTF").string();
    EXPECT_FALSE(ScriviRelazioneWLB(pr, r, impossibile, capitoli));
    EXPECT_FALSE(OperazioneRiuscita());
    // The list was filled by the successful write above; a failed write must empty it, or the tree
    // would show chapters of a report that is not there.
    EXPECT_TRUE(capitoli.Nodes.empty());
    ASSERT_EQ(box.testi.size(), 1u);
    EXPECT_EQ(box.testi[0], "Impossibile scrivere il file " + impossibile);
    EXPECT_EQ(box.bip, 1);
}

TEST_F(Relazione, TheCombinationsChapterHoldsTheCombinationsOfEachKindAndNoHeadingIsListNumbered) {
    // Writes the report again with the current project and returns it from the combinations
    // heading to the end. The cut matters because condition names also appear in earlier chapters,
    // where a search would find them even if the combinations lacked them.
    const auto dopoCombinazioni = [&] {
        const std::vector<std::string> corpo = Corpo();
        std::string testo;
        bool dentro = false;
        for (const std::string& riga : corpo) {
            // Picks out the heading lines by how they begin and end, and checks that none refers
            // to a list, in every report this test writes.
            if (riga.rfind("{\\pard\\plain \\s", 0) == 0 && riga.ends_with("\\par }")) {
                EXPECT_EQ(riga.find("\\ls"), std::string::npos) << riga;
            }
            if (riga.find("Combinazioni delle condizioni") != std::string::npos) dentro = true;
            if (dentro) testo += riga + "\n";
        }
        return testo;
    };
    // Free combinations, with their names.
    ProgettoPiastra& p = pr.progetto;
    // Value 0 selects the free combinations, and 3 below the limit-state ones.
    p.IndiceNormativa = 0;
    p.CombinazioniTA.Num = 2;
    p.CombinazioniTA.Nomi[1] = "Rara";
    p.CombinazioniTA.Nomi[2] = "Frequente";
    // The first index is the combination and the second the condition: "Rara" takes condition 1 by
    // 1.35, "Frequente" condition 2 by 0.7.
    p.CombinazioniTA.Coefficienti[1][1] = 1.35;
    p.CombinazioniTA.Coefficienti[2][2] = 0.7;
    std::string testo = dopoCombinazioni();
    for (const char* atteso : {"Rara", "Frequente", "1.35", "0.7", "Solaio \\{A\\}"})
        EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << "\n" << testo;
    // Limit-state combinations: the kinds switched on, captioned with their names.
    p.IndiceNormativa = 3;
    p.StatiLimiteAttivi.fill(false);
    p.StatiLimiteAttivi[0] = true;   // kind 1
    p.CombinazioniSL.Num[1] = 1;
    // Here the kind comes first, then the combination and the condition: kind 1, combination 1,
    // conditions 1 and 2.
    p.CombinazioniSL.Coefficienti[1][1][1] = 1.3;
    p.CombinazioniSL.Coefficienti[1][1][2] = 1.5;
    p.CombinazioniSL.Num[2] = 1;   // a kind switched off keeps its rows and is not written
    // A value used nowhere else in the project, so finding it could only mean that the
    // switched-off kind was written.
    p.CombinazioniSL.Coefficienti[2][1][1] = 9.25;
    testo = dopoCombinazioni();
    // The kind's name is read from the program's own list, not repeated here, so a changed wording
    // does not break the test.
    EXPECT_NE(testo.find(pr.nomi.NomiStatiLimite[1]), std::string::npos) << testo;
    EXPECT_NE(testo.find("1.3"), std::string::npos);
    EXPECT_NE(testo.find("1.5"), std::string::npos);
    EXPECT_EQ(testo.find("9.25"), std::string::npos);
    // Names longer than a column stay apart.
    p.NomiCondizioni[1] = "Permanenti G2";
    // The names of conditions 1 and 2 stand side by side as column headings, so a long first name
    // could run into the second.
    p.NomiCondizioni[2] = "Variabili Q";
    testo = dopoCombinazioni();
    // Two blanks after the name show that it is neither cut nor joined to its neighbour.
    EXPECT_NE(testo.find("Permanenti G2  "), std::string::npos) << testo;
    EXPECT_EQ(testo.find("G2Variabili"), std::string::npos) << testo;
}

}  // namespace
}  // namespace wolb
