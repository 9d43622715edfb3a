// The data panels of the section-check program's main window: boxes, check
// boxes and radio buttons with their refresh flags, the material lists, the
// section generation, the reading of every panel and the tool-bar controls.
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <cmath>

#include "foundation/gui/DalPrimoCarattere.h"
#include "FinestraDORVAN.h"
#include "InstalledProgram.h"
#include "dorvan/core/MaterialiDORVAN.h"
#include "dorvan/core/UnitaDORVAN.h"
#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "sections/ZurivovStato.h"

namespace dorvan {
namespace {

using Flag = std::array<bool, 4>;
using test::InstalledProgram;
using test::Premi;

// Drives the data panels as a user would and compares the outcome in three places: the value
// stored in programma->verifica, the refresh flags collected in aggiornamenti and the messages or
// beeps in messaggi. Boxes are normally written through Scrivi, because most of them store their
// text when the focus leaves them. A test that needs text in a box without that reaction turns
// PannelliAttivi off first. Azzera starts a fresh record, so it comes before each step whose
// entries are counted.
class PannelliDORVAN : public test::FinestraDORVAN {
protected:
    QLineEdit* Casella(const char* nome) { return dati->Controllo<QLineEdit>(nome); }
    /// The user enters the box, types the text and leaves it for the drawing.
    void Scrivi(const char* nome, const QString& testo) {
        // Focus in, text, focus out, in that order: the move to the drawing is what makes the
        // panel take the text, so a box that never had the focus would store nothing.
        QLineEdit* e = Casella(nome);
        e->setFocus();
        e->setText(testo);
        finestra->PaintBox1->setFocus();
    }
    void SetUp() override {
        FinestraDORVAN::SetUp();
        // Focus changes reach the widgets only in an active window, and Scrivi depends on them. A
        // failed ASSERT in SetUp also keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
        finestra->PaintBox1->setFocus();
        // Comes last, so that nothing recorded during the start or the focus change is counted by
        // a test.
        Azzera();
    }
    /// The check's data and lists in new current units, as the start does.
    void Unita(const char* lunghezza, const char* forza) {
        // The table is filled from index 1. Each factor is the number of units in one centimetre,
        // the base length: 0.01 m or 10 mm.
        suite::TabellaUnita& t = suite::Impostazioni().Unita[suite::Lunghezza];
        t.N = 2;
        t.Nomi[1] = "m";
        t.Fattori[1] = 0.01;
        t.Nomi[2] = "mm";
        t.Fattori[2] = 10;
        suite::Impostazioni().NomiUnita[suite::Lunghezza] = lunghezza;
        suite::Impostazioni().NomiUnita[suite::Forza] = forza;
        // The unit names must be chosen before this call makes them current, and the conversions
        // below need the new units in force. The grids are refilled last, from data already
        // converted.
        suite::ImpostaUnitaCorrenti();
        ConvertiUnitaPreferenze(programma->preferenze, programma->materiali);
        ConvertiUnitaVerifica(programma->verifica);
        dati->AggiornaGriglie();
        Azzera();
    }
    // CercaMateriale counts from 1 while the rows of a list box count from 0, so the first
    // material is row 0.
    int Indice(const ListaMateriali& l, const std::string& nome) { return CercaMateriale(l, nome) - 1; }
};

// "abc" is no number, yet leaving the box gives no message: the text is compared with what the box
// held on entry before anything tries to read it.
TEST_F(PannelliDORVAN, LeavingAnUnchangedBoxDoesNothing) {
    // With the panels inactive the text goes in without being read, which makes "abc" the box's
    // starting content.
    dati->PannelliAttivi = false;
    Casella("Edit10")->setText("abc");
    dati->PannelliAttivi = true;
    Scrivi("Edit10", "abc");
    EXPECT_TRUE(messaggi.testi.empty());
    EXPECT_TRUE(aggiornamenti.empty());
    Scrivi("Edit10", "1.5");
    EXPECT_EQ(programma->verifica.MaterialeSez1.GammaC, 1.5);
    EXPECT_EQ(aggiornamenti.size(), 1u);
}

// One row per box: the text typed, a lambda that reads the stored item back, the flags expected
// and the number of redraws. The flags stand, in order, for the ultimate domain, shear, service
// stresses and cracking, as the check boxes of the next test show by raising them one at a time.
TEST_F(PannelliDORVAN, EachBoxStoresItsItemWithItsFlags) {
    DatiVerifica& v = programma->verifica;
    struct Caso {
        const char* casella;
        const char* testo;
        std::function<double()> valore;
        Flag flag;
        int ridisegni;
    } casi[] = {
        {"Edit10", "1.6", [&] { return v.MaterialeSez1.GammaC; }, {true, true, false, false}, 0},
        {"Edit11", "0.9", [&] { return v.ParametriGenerali.AlphaCC; }, {true, true, false, false}, 0},
        {"Edit18", "-0.001", [&] { return v.MaterialeArmatureB.DeformazioneIniziale; }, {true, true, false, false}, 0},
        {"Edit8", "-120", [&] { return v.MaterialeSez1.PresollSigma1; }, {false, false, true, false}, 1},
        {"Edit4", "7", [&] { return v.MaterialeSez2.PresollSigma2; }, {false, false, true, false}, 1},
        {"Edit16", "12", [&] { return v.MaterialeArmatureA.N; }, {false, false, true, true}, 1},
        {"Edit15", "0.8", [&] { return v.MaterialeSez2.CoeffOmogeneizzazione; }, {false, false, true, true}, 1},
        {"Edit19", "2.7", [&] { return double(v.ParametriVerifiche.BracciStaffe); }, {false, true, false, false}, 0},
        {"Edit23", "-", [&] { return double(v.ParametriVerifiche.FerriPiegati); }, {false, true, false, false}, 0},
        {"Edit22", "15", [&] { return v.ParametriVerifiche.PassoStaffe; }, {false, true, false, false}, 0},
        {"Edit31", "0.04", [&] { return v.ParametriGenerali.WkFrequenti; }, {false, false, false, true}, 0},
        {"Edit35", "0.5", [&] { return v.ParametriGenerali.K1; }, {false, false, false, true}, 0},
    };
    // Runs parallel to casi by index, so a new row needs its value here too. The numbers differ
    // from the typed text for the integer boxes: "2.7" is cut to 2 and "-" counts as 0.
    const double attesi[] = {1.6, 0.9, -0.001, -120, 7, 12, 0.8, 2, 0, 15, 0.04, 0.5};
    // Starts away from 0, so that the 0 expected after typing "-" proves a store and not a value
    // that was there already.
    v.ParametriVerifiche.FerriPiegati = 3;
    v.ProceduraSLU = v.ProceduraSLE = 2;  // the initial strain and the prestress boxes take input
    v.AbilitaSezione2 = v.AbilitaArmatureB = true;
    // The fields above were set directly, so the controls must be brought into line with them. A
    // box left disabled could not take the focus, and Scrivi would have no effect on it.
    dati->AggiornaGriglie();
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        const Caso& c = casi[i];
        Azzera();
        // Set again in each round, so that finding it false afterwards shows that this very box
        // marked the data as changed.
        suite::Condivisi().DatiSalvati = true;
        Scrivi(c.casella, c.testo);
        EXPECT_DOUBLE_EQ(c.valore(), attesi[i]) << c.casella;
        // Fatal on purpose: the next line reads element 0, which does not exist if no refresh was
        // recorded.
        ASSERT_EQ(aggiornamenti.size(), 1u) << c.casella;
        EXPECT_EQ(aggiornamenti[0], c.flag) << c.casella;
        EXPECT_EQ(ridisegni, c.ridisegni) << c.casella;
        EXPECT_FALSE(suite::Condivisi().DatiSalvati) << c.casella;
    }
    // The title is a text: no flag set.
    Azzera();
    Scrivi("Edit5", "Trave T1");
    EXPECT_EQ(v.TitoloVerifica, "Trave T1");
    // One refresh is still recorded, with all four flags off; an empty list would be a different
    // result.
    EXPECT_EQ(aggiornamenti, (std::vector<Flag>{{false, false, false, false}}));
    // A bad number: the message, the results closed, nothing stored.
    Azzera();
    // The results window must be open beforehand, or its closing by the bad input could not be
    // seen.
    finestra->frmOutputNDORVAN->show();
    Scrivi("Edit10", "1,6,2");
    EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
    EXPECT_FALSE(finestra->frmOutputNDORVAN->isVisible());
    // 1.6 is what the first row of casi stored, so the refused text left the earlier value alone.
    EXPECT_DOUBLE_EQ(v.MaterialeSez1.GammaC, 1.6);
    EXPECT_TRUE(aggiornamenti.empty());
}

TEST_F(PannelliDORVAN, CheckBoxesAndTheirFlags) {
    DatiVerifica& v = programma->verifica;
    // segnala tells whether the click must mark the data as unsaved. It is false only for
    // CheckBox12, the automatic recalculation, which still raises all four flags.
    struct Caso {
        const char* nome;
        std::function<bool()> valore;
        Flag flag;
        bool segnala;
    } casi[] = {
        {"CheckBox3", [&] { return v.AbilitaSLU; }, {true, true, false, false}, true},
        {"CheckBox4", [&] { return v.AbilitaTaglio; }, {false, true, false, false}, true},
        {"CheckBox11", [&] { return v.AbilitaSezione2; }, {true, true, true, true}, true},
        {"CheckBox8", [&] { return v.AbilitaArmatureB; }, {true, true, true, true}, true},
        {"CheckBox5", [&] { return v.AbilitaTensioniSLE; }, {false, false, true, false}, true},
        {"CheckBox6", [&] { return v.FlessioneRettaForzata; }, {false, false, true, true}, true},
        {"CheckBox7", [&] { return v.AbilitaFessurazione; }, {false, false, false, true}, true},
        {"CheckBox12", [&] { return v.OpzioniVista.RicalcoloAutomatico; }, {true, true, true, true}, false},
        {"CheckBox1", [&] { return v.MaterialeSez1.ReagenteTrazione; }, {false, false, true, true}, true},
        {"CheckBox2", [&] { return v.MaterialeSez2.ReagenteTrazione; }, {false, false, true, true}, true},
        {"CheckBox9", [&] { return v.ParametriVerifiche.FlagInclinazioneBielle; }, {false, false, true, true}, true},
        {"CheckBox10", [&] { return v.ParametriVerifiche.FlagLarghezzaAnima; }, {false, false, true, true}, true},
    };
    for (const Caso& c : casi) {
        Azzera();
        suite::Condivisi().DatiSalvati = true;
        auto* box = dati->Controllo<QCheckBox>(c.nome);
        ASSERT_NE(box, nullptr) << c.nome;
        // click() does nothing on a disabled button, and earlier rows can disable later ones:
        // switching the ultimate checks off, for instance, disables the shear box.
        box->parentWidget()->setEnabled(true);
        box->setEnabled(true);
        // The expected value is the opposite of the present one, so the loop does not depend on
        // the defaults.
        const bool prima = c.valore();
        box->click();
        EXPECT_EQ(c.valore(), !prima) << c.nome;
        EXPECT_EQ(aggiornamenti, std::vector<Flag>{c.flag}) << c.nome;
        EXPECT_EQ(suite::Condivisi().DatiSalvati, !c.segnala) << c.nome;
    }
    // Section 2 and the type B bars show their panels.
    v.AbilitaSezione2 = false;
    // Copies the field into the box first. Otherwise the box could still be ticked from the loop,
    // and the click would switch section 2 off instead of on.
    dati->RiempiDatiGenerali();
    dati->Controllo<QCheckBox>("CheckBox11")->click();
    QApplication::processEvents();
    EXPECT_TRUE(finestra->PannelloDati("Panel4")->isVisible());
}

TEST_F(PannelliDORVAN, ProcedureNotesAndEnabledControls) {
    DatiVerifica& v = programma->verifica;
    v.ProceduraSLU = 1;
    v.ProceduraSLE = 1;
    dati->AggiornaGriglie();
    EXPECT_FALSE(Casella("Edit6")->isEnabled());
    EXPECT_FALSE(Casella("Edit13")->isEnabled());
    EXPECT_FALSE(Casella("Edit18")->isEnabled());
    // No section 2 and no type B bars: no note.
    auto* vevaz = dati->Controllo<QRadioButton>("RadioButton1");
    // The procedure is already 1, but clicking its button again still runs the handler and raises
    // the first flag. The second click below relies on this to get the note.
    vevaz->click();
    EXPECT_TRUE(messaggi.testi.empty());
    EXPECT_EQ(aggiornamenti, (std::vector<Flag>{{true, false, false, false}}));
    // Section 2 with vertices, enabled: the note names section 1's material.
    v.NVerticiSez2 = 3;
    v.AbilitaSezione2 = true;
    v.MaterialeSez1.Nome = "C28/35";
    vevaz->click();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Calcolo dominio di rottura con procedura VEVAZ:\n - per la sezione 2 vengono assunti i "
                                 "parametri di resistenza della sezione 1 (C28/35)");
    // The limit search enables the initial strain; service procedure 2 the prestress.
    dati->Controllo<QRadioButton>("RadioButton2")->click();
    EXPECT_EQ(v.ProceduraSLU, 2);
    EXPECT_TRUE(Casella("Edit18")->isEnabled());
    // Drops the earlier note, so that the empty list checked below shows that service procedure 2
    // gives none of its own.
    Azzera();
    dati->Controllo<QRadioButton>("RadioButton4")->click();
    EXPECT_EQ(v.ProceduraSLE, 2);
    EXPECT_TRUE(Casella("Edit6")->isEnabled());
    EXPECT_TRUE(Casella("Edit4")->isEnabled());
    EXPECT_FALSE(dati->Controllo("CheckBox7")->isEnabled());
    EXPECT_TRUE(messaggi.testi.empty());
    // Going back to the first service procedure gives its note, because section 2 is still on, and
    // disables the prestress box again.
    dati->Controllo<QRadioButton>("RadioButton3")->click();
    EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Calcolo tensioni con procedura KESTRO:\npoligono sezione 2 "
                                                       "viene accorpato a poligono sezione 1"});
    EXPECT_FALSE(Casella("Edit6")->isEnabled());
    // Without the ultimate checks their procedure cannot be chosen.
    dati->Controllo<QCheckBox>("CheckBox3")->click();
    EXPECT_FALSE(v.AbilitaSLU);
    EXPECT_FALSE(vevaz->isEnabled());
    EXPECT_FALSE(dati->Controllo("CheckBox4")->isEnabled());
}

TEST_F(PannelliDORVAN, ChoosingMaterialsFromTheLists) {
    // With millimetres and newtons the stresses come out in N/mm², the unit of the figures
    // expected below.
    Unita("mm", "N");
    DatiVerifica& v = programma->verifica;
    dati->MostraLista(1);
    EXPECT_TRUE(dati->Controllo("ListBox1")->isVisible());
    EXPECT_FALSE(dati->Controllo("Edit43")->isVisible());
    // List 1 sets the concrete of section 1. Choosing a row also hides the list and brings back
    // the box it covered.
    dati->ListaClick(1, Indice(programma->materiali.ListaCls, "C25/30"));
    EXPECT_FALSE(dati->Controllo("ListBox1")->isVisible());
    EXPECT_EQ(v.MaterialeSez1.Nome, "C25/30");
    EXPECT_EQ(Casella("Edit43")->text(), "C25/30");
    // The archive's formulas through the base units (N/cm²), s = 100.
    const double r = 30;
    // 0.83 x 30 = 24.9 and fcm = 24.9 + 8 = 32.9. The limits are 0.6 x 24.9 = 14.94 and 0.45 x
    // 24.9 = 11.205. Ecm and Fctm are each checked twice, against the formula and against a worked
    // number, so that an error in the formula here would show as well.
    const double fcm = 0.83 * r * 100 / 100 + 8;
    EXPECT_NEAR(v.MaterialeSez1.Resistenza, r, 1e-9);
    EXPECT_NEAR(v.MaterialeSez1.LimiteRare, 14.94, 1e-9);
    EXPECT_NEAR(v.MaterialeSez1.LimiteQuasiPerm, 11.205, 1e-9);
    EXPECT_NEAR(v.MaterialeSez1.Ecm, 22000 * std::pow(fcm / 10, 0.3), 1e-6);
    EXPECT_NEAR(v.MaterialeSez1.Ecm, 31447.16, 0.01);
    EXPECT_NEAR(v.MaterialeSez1.Fctm, 0.3 * std::pow(0.83 * r, 2.0 / 3.0), 1e-9);
    EXPECT_NEAR(v.MaterialeSez1.Fctm, 2.5581, 1e-4);
    EXPECT_EQ(aggiornamenti, (std::vector<Flag>{{true, true, true, true}}));
    // A steel for the type B bars.
    const ListaMateriali& acciai = programma->materiali.ListaAcciai;
    // Both values differ from those expected after the choice (0 and 15), which shows that picking
    // a steel resets them and does not just leave them alone.
    v.MaterialeArmatureB.DeformazioneIniziale = 0.002;
    v.MaterialeArmatureB.N = 7;
    dati->ListaClick(4, 0);
    // Row 0 of the list is entry 1 of the archive, and the yield strength is the last number of
    // that entry's law.
    const double fy = acciai.Leggi[1].back();
    EXPECT_EQ(v.MaterialeArmatureB.Nome, acciai.Nomi[1]);
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureB.Fyk, fy);
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureB.LimiteRare, 0.8 * fy);
    EXPECT_EQ(v.MaterialeArmatureB.N, 15.0);
    EXPECT_EQ(v.MaterialeArmatureB.DeformazioneIniziale, 0.0);
    EXPECT_NEAR(v.MaterialeArmatureB.Es, 200000, 1e-6);
    EXPECT_EQ(Casella("Edit17")->text(), "15");  // the box shows what a later reading keeps
    // Moving over the group box closes a dropped list.
    dati->MostraLista(3);
    QMouseEvent sopra(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(dati->Controllo("GroupBox8"), &sopra);
    EXPECT_FALSE(dati->Controllo("ListBox3")->isVisible());
}

TEST_F(PannelliDORVAN, SectionGenerationAndItsSplit) {
    DatiVerifica& v = programma->verifica;
    sections::ActiveSection& a = finestra->StatoEditor().SezioneAttiva;
    // The callback below captures these by reference, so changing them between calls sets up the
    // next run without installing a new callback.
    int n = 6, split = 1, tipo = 3;
    bool conferma = true;
    // Stands in for the section editor: it fills the active section and returns whether the user
    // confirmed.
    dati->MostraEditoreSezione = [&] {
        a.TipoSezione = tipo;
        a.NomeSezione = "sezione";
        a.ResizeVertices(n);
        // Vertex i lies at (i, 10i), so a coordinate found later tells which editor vertex it came
        // from.
        for (int i = 1; i <= n; ++i) a.XSezione[i] = i, a.YSezione[i] = 10 * i;
        a.ParametriSezione[9] = split;
        // Element 0 is a filler, since the dimensions count from 1. Each of the others gives the
        // two end vertices, the direction and the offset.
        a.SetDimensions({{}, {2, 5, 1, 3.0}, {3, 4, 2, 1.0}});
        return conferma;
    };
    // With split s, vertices 1 to s-1 go to section 1 and s+1 to n to section 2, renumbered from
    // 1. Here s = 1 and n = 6: none in section 1, and vertices 2 to 6 become 1 to 5 of section 2.
    dati->GeneraSezione();
    EXPECT_EQ(v.NVerticiSez1, 0);
    ASSERT_EQ(v.NVerticiSez2, 5);
    EXPECT_EQ(v.XVerticiSez2[1], 2);
    EXPECT_EQ(v.YVerticiSez2[5], 60);
    EXPECT_EQ(v.GenerazioneSez1.Tipo, 3);
    EXPECT_EQ(dati->Label6->text(), "sezione");
    // Two rows more than the five vertices.
    EXPECT_EQ(dati->Griglia(TabellaVertici2)->RowCount(), 7);
    EXPECT_FALSE(v.MaterialeSez1.ReagenteTrazione);
    // The dimension lines follow their vertices into section 2.
    ASSERT_EQ(v.NQuotature, 2);
    // The line from vertex 2 to 5 now runs from 1 to 4. Type 6 marks a vertex of section 2, type 1
    // one of section 1.
    EXPECT_EQ(v.Quotature[1], (Quotatura{1, 6, 4, 6, 1, 3.0}));
    // A split inside: vertex s is dropped, so is a line that ends on it.
    split = 4;
    tipo = 10;
    dati->GeneraSezione();
    EXPECT_EQ(v.NVerticiSez1, 3);
    EXPECT_EQ(v.NVerticiSez2, 2);
    EXPECT_EQ(v.XVerticiSez2[1], 5);
    ASSERT_EQ(v.NQuotature, 1);
    // Vertex 2 stays in section 1 and vertex 5 becomes the first of section 2, so the line now
    // joins the two sections. The line from 3 to 4 is gone with vertex 4.
    EXPECT_EQ(v.Quotature[1], (Quotatura{2, 1, 1, 6, 1, 3.0}));
    EXPECT_TRUE(v.MaterialeSez1.ReagenteTrazione);
    // A split above n keeps every vertex in section 1.
    split = 9;
    dati->GeneraSezione();
    EXPECT_EQ(v.NVerticiSez1, 6);
    EXPECT_EQ(v.NVerticiSez2, 0);
    EXPECT_EQ(dati->Griglia(TabellaVertici1)->Cell(2, 6), "60");
    // Too many vertices, or a cancelled editor: nothing changes.
    n = 201;
    dati->GeneraSezione();
    EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Numero eccessivo di vertici\n ( max=200 )"});
    EXPECT_EQ(v.NVerticiSez1, 6);
    // The count is valid again, so only the refusal can stop this run. The callback has still
    // filled the active section, which shows that its return value decides.
    n = 3;
    conferma = false;
    dati->GeneraSezione();
    EXPECT_EQ(v.NVerticiSez1, 6);
    // The tool-bar button and the section-2 panel's button generate too.
    conferma = true;
    // split is still 9, so all the vertices of these two runs go to section 1 and its count equals
    // n.
    QTest::mousePress(finestra->Immagine(4, 2), Qt::LeftButton);
    EXPECT_EQ(v.NVerticiSez1, 3);
    n = 5;
    QTest::mousePress(dati->Controllo("Image26"), Qt::LeftButton);
    EXPECT_EQ(v.NVerticiSez1, 5);
}

TEST_F(PannelliDORVAN, ReadingEveryPanelStopsAtTheFirstBadBox) {
    DatiVerifica& v = programma->verifica;
    // Fills the boxes without any of them being stored, so that whatever reaches the data comes
    // from LeggiPannelli.
    dati->PannelliAttivi = false;
    Casella("Edit10")->setText("1.4");
    Casella("Edit15")->setText("x");  // section 2 is off: not read
    Casella("Edit19")->setText("3");
    Casella("Edit22")->setText("q");
    Casella("Edit31")->setText("0.05");
    dati->PannelliAttivi = true;
    EXPECT_FALSE(dati->LeggiPannelli());
    EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
    EXPECT_DOUBLE_EQ(v.MaterialeSez1.GammaC, 1.4);
    EXPECT_EQ(v.ParametriVerifiche.BracciStaffe, 3);
    // Edit31 comes after the bad Edit22 and was not reached. The values read before it stay
    // stored: a failed reading is not undone.
    EXPECT_NE(v.ParametriGenerali.WkFrequenti, 0.05);
    // Section 2's boxes count once it is on; an integer box refuses a fraction.
    Azzera();
    Casella("Edit22")->setText("10");
    // Section 2 is now on, so the "x" left in Edit15 is read and stops the reading.
    dati->Controllo<QCheckBox>("CheckBox11")->setChecked(true);
    EXPECT_FALSE(dati->LeggiPannelli());
    Casella("Edit15")->setText("1");
    // Leaving this box would cut 2.7 to 2; the full reading refuses it instead.
    Casella("Edit19")->setText("2.7");
    EXPECT_FALSE(dati->LeggiPannelli());
    EXPECT_EQ(messaggi.testi.size(), 2u);
    Casella("Edit19")->setText("2");
    // A bad cell of a table ends it too.
    dati->Griglia(TabellaVertici1)->SetRowCount(3);
    dati->Griglia(TabellaVertici1)->SetCell(1, 1, "?");
    EXPECT_FALSE(dati->LeggiPannelli());
    dati->Griglia(TabellaVertici1)->SetCell(1, 1, "4");
    EXPECT_TRUE(dati->LeggiPannelli());
    EXPECT_EQ(v.NVerticiSez1, 1);
    EXPECT_DOUBLE_EQ(v.XVerticiSez1[1], 4);
    EXPECT_DOUBLE_EQ(v.ParametriGenerali.WkFrequenti, 0.05);
}

// The default stirrups (pi/2) and bent bars (pi/4) brought into degrees
// through the unit table's 0.01745329: the boxes show 90 and 45, and reading
// the panels stores what they show.
TEST_F(PannelliDORVAN, AnglesInDegreesShowWithoutTheUnitTablesRounding) {
    ParametriVerificheTaglio& p = programma->verifica.ParametriVerifiche;
    // The table's degree is slightly short, so a quarter turn divided by it gives about 90.000013
    // and not 90.
    const double grado = 0.01745329;
    p.InclinazioneStaffe = std::acos(-1.0) / 2 / grado;
    p.InclinazionePiegati = std::acos(-1.0) / 4 / grado;
    p.InclinazioneBielle = 21.8014;
    dati->RiempiParametriTaglio();
    EXPECT_EQ(Casella("Edit21")->text(), "90");
    EXPECT_EQ(Casella("Edit25")->text(), "45");
    // A box too narrow for it shows a shorter form; it holds the whole number.
    EXPECT_EQ(suite::TestoCampo(*Casella("Edit27")), "21.8014");
    ASSERT_TRUE(dati->LeggiPannelli());
    // Exact equality is meant: the reading replaces the slightly larger number with the 90 shown
    // in the box.
    EXPECT_EQ(p.InclinazioneStaffe, 90);
    EXPECT_EQ(p.InclinazionePiegati, 45);
    EXPECT_EQ(p.InclinazioneBielle, 21.8014);
}

TEST_F(PannelliDORVAN, ViewfinderBoxAndTrackBarFollowEachOther) {
    Unita("m", "N");
    auto* barra = dati->Controllo<QSlider>("TrackBar1");
    // The track bar counts centimetres whatever the current unit: 12 is 0.12 m, and typing 0.2
    // moves it to 20.
    barra->setValue(12);
    EXPECT_EQ(Casella("Edit2")->text(), "0.12");
    EXPECT_DOUBLE_EQ(programma->preferenze.DimensioneMirino, 0.12);
    Casella("Edit2")->setText("0.2");
    EXPECT_EQ(barra->value(), 20);
    EXPECT_DOUBLE_EQ(programma->preferenze.DimensioneMirino, 0.2);
    // This box is read at every change of its text, without waiting for the focus to leave. Bad
    // text only beeps, opens no message and keeps the last good size.
    Casella("Edit2")->setText("zz");
    EXPECT_EQ(messaggi.bip, 1);
    EXPECT_TRUE(messaggi.testi.empty());
    EXPECT_DOUBLE_EQ(programma->preferenze.DimensioneMirino, 0.2);
    Casella("Edit1")->setText("0.5");
    EXPECT_DOUBLE_EQ(programma->preferenze.PassoSnap, 0.5);
}

TEST_F(PannelliDORVAN, ScrollStripScrollsIn21Steps) {
    // A tall panel gives the strip enough range to scroll; without it the bar would stop before
    // 186.
    programma->stato.AltezzePannelli[2] = 2000;
    finestra->ScrollBox1Resize();
    QApplication::processEvents();
    QScrollBar* barra = finestra->ScrollBox1->verticalScrollBar();
    barra->setSingleStep(8);
    barra->setValue(100);
    std::vector<int> posizioni;
    // Connected after the bar is set to 100, so that only the strip's own moves are recorded.
    QObject::connect(barra, &QScrollBar::valueChanged, [&](int p) { posizioni.push_back(p); });
    QWidget* striscia = dati->Controllo("Image61");
    // A press at the bottom end scrolls down, one at the top scrolls up.
    dati->Image61MouseDown(striscia->height() - 1);
    ASSERT_EQ(posizioni.size(), 21u);
    EXPECT_EQ(barra->value(), 186);
    // The steps grow to 20 in the middle and shrink again in mirror order: 33 + 20 + 33 = 86,
    // hence 186 from 100. The press at the top takes the same 86 back.
    const int passi[] = {1, 1, 2, 2, 2, 2, 3, 4, 6, 10, 20, 10, 6, 4, 3, 2, 2, 2, 2, 1, 1};
    int attesa = 100;
    // attesa adds up as the loop goes, so the positions compared are 101, 102, 104 and so on up to
    // 186.
    for (int i = 0; i < 21; ++i) EXPECT_EQ(posizioni[static_cast<std::size_t>(i)], attesa += passi[i]) << i;
    dati->Image61MouseDown(0);
    EXPECT_EQ(barra->value(), 100);
}

TEST_F(InstalledProgram, TheGeneratedSectionsNameStandsBesideThePanelsTitle) {
    Avvia();
    // A profile from the steel archive (the editor's answer stands in for
    // the pick).
    dati->MostraEditoreSezione = [this] {
        sections::ActiveSection& a = finestra->StatoEditor().SezioneAttiva;
        a.TipoSezione = 3;
        a.NomeSezione = "HEA 200";
        a.ResizeVertices(4);
        const double xy[][2] = {{0, 0}, {0, 19}, {20, 19}, {20, 0}};
        for (int i = 1; i <= 4; ++i) a.XSezione[i] = xy[i - 1][0], a.YSezione[i] = xy[i - 1][1];
        // Above the four vertices, so the whole profile goes to section 1.
        a.ParametriSezione[9] = 5;
        return true;
    };
    Premi(C("Image1"));
    QApplication::processEvents();
    QLabel* titolo = finestra->PannelloDati("Panel3")->findChild<QLabel*>("Label24");
    ASSERT_NE(titolo, nullptr);
    EXPECT_EQ(dati->Label6->text(), "HEA 200");
    // Uses the width the title's text needs, not the label's own, which may reach past the text
    // and give a false overlap.
    const QRect testoTitolo(titolo->pos(), QSize(titolo->sizeHint().width(), titolo->height()));
    EXPECT_FALSE(dati->Label6->geometry().intersects(testoTitolo));
    // The name must also fit its label, or it would be cut off even without touching the title.
    EXPECT_LE(dati->Label6->sizeHint().width(), dati->Label6->width());
}

}  // namespace
}  // namespace dorvan
