// A user designs a three-span deck in metres and kilonewtons from the first
// step: three "I h=140" girders of the suite's precast archive (24.70 long, end
// blocks 0.8, flares 0.5) at 0, 25.00 and 50.00, a 2.50 x 0.20 slab over each
// and a full-depth block 2.50 x 1.60 cast in each 0.30 gap between two girders
// (the diaphragms), five cast parts end to end, supports at 0.25, 24.85, 49.85 and 74.45 (symmetric about
// 37.35), 31 strands of 1/2" per girder (two sheathed 3 m at each end), 20 bars
// of 16 mm on top of the slab over the inner supports, a uniform service load
// over the three spans. F3 and the report must give what the test works out by
// hand (the restraint change's moments by the three-moment equation, the
// diaphragm's shear resistance with the cast concrete), and the two halves of
// the deck must read the same.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/gui/GeneralProcGriglia.h"
#include "kolv/app/ApplicazioneKOLV.h"
#include "kolv/dialogs/ArmLong.h"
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
#include "sections/gui/Zurivov.h"

namespace kolv::scenario_tre_campate {
namespace {

using test::AllaProssimaModale;
using test::Clicca;
using test::Digita;
using test::Foto;
using test::Scrivi;

constexpr double Trave = 24.70;  // each girder
constexpr double Passo = 25.00;  // girder to girder: a 0.30 gap
constexpr double Fine = 2 * Passo + Trave;
constexpr double Mezzo = Fine / 2;  // the deck's axis of symmetry, 37.35
constexpr double Appoggi[4] = {0.25, 24.85, 49.85, 74.45};
constexpr double Sbalzo = 0.25;  // the girders' own supports, from their ends
constexpr double Q = 30;         // service load after continuity [kN/m]
constexpr double ZBarre = 1.55;  // the slab's top bars

double Luce(int i) { return Appoggi[i] - Appoggi[i - 1]; }

/// The two inner support moments of the three spans (three-moment equation,
/// uniform stiffness) under a load P at x (downward positive): a load in span
/// i at a from its left support gives the terms P a (L^2 - a^2) / L and
/// P b (L^2 - b^2) / L to the supports at its right and left ends; a load on
/// an overhang, e beyond an end support, the end moment -P e.
std::array<double, 2> MomentiAppoggi(double P, double x) {
    double m0 = 0, m3 = 0, r1 = 0, r2 = 0;
    if (x < Appoggi[0]) m0 = -P * (Appoggi[0] - x);
    if (x > Appoggi[3]) m3 = -P * (x - Appoggi[3]);
    for (int i = 1; i <= 3; ++i) {
        if (!(Appoggi[i - 1] < x && x < Appoggi[i])) continue;
        const double l = Luce(i), a = x - Appoggi[i - 1], b = l - a;
        const double destra = P * a * (l * l - a * a) / l, sinistra = P * b * (l * l - b * b) / l;
        if (i == 1) r1 += destra;
        if (i == 2) r1 += sinistra, r2 += destra;
        if (i == 3) r2 += sinistra;
    }
    // 2 M1 (L1 + L2) + M2 L2 = -r1 - m0 L1;  M1 L2 + 2 M2 (L2 + L3) = -r2 - m3 L3.
    const double a11 = 2 * (Luce(1) + Luce(2)), a12 = Luce(2), a22 = 2 * (Luce(2) + Luce(3));
    const double b1 = -r1 - m0 * Luce(1), b2 = -r2 - m3 * Luce(3);
    const double det = a11 * a22 - a12 * a12;
    return {(b1 * a22 - a12 * b2) / det, (a11 * b2 - a12 * b1) / det};
}

/// The restraint change's inner support moments: the reactions of condition
/// c of a girder's solved first-phase model let go onto the deck.
std::array<double, 2> Rilascio(const TdatiGOLP& t, int c) {
    std::array<double, 2> m{};
    for (int n = 1; n <= t.NNodi; ++n)
        if (t.VincoloYNodo[n] == 1) {
            const auto d = MomentiAppoggi(t.ReazYNodo[static_cast<std::size_t>(c)][static_cast<std::size_t>(n)],
                                          t.XNodo[n]);
            m[0] += d[0], m[1] += d[1];
        }
    return m;
}

/// The inner support moments of the three spans under a uniform q by the
/// three-moment equation (q L^3 / 4 from each loaded span, both supports
/// alike by symmetry): 2 M (L1 + L2) + M L2 = -q (L1^3 + L2^3) / 4.
double MomentoAppoggioInterno(double q) {
    const double l1 = Luce(1), l2 = Luce(2);
    return -q * (l1 * l1 * l1 + l2 * l2 * l2) / (4 * (2 * l1 + 3 * l2));
}
/// The moment and the shear at x in span `campata` under q, with its end
/// moments; 0 beyond the end supports (campata 0).
double Momento(int campata, double x, double q) {
    if (campata < 1) return 0;
    const double l = Luce(campata), s = x - Appoggi[campata - 1];
    const double ma = campata == 1 ? 0 : MomentoAppoggioInterno(q), mb = campata == 3 ? 0 : MomentoAppoggioInterno(q);
    return q * s * (l - s) / 2 + ma * (1 - s / l) + mb * s / l;
}
double Taglio(int campata, double x, double q) {
    if (campata < 1) return 0;
    const double l = Luce(campata), s = x - Appoggi[campata - 1];
    const double ma = campata == 1 ? 0 : MomentoAppoggioInterno(q), mb = campata == 3 ? 0 : MomentoAppoggioInterno(q);
    return q * (l / 2 - s) + (mb - ma) / l;
}

/// The sample points with the span each belongs to (0 beyond the end
/// supports): the deck's ends and eleven points over each span, an inner
/// support once for each side.
struct Punto {
    double x;
    int campata;
};
std::vector<Punto> PuntiCampione() {
    std::vector<Punto> v{{0, 0}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 0; j <= 10; ++j) v.push_back({Appoggi[i - 1] + Luce(i) * j / 10, i});
    v.push_back({Fine, 0});
    return v;
}

/// EN 1992-1-1 6.2.2 without shear reinforcement, in kN, from fck in MPa and
/// bw, d in m, the tension steel in m2 and the mean stress in kN/m2
/// (compression negative); gammaC 1.5.
double VRdc(double fck, double bw, double d, double asl, double sigmaCp) {
    const double bwd = bw * d * 1e6;  // mm2
    const double k = std::min(2.0, 1 + std::sqrt(200 / (d * 1000)));
    const double rho = std::min(0.02, asl * 1e6 / bwd);
    const double s = std::abs(std::min(sigmaCp, 0.0)) / 1000;
    return std::max(0.18 * k * std::cbrt(100 * rho * fck) / 1.5 + 0.15 * s,
                    0.035 * std::pow(k, 1.5) * std::sqrt(fck) + 0.15 * s) *
           bwd / 1000;
}

class ImpalcatoTreCampate : public test::ProgrammaInScena {
protected:
    ProgettoKOLV& P() { return Programma().progetto; }

    /// A girder generated from the archive's I h=140 in the geometry dialog.
    void GeneraTrave(TfrmGeomPref& g) {
        AllaProssimaModale([&](QWidget& d) {
            auto& piccolo = dynamic_cast<TfrmTravePrefKOLV&>(d);
            AllaProssimaModale([&](QWidget& e) { test::ScegliTipoArchivio(e, "I h=140"); }, &d);
            Clicca(*piccolo.Button3);
            Scrivi(*piccolo.Edit3, QString::number(Trave));
            Scrivi(*piccolo.Edit1, "0.8");
            Scrivi(*piccolo.Edit2, "0.5");
            Clicca(*piccolo.Button1);
        }, &g);
        Clicca(*g.Button10);
    }

    /// A cast part of one rectangular segment larghezza x spessore from
    /// `inizio` to `fine`, its origin at height z, through the cast parts'
    /// dialog of the tool bar.
    void NuovoGetto(double z, double inizio, double fine, const QString& larghezza, const QString& spessore) {
        AllaProssimaModale([&](QWidget& w) {
            auto* g = qobject_cast<TfrmGeomG2*>(&w);
            ASSERT_NE(g, nullptr) << w.metaObject()->className();
            Clicca(*g->Button3);
            Scrivi(*g->Edit4, QString::number(z));
            Clicca(*g->Button7);
            Digita(*g->StringGrid1, 1, 1, QString::number(inizio));
            Digita(*g->StringGrid1, 2, 1, QString::number(fine));
            AllaProssimaModale([&](QWidget& e) {
                auto* s = qobject_cast<sections::TfrmZurivov*>(&e);
                ASSERT_NE(s, nullptr) << e.metaObject()->className();
                QTabBar* schede = s->PageControl1->tabBar();
                QTest::mouseClick(schede, Qt::LeftButton, {},
                                  schede->tabRect(sections::TfrmZurivov::PageConcrete).center());
                Clicca(*s->SpeedButton[1]);
                Scrivi(*s->EditParametri[0], larghezza);
                Scrivi(*s->EditParametri[1], spessore);
                Clicca(*s->Button1);
            }, &w);
            test::CliccaCella(*g->StringGrid1, 3, 1);
            Clicca(*g->Button1);
        });
        Pulsante(3, 3);
    }

    void MetriEKilonewton();
    void Impalcato();
    const RisultatiVerifiche& Calcola();
};

void ImpalcatoTreCampate::MetriEKilonewton() {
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
}

void ImpalcatoTreCampate::Impalcato() {
    Menu("Nuovo1");

    // ---- 1. Metres and kilonewtons, before any data.
    ASSERT_NO_FATAL_FAILURE(MetriEKilonewton());

    // ---- 2. The forces of the change of supports, asked for in the
    // general data.
    AllaProssimaModale([&](QWidget& w) {
        auto& d = dynamic_cast<TfrmDatiGenKOLV&>(w);
        if (!d.CheckBox1->isChecked()) Clicca(*d.CheckBox1);
        Clicca(*d.Button1);
    });
    Menu("Datigenerali1");

    // ---- 3. The three girders, 0.30 apart.
    AllaProssimaModale([&](QWidget& w) {
        auto& g = dynamic_cast<TfrmGeomPref&>(w);
        for (int b = 0; b < 3; ++b) {
            Clicca(*g.Button3);
            GeneraTrave(g);
            if (b > 0) Scrivi(*g.Edit2, QString::number(b * Passo));
        }
        Foto(w, "c01-travi");
        Clicca(*g.Button1);
    });
    Pulsante(3, 2);
    ASSERT_EQ(P().NPref, 3);
    for (int b = 1; b <= 3; ++b) {
        EXPECT_DOUBLE_EQ(P().LunghezzaPref[b], Trave);
        EXPECT_DOUBLE_EQ(P().XInizioPref[b], (b - 1) * Passo);
    }
    ASSERT_NEAR(P().EstensioniModello[EstMaxZ], 1.40, 1e-12) << "the I h=140 is 1.40 m deep";


    // ---- 4. The cast parts, one after the other: the slab over each girder
    // and a full-depth block filling each gap between two girders (the
    // diaphragms).
    for (int k = 0; k < 3; ++k) {
        NuovoGetto(1.40, k * Passo, k * Passo + Trave, "2.5", "0.2");
        if (k < 2) NuovoGetto(0, k * Passo + Trave, (k + 1) * Passo, "2.5", "1.6");
    }
    ASSERT_EQ(P().NGetti, 5);
    ASSERT_NEAR(P().EstensioniModello[EstMaxZ], 1.60, 1e-12);

    // ---- 5. The four supports of the deck.
    NuoviAppoggi({std::begin(Appoggi), std::end(Appoggi)});
    ASSERT_EQ(P().NAppoggi, 4);

    // ---- 6. Each girder on its own supports 0.25 from its ends until the
    // cast.
    AllaProssimaModale([&](QWidget& w) {
        auto& f = dynamic_cast<TfrmGeomFase1revB&>(w);
        QTabBar* schede = f.PageControl1->tabBar();
        const int pagina = f.PageControl1->indexOf(f.StringGrid[4]->parentWidget());
        ASSERT_GE(pagina, 0);
        QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(pagina).center());
        for (int r = 1; r <= 3; ++r)
            for (int c : {2, 3}) Digita(*f.StringGrid[4], c, r, QString::number(Sbalzo));
        Clicca(*f.Button1);
    });
    Menu("Schemistatici1");
    for (int b = 1; b <= 3; ++b) EXPECT_EQ(P().SchemaFase1[b].Lengths[6], Sbalzo);

    // ---- 7. 31 strands of 1/2" per girder on its template from the bottom
    // up, two of the lowest level sheathed 3 m at both ends.
    const MascheraTrefoli& m = P().MascheraTrefoliPref[1];
    const int livelli = m.NLivelliMaschera;
    AllaProssimaModale([&](QWidget& w) {
        auto& t = dynamic_cast<TfrmPretesi&>(w);
        for (int b = 1; b <= 3; ++b) {
            if (b > 1) QTest::keyClick(t.SpinEdit3, Qt::Key_Up);
            ASSERT_EQ(t.TraveCorrente, b);
            Clicca(*t.Button3);
            if (!t.CheckBox1->isChecked()) Clicca(*t.CheckBox1);
            int resto = 31;
            for (int k = 1; k <= livelli && resto > 0; ++k) {
                const int n = std::min(resto, m.NForiLivello[k]);
                Digita(*t.StringGrid1, 3, livelli + 1 - k, QString::number(n));
                resto -= n;
            }
            ASSERT_EQ(resto, 0) << "the template holds fewer than 31 strands";
            Digita(*t.StringGrid1, 4, livelli, "2");
            Digita(*t.StringGrid1, 5, livelli, "3");
        }
        Clicca(*t.Button1);
    });
    Menu("Cavipretesi1");
    for (int b = 1; b <= 3; ++b) {
        int trefoli = 0;
        for (int k = 1; k <= livelli; ++k) trefoli += P().LivelliTrefoli[b].Gruppi[1][k].Strands;
        EXPECT_EQ(trefoli, 31);
        EXPECT_EQ(P().LivelliTrefoli[b].Gruppi[1][1].Sheathed, 2);
        EXPECT_EQ(P().LivelliTrefoli[b].Gruppi[1][1].SheathLength, 3);
    }

    // ---- 8. 20 bars of 16 mm on top of the slab, 5 m either side of each
    // inner support.
    AllaProssimaModale([&](QWidget& w) {
        auto& d = dynamic_cast<TfrmArmLongSoletta&>(w);
        suite::StringGrid& g = *d.StringGrid1;
        for (int r = 1; r <= 2; ++r) {
            g.SetCurrent(1, r);
            Clicca(*d.Button3);
            const QString asse = "asse " + QString::number(r + 1);
            Digita(g, 2, r, "20");
            Digita(g, 3, r, "16");
            test::ScegliInCella(g, *d.ComboBox2, 4, r, asse);
            Digita(g, 5, r, "-5");
            test::ScegliInCella(g, *d.ComboBox2, 6, r, asse);
            Digita(g, 7, r, "5");
            Digita(g, 9, r, QString::number(ZBarre));
        }
        Clicca(*d.Button1);
    });
    Menu("Longitudinale2");
    ASSERT_EQ(P().NBarreLongGetto, 2);
    EXPECT_EQ(P().BarraLongGetto[2].StartRef, 3);

    // ---- 9. Sample points and the actions after continuity, q over the
    // three spans as combined internal forces: ultimate (x 1.5) and rare.
    const std::vector<Punto> punti = PuntiCampione();
    const int n = static_cast<int>(punti.size());
    AllaProssimaModale([&](QWidget& w) {
        auto& x = dynamic_cast<TfrmXSoll&>(w);
        for (int k = 1; k <= n; ++k) {
            x.StringGrid1->SetCurrent(1, k);
            Clicca(*x.Button3);
            Digita(*x.StringGrid1, 1, k, QString::number(punti[static_cast<std::size_t>(k - 1)].x, 'g', 12));
        }
        Clicca(*x.Button1);
    });
    Menu("Ascissepunticampione1");
    ASSERT_EQ(P().NPuntiCampione, n);
    for (const auto& [voce, fattore] : {std::pair{"SLUPTSTR1", 1.5}, std::pair{"SLErare1", 1.0}}) {
        AllaProssimaModale([&, f = fattore](QWidget& w) {
            auto& c = dynamic_cast<TfrmSollComb&>(w);
            Clicca(*c.Button3);
            Scrivi(*c.Edit1, "q = 30 kN/m");
            if (c.CheckBox1->isChecked()) Clicca(*c.CheckBox1);
            for (int k = 1; k <= n; ++k) {
                const Punto& p = punti[static_cast<std::size_t>(k - 1)];
                test::DigitaTabella(*c.StringGrid1, k - 1, 2, QString::number(Momento(p.campata, p.x, f * Q), 'g', 12));
                test::DigitaTabella(*c.StringGrid1, k - 1, 3, QString::number(Taglio(p.campata, p.x, f * Q), 'g', 12));
            }
            Clicca(*c.Button1);
        });
        Menu(voce);
    }
    ASSERT_EQ(P().NCombinazioni, 2);
}

const RisultatiVerifiche& ImpalcatoTreCampate::Calcola() {
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    Tasto(Qt::Key_F3);
    Foto(*finestra, "c20-calcolo");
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

/// The second-phase section at x, 0 when none is stored there.
int Sezione(const RisultatiVerifiche& r, double x) {
    for (int q = 1; q <= r.NPuntiFase2; ++q)
        if (std::abs(r.XPuntiFase2[q] - x) <= 1e-9 * Fine) return q;
    return 0;
}

TEST_F(ImpalcatoTreCampate, DiaphragmsInTheGapsAndTheTwoHalvesOfASymmetricDeck) {
    ASSERT_NO_FATAL_FAILURE(Impalcato());
    const RisultatiVerifiche& r = Calcola();
    ASSERT_FALSE(HasFailure());

    // The restraint change at the inner supports: each girder let go of the
    // reactions of its own supports onto the continuous deck.
    const ModelliTelaioKOLV& modelli = Programma().modelli;
    std::array<double, 2> cambio{};
    for (int b = 1; b <= 3; ++b)
        for (const auto& d : {Rilascio(modelli.ModelliFase1T0[b], 1), Rilascio(modelli.ModelliGettoSoletta[b], 2)})
            cambio[0] += d[0], cambio[1] += d[1];
    for (int i = 1; i <= 2; ++i) {
        const int q = Sezione(r, Appoggi[i]);
        ASSERT_GT(q, 0) << Appoggi[i];
        // The hand formula takes the spans as uniform; the end blocks, the
        // flares and the diaphragms are stiffer.
        EXPECT_NEAR(r.SollecitazioniFase2[17][q], cambio[std::size_t(i - 1)], 0.03 * std::abs(cambio[0]))
            << Appoggi[i];
    }

    // The diaphragm: the block and the slab's bars, no precast concrete. Its
    // shear resistance is the cast concrete's.
    const int qd = Sezione(r, Appoggi[1]);
    SezioneCorrente s;
    SezioneInAscissa(P(), 6, Appoggi[1], s, suite::Impostazioni().FattoriUnita[suite::Lunghezza]);
    EXPECT_EQ(s.TraveCorrente, 0);
    EXPECT_NEAR(CaratteristichePoligono(s.NVerticiSezione, s.FineContornoTrave, 1, s.YSezione, s.ZSezione).A, 2.5 * 1.6,
                1e-9);
    const auto& TT = r.TaglioTorsioneFase2;
    const double asl = 20 * std::numbers::pi * 0.008 * 0.008;
    EXPECT_NEAR(TT[19][qd][2], 2.5, 1e-12);
    EXPECT_NEAR(TT[22][qd][2], ZBarre, 1e-9) << "d from the block's bottom to the top bars";
    EXPECT_NEAR(TT[25][qd][2], asl, 1e-12);
    const double fckGetto = 0.83 * P().CalcestruzzoGetto.Rck / 1000, fckPref = 0.83 * P().CalcestruzzoPref.Rck / 1000;
    ASSERT_LT(fckGetto, fckPref);
    const double atteso = VRdc(fckGetto, 2.5, ZBarre, asl, TT[26][qd][2]);
    EXPECT_NEAR(TT[16][qd][2], atteso, 1e-6 * atteso);
    EXPECT_NEAR(TT[3][qd][2], atteso, 1e-6 * atteso);
    EXPECT_GT(VRdc(fckPref, 2.5, ZBarre, asl, TT[26][qd][2]) - atteso, 0.1 * atteso);

    // The two halves read the same: the stored values to 1e-4 of the largest
    // of their kind over the deck (the final model's solutions at mirrored
    // points stay a few parts in 100,000 apart by the girders' own
    // supports). At an inner support the results hold the left side's shear
    // (the span that ends there), which mirrors to the right side's: the
    // shear and what hangs on it are compared away from the supports only.
    const auto specchio = [](double x) { return 2 * Mezzo - x; };
    const auto confronta = [&](const std::string& nome, const auto& valore) {
        double scala = 0;
        for (int q = 1; q <= r.NPuntiFase2; ++q) scala = std::max(scala, std::abs(valore(q)));
        for (int q = 1; q <= r.NPuntiFase2; ++q) {
            const double x = r.XPuntiFase2[q];
            const int m = Sezione(r, specchio(x));
            ASSERT_GT(m, 0) << "no section mirrors x = " << x;
            EXPECT_NEAR(valore(q), valore(m), 1e-4 * scala) << nome << " at " << x;
        }
    };
    const auto appoggio = [&](int q) {
        return std::any_of(std::begin(Appoggi), std::end(Appoggi),
                           [&](double a) { return std::abs(r.XPuntiFase2[q] - a) < 1e-9; });
    };
    for (int c = 1; c <= 16; ++c)
        for (std::size_t k = 0; k < 5; ++k)
            confronta("stress " + std::to_string(c) + "/" + std::to_string(k),
                      [&](int q) { return r.TensioniFase2[c][q][k]; });
    for (int c : {1, 2, 5, 6, 9, 10, 12, 17, 21})
        confronta("action " + std::to_string(c), [&](int q) { return r.SollecitazioniFase2[c][q]; });
    for (int c : {1, 2, 19, 25}) confronta("check " + std::to_string(c), [&](int q) { return TT[c][q][2]; });
    for (int c : {3, 16, 22})
        confronta("shear check " + std::to_string(c), [&](int q) { return appoggio(q) ? 0.0 : TT[c][q][2]; });
    confronta("shear", [&](int q) { return appoggio(q) ? 0.0 : std::abs(r.SollecitazioniFase2[11][q]); });

    // The girders' own first-phase results, end for end: girder 1 against
    // girder 3, girder 2 against itself.
    for (int b = 1; b <= 3; ++b) {
        const auto& X = r.XPuntiFase1[b];
        for (int k = 1; k <= r.NPuntiFase1[b]; ++k) {
            const double xl = X[k] - P().XInizioPref[b];
            int j = 0;
            for (int i = 1; i <= r.NPuntiFase1[4 - b]; ++i)
                if (std::abs(r.XPuntiFase1[4 - b][i] - P().XInizioPref[4 - b] - (Trave - xl)) <= 1e-9 * Fine) j = i;
            ASSERT_GT(j, 0) << "girder " << b << " has no mirror of " << xl;
            const auto uguali = [](double a, double c) { return std::abs(a - c) <= 1e-9 * std::max(1.0, std::abs(a)); };
            for (int c : {5, 6, 7, 8})
                for (std::size_t i = 0; i < r.TensioniFase1[c][b][k].size(); ++i)
                    EXPECT_PRED2(uguali, r.TensioniFase1[c][b][k][i], r.TensioniFase1[c][4 - b][j][i])
                        << "girder " << b << " at " << xl << ", stress " << c << " instant " << i;
            for (int c : {1, 2, 4, 5, 7, 8, 10, 11})
                EXPECT_PRED2(uguali, r.SollecitazioniFase1[c][b][k], r.SollecitazioniFase1[c][4 - b][j])
                    << "girder " << b << " at " << xl << ", action " << c;
        }
    }
    // The diagrams and the query between the sections, where the user read
    // them: in the transfer zones, the flares, at the girders' ends and over
    // the diaphragm (to 1e-4 of the value, or of 1 MPa for a small one).
    const auto vicini = [](double a, double c) { return std::abs(a - c) <= 1e-4 * std::max(1000.0, std::abs(a)); };
    for (double x : {0.76, 1.08, 5.0, 12.35, 23.62, 24.70, 24.80, 30.0}) {
        const double xs = specchio(x);
        for (int tempo : {0, 1, 4, 6, 603}) {
            for (int riga = 1; riga <= 4; ++riga) {
                double a = 0, b = 0, as = 0, bs = 0;
                ValoreDiagramma(Programma(), r, 4, tempo, riga, 1, x, a, b);
                ValoreDiagramma(Programma(), r, 4, tempo, riga, 1, xs, as, bs);
                EXPECT_PRED2(vicini, a, as) << x << " time " << tempo << " row " << riga;
                EXPECT_PRED2(vicini, b, bs) << x << " time " << tempo << " row " << riga;
            }
            double a = 0, b = 0, as = 0, bs = 0;
            ValoreDiagramma(Programma(), r, 0, tempo, 1, 1, x, a, b);
            ValoreDiagramma(Programma(), r, 0, tempo, 1, 1, xs, as, bs);
            EXPECT_PRED2(vicini, a, as) << x << " moment, time " << tempo;
            EXPECT_PRED2(vicini, b, bs) << x << " moment, time " << tempo;
            const int istante = tempo == 603 ? 6 : tempo;
            double inf = 0, sup = 0, infS = 0, supS = 0;
            TensioniSezione(P(), r, 0, istante, 0, inf, sup, false, x, 1);
            TensioniSezione(P(), r, 0, istante, 0, infS, supS, false, xs, 1);
            EXPECT_PRED2(vicini, inf, infS) << x << " resistance, instant " << istante;
            EXPECT_PRED2(vicini, sup, supS) << x << " resistance, instant " << istante;
        }
    }

    const std::string testo = Relazione(installazione.Cartella() / "DECK3.RTF", std::vector<double>{Appoggi[1]});
    EXPECT_EQ(testo.find(std::string(SegnoNonConvergente)), std::string::npos);
    // The report's check section over the diaphragm prints its resistance.
    const std::size_t capitolo = testo.find("Verifica sezione X=24.85");
    ASSERT_NE(capitolo, std::string::npos);
    const std::size_t taglio = testo.find("VEd,max", testo.find("Verifica rottura per taglio", capitolo));
    ASSERT_NE(taglio, std::string::npos);
    char vrd[64];
    std::snprintf(vrd, sizeof vrd, "< %.2f", atteso);
    EXPECT_NE(testo.substr(taglio, 60).find(vrd), std::string::npos) << testo.substr(taglio, 60) << " " << vrd;
    EXPECT_TRUE(Avvisi().empty());
    SalvaPerVederlo("DECK3");
}


// A U girder of 22 m from the archive (no end blocks) with a slab, and a
// first-phase tendon whose path, 0.5 high at the ends and 0.2 at mid-span on
// the girder's axis, runs wholly in the U's void: F3 refuses it, point by
// point, and calculates nothing.
TEST_F(ImpalcatoTreCampate, ATendonThroughAUGirdersVoidIsRefused) {
    Menu("Nuovo1");
    ASSERT_NO_FATAL_FAILURE(MetriEKilonewton());
    ASSERT_NO_FATAL_FAILURE(GeneraDaArchivio("U h=100", 22, 0, 0, {}, "u0"));
    ASSERT_EQ(P().NPref, 1);
    const double h = P().EstensioniModello[EstMaxZ];
    ASSERT_NEAR(h, 1.0, 1e-12);
    NuovaSoletta(h, 22, "2", "0.2");
    NuoviAppoggi({0.25, 21.75});
    ASSERT_EQ(P().NAppoggi, 2);
    NuovoCavo(
        "Cavipostesiprefabbricati1",
        [](TfrmPostesi2& f) { test::RigaCavo(f, "7", "1300000", "0.06"); },
        [](TfrmParabola2& gen) {
            // The end at 0 from the girder's right end.
            test::InizioTracciato(gen, 0, 0.5);
            test::TrattoParabolico(gen, 1, 0.2, 0.5, 0, 0.5);
        },
        "u1");
    ASSERT_EQ(P().NCaviA[1], 1);
    const TracciatoCavo& c = P().CavoA[1][1].Path;
    ASSERT_GE(c.N, 3);
    EXPECT_NEAR(c.Points[1].Z, 0.5, 1e-12);
    EXPECT_NEAR(c.Points[c.N].X, 22, 1e-12);
    EXPECT_NEAR(c.Points[c.N].Z, 0.5, 1e-12);

    // Every point of the path lies within the U's height and outside its
    // concrete: in the void between the webs, above the bottom slab.
    std::vector<double> y{0.0}, z{0.0};
    const int nv = P().NVerticiPref[1];
    for (int i = 1; i <= nv; ++i) y.push_back(P().VerticiPref[1][1][i].Y), z.push_back(P().VerticiPref[1][1][i].Z);
    for (int i = 1; i <= c.N; ++i) {
        EXPECT_GT(c.Points[i].Z, *std::min_element(z.begin() + 1, z.end())) << i;
        EXPECT_LT(c.Points[i].Z, *std::max_element(z.begin() + 1, z.end())) << i;
        EXPECT_FALSE(PuntoNelCalcestruzzo(nv, y, z, c.Points[i].Y, c.Points[i].Z)) << i;
    }

    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    Tasto(Qt::Key_F3);
    const std::vector<std::string> avvisi = Avvisi();
    const std::string punto = "Tracciato non ammissibile per cavo posteso 1 su prefabbricato 1 fuori dal calcestruzzo al punto ";
    for (int i = 1; i <= c.N; ++i)
        EXPECT_NE(std::find(avvisi.begin(), avvisi.end(), punto + std::to_string(i)), avvisi.end()) << i;
    const auto* risultati = programma->Risultati();
    EXPECT_TRUE(risultati == nullptr || risultati->Calcolo == nullptr || !risultati->Calcolo->ModelliGenerati);
}

}  // namespace
}  // namespace kolv::scenario_tre_campate
