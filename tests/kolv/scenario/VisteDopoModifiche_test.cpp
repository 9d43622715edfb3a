// A user changes the data of a girder and looks at the views: the static
// scheme after a support moved in other units than the girder was entered in
// must frame the model as it now is, and a section view hidden while the data
// changed must show the beam as it now is once shown again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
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
#include "foundation/gui/GraphView.h"
#include "kolv/app/ApplicazioneKOLV.h"
#include "kolv/dialogs/Appoggi.h"
#include "kolv/dialogs/DatiGenKOLV.h"
#include "kolv/dialogs/Parabola2.h"
#include "kolv/dialogs/Postesi2.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/views/ContestoViste.h"
#include "scenario_helpers.h"

namespace kolv::scenario_viste {
namespace {

using test::AllaProssimaModale;
using test::Clicca;
using test::Digita;
using test::Scegli;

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
        if (!P().MostraSchemaStatico) Menu("Schemastatico1");
        ASSERT_TRUE(finestra->PaintBox3->isVisible());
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
    // The data follow the new unit by the ratio of the two, the views
    // painted as the units dialog closed notwithstanding.
    ASSERT_NEAR(P().XAppoggio[2], (L - Appoggio) / u.mm, 1e-9 * L / u.mm);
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
    test::Foto(*finestra, (std::string("schema-") + u.nome).c_str());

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

// ---- Views hidden while the data change.

/// The section views by the menu item that hides and shows them.
enum class Vista { Longitudinale, Trasversale };
/// What the user changes while the view is hidden.
enum class Modifica { IstanteDatiGenerali, Soletta };

struct CasoNascosta {
    const char* nome;
    Vista vista;
    Modifica modifica;
};

class VistaNascosta : public VisteDopoModifiche, public ::testing::WithParamInterface<CasoNascosta> {
protected:
    /// A 24.5 m I girder of the archive in cm on supports 25 from its ends,
    /// with a post-tensioned tendon of seven strands on a parabola: a duct
    /// left open at the release, a tendon once grouted.
    void TraveConCavo() {
        Menu("Nuovo1");
        ASSERT_NO_FATAL_FAILURE(GeneraDaArchivio("I h=120", 2450, 100, 50, {}, "n0"));
        NuoviAppoggi({25, 2425});
        NuovoCavo(
            "Cavipostesiprefabbricati1",
            [](TfrmPostesi2& f) { test::RigaCavo(f, "7", "130000", "6"); },
            [](TfrmParabola2& gen) {
                test::InizioTracciato(gen, 0, 60);
                test::TrattoParabolico(gen, 1, 12, 50, 0, 60);
            },
            "n1");
        ASSERT_EQ(P().NCaviA[1], 1);
    }
    /// The phase-1 instant `istante` (0 release .. 4 slab cast) chosen in
    /// the general data.
    void IstanteFase1(int istante) {
        AllaProssimaModale([&](QWidget& w) {
            auto& d = dynamic_cast<TfrmDatiGenKOLV&>(w);
            Scegli(*d.ComboBox2, d.ComboBox2->itemText(istante));
            Clicca(*d.Button1);
        });
        Menu("Datigenerali1");
        ASSERT_EQ(Programma().stato.IstanteVisualizzato, istante);
    }
    suite::GraphView& Box(Vista v) {
        return v == Vista::Longitudinale ? *finestra->PaintBox1 : *finestra->PaintBox2;
    }
    const char* Voce(Vista v) {
        return v == Vista::Longitudinale ? "Sezionelongitudinale1" : "Sezionetrasversale1";
    }
};

// The view shown again must be the picture a fresh composition of the same
// data draws: the section and outlines of the beam as it is now.
TEST_P(VistaNascosta, ShownAgainItDrawsTheBeamAsItIsNow) {
    const CasoNascosta c = GetParam();
    ASSERT_NO_FATAL_FAILURE(TraveConCavo());
    // The cross-section at mid-span, as the section marker dragged there
    // leaves it.
    P().AscissaSezioneTrasversale = 1225;
    finestra->ComponiVisteSezione(false, true);
    // The general data change the instant of phase 1, where the tendon is
    // grouted at lifting and an open duct at the release; the slab is part
    // of the section in phase 2.
    if (c.modifica == Modifica::IstanteDatiGenerali) {
        Menu("VisualizzaFase11");
        ASSERT_NO_FATAL_FAILURE(IstanteFase1(2));
        ASSERT_EQ(finestra->VisteSezione().Sezione.NCaviSezione, 1);
    }
    suite::GraphView& box = Box(c.vista);
    ASSERT_TRUE(box.isVisible());

    Menu(Voce(c.vista));
    QApplication::processEvents();
    ASSERT_FALSE(box.isVisible());
    if (c.modifica == Modifica::IstanteDatiGenerali)
        ASSERT_NO_FATAL_FAILURE(IstanteFase1(0));
    else
        NuovaSoletta(120, 2450, "200", "20");
    Menu(Voce(c.vista));
    QApplication::processEvents();
    ASSERT_TRUE(box.isVisible());
    box.flush();
    test::Foto(*finestra, c.nome);
    const QImage visto = box.image().copy();

    finestra->ComponiVisteSezione(true, true);
    box.invalidate();
    box.repaint();
    EXPECT_TRUE(visto == box.image());
}

INSTANTIATE_TEST_SUITE_P(
    Viste, VistaNascosta,
    ::testing::Values(CasoNascosta{"CrossSectionAfterGeneralData", Vista::Trasversale, Modifica::IstanteDatiGenerali},
                      CasoNascosta{"LongitudinalAfterGeneralData", Vista::Longitudinale, Modifica::IstanteDatiGenerali},
                      CasoNascosta{"CrossSectionAfterANewSlab", Vista::Trasversale, Modifica::Soletta},
                      CasoNascosta{"LongitudinalAfterANewSlab", Vista::Longitudinale, Modifica::Soletta}),
    [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace kolv::scenario_viste
