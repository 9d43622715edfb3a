#include "kolv/results/DiagrammiKOLV.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "kolv/results/RisultatiCalcolo.h"
#include "tests/kolv/views/disegno_test.h"

namespace kolv {
namespace {

TEST(AssiDiagramma, BoundsAreWholeStepsBeyondTheValues) {
    struct Caso {
        double b, d, e, U, L;
    };
    const std::vector<Caso> casi{
        {20, -37, 240, 250, -50},
        {20, -0.041, 0.032, 0.035, -0.045},
        {20, 0, 100, 150, -50},
        {0, -3, 7, 7, -3},
        {20, 0, 0, 0, 0},
    };
    for (const Caso& c : casi) {
        double U = 1, L = 1;
        AssiDiagramma(nullptr, 2, c.b, 0, c.d, c.e, 0, 0, 0, U, L);
        EXPECT_NEAR(U, c.U, 1e-12) << c.d << " " << c.e;
        EXPECT_NEAR(L, c.L, 1e-12) << c.d << " " << c.e;
    }
}

struct Assi : test::GraficoRegistrato {
    std::vector<std::string> Testi() const {
        std::vector<std::string> r;
        for (const suite::DrawOp& op : Tipo(suite::DrawOp::Text)) r.push_back(op.text);
        return r;
    }
    /// Horizontal lines from the frame's left to its right edge: the value
    /// lines and the frame's top edge.
    int LineeValore(double xmin, double xmax) const {
        int n = 0;
        for (const suite::DrawOp& op : Tipo(suite::DrawOp::Line))
            if (op.points[0].y == op.points[1].y && op.points[0].x == xmin + 200 && op.points[1].x == xmax + 200) ++n;
        return n;
    }
};

TEST_F(Assi, WithoutDivisionsOnlyTheZeroLineIsDrawn) {
    double U = 0, L = 0;
    AssiDiagramma(&g, 2, 0, 1, -30, 40, 0, 0, 100, U, L, 0);
    EXPECT_EQ(U, 40);
    EXPECT_EQ(L, -30);
    EXPECT_EQ(Testi(), std::vector<std::string>{"0.00"});
    EXPECT_EQ(LineeValore(0, 100), 1 + 1);
}

TEST_F(Assi, AZeroRangeDrawsNothing) {
    double U = 1, L = 1;
    AssiDiagramma(&g, 2, 20, 1, 0, 0, 0, 0, 100, U, L);
    EXPECT_TRUE(canvas.operations().empty());
}

TEST_F(Assi, ValueLinesEveryStepWithTheirLabels) {
    double U = 0, L = 0;
    AssiDiagramma(&g, 1, 20, 1, -37, 240, 0, 0, 100, U, L, 0);
    // Steps of 50 from -50 to 250: seven lines, labelled with one decimal.
    EXPECT_EQ(Testi(), (std::vector<std::string>{"-50.0", "0.0", "50.0", "100.0", "150.0", "200.0", "250.0"}));
    EXPECT_EQ(LineeValore(0, 100), 7 + 1);
}

TEST_F(Assi, AbscissaLinesStartAtTheTruncatedMultiple) {
    struct Caso {
        double xmin, xmax;
        std::string primo, ultimo;
        int linee;
    };
    for (const Caso& c : std::vector<Caso>{{30, 1030, "0", "1000", 11}, {-150, 120, "-100", "100", 3}}) {
        canvas.clear();
        double U = 0, L = 0;
        AssiDiagramma(&g, 0, 0, 1, 0, 10, 0, c.xmin, c.xmax, U, L, 100);
        std::vector<std::string> t = Testi();
        t.erase(t.begin());  // the zero value line's label
        ASSERT_EQ(static_cast<int>(t.size()), c.linee);
        EXPECT_EQ(t.front(), c.primo);
        EXPECT_EQ(t.back(), c.ultimo);
        // Each abscissa line is 80 single points.
        int punti = 0;
        for (const suite::DrawOp& op : Tipo(suite::DrawOp::Line))
            if (op.points[1].x == op.points[0].x + 1) ++punti;
        EXPECT_EQ(punti, 80 * c.linee);
    }
}

struct Diagrammi : test::GraficoRegistrato {
    ProgrammaKOLV programma;
    CatalogoDiagrammi catalogo;
    RisultatiDiagrammi ris;
    RisultatiVerifiche verifiche;
    StatoDisegnoDiagramma stato;
    BoxEtichetteDiagramma box;
    int ridisegni = 0;

    void SetUp() override {
        GraficoRegistrato::SetUp();
        auto& nomi = suite::Impostazioni().NomiUnita;
        nomi[0] = "cm", nomi[2] = "N";
        ProgettoKOLV& p = programma.progetto;
        p.NPref = 1;
        p.XInizioPref[1] = 0;
        p.LunghezzaPref[1] = 300;
        p.NAppoggi = 2;
        p.XAppoggio[1] = 0;
        p.XAppoggio[2] = 300;
        for (auto& d : p.OpzioniVistaOutput.Diagrammi) {
            d.ElementiDiagramma.fill(true);
            d.StrutturaDiagramma = false;
            d.MenuSelezioneDiagramma = {false, false};
            d.ScalaOrdinateDiagramma = 1;
        }
        verifiche.NPuntiFase1 = {0, 4};
        verifiche.XPuntiFase1 = {{}, {0, 0, 100, 200, 300}};
        verifiche.NPuntiFase2 = 4;
        verifiche.XPuntiFase2 = {0, 0, 100, 200, 300};
        ris.Verifiche = &verifiche;
        ris.Diagrammi = &catalogo;
        stato.Box = &box;
    }
    ContestoDiagramma Contesto() {
        ContestoDiagramma c{programma, ris, stato, [this] { ++ridisegni; }, {}, false};
        return c;
    }
    void Disegna(int k, int t, int r) {
        ContestoDiagramma c = Contesto();
        DisegnaDiagramma(grafico, c, k, t, r);
    }
    std::vector<suite::DrawOp> Poligoni() const { return Tipo(suite::DrawOp::Polygon); }
    /// The abscissae of the dash-dot support lines (the world origin lies at pixel 200).
    std::vector<int> LineeAppoggi() const {
        std::vector<int> x;
        for (const suite::DrawOp& op : Tipo(suite::DrawOp::Line))
            if (op.pen.style == suite::PenStyle::DashDot) x.push_back(op.points[0].x - 200);
        return x;
    }
    bool HaTesto(const std::string& t) const {
        for (const suite::DrawOp& op : Tipo(suite::DrawOp::Text))
            if (op.text == t) return true;
        return false;
    }
};

TEST_F(Diagrammi, KindTextsAndDecimals) {
    programma.impostazioni.OpzioniMiscellanea.DecimaliSollecitazioni = 1;
    programma.impostazioni.OpzioniMiscellanea.DecimaliPressioni = 2;
    programma.progetto.OpzioniVistaOutput.Diagrammi[0].ScalaOrdinateDiagramma = -0.5;
    const DatiTipoDiagramma m = DatiDiagramma(programma, 0);
    EXPECT_EQ(m.Scala, -0.5);
    EXPECT_EQ(m.Decimali, 1);
    EXPECT_EQ(m.Simbolo, "M");
    EXPECT_EQ(m.Unita, "N\u00B7cm");
    EXPECT_EQ(DatiDiagramma(programma, 4).Unita, "N/cm\u00B2");
    const DatiTipoDiagramma k = DatiDiagramma(programma, 3);
    EXPECT_EQ(k.Simbolo, "k");
    EXPECT_EQ(k.Unita, "[-]");
    EXPECT_EQ(k.Decimali, 3);
    const DatiTipoDiagramma fuori = DatiDiagramma(programma, 9);
    EXPECT_EQ(fuori.Scala, 0);
    EXPECT_EQ(fuori.Unita, "");
}

TEST_F(Diagrammi, TrackBarScaleFromTheMeanSpan) {
    ProgettoKOLV& p = programma.progetto;
    p.NAppoggi = 3;
    p.XAppoggio[1] = 0, p.XAppoggio[2] = 1000, p.XAppoggio[3] = 3000;
    ris.ScalaDiagrammi[0] = {-500, 200};
    ris.ScalaDiagrammi[1] = {-100, 500};
    double s = 0;
    ASSERT_TRUE(ScalaDaTrackBar(programma, ris, 0, 35, s));
    const double atteso = 70.0 / 35 * 500 / 1500;
    EXPECT_NEAR(s, -atteso, 1e-12);
    ASSERT_TRUE(ScalaDaTrackBar(programma, ris, 1, 35, s));
    EXPECT_NEAR(s, atteso, 1e-12);
    EXPECT_EQ(suite::FormatoFisso(-atteso, 7, 2 + 3), "-0.66667");
    EXPECT_EQ(PosizioneTrackBar(programma, ris, 0, -0.66667), 35);
    ASSERT_TRUE(ScalaDaTrackBar(programma, ris, 0, 0, s));
    EXPECT_EQ(s, 0);
    EXPECT_EQ(PosizioneTrackBar(programma, ris, 0, 0), 0);
    // Fewer than two supports: no mean span, nothing to store.
    p.NAppoggi = 1;
    s = 7;
    EXPECT_FALSE(ScalaDaTrackBar(programma, ris, 0, 35, s));
    EXPECT_EQ(s, 7);
    EXPECT_EQ(PosizioneTrackBar(programma, ris, 0, 2), 0);
}

TEST_F(Diagrammi, ExtentsTakeTheBeamAndTheWidenedAxis) {
    ris.NCampateCalcolo = 1;
    ris.ScalaDiagrammi[1] = {-37, 240};
    programma.impostazioni.GriglieGrafici[1].Step = 100;
    programma.progetto.OpzioniVistaOutput.Diagrammi[1].ScalaOrdinateDiagramma = 2;
    const EstensioneDiagrammaRis e =
        EstensioneDiagramma(programma, ris, 1, 850, [](const std::string& t) { return 10.0 * t.size(); });
    // Widest label "250.00" (6 characters, 60 pixels) over 0.85 of 850 pixels.
    EXPECT_NEAR(e.XMin, 0 - 60 * 300.0 / (0.85 * 850), 1e-9);
    EXPECT_EQ(e.XMax, 300);
    EXPECT_NEAR(e.YMin, -50 / 2.0, 1e-12);
    // Above the values, room for the turned abscissa labels ("300", 30
    // pixels, 2 over the frame) at the same world size of a pixel.
    EXPECT_NEAR(e.YMax, 250 / 2.0 + 32 * 300.0 / (0.85 * 850), 1e-9);
    // The moments are drawn with the opposite sign: the room goes to the
    // larger ordinate, then ymin, which is on top.
    programma.progetto.OpzioniVistaOutput.Diagrammi[1].ScalaOrdinateDiagramma = -2;
    const EstensioneDiagrammaRis m =
        EstensioneDiagramma(programma, ris, 1, 850, [](const std::string& t) { return 10.0 * t.size(); });
    EXPECT_NEAR(m.YMin, 50 / 2.0 + 32 * 300.0 / (0.85 * 850), 1e-9);
    EXPECT_NEAR(m.YMax, -250 / 2.0, 1e-12);
    // Without abscissa lines there are no labels to make room for.
    programma.impostazioni.GriglieGrafici[1].Step = 0;
    EXPECT_NEAR(EstensioneDiagramma(programma, ris, 1, 850, [](const std::string& t) { return 10.0 * t.size(); }).YMin,
                50 / 2.0, 1e-12);
}

TEST_F(Diagrammi, UndrawableRowMovesToTheFirstDrawableAndRepaints) {
    auto& righe = catalogo.RigheDiagramma[5];
    righe.Aggiungi(3, "getto");
    righe.Aggiungi(7, "cavi B");
    righe.Aggiungi(5, "trefoli");
    righe.Aggiungi(1, "lente");
    Disegna(5, 0, 3);
    EXPECT_EQ(programma.progetto.OpzioniVistaOutput.Diagrammi[5].RigaDiagramma, 5);
    EXPECT_EQ(ridisegni, 1);
    EXPECT_TRUE(canvas.operations().empty());
    // A row in no list is drawn as it is: no endless repaint.
    Disegna(5, 0, 0);
    EXPECT_EQ(ridisegni, 1);
    EXPECT_FALSE(canvas.operations().empty());
}

TEST_F(Diagrammi, BandsTakeTheLimitsAndValuesWithTheirColours) {
    ris.ScalaDiagrammi[3] = {0, 0.8};
    ris.TensioniSezione = [](int, int, int, int, double, bool, double& s, double& i) { s = 1, i = 0; };
    ris.ValoreDiagramma = [](int, int, int, int, double x, double& mx, double& mn) { mx = x / 375, mn = 0; };
    Disegna(3, 0, 0);
    const std::vector<suite::DrawOp> p = Poligoni();
    ASSERT_GE(p.size(), 2u);
    // Lightened as the drawings lighten: +51 on every channel below 205.
    const auto schiarisci = [](int c) { return c < 205 ? c + 51 : 255; };
    const suite::Colore verde = suite::RGB(schiarisci(schiarisci(schiarisci(schiarisci(0)))), 255,
                                           schiarisci(schiarisci(schiarisci(schiarisci(0)))));
    EXPECT_EQ(verde, suite::RGB(204, 255, 204));
    EXPECT_EQ(p[0].brush.color, verde);
    // Kind 3 lives on the second-phase structure: yellow lightened twice.
    EXPECT_EQ(p[1].brush.color, suite::RGB(255, 255, schiarisci(schiarisci(0))));
    // The allowed band runs from 0 up to 1 (pixel y = 450 - value with scale 1).
    int alto = 10000, basso = -10000;
    for (const suite::Point& q : p[0].points) alto = std::min(alto, q.y), basso = std::max(basso, q.y);
    EXPECT_EQ(alto, 449);
    EXPECT_EQ(basso, 450);
    // First-phase values on red lightened once.
    ris.ScalaDiagrammi[0] = {-100, 100};
    canvas.clear();
    Disegna(0, 0, 0);
    EXPECT_EQ(Poligoni()[1].brush.color, suite::RGB(255, schiarisci(0), schiarisci(0)));
}

TEST_F(Diagrammi, SupportLinesFollowTheInstant) {
    ProgettoKOLV& p = programma.progetto;
    p.OrigineAssiPref[1].X = 0;
    p.SchemaFase1[1].Props = 2;
    p.SchemaFase1[1].Lengths = {0, 10, 100, 0, 0, 90, 20};
    ris.ScalaDiagrammi[0] = {-100, 100};
    // After the cast, two span breaks: P1, P2, P4, P5.
    Disegna(0, 4, 0);
    EXPECT_EQ(LineeAppoggi(), (std::vector<int>{10, 110, 190, 280}));
    canvas.clear();
    Disegna(0, 3, 0);
    EXPECT_TRUE(LineeAppoggi().empty());
    canvas.clear();
    Disegna(0, 6, 0);
    EXPECT_EQ(LineeAppoggi(), (std::vector<int>{0, 300}));
    // Crack widths: lifting overhangs at code 0, nothing at transport.
    p.SchemaSollevamento.LeftOverhang[1] = 30;
    p.SchemaSollevamento.RightOverhang[1] = 40;
    canvas.clear();
    Disegna(6, 0, 0);
    EXPECT_EQ(LineeAppoggi(), (std::vector<int>{30, 260}));
    canvas.clear();
    Disegna(6, 1, 0);
    EXPECT_TRUE(LineeAppoggi().empty());
}

// At strand cutting (code 0) and at the tendons of the beam (code 1) the beam
// lies on its storage supports: their overhangs place the lines, whatever the
// slab casting's scheme holds.
TEST_F(Diagrammi, SupportLinesAtStrandCuttingStandAtTheStorageOverhangs) {
    ProgettoKOLV& p = programma.progetto;
    p.OrigineAssiPref[1].X = 0;
    p.LimitiFase1Pref[1] = {25, 35};
    p.SchemaFase1[1].Props = 0;
    p.SchemaFase1[1].Lengths = {0, 10, 0, 0, 0, 0, 20};
    ris.ScalaDiagrammi[0] = {-100, 100};
    for (const int t : {0, 1}) {
        canvas.clear();
        Disegna(0, t, 0);
        EXPECT_EQ(LineeAppoggi(), (std::vector<int>{25, 300 - 35})) << "code " << t;
    }
}

TEST_F(Diagrammi, AutomaticLabelsWithTheBreakingRatio) {
    programma.impostazioni.OpzioniMiscellanea.DecimaliSollecitazioni = 2;
    ris.ScalaDiagrammi[0] = {-500, 500};
    catalogo.TempiDiagramma[0].Aggiungi(6, "t=inf.");
    for (auto& e : ris.AscisseMaxMin)
        e[0] = {{}, {{150}}};
    ris.ValoreDiagramma = [](int, int, int, int, double, double& mx, double& mn) { mx = 400, mn = 0.004; };
    ris.TensioniSezione = [](int, int, int, int, double, bool, double& s, double& i) { s = 500, i = -500; };
    Disegna(0, 6, 0);
    const double kr = 500.0 / 400.0;
    EXPECT_TRUE(HaTesto("Kr=" + suite::FormatoFisso(kr, 15, 4)));
    EXPECT_TRUE(HaTesto("Kr=1.2500"));
    EXPECT_TRUE(HaTesto("M=400.00"));
    // The minimum 0.004 reads 0.00: no label, no outline.
    EXPECT_FALSE(HaTesto("M=0.00"));
    EXPECT_GT(box.Automatiche[0][1].N, 0);
    EXPECT_EQ(box.Automatiche[1][1].N, 0);
}

TEST_F(Diagrammi, MovedUserLabelKeepsItsLeaderFromTheCurve) {
    ris.ScalaDiagrammi[1] = {-100, 100};
    ris.ValoreDiagramma = [](int, int, int, int, double, double& mx, double& mn) { mx = 50, mn = -20; };
    EtichetteUtenteDiagrammaLista& u = programma.progetto.OpzioniVistaOutput.EtichetteUtenteDiagramma;
    u.N = 1;
    u.Etichette[1].Integers = {1, 1, 6, 0};
    u.Etichette[1].Reals = {120, 40, 30};
    Disegna(1, 6, 0);
    // The dotted leader starts at the curve point (120, 50).
    bool trovato = false;
    for (const suite::DrawOp& op : Tipo(suite::DrawOp::Line))
        if (op.pen.style == suite::PenStyle::Dot && op.points[0] == suite::Point{320, 400} && op.points[1].x == 360)
            trovato = true;
    EXPECT_TRUE(trovato);
    EXPECT_GT(box.Utente[1].N, 0);
    // A label of another instant is not drawn and keeps no outline.
    u.Etichette[1].Integers[2] = 5;
    canvas.clear();
    Disegna(1, 6, 0);
    EXPECT_EQ(box.Utente[1].N, 0);
}

TEST_F(Diagrammi, LimitLabelsStandRightOfTheFrame) {
    programma.impostazioni.OpzioniMiscellanea.DecimaliPressioni = 1;
    ris.ScalaDiagrammi[4] = {-100, 100};
    ris.TensioniSezione = [](int, int, int, int, double, bool, double& s, double& i) { s = 25, i = -80; };
    Disegna(4, 6, 0);
    EXPECT_TRUE(HaTesto("25.0"));
    EXPECT_TRUE(HaTesto("-80.0"));
    EXPECT_EQ(stato.AreaMin, 0);
    EXPECT_EQ(stato.AreaMax, 300);
    // The short lines start at the frame's right edge.
    int corte = 0;
    for (const suite::DrawOp& op : Tipo(suite::DrawOp::Line))
        if (op.points[0].x == 500 && op.points[1].x == 506 && op.pen.style == suite::PenStyle::Solid) ++corte;
    EXPECT_EQ(corte, 2);
}

TEST_F(Diagrammi, AShearCheckThatCouldNotBeMadeShowsItsReasonNotAFailure) {
    // No web on the first 100 cm: no resistance there, and the engine's
    // reason. Beyond it a resistance of 500.
    programma.impostazioni.OpzioniMiscellanea.DecimaliPressioni = 1;
    programma.impostazioni.OpzioniMiscellanea.DecimaliForze = 2;
    const std::string perche = "Spessore anima=0.00 [cm]";
    ris.ScalaDiagrammi[1] = {-300, 300};
    ris.ScalaDiagrammi[3] = {0, 10};
    catalogo.TempiDiagramma[1].Aggiungi(6, "t=inf.");
    ris.TensioniSezione = [](int k, int, int, int, double x, bool, double& s, double& i) {
        s = k == 3 ? 1 : x <= 100 ? 0 : 500;
        i = k == 3 ? 0 : -s;
    };
    // Shear of a uniform load; the utilisation the engine gives without a
    // resistance is its cap, 10.
    ris.ValoreDiagramma = [](int k, int, int, int, double x, double& mx, double& mn) {
        mx = mn = k == 3 ? (x <= 100 ? 10 : 0.3) : 150 - x;
    };
    std::vector<std::pair<int, double>> chiesti;
    ris.VerificaNonEseguita = [&](int k, int, double x) {
        chiesti.push_back({k, x});
        return x <= 100 ? perche : std::string();
    };
    for (auto& e : ris.AscisseMaxMin) e[3] = {{}, {{50}}};
    Disegna(1, 6, 0);
    // The reason under the title; no limit labelled (the limits are read at
    // x = 0, where there is none).
    EXPECT_TRUE(HaTesto(perche));
    EXPECT_FALSE(HaTesto("0.0"));
    EXPECT_FALSE(HaTesto("-0.0"));
    // The band of the limits covers only the sections with a check (pixel x
    // = 200 + abscissa), the values every section.
    const suite::Colore verde = suite::RGB(204, 255, 204), giallo = suite::RGB(255, 255, 102);
    const auto aree = [&](suite::Colore c) {
        std::vector<suite::DrawOp> v;
        for (const suite::DrawOp& op : Poligoni())
            if (op.brush.color == c) v.push_back(op);
        return v;
    };
    const std::vector<suite::DrawOp> limiti = aree(verde), valori = aree(giallo);
    ASSERT_EQ(limiti.size(), 1u);
    for (const suite::Point& q : limiti[0].points) EXPECT_GE(q.x, 400) << "limit band where no check was made";
    ASSERT_EQ(valori.size(), 1u);
    int sinistra = 10000;
    for (const suite::Point& q : valori[0].points) sinistra = std::min(sinistra, q.x);
    EXPECT_EQ(sinistra, 200);
    EXPECT_FALSE(chiesti.empty());
    for (const auto& [k, x] : chiesti) EXPECT_EQ(k, 1);

    // Shear with torsion: the capped utilisation is neither drawn nor labelled
    // where the check could not be made; the limits 1 and 0 stay.
    canvas.clear();
    catalogo.TempiDiagramma[3].Aggiungi(6, "t=inf.");
    Disegna(3, 6, 0);
    EXPECT_TRUE(HaTesto(perche));
    EXPECT_TRUE(HaTesto("1.0"));
    EXPECT_FALSE(HaTesto("k=10.000"));
    EXPECT_EQ(box.Automatiche[0][1].N, 0);
    const std::vector<suite::DrawOp> utilizzo = aree(giallo);
    ASSERT_EQ(utilizzo.size(), 1u);
    for (const suite::Point& q : utilizzo[0].points) EXPECT_GE(q.x, 400) << "utilisation where no check was made";

    // Where every check was made nothing is noted and the limits are labelled.
    canvas.clear();
    ris.VerificaNonEseguita = [](int, int, double) { return std::string(); };
    ris.TensioniSezione = [](int, int, int, int, double, bool, double& s, double& i) { s = 500, i = -500; };
    Disegna(1, 6, 0);
    EXPECT_FALSE(HaTesto(perche));
    EXPECT_TRUE(HaTesto("500.0"));
    EXPECT_TRUE(HaTesto("-500.0"));
}

TEST_F(Diagrammi, FlatCrackWidthsDrawNoFrameAndNoLabels) {
    ris.ScalaDiagrammi[6] = {0, 0};
    catalogo.TempiDiagramma[6].Aggiungi(604, "t=inf.");
    Disegna(6, 604, 0);
    EXPECT_FALSE(HaTesto("0.0000"));
    EXPECT_EQ(box.Automatiche[0][1].N, 0);
}

TEST(RisultatiCalcolo, TheWindowReadsTheEnginesListsAndEnvelopes) {
    ProgrammaKOLV programma;
    auto calcolo = std::make_unique<CalcoloKOLV>();
    calcolo->Diagrammi.TempiDiagramma[2].Aggiungi(6, "t=inf.");
    calcolo->Diagrammi.RigheDiagramma[2].Aggiungi(1, "rara");
    calcolo->Diagrammi.RigheDiagramma[2].Aggiungi(7, "frequente");
    InviluppiDiagrammi& inv = calcolo->Inviluppi;
    inv.NCampateInviluppo = 2;
    inv.ScalaDiagrammiMin.fill(1e30);
    inv.ScalaDiagrammiMax.fill(-1e30);
    inv.ScalaDiagrammiMin[2] = -37, inv.ScalaDiagrammiMax[2] = 240;
    for (int k = 0; k < NumeroTipiDiagramma; ++k) {
        inv.AscisseInviluppoMax[static_cast<std::size_t>(k)].assign(3, TabellaInviluppo{});
        inv.AscisseInviluppoMin[static_cast<std::size_t>(k)].assign(3, TabellaInviluppo{});
    }
    inv.AscisseInviluppoMax[2][2][0][1] = 1250;
    inv.AscisseInviluppoMin[2][1][0][1] = 375;

    RisultatiDiagrammi ris;
    CollegaCalcolo(ris, programma, *calcolo);
    EXPECT_EQ(ris.Verifiche, &calcolo->Verifiche);
    EXPECT_EQ(PosizioneRiga(ris.Catalogo(), 2, 7), 2);
    EXPECT_EQ(PosizioneTempo(ris.Catalogo(), 2, 6), 1);
    EXPECT_EQ(ris.NCampateCalcolo, 2);
    EXPECT_EQ(ris.ScalaDiagrammi[2][0], -37);
    EXPECT_EQ(ris.ScalaDiagrammi[2][1], 240);
    // A kind with nothing merged is flat, never +-1e30 wide.
    EXPECT_EQ(ris.ScalaDiagrammi[0][0], 0);
    EXPECT_EQ(ris.ScalaDiagrammi[0][1], 0);
    // [extreme][kind][element from 1][instant position - 1][row position - 1].
    EXPECT_EQ(ris.AscisseMaxMin[0][2][2][0][1], 1250);
    EXPECT_EQ(ris.AscisseMaxMin[1][2][1][0][1], 375);
    EXPECT_EQ(ris.AscisseMaxMin[0][2][1][0][1], 0);

    // A later change of the engine's lists shows at once; the envelopes come
    // over with the next envelope run, which the window's command starts.
    calcolo->Diagrammi.TempiDiagramma[2].Aggiungi(5, "t=88");
    EXPECT_EQ(PosizioneTempo(ris.Catalogo(), 2, 5), 2);
    ASSERT_TRUE(ris.CalcolaInviluppi);
    ASSERT_TRUE(ris.ValoreDiagramma);
    ASSERT_TRUE(ris.TensioniSezione);
}


TEST_F(Assi, ValuesNotConvergedBreakTheAreasAndTheCurves) {
    // Five sections, the third without a value (its stress search failed).
    const std::vector<double> X{0, 0, 10, 20, 30, 40};
    const std::vector<double> A{0, 1, 2, NonConvergente, 4, 5}, B{0, -1, -2, -3, -4, -5};
    RiempiDiagramma(g, 5, X, A, B, 1, 0x808080);
    const auto aree = Tipo(suite::DrawOp::Polygon);
    ASSERT_EQ(aree.size(), 2u);  // sections 1-2 and 4-5
    for (const suite::DrawOp& op : aree)
        for (const auto& q : op.points) EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
    // Axis, A over the run, axis, B back and the start again: 2 sections x 2 + 3 corners.
    EXPECT_EQ(aree[0].points.size(), 7u);
    TracciaCurvaDiagramma(g, 5, X, A, 1, suite::PenStyle::Solid);
    const auto linee = Tipo(suite::DrawOp::Line);
    ASSERT_EQ(linee.size(), 2u);  // 1-2 and 4-5, nothing across the gap
    for (const suite::DrawOp& op : linee)
        for (const auto& q : op.points) EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
}

}  // namespace
}  // namespace kolv
