// A user changes the data of a girder and looks at the views: the static
// scheme after a support moved in other units than the girder was entered in
// must frame the model as it now is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/Initiera.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "kolv/app/ApplicazioneKOLV.h"
#include "kolv/dialogs/Appoggi.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/views/ContestoViste.h"
#include "scenario_helpers.h"

namespace kolv::scenario_viste {
namespace {

using test::AllaProssimaModale;
using test::Clicca;
using test::Digita;

constexpr double L = 30000;       // the girder [mm]
constexpr double Testata = 1000;  // its end blocks [mm]
constexpr double Raccordo = 500;  // its flares [mm]
constexpr double Appoggio = 2000; // support A from the girder's start [mm]

class VisteDopoModifiche : public test::ProgrammaInScena {
protected:
    ProgettoKOLV& P() { return Programma().progetto; }

    /// The length unit `nome` ("m", "cm", "mm") picked in the units dialog.
    void Lunghezze(const std::string& nome) {
        AllaProssimaModale([&](QWidget& w) {
            auto* pagine = w.findChild<QTabWidget*>("PageControl1");
            ASSERT_NE(pagine, nullptr);
            QTest::mouseClick(pagine->tabBar(), Qt::LeftButton, {}, pagine->tabBar()->tabRect(0).center());
            QRadioButton* scelta = nullptr;
            for (QRadioButton* r : pagine->widget(0)->findChildren<QRadioButton*>())
                if (r->text() == QString::fromStdString("[" + nome + "]")) scelta = r;
            ASSERT_NE(scelta, nullptr) << nome;
            Clicca(*scelta);
            Clicca(*w.findChild<QPushButton*>("Button1"));
        });
        Menu("Unitdimisura1");
        ASSERT_EQ(suite::Impostazioni().NomiUnita[suite::Lunghezza], nome);
    }

    /// The 30 m I girder of the archive in millimetres on supports 2 m from
    /// its ends, the standard dimension lines asked for on its static scheme,
    /// calculated once.
    void TraveInMillimetri() {
        Menu("Nuovo1");
        ASSERT_NO_FATAL_FAILURE(Lunghezze("mm"));
        ASSERT_NO_FATAL_FAILURE(GeneraDaArchivio("I h=120", L, Testata, Raccordo, {}, "v0"));
        ASSERT_EQ(P().NPref, 1);
        ASSERT_DOUBLE_EQ(P().XInizioPref[1], 0);
        NuoviAppoggi({Appoggio, L - Appoggio});
        ASSERT_EQ(P().NAppoggi, 2);
        Tasto(Qt::Key_F3);
        Programma().stato.VistaAttiva = 3;
        Menu("Resetquotature1");
        ASSERT_GE(ModelloSituazione(Programma(), Programma().stato.IstanteVisualizzato).NCampate, 1);
    }
};

/// The units the user switches to after entering the girder in mm, with the
/// millimetres they hold.
struct UnitaDopo {
    const char* nome;
    double mm;
};

class SchemaDopoAppoggi : public VisteDopoModifiche, public ::testing::WithParamInterface<UnitaDopo> {};

// The static scheme shows the phase model of the instant shown: the girder's
// nodes from 0 to L at one height, each chain of members between supports
// with its span dimension line 0.05 L below the beam, and the girder's own
// depth from its section. A support moved
// in other units than the girder was typed in must leave the view framing
// exactly that, as a zoom to extents of the same data does.
TEST_P(SchemaDopoAppoggi, ModelViewFramesTheModelAfterASupportIsMoved) {
    const UnitaDopo u = GetParam();
    ASSERT_NO_FATAL_FAILURE(TraveInMillimetri());
    ASSERT_NO_FATAL_FAILURE(Lunghezze(u.nome));
    Tasto(Qt::Key_F3);
    const double l = L / u.mm, a = 2500 / u.mm;
    AllaProssimaModale([&](QWidget& w) {
        auto& d = dynamic_cast<TfrmAppoggi&>(w);
        Digita(*d.StringGrid1, 2, 1, QString::number(a, 'g', 12));
        Clicca(*d.Button1);
    });
    Pulsante(3, 4);
    ASSERT_DOUBLE_EQ(P().XAppoggio[1], a);
    QApplication::processEvents();

    const TdatiGOLP& t = ModelloSituazione(Programma(), Programma().stato.IstanteVisualizzato);
    ASSERT_GE(t.NNodi, 2);
    const double yNodi = t.YNodo[1];
    double h = 0;
    for (int i = 1; i <= P().NVerticiPref[1]; ++i) h = std::max(h, P().VerticiPref[1][1][i].Z);
    ASSERT_NEAR(h, 1200 / u.mm, 1e-9 * h);
    // The standard span dimension lines run at 0.05 L under the beam's
    // bottom, whatever the height of the nodes.
    const double basso = -0.05 * l, alto = std::max(h, yNodi);
    const FinestraVista f = finestra->StatoViste.Finestra[3];
    EXPECT_NEAR(f.cx, l / 2, 1e-9 * l);
    EXPECT_NEAR(f.width, l, 1e-9 * l);
    EXPECT_NEAR(f.cy, (basso + alto) / 2, 1e-9 * l);
    EXPECT_NEAR(f.height, alto - basso, 1e-9 * l);

    // A zoom to extents of the scheme now frames it the same.
    Programma().stato.VistaAttiva = 3;
    Menu("ZoomEstensione1");
    const FinestraVista g = finestra->StatoViste.Finestra[3];
    EXPECT_NEAR(g.cx, f.cx, 1e-9 * l);
    EXPECT_NEAR(g.width, f.width, 1e-9 * l);
    EXPECT_NEAR(g.cy, f.cy, 1e-9 * l);
    EXPECT_NEAR(g.height, f.height, 1e-9 * l);
}

INSTANTIATE_TEST_SUITE_P(Unita, SchemaDopoAppoggi,
                         ::testing::Values(UnitaDopo{"m", 1000}, UnitaDopo{"cm", 10}, UnitaDopo{"mm", 1}),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace kolv::scenario_viste
