// The frame of the section check's report: the flavour chosen by the file
// name, the header and closing lines, the failure path, the headings with the
// chapter tree, the derived booleans, the buffers and the pictures drawn into
// bitmaps. Documents are read back by unrtf where their text matters.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "../../foundation/FakeGraphDevices.h"
#include "../../foundation/Supporto.h"
#include "../../support/SenzaDescrittori.h"
#include "../core/SupportoDORVAN.h"
#include "SupportoRelazione.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/output/MisureRelazione.h"
#include "dorvan/output/RelazioneDQY.h"
#include "foundation/CodePage.h"
#include "foundation/GeneralProc.h"
#include "foundation/TxtFls.h"

namespace dorvan {
namespace {

namespace fs = std::filesystem;
using suite::test::CartellaTemporanea;
using suite::test::LeggiFile;
using suite::test::MessaggiRegistrati;

/// The plain text unrtf reads from a file, one entry a non-empty line.
std::vector<std::string> RigheUnrtf(const std::string& file) {
    const std::string out = test::Unrtf(file);
    std::vector<std::string> righe;
    std::size_t i = 0;
    while (i < out.size()) {
        std::size_t fine = out.find('\n', i);
        // A last line with no newline ends at the end of the text. `i` then becomes size + 1,
        // which stops the loop.
        if (fine == std::string::npos) fine = out.size();
        std::string riga = out.substr(i, fine - i);
        while (!riga.empty() && (riga.back() == ' ' || riga.back() == '\r')) riga.pop_back();
        // Trailing blanks are stripped first, so a line of spaces counts as empty and is dropped.
        // Leading spaces stay and would make a comparison fail. The lines unrtf marks with "###"
        // are its own remarks, not document text.
        if (!riga.empty() && !riga.starts_with("###")) righe.push_back(riga);
        i = fine + 1;
    }
    return righe;
}

// Compares whole lines, not parts of them. A negative check therefore says that no line equals the
// text, not that the text is absent from the document.
bool Contiene(const std::vector<std::string>& righe, const std::string& testo) {
    return std::find(righe.begin(), righe.end(), testo) != righe.end();
}

// Each test gets a fresh program, empty results and an empty chapter tree. The tests use bare file
// names, and some of them clear or count the current directory, so they rely on it holding nothing
// but their own output.
class RelazioneDQYTest : public ::testing::Test {
protected:
    void SetUp() override {
        programma = test::ProgrammaDiFabbrica();
        // The braces are RTF syntax, so this name comes out whole only if the header escapes it.
        suite::Impostazioni().NomeSocieta = "Studio {Bianchi}";
        suite::Impostazioni().TitoloApplicazione = "DORVAN 6";
        // `InizioAtteso` repeats this 2 as a literal in its variant. Changing one without the
        // other breaks the comparison of the document's start.
        programma->preferenze.LivelloParagrafi = 2;
        programma->preferenze.FontRelazione() = {"Times New Roman", 0, 11, 0};
        // The report reaches the tree through this pointer, so a test can fill `capitoli`
        // beforehand and inspect it afterwards.
        ambiente.Capitoli = &capitoli;
    }
    // The settings are shared by the whole process. Without this reset, the company name and title
    // would leak into later tests.
    void TearDown() override { suite::test::AzzeraImpostazioni(); }

    /// The document header and body line the writer must produce, built by
    /// the RTF writer itself with dorvan's variant.
    std::string InizioAtteso(bool bozza) const {
        suite::VarianteRTF variante{"0091Unità di misura :", 9, 2};
        suite::DocumentoRTF doc(variante);
        doc.TestoFissoRTF = bozza;
        doc.NumeriTitoliNelTesto = bozza;
        doc.IntestazioneRTF("Studio {Bianchi}", "DORVAN 6", 0, suite::Impostazioni().UnitaNonUsate,
                            {"Times New Roman", 11, 0});
        // Opens the group that holds the whole body and leaves it open, since the result is
        // compared as a prefix of the finished file.
        doc.Riga("{" + (bozza ? doc.StileTestoFissoRTF : doc.StileTestoRTF));
        return doc.Testo();
    }

    /// A whole report whose body is written by `corpo` through the frame.
    std::string Documento(const std::string& nome, bool bozza, const std::function<void(RelazioneDQY&)>& corpo) {
        {
            // The inner scope makes the writer finish and go away before the file is read back. If
            // `corpo` throws, `Conferma` is never reached.
            suite::ScritturaTesto file(nome);
            // The heading level is read from the preferences on each call, so a test can change it
            // between two documents.
            suite::DocumentoRTF doc(file, suite::VarianteRTF{"0091Unità di misura :", 9, programma->preferenze.LivelloParagrafi});
            // The flavour comes from `bozza` here, not from the file name as in
            // `ScriviRelazioneDQY`. A test that wants the preview has to pass both consistently.
            doc.TestoFissoRTF = bozza;
            doc.IntestazioneRTF("", "DORVAN 6", 0, 0, {"Arial", 10, 0});
            doc.Riga("{" + (bozza ? doc.StileTestoFissoRTF : doc.StileTestoRTF));
            RelazioneDQY r(doc, file, *programma, risultati, ambiente);
            corpo(r);
            // The first brace closes the body group opened above, the second the document group
            // opened by the header.
            doc.Riga("}");
            doc.Riga("}");
            // The text still held by the document must reach the file before the file is
            // confirmed, or the end of the report would be lost.
            doc.Svuota();
            file.Conferma();
        }
        return LeggiFile(nome);
    }

    CartellaTemporanea cartella;
    std::unique_ptr<ProgrammaDORVAN> programma;
    RisultatiDORVAN risultati;
    // Declared before `ambiente`, which points to it, so it is destroyed after it.
    suite::ReportChapters capitoli;
    AmbienteRelazioneDQY ambiente;
};

TEST_F(RelazioneDQYTest, ThePreviewNameAloneSelectsTheFixedPitchFlavourAndItsTree) {
    struct Caso {
        const char* nome;
        bool bozza;
    };
    // The whole name has to match, whatever its case. A folder in front or a further extension
    // behind makes it an ordinary report.
    const Caso casi[] = {{"rel1dqy.rtf", true},      {"REL1DQY.RTF", true},   {"Rel1Dqy.Rtf", true},
                         {"out/REL1DQY.RTF", false}, {"REL2DQY.RTF", false},  {"REL1DQY.RTF.bak", false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Names are matched without case, as the original system's were.
        for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
        // The clean-up above removed this folder too, and the "out/REL1DQY.RTF" case needs it on
        // every pass.
        fs::create_directory("out");
        capitoli.Clear();
        // A marker node: if it is still first after the call, the tree was left alone. The check
        // below also accepts a tree that was emptied and not refilled as rebuilt.
        capitoli.Add(-1, "vecchio");
        ASSERT_TRUE(ScriviRelazioneDQY(c.nome, *programma, risultati, ambiente));
        EXPECT_TRUE(suite::Condivisi().EsitoOK);
        EXPECT_TRUE(suite::Condivisi().GestoriAttivi);
        const std::string testo = LeggiFile(c.nome);
        EXPECT_TRUE(testo.starts_with(InizioAtteso(c.bozza)));
        // The two braces close the body group and the document, each on its own line.
        EXPECT_TRUE(testo.ends_with("\\par \\par \r\n}\r\n}\r\n"));
        // Only the preview report rebuilds the tree.
        EXPECT_EQ(!capitoli.Nodes.empty() && capitoli.Nodes[0].Text == "vecchio", !c.bozza);
    }
}

TEST_F(RelazioneDQYTest, AnyHeadingLevelOffsetWritesTheReport) {
    // The values go below zero and far above any usual heading level. The test asks that the
    // report is written and its headings stay readable, not which style they get.
    for (int livello : {-3, 0, 6, 7, 100}) {
        SCOPED_TRACE(livello);
        programma->preferenze.LivelloParagrafi = livello;
        EXPECT_TRUE(ScriviRelazioneDQY("livello.rtf", *programma, risultati, ambiente));
        // This overwrites the report just written, so unrtf reads the two headings below and not
        // the empty check.
        const std::string testo = Documento("livello.rtf", false, [](RelazioneDQY& r) {
            r.TitoloCapitolo("1 ", "Capitolo");
            r.TitoloSottocapitolo("1.1 ", "Paragrafo", 6);
        });
        const std::string u = test::Unrtf("livello.rtf");
        EXPECT_NE(u.find("Capitolo"), std::string::npos);
        EXPECT_NE(u.find("Paragrafo"), std::string::npos);
    }
}

TEST_F(RelazioneDQYTest, AnEmptyCheckGivesAValidDocument) {
    ASSERT_TRUE(ScriviRelazioneDQY("vuota.rtf", *programma, risultati, ambiente));
    const std::string testo = LeggiFile("vuota.rtf");
    // `minimo` keeps the lowest depth reached after a closing brace. In "{a{b}}" the depth goes 1,
    // 2, 1, 0, so both end at 0; a stray closing brace would take `minimo` to -1.
    int profondita = 0, minimo = 1;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        // Skips the character after a backslash, so \{ and \} are not counted as groups. An
        // escaped backslash is consumed as a pair, and a brace after it still counts. Skipping the
        // first letter of a control word does no harm.
        if (testo[i] == '\\') {
            ++i;
            continue;
        }
        if (testo[i] == '{') ++profondita;
        if (testo[i] != '}') continue;
        minimo = std::min(minimo, --profondita);
        if (profondita == 0) {
            // The file ends with a brace, a carriage return and a newline, so the last brace is at
            // size - 3. Depth 0 any earlier would mean text outside the document.
            EXPECT_EQ(i, testo.size() - 3) << "the document closes only at its end";
        }
    }
    EXPECT_EQ(profondita, 0);
    EXPECT_GE(minimo, 0);
    // unrtf reads it: the page header is there.
    EXPECT_TRUE(Contiene(RigheUnrtf("vuota.rtf"), "Studio {Bianchi}") ||
                LeggiFile("vuota.rtf").find("Studio \\{Bianchi\\}") != std::string::npos);
}

TEST_F(RelazioneDQYTest, AFileThatCannotBeWrittenBeepsOnceAndKeepsTheOldOne) {
    MessaggiRegistrati messaggi;
    suite::test::ScriviFile("REL1DQY.RTF", "vecchio");
    capitoli.Add(-1, "vecchio");
    // A sanitizer build checks the type behind an object's members and virtual
    // calls through a pipe the first time it meets it; with no descriptors left
    // that check itself fails, so the failure path's types are met once first.
    { const suite::ErroreIO primo(5); }
    suite::Bip();
    suite::MostraErrore("");
    // The warm-up calls above were recorded too, so the counts start again from zero before the
    // real failure.
    messaggi.bip = 0;
    messaggi.testi.clear();
    {
        // The descriptors are withheld for this block alone. They must be back before `LeggiFile`
        // opens the old report below.
        suite::test::SenzaDescrittori senza;
        ASSERT_TRUE(senza.Attivo());
        EXPECT_FALSE(ScriviRelazioneDQY("REL1DQY.RTF", *programma, risultati, ambiente));
    }
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(messaggi.bip, 1);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Impossibile scrivere il file REL1DQY.RTF");
    EXPECT_EQ(LeggiFile("REL1DQY.RTF"), "vecchio");
    // The tree is emptied even though the write failed: the old file survives, its chapters do
    // not.
    EXPECT_TRUE(capitoli.Nodes.empty());

    // A failure after the file was created (the target is a folder): the
    // same message, nothing thrown, the target untouched.
    fs::create_directories("cartella.rtf/dentro");
    // The target is a folder with something in it, so the finished text cannot take its place. The
    // failure has to come back as false, not as an exception.
    EXPECT_NO_THROW(EXPECT_FALSE(ScriviRelazioneDQY("cartella.rtf", *programma, risultati, ambiente)));
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    // The recorder was not reset after the first failure, so the second one brings both counts to
    // 2.
    EXPECT_EQ(messaggi.bip, 2);
    ASSERT_EQ(messaggi.testi.size(), 2u);
    EXPECT_EQ(messaggi.testi[1], "Impossibile scrivere il file cartella.rtf");
    EXPECT_TRUE(fs::is_directory("cartella.rtf/dentro"));
    // No temporary file is left behind.
    int file = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(".")) ++file;
    // The two entries are the old REL1DQY.RTF and the folder cartella.rtf.
    EXPECT_EQ(file, 2);
}

TEST_F(RelazioneDQYTest, EachHeadingOfThePreviewIsOneTreeNodeUnderItsLevel) {
    const std::string testo = Documento("REL1DQY.RTF", true, [](RelazioneDQY& r) {
        // The digits at the front of a `TR` argument are not part of the title: the node expected
        // below reads "1 Dati sezione".
        r.TitoloCapitolo("1 ", TR("0541Dati sezione"));
        r.TitoloSottocapitolo("1.1 ", TR("0418Geometria"), 1);
        r.TitoloSottocapitolo("1.1.1 ", suite::EscapeRtf("Sezione perché"), 2);
        r.TitoloSottocapitolo("1.1.2 ", "Armature", 2);
        r.TitoloSottocapitolo("1.2 ", "Parametri", 1);
        r.TitoloCapitolo("2 ", TR("0554Verifiche"));
        // The subscript group must vanish from the tree, which holds plain text: the node reads
        // "2.1 As".
        r.TitoloSottocapitolo("2.1 ", "A{\\sub s}", 1);
        r.TitoloCapitolo("3 ", suite::EscapeRtf("A{b}\\c"));
    });
    // Stops the test here if the count differs, since the loop below indexes `attesi` with the
    // positions of the tree.
    ASSERT_EQ(capitoli.Nodes.size(), 8u);
    // The number is the parent's position in `Nodes`, with -1 for a root. A heading goes under the
    // latest one a level above it: 1.1.1 and 1.1.2 under node 1, 1.2 back under node 0, and 2.1
    // under node 5, which is "2 Verifiche".
    const std::pair<std::string, int> attesi[] = {{"1 Dati sezione", -1}, {"1.1 Geometria", 0},
                                                  {"1.1.1 Sezione perché", 1}, {"1.1.2 Armature", 1},
                                                  {"1.2 Parametri", 0},        {"2 Verifiche", -1},
                                                  {"2.1 As", 5},               {"3 A{b}\\c", -1}};
    for (std::size_t i = 0; i < capitoli.Nodes.size(); ++i) {
        EXPECT_EQ(capitoli.Nodes[i].Text, attesi[i].first);
        EXPECT_EQ(capitoli.Nodes[i].Parent, attesi[i].second);
    }
    const auto righe = RigheUnrtf("REL1DQY.RTF");
    EXPECT_TRUE(Contiene(righe, "1 Dati sezione"));
    EXPECT_TRUE(Contiene(righe, "1.1.1 Sezione perché"));
    EXPECT_TRUE(Contiene(righe, "3 A{b}\\c"));
    EXPECT_NE(testo.find("\\par }"), std::string::npos);
}

TEST_F(RelazioneDQYTest, WordProcessorHeadingsLeaveTheNumberingToTheStyles) {
    std::string stile2, stile3;
    const std::string testo = Documento("rel.rtf", false, [&](RelazioneDQY& r) {
        r.TitoloCapitolo("2 ", TR("0554Verifiche"));
        r.TitoloSottocapitolo("2.1 ", "Stati limite", 2);
        // The styles are taken from the live document, because they depend on the variant it was
        // built with.
        stile2 = r.Doc.StileTitoloRTF(1);
        stile3 = r.Doc.StileTitoloRTF(3);
    });
    EXPECT_TRUE(capitoli.Nodes.empty());
    // The "2 " passed as the number is not written, as the heading style numbers the chapter
    // itself.
    EXPECT_NE(testo.find("{" + stile2 + " Verifiche\\par }\r\n"), std::string::npos);
    // The level digit joins the style's last control word.
    ASSERT_TRUE(stile3.ends_with("\\kerning28"));
    // The 2 here is the level argument, not part of "2.1 ". Joined to the style it gives
    // \kerning282 and a space: a reader takes 282 as the parameter and the space as its end, so no
    // digit is shown. A space before the 2 would make it visible text.
    EXPECT_NE(testo.find("{" + stile3 + "2 Stati limite\\par }\r\n"), std::string::npos);
    const auto righe = RigheUnrtf("rel.rtf");
    EXPECT_TRUE(Contiene(righe, "Verifiche"));
    EXPECT_TRUE(Contiene(righe, "Stati limite"));
    EXPECT_FALSE(Contiene(righe, "2Stati limite"));
    EXPECT_FALSE(Contiene(righe, "2 Stati limite"));
}

TEST_F(RelazioneDQYTest, DerivedBooleansAndBuffersFollowTheCheck) {
    // A reference into the program, so each change below is seen by the next report built from it.
    DatiVerifica& v = programma->verifica;
    struct Caso {
        std::function<void(DatiVerifica&)> imposta;
        std::array<bool, 7> attesi;  // ULS, rare, frequent, quasi-permanent, section, bars A, bars B
    };
    // Ultimate combinations count while either bending or shear is enabled. Rare ones need the
    // stress check, while frequent and quasi-permanent ones survive without it as long as cracking
    // is enabled. Section 1 and bars A are on by default; section 2 and bars B also need their own
    // switch.
    const Caso casi[] = {
        {[](DatiVerifica&) {}, {false, false, false, false, false, false, false}},
        {[](DatiVerifica& d) { d.NCombSLU = 2; }, {true, false, false, false, false, false, false}},
        {[](DatiVerifica& d) { d.NCombSLU = 2; d.AbilitaSLU = false; }, {true, false, false, false, false, false, false}},
        {[](DatiVerifica& d) { d.NCombSLU = 2; d.AbilitaSLU = d.AbilitaTaglio = false; },
         {false, false, false, false, false, false, false}},
        {[](DatiVerifica& d) { d.NCombRare = d.NCombFrequenti = d.NCombQuasiPerm = 1; },
         {false, true, true, true, false, false, false}},
        {[](DatiVerifica& d) { d.NCombRare = d.NCombFrequenti = d.NCombQuasiPerm = 1; d.AbilitaTensioniSLE = false; },
         {false, false, true, true, false, false, false}},
        {[](DatiVerifica& d) { d.NCombQuasiPerm = 1; d.AbilitaTensioniSLE = d.AbilitaFessurazione = false; },
         {false, false, false, false, false, false, false}},
        {[](DatiVerifica& d) { d.NVerticiSez2 = 3; }, {false, false, false, false, false, false, false}},
        {[](DatiVerifica& d) { d.NVerticiSez2 = 3; d.AbilitaSezione2 = true; }, {false, false, false, false, true, false, false}},
        {[](DatiVerifica& d) { d.NVerticiSez1 = 3; d.NArmatureA = 1; d.NArmatureB = 1; },
         {false, false, false, false, true, true, false}},
        {[](DatiVerifica& d) { d.NArmatureB = 1; d.AbilitaArmatureB = true; }, {false, false, false, false, false, false, true}},
    };
    const DatiVerifica base = v;
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        SCOPED_TRACE(i);
        // Each case starts from the untouched data, so the switches of one do not carry over into
        // the next.
        v = base;
        casi[i].imposta(v);
        Documento("b.rtf", false, [&](RelazioneDQY& r) {
            const std::array<bool, 7> letti{r.SLUPresenti,      r.RarePresenti,      r.FrequentiPresenti,
                                            r.QuasiPermPresenti, r.SezionePresente, r.ArmatureAPresenti,
                                            r.ArmatureBPresenti};
            EXPECT_EQ(letti, casi[i].attesi);
        });
    }
    v = base;
    v.NCombSLU = 2000;
    v.NArmatureA = 1000;
    Documento("b.rtf", false, [](RelazioneDQY& r) {
        // The larger count, 2000 against 1000, sets the rows. Each column has one element more, so
        // indices 0 to 2000 are all valid.
        EXPECT_EQ(r.RigheBuffer(), 2000);
        for (const auto& c : r.ColonneRelazione) EXPECT_EQ(c.size(), 2001u);
        for (const auto& c : r.ValoriRelazione) EXPECT_EQ(c.size(), 2001u);
    });
    v = base;
    // With no data at all, the buffers still have three rows.
    Documento("b.rtf", false, [](RelazioneDQY& r) { EXPECT_EQ(r.RigheBuffer(), 3); });
}

TEST_F(RelazioneDQYTest, PicturesAreBitmapsOfTheCellAtNinePointSixTwipsAPixel) {
    suite::test::FakeGraphDevices dispositivi;
    DatiVerifica& v = programma->verifica;
    v.NVerticiSez1 = 4;
    const double xs[] = {0, 30, 30, 0}, ys[] = {0, 0, 50, 50};
    // The vertex arrays are filled from index 1, while the local coordinates start at 0. The
    // result is a rectangle of 30 by 50.
    for (int i = 1; i <= 4; ++i) {
        v.XVerticiSez1[i] = xs[i - 1];
        v.YVerticiSez1[i] = ys[i - 1];
    }
    // An arbitrary value that no drawing asks for, so a setting that was not restored would show.
    v.OpzioniVista.CombinazioneSLEScelta = 7;

    // Without a device nothing is drawn.
    std::string testo = Documento("p.rtf", false, [](RelazioneDQY& r) { r.ImmagineSezione(3500, false); });
    EXPECT_EQ(testo.find("\\pict"), std::string::npos);

    ambiente.Dispositivi = &dispositivi;
    testo = Documento("p.rtf", false, [](RelazioneDQY& r) {
        r.ImmagineSezione(3500, false);          // 3500 / 9.6 = 364.58 -> 365 square
        r.ImmagineMateriale(3500, 1);            // 365 x round(0.75 x 364.58) = 273
        r.ImmagineSLU(2000);                     // 208.33 -> 208 square
        r.Doc.Riga("\\par ");
    });
    // The goal size is worked out again from the rounded pixels: 365 x 9.6 = 3504, not the 3500
    // asked for. Likewise 273 x 9.6 gives 2621 and 208 x 9.6 gives 1997.
    EXPECT_NE(testo.find("{\\pict\\picw365\\pich365\r\n\\picwgoal3504\\pichgoal3504\r\n"), std::string::npos);
    EXPECT_NE(testo.find("{\\pict\\picw365\\pich273\r\n\\picwgoal3504\\pichgoal2621\r\n"), std::string::npos);
    EXPECT_NE(testo.find("{\\pict\\picw208\\pich208\r\n\\picwgoal1997\\pichgoal1997\r\n"), std::string::npos);
    ASSERT_EQ(dispositivi.rasterised.size(), 3u);
    EXPECT_FALSE(dispositivi.rasterised[0].operations.empty());  // the section's outline
    EXPECT_FALSE(dispositivi.rasterised[1].operations.empty());  // the law's frame
    EXPECT_EQ(v.OpzioniVista.CombinazioneSLEScelta, 7);
    // The picture sits between the lines written before and after it.
    EXPECT_NE(testo.find("}\r\n\\par \r\n"), std::string::npos);

    // The chosen service combination is set for the drawing and restored,
    // also when the drawing fails.
    struct Guasto : suite::test::FakeGraphDevices {
        int* scelta = nullptr;
        // Stays at -1 if the drawing never reaches the device, which tells that apart from a wrong
        // combination.
        int vista = -1;
        suite::PixelImage rasterise(const suite::RecordingCanvas&, suite::Size) override {
            vista = *scelta;
            throw std::runtime_error("raster");
        }
    } guasto;
    // Points to the live setting, so `rasterise` records the value in force while the picture is
    // being drawn.
    guasto.scelta = &v.OpzioniVista.CombinazioneSLEScelta;
    ambiente.Dispositivi = &guasto;
    Documento("q.rtf", false, [&](RelazioneDQY& r) {
        // The exception is caught inside the body, so `Documento` can still close and confirm the
        // file.
        EXPECT_THROW(r.ImmagineSezione(3500, true, 3), std::runtime_error);
    });
    EXPECT_EQ(guasto.vista, 3);
    EXPECT_EQ(v.OpzioniVista.CombinazioneSLEScelta, 7);
}

TEST_F(RelazioneDQYTest, CheckPicturesKeepTheirPixelSize) {
    suite::PixelImage p;
    p.width = p.height = LatoImmagineVerifica;
    // The pixel count has to agree with the side set above, which is 40.
    p.pixels.assign(40 * 40, 0x00FF00);
    ambiente.ImmaginiVerifica[2] = p;
    const std::string testo = Documento("c.rtf", false, [](RelazioneDQY& r) {
        r.ImmagineVerifica(2);
        r.ImmagineVerifica(4);  // no such picture
        r.Doc.Riga("\\par ");
        r.ImmagineVerifica(1);  // not given: the program's own
    });
    // The size follows the same scale as the drawn pictures: 40 x 9.6 = 384 twips.
    const std::string immagine = "{\\pict\\picw40\\pich40\r\n\\picwgoal384\\pichgoal384\r\n";
    const std::size_t prima = testo.find(immagine), dopo = testo.find("\\par \r\n", prima);
    // Also fails when the first picture is missing, since both positions are then npos and neither
    // is smaller.
    EXPECT_LT(prima, dopo);
    EXPECT_NE(testo.find(immagine, dopo), std::string::npos);
    // The next picture after the first is the one beyond the paragraph mark, so number 4 wrote
    // nothing in between.
    EXPECT_EQ(testo.find("{\\pict", prima + 1), testo.find(immagine, dopo));
    // The given picture's pixels: green, blue first.
    EXPECT_NE(testo.find("00FF0000FF00", prima), std::string::npos);
}

TEST(TestoVisibileRTF, ShowsWhatAHeadingShows) {
    // The group's braces and its control word disappear and its text stays, while escaped braces
    // and backslashes become the characters themselves.
    EXPECT_EQ(TestoVisibileRTF("2.1 A{\\sub s} \\\\ \\{x\\}"), "2.1 As \\ {x}");
    EXPECT_EQ(TestoVisibileRTF("perch\\'e9"), "perché");
    EXPECT_EQ(TestoVisibileRTF("Unità"), "Unità");
    // The Greek letters are written as Symbol characters, "s" for σ and "r" for ρ, and have to
    // come back as Unicode, each followed by its subscript.
    EXPECT_EQ(TestoVisibileRTF("3.1 " + SimboloRelazione("s", "c", 9) + " e " + SimboloRelazione("r", "l", 9)),
              "3.1 σc e ρl");
    // Control bytes from a project's names are not text: they show nothing
    // and cannot be taken for the marks of a Symbol character.
    EXPECT_EQ(TestoVisibileRTF(std::string("Cls \x01" "C25\x02" " à")), "Cls C25 à");
    // The literal is split because a hex escape takes every hex digit after it: "\x0125" would be
    // read as one character. The stray mark must not pair with those of the real symbol that
    // follows.
    EXPECT_EQ(TestoVisibileRTF(std::string("C\x01") + "25 " + SimboloRelazione("s", "c", 9)), "C25 σc");
    // A control byte written as an RTF hex escape is dropped just like a raw one, while \'e0
    // beside it still gives its letter.
    EXPECT_EQ(TestoVisibileRTF("x\\'01y \\'e0"), "xy à");
    // A mark in last place has nothing after it. It must be dropped without reading on and without
    // losing the text before it.
    EXPECT_EQ(TestoVisibileRTF(std::string("A\x01")), "A");
    EXPECT_EQ(TestoVisibileRTF(std::string("à\x01")), "à");
}

TEST(LarghezzeRelazione, TablesWiderThanThePageAreNarrowedInProportion) {
    struct Caso {
        std::vector<int> larghezze;
        bool annidata;
        std::vector<int> attese;
    } casi[] = {
        // The ultimate combinations: 11400 twips on a 9978 twip text; the
        // 1422 in excess come from the 10800 of the columns above 800.
        {{600, 2400, 1560, 1080, 1080, 1560, 1560, 1560}, false,
         {600, 2400 * 9378 / 10800, 1560 * 9378 / 10800, 1080 * 9378 / 10800, 1080 * 9378 / 10800,
          1560 * 9378 / 10800, 1560 * 9378 / 10800, 1560 * 9378 / 10800}},
        // Right-aligned columns keep their sign; narrow ones their width.
        {{0, 800, 2400, -6000, -6000}, false, {0, 800, 2400 * 9178 / 14400, -6000 * 9178 / 14400, -6000 * 9178 / 14400}},
        // A table that fits, and a nested one, are left alone.
        {{800, 2160, 2160, 2160, 2160}, false, {800, 2160, 2160, 2160, 2160}},
        {{6000, 6000}, true, {6000, 6000}},
    };
    // In the first case 600 is kept, leaving 9978 - 600 = 9378 for columns that add up to 10800.
    // So 2400 becomes 2084, 1560 becomes 1354 and 1080 becomes 937, 9974 in all. In the second,
    // 800 is not above the limit and is kept, and -6000 becomes -3824.
    for (const Caso& c : casi) {
        const std::vector<int> w = LarghezzeNellaPagina(c.larghezze, c.annidata);
        EXPECT_EQ(w, c.attese);
        int totale = 0;
        // The sign marks the alignment and not the size, so widths are added without it. Division
        // truncates towards zero, which keeps the total within the page for negative widths too.
        for (int x : w) totale += std::abs(x);
        if (!c.annidata) { EXPECT_LE(totale, LarghezzaTestoPaginaRTF); }
    }
    // Ties the constant to its parts: 11906 twips is the width of an A4 sheet, and the two
    // subtractions leave the 9978 used in the cases above.
    EXPECT_EQ(LarghezzaTestoPaginaRTF, 11906 - 1134 - 794);
}

}  // namespace
}  // namespace dorvan
