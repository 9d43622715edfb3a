// The passive reinforcement of the longitudinal view: stirrup legs and their
// dimension lines, bar groups with their labels, ribs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/GeneralProcQuote.h"
#include "foundation/Initiera.h"
#include "kolv/geometry/ControllaAppoggi.h"
#include "kolv/views/ArmaturaLongitudinale.h"
#include "kolv/views/VistaLongitudinale.h"
#include "tests/kolv/geometry/geometria_helpers.h"
#include "tests/kolv/views/viste_test.h"

namespace kolv {
namespace {

using suite::DrawOp;

TEST(PosizioniStaffe, LegsCentredInTheZone) {
    // A zone 100 long at spacing 20 with legs 0.1 wide.
    const double inizio = 300, fine = 400, s = 20, d = 0.1;
    const long c = static_cast<long>(std::trunc((fine - inizio - d) / s)) + 1;
    ASSERT_EQ(c, 5);
    const double x0 = inizio + ((fine - inizio) - (c - 1) * s) / 2;
    const std::vector<double> x = PosizioniStaffe(inizio, fine, s, d);
    ASSERT_EQ(x.size(), 5u);
    for (long k = 0; k < c; ++k) EXPECT_DOUBLE_EQ(x[static_cast<std::size_t>(k)], x0 + k * s);
    EXPECT_DOUBLE_EQ(x[0] - inizio, 10);
    EXPECT_DOUBLE_EQ(x[4] - inizio, 90);
    EXPECT_TRUE(PosizioniStaffe(inizio, fine, 0, d).empty());
    EXPECT_TRUE(PosizioniStaffe(inizio, fine, -5, d).empty());
    EXPECT_EQ(TestoQuotaStaffe(2, 8, 20), "[sotto]2Ø8/20");
    EXPECT_EQ(TestoQuotaStaffe(4, 12, 7.5), "[sotto]4Ø12/7.5");
}

TEST(EstremiVerticaliStaffa, RangeByKind) {
    // A 30 x 60 beam (closed on its first vertex) under a 100 x 20 slab.
    VerticiSezione v;
    const double y[] = {-15, -15, 15, 15, -15, -50, -50, 50, 50, -50};
    const double z[] = {0, 60, 60, 0, 0, 60, 80, 80, 60, 60};
    for (int k = 0; k < 10; ++k) v.Y.push_back(y[k]), v.Z.push_back(z[k]);
    v.Totale = 10, v.FineTrave = 5;
    struct Caso {
        int tipo;
        double basso, alto;
    };
    for (const Caso c : {Caso{1, 0, 60}, Caso{2, 30, 80}, Caso{3, 0, 80}, Caso{4, 60, 80}, Caso{0, 0, 0}, Caso{7, 0, 0}}) {
        double zb = -1, za = -1;
        EstremiVerticaliStaffa(c.tipo, v, 1, zb, za);
        EXPECT_DOUBLE_EQ(zb, c.basso) << c.tipo;
        EXPECT_DOUBLE_EQ(za, c.alto) << c.tipo;
    }
    // The connection reaches 30 cm into each part: 300 in millimetres.
    double zb, za;
    EstremiVerticaliStaffa(2, v, 10, zb, za);
    EXPECT_DOUBLE_EQ(zb, 0);
    EXPECT_DOUBLE_EQ(za, 80);
    // A beam without a slab has no cast part to cover.
    v.Totale = 4, v.FineTrave = 5;
    EstremiVerticaliStaffa(4, v, 1, zb, za);
    EXPECT_EQ(zb, 0);
    EXPECT_EQ(za, 0);
}

using Grafico = test::GraficoRegistrato;

TEST_F(Grafico, RibsOfABarUnlessQuickDrawing) {
    // Ten pixels per unit so that a 20 mm bar (radius 1) is 20 pixels thick.
    g.ScalaX = 10, g.ScalaY = -10;
    g.ImpostaTrasformazione(0, 0, 0, 500);
    const ColoriBarra colori{suite::RGB(230, 230, 230), suite::RGB(192, 192, 192), suite::Nero,
                             suite::RGB(128, 128, 128)};
    EXPECT_EQ(CostoleBarra(0, 100, 20.0 / 20), 50);
    DisegnaBarraLong(g, 0, 100, 10, 10, 20, colori, false, 1);
    EXPECT_EQ(Tipo(DrawOp::Polygon).size(), 2u * 50);
    EXPECT_EQ(Tipo(DrawOp::Rectangle).size(), 3u);
    canvas.clear();
    DisegnaBarraLong(g, 0, 100, 10, 10, 20, colori, true, 1);
    EXPECT_TRUE(Tipo(DrawOp::Polygon).empty());
    // Three pixels thick or less: no ribs either.
    canvas.clear();
    g.ScalaX = 1, g.ScalaY = -1;
    g.ImpostaTrasformazione(0, 0, 0, 500);
    DisegnaBarraLong(g, 0, 100, 10, 10, 20, colori, false, 1);
    EXPECT_TRUE(Tipo(DrawOp::Polygon).empty());
}

TEST_F(Grafico, StirrupLegsByTheirWidthInPixels) {
    struct Caso {
        double scala;
        std::size_t rettangoli, linee;
    };
    // A leg 1 wide: 10, 5 and 1 pixels.
    for (const Caso c : {Caso{10, 2, 1}, Caso{5, 1, 0}, Caso{1, 0, 1}}) {
        canvas.clear();
        g.ScalaX = c.scala, g.ScalaY = -c.scala;
        g.ImpostaTrasformazione(0, 0, 100, 500);
        DisegnaStaffa(g, 1, 10, 3, 57);
        EXPECT_EQ(Tipo(DrawOp::Rectangle).size(), c.rettangoli) << c.scala;
        EXPECT_EQ(Tipo(DrawOp::Line).size(), c.linee) << c.scala;
    }
}

class Armatura : public test::VistaRegistrata {
protected:
    void SetUp() override {
        test::VistaRegistrata::SetUp();
        TraveSuDueAppoggi();
        auto& o = programma->progetto.OpzioniVistaInput;
        o.Griglia1 = false, o.Etichetteassipile1 = false;
        programma->impostazioni.ColoriKOLV.Drawing[4] = Quote;
        ControllaAppoggi(*programma);
    }
    void Disegna() {
        canvas.clear();
        g.CodiceDispositivo = 1004;
        ContestoVisteInput c = Contesto();
        DisegnaArmaturaLongitudinale(grafico, c);
    }
    ZonaStaffe& Zona(int k, double inizio, double fine, double passo, int tipo) {
        ProgettoKOLV& p = programma->progetto;
        p.NZoneStaffePref[1] = std::max(p.NZoneStaffePref[1], k);
        ZonaStaffe& z = p.ZonaStaffePref[1][k];
        z.StartRef = 1, z.StartDistance = inizio, z.EndRef = 1, z.EndDistance = fine;
        z.Spacing = passo, z.Roles = tipo, z.Legs = 2, z.Diameter = 10, z.Symmetric = false;
        return z;
    }
    /// Stirrup legs: black vertical lines or blocks (one unit wide here).
    std::vector<DrawOp> Gambe() const {
        std::vector<DrawOp> r;
        for (const DrawOp& op : canvas.operations())
            if (op.kind == DrawOp::Line && op.pen.color == suite::Nero && op.points[0].x == op.points[1].x &&
                op.points[0].y != op.points[1].y)
                r.push_back(op);
        return r;
    }
    /// The dimension lines: horizontal lines in the dimension colour.
    std::vector<DrawOp> LineeQuota() const {
        std::vector<DrawOp> r;
        for (const DrawOp& op : canvas.operations())
            if (op.kind == DrawOp::Line && op.pen.color == Quote && op.points[0].y == op.points[1].y &&
                op.pen.width == 1)
                r.push_back(op);
        return r;
    }
    static constexpr suite::Colore Quote = suite::RGB(1, 2, 3);
};

TEST_F(Armatura, StirrupLegsAndTheirDimensionLine) {
    Zona(1, 100, 200, 20, 1);
    Disegna();
    // Legs 1 mm wide: c = trunc((100 - 0.1) / 20) + 1 = 5, at 110 .. 190,
    // from 3 above the bottom of the beam to 3 below its top.
    const auto gambe = Gambe();
    ASSERT_EQ(gambe.size(), 5u);
    EXPECT_EQ(gambe[0].points[0].x, 110 + 200);
    EXPECT_EQ(gambe[4].points[0].x, 190 + 200);
    EXPECT_EQ(gambe[0].points[0].y, 450 - 3);
    EXPECT_EQ(gambe[0].points[1].y, 450 - 57);
    EXPECT_TRUE(Scritto("2Ø10/20"));
    ASSERT_EQ(LineeQuota().size(), 1u);
}

TEST_F(Armatura, DenseOrEmptyZonesKeepTheirDimensionLinesAtTheirOwnHeight) {
    Zona(1, 100, 200, 20, 1);
    Zona(2, 600, 800, 0, 2);  // no legs: the connection range 30..60 of the beam
    Disegna();
    EXPECT_EQ(Gambe().size(), 5u);
    const auto linee = LineeQuota();
    ASSERT_EQ(linee.size(), 2u);
    // The dimension line of zone 2 at the foot of its own range, 30, moved by
    // the offset -0.03 of the model's length.
    double X1, Y1, X2, Y2;
    suite::SpostaQuota(0, 600, 30, 800, 30, -0.03 * 1000, X1, Y1, X2, Y2);
    EXPECT_EQ(linee[1].points[0].y, static_cast<int>(std::lround(450 - Y1)));
    suite::SpostaQuota(0, 100, 0, 200, 0, -0.03 * 1000, X1, Y1, X2, Y2);
    EXPECT_EQ(linee[0].points[0].y, static_cast<int>(std::lround(450 - Y1)));

    // Zoomed out until the smallest spacing is 3 pixels: no legs anywhere,
    // every dimension line stays.
    Zona(2, 600, 800, 3, 2);
    Disegna();
    EXPECT_TRUE(Gambe().empty());
    EXPECT_EQ(LineeQuota().size(), 2u);
}

TEST_F(Armatura, BarGroupsBehindThePlaneWithOneLabelEach) {
    ProgettoKOLV& p = programma->progetto;
    p.NBarreLongPref[1] = 2;
    // Group 1: symmetric, 100..300 and its mirror 700..900; group 2 in front
    // of the plane.
    p.BarraLongPref[1][1] = {"Sup", 2, 16, 100, 300, 1, 1, 5, 50, true};
    p.BarraLongPref[1][2] = {"Front", 2, 16, 0, 0, 1, 3, -5, 10, false};
    Disegna();
    const auto contorni = [&] {
        std::vector<DrawOp> r;
        for (const DrawOp& op : Tipo(DrawOp::Rectangle))
            if (op.pen.color == suite::Nero && op.brush.clear) r.push_back(op);
        return r;
    };
    const auto barre = contorni();
    ASSERT_EQ(barre.size(), 2u);
    EXPECT_EQ(barre[0].points[0].x, 100 + 200);
    EXPECT_EQ(barre[1].points[0].x, 700 + 200);
    EXPECT_EQ(Conta("pos.P1-L1"), 1);
    EXPECT_EQ(Conta("pos.P1-L2"), 0);
    EXPECT_EQ(box.BarrePrefLongitudinale[CodificaIndiceBarra(1, 2)].N, 0);

    // The first label at the start of its bar, 2 % of the diagonal (D100 =
    // 10) to the left and 6 % above in the upper half of a model from Z 0.
    const ContornoEtichetta& e = box.BarrePrefLongitudinale[CodificaIndiceBarra(1, 1)];
    ASSERT_GT(e.N, 0);
    const auto centro = [&](const ContornoEtichetta& c) {
        double xmin = 1e30, xmax = -1e30, ymin = 1e30, ymax = -1e30;
        for (int k = 1; k <= c.N; ++k)
            xmin = std::min(xmin, c.X[k]), xmax = std::max(xmax, c.X[k]), ymin = std::min(ymin, c.Y[k]),
            ymax = std::max(ymax, c.Y[k]);
        return std::pair<double, double>{(xmin + xmax) / 2, (ymin + ymax) / 2};
    };
    EXPECT_NEAR(centro(e).first, 100 - 2 * 10, 1e-9);
    EXPECT_NEAR(centro(e).second, 50 + 6 * 10, 1e-9);
    // A stored offset adds to it.
    p.EtichetteBarrePref[1][1].SpostamentoEtichetta[1] = {7, -4};
    Disegna();
    EXPECT_NEAR(centro(e).first, 100 - 20 + 7, 1e-9);
    EXPECT_NEAR(centro(e).second, 50 + 60 - 4, 1e-9);

    // Off the model's half height by the label-placement formula: with Z from 100 to
    // 160 the half height 30 puts z = 120 above it, although the bar lies in
    // the lower half of the model.
    p.EtichetteBarrePref[1][1].SpostamentoEtichetta[1] = {};
    p.EstensioniModello[EstMinZ] = 100, p.EstensioniModello[EstMaxZ] = 160;
    p.BarraLongPref[1][1].Z = 120;
    Disegna();
    EXPECT_NEAR(centro(e).second, 120 + 60, 1e-9);
    p.BarraLongPref[1][1].Z = 20;
    Disegna();
    EXPECT_NEAR(centro(e).second, 20 - 60, 1e-9);

    // Labels off: the bars stay.
    p.OpzioniVistaInput.Etichettearmaturalentalongitudinale1 = false;
    Disegna();
    EXPECT_EQ(Conta("pos.P1-L1"), 0);
    EXPECT_EQ(contorni().size(), 2u);
}

TEST_F(Armatura, SlabReinforcementInTheSecondPhase) {
    ProgettoKOLV& p = programma->progetto;
    test::Soletta(p);
    p.XTrattoGetto[1][1] = {0, 1000};
    ControllaAppoggi(*programma);
    p.NBarreLongGetto = 1;
    p.BarraLongGetto[1] = {"Sol", 5, 12, 0, 0, 1, 2, 10, 65, false};
    p.NZoneStaffeGetto = 1;
    ZonaStaffe& z = p.ZonaStaffeGetto[1];
    z.StartRef = 1, z.EndRef = 2, z.StartDistance = 100, z.EndDistance = -800, z.Spacing = 25, z.Legs = 2,
    z.Diameter = 8;
    for (const int i : {4, 6}) {
        istante = i;
        box = {};
        Disegna();
        EXPECT_EQ(Conta("pos.S-L1"), i >= 5 ? 1 : 0) << i;
        EXPECT_EQ(box.BarreGettoLongitudinale[1].N > 0, i >= 5) << i;
        EXPECT_EQ(Scritto("2Ø8/25"), i >= 5) << i;
    }
    // Slab legs over the slab's height, 60 + 3 to 70 - 3, between 100 and 200.
    const auto gambe = Gambe();
    ASSERT_EQ(gambe.size(), 4u);
    EXPECT_EQ(gambe[0].points[0].y, 450 - 63);
}

}  // namespace
}  // namespace kolv
