// The result text of the service checks, line by line on a recording canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../foundation/Supporto.h"
#include "dorvan/core/DatiVerifica.h"
#include "dorvan/core/PreferenzeDORVAN.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/output/TestoRisultati.h"
#include "foundation/GrafA.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"

namespace dorvan {
namespace {

constexpr suite::Colore RossoTesto = 0x0000FF;

class TestoRisultatiTest : public ::testing::Test {
protected:
    void SetUp() override {
        g.ImpostaCanvas(tela);
        g.AbilitaDisegno(1);
        auto& imp = suite::Impostazioni();
        imp.NomiUnita[suite::Lunghezza] = "cm";
        imp.NomiUnita[suite::Forza] = "kN";
        imp.FattoriUnita[suite::Lunghezza] = 1;
        p.Font[11].Colore = 0x008000;
        p.DecimaliLunghezze = 2;
        p.DecimaliForze = 1;
        v.TitoloVerifica = "Trave 1";
        v.NVerticiSez1 = 4;
        v.NCombRare = 1;
        v.NCombFrequenti = 1;
        v.CombRare[1].Nome = "Rara 1";
        v.CombFrequenti[1].Nome = "Freq 1";
        v.ParametriGenerali.WkFrequenti = 0.02;
        v.ProceduraSLE = 1;
        v.AbilitaFessurazione = true;
        auto& s = r.TensioniSLE;
        s.NPuntiAsse.assign(3, 0);
        s.TensioniVertici1.assign(3, std::vector<double>(5, 0.0));
        r.Fessurazione.Wk.assign(3, 0);
        r.Fessurazione.MessaggioFessurazione.assign(3, "");
    }
    void TearDown() override { suite::test::AzzeraImpostazioni(); }
    std::vector<const suite::DrawOp*> Righe() {
        tela.clear();
        ScriviTestoRisultati(g, v, p, r);
        std::vector<const suite::DrawOp*> t;
        for (const suite::DrawOp& op : tela.operations())
            if (op.kind == suite::DrawOp::Text) t.push_back(&op);
        return t;
    }
    std::vector<std::string> Testi() {
        std::vector<std::string> t;
        for (const suite::DrawOp* op : Righe()) t.push_back(op->text);
        return t;
    }
    suite::RecordingCanvas tela;
    suite::GrafA g;
    DatiVerifica v;
    PreferenzeDORVAN p;
    RisultatiDORVAN r;
};

TEST_F(TestoRisultatiTest, SectionPropertiesOfEntryZero) {
    auto& s = r.TensioniSLE;
    s.AreaSezione = 1800;
    s.XGSezione = 15;
    s.YGSezione = 30;
    s.JxSezione = 540000;
    s.JySezione = 135000;
    const std::vector<std::string> attese{"Trave 1",      "Unità di misura: [L]=cm  [F]=kN",
                                          "Sezione:",     "Area= 1800.00",
                                          "X baricentro= 15.00", "Y baricentro= 30.00",
                                          "J xx= 540000.00", "J yy= 135000.00"};
    const auto righe = Righe();
    ASSERT_EQ(righe.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i) EXPECT_EQ(righe[i]->text, attese[i]);
    EXPECT_EQ(righe[0]->font.style & suite::FontBold, suite::FontBold);
    EXPECT_EQ(righe[1]->font.style & suite::FontBold, 0);
    EXPECT_EQ(righe[1]->font.color, 0x008000u);
    // One text height per line, one more for the blank line before "Sezione:".
    const int h = righe[1]->points[0].y - righe[0]->points[0].y;
    EXPECT_GT(h, 0);
    EXPECT_EQ(righe[2]->points[0].y - righe[1]->points[0].y, 2 * h);
    // With bars the reinforced section follows.
    v.NArmatureA = 2;
    s.AreaOmogenea = 1890;
    const auto t = Testi();
    ASSERT_EQ(t.size(), attese.size() + 6);
    EXPECT_EQ(t[8], "Sezione di c.a.:");
    EXPECT_EQ(t[9], "Area= 1890.00");
}

TEST_F(TestoRisultatiTest, CombinationActionsAndStateLine) {
    v.OpzioniVista.CombinazioneSLEScelta = 1;
    // No actions: description and state line only; stress 0 at the last vertex -> no state line.
    r.TensioniSLE.TensioniVertici1[1][4] = -3;
    EXPECT_EQ(Testi(), (std::vector<std::string>{"Trave 1", "Unità di misura: [L]=cm  [F]=kN", "Rara 1",
                                                 "Sezione tutta compressa"}));
    r.TensioniSLE.TensioniVertici1[1][4] = 2;
    EXPECT_EQ(Testi().back(), "Sezione tutta tesa");
    r.TensioniSLE.TensioniVertici1[1][4] = 0;
    EXPECT_EQ(Testi().back(), "Rara 1");
    // Actions: N with its point, then the moments.
    v.CombRare[1].N = -1500;
    v.CombRare[1].Y = 5;
    v.CombRare[1].Mx = 120;
    const auto t = Testi();
    EXPECT_EQ(std::vector<std::string>(t.begin() + 3, t.end()),
              (std::vector<std::string>{"N= -1500.0", "dx= 0.00", "dy= 5.00", "M x-x= 120.0"}));
}

TEST_F(TestoRisultatiTest, CrackedSectionWithItsNeutralAxis) {
    v.OpzioniVista.CombinazioneSLEScelta = 1;
    v.CombRare[1].Mx = 50;
    auto& s = r.TensioniSLE;
    s.NPuntiAsse[1] = 2;
    s.PuntiAsse.assign(3, {0, 2, 3});
    s.PoligonoX.assign(3, {0, 0, 0, 30});
    s.PoligonoY.assign(3, {0, 0, 40, 40});
    s.JAsseNeutro.assign(3, 1000);
    s.SAsseNeutro.assign(3, 20);
    s.BAsseNeutro.assign(3, 30);
    const auto righe = Righe();
    std::vector<std::string> t;
    for (const auto* op : righe) t.push_back(op->text);
    EXPECT_EQ(std::vector<std::string>(t.begin() + 4, t.end()),
              (std::vector<std::string>{"Sezione parzializzata", "asse neutro: da x=0.00 y=40.00", "a x=30.00 y=40.00",
                                        "J n-n= 1000.00", "S n-n= 20.00", "b n-n= 30.00"}));
    // The second end is indented by the width of "asse neutro: ".
    EXPECT_EQ(righe[6]->points[0].x - righe[5]->points[0].x, tela.textExtent("asse neutro: ").width);
    v.MaterialeSez1.ReagenteTrazione = true;
    const auto u = Testi();
    EXPECT_EQ(u[4], "Sezione reagente a trazione");
    EXPECT_EQ(u[7], "S n-n= 20.00");  // no J for a concrete that reacts in tension
    // In metres a 0.20 m web: J = 0.20 x 0.10^3 / 3 = 6.6667E-5 and S = 0.20 x
    // 0.10^2 / 2 = 1E-3 would read 0.00 at two decimals; each takes the shortest
    // form within half a percent (6.7E-5 is 0.5 % off), b = 0.20 stays.
    v.MaterialeSez1.ReagenteTrazione = false;
    s.JAsseNeutro.assign(3, 0.2 * 0.001 / 3);
    s.SAsseNeutro.assign(3, 0.2 * 0.01 / 2);
    s.BAsseNeutro.assign(3, 0.2);
    const auto m = Testi();
    EXPECT_EQ(std::vector<std::string>(m.begin() + 7, m.begin() + 10),
              (std::vector<std::string>{"J n-n= 6.7E-5", "S n-n= 1E-3", "b n-n= 0.20"}));
    // An axis index outside the stored polygon draws zeros, never crashes.
    s.PuntiAsse[1] = {0, 7, 99};
    EXPECT_EQ(Testi()[5], "asse neutro: da x=0.00 y=0.00");
}

TEST_F(TestoRisultatiTest, CrackWidthAgainstTheLimit) {
    v.OpzioniVista.CombinazioneSLEScelta = 2;  // the frequent combination
    r.TensioniSLE.TensioniVertici1[2][4] = 0;
    struct Caso { double wk; const char* testo; bool rosso; };
    const Caso casi[] = {{0.0137, "Wd=0.1370 ( < 0.2000 [mm] )", false},
                         {0.02, "Wd=0.2000 ( < 0.2000 [mm] )", false},
                         {0.025, "Wd=0.2500 ( > 0.2000 [mm] )", true}};
    for (const Caso& c : casi) {
        r.Fessurazione.Wk[2] = c.wk;
        const auto righe = Righe();
        ASSERT_GE(righe.size(), 2u);
        EXPECT_EQ(righe[righe.size() - 2]->text, "Ampiezza fessure:");
        EXPECT_EQ(righe.back()->text, c.testo);
        EXPECT_EQ(righe.back()->font.color, c.rosso ? RossoTesto : 0x008000u) << c.wk;
    }
    // The same check in metres.
    suite::Impostazioni().FattoriUnita[suite::Lunghezza] = 0.01;
    v.ParametriGenerali.WkFrequenti = 0.0002;
    r.Fessurazione.Wk[2] = 0.000137;
    EXPECT_EQ(Testi().back(), "Wd=0.1370 ( < 0.2000 [mm] )");
    // A failed calculation shows its message in red.
    r.Fessurazione.MessaggioFessurazione[2] = "armature assenti";
    const auto righe = Righe();
    EXPECT_EQ(righe.back()->text, "(armature assenti)");
    EXPECT_EQ(righe.back()->font.color, RossoTesto);
    // A rare combination (limit 0) and disabled crack checks have no block.
    v.OpzioniVista.CombinazioneSLEScelta = 1;
    EXPECT_EQ(Testi().back(), "Rara 1");
    v.OpzioniVista.CombinazioneSLEScelta = 2;
    v.AbilitaFessurazione = false;
    EXPECT_EQ(Testi().back(), "Freq 1");
}

}  // namespace
}  // namespace dorvan
