/*
 * Tests the check on the second-phase supports, along with the beam starts, lengths and model
 * extents that the same call works out. Each test fills the project of a fresh ProgrammaKOLV by
 * hand, calls ControllaAppoggi and reads the results back from the project or from
 * stato.MessaggioCalcolo. A Registro records the messages put up during a call, so a case can
 * count them and compare their text. Supports, beams, segments and vertices are numbered from 1.
 */
#include "kolv/geometry/ControllaAppoggi.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "kolv/geometry/GeometriaTrave.h"
#include "kolv/project/KOLVProcCatalogo.h"
#include "tests/kolv/project/kolv_project_helpers.h"

namespace kolv {
namespace {

using Registro = test::RegistroMessaggi;

class Appoggi : public ::testing::Test {
protected:
    void SetUp() override {
        // Messages are compared with literal Italian texts, so the settings return to their
        // defaults and the translation table is emptied first.
        suite::ConfigurazioneDefault();
        suite::Impostazioni().TabellaTraduzione.clear();
        CatalogoMateriali(programma->impostazioni);
    }
    // A precast beam of two segments with a rectangular section.
    void Trave(int b, double xInizio, double xFine, double origineX, double larghezza, double altezza) {
        ProgettoKOLV& p = programma->progetto;
        p.NTrattiPref[b] = 2;
        p.NVerticiPref[b] = 4;
        // Each segment covers 100 at one end of the beam and leaves a gap between them: from 10 to
        // 1510 they take 10..110 and 1410..1510.
        p.XTrattoPref[b][1] = {xInizio, xInizio + 100};
        p.XTrattoPref[b][2] = {xFine - 100, xFine};
        for (int s = 1; s <= 2; ++s) {
            const PointYZ v[] = {{-larghezza / 2, 0}, {larghezza / 2, 0}, {larghezza / 2, altezza},
                                 {-larghezza / 2, altezza}};
            for (int i = 0; i < 4; ++i) p.VerticiPref[b][s][i + 1] = v[i];
        }
        p.OrigineAssiPref[b] = {origineX, 0, 0};
    }
    Registro registro;
    std::unique_ptr<ProgrammaKOLV> programma = std::make_unique<ProgrammaKOLV>();
};

TEST_F(Appoggi, SupportsOutOfOrderOrCoincidentGiveTheLastFaultsMessage) {
    struct Caso {
        std::vector<double> x;
        std::string messaggio;
    };
    // With two faults the later one decides: in 0, 1000, 500, 500 the step back to 500 comes
    // first, but the equal pair after it gives the message. 0, 500, 500, 400 is the reverse.
    const Caso casi[] = {
        {{0, 1000, 1000}, "Appoggi di 2a fase coincidenti"},
        {{0, 1000, 500, 500}, "Appoggi di 2a fase coincidenti"},
        {{0, 1000, 500}, "X appoggi di 2a fase non descritte da sinistra a destra"},
        {{0, 500, 500, 400}, "X appoggi di 2a fase non descritte da sinistra a destra"},
        {{0, 500, 1000}, ""},
        {{300}, ""},
    };
    for (const Caso& c : casi) {
        Registro r;
        ProgettoKOLV& p = programma->progetto;
        p.NAppoggi = static_cast<int>(c.x.size());
        // Abscissae of a longer earlier case stay in the array. When 0, 500, 1000 runs, entry 4
        // still holds 400, which would count as out of order if NAppoggi were not respected.
        for (std::size_t i = 0; i < c.x.size(); ++i) p.XAppoggio[i + 1] = c.x[i];
        // A leftover text shows that a valid layout clears the message instead of leaving it
        // alone.
        programma->stato.MessaggioCalcolo = "old";
        ControllaAppoggi(*programma);
        EXPECT_EQ(programma->stato.MessaggioCalcolo, c.messaggio);
        if (c.messaggio.empty()) {
            EXPECT_EQ(r.bip, 0);
            EXPECT_TRUE(r.testi.empty());
        } else {
            // Even a case with two faults beeps once and shows one message.
            EXPECT_EQ(r.bip, 1);
            ASSERT_EQ(r.testi.size(), 1u);
            EXPECT_EQ(r.testi[0], "KOLV - " + c.messaggio);
            EXPECT_EQ(r.icone[0], suite::IconaMessaggio::Errore);
        }
    }
}

TEST_F(Appoggi, EmptyModelTakesItsExtentsFromTheViewRanges) {
    ControllaAppoggi(*programma);
    const auto& e = programma->progetto.EstensioniModello;
    // Default ranges: longitudinal (-100, 0)-(4000, 300), cross-section
    // (-200, -100)-(200, 300), static scheme (-200, -200)-(4000, 400).
    EXPECT_EQ(e[EstMinX], -200);
    // Each limit is the widest among the views that have that axis: the lowest Z is the least of
    // 0, -100 and -200, while Y comes from the cross-section alone.
    EXPECT_EQ(e[EstMaxX], 4000);
    EXPECT_EQ(e[EstMinY], -200);
    EXPECT_EQ(e[EstMaxY], 200);
    EXPECT_EQ(e[EstMinZ], -200);
    EXPECT_EQ(e[EstMaxZ], 400);
}

TEST_F(Appoggi, BeamsGiveTheirStartsLengthsAndTheModelExtents) {
    ProgettoKOLV& p = programma->progetto;
    p.NPref = 2;
    Trave(1, 10, 1510, 0, 60, 120);
    Trave(2, 0, 2000, 1600, 40, 150);
    p.OrigineAssiPref[2].Y = 5;
    p.TabellaLunghezzePref[1].N = 1;
    p.TabellaLunghezzePref[1].Righe[1][4] = 300;  // a 300 wide deck centred on the axis
    p.NGetti = 1;
    p.NTrattiGetto[1] = 1;
    p.NVerticiGetto[1] = 2;
    // Shifted by its origin of -20, the cast part ends at 3580, short of beam 2, so the two X
    // limits come from different parts.
    p.XTrattoGetto[1][1] = {0, 3600};
    p.VerticiGetto[1][1][1] = {-100, 0};
    p.VerticiGetto[1][1][2] = {100, 20};
    p.OrigineAssiGetto[1] = {-20, 0, 150};
    ControllaAppoggi(*programma);

    EXPECT_EQ(p.XInizioPref[1], 10);
    EXPECT_EQ(p.LunghezzaPref[1], 1500);
    EXPECT_EQ(p.XInizioPref[2], 1600);
    EXPECT_EQ(p.LunghezzaPref[2], 2000);
    EXPECT_EQ(p.XInizioGetto[1], -20);
    const auto& e = p.EstensioniModello;
    EXPECT_EQ(e[EstMinX], -20);    // the cast part starts first
    EXPECT_EQ(e[EstMaxX], 3600);   // end of beam 2: 2000 + 1600
    EXPECT_EQ(e[EstMinY], -150);   // half the deck width
    EXPECT_EQ(e[EstMaxY], 150);
    EXPECT_EQ(e[EstMinZ], 0);
    EXPECT_EQ(e[EstMaxZ], 170);    // cast part top: 20 + 150
    EXPECT_EQ(programma->stato.MessaggioCalcolo, "");
}

TEST_F(Appoggi, GlobalAbscissaIsMeasuredFromTheLocalOrigin) {
    ProgettoKOLV& p = programma->progetto;
    p.NPref = 1;
    Trave(1, 50, 1050, 200, 60, 120);
    ControllaAppoggi(*programma);
    struct Caso { int riferimento; double x, atteso; };
    // The beam's local range is 50..1050 and its origin 200. Reference 1 adds x to the origin
    // (230, not 280), 2 adds half the length as well (200 + 500 + 30), 3 the whole length (200 +
    // 1000 - 30). Other references give 0.
    for (const Caso& c : {Caso{1, 30, 230}, Caso{2, 30, 730}, Caso{3, -30, 1170}, Caso{0, 30, 0}, Caso{4, 30, 0}})
        EXPECT_EQ(AscissaGlobale(p, c.riferimento, 1, c.x), c.atteso) << c.riferimento;
    // Beam 0 means no beam: x comes back unchanged.
    EXPECT_EQ(AscissaGlobale(p, 1, 0, 7), 7);
    EXPECT_THROW(AscissaGlobale(p, 1, 11, 0), std::out_of_range);
    EXPECT_THROW(AscissaGlobale(p, 1, -1, 0), std::out_of_range);
}

TEST_F(Appoggi, TenSupportsFitTheCalculationTable) {
    ProgettoKOLV& p = programma->progetto;
    p.NAppoggi = 10;
    for (int a = 1; a <= 10; ++a) {
        p.XAppoggio[a] = 100.0 * a;
        // The value tells row and column apart, 1013 being row 10, column 13, so a write that
        // strays into a neighbouring row shows up.
        for (int i = 1; i <= 13; ++i) p.TabellaAppoggiCalcolo[a][i] = a * 100 + i;
    }
    ControllaAppoggi(*programma);
    EXPECT_EQ(programma->stato.MessaggioCalcolo, "");
    EXPECT_EQ(p.TabellaAppoggiCalcolo[10][13], 1013);
    EXPECT_EQ(p.TabellaAppoggiCalcolo[9][13], 913);
}

}  // namespace
}  // namespace kolv
