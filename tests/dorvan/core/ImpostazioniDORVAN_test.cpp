// The settings file "DORVAN.INI" and the unit conversion of the settings.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "SupportoDORVAN.h"
#include "tests/support/SenzaDescrittori.h"
#include "dorvan/core/ImpostazioniDORVAN.h"
#include "dorvan/core/UnitaDORVAN.h"
#include "foundation/Numeri.h"
#include "foundation/Unita.h"

namespace dorvan {
namespace {

namespace fs = std::filesystem;
using suite::RealeFile;
using suite::test::CartellaTemporanea;
using suite::test::LeggiFile;
using suite::test::MessaggiRegistrati;
using suite::test::ScriviFile;
using test::ProgrammaDiFabbrica;

// The program as start-up leaves it before reading the settings: defaults and
// the archive, the check not reset yet.
std::unique_ptr<ProgrammaDORVAN> AllaPartenza() {
    suite::test::AzzeraImpostazioni();
    auto p = std::make_unique<ProgrammaDORVAN>();
    ImpostaListeMateriali(p->materiali, p->preferenze);
    suite::Condivisi().NomeFileProgetto.clear();
    return p;
}

std::string RigheImpostazioni(const std::vector<std::string>& righe) {
    std::string s;
    for (const std::string& r : righe) s += r + "\r\n";
    return s;
}

// Lines 1 to 76 of the file with every default, written from the layout table.
const std::vector<std::string> RigheDefault = {
    "vuxdvnini0814",
    "Normal",
    "20 20 800 600",
    " 5.40000000000000E-0001",
    "Normal",
    "40 40 800 600",
    " 5.00000000000000E-0001  4.00000000000000E-0001",
    "Normal",
    "60 60 800 600",
    "160",
    "-1.50000000000000E+0002 -1.60000000000000E+0002",
    " 1.50000000000000E+0002  1.60000000000000E+0002",
    " 1.00000000000000E+0001",
    "True",
    " 1.00000000000000E+0000  1.00000000000000E+0001  1.20000000000000E+0001",
    "16777215",
    "8421504",
    "12632256",
    "0 39935 26828 9224807",
    "0 47871 34764 9224807",
    "3620417",
    "5658710",
    "3388211",
    "19712",
    "3388339",
    "19789",
    "3355647",
    "204",
    "3355571",
    "77",
    "2 0 0 0",
    "Arial", "0 8 0",
    "Arial", "0 8 0",
    "Arial", "0 8 0",
    "Arial", "12632256 8 0",
    "Arial", "0 8 0",
    "Arial", "0 9 0",
    "Arial", "0 9 0",
    "Arial", "16711680 9 0",
    "Arial", "16711680 9 0",
    "Arial", "0 12 1",
    "Arial", "0 8 0",
    "Arial", "0 10 0",
    "",
    "",
    "",
    "True",
    "False",
    "False",
    "2 2 0",
    "True",
    "False",
    "True",
    "True",
    "True",
    "True",
    "2",
    "2",
    "0",
    "C30/37",
    "C30/37",
    "B450",
    "prec.fpk=1860",
    "",
};

// The concrete classes of the archive from their engineering sources: the
// class "Cfck/Rck" names its cylinder and cube strengths in MPa, and the law's
// strength R is the cube strength in N/cm2; the strains at the peak of the
// parabola (eps_c2) and at failure (eps_cu2) are those of the EN 1992-1-1 table
// of concrete properties for the class's fck. The parabola
// sigma = R (2 eps/eps_c2 - (eps/eps_c2)^2) has the coefficients
// c1 = 2R/|eps_c2| and c2 = R/eps_c2^2, held as whole numbers.
struct Cls {
    const char* nome;
    double cu, c2, r, k1, k2;
};
Cls ClasseDaNorma(const char* nome) {
    int fck = 0, rck = 0;
    EXPECT_EQ(std::sscanf(nome, "C%d/%d", &fck, &rck), 2) << nome;
    // fck [MPa] up to which eps_c2 and eps_cu2 [per mille] hold.
    const struct {
        int fckMassima;
        double c2, cu2;
    } deformazioni[] = {{50, 2.0, 3.5}, {55, 2.2, 3.1}, {60, 2.3, 2.9}, {70, 2.4, 2.7}, {80, 2.5, 2.6}, {90, 2.6, 2.6}};
    double c2 = 0, cu = 0;
    for (const auto& d : deformazioni)
        if (fck <= d.fckMassima) {
            c2 = d.c2 / 1000;
            cu = d.cu2 / 1000;
            break;
        }
    const double r = rck * 100.0;
    return {nome, -cu, -c2, r, std::round(2 * r / c2), std::round(r / (c2 * c2))};
}
const std::vector<Cls> ClassiAttese = [] {
    std::vector<Cls> c;
    for (const char* nome : {"C8/10", "C12/15", "C16/20", "C20/25", "C25/30", "C28/35", "C30/37", "C32/40",
                             "C35/45", "C40/50", "C45/55", "C50/60", "C55/67", "C60/75", "C70/85", "C80/95"})
        c.push_back(ClasseDaNorma(nome));
    return c;
}();

void Voce(std::vector<std::string>& r, const std::string& nome, const std::vector<double>& valori) {
    r.push_back(nome);
    r.push_back(std::to_string(valori.size()));
    for (double x : valori) r.push_back(RealeFile(x));
}

std::vector<std::string> ListeDefault() {
    std::vector<std::string> r{"17"};
    for (const Cls& c : ClassiAttese)
        Voce(r, c.nome, {3, 1, 3, 1, c.cu, -c.r, c.c2, 0, c.k1, c.k2, 0, 0, 1.0, c.r});
    // C90/105: the parabola reaches eps_cu2 = eps_c2, so one piece less.
    const Cls c90 = ClasseDaNorma("C90/105");
    EXPECT_EQ(c90.cu, c90.c2);
    Voce(r, "C90/105", {2, 3, 1, c90.cu, 0, c90.k1, c90.k2, 0, 0, 1.0, c90.r});
    r.push_back("");
    r.push_back("5");
    auto costante = [&r](const char* nome, double u, double y, double e, double f) {
        Voce(r, nome, {4, 1, 2, 2, 1, -u, -f, -y, 0, e, 0, 0, e, y, f, u, f});
    };
    auto incrudente = [&r](const std::string& nome, double u, double y, double e, double a, double b) {
        Voce(r, nome, {4, 2, 2, 2, 2, -u, -a, b, -y, 0, e, 0, 0, e, y, a, b, u, 45000});
    };
    costante("B450", 0.01, 0.00218, 20600000, 45000);
    incrudente("B450A con incrud.", 0.025, 0.00225, 20000000, 44109.9, 395604.4);
    incrudente("B450C con incrud.", 0.075, 0.00225, 20000000, 44721.65, 123711.3);
    costante("prec.fpk=1860", 0.02, 0.00813, 20600000, 167400);
    costante("Y1050H", 0.02, 0.00417, 20500000, 85500);
    return r;
}

std::string FileDefault(const std::string& esecuzioni = "2") {
    std::vector<std::string> r = RigheDefault;
    r[68] = esecuzioni;
    for (const std::string& s : ListeDefault()) r.push_back(s);
    const std::string z = RealeFile(0);
    for (const std::string& s :
         {z + "  " + z, z + "  " + z, std::string("0  0"), z + "  " + z, z, std::string("0"), z, z + "  " + z,
          z + "  " + z + "  " + z, std::string("0  0"), z + "  " + z + "  " + z, std::string("False"),
          std::string("2000")})
        r.push_back(s);
    return RigheImpostazioni(r);
}

TEST(DorvanIni, NoFileGivesTheDefaultsAndCloseWritesTheGoldenFile) {
    CartellaTemporanea cartella;
    auto p = AllaPartenza();
    LeggiImpostazioniDORVAN(*p);
    auto attesa = AllaPartenza();
    EXPECT_EQ(p->preferenze, attesa->preferenze);
    EXPECT_EQ(p->materiali.ListaCls.N, 17);
    EXPECT_EQ(p->materiali.ListaAcciai.N, 5);
    EXPECT_EQ(p->materiali.ArchivioMateriali, ArchivioMaterialiDORVAN{});

    ASSERT_TRUE(ScriviImpostazioniDORVAN(*p));
    EXPECT_EQ(LeggiFile(NomeFileImpostazioni), FileDefault());

    // Read back and written again: the run count grows by one, nothing else moves.
    auto q = AllaPartenza();
    LeggiImpostazioniDORVAN(*q);
    EXPECT_EQ(q->preferenze.NumeroEsecuzioni, 2);
    // Entries 1..N as written; entry 0 read from a file holds no law.
    ListaMateriali letta = q->materiali.ListaCls;
    EXPECT_TRUE(letta.Leggi[0].empty());
    letta.Leggi[0] = p->materiali.ListaCls.Leggi[0];
    EXPECT_EQ(letta, p->materiali.ListaCls);
    ASSERT_TRUE(ScriviImpostazioniDORVAN(*q));
    EXPECT_EQ(LeggiFile(NomeFileImpostazioni), FileDefault("3"));
}

TEST(DorvanIni, EveryValueIsReadBack) {
    CartellaTemporanea cartella;
    auto p = AllaPartenza();
    PreferenzeDORVAN& s = p->preferenze;
    s.FinestraPrincipale = {2, 1, 2, 3, 4};
    s.FinestraOutput = {1, 5, 6, 7, 8};
    s.RapportoTestoGrafici = 0.25;
    s.LarghezzaAlberoBozza = -120;
    s.PassoSnap = 2.5;
    for (int c = 1; c <= NumeroColoriDORVAN; ++c) s.Colori[c] = static_cast<suite::Colore>(c * 1000);
    s.InteriRiservati = {7, 6, 5, 4};
    s.Font[12] = {"Courier New", 255, 11, 3};
    s.UltimoFileDXF = "/tmp/città.dxf";
    s.DecimaliForze = 3;
    s.StampanteBN = true;
    s.LivelloParagrafi = 2;
    s.ClsSezione2 = "C40/50";
    s.ArmaturaAutomaticaDefault.NBarreMagliaY = 4;
    s.ArmaturaAutomaticaDefault.AngoloMaglia = 0.5;
    s.ArmaturaAutomaticaDefault.BarreCentrali = true;
    s.RitardoRicalcolo = 2600;
    suite::Condivisi().NomeFileProgetto = "/data/trave.DQY";
    ASSERT_TRUE(ScriviImpostazioniDORVAN(*p));
    suite::Condivisi().NomeFileProgetto.clear();

    auto q = AllaPartenza();
    LeggiImpostazioniDORVAN(*q);
    PreferenzeDORVAN attese = s;
    attese.NumeroEsecuzioni = 2;
    attese.UltimoFileVerifica = "/data/trave.DQY";  // the open check wins over the value read
    EXPECT_EQ(q->preferenze, attese);
}

TEST(DorvanIni, ForeignHeaderLeavesEveryDefault) {
    CartellaTemporanea cartella;
    std::string file = FileDefault();
    file.replace(file.find("0814"), 4, "0813");
    file.replace(file.find("20 20 800 600"), 13, "1 1 1 1");
    ScriviFile(NomeFileImpostazioni, file);
    auto p = AllaPartenza();
    LeggiImpostazioniDORVAN(*p);
    EXPECT_EQ(p->preferenze, AllaPartenza()->preferenze);
    EXPECT_EQ(p->materiali.ListaCls.N, 17);
    EXPECT_EQ(p->materiali.ListaAcciai.N, 5);
}

TEST(DorvanIni, ListMergeKeepsChangedEntriesAndAppendsTheArchives) {
    CartellaTemporanea cartella;
    std::vector<std::string> r = RigheDefault;
    r.push_back("2");
    Voce(r, "C30/37", {3, 1, 3, 1, -0.0035, -3900, -0.002, 0, 3900000, 975000000, 0, 0, 1.0, 3900});
    Voce(r, "C25/30", {3, 1, 3, 1, -0.0035, -3000, -0.002, 0, 3000000, 750000000, 0, 0, 1.0, 3000});
    r.push_back("");
    r.push_back("1");
    Voce(r, "mio acciaio", {2, 1, 1, -0.01, -100, 0, 100, 0.01, 100});
    ScriviFile(NomeFileImpostazioni, RigheImpostazioni(r));  // ends after the lists: the rest keeps its defaults

    auto p = AllaPartenza();
    LeggiImpostazioniDORVAN(*p);
    const ListaMateriali& cls = p->materiali.ListaCls;
    ASSERT_EQ(cls.N, 2 + 16);  // C25/30 equals the archive's, C30/37 does not
    EXPECT_EQ(cls.Nomi[1], "C30/37");
    EXPECT_DOUBLE_EQ(cls.Leggi[1].back(), 3900);
    EXPECT_EQ(cls.Nomi[2], "C25/30");
    EXPECT_TRUE(cls.Leggi[0].empty());
    int c3037 = 0, c2530 = 0;
    for (int i = 1; i <= cls.N; ++i) {
        c3037 += cls.Nomi[i] == "C30/37";
        c2530 += cls.Nomi[i] == "C25/30";
    }
    EXPECT_EQ(c3037, 2);
    EXPECT_EQ(c2530, 1);
    EXPECT_EQ(p->materiali.ListaAcciai.N, 6);
    EXPECT_EQ(p->materiali.ListaAcciai.Nomi[1], "mio acciaio");
    EXPECT_EQ(p->preferenze.RitardoRicalcolo, 2000);

    // The reset then takes the later "C30/37", the archive's.
    InizializzaVerifica(*p);
    EXPECT_DOUBLE_EQ(p->verifica.MaterialeSez1.Resistenza, 3700);
}

TEST(DorvanIni, FileCutInsideTheSteelListKeepsWholeEntries) {
    CartellaTemporanea cartella;
    std::vector<std::string> r = RigheDefault;
    r[12] = " 2.00000000000000E+0001";  // grid step 20
    for (const std::string& s : ListeDefault()) r.push_back(s);
    // Cut inside the third steel's values.
    const std::string intero = RigheImpostazioni(r);
    const std::size_t taglio = intero.find("B450C con incrud.") + 30;
    ScriviFile(NomeFileImpostazioni, intero.substr(0, taglio));

    auto p = AllaPartenza();
    LeggiImpostazioniDORVAN(*p);
    EXPECT_DOUBLE_EQ(p->preferenze.PassoGriglia, 20);
    const ListaMateriali& a = p->materiali.ListaAcciai;
    // Two whole entries, then the archive's three missing ones appended.
    ASSERT_EQ(a.N, 5);
    EXPECT_EQ(a.Nomi[2], "B450A con incrud.");
    EXPECT_EQ(a.Nomi[3], "B450C con incrud.");
    EXPECT_EQ(a.Nomi[5], "Y1050H");
    for (int i = 1; i <= a.N; ++i) EXPECT_GE(a.Leggi[i].size(), 4u) << i;

    // The conversions run over the whole lists.
    test::UnitaMetriKN(false);
    suite::Impostazioni().NomiUnita[suite::Lunghezza] = "m";
    suite::ImpostaUnitaCorrenti();
    ConvertiUnitaPreferenze(p->preferenze, p->materiali);
    EXPECT_DOUBLE_EQ(p->preferenze.PassoGriglia, 0.2);
    EXPECT_DOUBLE_EQ(p->materiali.ListaAcciai.Leggi[5].back(), 85500 * 1e4);
}

TEST(DorvanIni, BadCountsEndTheReadingWithoutAllocating) {
    struct Caso {
        const char* nome;
        std::string conteggio;
        std::string legge;
    } casi[] = {
        {"negative list", "-1", "14"},
        {"huge list", "10001", "14"},
        {"law too long", "1", "101"},
        {"negative law", "1", "-3"},
        {"beyond 32 bits", "99999999999", "14"},
    };
    for (const Caso& c : casi) {
        CartellaTemporanea cartella;
        std::vector<std::string> r = RigheDefault;
        r.push_back(c.conteggio);
        r.push_back("C30/37");
        r.push_back(c.legge);
        ScriviFile(NomeFileImpostazioni, RigheImpostazioni(r));
        auto p = AllaPartenza();
        LeggiImpostazioniDORVAN(*p);
        const ListaMateriali& cls = p->materiali.ListaCls;
        EXPECT_EQ(cls.N, 17) << c.nome;
        EXPECT_EQ(cls.Nomi.size(), 18u) << c.nome;
        EXPECT_EQ(p->preferenze.AcciaioArmatureB, "prec.fpk=1860") << c.nome;
    }
}

TEST(DorvanIni, LengthUnitMetreConvertsOnReadAndBackOnWrite) {
    CartellaTemporanea cartella;
    auto p = AllaPartenza();
    LeggiImpostazioniDORVAN(*p);
    test::UnitaMetriKN(false);
    suite::Impostazioni().NomiUnita[suite::Lunghezza] = "m";
    suite::ImpostaUnitaCorrenti();
    ConvertiUnitaPreferenze(p->preferenze, p->materiali);
    EXPECT_DOUBLE_EQ(p->preferenze.PassoGriglia, 0.1);
    EXPECT_DOUBLE_EQ(p->preferenze.DimensioneMirino, 0.1);
    EXPECT_DOUBLE_EQ(p->preferenze.DiametroBarreMouse, 12);  // millimetres stay
    const TDynDblArr& c3037 = p->materiali.ListaCls.Leggi[7];
    EXPECT_DOUBLE_EQ(c3037[6], -3.7e7);
    EXPECT_DOUBLE_EQ(c3037[9], 3700000 * 1e4);
    EXPECT_DOUBLE_EQ(c3037[5], -0.0035);   // strains unchanged
    EXPECT_DOUBLE_EQ(c3037[13], 1.0);
    EXPECT_DOUBLE_EQ(c3037[14], 3700 * 1e4);

    ASSERT_TRUE(ScriviImpostazioniDORVAN(*p));
    EXPECT_EQ(LeggiFile(NomeFileImpostazioni), FileDefault());
    EXPECT_DOUBLE_EQ(p->preferenze.PassoGriglia, 0.1);
    EXPECT_DOUBLE_EQ(p->materiali.ListaCls.Leggi[7][6], -3.7e7);
}

TEST(DorvanIni, WriteFailureKeepsTheOldFileAndReportsIt) {
    CartellaTemporanea cartella;
    ScriviFile(NomeFileImpostazioni, "vecchio\r\n");
    auto p = AllaPartenza();
    test::UnitaMetriKN(false);
    suite::Impostazioni().NomiUnita[suite::Lunghezza] = "m";
    suite::ImpostaUnitaCorrenti();
    ConvertiUnitaPreferenze(p->preferenze, p->materiali);
    MessaggiRegistrati messaggi;
    // A sanitizer build checks the type behind a virtual call through a pipe the
    // first time it meets it; with no descriptors left that check itself fails,
    // so the sink is called once while descriptors are still free.
    suite::Bip();
    messaggi.bip = 0;
    {
        suite::test::SenzaDescrittori senzaFile;  // the temporary file cannot be created
        ASSERT_TRUE(senzaFile.Attivo());
        EXPECT_FALSE(ScriviImpostazioniDORVAN(*p));
    }
    EXPECT_EQ(messaggi.bip, 1);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Impossibile scrivere il file NDORVAN.INI");
    EXPECT_EQ(messaggi.icone[0], suite::IconaMessaggio::Errore);
    EXPECT_EQ(LeggiFile(NomeFileImpostazioni), "vecchio\r\n");
    EXPECT_DOUBLE_EQ(p->preferenze.PassoGriglia, 0.1);
}

TEST(DorvanIni, SteelLawsOfTheArchiveFollowTheirCharacteristicStrengths) {
    // Reinforcing bars B450: fyk = 450 MPa; the hardening laws of classes A and
    // C rise to the nominal tensile strength of 540 MPa at their ultimate
    // strains of 2.5 % and 7.5 %. Prestressing strand and bars: 0.9 fpk of
    // 1860 MPa and 0.9 fp0.1k of 950 MPa (bars Y1050H). In N/cm2, 1 MPa = 100.
    const struct {
        int indice;
        double f, ft, epsU;
    } acciai[] = {{1, 45000, 45000, 0.01},  {2, 45000, 54000, 0.025}, {3, 45000, 54000, 0.075},
                  {4, 0.9 * 186000, 0.9 * 186000, 0.02}, {5, 0.9 * 95000, 0.9 * 95000, 0.02}};
    auto p = AllaPartenza();
    const ArchivioMaterialiDORVAN& a = p->materiali.ArchivioMateriali;
    ASSERT_EQ(a.Conteggi[2], 5);
    for (const auto& atteso : acciai) {
        const TDynDblArr& l = a.Leggi[2][static_cast<std::size_t>(atteso.indice)];
        ASSERT_GE(l.size(), 18u) << atteso.indice;
        const double resistenza = l.back();
        EXPECT_NEAR(resistenza, atteso.f, 1e-6) << atteso.indice;
        // The elastic branch: E between -eps_y and eps_y, eps_y = f / E within
        // the five decimals the archive holds.
        const bool incrudente = l[2] == 2;
        const double e = l[incrudente ? 14 : 13], epsY = l[incrudente ? 15 : 14];
        EXPECT_NEAR(epsY, atteso.f / e, 5e-6) << atteso.indice;
        EXPECT_NEAR(l[l.size() - 2], atteso.epsU, 1e-12) << atteso.indice;
        // The plastic branch: a + b eps from (eps_y, f) to (eps_u, ft).
        const double a0 = incrudente ? l[16] : l[15], b = incrudente ? l[17] : 0;
        EXPECT_NEAR(a0 + b * epsY, atteso.f, 0.1) << atteso.indice;
        EXPECT_NEAR(a0 + b * atteso.epsU, atteso.ft, 0.1) << atteso.indice;
    }
}

TEST(ScalaLegge, ScalesBranchCoefficientsAndStrengthOnly) {
    TDynDblArr legge{9, 2, 1, 2, -0.01, -5, 0, 3, 4, 0.02, 7};
    ScalaLegge(legge, 10, true);
    EXPECT_EQ(legge, (TDynDblArr{9, 2, 1, 2, -0.01, -50, 0, 30, 40, 0.02, 70}));
    ScalaLegge(legge, 0.1, false);
    EXPECT_EQ(legge, (TDynDblArr{9, 2, 1, 2, -0.01, -5, 0, 3, 4, 0.02, 70}));
    // Laws that announce more than they hold are scaled as far as they go.
    for (TDynDblArr corta : {TDynDblArr{0, 5, 1}, TDynDblArr{0, 1, 50, 0}, TDynDblArr{0, -3}, TDynDblArr{}}) {
        const TDynDblArr prima = corta;
        ScalaLegge(corta, 10, true);
        EXPECT_EQ(corta, prima);
    }
}

}  // namespace
}  // namespace dorvan
