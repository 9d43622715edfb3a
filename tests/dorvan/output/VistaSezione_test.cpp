// The section view on a recording canvas: vertex numbers, the casts shown,
// the service overlay and its labels, the 3D faces, the boxed labels and the
// black-and-white printer; values worked out here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "../../foundation/Supporto.h"
#include "dorvan/core/PreferenzeDORVAN.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/engines/TensioniDueGetti.h"
#include "dorvan/engines/TensioniSLE.h"
#include "dorvan/output/AiutiSezione.h"
#include "dorvan/output/VistaSezione.h"
#include "foundation/Initiera.h"

namespace dorvan {
namespace {

using Op = suite::DrawOp;

void Rettangolo(DatiVerifica& v, int sezione, double x0, double y0, double x1, double y1) {
    auto& x = sezione == 1 ? v.XVerticiSez1 : v.XVerticiSez2;
    auto& y = sezione == 1 ? v.YVerticiSez1 : v.YVerticiSez2;
    (sezione == 1 ? v.NVerticiSez1 : v.NVerticiSez2) = 4;
    const double px[] = {x0, x0, x1, x1}, py[] = {y0, y1, y1, y0};
    for (int i = 1; i <= 4; ++i) {
        x[static_cast<std::size_t>(i)] = px[i - 1];
        y[static_cast<std::size_t>(i)] = py[i - 1];
    }
}

class VistaSezioneTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenzeDefault(p);
        for (int c = 1; c <= NumeroColoriDORVAN; ++c) p.Colori[static_cast<std::size_t>(c)] = static_cast<suite::Colore>(0x010000 * c + 0x30);
        g.ImpostaCanvas(tela);
        g.AbilitaDisegno(1);
        g.CodiceDispositivo = 1001;  // a clipboard picture: no end pixels on lines
        g.ScalaX = 10;
        g.ScalaY = -10;
        g.TrasformazioneCorrente = {10, 100, -10, 900};  // (0, 0) -> (100, 900)
        a.LarghezzaArea = 1600;
        a.AltezzaArea = 1000;
        a.Scala[4] = 5;
        Rettangolo(v, 1, 0, 0, 30, 60);
        v.OpzioniVista.BaricentroSezione = false;
        p.DisegnoGriglia = false;
    }
    void TearDown() override { suite::test::AzzeraImpostazioni(); }

    const std::vector<Op>& Disegna(bool risultati) {
        tela.clear();
        DisegnaVistaSezione(g, v, p, a, risultati, stato);
        return tela.operations();
    }
    int Conta(Op::Kind k, suite::Colore pennello) const {
        return static_cast<int>(std::count_if(tela.operations().begin(), tela.operations().end(), [&](const Op& op) {
            return op.kind == k && !op.brush.clear && op.brush.color == pennello;
        }));
    }
    int ContaLinee(suite::Colore penna) const {
        return static_cast<int>(std::count_if(tela.operations().begin(), tela.operations().end(), [&](const Op& op) {
            return op.kind == Op::Line && op.pen.color == penna && op.pen.style == suite::PenStyle::Solid;
        }));
    }
    bool HaTesto(const std::string& t, suite::Colore* colore = nullptr) const {
        for (const Op& op : tela.operations())
            if (op.kind == Op::Text && op.text == t) {
                if (colore) *colore = op.font.color;
                return true;
            }
        return false;
    }
    std::vector<std::string> Testi() const {
        std::vector<std::string> t;
        for (const Op& op : tela.operations())
            if (op.kind == Op::Text) t.push_back(op.text);
        return t;
    }
    suite::Colore C(int c) const { return p.Colori[static_cast<std::size_t>(c)]; }

    // Results of combination k on section 1: vertex stresses, extremes and
    // neutral-axis points (world), sized for the check.
    void Risultati(int k, std::vector<double> tensioni, std::vector<suite::PointD> asse) {
        auto& s = r.TensioniSLE;
        const auto n = static_cast<std::size_t>(k) + 1;
        auto dimensiona = [n](auto& a) { a.resize(std::max(a.size(), n)); };
        for (auto* a : {&s.TensMaxCls1, &s.TensMinCls1, &s.TensMaxCls2, &s.TensMinCls2, &s.TensMaxArmA, &s.TensMinArmA,
                        &s.TensMaxArmB, &s.TensMinArmB})
            dimensiona(*a);
        for (auto* a : {&s.NPuntiAsse, &s.VertMaxCls1, &s.VertMinCls1, &s.VertMaxCls2, &s.VertMinCls2, &s.BarraMaxArmA,
                        &s.BarraMinArmA, &s.BarraMaxArmB, &s.BarraMinArmB, &s.NPuntiAsse2})
            dimensiona(*a);
        for (auto* a : {&s.TensioniVertici1, &s.TensioniVertici2, &s.PoligonoX, &s.PoligonoY, &s.TensioniArmA})
            dimensiona(*a);
        dimensiona(s.PuntiAsse);
        auto& t = s.TensioniVertici1[static_cast<std::size_t>(k)];
        t.assign(tensioni.size() + 1, 0.0);
        std::copy(tensioni.begin(), tensioni.end(), t.begin() + 1);
        int iMin = 1, iMax = 1;
        for (int i = 1; i <= static_cast<int>(tensioni.size()); ++i) {
            if (t[static_cast<std::size_t>(i)] < t[static_cast<std::size_t>(iMin)]) iMin = i;
            if (t[static_cast<std::size_t>(i)] > t[static_cast<std::size_t>(iMax)]) iMax = i;
        }
        const auto kk = static_cast<std::size_t>(k);
        s.TensMinCls1[kk] = t[static_cast<std::size_t>(iMin)];
        s.TensMaxCls1[kk] = t[static_cast<std::size_t>(iMax)];
        s.VertMinCls1[kk] = iMin;
        s.VertMaxCls1[kk] = iMax;
        s.NPuntiAsse[kk] = static_cast<int>(asse.size());
        s.PuntiAsse[kk].assign(asse.size() + 1, 0);
        s.PoligonoX[kk].assign(asse.size() + 1, 0.0);
        s.PoligonoY[kk].assign(asse.size() + 1, 0.0);
        for (std::size_t j = 0; j < asse.size(); ++j) {
            s.PuntiAsse[kk][j + 1] = static_cast<int>(j + 1);
            s.PoligonoX[kk][j + 1] = asse[j].x;
            s.PoligonoY[kk][j + 1] = asse[j].y;
        }
        s.MaxTensioneCls = 10;
        a.Risultati = &r;
        v.OpzioniVista.CombinazioneSLEScelta = k;
    }

    suite::RecordingCanvas tela;
    suite::GrafA g;
    DatiVerifica v;
    PreferenzeDORVAN p;
    AmbienteVista a;
    DisegnoSezione stato;
    RisultatiDORVAN r;
};

TEST_F(VistaSezioneTest, VertexNumbersJoinRepeatedAndSharedCorners) {
    struct Caso {
        std::vector<suite::PointD> sez1, sez2;
        std::vector<std::string> attesi1, attesi2;
    };
    const Caso casi[] = {
        // Vertices 4 and 9 of section 1 at one point.
        {{{0, 0}, {0, 1}, {1, 1}, {5, 5}, {2, 0}, {3, 0}, {4, 0}, {6, 0}, {5, 5}},
         {},
         {"1", "2", "3", "4/9", "5", "6", "7", "8", ""},
         {}},
        // Vertices 3 and 7 of section 1 on vertex 5 of section 2.
        {{{0, 0}, {0, 1}, {7, 7}, {1, 1}, {2, 2}, {3, 3}, {7, 7}},
         {{10, 0}, {11, 0}, {12, 0}, {13, 0}, {7, 7}},
         {"1", "2", "3/7/B5", "4", "5", "6", ""},
         {"1", "2", "3", "4", ""}},
        // Section-2 vertices 2 and 6 on section-1 vertex 4.
        {{{0, 0}, {0, 1}, {1, 1}, {8, 8}},
         {{10, 0}, {8, 8}, {12, 0}, {13, 0}, {14, 0}, {8, 8}},
         {"1", "2", "3", "4/B(2/6)"},
         {"1", "", "3", "4", "5", ""}},
    };
    for (const Caso& c : casi) {
        DatiVerifica d;
        d.AbilitaSezione2 = !c.sez2.empty();
        d.NVerticiSez1 = static_cast<int>(c.sez1.size());
        for (std::size_t i = 0; i < c.sez1.size(); ++i) {
            d.XVerticiSez1[i + 1] = c.sez1[i].x;
            d.YVerticiSez1[i + 1] = c.sez1[i].y;
        }
        d.NVerticiSez2 = static_cast<int>(c.sez2.size());
        for (std::size_t i = 0; i < c.sez2.size(); ++i) {
            d.XVerticiSez2[i + 1] = c.sez2[i].x;
            d.YVerticiSez2[i + 1] = c.sez2[i].y;
        }
        std::vector<std::string> t1, t2;
        TestiVertici(d, true, d.AbilitaSezione2, t1, t2);
        EXPECT_EQ(std::vector<std::string>(t1.begin() + 1, t1.end()), c.attesi1);
        EXPECT_EQ(std::vector<std::string>(t2.begin() + 1, t2.end()), c.attesi2);
    }
}

TEST_F(VistaSezioneTest, TheCastsShownDecideFillsOutlinesNumbersAndDimensionLines) {
    v.AbilitaSezione2 = true;
    Rettangolo(v, 2, -20, 60, 50, 70);
    v.NQuotature = 2;
    v.Quotature[1] = {1, 1, 3, 1, 0, -5};  // section-1 vertices
    v.Quotature[2] = {1, 6, 3, 6, 0, 5};   // section-2 vertices
    Disegna(false);
    EXPECT_EQ(Conta(Op::Polygon, C(ColoreRiempimentoSez1)), 1);
    EXPECT_EQ(Conta(Op::Polygon, C(ColoreRiempimentoSez2)), 1);
    EXPECT_EQ(ContaLinee(C(ColoreBordoSez1)), 4);
    const int quoteEntrambe = ContaLinee(C(ColoreQuote));
    EXPECT_GT(quoteEntrambe, 0);

    v.OpzioniVista.GettiAttivi = 2;
    Disegna(false);
    EXPECT_EQ(Conta(Op::Polygon, C(ColoreRiempimentoSez1)), 0);
    EXPECT_EQ(Conta(Op::Polygon, C(ColoreRiempimentoSez2)), 1);
    EXPECT_EQ(ContaLinee(C(ColoreBordoSez1)), 0);
    EXPECT_EQ(ContaLinee(C(ColoreBordoSez2)), 4);
    // Only section 2's numbers, and one of the two dimension lines.
    const auto t = Testi();
    EXPECT_EQ(std::count(t.begin(), t.end(), "1"), 1);
    EXPECT_EQ(ContaLinee(C(ColoreQuote)) * 2, quoteEntrambe);
    // An end on a bar that is not there leaves its line out.
    v.OpzioniVista.GettiAttivi = 0;
    v.Quotature[2] = {1, 6, 7, 2, 0, 5};
    Disegna(false);
    EXPECT_EQ(ContaLinee(C(ColoreQuote)) * 2, quoteEntrambe);

    // The results view draws neither dimension lines, nor grid, axes or centroids.
    p.DisegnoGriglia = true;
    v.OpzioniVista.BaricentroSezione = true;
    Disegna(true);
    EXPECT_EQ(ContaLinee(C(ColoreQuote)), 0);
    EXPECT_EQ(ContaLinee(C(ColoreGriglia)), 0);
    EXPECT_EQ(ContaLinee(0x0000FF), 0);  // red axes
    EXPECT_FALSE(HaTesto("G"));
}

TEST_F(VistaSezioneTest, CentroidsOfTheInputViewAreStored) {
    v.OpzioniVista.BaricentroSezione = true;
    v.NArmatureA = 2;
    v.ArmatureA[1] = {4, 4, 3, 0, 0};
    v.ArmatureA[2] = {26, 4, 3, 0, 0};
    v.MaterialeArmatureA.N = 15;
    Disegna(false);
    EXPECT_NEAR(stato.BaricentroSezione.x, 15, 1e-9);
    EXPECT_NEAR(stato.BaricentroSezione.y, 30, 1e-9);
    // Ideal centroid: (1800 x 30 + 2 x 15 x 3 x 4) / (1800 + 90).
    EXPECT_NEAR(stato.BaricentroIdeale.y, (1800.0 * 30 + 90 * 4) / 1890, 1e-9);
    EXPECT_TRUE(HaTesto("G"));
    EXPECT_TRUE(HaTesto("id"));
    // The concrete box lists the area; its frame goes to slot 0 of the A table.
    EXPECT_TRUE(HaTesto("A=1800.00 [cm²]") || HaTesto("A=1800.00 [²]"));
    EXPECT_EQ(stato.ArmatureA[0].N, 3 * 5 - 1);
    EXPECT_EQ(stato.ArmatureB[0].N, 3 * 5 - 1);
}

TEST_F(VistaSezioneTest, ServiceOverlayFillsTheReactingPartAndLabelsIt) {
    v.NCombRare = 1;
    v.NCombFrequenti = 1;
    v.MaterialeSez1.LimiteRare = 5;
    // No axis point, maximum -1: the whole polygon reacts.
    Risultati(1, {-1, -8, -8, -1}, {});
    Disegna(true);
    EXPECT_EQ(Conta(Op::Polygon, C(ColoreReagenteSez1)), 1);
    EXPECT_TRUE(HaTesto("c min = -8.00"));
    suite::Colore colore = 0;
    ASSERT_TRUE(HaTesto("c max = -1.00", &colore));
    EXPECT_NE(colore, 0x0000FFu);
    ASSERT_TRUE(HaTesto("c min = -8.00", &colore));
    EXPECT_EQ(colore, 0x0000FFu);  // |-8| above the rare limit 5
    EXPECT_GT(stato.Tensioni[1].N, 0);

    // Maximum 0 and no axis: nothing reacts, no concrete label.
    Risultati(1, {0, -8, -8, 0}, {});
    stato = {};
    Disegna(true);
    EXPECT_EQ(Conta(Op::Polygon, C(ColoreReagenteSez1)), 0);
    EXPECT_EQ(stato.Tensioni[1].N, 0);
    for (const std::string& t : Testi()) EXPECT_NE(t.rfind("c ", 0), 0u) << t;

    // Cut by the axis y = 40: the reacting part above it, one label "c".
    Risultati(1, {0, -10, -10, 0}, {{0, 40}, {30, 40}});
    Disegna(true);
    const Op* reagente = nullptr;
    for (const Op& op : tela.operations())
        if (op.kind == Op::Polygon && !op.brush.clear && op.brush.color == C(ColoreReagenteSez1)) reagente = &op;
    ASSERT_NE(reagente, nullptr);
    ASSERT_EQ(reagente->points.size(), 4u);
    // (0, 40) -> pixel (100, 500); (0, 60) -> (100, 300).
    EXPECT_EQ(reagente->points[0].x, 100);
    EXPECT_EQ(reagente->points[0].y, 500);
    EXPECT_EQ(reagente->points[1].y, 300);
    // The label reads the largest compression, at its vertex, red above the
    // rare limit; the stretched corners' 0 is not labelled.
    ASSERT_TRUE(HaTesto("c = -10.00", &colore));
    EXPECT_EQ(colore, 0x0000FFu);
    EXPECT_FALSE(HaTesto("c = 0.00"));
    // It stands at vertex 2, (0, 60) -> pixel (100, 300), the nearest of the four.
    const auto testo = std::find_if(tela.operations().begin(), tela.operations().end(),
                                    [](const Op& op) { return op.kind == Op::Text && op.text == "c = -10.00"; });
    const auto distanza = [&](double x, double y) {
        return std::hypot(testo->points[0].x - x, testo->points[0].y - y);
    };
    for (auto [x, y] : {std::pair{100, 900}, std::pair{400, 300}, std::pair{400, 900}})
        EXPECT_LT(distanza(100, 300), distanza(x, y)) << x << ", " << y;

    // A frequent combination (k = 2) has no limit: never red; a free label
    // on concrete compares with the rare limit.
    Risultati(2, {-1, -8, -8, -1}, {});
    v.NEtichetteVarie = 1;
    v.EtichetteVarie[1].Elemento = 2;
    v.EtichetteVarie[1].TipoElemento = 1;
    v.EtichetteVarie[1].Combinazione = 2;
    Disegna(true);
    ASSERT_TRUE(HaTesto("c min = -8.00", &colore));
    EXPECT_NE(colore, 0x0000FFu);
    int rossi = 0;
    for (const Op& op : tela.operations())
        if (op.kind == Op::Text && op.text == "c = -8.00" && op.font.color == 0x0000FFu) ++rossi;
    EXPECT_EQ(rossi, 1);
    EXPECT_GT(stato.Varie[1].N, 0);
}

TEST_F(VistaSezioneTest, TheLargestStressOfACastCompressedAllOverIsLabelledAtItsVertex) {
    // The two-cast procedure on the 30 x 60 rectangle under N and a moment
    // that stretches the top: sigma = N / A + Mx (y - 30) / J, least
    // compressed on the top edge, whose first vertex is vertex 2, (0, 60).
    v.NCombRare = 1;
    v.ProceduraSLE = 2;
    v.MaterialeSez1.ReagenteTrazione = false;
    v.MaterialeSez1.LimiteRare = 1000;
    const double N = -900000, Mx = 1e6, A = 1800, J = 30.0 * 60 * 60 * 60 / 12;
    v.CombRare[1] = {"rara", N, 0, 0, Mx, 0, 0};
    CalcolaTensioniDueGetti(IngressiDaVerifica(v), v, r.TensioniSLE);
    const double sMax = N / A + Mx * 30 / J, sMin = N / A - Mx * 30 / J;
    EXPECT_NEAR(sMax, -444.44, 0.01);
    EXPECT_NEAR(r.TensioniSLE.TensMaxCls1[1], sMax, 1e-9);
    EXPECT_EQ(r.TensioniSLE.VertMaxCls1[1], 2);
    a.Risultati = &r;
    v.OpzioniVista.CombinazioneSLEScelta = 1;
    r.TensioniSLE.MaxTensioneCls = std::fabs(sMin);
    Disegna(true);
    EXPECT_TRUE(HaTesto("c min = -555.56"));
    const auto testo = std::find_if(tela.operations().begin(), tela.operations().end(),
                                    [](const Op& op) { return op.kind == Op::Text && op.text == "c max = -444.44"; });
    ASSERT_NE(testo, tela.operations().end());
    // Nearer vertex 2, (0, 60) -> pixel (100, 300), than any other vertex.
    const auto distanza = [&](double x, double y) {
        return std::hypot(testo->points[0].x - x, testo->points[0].y - y);
    };
    for (auto [x, y] : {std::pair{100, 900}, std::pair{400, 300}, std::pair{400, 900}})
        EXPECT_LT(distanza(100, 300), distanza(x, y)) << x << ", " << y;
}

TEST_F(VistaSezioneTest, ACastCompressedAllOverIsFilledWhateverItsStoredLargestStress) {
    // The biaxial procedure keeps one pair of extremes for the whole section,
    // so the cast without the largest stress keeps a cleared 0 with no vertex
    // behind it: a flange compressed from -0.21 to -2.91 is told by its
    // vertices that it reacts.
    v.NCombRare = 1;
    v.MaterialeSez1.LimiteRare = 5;
    Risultati(1, {-0.21, -2.91, -2.91, -0.21}, {});
    r.TensioniSLE.TensMaxCls1[1] = 0;
    r.TensioniSLE.VertMaxCls1[1] = 0;
    Disegna(true);
    EXPECT_EQ(Conta(Op::Polygon, C(ColoreReagenteSez1)), 1);
    EXPECT_TRUE(HaTesto("c min = -2.91"));
    // One vertex at 0 still leaves the cast as the stored values say.
    Risultati(1, {0, -2.91, -2.91, -0.21}, {});
    r.TensioniSLE.TensMaxCls1[1] = 0;
    Disegna(true);
    EXPECT_EQ(Conta(Op::Polygon, C(ColoreReagenteSez1)), 0);
}

TEST_F(VistaSezioneTest, ResultRecordsAreReadDefensively) {
    // Indices beyond the arrays, NaN values and a combination without
    // stored results draw what they can and never crash.
    v.NCombRare = 3;
    Risultati(1, {-1, -8, -8, -1}, {{0, 40}, {30, 40}});
    r.TensioniSLE.VertMaxCls1[1] = 99;
    r.TensioniSLE.PuntiAsse[1][2] = 500;
    v.NArmatureA = 1;
    v.ArmatureA[1] = {5, 5, std::numeric_limits<double>::quiet_NaN(), 0, 0};
    v.NEtichetteVarie = 3;
    v.EtichetteVarie[1] = {999, {}, 1, 1, 0, 0};
    v.EtichetteVarie[2] = {7, {}, 12, 1, 0, 0};
    v.EtichetteVarie[3] = {1, {}, 4, 1, 0, 0};
    v.XVerticiSez1[2] = std::numeric_limits<double>::quiet_NaN();
    Disegna(true);
    v.OpzioniVista.CombinazioneSLEScelta = 3;  // nothing stored for it
    Disegna(true);
    v.OpzioniVista.Vista3D = true;
    Disegna(true);
    SUCCEED();
}

TEST_F(VistaSezioneTest, ANeutralAxisFreeLabelShowsZero) {
    v.NCombRare = 1;
    Risultati(1, {0, -10, -10, 0}, {{0, 40}, {30, 40}});
    v.NEtichetteVarie = 1;
    v.EtichetteVarie[1] = {2, {}, 12, 1, 0, 0};
    Disegna(true);
    EXPECT_TRUE(HaTesto("c = 0.00"));
    ASSERT_EQ(stato.Varie[1].N, 5);
}

TEST_F(VistaSezioneTest, TheThreeDViewDrawsTheFacesSeenFromTheOffset) {
    // Either winding of the rectangle shows its top and right faces.
    const double xc[] = {0, 0, 0, 30, 30}, yc[] = {0, 0, 60, 60, 0};  // clockwise
    const double xa[] = {0, 0, 30, 30, 0}, ya[] = {0, 0, 0, 60, 60};  // counter-clockwise
    auto cl = FacceVisibili3D(4, xc, yc, 6, 3);
    std::sort(cl.begin(), cl.end());
    EXPECT_EQ(cl, (std::vector<int>{2, 3}));  // top (0,60)-(30,60), right (30,60)-(30,0)
    auto ac = FacceVisibili3D(4, xa, ya, 6, 3);
    std::sort(ac.begin(), ac.end());
    EXPECT_EQ(ac, (std::vector<int>{2, 3}));  // right (30,0)-(30,60), top (30,60)-(0,60)
    EXPECT_DOUBLE_EQ(InterpolaProfondita(5, 0, 10, 2, 4), 3);

    v.OpzioniVista.Vista3D = true;
    a.Scala[1] = 6;
    a.Scala[2] = 3;
    Disegna(false);
    EXPECT_EQ(Conta(Op::Polygon, suite::GrafA::SchiarisciColore(0x808080)), 2);
    // The faces come before the fill.
    std::size_t faccia = 0, riempimento = 0;
    for (std::size_t i = 0; i < tela.operations().size(); ++i) {
        const Op& op = tela.operations()[i];
        if (op.kind != Op::Polygon || op.brush.clear) continue;
        if (op.brush.color == C(ColoreRiempimentoSez1)) riempimento = i;
        else if (!faccia) faccia = i + 1;
    }
    EXPECT_GT(riempimento + 1, faccia);
}

TEST_F(VistaSezioneTest, PrestressSolidsAndLabelsInTheInputView) {
    v.OpzioniVista.Vista3D = true;
    v.ProceduraSLE = 2;
    a.Scala[1] = 6;
    a.Scala[2] = 3;
    v.MaterialeSez1.PresollY1 = 0;
    v.MaterialeSez1.PresollSigma1 = -100;
    v.MaterialeSez1.PresollY2 = 60;
    v.MaterialeSez1.PresollSigma2 = 20;
    Disegna(false);
    EXPECT_TRUE(HaTesto("c pre,min = -100.00"));
    EXPECT_TRUE(HaTesto("c pre,max = 20.00"));
    EXPECT_GT(ContaLinee(C(ColorePretensioneSez1Compressione)), 0);
    EXPECT_GT(ContaLinee(C(ColorePretensioneSez1Trazione)), 0);
    EXPECT_GT(stato.Tensioni[2].N, 0);
}

TEST_F(VistaSezioneTest, ABlackAndWhitePrinterDrawsPensAndTextsBlack) {
    v.NArmatureA = 1;
    v.ArmatureA[1] = {5, 5, 2, 16, 1};
    v.OpzioniVista.BaricentroSezione = true;
    p.DisegnoGriglia = true;
    g.CodiceDispositivo = 5;
    g.ImpostaUscitaColori(false);
    Disegna(false);
    ASSERT_FALSE(tela.operations().empty());
    // Fills keep their colours (a black fill would hide the outlines and
    // the texts on it); clear brushes stay clear.
    bool chiaro = false, riempito = false;
    for (const Op& op : tela.operations()) {
        EXPECT_TRUE(op.pen.color == 0 || op.pen.color == 0xFFFFFF) << op.pen.color;
        if (op.kind == Op::Text) {
            EXPECT_TRUE(op.font.color == 0 || op.font.color == 0xFFFFFF);
        }
        if (op.brush.clear) chiaro = true;
        if (op.kind == Op::Polygon && !op.brush.clear && op.brush.color == C(ColoreRiempimentoSez1)) riempito = true;
    }
    EXPECT_TRUE(chiaro);
    EXPECT_TRUE(riempito);
    // The printer's grid is dotted.
    EXPECT_TRUE(std::any_of(tela.operations().begin(), tela.operations().end(),
                            [](const Op& op) { return op.kind == Op::Line && op.pen.style == suite::PenStyle::Dot; }));
}

TEST_F(VistaSezioneTest, ThePropertyBoxInMetresReadsNoNonzeroValueAsZero) {
    // A 30 x 50 section in m with two decimals of length: its inertias are
    // thousandths, which fixed decimals would print as 0.00.
    suite::Impostazioni().NomiUnita[suite::Lunghezza] = "m";
    p.DecimaliLunghezze = 2;
    Rettangolo(v, 1, 0, 0, 0.3, 0.5);
    v.OpzioniVista.BaricentroSezione = true;
    Etichetta& e = v.OpzioniGraficiFile.EtichetteDisegnoInput[1];
    for (int f = 0; f <= 4; ++f) e.Flag[static_cast<std::size_t>(f)] = true;
    Disegna(false);
    const double b = 0.3, h = 0.5;
    const std::pair<const char*, double> attesi[] = {
        {"A=", b * h}, {"Jx=", b * h * h * h / 12}, {"Jy=", h * b * b * b / 12}, {"Xgc=", b / 2}, {" Ygc=", h / 2}};
    for (const auto& [nome, atteso] : attesi) {
        SCOPED_TRACE(nome);
        std::string trovato;
        for (const std::string& t : Testi()) {
            const std::size_t i = t.find(nome);
            if (i != std::string::npos) trovato = t.substr(i + std::strlen(nome));
        }
        ASSERT_FALSE(trovato.empty());
        const double letto = std::stod(trovato);
        EXPECT_NE(letto, 0) << trovato;
        // Three significant figures at least: the value reads as itself.
        EXPECT_NEAR(letto, atteso, 0.005 * atteso) << trovato;
    }
}

TEST_F(VistaSezioneTest, BoxedLabelsOfAtMostFiveLines) {
    g.NomeFont("Arial");
    g.DimensioneFont(8);
    EXPECT_TRUE(DisegnaEtichettaRiquadro(g, {}, {200, 200}, {100, 100}, 0).empty());
    EXPECT_TRUE(tela.operations().empty());
    for (int n = 1; n <= 6; ++n) {
        tela.clear();
        std::vector<std::string> righe;
        for (int i = 0; i < n; ++i) righe.push_back(std::string(static_cast<std::size_t>(3 + i), 'x'));
        g.ColorePennello(0xFFFFFF);  // the frame filled with the background, as the plots ask
        const auto c = DisegnaEtichettaRiquadro(g, righe, {200, 200}, {100, 100}, 0);
        // The fill is the frame's: the lines paint no cell of their own over
        // its left edge and its steps, and the caller keeps its brush.
        for (const Op& op : tela.operations()) {
            if (op.kind == Op::Text) {
                EXPECT_TRUE(op.brush.clear) << n;
            } else if (op.kind == Op::Polygon) {
                EXPECT_EQ(op.brush.color, 0xFFFFFFu) << n;
            }
        }
        EXPECT_FALSE(tela.brush().clear);
        EXPECT_EQ(tela.brush().color, 0xFFFFFFu);
        // Lines beyond the fifth do not fit the frame.
        ASSERT_EQ(c.size(), static_cast<std::size_t>(3 * (std::min(n, 5) + 1) - 1)) << n;
        EXPECT_DOUBLE_EQ(c.front().x, c.back().x);
        EXPECT_DOUBLE_EQ(c.front().y, c.back().y);
        // Centred on the position.
        double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
        for (const auto& q : c) {
            xmin = std::min(xmin, q.x), xmax = std::max(xmax, q.x);
            ymin = std::min(ymin, q.y), ymax = std::max(ymax, q.y);
        }
        EXPECT_NEAR((xmin + xmax) / 2, 200, 1e-9);
        EXPECT_NEAR((ymin + ymax) / 2, 200, 1e-9);
        // The dotted leader stops on the frame.
        const Op& leader = tela.operations().back();
        EXPECT_EQ(leader.pen.style, suite::PenStyle::Dot);
        EXPECT_EQ(leader.points[0].x, 100);
        EXPECT_TRUE(std::abs(leader.points[1].x - xmin) < 1.01 || std::abs(leader.points[1].y - ymin) < 1.01);
    }
}

TEST_F(VistaSezioneTest, StressLabelsLeanTowardsTheCentre) {
    FontDORVAN f;
    f.Colore = 0x123456;
    // Left-lower point: the box lies right of it and above it.
    auto b = DisegnaEtichettaTensione(g, "c", f, -3, 5, {100, 900}, 0, 0, 2, 0x404040, 1600, 1000);
    ASSERT_EQ(b.size(), 5u);
    EXPECT_GT(b[0].x, 100);
    EXPECT_LT(b[2].y, 900);
    // Right-upper point: left of it and below it; red above the limit.
    tela.clear();
    b = DisegnaEtichettaTensione(g, "s", f, -6, 5, {1500, 100}, 0, 0, 2, 0x404040, 1600, 1000);
    EXPECT_LT(b[1].x, 1500);
    EXPECT_GT(b[0].y, 100);
    bool sigma = false;
    for (const Op& op : tela.operations())
        if (op.kind == Op::Text) {
            EXPECT_EQ(op.font.color, 0x0000FFu);
            if (op.text == "s") {
                sigma = true;
                EXPECT_EQ(op.font.name, "Symbol");
                EXPECT_DOUBLE_EQ(op.font.size, f.Dimensione + 4);
            }
        }
    EXPECT_TRUE(sigma);
}

}  // namespace
}  // namespace dorvan
