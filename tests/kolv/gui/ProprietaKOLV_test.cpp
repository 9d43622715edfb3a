// The tendon and bar group properties dialogs, opened from the main window's
// properties command on the offscreen platform.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <numbers>

#include "foundation/Initiera.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/gui/ProprietaBarre.h"
#include "kolv/gui/ProprietaCavi.h"
#include "kolv/views/SelezioneInput.h"
#include "tests/kolv/gui/finestra_test.h"

namespace kolv {
namespace {

// Drives the two properties dialogs through the main window and then reads the project data back
// to see what was written. A test arms a tool, fills the selection with (kind, index) pairs,
// triggers Propriet1 or Propriet2, edits the widgets and presses Button1 to confirm or Button2 to
// cancel. The recalculation is replaced by a counter, so an accepted edit can be told from a
// refused one. The tendon dialog is not modal, so a test keeps a reference to it and goes on after
// the command returns. The bar dialog is modal, so its steps must be queued before the command
// that opens it.
class ProprietaTest : public test::FinestraInputTest {
protected:
    void SetUp() override {
        FinestraInputTest::SetUp();
        TraveSuDueAppoggi();
        finestra->AggiornaCalcoloSeam = [this] { ++ricalcoli; };
        ImpostazioniKOLV& k = programma->impostazioni;
        k.NTipiTrefolo = 4;
        // The catalogue is used from 1 and entry 0 is filler, while the combo box counts from 0.
        // Its index 3 is therefore entry 4, "T 0.7" with an area of 2.2.
        k.NomeTipoTrefolo = {"", "T 0.5", "T 0.6", "T 0.6S", "T 0.7"};
        k.AreaTipoTrefolo = {0, 0.98, 1.39, 1.5, 2.2};
        ProgettoKOLV& p = programma->progetto;
        p.NAcciaiPrec = 2;
        // Materials are numbered from 1 as well: Material 1 shows as index 0 of ComboBox2, and
        // choosing index 1 stores Material 2.
        p.AcciaioPrec[1].Name = "acciaio A";
        p.AcciaioPrec[2].Name = "acciaio B";
        suite::Impostazioni().NomiUnita[0] = "cm";
    }
    /// n tendons of 7 strands of the second catalogue type, stress 1000 + i.
    void Cavi(int n) {
        ProgettoKOLV& p = programma->progetto;
        p.NCaviB = n;
        for (int i = 1; i <= n; ++i) {
            CavoPosteso& c = p.CavoB[static_cast<std::size_t>(i)];
            c.Description = "cavo " + std::to_string(i);
            c.StrandType = "T 0.6";
            c.Area = 1.39;
            c.Strands = 7;
            c.Material = 1;
            // Only the description, the stress and the path differ from tendon to tendon. That
            // gives the shared-field tests some fields with one common value and some without.
            c.InitialStress = 1000 + i;
            c.JackingEnd = 3;
            c.DuctDiameter = 6;
            TracciatoCavo& t = p.TracciatoCavoB[static_cast<std::size_t>(i)];
            t.N = 3;
            t.Points[1] = {0, 0, 20};
            // The middle height depends on the tendon, 5 for the first and 10 for the second, so a
            // path written to the wrong tendon is noticed.
            t.Points[2] = {500, 0, 5.0 * i};
            t.Points[3] = {1000, 0, 20};
            p.GenerazioneCavoB[static_cast<std::size_t>(i)].N = 1;
            p.GenerazioneCavoB[static_cast<std::size_t>(i)].Tratti[1].Values = {0, 0, 20, 0, 20, 0, 5.0 * i, 50};
        }
    }
    // Arms the tool first and then appends the tendons as objects of kind 2, in the order given,
    // which is also the order the title shows. The pairs are added to whatever is there, so the
    // selection has to be empty once the tool is armed. Tool 2 goes through Propriet1 and any
    // other through Propriet2. The call returns with the dialog still open.
    TfrmPropPostB& ApriCavi(int strumento, std::vector<int> cavi) {
        finestra->ImpostaStrumento(strumento);
        for (int c : cavi) finestra->Strumenti.Selezione.Oggetti.push_back({2, c});
        Comando(strumento == 2 ? "Propriet1" : "Propriet2");
        return *finestra->frmPropPostB;
    }
    int Codice() const { return finestra->Strumenti.StrumentoCorrente; }
    int ricalcoli = 0;
};

TEST_F(ProprietaTest, SharedTendonFieldsAreShownAndOnlyGivenOnesWritten) {
    Cavi(3);
    ProgettoKOLV& p = programma->progetto;
    TfrmPropPostB& d = ApriCavi(2, {1, 2, 3});
    ASSERT_TRUE(d.isVisible());
    EXPECT_FALSE(d.isModal());
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8(" Proprietà cavi:  1,2,3"));
    EXPECT_EQ(d.Edit2->text(), "7");
    // The stresses are 1001, 1002 and 1003 and the descriptions differ too, so these two fields
    // open empty. The 7 strands are common to all three and are shown.
    EXPECT_EQ(d.Edit3->text(), "");
    EXPECT_EQ(d.Edit1->text(), "");
    EXPECT_EQ(d.ComboBox1->currentText(), "T 0.6");
    EXPECT_EQ(d.ComboBox2->currentIndex(), 0);
    // A JackingEnd of 3 checks neither radio button.
    EXPECT_FALSE(d.RadioButton1->isChecked());
    EXPECT_FALSE(d.RadioButton2->isChecked());
    EXPECT_FALSE(d.Label14->isVisible());
    // Several tendons: the path tool is not armed.
    EXPECT_EQ(Codice(), 2);
    // Confirming with the empty fields untouched must leave each tendon its own value: an empty
    // field means "leave as it is", not zero or blank.
    d.Button1->click();
    EXPECT_FALSE(d.isVisible());
    for (int i = 1; i <= 3; ++i) {
        const CavoPosteso& c = p.CavoB[static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(c.InitialStress, 1000 + i);
        EXPECT_EQ(c.JackingEnd, 3);
        EXPECT_EQ(c.Description, "cavo " + std::to_string(i));
        EXPECT_EQ(c.Strands, 7);
    }
    EXPECT_EQ(Codice(), 0);
    // The confirmation asks for one recalculation, not one per tendon, even though no value
    // changed.
    EXPECT_EQ(ricalcoli, 1);
}

TEST_F(ProprietaTest, AStrandTypeChosenForTwoTendonsSetsTheirAreaAndTheLabelsFollowTheFields) {
    Cavi(3);
    ProgettoKOLV& p = programma->progetto;
    programma->impostazioni.OpzioniMiscellanea.DecimaliLunghezze = 1;
    TfrmPropPostB& d = ApriCavi(3, {3, 1});
    // The title keeps the order of selection, 3 before 1, and does not sort.
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8(" Proprietà cavi:  3,1"));
    // A duct of 6: pi 6² / 4 with one decimal more than the option.
    const double duct = std::numbers::pi * 36 / 4;
    EXPECT_EQ(d.Label11->text(), QString::number(duct, 'f', 2) + QString::fromUtf8(" [cm²]"));
    // The same value as a literal, 28.274 cut to two decimals, so the format is checked apart from
    // the formula above.
    EXPECT_EQ(d.Label11->text(), QString::fromUtf8("28.27 [cm²]"));
    // Text that is not a number empties the area label at once; the label comes back when the
    // field is valid again.
    d.Edit4->setText("x");
    EXPECT_EQ(d.Label11->text(), "");
    d.Edit4->setText("6");
    d.ComboBox1->setCurrentIndex(3);
    EXPECT_EQ(d.Label3->text(), QString::fromUtf8("2.20 [cm²]"));
    // The total follows the type chosen but not yet confirmed: 7 strands of 2.2 make 15.40.
    EXPECT_EQ(d.Label5->text(), QString::number(7 * 2.2, 'f', 2) + QString::fromUtf8(" [cm²]"));
    d.Edit2->clear();
    // Typed key by key, so the label is checked against real editing: 4 strands of 2.2 make 8.80.
    QTest::keyClicks(d.Edit2, "4");
    EXPECT_EQ(d.Label5->text(), QString::number(4 * 2.2, 'f', 2) + QString::fromUtf8(" [cm²]"));
    d.ComboBox2->setCurrentIndex(1);
    // A real mouse click also emits clicked, whereas setChecked would emit only toggled.
    QTest::mouseClick(d.RadioButton2, Qt::LeftButton);
    d.Edit5->setText("0.25");
    d.Button1->click();
    for (int i : {1, 3}) {
        const CavoPosteso& c = p.CavoB[static_cast<std::size_t>(i)];
        EXPECT_EQ(c.StrandType, "T 0.7");
        EXPECT_DOUBLE_EQ(c.Area, 2.2);
        EXPECT_EQ(c.Strands, 4);
        EXPECT_EQ(c.Material, 2);
        EXPECT_EQ(c.JackingEnd, 2);
        EXPECT_DOUBLE_EQ(c.Friction, 0.25);
    }
    // Tendon 2 was not selected and must keep its type, area and jacking end.
    EXPECT_EQ(p.CavoB[2].StrandType, "T 0.6");
    EXPECT_DOUBLE_EQ(p.CavoB[2].Area, 1.39);
    EXPECT_EQ(p.CavoB[2].JackingEnd, 3);
}

TEST_F(ProprietaTest, BadNumbersKeepTheDialogOpenAndChangeNothing) {
    Cavi(2);
    ProgettoKOLV& p = programma->progetto;
    // A full copy taken before any dialog opens, so that a write to any tendon field shows up in
    // the comparison.
    const ProgettoKOLV prima = p;
    // The number of strands must be a whole number.
    const std::pair<QLineEdit* TfrmPropPostB::*, const char*> casi[] = {
        {&TfrmPropPostB::Edit2, "3.5"}, {&TfrmPropPostB::Edit2, "abc"}, {&TfrmPropPostB::Edit3, "x"},
        {&TfrmPropPostB::Edit4, "1..2"}, {&TfrmPropPostB::Edit5, "a"},  {&TfrmPropPostB::Edit6, "?"}};
    for (const auto& [campo, testo] : casi) {
        SCOPED_TRACE(testo);
        TfrmPropPostB& d = ApriCavi(2, {1, 2});
        // A valid description goes in beside the bad number. If the dialog wrote its fields one by
        // one while checking them, "nuovo" would reach the tendons before the error was found.
        d.Edit1->setText("nuovo");
        (d.*campo)->setText(testo);
        // Messages pile up over the cases, so the count must grow here; otherwise back() could be
        // the message of the case before.
        const int avvisi = static_cast<int>(messaggi.testi.size());
        d.Button1->click();
        EXPECT_TRUE(d.isVisible());
        ASSERT_GT(static_cast<int>(messaggi.testi.size()), avvisi);
        EXPECT_EQ(messaggi.testi.back(), "Input non valido");
        EXPECT_EQ(p.CavoB, prima.CavoB);
        // The refused dialog is still open and has to be cancelled before the next case opens it
        // again.
        d.Button2->click();
        EXPECT_FALSE(d.isVisible());
    }
    EXPECT_EQ(ricalcoli, 0);
}

TEST_F(ProprietaTest, OneTendonEditsItsPathInTheScratchSlotKeptOnlyOnOk) {
    Cavi(2);
    ProgettoKOLV& p = programma->progetto;
    const TracciatoCavo tracciato = p.TracciatoCavoB[2];
    TfrmPropPostB& d = ApriCavi(2, {2});
    EXPECT_TRUE(d.Label14->isVisible());
    EXPECT_EQ(Codice(), 8);
    // Tendons are numbered from 1, which leaves slot 0 free to hold the working copy of the path
    // and of its generator. The copies must be equal before any edit.
    EXPECT_EQ(p.TracciatoCavoB[0], tracciato);
    EXPECT_EQ(p.GenerazioneCavoB[0], p.GenerazioneCavoB[2]);
    // Bottom right of the main window.
    const QRect f = finestra->geometry();
    // QRect::right() is left + width - 1, hence the -1 on the window's side as well.
    EXPECT_EQ(d.frameGeometry().right(), f.left() + f.width() - 1);
    EXPECT_EQ(d.frameGeometry().bottom(), f.top() + f.height() - 1);
    // A vertex dragged (the scratch path changed), then Cancel: nothing kept.
    p.TracciatoCavoB[0].Points[2].Z = 33;
    p.GenerazioneCavoB[0].Tratti[1].Values[7] = 33;
    d.Button2->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(p.TracciatoCavoB[2], tracciato);
    EXPECT_EQ(Codice(), 0);
    EXPECT_EQ(ricalcoli, 0);
    // The same edit confirmed goes into the tendon.
    ApriCavi(2, {2});
    p.TracciatoCavoB[0].Points[2].Z = 33;
    p.GenerazioneCavoB[0].Tratti[1].Values[7] = 33;
    d.Button1->click();
    // The height of the middle point goes from 10 to 33 in tendon 2, while tendon 1 keeps its 5.
    EXPECT_DOUBLE_EQ(p.TracciatoCavoB[2].Points[2].Z, 33);
    EXPECT_DOUBLE_EQ(p.GenerazioneCavoB[2].Tratti[1].Values[7], 33);
    EXPECT_EQ(p.TracciatoCavoB[1].Points[2].Z, 5);
    EXPECT_EQ(ricalcoli, 1);
    // Esc while the path tool runs closes the dialog as cancelled.
    ApriCavi(2, {1});
    ASSERT_EQ(Codice(), 8);
    p.TracciatoCavoB[0].Points[2].Z = 44;
    // The key goes to the paint box and not to the dialog, so it is the window that has to close
    // the dialog and drop the 44 in the scratch slot. The reference d still serves, as the window
    // reopens the same dialog object.
    QTest::keyClick(finestra->PaintBox(1), Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_DOUBLE_EQ(p.TracciatoCavoB[1].Points[2].Z, 5);
}

TEST_F(ProprietaTest, ATendonOfAPrecastBeamInTheSelectionIsSkipped) {
    Cavi(2);
    ProgettoKOLV& p = programma->progetto;
    finestra->ImpostaStrumento(2);
    // The kind 6 entry has index 1, the same as tendon 1. If the dialog looked at the index alone,
    // it would rename tendon 1 too.
    finestra->Strumenti.Selezione.Oggetti = {{6, 1}, {2, 2}};
    Comando("Propriet1");
    TfrmPropPostB& d = *finestra->frmPropPostB;
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8(" Proprietà cavi:  2"));
    d.Edit1->setText("solo");
    d.Button1->click();
    EXPECT_EQ(p.CavoB[2].Description, "solo");
    EXPECT_EQ(p.CavoB[1].Description, "cavo 1");
}

// Adds bar groups to the tendon setup: three in beam 1, alike except for description and height
// (5, 10 and 15), and one in BarraLongGetto. That last group shares the diameter 16 and Y = 10 but
// has 6 bars at height 120.
class ProprietaBarreTest : public ProprietaTest {
protected:
    void SetUp() override {
        ProprietaTest::SetUp();
        ProgettoKOLV& p = programma->progetto;
        p.NPref = 1;
        p.NBarreLongPref[1] = 3;
        for (int g = 1; g <= 3; ++g) {
            BarraLongitudinale& b = p.BarraLongPref[1][static_cast<std::size_t>(g)];
            b.Description = "pref " + std::to_string(g);
            b.Count = 4;
            b.Diameter = 16;
            b.Y = 10;
            b.Z = 5.0 * g;
        }
        p.NBarreLongGetto = 1;
        p.BarraLongGetto[1] = {"soletta", 6, 16, 0, 0, 1, 3, 10, 120, false};
    }
    /// Opens the dialog from the properties command with the selection
    /// (kind, index) and runs `azione` on it while it is shown modally.
    bool Apri(int strumento, std::vector<OggettoSelezionato> oggetti, const std::function<void(TfrmPropLong&)>& azione) {
        finestra->ImpostaStrumento(strumento);
        finestra->Strumenti.Selezione.Oggetti = std::move(oggetti);
        bool mostrato = false;
        // Queued before the command because the modal dialog blocks Comando until it closes; the
        // timer then fires inside the dialog's own event loop. The captured locals are still alive
        // there, since this function cannot return before the dialog does.
        QTimer::singleShot(0, finestra.get(), [&] {
            TfrmPropLong& d = *finestra->frmPropLong;
            mostrato = d.isVisible() && d.isModal();
            azione(d);
            // An action that leaves the dialog open, as after a refused number, would keep the
            // modal loop running and hang the test. Cancelling here ends it.
            if (d.isVisible()) d.Button2->click();
        });
        Comando(strumento == 4 ? "Propriet1" : "Propriet2");
        return mostrato;
    }
};

TEST_F(ProprietaBarreTest, SharedBarFieldsAreShownAndAChosenDiameterKeepsTheCounts) {
    ProgettoKOLV& p = programma->progetto;
    QString titolo, numero, diametro, y, z;
    Qt::CheckState etichetta{};
    // The counts are 4, 4 and 6 and the heights 10, 15 and 120, so both fields open empty, while
    // diameter 16 and Y = 10 are common to the three groups.
    EXPECT_TRUE(Apri(5, {{4, CodificaIndiceBarra(1, 2)}, {4, CodificaIndiceBarra(1, 3)}, {5, 1}}, [&](TfrmPropLong& d) {
        titolo = d.windowTitle();
        numero = d.Edit2->text();
        diametro = d.ComboBox1->currentText();
        y = d.Edit3->text();
        z = d.Edit4->text();
        etichetta = d.CheckBox1->checkState();
        d.ComboBox1->setCurrentIndex(d.ComboBox1->findText("20"));
        d.Button1->click();
    }));
    EXPECT_EQ(titolo, QString::fromUtf8(" Proprietà armature: P1-L2,P1-L3,S-L1"));
    EXPECT_EQ(numero, "");
    EXPECT_EQ(diametro, "16");
    EXPECT_EQ(y, "10");
    EXPECT_EQ(z, "");
    EXPECT_EQ(etichetta, Qt::Checked);
    EXPECT_DOUBLE_EQ(p.BarraLongPref[1][2].Diameter, 20);
    EXPECT_DOUBLE_EQ(p.BarraLongPref[1][3].Diameter, 20);
    EXPECT_DOUBLE_EQ(p.BarraLongGetto[1].Diameter, 20);
    EXPECT_DOUBLE_EQ(p.BarraLongPref[1][1].Diameter, 16);
    EXPECT_EQ(p.BarraLongPref[1][2].Count, 4);
    EXPECT_EQ(p.BarraLongGetto[1].Count, 6);
    EXPECT_DOUBLE_EQ(p.BarraLongGetto[1].Z, 120);
    EXPECT_EQ(Codice(), 0);
    EXPECT_EQ(ricalcoli, 1);
}

TEST_F(ProprietaBarreTest, DiametersOutsideTheListShowNoItemAndAreKept) {
    ProgettoKOLV& p = programma->progetto;
    // Each pair is a diameter and the list index expected for it. 4 is the first item and 28 is
    // item 13; 30 and 16.5 are not in the list and give -1, which must not overwrite the stored
    // diameter on confirmation.
    const std::pair<double, int> casi[] = {{4, 0}, {28, 13}, {30, -1}, {16.5, -1}};
    for (const auto& [diametro, voce] : casi) {
        SCOPED_TRACE(diametro);
        p.BarraLongPref[1][1].Diameter = diametro;
        // -2 is no combo box index, so the check fails if the action never ran.
        int mostrata = -2;
        Apri(4, {{4, 1}}, [&](TfrmPropLong& d) {
            mostrata = d.ComboBox1->currentIndex();
            d.Button1->click();
        });
        EXPECT_EQ(mostrata, voce);
        EXPECT_DOUBLE_EQ(p.BarraLongPref[1][1].Diameter, diametro);
    }
}

TEST_F(ProprietaBarreTest, TheLabelBoxEditsTheFlagOfTheToolsView) {
    ProgettoKOLV& p = programma->progetto;
    // Flag 2 belongs to tool 5 and flag 1 to tool 4. With group 1 hidden and group 2 shown, the
    // box opens partially checked.
    p.EtichetteBarrePref[1][1].EtichettaMostrata[2] = false;
    Qt::CheckState stato{};
    Apri(5, {{4, 1}, {4, 2}}, [&](TfrmPropLong& d) {
        stato = d.CheckBox1->checkState();
        d.CheckBox1->setCheckState(Qt::Unchecked);
        d.Button1->click();
    });
    EXPECT_EQ(stato, Qt::PartiallyChecked);
    for (int g : {1, 2}) {
        EXPECT_FALSE(p.EtichetteBarrePref[1][static_cast<std::size_t>(g)].EtichettaMostrata[2]);
        EXPECT_TRUE(p.EtichetteBarrePref[1][static_cast<std::size_t>(g)].EtichettaMostrata[1]);
    }
    // The longitudinal tool edits the longitudinal flag; greyed leaves it.
    Apri(4, {{4, 1}, {5, 1}}, [&](TfrmPropLong& d) {
        stato = d.CheckBox1->checkState();
        d.CheckBox1->setCheckState(Qt::Unchecked);
        d.Button1->click();
    });
    // Still checked, because the first edit changed flag 2 only.
    EXPECT_EQ(stato, Qt::Checked);
    EXPECT_FALSE(p.EtichetteBarrePref[1][1].EtichettaMostrata[1]);
    EXPECT_FALSE(p.EtichetteBarreGetto[1].EtichettaMostrata[1]);
    EXPECT_TRUE(p.EtichetteBarreGetto[1].EtichettaMostrata[2]);
    // Makes the two flags differ again, true and false, so the box opens greyed and confirming it
    // untouched must keep both.
    p.EtichetteBarrePref[1][1].EtichettaMostrata[1] = true;
    Apri(4, {{4, 1}, {5, 1}}, [&](TfrmPropLong& d) { d.Button1->click(); });
    EXPECT_TRUE(p.EtichetteBarrePref[1][1].EtichettaMostrata[1]);
    EXPECT_FALSE(p.EtichetteBarreGetto[1].EtichettaMostrata[1]);
}

TEST_F(ProprietaBarreTest, TypedFieldsReplaceAndBadNumbersAreRefused) {
    ProgettoKOLV& p = programma->progetto;
    const ProgettoKOLV prima = p;
    for (const char* numero : {"4.5", "x"}) {
        bool aperto = true;
        Apri(4, {{4, 1}, {4, 2}}, [&](TfrmPropLong& d) {
            d.Edit2->setText(numero);
            d.Button1->click();
            // Read inside the action, since Apri cancels a dialog that is still open as soon as
            // the action ends.
            aperto = d.isVisible();
        });
        EXPECT_TRUE(aperto) << numero;
    }
    Apri(4, {{4, 1}, {4, 2}}, [&](TfrmPropLong& d) {
        d.Edit4->setText("z");
        d.Button1->click();
    });
    EXPECT_EQ(p.BarraLongPref, prima.BarraLongPref);
    EXPECT_EQ(ricalcoli, 0);
    Apri(4, {{4, 1}, {4, 2}}, [&](TfrmPropLong& d) {
        d.Edit1->setText("nuove");
        d.Edit2->setText("5");
        d.Edit3->setText("-12.5");
        d.Button1->click();
    });
    for (int g : {1, 2}) {
        const BarraLongitudinale& b = p.BarraLongPref[1][static_cast<std::size_t>(g)];
        EXPECT_EQ(b.Description, "nuove");
        EXPECT_EQ(b.Count, 5);
        EXPECT_DOUBLE_EQ(b.Y, -12.5);
        // Edit4 was left empty because the heights 5 and 10 differ, so each group keeps its own.
        EXPECT_DOUBLE_EQ(b.Z, 5.0 * g);
    }
    EXPECT_EQ(p.BarraLongPref[1][3], prima.BarraLongPref[1][3]);
    EXPECT_EQ(ricalcoli, 1);
}

}  // namespace
}  // namespace kolv
