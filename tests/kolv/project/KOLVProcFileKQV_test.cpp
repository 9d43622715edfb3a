#include "kolv/project/KOLVProcFileKQV.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/GeneralProc.h"
#include "foundation/Testi.h"
#include "kolv/project/KOLVProcUnita.h"
#include "file_progetto_test.h"

namespace kolv {
namespace {

using test::LeggiByte;
using test::ScriviByte;

// One beam with a strand template, two strand groups, bars and stirrups, one
// tendon of the beam, one tendon of the second phase, slab bars, two supports.
void RiempiCompagno(ProgrammaKOLV& programma) {
    ProgettoKOLV& p = programma.progetto;
    p.NPref = 1;
    p.NAppoggi = 2;
    p.NomeAppoggio[1] = "A";
    p.NomeAppoggio[2] = "B";
    p.IntestazioneKQV = {"Ponte A", "Lavoro B"};
    // Values a 15-digit file keeps exactly.
    p.CalcestruzzoPref = {"C45/55", 0.0025, 550, 385, 360000, -0.0003, 2.3, 25.5, 2, 25.5, 1.5};
    p.CalcestruzzoGetto = {"C28/35", 0.0025, 350, 320000, -0.0003, 2.3, 0, 10000, 1.5, true};
    p.ArmatureSupplementariPref[1].Stress = 3150;
    p.ArmatureSupplementariPref[1].N = 1;
    p.ArmatureSupplementariPref[1].Rows[1].Name = "ferri di testata";
    MascheraTrefoli& m = p.MascheraTrefoliPref[1];
    m.DatiMaschera[1] = 1000;
    m.DatiMaschera[5] = 200;
    m.NLivelliMaschera = 2;
    m.NForiLivello[1] = 3;
    m.YLivello[1] = 5;
    m.XForo[1] = {0, -10, 0, 10};
    m.NForiLivello[2] = 2;
    m.YLivello[2] = 10;
    m.XForo[2][1] = -5;
    m.XForo[2][2] = 5;
    m.ChiusuraMaschera = 7;
    p.NGruppiTrefoli[1] = 2;
    p.LivelliTrefoli[1].Occupazione[1][1] = 1;
    p.LivelliTrefoli[1].Occupazione[1][3] = 2;
    p.LivelliTrefoli[1].Occupazione[2][2] = 1;
    p.GruppoTrefoli[1][1] = {"G1", "T15", true, 1.39, 1, 14000};
    p.GruppoTrefoli[1][2] = {"G2", "T15", false, 1.39, 1, 13500};
    p.LivelliTrefoli[1].Gruppi[1][1] = {1, 1, 100, 5, 2, 150, 6};
    p.LivelliTrefoli[1].Gruppi[2][2] = {2, 0, 0, 0, 1, 50, 0};
    p.GuaineTrefoli[1][2].Deviated = 2;
    p.GuaineTrefoli[1][2].JackingLeft = false;
    p.GuaineTrefoli[1][2].NPoints = 1;
    p.GuaineTrefoli[1][2].Points[1] = {250, 0, 40};
    p.GuaineSimmetriche[1] = false;
    p.NBarreLongPref[1] = 1;
    p.BarraLongPref[1][1].Description = "Ø16 inf";
    p.BarraLongPref[1][1].Count = 4;
    p.BarraLongPref[1][1].Y = -15;
    p.NZoneStaffePref[1] = 1;
    p.ZonaStaffePref[1][1].Spacing = 20;
    p.NBarreLongGetto = 1;
    p.BarraLongGetto[1].Description = "soletta";
    p.NCaviA[1] = 1;
    CavoPostesoA& a = p.CavoA[1][1];
    a.Description = "A1";
    a.StrandType = "T15";
    a.Strands = 7;
    a.Path.N = 2;
    a.Path.Points[2] = {500, 0, 30};
    p.GenerazioneCavoA[1][1].N = 1;
    p.GenerazioneCavoA[1][1].Tratti[1].Values[8] = 25;
    p.NCaviB = 1;
    p.CavoB[1].Description = "B1";
    p.CavoB[1].DistributedForces = 0;
    p.TracciatoCavoB[1].N = 1;
    p.TracciatoCavoB[1].Points[1] = {10, 20, 30};
    p.GenerazioneCavoB[1].N = 2;
    p.GenerazioneCavoB[1].Tratti[2].Shape = 1;
    p.QuoteUtente[1].N = 1;
    p.QuoteUtente[1].Quote[1].Text = "quota 1";
    p.QuoteUtente[1].Quote[1].Offset = 12;
    p.ZurivovVerifica.Gruppi[1].N = 1;
    p.ZurivovVerifica.Gruppi[1].X[1] = 250;
    p.ZurivovVerifica.Gruppi[1].Nome[1] = "mezzeria";
    p.ZurivovVerifica.PrimaPagina = 4321;
    p.OpzioniVistaOutput.Diagrammi[3].TabelleEtichette[1][1][8][3] = {1.5, -2.5};
    p.OpzioniVistaOutput.Diagrammi[8].TempoDiagramma = 77;
    p.OpzioniVistaOutput.Diagrammi[8].RigaDiagramma = 88;
    p.DatiInterfacciaGetti.NormalCompression = 12;
    p.FileImportazione = "altro.JWX.KQV";
    p.SollecitazioniCambioAppoggi = true;
    p.LimitiFase1Pref[1] = {30, 40};
    p.SchemaFase1[1].Props = 2;
    p.SchemaFase1[1].Lengths[3] = 123;
    p.SchemaSollevamento.LeftOverhang[1] = 45;
    p.SchemaTrasporto.Lengths[1] = {0, 1, 2, 3, 4};
    p.SchemaTrasporto.DynamicIncrement = 0.4;
    TdatiGOLP& f2 = programma.modelli.ModelloFase2;
    f2.NCampate = 1;
    f2.NodoInizCampata[1] = 1;
    f2.NodoFinCampata[1] = 3;
    f2.DatoCampata[1] = 2;
    f2.QuotaCampata[1] = 60;
    f2.OpzioniDisegno = {true, false, true, false};
}

class FileKQV : public test::ProvaFileProgetto {
protected:
    void SetUp() override {
        ProvaFileProgetto::SetUp();
        RiempiCompagno(*programma_);
    }

    std::string Scritto(const char* nome = "p.JWX.KQV") {
        EXPECT_TRUE(ScriviProgettoKQV(*programma_, nome));
        return LeggiByte(nome);
    }
};

TEST_F(FileKQV, WriteReadWriteIsByteIdenticalAndKeepsEveryValue) {
    const std::string primo = Scritto();
    auto letto = test::ProgrammaAvviato();
    letto->progetto.NPref = 1;
    ASSERT_TRUE(LeggiProgettoKQV(*letto, "p.JWX.KQV"));
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_TRUE(messaggi_.testi.empty());
    letto->progetto.NAppoggi = 2;
    EXPECT_TRUE(static_cast<DatiProgettoKQV&>(letto->progetto) == static_cast<DatiProgettoKQV&>(programma_->progetto));
    EXPECT_TRUE(letto->progetto.NomeAppoggio == programma_->progetto.NomeAppoggio);
    EXPECT_EQ(letto->modelli.ModelloFase2.QuotaCampata[1], 60);
    EXPECT_EQ(letto->modelli.ModelloFase2.NodoFinCampata[1], 3);
    EXPECT_EQ(letto->modelli.ModelloFase2.OpzioniDisegno, (std::array<bool, 4>{true, false, true, false}));
    std::swap(programma_, letto);
    EXPECT_EQ(Scritto("q.JWX.KQV"), primo);
}

// Lines of the layout checked against the text of the format.
TEST_F(FileKQV, LinesAsTheFormatGivesThem) {
    const std::string s = Scritto();
    EXPECT_EQ(s.rfind("vuxkqv0809\r\nPonte A\r\nLavoro B\r\n", 0), 0u);
    for (const char* riga : {
             "\r\nCarichi 1a fase\r\n", "\r\nTrefoli pretesi\r\n", "\r\nCavi postesi\r\n", "\r\nArmatura lenta\r\n",
             "\r\nquotature utente\r\n", "\r\netichette utente grafici di input\r\n",
             "\r\nopzioni di visualizzazione input\r\n", "\r\nopzioni di visualizzazione output\r\n",
             "\r\nPostesi A ----------------------------------------------\r\n",
             // strand groups, template levels, hole occupation (each value followed by two blanks)
             "\r\nTrefoli pretesi\r\n2\r\n2\r\n3\r\n1  0  2  \r\n2\r\n0  1  \r\nG1\r\nT15\r\nTrue\r\n",
             // tendon B data line and the three fixed lines
             "\r\n0  0  0\r\n0  0  0\r\n0\r\nArmatura lenta\r\n",
             " 1.00000000000000E+0001   2.00000000000000E+0001   3.00000000000000E+0001\r\n",
             // check section: abscissa and name separated by one blank
             "\r\n 2.50000000000000E+0002 mezzeria\r\n",
             "\r\n4321\r\n",
             // kind 8: integers separated by one blank; the leading 0 and one blank
             "\r\n77 88\r\n0  2.00000000000000E+0001\r\n",
             // interface data in the order of the dialog
             "\r\n 3.50000000000000E-0001   6.00000000000000E-0001   1.20000000000000E+0001   1.00000000000000E+0000 "
             "  0.00000000000000E+0000\r\n",
             "\r\nTRUE\r\nPostesi A",
             // tendon A: one blank between values, then its integer and an empty line
             "\r\nA1\r\nT15\r\n 0.00000000000000E+0000 7 0 0  0.00000000000000E+0000 3\r\n",
             "\r\n1\r\n\r\n",
             "\r\n1 6 2\r\n 3.30000000000000E+0001  6.70000000000000E+0001\r\n",
             // spans of the second-phase model
             "\r\n1\r\n1  3  2   6.00000000000000E+0001\r\netichette",
         })
        EXPECT_NE(s.find(riga), std::string::npos) << riga;
    EXPECT_TRUE(s.ends_with(" 3.30000000000000E+0001  6.70000000000000E+0001\r\n"));
}

TEST_F(FileKQV, OneSupportWritesNoLabelTables) {
    const std::size_t due = Scritto().size();
    programma_->progetto.NAppoggi = 1;
    const std::size_t uno = Scritto().size();
    // Per span: 2 tables x 8 kinds + 2 tables of kind 8, 9 rows x 4 cells of one
    // line of two reals; and one support label fewer.
    EXPECT_EQ(due - uno, (2 * 8 + 2) * 36 * (23 + 2 + 23 + 2) + 3);
}

TEST_F(FileKQV, ThreeBeamsInTheFileAgainstTwoInTheProject) {
    ProgettoKOLV& p = programma_->progetto;
    p.NPref = 3;
    p.NBarreLongPref[3] = 2;
    p.BarraLongPref[3][2].Description = "terza";
    p.LimitiFase1Pref[3] = {7, 8};
    Scritto();
    auto letto = test::ProgrammaAvviato();
    letto->progetto.NPref = 2;
    ASSERT_TRUE(LeggiProgettoKQV(*letto, "p.JWX.KQV"));
    EXPECT_EQ(letto->progetto.NPref, 2);
    EXPECT_EQ(letto->progetto.NBarreLongPref[3], 2);
    EXPECT_EQ(letto->progetto.BarraLongPref[3][2].Description, "terza");
    EXPECT_EQ(letto->progetto.LimitiFase1Pref[3][1], 8);
}

TEST_F(FileKQV, ExternalForcesKeepTheSchemesButTakeThePropCounts) {
    Scritto();
    auto letto = test::ProgrammaAvviato();
    ProgettoKOLV& q = letto->progetto;
    q.SollecitazioniEsterne = true;
    q.SchemaFase1[1].Lengths[3] = 9;
    q.SchemaSollevamento.LeftOverhang[1] = 8;
    q.SchemaTrasporto.Lengths[1][4] = 6;
    q.SchemaTrasporto.DynamicIncrement = 0.1;
    ASSERT_TRUE(LeggiProgettoKQV(*letto, "p.JWX.KQV"));
    EXPECT_EQ(q.SchemaFase1[1].Props, 2);
    EXPECT_EQ(q.SchemaFase1[1].Lengths[3], 9);
    EXPECT_EQ(q.SchemaSollevamento.LeftOverhang[1], 8);
    EXPECT_EQ(q.SchemaTrasporto.Lengths[1][4], 6);
    EXPECT_EQ(q.SchemaTrasporto.DynamicIncrement, 0.1);

    auto libero = test::ProgrammaAvviato();
    ASSERT_TRUE(LeggiProgettoKQV(*libero, "p.JWX.KQV"));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(libero->progetto.SchemaTrasporto.Lengths[1][k], k) << k;
    EXPECT_EQ(libero->progetto.SchemaTrasporto.DynamicIncrement, 0.4);
}

TEST_F(FileKQV, OlderFilesEndInsideTheOptionalBlocks) {
    const std::string s = Scritto();
    const std::size_t fine35 = s.find("\r\n4321\r\n") + 8;
    const std::size_t dentro37 = s.find("\r\n77 88\r\n") + 9;
    struct Caso {
        const char* nome;
        std::size_t taglio;
    };
    for (const Caso& c : {Caso{"after item 35", fine35}, Caso{"inside item 37", dentro37}}) {
        SCOPED_TRACE(c.nome);
        ScriviByte("vecchio.KQV", s.substr(0, c.taglio));
        auto letto = test::ProgrammaAvviato();
        ProgettoKOLV& q = letto->progetto;
        q.MascheraTrefoliPref[1].NLivelliMaschera = 9;
        q.FileImportazione = "prima";
        q.DatiInterfacciaGetti.Cohesion = 0.11;
        ASSERT_TRUE(LeggiProgettoKQV(*letto, "vecchio.KQV"));
        EXPECT_TRUE(suite::Condivisi().EsitoOK);
        EXPECT_TRUE(messaggi_.testi.empty());
        EXPECT_EQ(q.FileImportazione, "prima");
        EXPECT_EQ(q.GenerazioneCavoB[1].N, 1);
        EXPECT_EQ(q.DatiInterfacciaGetti.Cohesion, 0.11);
        EXPECT_EQ(q.MascheraTrefoliPref[1].NLivelliMaschera, c.taglio == fine35 ? 9 : 2);
        if (c.taglio == dentro37) {
            EXPECT_EQ(q.OpzioniVistaOutput.Diagrammi[8].TempoDiagramma, 77);
        }
    }
}

TEST_F(FileKQV, DamagedFilesShowTheFormatError) {
    const std::string s = Scritto();
    const std::string errore = "KOLV - " + suite::TestoNumerato("0336Errore di formato nel file ");
    struct Caso {
        const char* nome;
        std::string byte;
    };
    const std::size_t armatura = s.find("Armatura lenta");
    const std::vector<Caso> casi = {
        {"other version", "vuxkqv0810" + s.substr(10)},
        {"ends before the check sections", s.substr(0, s.find("\r\n 2.50000000000000E+0002 mezzeria"))},
        {"bad count", s.substr(0, armatura) + "Armatura lenta\r\nx" + s.substr(armatura + 16)},
        {"71 bar groups", s.substr(0, armatura) + "Armatura lenta\r\n71" + s.substr(armatura + 17)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ScriviByte("rotto.KQV", c.byte);
        messaggi_.testi.clear();
        messaggi_.bip = 0;
        auto letto = test::ProgrammaAvviato();
        EXPECT_FALSE(LeggiProgettoKQV(*letto, "rotto.KQV"));
        EXPECT_FALSE(suite::Condivisi().EsitoOK);
        EXPECT_EQ(messaggi_.bip, 1);
        ASSERT_EQ(messaggi_.testi.size(), 1u);
        EXPECT_EQ(messaggi_.testi[0], errore + "rotto.KQV");
    }
}

TEST_F(FileKQV, AMissingOrEmptyFileIsSilent) {
    ScriviByte("vuoto.KQV", "");
    for (const char* nome : {"manca.KQV", "vuoto.KQV"}) {
        auto letto = test::ProgrammaAvviato();
        const ProgettoKOLV prima = letto->progetto;
        EXPECT_FALSE(LeggiProgettoKQV(*letto, nome));
        EXPECT_TRUE(messaggi_.testi.empty());
        EXPECT_EQ(messaggi_.bip, 0);
        EXPECT_TRUE(letto->progetto == prima);
    }
}

TEST_F(FileKQV, TextsAndFlagsReadBackAsTheFormatSays) {
    ProgettoKOLV& p = programma_->progetto;
    std::string s = Scritto();
    // A dimension text that starts with blanks loses them; "True" and "true" on
    // the capitals line are true.
    const std::size_t quota = s.find("quota 1");
    s.replace(quota, 7, "    quota 1");
    for (const char* vero : {"TRUE", "True", "true"}) {
        std::string t = s;
        t.replace(t.find("\r\nTRUE\r\nPostesi"), 8, std::string("\r\n") + vero + "\r\n");
        ScriviByte("t.KQV", t);
        auto letto = test::ProgrammaAvviato();
        ASSERT_TRUE(LeggiProgettoKQV(*letto, "t.KQV"));
        EXPECT_TRUE(letto->progetto.SollecitazioniCambioAppoggi) << vero;
        EXPECT_EQ(letto->progetto.QuoteUtente[1].Quote[1].Text, "quota 1");
        EXPECT_EQ(letto->progetto.ZurivovVerifica.Gruppi[1].Nome[1], "mezzeria");
    }
    p.SollecitazioniCambioAppoggi = false;
    EXPECT_NE(Scritto().find("\r\nFALSE\r\nPostesi"), std::string::npos);
}

TEST_F(FileKQV, NoSecondPhaseTendonsWriteNothingForThem) {
    const std::size_t con = Scritto().size();
    programma_->progetto.NCaviB = 0;
    const std::string senza = Scritto();
    EXPECT_NE(senza.find("\r\nCavi postesi\r\n0\r\nArmatura lenta\r\n"), std::string::npos);
    EXPECT_LT(senza.size(), con);
}

TEST_F(FileKQV, AGroupOnABeamWithoutLevelsHasNoLevelLines) {
    programma_->progetto.MascheraTrefoliPref[1].NLivelliMaschera = 0;
    const std::string s = Scritto();
    EXPECT_NE(s.find("\r\nTrefoli pretesi\r\n2\r\n0\r\nG1\r\nT15\r\nTrue\r\n 1.39000000000000E+0000  1   "
                     "1.40000000000000E+0004\r\n0\r\nTrue\r\n"),
              std::string::npos);
}

TEST_F(FileKQV, TheSaveAnimationRunsOnlyAfterASuccessfulSave) {
    int animazioni = 0;
    ImpostaAnimazioneSalvataggio([&] { ++animazioni; });
    Scritto();
    EXPECT_EQ(animazioni, 1);
    EXPECT_FALSE(ScriviProgettoKQV(*programma_, "manca/p.KQV"));
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(animazioni, 1);
    ImpostaAnimazioneSalvataggio(nullptr);
}

TEST_F(FileKQV, SavingInOtherUnitsWritesBaseUnits) {
    const std::string base = Scritto("base.KQV");
    test::UnitaCorrenti("m", "kN", "deg");
    auto m = test::ProgrammaAvviato();
    // The same project read back converted to metres, then saved again.
    ASSERT_TRUE(LeggiProgettoKQV(*m, "base.KQV"));
    m->progetto.NPref = 1;
    m->progetto.NAppoggi = 2;
    ConvertiUnitaKQV(m->progetto);
    EXPECT_NEAR(m->progetto.TracciatoCavoB[1].Points[1].X, 0.1, 1e-15);
    std::swap(programma_, m);
    programma_->modelli.ModelloFase2 = m->modelli.ModelloFase2;
    const std::string metri = Scritto("metri.KQV");
    EXPECT_NE(metri.find(" 1.00000000000000E+0001   2.00000000000000E+0001   3.00000000000000E+0001\r\n"),
              std::string::npos);
    EXPECT_NEAR(programma_->progetto.TracciatoCavoB[1].Points[1].X, 0.1, 1e-15);
}

}  // namespace
}  // namespace kolv
