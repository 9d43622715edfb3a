// The slab program's graphs on recording devices.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "foundation/GrafA.h"
#include "tests/foundation/FakeGraphDevices.h"
#include "wolb/core/GraficiWOLB.h"
#include "wolb_core_helpers.h"

namespace wolb {
namespace {

// Opens graphs by code on fake devices and reads back what each device recorded. A test calls
// ApriGrafico, draws through the shared GrafA with Disegna and closes with ConcludiGrafico;
// finished pages then stand in printed and finished pictures in copied. That order matters,
// because the scale is set on opening and the output is delivered on closing. The screen graph
// differs: its operations go straight to the paint box surface.
class Grafici : public ::testing::Test {
protected:
    void SetUp() override {
        programma->opzioni.StampanteBiancoNero = false;
        // Centre (5, 2) and size 10 by 4, so the window spans (0, 0) to (10, 4), the two corners
        // that Disegna maps.
        programma->disegno.FinestraInput = {5, 2, 10, 4};
        dispositivi.addSurface(SuperficieInput, {401, 301});
    }
    /// A red frame around the window, as a painter would draw it.
    void Disegna() {
        suite::GrafA& g = grafici.Grafica();
        g.ColorePenna(0x0000FF);
        g.ColorePennello(0x00FF00);
        // The corners are mapped at drawing time, so the same frame suits a screen, a page or a
        // picture, whichever was opened last.
        const suite::PointD a = g.MondoAPixel(0, 0), b = g.MondoAPixel(10, 4);
        g.Rettangolo(a.x, a.y, b.x, b.y);
    }
    std::unique_ptr<ProgrammaWOLB> programma = test::ProgrammaAvviato();
    suite::GrafA grafica;
    suite::test::FakeGraphDevices dispositivi;
    // Built from the program, the drawing object and the devices, so it has to be declared after
    // all three: members are initialised in declaration order.
    GraficiWOLB grafici{*programma, grafica, dispositivi};
    test::RegistroMessaggi messaggi;
};

TEST_F(Grafici, PrintingTheInputDrawingGivesOnePageFilledToNinetyPercent) {
    // The page is tall enough for the width to govern: 0.9 x 4000 / 10 gives 360 pixels per unit,
    // while the height would allow 0.9 x 8000 / 4 = 1800.
    dispositivi.page = {{4001, 8001}, 600, 600};
    EXPECT_EQ(grafici.ApriGrafico(GraficoInputStampa), GraficoInputStampa);
    Disegna();
    grafici.ConcludiGrafico();
    ASSERT_EQ(dispositivi.printed.size(), 1u);
    const auto& pagina = dispositivi.printed[0];
    EXPECT_EQ(pagina.title, "grafico input WOLB");
    // Width limits: 10 world units over 0.9 x 4000 pixels.
    EXPECT_NEAR(grafica.ScalaX, 0.9 * 4000 / 10, 1e-9);
    const auto rettangolo = std::find_if(pagina.operations.begin(), pagina.operations.end(),
                                         [](const suite::DrawOp& op) { return op.kind == suite::DrawOp::Rectangle; });
    ASSERT_NE(rettangolo, pagina.operations.end());
    // 10 units at 360 pixels each make 3600; the tolerance of 2 leaves room for rounding to whole
    // pixels at both corners.
    EXPECT_NEAR(std::abs(rettangolo->points[1].x - rettangolo->points[0].x), 3600, 2);
    EXPECT_EQ(rettangolo->pen.color, 0x0000FFu);
}

TEST_F(Grafici, BlackAndWhitePrintingHasNoColour) {
    programma->opzioni.StampanteBiancoNero = true;
    grafici.ApriGrafico(GraficoInputStampa);
    Disegna();
    grafici.ConcludiGrafico();
    ASSERT_EQ(dispositivi.printed.size(), 1u);
    for (const suite::DrawOp& op : dispositivi.printed[0].operations)
        if (op.kind == suite::DrawOp::Rectangle) {
            // Disegna still asks for a red pen, so a zero here means the colour was replaced on
            // its way to the page.
            EXPECT_EQ(op.pen.color, 0u);
        }
}

TEST_F(Grafici, ACancelledSetUpDrawsAndPrintsNothing) {
    dispositivi.printerAccepts = false;
    // A cancelled dialog returns the negated code. The drawing and closing calls that follow must
    // still be harmless, since a painter makes them without looking at the result.
    EXPECT_EQ(grafici.ApriGrafico(GraficoInputStampa), -GraficoInputStampa);
    Disegna();
    grafici.ConcludiGrafico();
    EXPECT_TRUE(dispositivi.printed.empty());
    // The graph keeps its positive code even though nothing was opened for it.
    EXPECT_EQ(grafici.Codice(), GraficoInputStampa);
}

TEST_F(Grafici, ASecondPrintWhileAPageIsOpenIsRefused) {
    grafici.ApriGrafico(GraficoInputStampa);
    // The first page has not been concluded, so the request is turned down with one beep and
    // before a second printer dialog appears: dialogs stays at 1.
    EXPECT_LT(grafici.ApriGrafico(GraficoInputStampa), 0);
    EXPECT_EQ(messaggi.bip, 1);
    EXPECT_EQ(dispositivi.dialogs, 1);
}

TEST_F(Grafici, CopyingGivesAPictureOfThePaintBoxSize) {
    grafici.ApriGrafico(GraficoInputAppunti);
    Disegna();
    grafici.ConcludiGrafico();
    ASSERT_EQ(dispositivi.copied.size(), 1u);
    EXPECT_EQ(dispositivi.copied[0].size.width, 400);
    EXPECT_EQ(dispositivi.copied[0].size.height, 300);
}

TEST_F(Grafici, OpeningZeroOrAnUnknownCodeDropsTheOutput) {
    grafici.ApriGrafico(GraficoInputAppunti);
    Disegna();
    // Code 0 discards the pending picture, which leaves the next ConcludiGrafico with nothing to
    // deliver.
    EXPECT_EQ(grafici.ApriGrafico(0), 0);
    grafici.ConcludiGrafico();
    grafici.ApriGrafico(GraficoInputStampa);
    grafici.ApriGrafico(77);
    grafici.ConcludiGrafico();
    EXPECT_TRUE(dispositivi.copied.empty());
    EXPECT_TRUE(dispositivi.printed.empty());
}

// The printed page and the copied picture of the results take the view of the
// slot as its screen graph does; a print not begun takes none.
TEST_F(Grafici, TheResultsGraphsOfEveryDeviceTakeTheViewOfTheirSlot) {
    dispositivi.addSurface(SuperficieOutput, {401, 301});
    struct Caso {
        const char* nome;
        int grafico;
        int slot;
        bool conferma;  // the printer set-up dialog is confirmed
        // The slots expected to reach ImpostaVista, in call order; an empty list means it is not
        // called.
        std::vector<int> viste;
    };
    // Slot 5 takes no view even though its print is confirmed, and the input graph takes view 0
    // whatever the current slot is.
    const Caso casi[] = {
        {"results on screen", GraficoOutput, 2, true, {2}},
        {"results printed", GraficoOutputStampa, 2, true, {2}},
        {"results copied", GraficoOutputAppunti, 3, true, {3}},
        {"print cancelled", GraficoOutputStampa, 2, false, {}},
        {"reinforcement slot", GraficoOutputStampa, 5, true, {}},
        {"input on screen", GraficoInput, 2, true, {0}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::vector<int> viste;
        // A new callback bound to this turn's vector replaces the previous one, so calls from one
        // case cannot be counted in another.
        grafici.ImpostaVista = [&viste](int s) { viste.push_back(s); };
        programma->progetto.IndiceVista = c.slot;
        dispositivi.printerAccepts = c.conferma;
        grafici.ApriGrafico(c.grafico);
        grafici.ConcludiGrafico();
        EXPECT_EQ(viste, c.viste);
    }
}

TEST_F(Grafici, TheScreenGraphDrawsOnThePaintBox) {
    EXPECT_EQ(grafici.ApriGrafico(GraficoInput), GraficoInput);
    Disegna();
    EXPECT_FALSE(dispositivi.surface(SuperficieInput).operations().empty());
}

}  // namespace
}  // namespace wolb
