/*
 * Renders small frame models to RTF text and compares exact lines or fragments of that text. Most
 * tests start from a cantilever whose results are typed in by hand, so the formatting is checked
 * without the solver; one solves a beam first and compares the printed numbers with closed-form
 * values. A rendered report is either searched as one string or cut into lines from which a run is
 * compared. The expected literals depend on the shared settings: changing a decimal count, a name
 * or the date there changes what the tests must look for.
 */
#include "kolv/frame/RelazioneTelaio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/GeneralProcRTF.h"
#include "foundation/Messaggi.h"
#include "kolv/frame/RelazioneTelaioScrittore.h"
#include "kolv/frame/RisolviTelaio.h"
#include "kolv/frame/TdatiGOLP.h"

namespace kolv {
namespace {

namespace fs = std::filesystem;

// Ends in a numeric parameter with no space after it. RTF closes such a number at the first
// non-digit, so a heading that begins with a letter can follow directly, as in "\\kerning28Dati
// generali"; one beginning with a digit would be read as part of the number.
const std::string Stile2 =
    "\\pard\\plain \\s2\\fi-576\\li576\\sb360\\sa240\\keepn\\widctlpar\\jclisttab\\tx576\\ls1\\ilvl1 "
    "\\f4\\b\\fs22\\kerning28";
// In the title block the line breaks right after this prefix, while the headings of the
// combination kinds continue on the same line.
const std::string Stile1 =
    "\\pard\\plain \\s1\\fi-432\\li432\\sb480\\sa240\\keepn\\widctlpar\\jclisttab\\tx432\\ls1 "
    "\\f4\\b\\fs24\\kerning28";

ImpostazioniRelazioneTelaio Impostazioni() {
    ImpostazioniRelazioneTelaio imp;
    // The decimal counts differ between quantities, so a column formatted with the wrong one
    // shows: a length prints as 600.0, a displacement as -0.250, a rotation as -0.0005, a force as
    // 2.00.
    imp.DecimaliLunghezze = 1;
    imp.DecimaliForzeMomenti = 2;
    imp.DecimaliSpostamenti = 3;
    imp.DecimaliAngoli = 4;
    imp.DecimaliCarichiLineari = 2;
    imp.DecimaliPressioni = 2;
    imp.NomeSocieta = "Studio Rossi";
    imp.TitoloApplicazione = "KOLV ed. 9.4 - 02/2019";
    imp.NomeFileProgetto = "C:\\dati\\telaio.KQV";
    imp.UnitaNonUsate = 26;
    imp.NomiNorme = {"DM 09/01/1996", "DM 14/01/2008", "UNI EN - Eurocode", "DM 17/01/2018"};
    // The position in this list is the combination kind: kind 1 gives the STR heading and kind 3
    // "SLE Rare". Entry 0 stands for undefined combinations, so inserting a name shifts the
    // headings after it.
    imp.NomiTipiComb = {"<combinazioni non definite>", "SLU Persistenti/Transitorie STR", "SLU Eccezionali",
                        "SLE Rare", "SLE Frequenti", "SLE Quasi Permanenti", "SLU Sismiche SLV",
                        "SLE Sismiche SLD", "SLU Persistenti/Transitorie GEO"};
    imp.NomiAzioni = {"Permanente", "Variabile", "Precompressione", "Deformazione impressa", "Eccezionale",
                      "Sismica"};
    // Date and time are taken from the settings, so the print line of the title block is the same
    // at every run.
    imp.Data = "16/12/2026";
    imp.Ora = "10:30:00";
    return imp;
}

/// A cantilever of one member along x, 600 long, with hand-set results of one
/// condition: end forces NI = -5, TI = 2, MI = 1200, so that along the member
/// M(x) = -1200 + 2x, T = 2 and N = 5 (no load acts on the member).
TdatiGOLP Mensola() {
    TdatiGOLP t;
    // Braces open and close groups in RTF, so the report has to escape them; the title block test
    // expects "\\{prova\\}".
    t.Titolo = "Mensola {prova}";
    t.Sottotitolo = "";
    t.NCondizioni = 1;
    t.NomeCondizione[1] = "Vento";
    t.PesoProprioAste = false;
    // Nodes, members and conditions count from 1. Node 1 keeps its default coordinates, which the
    // node table prints as 0.0 and 0.0.
    t.NNodi = 2;
    t.XNodo[2] = 600;
    // Node 1 is clamped in x, y and rotation; node 2 stays free, hence its row of three zeros in
    // the node table.
    t.VincoloXNodo[1] = t.VincoloYNodo[1] = t.VincoloRotNodo[1] = 1;
    t.NAste = 1;
    t.NodoI[1] = 1, t.NodoJ[1] = 2;
    t.FormaSezione[1] = 0;
    t.DimSezione[1][1] = 30, t.DimSezione[1][2] = 50;
    // Area and inertia agree with the 30 x 50 rectangle: 30 * 50 = 1500 and 30 * 50^3 / 12 =
    // 312500.
    t.AreaAsta[1] = 1500, t.InerziaAsta[1] = 312500, t.ModuloEAsta[1] = 300000;
    // Comes after the coordinates and the end nodes, from which the member geometry follows. A
    // test that adds members has to call it again.
    GeometriaAste(t);
    // Half the member length, which gives the three stations 0, 300 and 600.
    t.PassoStampa = 300;
    // Builds a table of two rows, condition 0 (unused) and condition 1, with n + 1 columns so that
    // nodes and members keep their numbering from 1. The solver is not run, so the tables need
    // their size here before values go in. A test that raises the number of nodes, members or
    // conditions must switch the result tables off or enlarge these.
    auto righe = [&](int n) { return std::vector<std::vector<double>>(2, std::vector<double>(n + 1, 0.0)); };
    t.SpostXNodo = t.SpostYNodo = t.RotNodo = righe(2);
    t.ReazXNodo = t.ReazYNodo = t.ReazRotNodo = righe(2);
    t.NI = t.TI = t.MI = t.NJ = t.TJ = t.MJ = righe(1);
    t.SpostYNodo[1][2] = -0.25;
    t.RotNodo[1][2] = -0.0005;
    t.ReazYNodo[1][1] = 2;
    t.ReazRotNodo[1][1] = -1200;
    // End J stays at zero, so the 2.00 and 5.00 expected at x = 600 have to be worked out from end
    // I. NI and MI print with the opposite sign (-5 as 5.00, 1200 as -1200.00), while TI keeps its
    // own.
    t.NI[1][1] = -5, t.TI[1][1] = 2, t.MI[1][1] = 1200;
    t.StampaSollCondizioni = true;
    t.StampaSpostCondizioni = true;
    return t;
}

std::string Relazione(const TdatiGOLP& t, bool preview, const ImpostazioniRelazioneTelaio& imp = Impostazioni()) {
    suite::DocumentoRTF doc;
    // The form has to be set before the report is written, since it decides the fonts and the
    // table layout of the text produced.
    doc.TestoFissoRTF = preview;
    RelazioneTelaio(t, doc, imp);
    return doc.Testo();
}

// Splits at the line feed and drops one carriage return, because the report ends its lines with
// both. A final line break adds no empty entry, so the last entry is the last written line and can
// be compared with "}".
std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> righe;
    std::istringstream in(testo);
    std::string r;
    while (std::getline(in, r, '\n')) {
        if (!r.empty() && r.back() == '\r') r.pop_back();
        righe.push_back(r);
    }
    return righe;
}

/// The lines from the one equal to `inizio` on, `n` of them.
std::vector<std::string> Dopo(const std::vector<std::string>& righe, const std::string& inizio, std::size_t n) {
    // Takes the first matching line. Near the end of the text the run is cut short instead of
    // reading past it, and the comparison with the expected lines then fails on the length.
    for (std::size_t i = 0; i < righe.size(); ++i)
        if (righe[i] == inizio) return {righe.begin() + i, righe.begin() + std::min(righe.size(), i + n)};
    // Records a failure without leaving the test, so the caller's comparison also runs and shows
    // the lines it expected.
    ADD_FAILURE() << "line not found: " << inizio;
    return {};
}

TEST(RelazioneTelaio, TitleBlockAndGeneralDataInBothForms) {
    // Within this block the two forms differ in the first line alone: font 2 at 9 points for the
    // preview, font 4 at 10 points for the word processor (\\fs counts half points).
    for (bool preview : {true, false}) {
        const std::vector<std::string> righe = Righe(Relazione(Mensola(), preview));
        const std::vector<std::string> titolo = {
            preview ? "{\\sl288\\slmult1\\f2\\fs18" : "{\\sl288\\slmult1\\f4\\fs20",
            "{" + Stile1,
            "Mensola \\{prova\\}\\par",
            "\\par",
            "RELAZIONE DI CALCOLO\\par}",
            "\\par\\par\\par",
            "{" + Stile2 + "Dati generali}\\par",
            "\\par\\par",
            "Archivio:  C:\\\\dati\\\\telaio.KQV\\par",
            "Data di stampa:  16/12/2026   alle:  10:30:00\\par",
            "KOLV ed. 9.4 - 02/2019 - Velbrin - programma di calcolo telai piani\\par",
            "Numero nodi = 2\\par",
            "Numero aste = 1\\par",
            "Numero elementi strutturali= 0\\par",
            "Numero condizioni di carico= 1\\par",
            "Numero carichi nodali      = 0\\par",
            "Numero carichi distribuiti = 0\\par",
            "Numero carichi parziali    = 0\\par",
            "Numero carichi concentrati = 0\\par",
            "Numero coppie concentrate  = 0\\par",
            "Numero carichi termici     = 0\\par",
            "Numero cedimenti vincoli   = 0\\par",
            "Calcolo automatico peso proprio: Disattivato\\par",
            "Normativa di calcolo : DM 09/01/1996\\par",
            "\\par\\par\\par",
        };
        EXPECT_EQ(Dopo(righe, titolo[0], titolo.size()), titolo) << (preview ? "preview" : "word processor");
        // Stops the test before the two indexed reads below if the text has fewer than two lines.
        ASSERT_GE(righe.size(), 2u);
        // The group opened by the first title line is not closed inside the block. It ends here,
        // followed by the brace that closes the RTF document itself.
        EXPECT_EQ(righe[righe.size() - 1], "}");
        EXPECT_EQ(righe[righe.size() - 2], "}");
    }
}

TEST(RelazioneTelaio, WordProcessorTablesOfNodesAndResults) {
    const std::string testo = Relazione(Mensola(), false);
    // Nodes: row number, X, Y with one decimal, the three restraints.
    EXPECT_NE(testo.find("\\qc\\intbl 1\\cell {\\qr 0.0\\cell 0.0\\cell 1\\cell 1\\cell 1\\cell }\\intbl\\row"),
              std::string::npos);
    EXPECT_NE(testo.find("\\qc\\intbl 2\\cell {\\qr 600.0\\cell 0.0\\cell 0\\cell 0\\cell 0\\cell }\\intbl\\row"),
              std::string::npos);
    // Displacements and reactions of node 2 and the total reactions.
    EXPECT_NE(testo.find("\\qc\\intbl 2\\cell {\\qr 0.000\\cell -0.250\\cell -0.0005\\cell 0.00\\cell 0.00\\cell "
                         "0.00\\cell }\\intbl\\row"),
              std::string::npos);
    // Node 1 has the only nonzero reactions, so the totals equal its own: 2 vertically and -1200
    // as a couple. The three displacement cells stay empty because a sum means nothing there.
    EXPECT_NE(testo.find("{\\qr Reazioni totali\\cell \\cell \\cell 0.00\\cell 2.00\\cell -1200.00\\cell }"),
              std::string::npos);
    // Internal forces at the stations 0, 300, 600: M = -1200 + 2x, T = 2, N = 5.
    const double stazioni[3] = {0, 300, 600};
    for (int i = 0; i < 3; ++i) {
        const double x = stazioni[i];
        std::ostringstream riga;
        // The member number stands in the row of the first station only. The stream writes these
        // whole values without decimals, so ".0" and ".00" complete them: at x = 300 the row reads
        // 300.0 and -600.00.
        riga << "{\\qr " << (i == 0 ? "1" : "") << "\\cell " << x << ".0\\cell " << (-1200 + 2 * x) << ".00\\cell "
             << "2.00\\cell 5.00\\cell }\\intbl\\row";
        EXPECT_NE(testo.find(riga.str()), std::string::npos) << riga.str();
    }
}

TEST(RelazioneTelaio, SectionLabelsShareNumbersOfEqualSections) {
    TdatiGOLP t = Mensola();
    t.NNodi = 4;
    t.XNodo[3] = 900, t.XNodo[4] = 1200;
    t.NAste = 3;
    t.NodoI[2] = 2, t.NodoJ[2] = 3, t.NodoI[3] = 3, t.NodoJ[3] = 4;
    t.FormaSezione[2] = 7;
    t.NVerticiSezione[2] = 3;
    // Entry 0 is unused; the vertices are (0,0), (10,0) and (0,10).
    t.XVerticiSezione[2] = {0, 0, 10, 0};
    t.YVerticiSezione[2] = {0, 0, 0, 10};
    t.FormaSezione[3] = 0;
    // Member 3 repeats the rectangle of member 1 and so must share its number, although the
    // polygon of member 2 lies between them.
    t.DimSezione[3] = t.DimSezione[1];
    GeometriaAste(t);
    const std::vector<std::string> etichette = relazione::EtichetteSezioni(t);
    EXPECT_EQ(etichette, (std::vector<std::string>{"", "1", "2", "1"}));

    // A rectangle of other dimensions is another section.
    TdatiGOLP diverso = t;
    diverso.DimSezione[3][2] = 60;
    EXPECT_EQ(relazione::EtichetteSezioni(diverso), (std::vector<std::string>{"", "1", "2", "3"}));

    // Kinds 0 and 10 are compared apart; 9 and 11 have no label, -1 a dash, 8 its name.
    TdatiGOLP tipi = t;
    tipi.NAste = 5;
    tipi.FormaSezione[2] = 10;
    // Same dimensions as member 1 but kind 10 instead of 0, so the label must be a new number, 2.
    tipi.DimSezione[2] = t.DimSezione[1];
    tipi.NVerticiSezione[2] = 0;
    tipi.FormaSezione[3] = 9;
    tipi.FormaSezione[4] = -1;
    tipi.FormaSezione[5] = 8;
    tipi.NomeSezione[5] = "HEB 200";
    EXPECT_EQ(relazione::EtichetteSezioni(tipi), (std::vector<std::string>{"", "1", "2", "", "-", "HEB 200"}));

    // The hand-set result tables are sized for two nodes and one member, while this model has four
    // and three. Leaving the result printouts on would read beyond them.
    t.StampaSollCondizioni = t.StampaSpostCondizioni = false;
    const std::vector<std::string> righe = Righe(Relazione(t, false));
    int descrizioni = 0;
    // Finding the text at position 0 means the line starts with it; each hit adds 1. Three members
    // with two distinct sections must give two descriptions.
    for (const std::string& r : righe) descrizioni += r.rfind("Sezione ", 0) == 0;
    EXPECT_EQ(descrizioni, 2);
    EXPECT_EQ(Dopo(righe, "Sezione 1 :    base =30.0    altezza =50.0\\par", 1).size(), 1u);
    bool tabellaVertici = false;
    for (const std::string& r : righe)
        tabellaVertici = tabellaVertici || r.rfind("Sezione 2 :    {\\qc\\b\\f4\\fs36 generica descritta per vertici :} \\par", 0) == 0;
    EXPECT_TRUE(tabellaVertici);
}

TEST(RelazioneTelaio, ConditionColumnsOfTheCombinationsTable) {
    struct Caso {
        int condizioni;
        int larghezza;
    };
    // The three widths fit 7800 twips shared among the conditions, remainder dropped, with a
    // ceiling of 2400: 7800 / 30 = 260, 7800 / 7 = 1114, and 7800 / 2 = 3900 cut to 2400.
    for (const Caso caso : {Caso{30, 260}, Caso{2, 2400}, Caso{7, 1114}}) {
        TdatiGOLP t = Mensola();
        t.StampaGeometria = t.StampaCarichi = false;
        // The result tables hold one condition, so they must stay off when the condition count
        // rises to as many as 30.
        t.StampaSollCondizioni = t.StampaSpostCondizioni = false;
        t.NCondizioni = caso.condizioni;
        t.NCombinazioniUtente = 1;
        t.NomeCombinazioneUtente[1] = "C1";
        const std::string testo = Relazione(t, false);
        // The row definition: the name column ends at 2040 twips, then one
        // column per condition.
        const std::size_t inizio = testo.find("\\cellx2040");
        ASSERT_NE(inizio, std::string::npos) << caso.condizioni;
        const std::string riga = testo.substr(inizio, testo.find('\n', inizio) - inizio);
        const std::regex cella("\\\\cellx([0-9]+)");
        // The count starts at -1 because the first match is the name column itself: it is compared
        // with 2040 unchanged and brings the count to 0. Each later match moves the expected edge
        // by one width, so the final count equals the number of conditions.
        int bordo = 2040, celleTrovate = -1;
        for (auto it = std::sregex_iterator(riga.begin(), riga.end(), cella); it != std::sregex_iterator(); ++it) {
            if (celleTrovate >= 0) bordo += caso.larghezza;
            EXPECT_EQ(std::stoi((*it)[1]), bordo);
            ++celleTrovate;
        }
        EXPECT_EQ(celleTrovate, caso.condizioni);
    }
}

TEST(RelazioneTelaio, PointsAreOrderedByAbscissa) {
    PuntiSingolari p;
    p.N = 3;
    // Entry 0 is a placeholder that sorting must leave out. Value and combination have to travel
    // with their abscissa: the point (300, -10, 3) goes from first to last place.
    p.X = {0, 300, 0, 150};
    p.Valore = {0, -10, 20, 5};
    p.Combinazione = {0, 3, 1, 2};
    relazione::OrdinaPerAscissa(p);
    EXPECT_EQ(std::vector<double>(p.X.begin() + 1, p.X.begin() + 4), (std::vector<double>{0, 150, 300}));
    EXPECT_EQ(std::vector<double>(p.Valore.begin() + 1, p.Valore.begin() + 4), (std::vector<double>{20, 5, -10}));
    EXPECT_EQ(std::vector<int>(p.Combinazione.begin() + 1, p.Combinazione.begin() + 4), (std::vector<int>{1, 2, 3}));
}

TEST(RelazioneTelaio, EmptyEnvelopeShowsNoSentinelValues) {
    TdatiGOLP t = Mensola();
    // Envelope, singular points and extremes are requested although no solver has filled them, so
    // the report meets their initial values.
    t.StampaSpostInviluppo = t.StampaSollInviluppo = true;
    t.StampaPuntiSingolari = t.StampaMassimiMinimi = true;
    t.GrandezzaMassimi = 5;
    for (bool preview : {true, false}) {
        const std::string testo = Relazione(t, preview);
        // The three searches cover 10^30 written out with its zeros and in exponent form, with and
        // without the plus sign.
        EXPECT_EQ(testo.find("1000000000000000000000000000000"), std::string::npos);
        EXPECT_EQ(testo.find("E+30"), std::string::npos);
        EXPECT_EQ(testo.find("E30"), std::string::npos);
    }
}

TEST(RelazioneTelaio, DesignCodeKindsHeadingsAndClassification) {
    TdatiGOLP t = Mensola();
    t.StampaGeometria = t.StampaCarichi = false;
    // Needed because the model below has three conditions and the result tables cover one.
    t.StampaSpostCondizioni = t.StampaSollCondizioni = false;
    t.NormativaModello = 2;
    t.NCondizioni = 3;
    t.NomeCondizione[2] = "Neve";
    // An unnamed condition leaves its cell empty in the classification table, but is called
    // "Condizione 3" in the sentence on incompatible conditions.
    t.NomeCondizione[3] = "";
    // Codes 0 to 5 pick a name from NomiAzioni; from 6 on they continue into the model's own
    // NomeAzione, so 6 is entry 1 (Neve) and 7 is entry 2 (Vento).
    t.AzioneCondizione[1] = 0, t.AzioneCondizione[2] = 6, t.AzioneCondizione[3] = 7;
    t.NAzioniVariabili = 2;
    t.NomeAzione[1] = "Neve", t.NomeAzione[2] = "Vento";
    t.CondizioniCompatibili[2][3] = false;
    // Kinds 1 and 3 are active, so their headings must appear and that of kind 2 must not. Kind 3
    // has no combinations set and still gets its heading.
    t.TipoCombAttivo = {false, true, false, true, false, false};
    t.TipoComb6Attivo = false;
    t.NCombinazioniTipo[1] = 1;
    const std::string testo = Relazione(t, false);
    EXPECT_NE(testo.find("{" + Stile1 + "SLU Persistenti/Transitorie STR}\\par"), std::string::npos);
    EXPECT_NE(testo.find("{" + Stile1 + "SLE Rare}\\par"), std::string::npos);
    EXPECT_EQ(testo.find("SLU Eccezionali"), std::string::npos);
    EXPECT_NE(testo.find("{\\qr Vento\\cell Permanente\\cell }"), std::string::npos);
    EXPECT_NE(testo.find("{\\qr Neve\\cell Neve\\cell }"), std::string::npos);
    EXPECT_NE(testo.find("{\\qr \\cell Vento\\cell }"), std::string::npos);
    EXPECT_NE(testo.find("Neve {\\i\\f4\\fs12 non contemporanea a} Condizione 3\\par"), std::string::npos);
    EXPECT_NE(testo.find("{\\f3\\fs26 \\u968y}{\\sub 0}"), std::string::npos);
}

TEST(RelazioneTelaio, PreviewFormWritesFixedPitchTables) {
    // The character counts fit twips divided by 120 and rounded to the nearest: 600 gives 5, 1600
    // gives 13.3 and so 13, 800 gives 6.7 and so 7.
    const std::vector<std::string> righe = Righe(Relazione(Mensola(), true));
    // Widths 600, 1600, 1600, 1600, 800, 800 twips give 5, 13, 13, 13, 7, 7
    // characters, texts aligned right.
    const std::vector<std::string> attese = {
        "{" + std::string("\\pard\\plain \\s3\\fi-720\\li720\\sb240\\sa120\\keepn\\widctlpar\\jclisttab\\tx720"
                          "\\ls1\\ilvl2 \\f4\\b\\fs20\\kerning28") +
            "Coordinate nodali e vincoli fissi :} \\par",
        "{\\sl240\\slmult1\\fs18",
        "{\\b \\trhdr  nodo            X            Y           Wx     Wy     Rz \\par}",
        "    1          0.0          0.0            1      1      1 \\par",
        "    2        600.0          0.0            0      0      0 \\par",
        "\\pard }",
    };
    EXPECT_EQ(Dopo(righe, attese[0], attese.size()), attese);
}

TEST(RelazioneTelaio, SolvedSimpleBeamPrintsTheClosedFormMoment) {
    // Span 600 on a pin and a roller, uniform load q = 2 downward: at midspan
    // M = qL^2/8 = 90000, V = 0; at the ends V = -/+ qL/2 = 600.
    TdatiGOLP t;
    t.NomeCondizione[1] = "Carico";
    t.PesoProprioAste = false;
    t.NNodi = 2;
    t.XNodo[2] = 600;
    // Both rotations stay free, so the end moments are zero and the simple-beam formulas apply.
    t.VincoloXNodo[1] = t.VincoloYNodo[1] = t.VincoloYNodo[2] = 1;
    t.NAste = 1;
    t.NodoI[1] = 1, t.NodoJ[1] = 2;
    t.AreaAsta[1] = 1500, t.InerziaAsta[1] = 312500, t.ModuloEAsta[1] = 300000;
    t.NCarichiDistribuiti = 1;
    t.CondCaricoDistribuito[1] = 1, t.AstaCaricoDistribuito[1] = 1;
    t.Q2InizCaricoDistribuito[1] = t.Q2FinCaricoDistribuito[1] = -2;
    // Puts a station exactly at midspan, where the expected moment is read.
    t.PassoStampa = 300;
    GeometriaAste(t);
    ContestoTelaio contesto;
    ASSERT_TRUE(RisolviTelaio(t, contesto));
    const double q = 2, L = 600;
    std::ostringstream mezzeria, appoggio;
    // The first cell is empty because midspan is not the first station. The stream keeps six
    // significant digits, so 90000 prints in full; a value of a million or more would turn into
    // exponent form and match nothing.
    mezzeria << "{\\qr \\cell 300.0\\cell " << q * L * L / 8 << ".00\\cell 0.00\\cell 0.00\\cell }";
    appoggio << "{\\qr 1\\cell 0.0\\cell 0.00\\cell " << q * L / 2 << ".00\\cell 0.00\\cell }";
    const std::string testo = Relazione(t, false);
    EXPECT_NE(testo.find(mezzeria.str()), std::string::npos) << mezzeria.str();
    EXPECT_NE(testo.find(appoggio.str()), std::string::npos) << appoggio.str();
    // Support reactions qL/2 each, their sum qL.
    std::ostringstream totale;
    totale << "{\\qr Reazioni totali\\cell \\cell \\cell 0.00\\cell " << q * L << ".00\\cell";
    EXPECT_NE(testo.find(totale.str()), std::string::npos) << totale.str();
}

// Stands in for the user interface: it counts the beeps, keeps a copy of each text and answers OK
// at once, so a test can look at the messages without a dialog waiting for input.
class MessaggiRegistrati : public suite::InterfacciaMessaggi {
public:
    void Bip() override { ++bip; }
    int Messaggio(suite::IconaMessaggio, std::string_view testo, int, int, std::string_view) override {
        messaggi.emplace_back(testo);
        return suite::PulsanteOK;
    }
    int bip = 0;
    std::vector<std::string> messaggi;
};

TEST(RelazioneTelaio, FileFormChosenByNameAndUnwritableFileReported) {
    const fs::path cartella = fs::temp_directory_path() / "relazione_telaio_prova";
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    const fs::path corrente = fs::current_path();
    // The reports are opened by bare name, so the working directory decides where they land. It
    // belongs to the whole process and is put back before the folder is deleted.
    fs::current_path(cartella);
    const TdatiGOLP t = Mensola();
    ASSERT_TRUE(RelazioneTelaio(t, "rel1tel.rtf", Impostazioni()));
    ASSERT_TRUE(RelazioneTelaio(t, "REL2TEL.RTF", Impostazioni()));
    auto leggi = [](const char* nome) {
        // Binary mode keeps the carriage returns, which the searches below include.
        std::ifstream f(nome, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    EXPECT_NE(leggi("rel1tel.rtf").find("{\\sl288\\slmult1\\f2\\fs18\r\n"), std::string::npos);
    EXPECT_NE(leggi("REL2TEL.RTF").find("{\\sl288\\slmult1\\f4\\fs20\r\n"), std::string::npos);
    // The last six bytes must be the two closing braces, each with its two-byte line end.
    EXPECT_EQ(leggi("REL2TEL.RTF").rfind("}\r\n}\r\n"), leggi("REL2TEL.RTF").size() - 6);

    MessaggiRegistrati registro;
    suite::ImpostaMessaggi(&registro);
    // The folder "manca" does not exist, so the file cannot be opened; the call must return false
    // after one beep and one message.
    EXPECT_FALSE(RelazioneTelaio(t, "manca/REL.RTF", Impostazioni()));
    // The recorder is a local object, so it is taken out before it goes out of scope.
    suite::ImpostaMessaggi(nullptr);
    ASSERT_EQ(registro.messaggi.size(), 1u);
    EXPECT_EQ(registro.messaggi[0], "Impossibile scrivere il file manca/REL.RTF");
    EXPECT_EQ(registro.bip, 1);
    fs::current_path(corrente);
    fs::remove_all(cartella);
}

}  // namespace
}  // namespace kolv
