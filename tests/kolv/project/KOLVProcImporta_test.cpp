/*
 * Carries a two-beam project through the import path and checks what reaches another project. A
 * helper writes the project as a KQV file, LeggiKQVImport reads it into a BufferImportazione,
 * RiscalaImportati brings the buffer to the current units, and CopiaImportati moves the chosen
 * groups into the running project. Other tests damage the buffer or the bytes of the file, and
 * check that a refused copy leaves the project as it was and that a bad file gives one message.
 */
#include "kolv/project/KOLVProcImporta.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Testi.h"
#include "kolv/project/KOLVProcFileKQV.h"
#include "file_progetto_test.h"

namespace kolv {
namespace {

using test::LeggiByte;
using test::ScriviByte;

// Another project with two beams: materials, loads, strands, bars, one tendon
// per beam and one of the second phase, slab bars, interface data, check sections.
void ScriviAltroProgetto(const char* nome) {
    auto altro = test::ProgrammaAvviato();
    ProgettoKOLV& p = altro->progetto;
    p.NPref = 2;
    p.NAppoggi = 2;
    p.IntestazioneKQV = {"Altro ponte", ""};
    p.CalcestruzzoPref.ClassName = "C50/60";
    p.NAcciaiPrec = 2;
    // Steels, like beams and tendons, count from 1, and element 0 stays unused; steel 1 keeps its
    // default name here.
    p.AcciaioPrec[2].Name = "prec.fpk=1770";
    for (int b = 1; b <= 2; ++b) {
        p.SchemaFase1[b].Props = b;
        p.CarichiDistrFase1[b].N = 1;
        p.CarichiDistrFase1[b].Carichi[1].Description = "peso " + std::to_string(b);
        p.CarichiDistrFase1[b].Carichi[1].Intensity = 5.0 * b;
        p.MascheraTrefoliPref[b].NLivelliMaschera = 5;
        for (int s = 1; s <= 5; ++s) p.MascheraTrefoliPref[b].NForiLivello[s] = 2;
        p.NGruppiTrefoli[b] = 1;
        p.GruppoTrefoli[b][1].Description = "G";
        for (int s = 1; s <= 5; ++s) p.LivelliTrefoli[b].Gruppi[1][s].Strands = s;
        p.LivelliTrefoli[b].Gruppi[1][2].RightSheathDistance = 33;
        p.NBarreLongPref[b] = 1;
        p.BarraLongPref[b][1].Description = "barre " + std::to_string(b);
        p.BarraLongPref[b][1].Count = 3;
        p.NCaviA[b] = 1;
        // The blanks inside these names matter: they show whether the reader keeps a text whole or
        // stops at the first word.
        p.CavoA[b][1].Description = "AB lungo";
        p.CavoA[b][1].StrandType = "T15 super";
        p.CavoA[b][1].Path.N = 2;
        p.CavoA[b][1].Path.Points[2] = {400, 0, 20};
        p.LimitiFase1Pref[b] = {10.0 * b, 20.0 * b};
    }
    p.NCaviB = 1;
    p.CavoB[1].Description = "B1";
    p.TracciatoCavoB[1].N = 1;
    p.TracciatoCavoB[1].Points[1] = {10, 20, 30};
    p.NBarreLongGetto = 1;
    p.BarraLongGetto[1].Description = "soletta";
    p.DatiInterfacciaGetti.NormalCompression = 12;
    p.ZurivovVerifica.Gruppi[1].N = 1;
    p.ZurivovVerifica.Gruppi[1].X[1] = 250;
    p.ZurivovVerifica.Gruppi[1].Nome[1] = "mezzeria";
    p.ZurivovVerifica.PrimaPagina = 4321;
    ASSERT_TRUE(ScriviProgettoKQV(*altro, nome));
}

// Chooses everything. The tendons of the beams have a flag of their own outside Gruppi, so filling
// the array alone would leave them out.
SceltaImportazione Tutto() {
    SceltaImportazione s;
    s.Gruppi.fill(true);
    s.CaviA = true;
    return s;
}

class Importa : public test::ProvaFileProgetto {};

// The file has fewer beams than the project: beams 1 and 2 take its data, while beam 3 and the
// number of beams stay.
TEST_F(Importa, ATwoBeamFileIntoAThreeBeamProject) {
    ScriviAltroProgetto("altro.KQV");
    ProgettoKOLV& p = programma_->progetto;
    p.NPref = 3;
    p.NBarreLongPref[3] = 2;
    p.BarraLongPref[3][2].Description = "mia";
    p.NCaviA[3] = 1;
    // Three levels against the file's five, so a template copied from the file would differ from
    // the one kept in mascheraPrima.
    p.MascheraTrefoliPref[1].NLivelliMaschera = 3;
    const MascheraTrefoli mascheraPrima = p.MascheraTrefoliPref[1];

    BufferImportazione b;
    ASSERT_TRUE(LeggiKQVImport(b, "altro.KQV"));
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    ASSERT_EQ(b.NTravi(), 2);
    // The amounts expected below equal those written, such as 10 for the load and 30 for Z, so the
    // factors are 1 with the units in force here.
    RiscalaImportati(b);
    EXPECT_EQ(CopiaImportati(*programma_, b, Tutto()), "");
    EXPECT_FALSE(programma_->stato.DatiSalvati);
    EXPECT_EQ(p.NPref, 3);
    EXPECT_EQ(p.NBarreLongPref[3], 2);
    EXPECT_EQ(p.BarraLongPref[3][2].Description, "mia");
    EXPECT_EQ(p.NCaviA[3], 1);
    EXPECT_EQ(p.BarraLongPref[2][1].Description, "barre 2");
    EXPECT_EQ(p.CarichiDistrFase1[2].Carichi[1].Intensity, 10);
    EXPECT_EQ(p.SchemaFase1[2].Props, 2);
    EXPECT_EQ(p.CalcestruzzoPref.ClassName, "C50/60");
    EXPECT_EQ(p.NAcciaiPrec, 2);
    // Level 5 arrives although the project's own template was set to three levels: the strands are
    // not cut to the template.
    EXPECT_EQ(p.LivelliTrefoli[1].Gruppi[1][5].Strands, 5);
    EXPECT_EQ(p.LivelliTrefoli[1].Gruppi[1][2].RightSheathDistance, 33);
    EXPECT_TRUE(p.MascheraTrefoliPref[1] == mascheraPrima);  // templates stay
    EXPECT_EQ(p.NCaviB, 1);
    EXPECT_EQ(p.TracciatoCavoB[1].Points[1].Z, 30);
    EXPECT_EQ(p.DatiInterfacciaGetti.NormalCompression, 12);
    EXPECT_EQ(p.ZurivovVerifica.Gruppi[1].Nome[1], "mezzeria");
    EXPECT_EQ(p.LimitiFase1Pref[1][0], 0);  // not a group of the import
    // Names of the beams' tendons keep their whole text.
    EXPECT_EQ(p.CavoA[1][1].Description, "AB lungo");
    EXPECT_EQ(p.CavoA[1][1].StrandType, "T15 super");
    EXPECT_EQ(p.CavoA[1][1].Path.Points[2].X, 400);
}

// A count too large in a chosen group has to stop the copy before the first write, so the project
// still equals a fresh one and still counts as saved.
TEST_F(Importa, CountsBeyondTheProjectsArraysAreRefused) {
    ScriviAltroProgetto("altro.KQV");
    BufferImportazione b;
    ASSERT_TRUE(LeggiKQVImport(b, "altro.KQV"));
    struct Caso {
        const char* nome;
        void (*guasta)(BufferImportazione&);
        int gruppo;  // 0: tendons of the beams
    };
    // Sizes include the unused element 0, so resize(72) makes 71 bar groups and resize(12) makes
    // 11 beams. The strand groups have a count of their own, which is raised without touching
    // their data.
    const Caso casi[] = {
        {"71 bar groups", [](BufferImportazione& x) { x.Travi[1].Barre.resize(72); }, ImpArmaturePref},
        {"11 beams", [](BufferImportazione& x) { x.Travi.resize(12); }, ImpFase1},
        {"13 strand groups", [](BufferImportazione& x) { x.Travi[2].NGruppi = 13; }, ImpTrefoli},
        {"101 path points", [](BufferImportazione& x) { x.TracciatiB[1].resize(102); }, ImpCaviB},
        {"5 steels", [](BufferImportazione& x) { x.AcciaioPrec.resize(6); }, ImpMateriali},
        {"21 check sections", [](BufferImportazione& x) { x.SezioniVerifica[2].resize(22); }, ImpAscisseStampa},
        {"11 beam tendons", [](BufferImportazione& x) { x.Travi[1].CaviA.resize(12); }, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        BufferImportazione guasto = b;
        c.guasta(guasto);
        auto progetto = test::ProgrammaAvviato();
        const auto prima = test::ProgrammaAvviato();
        SceltaImportazione s = Tutto();
        EXPECT_NE(CopiaImportati(*progetto, guasto, s), "");
        EXPECT_TRUE(progetto->progetto == prima->progetto);
        EXPECT_TRUE(progetto->stato.DatiSalvati);
        // Unchosen, the same group does not stop the others.
        if (c.gruppo) s.Gruppi[c.gruppo] = false; else s.CaviA = false;
        // Switching off one group does not remove the extra beam, which the other groups still
        // meet in the same Travi list, so no success is expected here.
        if (std::string(c.nome) != "11 beams") {
            EXPECT_EQ(CopiaImportati(*progetto, guasto, s), "");
        }
    }
}

TEST_F(Importa, FilesEndingEarlyOrDamaged) {
    ScriviAltroProgetto("altro.KQV");
    const std::string s = LeggiByte("altro.KQV");
    const std::string errore = suite::TestoNumerato("0336Errore di formato nel file ");
    struct Caso {
        const char* nome;
        std::string byte;
        bool esito;
    };
    // The cuts are counted in bytes. A line end, 4321 and a line end make 2 + 4 + 2 = 8, so the
    // second file keeps the whole page line. The header takes 10 characters. "C50/60" with its
    // line end takes 8, which puts the x at the start of the next line, where a number is
    // expected.
    const Caso casi[] = {
        {"complete", s, true},
        {"ends after the report page", s.substr(0, s.find("\r\n4321\r\n") + 8), true},
        {"ends inside the print abscissae", s.substr(0, s.find(" mezzeria")), false},
        {"other version", "vuxkqv0800" + s.substr(10), false},
        {"not a number", s.substr(0, s.find("C50/60") + 8) + "x" + s.substr(s.find("C50/60") + 8), false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ScriviByte("caso.KQV", c.byte);
        messaggi_.testi.clear();
        BufferImportazione b;
        EXPECT_EQ(LeggiKQVImport(b, "caso.KQV"), c.esito);
        EXPECT_EQ(suite::Condivisi().EsitoOK, c.esito);
        if (c.esito) {
            EXPECT_TRUE(messaggi_.testi.empty());
            EXPECT_EQ(b.SezioniVerifica[1].size(), 2u);
        } else {
            ASSERT_EQ(messaggi_.testi.size(), 1u);
            EXPECT_EQ(messaggi_.testi[0], errore + "caso.KQV");
        }
    }
    BufferImportazione b;
    messaggi_.testi.clear();
    EXPECT_FALSE(LeggiKQVImport(b, ""));
    EXPECT_TRUE(messaggi_.testi.empty());
}

TEST_F(Importa, CountsOverDataThatEndAtACtrlZ) {
    // Past a Ctrl-Z every read gives an empty value without failing, so the
    // lists that the counts drive must stop there by themselves: a count of two
    // thousand million steels after a 200-byte head took 200 GB.
    auto righe = [](std::initializer_list<const char*> r) {
        std::string s;
        for (const char* x : r) s += std::string(x) + "\r\n";
        return s;
    };
    // These lines bring the reader up to the count of steels, so the first line that each case
    // adds is that count.
    const std::string testa = righe({"vuxkqv0809", "titolo", "", "C45/55", "25 55 40 36000 0 2 0 1 0 1.5",
                                     "C25/30", "25 30 31000 0 2 0 28 1.5", "FALSE", "B450C", "450 200000 15 1.15"});
    const std::string resto(200, ' ');
    const std::string errore = suite::TestoNumerato("0336Errore di formato nel file ") + "caso.KQV";
    // 2147483646 is one below the largest 32-bit int, so a size with element 0 added still fits.
    // The 200 blanks after the mark show that the length of the file does not tell where its data
    // end. With a count of zero, the third case passes the steels and meets the mark further on.
    const std::string casi[] = {
        testa + righe({"2147483646"}) + "\x1a",
        testa + righe({"1"}) + "\x1a" + resto,
        testa + righe({"0", "3", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0"}) + "\x1a" + resto,
    };
    for (const std::string& c : casi) {
        ScriviByte("caso.KQV", c);
        messaggi_.testi.clear();
        BufferImportazione b;
        EXPECT_FALSE(LeggiKQVImport(b, "caso.KQV")) << c;
        ASSERT_EQ(messaggi_.testi.size(), 1u);
        EXPECT_EQ(messaggi_.testi[0], errore);
        EXPECT_LE(b.AcciaioPrec.size() + b.Travi.size() + b.CaviB.size(), 8u);
    }
}

TEST_F(Importa, TheRescaleFollowsTheCompanionFileConversion) {
    ScriviAltroProgetto("altro.KQV");
    test::UnitaCorrenti("m", "kN", "deg");
    BufferImportazione b;
    ASSERT_TRUE(LeggiKQVImport(b, "altro.KQV"));
    RiscalaImportati(b);
    EXPECT_NEAR(b.TracciatiB[1][1].Z, 0.30, 1e-15);                  // cm -> m
    EXPECT_NEAR(b.Travi[2].CarichiDistr[1].Intensity, 10 * 0.001 / 0.01, 1e-12);  // F/L
    // Force over area: the length factor enters squared, 0.01 * 0.01 = 1e-4, and 12 becomes 120.
    EXPECT_NEAR(b.DatiInterfacciaGetti.NormalCompression, 12 * 0.001 / 1e-4, 1e-9);
    EXPECT_EQ(b.DatiInterfacciaGetti.Cohesion, 0.35);                 // a pure number
    EXPECT_EQ(b.Travi[1].Barre[1].Diameter, 16);                      // millimetres
    EXPECT_NEAR(b.Travi[1].LimitiFase1[1], 0.20, 1e-15);
    EXPECT_NEAR(b.SezioniVerifica[1][1].first, 2.5, 1e-15);
    // The coefficient is per unit of angle, so it is divided by the degrees in a radian: 0.3 /
    // 57.2958 is about 0.00524.
    EXPECT_NEAR(b.Travi[1].CaviA[1].Cavo.Friction, 0.3 / 57.295779513082323, 1e-15);  // 1/A
}

}  // namespace
}  // namespace kolv
