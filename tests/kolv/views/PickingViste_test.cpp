// Picking in the input views and the window selection, on the stores a
// drawing leaves (tendon outlines, label outlines, the composed section).
#include <gtest/gtest.h>

#include "kolv/views/PickingViste.h"
#include "tests/kolv/views/viste_test.h"

namespace kolv {
namespace {

class Picking : public test::VistaRegistrata {
protected:
    void SetUp() override {
        VistaRegistrata::SetUp();
        TraveSuDueAppoggi();
        ProgettoKOLV& p = programma->progetto;
        p.XInizioPref[1] = 0;
        p.LunghezzaPref[1] = 1000;
        // A screen graph for the highlights the window selection draws.
        dispositivi.addSurface("V1", {800, 600});
        dispositivi.addSurface("V2", {800, 600});
        for (const auto& [numero, superficie] : {std::pair{4, "V1"}, {1, "V2"}}) {
            suite::GraphDefinition d;
            d.number = numero;
            d.surface = superficie;
            d.window = [] { return suite::WorldWindow{500, 0, 1000, 750}; };
            grafico.RegistraGrafico(d);
        }
    }
    /// Set-B tendon k: a straight path at height z from x = 0 to 1000, behind
    /// the plane, with a 40-high outline around it.
    void CavoB(int k, double z) {
        ProgettoKOLV& p = programma->progetto;
        p.NCaviB = std::max(p.NCaviB, k);
        TracciatoCavo& t = p.TracciatoCavoB[k];
        t.N = 2;
        t.Points[1] = {0, 5, z};
        t.Points[2] = {1000, 5, z};
        cavi.B.resize(static_cast<std::size_t>(p.NCaviB) + 1);
        cavi.B[static_cast<std::size_t>(k)] = Riquadro(0, z - 20, 1000, z + 20);
    }
    static ContornoCavo Riquadro(double x1, double y1, double x2, double y2) {
        ContornoCavo c;
        c.X = {x1, x1, x2, x2, x1};
        c.Y = {y1, y2, y2, y1, y1};
        return c;
    }
    static ContornoEtichetta Etichetta(double x1, double y1, double x2, double y2) {
        ContornoEtichetta e;
        e.N = 4;
        e.X[1] = x1, e.X[2] = x1, e.X[3] = x2, e.X[4] = x2;
        e.Y[1] = y1, e.Y[2] = y2, e.Y[3] = y2, e.Y[4] = y1;
        return e;
    }
    OggettoSelezionato Prendi(int strumento, double x, double y, int situazione = 6) {
        ContestoEvidenziazioni v{grafico, *programma, s, cavi, stato, situazione};
        ContestoPicking c{v, archivio, nullptr, 10};
        st.StrumentoCorrente = strumento;
        return OggettoInPunto(c, st, x, y);
    }
    void Finestra(int strumento, bool shift, double x1, double y1, double x2, double y2, int situazione = 6) {
        ContestoEvidenziazioni v{grafico, *programma, s, cavi, stato, situazione};
        ContestoPicking c{v, archivio, nullptr, 10};
        st.StrumentoCorrente = strumento;
        SelezionaInFinestra(c, st, shift, x1, y1, x2, y2);
    }
    std::size_t Disegnate(const char* superficie) { return dispositivi.surface(superficie).operations().size(); }

    ArchivioEtichette archivio;
    StatoStrumentiInput st;
};

TEST_F(Picking, TheNearerPathWinsInsideOverlappingOutlinesAndTiesGoToTheLowerTendon) {
    CavoB(1, 100);
    CavoB(2, 110);
    EXPECT_EQ(Prendi(2, 500, 107), (OggettoSelezionato{2, 2}));
    EXPECT_EQ(Prendi(2, 500, 103), (OggettoSelezionato{2, 1}));
    EXPECT_EQ(Prendi(2, 500, 105), (OggettoSelezionato{2, 1}));
    // Outside both outlines nothing is found, however near a path.
    EXPECT_EQ(Prendi(2, 500, 131), (OggettoSelezionato{0, 0}));
    // In a first-phase situation set B is ignored and set A still found.
    ProgettoKOLV& p = programma->progetto;
    p.NCaviA[1] = 1;
    p.OrigineAssiPref[1] = {0, 0, 100};
    TracciatoCavo& a = p.CavoA[1][1].Path;
    a.N = 2;
    a.Points[1] = {0, 0, 6}, a.Points[2] = {1000, 0, 6};
    cavi.A.assign(2, {});
    cavi.A[1].assign(2, Riquadro(0, 96, 1000, 116));
    EXPECT_EQ(Prendi(2, 500, 105, 4), (OggettoSelezionato{6, CodificaIndiceOggetto(1, 1)}));
    EXPECT_EQ(Prendi(2, 500, 101, 6), (OggettoSelezionato{2, 1}));
    EXPECT_EQ(Prendi(2, 500, 107, 6), (OggettoSelezionato{6, -1}));
}

TEST_F(Picking, AClickInsideTwoBarBandsTakesTheLaterOneInLoopOrder) {
    ProgettoKOLV& p = programma->progetto;
    p.NBarreLongPref[1] = 2;
    for (int k = 1; k <= 2; ++k) {
        BarraLongitudinale& b = p.BarraLongPref[1][k];
        b.Diameter = 20, b.Count = 2, b.Y = 5, b.Z = 10 + 0.2 * k, b.StartRef = 1, b.EndRef = 3;
    }
    // Band half height 20 / 20 / 2 = 0.5.
    EXPECT_EQ(Prendi(4, 500, 10.3), (OggettoSelezionato{4, 2}));
    EXPECT_EQ(Prendi(4, 500, 9.8), (OggettoSelezionato{4, 1}));
    EXPECT_EQ(Prendi(4, 500, 11), (OggettoSelezionato{0, 0}));
    // A slab group comes after the precast ones (second phase only).
    p.NAppoggi = 2;
    p.NBarreLongGetto = 1;
    BarraLongitudinale& g = p.BarraLongGetto[1];
    g.Diameter = 20, g.Count = 2, g.Y = 5, g.Z = 10.3, g.StartRef = 1, g.EndRef = 2;
    EXPECT_EQ(Prendi(4, 500, 10.3), (OggettoSelezionato{5, 1}));
    EXPECT_EQ(Prendi(4, 500, 10.3, 4), (OggettoSelezionato{4, 2}));
    // Groups in front of the plane and hidden bars are not picked.
    p.OpzioniVistaInput.Armaturalentalongitudinale1 = false;
    EXPECT_EQ(Prendi(4, 500, 10.3), (OggettoSelezionato{0, 0}));
}

TEST_F(Picking, SectionMarksAndPathPointsWithinTheAperture) {
    s.AggiungiCavo(3, 0, 20, 4, 1, 8);
    s.AggiungiCavo(CodificaIndiceOggetto(2, 4), 3, 20, 4, 1, 8);
    EXPECT_EQ(Prendi(3, 2, 21), (OggettoSelezionato{6, -14}));
    EXPECT_EQ(Prendi(3, 1, 21), (OggettoSelezionato{2, 3}));
    EXPECT_EQ(Prendi(3, 20, 21), (OggettoSelezionato{0, 0}));
    s.TraveCorrente = 2;
    s.AggiungiBarra(0, 5, 1, 3);
    s.AggiungiBarra(4, 5, 1, -7);
    EXPECT_EQ(Prendi(5, 1, 5), (OggettoSelezionato{4, CodificaIndiceBarra(2, 3)}));
    EXPECT_EQ(Prendi(5, 3, 5), (OggettoSelezionato{5, 7}));
    CavoB(2, 100);
    EXPECT_EQ(Prendi(6, 996, 101), (OggettoSelezionato{3, 2002}));
    EXPECT_EQ(Prendi(6, 995, 101), (OggettoSelezionato{0, 0}));  // the tolerance is strict
    EXPECT_EQ(Prendi(6, 996, 101, 4), (OggettoSelezionato{0, 0}));
    // Supports for the move codes only.
    EXPECT_EQ(Prendi(22, 996, 0), (OggettoSelezionato{1, 2}));
    EXPECT_EQ(Prendi(621, 4, 0), (OggettoSelezionato{1, 1}));
    EXPECT_EQ(Prendi(32, 4, 0), (OggettoSelezionato{0, 0}));
}

TEST_F(Picking, TheGeneratorsControlPointsStartVertexEnd) {
    GenerazioneCavo& gen = programma->progetto.GenerazioneCavoB[0];
    gen.N = 2;
    gen.Tratti[1].Values = {0, 0, 50, 0, 400, 50, 0, 10, 0};
    gen.Tratti[1].Shape = 0;
    gen.Tratti[2].Values = {0, 400, 50, 0, 1000, 80, 0, 10, 0};
    gen.Tratti[2].Shape = 1;
    // h = 5: the vertex of the symmetric parabola is at x = 200.
    EXPECT_EQ(Prendi(8, 2, 52), (OggettoSelezionato{81, 1}));
    EXPECT_EQ(Prendi(8, 203, 8), (OggettoSelezionato{82, 1}));
    EXPECT_EQ(Prendi(8, 401, 50), (OggettoSelezionato{83, 1}));  // the first stretch's end comes first
    EXPECT_EQ(Prendi(8, 700, 10), (OggettoSelezionato{0, 0}));  // no vertex on a straight stretch
    EXPECT_EQ(Prendi(8, 999, 78), (OggettoSelezionato{83, 2}));
    EXPECT_EQ(Prendi(8, 205, 10), (OggettoSelezionato{0, 0}));
}

TEST_F(Picking, HiddenLabelsAreNeverPicked) {
    ProgettoKOLV& p = programma->progetto;
    p.NBarreLongPref[1] = 1;
    p.BarraLongPref[1][1].Y = 5;
    archivio.Input.BarrePrefLongitudinale[1] = Etichetta(100, 100, 200, 130);
    st.VistaStrumento = 1;
    EXPECT_EQ(Prendi(70, 150, 110), (OggettoSelezionato{700, 1}));
    EXPECT_EQ(Prendi(70, 250, 110), (OggettoSelezionato{0, 0}));
    p.EtichetteBarrePref[1][1].EtichettaMostrata[1] = false;
    EXPECT_EQ(Prendi(70, 150, 110), (OggettoSelezionato{0, 0}));
    // The window selection skips it too.
    Finestra(71, true, 0, 0, 300, 300);
    EXPECT_EQ(st.Selezione.N(), 0);
    p.EtichetteBarrePref[1][1].EtichettaMostrata[1] = true;
    Finestra(71, false, 0, 0, 300, 300);
    EXPECT_EQ(st.Selezione.N(), 1);
}

TEST_F(Picking, WindowSelectionCountsOnlyThePartsBehindThePlane) {
    ProgettoKOLV& p = programma->progetto;
    p.NCaviB = 1;
    TracciatoCavo& t = p.TracciatoCavoB[1];
    // From x = 0 in front of the plane (y = -10) to x = 400 behind it (y = 10):
    // the part behind runs from x = 200 (cut by interpolation) to 400.
    t.N = 2;
    t.Points[1] = {0, -10, 0};
    t.Points[2] = {400, 10, 40};
    const std::vector<TrattoVisibile> tratti = TrattiDietroPiano(t, 0);
    ASSERT_EQ(tratti.size(), 1u);
    EXPECT_DOUBLE_EQ(tratti[0].x1, 200);
    EXPECT_DOUBLE_EQ(tratti[0].z1, 20);
    cavi.B.assign(2, Riquadro(0, -10, 400, 50));
    Finestra(21, false, 190, 10, 410, 50);
    EXPECT_EQ(st.Selezione.N(), 1);
    EXPECT_GT(Disegnate("V1"), 0u);
    st.Selezione = {};
    Finestra(21, false, 250, 10, 410, 50);
    EXPECT_EQ(st.Selezione.N(), 0);
    Finestra(21, true, 250, 10, 410, 50);
    EXPECT_EQ(st.Selezione.N(), 1);
    // Crossing only the part in front selects nothing.
    st.Selezione = {};
    Finestra(21, true, 0, -5, 150, 18);
    EXPECT_EQ(st.Selezione.N(), 0);
    // No tendon of set B in a first-phase situation.
    Finestra(21, true, 250, 10, 410, 50, 4);
    EXPECT_EQ(st.Selezione.N(), 0);
}

TEST_F(Picking, AFullSelectionRefusesAndNothingIsHighlighted) {
    for (int i = 1; i <= OggettiSelezionati::Massimo; ++i) CommutaSelezione(st.Selezione, 4, 100 + i);
    s.AggiungiCavo(1, 0, 20, 4, 1, 8);
    PoniInLista(s.SagomaCavo, 1, TipoTrefolo{});
    programma->progetto.NCaviB = 1;
    const std::size_t prima = Disegnate("V2");
    Finestra(31, false, -10, 10, 10, 30);
    EXPECT_EQ(st.Selezione.N(), OggettiSelezionati::Massimo);
    EXPECT_EQ(Disegnate("V2"), prima);
    st.Selezione = {};
    Finestra(31, false, -10, 10, 10, 30);
    EXPECT_EQ(st.Selezione.N(), 1);
    EXPECT_GT(Disegnate("V2"), prima);
}

}  // namespace
}  // namespace kolv
