// The phase-model builder: data checks, first-phase models and the model of
// the final structure, against closed forms computed here.
#include "modelli_helpers.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace kolv {
namespace {

using test::ModelliFaseTest;

/// The data checks, with a table of changes to a valid project.
class Validazione : public ModelliFaseTest {
protected:
    /// A change and the messages it must bring (none: the data stay valid).
    struct Caso {
        // Handed to SCOPED_TRACE, so a failed expectation says which row of the table it came
        // from.
        const char* nome;
        // The closures write through references into p that the test took before calling Prova, so
        // restoring p has to leave those elements where they are in memory.
        std::function<void()> cambia;
        // Compared as a whole list: the number, the text and the order of the messages all count.
        // An empty list also means that ValidaDatiModelli must return true.
        std::vector<std::string> attesi;
    };
    /// Each case applied on its own to the project as it is now, which is
    /// left as it was.
    void Prova(const std::vector<Caso>& casi) {
        // The baseline is the project at the moment of the call, with whatever the test has set up
        // by then. Deriva is not run again between cases, so a change is checked against the data
        // derived before Prova.
        const ProgettoKOLV buono = p;
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.nome);
            // Restoring before each change keeps the cases independent; without it a fault from
            // one row would bring its message into the next.
            p = buono;
            c.cambia();
            messaggi.clear();
            EXPECT_EQ(ValidaDatiModelli(programma, calcolo), c.attesi.empty());
            EXPECT_EQ(messaggi, c.attesi);
        }
        // Undoes the last case as well, so that a test can go on from the valid project after
        // Prova returns.
        p = buono;
    }
};

// A zero modulus is accepted while the project has no beam. Adding one segment, with the modulus
// untouched, is enough for the same value to be refused, and with one message only.
TEST_F(Validazione, ModulusOnlyMattersWithPrecastBeams) {
    p.CalcestruzzoPref.E = 0;
    EXPECT_TRUE(ValidaDatiModelli(programma, calcolo));
    Segmento(1, 1, 0, 1000, 30, 60);
    Deriva();
    EXPECT_FALSE(ValidaDatiModelli(programma, calcolo));
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0], ">>>> valore modulo elastico calcestruzzo a 28 gg travi prefabbricate non valido");
}

TEST_F(Validazione, SlabCastSchemeLengths) {
    Segmento(1, 1, 0, 1000, 30, 60);
    auto& s = p.SchemaFase1[1];
    s.Props = 2;
    // The lengths that count add up to 100 + 300 + 500 + 100 = 1000, the whole beam, and equality
    // passes. If the 5000 at index 3 were counted the first check would fail.
    s.Lengths = {0, 100, 300, 5000, 0, 500, 100};  // the third prop does not count with two
    Deriva();
    EXPECT_TRUE(ValidaDatiModelli(programma, calcolo));
    // Half a unit more gives 1000.5 on a beam of 1000, which is refused. With a single beam the
    // message carries no beam number.
    s.Lengths[6] = 100.5;
    EXPECT_FALSE(ValidaDatiModelli(programma, calcolo));
    EXPECT_EQ(messaggi.back(), "Luci schema di prima fase errate.");
    Segmento(2, 1, 0, 1000, 30, 60);
    // Beam 1 goes back to an empty scheme so that the last message can only come from beam 2,
    // whose first length of 1001 exceeds its 1000. With two beams the message ends with the beam's
    // number.
    p.SchemaFase1[1] = {};
    p.SchemaFase1[2].Lengths[1] = 1001;
    Deriva();
    EXPECT_FALSE(ValidaDatiModelli(programma, calcolo));
    EXPECT_EQ(messaggi.back(), "Luci schema di prima fase errate per il prefabbricato 2");
}

TEST_F(Validazione, SheathLengths) {
    Segmento(1, 1, 0, 1000, 30, 60);
    p.NGruppiTrefoli[1] = 1;
    p.MascheraTrefoliPref[1].NLivelliMaschera = 3;
    // The reference is reused by every row below, so each row must set all four lengths; a value
    // left from the row before would change the sum.
    auto& lv = p.LivelliTrefoli[1].Gruppi[1][3];
    Deriva();
    struct Caso {
        bool simmetriche;
        double d1, l1, d2, l2;
        bool ok;
    };
    // Without symmetry both zones share the beam: 100 + 300 + 200 + 400 = 1000 fits and 301 makes
    // 1001. With symmetry the left zone alone is held to half the beam: 100 + 400 = 500 fits, 401
    // makes 501, and the 900 + 900 on the right do not matter.
    const Caso casi[] = {
        {false, 100, 300, 200, 400, true},   // exactly the room left
        {false, 100, 301, 200, 400, false},  // one unit more
        {true, 100, 400, 900, 900, true},    // symmetric: half the beam, right zone ignored
        {true, 100, 401, 0, 0, false},
    };
    for (const Caso& c : casi) {
        p.GuaineSimmetriche[1] = c.simmetriche;
        lv.LeftSheathDistance = c.d1;
        lv.SheathLength = c.l1;
        lv.RightSheathDistance = c.d2;
        lv.RightSheathLength = c.l2;
        messaggi.clear();
        EXPECT_EQ(ValidaDatiModelli(programma, calcolo), c.ok) << c.l1;
        if (!c.ok) {
            EXPECT_EQ(messaggi, std::vector<std::string>{"Lunghezza guaine eccessiva al livello 3"});
        }
    }
    // The lengths of the last row (symmetric, 100 + 401) are still in place, so beam 1 still
    // fails. What changes is the wording: with a second beam in the project the message names the
    // beam and no longer the level.
    Segmento(2, 1, 0, 1000, 30, 60);
    Deriva();
    messaggi.clear();
    EXPECT_FALSE(ValidaDatiModelli(programma, calcolo));
    EXPECT_EQ(messaggi, std::vector<std::string>{"Lunghezza guaine eccessiva per il prefabbricato 1"});
}

TEST_F(Validazione, TendonPaths) {
    // The two segments leave a gap from 600 to 700, yet the tendon is measured against the beam as
    // a whole, from 100 to 1100.
    Segmento(1, 1, 100, 600, 30, 60);
    Segmento(1, 2, 700, 1100, 30, 60);
    // The first and last points lie exactly on the beam's ends, which is still admissible; the
    // reference lets the test move one end at a time.
    TracciatoCavo& c = TracciatoA(1, {{100, 0, 10}, {500, 0, 5}, {1100, 0, 10}});
    Deriva();
    EXPECT_TRUE(ValidaDatiModelli(programma, calcolo));
    c.Points[3].X = 1100.5;
    EXPECT_FALSE(ValidaDatiModelli(programma, calcolo));
    EXPECT_EQ(messaggi.back(), "Tracciato non ammissibile per cavo posteso 1 su prefabbricato 1");
    // The right end is put back before the left one is moved to 99.5, so the second refusal can
    // only come from the start of the path.
    c.Points[3].X = 1100;
    c.Points[1].X = 99.5;
    EXPECT_FALSE(ValidaDatiModelli(programma, calcolo));
    c.Points[1].X = 100;

    // Second-phase tendons are not tied to a beam, and their message names none. Both run over the
    // full 100 to 1100, so the check passes until tendon 2 is stretched to 1101.
    p.NCaviB = 2;
    for (int b = 1; b <= 2; ++b) {
        p.TracciatoCavoB[b].N = 2;
        p.TracciatoCavoB[b].Points[1] = {100, 0, 50};
        p.TracciatoCavoB[b].Points[2] = {1100, 0, 50};
    }
    EXPECT_TRUE(ValidaDatiModelli(programma, calcolo));
    p.TracciatoCavoB[2].Points[2].X = 1101;
    EXPECT_FALSE(ValidaDatiModelli(programma, calcolo));
    EXPECT_EQ(messaggi.back(), "Tracciato non ammissibile per cavo posteso 2");
    // The path is still wrong here; only the label differs. A tendon with a description is
    // reported by it, followed by its number in brackets.
    p.CavoB[2].Description = "C2";
    EXPECT_FALSE(ValidaDatiModelli(programma, calcolo));
    EXPECT_EQ(messaggi.back(), "Tracciato non ammissibile per cavo posteso C2(n.2)");
}

// Steel outside the concrete: each template level that carries strands and
// lies outside the beam's height, and each tendon path point outside the
// concrete at its abscissa (the beam for its own tendon, beam and cast part
// for a second-phase one), is named; any of them ends the build. A beam
// 0..60 high over 100..1100 in its own axes, placed 50 higher; a slab
// 60..80 over it from 100 to 1500.
TEST_F(Validazione, SteelOutsideTheConcrete) {
    Segmento(1, 1, 100, 1100, 30, 60);
    // In the axes of the structure the beam now fills 50..110 and the slab 110..130. The beam's
    // own tendon keeps the beam's axes, where the concrete is 0..60, while second-phase tendons
    // use those of the structure.
    p.OrigineAssiPref[1].Z = 50;
    Getto(1, 100, 1500, 200, 20, 110);
    Appoggio(100, true);
    Appoggio(1100, false);
    p.NGruppiTrefoli[1] = 1;
    MascheraTrefoli& m = p.MascheraTrefoliPref[1];
    m.NLivelliMaschera = 3;
    // Level 2 lies exactly on the top face of the 60 high beam and level 3 lies 15 above it, so
    // one tests the boundary and the other a level that matters only once it carries strands.
    m.YLivello[1] = 5, m.YLivello[2] = 60, m.YLivello[3] = 75;
    p.LivelliTrefoli[1].Gruppi[1][1].Strands = 2;
    p.LivelliTrefoli[1].Gruppi[1][2].Strands = 2;  // on the top face: in
    // Level 3 above the beam holds no strand: nothing there to calculate.
    TracciatoCavo& a = TracciatoA(1, {{100, 0, 30}, {600, 0, 0}, {1100, 0, 60}});
    p.NCaviB = 1;
    auto& b = p.TracciatoCavoB[1];
    b.N = 3;
    // Each point sits in a different piece of concrete: 120 is in the slab (110..130), 55 in the
    // beam (50..110), and 130 on the slab's top face at x = 1500, where the beam has already ended
    // at 1100.
    b.Points[1] = {100, 0, 120};
    b.Points[2] = {800, 0, 55};
    b.Points[3] = {1500, 0, 130};  // in the slab beyond the beam
    Deriva();
    messaggi.clear();
    // The streamed message is evaluated only when the check fails, so front() is not called on the
    // empty list of a passing run.
    EXPECT_TRUE(ValidaDatiModelli(programma, calcolo)) << messaggi.front();

    // Faces count as inside. Sideways the beam reaches 15 and the slab 100 from the axis, so Y =
    // 100 passes, while Y = 150 for the slab and Y = 20 for the beam are refused although their
    // heights are good. At x = 1500 only the slab is left, so Z = 100 lies under its bottom at
    // 110.
    Prova({
        {"a strand level above the beam", [&] { p.LivelliTrefoli[1].Gruppi[1][3].Strands = 1; },
         {"Trefoli fuori dalla sezione del prefabbricato al livello 3"}},
        {"a strand level below it", [&] { m.YLivello[1] = -0.5; },
         {"Trefoli fuori dalla sezione del prefabbricato al livello 1"}},
        {"a deviated group's level is not a strand", [&] {
             // The ordinate of -0.5 that was refused in the case before passes here, because the
             // levels of a group that is not straight are not held to the beam's height.
             p.GruppoTrefoli[1][1].Straight = false;
             m.YLivello[1] = -0.5;
         }, {}},
        {"the beam's tendon above the beam (the origin counts)", [&] { a.Points[2].Z = 60.5; },
         {"Tracciato non ammissibile per cavo posteso 1 su prefabbricato 1 fuori dal calcestruzzo al punto 2"}},
        {"the beam's tendon in the slab is out of its beam", [&] { a.Points[3].Z = 70; },
         {"Tracciato non ammissibile per cavo posteso 1 su prefabbricato 1 fuori dal calcestruzzo al punto 3"}},
        {"a second-phase tendon above the slab", [&] { b.Points[1].Z = 130.5; },
         {"Tracciato non ammissibile per cavo posteso 1 fuori dal calcestruzzo al punto 1"}},
        {"a second-phase tendon below the beam", [&] { b.Points[2].Z = 49; },
         {"Tracciato non ammissibile per cavo posteso 1 fuori dal calcestruzzo al punto 2"}},
        {"a second-phase tendon under the slab beyond the beam", [&] { b.Points[3].Z = 100; },
         {"Tracciato non ammissibile per cavo posteso 1 fuori dal calcestruzzo al punto 3"}},
        {"a second-phase tendon beside the slab, within its height", [&] { b.Points[3].Y = 150; },
         {"Tracciato non ammissibile per cavo posteso 1 fuori dal calcestruzzo al punto 3"}},
        {"a second-phase tendon on the slab's side face", [&] { b.Points[3].Y = 100; }, {}},
        {"the beam's tendon beside the beam, within its height", [&] { a.Points[2].Y = 20; },
         {"Tracciato non ammissibile per cavo posteso 1 su prefabbricato 1 fuori dal calcestruzzo al punto 2"}},
        {"a strand's hole beside the beam", [&] {
             // Hole 1 at -5 is within the half width of 15, hole 2 at 20 is not. Its occupancy of
             // -1 shows that a negative mark counts as a strand too.
             m.NForiLivello[1] = 2;
             m.XForo[1][1] = -5, m.XForo[1][2] = 20;
             p.LivelliTrefoli[1].Occupazione[1][1] = 1;
             p.LivelliTrefoli[1].Occupazione[1][2] = -1;
         },
         {"Trefoli fuori dalla sezione del prefabbricato al livello 1"}},
        {"an empty hole beside the beam", [&] {
             // The same two holes, but hole 2 has no occupancy set, so its position outside the
             // beam brings no message.
             m.NForiLivello[1] = 2;
             m.XForo[1][1] = -5, m.XForo[1][2] = 20;
             p.LivelliTrefoli[1].Occupazione[1][1] = 1;
         },
         {}},
        {"all of them, each named", [&] {
             // Three faults at once fix the order of the report: strands first, then the beams'
             // tendons, then the second-phase ones. One fault does not stop the search for the
             // next.
             p.LivelliTrefoli[1].Gruppi[1][3].Strands = 1;
             a.Points[2].Z = -1;
             p.CavoB[1].Description = "C1";
             b.Points[3].Z = 100;
         },
         {"Trefoli fuori dalla sezione del prefabbricato al livello 3",
          "Tracciato non ammissibile per cavo posteso 1 su prefabbricato 1 fuori dal calcestruzzo al punto 2",
          "Tracciato non ammissibile per cavo posteso C1(n.1) fuori dal calcestruzzo al punto 3"}},
    });
    // The build ends there: no models for the checks.
    b.Points[1].Z = 131;
    // Here the whole build runs, not the check alone: one point at 131, just over the slab's top
    // at 130, is enough to leave no models.
    GeneraModelliFase(programma, calcolo);
    EXPECT_FALSE(calcolo.ModelliGenerati);
}

// Where two beams butt, steel at the shared abscissa is checked against the
// beam it lies in: beam 1 0..60 high over 0..1000, beam 2 0..100 high over
// 1000..2000. A tendon of beam 2 anchored at its start, 80 high, is in its
// beam though above beam 1's end; a second-phase tendon through the joint
// lies on the end face of either beam.
TEST_F(Validazione, SteelAtAJointBetweenBeamsOfDifferentDepth) {
    Segmento(1, 1, 0, 1000, 30, 60);
    Segmento(2, 1, 0, 1000, 30, 100);
    // Beam 2's own abscissas 0..1000 become 1000..2000 in the structure. The points of a2 stay in
    // the beam's axes, so its anchor at X = 0 falls on the joint, while the points of b are given
    // directly in the structure's axes.
    p.OrigineAssiPref[2].X = 1000;
    Appoggio(0, true);
    Appoggio(1000, false);
    Appoggio(2000, false);
    TracciatoCavo& a2 = TracciatoA(2, {{0, 0, 80}, {500, 0, 20}, {1000, 0, 80}});
    TracciatoCavo& a1 = TracciatoA(1, {{0, 0, 30}, {500, 0, 10}, {1000, 0, 30}});
    p.NCaviB = 1;
    auto& b = p.TracciatoCavoB[1];
    b.N = 3;
    b.Points[1] = {0, 0, 30};
    // At 80 this point is above beam 1's end (60) but on the end face of beam 2 (100); being in
    // one of the two is enough for a second-phase tendon.
    b.Points[2] = {1000, 0, 80};
    b.Points[3] = {2000, 0, 30};
    Genera();
    EXPECT_TRUE(calcolo.ModelliGenerati);
    EXPECT_EQ(messaggi, std::vector<std::string>{});

    // A beam's tendon answers to its own beam alone, whatever the neighbour's height. One that
    // runs past its beam's end gets the plain path message, without a point number and without a
    // second message about the concrete.
    Prova({
        {"beam 2's anchor above beam 2", [&] { a2.Points[1].Z = 100.5; },
         {"Tracciato non ammissibile per cavo posteso 1 su prefabbricato 2 fuori dal calcestruzzo al punto 1"}},
        {"beam 2's anchor below beam 2", [&] { a2.Points[1].Z = -0.5; },
         {"Tracciato non ammissibile per cavo posteso 1 su prefabbricato 2 fuori dal calcestruzzo al punto 1"}},
        {"beam 2's anchor in the height of a taller beam 1 only", [&] {
             // Raising beam 1 to 120 puts the anchor at 110 inside beam 1 but still above beam 2's
             // 100. A check that looked at the neighbour would wrongly accept it.
             Segmento(1, 1, 0, 1000, 30, 120);
             a2.Points[1].Z = 110;
         },
         {"Tracciato non ammissibile per cavo posteso 1 su prefabbricato 2 fuori dal calcestruzzo al punto 1"}},
        {"beam 1's anchor at the joint in beam 2's height only", [&] { a1.Points[3].Z = 80; },
         {"Tracciato non ammissibile per cavo posteso 1 su prefabbricato 1 fuori dal calcestruzzo al punto 3"}},
        {"beam 2's tendon past its end", [&] { a2.Points[3].X = 1000.5; },
         {"Tracciato non ammissibile per cavo posteso 1 su prefabbricato 2"}},
        {"beam 1's tendon reaching into beam 2", [&] { a1.Points[3].X = 1000.5; },
         {"Tracciato non ammissibile per cavo posteso 1 su prefabbricato 1"}},
        {"a second-phase tendon at the joint within beam 1's height", [&] { b.Points[2].Z = 0; }, {}},
        {"a second-phase tendon at the joint above both beams", [&] { b.Points[2].Z = 100.5; },
         {"Tracciato non ammissibile per cavo posteso 1 fuori dal calcestruzzo al punto 2"}},
        {"a second-phase tendon just before the joint, above beam 1", [&] { b.Points[2].X = 999; },
         {"Tracciato non ammissibile per cavo posteso 1 fuori dal calcestruzzo al punto 2"}},
    });
}

// A U beam of 2200 (100 wide, 60 high, webs 8 thick, the void's floor at
// 14) under a slab 200 wide: steel is in the concrete only where (y, z) is,
// not where its height alone is.
TEST_F(Validazione, SteelInAUBeamsVoidOrBesideTheSlabIsRefused) {
    Segmento(1, 1, 0, 2200, 100, 60);
    p.NVerticiPref[1] = 8;
    // The void spans y from -42 to 42 and z from 14 up to the open top at 60, which leaves a floor
    // 14 thick and two webs from 42 to 50 on either side.
    const PointYZ u[] = {{-50, 0}, {-50, 60}, {-42, 60}, {-42, 14}, {42, 14}, {42, 60}, {50, 60}, {50, 0}};
    for (int i = 0; i < 8; ++i) p.VerticiPref[1][1][i + 1] = u[i];
    // The slab occupies 60..80 and y from -100 to 100, so it covers the void without filling it.
    // The second-phase tendon at 70 runs through the middle of its thickness.
    Getto(1, 0, 2200, 200, 20, 60);
    Appoggio(0, true);
    Appoggio(2200, false);
    p.NGruppiTrefoli[1] = 1;
    MascheraTrefoli& m = p.MascheraTrefoliPref[1];
    m.NLivelliMaschera = 1;
    // At height 5 the holes at -30 and 30 are in the floor of the U. The same holes raised to 20
    // would be in the void, which the cases below rely on.
    m.YLivello[1] = 5;
    m.NForiLivello[1] = 2;
    m.XForo[1][1] = -30, m.XForo[1][2] = 30;
    p.LivelliTrefoli[1].Gruppi[1][1].Strands = 2;
    p.LivelliTrefoli[1].Occupazione[1][1] = p.LivelliTrefoli[1].Occupazione[1][2] = 1;
    TracciatoCavo& a = TracciatoA(1, {{0, 0, 10}, {1100, 0, 5}, {2200, 0, 10}});
    p.NCaviB = 1;
    auto& b = p.TracciatoCavoB[1];
    b.N = 2;
    b.Points[1] = {0, 0, 70};
    b.Points[2] = {2200, 0, 70};
    Genera();
    EXPECT_TRUE(calcolo.ModelliGenerati);
    EXPECT_EQ(messaggi, std::vector<std::string>{});

    const std::string cavo = "Tracciato non ammissibile per cavo posteso 1 su prefabbricato 1 fuori dal calcestruzzo al punto ";
    // Points at y = 0 between 14 and 60 are within the beam's height but in the void, so each of
    // the three is reported. Z = 14 is on the floor's face and passes. Two occupied holes in the
    // void still give a single message, since strands are reported by level.
    Prova({
        {"the beam's tendon wholly in the void", [&] { a.Points[1].Z = 50, a.Points[2].Z = 20, a.Points[3].Z = 50; },
         {cavo + "1", cavo + "2", cavo + "3"}},
        {"the beam's tendon in a web", [&] { a.Points[2] = {1100, 46, 30}; }, {}},
        {"the beam's tendon on the void's floor", [&] { a.Points[2].Z = 14; }, {}},
        {"a strand's hole in the void", [&] { m.YLivello[1] = 20; },
         {"Trefoli fuori dalla sezione del prefabbricato al livello 1"}},
        {"a strand's hole in a web at the same height", [&] {
             // The same height of 20 as the case before, with the holes moved to the middle of the
             // webs (42..50): the position across the beam decides, not the level.
             m.YLivello[1] = 20;
             m.XForo[1][1] = -46, m.XForo[1][2] = 46;
         },
         {}},
        {"a second-phase tendon in the void, below the slab", [&] { b.Points[2].Z = 40; },
         {"Tracciato non ammissibile per cavo posteso 1 fuori dal calcestruzzo al punto 2"}},
        {"a second-phase tendon beside the slab", [&] { b.Points[1].Y = 150; },
         {"Tracciato non ammissibile per cavo posteso 1 fuori dal calcestruzzo al punto 1"}},
    });
}

// The first build has to succeed so that the flag is true beforehand; the second then proves that
// a failed check clears it and does not leave the earlier result standing.
TEST_F(Validazione, AFailureLeavesTheModelsNotGenerated) {
    Segmento(1, 1, 0, 1000, 30, 60);
    Appoggio(0, true);
    Appoggio(1000, false);
    Genera();
    EXPECT_TRUE(calcolo.ModelliGenerati);
    p.SchemaFase1[1].Lengths[1] = 2000;
    Genera();
    EXPECT_FALSE(calcolo.ModelliGenerati);
    EXPECT_EQ(messaggi.size(), 1u);
}

using ModelliPrimaFase = ModelliFaseTest;

TEST_F(ModelliPrimaFase, PrismaticBeamOnItsEnds) {
    Segmento(1, 1, 0, 1000, 30, 60);
    Appoggio(0, true);
    Appoggio(1000, false);
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati) << (messaggi.empty() ? "" : messaggi[0]);
    // Three nodes although there are only two supports: the builder adds one at midspan, x = 500,
    // which is where the solved model is read for its largest moment and deflection.
    const TdatiGOLP& t = m.ModelliFase1T0[1];
    EXPECT_EQ(t.Titolo, "Calcolo effetti precompressione 1a fase trave 1");
    EXPECT_EQ(t.Sottotitolo, "");  // one beam: no label
    ASSERT_EQ(t.NNodi, 3);
    ASSERT_EQ(t.NAste, 2);
    for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(t.YNodo[k], 30);
    EXPECT_EQ(t.VincoloXNodo[1], 1);
    EXPECT_EQ(t.VincoloYNodo[1], 1);
    EXPECT_EQ(t.VincoloXNodo[3], 0);
    EXPECT_EQ(t.VincoloYNodo[3], 1);
    EXPECT_EQ(t.VincoloYNodo[2], 0);
    for (int a = 1; a <= 2; ++a) {
        EXPECT_EQ(t.NodoI[a], a);
        EXPECT_EQ(t.NodoJ[a], a + 1);
        EXPECT_EQ(t.ElementoAsta[a], 1);
        EXPECT_DOUBLE_EQ(t.AreaAsta[a], 1800);
        EXPECT_DOUBLE_EQ(t.InerziaAsta[a], 30.0 * 60 * 60 * 60 / 12);
        EXPECT_EQ(t.NVerticiSezione[a], 4);
    }
    // No fictitious members are needed on a straight centroid line, so the beam is the only
    // structural element; a step in the centroid brings a second one.
    EXPECT_EQ(t.NElementiStrutturali, 1);
    EXPECT_EQ(t.NomeElemento[1], "Trave prefabbricata");
    EXPECT_EQ(t.ColoreCondizione[1], 0x0000FF);
    EXPECT_EQ(t.ColoreCondizione[13], 0xFF0000);
    EXPECT_EQ(m.ModelliSollevamento[1].Titolo, "Prima fase al sollevamento");
    EXPECT_EQ(m.ModelliGettoSoletta[1].Titolo, "Prima fase al getto della soletta");
}

TEST_F(ModelliPrimaFase, SolvedSelfWeightMatchesTheSimplySupportedBeam) {
    Segmento(1, 1, 0, 1000, 30, 60);
    Appoggio(0, true);
    Appoggio(1000, false);
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    TdatiGOLP& t = m.ModelliFase1T0[1];
    ASSERT_TRUE(RisolviTelaio(t, calcolo.Telaio));
    // With q = 1800 * 0.0025 = 4.5 the midspan moment is 4.5 * 1000² / 8 = 562500 and the moment
    // at 200 is 4.5 * 200 * 800 / 2 = 360000.
    const double L = 1000, q = 1800 * 0.0025, EJ = 300000 * 30.0 * std::pow(60, 3) / 12;
    // End J of member 1 is the midspan node. Moments are compared without their sign, whereas the
    // deflection below must be negative, that is downward (about -0.36).
    EXPECT_NEAR(std::abs(t.MJ[1][1]), q * L * L / 8, 1e-6 * q * L * L);
    EXPECT_NEAR(std::abs(Momento(t, 1, 200)), q * 200 * (L - 200) / 2, 1e-6 * q * L * L);
    EXPECT_NEAR(t.SpostYNodo[1][2], -5 * q * std::pow(L, 4) / (384 * EJ), 1e-9);
    EXPECT_NEAR(t.ReazYNodo[1][1], q * L / 2, 1e-9);
}

TEST_F(ModelliPrimaFase, SupportsAndProps) {
    Segmento(1, 1, 0, 1000, 30, 60);
    // The three phases get different supports on purpose, so a model built from another phase's
    // data would show wrong abscissas. The storage distances are taken from each end: 100 gives x
    // = 100 and 50 gives x = 950.
    p.LimitiFase1Pref[1] = {100, 50};
    p.SchemaSollevamento.LeftOverhang[1] = 200;
    p.SchemaSollevamento.RightOverhang[1] = 150;
    auto& s = p.SchemaFase1[1];
    s.Props = 2;
    // Lengths 1 and 2 run from the left end: support at 0, prop at 300. Lengths 6 and 5 run back
    // from the right end: support at 1000, prop at 1000 - 250 = 750.
    s.Lengths = {0, 0, 300, 0, 0, 250, 0};
    s.Springs = {0, 11, 22, 33};
    Appoggio(0, true);
    Appoggio(1000, false);
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    // Gathers every abscissa of a model, nodes being numbered from 1, so that one comparison
    // covers both how many nodes there are and where they lie.
    auto nodi = [](const TdatiGOLP& t) {
        std::vector<double> x;
        for (int k = 1; k <= t.NNodi; ++k) x.push_back(t.XNodo[k]);
        return x;
    };
    // t=0: storage supports, and the slab-cast supports as plain nodes.
    const TdatiGOLP& t0 = m.ModelliFase1T0[1];
    EXPECT_EQ(nodi(t0), (std::vector<double>{0, 100, 500, 950, 1000}));
    EXPECT_EQ(t0.VincoloYNodo[2], 1);
    EXPECT_EQ(t0.VincoloXNodo[2], 1);
    EXPECT_EQ(t0.VincoloYNodo[4], 1);
    // The beam's ends coincide with the slab-cast supports, yet at t = 0 they stay free: only the
    // storage supports restrain this model.
    EXPECT_EQ(t0.VincoloYNodo[1] + t0.VincoloYNodo[5], 0);
    // Lifting: p2..p4 collapse onto p1.
    const TdatiGOLP& ts = m.ModelliSollevamento[1];
    EXPECT_EQ(nodi(ts), (std::vector<double>{0, 200, 500, 850, 1000}));
    EXPECT_EQ(ts.VincoloYNodo[2] + ts.VincoloYNodo[4], 2);
    // Slab cast with two props: the one from the right support gets the third value.
    const TdatiGOLP& tg = m.ModelliGettoSoletta[1];
    EXPECT_EQ(nodi(tg), (std::vector<double>{0, 300, 500, 750, 1000}));
    EXPECT_EQ(tg.MollaYNodo[2], 11);
    EXPECT_EQ(tg.MollaYNodo[4], 33);
    EXPECT_EQ(tg.VincoloYNodo[1] + tg.VincoloYNodo[5], 2);
}

TEST_F(ModelliPrimaFase, CentroidStepsAddALinkOnlyBeyondTheTolerance) {
    // h = 62.5: the tolerance 0.001 h is 0.0625 exactly.
    ASSERT_EQ(0.001 * 62.5, 0.0625);
    Segmento(1, 1, 0, 500, 30, 62.5);
    // The second segment is raised by 0.0625, so the centroids (31.25 and 31.3125) differ by
    // exactly the tolerance. That is not beyond it, and the model keeps its two members.
    Segmento(1, 2, 500, 1000, 30, 62.5, 0.0625);
    Appoggio(0, true);
    Appoggio(1000, false);
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    EXPECT_EQ(m.ModelliFase1T0[1].NAste, 2);

    // Setting segment 2 again replaces it. The step is now 0.125, twice the tolerance, and the
    // node at 500 splits in two, joined by a vertical member.
    Segmento(1, 2, 500, 1000, 30, 62.5, 0.125);
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    const TdatiGOLP& t = m.ModelliFase1T0[1];
    ASSERT_EQ(t.NNodi, 4);
    ASSERT_EQ(t.NAste, 3);
    EXPECT_EQ(t.ElementoAsta[2], 2);
    // The link is there only to tie the two centroid lines. It has no weight, so it adds no load,
    // and it is made stiff with 100 times the area and 10 times the inertia of the section.
    EXPECT_EQ(t.PesoSpecificoAsta[2], 0);
    EXPECT_DOUBLE_EQ(t.AreaAsta[2], 100 * 30 * 62.5);
    EXPECT_DOUBLE_EQ(t.InerziaAsta[2], 10 * 30 * std::pow(62.5, 3) / 12);
    EXPECT_EQ(t.XNodo[2], t.XNodo[3]);
    EXPECT_DOUBLE_EQ(t.YNodo[2], 31.25);
    EXPECT_DOUBLE_EQ(t.YNodo[3], 31.375);
    EXPECT_EQ(t.VincoloYNodo[4], 1);  // the support moved up with its node
    EXPECT_EQ(t.NElementiStrutturali, 2);
    EXPECT_EQ(t.NomeElemento[2], "Aste fittizie");
}

TEST_F(ModelliPrimaFase, FlaredMemberCarriesTheBlendedSection) {
    p.NomePref[1] = "T1";
    Segmento(1, 1, 0, 400, 30, 60);
    // Nothing is defined between 400 and 600: the builder fills that stretch with members whose
    // section is blended from the two segments. The centroid rises gradually along them, so no
    // vertical link is added.
    Segmento(1, 2, 600, 1000, 30, 100);
    Appoggio(0, true);
    Appoggio(1000, false);
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    const TdatiGOLP& t = m.ModelliFase1T0[1];
    ASSERT_EQ(t.NAste, 4);  // 0-400, 400-500, 500-600, 600-1000
    // Member 2 midpoint 450: weight of segment 1 (600 - 450) / 200 = 0.75.
    const double h = 0.75 * 60 + 0.25 * 100;
    // h is 70 here, which gives an area of 2100. Only a member in the flared stretch gets a
    // section name, made from the beam's name.
    EXPECT_DOUBLE_EQ(t.AreaAsta[2], 30 * h);
    EXPECT_EQ(t.NomeSezione[2], "T1 tratto svasato");
    EXPECT_EQ(t.NomeSezione[1], "");
    // Node ordinates follow the blended centroid at the nodes: h(500)/2 = 40.
    EXPECT_DOUBLE_EQ(t.YNodo[3], 40);
    EXPECT_DOUBLE_EQ(t.YNodo[4], 50);
}

TEST_F(ModelliPrimaFase, SupportBeyondTheBeamIsAnInternalError) {
    Segmento(1, 1, 0, 1000, 30, 60);
    // A negative distance puts the left storage support at x = -100, off the beam. The data checks
    // say nothing about it; it comes out while the model is being built, and this error also
    // clears EsitoOK.
    p.LimitiFase1Pref[1] = {-100, 0};
    Appoggio(0, true);
    Appoggio(1000, false);
    Genera();
    EXPECT_FALSE(calcolo.ModelliGenerati);
    EXPECT_FALSE(calcolo.EsitoOK);
    EXPECT_EQ(messaggi, std::vector<std::string>{"proc. ModificaModello: Errore interno 9901"});
}

TEST_F(ModelliPrimaFase, DegenerateBeamsDoNotCrash) {
    // Zero-length segments, an empty outline and zero moduli.
    Segmento(1, 1, 0, 0, 30, 60);
    p.NVerticiPref[1] = 0;
    Appoggio(0, true);
    Genera();
    // A beam of no length gives a model of one node, which the solver refuses.
    ASSERT_TRUE(calcolo.ModelliGenerati) << (messaggi.empty() ? "" : messaggi[0]);
    EXPECT_LE(m.ModelliFase1T0[1].NNodi, 1);
    // The builder accepts such data without an error, so the solver must be the one to return
    // false.
    EXPECT_FALSE(RisolviTelaio(m.ModelliFase1T0[1], calcolo.Telaio));
}

TEST_F(ModelliPrimaFase, EmptyOutlineEndsInASolverError) {
    // The beam has a length, so nodes and members do exist, but with no outline its section has no
    // area or inertia to give them stiffness. The build succeeds and the refusal comes from the
    // solver.
    Segmento(1, 1, 0, 1000, 0, 0);
    p.NVerticiPref[1] = 0;
    Appoggio(0, true);
    Appoggio(1000, false);
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati) << (messaggi.empty() ? "" : messaggi[0]);
    EXPECT_FALSE(RisolviTelaio(m.ModelliFase1T0[1], calcolo.Telaio));
}

using ModelloFinale = ModelliFaseTest;

TEST_F(ModelloFinale, GapBetweenBeamsGetsFictitiousMembersAndInterpolatedOrdinates) {
    Segmento(1, 1, 0, 1000, 30, 60);
    Segmento(2, 1, 0, 1000, 30, 100);
    // Beam 1 ends at 1000 and beam 2 starts at 1100, with the middle support at 1050 inside the
    // gap. A node is needed there, and members with no real section have to carry the line across.
    p.OrigineAssiPref[2].X = 1100;
    Appoggio(0, true);
    Appoggio(1050, false);
    Appoggio(2100, false);
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati) << (messaggi.empty() ? "" : messaggi[0]);
    const TdatiGOLP& t = m.ModelloFase2;
    EXPECT_EQ(t.Titolo, "Struttura definitiva (2a fase)");
    ASSERT_EQ(t.NNodi, 7);  // 0 500 1000 1050 1100 1600 2100
    ASSERT_EQ(t.NAste, 6);
    EXPECT_EQ(t.ElementoAsta[3], 2);
    EXPECT_EQ(t.ElementoAsta[4], 2);
    // The fictitious member takes 100 times the area of beam 1 (1800), the beam it starts from.
    // Its far node at 1050 is halfway between the centroids at 30 and 50, hence the ordinate of
    // 40.
    EXPECT_DOUBLE_EQ(t.AreaAsta[3], 100 * 1800.0);
    EXPECT_DOUBLE_EQ(t.YNodo[3], 30);
    EXPECT_DOUBLE_EQ(t.YNodo[4], 40);
    EXPECT_DOUBLE_EQ(t.YNodo[5], 50);
    EXPECT_EQ(t.VincoloYNodo[4], 1);
    EXPECT_EQ(t.VincoloXNodo[1], 1);
    EXPECT_EQ(t.NomeElemento[1], "Trave+getto");
    EXPECT_EQ(t.NomeElemento[2], "Aste fittizie");
    for (int a = 1; a <= t.NAste; ++a) {
        EXPECT_EQ(t.NodoI[a], a);
        EXPECT_EQ(t.NodoJ[a], a + 1);
    }
    EXPECT_EQ(t.NCondizioni, 2);  // no prestress: self weight and the restraint change
}

TEST_F(ModelloFinale, SlabFromTheFirstBeamGivesTheHomogenisedSection) {
    Segmento(1, 1, 0, 1000, 30, 60);
    Getto(1, 0, 1000, 100, 10, 60);
    Appoggio(0, true);
    Appoggio(1000, false);
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    const TdatiGOLP& t = m.ModelloFase2;
    // The slab is reduced to beam concrete: its 1000 counts as 500, so the area is 2300 and the
    // centroid (1800 * 30 + 500 * 65) / 2300, about 37.61. Its own inertia is reduced by the same
    // ratio.
    const double n = 0.5;  // Ec / Ep
    const double a1 = 1800, a2 = n * 1000, y1 = 30, y2 = 65;
    const double a = a1 + a2, yg = (a1 * y1 + a2 * y2) / a;
    const double j = 30 * std::pow(60, 3) / 12 + a1 * std::pow(y1 - yg, 2) + n * 100 * 1000 / 12 +
                     a2 * std::pow(y2 - yg, 2);
    EXPECT_NEAR(t.YNodo[1], yg, 1e-9);
    ASSERT_EQ(t.NAste, 2);
    EXPECT_NEAR(t.AreaAsta[1], a, 1e-9);
    EXPECT_NEAR(t.InerziaAsta[1], j, 1e-6);
    // The member keeps the beam's modulus because the slab's lower stiffness is already in the
    // reduced area and inertia; using a lower modulus too would count it twice.
    EXPECT_EQ(t.ModuloEAsta[1], 300000);
    EXPECT_EQ(t.DimSezione[1][9], 5);  // the closed beam ring
}

TEST_F(ModelloFinale, SupportOnALinkRestrainsItsTopNode) {
    Segmento(1, 1, 0, 500, 30, 60);
    // The centroid steps from 30 to 40 at x = 500, so two nodes share that abscissa, nodes 2 and
    // 3, and the middle support has to choose one of them.
    Segmento(1, 2, 500, 1000, 30, 80);
    Appoggio(0, true);
    Appoggio(500, false);
    Appoggio(1000, false);
    // The third support has springs in place of restraints. Three different values show that each
    // reaches its own direction at the last node.
    p.MollaAppoggio[3] = {7, 8, 9};
    p.VincoloAppoggio[3] = {false, false, false};
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    const TdatiGOLP& t = m.ModelloFase2;
    ASSERT_EQ(t.NNodi, 4);
    EXPECT_EQ(t.ElementoAsta[2], 2);
    // Only the upper node is held; the lower one follows it through the stiff link.
    EXPECT_EQ(t.VincoloYNodo[2], 0);
    EXPECT_EQ(t.VincoloYNodo[3], 1);
    EXPECT_EQ(t.MollaXNodo[4], 7);
    EXPECT_EQ(t.MollaYNodo[4], 8);
    EXPECT_EQ(t.MollaRotNodo[4], 9);
}

TEST_F(ModelloFinale, NearNodesCollapseAndASupportThereIsAnInternalError) {
    Segmento(1, 1, 0, 500, 30, 60);
    Segmento(2, 1, 0, 499.999, 30, 60);
    // The beams are 0.001 apart, so the nodes at 500 and 500.001 are merged. Members must stay
    // numbered in sequence after the merge, and none may be 0.01 long or shorter.
    p.OrigineAssiPref[2].X = 500.001;
    Appoggio(0, true);
    Appoggio(250, false);
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    const TdatiGOLP& t = m.ModelloFase2;
    EXPECT_EQ(t.NNodi, t.NAste + 1);
    for (int a = 1; a <= t.NAste; ++a) {
        EXPECT_EQ(t.NodoI[a], a);
        EXPECT_EQ(t.NodoJ[a], a + 1);
        EXPECT_GT(t.XNodo[a + 1] - t.XNodo[a], 0.01);
    }
    // Resetting the count makes the next supports start again from number 1, while the beams stay
    // as they are.
    p.NAppoggi = 0;
    Appoggio(0, true);
    // This support falls on the abscissa that was merged away, so no node is found for it. Unlike
    // error 9901, this one leaves EsitoOK true; it is set to true just below so that the check
    // cannot depend on an earlier run.
    Appoggio(500.001, false);
    calcolo.EsitoOK = true;
    Genera();
    EXPECT_FALSE(calcolo.ModelliGenerati);
    EXPECT_TRUE(calcolo.EsitoOK);
    EXPECT_EQ(messaggi, std::vector<std::string>{"Errore interno 9902"});
}

TEST_F(ModelloFinale, MembersCopyAtMostTwelveItemsOfTheirSegment) {
    Segmento(1, 1, 0, 1000, 30, 60);
    auto& lista = p.ListeTrattoPref[1][1];
    lista.N = 20;
    // Each field has its own value, so a swapped field or a shifted index would show. The last
    // item copied is k = 12, with data 12 and 13 and position 2.5 * 12 = 30; items 13 to 20 are
    // left out.
    for (int k = 1; k <= 20; ++k) lista.Quote[k] = {k, k + 1, 1, 2.5 * k};
    Appoggio(0, true);
    Appoggio(1000, false);
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    const TdatiGOLP& t = m.ModelloFase2;
    EXPECT_EQ(t.NPuntiAsta[1], 12);
    EXPECT_EQ(t.DatoPuntoAsta1[1][12], 12);
    EXPECT_EQ(t.DatoPuntoAsta2[1][12], 13);
    EXPECT_DOUBLE_EQ(t.PosizionePuntoAsta[1][12], 30);
}

}  // namespace
}  // namespace kolv
