// The general-data dialogs of the finite-element model and of the slab, offscreen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "dialoghi_helpers.h"
#include "foundation/Initiera.h"
#include "tests/support/RegistroMessaggi.h"
#include "wolb/gui/DatiGenerali.h"

namespace wolb {
namespace {

// Exercises the two general-data dialogs: TfrmDatiGenVOMA with its list of structural elements,
// and TfrmDatiGenWOLB with the slab and soil constants. Both work on one project, filled before
// the dialog is shown because showing reads it; OK (Button1) checks the fields and writes them
// back. The job title and the notes are common to both, so what one stores the other shows.
// Warnings and beeps end up in messaggi, where the tests count them. Unit names live in the
// suite's settings, outside the fixture, and a test that changes them must put them back.
class DatiGenerali : public ::testing::Test {
protected:
    void SetUp() override { test::NuovoProgetto(*programma); }
    // Fills the project with n elements named E1 to En, counted from 1. It changes only the
    // project, so an open dialog sees them at its next show.
    void Elementi(int n) {
        p.ElementiStrutturali.Num = n;
        for (int e = 1; e <= n; ++e) p.ElementiStrutturali.Nomi[e] = "E" + std::to_string(e);
    }

    std::unique_ptr<ProgrammaWOLB> programma = std::make_unique<ProgrammaWOLB>();
    // Needs programma to exist already, hence the order of these two members.
    ProgettoPiastra& p = programma->progetto;
    suite::test::RegistroMessaggi messaggi;
};

TEST_F(DatiGenerali, CountLabelFromEightRowsAndAtMostHundredElements) {
    Elementi(7);
    TfrmDatiGenVOMA d(*programma);
    d.show();
    EXPECT_EQ(d.Label4->text(), QString());
    // Rows 1 to 7 hold the elements and row 8 is the spare one, so inserting there makes the
    // eighth element and brings up the count.
    d.StringGrid1->SetCurrent(1, 8);
    d.Button3->click();
    EXPECT_EQ(d.Label4->text(), QStringLiteral("(8)"));
    d.close();
    Elementi(MaxElementiStrutturali);
    // Showing again reloads the list: the eighth row was never confirmed, and the project now
    // holds 100 elements.
    d.show();
    EXPECT_EQ(d.Label4->text(), QStringLiteral("(100)"));
    d.StringGrid1->SetCurrent(1, 1);
    // Only the difference is checked, so beeps from earlier steps do not matter.
    const int bip = messaggi.bip;
    d.Button3->click();
    EXPECT_EQ(messaggi.bip, bip + 1);
    EXPECT_EQ(d.StringGrid1->RowCount(), MaxElementiStrutturali + 2);
}

TEST_F(DatiGenerali, DeletingAnExistingElementWarnsWithItsNameOrRow) {
    Elementi(3);
    // The last index is the element: this value belongs to E2 and must follow it, while the next
    // belongs to E3 and must go with it.
    p.TabelleElementiStrutturali[0][0][0][2].Interi[0] = 5;
    p.TabelleElementiStrutturali[8][5][1][3].Reali[2] = 1.5;
    TfrmDatiGenVOMA d(*programma);
    d.show();
    suite::StringGrid& g = *d.StringGrid1;
    g.SetCurrent(1, 1);
    d.Button3->click();   // a new row above E1
    g.SetCell(1, 1, QStringLiteral("Nuovo"));
    g.SetCurrent(1, 1);
    d.Button4->click();   // inserted in this opening: no warning
    EXPECT_TRUE(messaggi.testi.empty());
    g.SetCurrent(1, 1);
    d.Button3->click();
    // The rows are now new, E1, E2, E3. Deleting row 2 leaves new, E2, E3, and deleting row 3
    // afterwards leaves new, E2.
    g.SetCurrent(1, 2);   // E1 now on row 2
    d.Button4->click();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "L'elemento strutturale \"E1\" verrà cancellato");
    EXPECT_EQ(messaggi.icone[0], suite::IconaMessaggio::Avviso);
    g.SetCell(1, 3, QString());   // E3, its name emptied
    g.SetCurrent(1, 3);
    d.Button4->click();
    ASSERT_EQ(messaggi.testi.size(), 2u);
    // With its name emptied the element is called by number; here its row and its stored number
    // are both 3.
    EXPECT_EQ(messaggi.testi[1], "L'elemento strutturale \"3\" verrà cancellato");
    // Indexed by the stored element, it gives the row where that element now stands, or 0 once
    // deleted: E2 is on row 2, E1 and E3 are gone.
    EXPECT_EQ(d.RigaElementoStrutturale[1], 0);
    EXPECT_EQ(d.RigaElementoStrutturale[2], 2);
    EXPECT_EQ(d.RigaElementoStrutturale[3], 0);
    d.Button1->click();
    ASSERT_EQ(p.ElementiStrutturali.Num, 2);
    // The inserted row was never named, and OK stores the empty name as it is.
    EXPECT_EQ(p.ElementiStrutturali.Nomi[1], "");
    EXPECT_EQ(p.ElementiStrutturali.Nomi[2], "E2");
    // E2's settings followed it; the new row has the defaults.
    EXPECT_EQ(p.TabelleElementiStrutturali[0][0][0][2].Interi[0], 5);
    EXPECT_EQ(p.TabelleElementiStrutturali[0][0][0][1], CellaElementoStrutturale{});
    EXPECT_EQ(p.TabelleElementiStrutturali[8][5][1][3], CellaElementoStrutturale{});
    EXPECT_TRUE(p.ElementiStrutturali.Visibili[3][2]);
}

TEST_F(DatiGenerali, NotesAreFiveLinesSharedWithTheSlabDialog) {
    p.Annotazioni[1] = "uno";
    p.Annotazioni[5] = "cinque";
    TfrmDatiGenVOMA d(*programma);
    d.show();
    d.close();
    d.show();
    EXPECT_EQ(d.Memo1->toPlainText(), QStringLiteral("uno\n\n\n\ncinque"));
    // Six lines for five places: OK keeps a to e and drops f, as the slab dialog shows below.
    d.Memo1->setPlainText(QStringLiteral("a\nb\nc\nd\ne\nf"));
    d.Edit1->setText(QStringLiteral("Opera"));
    d.Button1->click();
    EXPECT_EQ(p.Annotazioni[5], "e");
    EXPECT_EQ(p.Opera, "Opera");
    EXPECT_FALSE(suite::Condivisi().DatiSalvati);
    TfrmDatiGenWOLB s(*programma);
    s.show();
    EXPECT_EQ(s.Memo1->toPlainText(), QStringLiteral("a\nb\nc\nd\ne"));
    EXPECT_EQ(s.Edit9->text(), QStringLiteral("Opera"));
}

TEST_F(DatiGenerali, TheSlabConstantsShowTheirUnitsInEitherUnitSystem) {
    struct Caso {
        const char* lunghezza;
        const char* forza;
    };
    auto& nomi = suite::Impostazioni().NomiUnita;
    // A copy of the shared names, put back at the end so that later tests do not inherit m and kN.
    // The checks in the loop are EXPECTs, which go on after a failure; an ASSERT would return
    // before the names are restored.
    const auto prima = nomi;
    for (const Caso c : {Caso{"cm", "N"}, Caso{"m", "kN"}}) {
        nomi[suite::Lunghezza] = c.lunghezza;
        nomi[suite::Forza] = c.forza;
        nomi[suite::Temperatura] = "C";
        // Built inside the loop, after the names are set, so its labels come from this turn's
        // units: the second turn gives kN/m³ for the first one.
        TfrmDatiGenWOLB d(*programma);
        d.show();
        const QString f = c.forza, l = c.lunghezza;
        EXPECT_EQ(d.Unita[1]->text(), f + "/" + l + "³");   // Winkler constant
        EXPECT_EQ(d.Unita[2]->text(), f + "/" + l + "²");   // soil modulus
        EXPECT_EQ(d.Unita[4]->text(), f + "/" + l + "²");   // slab modulus
        EXPECT_EQ(d.Unita[6]->text(), f + "/" + l + "³");   // unit weight
        EXPECT_EQ(d.Unita[7]->text(), QStringLiteral("1/C"));
        for (int k : {3, 5, 8}) EXPECT_TRUE(d.Unita[std::size_t(k)]->text().isEmpty()) << k;
        // Each unit stands right of its field, inside the form.
        EXPECT_GT(d.Unita[4]->mapTo(&d, QPoint()).x(), d.Edit4->mapTo(&d, QPoint()).x() + d.Edit4->width() - 1);
        EXPECT_LE(d.Unita[4]->mapTo(&d, QPoint()).x() + d.Unita[4]->sizeHint().width(), d.width());
    }
    nomi = prima;
}

TEST_F(DatiGenerali, SlabSwitchesEnableTheirFields) {
    auto& g = p.DatiGeneraliPiastra;
    g[0] = 1;   // a plate
    g[2] = 4;
    g[7] = 1;
    g[8] = 1.2;
    TfrmDatiGenWOLB d(*programma);
    d.show();
    EXPECT_TRUE(d.RadioButton1->isChecked());
    EXPECT_FALSE(d.GroupBox2->isEnabled());
    EXPECT_FALSE(d.Edit1->isEnabled());
    EXPECT_TRUE(d.Edit8->isEnabled());
    // The plate still checks and stores the soil constants.
    d.Edit1->setText(QStringLiteral("x"));
    d.Button1->click();
    EXPECT_FALSE(OperazioneRiuscita());
    EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
    d.Edit1->setText(QStringLiteral("7"));

    d.RadioButton2->setChecked(true);
    // The soil choice decides which fields open: RadioButton3 gives Edit1, RadioButton4 gives
    // Edit2 and Edit3 instead.
    d.RadioButton3->setChecked(true);
    EXPECT_TRUE(d.GroupBox2->isEnabled());
    EXPECT_TRUE(d.Edit1->isEnabled());
    EXPECT_FALSE(d.Edit2->isEnabled());
    EXPECT_FALSE(d.Edit3->isEnabled());
    d.RadioButton4->setChecked(true);
    EXPECT_FALSE(d.Edit1->isEnabled());
    EXPECT_TRUE(d.Edit2->isEnabled());
    EXPECT_TRUE(d.Edit3->isEnabled());
    // Back to a plate with RadioButton4 still chosen below, so OK stores 1 in both g[0] and g[1].
    d.RadioButton1->setChecked(true);

    d.CheckBox1->setChecked(false);
    EXPECT_FALSE(d.Edit8->isEnabled());
    // An emptied field does not stop OK, unlike the x above.
    d.Edit6->clear();
    // Set to true so that the last check can see OK clear it.
    p.ModelloGenerato = true;
    d.Button1->click();
    ASSERT_TRUE(OperazioneRiuscita());
    EXPECT_EQ(g[0], 1.0);
    EXPECT_EQ(g[1], 1.0);
    EXPECT_EQ(g[2], 7);
    EXPECT_EQ(g[7], 0.0);
    // The switch is stored as 0, but the value of its disabled field is kept.
    EXPECT_EQ(g[8], 1.2);
    EXPECT_EQ(g[9], 0.0);
    EXPECT_FALSE(p.ModelloGenerato);
}

// The dialog opens on its first field that takes a value: the slab's modulus
// for a slab on supports, the soil's constant or modulus for a raft.
TEST_F(DatiGenerali, OpensOnItsFirstFieldThatTakesAValue) {
    auto& g = programma->progetto.DatiGeneraliPiastra;
    // One dialog serves the three cases, so the focus must be chosen anew at each show and not
    // only when it is built.
    TfrmDatiGenWOLB d(*programma);
    const struct {
        const char* what;
        double struttura, terreno;
        // A pointer to member lets the table name a field, which is looked up on the dialog inside
        // the loop.
        QLineEdit* TfrmDatiGenWOLB::*campo;
    } casi[] = {
        {"slab on supports", 1, 0, &TfrmDatiGenWOLB::Edit4},
        {"raft on Winkler soil", 0, 0, &TfrmDatiGenWOLB::Edit1},
        {"raft on Boussinesq soil", 0, 1, &TfrmDatiGenWOLB::Edit2},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.what);
        g[0] = k.struttura;
        g[1] = k.terreno;
        d.show();
        QLineEdit* campo = d.*(k.campo);
        // The form's own focusWidget is asked because it does not depend on the window being
        // active.
        EXPECT_EQ(d.focusWidget(), campo);
        // The whole text is selected, so typing replaces the old value.
        EXPECT_EQ(campo->selectedText(), campo->text());
        // Hides the form, so the next show opens it again on the new values of g.
        d.reject();
    }
}

TEST_F(DatiGenerali, SymbolsStandBesideTheirCaptions) {
    TfrmDatiGenWOLB d(*programma);
    d.show();
    const QLabel& nu = *d.Label[6];
    const QLabel& poisson = *d.Label[3];
    EXPECT_EQ(nu.text(), QStringLiteral("ν"));
    EXPECT_EQ(d.Label[13]->text(), QStringLiteral("γ"));
    EXPECT_EQ(d.Label[14]->text(), QStringLiteral("α"));
    EXPECT_EQ(d.Label[16]->text(), QStringLiteral("χ"));
    EXPECT_EQ(d.Label[4]->text(), QStringLiteral("Kw"));
    // The symbol starts 3 pixels after the caption's right edge, so it moves if the caption's
    // width changes.
    EXPECT_EQ(nu.x(), poisson.x() + poisson.width() + 3);
    EXPECT_EQ(nu.y(), poisson.y());
    // pixelSize gives -1 for a font set in points, so this also holds the size to pixels.
    EXPECT_EQ(nu.font().pixelSize(), 13);
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Dati generali piastra"));
}

}  // namespace
}  // namespace wolb
