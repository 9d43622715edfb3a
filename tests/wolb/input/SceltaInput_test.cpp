// Picking on the slab input drawing without a window: labels by their stored
// outlines in the label mode, generic distributed loads by their projected
// footprint in the load mode, and the window selection with and without shift.
#include <gtest/gtest.h>

#include <vector>

#include "tests/wolb/input/BancoInput.h"
#include "wolb/input/SceltaInput.h"

namespace wolb {
namespace {

/// The input drawing with zones, generic distributed loads and picking.
struct BancoScelta : test::BancoInput {
    using BancoInput::BancoInput;
    void Zona(int i) {
        p.NumZone = std::max(p.NumZone, i);
        p.Zone[i].NumVertici = 4;
    }
    VoceSelezionata Punto(InputMode modo, double x, double y) const {
        return OggettoNelPunto(p, piastra, viste, modo, x, y);
    }
};

bool StessaVoce(const VoceSelezionata& a, const VoceSelezionata& b) { return a.Tipo == b.Tipo && a.Numero == b.Numero; }

TEST(SceltaInput, OutlineBecomesAOneBasedPolygon) {
    Sagoma s;
    s.NumPunti = 3;
    s.X = {1, 2, 3};
    s.Y = {4, 5, 6};
    const OneBasedPolygon q = OutlinePolygon(s);
    ASSERT_EQ(q.n, 3);
    EXPECT_EQ(q.x, (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(q.y, (std::vector<double>{0, 4, 5, 6}));
    // A count beyond the outline's capacity reads no further than it.
    s.NumPunti = 40;
    EXPECT_EQ(OutlinePolygon(s).n, static_cast<int>(s.X.size()));
}

TEST(SceltaInput, LabelsAndOutlinesOfEachKind) {
    BancoScelta b;
    ProgettoPiastra& p = b.p;
    EXPECT_EQ(LabelOf(p, SelEtichetteZone, 3), &p.EtichetteZone[3]);
    EXPECT_EQ(LabelOf(p, SelEtichetteCarichiZone, 12), &p.EtichetteCarichiZone[12]);
    EXPECT_EQ(LabelOf(p, SelEtichetteDistribuiti, 2), &p.EtichetteCarichiDistribuiti[2]);
    EXPECT_EQ(LabelOf(p, SelEtichetteConcentrati, 2), &p.EtichetteCarichiConcentrati[2]);
    EXPECT_EQ(LabelOf(p, SelEtichetteLineari, 2), &p.EtichetteCarichiLineari[2]);
    EXPECT_EQ(LabelOf(p, SelEtichetteZone, 0), nullptr);
    EXPECT_EQ(LabelOf(p, SelEtichetteZone, MaxZone + 1), nullptr);
    EXPECT_EQ(LabelOf(p, SelCarichiDistribuiti, 1), nullptr);

    const SagomeEtichette& s = b.piastra.Sagome;
    EXPECT_EQ(LabelOutline(s, SelEtichetteZone, 1), &s.Etichette[EtZone][1]);
    EXPECT_EQ(LabelOutline(s, SelEtichetteLineari, 4), &s.Etichette[EtCarichiLineari][4]);
    EXPECT_EQ(LabelOutline(s, SelEtichetteConcentrati, 4), &s.Etichette[EtCarichiConcentrati][4]);
    // The painter keeps the outlines of the first 10 zone loads only.
    EXPECT_NE(LabelOutline(s, SelEtichetteCarichiZone, 10), nullptr);
    EXPECT_EQ(LabelOutline(s, SelEtichetteCarichiZone, 11), nullptr);
}

TEST(SceltaInput, LabelIsPickableOnlyWhenItsObjectAndConditionShow) {
    struct Caso {
        const char* nome;
        void (*cambia)(ProgettoPiastra&);
        bool atteso;
    };
    const Caso casi[] = {
        {"as set up", [](ProgettoPiastra&) {}, true},
        {"label hidden", [](ProgettoPiastra& p) { p.EtichetteCarichiDistribuiti[1].Visibile = false; }, false},
        {"condition hidden", [](ProgettoPiastra& p) { p.CondizioniVisibili[0][2] = false; }, false},
        {"condition hidden in another view only", [](ProgettoPiastra& p) { p.CondizioniVisibili[1][2] = false; }, true},
        {"loads not shown", [](ProgettoPiastra& p) { p.OpzioniVistaInput[6] = false; }, false},
        {"no such load", [](ProgettoPiastra& p) { p.CarichiDistribuiti.Num = 0; }, false},
        {"condition out of range", [](ProgettoPiastra& p) { p.CarichiDistribuiti.Voci[1].Condizione = 0; }, false},
    };
    for (const Caso& c : casi) {
        BancoScelta b;
        b.Distribuito(1, 2, 5, 0, 0, 100);
        c.cambia(b.p);
        EXPECT_EQ(LabelCanBePicked(b.p, SelEtichetteDistribuiti, 1), c.atteso) << c.nome;
    }

    BancoScelta b;
    b.Zona(1);
    EXPECT_TRUE(LabelCanBePicked(b.p, SelEtichetteZone, 1));
    b.p.OpzioniVistaInput[5] = false;   // zone numbering off
    EXPECT_FALSE(LabelCanBePicked(b.p, SelEtichetteZone, 1));
    b.p.OpzioniVistaInput[5] = true;
    b.p.Zone[1].NumVertici = 0;
    EXPECT_FALSE(LabelCanBePicked(b.p, SelEtichetteZone, 1));
    EXPECT_FALSE(LabelCanBePicked(b.p, SelCarichiDistribuiti, 1));
}

TEST(SceltaInput, PointPicksTheFirstLabelInPickingOrder) {
    BancoScelta b;
    b.Zona(1);
    b.Distribuito(1, 1, 5, 0, 0, 100);
    // The zone label and the load label overlap on [40, 60] x [40, 60].
    b.Contorno(SelEtichetteZone, 1, 10, 10, 60, 60);
    b.Contorno(SelEtichetteDistribuiti, 1, 40, 40, 90, 90);

    EXPECT_TRUE(StessaVoce(b.Punto(InputMode::SelectLabels, 50, 50), {SelEtichetteZone, 1}));
    EXPECT_TRUE(StessaVoce(b.Punto(InputMode::SelectLabels, 80, 80), {SelEtichetteDistribuiti, 1}));
    EXPECT_TRUE(StessaVoce(b.Punto(InputMode::SelectLabels, 95, 95), {}));
    // A hidden zone label lets the one below it be picked.
    b.p.EtichetteZone[1].Visibile = false;
    EXPECT_TRUE(StessaVoce(b.Punto(InputMode::SelectLabels, 50, 50), {SelEtichetteDistribuiti, 1}));
    // Labels are picked in the label mode only, and only in slab input.
    EXPECT_TRUE(StessaVoce(b.Punto(InputMode::SelectLoads, 80, 80), {}));
    EXPECT_TRUE(StessaVoce(b.Punto(InputMode::Normal, 80, 80), {}));
    b.p.ParametriCreazione.InputDaPiastra = false;
    EXPECT_TRUE(StessaVoce(b.Punto(InputMode::SelectLabels, 80, 80), {}));
}

TEST(SceltaInput, OutlineOfFewerThanThreePointsIsNeverHit) {
    BancoScelta b;
    b.Zona(1);
    b.Contorno(SelEtichetteZone, 1, 10, 10, 60, 60);
    const_cast<Sagoma&>(*LabelOutline(b.piastra.Sagome, SelEtichetteZone, 1)).NumPunti = 2;
    EXPECT_TRUE(StessaVoce(b.Punto(InputMode::SelectLabels, 30, 30), {}));
}

TEST(SceltaInput, LoadIsPickedByItsFootprintAtTheHeightItIsDrawnAt) {
    BancoScelta b(AssonometriaX, AssonometriaZ);
    b.piastra.QuotaBaseCarichi = 190;
    b.piastra.ScalaPressioniCarichi = 2;
    b.Distribuito(1, 1, -5, 0, 0, 100);
    b.Distribuito(2, 2, 5, 200, 0, 100);
    // Drawn at |-5| * 2 + 190 = 200 above the slab.
    const OneBasedPolygon impronta = LoadFootprintOnScreen(b.p, b.piastra, b.viste, 1);
    ASSERT_EQ(impronta.n, 4);
    for (int k = 1; k <= 4; ++k) {
        const Punto2 v = b.p.CarichiDistribuiti.Voci[1].Vertici[k];
        const suite::PointD atteso = b.viste.ProiettaSchermo(v.X, v.Y, 200);
        EXPECT_DOUBLE_EQ(impronta.x[k], atteso.x) << k;
        EXPECT_DOUBLE_EQ(impronta.y[k], atteso.y) << k;
    }

    const suite::PointD centro1 = b.viste.ProiettaSchermo(50, 50, 200);
    const suite::PointD centro2 = b.viste.ProiettaSchermo(250, 50, 200);
    const suite::PointD fuori = b.viste.ProiettaSchermo(150, 50, 200);
    // In this view the height moves the footprint on the screen by more than
    // its size: the slab-level outline misses where the drawn load is hit.
    const suite::PointD piede1 = b.viste.ProiettaSchermo(50, 50, 0);
    EXPECT_TRUE(StessaVoce(b.Punto(InputMode::SelectLoads, piede1.x, piede1.y), {}));
    EXPECT_TRUE(StessaVoce(b.Punto(InputMode::SelectLoads, centro1.x, centro1.y), {SelCarichiDistribuiti, 1}));
    EXPECT_TRUE(StessaVoce(b.Punto(InputMode::SelectLoads, centro2.x, centro2.y), {SelCarichiDistribuiti, 2}));
    EXPECT_TRUE(StessaVoce(b.Punto(InputMode::SelectLoads, fuori.x, fuori.y), {}));
    EXPECT_TRUE(StessaVoce(b.Punto(InputMode::SelectLabels, centro1.x, centro1.y), {}));
    // A load whose condition is hidden, or all loads when loads are not shown.
    b.p.CondizioniVisibili[0][2] = false;
    EXPECT_TRUE(StessaVoce(b.Punto(InputMode::SelectLoads, centro2.x, centro2.y), {}));
    b.p.OpzioniVistaInput[6] = false;
    EXPECT_TRUE(StessaVoce(b.Punto(InputMode::SelectLoads, centro1.x, centro1.y), {}));
}

TEST(SceltaInput, WindowTakesWhatLiesInsideOrWithShiftWhatItMeets) {
    BancoScelta b;
    b.Zona(1);
    b.Zona(2);
    b.Contorno(SelEtichetteZone, 1, 10, 10, 30, 30);
    b.Contorno(SelEtichetteZone, 2, 50, 10, 70, 30);
    const auto seleziona = [&](bool shift, double x1, double y1, double x2, double y2) {
        return SelezionaNellaFinestra(b.modi, b.p, b.piastra, b.viste, InputMode::SelectLabels, shift, x1, y1, x2, y2);
    };

    // Corners in any order; the window [0, 60] x [0, 40] holds label 1 and cuts label 2.
    std::vector<VoceSelezionata> presi = seleziona(false, 60, 40, 0, 0);
    ASSERT_EQ(presi.size(), 1u);
    EXPECT_TRUE(StessaVoce(presi[0], {SelEtichetteZone, 1}));
    EXPECT_EQ(b.modi.NumSelezionati, 1);

    presi = seleziona(true, 0, 0, 60, 40);
    ASSERT_EQ(presi.size(), 2u);
    EXPECT_TRUE(StessaVoce(presi[0], {SelEtichetteZone, 1}));
    EXPECT_TRUE(StessaVoce(presi[1], {SelEtichetteZone, 2}));
    // Taken again, label 1 leaves the list; label 2 joins it.
    ASSERT_EQ(b.modi.NumSelezionati, 1);
    EXPECT_TRUE(StessaVoce(b.modi.Selezionati[1], {SelEtichetteZone, 2}));

    EXPECT_TRUE(seleziona(true, 100, 100, 200, 200).empty());
    EXPECT_EQ(b.modi.NumSelezionati, 1);
}

TEST(SceltaInput, WindowInTheLoadModeTakesLoadFootprints) {
    BancoScelta b;
    b.Distribuito(1, 1, 5, 0, 0, 100);
    b.Distribuito(2, 1, 5, 200, 0, 100);
    const suite::PointD a = b.viste.ProiettaSchermo(-10, -10, 0);
    const suite::PointD c = b.viste.ProiettaSchermo(110, 110, 0);
    const std::vector<VoceSelezionata> presi =
        SelezionaNellaFinestra(b.modi, b.p, b.piastra, b.viste, InputMode::SelectLoads, false, a.x, a.y, c.x, c.y);
    ASSERT_EQ(presi.size(), 1u);
    EXPECT_TRUE(StessaVoce(presi[0], {SelCarichiDistribuiti, 1}));
    EXPECT_EQ(b.modi.Selezionati[1].Tipo, SelCarichiDistribuiti);
}

}  // namespace
}  // namespace wolb
