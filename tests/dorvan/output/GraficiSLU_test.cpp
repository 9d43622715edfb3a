// The ultimate-limit-state plots on a recording canvas: which plane and
// combination show, the outline's colours, the labels and their spread, and
// the rupture diagrams' strain scale; results filled by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "../../foundation/FakeGraphDevices.h"
#include "../../foundation/Supporto.h"
#include "dorvan/core/PreferenzeDORVAN.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/output/GraficiSLU.h"
#include "foundation/Initiera.h"

namespace dorvan {
namespace {

using Op = suite::DrawOp;
constexpr suite::Colore Rosso = 0x0000FF, Blu = 0xFF0000, Oliva = 0x008080;

class GraficiSLUTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenzeDefault(p);
        g.ImpostaCanvas(tela);
        g.AbilitaDisegno(1);
        g.CodiceDispositivo = 1002;
        suite::Impostazioni().NomiUnita[suite::Forza] = "N";
        suite::Impostazioni().NomiUnita[suite::Lunghezza] = "cm";
    }
    void TearDown() override { suite::test::AzzeraImpostazioni(); }

    // n combinations, each with its own traced plane of every kind: a square
    // outline of half side 100 whose points carry the given failure codes.
    void Dominio(int n, std::vector<int> codici = {1, 1, 1, 1, 1}) {
        v.NCombSLU = n;
        for (int k = 1; k <= n; ++k) v.CombSLU[k].Nome = "C" + std::to_string(k);
        auto& l = r.LIMD;
        const std::size_t voci = static_cast<std::size_t>(std::max(n, 1)) * 6;
        l.NPuntiTracciati.assign(voci, 0);
        l.DatiTracciati.assign(voci, {});
        l.PuntiTracciati.assign(voci, {});
        const double u[] = {100, -100, -100, 100, 150, 100}, w[] = {100, 100, -100, -100, 0, 100};
        for (std::size_t e = 0; e < voci; ++e) {
            std::vector<PuntoTracciato> punti;
            for (std::size_t i = 0; i < codici.size(); ++i) {
                PuntoTracciato q;
                q.U = u[i % 6];
                q.V = w[i % 6];
                q.Codice = static_cast<std::int64_t>(codici[i]) << 32;
                punti.push_back(q);
            }
            l.NPuntiTracciati[e] = static_cast<int>(punti.size()) - 1;
            l.PuntiTracciati[e] = punti;
            l.DatiTracciati[e] = {1000.0 * (e + 1), 20, 30, 10.0 * static_cast<double>(e % 6 + 1), 5, 0, 0.875, 0};
        }
        r.DoziZOV.CoeffSicurezza.assign(static_cast<std::size_t>(n) + 1, 1);
    }
    const std::vector<Op>& Dominio() {
        tela.clear();
        DisegnaSezioneDominio(g, v, p, r, 1600, 1000, stato, disegno);
        return tela.operations();
    }
    std::vector<std::string> Testi() const {
        std::vector<std::string> t;
        for (const Op& op : tela.operations())
            if (op.kind == Op::Text) t.push_back(op.text);
        return t;
    }
    bool HaTesto(const std::string& t) const {
        const auto tt = Testi();
        return std::find(tt.begin(), tt.end(), t) != tt.end();
    }
    // The fill of the outline: the only polygon with a clear pen.
    const Op* Contorno() const {
        for (const Op& op : tela.operations())
            if (op.kind == Op::Polygon && op.pen.style == suite::PenStyle::Clear) return &op;
        return nullptr;
    }

    suite::RecordingCanvas tela;
    suite::GrafA g;
    DatiVerifica v;
    PreferenzeDORVAN p;
    RisultatiDORVAN r;
    StatoGraficoSLU stato;
    DisegnoSezione disegno;
};

TEST_F(GraficiSLUTest, TheCriticalCombinationAndTheEntryShown) {
    Dominio(4);
    r.DoziZOV.CoeffSicurezza = {0, -2, 1.5, 0.8, 0.8};
    EXPECT_EQ(CombinazioneCritica(v, r), 3);
    v.OpzioniVista.CombinazioneSLUScelta = 0;
    Dominio();
    EXPECT_EQ(stato.CombinazioneMostrata, 3);
    // Entry (3 - 1) x 6 of graph 1: its point (10, 5) and the title of combination 3.
    EXPECT_TRUE(HaTesto("C3"));
    EXPECT_FALSE(HaTesto("C2"));
    // Every coefficient negative: entry 0.
    r.DoziZOV.CoeffSicurezza = {0, -2, -1, -2, -3};
    EXPECT_EQ(CombinazioneCritica(v, r), 0);
    Dominio();
    ASSERT_NE(Contorno(), nullptr);
    // A count of -3 draws entry 2's outline: make entry 2 smaller to tell it.
    for (auto& q : r.LIMD.PuntiTracciati[2]) q.U /= 2;
    r.LIMD.NPuntiTracciati[0] = -3;
    Dominio();
    auto larghezza = [&] {
        const Op* c = Contorno();
        return c ? g.PixelAMondo(c->points[0].x, 0).x - g.PixelAMondo(c->points[1].x, 0).x : 0.0;
    };
    EXPECT_NEAR(larghezza(), 100, 1);
    r.LIMD.NPuntiTracciati[0] = 4;
    Dominio();
    EXPECT_NEAR(larghezza(), 200, 1);
    // Count 0: only the text, at half the height.
    r.LIMD.NPuntiTracciati[0] = 0;
    Dominio();
    ASSERT_EQ(Testi(), std::vector<std::string>{"Il piano non interseca il dominio"});
    EXPECT_NEAR(tela.operations().back().points[0].y, 500, 10);
    // A redirect beyond the stored entries draws the same text and nothing else.
    r.LIMD.NPuntiTracciati[0] = -500;
    Dominio();
    EXPECT_EQ(Testi(), std::vector<std::string>{"Il piano non interseca il dominio"});
}

TEST_F(GraficiSLUTest, NoCombinationTitlesZero) {
    Dominio(0);
    Dominio();
    EXPECT_TRUE(HaTesto("N costante= 0  [N]"));
}

TEST_F(GraficiSLUTest, SegmentColoursFollowTheFailureCodes) {
    Dominio(1, {1, 1, 2, 0, 0, 1});
    Dominio();
    std::vector<suite::Colore> colori;
    std::vector<Op> cerchi;
    for (const Op& op : tela.operations())
        if (op.kind == Op::Ellipse && op.pen.color == Oliva) cerchi.push_back(op);
    // The five segments are the solid lines of 200 world units between the
    // corners: pick them by their ends.
    const Op* fill = Contorno();
    ASSERT_NE(fill, nullptr);
    auto vertice = [&](const suite::Point& q) {
        return std::any_of(fill->points.begin(), fill->points.end(), [&](const suite::Point& f) { return f.x == q.x && f.y == q.y; });
    };
    for (const Op& op : tela.operations())
        if (op.kind == Op::Line && op.pen.style == suite::PenStyle::Solid && vertice(op.points[0]) && vertice(op.points[1]) &&
            (op.points[0].x != op.points[1].x || op.points[0].y != op.points[1].y))
            colori.push_back(op.pen.color);
    EXPECT_EQ(colori, (std::vector<suite::Colore>{Blu, Rosso, Rosso, Rosso, Blu}));
    // Circles where the colour changes: at the start of segments 2 and 5.
    ASSERT_EQ(cerchi.size(), 2u);
    EXPECT_EQ((cerchi[0].points[0].x + cerchi[0].points[1].x) / 2, fill->points[1].x);
    EXPECT_EQ((cerchi[1].points[0].x + cerchi[1].points[1].x) / 2, fill->points[4].x);
}

TEST_F(GraficiSLUTest, PointsKeepTheirScreenSizeOnAPrinterPage) {
    // Three combinations and an outline whose colour changes: green
    // combination points and olive change points.
    Dominio(3, {1, 1, 2, 0, 0, 1});
    v.OpzioniVista.EtichetteTutteSLU = true;
    suite::test::FakeGraphDevices dispositivi;
    dispositivi.screenDpi = {96, 96};
    dispositivi.page = {{4960, 7016}, 600, 600};
    dispositivi.addSurface("PaintBox1", {800, 500}, 96, 96);
    suite::GrafB b(g, dispositivi);
    b.RegistraGrafico({2, suite::GraphDevice::Screen, "PaintBox1", {}, 1, {}, false});
    b.RegistraGrafico({6, suite::GraphDevice::Printer, "", {}, 1, {}, false});
    struct Disegno {
        std::vector<double> diametri;  // of the circles [inch]
        std::vector<int> spessori;     // of the pens of every other shape
    };
    const auto disegna = [&](int grafico, double dpi) {
        EXPECT_EQ(b.ApriGrafico(grafico), grafico);
        suite::RecordingCanvas& c = grafico == 2 ? dispositivi.surface("PaintBox1") : *b.MetafileStampa;
        c.clear();
        const suite::PointD area = b.AreaDispositivo;
        DisegnaSezioneDominio(g, v, p, r, area.x + 1, area.y + 1, stato, disegno);
        Disegno d;
        for (const Op& op : c.operations())
            if (op.kind == Op::Ellipse)
                d.diametri.push_back((op.points[1].x - op.points[0].x - 1) / dpi);
            else if (op.kind == Op::Line || op.kind == Op::Polygon)
                d.spessori.push_back(op.pen.width);
        b.ApriGrafico(0);
        return d;
    };
    const Disegno schermo = disegna(2, 96), carta = disegna(6, 600);
    ASSERT_GE(schermo.diametri.size(), 3u);  // the point shown and two colour changes
    ASSERT_EQ(carta.diametri.size(), schermo.diametri.size());
    // Radius 3 on the screen: 6/96 inch across, on paper within a printer pixel.
    for (std::size_t i = 0; i < carta.diametri.size(); ++i) {
        EXPECT_NEAR(schermo.diametri[i], 6.0 / 96, 1e-12);
        EXPECT_NEAR(carta.diametri[i], schermo.diametri[i], 1.0 / 600);
    }
    // The lines and fills keep their device pens.
    EXPECT_EQ(carta.spessori, schermo.spessori);
}

TEST_F(GraficiSLUTest, TheAxisNamesAndUnitsStayInsideTheDrawing) {
    // The ordinate axis ends in an arrow with its unit over the tip and its
    // name over the unit: all of it inside the paint box, in every graph and
    // in a small box (the results window) as in a large one (a report).
    Dominio(1);
    struct Assi {
        const char* nomeX;
        const char* nomeY;
        const char* unitaY;
    };
    const Assi assi[] = {{"Mx  ", "My  ", "[N*cm]"}, {"My  ", "N  ", "[N]"}, {"Mx  ", "N  ", "[N]"},
                         {"M  ", "N ", "[N]"},      {"Mx  ", "N, My", ""},   {"N, Mx", "My  ", "[N*cm]"}};
    constexpr suite::Colore Argento = 0xC0C0C0;
    for (const auto& [larghezza, altezza, spostamento] :
         {std::tuple{1600.0, 1000.0, 0.0}, std::tuple{420.0, 300.0, 0.0}, std::tuple{420.0, 300.0, -250.0}}) {
        // Moved left, the outline puts the ordinate axis at the right end,
        // under the title.
        for (auto& punti : r.LIMD.PuntiTracciati)
            for (PuntoTracciato& q : punti) q.U += spostamento;
        for (int grafico = 1; grafico <= 6; ++grafico) {
            SCOPED_TRACE("graph " + std::to_string(grafico) + " in " + std::to_string(larghezza) + " moved by " +
                         std::to_string(spostamento));
            const Assi& a = assi[grafico - 1];
            v.OpzioniVista.GraficoOutput = grafico;
            tela.clear();
            DisegnaSezioneDominio(g, v, p, r, larghezza, altezza, stato, disegno);
            // Each text's cell: top-left corner and size in its own font.
            auto cella = [&](const std::string& testo, bool grassetto) -> std::optional<std::pair<suite::Point, suite::Size>> {
                for (const Op& op : tela.operations()) {
                    if (op.kind != Op::Text || op.text != testo || ((op.font.style & suite::FontBold) != 0) != grassetto)
                        continue;
                    tela.setFont(op.font);
                    return std::pair{op.points[0], tela.textExtent(op.text)};
                }
                return std::nullopt;
            };
            const auto nomeY = cella(a.nomeY, true), unitaY = cella(a.unitaY, false), nomeX = cella(a.nomeX, true);
            ASSERT_TRUE(nomeY && unitaY && nomeX);
            EXPECT_GE(nomeY->first.y, 0);
            EXPECT_GE(unitaY->first.y, nomeY->first.y + nomeY->second.height - 1);  // under the name
            EXPECT_LE(nomeX->first.x + nomeX->second.width, larghezza);
            EXPECT_LE(nomeX->first.y + nomeX->second.height, altezza);
            // Nothing of the ordinate's texts under the title's silver box.
            const Op* titolo = nullptr;
            for (const Op& op : tela.operations())
                if (op.kind == Op::FillRect && op.brush.color == Argento) titolo = &op;
            ASSERT_NE(titolo, nullptr);
            if (spostamento != 0) {  // the case asked for: the name's column crosses the box's
                EXPECT_GT(nomeY->first.x + nomeY->second.width, titolo->points[0].x);
            }
            for (const auto& c : {*nomeY, *unitaY}) {
                const bool sotto = c.first.x < titolo->points[1].x && c.first.x + c.second.width > titolo->points[0].x &&
                                   c.first.y < titolo->points[1].y && c.first.y + c.second.height > titolo->points[0].y;
                EXPECT_FALSE(sotto) << c.first.x << "," << c.first.y;
            }
        }
    }
}

TEST_F(GraficiSLUTest, LabelsByTheirFlags) {
    Dominio(2);
    v.OpzioniVista.GraficoOutput = 2;
    v.OpzioniVista.CombinazioneSLUScelta = 1;
    Dominio();
    // Entry 1 (combination 1, graph 2): N = 2000, My = 30.
    EXPECT_TRUE(HaTesto("C1"));
    EXPECT_TRUE(HaTesto("cs= 0.875"));
    const auto t = Testi();
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string& s) { return s.rfind("N= ", 0) == 0; }));
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string& s) { return s.rfind("My= ", 0) == 0; }));
    EXPECT_FALSE(std::any_of(t.begin(), t.end(), [](const std::string& s) { return s.rfind("Mx= ", 0) == 0; }));
    EXPECT_FALSE(HaTesto("C2"));  // only the chosen combination
    EXPECT_GT(disegno.ContorniEtichetteSLU[1].N, 0);
    r.LIMD.DatiTracciati[1].Coefficiente = -1;
    Dominio();
    EXPECT_TRUE(HaTesto("cs= -"));
    // Every line hidden: nothing drawn, no frame.
    v.EtichetteCombinazioni.SLU[2][1].Flag = {false, false, false, false, false};
    Dominio();
    EXPECT_FALSE(HaTesto("C1"));
    EXPECT_EQ(disegno.ContorniEtichetteSLU[1].N, 0);
}

TEST_F(GraficiSLUTest, ALabelLeavesItsCombinationsPointFreeAndStaysInTheDrawing) {
    // The failing combination of "N costante" at the edge of the plot (the
    // outline reaches u = 150), in the middle and at a corner: its circle is
    // never under its own box, and the box stays inside the drawing.
    Dominio(1);
    v.OpzioniVista.GraficoOutput = 1;
    v.OpzioniVista.CombinazioneSLUScelta = 1;
    for (const auto& [u, w] : {std::pair{150.0, 0.0}, std::pair{0.0, 0.0}, std::pair{-100.0, -100.0}, std::pair{150.0, 100.0}}) {
        r.LIMD.DatiTracciati[0].U = u;
        r.LIMD.DatiTracciati[0].V = w;
        r.LIMD.DatiTracciati[0].Coefficiente = 0.6;
        Dominio();
        const Op* cerchio = nullptr;
        const Op* riquadro = nullptr;
        for (const Op& op : tela.operations()) {
            if (op.kind == Op::Ellipse) cerchio = &op;
            if (op.kind == Op::Polygon && !op.brush.clear && op.brush.color == p.Colori[ColoreSfondo]) riquadro = &op;
        }
        ASSERT_TRUE(cerchio && riquadro) << u << " " << w;
        const double cx = (cerchio->points[0].x + cerchio->points[1].x) / 2.0;
        const double cy = (cerchio->points[0].y + cerchio->points[1].y) / 2.0;
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const suite::Point& q : riquadro->points) {
            x0 = std::min<double>(x0, q.x), x1 = std::max<double>(x1, q.x);
            y0 = std::min<double>(y0, q.y), y1 = std::max<double>(y1, q.y);
        }
        EXPECT_FALSE(cx > x0 - 3 && cx < x1 + 3 && cy > y0 - 3 && cy < y1 + 3)
            << u << " " << w << ": point " << cx << "," << cy << " box " << x0 << ".." << x1 << ", " << y0 << ".." << y1;
        EXPECT_GE(x0, 0) << u;
        EXPECT_LE(x1, 1600) << u;
        EXPECT_GE(y0, 0) << w;
        EXPECT_LE(y1, 1000) << w;
    }
}

TEST_F(GraficiSLUTest, AllLabelsSpreadOnACircleInsideTheDrawing) {
    const suite::PointD uno = SpostamentoEtichetta(1, 1, 60, 1.6);
    EXPECT_DOUBLE_EQ(uno.x, 96);
    const double R = 60 * 1.6 / std::sqrt(2 * (1 - std::cos(2 * M_PI / 4)));
    EXPECT_NEAR(R, 67.882, 1e-3);
    const suite::PointD due = SpostamentoEtichetta(2, 4, 60, 1.6);
    EXPECT_NEAR(due.x, 0, 1e-9);
    EXPECT_NEAR(due.y, -R, 1e-9);
    // Every label shows and each stays within the drawing.
    Dominio(6);
    v.OpzioniVista.EtichetteTutteSLU = true;
    v.OpzioniGraficiFile.Reale1 = 50;  // far out: the positions are cut at the border
    // All six combinations on one plane: entries of graph 1 redirect to entry 0.
    for (int k = 2; k <= 6; ++k) r.LIMD.NPuntiTracciati[static_cast<std::size_t>((k - 1) * 6)] = -1;
    Dominio();
    for (int k = 1; k <= 6; ++k) {
        ASSERT_GT(disegno.ContorniEtichetteSLU[static_cast<std::size_t>(k)].N, 0) << k;
        EXPECT_TRUE(HaTesto("C" + std::to_string(k)));
    }
    for (const Op& op : tela.operations())
        if (op.kind == Op::Text && op.text.size() == 2 && op.text[0] == 'C') {
            EXPECT_GE(op.points[0].x, -200);
            EXPECT_LE(op.points[0].x, 1600 + 200);
        }
}

class RotturaTest : public GraficiSLUTest {
protected:
    void SetUp() override {
        GraficiSLUTest::SetUp();
        v.NVerticiSez1 = 4;
        const double x[] = {0, 0, 30, 30}, y[] = {0, 50, 50, 0};
        for (int i = 1; i <= 4; ++i) {
            v.XVerticiSez1[static_cast<std::size_t>(i)] = x[i - 1];
            v.YVerticiSez1[static_cast<std::size_t>(i)] = y[i - 1];
        }
        v.NArmatureA = 2;
        v.ArmatureA[1] = {15, 4, 3, 0, 0};
        v.ArmatureA[2] = {15, 46, 3, 0, 0};
        v.MaterialeArmatureA.EpsMax = 0.01;
        v.ProceduraSLU = 2;
        v.NCombSLU = 1;
        v.OpzioniVista.CombinazioneSLUScelta = 1;
        v.OpzioniVista.SceltaRadioOutput = 1;
        auto& z = r.DoziZOV;
        z.CoeffSicurezza = {0, 1.2};
        for (auto* a : {&z.AsseNeutro1, &z.AsseNeutro2, &z.MLimite1, &z.MLimite2, &z.EpsBordo1, &z.YBordo1,
                        &z.EpsArmatura1, &z.YArmatura1, &z.EpsBordo2, &z.YBordo2, &z.EpsArmatura2, &z.YArmatura2})
            a->assign(2, 0.0);
        z.AsseNeutro1[1] = 36;
        z.EpsBordo1[1] = -0.0035;
        z.YBordo1[1] = 50;
        z.EpsArmatura1[1] = 0.008;
        z.YArmatura1[1] = 4;
    }
    const std::vector<Op>& Rottura() {
        tela.clear();
        DisegnaDiagrammiRottura(g, v, p, r, 1600, 1000, stato);
        return tela.operations();
    }
    // World abscissae of the vertical solid lines of a colour.
    std::vector<double> Verticali(suite::Colore c) const {
        std::vector<double> x;
        for (const Op& op : tela.operations())
            if (op.kind == Op::Line && op.pen.color == c && op.pen.style == suite::PenStyle::Solid &&
                op.points[0].x == op.points[1].x && op.points[0].y != op.points[1].y)
                x.push_back(g.PixelAMondo(op.points[0].x, 0).x);
        return x;
    }
    int Linee(suite::Colore c, int spessore) const {
        return static_cast<int>(std::count_if(tela.operations().begin(), tela.operations().end(), [&](const Op& op) {
            return op.kind == Op::Line && op.pen.color == c && op.pen.width == spessore;
        }));
    }
};

TEST_F(RotturaTest, StrainScaleAndTheRuptureFound) {
    Rottura();
    // e_pos = 50 (0.01 + 0.0035) / 46 - 0.0035; C = 75 / (e_pos + 0.0035);
    // x(e) = 33 + (e_pos - e) C.
    const double ePos = 50 * 0.0135 / 46 - 0.0035;
    const double C = 75 / (ePos + 0.0035);
    auto X = [&](double e) { return 33 + (ePos - e) * C; };
    EXPECT_NEAR(ePos, 0.0111739, 1e-7);
    EXPECT_NEAR(X(0.01), 39, 1e-9);
    EXPECT_NEAR(X(0), 90.111, 1e-3);
    EXPECT_NEAR(X(-0.0035), 108, 1e-9);
    const double pixel = 1 / g.ScalaX;  // one pixel in world units
    const auto rosse = Verticali(Rosso);
    ASSERT_GE(rosse.size(), 2u);
    EXPECT_TRUE(std::any_of(rosse.begin(), rosse.end(), [&](double x) { return std::abs(x - 39) <= pixel; }));
    EXPECT_TRUE(std::any_of(rosse.begin(), rosse.end(), [&](double x) { return std::abs(x - 108) <= pixel; }));
    const auto nere = Verticali(0);
    EXPECT_TRUE(std::any_of(nere.begin(), nere.end(), [&](double x) { return std::abs(x - X(0)) <= pixel; }));
    EXPECT_TRUE(HaTesto("x/d=0.304"));
    EXPECT_EQ(Linee(Rosso, 2), 1);  // the rupture line
    // R: one hundredth of the world diagonal, the width 108 and at least the
    // section's height 50.
    EXPECT_GT(stato.DimensioneRiferimento, std::hypot(108.0, 50.0) / 100);
    EXPECT_LT(stato.DimensioneRiferimento, std::hypot(108.0, 100.0) / 100);
    const auto t = Testi();
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string& s) { return s.rfind("d=", 0) == 0; }));
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string& s) { return s.rfind("x=", 0) == 0; }));
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string& s) { return s.rfind("Rottura per flessione positiva", 0) == 0; }));
}

TEST_F(RotturaTest, AFailedSearchAndBothSigns) {
    r.DoziZOV.CoeffSicurezza[1] = -2;
    Rottura();
    EXPECT_TRUE(HaTesto("Ricerca fallita"));
    EXPECT_EQ(Linee(Rosso, 2), 0);
    const auto t = Testi();
    EXPECT_FALSE(std::any_of(t.begin(), t.end(), [](const std::string& s) { return s.rfind("d=", 0) == 0; }));

    r.DoziZOV.CoeffSicurezza[1] = 1.2;
    v.OpzioniVista.SceltaRadioOutput = 0;
    Rottura();
    std::vector<std::string> titoli;
    for (const std::string& s : Testi())
        if (s.rfind("Rottura per flessione", 0) == 0) titoli.push_back(s.substr(0, 30));
    ASSERT_EQ(titoli.size(), 2u);
    EXPECT_EQ(titoli[0], "Rottura per flessione positiva");
    EXPECT_EQ(titoli[1], "Rottura per flessione negativa");
}

TEST_F(RotturaTest, BadRecordsDrawWhatTheyCan) {
    // Results shorter than the chosen combination, NaN end points, no bars,
    // an empty section: nothing crashes.
    v.OpzioniVista.CombinazioneSLUScelta = 1;
    r.DoziZOV.EpsBordo1[1] = std::nan("");
    Rottura();
    r.DoziZOV = {};
    Rottura();
    EXPECT_TRUE(HaTesto("Ricerca fallita"));
    v.NArmatureA = 0;
    Rottura();
    v.NVerticiSez1 = 0;
    Rottura();
    EXPECT_TRUE(tela.operations().empty());
}

}  // namespace
}  // namespace dorvan
