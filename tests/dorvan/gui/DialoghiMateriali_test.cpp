// The material dialogs and the preference dialogs of the section-check
// program, opened from the real main window.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <cmath>
#include <set>
#include <QListWidget>

#include "FinestraDORVAN.h"
#include "dorvan/core/MaterialiDORVAN.h"
#include "dorvan/core/UnitaDORVAN.h"
#include "dorvan/gui/DatiMateriali.h"
#include "dorvan/gui/PreferenzeDialoghi.h"
#include "foundation/Initiera.h"
#include "foundation/Unita.h"

namespace dorvan {
namespace {

// Drives the material and preference dialogs through the real main window, then compares widget
// texts with the data held in programma. The usual path is to set the data, show the dialog so
// that it fills its fields, edit them by simulated keys or clicks, and press Button1 to store or
// Button2 to cancel. State must be set before the dialog is shown, because showing it is what
// loads the fields. Material dialogs report their outcome through the shared EsitoOK flag, and
// message texts are collected in messaggi. Dialogs fetched by form name belong to the window,
// while modal ones opened from the menu are answered by a queued callback.
class DialoghiMateriali : public test::FinestraDORVAN {
protected:
    TfrmDatiMateriale& Dialogo(bool acciaio, int tag) {
        auto* d = static_cast<TfrmDatiMateriale*>(finestra->Forma(acciaio ? "TfrmDatiAcc" : "TfrmDatiCls"));
        // Tag selects which material is edited and has to be in place before show(). In these
        // tests concrete with tag 1 edits MaterialeSez1, and steel with tag 2 edits
        // MaterialeArmatureB.
        d->setProperty("Tag", tag);
        d->show();
        QApplication::processEvents();
        return *d;
    }
    // Leaves millimetres as the single length unit; the unit tables count from 1. The current
    // units are set before the two conversions, which bring the preferences, materials and
    // verification data to them. Call it before opening a dialog whose expected texts are in
    // N/mm².
    void UnitaNmm() {
        suite::TabellaUnita& t = suite::Impostazioni().Unita[suite::Lunghezza];
        t.N = 1;
        t.Nomi[1] = "mm";
        t.Fattori[1] = 10;
        suite::Impostazioni().NomiUnita[suite::Lunghezza] = "mm";
        suite::ImpostaUnitaCorrenti();
        ConvertiUnitaPreferenze(programma->preferenze, programma->materiali);
        ConvertiUnitaVerifica(programma->verifica);
    }
    /// Runs a modal dialog's command and answers it with `azione` once shown.
    void Comando(const char* voce, const std::function<void(QDialog&)>& azione) {
        // Queued before trigger(), because trigger() does not return while the modal dialog is
        // open; the timer fires inside the dialog's own event loop. The callback is copied into
        // the lambda. It has to close the dialog, or trigger() would stay blocked. With no modal
        // dialog active, the callback is skipped.
        QTimer::singleShot(0, [azione] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) azione(*d);
        });
        finestra->Voce(voce)->trigger();
    }
};

TEST_F(DialoghiMateriali, LimitSearchShowsAndStoresTheFixedStrains) {
    DatiVerifica& v = programma->verifica;
    // With procedure 2 the strain limits are fixed: the dialog shows them in disabled fields, and
    // OK still stores them in the material.
    v.ProceduraSLU = 2;
    TfrmDatiMateriale& d = Dialogo(false, 1);
    EXPECT_EQ(d.Edit12->text(), "-0.0035");
    EXPECT_EQ(d.Edit13->text(), "1");
    EXPECT_FALSE(d.Edit12->isEnabled());
    EXPECT_FALSE(d.Edit13->isEnabled());
    EXPECT_EQ(d.LabelDidascalia->text(), "curva tensioni-deformazioni - proc. DoziZOV");
    // The epsilon's subscript right after it, half its height lower, 4 points smaller.
    auto* eps = d.findChild<QLabel*>("Label14");
    auto* pedice = d.findChild<QLabel*>("Label15");
    EXPECT_EQ(pedice->text(), "max");
    // Integer division rounds half the height up, so a label 17 pixels high puts the subscript 9
    // pixels lower.
    EXPECT_EQ(pedice->pos(), QPoint(eps->x() + eps->width(), eps->y() + (eps->height() + 1) / 2));
    EXPECT_EQ(pedice->font().pointSize(), 7);
    // Taken before OK, to check that confirming under this procedure leaves the size of the
    // section's law unchanged.
    const std::size_t lunghezza = v.LegameSez1.size();
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(v.MaterialeSez1.EpsMin, -0.0035);
    EXPECT_EQ(v.MaterialeSez1.EpsMax, 1.0);
    EXPECT_EQ(v.LegameSez1.size(), lunghezza);
}

TEST_F(DialoghiMateriali, AutomaticValuesAndTheModifiedMark) {
    UnitaNmm();
    DatiVerifica& v = programma->verifica;
    TfrmDatiMateriale& d = Dialogo(false, 1);
    const std::string nome = v.MaterialeSez1.Nome;
    d.Edit5->clear();
    // Typed key by key, so the dependent fields pass through the values for 3 before settling on
    // those for 30. The stress limits then follow from 0.83 * 30 = 24.9: 0.6 * 24.9 = 14.94 and
    // 0.45 * 24.9 = 11.205.
    QTest::keyClicks(d.Edit5, "30");
    EXPECT_EQ(d.Edit1->text(), "14.94");
    EXPECT_EQ(d.Edit2->text(), "11.205");
    const double fcm = 0.83 * 30 + 8;
    EXPECT_NEAR(d.Edit3->text().toDouble(), 22000 * std::pow(fcm / 10, 0.3), 1e-6);
    EXPECT_NEAR(d.Edit3->text().toDouble(), 31447.16, 0.01);
    // The tensile strength is 0.3 * 24.9^(2/3), about 2.5581.
    EXPECT_NEAR(d.Edit4->text().toDouble(), 2.5581, 1e-4);
    // Backspace turns 30 into 3, and the next key makes it 35. After all these edits the name must
    // carry one mark, not one for each change.
    QTest::keyClick(d.Edit5, Qt::Key_Backspace);
    QTest::keyClicks(d.Edit5, "5");
    EXPECT_EQ(d.Edit6->text().toStdString(), nome + " *M*");
    // The law is rebuilt at the level of R, not reduced again.
    EXPECT_DOUBLE_EQ(d.Legge[6], -35);
    EXPECT_DOUBLE_EQ(d.Legge[14], 35);
    // The marked name is not in the list, so it can be inserted but not deleted.
    EXPECT_TRUE(d.CheckBox2->isEnabled());
    EXPECT_FALSE(d.CheckBox3->isEnabled());
    QTest::mouseClick(d.Button2, Qt::LeftButton);
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(v.MaterialeSez1.Nome, nome);  // cancelled: nothing stored

    // Steel: 450 gives 360 and Es 200 000 N/mm², the name marked once.
    TfrmDatiMateriale& a = Dialogo(true, 2);
    EXPECT_TRUE(a.CheckBox1->isChecked());
    EXPECT_FALSE(a.Edit1->isEnabled());
    a.Edit5->setText("450");
    // Setting the same text again must not add a second mark. The limit is 0.8 * 450 = 360.
    a.Edit5->setText("450");
    EXPECT_EQ(a.Edit1->text(), "360");
    EXPECT_EQ(a.Edit2->text(), "200000");
    EXPECT_EQ(a.Edit6->text().toStdString(), v.MaterialeArmatureB.Nome + " *Modif*");
    QTest::mouseClick(a.Button1, Qt::LeftButton);
    EXPECT_EQ(v.MaterialeArmatureB.Fyk, 450);
    EXPECT_EQ(v.MaterialeArmatureB.LimiteRare, 360);
    EXPECT_EQ(v.MaterialeArmatureB.Es, 200000);
    EXPECT_DOUBLE_EQ(v.LegameArmatureB[7], -450);  // the procedure 1 writes the law back
}

TEST_F(DialoghiMateriali, TheListsOfMaterials) {
    DatiVerifica& v = programma->verifica;
    ListaMateriali& cls = programma->materiali.ListaCls;
    const int n = cls.N;
    // A name already in the list with the insert box ticked replaces it.
    TfrmDatiMateriale& d = Dialogo(false, 1);
    // CercaMateriale returns 0 when the name is absent. The checks below need a listed name, so
    // the test stops here if it is missing.
    ASSERT_NE(CercaMateriale(cls, v.MaterialeSez1.Nome), 0);
    EXPECT_FALSE(d.CheckBox2->isEnabled());
    EXPECT_TRUE(d.CheckBox3->isEnabled());
    d.Edit1->setText("99");  // a derived value typed
    EXPECT_TRUE(d.CheckBox2->isEnabled());
    d.CheckBox2->setChecked(true);
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    // The count stays at n because the entry was overwritten, not appended.
    EXPECT_EQ(cls.N, n);
    EXPECT_EQ(v.MaterialeSez1.LimiteRare, 99);
    // Confirmed through the panel's button: the lists and the name box refilled.
    dati->MostraDialogoMateriale = [&](bool acciaio, int tag) {
        // Stands in for the panel's way of opening the dialog: it fills in and confirms the form
        // at once, then hands EsitoOK back to the panel as the result.
        TfrmDatiMateriale& m = Dialogo(acciaio, tag);
        m.Edit6->setText("Mio cls");
        m.CheckBox2->setChecked(true);
        QTest::mouseClick(m.Button1, Qt::LeftButton);
        return suite::Condivisi().EsitoOK;
    };
    // The panel reacts to the press itself, so no release is sent. The whole dialog exchange runs
    // inside this call.
    QTest::mousePress(dati->Controllo("Image4"), Qt::LeftButton);
    EXPECT_EQ(cls.N, n + 1);
    EXPECT_EQ(cls.Nomi.back(), "Mio cls");
    EXPECT_EQ(dati->Controllo<QListWidget>("ListBox2")->count(), n + 1);
    EXPECT_EQ(dati->Controllo<QLineEdit>("Edit43")->text(), "Mio cls");
    // Exactly one update with all four flags set; the dialogs opened directly earlier in this test
    // add none.
    EXPECT_EQ(aggiornamenti, (std::vector<std::array<bool, 4>>{{true, true, true, true}}));
    // The delete box starts unticked at every showing: a later OK keeps the entry.
    TfrmDatiMateriale& e = Dialogo(false, 1);
    e.CheckBox3->setChecked(true);
    QTest::mouseClick(e.Button2, Qt::LeftButton);
    TfrmDatiMateriale& f = Dialogo(false, 1);
    EXPECT_FALSE(f.CheckBox3->isChecked());
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    // Neither the cancelled tick nor the later OK without a tick removed the entry.
    EXPECT_EQ(cls.N, n + 1);
    // Ticked and confirmed, it goes.
    TfrmDatiMateriale& g = Dialogo(false, 1);
    g.CheckBox3->setChecked(true);
    QTest::mouseClick(g.Button1, Qt::LeftButton);
    EXPECT_EQ(cls.N, n);
    EXPECT_EQ(CercaMateriale(cls, "Mio cls"), 0);
    // A bad number keeps the dialog open and stores nothing.
    TfrmDatiMateriale& h = Dialogo(false, 1);
    h.Edit2->setText("x");
    // Clears what was recorded so far, so that the check below sees only the message from this
    // click.
    Azzera();
    QTest::mouseClick(h.Button1, Qt::LeftButton);
    EXPECT_TRUE(h.isVisible());
    EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
    // The rejected OK left the dialog open, so it is closed here by cancelling.
    QTest::mouseClick(h.Button2, Qt::LeftButton);
}

TEST_F(DialoghiMateriali, GridDialog) {
    PreferenzeDORVAN& p = programma->preferenze;
    const PreferenzeDORVAN prima = p;
    Comando("Grigliadisegno1", [](QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>("Button1"), Qt::LeftButton); });
    EXPECT_EQ(p, prima);  // the shown texts are not read back
    Comando("Grigliadisegno1", [](QDialog& d) {
        auto* g = static_cast<TfrmGriglia*>(&d);
        // Selecting everything first makes the typed keys replace the old text instead of
        // extending it.
        g->Edit[1]->selectAll();
        QTest::keyClicks(g->Edit[1], "100");
        g->Edit[3]->selectAll();
        QTest::keyClicks(g->Edit[3], "-100");
        g->Edit[5]->selectAll();
        QTest::keyClicks(g->Edit[5], "-5");
        QTest::mouseClick(g->Button1, Qt::LeftButton);
    });
    // The X bounds were typed in reverse, 100 and then -100, and are stored in ascending order.
    EXPECT_EQ(p.GrigliaXMin, -100);
    EXPECT_EQ(p.GrigliaXMax, 100);
    // A negative step is stored as its absolute value, so -5 becomes 5.
    EXPECT_EQ(p.PassoGriglia, 5);
    // A bad edit: the message, the dialog stays, the earlier edit stays stored.
    auto* g = static_cast<TfrmGriglia*>(finestra->Forma("TfrmGriglia"));
    g->show();
    g->Edit[2]->selectAll();
    QTest::keyClicks(g->Edit[2], "-7");
    g->Edit[4]->selectAll();
    QTest::keyClicks(g->Edit[4], "q");
    g->Edit[5]->selectAll();
    QTest::keyClicks(g->Edit[5], "0");
    QTest::mouseClick(g->Button1, Qt::LeftButton);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
    // The fields are stored one after another, so -7 was already written when the "q" in the next
    // bound stopped the reading. A failed OK therefore does not roll back.
    EXPECT_EQ(p.GrigliaYMin, -7);
    g->Edit[4]->selectAll();
    QTest::keyClicks(g->Edit[4], "50");
    QTest::mouseClick(g->Button1, Qt::LeftButton);
    EXPECT_FALSE(g->isVisible());
    // A step of 0 is replaced by 1. The "0" typed before the failed attempt was still in its
    // field.
    EXPECT_EQ(p.PassoGriglia, 1);
    EXPECT_EQ(p.GrigliaYMax, 50);
}

TEST_F(DialoghiMateriali, DelayShownInSeconds) {
    PreferenzeDORVAN& p = programma->preferenze;
    auto* d = static_cast<TfrmMiscellaneaNDORVAN*>(finestra->Forma("TfrmMiscellaneaNDORVAN"));
    // Each row holds the stored delay, the seconds shown and the delay written back. Halves round
    // to the even second, so 2500 gives 2 and 3500 gives 4, and the slider stops at 10. Confirming
    // stores the rounded value, which turns 2500 into 2000 even when nothing was edited.
    struct {
        int ms, s, salvato;
    } casi[] = {{2600, 3, 3000}, {2500, 2, 2000}, {3500, 4, 4000}, {15000, 10, 10000}};
    for (auto c : casi) {
        p.RitardoRicalcolo = c.ms;
        d->show();
        EXPECT_EQ(d->TrackBar1->value(), c.s) << c.ms;
        EXPECT_EQ(d->Label5->text(), QString("Ritardo ricalcolo automatico %1 [sec]").arg(c.s)) << c.ms;
        QTest::mouseClick(d->Button1, Qt::LeftButton);
        EXPECT_EQ(p.RitardoRicalcolo, c.salvato) << c.ms;
    }
    // A fresh dialog whose delay rounds to 0 keeps the bare text.
    TfrmMiscellaneaNDORVAN nuovo(p);
    p.RitardoRicalcolo = 300;
    nuovo.show();
    EXPECT_EQ(nuovo.Label5->text(), "Ritardo ricalcolo automatico");
    nuovo.SpinEdit[1]->setValue(9);
    // The spin box has a maximum of 6, so 9 is clamped before it can be stored.
    EXPECT_EQ(nuovo.SpinEdit[1]->value(), 6);
    nuovo.CheckBox[2]->setChecked(true);
    QTest::mouseClick(nuovo.Button1, Qt::LeftButton);
    EXPECT_EQ(p.DecimaliLunghezze, 6);
    EXPECT_TRUE(p.CasellaSnap);
    // The 300 ms shown as 0 seconds is overwritten with 0 on OK, although the slider was not
    // touched.
    EXPECT_EQ(p.RitardoRicalcolo, 0);
}

TEST_F(DialoghiMateriali, ColoursAndFonts) {
    PreferenzeDORVAN& p = programma->preferenze;
    auto* d = static_cast<TfrmColoriNDORVAN*>(finestra->Forma("TfrmColoriNDORVAN"));
    QColor scelto;
    // Replaces the colour picker. It captures scelto by reference, so each pass of the loop below
    // changes what the next click returns.
    d->ScegliColore = [&](const QColor&) -> std::optional<QColor> { return scelto; };
    d->ScegliFont = [](const QFont& f) -> std::optional<QFont> {
        QFont n = f;
        n.setPointSize(14);
        n.setBold(true);
        return n;
    };
    d->show();
    // Each panel edits the colour named by its label; the section-2 crack colour has none.
    std::set<int> modificati;
    for (int i = 1; i <= 20; ++i) {
        // A different colour for each panel, so a stored value reveals its source: panel 8 gives
        // (8, 16, 24).
        scelto = QColor(i, 2 * i, 3 * i);
        QTest::mouseClick(d->Panel[static_cast<std::size_t>(i)], Qt::LeftButton);
        modificati.insert(TfrmColoriNDORVAN::ColorePannello(i));
    }
    // Twenty distinct indices mean that no two panels edit the same colour.
    EXPECT_EQ(modificati.size(), 20u);
    EXPECT_EQ(modificati.count(ColoreFessureSez2), 0u);
    const suite::Colore fessure2 = p.Colori[ColoreFessureSez2];
    // Panel 23 edits Font[3]; its caption shows the family, which the replaced picker leaves
    // alone, and the new size.
    QTest::mouseClick(d->Panel[23], Qt::LeftButton);
    EXPECT_EQ(d->Panel[23]->text(), d->Panel[23]->font().family() + " 14");
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    EXPECT_EQ(p.Colori[ColoreArmatureA], suite::RGB(8, 16, 24));   // panel 8 "0119Colore armature tipo A"
    EXPECT_EQ(p.Colori[ColoreReagenteSez1], suite::RGB(10, 20, 30));  // panel 10 "0121..."
    EXPECT_EQ(p.Colori[ColoreFessureSez1], suite::RGB(12, 24, 36));   // panel 12 "0123..."
    EXPECT_EQ(p.Colori[ColoreFessureSez2], fessure2);
    EXPECT_EQ(p.Font[3].Dimensione, 14);
    // Bit 0 of Stile is bold; the other style bits are not checked.
    EXPECT_EQ(p.Font[3].Stile & 1, 1);
    // Through the menu: the drawing takes the new background colour.
    Comando("Sceltacolori1", [](QDialog& dlg) { QTest::mouseClick(dlg.findChild<QPushButton*>("Button1"), Qt::LeftButton); });
    // This is the colour picked on panel 1. Confirming the reopened dialog without edits must
    // leave it as it was.
    EXPECT_EQ(p.Colori[ColoreSfondo], suite::RGB(1, 2, 3));
}

}  // namespace
}  // namespace dorvan
