// The slab input drawing on a recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/Canvas.h"
#include "wolb/drawing/DisegnoPiastra.h"

namespace wolb {
namespace {

// Draws slabs with zones, holes, columns and loads onto a canvas that records each operation, then
// checks the recorded shapes, texts and pixel positions. A test fills the project through the
// fixture's `p`, calls `Disegna`, and reads back the operations or the values the drawing object
// keeps, such as its load scale and legend box. Every `Disegna` clears the canvas first, so one
// test can change an option, redraw and compare without earlier operations mixing in. Project
// arrays are filled from index 1.
constexpr double piPiastra = std::numbers::pi;

// The member order matters: members are built in declaration order, and `viste`, `simboli`,
// `disegno` and `p` are each built from members above them.
struct Piastra {
    ProgrammaWOLB programma;
    suite::GrafA grafica;
    suite::RecordingCanvas canvas;
    VisteWOLB viste{programma, grafica};
    SimboliWOLB simboli{viste};
    DisegnoPiastra disegno{simboli};
    ProgettoPiastra& p = programma.progetto;

    // Without arguments the view is the axonometric one; (0, 0) gives the plan and (-pi/2, 0) the
    // front view, where heights can be read off pixel y.
    explicit Piastra(double rotX = AssonometriaX, double rotZ = AssonometriaZ) {
        grafica.ImpostaCanvas(canvas);
        grafica.AbilitaDisegno(1);
        grafica.CodiceDispositivo = 1001;  // a picture: no end pixels after lines
        p.RotazioneXVista[0] = rotX;
        p.RotazioneZVista[0] = rotZ;
        // Entries 1 to 6 start on; the tests switch 4, 5 and 6 to see what each one changes.
        p.OpzioniVistaInput = {false, true, true, true, true, true, true};
        // Brings in the legend. Tests that count shapes or texts, or measure extents, turn it off
        // so that it adds nothing to their figures.
        p.ParametriCreazione.InputDaPiastra = true;
        p.NumCondizioni = 2;
        p.NomiCondizioni[1] = "Permanenti";
        p.NomiCondizioni[2] = "Variabili";
        for (auto& c : p.CondizioniVisibili) c.fill(true);
        // Gives each condition its own grey; the last, 16 times 0x0F0F0F, is 0xF0F0F0 and still
        // fits in 24 bits.
        for (int k = 1; k <= 16; ++k) programma.opzioni.ColoriCondizioni[k] = 0x0F0F0F * k;
        grafica.ScalaX = 0.5;
        // Negative because pixel y grows downwards while world y grows upwards.
        grafica.ScalaY = -0.5;
        grafica.ImpostaTrasformazione(500, 500, 400, 300);
        simboli.LarghezzaDisegno = 800;
        simboli.AltezzaDisegno = 600;
        viste.ImpostaTolleranze(600, 800);  // DimGraficaGrande 10
    }
    // Appends a zone, shifting the 0-based list to vertices numbered from 1. The outline is stored
    // as given, neither closed nor reordered, so the caller decides its orientation and any
    // repeated vertex.
    void Zona(std::vector<Punto2> v, double t = 30) {
        TZONE& z = p.Zone[++p.NumZone];
        z.NumVertici = static_cast<int>(v.size());
        for (std::size_t k = 0; k < v.size(); ++k) z.Vertici[k + 1] = v[k];
        z.Spessore = t;
        z.Descrizione = "Zona";
    }
    void Disegna() {
        canvas.clear();
        // No view has index -1, so view 0 is not taken as already set when the rotations or
        // options have changed since the last drawing.
        programma.disegno.VistaImpostata = -1;
        viste.ImpostaVista(0);
        disegno.DisegnaPiastra(0);
    }
    // Returns copies in drawing order: they outlive the next `Disegna`, and tests may rely on
    // positions such as `t[0]`.
    std::vector<std::string> Testi() const {
        std::vector<std::string> t;
        for (const auto& op : canvas.operations())
            if (op.kind == suite::DrawOp::Text) t.push_back(op.text);
        return t;
    }
    int Conta(suite::DrawOp::Kind k) const {
        return static_cast<int>(std::count_if(canvas.operations().begin(), canvas.operations().end(),
                                              [k](const suite::DrawOp& op) { return op.kind == k; }));
    }
};

// Clockwise squares (the slab program's zone order).
std::vector<Punto2> Quadrato(double x, double y, double l) { return {{x, y}, {x, y + l}, {x + l, y + l}, {x + l, y}}; }

TEST(DisegnoPiastra, HolesMergeOnlyIntoTheirZone) {
    Piastra s;
    s.Zona(Quadrato(0, 0, 100));
    TFORI& dentro = s.p.Fori[++s.p.NumFori];
    dentro.NumVertici = 4;
    const auto q = Quadrato(40, 40, 20);
    for (int k = 0; k < 4; ++k) dentro.Vertici[k + 1] = q[k];
    TFORI& fuori = s.p.Fori[++s.p.NumFori];
    fuori.NumVertici = 3;
    fuori.Vertici[1] = {500, 500};
    fuori.Vertici[2] = {510, 500};
    fuori.Vertici[3] = {500, 510};
    const DisegnoPiastra::Contorno c = s.disegno.ContornoZona(1);
    // Zone closed (5) + hole closed (5); the hole reversed to run against the zone.
    ASSERT_EQ(c.N(), 10);
    // The zone ends at x = 100 and the outer hole starts at 500, so any limit between them tells
    // whether the outer hole was merged.
    for (int k = 1; k <= c.N(); ++k) EXPECT_LT(c.X[k], 200);
    int nascosti = 0;
    for (int k = 1; k <= c.N(); ++k) nascosti += c.Nascosto[k];
    EXPECT_EQ(nascosti, 2);   // the bridge there and back
    // The hole part runs counter-clockwise (shoelace area positive in x-right, y-up).
    double a = 0;
    // Points 6 to 10 are the closed hole, hence four sides. The 20 x 20 hole as entered sums to
    // -800, twice its area; reversed it gives +800.
    for (int k = 6; k < 10; ++k) a += c.X[k] * c.Y[k + 1] - c.X[k + 1] * c.Y[k];
    EXPECT_GT(a, 0);
    // The drawing never reaches the outer hole.
    s.Disegna();
    // The midpoint of the outer hole's slanted side. Its three vertices lie about 7.07 units away,
    // some 3.5 pixels at scale 0.5, so at height 0 they would fall within the 5 pixel limit.
    const suite::PointD lontano = s.viste.ProiettaSchermo(505, 505, 0);
    for (const auto& op : s.canvas.operations())
        for (const auto& pt : op.points) EXPECT_GT(std::hypot(pt.x - lontano.x, pt.y - lontano.y), 5);
}

TEST(DisegnoPiastra, VertexTextsWithZonesAndCoincidentVertices) {
    Piastra s;
    // With this option off, the vertex numbers are expected among the texts.
    s.p.OpzioniVistaInput[5] = false;
    s.Zona(Quadrato(0, 0, 100));
    s.Disegna();
    auto t = s.Testi();
    EXPECT_NE(std::find(t.begin(), t.end(), "1"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "4"), t.end());

    // The fifth vertex repeats the first, so both share the label "Z2-1/5". A second zone also
    // makes the labels carry the zone number: "1" becomes "Z1-1".
    s.Zona({{200, 0}, {200, 100}, {250, 150}, {300, 100}, {200, 0}});
    s.Disegna();
    t = s.Testi();
    EXPECT_NE(std::find(t.begin(), t.end(), "Z1-1"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "Z2-1/5"), t.end());
    // A match at position 0 means the text begins with "Z2-5", so this also rules out a longer
    // label for the repeated vertex.
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& x) { return x.find("Z2-5") == 0; }), 0);
    EXPECT_EQ(std::find(t.begin(), t.end(), "Z2-5"), t.end());
}

TEST(DisegnoPiastra, ZoneLoadsStackAndZeroPressure) {
    Piastra s(0, 0);  // plan view
    s.Zona({{0, 0}, {100, 0}, {100, 100}, {0, 100}});  // counter-clockwise: negative area
    for (int i = 1; i <= 2; ++i) {
        auto& c = s.p.CarichiZone.Voci[++s.p.CarichiZone.Num];
        c.Zona = 1;
        c.Condizione = i;
        c.Pressione = 0;
    }
    s.Disegna();
    const double dg = s.viste.DimGraficaGrande();
    // With all pressures zero there is no largest value to divide by; the scale must be 0, not
    // infinite or NaN.
    EXPECT_EQ(s.disegno.ScalaPressioniCarichi, 0);
    EXPECT_DOUBLE_EQ(s.disegno.QuotaBaseCarichi, 30.0 / 2 + 2 * dg);
    s.p.CarichiZone.Voci[1].Pressione = -5;
    s.p.CarichiZone.Voci[2].Pressione = 2.5;
    s.Disegna();
    // The largest magnitude sets the scale, whatever its sign: with dg = 10 and |-5|, 3 x 10 / 5 =
    // 6 units of height per unit of pressure.
    EXPECT_DOUBLE_EQ(s.disegno.ScalaPressioniCarichi, 3 * dg / 5);
    // Qtot uses the area whatever the orientation: a counter-clockwise zone too.
    const auto t = s.Testi();
    EXPECT_NE(std::find_if(t.begin(), t.end(), [](const std::string& x) { return x.find("Qtot=-50000") != std::string::npos; }),
              t.end());
    EXPECT_NE(std::find_if(t.begin(), t.end(), [](const std::string& x) { return x.find("Qtot=25000") != std::string::npos; }),
              t.end());
}

TEST(DisegnoPiastra, ZoneLoadTotalIsThePressureTimesTheAreaLoaded) {
    // A 200 x 100 zone, p = 0.5; holes 20 x 20: one inside, one half across
    // the right edge, one outside. The load acts on 20000 - 400 - 200.
    Piastra s(0, 0);
    s.Zona(Quadrato(0, 0, 100));
    TZONE& z = s.p.Zone[1];
    // Moving the two right-hand vertices from x = 100 to 200 makes the rectangle and keeps its
    // clockwise order.
    z.Vertici[3] = {200, 100};
    z.Vertici[4] = {200, 0};
    for (const std::vector<Punto2>& h : {Quadrato(20, 20, 20), Quadrato(190, 40, 20), Quadrato(300, 40, 20)}) {
        TFORI& f = s.p.Fori[++s.p.NumFori];
        f.NumVertici = 4;
        for (int k = 1; k <= 4; ++k) f.Vertici[k] = h[std::size_t(k - 1)];
    }
    auto& c = s.p.CarichiZone.Voci[++s.p.CarichiZone.Num];
    c.Zona = 1;
    c.Condizione = 1;
    c.Pressione = 0.5;
    s.p.EtichetteCarichiZone[1].Visibile = true;
    s.p.EtichetteCarichiZone[1].Contenuto[2] = true;
    s.Disegna();
    // 0.5 x (20000 - 400 - 200) = 9700: the second hole spans x = 190 to 210, so only 10 of its 20
    // units lie in the zone.
    const double atteso = 0.5 * (200.0 * 100 - 20 * 20 - 10 * 20);
    const auto t = s.Testi();
    const auto riga = std::find_if(t.begin(), t.end(), [](const std::string& x) { return x.find("Qtot=") != std::string::npos; });
    ASSERT_NE(riga, t.end());
    // Skips the five characters of "Qtot="; `stod` stops at the first character that is not part
    // of the number, so text after it does no harm.
    EXPECT_DOUBLE_EQ(std::stod(riga->substr(riga->find("Qtot=") + 5)), atteso) << *riga;
}

TEST(DisegnoPiastra, LoadsOffHidesLabelsNotTheLegend) {
    Piastra s;
    s.Zona(Quadrato(0, 0, 100));
    auto& c = s.p.CarichiConcentrati.Voci[++s.p.CarichiConcentrati.Num];
    // Only the third load component is set: it must appear as "My=", while the zero force gets no
    // "Fz=" text.
    c = {"Punto", 50, 50, {0, 0, 7}, 1};
    s.Disegna();
    auto t = s.Testi();
    EXPECT_NE(std::find(t.begin(), t.end(), "Permanenti"), t.end());
    EXPECT_NE(std::find_if(t.begin(), t.end(), [](const std::string& x) { return x.rfind("My=", 0) == 0; }), t.end());
    EXPECT_EQ(std::find_if(t.begin(), t.end(), [](const std::string& x) { return x.rfind("Fz=", 0) == 0; }), t.end());
    EXPECT_GT(s.disegno.Sagome.Etichette[EtCarichiConcentrati][1].NumPunti, 0);
    const Riquadro legenda = s.disegno.RiquadroLegenda;
    EXPECT_GT(legenda.Destra, legenda.Sinistra);

    s.p.OpzioniVistaInput[6] = false;
    s.Disegna();
    t = s.Testi();
    // Only the legend's two condition names remain.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], "Permanenti");
    EXPECT_EQ(t[1], "Variabili");

    // While a rotation runs: no labels, vertex texts or legend.
    s.p.OpzioniVistaInput[6] = true;
    s.viste.RotazioneInCorso = true;
    s.Disegna();
    EXPECT_TRUE(s.Testi().empty());
}

TEST(DisegnoPiastra, OnlyMyDrawsOnlyTheMomentSymbol) {
    Piastra s;
    s.p.OpzioniVistaInput[6] = true;
    auto& c = s.p.CarichiConcentrati.Voci[++s.p.CarichiConcentrati.Num];
    c = {"", 50, 50, {0, 0, 7}, 1};
    // The label would bring its own leader line and upset the line count below.
    s.p.EtichetteCarichiConcentrati[1].Visibile = false;
    s.p.ParametriCreazione.InputDaPiastra = false;  // no legend
    s.Disegna();
    EXPECT_EQ(s.Conta(suite::DrawOp::Polygon), 6);   // the cone's faces
    EXPECT_EQ(s.Conta(suite::DrawOp::Line), 8);      // the arc's chords
}

TEST(DisegnoPiastra, LineLoadTrapezoidEndLinesBandAndLabel) {
    Piastra s(0, 0);
    s.p.ParametriCreazione.InputDaPiastra = false;
    auto& c = s.p.CarichiLineari.Voci[++s.p.CarichiLineari.Num];
    // The load goes from 3 to 6 along the segment from (0, 0) to (100, 0), under condition 2.
    c = {"Tramezzo", 20, {3, 6, 0, 0}, 0, 0, 100, 0, 2};
    s.Disegna();
    EXPECT_EQ(s.Conta(suite::DrawOp::Polygon), 2);   // trapezoid and band
    EXPECT_EQ(s.Conta(suite::DrawOp::Line), 2 + 1);  // end lines and the label's leader
    const auto t = s.Testi();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], "Variabili");
    // The literal is split because a hex escape takes every hex digit that follows: joined, the 6
    // would become part of \xB7. The two bytes are the UTF-8 division sign.
    EXPECT_EQ(t[2], "q=3.00" "\xC3\xB7" "6.00");
    EXPECT_EQ(t[3], "Qtot=450");   // mean 4.5 over 100
}

TEST(DisegnoPiastra, ThicknessOffFlattensZonesOnly) {
    // Front view: pixel y = 300 - 0.5 (z - 500)... z maps to -y.
    Piastra s(-piPiastra / 2, 0);
    s.p.ParametriCreazione.InputDaPiastra = false;
    // Loads and legend are off so that only the zone and the column set the highest and lowest
    // pixels.
    s.p.OpzioniVistaInput[6] = false;
    s.Zona(Quadrato(0, 0, 100), 40);
    TPILASTRI& c = s.p.ElencoPilastri[++s.p.NumPilastri];
    c = {50, 50, 20, 20, 0, 0, 0, 300, 0, ""};
    s.p.OpzioniVistaInput[4] = false;
    s.Disegna();
    // Projects through the current view and rounds to whole pixels, so expected heights compare
    // exactly with recorded points.
    const auto pixel = [&](double z) { return static_cast<int>(std::nearbyint(s.viste.ProiettaSchermo(0, 0, z).y)); };
    // Pixel y grows downwards, so the highest point has the smallest y; each extreme starts at the
    // far end so that the first point replaces it.
    int alto = 1 << 30, basso = -(1 << 30);
    for (const auto& op : s.canvas.operations())
        for (const auto& pt : op.points) {
            alto = std::min(alto, pt.y);
            basso = std::max(basso, pt.y);
        }
    EXPECT_EQ(alto, pixel(0));     // zone flat at 0
    EXPECT_EQ(basso, pixel(-300)); // column keeps its height below
    s.p.OpzioniVistaInput[4] = true;
    s.Disegna();
    alto = 1 << 30;
    for (const auto& op : s.canvas.operations())
        for (const auto& pt : op.points) alto = std::min(alto, pt.y);
    // The thickness of 40 is centred on height 0, so the top face stands at 20, ten pixels above
    // the flat zone.
    EXPECT_EQ(alto, pixel(20));
}

}  // namespace
}  // namespace wolb
