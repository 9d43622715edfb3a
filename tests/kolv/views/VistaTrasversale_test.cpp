// The cross-section view on a recording canvas: properties box, outline
// edges and vertex numbers, bars, stop-end holes, strands, tendons, labels,
// grid and axes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "kolv/views/VistaTrasversale.h"
#include "tests/foundation/Supporto.h"
#include "tests/kolv/views/viste_test.h"

namespace kolv {
namespace {

using suite::DrawOp;
constexpr double Pi = std::numbers::pi;

/// Appends the vertices to the section's outline lists.
void Vertici(SezioneCorrente& s, std::initializer_list<std::pair<double, double>> punti) {
    for (const auto& [y, z] : punti) {
        ++s.NVerticiSezione;
        PoniInLista(s.YSezione, s.NVerticiSezione, y);
        PoniInLista(s.ZSezione, s.NVerticiSezione, z);
    }
}

/// A 30 x 60 precast rectangle, clockwise, centred on Y = 0.
void Trave(SezioneCorrente& s) { Vertici(s, {{-15, 0}, {-15, 60}, {15, 60}, {15, 0}}); }

/// The beam under a 100 x 10 slab: the beam ring closed on its first vertex,
/// then the slab ring closed the same way.
SezioneCorrente TraveConSoletta() {
    SezioneCorrente s;
    Trave(s);
    Vertici(s, {{-15, 0}});
    s.FineContornoTrave = s.NVerticiSezione;
    Vertici(s, {{-50, 60}, {-50, 70}, {50, 70}, {50, 60}, {-50, 60}});
    return s;
}

std::vector<std::string> Testi(const std::vector<RigaProprieta>& righe) {
    std::vector<std::string> t;
    for (const RigaProprieta& r : righe) t.push_back(r.Testo);
    return t;
}

TEST(ProprietaSezione, PrecastRectangleAlone) {
    SezioneCorrente s;
    Trave(s);
    s.FineContornoTrave = s.NVerticiSezione + 1;
    ProgettoKOLV p;
    const auto righe = RigheProprietaSezione(s, p, 2);
    // b h³ / 12 of the rectangle.
    EXPECT_EQ(Testi(righe), (std::vector<std::string>{"Sezione trave:", "A=1800.000", "Yg=0.00", "Zg=30.00",
                                                       "Jy=" + suite::FormatoFisso(30.0 * 60 * 60 * 60 / 12, 15, 4)}));
    EXPECT_TRUE(righe[0].Titolo);
    EXPECT_FALSE(righe[1].Titolo);
}

TEST(ProprietaSezione, BeamUnderSlabWeightsTheCastByTheRatioOfTheModuli) {
    const SezioneCorrente s = TraveConSoletta();
    ProgettoKOLV p;
    p.CalcestruzzoPref.E = 40000;
    p.CalcestruzzoGetto.E = 32000;
    // Parallel axes: beam 1800 at 30, slab 1000 x 0.8 at 65.
    const double a = 1800 + 0.8 * 1000;
    const double zg = (1800 * 30 + 0.8 * 1000 * 65) / a;
    const double j = 30.0 * 60 * 60 * 60 / 12 + 1800 * (30 - zg) * (30 - zg) +
                     0.8 * (100.0 * 10 * 10 * 10 / 12 + 1000 * (65 - zg) * (65 - zg));
    EXPECT_NEAR(zg, 40.769, 1e-3);
    EXPECT_NEAR(j, 1225128.2051, 1e-3);
    const auto righe = RigheProprietaSezione(s, p, 2);
    ASSERT_EQ(righe.size(), 11u);
    EXPECT_EQ(righe[5].Testo, "Trave + getto:");
    EXPECT_TRUE(righe[5].Titolo);
    EXPECT_EQ(Testi({righe.begin() + 6, righe.end()}),
              (std::vector<std::string>{"m=0.8000", "A=2600.000", "Yg=0.00", "Zg=40.77", "Jy=1225128.2051"}));
    // A precast modulus of 0 gives the ratio 0 instead of dividing by it.
    p.CalcestruzzoPref.E = 0;
    EXPECT_EQ(RigheProprietaSezione(s, p, 2)[6].Testo, "m=0.0000");
}

TEST(ProprietaSezione, CastOnlyShowsItsValuesWithoutARatio) {
    SezioneCorrente s;
    s.FineContornoTrave = 0;
    Vertici(s, {{-50, 60}, {-50, 70}, {50, 70}, {50, 60}});
    ProgettoKOLV p;
    EXPECT_EQ(Testi(RigheProprietaSezione(s, p, 1)),
              (std::vector<std::string>{"Getto in opera:", "A=1000.00", "Yg=0.0", "Zg=65.0",
                                        "Jy=" + suite::FormatoFisso(100.0 * 1000 / 12, 15, 3)}));
}

TEST(LatiMostratiSezione, BridgeToAHoleIsHiddenAndTheSlabInterfaceStays) {
    // A square ring with a hole joined by a bridge from its first vertex.
    SezioneCorrente s;
    Vertici(s, {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}, {3, 3}, {6, 3}, {6, 6}, {3, 6}, {3, 3}, {0, 0}});
    const int n = s.NVerticiSezione;
    const auto lati = LatiMostratiSezione(n, n + 1, s.YSezione, s.ZSezione);
    for (int k = 1; k <= n; ++k) EXPECT_EQ(lati[k], k == 5 || k == 10 ? 0 : 1) << k;

    // The top of the beam and the bottom of a slab as wide run over the same
    // points in opposite directions, on both sides of the split: both drawn;
    // the link from the beam ring to the slab ring (edges m and n) is not.
    SezioneCorrente t;
    Trave(t);
    Vertici(t, {{-15, 0}});
    t.FineContornoTrave = t.NVerticiSezione;
    Vertici(t, {{-15, 60}, {-15, 70}, {15, 70}, {15, 60}, {-15, 60}});
    const auto tutti = LatiMostratiSezione(t.NVerticiSezione, t.FineContornoTrave, t.YSezione, t.ZSezione);
    for (int k = 1; k <= t.NVerticiSezione; ++k) EXPECT_EQ(tutti[k], k == 5 || k == 10 ? 0 : 1) << k;
}

TEST(NumeriVertici, CoincidentVerticesShareOneText) {
    SezioneCorrente s;
    for (int k = 1; k <= 17; ++k) Vertici(s, {{k == 17 ? 3.0 : k * 1.0, k == 17 ? 9.0 : k * k * 1.0 / 3}});
    s.ZSezione[3] = 9;
    const auto testi = NumeriVertici(s.NVerticiSezione, s.YSezione, s.ZSezione);
    EXPECT_EQ(testi[3], "3/17");
    EXPECT_EQ(testi[17], "");
    EXPECT_EQ(testi[4], "4");
}

TEST(DiametroForoFermagetto, CodesTimesTheLengthFactor) {
    struct Caso {
        int codice;
        double fattore, diametro;
    };
    for (const Caso c : {Caso{1, 1, 1.0}, Caso{2, 1, 1.32}, Caso{3, 1, 1.6}, Caso{2, 10, 13.2}, Caso{0, 10, 0},
                         Caso{4, 1, 0}})
        EXPECT_DOUBLE_EQ(DiametroForoFermagetto(c.codice, c.fattore), c.diametro) << c.codice;
}

class Vista : public test::VistaRegistrata {
protected:
    void SetUp() override {
        test::VistaRegistrata::SetUp();
        ProgettoKOLV& p = programma->progetto;
        p.NPref = 1;
        s.TraveCorrente = 1;
        stato.DimensioniSimboli[2] = {1, 0.5, 1.0 / 3};
        auto& o = p.OpzioniVistaInput;
        for (auto& gruppi : o.Cavipretesi3) gruppi.fill(true);
        o.Cavipostesi3.fill(true);
        o.Griglia2 = false;
        programma->impostazioni.ColoriKOLV.Drawing[2] = suite::RGB(10, 20, 30);  // grid pen
        programma->impostazioni.ColoriKOLV.Tendons[1] = suite::RGB(200, 0, 0);
    }
    void Disegna() {
        ContestoVisteInput c = Contesto(pannelloLongitudinale);
        DisegnaVistaTrasversale(grafico, c);
    }
    std::vector<DrawOp> Ellissi() const { return Tipo(DrawOp::Ellipse); }

    bool pannelloLongitudinale = false;
};

TEST_F(Vista, TendonOfMoreThanTwelveStrandsIsOneGreyDisc) {
    programma->progetto.NCaviB = 1;
    const double a = 1.39;
    s.AggiungiCavo(1, 0, 0, 13, a, 10);
    s.SagomaCavo.resize(2);
    Disegna();
    const auto e = Ellissi();
    ASSERT_EQ(e.size(), 2u);  // duct and disc
    const double r = std::sqrt(1.6 * 13 * a / Pi);
    EXPECT_EQ(e[1].brush.color, suite::RGB(128, 128, 128));
    EXPECT_NEAR(e[1].points[1].x - e[1].points[0].x, 2 * r + 1, 1);
}

TEST_F(Vista, StrandsOfATendonStandAtThePackingOffsets) {
    auto& d = programma->stato.DisposizioneTrefoli;
    d.Horizontal[2][1] = -1, d.Horizontal[2][2] = 1;
    d.Vertical[2][1] = 0.5, d.Vertical[2][2] = -0.5;
    programma->progetto.NCaviB = 1;
    const double a = 4 * Pi;  // strand radius 2
    s.AggiungiCavo(1, 20, 30, 2, a, 10);
    TipoTrefolo sagoma;
    sagoma.NFili = 1, sagoma.DFilo[1] = 4;
    s.SagomaCavo.resize(2);
    s.SagomaCavo[1] = sagoma;
    Disegna();
    const auto e = Ellissi();
    ASSERT_EQ(e.size(), 3u);
    // Pixel centre of world (y, z): (y + 200, 450 - z).
    const auto centro = [](const DrawOp& op) {
        return std::pair<double, double>{(op.points[0].x + op.points[1].x - 1) / 2.0,
                                         (op.points[0].y + op.points[1].y - 1) / 2.0};
    };
    EXPECT_EQ(centro(e[1]), (std::pair<double, double>{20 - 2 + 200, 450 - (30 + 1)}));
    EXPECT_EQ(centro(e[2]), (std::pair<double, double>{20 + 2 + 200, 450 - (30 - 1)}));
    EXPECT_TRUE(e[1].brush.pattern != nullptr);
}

TEST_F(Vista, DuctsAreWhiteUntilTheirTendonsAreGrouted) {
    ProgettoKOLV& p = programma->progetto;
    p.NCaviB = 11;
    p.NCaviA[1] = 1;
    programma->impostazioni.ColoriKOLV.Tendons[2] = suite::RGB(0, 0, 200);
    s.AggiungiCavo(11, 0, 0, 0, 1, 10);                          // set B, tendon 11: colour 1
    s.AggiungiCavo(CodificaIndiceOggetto(1, 2), 0, 0, 0, 1, 10);  // set A, beam 1 tendon 2
    s.SagomaCavo.resize(3);
    const suite::Colore b1 = suite::GrafA::SchiarisciColore(suite::RGB(200, 0, 0));
    const suite::Colore a2 = suite::GrafA::SchiarisciColore(suite::RGB(0, 0, 200));
    struct Caso {
        int istante;
        suite::Colore caviB, caviA;
    };
    for (const Caso c : {Caso{1, suite::Bianco, suite::Bianco}, Caso{2, suite::Bianco, a2},
                         Caso{5, suite::Bianco, a2}, Caso{6, b1, a2}, Caso{7, b1, a2}}) {
        canvas.clear();
        istante = c.istante;
        Disegna();
        const auto e = Ellissi();
        ASSERT_EQ(e.size(), 2u);
        EXPECT_EQ(e[0].brush.color, c.caviB) << c.istante;
        EXPECT_EQ(e[1].brush.color, c.caviA) << c.istante;
    }
    // A set-B tendon switched off in the view is not drawn at all.
    p.OpzioniVistaInput.Cavipostesi3[11] = false;
    canvas.clear();
    Disegna();
    EXPECT_EQ(Ellissi().size(), 1u);
}

TEST_F(Vista, StrandGroupLabelsCountTheBondedStrands) {
    ProgettoKOLV& p = programma->progetto;
    p.NGruppiTrefoli[1] = 2;
    p.GruppoTrefoli[1][1].StrandType = "0.6\"";
    p.GruppoTrefoli[1][2].Description = "Inf";
    p.GruppoTrefoli[1][2].StrandType = "0.5\"";
    s.NTrefoliSezione = 0;
    const auto trefolo = [&](double y, double z, int gruppo, bool guaina) {
        const int k = ++s.NTrefoliSezione;
        PoniInLista(s.YTrefolo, k, y);
        PoniInLista(s.ZTrefolo, k, z);
        PoniInLista(s.AreaTrefolo, k, 1.39);
        PoniInLista(s.TrefoloInguainato, k, guaina ? 1 : 0);
        PoniInLista(s.GruppoTrefolo, k, gruppo);
        s.SagomaTrefolo.resize(static_cast<std::size_t>(k) + 1);
    };
    for (double y : {-10.0, -5.0, 5.0, 10.0}) trefolo(y, 5, 1, false);
    trefolo(-5, 10, 2, true);
    trefolo(5, 10, 2, true);
    Disegna();
    EXPECT_TRUE(Scritto("n.4x0.6\""));
    EXPECT_TRUE(Scritto("Zp=5.00"));
    EXPECT_TRUE(Scritto("Ap=" + suite::FormatoFisso(4 * 1.39, 15, 3)));
    // Every strand of group 2 sheathed here: no mean level to divide out.
    EXPECT_TRUE(Scritto("Inf - n.0x0.5\""));
    EXPECT_TRUE(Scritto("Zp=-"));
    EXPECT_EQ(box.GruppiTrefoli[1].N, 3 * 4 + 2);
    EXPECT_EQ(box.GruppiTrefoli[2].N, 3 * 4 + 2);
    // The sheathed strands get a white disc 1.75 times their radius.
    int bianchi = 0;
    for (const DrawOp& op : Ellissi()) bianchi += op.brush.color == suite::Bianco && !op.brush.pattern;
    EXPECT_EQ(bianchi, 2);

    // Labels follow the view's label switch and the first strand's group.
    canvas.clear();
    p.OpzioniVistaInput.Cavipretesi3[1][1] = false;
    Disegna();
    EXPECT_FALSE(Scritto("Zp=-"));
}

TEST_F(Vista, StopEndHolesFollowTheTemplateCodeInTheCurrentUnit) {
    suite::ImpostazioniSuite& imp = suite::Impostazioni();
    imp.Unita[0].N = 1;
    imp.Unita[0].Nomi[1] = "mm";
    imp.Unita[0].Fattori[1] = 10;
    imp.NomiUnita[0] = "mm";
    // A units change leaves the ratio of the new unit to the old one here.
    imp.FattoriUnita[0] = 0.1;
    MascheraTrefoli& m = programma->progetto.MascheraTrefoliPref[1];
    m.NLivelliMaschera = 1;
    m.NForiLivello[1] = 2;
    m.YLivello[1] = 50, m.XForo[1][1] = -100, m.XForo[1][2] = 100;
    m.ChiusuraMaschera = 2;
    Disegna();
    const auto e = Ellissi();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_NEAR(e[0].points[1].x - e[0].points[0].x, 13.2 + 1, 1);
    EXPECT_EQ(e[0].pen.color, suite::RGB(128, 128, 128));
    EXPECT_TRUE(e[0].brush.clear);

    // An unknown code: a cross per hole, as long as the length factor.
    m.ChiusuraMaschera = 9;
    canvas.clear();
    Disegna();
    EXPECT_TRUE(Ellissi().empty());
    std::vector<DrawOp> croci;
    for (const DrawOp& op : Tipo(DrawOp::Line))
        if (op.pen.color == suite::RGB(128, 128, 128)) croci.push_back(op);
    ASSERT_EQ(croci.size(), 4u);
    EXPECT_EQ(croci[0].points[0], (suite::Point{-110 + 200, 450 - (50 - 10)}));
}

TEST_F(Vista, BarsAndTheirLabelsByKind) {
    ProgettoKOLV& p = programma->progetto;
    p.NBarreLongPref[1] = 1;
    p.BarraLongPref[1][1] = {"Corrente", 1, 20};
    p.NBarreLongGetto = 1;
    p.BarraLongGetto[1] = {"Soletta", 5, 12};
    // Areas of bars of 20 and 12 mm in cm².
    const double area = Pi * 1.0 * 1.0, area12 = Pi * 0.6 * 0.6;
    s.AggiungiBarra(0, 5, area, 1);
    s.AggiungiBarra(10, 65, 5 * area12, -1);
    for (const int i : {4, 6}) {
        canvas.clear();
        box = {};
        istante = i;
        Disegna();
        EXPECT_TRUE(Scritto("pos.P1-L1"));
        EXPECT_TRUE(Scritto("1Ø20"));
        EXPECT_GT(box.BarrePrefSezione[CodificaIndiceBarra(1, 1)].N, 0);
        // The slab's bars only once the slab is cast.
        EXPECT_EQ(Scritto("pos.S-L1"), i > 4) << i;
        EXPECT_EQ(box.BarreGettoSezione[2].N > 0, i > 4) << i;
    }
    // A single bar is a disc of its area; a lumped group a 6 x 2 block.
    const auto e = Ellissi();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_NEAR(e[0].points[1].x - e[0].points[0].x, 2 * std::sqrt(area / Pi) + 1, 1);
    const auto r = Tipo(DrawOp::Rectangle);
    const auto blocco = std::find_if(r.begin(), r.end(), [](const DrawOp& op) {
        return op.brush.color == suite::RGB(128, 128, 128);
    });
    ASSERT_NE(blocco, r.end());
    const double t = std::sqrt(5 * area12 / 12);
    EXPECT_NEAR(blocco->points[1].x - blocco->points[0].x, 6 * t, 1.5);

    // Labels off in the view: the bars stay, their labels go.
    p.OpzioniVistaInput.Etichettearmaturalentalongitudinale2 = false;
    canvas.clear();
    Disegna();
    EXPECT_FALSE(Scritto("pos.P1-L1"));
    EXPECT_EQ(Ellissi().size(), 1u);
}

TEST_F(Vista, GridAndAxesFollowTheGridFlagAndTheQuickDrawing) {
    programma->impostazioni.GriglieGrafici[2] = {-100, -100, 100, 100, 50, true};
    const suite::Colore griglia = suite::RGB(10, 20, 30), rosso = suite::RGB(255, 0, 0);
    const auto conta = [&](suite::Colore c) {
        return std::count_if(canvas.operations().begin(), canvas.operations().end(),
                             [c](const DrawOp& op) { return op.kind == DrawOp::Line && op.pen.color == c; });
    };
    struct Caso {
        bool griglia, rapido, conGriglia, conAssi;
    };
    for (const Caso c : {Caso{false, false, false, false}, Caso{true, true, false, true}, Caso{true, false, true, true}}) {
        canvas.clear();
        programma->progetto.OpzioniVistaInput.Griglia2 = c.griglia;
        stato.DisegnoRapido = c.rapido;
        Disegna();
        EXPECT_EQ(conta(griglia) > 0, c.conGriglia) << c.griglia << c.rapido;
        EXPECT_EQ(conta(rosso) == 2, c.conAssi) << c.griglia << c.rapido;
        EXPECT_EQ(Scritto("Y"), c.conAssi);
    }
}

TEST_F(Vista, TitleBoxPropertiesBoxAndHeadingByDevice) {
    Trave(s);
    s.FineContornoTrave = s.NVerticiSezione + 1;
    programma->progetto.AscissaSezioneTrasversale = 250;
    pannelloLongitudinale = true;
    g.CodiceDispositivo = 1;
    Disegna();
    EXPECT_TRUE(Scritto("sezione X=250.00"));
    EXPECT_TRUE(Scritto("Sezione trave:"));
    EXPECT_TRUE(Scritto("A=1800.000"));
    // On screen the marker of the longitudinal plane; no heading.
    EXPECT_GT(marcatori[2].Destra, marcatori[2].Sinistra);
    EXPECT_FALSE(Scritto("<senza titoli>"));
    // The hatch of the precast beam under its four edges.
    const auto poligoni = Tipo(DrawOp::Polygon);
    ASSERT_FALSE(poligoni.empty());
    EXPECT_EQ(poligoni[0].points.size(), 4u);
    EXPECT_EQ(poligoni[0].pen.style, suite::PenStyle::Clear);

    // Printed: the heading, no marker.
    canvas.clear();
    marcatori = {};
    g.CodiceDispositivo = 3;
    ContestoVisteInput c = Contesto();
    c.Didascalia.Titoli = true;
    DisegnaVistaTrasversale(grafico, c);
    EXPECT_TRUE(Scritto("<senza titoli>"));
    EXPECT_EQ(marcatori[2].Destra, marcatori[2].Sinistra);
}

TEST_F(Vista, PropertiesBoxHoldsItsLinesAndKeepsClearOfTheTitle) {
    // A wide view, where the boxes stand side by side, and one as narrow as
    // a split pane, where they would meet.
    for (const double larghezza : {799.0, 150.0}) {
        SCOPED_TRACE(larghezza);
        canvas.clear();
        s = TraveConSoletta();
        grafico.AreaDispositivo = {larghezza, 599};
        programma->progetto.AscissaSezioneTrasversale = 250;
        Disegna();
        const suite::Colore argento = suite::RGB(192, 192, 192);
        const suite::Colore chiaro = suite::GrafA::SchiarisciColore(argento);
        const auto rettangoli = Tipo(DrawOp::Rectangle);
        const auto box = [&](suite::Colore colore) {
            const auto r = std::find_if(rettangoli.begin(), rettangoli.end(),
                                        [&](const DrawOp& op) { return op.brush.color == colore; });
            return r == rettangoli.end() ? std::vector<suite::Point>{} : r->points;
        };
        const auto proprieta = box(chiaro), titolo = box(argento);
        ASSERT_EQ(proprieta.size(), 2u);
        ASSERT_EQ(titolo.size(), 2u);
        // Inside the view, and not under or over the title box.
        EXPECT_GE(proprieta[0].x, 0);
        EXPECT_GE(proprieta[0].y, 0);
        EXPECT_LE(proprieta[1].x, larghezza);
        EXPECT_FALSE(proprieta[0].x < titolo[1].x && titolo[0].x < proprieta[1].x && proprieta[0].y < titolo[1].y &&
                     titolo[0].y < proprieta[1].y);
        // Every line of the box lies whole inside it, clear of the black
        // shadow lines drawn along its right and bottom edges.
        int righe = 0;
        for (const DrawOp& op : Tipo(DrawOp::Text)) {
            if (op.text == "sezione X=250.00") continue;
            canvas.setFont(op.font);
            const suite::Size misura = canvas.textExtent(op.text);
            const suite::Point a = op.points[0];
            if (a.x < proprieta[0].x || a.x > proprieta[1].x || a.y < proprieta[0].y || a.y > proprieta[1].y)
                continue;
            ++righe;
            SCOPED_TRACE(op.text);
            EXPECT_LT(a.x + misura.width, proprieta[1].x);
            EXPECT_LT(a.y + misura.height, proprieta[1].y);
        }
        EXPECT_EQ(righe, 11);
    }
}

}  // namespace
}  // namespace kolv
