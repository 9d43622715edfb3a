#include "kolv/views/GestioneViste.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "disegno_test.h"

namespace kolv {
namespace {

TEST(GestioneViste, ZoomInThenOutRestoresTheSizeAroundAFixedCentre) {
    FinestraVista f{12.5, -3, 300, 400};
    ZoomIn(f);
    EXPECT_NEAR(f.width, 300 / 1.1, 1e-12);
    ZoomOut(f);
    EXPECT_NEAR(f.width / 300, 1, 1e-12);
    EXPECT_NEAR(f.height / 400, 1, 1e-12);
    EXPECT_EQ(f.cx, 12.5);
    EXPECT_EQ(f.cy, -3);
}

TEST(GestioneViste, ZoomAllWidensToTheGridArea) {
    const FinestraVista estensione{50, 50, 100, 100};  // 0..100 both ways
    FinestraVista f = estensione;
    ZoomTutto(f, {10, 10, 90, 90, 5, true});  // already covered
    EXPECT_EQ(f, estensione);
    f = estensione;
    ZoomTutto(f, {-50, 0, 100, 100, 5, true});  // 50 more on the left
    EXPECT_DOUBLE_EQ(f.width, 150);
    EXPECT_DOUBLE_EQ(f.cx, 25);
    EXPECT_DOUBLE_EQ(f.height, 100);
    f = estensione;
    ZoomTutto(f, {-10, -20, 130, 140, 5, true});
    EXPECT_DOUBLE_EQ(f.cx - f.width / 2, -10);
    EXPECT_DOUBLE_EQ(f.cx + f.width / 2, 130);
    EXPECT_DOUBLE_EQ(f.cy - f.height / 2, -20);
    EXPECT_DOUBLE_EQ(f.cy + f.height / 2, 140);
}

TEST(GestioneViste, PanStepsAreATenthOfWhatIsVisible) {
    // 800 x 600 pixels at 4 pixels per unit show 200 x 150 units.
    FinestraVista f{0, 0, 100, 100};
    PanPasso(f, 0, 1, 800 / 4.0, 600 / 4.0);
    EXPECT_DOUBLE_EQ(f.cy, 15);
    EXPECT_DOUBLE_EQ(f.cx, 0);
    PanPasso(f, -1, 0, 200, 150);
    EXPECT_DOUBLE_EQ(f.cx, -20);
}

TEST(GestioneViste, ExtentsSymbolSizesAndDimensionLevels) {
    auto p = std::make_unique<ProgettoKOLV>();
    p->EstensioniModello = {0, 0, 1000, -150, 150, 0, 100};
    EXPECT_DOUBLE_EQ(CimaQuoteVista(*p), 150);
    EXPECT_DOUBLE_EQ(BaseQuoteVista(*p), -50);

    StatoVisteInput s;
    ImpostaEstensione(s, 2, {0, 300, 0, 400}, {});
    EXPECT_EQ(s.Finestra[2], (FinestraVista{150, 200, 300, 400}));
    EXPECT_DOUBLE_EQ(s.DimensioniSimboli[2][0], 5);
    EXPECT_DOUBLE_EQ(s.DimensioniSimboli[2][1], 2.5);
    EXPECT_NEAR(s.DimensioniSimboli[2][2], 5.0 / 3, 1e-12);

    // View 1 takes in the dimension levels (support labels shown) and the supports.
    p->NAppoggi = 2;
    p->XAppoggio[1] = -20, p->XAppoggio[2] = 1010;
    const Estensione e1 = EstensioneVista(*p, 1);
    EXPECT_EQ(e1.XMin, -20);
    EXPECT_EQ(e1.XMax, 1010);
    EXPECT_EQ(e1.YMin, -50);
    EXPECT_EQ(e1.YMax, 150);
    p->OpzioniVistaInput.Etichetteassipile1 = false;
    EXPECT_EQ(EstensioneVista(*p, 1).YMax, 100);
    // View 2 spans the section across and the height.
    const Estensione e2 = EstensioneVista(*p, 2);
    EXPECT_EQ(e2.XMin, -150);
    EXPECT_EQ(e2.XMax, 150);

    // A horizontal user dimension line of the section between two support
    // points, both at (0, -50), moved down by its offset of 30.
    p->QuoteUtente[2].N = 1;
    p->QuoteUtente[2].Quote[1].Ends = {EstremoQuota{8, 1, 0, 0}, EstremoQuota{8, 2, 0, 0}};
    p->QuoteUtente[2].Quote[1].Mode = 0;
    p->QuoteUtente[2].Quote[1].Offset = -30;
    EXPECT_DOUBLE_EQ(EstensioneVista(*p, 2).YMin, -80);
}

TEST(GestioneViste, DegenerateExtentsFrameTheGridArea) {
    const GrigliaGrafico griglia{-10, -20, 90, 60, 5, true};
    for (const Estensione e : {Estensione{}, Estensione{5, 5, 0, 10}, Estensione{0, 10, 3, 3}}) {
        StatoVisteInput s;
        ImpostaEstensione(s, 1, e, griglia);
        EXPECT_EQ(s.Finestra[1], (FinestraVista{40, 20, 100, 80}));
        EXPECT_TRUE(std::isfinite(s.DimensioniSimboli[1][0]));
    }
}

// The window is handed to a real graph opened on a 200 x 200 pane: where the
// graph then draws the extents is what the user sees.
class FuoriRiquadri : public test::GraficoRegistrato {
protected:
    void SetUp() override {
        GraficoRegistrato::SetUp();
        dispositivi.addSurface("V", {201, 201});
    }
    /// The pixels of the lower left and upper right corners of the extents
    /// -50..50 x 0..100 when the pane shows `f`.
    std::pair<suite::PointD, suite::PointD> Angoli(const FinestraVista& f) {
        suite::GraphDefinition d;
        d.number = 1;
        d.surface = "V";
        d.window = [f] { return f; };
        grafico.RegistraGrafico(d);
        EXPECT_EQ(grafico.ApriGrafico(1), 1);
        const std::pair angoli{g.MondoAPixel(-50, 0), g.MondoAPixel(50, 100)};
        grafico.ApriGrafico(0);
        return angoli;
    }
    const FinestraVista estensione{0, 50, 100, 100};
    const double riempimento = suite::GraphDefinition{}.fill;
};

TEST_F(FuoriRiquadri, ExtentsMoveBesideTheBoxesTheyRunUnder) {
    // A title box at the top right, a properties box under it at the left:
    // centred, the 160-pixel square of the extents runs under both. The
    // largest free rectangle for a square is right of the properties box and
    // under the title, 120 x 180: the square fills 0.8 of 120 there, 96
    // pixels, centred on (140, 110).
    const std::vector<BoxPixel> riquadri{{120, 0, 200, 20}, {0, 22, 80, 120}};
    const auto [basso, alto] = Angoli(FinestraFuoriRiquadri(estensione, 200, 200, 1, riempimento, riquadri));
    EXPECT_NEAR(basso.x, 92, 1e-9);
    EXPECT_NEAR(basso.y, 158, 1e-9);
    EXPECT_NEAR(alto.x, 188, 1e-9);
    EXPECT_NEAR(alto.y, 62, 1e-9);
}

TEST_F(FuoriRiquadri, ExtentsAlreadyClearOrNoRoomKeepTheWindow) {
    // Small boxes in the corners the centred square leaves free (20..180).
    EXPECT_EQ(FinestraFuoriRiquadri(estensione, 200, 200, 1, riempimento, {{0, 0, 19, 19}, {181, 0, 200, 15}}),
              estensione);
    // A box over the whole pane: nowhere to go.
    EXPECT_EQ(FinestraFuoriRiquadri(estensione, 200, 200, 1, riempimento, {{0, 0, 200, 200}}), estensione);
    // A pane not laid out yet.
    EXPECT_EQ(FinestraFuoriRiquadri(estensione, 0, 0, 1, riempimento, {{0, 0, 10, 10}}), estensione);
}

TEST(StoriaZoomInput, RingKeepsTenAndSuspendsUntilResumed) {
    StoriaZoomInput st;
    for (int i = 1; i <= 11; ++i) st.RegistraFinestra(1, {double(i), 0, 1, 1}, true);
    std::vector<double> ripresi;
    FinestraVista f;
    while (st.Precedente(1, f)) ripresi.push_back(f.cx);
    EXPECT_EQ(ripresi, (std::vector<double>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));  // the 1st was overwritten
    EXPECT_FALSE(st.HaPrecedente(1));

    st.RegistraFinestra(2, {1, 0, 1, 1}, false);  // filed, then suspended
    st.RegistraFinestra(2, {2, 0, 1, 1}, false);  // not filed
    EXPECT_FALSE(st.Registrando());
    st.RegistraFinestra(2, {3, 0, 1, 1}, true);   // resumes only
    EXPECT_TRUE(st.Registrando());
    st.RegistraFinestra(2, {4, 0, 1, 1}, true);
    ripresi.clear();
    while (st.Precedente(2, f)) ripresi.push_back(f.cx);
    EXPECT_EQ(ripresi, (std::vector<double>{4, 1}));
    EXPECT_FALSE(st.HaPrecedente(3));
}

struct OrologioFinto {
    double ora = 1000;
    std::vector<double> ridisegni;  // times of the repaints
    double ritardo = 0;             // extra time a repaint takes
    OrologioZoom Orologio(StatoVisteInput& s, std::vector<bool>* rapido = nullptr) {
        return {[this] { return ora; }, [this](double ms) { ora += ms; },
                [this, &s, rapido] {
                    ridisegni.push_back(ora);
                    if (rapido) rapido->push_back(s.DisegnoRapido);
                    ora += ritardo;
                }};
    }
};

TEST(ZoomEstensioneAnimato, SixteenStepsLateOnesSkippedTheLastAlwaysDrawn) {
    StatoVisteInput s;
    s.Finestra[1] = {0, 0, 100, 100};
    const FinestraVista nuova{50, 20, 300, 200};
    OrologioFinto o;
    std::vector<bool> rapido;
    ZoomEstensioneAnimato(s, 1, nuova, o.Orologio(s, &rapido));
    EXPECT_EQ(s.Finestra[1], nuova);
    EXPECT_EQ(o.ridisegni.size(), 16u);
    EXPECT_TRUE(rapido.front());
    EXPECT_FALSE(rapido.back());
    EXPECT_FALSE(s.DisegnoRapido);

    // Repaints of 50 ms: every step after a repaint is late; the 16th is drawn anyway.
    s.Finestra[1] = {0, 0, 100, 100};
    OrologioFinto lento;
    lento.ritardo = 50;
    ZoomEstensioneAnimato(s, 1, nuova, lento.Orologio(s));
    EXPECT_LT(lento.ridisegni.size(), 16u);
    EXPECT_GE(lento.ridisegni.size(), 2u);
    EXPECT_EQ(s.Finestra[1], nuova);
}

TEST(ZoomEstensioneAnimato, ATargetWithinToleranceKeepsTheWindow) {
    StatoVisteInput s;
    const FinestraVista vecchia{0, 0, 100, 100};
    s.Finestra[1] = vecchia;
    // Diagonal of the target ~141.4: tolerance 0.1414 per step, 2.26 in all.
    OrologioFinto o;
    ZoomEstensioneAnimato(s, 1, {2, -2, 101, 99}, o.Orologio(s));
    EXPECT_EQ(s.Finestra[1], vecchia);
    EXPECT_FALSE(s.DisegnoRapido);
    EXPECT_TRUE(o.ridisegni.empty());
}

}  // namespace
}  // namespace kolv

namespace kolv {
namespace {

TEST(OpzioniVista, TogglesFlipTheirFlagsAndNameTheirView) {
    auto p = std::make_unique<ProgettoKOLV>();
    p->NPref = 2;
    p->NGruppiTrefoli[1] = 2, p->NGruppiTrefoli[2] = 1;
    auto& o = p->OpzioniVistaInput;
    o.Cavipretesi2[1][1] = true, o.Cavipretesi2[1][2] = false, o.Cavipretesi2[2][1] = true;
    o.Cavipretesi2[2][2] = true;  // group 2 of beam 2 does not exist
    EXPECT_EQ(CommutaOpzioneVista(*p, "Cavipretesi2"), 1);
    EXPECT_FALSE(o.Cavipretesi2[1][1]);
    EXPECT_TRUE(o.Cavipretesi2[1][2]);  // each flag inverted on its own
    EXPECT_FALSE(o.Cavipretesi2[2][1]);
    EXPECT_TRUE(o.Cavipretesi2[2][2]);
    EXPECT_FALSE(OpzioneVista(*p, "Cavipretesi2"));

    p->NCaviB = 0;
    const auto prima = o.Cavipostesi3;
    EXPECT_EQ(CommutaOpzioneVista(*p, "Cavipostesi3"), 2);  // nothing flips, view 2 repaints
    EXPECT_EQ(o.Cavipostesi3, prima);

    o.Cavipostesi2[1] = false, o.Cavipostesi2[3] = true;
    EXPECT_EQ(CommutaOpzioneVista(*p, "Cavipostesi2"), 1);
    for (std::size_t k = 1; k <= MaxCaviB; ++k) EXPECT_TRUE(o.Cavipostesi2[k]) << k;

    const bool griglia = o.Griglia2;
    EXPECT_EQ(CommutaOpzioneVista(*p, "Griglia2"), 2);
    EXPECT_EQ(o.Griglia2, !griglia);
    EXPECT_EQ(OpzioneVista(*p, "Griglia2"), !griglia);
    EXPECT_EQ(CommutaOpzioneVista(*p, "Reazioniappoggiprovvisori1"), 3);
    EXPECT_EQ(CommutaOpzioneVista(*p, "ZoomIn1"), 0);
}

TEST(OpzioniVista, PhaseShownSetsTheInstantAndTheBeam) {
    auto p = std::make_unique<ProgettoKOLV>();
    p->NPref = 2;
    p->PrefVisualizzato = 5;
    p->IstanteFase1Visualizzato = 3;
    p->IstanteFase2Visualizzato = 7;
    int istante = 0;
    VisualizzaFase(*p, istante, 1);
    EXPECT_EQ(p->FaseVisualizzata, 1);
    EXPECT_EQ(istante, 3);
    EXPECT_EQ(p->PrefVisualizzato, 2);
    VisualizzaFase(*p, istante, 2);
    EXPECT_EQ(p->FaseVisualizzata, 2);
    EXPECT_EQ(istante, 7);
}

}  // namespace
}  // namespace kolv

namespace kolv {
namespace {

TEST(ZoomPan, ZoomWindowArmsAndCancels) {
    StatoVisteInput s;
    EffettiZoomPan e = ComandoZoomWindow(s, 2);
    EXPECT_EQ(s.StatoZoomPan[2].Code(), 1);
    EXPECT_TRUE(e.SalvaCursorePopup);
    EXPECT_TRUE(e.TogliPopup);
    EXPECT_EQ(e.Cursore, CursoreVista::Croce);
    EXPECT_EQ(e.StatoBottoneZoomWindow, 3);

    PremiZoomPan(s, 2, BottoneVista::Sinistro, false, {0, 0});  // first corner taken
    e = ComandoZoomWindow(s, 2);
    EXPECT_EQ(s.StatoZoomPan[2].Code(), 0);
    EXPECT_TRUE(e.CancellaElastico);
    EXPECT_TRUE(e.RipristinaPopup);
    EXPECT_EQ(e.Cursore, CursoreVista::Salvato);
    EXPECT_EQ(e.StatoBottoneZoomWindow, 2);

    ComandoZoomWindow(s, 2);
    ComandoPan(s, 2);  // panning over an armed zoom window: nothing
    e = ComandoZoomWindow(s, 2);
    EXPECT_EQ(s.StatoZoomPan[2].Code(), 5);
    EXPECT_EQ(e.Cursore, CursoreVista::Invariato);
}

TEST(ZoomPan, PanOverAnArmedZoomWindowKeepsTheMenusAndReturnsToIt) {
    StatoVisteInput s;
    ComandoZoomWindow(s, 1);
    EffettiZoomPan e = ComandoPan(s, 1);
    EXPECT_EQ(s.StatoZoomPan[1].Code(), 5);
    EXPECT_EQ(e.AbilitaMenu, -1);  // menus stay enabled
    EXPECT_FALSE(e.SalvaCursorePopup);  // the cursor saved by the zoom window stays
    EXPECT_EQ(e.Cursore, CursoreVista::Mano);
    EXPECT_EQ(e.VoceZoomWindow, 0);
    EXPECT_EQ(e.StatoBottoneZoomWindow, 0);
    EXPECT_FALSE(s.DisegnoRapido);
    e = ComandoPan(s, 1);
    EXPECT_EQ(s.StatoZoomPan[1].Code(), 1);
    EXPECT_EQ(e.Cursore, CursoreVista::Croce);
    EXPECT_EQ(e.StatoBottoneZoomWindow, 3);
    EXPECT_EQ(e.VoceZoomWindow, 1);

    StatoVisteInput t;
    e = ComandoPan(t, 3);
    EXPECT_EQ(t.StatoZoomPan[3].Code(), 4);
    EXPECT_EQ(e.AbilitaMenu, 0);
    EXPECT_TRUE(e.SalvaCursorePopup);
    EXPECT_TRUE(t.DisegnoRapido);
    e = ComandoPan(t, 3);
    EXPECT_EQ(t.StatoZoomPan[3].Code(), 0);
    EXPECT_EQ(e.AbilitaMenu, 1);
    EXPECT_TRUE(e.RipristinaPopup);
    EXPECT_EQ(e.Cursore, CursoreVista::Salvato);
    EXPECT_FALSE(t.DisegnoRapido);
    EXPECT_TRUE(e.Ridisegna);
}

}  // namespace
}  // namespace kolv
