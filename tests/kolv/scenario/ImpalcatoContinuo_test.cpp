// A user designs a two-span deck in metres and kilonewtons from the first step:
// two "I h=100" girders of the suite's precast archive, generated with their
// solid end blocks and flares (19.95 long, end blocks 0.8, flares 0.5), butting
// over the middle support and made continuous by the slab cast, a 2.40 x 0.18
// slab with 16 bars of 16 mm on top over the middle support and 12 of 12 mm at
// the bottom, 25 strands of 1/2" per girder (two sheathed), and one
// second-phase tendon high over the joint and low at mid-spans. F3 and the
// report must give what the test works out by hand, the joint must be the
// first girder's end with the slab and the steel in them, and without the
// tendon, whose friction makes the deck lopsided, every result must read the
// same on both sides of the joint.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "foundation/gui/GeneralProcGriglia.h"
#include "kolv/app/ApplicazioneKOLV.h"
#include "kolv/dialogs/ArmLong.h"
#include "kolv/dialogs/ArmLongTraveApp.h"
#include "kolv/dialogs/DatiGenKOLV.h"
#include "kolv/dialogs/GeomFase1.h"
#include "kolv/dialogs/GeomPref.h"
#include "kolv/dialogs/Parabola2.h"
#include "kolv/dialogs/Postesi2.h"
#include "kolv/dialogs/Pretesi.h"
#include "kolv/dialogs/SollComb.h"
#include "kolv/dialogs/TravePrefKOLV.h"
#include "kolv/dialogs/XSoll.h"
#include "kolv/engine/Inviluppi.h"
#include "kolv/engine/KOLVCalcolo.h"
#include "kolv/engine/ModelliFase.h"
#include "kolv/engine/RisultatiVerifiche.h"
#include "kolv/engine/ValoreInAscissa.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/results/gui/OutputKOLV.h"
#include "scenario_helpers.h"

namespace kolv::scenario_impalcato {
namespace {

namespace fs = std::filesystem;
using test::AllaProssimaModale;
using test::Clicca;
using test::CliccaCella;
using test::Digita;
using test::Foto;
using test::Scrivi;

constexpr double Trave = 19.95;           // each girder, and the joint's abscissa
constexpr double Appoggio = 0.25;         // end supports, and the girders' own supports, from the ends
constexpr double Luce = Trave - Appoggio;  // each span of the continuous deck
constexpr double Q = 20;                  // service load after continuity [kN/m]
constexpr double ZCavo = 0.9;             // the tendon at the joint, below the slab (1.00..1.18)

/// The length factor of the units the program runs in.
double LengthFactor() { return suite::Impostazioni().FattoriUnita[suite::Lunghezza]; }

/// The sample points: the deck's ends and eleven points over each span, the
/// middle support twice for the shear's two sides.
std::vector<double> PuntiCampione() {
    std::vector<double> x{0};
    for (int j = 0; j <= 10; ++j) x.push_back(Appoggio + Luce * j / 10);
    for (int j = 0; j <= 10; ++j) x.push_back(Trave + Luce * j / 10);
    x.push_back(2 * Trave);
    return x;
}

/// Moment and shear of the two equal spans under q at sample point k (from
/// 0): 3qL/8 at the end supports, the points up to k = 11 in the first span.
double Momento(double x, double q) {
    const double s = x <= Trave ? x - Appoggio : 2 * Trave - Appoggio - x;
    if (s <= 0) return 0;
    return 3 * q * Luce * s / 8 - q * s * s / 2;
}
double Taglio(int k, double x, double q) {
    if (x <= Appoggio || x >= 2 * Trave - Appoggio) return 0;
    return k <= 11 ? 3 * q * Luce / 8 - q * (x - Appoggio) : -(3 * q * Luce / 8 - q * (2 * Trave - Appoggio - x));
}

class ImpalcatoContinuo : public test::ProgrammaInScena {
protected:
    ProgettoKOLV& P() { return Programma().progetto; }

    /// A girder generated from the archive's I h=100 in the geometry dialog.
    void GeneraTrave(TfrmGeomPref& g) {
        AllaProssimaModale([&](QWidget& d) {
            auto& piccolo = dynamic_cast<TfrmTravePrefKOLV&>(d);
            AllaProssimaModale([&](QWidget& e) { test::ScegliTipoArchivio(e, "I h=100"); }, &d);
            Clicca(*piccolo.Button3);
            Scrivi(*piccolo.Edit3, QString::number(Trave));
            Scrivi(*piccolo.Edit1, "0.8");
            Scrivi(*piccolo.Edit2, "0.5");
            Clicca(*piccolo.Button1);
        }, &g);
        Clicca(*g.Button10);
    }

    /// The whole deck, typed in, with or without its tendon.
    void Impalcato();
    /// F3: the results, with no message and every stress search converged.
    const RisultatiVerifiche& Calcola(const char* foto);
};

void ImpalcatoContinuo::Impalcato() {
    Menu("Nuovo1");

    // ---- 1. Metres and kilonewtons, before any data.
    AllaProssimaModale([&](QWidget& w) {
        auto* pagine = w.findChild<QTabWidget*>("PageControl1");
        ASSERT_NE(pagine, nullptr);
        for (const auto& [pagina, unita] : {std::pair{0, "[m]"}, std::pair{2, "[KN]"}}) {
            QTest::mouseClick(pagine->tabBar(), Qt::LeftButton, {}, pagine->tabBar()->tabRect(pagina).center());
            QRadioButton* scelta = nullptr;
            for (QRadioButton* r : pagine->widget(pagina)->findChildren<QRadioButton*>())
                if (r->text() == unita) scelta = r;
            ASSERT_NE(scelta, nullptr) << unita;
            Clicca(*scelta);
        }
        Clicca(*w.findChild<QPushButton*>("Button1"));
    });
    Menu("Unitdimisura1");
    ASSERT_EQ(suite::Impostazioni().NomiUnita[suite::Lunghezza], "m");

    // ---- 2. The forces of the change of supports, asked for in the
    // general data.
    AllaProssimaModale([&](QWidget& w) {
        auto& d = dynamic_cast<TfrmDatiGenKOLV&>(w);
        if (!d.CheckBox1->isChecked()) Clicca(*d.CheckBox1);
        Clicca(*d.Button1);
    });
    Menu("Datigenerali1");
    ASSERT_TRUE(P().SollecitazioniCambioAppoggi);

    // ---- 3. The two girders, the second from the joint on.
    AllaProssimaModale([&](QWidget& w) {
        auto& g = dynamic_cast<TfrmGeomPref&>(w);
        Clicca(*g.Button3);
        GeneraTrave(g);
        Clicca(*g.Button3);
        GeneraTrave(g);
        Scrivi(*g.Edit2, QString::number(Trave));
        Foto(w, "b01-travi");
        Clicca(*g.Button1);
    });
    Pulsante(3, 2);
    ASSERT_EQ(P().NPref, 2);
    for (int b = 1; b <= 2; ++b) {
        EXPECT_DOUBLE_EQ(P().LunghezzaPref[b], Trave);
        ASSERT_EQ(P().NTrattiPref[b], 3);
        EXPECT_NEAR(P().XTrattoPref[b][2].Start, 1.3, 1e-12);
    }
    EXPECT_DOUBLE_EQ(P().XInizioPref[2], Trave);
    ASSERT_NEAR(P().EstensioniModello[EstMaxZ], 1.0, 1e-12) << "the I h=100 is 1.00 m deep";

    // ---- 4. The slab, 2.40 x 0.18 on top of both girders.
    NuovaSoletta(1, 2 * Trave, "2.4", "0.18");
    ASSERT_EQ(P().NGetti, 1);
    ASSERT_NEAR(P().EstensioniModello[EstMaxZ], 1.18, 1e-12);

    // ---- 5. Final supports at the deck's ends and at the joint.
    NuoviAppoggi({Appoggio, Trave, 2 * Trave - Appoggio});
    ASSERT_EQ(P().NAppoggi, 3);

    // ---- 6. Each girder on its own supports 0.25 from its ends until the cast.
    AllaProssimaModale([&](QWidget& w) {
        auto& f = dynamic_cast<TfrmGeomFase1revB&>(w);
        QTabBar* schede = f.PageControl1->tabBar();
        const int pagina = f.PageControl1->indexOf(f.StringGrid[4]->parentWidget());
        ASSERT_GE(pagina, 0);
        QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(pagina).center());
        for (int r = 1; r <= 2; ++r)
            for (int c : {2, 3}) Digita(*f.StringGrid[4], c, r, QString::number(Appoggio));
        Foto(w, "b02-schemi");
        Clicca(*f.Button1);
    });
    Menu("Schemistatici1");
    for (int b = 1; b <= 2; ++b) {
        EXPECT_EQ(P().SchemaFase1[b].Lengths[1], Appoggio);
        EXPECT_EQ(P().SchemaFase1[b].Lengths[6], Appoggio);
    }

    // ---- 7. 25 strands of 1/2" per girder on its template from the bottom
    // up, two of the lowest level sheathed 1.5 at both ends.
    const MascheraTrefoli& m = P().MascheraTrefoliPref[1];
    const int livelli = m.NLivelliMaschera;
    AllaProssimaModale([&](QWidget& w) {
        auto& t = dynamic_cast<TfrmPretesi&>(w);
        for (int b = 1; b <= 2; ++b) {
            if (b == 2) QTest::keyClick(t.SpinEdit3, Qt::Key_Up);
            ASSERT_EQ(t.TraveCorrente, b);
            Clicca(*t.Button3);
            if (!t.CheckBox1->isChecked()) Clicca(*t.CheckBox1);
            int resto = 25;
            for (int k = 1; k <= livelli && resto > 0; ++k) {
                const int n = std::min(resto, m.NForiLivello[k]);
                Digita(*t.StringGrid1, 3, livelli + 1 - k, QString::number(n));
                resto -= n;
            }
            ASSERT_EQ(resto, 0) << "the template holds fewer than 25 strands";
            Digita(*t.StringGrid1, 4, livelli, "2");
            Digita(*t.StringGrid1, 5, livelli, "1.5");
        }
        Foto(w, "b03-trefoli");
        Clicca(*t.Button1);
    });
    Menu("Cavipretesi1");
    for (int b = 1; b <= 2; ++b) {
        ASSERT_EQ(P().NGruppiTrefoli[b], 1);
        int trefoli = 0;
        for (int k = 1; k <= livelli; ++k) trefoli += P().LivelliTrefoli[b].Gruppi[1][k].Strands;
        EXPECT_EQ(trefoli, 25);
        EXPECT_EQ(P().LivelliTrefoli[b].Gruppi[1][1].Sheathed, 2);
    }

    // ---- 8. The slab's bars: 16 of 16 mm on top, 5 m either side of the
    // middle support, and 12 of 12 mm at the bottom from end to end.
    AllaProssimaModale([&](QWidget& w) {
        auto& d = dynamic_cast<TfrmArmLongSoletta&>(w);
        suite::StringGrid& g = *d.StringGrid1;
        Clicca(*d.Button3);
        Digita(g, 2, 1, "16");
        Digita(g, 3, 1, "16");
        test::ScegliInCella(g, *d.ComboBox2, 4, 1, "asse 2");
        Digita(g, 5, 1, "-5");
        test::ScegliInCella(g, *d.ComboBox2, 6, 1, "asse 2");
        Digita(g, 7, 1, "5");
        Digita(g, 9, 1, "1.13");
        g.SetCurrent(1, 2);
        Clicca(*d.Button3);
        Digita(g, 2, 2, "12");
        Digita(g, 3, 2, "12");
        test::ScegliInCella(g, *d.ComboBox2, 4, 2, "asse 1");
        Digita(g, 5, 2, QString::number(-Appoggio));
        test::ScegliInCella(g, *d.ComboBox2, 6, 2, "asse 3");
        Digita(g, 7, 2, QString::number(Appoggio));
        Digita(g, 9, 2, "1.04");
        Foto(w, "b04-barre-soletta");
        Clicca(*d.Button1);
    });
    Menu("Longitudinale2");
    ASSERT_EQ(P().NBarreLongGetto, 2);
    EXPECT_EQ(P().BarraLongGetto[1].StartRef, 2);
    EXPECT_EQ(P().BarraLongGetto[1].EndRef, 2);

    // ---- 9. The girders' bottom bars at the supports: 0.4 long at z 0.05.
    AllaProssimaModale([&](QWidget& w) {
        auto& d = dynamic_cast<TfrmArmLongTraveApp&>(w);
        for (int b = 1; b <= 2; ++b) {
            QTabBar* schede = d.PageControl1->tabBar();
            QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(b - 1).center());
            Scrivi(*d.Pagine[b - 1].Lunghezza, "0.4");
            Scrivi(*d.Pagine[b - 1].Quota, "0.05");
        }
        Clicca(*d.Button1);
    });
    Menu("Longitallappoggio1");
    for (int b = 1; b <= 2; ++b) {
        EXPECT_EQ(P().BarreAppoggioPref[b].Length, 0.4);
        EXPECT_EQ(P().BarreAppoggioPref[b].Z, 0.05);
    }

    // ---- 10. The second-phase tendon: seven 0.6" strands, duct 6 cm, from
    // 0.6 at the deck's ends down to 0.15 in each span and up to 0.9 at the
    // joint, a point every 0.5.
    NuovoCavo(
        "Cavipostesi1",
        [&](TfrmPostesi2& f) {
            suite::StringGrid& g = *f.StringGrid1;
            Digita(g, 2, 1, "7");
            test::ScegliInCella(g, *f.ComboBox1, 3, 1, "6/10\"");
            Digita(g, 5, 1, QString::number(0.75 * P().AcciaioPrec[1].Fp1k, 'g', 12));
            Digita(g, 7, 1, "0.06");
            Digita(g, 9, 1, "0.01");
        },
        [](TfrmParabola2& gen) {
            test::InizioTracciato(gen, 0, 0.6);
            test::TrattoParabolico(gen, 1, 0.15, 0.5, Trave, ZCavo);
            test::TrattoParabolico(gen, 2, 0.15, 0.5, 2 * Trave, 0.6);
        },
        "b05");
    ASSERT_EQ(P().NCaviB, 1);
    EXPECT_EQ(P().CavoB[1].Strands, 7);
    EXPECT_EQ(P().CavoB[1].DuctDiameter, 0.06);
    EXPECT_NEAR(P().CavoB[1].Area, 1.39e-4, 0.01e-4) << "one 0.6\" strand in m2";
    const TracciatoCavo& tracciato = P().TracciatoCavoB[1];
    ASSERT_GE(tracciato.N, 3);
    EXPECT_DOUBLE_EQ(tracciato.Points[tracciato.N].X, 2 * Trave);
    const auto vertice = std::find_if(tracciato.Points.begin() + 1, tracciato.Points.begin() + tracciato.N + 1,
                                      [](const Point3& q) { return std::abs(q.X - Trave) < 1e-9; });
    ASSERT_NE(vertice, tracciato.Points.begin() + tracciato.N + 1) << "no path point at the joint";
    EXPECT_NEAR(vertice->Z, ZCavo, 1e-12);

    // ---- 11. Sample points and the actions after continuity, q over both
    // spans as combined internal forces: ultimate (x 1.5) and rare.
    const std::vector<double> punti = PuntiCampione();
    const int n = static_cast<int>(punti.size());
    AllaProssimaModale([&](QWidget& w) {
        auto& x = dynamic_cast<TfrmXSoll&>(w);
        for (int k = 1; k <= n; ++k) {
            x.StringGrid1->SetCurrent(1, k);
            Clicca(*x.Button3);
            Digita(*x.StringGrid1, 1, k, QString::number(punti[static_cast<std::size_t>(k - 1)], 'g', 12));
        }
        Clicca(*x.Button1);
    });
    Menu("Ascissepunticampione1");
    ASSERT_EQ(P().NPuntiCampione, n);
    for (const auto& [voce, fattore] : {std::pair{"SLUPTSTR1", 1.5}, std::pair{"SLErare1", 1.0}}) {
        AllaProssimaModale([&, f = fattore](QWidget& w) {
            auto& c = dynamic_cast<TfrmSollComb&>(w);
            Clicca(*c.Button3);
            Scrivi(*c.Edit1, "q = 20 kN/m");
            if (c.CheckBox1->isChecked()) Clicca(*c.CheckBox1);
            for (int k = 1; k <= n; ++k) {
                const double x = punti[static_cast<std::size_t>(k - 1)];
                test::DigitaTabella(*c.StringGrid1, k - 1, 2, QString::number(f * Momento(x, Q), 'g', 12));
                test::DigitaTabella(*c.StringGrid1, k - 1, 3, QString::number(f * Taglio(k - 1, x, Q), 'g', 12));
            }
            Clicca(*c.Button1);
        });
        Menu(voce);
    }
    ASSERT_EQ(P().NCombinazioni, 2);
}

const RisultatiVerifiche& ImpalcatoContinuo::Calcola(const char* foto) {
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    Tasto(Qt::Key_F3);
    Foto(*finestra, foto);
    for (const std::string& a : Avvisi()) ADD_FAILURE() << "message: " << a;
    EXPECT_NE(programma->Risultati(), nullptr);
    const CalcoloKOLV* calcolo = programma->Risultati()->Calcolo;
    EXPECT_NE(calcolo, nullptr);
    const RisultatiVerifiche& r = calcolo->Verifiche;
    for (int q = 1; q <= r.NPuntiFase2; ++q)
        for (int k = 1; k <= 16; ++k)
            for (double v : r.TensioniFase2[k][q]) EXPECT_TRUE(Convergente(v)) << "x = " << r.XPuntiFase2[q];
    return r;
}

/// The moment over the middle support of the two equal spans under a load P
/// at x (downward positive): a load in a span gives -P a (L^2 - a^2) / (4 L^2),
/// a from its outer support; one on an overhang, e beyond the end support,
/// the end moment -P e, of which a quarter comes back with opposite sign.
double MomentoGiunto(double P, double x) {
    const double fine = 2 * Trave - Appoggio;
    if (x < Appoggio || x > fine) return P * (x < Appoggio ? Appoggio - x : x - fine) / 4;
    if (x == Appoggio || x == Trave || x == fine) return 0;
    const double a = x < Trave ? x - Appoggio : fine - x;
    return -P * a * (Luce * Luce - a * a) / (4 * Luce * Luce);
}

/// The restraint change's moment over the middle support: the reactions of
/// condition c of a girder's solved first-phase model let go onto the deck.
double Rilascio(const TdatiGOLP& t, int c) {
    double m = 0;
    for (int n = 1; n <= t.NNodi; ++n)
        if (t.VincoloYNodo[n] == 1) m += MomentoGiunto(t.ReazYNodo[static_cast<std::size_t>(c)][static_cast<std::size_t>(n)], t.XNodo[n]);
    return m;
}

/// The second-phase section at x, 0 when none is stored there.
int Sezione(const RisultatiVerifiche& r, double x) {
    for (int q = 1; q <= r.NPuntiFase2; ++q)
        if (std::abs(r.XPuntiFase2[q] - x) <= 1e-9 * Trave) return q;
    return 0;
}

TEST_F(ImpalcatoContinuo, TwoArchiveGirdersMadeContinuousReadTheSameOnBothSidesOfTheJoint) {
    ASSERT_NO_FATAL_FAILURE(Impalcato());
    {
        const RisultatiVerifiche& r = Calcola("b20-calcolo");

        // The restraint change: each girder let go of the reactions of its
        // own supports, its weight's from the storage at its ends and the
        // slab's from the supports 0.25 inside them.
        const ModelliTelaioKOLV& modelli = Programma().modelli;
        double cambio = 0;
        for (int b = 1; b <= 2; ++b) {
            const double trave = Rilascio(modelli.ModelliFase1T0[b], 1), getto = Rilascio(modelli.ModelliGettoSoletta[b], 2);
            EXPECT_GT(trave, 0) << "the weight on the overhang of the end support";
            EXPECT_LT(getto, 0);
            cambio += trave + getto;
        }
        const int giunto = Sezione(r, Trave);
        ASSERT_GT(giunto, 0);
        // The hand formula takes the spans as uniform; the solid end blocks
        // and the flares, 1.3 of each 19.7, are stiffer and draw a little
        // more of the moment to the supports.
        const double cambioDeck = r.SollecitazioniFase2[17][giunto];
        EXPECT_NEAR(cambioDeck, cambio, 0.03 * std::abs(cambio));

        // The ultimate moment over the support: the actions after continuity
        // and the restraint change with its larger partial factor.
        bool trovato = false;
        double vmax = 0, vmin = 0;
        ValoreInAscissa(P(), r, QMomento, 6, 1, Trave, trovato, vmax, vmin);
        ASSERT_TRUE(trovato);
        const double gamma = std::max(P().CoeffCarichiFase1[0], P().CoeffCarichiFase1[1]);
        EXPECT_NEAR(vmin, 1.5 * -Q * Luce * Luce / 8 + gamma * cambioDeck, 1e-9 * Q * Luce * Luce);

        // The joint is girder 1's end: the girder under the slab, the slab's
        // bars and the tendon in the girder's top flange, its duct a hole at
        // the change of supports, all as just inside the girder.
        const auto area = [](const SezioneCorrente& c) {
            return CaratteristichePoligono(c.NVerticiSezione, c.FineContornoTrave, 1, c.YSezione, c.ZSezione).A;
        };
        for (int tipo : {6, 7}) {
            SezioneCorrente s, dentro;
            SezioneInAscissa(P(), tipo, Trave, s, LengthFactor());
            SezioneInAscissa(P(), tipo, Trave - 1e-6, dentro, LengthFactor());
            EXPECT_EQ(s.TraveCorrente, 1) << tipo;
            EXPECT_EQ(s.GettoCorrente, 1) << tipo;
            EXPECT_NEAR(area(s), area(dentro), 1e-9) << tipo;
            EXPECT_GT(area(s), 2.4 * 0.18 + 0.1) << tipo;
            ASSERT_EQ(s.NBarreSezione, dentro.NBarreSezione) << tipo;
            for (int k = 1; k <= s.NBarreSezione; ++k) {
                EXPECT_EQ(s.ZBarraSezione[k], dentro.ZBarraSezione[k]) << tipo;
                EXPECT_EQ(s.AreaBarraSezione[k], dentro.AreaBarraSezione[k]) << tipo;
            }
            ASSERT_EQ(s.NCaviSezione, 1) << tipo;
            EXPECT_NEAR(s.ZCavo[1], ZCavo, 1e-6);  // 1e-9 of the length inside the girder
        }
        // Inside the girders the duct is a hole in the top flange.
        SezioneCorrente dentro, prima;
        SezioneInAscissa(P(), 7, 19.9, dentro, LengthFactor());
        SezioneInAscissa(P(), 6, 19.9, prima, LengthFactor());
        EXPECT_NEAR(area(prima) - area(dentro), std::numbers::pi * 0.03 * 0.03, 1e-12);

        // The hogging resistance at the joint is the girder's end, as the
        // results store it, the query reads it and the report prints it.
        const double mrd = r.TaglioTorsioneFase2[2][giunto][2];
        const int accanto = Sezione(r, Trave - 1e-9 * Trave) ? Sezione(r, Trave - 1e-9 * Trave) : giunto - 1;
        EXPECT_LT(mrd, -1000) << "the slab alone resisted a few hundred kNm";
        EXPECT_NEAR(mrd, r.TaglioTorsioneFase2[2][accanto][2], 0.02 * std::abs(mrd)) << r.XPuntiFase2[accanto];
        EXPECT_LT(mrd, vmin) << "the support's ultimate moment is resisted";
        double inf = 0, sup = 0;
        TensioniSezione(P(), r, 0, 6, 0, inf, sup, false, Trave, 1);
        EXPECT_NEAR(inf, mrd, 1e-9 * std::abs(mrd));
        TensioniSezione(P(), r, 0, 6, 0, inf, sup, false, Trave + 0.02, 1);
        EXPECT_NEAR(inf, mrd, 0.02 * std::abs(mrd));
        // At the deck's ends the girders are there with the tendon anchored
        // in them. At either end the tendon's force acts (at the far end the
        // anchorage is not a load already passed), and the stored stresses
        // are the end section's, not zeros.
        for (double x : {0.0, 2 * Trave}) {
            SezioneCorrente s;
            SezioneInAscissa(P(), 6, x, s, LengthFactor());
            EXPECT_EQ(s.TraveCorrente, x == 0 ? 1 : 2) << x;
            EXPECT_EQ(s.NCaviSezione, 1) << x;
        }
        const int inizio = Sezione(r, 0), fine = Sezione(r, 2 * Trave);
        ASSERT_GT(inizio, 0);
        ASSERT_GT(fine, 0);
        for (int q : {inizio, fine}) {
            ASSERT_LT(r.SollecitazioniFase2[13][q], -100) << "the tendon's force at the anchorage " << r.XPuntiFase2[q];
            double massimo = 0;
            for (int c = 1; c <= 16; ++c)
                for (double v : r.TensioniFase2[c][q]) massimo = std::max(massimo, std::abs(v));
            EXPECT_GT(massimo, 100) << r.XPuntiFase2[q];
        }
        // Each end reads the tendon's force and moment of the section just
        // inside it (the deck's sections a tiny step from its ends).
        for (const auto& [q, dentro] : {std::pair{inizio, inizio + 1}, std::pair{fine, fine - 1}}) {
            ASSERT_LT(std::abs(r.XPuntiFase2[q] - r.XPuntiFase2[dentro]), 1e-6) << r.XPuntiFase2[q];
            for (int k : {13, 14})
                EXPECT_NEAR(r.SollecitazioniFase2[k][q], r.SollecitazioniFase2[k][dentro],
                            1e-6 * std::abs(r.SollecitazioniFase2[k][dentro])) << r.XPuntiFase2[q] << " " << k;
        }
        // Every stored stress at the joint a number, the slab's top in
        // tension no more than a plain section's few MPa.
        for (int c = 1; c <= 16; ++c)
            for (double v : r.TensioniFase2[c][giunto]) EXPECT_LT(std::abs(v), 3e4) << c;

        const std::string testo =
            Relazione(installazione.Cartella() / "DECK.RTF", std::vector<double>{19.9, Trave, 20});
        EXPECT_EQ(testo.find(std::string(SegnoNonConvergente)), std::string::npos);
        // The report's check section at the joint prints the same hogging
        // resistance, and the check passes.
        const std::size_t capitolo = testo.find("Verifica sezione X=19.95");
        ASSERT_NE(capitolo, std::string::npos);
        const std::size_t mdTesto = testo.find("Md,min", capitolo);
        ASSERT_NE(mdTesto, std::string::npos);
        const std::string riga = testo.substr(mdTesto, 80);
        EXPECT_EQ(riga.find("non soddisfatta"), std::string::npos) << riga;
        char mrdTesto[64];
        std::snprintf(mrdTesto, sizeof mrdTesto, "%.2f", mrd);
        EXPECT_NE(riga.find(mrdTesto), std::string::npos) << riga << " " << mrdTesto;
        // Its ultimate bending check at t = inf lists the steel of girder 1,
        // whose section the engine took at the joint and stored there, each
        // as the store holds it at the joint and just inside girder 1: the
        // tendon, and the strands where they take part (not yet transferred
        // at the girder's end they hold neither height nor prestrain there,
        // and have no row).
        const std::size_t tabella = testo.find("presollecitazione nelle armature di precompressione", capitolo);
        ASSERT_NE(tabella, std::string::npos);
        ASSERT_LT(tabella, testo.find("Verifica sezione X=20.00"));
        const auto riga2 = [&](const std::string& voce) {
            const std::size_t a = testo.find("\n" + voce + "\n", tabella);
            EXPECT_LT(a, testo.find("Verifica sezione X=20.00")) << voce;
            if (a == std::string::npos) return std::string();
            const std::size_t b = testo.find('\n', a + voce.size() + 2);
            return testo.substr(a + voce.size() + 2, testo.find('\n', b + 1) - a - voce.size() - 2);
        };
        const auto attesa = [](double z, double e) {
            char t[64];
            std::snprintf(t, sizeof t, "%.2f\n%.5f", z, e);
            return std::string(t);
        };
        for (int q : {giunto, accanto}) {
            const double zp = r.FlessioneSLUFase2Cavi[1][1][1][q], ep = r.FlessioneSLUFase2Cavi[7][1][1][q];
            if (zp == 0 && ep == 0) {
                const std::size_t a = testo.find("\nArmature pretese\n", tabella);
                EXPECT_TRUE(a == std::string::npos || a > testo.find("Verifica sezione X=20.00")) << q;
            } else {
                EXPECT_EQ(riga2("Armature pretese"), attesa(zp, ep)) << q;
            }
            EXPECT_EQ(riga2("Armature postese"), attesa(r.FlessioneSLUFase2CaviB[2][1][q], r.FlessioneSLUFase2CaviB[8][1][q]))
                << q;
        }
        EXPECT_NEAR(r.FlessioneSLUFase2CaviB[2][1][giunto], ZCavo, 1e-6);
        EXPECT_GT(r.FlessioneSLUFase2CaviB[8][1][giunto], 0.004) << "the tendon's prestrain, some 0.75 fp1k / Ep";
        EXPECT_TRUE(Avvisi().empty());
        EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
        SalvaPerVederlo("DECK");
    }

    // ---- Without the tendon the deck is symmetric about the joint.
    AllaProssimaModale([&](QWidget& w) {
        auto& f = dynamic_cast<TfrmPostesi2&>(w);
        CliccaCella(*f.StringGrid1, 1, 1);
        Clicca(*f.Button4);
        Clicca(*f.Button1);
    });
    Menu("Cavipostesi1");
    ASSERT_EQ(P().NCaviB, 0);
    const RisultatiVerifiche& r = Calcola("b21-senza-cavo");
    ASSERT_FALSE(HasFailure());
    const auto specchio = [](double x) { return 2 * Trave - x; };
    const auto uguali = [](double a, double b) { return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)}); };

    // The stored sections pair up about the joint, with the same results.
    double mrdMin = 1e30, mrdMax = -1e30;  // the hogging resistance inside the girders by the joint
    for (int q = 1; q <= r.NPuntiFase2; ++q) {
        const double x = r.XPuntiFase2[q];
        const int m = Sezione(r, specchio(x));
        ASSERT_GT(m, 0) << "no section mirrors x = " << x;
        for (int c = 1; c <= 4; ++c)
            for (int k = 1; k <= 2; ++k)
                EXPECT_PRED2(uguali, r.TaglioTorsioneFase2[c][q][k], r.TaglioTorsioneFase2[c][m][k]) << x << " " << c;
        for (int c = 1; c <= 16; ++c)
            for (std::size_t k = 0; k < r.TensioniFase2[c][q].size(); ++k)
                EXPECT_PRED2(uguali, r.TensioniFase2[c][q][k], r.TensioniFase2[c][m][k]) << x << " " << c;
        if (x != Trave && std::abs(x - Trave) < 0.5) {
            mrdMin = std::min(mrdMin, r.TaglioTorsioneFase2[2][q][2]);
            mrdMax = std::max(mrdMax, r.TaglioTorsioneFase2[2][q][2]);
        }
    }

    // The query and the diagrams read the same at mirrored abscissae, and
    // inside a girder never the joint's slab alone.
    for (double x : {18.0, 19.5, 19.71, 19.8, 19.9, 19.92, 19.94, 19.949}) {
        double inf = 0, sup = 0, infS = 0, supS = 0;
        TensioniSezione(P(), r, 0, 6, 0, inf, sup, false, x, 1);
        TensioniSezione(P(), r, 0, 6, 0, infS, supS, false, specchio(x), 1);
        EXPECT_PRED2(uguali, inf, infS) << x;
        EXPECT_PRED2(uguali, sup, supS) << x;
        if (x > 19.71) {
            EXPECT_GE(inf, mrdMin) << x;
            EXPECT_LE(inf, mrdMax) << x;
        }
        for (int riga = 1; riga <= 4; ++riga) {
            double a = 0, b = 0, aS = 0, bS = 0;
            ValoreDiagramma(Programma(), r, 4, 603, riga, 1, x, a, b);
            ValoreDiagramma(Programma(), r, 4, 603, riga, 1, specchio(x), aS, bS);
            EXPECT_PRED2(uguali, a, aS) << x << " row " << riga;
            EXPECT_PRED2(uguali, b, bS) << x << " row " << riga;
        }
    }

    // The report: the check sections either side of the joint alike, but
    // for the shear's sign.
    const std::string testo = Relazione(installazione.Cartella() / "SYMMETRIC.RTF", std::vector<double>{19.9, 20});
    const auto capitolo = [&](double x) {
        const std::size_t a = testo.find("Verifica sezione X=" + std::string(x < Trave ? "19.90" : "20.00"));
        const std::size_t b = testo.find("Forze di scorrimento tra i getti", a);
        EXPECT_NE(a, std::string::npos) << x;
        EXPECT_NE(b, std::string::npos) << x;
        return a == std::string::npos || b == std::string::npos ? std::string() : testo.substr(a, b - a);
    };
    const std::string primo = capitolo(19.9), secondo = capitolo(20);
    ASSERT_FALSE(primo.empty());
    // Up to the forces, and from the stresses to the shear check, word for word.
    for (const auto& [da, a] : {std::pair{"Verifica sezione", "Sollecitazioni e frecce"},
                                std::pair{"Tensioni sul calcestruzzo dopo 28gg", "Verifica rottura per taglio t=inf."}}) {
        const auto parte = [&](const std::string& c) {
            const std::size_t i = c.find(da), j = c.find(a, i);
            EXPECT_NE(j, std::string::npos) << da;
            return j == std::string::npos ? std::string() : c.substr(i, j - i);
        };
        EXPECT_EQ(std::regex_replace(parte(primo), std::regex("X=19\\.90"), "X=20.00"), parte(secondo)) << da;
    }
    // The shear check with the shear's sign left out.
    const auto taglio = [](const std::string& c) {
        std::string t = c.substr(c.find("Verifica rottura per taglio t=inf."));
        std::erase(t, '-');
        return t;
    };
    EXPECT_EQ(taglio(primo), taglio(secondo));
    EXPECT_NE(primo.find("Md,min"), std::string::npos);
    EXPECT_TRUE(Avvisi().empty());
}

}  // namespace
}  // namespace kolv::scenario_impalcato
