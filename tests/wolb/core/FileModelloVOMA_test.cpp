// The model file LAST.PBB as the slab program writes and reads it: the layout
// against a file written by hand, constraint runs, generation lines, limits,
// failures and units.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "foundation/CodePage.h"
#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "wolb/core/FileModelloVOMA.h"
#include "wolb/core/UnitaPiastra.h"
#include "wolb_core_helpers.h"

namespace wolb {
namespace {

using test::CartellaProva;
using test::LeggiByte;
using test::RegistroMessaggi;
using test::Righe;
using test::ScriviByte;
using test::Unisci;

// This file is both the expected output of the writer and the input of the reader, while
// ModelloGolden builds the same model in memory. The two have to be changed together. Most tests
// below start from one of them, alter a value or a line, and check what the writer or the reader
// makes of it.
const std::string Golden = std::string(SUITE_TEST_DATA) + "/modello.PBB";

/// The model of data/modello.PBB.
void ModelloGolden(ProgettoPiastra& p) {
    p.IntestazioneModello = {"Solaio prova", "P-01"};
    p.NumCondizioni = 2;
    p.NomiCondizioni[1] = "Permanenti";
    // The accented letter makes the byte comparison cover the conversion to the Windows-1252 text
    // of the file.
    p.NomiCondizioni[2] = "Neve è";
    p.TerrenoModello = {"-", {0, 0, 0}};
    p.NumNodi = 3;
    p.NumElementi = 1;
    p.NumGruppiProprieta = 1;
    p.NumeriCarichiVOMA = {1, 1, 1, 1, 1, 1};
    // The counts come first and the lists are sized from them; the writes into slot 1 further down
    // need those slots to exist.
    DimensionaModello(p, 3, 1, p.NumeriCarichiVOMA);
    // The leading 0 fills the unused slot 0, so node 1 is (0, 0), node 2 (2.5, 0) and node 3 (2.5,
    // -1.25).
    p.NodoX = {0, 0, 2.5, 2.5};
    p.NodoY = {0, 0, 0, -1.25};
    // Nodes 1 and 2 share one restraint so that the file joins them in a single run; node 3
    // differs and gets its own line.
    p.VincoliNodi[1] = p.VincoliNodi[2] = {{1, 0, 0}, {0, 0, 0}};
    p.VincoliNodi[3] = {{0, 0, 0}, {1000.5, 0, 0}};
    p.ElemNumNodi[1] = 6;
    p.ElemRegola[1] = 7;
    p.ElemGruppo[1] = 1;
    // After the unused slot 0 come the six nodes of the element, each node of the small mesh named
    // twice; the last places are not in use.
    p.ElemNodi[1] = {0, 1, 2, 3, 1, 2, 3, 0, 0};
    p.GruppiProprieta[1] = {3e10, 0.2, 1.2, 0.25, 25000, 1e-5, 1, 0.2, 1, 0.4, 0.5, 0.5};
    p.SpostImposti[1] = {1, 3, 2, 0.001};
    p.CarichiNodali[1] = {1, 2, {-1000, 0, 50}};
    p.CarichiLinea[1].Condizione = 2;
    p.CarichiLinea[1].NumNodi = 2;
    p.CarichiLinea[1].Nodi[1] = 1;
    p.CarichiLinea[1].Nodi[2] = 2;
    p.CarichiLinea[1].Valori = {-10, -20, 0, 0};
    p.CarichiSuperficie[1] = {1, 1, -5000};
    p.CarichiVariabili[1] = {2, 1, {1, 2, 3, 4}};
    p.CarichiTermici[1].Condizione = 2;
    p.CarichiTermici[1].Nodo = 1;
    p.CarichiTermici[1].DeltaT = 10;
}

/// The model arrays within their counts.
void StessoModello(const ProgettoPiastra& a, const ProgettoPiastra& b) {
    EXPECT_EQ(a.IntestazioneModello, b.IntestazioneModello);
    // The counts are fatal checks because they bound the loops below: with unequal counts those
    // could read past the shorter list. A fatal failure leaves only this function, so the calling
    // test goes on.
    ASSERT_EQ(a.NumNodi, b.NumNodi);
    ASSERT_EQ(a.NumElementi, b.NumElementi);
    ASSERT_EQ(a.NumGruppiProprieta, b.NumGruppiProprieta);
    ASSERT_EQ(a.NumeriCarichiVOMA, b.NumeriCarichiVOMA);
    ASSERT_EQ(a.NumCondizioni, b.NumCondizioni);
    EXPECT_EQ(a.TerrenoModello, b.TerrenoModello);
    for (int c = 1; c <= a.NumCondizioni; ++c) EXPECT_EQ(a.NomiCondizioni[c], b.NomiCondizioni[c]);
    for (int i = 1; i <= a.NumNodi; ++i) {
        EXPECT_EQ(a.NodoX[i], b.NodoX[i]);
        EXPECT_EQ(a.NodoY[i], b.NodoY[i]);
        EXPECT_EQ(a.VincoliNodi[i], b.VincoliNodi[i]) << i;
    }
    for (int e = 1; e <= a.NumElementi; ++e) {
        EXPECT_EQ(a.ElemNumNodi[e], b.ElemNumNodi[e]);
        EXPECT_EQ(a.ElemRegola[e], b.ElemRegola[e]);
        EXPECT_EQ(a.ElemGruppo[e], b.ElemGruppo[e]);
        // Only the first ElemNumNodi places are compared; what lies behind them is not part of the
        // model.
        for (int k = 1; k <= a.ElemNumNodi[e]; ++k) EXPECT_EQ(a.ElemNodi[e][k], b.ElemNodi[e][k]);
    }
    for (int g = 1; g <= a.NumGruppiProprieta; ++g) EXPECT_EQ(a.GruppiProprieta[g], b.GruppiProprieta[g]);
    const auto& n = a.NumeriCarichiVOMA;
    for (int i = 1; i <= n[CarSpostImposti]; ++i) EXPECT_EQ(a.SpostImposti[i], b.SpostImposti[i]);
    for (int i = 1; i <= n[CarNodali]; ++i) EXPECT_EQ(a.CarichiNodali[i], b.CarichiNodali[i]);
    for (int i = 1; i <= n[CarLinea]; ++i) EXPECT_EQ(a.CarichiLinea[i], b.CarichiLinea[i]);
    for (int i = 1; i <= n[CarSuperficie]; ++i) EXPECT_EQ(a.CarichiSuperficie[i], b.CarichiSuperficie[i]);
    for (int i = 1; i <= n[CarVariabili]; ++i) EXPECT_EQ(a.CarichiVariabili[i], b.CarichiVariabili[i]);
    for (int i = 1; i <= n[CarTermici]; ++i) {
        EXPECT_EQ(a.CarichiTermici[i].Condizione, b.CarichiTermici[i].Condizione);
        EXPECT_EQ(a.CarichiTermici[i].Nodo, b.CarichiTermici[i].Nodo);
        EXPECT_EQ(a.CarichiTermici[i].DeltaT, b.CarichiTermici[i].DeltaT);
    }
}

/// No count above its capacity nor above what its list holds.
void ContiCoerenti(const ProgettoPiastra& p) {
    EXPECT_LE(p.NumNodi, MaxNodi);
    EXPECT_LE(p.NumElementi, MaxElementi);
    EXPECT_LE(p.NumGruppiProprieta, MaxGruppiProprieta);
    EXPECT_LE(p.NumCondizioni, MaxCondizioni);
    // Strictly less, because slot 0 is unused: a list for n items has at least n + 1 places.
    EXPECT_LT(p.NumNodi, static_cast<int>(p.NodoX.size()));
    EXPECT_LT(p.NumElementi, static_cast<int>(p.ElemNodi.size()));
    for (int t = 0; t < 6; ++t) EXPECT_LE(p.NumeriCarichiVOMA[t], CapacitaCarichiVOMA[t]);
    EXPECT_LT(p.NumeriCarichiVOMA[CarNodali], static_cast<int>(p.CarichiNodali.size()));
    EXPECT_LT(p.NumeriCarichiVOMA[CarLinea], static_cast<int>(p.CarichiLinea.size()));
}

/// Index of the line after `banner`.
std::size_t Dopo(const std::vector<std::string>& r, const std::string& banner) {
    // The whole line has to match. Without a match the result is r.size() + 1, which is no valid
    // index, so the banner must be spelled exactly as in the file.
    std::size_t i = 0;
    while (i < r.size() && r[i] != banner) ++i;
    return i + 1;
}

// Gives each test a started program, a folder of its own and the lines of the hand-written file.
// Tests write through ScriviModelloVOMA or pass altered lines to Leggi, and then look at the
// project, the success flag and the recorded messages.
class FileModello : public ::testing::Test {
protected:
    void SetUp() override { programma = test::ProgrammaAvviato(); }
    std::string Nome(const char* file = "LAST.PBB") const { return cartella.Percorso() + "/" + file; }
    /// Writes the lines as LAST.PBB and reads it into the program.
    void Leggi(const std::vector<std::string>& righe) {
        ScriviByte(Nome(), Unisci(righe));
        LeggiFileVOMA(*programma, Nome());
    }

    std::unique_ptr<ProgrammaWOLB> programma;
    // A function and not a stored reference, because programma is set only in SetUp and is
    // replaced inside a test; a reference would keep pointing into the old program.
    ProgettoPiastra& p() { return programma->progetto; }
    CartellaProva cartella;
    RegistroMessaggi messaggi;
    const std::vector<std::string> golden = Righe(LeggiByte(Golden));
};

TEST_F(FileModello, WritesTheHandWrittenLayoutAndReadsItBackUnchanged) {
    ModelloGolden(p());
    ScriviModelloVOMA(*programma, Nome());
    EXPECT_TRUE(OperazioneRiuscita());
    EXPECT_EQ(LeggiByte(Nome()), LeggiByte(Golden));
    EXPECT_TRUE(messaggi.testi.empty());

    // Reads into a second program, so that nothing left over from the model built above can hide a
    // value the reader misses.
    auto letto = test::ProgrammaAvviato();
    LeggiFileVOMA(*letto, Golden);
    EXPECT_TRUE(OperazioneRiuscita());
    StessoModello(letto->progetto, p());
    // The imposed rotation about y comes back as component 2.
    EXPECT_EQ(letto->progetto.SpostImposti[1].Componente, 2);

    // Read, write, read: the same bytes and the same model.
    ScriviModelloVOMA(*letto, Nome("bis.PBB"));
    EXPECT_EQ(LeggiByte(Nome("bis.PBB")), LeggiByte(Golden));
    auto terzo = test::ProgrammaAvviato();
    LeggiFileVOMA(*terzo, Nome("bis.PBB"));
    StessoModello(terzo->progetto, letto->progetto);
    EXPECT_TRUE(messaggi.testi.empty());
}

TEST_F(FileModello, TheSameModelIsTheSameThroughARoundTripOfUnitsAndNoEditIsLost) {
    // Written, then every model value converted to other units and back:
    // only the last digits may move, and the two texts hold the same model.
    ModelloGolden(p());
    // Taken before any conversion, as the text the later ones are compared with.
    const std::string prima = TestoModelloVOMA(*programma);
    EXPECT_FALSE(std::filesystem::exists(Nome()));
    ScriviModelloVOMA(*programma, Nome());
    EXPECT_EQ(prima, suite::DaCodePage(LeggiByte(Nome()), suite::CodePage::Windows1252));   // the file's text
    auto& fattori = suite::Impostazioni().FattoriUnita;
    // A copy, not a reference: it has to survive the changes made to the factors and put them
    // back, since the settings are shared by the whole program.
    const auto trovati = fattori;
    // Factors of 1/3 and then 3 cancel out, but a third has no exact binary form, so the values
    // can return with changed last digits. ModelliUguali has to accept that.
    for (double& f : fattori) f = 1 / 3.0;
    ConvertiUnitaModelloVOMA(p());
    for (double& f : fattori) f = 3.0;
    ConvertiUnitaModelloVOMA(p());
    fattori = trovati;
    EXPECT_TRUE(ModelliUguali(prima, TestoModelloVOMA(*programma)));

    // Each edit of a model dialog makes another model.
    struct Caso {
        const char* nome;
        std::function<void(ProgettoPiastra&)> modifica;
    };
    // The smallest edit is a relative change of one millionth in a D term: the tolerance that
    // absorbs rounding must still be finer than this.
    const std::vector<Caso> casi = {
        {"a thickness", [](ProgettoPiastra& q) { q.GruppiProprieta[1][3] *= 1.25; }},
        {"a D term", [](ProgettoPiastra& q) { q.GruppiProprieta[1][7] *= 1 + 1e-6; }},
        {"a restraint", [](ProgettoPiastra& q) { q.VincoliNodi[2].Codici[0] = 1 - q.VincoliNodi[2].Codici[0]; }},
        {"a nodal load", [](ProgettoPiastra& q) { q.CarichiNodali[1].Valori[0] += 1; }},
        {"a thermal load more", [](ProgettoPiastra& q) {
             q.CarichiTermici.push_back(q.CarichiTermici[1]);
             ++q.NumeriCarichiVOMA[CarTermici];
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Sets the model up afresh, so that a case is judged on its own edit and not on those
        // before it.
        ModelloGolden(p());
        c.modifica(p());
        EXPECT_FALSE(ModelliUguali(prima, TestoModelloVOMA(*programma)));
    }
    EXPECT_FALSE(ModelliUguali(prima, ""));
}

TEST_F(FileModello, TheDifferencesOfTwoModelsNameTheirParts) {
    struct Caso {
        const char* nome;
        std::function<void(ProgettoPiastra&)> modifica;
        // The expected text: empty for equal models, otherwise the names of the differing parts
        // joined by commas, with both counts in brackets where a number of items differs.
        const char* differenze;
    };
    // A relative change of 1e-12 in a coordinate counts as equal, while a moved node or a changed
    // load is named.
    const std::vector<Caso> casi = {
        {"the same", [](ProgettoPiastra&) {}, ""},
        {"the last digits of a node", [](ProgettoPiastra& q) { q.NodoX[3] *= 1 + 1e-12; }, ""},
        {"a node moved", [](ProgettoPiastra& q) { q.NodoY[3] = -1.5; }, "nodi"},
        {"a node more",
         [](ProgettoPiastra& q) {
             // The lists must grow before node 4 is written.
             DimensionaModello(q, 4, q.NumElementi, q.NumeriCarichiVOMA);
             q.NumNodi = 4;
             q.NodoX[4] = 5;
         },
         "nodi (4 nel modello, 3 generati)"},
        {"an element's group", [](ProgettoPiastra& q) { q.ElemGruppo[1] = 2; }, "elementi"},
        {"an element's rule", [](ProgettoPiastra& q) { q.ElemRegola[1] = 2; }, "elementi"},
        {"no element", [](ProgettoPiastra& q) { q.NumElementi = 0; }, "elementi (0 nel modello, 1 generati)"},
        {"a spring", [](ProgettoPiastra& q) { q.VincoliNodi[3].Molle[0] *= 2; }, "vincoli"},
        {"a thickness", [](ProgettoPiastra& q) { q.GruppiProprieta[1][3] = 0.3; }, "gruppi di proprietà"},
        {"the soil", [](ProgettoPiastra& q) { q.TerrenoModello = {"W", {2, 0, 0}}; }, "terreno"},
        {"a surface load", [](ProgettoPiastra& q) { q.CarichiSuperficie[1].Pressione = -4000; }, "carichi"},
        {"a thermal load less", [](ProgettoPiastra& q) { q.NumeriCarichiVOMA[CarTermici] = 0; }, "carichi"},
        {"a node moved and a load",
         [](ProgettoPiastra& q) {
             q.NodoX[2] = 1;
             q.CarichiNodali[1].Valori[2] = 0;
         },
         "nodi, carichi"},
    };
    const auto generato = std::make_unique<ProgettoPiastra>();
    ModelloGolden(*generato);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ModelloGolden(p());
        c.modifica(p());
        // The order of the arguments matters: the first is reported as "nel modello", the second
        // as "generati".
        EXPECT_EQ(DifferenzeModelli(p(), *generato), c.differenze);
    }
}

TEST_F(FileModello, ConstraintRunsEndAtTheirLastNodeAndTheLastNodeIsAlwaysWritten) {
    ModelloGolden(p());
    // Writes the model and returns the leading number of each line between the constraints banner
    // and the next line that begins with an asterisk, that is, the last node of each run.
    auto vincoli = [&] {
        ScriviModelloVOMA(*programma, Nome());
        const std::vector<std::string> r = Righe(LeggiByte(Nome()));
        std::vector<std::string> numeri;
        std::size_t i = 0;
        while (r[i] != "*********** CONSTRAINS ***********") ++i;
        for (++i; r[i][0] != '*'; ++i) numeri.push_back(r[i].substr(0, r[i].find(' ')));
        return numeri;
    };
    // Nodes 1 and 2 are equal and form one run, written under its last node, 2; node 3 follows
    // alone.
    EXPECT_EQ(vincoli(), (std::vector<std::string>{"2", "3"}));
    // A constant differing in its last digit starts a run.
    p().VincoliNodi[1].Molle[1] = 0.1;
    // The next representable number after 0.1 looks the same in the 15 digits of the file, so the
    // runs have to be split on the values in memory and not on their text.
    p().VincoliNodi[2].Molle[1] = std::nextafter(0.1, 1.0);
    EXPECT_EQ(vincoli(), (std::vector<std::string>{"1", "2", "3"}));
    p().VincoliNodi = {{}, {}, {}, {}};
    // Three equal, free nodes are one run, and it is still written, under node 3.
    EXPECT_EQ(vincoli(), (std::vector<std::string>{"3"}));
    // No nodes: one line for node 0.
    p().NumNodi = 0;
    EXPECT_EQ(vincoli(), (std::vector<std::string>{"0"}));
}

TEST_F(FileModello, AModelWithoutElementsGoesFromTheElementsBannerToTheMaterials) {
    ModelloGolden(p());
    p().NumElementi = 0;
    ScriviModelloVOMA(*programma, Nome());
    const std::vector<std::string> r = Righe(LeggiByte(Nome()));
    std::size_t i = 0;
    while (r[i] != "****** ELEMENTS DEFINITION *******") ++i;
    EXPECT_EQ(r[i + 1], "******** MATERIALS PROPS *********");
    EXPECT_EQ(r[4], "0");   // line 5, the element count
    EXPECT_EQ(r[5], "1");   // line 6 the groups, line 7 reserved
    EXPECT_EQ(r[6], "0");
}

TEST_F(FileModello, GenerationLinesMakeOneItemPerTarget) {
    std::vector<std::string> r = golden;
    r[3] = "10";   // nodes
    r[9] = "2";    // nodal-load lines
    r.erase(r.begin() + 21, r.begin() + 24);
    r.insert(r.begin() + 21, 10, " 1.00000000000000E+0000  0.00000000000000E+0000");
    // Looked up after the nodes were replaced, because that moved the lines that follow.
    const std::size_t vincoli = Dopo(r, "*********** CONSTRAINS ***********");
    // A single run up to node 10 stands for the two lines of the hand-written file, so the second
    // is erased.
    r[vincoli] = "10 0 0 0  0.00000000000000E+0000  0.00000000000000E+0000  0.00000000000000E+0000";
    r.erase(r.begin() + static_cast<std::ptrdiff_t>(vincoli) + 1);
    // (cond 1, first 5, last 9, step 2) and (1, 5, 0, 0).
    const std::size_t nodali = Dopo(r, "************* NODAL LOADS *************");
    r[nodali] = "1 5 9 2";
    // Two lines further on, after the first load's header and its line of values, as each nodal
    // load takes two lines.
    r.insert(r.begin() + static_cast<std::ptrdiff_t>(nodali) + 2,
             {"1 5 0 0", " 2.00000000000000E+0000  0.00000000000000E+0000  0.00000000000000E+0000"});
    r[Dopo(r, "******** UNIFORM SURFACE LOADS ********")] = "1 1 0 0 ";
    // Condition 2 on nodes 1 to 10 in steps of 3: nodes 1, 4, 7 and 10, hence four loads from one
    // line.
    r[Dopo(r, "************ TERMAL LOADS *************")] = "2 1 10 3 ";
    Leggi(r);
    ASSERT_TRUE(OperazioneRiuscita()) << (messaggi.testi.empty() ? "" : messaggi.testi.back());
    const auto& q = p();
    // The file announces 2 lines, but the program counts loads: nodes 5, 7 and 9 from the first
    // line and node 5 again from the second, which has no last node and no step.
    ASSERT_EQ(q.NumeriCarichiVOMA[CarNodali], 4);
    EXPECT_EQ(q.CarichiNodali[1], (CaricoNodale{1, 5, {-1000, 0, 50}}));
    EXPECT_EQ(q.CarichiNodali[2], (CaricoNodale{1, 7, {-1000, 0, 50}}));
    EXPECT_EQ(q.CarichiNodali[3], (CaricoNodale{1, 9, {-1000, 0, 50}}));
    EXPECT_EQ(q.CarichiNodali[4], (CaricoNodale{1, 5, {2, 0, 0}}));
    EXPECT_EQ(q.NumeriCarichiVOMA[CarSuperficie], 1);
    ASSERT_EQ(q.NumeriCarichiVOMA[CarTermici], 4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(q.CarichiTermici[i].Nodo, 1 + 3 * (i - 1));
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(q.VincoliNodi[i], VincoloNodo{}) << i;
}

TEST_F(FileModello, FormatErrorsKeepConsistentCounts) {
    const std::string messaggio = "Errore di formato nel file " + Nome();
    std::vector<std::string> primaRiga = golden, nodi = golden, gruppi = golden, testo = golden, linea = golden;
    primaRiga[0] = "VOMA input file 4.1";
    nodi[3] = "10001";
    gruppi[5] = "21";
    testo[22] = " 2.5E+0000 x";
    const std::size_t l = Dopo(linea, "************** LINE LOADS *************");
    linea[l + 1] = "31";
    // Adds 29 node lines to the load's own two, so the list really has 31 entries and the refusal
    // comes from the count, not from missing data.
    linea.insert(linea.begin() + static_cast<std::ptrdiff_t>(l) + 2, 29, "1");
    // Past a Ctrl-Z every read gives an empty value without failing: a list the
    // data end before is no list of empty entries.
    const auto fermoDopo = [&](const std::string& banner) {
        std::vector<std::string> r(golden.begin(), golden.begin() + static_cast<std::ptrdiff_t>(Dopo(golden, banner)));
        r.push_back("\x1a");
        return r;
    };
    const std::vector<std::pair<const char*, std::vector<std::string>>> casi = {
        {"first line", primaRiga},
        {"10001 nodes", nodi},
        {"21 groups", gruppi},
        {"a node that is text", testo},
        {"31 nodes in a line load", linea},
        {"a Ctrl-Z where the nodes are", fermoDopo("********** NODAL COORDS **********")},
        {"a Ctrl-Z where the line loads are", fermoDopo("************** LINE LOADS *************")}};
    for (const auto& [nome, righe] : casi) {
        // A new program for each case, so that counts left by one can't stand in for those of the
        // next.
        programma = test::ProgrammaAvviato();
        messaggi.testi.clear();
        // The messages are cleared for each case but the beeps go on adding up, so they are
        // compared with the number found here.
        const int bip = messaggi.bip;
        Leggi(righe);
        EXPECT_FALSE(OperazioneRiuscita()) << nome;
        ASSERT_EQ(messaggi.testi.size(), 1u) << nome;
        EXPECT_EQ(messaggi.testi[0], messaggio) << nome;
        EXPECT_EQ(messaggi.bip, bip + 1) << nome;
        ContiCoerenti(p());
    }
    // What was read before the error stays: the nodes up to the bad one.
    EXPECT_EQ(p().NumeriCarichiVOMA[CarLinea], 0);
    EXPECT_EQ(p().NumeriCarichiVOMA[CarNodali], 1);
    // Read into the program that still holds the previous model: NumElementi has to drop to 0 and
    // not keep its old value.
    Leggi(testo);
    EXPECT_EQ(p().NumNodi, 1);
    EXPECT_EQ(p().NumElementi, 0);
}

TEST_F(FileModello, ALoadListBeyondItsCapacityStopsAtTheCapacity) {
    std::vector<std::string> r = golden;
    r[Dopo(r, "************* NODAL LOADS *************")] = "1 1 600 1";   // 600 generated loads, 500 fit
    Leggi(r);
    EXPECT_FALSE(OperazioneRiuscita());
    // The loads that fit are kept and the reading ends there. The imposed displacements come
    // earlier in the file and remain, the line loads come later and are missing.
    EXPECT_EQ(p().NumeriCarichiVOMA[CarNodali], MaxCarichiNodali);
    EXPECT_EQ(p().NumeriCarichiVOMA[CarLinea], 0);   // not reached
    EXPECT_EQ(p().NumeriCarichiVOMA[CarSpostImposti], 1);
    ContiCoerenti(p());
}

/// A current length unit of which 100 make one base unit.
void LunghezzaPer100() {
    // Defines a single user unit with factor 100 and makes it the chosen one. The factors in use
    // change only with the last call, so a value of 2.5 in base units is 250 in the current ones.
    auto& imp = suite::Impostazioni();
    imp.Unita[suite::Lunghezza].N = 1;
    imp.Unita[suite::Lunghezza].Nomi[1] = "L100";
    imp.Unita[suite::Lunghezza].Fattori[1] = 100;
    imp.NomiUnita[suite::Lunghezza] = "L100";
    suite::ImpostaUnitaCorrenti();
}

TEST_F(FileModello, FilesHoldBaseUnits) {
    auto& imp = suite::Impostazioni();
    LunghezzaPer100();
    const double fattore = imp.FattoriUnita[suite::Lunghezza];
    ASSERT_EQ(fattore, 100);
    // The model is built after the change of unit, so its numbers count as current ones: 250 is
    // written as 2.5, and node 3 at (2.5, -1.25) as (0.025, -0.0125).
    ModelloGolden(p());
    p().NodoX[2] = 250;
    ScriviModelloVOMA(*programma, Nome());
    // The writer must leave the model in memory, and the factors, as it found them.
    EXPECT_EQ(p().NodoX[2], 250);   // back in the current units
    EXPECT_EQ(imp.FattoriUnita[suite::Lunghezza], fattore);
    const std::vector<std::string> r = Righe(LeggiByte(Nome()));
    EXPECT_EQ(r[22], " 2.50000000000000E+0000  0.00000000000000E+0000");
    EXPECT_EQ(r[23], " 2.50000000000000E-0002 -1.25000000000000E-0002");

    auto letto = test::ProgrammaAvviato();
    // Chosen once more after the second program has started and before the read, because the
    // reader converts into the units that are current at that moment.
    LunghezzaPer100();
    LeggiFileVOMA(*letto, Nome());
    EXPECT_DOUBLE_EQ(letto->progetto.NodoX[2], 250);
    EXPECT_DOUBLE_EQ(letto->progetto.NodoY[3], -1.25);
    EXPECT_EQ(imp.FattoriUnita[suite::Lunghezza], fattore);
}

TEST_F(FileModello, FailuresAreReportedWithTheFileName) {
    ModelloGolden(p());
    LunghezzaPer100();
    p().NodoX[2] = 250;
    // The folder does not exist, so neither the write nor the read below can open the file.
    const std::string cartellaAssente = Nome("manca") + "/LAST.PBB";
    ScriviModelloVOMA(*programma, cartellaAssente);
    EXPECT_FALSE(OperazioneRiuscita());
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Impossibile scrivere il file " + cartellaAssente);
    // Still 250 and not 2.5: the return to the current units has to happen on the failing path
    // too.
    EXPECT_EQ(p().NodoX[2], 250);

    // A file that cannot be opened leaves the model as it was.
    LeggiFileVOMA(*programma, cartellaAssente);
    // The messages add up over the two calls, so the one about reading is the second; each failure
    // also beeps once.
    ASSERT_EQ(messaggi.testi.size(), 2u);
    EXPECT_EQ(messaggi.testi[1], "Impossibile aprire il file " + cartellaAssente);
    EXPECT_EQ(p().NumNodi, 3);
    EXPECT_EQ(p().NodoX[2], 250);
    EXPECT_EQ(messaggi.bip, 2);
}

}  // namespace
}  // namespace wolb
