// Settings file, unit conversion, the array routines and the polygon properties.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "tests/foundation/Supporto.h"
#include "tests/zurivov/Supporto.h"
#include "zurivov/ZURIVOVProc.h"

namespace zurivov {
namespace {

using suite::test::CartellaTemporanea;
using suite::test::LeggiFile;
using suite::test::MessaggiRegistrati;
using suite::test::ScriviFile;
using test::Righe;

// Resets the shared settings first, because reading the settings file changes the unit names and
// the millimetre test changes the factors.
class Zurivov : public ::testing::Test {
protected:
    void SetUp() override { suite::test::AzzeraImpostazioni(); }
    CartellaTemporanea cartella;
    MessaggiRegistrati messaggi;
};

TEST_F(Zurivov, FirstStartWritesTheDefaultsWithTheCounterAdvanced) {
    ImpostazioniZurivov k;
    // No settings file exists yet, so the fields keep their defaults and the run counter is 1.
    LeggiZurivovIni(k);
    EXPECT_EQ(k.Left, 20);
    EXPECT_EQ(k.Top, 20);
    EXPECT_EQ(k.ContatoreEsecuzioni, 1);
    ScriviZurivovIni(k);
    // The fifth line is the run counter, written as 2 while memory holds 1: the writer stores the
    // number for the next start. The six unit names follow the selected node.
    EXPECT_EQ(LeggiFile("ZURIVOV.INI"),
              Righe({"vuxzurivovini0104", "Normal", "20 20", "", "2", "0", "cm", "Kg", "N", "Pa", "C", "rad", "0",
                     "", ""}));
}

TEST_F(Zurivov, SettingsFileReadsEachLineAndForgivesOnlyTheCounter) {
    ScriviFile("ZURIVOV.INI", Righe({"vuxzurivovini0104", "Maximized", "33 44", "/tmp/a.dxf", "abc", "7", "mm",
                                     "t", "kN", "MPa", "K", "deg", "3", "x1", "x2"}));
    ImpostazioniZurivov k;
    LeggiZurivovIni(k);
    EXPECT_EQ(k.StatoFinestra, 2);
    EXPECT_EQ(k.Left, 33);
    EXPECT_EQ(k.Top, 44);
    EXPECT_EQ(k.UltimoFileDXF, "/tmp/a.dxf");
    // The text abc is no number, so the counter falls back to 1, but the reading goes on and the
    // node 7 after it is still taken.
    EXPECT_EQ(k.ContatoreEsecuzioni, 1);
    EXPECT_EQ(k.NodoSelezionato, 7);
    EXPECT_EQ(suite::Impostazioni().NomiUnita[0], "mm");
    EXPECT_EQ(suite::Impostazioni().NomiUnita[5], "deg");
    EXPECT_EQ(k.ControlloAggiornamenti, 3);
    EXPECT_EQ(k.TestoAggiornamenti2, "x2");

    // A wrong header: nothing is read.
    suite::test::AzzeraImpostazioni();
    ScriviFile("ZURIVOV.INI", Righe({"vuxzurivovini0103", "Maximized", "33 44"}));
    ImpostazioniZurivov d;
    LeggiZurivovIni(d);
    EXPECT_EQ(d.StatoFinestra, 0);
    EXPECT_EQ(d.Left, 20);
    EXPECT_EQ(suite::Impostazioni().NomiUnita[0], "cm");

    // A bad number ends the reading; what came before stays.
    ScriviFile("ZURIVOV.INI", Righe({"vuxzurivovini0104", "Minimized", "5 x", "dxf"}));
    ImpostazioniZurivov e;
    LeggiZurivovIni(e);
    EXPECT_EQ(e.StatoFinestra, 1);
    // In "5 x" the first number is good and is kept, the second fails and leaves Top at 20. The
    // DXF line after it is no longer read.
    EXPECT_EQ(e.Left, 5);
    EXPECT_EQ(e.Top, 20);
    EXPECT_EQ(e.UltimoFileDXF, "");
    EXPECT_TRUE(messaggi.testi.empty());
}

// One section with a value in nearly each field that has a dimension, so a wrong power in the
// scaling shows. The coordinate lists have an unused entry 0.
ArchivioZurivov UnaSezione() {
    ArchivioZurivov a;
    InserisciGruppo(a, 1);
    InserisciTipo(a, 1, 1);
    InserisciSezione(a, 1, 1, 1);
    SezioneZurivov& s = a.Sezione(1, 1, 1);
    s.XVertici = {0, 1.5, 0, 7};
    s.YVertici = {0, 2, 9.25, 0};
    s.A = 12.5;
    s.Jx = 3.75;
    s.Jy = 11;
    s.Jt = 0.5;
    s.Jmin = 2;
    s.AParete = 40;
    s.JParete = 800;
    s.YParete = 3.5;
    s.Passo = 60;
    s.Delta = 1.25;
    s.Sigma = 2.5;
    s.Xg = 1.1;
    s.Yg = 2.2;
    s.NPuntiVerifica = 1;
    s.QuotaPunto[1] = 4.5;
    s.CoeffPunto[1] = 0.125;
    s.NQuotature = 1;
    s.Quotature[1] = {1, 2, 2, 1.5};
    s.CoeffPlastico = 1.15;
    return a;
}

TEST_F(Zurivov, ScalingFromCentimetresToMillimetres) {
    ArchivioZurivov a = UnaSezione();
    // The working section is held apart from the groups and must be scaled along with them: its 2
    // becomes 20.
    a.SezioneDiLavoro().XVertici = {0, 2};
    ScalaArchivio(a, 10);
    const SezioneZurivov& s = a.Sezione(1, 1, 1);
    EXPECT_DOUBLE_EQ(s.XVertici[1], 15);
    // Lengths grow by 10, areas by 10^2 and moments of inertia by 10^4, the wall values included.
    // CoeffPunto shrinks by 10^3, while pure coefficients and vertex numbers stay as they are.
    EXPECT_DOUBLE_EQ(s.A, 1250);
    EXPECT_DOUBLE_EQ(s.AParete, 4000);
    EXPECT_DOUBLE_EQ(s.Jx, 3.75e4);
    EXPECT_DOUBLE_EQ(s.JParete, 8e6);
    EXPECT_DOUBLE_EQ(s.Jmin, 2e4);
    EXPECT_DOUBLE_EQ(s.CoeffPunto[1], 0.125e-3);
    EXPECT_DOUBLE_EQ(s.QuotaPunto[1], 45);
    EXPECT_DOUBLE_EQ(s.Quotature[1].Scostamento, 15);
    EXPECT_DOUBLE_EQ(s.Passo, 600);
    EXPECT_DOUBLE_EQ(s.Delta, 12.5);
    EXPECT_DOUBLE_EQ(s.CoeffPlastico, 1.15);
    EXPECT_EQ(s.Quotature[1].I, 1);
    EXPECT_DOUBLE_EQ(a.SezioneDiLavoro().XVertici[1], 20);
}

// Saving in millimetres goes through the base units: the file is the same.
TEST_F(Zurivov, FileIsTheSameWhateverTheUnitsInMemory) {
    ArchivioZurivov a = UnaSezione();
    ASSERT_TRUE(ScriviArchivioZurivov("cm.acc", a));

    test::Millimetri();
    suite::ImpostazioniSuite& imp = suite::Impostazioni();
    // The writer stores the numbers as they stand, so the caller converts around it. The archive
    // goes to millimetres with 10, the factors are inverted to 0.1 to bring it back to centimetres
    // for the file, and a second inversion restores both. Leaving out either inversion would scale
    // the wrong way.
    ScalaArchivio(a, imp.FattoriUnita[0]);
    suite::InvertiFattoriUnita();
    ScalaArchivio(a, imp.FattoriUnita[0]);
    ASSERT_TRUE(ScriviArchivioZurivov("mm.acc", a));
    suite::InvertiFattoriUnita();
    ScalaArchivio(a, imp.FattoriUnita[0]);
    EXPECT_EQ(LeggiFile("mm.acc"), LeggiFile("cm.acc"));

    // And back to centimetres.
    ScalaArchivio(a, 0.1);
    ASSERT_TRUE(ScriviArchivioZurivov("back.acc", a));
    // The files can match exactly because fifteen significant digits are written, which hides the
    // tiny rounding left by scaling back and forth.
    EXPECT_EQ(LeggiFile("back.acc"), LeggiFile("cm.acc"));
}

TEST_F(Zurivov, DefaultNamesAreUniqueByExactComparison) {
    // The lowest free number is used, so the gap at 2 is filled before 4 is tried. Names differing
    // in case do not count as taken.
    EXPECT_EQ(NomeUnico("nuovo tipo", {"nuovo tipo 1", "nuovo tipo 3"}), "nuovo tipo 2");
    EXPECT_EQ(NomeUnico("nuovo tipo", {"nuovo tipo 1", "nuovo tipo 2", "nuovo tipo 3"}), "nuovo tipo 4");
    EXPECT_EQ(NomeUnico("nuovo tipo", {"Nuovo tipo 1"}), "nuovo tipo 1");
    EXPECT_EQ(NomeUnico("nuovo tipo", {}), "nuovo tipo 1");
}

TEST_F(Zurivov, InsertAndDeleteKeepTheOtherEntriesWhole) {
    ArchivioZurivov a;
    for (int g = 1; g <= 3; ++g) {
        InserisciGruppo(a, g);
        InserisciTipo(a, g, 1);
        InserisciSezione(a, g, 1, 1);
        // The values 100, 200 and 300 mark the sections, so it can be followed where each one goes
        // when its group moves.
        a.Sezione(g, 1, 1).Jx = g * 100;
    }
    EXPECT_EQ(a.Gruppi[3].Nome, "nuovo gruppo 3");
    // This reference points into group 1 and may not be used after CancellaGruppo below removes
    // that group.
    const SezioneZurivov& nuova = a.Sezione(1, 1, 1);
    EXPECT_EQ(nuova.Nome, "nuova sezione 1");
    EXPECT_DOUBLE_EQ(nuova.Accostamento, 0.1);
    EXPECT_EQ(nuova.ClasseOmega, 4);
    EXPECT_DOUBLE_EQ(nuova.CoeffPlastico, 1.05);
    EXPECT_DOUBLE_EQ(nuova.RapportoAeff, 1.0);
    EXPECT_EQ(nuova.Torsione, 0);
    EXPECT_EQ(nuova.NVertici(), 0);

    CancellaGruppo(a, 1);
    ASSERT_EQ(a.NGruppi(), 2);
    EXPECT_EQ(a.Gruppi[1].Nome, "nuovo gruppo 2");
    EXPECT_EQ(a.Gruppi[2].Nome, "nuovo gruppo 3");
    EXPECT_DOUBLE_EQ(a.Sezione(1, 1, 1).Jx, 200);
    EXPECT_DOUBLE_EQ(a.Sezione(2, 1, 1).Jx, 300);

    // Inserting at 1 moves the others up.
    InserisciGruppo(a, 1);
    // The name with number 1 is free again, since its group was deleted above.
    EXPECT_EQ(a.Gruppi[1].Nome, "nuovo gruppo 1");
    EXPECT_DOUBLE_EQ(a.Sezione(2, 1, 1).Jx, 200);
    InserisciSezione(a, 2, 1, 1);
    // The new section takes position 1, but the section it pushed up still bears number 1, so the
    // name gets number 2.
    EXPECT_EQ(a.Gruppi[2].Tipi[1].Sezioni[1].Nome, "nuova sezione 2");
    CancellaSezione(a, 2, 1, 1);
    CancellaTipo(a, 3, 1);
    EXPECT_EQ(a.Gruppi[3].NTipi(), 0);
    EXPECT_DOUBLE_EQ(a.Sezione(2, 1, 1).Jx, 200);
}

// Collects an outline whose lists start with a filler, so vertices count from 1 and their number
// is the size less one.
struct Poligono {
    std::vector<double> x{0.0}, y{0.0};
    void Punto(double px, double py) {
        x.push_back(px);
        y.push_back(py);
    }
    ProprietaSezione Proprieta() const { return ProprietaPoligono(static_cast<int>(x.size()) - 1, x, y); }
};

TEST_F(Zurivov, PropertiesOfARectangleEitherWay) {
    Poligono p;
    for (auto [x, y] : {std::pair{0, 0}, {0, 10}, {20, 10}, {20, 0}}) p.Punto(x, y);
    const ProprietaSezione r = p.Proprieta();
    EXPECT_DOUBLE_EQ(r.A, 200);
    EXPECT_DOUBLE_EQ(r.xG, 10);
    EXPECT_DOUBLE_EQ(r.yG, 5);
    EXPECT_NEAR(r.Jx, 20.0 * 1000 / 12, 1e-9);
    EXPECT_NEAR(r.Jy, 10.0 * 8000 / 12, 1e-9);
    EXPECT_DOUBLE_EQ(r.Larghezza, 20);
    EXPECT_DOUBLE_EQ(r.Altezza, 10);

    Poligono q;
    // The same rectangle in counterclockwise order gives a negative area and negative moments. The
    // centroid does not change, because the sign cancels when the first moments are divided by the
    // area.
    for (auto [x, y] : {std::pair{0, 0}, {20, 0}, {20, 10}, {0, 10}}) q.Punto(x, y);
    const ProprietaSezione s = q.Proprieta();
    EXPECT_DOUBLE_EQ(s.A, -200);
    EXPECT_DOUBLE_EQ(s.xG, 10);
    EXPECT_DOUBLE_EQ(s.yG, 5);
    EXPECT_NEAR(s.Jx, -20.0 * 1000 / 12, 1e-9);

    // A repeated first vertex changes nothing.
    p.Punto(0, 0);
    const ProprietaSezione t = p.Proprieta();
    EXPECT_DOUBLE_EQ(t.A, 200);
    EXPECT_NEAR(t.Jy, r.Jy, 1e-9);
}

TEST_F(Zurivov, PropertiesOfAnIAndABoxByParts) {
    // I: flanges 100 x 10, web 8 x 180, height 200, clockwise from the bottom left.
    Poligono i;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 10.0}, {46.0, 10.0}, {46.0, 190.0}, {0.0, 190.0}, {0.0, 200.0},
                        {100.0, 200.0}, {100.0, 190.0}, {54.0, 190.0}, {54.0, 10.0}, {100.0, 10.0}, {100.0, 0.0}})
        i.Punto(x, y);
    const double flangia = 100.0 * 10, anima = 8.0 * 180;
    // Each flange counts about its own axis plus its area times the squared distance 95 from the
    // centroid, which is 100 less half the thickness 10. The flanges give 18066666.67 and the web
    // 3888000, together 21954666.67.
    const double jx = 2 * (100.0 * 1000 / 12 + flangia * 95 * 95) + 8.0 * 180 * 180 * 180 / 12;
    const double jy = 2 * (10.0 * 1e6 / 12) + 180.0 * 512 / 12;
    const ProprietaSezione r = i.Proprieta();
    EXPECT_NEAR(r.A, 2 * flangia + anima, 1e-9);
    EXPECT_NEAR(r.A, 3440, 1e-9);
    EXPECT_NEAR(r.xG, 50, 1e-9);
    EXPECT_NEAR(r.yG, 100, 1e-9);
    EXPECT_NEAR(r.Jx, jx, 1e-6);
    EXPECT_NEAR(r.Jx, 21954666.67, 0.01);
    EXPECT_NEAR(r.Jy, jy, 1e-6);
    EXPECT_NEAR(r.Jy, 1674346.67, 0.01);

    // Box 100 x 60 with a centred 80 x 40 hole, one outline through a cut at x = 0..10, y = 30.
    Poligono b;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 30.0}, {10.0, 30.0}, {10.0, 10.0}, {90.0, 10.0}, {90.0, 50.0},
                        {10.0, 50.0}, {10.0, 30.0}, {0.0, 30.0}, {0.0, 60.0}, {100.0, 60.0}, {100.0, 0.0}})
        b.Punto(x, y);
    // The cut is walked once in each direction, so its contributions cancel. The hole runs
    // counterclockwise inside a clockwise outline and is therefore subtracted: 6000 - 3200 = 2800.
    const ProprietaSezione s = b.Proprieta();
    EXPECT_NEAR(s.A, 100.0 * 60 - 80.0 * 40, 1e-9);
    EXPECT_NEAR(s.Jx, (100.0 * 216000 - 80.0 * 64000) / 12, 1e-6);
    EXPECT_NEAR(s.Jy, (60.0 * 1e6 - 40.0 * 512000) / 12, 1e-6);
    EXPECT_NEAR(s.Jx, 1373333.33, 0.01);
    EXPECT_NEAR(s.Jy, 3293333.33, 0.01);

    // Fewer than three distinct vertices.
    Poligono d;
    d.Punto(1, 1);
    d.Punto(5, 3);
    const ProprietaSezione z = d.Proprieta();
    // Two points enclose no area, and the centroid must be given as 0 without dividing by that
    // area.
    EXPECT_EQ(z.A, 0);
    EXPECT_EQ(z.xG, 0);
    EXPECT_EQ(z.yG, 0);
}

}  // namespace
}  // namespace zurivov
