// The extended report: its chapter title, the numbering of its headings, the
// introduction and structural data, and the materials with their design
// strengths. Expected texts are written from the report's rules; strengths
// are computed here from their formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "foundation/GeneralProc.h"
#include "kolv/report/RelazioneEstesa.h"
#include "kolv/report/RelazioniKOLV.h"
#include "report_helpers.h"
#include "tests/support/FileProva.h"
#include "tests/support/RegistroMessaggi.h"

namespace kolv {
namespace {

using prova::F;
using prova::Righe;
using RigaCelle = std::vector<std::string>;

/// Text as the document writes it: the middle dot and the square as
/// Windows-1252 escapes.
std::string W(std::string s) {
    // The first element spells out its pair type because the type of the whole braced list is
    // deduced from it; the others are bare braces and could not supply one. A character outside
    // these five keeps its UTF-8 bytes.
    for (const auto& [utf8, rtf] : {std::pair<std::string, std::string>{"·", "\\'b7"}, {"²", "\\'b2"}, {"à", "\\'e0"},
                                    {"è", "\\'e8"}, {"ù", "\\'f9"}}) {
        // The search resumes after the inserted escape, so the replacement text is never scanned
        // again. "N/cm²" becomes N/cm followed by the four characters of the escape for b2.
        for (std::size_t i = s.find(utf8); i != std::string::npos; i = s.find(utf8, i + rtf.size()))
            s.replace(i, utf8.size(), rtf);
    }
    return s;
}

/// The rows of the tables whose first cell is `primo`.
std::vector<RigaCelle> RigheCon(const std::string& rtf, const std::string& primo) {
    // Rows keep their document order, and the tests index the result by position. For the first "a
    // tempo infinito" rows, [0] is the characteristic strength, [1] the design strength and [2]
    // the tensile one, so a new table with the same first cell shifts the later indexes.
    std::vector<RigaCelle> trovate;
    for (const RigaCelle& r : Righe(rtf))
        if (!r.empty() && r[0] == primo) trovate.push_back(r);
    return trovate;
}

// The search advances by one character, not by the length of `s`, so overlapping matches count
// too: "aa" is found twice in "aaa". Callers pass a non-empty `s`; an empty one would match at
// every position.
std::size_t Conta(const std::string& t, const std::string& s) {
    std::size_t n = 0;
    for (std::size_t i = t.find(s); i != std::string::npos; i = t.find(s, i + 1)) ++n;
    return n;
}

/// The chapters this file checks: the title, the introduction, the
/// structural data and the materials (the later chapters read a solved
/// project and have tests of their own).
void PrimiCapitoli(RelazioneKOLV& r) {
    // One state object goes through all the steps in this order. The introduction leaves in `s.k`
    // the number that the materials heading then takes, so swapping the two calls would change the
    // heading numbers.
    StatoRelazioneEstesa s = InizioRelazioneEstesa(r);
    IntroduzioneDatiEstesa(r, s);
    MaterialiEstesa(r, s);
}

// Each test starts from a newly prepared Banco. A test that loops over cases or needs a second
// report replaces `banco` and calls Prepara again, so that headings and text of one run do not mix
// with those of the next.
class Estesa : public ::testing::Test {
protected:
    std::unique_ptr<prova::Banco> banco = std::make_unique<prova::Banco>();
    // Declared after `banco` because it is initialised from it. It points into the Banco the
    // fixture was built with, so once a test has replaced `banco` it must go through `banco->p()`
    // and leave `p` alone.
    ProgettoKOLV* p = &banco->p();

    void SetUp() override { Prepara(*banco); }

    // The base case: one precast beam 2000 long on two supports, one prestressing steel, no cast
    // part, no strands, tendons or bars set. Static and taking the Banco as a parameter, so that
    // it also serves replacement and local ones. Tests change single fields afterwards; calling it
    // after those changes would overwrite some of them.
    static void Prepara(prova::Banco& b) {
        ProgettoKOLV& p = b.p();
        // False gives the word-processor flavour, whose tables the tests read back as rows. Titoli
        // switches it to true, which fills the tree of headings.
        b.doc.TestoFissoRTF = false;
        suite::ImpostazioniSuite& imp = suite::Impostazioni();
        // `Normativa` indexes this list from zero: 1 is the 2008 decree, 2 the Eurocode, 3 the
        // 2018 decree. Value 0 has a name here too, but the report treats it as having no design
        // code. The order must therefore stay as it is.
        imp.NomiNorme = {"DM 09/01/1996", "DM 14/01/2008", "UNI EN - Eurocode", "DM 17/01/2018"};
        // The unit tables know the current units, so that a lookup of the
        // current units (the tensile strength's) keeps their names.
        for (int k = 1; k < 6; ++k) imp.Unita[std::size_t(k)].Nomi[0] = imp.NomiUnita[std::size_t(k)];
        b.programma->stato.NomiNormative[4] =
            "RFI IFS002A \"Specifica per la progettazione e l'esecuzione di cavalcavia e passerelle pedonali sulla sede "
            "ferroviaria\"";
        b.programma->stato.PrimoCapitoloRelazione = 1;
        b.programma->impostazioni.OpzioniMiscellanea.DecimaliPesiSpecifici = 4;
        p.IntestazioneKQV = {"", ""};
        p.Normativa = 3;
        // The flag reads the opposite way to its name: true switches the railway rules off, false
        // switches them on.
        p.SpecificaRFI = true;  // the railway rules do not apply
        p.NPref = 1;
        // Beams, supports and steels are numbered from 1, so slot 0 is left alone. The second
        // support stands at the beam's full length, which makes one span of 2000.
        p.LunghezzaPref[1] = 2000;
        p.NAppoggi = 2;
        p.XAppoggio[2] = 2000;
        p.NAcciaiPrec = 1;
        p.AcciaioPrec[1].Name = "Trefolo 0.6\"";
        p.AcciaioPrec[1].Fp1k = 16700;
        p.AcciaioPrec[1].SafetyFactor = 1.15;
        p.AcciaioLento.Name = "B450C";
        p.AcciaioLento.Fyk = 45000;
        p.AcciaioLento.SafetyFactor = 1.15;
        // Stresses are in N/cm², so 5500 is 55 N/mm² and 4000 is 40 N/mm². The tensile formulas in
        // the tests start from the N/mm² figures.
        p.CalcestruzzoPref.Rck = 5500;
        p.CalcestruzzoPref.Rckj = 4000;
        p.CalcestruzzoPref.SafetyFactor = 1.5;
    }

    /// The extended report up to the materials; the headings as the preview tree has them.
    std::vector<std::string> Titoli() {
        // The flavour stays on after the call, so `banco->Testo()` read afterwards is the text of
        // the same preview run. A test that also wants table rows makes a new Banco first.
        banco->doc.TestoFissoRTF = true;
        PrimiCapitoli(*banco->r);
        std::vector<std::string> t;
        for (const auto& n : banco->capitoli.Nodes) t.push_back(n.Text);
        return t;
    }
    std::string Contenuto() {
        PrimiCapitoli(*banco->r);
        return banco->Testo();
    }
    /// The materials sub-chapter alone.
    std::string Materiali() {
        // Without the introduction `s.k` keeps its starting value, so the heading numbers in this
        // text are not those of a full report. Tests that use this helper look at rows and
        // sentences only.
        StatoRelazioneEstesa s = InizioRelazioneEstesa(*banco->r);
        MaterialiEstesa(*banco->r, s);
        return banco->Testo();
    }
    static bool Ha(const std::vector<std::string>& titoli, const std::string& t) {
        return std::find(titoli.begin(), titoli.end(), t) != titoli.end();
    }
};

TEST_F(Estesa, ChapterTitleFromTheJobTitlesInCapitals) {
    // The second job title brings its own " - " in front even when the first is empty, hence "2  -
    // VIADOTTO" with two spaces: one after the chapter number and one from the separator. With
    // both empty no separator remains.
    struct Caso {
        std::string primo, secondo;
        int capitolo;
        std::string atteso;
    };
    // The last case fixes the order of two steps. Capitals come first, so ò becomes Ò and is then
    // escaped as d2; escaping first would have produced f2, the code of the small letter.
    for (const Caso& c : {Caso{"Ponte", "Campata 1", 1, "1 PONTE - CAMPATA 1 - VERIFICA ELEMENTO PRECOMPRESSO"},
                          Caso{"Ponte", "", 1, "1 PONTE - VERIFICA ELEMENTO PRECOMPRESSO"},
                          Caso{"", "", 4, "4 VERIFICA ELEMENTO PRECOMPRESSO"},
                          Caso{"", "viadotto", 2, "2  - VIADOTTO - VERIFICA ELEMENTO PRECOMPRESSO"},
                          // Project text in capitals, then made safe for the report.
                          Caso{"Ponte {A}", "sul Pò", 1, "1 PONTE \\{A\\} - SUL P\\'d2 - VERIFICA ELEMENTO PRECOMPRESSO"}}) {
        banco = std::make_unique<prova::Banco>();
        Prepara(*banco);
        banco->p().IntestazioneKQV = {c.primo, c.secondo};
        banco->programma->stato.PrimoCapitoloRelazione = c.capitolo;
        const std::vector<std::string> t = Titoli();
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t[0], c.atteso);
        // Every heading number begins with the chapter number.
        EXPECT_EQ(t[1], std::to_string(c.capitolo) + ".1 Oggetto della relazione");
        // `Parent` is an index into the same node list, and index 0 is the chapter title.
        EXPECT_EQ(banco->capitoli.Nodes[1].Parent, 0);
    }
}

TEST_F(Estesa, HeadingsOfOneBeamWithStrandsAndBars) {
    // One strand group with one mask level and one bar set bring in the two headings under 1.3.2.
    // The base project has neither.
    p->NGruppiTrefoli[1] = 1;
    p->MascheraTrefoliPref[1].NLivelliMaschera = 1;
    p->NBarreLongPref[1] = 1;
    p->BarraLongPref[1][1].Description = "correnti";
    const std::vector<std::string> atteso{
        "1 VERIFICA ELEMENTO PRECOMPRESSO",
        "1.1 Oggetto della relazione",
        "1.2 Normative, convenzioni ed ipotesi di base",
        "1.2.1 Sistema di riferimento",
        "1.2.2 Normativa",
        "1.2.3 Unità di misura",
        "1.2.4 Modello di calcolo",
        "1.2.5 Codice di calcolo",
        "1.3 Dati di calcolo",
        "1.3.1 Dati geometrici",
        "1.3.1.1 Schemi statici",
        "1.3.1.1.1 Prima fase",
        "1.3.1.1.2 Seconda fase",
        "1.3.2 Armature trave prefabbricata",
        "1.3.2.1 Armature di precompressione pretesate",
        "1.3.2.2 Armatura lenta",  // no tendons: the passive bars close up
        "1.3.3 Materiali - resistenze di calcolo",  // no cast reinforcement
        "1.3.3.1 Calcestruzzo delle travi prefabbricate",
        "1.3.3.3. Acciaio per c.a.p.",  // fixed numbers: no cast concrete, no .2
        "1.3.3.4. Acciaio per armatura lenta",
    };
    EXPECT_EQ(Titoli(), atteso);
    // The depths: the materials' parts hang under the materials heading.
    const auto& nodi = banco->capitoli.Nodes;
    // The indexes are positions in `atteso`: 18 is the prestressing steel under 16, the materials
    // heading, and 11 is "Prima fase" under 10, "Schemi statici". An entry added above them shifts
    // these numbers.
    EXPECT_EQ(nodi[18].Parent, 16);
    EXPECT_EQ(nodi[11].Parent, 10);
    // No beam titles with one beam.
    EXPECT_EQ(banco->Testo().find("{\\b\\ul trave 1}"), std::string::npos);
}

TEST_F(Estesa, CastReinforcementAndTheNumbersAfterIt) {
    // Tendons in the beam, bars in the cast part: the materials move to 1.3.4.
    p->NCaviA[1] = 1;
    // The cast part alone would not move the materials. It is the bar in it that opens 1.3.3 for
    // the cast reinforcement and pushes the materials on to 1.3.4, as the test without beams shows
    // with a cast part and no bars.
    p->NGetti = 1;
    p->NBarreLongGetto = 1;
    p->BarraLongGetto[1].Description = "soletta";
    const std::vector<std::string> t = Titoli();
    EXPECT_TRUE(Ha(t, "1.3.2.1 Armature di precompressione postese"));
    EXPECT_TRUE(Ha(t, "1.3.3 Armature getto in opera"));
    EXPECT_TRUE(Ha(t, "1.3.3.1 Armatura lenta"));
    EXPECT_TRUE(Ha(t, "1.3.4 Materiali - resistenze di calcolo"));
    EXPECT_TRUE(Ha(t, "1.3.4.2 Calcestruzzo gettato in opera"));

    // The state the later chapters number from: losses at 1.3.5, forces at 1.3.6.
    prova::Banco b2;
    Prepara(b2);
    // Copied after Prepara, so that the cast part and the tendon set above reach the second Banco;
    // the base project has neither, and `s.Getti` is expected to be true below.
    b2.CopiaDa(*banco);
    StatoRelazioneEstesa s = InizioRelazioneEstesa(*b2.r);
    IntroduzioneDatiEstesa(*b2.r, s);
    // `s.k` holds the next free number at the third level. The introduction used 1.3.1 to 1.3.3
    // and leaves 4; the materials take 4 and leave 5 for the next chapter.
    EXPECT_EQ(s.k, 4);
    MaterialiEstesa(*b2.r, s);
    EXPECT_EQ(s.N, "1");
    EXPECT_EQ(s.k, 5);
    EXPECT_TRUE(s.Travi);
    EXPECT_TRUE(s.Getti);
    // The strength is handed on as already formatted text, 0.83 · 5500 = "4565.00", so later
    // chapters quote the very figure printed here.
    EXPECT_EQ(s.Resistenze.TestoFck, F(0.83 * 5500, 2));
}

TEST_F(Estesa, WithoutBeamsTheSchemesHeadingOnlyAndArmatureAtTwo) {
    p->NPref = 0;
    p->NGetti = 1;
    p->NCaviB = 1;
    p->NAppoggi = 3;
    p->XAppoggio[2] = 800;
    p->XAppoggio[3] = 2000;
    p->NomeAppoggio[2] = "Pila {A}";
    const std::vector<std::string> t = Titoli();
    const auto da = std::find(t.begin(), t.end(), "1.3.1.1 Schemi statici");
    // The iterator is used as a base for the headings that follow, so the checks below also prove
    // that nothing stands between them: with no beams the two phase headings vanish and the
    // reinforcement comes straight after the schemes.
    ASSERT_NE(da, t.end());
    EXPECT_EQ(da[1], "1.3.2 Armature");
    EXPECT_EQ(da[2], "1.3.2.1 Cavi di precompressione postesi");
    EXPECT_EQ(da[3], "1.3.3 Materiali - resistenze di calcolo");
    EXPECT_EQ(da[4], "1.3.3.2 Calcestruzzo gettato in opera");
    EXPECT_FALSE(Ha(t, "1.3.1.1.1 Prima fase"));
    EXPECT_FALSE(Ha(t, "1.3.3.1 Calcestruzzo delle travi prefabbricate"));
    const std::string& r = banco->Testo();
    EXPECT_EQ(r.find("PRIMA FASE"), std::string::npos);

    // The supports table: row number, label (or "asse" and the number), X, span.
    banco = std::make_unique<prova::Banco>();
    Prepara(*banco);
    banco->p().NPref = 0;
    banco->p().NAppoggi = 3;
    banco->p().XAppoggio[2] = 800;
    banco->p().XAppoggio[3] = 2000;
    banco->p().NomeAppoggio[2] = "Pila {A}";
    const auto righe = Righe(Contenuto());
    const auto inizio = std::find(righe.begin(), righe.end(), RigaCelle{"appoggio", "descrizione", "X", "luce campata"});
    ASSERT_NE(inizio, righe.end());
    // Makes sure three rows follow the header before they are read by offset.
    ASSERT_LT(inizio + 3, righe.end());
    EXPECT_EQ(inizio[1], (RigaCelle{"1", "asse 1", "0.00", ""}));
    EXPECT_EQ(inizio[2], (RigaCelle{"2", "Pila \\{A\\}", "800.00", "800.00"}));
    // The span is the distance from the support before: 2000 - 800 = 1200. The first support has
    // none before it and leaves the cell empty.
    EXPECT_EQ(inizio[3], (RigaCelle{"3", "asse 3", "2000.00", "1200.00"}));
}

TEST_F(Estesa, CodeListPerDesignCode) {
    const std::string testa = "Sono rispettate le seguenti normative: \\par\r\n\\par\r\n";
    const std::string legge =
        " - Legge 05/11/1971 n. 1086: {\\i Norme per la disciplina delle opere di conglomerato cementizio armato, "
        "normale e precompresso ed a struttura metallica.}\\par\r\n";
    struct Caso {
        int normativa;
        bool rfi;
        std::string righe;
    };
    const std::string rfi =
        " - RFI IFS002A {\\i  \"Specifica per la progettazione e l'esecuzione di cavalcavia e passerelle pedonali "
        "sulla sede ferroviaria\"}\\par\r\n";
    // The 1971 law opens the list for both decrees but not for the Eurocode, and code 0 gives an
    // empty list. The railway specification, when it applies, comes last.
    for (const Caso& c :
         {Caso{1, false, legge + " - D.M. 14/01/2008: {\\i Norme tecniche per le costruzioni - NTC 2008}\\par\r\n"},
          Caso{3, true,
               legge + " - D.M. 17/01/2018: {\\i Norme tecniche per le costruzioni - NTC 2018}\\par\r\n" + rfi},
          Caso{2, false,
               " - Eurocodice 2\\par\r\n{\\i Progettazione delle strutture di calcestruzzo}\\par\r\n"
               "{\\i Parte 1-1: Regole generali e regole per gli edifici}\\par\r\n"},
          Caso{0, false, ""}}) {
        banco = std::make_unique<prova::Banco>();
        Prepara(*banco);
        banco->p().Normativa = c.normativa;
        banco->p().SpecificaRFI = !c.rfi;
        const std::string t = Contenuto();
        const std::size_t i = t.find(testa);
        ASSERT_NE(i, std::string::npos);
        // The list runs from the end of `testa` to the next paragraph group. Comparing the whole
        // stretch makes a surplus line fail as well as a missing one.
        const std::size_t fine = t.find("{\\pard", i);
        EXPECT_EQ(t.substr(i + testa.size(), fine - i - testa.size()), c.righe) << c.normativa;
    }
}

TEST_F(Estesa, UnitsTableAndTheProgramsProcedures) {
    const std::string t = Contenuto();
    const auto righe = Righe(t);
    const auto unita = std::find(righe.begin(), righe.end(), RigaCelle{"lunghezza", " [cm]"});
    ASSERT_NE(unita, righe.end());
    // The row before the first unit is read by a negative offset, which works because the iterator
    // is random access.
    EXPECT_EQ(unita[-1], (RigaCelle{"", ""}));  // the plain writer's empty header row
    EXPECT_EQ(unita[1], (RigaCelle{"forza", " [N]"}));
    EXPECT_EQ(unita[2], (RigaCelle{"angolo", " [rad]"}));
    const std::string atteso =
        "Procedura di calcolo tensionale per flessione: KESTROrett vers. KOLV/3.0 09/11 - VUX\\par\r\n"
        "Procedura di calcolo a rottura per flessione: DoziZov ed. KOLV/1.0 05/10 - VUX\\par\r\n"
        "Procedura di calcolo a rottura per taglio:    RevIzez ed. KOLV/1.0 06/10 - VUX\\par\r\n"
        "Modello iperstatico: GOLP ed. KOLV/1.0 04/10 - VUX\\par\r\n";
    EXPECT_NE(t.find(atteso), std::string::npos);
    EXPECT_NE(t.find(W("automatico KOLV ed. 9.4 - 02/2019 sviluppato da VUX - software per l'ingegneria strutturale\\par")),
              std::string::npos);
    EXPECT_NE(t.find(" ( = 25.4 [mm] ).\\par\r\n"), std::string::npos);
}

TEST_F(Estesa, PhaseOneSchemesWithBreaksLiftingAndTransport) {
    p->NPref = 2;
    p->LunghezzaPref[2] = 1500;
    p->NomePref[1] = "T1";
    p->NomePref[2] = "2a trave";
    SchemaFase1Trave& s = p->SchemaFase1[1];
    s.Props = 3;
    // With d0 = 10, d1 = 300, d2 = 400, d4 = 250 and d5 = 20, the left props stand at 10 + 300 =
    // 310 and 310 + 400 = 710. The right one is measured back from the far end: 2000 - 20 - 250 =
    // 1730.
    s.Lengths = {0, 10, 300, 400, 0, 250, 20};  // d0..d5 at 1..6
    s.Springs = {0, 1000, 2000, 3000};
    p->SchemaSollevamento.Check[1] = true;
    p->SchemaSollevamento.LeftOverhang[1] = 50;
    p->SchemaSollevamento.RightOverhang[1] = 60;
    p->SchemaTrasporto.Check[1] = true;
    p->SchemaTrasporto.Lengths[1] = {0, 1, 2, 3, 4};
    p->SchemaTrasporto.Check[2] = true;
    p->ScelteStampa.Voci[1] = true;
    p->ScelteStampa.Voci[2] = false;  // transport not chosen: no transport lines
    const std::string t = Contenuto();
    const std::string stile5 = banco->doc.StileTitoloRTF(5);
    // One unbroken text fixes the order too. The props come as spring 1, spring 3, spring 2, so
    // not sorted by position, and the second beam's title follows the lifting lines directly,
    // which leaves no room for transport lines.
    const std::string trave1 =
        "\\par\r\n{" + stile5 + "T1}\\par\r\n" + "In opera al momento del getto di 2a fase:\\par\r\n" +
        "Sbalzo sinistro = 10.00\\par\r\n" +
        "rompitratta: x = " + F(10 + 300, 2) + "\r\n  K = 1000.000\\par\r\n" +
        "rompitratta: x = " + F(2000 - 20 - 250, 2) + "\r\n  K = 3000.000\\par\r\n" +
        "rompitratta: x = " + F(10 + 300 + 400, 2) + "\r\n  K = 2000.000\\par\r\n" +
        "Sbalzo destro = 20.00\\par\r\n" + "\\par\r\n" + "In fase di sollevamento:\\par\r\n" +
        "Sbalzo sinistro = 50.00\\par\r\n" + "Sbalzo destro = 60.00\\par\r\n" +
        // A name that begins with a digit is kept apart from the style's last control word.
        "\\par\r\n{" + stile5 + " 2a trave}\\par\r\n";
    EXPECT_NE(t.find(trave1), std::string::npos);
    EXPECT_EQ(t.find("In fase di trasporto"), std::string::npos);
    // With two beams the heading is in the plural; with one it reads "Armature trave
    // prefabbricata".
    EXPECT_NE(t.find("Armature travi prefabbricate"), std::string::npos);

    // With transport chosen, its four lengths follow.
    banco = std::make_unique<prova::Banco>();
    Prepara(*banco);
    banco->p().SchemaTrasporto.Check[1] = true;
    banco->p().SchemaTrasporto.Lengths[1] = {0, 1, 2, 3, 4};
    banco->p().ScelteStampa.Voci[2] = true;
    EXPECT_NE(Contenuto().find("\\par\r\nIn fase di trasporto:\\par\r\nSbalzo anteriore = 1.00\\par\r\n"
                               "centro ralla - appoggio anteriore = 2.00\\par\r\n"
                               "centro ralla - appoggio posteriore = 3.00\\par\r\nSbalzo posteriore = 4.00\\par\r\n"),
              std::string::npos);
}

// ---- Materials

TEST_F(Estesa, PrecastConcreteStrengthsWithTheirFormulas) {
    p->CalcestruzzoPref.ClassName = "C45/55";
    p->CalcestruzzoPref.ShrinkageBeforeCutting = 12.5;
    p->CalcestruzzoPref.ShrinkageToCast = 30;
    const std::string t = Materiali();
    // The cylinder strength is 0.83 of the cube strength, and the design strength is 0.85 times
    // that over the safety factor: 0.85 · 4565 / 1.5 = 2586.83. The literal figures below tie
    // these formulas and the rounding of F to known numbers.
    const double fck = 0.83 * 5500, fckj = 0.83 * 4000;
    const double fcd = 0.85 * 0.83 * 5500 / 1.5, fcdj = 0.85 * 0.83 * 4000 / 1.5;
    EXPECT_EQ(F(fck, 2), "4565.00");
    EXPECT_EQ(F(fcd, 2), "2586.83");
    const std::string u = W("N/cm²");
    EXPECT_EQ(RigheCon(t, "a tempo infinito")[0],
              (RigaCelle{"a tempo infinito", " f{\\sub ck}", W("= 0.83·R{\\sub ck}"), W("= 0.83·5500.00 = 4565.00"), u}));
    EXPECT_EQ(RigheCon(t, "al taglio dei trefoli")[0],
              (RigaCelle{"al taglio dei trefoli", " f{\\sub ckj}", W("= 0.83·R{\\sub ckj}"),
                    W("= 0.83·4000.00 = ") + F(fckj, 2), u}));
    const std::string acc = suite::SimboliRTF("a", "cc"), gc = suite::SimboliRTF("g", "c");
    EXPECT_EQ(RigheCon(t, "a tempo infinito")[1],
              (RigaCelle{"a tempo infinito", " f{\\sub cd}", W("= " + acc + "·f{\\sub ck}/" + gc),
                    W("= 0.85·4565.00/1.5 = ") + F(fcd, 2), u}));
    EXPECT_EQ(RigheCon(t, "al taglio dei trefoli")[1][3], W("= 0.85·") + F(fckj, 2) + "/1.5 = " + F(fcdj, 2));
    EXPECT_NE(t.find("\\tab\\tab  f{\\sub cd} = 2586.83 " + u + "\\par\r\n\\par\r\n"), std::string::npos);
    // The data list: the third shrinkage share is what the other two leave.
    EXPECT_EQ(RigheCon(t, "Calcestruzzo")[0], (RigaCelle{"Calcestruzzo", "C45/55"}));
    EXPECT_EQ(RigheCon(t, W("  % ritiro da getto soletta a t=inf."))[0][1], "57.5%");
    EXPECT_EQ(RigheCon(t, W("coefficiente sicurezza verifiche a rottura"))[0][1], "1.500");
    // NTC: the flexural tensile strength is fctm / 1.2, fctm of the Eurocode's law.
    const double fctm = 0.3 * std::pow(0.83 * 55, 2.0 / 3.0) * 100;
    EXPECT_EQ(RigheCon(t, "a tempo infinito")[2][3], "= " + F(fctm, 2) + "/1.2 = " + F(fctm / 1.2, 2));
    EXPECT_NE(t.find("Resistenza di calcolo a trazione per flessione (formazione delle fessure) :}"), std::string::npos);
    // After losses: 0.6 and 0.45 fck with their notes.
    const auto limiti = RigheCon(t, suite::SimboliRTF("s", "c"));
    ASSERT_EQ(limiti.size(), 2u);
    EXPECT_EQ(limiti[0], (RigaCelle{suite::SimboliRTF("s", "c"), W("< 0.6·f{\\sub ck}"), "= " + F(0.6 * fck, 2), u,
                               "(per comb. caratteristica rara)"}));
    EXPECT_EQ(limiti[1][2], "= " + F(0.45 * fck, 2));
}

TEST_F(Estesa, EurocodeTensileTablePrintsFctmTwiceAndUsesTheLimitFactors) {
    p->Normativa = 2;
    // Slot 0 is unused. Read back below: the first factor, 0.55, and the second, 0.4, limit the
    // concrete after losses, the third, 0.65, the concrete at cutting, and the fifth, 0.75, the
    // steel in service. They differ from the decree's 0.6 and 0.45, so a fixed value would show.
    p->CoeffLimitiTensione = {0, 0.55, 0.4, 0.65, 0.8, 0.75};
    const std::string t = Materiali();
    const double fctm = 0.3 * std::pow(0.83 * 55, 2.0 / 3.0) * 100;
    const double fctmj = 0.3 * std::pow(0.83 * 40, 2.0 / 3.0) * 100;
    // Under the Eurocode the effective tensile strength is fctm itself, without the division by
    // 1.2, so the formula cell and its result show the same number.
    EXPECT_EQ(RigheCon(t, "a tempo infinito")[2],
              (RigaCelle{"a tempo infinito", " f{\\sub ct,eff}", "= f{\\sub ctm}", "= " + F(fctm, 2) + " = " + F(fctm, 2),
                    W("N/cm²")}));
    EXPECT_EQ(RigheCon(t, "al taglio dei trefoli")[2][3], "= " + F(fctmj, 2) + " = " + F(fctmj, 2));
    EXPECT_NE(t.find("Tensione di trazione massima -7.1(2)- :}"), std::string::npos);
    const auto taglio = RigheCon(t, suite::SimboliRTF("s", "cj"));
    ASSERT_EQ(taglio.size(), 1u);
    EXPECT_EQ(taglio[0][1], W("< 0.65·f{\\sub ckj}"));
    EXPECT_EQ(taglio[0][2], "= " + F(0.65 * 0.83 * 4000, 2));
    const auto dopo = RigheCon(t, suite::SimboliRTF("s", "c"));
    ASSERT_EQ(dopo.size(), 2u);
    EXPECT_EQ(dopo[0][1], W("< 0.55·f{\\sub ck}"));
    EXPECT_EQ(dopo[1][2], "= " + F(0.4 * 0.83 * 5500, 2));
    // The prestressing steel in service: the fifth factor times fp(1)k.
    const auto servizio = RigheCon(t, suite::SimboliRTF("s", "sp"));
    ASSERT_EQ(servizio.size(), 1u);
    EXPECT_EQ(servizio[0], (RigaCelle{suite::SimboliRTF("s", "sp"), W("<= 0.75·f{\\sub p(1)k}"), F(0.75 * 16700, 2), W("N/cm²")}));
    EXPECT_NE(t.find("(UNI EN - Eurocode- 7.2):\\par"), std::string::npos);
    EXPECT_NE(t.find("In base al punto 5.10.2.1 UNI EN - Eurocode "), std::string::npos);
    EXPECT_EQ(RigheCon(t, suite::SimboliRTF("s", "p,max"))[0][1], W("= 0.80·f{\\sub pk}"));
}

TEST_F(Estesa, StrandCuttingLimitsUnderNtc2018FollowStrandsAndTendons) {
    struct Caso {
        int gruppi, caviA, caviB;
        std::vector<std::string> limiti;
    };
    // Strands bring the 0.70 row and tendons of either kind the 0.60 row. Two strand groups still
    // give one row, and with both systems the tendon limit comes first.
    for (const Caso& c : {Caso{2, 0, 0, {"0.70"}}, Caso{0, 1, 0, {"0.60"}}, Caso{0, 0, 1, {"0.60"}},
                          Caso{1, 1, 0, {"0.60", "0.70"}}, Caso{0, 0, 0, {}}}) {
        banco = std::make_unique<prova::Banco>();
        Prepara(*banco);
        ProgettoKOLV& q = banco->p();
        q.NGruppiTrefoli[1] = c.gruppi;
        q.NCaviA[1] = c.caviA;
        q.NCaviB = c.caviB;
        const std::string t = Materiali();
        const auto righe = RigheCon(t, suite::SimboliRTF("s", "cj"));
        ASSERT_EQ(righe.size(), c.limiti.size());
        for (std::size_t i = 0; i < righe.size(); ++i) {
            // The factor is taken from the expected text, so label and figure cannot drift apart:
            // 0.70 · 3320 = 2324.00 and 0.60 · 3320 = 1992.00.
            const double f = std::stod(c.limiti[i]);
            EXPECT_EQ(righe[i], (RigaCelle{suite::SimboliRTF("s", "cj"), W("< " + c.limiti[i] + "·f{\\sub ckj}"),
                                      "= " + F(f * 0.83 * 4000, 2), W("N/cm²")}));
        }
        // Without a row the table is left out, caption and all.
        EXPECT_EQ(t.find("al taglio dei trefoli :}") != std::string::npos, !c.limiti.empty());
    }
}

TEST_F(Estesa, CastConcreteAndItsRailwayLimits) {
    p->NGetti = 1;
    p->CalcestruzzoGetto.ClassName = "C30/37";
    p->CalcestruzzoGetto.Rck = 3700;
    p->CalcestruzzoGetto.SafetyFactor = 1.5;
    p->CalcestruzzoGetto.E = 330000;
    p->CalcestruzzoPref.E = 360000;
    p->SpecificaRFI = false;  // the railway rules apply
    // Stands in for the section's stress limits, so no solved section is needed. It checks the
    // arguments it receives and answers by row, 25 for row 1 and 15 otherwise; finding 25.00 and
    // 15.00 in the right blocks below proves that it was called and that the two rows were not
    // swapped.
    banco->r->TensioniSezione = [](int tipo, int tempo, int riga, int, double x, bool) {
        EXPECT_EQ(tipo, 4);
        EXPECT_EQ(tempo, 6);
        EXPECT_EQ(x, 1.0);
        return LimitiTensione{riga == 1 ? 25.0 : 15.0, -1e30};
    };
    const std::string t = Materiali();
    const std::string u = W("N/cm²");
    // The ratio is cast over precast modulus: 330000 / 360000 = 0.917.
    EXPECT_EQ(RigheCon(t, W("coeff. di omogeneizzazione con cls travi"))[0][1], F(330000.0 / 360000.0, 3));
    EXPECT_EQ(RigheCon(t, W("resistenza caratteristica") + " R{\\sub ck,cub}")[0][1], "3700.00");
    // The cast tables come after the precast ones: the fourth "a tempo infinito" row.
    const auto getto = RigheCon(t, "a tempo infinito");
    // Three rows per concrete, characteristic, design and tensile, the precast ones first. The
    // cast rows therefore start at index 3: 0.83 · 3700 = 3071.00, then 0.85 · 3071 / 1.5 =
    // 1740.23.
    ASSERT_EQ(getto.size(), 6u);
    EXPECT_EQ(getto[3][3], W("= 0.83·3700.00 = ") + F(0.83 * 3700, 2));
    EXPECT_EQ(getto[4][3], W("= 0.85·") + F(0.83 * 3700, 2) + "/1.5 = " + F(0.85 * 0.83 * 3700 / 1.5, 2));
    // In the cast part this summary line ends right after the number, while the precast one
    // carries the unit.
    EXPECT_NE(t.find("\\tab\\tab  f{\\sub cd} = " + F(0.85 * 0.83 * 3700 / 1.5, 2) + "\\par"), std::string::npos);
    const std::string stile6 = banco->doc.StileTitoloRTF(6);
    const std::string blocco = "{" + stile6 + "Limitazioni Specifica IFS002A-2.2.1}\\par\r\n";
    // One block for each concrete, under the same title, so the two checks below tell them apart
    // by the sentence that follows it.
    EXPECT_EQ(Conta(t, blocco), 2u);
    EXPECT_NE(t.find(blocco + "Massima tensione di trazione ai lembi prefabbricato (ove precompresso) = 25.00 " + u +
                     "\\par\r\nMassima tensione principale di trazione all'asse baricentrico = " +
                     F(0.045 * 0.83 * 5500, 2) + " " + u + "\\par\r\n"),
              std::string::npos);
    EXPECT_NE(t.find(blocco + "Massima tensione di trazione ai lembi getto in opera (ove precompresso) = 15.00 " + u +
                     "\\par\r\nMassima tensione principale di trazione all'asse baricentrico = " +
                     F(0.045 * 0.83 * 3700, 2) + " " + u + "\\par\r\n"),
              std::string::npos);
}

TEST_F(Estesa, FourPrestressingSteelsUnderOneHeading) {
    p->NAcciaiPrec = 4;
    for (int i = 1; i <= 4; ++i) {
        p->AcciaioPrec[std::size_t(i)].Name = "A" + std::to_string(i);
        p->AcciaioPrec[std::size_t(i)].Fp1k = 16000 + 100 * i;
        p->AcciaioPrec[std::size_t(i)].SafetyFactor = 1.15;
        p->AcciaioPrec[std::size_t(i)].RelaxationBeforeCutting = 20;
        p->AcciaioPrec[std::size_t(i)].RelaxationToCast = 12.25;
    }
    banco->doc.TestoFissoRTF = true;
    StatoRelazioneEstesa s = InizioRelazioneEstesa(*banco->r);
    // The introduction is not run here, so the number it would leave is set by hand, and the
    // chapter and its 1.3 sub-chapter are opened by hand above the materials.
    s.k = 3;
    banco->r->TitoloCapitolo("1 ", "x");
    banco->r->TitoloSottocapitolo("1.3 ", "y", 1);
    MaterialiEstesa(*banco->r, s);
    int intestazioni = 0;
    for (const auto& n : banco->capitoli.Nodes) intestazioni += n.Text == "1.3.3.3. Acciaio per c.a.p.";
    EXPECT_EQ(intestazioni, 1);
    const std::string& t = banco->Testo();
    // The closing " :}" belongs to the caption, so only each steel's title is counted and not
    // other mentions of its name.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Conta(t, "Acciaio A" + std::to_string(i) + " :}"), 1u) << i;
    EXPECT_EQ(Conta(t, "67.75%"), 4u);  // the third relaxation share

    // In the word-processor flavour: fptk = 1.1 fp(1)k at tensioning, fptd = fp(1)k / gamma.
    banco = std::make_unique<prova::Banco>();
    Prepara(*banco);
    const std::string w = Materiali();
    // 1.1 · 16700 = 18370, so the two tensioning limits are 0.8 · 18370 = 14696 and 0.9 · 16700 =
    // 15030. The row in service takes 0.8 of 16700, not of 18370, which gives 13360.
    const double fptk = 1.1 * 16700;
    const auto tesatura = RigheCon(w, suite::SimboliRTF("s", "spi"));
    ASSERT_EQ(tesatura.size(), 2u);
    EXPECT_EQ(tesatura[0][2], W("= 0.80·") + F(fptk, 2) + "=" + F(0.8 * fptk, 2));
    EXPECT_EQ(tesatura[1], (RigaCelle{suite::SimboliRTF("s", "spi"), W("<= 0.90·f{\\sub p(1)k}"),
                                 W("= 0.90·16700.00=") + F(0.9 * 16700, 2), W("N/cm²")}));
    EXPECT_EQ(RigheCon(w, suite::SimboliRTF("s", "sp"))[0][2], F(0.8 * 16700, 2));
    EXPECT_NE(w.find("(DM 17/01/2018- 4.1.8.1.2 e 4.1.2.2.5.2):\\par"), std::string::npos);
    EXPECT_EQ(RigheCon(w, " f{\\sub ptd}")[0][2], "= 16700.00/1.15 = " + F(16700 / 1.15, 2));
    EXPECT_EQ(RigheCon(w, " f{\\sub yd}")[0][2], "= 45000.00/1.15 = " + F(45000 / 1.15, 2));
    EXPECT_EQ(RigheCon(w, suite::SimboliRTF("s", "s"))[0][2], W("= 0.80·45000.00 = ") + F(0.8 * 45000, 2));
    EXPECT_NE(w.find("La tensione massima consentita (4.1.2.2.5.2 DM 17/01/2018) nella combinazione rara"),
              std::string::npos);
}

TEST_F(Estesa, WithoutADesignCodeTheCodeTablesAreLeftOut) {
    p->Normativa = 0;
    // Cast part and strands are present on purpose: the tables below are then missing because of
    // the code and not for want of data.
    p->NGetti = 1;
    p->NGruppiTrefoli[1] = 1;
    const std::string t = Materiali();
    for (const std::string& simbolo : {suite::SimboliRTF("s", "cj"), suite::SimboliRTF("s", "c"),
                                       suite::SimboliRTF("s", "spi"), suite::SimboliRTF("s", "p,max"),
                                       suite::SimboliRTF("s", "sp")})
        EXPECT_TRUE(RigheCon(t, simbolo).empty()) << simbolo;
    EXPECT_EQ(t.find("Tensione di trazione massima"), std::string::npos);
    EXPECT_EQ(t.find("formazione delle fessure"), std::string::npos);
    EXPECT_EQ(t.find("a cadute avvenute"), std::string::npos);
    // Code 0 still prints its name from the list, with a question mark where the Eurocode text has
    // its clause number.
    EXPECT_NE(t.find("In base al punto ?DM 09/01/1996 la tensione"), std::string::npos);
    // The strengths and the reinforcement's own limits stay.
    EXPECT_EQ(RigheCon(t, "a tempo infinito").size(), 4u);
    EXPECT_EQ(RigheCon(t, suite::SimboliRTF("s", "s")).size(), 1u);
}

TEST(RelazioneEstesaFile, TheChosenWriterWritesTheWholeFile) {
    suite::test::CartellaProva cartella;
    suite::test::RegistroMessaggi messaggi;
    prova::Banco b;
    b.p().NPref = 1;
    b.p().LunghezzaPref[1] = 1000;
    b.p().NAppoggi = 2;
    b.p().XAppoggio[2] = 1000;
    // RelazioneScelta picks the writer from the print choices; with the concise report off, the
    // extended chapters are expected in the file.
    b.p().ScelteStampa.Sintetica = false;
    b.p().ScelteStampa.Voci[18] = true;
    prova::PreparaTraveSoletta(b, true, false);
    const std::string nome = cartella.File("estesa.rtf");
    suite::ReportChapters capitoli;
    ASSERT_TRUE(RelazioneScelta(nome, *b.programma, *b.calcolo, capitoli));
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    // Read as raw bytes, so the line ends compare exactly.
    const std::string t = suite::test::LeggiByte(nome);
    // Searching backwards from position 0 can match only at the start of the text, so this is a
    // test of the file's first bytes.
    EXPECT_EQ(t.rfind("{\\rtf1\\ansi\r\n", 0), 0u);
    EXPECT_NE(t.find("VERIFICA ELEMENTO PRECOMPRESSO\\par}\r\n\\par\r\n"), std::string::npos);
    EXPECT_NE(t.find("Acciaio per armatura lenta\\par}"), std::string::npos);
    // The last six characters are two closing braces, each with its line end. They show that the
    // writer reached the end and closed the outermost group.
    EXPECT_EQ(t.substr(t.size() - 6), "}\r\n}\r\n");
    EXPECT_TRUE(capitoli.Nodes.empty());  // not the preview
}

}  // namespace
}  // namespace kolv
