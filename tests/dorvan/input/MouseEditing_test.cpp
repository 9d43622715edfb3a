// The edit modes of the input drawing without a window: a press in each mode
// and what it leaves in the check, the entry buffer and the edit state.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <ostream>
#include <string>

#include "dorvan/input/MouseEditing.h"

namespace dorvan {

// It sits outside the unnamed namespace because GoogleTest finds printers by argument-dependent
// lookup, which searches the namespace of PuntoEdit and does not look into an unnamed one inside
// it.
std::ostream& operator<<(std::ostream& o, const PuntoEdit& p) { return o << '(' << p.x << ", " << p.y << ')'; }

// GoogleTest calls this when an outcome differs from the expected one. A press that asks for no
// mode change prints -1 as its mode, which keeps it apart from a change to mode 0.
void PrintTo(const PressOutcome& r, std::ostream* o) {
    *o << "{mode " << (r.NewMode ? Code(*r.NewMode) : -1) << ", dialog " << static_cast<int>(r.Dialog)
       << ", menu " << r.PrepareEditMenu << ", suppress " << r.SuppressPopup << ", repaint " << r.Repaint
       << ", bars " << r.RefillBars << ", output " << r.UpdateOutput << ", modified " << r.Modified << ", beep "
       << r.Beep << '}';
}

namespace {

/// A 40 x 60 rectangle as section 1 (vertices 1..4 counter-clockwise from
/// the origin), two type A bars near its bottom corners and one vertical
/// dimension line along its right side.
struct Press {
    // The four members are the arguments MousePress works on. Each test builds a fresh one, so
    // whatever a press stores cannot reach the next case.
    DatiVerifica v;
    BufferEdit b;
    StatoEditInput e;
    PressContext c;

    Press() {
        const double xs[] = {0, 40, 40, 0}, ys[] = {0, 0, 60, 60};
        // Section 2 stays empty, and the polygon limit cases depend on it. With MaxVertici - 4
        // points entered, section 1 is full because its 4 vertices count too, while section 2
        // still takes one more point.
        v.NVerticiSez1 = 4;
        // The vertex arrays are filled from index 1, as the bars and dimension lines are below, so
        // index 0 is never an element.
        for (std::size_t i = 0; i < 4; ++i) {
            v.XVerticiSez1[i + 1] = xs[i];
            v.YVerticiSez1[i + 1] = ys[i];
        }
        v.NArmatureA = 2;
        // The values are x, y, area, diameter and number of bars. The bars stand at (5, 5) and
        // (35, 5), more than 2 away from any vertex along x, so a press on a corner cannot be
        // mistaken for a press on a bar.
        v.ArmatureA[1] = Armatura{5, 5, 2, 16, 1};
        v.ArmatureA[2] = Armatura{35, 5, 2, 16, 1};
        v.NQuotature = 1;
        // Read it as vertex 2 to vertex 3, kind 1, offset 10. Each end is an index followed by its
        // element type, where 1 is a vertex of section 1 and 2 a type A bar.
        v.Quotature[1] = Quotatura{2, 1, 3, 1, 1, 10};
        c.Tolerance = 4;  // elements within 2 of the cursor along each axis
        c.BarDiameter = 16;
    }
    void Select(std::initializer_list<ElementoSelezione> s) { e.SelezioneInput = s; }
};

// One row of the press table. The fixture is built first, then `before` adjusts it, the press
// runs, its whole outcome is compared and `check` looks at the stored state. An empty `before` or
// `check` is skipped, and an empty outcome means that the press asks for nothing.
struct Case {
    const char* name;
    EditMode mode;
    PressButton button;
    PuntoEdit cursor;                        ///< also the snapped point unless `before` says otherwise
    std::function<void(Press&)> before;      ///< state and context beyond the fixture
    PressOutcome outcome;
    std::function<void(const Press&)> check;  ///< what the press stored
};

void PrintTo(const Case& c, std::ostream* o) { *o << c.name; }

/// The outcome a case expects, named field by field.
struct Out {
    // Starts as the outcome of a press that asks for nothing, and each setter changes one field of
    // it. Since the whole outcome is compared, a row also claims that the fields it does not name
    // stay at their defaults.
    PressOutcome r;
    // The implicit conversion lets a chain of setters stand directly in a table row. It returns a
    // copy, so nothing refers to the temporary builder once the row is made.
    operator PressOutcome() const { return r; }
    // The comma operator does the assignment and then yields the builder, which is what lets the
    // calls be chained. The other setters work the same way.
    Out& readOut(PuntoEdit p) { return r.ReadOut = p, *this; }
    Out& menu() { return r.PrepareEditMenu = true, *this; }
    Out& dialog(DialogCommand d) { return r.Dialog = d, *this; }
    Out& point(PuntoEdit p) { return r.DialogPoint = p, *this; }
    Out& mode(EditMode m) { return r.NewMode = m, *this; }
    Out& suppress() { return r.SuppressPopup = true, *this; }
    Out& repaint() { return r.Repaint = true, *this; }
    // The argument is the bar type whose list must be filled again: 1 for type A and 2 for type B,
    // as the placing cases show.
    Out& bars(int tipo) { return r.RefillBars = tipo, *this; }
    Out& output() { return r.UpdateOutput = true, *this; }
    Out& modified() { return r.Modified = true, *this; }
    Out& beep() { return r.Beep = true, *this; }
};

using B = PressButton;
using M = EditMode;

// Names the type of a braced list. EXPECT_EQ is a macro and would split a bare list at its commas,
// while the parentheses of this call keep it in one piece.
Selezione Sel(std::initializer_list<ElementoSelezione> s) { return s; }

// Each row's name becomes part of a test name, so it must be unique and made of letters and
// digits. The coordinates refer to the fixture: a window from (-1, -1) to (41, 30), for example,
// holds vertices 1 and 2 at y = 0 but not 3 and 4 at y = 60.
const Case Cases[] = {
    // Selection and window selection.
    {"VertexUnderTheCursorIsToggledIn", M::SelectVertices1, B::Left, {40.5, 0.5}, {}, Out().repaint(),
     [](const Press& t) { EXPECT_EQ(t.e.SelezioneInput, Sel({{2, 1}})); }},
    {"SelectedVertexIsToggledOut", M::SelectVertices1, B::Left, {40, 0}, [](Press& t) { t.Select({{2, 1}, {3, 1}}); },
     Out().repaint(), [](const Press& t) { EXPECT_EQ(t.e.SelezioneInput, Sel({{3, 1}})); }},
    {"EmptySpaceStartsAWindowAtTheCursor", M::SelectBarsA, B::Left, {20, 30}, {},
     Out().mode(M::WindowBarsA).repaint(),
     [](const Press& t) {
         // The first corner and the previous cursor start at the same point, so the window has no
         // extent until the mouse moves.
         EXPECT_EQ(t.e.AngoloFinestra, (PuntoEdit{20, 30}));
         EXPECT_EQ(t.e.PuntoPrecedente, (PuntoEdit{20, 30}));
         EXPECT_TRUE(t.e.SelezioneInput.empty());
     }},
    {"BarModeDoesNotPickVertices", M::SelectBarsA, B::Left, {40, 0}, {},
     Out().mode(M::WindowBarsA).repaint(), {}},
    {"LabelModeStartsNoWindow", M::SelectLabels, B::Left, {20, 30}, {}, Out().repaint(),
     [](const Press& t) { EXPECT_TRUE(t.e.SelezioneInput.empty()); }},
    {"RightPressInASelectionModePreparesTheEditMenu", M::SelectDimensionLines, B::Right, {20, 30}, {},
     Out().menu(), {}},
    {"WindowSelectsThePointsInsideAndReturns", M::WindowVertices1, B::Left, {41, 30},
     [](Press& t) { t.e.AngoloFinestra = {-1, -1}; },
     Out().mode(M::SelectVertices1).suppress().repaint(),
     [](const Press& t) { EXPECT_EQ(t.e.SelezioneInput, Sel({{1, 1}, {2, 1}})); }},
    {"WindowEndedByTheRightButtonSelectsNothing", M::WindowBarsB, B::Right, {41, 30},
     [](Press& t) { t.e.AngoloFinestra = {-1, -1}; },
     Out().mode(M::SelectBarsB).suppress().repaint(),
     [](const Press& t) { EXPECT_TRUE(t.e.SelezioneInput.empty()); }},

    // Entering a polygon.
    {"PolygonPointSnapsOntoTheVertexUnderIt", M::EnterPolygon1, B::Left, {39.4, 0.6}, {},
     Out().readOut(PuntoEdit{40, 0}).repaint(),
     [](const Press& t) {
         // The press at (39.4, 0.6) is 0.6 away from vertex 2 along both axes, within the reach of
         // 2, so the vertex's exact (40, 0) is stored. The first point goes to index 1, and the
         // read-out shows the stored point, not the cursor.
         EXPECT_EQ(t.b.NPunti, 1);
         EXPECT_EQ((PuntoEdit{t.b.XPunti[1], t.b.YPunti[1]}), (PuntoEdit{40, 0}));
     }},
    {"PolygonPointWithCtrlAloneKeepsTheGridPoint", M::EnterPolygon1, B::Left, {39.4, 0.6},
     [](Press& t) { t.c.CtrlAlone = true; }, Out().readOut(PuntoEdit{39.4, 0.6}).repaint(),
     [](const Press& t) { EXPECT_EQ((PuntoEdit{t.b.XPunti[1], t.b.YPunti[1]}), (PuntoEdit{39.4, 0.6})); }},
    {"PolygonAtTheSectionsLimitBeepsAndAddsNothing", M::EnterPolygon1, B::Left, {20, 30},
     [](Press& t) { t.b.NPunti = MaxVertici - 4; }, Out().beep(),
     [](const Press& t) { EXPECT_EQ(t.b.NPunti, MaxVertici - 4); }},
    {"PolygonOfTheOtherSectionCountsItsOwnVertices", M::EnterPolygon2, B::Left, {20, 30},
     [](Press& t) { t.b.NPunti = MaxVertici - 4; }, Out().readOut(PuntoEdit{20, 30}).repaint(),
     [](const Press& t) { EXPECT_EQ(t.b.NPunti, MaxVertici - 3); }},
    {"PolygonRightPressTakesBackThePoint", M::EnterPolygon2, B::Right, {20, 30}, [](Press& t) { t.b.NPunti = 2; },
     Out().repaint(), [](const Press& t) { EXPECT_EQ(t.b.NPunti, 1); }},
    {"PolygonRightPressWithNoPointBeeps", M::EnterPolygon1, B::Right, {20, 30}, {}, Out().beep(),
     [](const Press& t) { EXPECT_EQ(t.b.NPunti, 0); }},

    // Placing bars: area = pi d^2 / 4 with d in the current length unit.
    {"BarInCentimetres", M::PlaceBarsA, B::Left, {12, 8}, {},
     Out().repaint().bars(1).output().modified(),
     [](const Press& t) {
         // The fixture has two type A bars, so the new one must be number 3. The assertion ends
         // the check here if nothing was added, before entry 3 is read.
         ASSERT_EQ(t.v.NArmatureA, 3);
         const Armatura& a = t.v.ArmatureA[3];
         EXPECT_EQ(a.X, 12);
         EXPECT_EQ(a.Y, 8);
         EXPECT_NEAR(a.Area, M_PI * 1.6 * 1.6 / 4, 1e-12);  // 16 mm = 1.6 cm
         // The diameter stays in millimetres whatever the length unit is. The area alone is
         // converted, here to about 2.01 square centimetres.
         EXPECT_EQ(a.Diametro, 16);
         EXPECT_EQ(a.Numero, 1);
         const EtichettaArmatura& l = t.v.EtichetteArmatureA[3];
         // A new bar's label starts with these switches and no shift from its usual place. An edit
         // that changes the starting flags of a label has to change this row too.
         EXPECT_EQ(l.Flag, (std::array<bool, 5>{true, true, true, false, true}));
         EXPECT_EQ(l.DX, 0);
         EXPECT_EQ(l.DY, 0);
     }},
    {"BarInMillimetres", M::PlaceBarsB, B::Left, {12, 8}, [](Press& t) { t.c.LengthFactor = 10; },
     Out().repaint().bars(2).output().modified(),
     [](const Press& t) {
         // Type B starts empty, so this is its first bar. With a length factor of 10 the 1.6 cm
         // diameter becomes 16, and the area about 201.06.
         ASSERT_EQ(t.v.NArmatureB, 1);
         EXPECT_NEAR(t.v.ArmatureB[1].Area, M_PI * 16 * 16 / 4, 1e-9);
         // Placing in one bar type must leave the other type's count alone.
         EXPECT_EQ(t.v.NArmatureA, 2);
     }},
    {"RightPressTakesBackABarPlacedInTheMode", M::PlaceBarsA, B::Right, {12, 8},
     [](Press& t) {
         // While bars are being placed, NBarre holds how many existed when the mode was entered.
         // With 1 here and 2 bars in the check, the second counts as placed in the mode and may be
         // taken back. The next row sets it to 2, which leaves nothing to take back, so the press
         // beeps.
         t.b.NBarre = 1;
         t.e.DiametroInserimento = 20;
     },
     Out().repaint().bars(1).output().modified(),
     [](const Press& t) {
         EXPECT_EQ(t.v.NArmatureA, 1);
         // Taking a bar back also clears the insertion diameter, which the row had set to 20.
         EXPECT_EQ(t.e.DiametroInserimento, 0);
     }},
    {"RightPressKeepsTheBarsFromBeforeTheMode", M::PlaceBarsA, B::Right, {12, 8}, [](Press& t) { t.b.NBarre = 2; },
     Out().beep(), [](const Press& t) { EXPECT_EQ(t.v.NArmatureA, 2); }},
    {"FullBarStoreBeeps", M::PlaceBarsB, B::Left, {12, 8}, [](Press& t) { t.v.NArmatureB = MaxArmature; },
     Out().beep(), [](const Press& t) { EXPECT_EQ(t.v.NArmatureB, MaxArmature); }},

    // Move and duplicate.
    {"BasePointIsReadFromTheDialog", M::MoveBaseSection, B::Other, {12, 8},
     [](Press& t) { t.c.MoveBaseFields = PuntoEdit{7, 9}; }, Out().mode(M::MoveDestinationSection),
     [](const Press& t) { EXPECT_EQ(t.e.PuntoPreso, (PuntoEdit{7, 9})); }},
    {"BasePointWithoutTheDialogDoesNothing", M::MoveBaseVertices2, B::Left, {12, 8}, {}, {}, {}},
    {"DestinationLeftPressConfirms", M::MoveDestinationBars, B::Left, {12, 8}, {},
     Out().dialog(DialogCommand::ConfirmMove), {}},
    {"DestinationRightPressCancels", M::MoveDestinationVertices2, B::Right, {12, 8}, {},
     Out().dialog(DialogCommand::CancelMove), {}},

    // Mirror and rotation.
    {"MirrorAxisStartsAtTheElementUnderTheMouse", M::MirrorFirstPointVertices1, B::Left, {40.5, 60.2},
     [](Press& t) { t.c.MirrorFirstPointOpen = true; }, Out().mode(M::MirrorSecondPointVertices1),
     [](const Press& t) { EXPECT_EQ(t.e.PuntoPreso, (PuntoEdit{40, 60})); }},
    {"MirrorAxisWithCtrlAloneStartsAtTheOrigin", M::MirrorFirstPointBarsA, B::Left, {35, 5},
     [](Press& t) {
         // The cursor and the snapped point are both on the bar at (35, 5), so the expected (0, 0)
         // shows that Ctrl alone passes over both of them.
         t.c.MirrorFirstPointOpen = true;
         t.c.CtrlAlone = true;
     },
     Out().mode(M::MirrorSecondPointBarsA), [](const Press& t) { EXPECT_EQ(t.e.PuntoPreso, (PuntoEdit{0, 0})); }},
    {"MirrorWithItsFieldsClosedBeeps", M::MirrorFirstPointVertices1, B::Left, {40, 60}, {}, Out().beep(), {}},
    {"MirrorSecondPointConfirms", M::MirrorSecondPointBarsA, B::Left, {40, 60}, {},
     Out().dialog(DialogCommand::ConfirmMirror), {}},
    {"RotationCentreIsTheSnappedPoint", M::RotateCentreBarsB, B::Left, {10.3, 9.8},
     [](Press& t) { t.c.Snapped = {10, 10}; }, Out().mode(M::RotatePreviewBarsB),
     [](const Press& t) { EXPECT_EQ(t.e.PuntoPreso, (PuntoEdit{10, 10})); }},
    {"RotationCentreRightPressBeeps", M::RotateCentreSection, B::Right, {10, 10}, {}, Out().beep(), {}},
    {"RotationPreviewConfirms", M::RotatePreviewVertices2, B::Left, {10, 10}, {},
     Out().dialog(DialogCommand::ConfirmRotation), {}},
    {"RotationPreviewRightPressGoesBackToTheCentre", M::RotatePreviewSection, B::Right, {10, 10}, {},
     Out().mode(M::RotateCentreSection).repaint(), {}},

    // Dimension lines: the offset of a horizontal line between (0, 0) and
    // (40, 0) is the cursor's y.
    {"FirstDimensionEndIsPicked", M::PickDimensionEnds, B::Left, {0.5, -0.5}, {}, Out().repaint(),
     [](const Press& t) { EXPECT_EQ(t.e.SelezioneInput, Sel({{1, 1}})); }},
    {"EndsOnAHorizontalMeasureAlongTheLine", M::PickDimensionEnds, B::Left, {40, 0},
     [](Press& t) { t.Select({{1, 1}}); }, Out().mode(M::PlaceDimensionLine).repaint(),
     [](const Press& t) {
         // Both ends have y = 0, so the line can only measure along x and the press settles on
         // kind 2 without asking. In the next row the ends (0, 0) and (40, 60) differ in both
         // coordinates, so the dialog is asked for and the kind stays 0.
         EXPECT_EQ(t.e.SelezioneInput, Sel({{1, 1}, {2, 1}}));
         EXPECT_EQ(t.e.TipoQuotaCorrente, 2);
     }},
    {"EndsApartInXAndYAskTheKind", M::PickDimensionEnds, B::Left, {40, 60}, [](Press& t) { t.Select({{1, 1}}); },
     Out().dialog(DialogCommand::AskDimensionKind).mode(M::PlaceDimensionLine).repaint(),
     [](const Press& t) { EXPECT_EQ(t.e.TipoQuotaCorrente, 0); }},
    {"DimensionEndOnEmptySpaceBeeps", M::PickDimensionEnds, B::Left, {20, 30}, {}, Out().beep(), {}},
    {"DimensionRightPressTakesBackTheLastEnd", M::PickDimensionEnds, B::Right, {20, 30},
     [](Press& t) { t.Select({{1, 1}, {3, 1}}); }, Out().repaint(),
     [](const Press& t) { EXPECT_EQ(t.e.SelezioneInput, Sel({{1, 1}})); }},
    {"DimensionRightPressWithNothingPickedBeeps", M::PickDimensionEnds, B::Right, {20, 30}, {},
     Out().repaint().beep(), {}},
    {"DimensionLineStoresItsEndsKindAndOffset", M::PlaceDimensionLine, B::Left, {20, -7},
     [](Press& t) { t.Select({{1, 1}, {2, 1}}); },
     Out().mode(M::PickDimensionEnds).repaint().modified(),
     [](const Press& t) {
         // The new line is added after the fixture's own, so it must be number 2.
         ASSERT_EQ(t.v.NQuotature, 2);
         // Vertex 1 to vertex 2, kind 0, offset -7: the measured points lie on y = 0 and the
         // cursor is 7 below them. The press also returns to picking, ready for the ends of
         // another line.
         EXPECT_EQ(t.v.Quotature[2], (Quotatura{1, 1, 2, 1, 0, -7}));
     }},
    {"FullDimensionStoreBeepsAndGoesBackToPicking", M::PlaceDimensionLine, B::Left, {20, -7},
     [](Press& t) {
         t.Select({{1, 1}, {2, 1}});
         // The store is full before the press, so nothing may be written past its end. The mode
         // goes back to picking all the same, and the beep takes the place of the modified flag.
         t.v.NQuotature = MaxQuotature;
     },
     Out().mode(M::PickDimensionEnds).repaint().beep(),
     [](const Press& t) { EXPECT_EQ(t.v.NQuotature, MaxQuotature); }},
    {"DimensionRightPressBeeps", M::PlaceDimensionLine, B::Right, {20, -7}, [](Press& t) { t.Select({{1, 1}, {2, 1}}); },
     Out().beep(), [](const Press& t) { EXPECT_EQ(t.v.NQuotature, 1); }},
    {"SelectedDimensionLinesMoveByWhatTheFirstMoves", M::MoveDimensionOffsets, B::Left, {20, -9},
     [](Press& t) {
         t.v.NQuotature = 2;
         t.v.Quotature[2] = Quotatura{1, 1, 2, 1, 0, -5};
         t.Select({{2, 3}, {1, 3}});
     },
     Out().mode(M::None).repaint().modified(),
     [](const Press& t) {
         EXPECT_DOUBLE_EQ(t.v.Quotature[2].Offset, -9);
         EXPECT_DOUBLE_EQ(t.v.Quotature[1].Offset, 6);
     }},
    {"DimensionOffsetRightPressBeeps", M::MoveDimensionOffsets, B::Right, {20, -9}, [](Press& t) { t.Select({{1, 3}}); },
     Out().beep(), [](const Press& t) { EXPECT_EQ(t.v.Quotature[1].Offset, 10); }},

    // Labels move by the cursor's own way from where the move began.
    {"LabelsMoveByTheCursorsWay", M::MoveLabels, B::Left, {4, -1},
     [](Press& t) {
         // The snapped point is set apart from the cursor on purpose. The cursor gives (4, -1) -
         // (1, 1) = (3, -2), while the snapped point would give (4, -1), so the checks below tell
         // which one was used.
         t.c.Snapped = {5, 0};
         t.e.PuntoPreso = {1, 1};
         // Three labels of different types and one vertex. Type 10 is a label of a type A bar, {0,
         // 15} reaches entry 1 of the input drawing's labels, so that index is one lower than the
         // entry, and {3, 14} reaches entry 3 of Voce500.
         t.Select({{2, 10}, {0, 15}, {3, 14}, {1, 1}});
     },
     Out().mode(M::None).repaint().modified(),
     [](const Press& t) {
         EXPECT_EQ(t.v.EtichetteArmatureA[2].DX, 3);
         EXPECT_EQ(t.v.EtichetteArmatureA[2].DY, -2);
         EXPECT_EQ(t.v.OpzioniGraficiFile.EtichetteDisegnoInput[1].DX, 3);
         EXPECT_EQ(t.v.EtichetteCombinazioni.Voce500[3].DY, -2);
         // The selected vertex is not a label, so the move passes over it and its x stays 0.
         EXPECT_EQ(t.v.XVerticiSez1[1], 0);
     }},
    {"LabelMoveEndedByTheRightButtonKeepsTheOffsets", M::MoveLabels, B::Right, {4, -1},
     [](Press& t) {
         // The cursor is (3, -2) away from the start of the move, so a right press that stored the
         // shift would show up in DX. The mode ends anyway, with a beep and no modified flag.
         t.e.PuntoPreso = {1, 1};
         t.Select({{2, 10}});
     },
     Out().mode(M::None).repaint().beep(),
     [](const Press& t) { EXPECT_EQ(t.v.EtichetteArmatureA[2].DX, 0); }},

    // The automatic bars dialog takes the snapped point.
    {"MeshIsPlacedAtTheSnappedPoint", M::PlaceBarMesh, B::Left, {3.2, 4.1}, [](Press& t) { t.c.Snapped = {3, 4}; },
     Out().dialog(DialogCommand::PlaceMeshAt).point(PuntoEdit{3, 4}), {}},
    {"CircleIsPlacedAtTheSnappedPoint", M::PlaceBarCircle, B::Left, {3, 4}, {},
     Out().dialog(DialogCommand::PlaceCircleAt).point(PuntoEdit{3, 4}), {}},
    {"CircleRightPressBeeps", M::PlaceBarCircle, B::Right, {3, 4}, {}, Out().beep(), {}},

    // Modes without a press rule.
    {"NoModeTakesNoPress", M::None, B::Left, {40, 0}, {}, {},
     [](const Press& t) { EXPECT_TRUE(t.e.SelezioneInput.empty()); }},
    {"AutoBarsWithoutPickTakesNoPress", M::AutoBarsWithoutPick, B::Left, {40, 0}, {}, {}, {}},
};

// Adds nothing to the base class. It gives the table a suite name of its own, apart from the mouse
// move table.
class MousePressTable : public ::testing::TestWithParam<Case> {};

TEST_P(MousePressTable, StoresWhatTheModeSays) {
    const Case& k = GetParam();
    Press t;
    t.e.PuntoCursore = k.cursor;
    t.c.Button = k.button;
    // The defaults are set before `before` runs, so a row that needs a snapped point away from the
    // cursor can still replace it.
    t.c.Snapped = k.cursor;
    // Calling an empty std::function throws, hence the test before the call here and at the end.
    if (k.before) k.before(t);
    // Copied after `before`, so that a row's own preparation, such as a full bar store, does not
    // count as a change made by the press.
    const DatiVerifica prima = t.v;
    const PressOutcome r = MousePress(Code(k.mode), t.c, t.v, t.b, t.e);
    EXPECT_EQ(r, k.outcome);
    // A press that does not say the check changed leaves it as it was.
    if (!r.Modified) {
        EXPECT_TRUE(t.v == prima);
    }
    if (k.check) k.check(t);
}

// The function turns a row's name into the last part of the test name, so that a failure names the
// row and a filter can pick it. Without it the rows would be numbered.
INSTANTIATE_TEST_SUITE_P(EditModes, MousePressTable, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

/// The outcome a mouse move is expected to give, named field by field.
struct MoveOut {
    // Works like the press builder: a field that a row does not name is expected to keep its
    // default, because the test compares the outcome's fields one after another.
    MoveOutcome r;
    operator MoveOutcome() const { return r; }
    MoveOut& fields(PointFields f) { return r.WriteFields = f, *this; }
    MoveOut& delta(PuntoEdit d) { return r.MoveDelta = d, *this; }
    MoveOut& mirror() { return r.MirrorPreview = true, *this; }
    MoveOut& angle(double a) { return r.RotationAngle = a, *this; }
    MoveOut& mesh() { return r.ReadMeshFields = true, *this; }
    MoveOut& repaint() { return r.Repaint = true, *this; }
};

// The mouse move counterpart of the press row. Its `before` also receives the move context,
// because the fixture holds only the context of a press.
struct MoveCase {
    const char* name;
    EditMode mode;
    PuntoEdit cursor;  ///< also the snapped point unless `before` says otherwise
    std::function<void(Press&, MoveContext&)> before;
    MoveOutcome outcome;
    std::function<void(const Press&)> check;
};

void PrintTo(const MoveCase& c, std::ostream* o) { *o << c.name; }

// Takes the same index as the buffer, so i = 1 is the first point.
PuntoEdit BufferPoint(const BufferEdit& b, int i) {
    return {b.XPunti[static_cast<std::size_t>(i)], b.YPunti[static_cast<std::size_t>(i)]};
}

// A mouse move draws a preview and stores nothing in the check. The rows therefore look at the
// returned outcome, the entry buffer and the edit state.
const MoveCase MoveCases[] = {
    {"NoModeOnlyRemembersTheCursor", M::None, {3, 4}, {}, MoveOut(), {}},
    {"WindowCornerFollowsTheCursor", M::WindowVertices2, {3, 4},
     [](Press& t, MoveContext&) { t.e.PuntoPrecedente = {1, 1}; }, MoveOut().repaint(), {}},
    {"PolygonEndFollowsTheSnappedPoint", M::EnterPolygon1, {39.4, 0.6},
     [](Press& t, MoveContext& c) {
         // Two points are entered, so the moving end goes into slot 3, one past the count. The
         // count stays 2, and the end becomes a real point only with a press.
         t.b.NPunti = 2;
         c.Snapped = {40, 0};
     },
     MoveOut().repaint(),
     [](const Press& t) {
         EXPECT_EQ(BufferPoint(t.b, 3), (PuntoEdit{40, 0}));
         EXPECT_EQ(t.b.NPunti, 2);
     }},
    {"FullPolygonHasNoMovingEnd", M::EnterPolygon2, {3, 4}, [](Press& t, MoveContext&) { t.b.NPunti = 400; },
     MoveOut().repaint(), [](const Press& t) { EXPECT_EQ(t.b.NPunti, 400); }},
    {"BasePointIsWrittenIntoTheMoveDialog", M::MoveBaseVertices1, {3, 4}, {},
     MoveOut().fields(PointFields::MoveBase).repaint(), {}},
    {"DestinationPreviewsTheBarsMoved", M::MoveDestinationBars, {15, 2},
     [](Press& t, MoveContext& c) {
         // The base (5, 5) comes from the dialog's fields and the cursor is at (15, 2), which
         // gives the shift (10, -3). The bar at (5, 5) is then previewed at (15, 2), and the one
         // at (35, 5) at (45, 2).
         c.MoveBaseFields = PuntoEdit{5, 5};
         t.e.DisegnoGuidato = true;
     },
     MoveOut().fields(PointFields::MoveDestination).delta({10, -3}).repaint(),
     [](const Press& t) {
         // The base from the dialog is also kept as the held point, and the guided drawing flag
         // set above is cleared.
         EXPECT_EQ(t.e.PuntoPreso, (PuntoEdit{5, 5}));
         EXPECT_FALSE(t.e.DisegnoGuidato);
         // This mode moves bars alone, so no vertex may be in the preview. The vertex mode below
         // checks the opposite, with four points and no bars.
         EXPECT_EQ(t.b.NPunti, 0);
         ASSERT_EQ(t.b.NBarre, 2);
         EXPECT_EQ((PuntoEdit{t.b.Barre[1][0], t.b.Barre[1][1]}), (PuntoEdit{15, 2}));
         EXPECT_EQ((PuntoEdit{t.b.Barre[2][0], t.b.Barre[2][1]}), (PuntoEdit{45, 2}));
     }},
    {"DestinationPreviewsTheVerticesMoved", M::MoveDestinationVertices1, {1, 1},
     [](Press& t, MoveContext& c) { c.MoveBaseFields = PuntoEdit{0, 0}; },
     MoveOut().fields(PointFields::MoveDestination).delta({1, 1}).repaint(),
     [](const Press& t) {
         ASSERT_EQ(t.b.NPunti, 4);
         // Vertex 3 at (40, 60), shifted by (1, 1). The bases in these two rows differ, so a shift
         // taken from the wrong point would show.
         EXPECT_EQ(BufferPoint(t.b, 3), (PuntoEdit{41, 61}));
         EXPECT_EQ(t.b.NBarre, 0);
     }},
    {"DestinationWithoutTheDialogPreviewsNothing", M::MoveDestinationSection, {1, 1}, {}, MoveOut().repaint(),
     [](const Press& t) { EXPECT_EQ(t.b.NPunti, 0); }},
    {"MirrorFirstPointIsWritten", M::MirrorFirstPointBarsA, {3, 4}, {},
     MoveOut().fields(PointFields::MirrorFirst).repaint(), {}},
    {"MirrorAxisRunsFromTheFirstPointFields", M::MirrorSecondPointVertices1, {3, 4},
     [](Press& t, MoveContext& c) {
         // The axis starts at the point in the dialog's fields, which may have been typed in. The
         // fixture has no element at (-2, 7), so the value cannot come from snapping.
         c.MirrorFirstFields = PuntoEdit{-2, 7};
         t.e.DisegnoGuidato = true;
     },
     MoveOut().fields(PointFields::MirrorSecond).mirror().repaint(),
     [](const Press& t) {
         EXPECT_EQ(t.e.PuntoPreso, (PuntoEdit{-2, 7}));
         EXPECT_FALSE(t.e.DisegnoGuidato);
     }},
    {"RotationCentreIsWritten", M::RotateCentreVertices2, {3, 4}, {},
     MoveOut().fields(PointFields::RotationCentre).repaint(), {}},
    // The cursor straight above the centre at the origin: a quarter turn,
    // (x, y) -> (-y, x).
    {"RotationPreviewTurnsByTheCursorsDirection", M::RotatePreviewVertices1, {0, 10},
     [](Press&, MoveContext& c) { c.RotationCentreFields = PuntoEdit{0, 0}; },
     MoveOut().angle(-M_PI / 2).repaint(),
     [](const Press& t) {
         // The outcome gives the angle as -pi/2 although the points turn counter-clockwise: the
         // reported angle has the opposite sign to the turn seen in the drawing.
         ASSERT_EQ(t.b.NPunti, 4);
         // The four vertices after the quarter turn: (40, 0) goes to (0, 40), (40, 60) to (-60,
         // 40) and (0, 60) to (-60, 0), while the origin is the centre and stays.
         const PuntoEdit atteso[] = {{0, 0}, {0, 40}, {-60, 40}, {-60, 0}};
         for (int i = 1; i <= 4; ++i) {
             // The buffer counts from 1 and the expected array from 0. The sine and cosine of a
             // quarter turn are not exact in floating point, so a small tolerance replaces
             // equality.
             EXPECT_NEAR(BufferPoint(t.b, i).x, atteso[i - 1].x, 1e-12) << i;
             EXPECT_NEAR(BufferPoint(t.b, i).y, atteso[i - 1].y, 1e-12) << i;
         }
         EXPECT_EQ(t.b.NBarre, 0);
     }},
    {"RotationPreviewOfBarsAboutABarTurnsTheOther", M::RotatePreviewBarsA, {5, 0},
     [](Press&, MoveContext& c) { c.RotationCentreFields = PuntoEdit{5, 5}; },
     MoveOut().angle(-3 * M_PI / 2).repaint(),
     [](const Press& t) {
         // Three quarters of a turn about (5, 5) takes (35, 5) to (5, -25).
         ASSERT_EQ(t.b.NBarre, 2);
         // Bar 1 stands on the centre and would not move at any angle, so bar 2 is the one that
         // shows the turn. The cursor straight below the centre gives -3pi/2 and not pi/2, so the
         // angle runs round the full circle in one direction.
         EXPECT_NEAR(t.b.Barre[2][0], 5, 1e-12);
         EXPECT_NEAR(t.b.Barre[2][1], -25, 1e-12);
         EXPECT_EQ(t.b.NPunti, 0);
     }},
    {"MeshFieldsAreReadAtEveryMove", M::PlaceBarMesh, {3, 4}, {}, MoveOut().mesh().repaint(), {}},
    {"DimensionModeMarksTheElementUnderTheCursor", M::PickDimensionEnds, {39.5, 59.5}, {}, MoveOut().repaint(),
     [](const Press& t) { EXPECT_EQ(t.e.AngoloFinestra, (PuntoEdit{40, 60})); }},
    {"DimensionModeOverEmptySpaceMarksNothing", M::PickDimensionEnds, {20, 30},
     [](Press& t, MoveContext&) { t.e.AngoloFinestra = {1, 2}; }, MoveOut().repaint(),
     [](const Press& t) { EXPECT_EQ(t.e.AngoloFinestra, PuntoEdit{}); }},
    {"NewDimensionLineOffsetFollowsTheCursor", M::PlaceDimensionLine, {20, -7},
     [](Press& t, MoveContext&) {
         // The offset of -3 stands for the line drawn by an earlier move. It has to be saved as
         // the previous offset before -7 replaces it, or the old value would be lost.
         t.Select({{1, 1}, {2, 1}});
         t.e.OffsetQuota = -3;
     },
     MoveOut().repaint(),
     [](const Press& t) {
         EXPECT_EQ(t.e.OffsetQuotaPrecedente, -3);
         EXPECT_DOUBLE_EQ(t.e.OffsetQuota, -7);
     }},
};

class MouseMoveTable : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MouseMoveTable, PreviewsWhatTheModeSays) {
    const MoveCase& k = GetParam();
    Press t;
    MoveContext c;
    // The move has its own context, so the fixture's tolerance does not reach it and is given
    // again.
    c.Tolerance = 4;
    c.Snapped = k.cursor;
    t.e.PuntoCursore = k.cursor;
    if (k.before) k.before(t, c);
    // As with the presses, the copy is taken after the row's preparation. Here the comparison is
    // made without a condition, since no move may change the check.
    const DatiVerifica prima = t.v;
    const MoveOutcome r = MouseMove(Code(k.mode), c, t.v, t.b, t.e);
    // The fields are compared one by one because the angle comes from a calculation and needs a
    // tolerance, which comparing whole outcomes would not allow.
    EXPECT_EQ(r.WriteFields, k.outcome.WriteFields);
    EXPECT_EQ(r.MoveDelta, k.outcome.MoveDelta);
    EXPECT_EQ(r.MirrorPreview, k.outcome.MirrorPreview);
    // Both must have an angle or both must lack one. The assertion stops the test otherwise,
    // because the lines below read the two optionals directly.
    ASSERT_EQ(r.RotationAngle.has_value(), k.outcome.RotationAngle.has_value());
    if (r.RotationAngle) {
        EXPECT_NEAR(*r.RotationAngle, *k.outcome.RotationAngle, 1e-12);
    }
    EXPECT_EQ(r.ReadMeshFields, k.outcome.ReadMeshFields);
    EXPECT_EQ(r.Repaint, k.outcome.Repaint);
    // A move previews: the check stays as it was.
    EXPECT_TRUE(t.v == prima);
    // The next move erases what this one drew: the cursor, the snapped point
    // and the viewfinder size are kept (a window keeps its moving corner).
    EXPECT_EQ(t.e.PuntoPrecedente, k.cursor);
    EXPECT_EQ(t.e.AgganciatoPrecedente, c.Snapped);
    // The viewfinder size is the tolerance of 4 from the context.
    EXPECT_EQ(t.e.DimensioneMirino, 4);
    if (k.check) k.check(t);
}

INSTANTIATE_TEST_SUITE_P(EditModes, MouseMoveTable, ::testing::ValuesIn(MoveCases),
                         [](const ::testing::TestParamInfo<MoveCase>& i) { return std::string(i.param.name); });

// EnterEditMode takes the code of the mode being left and then that of the mode being entered.
// Each block starts with a new fixture and puts in leftovers, so that a missing reset shows.
TEST(MouseEditing, EnteringAModePreparesItsState) {
    {
        // Leaving mode 0 drops the selection; the whole section selects
        // the four vertices and both bars.
        Press t;
        t.Select({{2, 3}});
        EnterEditMode(Code(M::None), Code(M::SelectWholeSection), t.v, t.b, t.e);
        // The vertices come first as type 1, then the bars as type 2. The dimension line selected
        // before is gone, and the fixture's own line is not added.
        EXPECT_EQ(t.e.SelezioneInput, Sel({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}}));
    }
    {
        // A selection survives a mode that is not 0 or 15.
        Press t;
        t.Select({{2, 3}});
        EnterEditMode(Code(M::SelectDimensionLines), Code(M::MoveDimensionOffsets), t.v, t.b, t.e);
        EXPECT_EQ(t.e.SelezioneInput, Sel({{2, 3}}));
        // Nessuno stands for having no previous offset, so a newly entered mode does not start
        // from an old one.
        EXPECT_EQ(t.e.OffsetQuotaPrecedente, Nessuno);
    }
    {
        // Moving offsets starts from the first selected line's own.
        Press t;
        t.Select({{1, 3}});
        EnterEditMode(Code(M::SelectDimensionLines), Code(M::MoveDimensionOffsets), t.v, t.b, t.e);
        // The 10 is the fixture's own line. Without this start the line would first be taken at
        // some offset other than the one it has.
        EXPECT_EQ(t.e.OffsetQuota, 10);
    }
    {
        // Placing bars counts the bars that may not be taken back; leaving
        // forgets the count.
        Press t;
        t.e.DiametroInserimento = 20;
        EnterEditMode(Code(M::None), Code(M::PlaceBarsA), t.v, t.b, t.e);
        // Both type A bars existed before the mode, so both are protected. A right press takes a
        // bar back only while the check holds more bars than this count.
        EXPECT_EQ(t.b.NBarre, 2);
        EXPECT_EQ(t.e.DiametroInserimento, 0);
        EnterEditMode(Code(M::PlaceBarsA), Code(M::None), t.v, t.b, t.e);
        EXPECT_EQ(t.b.NBarre, 0);
        EnterEditMode(Code(M::None), Code(M::PlaceBarsB), t.v, t.b, t.e);
        // Type B has no bars, so the count is 0: it follows the type being placed, not the bars of
        // the whole section.
        EXPECT_EQ(t.b.NBarre, 0);
    }
    {
        // A polygon starts empty, with nothing drawn.
        Press t;
        t.b.NPunti = 3;
        // Leftovers of an earlier mode. Were they kept, the new polygon would start with points
        // from another drawing or with an old cursor position.
        t.e.PuntoPreso = t.e.PuntoPrecedente = {1, 1};
        EnterEditMode(Code(M::None), Code(M::EnterPolygon2), t.v, t.b, t.e);
        EXPECT_EQ(t.b.NPunti, 0);
        EXPECT_EQ(t.e.PuntoPreso, PuntoEdit{});
        EXPECT_EQ(t.e.PuntoPrecedente, PuntoEdit{});
    }
    {
        // The move and rotation modes load their elements into the buffer.
        Press t;
        EnterEditMode(Code(M::SelectVertices1), Code(M::MoveBaseSection), t.v, t.b, t.e);
        // The whole section loads both kinds of element, and the counts match the fixture's 4
        // vertices and 2 bars.
        EXPECT_EQ(t.b.NPunti, 4);
        EXPECT_EQ(t.b.NBarre, 2);
        EnterEditMode(Code(M::SelectBarsB), Code(M::RotateCentreBarsB), t.v, t.b, t.e);
        // There are no type B bars to load. The zeros show that entering a mode replaces what the
        // previous one left in the buffer and does not add to it.
        EXPECT_EQ(t.b.NPunti, 0);
        EXPECT_EQ(t.b.NBarre, 0);
        EnterEditMode(Code(M::SelectVertices1), Code(M::RotateCentreVertices1), t.v, t.b, t.e);
        EXPECT_EQ(t.b.NPunti, 4);
        // The elements are loaded at their present positions, so vertex 3 is still at (40, 60).
        EXPECT_EQ(BufferPoint(t.b, 3), (PuntoEdit{40, 60}));
    }
    {
        // A label move starts at the cursor; the dimension picks start over.
        Press t;
        t.e.PuntoCursore = {3, 4};
        // The held point is what the final press subtracts from the cursor, so it has to be set on
        // entry for the shift to start from zero.
        EnterEditMode(Code(M::SelectLabels), Code(M::MoveLabels), t.v, t.b, t.e);
        EXPECT_EQ(t.e.PuntoPreso, (PuntoEdit{3, 4}));
        t.e.TipoQuotaCorrente = 1;
        t.e.AngoloFinestra = {1, 1};
        EnterEditMode(Code(M::None), Code(M::PickDimensionEnds), t.v, t.b, t.e);
        EXPECT_EQ(t.e.TipoQuotaCorrente, 0);
        EXPECT_EQ(t.e.AngoloFinestra, PuntoEdit{});
    }
}

TEST(MouseEditing, PointPickingModesAreTheInsertionAndOperationPicks) {
    // The modes where the cursor picks a point: 2, 5, 10 .. 13, 18, 22, 31,
    // 34, 45, 52 .. 58, 111, 112, 310, 340, 452, 531, 541, 551, 561, 571, 582.
    const std::set<int> presa = {2,  5,  10, 11, 12, 13,  18,  22,  31,  34,  45,  52,  53,  54,  55,
                                 56, 57, 58, 111, 112, 310, 340, 452, 531, 541, 551, 561, 571, 582};
    // Going through each code from 0 to 1000 tests both directions: the listed codes must count as
    // picking a point, and the others, including numbers that belong to no mode, must not.
    for (int codice = 0; codice <= 1000; ++codice)
        EXPECT_EQ(IsPointPicking(ModeOf(codice)), presa.count(codice) == 1) << codice;
    for (int codice = 0; codice <= 1000; ++codice) {
        // The six window selection codes. None of them is in the list above, so a mode never both
        // picks a point and draws a window.
        const bool finestra = codice == 3 || codice == 6 || codice == 9 || codice == 19 || codice == 43 || codice == 44;
        EXPECT_EQ(IsWindowSelection(ModeOf(codice)), finestra) << codice;
    }
}

// The cursor is first rounded to the nearest multiple of the step, and a step of 0 leaves it as it
// is. In a picking mode, a vertex within reach then takes the place of the rounded point.
TEST(MouseEditing, SnapRoundsToTheStepThenTakesAVertexInThePickingModes) {
    Press t;
    // With a step of 5, 12.4 / 5 = 2.48 goes to 2 and gives 10, and -12.6 / 5 = -2.52 goes to -3
    // and gives -15. With a step of 0.5, (38.4, 1.2) rounds to (38.5, 1), yet the result is the
    // vertex at (40, 0), because the vertex comes last.
    struct Row {
        EditMode mode;
        PuntoEdit cursor;
        double step;
        bool elementSnap, ctrlAlone;
        PuntoEdit snapped;
    } rows[] = {
        {M::None, {12.4, 30}, 5, true, false, {10, 30}},
        {M::None, {12.4, 30}, 0, true, false, {12.4, 30}},
        {M::None, {-12.6, 2.4}, 5, true, false, {-15, 0}},
        {M::EnterPolygon1, {39, 1}, 0, true, false, {40, 0}},
        {M::EnterPolygon1, {39, 1}, 0, true, true, {39, 1}},
        {M::EnterPolygon1, {39, 1}, 0, false, false, {39, 1}},
        {M::RotateCentreSection, {38.4, 1.2}, 0.5, true, false, {40, 0}},
        // Placing bars and meshes goes by the grid alone.
        {M::PlaceBarsA, {39, 1}, 0, true, false, {39, 1}},
        {M::PlaceBarsB, {39, 1}, 0, true, false, {39, 1}},
        {M::PlaceBarMesh, {39, 1}, 0, true, false, {39, 1}},
        {M::None, {39, 1}, 0, true, false, {39, 1}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(SnapCursor(Code(r.mode), r.cursor, r.step, r.elementSnap, r.ctrlAlone, t.v, t.b, 4), r.snapped)
            << Code(r.mode) << ' ' << r.cursor << " step " << r.step;
}

TEST(MouseEditing, OffsetAtTheCursorIsTheSignedDistanceOrAnExistingLinesOffset) {
    Press t;
    t.Select({{1, 1}, {2, 1}});
    // Kind 0 takes the offset of this horizontal line from the cursor's y alone, so its x of 20
    // has no effect.
    t.e.TipoQuotaCorrente = 0;
    t.e.PuntoCursore = {20, -7};
    EXPECT_DOUBLE_EQ(OffsetAtCursor(Code(M::PlaceDimensionLine), t.v, t.b, t.e, 4, false, nullptr), -7);
    // Parallel to the diagonal from (0, 0) to (40, 60): the cursor at (60, 0)
    // lies 60 x 60 / |(40, 60)| to its right.
    t.Select({{1, 1}, {3, 1}});
    // Kind 2 measures at right angles to the line through both ends. The cross product 40 x 0 - 60
    // x 60 = -3600, divided by the length of about 72.11, gives about -49.92, and the minus sign
    // means the right-hand side.
    t.e.TipoQuotaCorrente = 2;
    t.e.PuntoCursore = {60, 0};
    EXPECT_NEAR(OffsetAtCursor(Code(M::PlaceDimensionLine), t.v, t.b, t.e, 4, false, nullptr),
                -3600 / std::hypot(40, 60), 1e-12);
    // Not two ends: no offset.
    t.Select({{1, 1}});
    EXPECT_EQ(OffsetAtCursor(Code(M::PlaceDimensionLine), t.v, t.b, t.e, 4, false, nullptr), 0);
    // Moving the vertical line from (40, 0) to (40, 60): its own ends and
    // kind, the cursor 7 to the right of it.
    t.Select({{1, 3}});
    // The line runs upwards at x = 40, so the cursor at x = 47 is to its right and the sign is
    // negative again.
    t.e.PuntoCursore = {47, 30};
    EXPECT_DOUBLE_EQ(OffsetAtCursor(Code(M::MoveDimensionOffsets), t.v, t.b, t.e, 4, true, nullptr), -7);
    // {1, 2} is a bar and not a dimension line, so there is no line to measure from and the offset
    // is 0.
    t.Select({{1, 2}});
    EXPECT_EQ(OffsetAtCursor(Code(M::MoveDimensionOffsets), t.v, t.b, t.e, 4, true, nullptr), 0);
}

// The items are passed by name. Among these rows, mirroring is allowed for the vertices of section
// 1 and the type A bars and refused for section 2, type B, dimension lines and the whole section.
// An empty selection refuses Cancella1 but still allows Annulla1.
TEST(MouseEditing, EditMenuOffersWhatTheSelectionAllows) {
    struct Row {
        EditMode mode;
        bool empty;
        const char* item;
        bool enabled;
    } rows[] = {
        {M::SelectVertices1, true, "Annulla1", true},   {M::SelectVertices1, true, "Cancella1", false},
        {M::SelectVertices1, false, "Specchia1", true}, {M::SelectBarsA, false, "Specchia1", true},
        {M::SelectVertices2, false, "Specchia1", false}, {M::SelectBarsB, false, "Specchia1", false},
        {M::SelectDimensionLines, false, "Duplica1", false}, {M::SelectDimensionLines, false, "Ruota1", false},
        {M::SelectDimensionLines, false, "Sposta1", true}, {M::SelectDimensionLines, false, "Specchia1", false},
        {M::SelectLabels, false, "Sposta1", true},      {M::SelectLabels, false, "Proprieta1", true},
        {M::SelectLabels, false, "Cancella1", false},   {M::SelectLabels, false, "Annulla1", true},
        {M::SelectWholeSection, false, "Ruota1", true}, {M::SelectWholeSection, false, "Specchia1", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(EditOperationEnabled(Code(r.mode), r.empty, r.item), r.enabled)
            << Code(r.mode) << ' ' << r.empty << ' ' << r.item;
}


// The drawing's zoom window and pan brought to a state the way a user gets
// there: the commands, and a left press at (10, 20) for the first corner.
suite::ZoomPan ZoomPanIn(suite::ZoomPanState state) {
    using S = suite::ZoomPanState;
    // The order of the steps matters. The first corner has to be pressed before the pan starts,
    // because a left press while panning grabs the drawing and would not set a corner.
    suite::ZoomPan z;
    if (state != S::Idle && state != S::Pan) z.ZoomWindowCommand();
    if (state == S::WindowDragged || state == S::PanOverDragged) ZoomPanPress(z, MouseButton::Left, {10, 20});
    if (state == S::Pan || state == S::PanOverArmed || state == S::PanOverDragged) z.PanCommand();
    // Confirms that the steps led to the requested state, so that a broken setup is reported here
    // and not as a wrong result of the press under test.
    EXPECT_EQ(z.State(), state);
    return z;
}

TEST(ZoomPanPress, EachButtonInEachState) {
    using S = suite::ZoomPanState;
    using Bt = MouseButton;
    using C = suite::ZoomPanChange;
    // The codes follow a pattern: 0 is idle, 1 and 2 are the zoom window before and after its
    // first corner, and a pan adds 4, so a pan over them is 5 or 6. Ending the pan takes the 4
    // away, as in the row from PanOverArmed, where 5 goes back to 1.
    const struct Row {
        const char* what;
        S from;
        Bt button;
        int code;  // after the press
        // False passes the press on to the edit mode. A swallowed press is handled but may change
        // nothing else, so this flag is what tells the two apart.
        bool handled;
        C change;
        bool grab, zoom, beep;
    } rows[] = {
        {"a left press belongs to the edit mode", S::Idle, Bt::Left, 0, false, C::None, false, false, false},
        {"so does a right one", S::Idle, Bt::Right, 0, false, C::None, false, false, false},
        {"and another button", S::Idle, Bt::Other, 0, false, C::None, false, false, false},
        {"the middle button starts the pan and grabs", S::Idle, Bt::Middle, 4, true, C::PanStarted, true, false, false},
        {"first corner", S::WindowArmed, Bt::Left, 2, true, C::None, false, false, false},
        {"a right press before the first corner ends the zoom window", S::WindowArmed, Bt::Right, 0, true, C::WindowEnded, false, false, false},
        {"middle before the first corner beeps", S::WindowArmed, Bt::Middle, 1, true, C::None, false, false, true},
        {"another button is swallowed", S::WindowArmed, Bt::Other, 1, true, C::None, false, false, false},
        {"second corner zooms", S::WindowDragged, Bt::Left, 0, true, C::WindowEnded, false, true, false},
        {"right drops the first corner", S::WindowDragged, Bt::Right, 1, true, C::None, false, false, false},
        {"middle after the first corner beeps", S::WindowDragged, Bt::Middle, 2, true, C::None, false, false, true},
        {"another button after the first corner is swallowed", S::WindowDragged, Bt::Other, 2, true, C::None, false, false, false},
        {"the middle button ends a pan that is on", S::Pan, Bt::Middle, 0, true, C::PanEnded, false, false, false},
        {"the left button grabs while panning", S::Pan, Bt::Left, 4, true, C::None, true, false, false},
        {"a right press while panning reaches the edit mode", S::Pan, Bt::Right, 4, false, C::None, false, false, false},
        {"another button while panning reaches the edit mode", S::Pan, Bt::Other, 4, false, C::None, false, false, false},
        {"the middle button goes back to the zoom window", S::PanOverArmed, Bt::Middle, 1, true, C::PanBackToWindow, false, false, false},
        {"the left button grabs over a zoom window", S::PanOverArmed, Bt::Left, 5, true, C::None, true, false, false},
        {"over the first corner too, without zooming", S::PanOverDragged, Bt::Left, 6, true, C::None, true, false, false},
        {"the right button over a zoom window reaches the edit mode", S::PanOverDragged, Bt::Right, 6, false, C::None, false, false, false},
    };
    for (const Row& r : rows) {
        // The rows share one test, so the description is attached to a failure to show which row
        // it came from.
        SCOPED_TRACE(r.what);
        suite::ZoomPan z = ZoomPanIn(r.from);
        // The point differs from the first corner at (10, 20), so an anchor at (40, -5) can come
        // only from this press.
        const suite::ZoomPanEffects e = ZoomPanPress(z, r.button, {40, -5});
        EXPECT_EQ(z.Code(), r.code);
        EXPECT_EQ(e.Handled, r.handled);
        EXPECT_EQ(e.Change, r.change);
        EXPECT_EQ(e.Grab, r.grab);
        EXPECT_EQ(e.ZoomToWindow, r.zoom);
        EXPECT_EQ(e.Beep, r.beep);
        // The grab holds the press point; no other press moves the anchor.
        EXPECT_EQ(z.PanAnchor() == (suite::PointD{40, -5}), r.grab);
    }
}

TEST(ZoomPanPress, TheSecondCornerZoomsOntoTheRectangleFromTheFirst) {
    suite::ZoomPan z = ZoomPanIn(suite::ZoomPanState::WindowDragged);
    const suite::ZoomPanEffects e = ZoomPanPress(z, MouseButton::Left, {40, -5});
    ASSERT_TRUE(e.ZoomToWindow);
    // The corners are handed over in the order they were pressed and are not sorted: y goes from
    // 20 down to -5. Whoever uses them must accept a second corner that is lower than the first.
    EXPECT_EQ(e.ZoomCorners[0], (suite::PointD{10, 20}));
    EXPECT_EQ(e.ZoomCorners[1], (suite::PointD{40, -5}));
    EXPECT_TRUE(e.EraseBand);
}

TEST(EscapeKey, TheZoomWindowOrPanFirstThenTheEditMode) {
    using S = suite::ZoomPanState;
    using M = EditMode;
    // The zoom or pan state is looked at before the mode. PlaceBarMesh shows it: during a pan
    // Escape ends the pan, while the same mode with the zoom idle gives a beep. With the zoom idle
    // the mode decides, and mode None has nothing to leave.
    const struct Row {
        S zoomPan;
        M mode;
        EscapeOutcome outcome;
    } rows[] = {
        {S::WindowArmed, M::SelectVertices1, EscapeOutcome::EndZoomPan},
        {S::WindowDragged, M::None, EscapeOutcome::EndZoomPan},
        {S::Pan, M::PlaceBarMesh, EscapeOutcome::EndZoomPan},
        {S::PanOverDragged, M::None, EscapeOutcome::EndZoomPan},
        {S::Idle, M::None, EscapeOutcome::Nothing},
        {S::Idle, M::PlaceBarMesh, EscapeOutcome::Beep},
        {S::Idle, M::PlaceBarCircle, EscapeOutcome::Beep},
        {S::Idle, M::MirrorFirstPointBarsA, EscapeOutcome::CancelMirror},
        {S::Idle, M::MirrorSecondPointVertices1, EscapeOutcome::CancelMirror},
        {S::Idle, M::SelectVertices1, EscapeOutcome::LeaveMode},
        {S::Idle, M::MoveDestinationBars, EscapeOutcome::LeaveMode},
    };
    for (const Row& r : rows)
        EXPECT_EQ(EscapeKey(ZoomPanIn(r.zoomPan), Code(r.mode)), r.outcome)
            << static_cast<int>(r.zoomPan) << ' ' << Code(r.mode);
}

}  // namespace
}  // namespace dorvan
