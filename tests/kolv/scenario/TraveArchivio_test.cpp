// A user designs a real girder from the suite's own precast archive, through
// the program's menus, tool buttons, dialogs, clicks and typing: the I girder
// 120 cm deep picked from the section editor's C.A.P. tab and generated with
// its solid end blocks and flares (2450 long, end blocks 100, flares 50), a
// 200 x 20 slab with ten bars of 12 mm, strands on the girder's hole template
// with two of them sheathed at the ends, supports at 25 and 2425, and one
// tendon of seven strands on a parabola from the path generator. F3 must give
// the results window and the report without a single message.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/gui/GeneralProcGriglia.h"
#include "kolv/app/ApplicazioneKOLV.h"
#include "kolv/dialogs/Appoggi.h"
#include "kolv/dialogs/ArmLong.h"
#include "kolv/dialogs/GeomPref.h"
#include "kolv/dialogs/Parabola2.h"
#include "kolv/dialogs/Postesi2.h"
#include "kolv/dialogs/Pretesi.h"
#include "kolv/dialogs/SollComb.h"
#include "kolv/dialogs/TravePrefKOLV.h"
#include "kolv/dialogs/XSoll.h"
#include "kolv/engine/ModelliFase.h"
#include "kolv/engine/RisultatiVerifiche.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/results/gui/OutputKOLV.h"
#include "kolv/views/VistaTrasversale.h"
#include "scenario_helpers.h"
#include "tests/kolv/gui/inquadratura.h"

namespace kolv::scenario_archivio {
namespace {

using test::AllaProssimaModale;
using test::Clicca;
using test::CliccaCella;
using test::Digita;
using test::Foto;
using test::Scrivi;

constexpr double L = 2450, Appoggio = 25;
constexpr int NPunti = 11;   // sample sections every 245 cm
constexpr double Q = 100;    // service load 10 kN/m in N/cm

class TraveDaArchivio : public test::ProgrammaInScena {
protected:
    /// Whether the cross-section view, drawn again now, shows the corners of
    /// the model's section extents inside its pane and clear of the boxes it
    /// writes over the drawing.
    void SezioneIntera(const char* quando) {
        SCOPED_TRACE(quando);
        const auto disegna = finestra->DisegnaVistaInput;
        std::vector<BoxPixel> riquadri;
        std::vector<suite::PointD> angoli;
        finestra->DisegnaVistaInput = [&](int v, suite::GrafB& g) {
            disegna(v, g);
            if (v != 2) return;
            finestra->ConContestoViste({}, [&](ContestoVisteInput& c) { riquadri = RiquadriVistaTrasversale(g, c); });
            const auto& e = P().EstensioniModello;
            for (double y : {e[EstMinY], e[EstMaxY]})
                for (double z : {e[EstMinZ], e[EstMaxZ]}) angoli.push_back(g.Grafica().MondoAPixel(y, z));
        };
        finestra->PaintBox2->invalidate();
        finestra->PaintBox2->repaint();
        finestra->DisegnaVistaInput = disegna;
        ASSERT_EQ(angoli.size(), 4u);
        ASSERT_EQ(riquadri.size(), 2u);
        const double w = finestra->PaintBox2->width(), h = finestra->PaintBox2->height();
        for (const suite::PointD& a : angoli) {
            EXPECT_TRUE(a.x >= 0 && a.x < w && a.y >= 0 && a.y < h) << a.x << ", " << a.y << " in " << w << " x " << h;
            for (const BoxPixel& b : riquadri)
                EXPECT_FALSE(a.x > b.Sinistra && a.x < b.Destra && a.y > b.Alto && a.y < b.Basso)
                    << a.x << ", " << a.y << " under the box " << b.Sinistra << ".." << b.Destra << " x " << b.Alto
                    << ".." << b.Basso;
        }
    }

    ProgettoKOLV& P() { return Programma().progetto; }
};

TEST_F(TraveDaArchivio, GirderFromTheArchiveWithSlabStrandsAndTendonToTheReport) {
    Menu("Nuovo1");

    // ---- 1. The girder: a new beam, "Genera prefabbricato", the I of the
    // archive picked on the editor's C.A.P. tab, the three lengths.
    GeneraDaArchivio("I h=120", L, 100, 50, [](sections::TfrmZurivov& z) { Scrivi(*z.Edit5, "0"); }, "a0");
    ASSERT_EQ(P().NPref, 1);
    ASSERT_EQ(P().NTrattiPref[1], 3);
    EXPECT_EQ(P().XTrattoPref[1][2], (SegmentRange{150, L - 150}));
    EXPECT_EQ(P().NVerticiPref[1], 12);
    ASSERT_GE(P().MascheraTrefoliPref[1].NLivelliMaschera, 4);

    // ---- 2. The slab, 200 x 20 on top of the girder over its whole length.
    NuovaSoletta(120, L, "200", "20");
    ASSERT_EQ(P().NGetti, 1);
    // The cross-section view framed the girder alone; it now frames the slab
    // too, clear of its title and properties boxes, also when the window is
    // brought to its first size (the pane then narrower than the boxes side
    // by side) and zoomed to extents there; enlarged again, the section fills
    // the view again.
    ASSERT_EQ(P().EstensioniModello[EstMinY], -100);
    ASSERT_EQ(P().EstensioniModello[EstMaxZ], 140);
    SezioneIntera("after the slab");
    const QSize grande = finestra->size();
    finestra->resize(580, 420);
    QCoreApplication::processEvents();
    SezioneIntera("first size");
    QTest::mouseClick(finestra->PaintBox2, Qt::LeftButton, {}, QPoint(finestra->PaintBox2->width() - 3,
                                                                       finestra->PaintBox2->height() - 3));
    ASSERT_EQ(Programma().stato.VistaAttiva, 2);
    Pulsante(2, 1);
    SezioneIntera("first size, zoomed to extents");
    Foto(*finestra, "a04-prima-dimensione");
    finestra->resize(grande);
    QCoreApplication::processEvents();
    SezioneIntera("enlarged again");
    EXPECT_TRUE(test::Inquadra(finestra->StatoViste.Finestra[2], -100, 100, 0, 140));
    double zMin = 1e30, area = 0;
    for (int i = 1; i <= P().NVerticiGetto[1]; ++i) {
        const int j = i < P().NVerticiGetto[1] ? i + 1 : 1;
        const PointYZ& a = P().VerticiGetto[1][1][i];
        const PointYZ& b = P().VerticiGetto[1][1][j];
        zMin = std::min(zMin, a.Z + P().OrigineAssiGetto[1].Z);
        area += (b.Y * a.Z - a.Y * b.Z) / 2;
    }
    EXPECT_DOUBLE_EQ(zMin, 120) << "the slab sits on the girder";
    EXPECT_NEAR(area, 200 * 20, 1e-9);

    // ---- 3. Supports at 25 and 2425.
    AllaProssimaModale([&](QWidget& w) {
        auto& a = dynamic_cast<TfrmAppoggi&>(w);
        Clicca(*a.Button3);
        a.StringGrid1->SetCurrent(1, 2);
        Clicca(*a.Button3);
        Digita(*a.StringGrid1, 2, 1, QString::number(Appoggio));
        Digita(*a.StringGrid1, 2, 2, QString::number(L - Appoggio));
        Clicca(*a.Button1);
    });
    Pulsante(3, 4);
    ASSERT_EQ(P().NAppoggi, 2);

    // ---- 4. Strands on the template: every hole of the three lowest levels
    // and the two outer holes of the top one; two strands of the lowest level
    // sheathed 150 at both ends.
    const MascheraTrefoli& m = P().MascheraTrefoliPref[1];
    const int livelli = m.NLivelliMaschera;
    AllaProssimaModale([&](QWidget& w) {
        auto& t = dynamic_cast<TfrmPretesi&>(w);
        Clicca(*t.Button3);
        // The template is drilled for 1/2" strands; the user takes 0.6".
        test::Scegli(*t.ComboBox1, "6/10\"");
        if (!t.CheckBox1->isChecked()) Clicca(*t.CheckBox1);
        suite::StringGrid& g = *t.StringGrid1;
        ASSERT_EQ(g.RowCount(), livelli + 1);
        // The highest level on the first row.
        Digita(g, 3, 1, "2");
        for (int k = 1; k <= 3; ++k) Digita(g, 3, livelli + 1 - k, QString::number(m.NForiLivello[k]));
        Digita(g, 4, livelli, "2");
        Digita(g, 5, livelli, "150");
        Foto(w, "a05-trefoli");
        Clicca(*t.Button1);
    });
    Menu("Cavipretesi1");
    ASSERT_EQ(P().NGruppiTrefoli[1], 1);
    EXPECT_EQ(P().LivelliTrefoli[1].Gruppi[1][1].Sheathed, 2);
    EXPECT_EQ(P().LivelliTrefoli[1].Gruppi[1][livelli].Strands, 2);
    EXPECT_TRUE(P().GuaineSimmetriche[1]);

    // ---- 5. Ten bars of 12 mm in the slab from end to end.
    AllaProssimaModale([&](QWidget& w) {
        auto& d = dynamic_cast<TfrmArmLongSoletta&>(w);
        Clicca(*d.Button3);
        suite::StringGrid& g = *d.StringGrid1;
        Digita(g, 2, 1, "10");
        Digita(g, 3, 1, "12");
        Digita(g, 5, 1, QString::number(-Appoggio));
        Digita(g, 7, 1, QString::number(Appoggio));
        Digita(g, 9, 1, "130");
        Clicca(*d.Button1);
    });
    Menu("Longitudinale2");
    ASSERT_EQ(P().NBarreLongGetto, 1);
    EXPECT_EQ(P().BarraLongGetto[1].Count, 10);

    // ---- 6. The tendon: seven strands, its path from the generator, a
    // parabola from mid-depth at the ends down to 12 at mid-span, a point
    // every 50.
    NuovoCavo(
        "Cavipostesiprefabbricati1",
        [](TfrmPostesi2& f) { test::RigaCavo(f, "7", "130000", "6"); },
        [](TfrmParabola2& gen) {
            suite::StringGrid& s = *gen.StringGrid1;
            Digita(s, 2, 1, "0");
            Digita(s, 3, 1, "60");
            Digita(s, 4, 1, "0");
            Digita(s, 7, 1, "12");
            Digita(s, 8, 1, "50");
            Digita(s, 9, 1, "0");
            Digita(s, 10, 1, "60");
            Digita(s, 11, 1, "0");
        },
        "a06");
    ASSERT_EQ(P().NCaviA[1], 1);
    EXPECT_EQ(P().CavoA[1][1].Strands, 7);
    EXPECT_EQ(P().CavoA[1][1].InitialStress, 130000);
    const TracciatoCavo& c = P().CavoA[1][1].Path;
    ASSERT_EQ(c.N, 50);
    EXPECT_DOUBLE_EQ(c.Points[1].Z, 60);
    EXPECT_NEAR(c.Points[25].Z, 12 + 48 * std::pow(25.0 / 1225, 2), 1e-9);  // x = 1200

    // ---- 7. Sample sections and the service load's internal forces as
    // combined actions over the span: ultimate (x 1.5) and rare.
    AllaProssimaModale([&](QWidget& w) {
        auto& x = dynamic_cast<TfrmXSoll&>(w);
        for (int k = 1; k <= NPunti; ++k) {
            x.StringGrid1->SetCurrent(1, k);
            Clicca(*x.Button3);
            Digita(*x.StringGrid1, 1, k, QString::number(L * (k - 1) / (NPunti - 1)));
        }
        Clicca(*x.Button1);
    });
    Pulsante(9, 1);
    ASSERT_EQ(P().NPuntiCampione, NPunti);
    const double luce = L - 2 * Appoggio;
    const auto dentro = [&](double x) { return std::clamp(x - Appoggio, 0.0, luce); };
    for (const auto& [voce, fattore] : {std::pair{"SLUPTSTR1", 1.5}, std::pair{"SLErare1", 1.0}}) {
        AllaProssimaModale([&, f = fattore](QWidget& w) {
            auto& c2 = dynamic_cast<TfrmSollComb&>(w);
            Clicca(*c2.Button3);
            Scrivi(*c2.Edit1, "q = 10 kN/m");
            if (c2.CheckBox1->isChecked()) Clicca(*c2.CheckBox1);
            for (int k = 1; k <= NPunti; ++k) {
                const double x = dentro(L * (k - 1) / (NPunti - 1));
                test::DigitaTabella(*c2.StringGrid1, k - 1, 2, QString::number(f * Q * x * (luce - x) / 2));
                test::DigitaTabella(*c2.StringGrid1, k - 1, 3, QString::number(f * Q * (luce / 2 - x)));
            }
            Clicca(*c2.Button1);
        });
        Menu(voce);
    }
    ASSERT_EQ(P().NCombinazioni, 2);

    // ---- 8. F3: the results window, and not one message.
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    Tasto(Qt::Key_F3);
    Foto(*finestra, "a20-calcolo");
    const std::vector<std::string> avvisi = Avvisi();
    for (const std::string& a : avvisi) ADD_FAILURE() << "message: " << a;
    ASSERT_NE(programma->Risultati(), nullptr);
    EXPECT_TRUE(programma->Risultati()->isVisible());
    Foto(*programma->Risultati(), "a21-risultati");
    const CalcoloKOLV* calcolo = programma->Risultati()->Calcolo;
    ASSERT_NE(calcolo, nullptr);
    const RisultatiVerifiche& r = calcolo->Verifiche;
    ASSERT_GE(r.NPuntiFase2, NPunti);
    for (int q = 1; q <= r.NPuntiFase2; ++q)
        for (int k = 1; k <= 16; ++k)
            for (double v : r.TensioniFase2[k][q]) ASSERT_TRUE(Convergente(v)) << "x = " << r.XPuntiFase2[q];

    // ---- 9. The report, extended, with a check section at mid-span: whole,
    // with no mark of a value that did not converge, and still no message.
    const std::string testo = Relazione(installazione.Cartella() / "GIRDER.RTF", L / 2);
    EXPECT_NE(testo.find("Verifica sezione X=1225.00"), std::string::npos);
    EXPECT_EQ(testo.find(std::string(SegnoNonConvergente)), std::string::npos);
    EXPECT_EQ(testo.find("Cramer"), std::string::npos);
    EXPECT_EQ(testo.find("non converge"), std::string::npos);
    EXPECT_EQ(Avvisi(), avvisi);
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();

    // Saved, for a look at the program with it while working on the scenario.
    SalvaPerVederlo("GIRDER");
}

}  // namespace
}  // namespace kolv::scenario_archivio
