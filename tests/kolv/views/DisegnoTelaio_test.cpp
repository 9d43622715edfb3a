#include "kolv/views/DisegnoTelaio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "disegno_test.h"
#include "kolv/views/DisegniInput.h"

namespace kolv {
namespace {

using suite::DrawOp;
using suite::Point;

constexpr suite::Colore Rosso = suite::RGB(255, 0, 0);
constexpr suite::Colore Blu = suite::RGB(0, 0, 255);
constexpr suite::Colore Giallo = suite::RGB(255, 255, 0);

struct Disegno : test::GraficoRegistrato {
    TBoxCarichiTelaio box;
    OpzioniDisegnoTelaio opzioni;

    void SetUp() override {
        GraficoRegistrato::SetUp();
        opzioni.NomeIstante = "t=inf.";
        opzioni.ColoreSfondo = Giallo;
    }
    static Point Px(double x, double y) {
        return {static_cast<int>(std::lround(x + 200)), static_cast<int>(std::lround(450 - y))};
    }
    std::vector<std::string> Testi() const {
        std::vector<std::string> r;
        for (const DrawOp& op : Tipo(DrawOp::Text)) r.push_back(op.text);
        return r;
    }
    bool HaTesto(const std::string& t) const {
        const auto testi = Testi();
        return std::find(testi.begin(), testi.end(), t) != testi.end();
    }
    /// The polygons filled with `colore` (solid brush).
    std::vector<DrawOp> Poligoni(suite::Colore colore) const {
        std::vector<DrawOp> r;
        for (const DrawOp& op : Tipo(DrawOp::Polygon))
            if (!op.brush.clear && op.brush.color == colore) r.push_back(op);
        return r;
    }
};

/// A portal leg: member 1 from (0, 0) to (400, 0), member 2 from (400, 0) up
/// to (400, 300); one load of every kind, condition 1 red, condition 2 blue.
TdatiGOLP DueAste() {
    TdatiGOLP t;
    t.NCondizioni = 2;
    t.NomeCondizione[1] = "Permanenti";
    t.NomeCondizione[2] = "Folla";
    t.ColoreCondizione[1] = Rosso;
    t.ColoreCondizione[2] = Blu;
    t.NNodi = 3;
    t.XNodo[2] = 400, t.XNodo[3] = 400, t.YNodo[3] = 300;
    t.VincoloXNodo[1] = t.VincoloYNodo[1] = 1;
    t.VincoloRotNodo[3] = 1;
    t.NAste = 2;
    t.NodoI[1] = 1, t.NodoJ[1] = 2, t.NodoI[2] = 2, t.NodoJ[2] = 3;
    t.CerniereAsta[1] = 2;
    t.EtichettaAsta[1] = t.EtichettaAsta[2] = false;
    GeometriaAste(t);
    t.DimensioneNodi = 5, t.AltezzaTestoQuote = 10, t.DimensioneCarichi = 20, t.DimensioneSimboli = 20;
    t.OpzioniDisegno = {true, true, true, false};

    t.NCarichiDistribuiti = 1;
    t.CondCaricoDistribuito[1] = 1, t.AstaCaricoDistribuito[1] = 1;
    t.Q2InizCaricoDistribuito[1] = t.Q2FinCaricoDistribuito[1] = -2;
    t.NCarichiParziali = 1;
    t.CondCaricoParziale[1] = 2, t.AstaCaricoParziale[1] = 1, t.CompCaricoParziale[1] = 1;
    t.QInizCaricoParziale[1] = 1, t.QFinCaricoParziale[1] = 0.5;
    t.XInizCaricoParziale[1] = 0, t.XFinCaricoParziale[1] = 100;
    t.NCarichiNodali = 1;
    t.CondCaricoNodale[1] = 2, t.NodoCaricoNodale[1] = 3, t.ValoreCaricoNodale[1] = 10, t.DirCaricoNodale[1] = 0;
    t.NCarichiConcentrati = 1;
    t.CondCaricoConcentrato[1] = 2, t.AstaCaricoConcentrato[1] = 2, t.XCaricoConcentrato[1] = 150;
    t.P2CaricoConcentrato[1] = -5;
    t.NCoppie = 1;
    t.CondCoppia[1] = 1, t.AstaCoppia[1] = 1, t.XCoppia[1] = 200, t.ValoreCoppia[1] = 30;
    t.NCarichiTermici = 1;
    t.CondCaricoTermico[1] = 2, t.AstaCaricoTermico[1] = 2;
    t.NCedimenti = 1;
    t.CondCedimento[1] = 1, t.NodoCedimento[1] = 1;
    t.NCampate = 1;
    t.NodoInizCampata[1] = 1, t.NodoFinCampata[1] = 2, t.QuotaCampata[1] = -50;
    return t;
}

TEST_F(Disegno, MembersRestraintsAndEveryLoadKind) {
    const TdatiGOLP t = DueAste();
    DisegnaTelaio(grafico, t, opzioni, box);

    // Members as lines between the node pixels.
    const auto linee = Tipo(DrawOp::Line);
    auto linea = [&](Point a, Point b) {
        return std::any_of(linee.begin(), linee.end(), [&](const DrawOp& op) {
            return (op.points[0] == a && op.points[1] == b) || (op.points[0] == b && op.points[1] == a);
        });
    };
    EXPECT_TRUE(linea(Px(0, 0), Px(400, 0)));
    EXPECT_TRUE(linea(Px(400, 0), Px(400, 300)));

    // Distributed transverse load -2 on member 1: the largest line load, so
    // kq = 3A/2 = 30; base offset A above the member (the load points down),
    // d = A/5 = 4 in from each end, tops 60 higher.
    const auto rossi = Poligoni(Rosso);
    const std::vector<Point> quadrilatero = {Px(4, 20), Px(396, 20), Px(396, 80), Px(4, 80)};
    EXPECT_TRUE(std::any_of(rossi.begin(), rossi.end(), [&](const DrawOp& op) { return op.points == quadrilatero; }));

    // Partial load from abscissa 0 (base starts at d) to 100, value 1 to 0.5,
    // offset A on the other side.
    const auto blu = Poligoni(Blu);
    const std::vector<Point> parziale = {Px(4, -20), Px(100, -20), Px(100, -35), Px(4, -50)};
    EXPECT_TRUE(std::any_of(blu.begin(), blu.end(), [&](const DrawOp& op) { return op.points == parziale; }));

    // Nodal force Fx = 10 at node 3: the only force besides P2 = -5, so
    // kp = 4A/10 = 8; angle -pi/2 puts the arrow left of the node pointing at it.
    const std::vector<Point> freccia = {Px(380, 300), Px(340, 285), Px(340, 295), Px(260, 295),
                                        Px(260, 305), Px(340, 305), Px(340, 315)};
    EXPECT_TRUE(std::any_of(blu.begin(), blu.end(), [&](const DrawOp& op) { return op.points == freccia; }));

    // Concentrated P2 = -5 across the vertical member at abscissa 150.
    const auto frecce = std::count_if(blu.begin(), blu.end(), [](const DrawOp& op) { return op.points.size() == 7; });
    EXPECT_EQ(frecce, 2);

    // Couple of condition 1: a triangle and an arc of radius 2A at (200, 0).
    EXPECT_TRUE(std::any_of(rossi.begin(), rossi.end(), [&](const DrawOp& op) {
        return op.points == std::vector<Point>{Px(200, -25), Px(200, -55), Px(240, -40)};
    }));
    const auto archi = Tipo(DrawOp::Arc);
    EXPECT_TRUE(std::any_of(archi.begin(), archi.end(), [&](const DrawOp& op) {
        return op.points[0] == Point{360, 410} && op.points[1] == Point{441, 491};
    }));

    // Thermal load: N = round(300 / 28) = 11 half circles in the blue pen;
    // settlement: twelve arcs in the red pen.
    const auto termici = std::count_if(archi.begin(), archi.end(), [](const DrawOp& op) {
        return op.pen.color == Blu && op.points[1].x - op.points[0].x == 29;
    });
    EXPECT_EQ(termici, 11);
    EXPECT_EQ(std::count_if(archi.begin(), archi.end(), [](const DrawOp& op) { return op.pen.color == Rosso; }), 12);

    // Restraints in green: two rollers (triangles) and a fixed end (square).
    EXPECT_EQ(Poligoni(suite::RGB(0, 255, 0)).size(), 2u);
    const auto rettangoli = Tipo(DrawOp::Rectangle);
    EXPECT_TRUE(std::any_of(rettangoli.begin(), rettangoli.end(), [&](const DrawOp& op) {
        return op.brush.color == suite::RGB(0, 255, 0) && op.points[0] == Px(384, 316);
    }));

    // Labels: node numbers, load values and the title box.
    for (const char* testo : {"1", "2", "3", "qy=-2.00", "q=1.00/0.50", "xi=0.00 xf=100.00", "P=10.00", "P=-5.00",
                              "M=30.00", "Permanenti", "Folla", "Modello di calcolo t=inf."})
        EXPECT_TRUE(HaTesto(testo)) << testo;
    // Outlines of 3n + 2 points: member loads show their values by default
    // (partial loads on two lines), nodal loads and couples also the condition.
    EXPECT_EQ(box.CarichiDistribuiti.at(1).N, 5);
    EXPECT_EQ(box.CarichiParziali.at(1).N, 8);
    EXPECT_EQ(box.CarichiNodali.at(1).N, 8);
    EXPECT_EQ(box.Coppie.at(1).N, 8);
    EXPECT_EQ(box.CarichiConcentrati.at(1).N, 5);
}

TEST_F(Disegno, QuickDrawingSkipsGridAndLabels) {
    TdatiGOLP t = DueAste();
    t.OpzioniDisegno[3] = true;
    t.EtichettaAsta[1] = true;
    opzioni.Griglia = {0, 0, 400, 300, 100};
    opzioni.DisegnoRapido = true;
    box.CarichiNodali.resize(2);
    box.CarichiNodali[1].N = 5;
    box.Aste.resize(3);
    box.Aste[1].N = 5;
    DisegnaTelaio(grafico, t, opzioni, box);
    EXPECT_FALSE(HaTesto("qy=-2.00"));
    EXPECT_FALSE(HaTesto("A1"));
    EXPECT_FALSE(HaTesto("100 "));
    EXPECT_TRUE(HaTesto("Modello di calcolo t=inf."));
    EXPECT_EQ(box.CarichiNodali[1].N, 0);  // load outlines cleared
    EXPECT_EQ(box.Aste[1].N, 5);           // member outlines left as they were

    canvas.clear();
    opzioni.DisegnoRapido = false;
    DisegnaTelaio(grafico, t, opzioni, box);
    EXPECT_TRUE(HaTesto("100 "));
    EXPECT_TRUE(HaTesto("A1"));
}

TEST_F(Disegno, TemporaryModelHasNoTitleAndPrinterAddsTheHeading) {
    TdatiGOLP t = DueAste();
    t.Titolo = "*/";
    DisegnaTelaio(grafico, t, opzioni, box);
    EXPECT_FALSE(HaTesto("Modello di calcolo t=inf."));

    canvas.clear();
    t.Titolo = "Fase 2";
    g.CodiceDispositivo = 9;
    opzioni.FaseVisualizzata = 2;
    opzioni.NPref = 3;
    opzioni.TraveCorrente = 2;
    opzioni.Didascalia.Titolo1 = "Ponte";
    DisegnaTelaio(grafico, t, opzioni, box);
    EXPECT_TRUE(HaTesto("Modello di calcolo t=inf. - pref.2"));
    EXPECT_TRUE(HaTesto("Ponte"));
}

TEST_F(Disegno, ConditionElevenTakesTheColourOfConditionOne) {
    EXPECT_EQ(IndiceColoreCondizione(0), 0);
    EXPECT_EQ(IndiceColoreCondizione(1), 1);
    EXPECT_EQ(IndiceColoreCondizione(10), 10);
    EXPECT_EQ(IndiceColoreCondizione(11), 1);
    EXPECT_EQ(IndiceColoreCondizione(20), 10);
    EXPECT_EQ(IndiceColoreCondizione(21), 1);
    TdatiGOLP t = DueAste();
    t.NCondizioni = 11;
    t.CondCaricoDistribuito[1] = 11;
    DisegnaTelaio(grafico, t, opzioni, box);
    const std::vector<Point> quadrilatero = {Px(4, 20), Px(396, 20), Px(396, 80), Px(4, 80)};
    const auto rossi = Poligoni(Rosso);
    EXPECT_TRUE(std::any_of(rossi.begin(), rossi.end(), [&](const DrawOp& op) { return op.points == quadrilatero; }));
}

TEST_F(Disegno, LoadLabelTexts) {
    TdatiGOLP t = DueAste();
    t.Q2FinCaricoDistribuito[1] = -3;
    t.DescrCaricoDistribuito[1] = "Pavimento";
    t.P1CaricoConcentrato[1] = 4;
    t.ContenutoEtichettaCaricoNodale[1] = {false, false, true, false, false};
    // A prestress moment in N cm: eight digits before the point.
    t.ValoreCoppia[1] = 29186230.5;
    DisegnaTelaio(grafico, t, opzioni, box);
    EXPECT_TRUE(HaTesto("Pavimento"));
    EXPECT_TRUE(HaTesto("qy=-2.00/-3.00"));
    EXPECT_TRUE(HaTesto("Px=4.00 Py=-5.00"));
    EXPECT_TRUE(HaTesto("M=29186230.50"));
    EXPECT_EQ(box.CarichiDistribuiti.at(1).N, 8);
    EXPECT_EQ(box.CarichiNodali.at(1).N, 5);
}

// The world box of a label outline: xmin, ymin, xmax, ymax.
std::array<double, 4> Ingombro(const ContornoEtichetta& c) {
    const auto [xmin, xmax] = std::minmax_element(c.X.begin() + 1, c.X.begin() + c.N + 1);
    const auto [ymin, ymax] = std::minmax_element(c.Y.begin() + 1, c.Y.begin() + c.N + 1);
    return {*xmin, *ymin, *xmax, *ymax};
}

bool SiSovrappongono(const ContornoEtichetta& a, const ContornoEtichetta& b) {
    const auto p = Ingombro(a), q = Ingombro(b);
    return p[0] < q[2] && q[0] < p[2] && p[1] < q[3] && q[1] < p[3];
}

TEST_F(Disegno, LabelsOfLoadsMeetingAtABeamEndDoNotCoverEachOther) {
    // The prestress model puts a tendon's end force and a strand group's
    // force a few units apart, each label the same height above the beam;
    // a third load stands on the same spot below it.
    struct Caso {
        double dy1, dy2, dy3;
    };
    for (const Caso caso : {Caso{40, 40, 40}, Caso{-40, -40, -40}, Caso{0, 0, 0}}) {
        SCOPED_TRACE(caso.dy1);
        canvas.clear();
        TdatiGOLP t = DueAste();
        t.NCarichiConcentrati = 3;
        for (int k = 1; k <= 3; ++k) {
            t.CondCaricoConcentrato[k] = 1, t.AstaCaricoConcentrato[k] = 1;
            t.XCaricoConcentrato[k] = 10 + k, t.P1CaricoConcentrato[k] = 1000, t.P2CaricoConcentrato[k] = 0;
        }
        t.DescrCaricoConcentrato[1] = "testata sx";
        t.DescrCaricoConcentrato[2] = "10x0.6\" sx";
        t.DescrCaricoConcentrato[3] = "testata dx";
        t.DyEtichettaCaricoConcentrato[1] = caso.dy1;
        t.DyEtichettaCaricoConcentrato[2] = caso.dy2;
        t.DyEtichettaCaricoConcentrato[3] = caso.dy3;
        DisegnaTelaio(grafico, t, opzioni, box);
        const auto& c = box.CarichiConcentrati;
        ASSERT_GE(c.size(), 4u);
        EXPECT_FALSE(SiSovrappongono(c[1], c[2]));
        EXPECT_FALSE(SiSovrappongono(c[1], c[3]));
        EXPECT_FALSE(SiSovrappongono(c[2], c[3]));
        // Each label is written inside its own outline: the text follows it.
        for (int k = 1; k <= 3; ++k) {
            const auto b = Ingombro(c[k]);
            const auto testi = Tipo(DrawOp::Text);
            const auto testo = std::find_if(testi.begin(), testi.end(), [&](const DrawOp& op) {
                return op.text == t.DescrCaricoConcentrato[k];
            });
            ASSERT_NE(testo, testi.end());
            const Point alto = Px(b[0], b[3]), basso = Px(b[2], b[1]);
            EXPECT_GE(testo->points[0].x, alto.x - 1);
            EXPECT_LE(testo->points[0].x, basso.x + 1);
            EXPECT_GE(testo->points[0].y, alto.y - 1);
            EXPECT_LE(testo->points[0].y, basso.y + 1);
        }
    }
}

TEST_F(Disegno, OneLineLabelIsCentredOnItsAnchorWithAClosedOutline) {
    ContornoEtichetta c;
    DisegnaEtichette(g, {"AB"}, 0, 100, 50, 0, 0, Giallo, c);
    ASSERT_EQ(c.N, 5);
    EXPECT_EQ(c.X[1], c.X[5]);
    EXPECT_EQ(c.Y[1], c.Y[5]);
    const auto [xmin, xmax] = std::minmax_element(c.X.begin() + 1, c.X.begin() + 6);
    const auto [ymin, ymax] = std::minmax_element(c.Y.begin() + 1, c.Y.begin() + 6);
    EXPECT_DOUBLE_EQ((*xmin + *xmax) / 2, 100);
    EXPECT_DOUBLE_EQ((*ymin + *ymax) / 2, 50);
    const auto linee = Tipo(DrawOp::Line);
    ASSERT_FALSE(linee.empty());
    EXPECT_EQ(linee[0].points[0], linee[0].points[1]);  // a leader of no length
    EXPECT_EQ(linee[0].pen.style, suite::PenStyle::Dot);
    const auto poligoni = Poligoni(Giallo);
    ASSERT_EQ(poligoni.size(), 1u);
    EXPECT_EQ(poligoni[0].points.size(), 5u);
}

TEST(DisegnaGriglia, DotsPerStepFollowTheStepInPixels) {
    struct Caso {
        int pixel, punti;
    };
    for (const Caso c : {Caso{4, 1}, Caso{8, 2}, Caso{12, 3}, Caso{16, 4}, Caso{40, 10}, Caso{41, 10}, Caso{100, 15}})
        EXPECT_EQ(PuntiReticoloGriglia(c.pixel), c.punti) << c.pixel;
}

}  // namespace
}  // namespace kolv
