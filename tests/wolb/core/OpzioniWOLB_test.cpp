// The slab program's settings file.
#include <gtest/gtest.h>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "wolb/core/OpzioniWOLB.h"
#include "wolb_core_helpers.h"

namespace wolb {
namespace {

// Reads and writes the settings file in a scratch folder and compares the results with the
// defaults and with a golden copy. Each test starts from OpzioniDefault; LeggiOpzioniWOLB then
// replaces what the file supplies, and ScriviOpzioniWOLB writes the file from the same structure.
// Comparing bytes fixes the number format and the line order as well as the values.
const std::string GoldenOpzioni = std::string(SUITE_TEST_DATA) + "/WOLB.INI";

class Opzioni : public ::testing::Test {
protected:
    void SetUp() override {
        test::ImpostazioniSuiteProva();
        OpzioniDefault(o);
    }
    // One test changes the suite's global length unit; resetting here keeps that change out of the
    // tests that run later in the same process.
    void TearDown() override { test::ImpostazioniSuiteProva(); }
    OpzioniWOLB o;
    test::CartellaProva cartella;
    std::string ini = cartella.File("WOLB.INI");
};

TEST_F(Opzioni, DefaultsOfTheTable) {
    EXPECT_EQ(o.FinestraPrincipale, (FinestraSalvata{0, 20, 20, 580, 400}));
    EXPECT_EQ(o.FinestraBozza, (FinestraSalvata{0, 60, 60, 580, 400}));
    EXPECT_EQ(o.Colori[ColSfondo], 16777215);
    EXPECT_EQ(o.ColoriElementi[1], clBlu);
    EXPECT_EQ(o.ColoriElementi[16], clArgento);
    EXPECT_EQ(o.ColoriCondizioni[9], clRosso);
    EXPECT_EQ(o.Font[11], (FontWOLB{"ArialNarrow", 0, 8, 0}));
    EXPECT_EQ(o.Font[9], (FontWOLB{"Arial", 0, 12, 1}));
    EXPECT_EQ(o.LarghezzaCapitoliBozza, 160);
    EXPECT_TRUE(o.AvanzamentoAutomatico);
    // No file: the defaults stay.
    const OpzioniWOLB prima = o;
    // Reader and writer take the folder, not the file, and add the file name themselves.
    LeggiOpzioniWOLB(o, cartella.Percorso());
    EXPECT_EQ(o, prima);
}

TEST_F(Opzioni, TheGoldenFileReadsAndWritesBackByteForByte) {
    test::ScriviByte(ini, test::LeggiByte(GoldenOpzioni));
    LeggiOpzioniWOLB(o, cartella.Percorso());
    EXPECT_EQ(o.FinestraPrincipale.Stato, 2);
    EXPECT_EQ(o.FinestraBozza, (FinestraSalvata{1, 60, 61, 582, 403}));
    EXPECT_EQ(o.DimensioneMirino, 12.5);
    EXPECT_EQ(o.CartellaProgetto, "C:\\Progetti\\");
    EXPECT_EQ(o.UltimoProgetto, "solaio.WLB");
    EXPECT_FALSE(o.CasellaSnap);
    EXPECT_TRUE(o.Mirino);
    EXPECT_EQ(o.LarghezzaCapitoliBozza, -160);
    EXPECT_EQ(o.ScalaCarichi, 1.5);
    // Emptied first, so that the golden bytes found below can only come from the write.
    test::ScriviByte(ini, "");
    // An empty project name keeps the last-project line as it was read, here solaio.WLB; a name
    // that is not empty replaces it.
    ScriviOpzioniWOLB(o, "", cartella.Percorso());
    EXPECT_EQ(test::LeggiByte(ini), test::LeggiByte(GoldenOpzioni));
    // The current project's name goes to the last-project line.
    ScriviOpzioniWOLB(o, "altro.WLB", cartella.Percorso());
    EXPECT_EQ(test::Righe(test::LeggiByte(ini))[24], "altro.WLB");
}

TEST_F(Opzioni, ACutFileKeepsTheLinesReadAndDefaultsAfterThem) {
    auto righe = test::Righe(test::LeggiByte(GoldenOpzioni));
    // Indices 0 to 18 remain, so the rewritten decimals line is the last one the reader finds.
    righe.resize(19);
    righe[18] = "1 3 0 4 2 0 0 4";
    test::ScriviByte(ini, test::Unisci(righe));
    LeggiOpzioniWOLB(o, cartella.Percorso());
    EXPECT_EQ(o.FinestraPrincipale.Stato, 2);
    EXPECT_TRUE(o.Mirino);
    EXPECT_EQ(o.Decimali[DecAngoli], 1);
    EXPECT_EQ(o.Decimali[DecLunghezze], 3);
    EXPECT_FALSE(o.DidascaliaNomeFile);   // line 21 onwards: defaults
    EXPECT_EQ(o.DimensioneMirino, 10);
    EXPECT_EQ(o.LarghezzaCapitoliBozza, 160);

    // Another header: every default stays.
    OpzioniWOLB d;
    OpzioniDefault(d);
    righe = test::Righe(test::LeggiByte(GoldenOpzioni));
    // A header the reader does not accept stops it before it takes any setting, although the lines
    // below it are well formed.
    righe[0] = "vuxwlbini0317";
    test::ScriviByte(ini, test::Unisci(righe));
    OpzioniWOLB letto = d;
    LeggiOpzioniWOLB(letto, cartella.Percorso());
    EXPECT_EQ(letto, d);
}

TEST_F(Opzioni, LengthsAreStoredInBaseUnits) {
    auto& imp = suite::Impostazioni();
    imp.Unita[suite::Lunghezza].N = 1;
    imp.Unita[suite::Lunghezza].Nomi[1] = "mm";
    imp.Unita[suite::Lunghezza].Fattori[1] = 100;
    imp.NomiUnita[suite::Lunghezza] = "mm";
    suite::ImpostaUnitaCorrenti();
    o.PassoGriglia = 1;
    // The folder holds no file yet, so the grid step of 1 set above survives the read.
    LeggiOpzioniWOLB(o, cartella.Percorso());
    // Lengths are multiplied by 100: the step goes from 1 to 100 and the default grid minimum from
    // -2000 to -200000. Writing divides for the file, which gets 1 again, and then restores the
    // values in memory.
    ConvertiUnitaOpzioni(o);
    EXPECT_EQ(o.PassoGriglia, 100);
    EXPECT_EQ(o.GrigliaXMin, -200000);
    ScriviOpzioniWOLB(o, "", cartella.Percorso());
    EXPECT_EQ(o.PassoGriglia, 100);   // back in the current unit
    EXPECT_EQ(test::Righe(test::LeggiByte(ini))[9], " 1.00000000000000E+0000");
}

TEST_F(Opzioni, AFailedWriteKeepsThePreviousFile) {
    test::ScriviByte(ini, test::LeggiByte(GoldenOpzioni));
    ScriviOpzioniWOLB(o, "", cartella.File("manca"));
    EXPECT_EQ(test::LeggiByte(ini), test::LeggiByte(GoldenOpzioni));
}

}  // namespace
}  // namespace wolb
