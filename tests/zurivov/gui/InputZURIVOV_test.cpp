// The main window of the archive editor, driven as a user drives it.
#include "zurivov/gui/InputZURIVOV.h"
#include "zurivov/gui/DxfZURIVOV.h"

#include <sys/stat.h>

#include <cmath>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "tests/support/Attesa.h"

#include "foundation/GeneralProc.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/gui/DalPrimoCarattere.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "foundation/gui/GraphView.h"
#include "foundation/Unita.h"
#include "foundation/gui/Info.h"
#include "foundation/gui/MessaggiQt.h"
#include "foundation/gui/QtGraphDevices.h"
#include "foundation/gui/TraduzioniQt.h"
#include "foundation/gui/Unita.h"
#include "platform/gui/WindowMessages.h"
#include "tests/foundation/Supporto.h"
#include "tests/support/Grabs.h"
#include "tests/zurivov/Supporto.h"
#include "zurivov/catalogue/ShippedArchives.h"
#include "zurivov/catalogue/SteelProfiles.h"
#include "zurivov/ZURIVOVDisegno.h"

namespace zurivov {
namespace {

using suite::test::LeggiFile;
using suite::test::ScriviFile;

using test::Golden;

// Drives the main window through its own controls and checks what it shows, the state in
// `programma`, the recorded messages and the files it leaves. Avvia writes an archive if one is
// given, builds the window on `programma` and shows it. Seleziona then picks a node, Voce triggers
// a menu action, and the tests type, click and compare. Window and fixture share `programma`, so a
// test can read the archive, the current node and the saved flag directly. A test that starts the
// window again must reset `finestra` first, and replace `programma` too if it needs a clean state.
class Finestra : public ::testing::Test {
protected:
    void SetUp() override {
        // The suite's settings are shared by the whole process, so they are cleared both before
        // and after a test. Otherwise units chosen in one test would still hold in the next.
        suite::test::AzzeraImpostazioni();
        // Fields are compared as text, such as "1666.667", and typed as "1.5", so the decimal
        // separator must not depend on the machine's locale.
        suite::ImpostaSeparatoreDecimale('.');
    }
    void TearDown() override {
        // A test may have reset the window itself, so the pointer can be null here.
        if (finestra) {
            // With this flag false, closing the window asks a question. It is set so that a test
            // ending with unsaved changes is torn down from a saved state.
            programma.ArchivioSalvato = true;
            finestra->setEnabled(true);
        }
        // The window goes before the settings are cleared, so nothing of it is left to change them
        // afterwards.
        finestra.reset();
        suite::test::AzzeraImpostazioni();
    }
    // Starts the program on the archive given (none: no file).
    // `primaDiMostrare` runs before the window shows, as the program block's steps do.
    TfrmInputZURIVOV& Avvia(const std::string& archivio = {},
                            const std::function<void(TfrmInputZURIVOV&)>& primaDiMostrare = {}) {
        // With no archive given, a "ZURIVOV.ACC" already in the folder is left as it is. Tests
        // that write the file themselves, or install the shipped archives, rely on this.
        if (!archivio.empty()) ScriviFile("ZURIVOV.ACC", archivio);
        // The new window is built before the assignment destroys the old one. Callers that restart
        // therefore reset `finestra` first, so that two windows never share `programma`.
        finestra = std::make_unique<TfrmInputZURIVOV>(programma);
        // Requests to open a page are recorded in `indirizzi` and reported as successful, so no
        // browser is started.
        finestra->ApriIndirizzo = [this](const QUrl& u) {
            indirizzi << u.toString();
            return true;
        };
        // This point lies between construction and show: a test can connect a dialog here, before
        // the window first appears.
        if (primaDiMostrare) primaDiMostrare(*finestra);
        finestra->show();
        // Whatever was reported while starting is dropped, so a test counts only the messages and
        // beeps its own steps cause. A message that belongs to the start itself cannot be seen
        // after Avvia.
        messaggi.testi.clear();
        messaggi.bip = 0;
        return *finestra;
    }
    // The metre chosen in the units dialog, as a user does.
    void InMetri(TfrmInputZURIVOV& f) { ScegliUnita(f, "m"); }
    // The length unit `nome` ("cm", or "m" and "mm" offered as a user's
    // settings offer them) chosen in the units dialog.
    void ScegliUnita(TfrmInputZURIVOV& f, const char* nome) {
        // `N` is the index of the last unit in use, so it is raised before the new name and factor
        // are stored.
        suite::TabellaUnita& lunghezze = suite::Impostazioni().Unita[suite::Lunghezza];
        // A factor is the number of units in one cm: 20 cm is 0.2 with 0.01 for m, and 200 with 10
        // for mm. Both units are appended at each call, so call this once between two resets of
        // the settings, or they are listed twice.
        for (const auto& [altra, fattore] : {std::pair{"m", 0.01}, std::pair{"mm", 10.0}}) {
            ++lunghezze.N;
            lunghezze.Nomi[lunghezze.N] = altra;
            lunghezze.Fattori[lunghezze.N] = fattore;
        }
        suite::TfrmUnita unita(&f);
        // The window only borrows this local dialog. The pointer is cleared again at the end,
        // before the dialog goes out of scope.
        f.frmUnita = &unita;
        const QString voce = QString("[%1]").arg(nome);
        // Queued before the trigger because the trigger returns only when the dialog has closed.
        // The timer fires inside the dialog's own event loop, picks the unit and presses Ok. If it
        // were queued afterwards, nothing would close the dialog.
        QTimer::singleShot(0, &unita, [&unita, voce] {
            // The buttons carry the unit in brackets, such as "[m]". If no text matches, Ok is
            // still pressed and the unit stays as it was.
            for (QRadioButton* r : unita.findChildren<QRadioButton*>())
                if (r->text() == voce) r->click();
            for (QPushButton* b : unita.findChildren<QPushButton*>())
                if (b->text() == "Ok") b->click();
        });
        f.Unitdimisura1->trigger();
        // `unita` is destroyed when this function returns, so the window must not keep its
        // address.
        f.frmUnita = nullptr;
    }
    // The positions count from 1, and 0 stops at the level above: (1, 1, 2) takes top item 0, its
    // child 0 and that one's child 1, while (2) takes the second group. The node must exist, and
    // `s` needs a `t`, since without one it would pick a type instead of a section. Choosing the
    // node that is already current changes nothing in the tree.
    void Seleziona(int g, int t = 0, int s = 0) {
        QTreeWidgetItem* n = finestra->TreeView1->topLevelItem(g - 1);
        if (t) n = n->child(t - 1);
        if (s) n = n->child(s - 1);
        finestra->TreeView1->setCurrentItem(n);
    }
    void Voce(QAction* azione) {
        // Runs the handler that sets which commands are enabled, as opening the menu does. Without
        // it the check below would read the state left by an earlier selection.
        finestra->Edit1Click();
        // A failed ASSERT in a helper leaves only the helper: the action is not triggered, but the
        // calling test goes on.
        ASSERT_TRUE(azione->isEnabled());
        azione->trigger();
    }
    // Returns the texts of the direct children in tree order, without going deeper. A null parent
    // stands for the top level, which gives the groups.
    QStringList Nomi(QTreeWidgetItem* padre = nullptr) const {
        QStringList l;
        const int n = padre ? padre->childCount() : finestra->TreeView1->topLevelItemCount();
        for (int i = 0; i < n; ++i) l << (padre ? padre->child(i) : finestra->TreeView1->topLevelItem(i))->text(0);
        return l;
    }

    // Declared first and so destroyed last: the folder outlives the program state and the window
    // that use its files.
    suite::test::CartellaTemporanea cartella;
    // Records the texts, the buttons offered, the default button and the beeps, and answers with
    // `risposta`, which a test sets before the step that asks.
    suite::test::MessaggiRegistrati messaggi;
    // Outlives a window that is reset, so its archive, flags and settings carry over to the next
    // Avvia unless a test assigns a fresh one.
    ProgrammaZurivov programma;
    // Declared after `programma`, which it refers to, so it is destroyed before it even without
    // TearDown.
    std::unique_ptr<TfrmInputZURIVOV> finestra;
    QStringList indirizzi;
};

// An archive of one group and type holding the sections given, in base units.
std::string ArchivioDi(std::vector<SezioneZurivov> sezioni, int gruppi = 1, int tipi = 1) {
    // The extra types go into group 1 only, and the sections into its first type, so `gruppi` and
    // `tipi` must be at least 1 when sections are given.
    ArchivioZurivov a;
    for (int g = 1; g <= gruppi; ++g) InserisciGruppo(a, g);
    for (int t = 1; t <= tipi; ++t) InserisciTipo(a, 1, t);
    for (std::size_t k = 0; k < sezioni.size(); ++k) {
        // The archive counts from 1 and the vector from 0, so `sezioni[0]` becomes section 1.
        // Inserting makes a new entry, which the assignment then overwrites whole, name included.
        InserisciSezione(a, 1, 1, static_cast<int>(k) + 1);
        a.Sezione(1, 1, static_cast<int>(k) + 1) = sezioni[k];
    }
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value. On a
    // failed write the caller goes on with whatever "build.acc" holds.
    EXPECT_TRUE(ScriviArchivioZurivov("build.acc", a));
    return LeggiFile("build.acc");
}

// A paint box as the user sees it.
QImage Visto(QWidget& box) { return box.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// What a paint box of `lato` shows when `disegna` draws graph `grafico`, which
// fills `parte` of it: the picture a window's box must equal whole, whatever
// the fonts draw.
QImage DisegnoAtteso(QSize lato, int grafico, double parte,
                     const std::function<void(suite::GrafB&, suite::WorldWindow&)>& disegna) {
    // A separate view of the same size goes through the same drawing devices, so fonts and line
    // styles match those of the window on whatever machine the test runs.
    suite::GraphView vista;
    vista.resize(lato);
    suite::QtGraphDevices dispositivi;
    dispositivi.addSurface("Atteso", &vista);
    suite::GrafA grafA;
    suite::GrafB grafB{grafA, dispositivi};
    // `disegna` fills this through its reference. The lambda registered below reads it when it is
    // called and not at registration, so it returns the values set by then.
    suite::WorldWindow finestra;
    grafB.RegistraGrafico(
        {grafico, suite::GraphDevice::Screen, "Atteso", [&finestra] { return finestra; }, parte, {}, false});
    // The slot holds references to locals of this function. That works because the painting
    // happens inside Visto on the return line, while they still exist.
    QObject::connect(&vista, &suite::GraphView::paintRequested, [&] {
        // The drawing comes first because it sets the world window that the graph has to be opened
        // with.
        disegna(grafB, finestra);
        grafB.ApriGrafico(0);
    });
    return Visto(vista);
}

// A rectangle 20 wide and 10 high with its vertices along the two upright sides, listed clockwise
// from (0, 0). Four vertices give (0,0), (0,10), (20,10), (20,0). The count must be even and at
// least 4: with 2 the step divides by zero, and an odd count runs past the lower edge.
SezioneZurivov Rettangolo(int vertici = 8) {
    SezioneZurivov s;
    s.Nome = "R";
    s.DimensionaVertici(vertici);
    for (int i = 1; i <= vertici; ++i) {
        // The vertex arrays are used from index 1. The first half of the vertices lies on x = 0,
        // the second half on x = 20.
        s.XVertici[i] = i <= vertici / 2 ? 0 : 20;
        // With 8 vertices the left side climbs 0, 3.33, 6.67, 10 and the right side comes down 10,
        // 6.67, 3.33, 0. So vertices 4 and 5 share the top height and vertex 8 closes at 0.
        s.YVertici[i] = i <= vertici / 2 ? 10.0 * (i - 1) / (vertici / 2 - 1) : 10.0 - 10.0 * (i - vertici / 2 - 1) / (vertici / 2 - 1);
    }
    return s;
}

// Checks the window twice on the same archive: with a group selected, where the section pages are
// hidden, and with a section selected, where its fields and grids are filled. In neither case may
// showing data count as an edit, so Button6 stays off.
TEST_F(Finestra, StartsWithTheTreeCountsAndTheFirstNodeSelected) {
    TfrmInputZURIVOV& f = Avvia(Golden());
    EXPECT_EQ(f.windowTitle(), " Archivio sezioni in acciaio: ZURIVOV.ACC");
    EXPECT_EQ(Nomi(), (QStringList{"Profili IPE", "Palancole"}));
    EXPECT_EQ(f.Label16->text(), "Numero di gruppi: 2");
    EXPECT_EQ(f.Label17->text(), "Numero di tipi: 2");
    EXPECT_EQ(f.Label18->text(), "Numero di sezioni: 2");
    EXPECT_EQ(f.TreeView1->currentItem()->text(0), "Profili IPE");
    EXPECT_EQ(f.Edit15->text(), "Profili IPE");
    EXPECT_EQ(f.Label15->text(), "Gruppo");
    EXPECT_EQ(f.Button6->text(), "Registra gruppo");
    EXPECT_FALSE(f.PageControl1->isVisible());
    EXPECT_FALSE(f.Button6->isEnabled());
    EXPECT_EQ(f.geometry().topLeft(), QPoint(20, 20));  // the client area's corner
    EXPECT_EQ(f.Salva1->text().toStdString(), "&Registra file " + programma.FileArchivio);
    EXPECT_EQ(f.Label19->text(), "Unità lunghezze : [cm]");
    EXPECT_EQ(f.Label11->text(), "Area parete : [cm2/m parete]");
    EXPECT_EQ(suite::Impostazioni().UnitaNonUsate, 62);

    Seleziona(1, 1, 2);
    EXPECT_TRUE(f.PageControl1->isVisible());
    EXPECT_EQ(f.Button6->text(), "Registra sezione");
    EXPECT_EQ(f.Edit15->text(), "HEA 200");
    // The grid has a heading row 0, one row for each of the three vertices and a spare row at the
    // end, hence 5. The other row counts in these tests follow the same sum.
    EXPECT_EQ(f.StringGrid1->RowCount(), 5);
    // Cell takes the column first, then the row: this is Y of vertex 2, and column 0 holds the
    // row's number.
    EXPECT_EQ(f.StringGrid1->Cell(2, 2), "20");
    EXPECT_EQ(f.StringGrid1->Cell(0, 3), "3");
    // The field keeps 15 significant digits of a stored value, while a computed one is written
    // with 7.
    EXPECT_EQ(f.Edit5->text(), "2222.22222222222");
    EXPECT_EQ(f.ComboBox1->currentIndex(), 1);
    EXPECT_TRUE(f.RadioButton1->isChecked());
    EXPECT_TRUE(f.RadioButton4->isChecked());
    EXPECT_TRUE(f.Edit17->isEnabled());
    EXPECT_FALSE(f.Edit18->isEnabled());
    EXPECT_EQ(f.StringGrid2->Cell(2, 2), "-0.0025");
    EXPECT_EQ(f.StringGrid3->Cell(5, 2), " ");
    EXPECT_EQ(f.StringGrid3->Cell(3, 1), " ");
    EXPECT_EQ(f.StringGrid3->Cell(4, 1), "");
    EXPECT_EQ(programma.archivio.SezioneDiLavoro().Nome, "HEA 200");
    EXPECT_FALSE(f.Button6->isEnabled());
    // Nodes are numbered from 0 in the order the tree lists them: group 0, its first type 1, then
    // IPE 100 as 2 and HEA 200 as 3.
    EXPECT_EQ(programma.impostazioni.NodoSelezionato, 3);

    suite::test::SaveGrab(&f, "zurivov", "main");
}

TEST_F(Finestra, SettingsFileAtCloseAndTheStoredNodeBeyondTheTree) {
    // The settings file names node 99, which this tree does not have, so the start must fall back
    // on an existing node.
    ScriviFile("ZURIVOV.INI", "vuxzurivovini0104\r\nNormal\r\n40 50\r\n\r\n4\r\n99\r\ncm\r\nKg\r\nN\r\nPa\r\nC\r\nrad\r\n0\r\n\r\n\r\n");
    TfrmInputZURIVOV& f = Avvia(Golden());
    // Node 99 ends up on the last node of the tree, the second group.
    EXPECT_EQ(f.TreeView1->currentItem()->text(0), "Palancole");
    f.close();
    // The window's place: FiveStartsKeepThePlace... below.
    const std::string ini = LeggiFile("ZURIVOV.INI");
    // "Normal" with its line end is 8 characters, so the comparison covers exactly the first two
    // lines and leaves out the position.
    EXPECT_EQ(ini.substr(0, ini.find("Normal\r\n") + 8), "vuxzurivovini0104\r\nNormal\r\n");
    const std::size_t dopo = ini.find("\r\n\r\n");
    // The text compared runs from the blank line up to the unit names. The second 5 is the index
    // of the last node, stored in place of 99: group 0, type 1, two sections 2 and 3, type 4,
    // group 5.
    EXPECT_EQ(ini.substr(dopo, ini.find("\r\ncm") - dopo), "\r\n\r\n5\r\n5");
}

// The window comes back where it was closed, start after start (the settings
// keep the corner of its client area, which is what the next start places),
// and a place off the screen (a monitor taken away, a hand-edited file) is
// brought back onto it, title bar first.
TEST_F(Finestra, FiveStartsKeepThePlaceAndAPlaceOffTheScreenComesBackOnIt) {
    // Builds a settings file in which only the position line varies, so a difference between
    // starts can come from nothing else.
    const auto ini = [](const std::string& posto) {
        return "vuxzurivovini0104\r\nNormal\r\n" + posto + "\r\n\r\n4\r\n0\r\ncm\r\nKg\r\nN\r\nPa\r\nC\r\nrad\r\n0\r\n\r\n\r\n";
    };
    const auto postoSalvato = [] {
        const std::string testo = LeggiFile("ZURIVOV.INI");
        const std::size_t inizio = testo.find("Normal\r\n") + 8;
        const std::string riga = testo.substr(inizio, testo.find("\r\n", inizio) - inizio);
        // For "40 50" the first stoi stops at the blank and gives 40. The second starts at the
        // blank, skips it and gives 50. Negative numbers are read the same way.
        return QPoint(std::stoi(riga), std::stoi(riga.substr(riga.find(' '))));
    };
    // The window's top left corner (title bar, menus) on the screen; all of
    // it where the screen is large enough.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const auto sulloSchermo = [&area](const QWidget& f) {
        // The frame is measured, title bar included, and not the client area. A window larger than
        // the screen cannot fit, so for it only the top left corner has to lie inside.
        const QRect c = f.frameGeometry();
        return area.contains(c.topLeft()) && (c.width() > area.width() || c.right() <= area.right()) &&
               (c.height() > area.height() || c.bottom() <= area.bottom());
    };
    // The archive is written once, and Avvia is then called without one, so each start finds the
    // same files as a real restart would.
    ScriviFile("ZURIVOV.ACC", Golden());
    ScriviFile("ZURIVOV.INI", ini("40 50"));
    QPoint primo;
    // Repeating the start exposes a drift. If the place saved were the frame's corner and the
    // place restored the client area's, the window would shift by the height of its title bar at
    // each start.
    for (int avvio = 1; avvio <= 5; ++avvio) {
        SCOPED_TRACE(avvio);
        TfrmInputZURIVOV& f = Avvia();
        // The first start sets the reference, so the test does not need the window to land at
        // exactly 40 50 on every screen.
        if (avvio == 1) primo = f.geometry().topLeft();
        EXPECT_EQ(f.geometry().topLeft(), primo);
        EXPECT_TRUE(sulloSchermo(f));
        f.close();
        // The window is destroyed before the file is read and before the next start, so no two
        // windows exist at once.
        finestra.reset();
        EXPECT_EQ(postoSalvato(), primo);
    }
    // Far off to the top left, off to the right, off below, and a corner only just outside. The
    // last one catches a check that merely asks whether part of the window is visible.
    for (const char* fuori : {"-3000 -2000", "5000 40", "300 9000", "-100 -30"}) {
        SCOPED_TRACE(fuori);
        ScriviFile("ZURIVOV.INI", ini(fuori));
        TfrmInputZURIVOV& f = Avvia();
        EXPECT_TRUE(sulloSchermo(f));
        // The corrected place is read from the window and then expected in the file, so that it is
        // not corrected afresh at each start.
        const QPoint posto = f.geometry().topLeft();
        f.close();
        finestra.reset();
        // The next start reads the place on the screen.
        EXPECT_EQ(postoSalvato(), posto);
    }
}

// In metres the second moments of the profiles are numbers like 1.943E-05 m4,
// too long for their fields in full. Every field of every shipped IPE and HE
// profile must read as the value it holds, to the digits it shows: never a
// mantissa without its exponent, never the tail of a number.
TEST_F(Finestra, EveryFieldOfTheShippedProfilesInMetresReadsAsItsValue) {
    // Puts the archives into the test's folder, where Avvia finds them since it is given no
    // archive text of its own.
    zurivov::catalogue::InstallShippedArchives(cartella.Percorso().string() + "/");
    TfrmInputZURIVOV& f = Avvia();
    InMetri(f);
    ASSERT_EQ(f.Label19->text(), "Unità lunghezze : [m]");
    // The digits of the mantissa shown ("1.943E-05": 4).
    auto cifre = [](const QString& testo) {
        // Counts from the first digit that is not zero up to the exponent: "1.943E-05" gives 4 and
        // "0.0239" gives 3. Sign and decimal point are skipped.
        int n = 0;
        bool iniziate = false;
        for (QChar c : testo) {
            if (c == QLatin1Char('E')) break;
            if (!c.isDigit()) continue;
            iniziate = iniziate || c != QLatin1Char('0');
            if (iniziate) ++n;
        }
        // A plain "0" has no leading digit and would give 0; at least 1 keeps the tolerance
        // computed from it meaningful.
        return std::max(n, 1);
    };
    int profili = 0;
    for (QTreeWidgetItemIterator it(f.TreeView1); *it; ++it) {
        QTreeWidgetItem* voce = *it;
        // Sections sit at the third level, so an item without both a parent and a grandparent is a
        // group or a type.
        if (!voce->parent() || !voce->parent()->parent()) continue;  // sections only
        const QString gruppo = voce->parent()->parent()->text(0) + voce->parent()->text(0);
        if (!gruppo.contains(QStringLiteral("IPE")) && !gruppo.contains(QStringLiteral("HE"))) continue;
        f.TreeView1->setCurrentItem(voce);
        ++profili;
        // Showing a section, however its numbers are shown, starts no edit.
        QApplication::processEvents();
        EXPECT_TRUE(f.TreeView1->isEnabled()) << voce->text(0).toStdString();
        EXPECT_FALSE(f.Button6->isEnabled()) << voce->text(0).toStdString();
        for (QLineEdit* campo : {f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7, f.Edit8, f.Edit9, f.Edit10}) {
            // The field shows a shortened number, while TestoCampo gives its full value. The two
            // are compared as numbers below, not as texts.
            const QString mostrato = campo->text(), intero = suite::TestoCampo(*campo);
            if (intero.isEmpty()) continue;
            SCOPED_TRACE(voce->text(0).toStdString() + " " + intero.toStdString() + " shown " + mostrato.toStdString());
            const double valore = intero.toDouble();
            bool letto = false;
            const double visto = mostrato.toDouble(&letto);
            ASSERT_TRUE(letto);
            // With n digits shown, rounding shifts the value by at most half a unit of the last
            // digit, which relative to the value is no more than 0.5·10^(1-n): for "1.943E-05",
            // 0.0005. The last factor absorbs the rounding of the doubles. A value of 0 leaves no
            // tolerance, so it must be shown as exactly 0.
            EXPECT_LE(std::abs(visto - valore), 0.5 * std::pow(10.0, 1 - cifre(mostrato)) * std::abs(valore) * (1 + 1e-12));
            campo->grab();
            // The text as shown has to fit the field's width; otherwise its exponent or its first
            // digits would be cut off.
            EXPECT_LE(campo->fontMetrics().horizontalAdvance(mostrato), campo->width());
        }
    }
    // Guards against a loop that skips everything, which would pass without having checked a
    // single field.
    EXPECT_GT(profili, 40);
    f.Button10->click();
}

// Without a section (an empty archive) the buttons that edit a section's
// rows have nothing to act on.
TEST_F(Finestra, WithoutASectionTheRowButtonsAreOff) {
    // No archive was written, so the tree is empty and nothing is current.
    TfrmInputZURIVOV& f = Avvia();
    ASSERT_EQ(f.TreeView1->topLevelItemCount(), 0);
    for (QPushButton* b : {f.Button1, f.Button2, f.Button3, f.Button4, f.Button5, f.Button8, f.Button9})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_FALSE(f.Button6->isEnabled());
    EXPECT_TRUE(f.TreeView1->isEnabled());
    // With a section selected they act on it.
    finestra.reset();
    Avvia(ArchivioDi({Rettangolo()}));
    Seleziona(1, 1, 1);
    for (QPushButton* b : {finestra->Button1, finestra->Button3, finestra->Button8}) EXPECT_TRUE(b->isEnabled());
    Seleziona(1);
    // Going back to a group has to turn the row buttons off again, not just leave them as the last
    // section set them.
    EXPECT_FALSE(finestra->Button1->isEnabled());
}

TEST_F(Finestra, EmptyArchiveOffersOnlyInsertGroup) {
    TfrmInputZURIVOV& f = Avvia();
    EXPECT_EQ(f.TreeView1->topLevelItemCount(), 0);
    // The enabled state of the commands is worked out when the list menu opens, so the handler
    // runs before they are read.
    f.Edit1Click();
    for (QAction* a : {f.Aggiungigruppo1, f.Inseriscitipo1, f.Aggiungitipo1, f.Inseriscisezione1,
                       f.Aggiungisezione1, f.Cancellagruppo1, f.Cancellatipo1, f.Cancellasezione1})
        EXPECT_FALSE(a->isEnabled());
    // Voce itself checks that this one command is enabled, which completes the list of greyed
    // commands above.
    Voce(f.Inseriscigruppo1);
    EXPECT_EQ(Nomi(), (QStringList{"nuovo gruppo 1"}));
    EXPECT_EQ(programma.archivio.NGruppi(), 1);
    EXPECT_FALSE(programma.ArchivioSalvato);
    EXPECT_EQ(f.Label16->text(), "Numero di gruppi: 1");
}

// On an empty archive opening the list menu makes group 1 current though
// there is none: no command that acts on the current group, type or section
// may then read one. Each row is a user's sequence on a fresh start; the
// commands the menu greys are also reached as a stale menu state would reach
// them.
TEST_F(Finestra, EmptyArchiveSurvivesEveryCommandOnTheCurrentNode) {
    using Passo = std::function<void(TfrmInputZURIVOV&)>;
    // Takes a pointer to a member and not a menu, because every sequence builds a new window. The
    // step looks the menu up in whichever window it is run on.
    const auto menu = [](QMenu* TfrmInputZURIVOV::*quale) {
        return Passo([quale](TfrmInputZURIVOV& f) {
            QMenu* m = f.*quale;
            // Showing the menu runs the handlers tied to its opening, which is the part under
            // test; Escape then closes it without choosing anything.
            m->popup(f.mapToGlobal(QPoint(40, 40)));
            QTest::keyClick(m, Qt::Key_Escape);
            EXPECT_FALSE(m->isVisible());
        });
    };
    const Passo lista = menu(&TfrmInputZURIVOV::Edit1), contesto = menu(&TfrmInputZURIVOV::PopupMenu1);
    const Passo calcola = [](TfrmInputZURIVOV& f) { f.Button7->click(); };
    const Passo annulla = [](TfrmInputZURIVOV& f) { f.Button10->click(); };
    const Passo registra = [](TfrmInputZURIVOV& f) { f.Button6->click(); };
    // Typing in the name field puts the window into the edit state, so these sequences need the
    // cancel at their end to free the tree.
    const Passo nome = [](TfrmInputZURIVOV& f) { QTest::keyClicks(f.Edit15, "X"); };
    const Passo righe = [](TfrmInputZURIVOV& f) {
        // click() does nothing on a disabled button, just as for a user, so this step may meet
        // buttons that are on or off.
        for (QPushButton* b : {f.Button1, f.Button2, f.Button3, f.Button4, f.Button5, f.Button8, f.Button9}) b->click();
    };
    const auto forzato = [](QAction* TfrmInputZURIVOV::*quale) {
        return Passo([quale](TfrmInputZURIVOV& f) {
            QAction* a = f.*quale;
            // Enabled by hand first, so that the trigger reaches the command's handler even though
            // the menu has greyed it.
            a->setEnabled(true);
            a->trigger();
        });
    };
    struct Sequenza {
        const char* nome;
        std::vector<Passo> passi;
    };
    const std::vector<Sequenza> sequenze = {
        {"list menu, Esc, compute, cancel", {lista, calcola, annulla}},
        {"pop-up menu, Esc, compute, cancel", {contesto, calcola, annulla}},
        {"list menu, Esc, a name typed, cancel", {lista, nome, annulla}},
        {"list menu, Esc, compute, register, cancel", {lista, calcola, registra, annulla}},
        {"compute, cancel, list menu, compute, cancel", {calcola, annulla, lista, calcola, annulla}},
        {"list menu, Esc, the row buttons, cancel", {lista, righe, annulla}},
        {"insert type", {lista, forzato(&TfrmInputZURIVOV::Inseriscitipo1), calcola, annulla}},
        {"append type", {lista, forzato(&TfrmInputZURIVOV::Aggiungitipo1), calcola, annulla}},
        {"insert section", {lista, forzato(&TfrmInputZURIVOV::Inseriscisezione1), calcola, annulla}},
        {"append section", {contesto, forzato(&TfrmInputZURIVOV::Aggiungisezione1), calcola, annulla}},
        {"delete group", {lista, forzato(&TfrmInputZURIVOV::Cancellagruppo1), calcola, annulla}},
        {"delete type", {contesto, forzato(&TfrmInputZURIVOV::Cancellatipo1), calcola, annulla}},
        {"delete section", {lista, forzato(&TfrmInputZURIVOV::Cancellasezione1), nome, annulla}},
    };
    for (const Sequenza& q : sequenze) {
        SCOPED_TRACE(q.nome);
        // The window is destroyed before `programma` is replaced, since it works on that object.
        // Together the two lines give each sequence a fresh start.
        finestra.reset();
        programma = ProgrammaZurivov{};
        TfrmInputZURIVOV& f = Avvia();
        ASSERT_EQ(f.TreeView1->topLevelItemCount(), 0);
        for (const Passo& p : q.passi) p(f);
        // Nothing reported (a command stopped by an exception says so in a box),
        // nothing added, and the edit state over.
        EXPECT_TRUE(messaggi.testi.empty()) << (messaggi.testi.empty() ? "" : messaggi.testi.front());
        EXPECT_EQ(programma.archivio.NGruppi(), 0);
        EXPECT_EQ(f.TreeView1->topLevelItemCount(), 0);
        EXPECT_TRUE(f.TreeView1->isEnabled());
        // Button10 is the way out of the edit state, so finding it off, with the tree enabled,
        // shows that no edit is left open.
        EXPECT_FALSE(f.Button10->isEnabled());
        EXPECT_TRUE(programma.ArchivioSalvato);
    }
}

TEST_F(Finestra, DefaultTypeNamesFillTheGaps) {
    ArchivioZurivov a;
    InserisciGruppo(a, 1);
    InserisciTipo(a, 1, 1);
    InserisciTipo(a, 1, 2);
    // Renaming type 2 leaves the names 1 and 3 in use, with a gap at 2.
    a.Gruppi[1].Tipi[2].Nome = "nuovo tipo 3";
    ASSERT_TRUE(ScriviArchivioZurivov("a.acc", a));
    TfrmInputZURIVOV& f = Avvia(LeggiFile("a.acc"));
    Seleziona(1, 2);
    // The first name takes the lowest free number, 2, and the second skips 3 and takes 4. Both
    // types go to the end of the list and the selection stays on "nuovo tipo 3".
    Voce(f.Aggiungitipo1);
    Voce(f.Aggiungitipo1);
    EXPECT_EQ(Nomi(f.TreeView1->topLevelItem(0)),
              (QStringList{"nuovo tipo 1", "nuovo tipo 3", "nuovo tipo 2", "nuovo tipo 4"}));
    // Inserting before the selected type keeps it selected one place down.
    Voce(f.Inseriscitipo1);
    // Numbers 1 to 4 are taken by now, so the new type is 5. It takes position 2 in the list,
    // index 1 here.
    EXPECT_EQ(Nomi(f.TreeView1->topLevelItem(0))[1], "nuovo tipo 5");
    // The selected type moved from position 2 to 3, and TipoCorrente has to follow it, or later
    // commands would act on the newly inserted type.
    EXPECT_EQ(programma.TipoCorrente, 3);
    EXPECT_EQ(f.TreeView1->currentItem()->text(0), "nuovo tipo 3");
    EXPECT_EQ(programma.archivio.Gruppi[1].Tipi[3].Nome, "nuovo tipo 3");
}

TEST_F(Finestra, LimitsRefuseTheNewNodeAndChangeNothing) {
    ArchivioZurivov a;
    // Fills each level to its limit at once: 5 groups, 15 types in group 1 and 80 sections in its
    // first type.
    for (int g = 1; g <= 5; ++g) InserisciGruppo(a, g);
    for (int t = 1; t <= 15; ++t) InserisciTipo(a, 1, t);
    for (int s = 1; s <= 80; ++s) InserisciSezione(a, 1, 1, s);
    ASSERT_TRUE(ScriviArchivioZurivov("a.acc", a));
    TfrmInputZURIVOV& f = Avvia(LeggiFile("a.acc"));
    const std::string prima = LeggiFile("ZURIVOV.ACC");

    Seleziona(2);
    // Voce requires the command to be enabled, so a full archive is not greyed in the menu: the
    // command itself refuses, with a message and a beep.
    Voce(f.Aggiungigruppo1);
    Seleziona(1, 3);
    Voce(f.Aggiungitipo1);
    Seleziona(1, 1, 5);
    Voce(f.Aggiungisezione1);
    EXPECT_EQ(messaggi.testi, (std::vector<std::string>{"Raggiunto massimo numero di gruppi",
                                                        "Raggiunto massimo numero di tipi \"nuovo gruppo 1\"",
                                                        "Raggiunto massimo numero di sezioni di tipo \"nuovo tipo 1\""}));
    EXPECT_EQ(messaggi.bip, 3);
    // A refused insertion must not mark the archive as changed, or closing would ask about changes
    // nobody made.
    EXPECT_TRUE(programma.ArchivioSalvato);
    EXPECT_EQ(f.TreeView1->topLevelItemCount(), 5);
    EXPECT_EQ(f.TreeView1->topLevelItem(0)->childCount(), 15);
    EXPECT_EQ(f.TreeView1->topLevelItem(0)->child(0)->childCount(), 80);
    EXPECT_EQ(programma.archivio.Gruppi[1].Tipi[1].NZurivov(), 80);
}

TEST_F(Finestra, DeletingTheFirstOfThreeGroupsKeepsTheOthersWhole) {
    ArchivioZurivov a;
    for (int g = 1; g <= 3; ++g) {
        InserisciGruppo(a, g);
        InserisciTipo(a, g, 1);
        InserisciSezione(a, g, 1, 1);
        // Jx carries the group's number, so after the deletion it tells which group's section
        // ended up where, independently of the names.
        a.Sezione(g, 1, 1).Jx = g;
        a.Gruppi[g].Nome = "G" + std::to_string(g);
    }
    ASSERT_TRUE(ScriviArchivioZurivov("a.acc", a));
    TfrmInputZURIVOV& f = Avvia(LeggiFile("a.acc"));
    Seleziona(1);
    Voce(f.Cancellagruppo1);
    EXPECT_EQ(Nomi(), (QStringList{"G2", "G3"}));
    ASSERT_EQ(programma.archivio.NGruppi(), 2);
    // Group 2 is now group 1 and its section came along: names and contents have to move down
    // together.
    EXPECT_EQ(programma.archivio.Sezione(1, 1, 1).Jx, 2);
    EXPECT_EQ(programma.archivio.Sezione(2, 1, 1).Jx, 3);
    EXPECT_EQ(f.Label18->text(), "Numero di sezioni: 2");
    EXPECT_FALSE(programma.ArchivioSalvato);
}

TEST_F(Finestra, RenamingAGroupAndCancelling) {
    TfrmInputZURIVOV& f = Avvia(Golden());
    // The first key typed opens the edit state, and the tree is locked so that the current node
    // cannot change under an unfinished edit.
    QTest::keyClicks(f.Edit15, "X");
    EXPECT_TRUE(f.Button6->isEnabled());
    EXPECT_FALSE(f.TreeView1->isEnabled());
    // Cancelling reloads the stored name and frees the tree without marking the archive as
    // changed.
    f.Button10->click();
    EXPECT_EQ(f.Edit15->text(), "Profili IPE");
    EXPECT_TRUE(f.TreeView1->isEnabled());
    EXPECT_TRUE(programma.ArchivioSalvato);
    QTest::keyClicks(f.Edit15, "Z");
    f.Button6->click();
    // Registering has to update both places that hold the name, the tree node and the archive, and
    // it sets the archive as unsaved.
    EXPECT_EQ(f.TreeView1->topLevelItem(0)->text(0), "Profili IPEZ");
    EXPECT_EQ(programma.archivio.Gruppi[1].Nome, "Profili IPEZ");
    EXPECT_FALSE(programma.ArchivioSalvato);
}

TEST_F(Finestra, DimensionLineOnAMissingVertexIsDroppedForWorkButRefusedOnRegistering) {
    SezioneZurivov s = Rettangolo(8);
    s.NQuotature = 2;
    // The fields are the two vertices, the type and the offset. Vertex 9 does not exist in an
    // outline of 8.
    s.Quotature[1] = {1, 9, 0, 1};
    s.Quotature[2] = {1, 2, 1, 2};
    TfrmInputZURIVOV& f = Avvia(ArchivioDi({s}));
    Seleziona(1, 1, 1);
    // A reference to the working section, so it keeps showing the section's current state through
    // the steps below.
    const SezioneZurivov& lavoro = programma.archivio.SezioneDiLavoro();
    // Only the second line is usable, so in the working section it moves up to index 1.
    ASSERT_EQ(lavoro.NQuotature, 1);
    EXPECT_EQ(lavoro.Quotature[1], (sections::DimensionLine{1, 2, 1, 2}));
    // Registering needs an open edit; any changed field will do, and Jt then shows whether
    // something was stored.
    f.Edit7->setText("5");
    EXPECT_TRUE(f.Button6->isEnabled());
    f.Button6->click();
    EXPECT_EQ(messaggi.testi, (std::vector<std::string>{"Numero vertice non valido"}));
    // The refusal leads to the cell at fault: the page of the dimension grid, row 1, column 2,
    // which holds the 9.
    EXPECT_EQ(f.PageControl1->currentIndex(), 3);
    EXPECT_EQ(f.StringGrid3->Row(), 1);
    EXPECT_EQ(f.StringGrid3->Col(), 2);
    // The edit stays open after a refusal, so the user can correct the cell or cancel. The stored
    // section still has its old Jt.
    EXPECT_FALSE(f.TreeView1->isEnabled());
    EXPECT_EQ(programma.archivio.Sezione(1, 1, 1).Jt, 0);
    EXPECT_TRUE(programma.ArchivioSalvato);
}

TEST_F(Finestra, RegisteringReadsEmptyAsZeroAndRefusesForeignSeparators) {
    SezioneZurivov s = Rettangolo(4);
    // Different from 0, so that the area read from an emptied field can be told apart from one
    // left untouched.
    s.A = 9;
    s.NPuntiVerifica = 1;
    s.QuotaPunto[1] = 0;  // exactly at the lowest vertex
    s.CoeffPunto[1] = 1;
    TfrmInputZURIVOV& f = Avvia(ArchivioDi({s}));
    Seleziona(1, 1, 1);
    f.Edit4->setText("");
    f.Button6->click();
    EXPECT_TRUE(messaggi.testi.empty());
    EXPECT_EQ(programma.archivio.Sezione(1, 1, 1).A, 0);
    EXPECT_TRUE(f.TreeView1->isEnabled());

    // With '.' as separator, a comma is refused and not read as 1 or 15, and the page of the field
    // is brought forward.
    f.Edit9->setText("1,5");
    f.Button6->click();
    EXPECT_EQ(messaggi.testi, (std::vector<std::string>{"Input non valido"}));
    EXPECT_EQ(f.PageControl1->currentIndex(), 1);
    EXPECT_FALSE(f.TreeView1->isEnabled());
    f.Edit9->setText("1.5");

    // A check point above the outline.
    f.StringGrid2->SetCell(1, 1, "10.5");
    f.Button6->click();
    EXPECT_EQ(messaggi.testi.back(), "Quota punto di verifica non valida");
    EXPECT_FALSE(f.TreeView1->isEnabled());
    f.StringGrid2->SetCell(1, 1, "10");
    f.Button6->click();
    EXPECT_TRUE(f.TreeView1->isEnabled());
    EXPECT_EQ(programma.archivio.Sezione(1, 1, 1).QuotaPunto[1], 10);
    // The corrected 1.5 is stored together with the check point, since the two refusals before had
    // written nothing.
    EXPECT_EQ(programma.archivio.Sezione(1, 1, 1).RapportoAeff, 1.5);
}

TEST_F(Finestra, GridRowsAtTheirLimitsAndTheSpareRow) {
    TfrmInputZURIVOV& f = Avvia(ArchivioDi({Rettangolo(170)}));
    Seleziona(1, 1, 1);
    // 170 vertices, plus the heading and the spare row.
    EXPECT_EQ(f.StringGrid1->RowCount(), 172);
    f.StringGrid1->SetCurrent(1, 5);
    // The outline already has as many vertices as it may have, so the insertion only beeps and
    // opens no edit.
    f.Button1->click();
    EXPECT_EQ(messaggi.bip, 1);
    EXPECT_EQ(f.StringGrid1->RowCount(), 172);
    EXPECT_TRUE(f.TreeView1->isEnabled());
    // Row 171 is the spare one, which stands for no vertex and cannot be deleted.
    f.StringGrid1->SetCurrent(1, 171);
    f.Button2->click();
    EXPECT_EQ(messaggi.bip, 2);
    EXPECT_EQ(f.StringGrid1->RowCount(), 172);

    // Delete, then insert at the current row: the row is emptied and the rest move down.
    f.StringGrid1->SetCurrent(1, 2);
    f.Button2->click();
    EXPECT_EQ(f.StringGrid1->RowCount(), 171);
    EXPECT_EQ(programma.archivio.SezioneDiLavoro().NVertici(), 169);
    EXPECT_FALSE(f.TreeView1->isEnabled());
    f.StringGrid1->SetCurrent(1, 2);
    // After the deletion row 2 holds the former vertex 3, whose Y is kept here to see where the
    // insertion moves it.
    const QString terza = f.StringGrid1->Cell(2, 2);
    f.Button1->click();
    EXPECT_EQ(f.StringGrid1->Cell(2, 2), "");
    EXPECT_EQ(f.StringGrid1->Cell(2, 3), terza);
    // The row numbers in column 0 are renewed after the insertion, so the last vertex reads 170
    // again.
    EXPECT_EQ(f.StringGrid1->Cell(0, 170), "170");
}

TEST_F(Finestra, SmallGridsGrowByARowAndDimensionLinesGetTheSegmentMark) {
    TfrmInputZURIVOV& f = Avvia(ArchivioDi({Rettangolo(4)}));
    Seleziona(1, 1, 1);
    suite::StringGrid& g = *f.StringGrid3;
    // The size with no dimension line, just heading and spare row; the heights below are this plus
    // 23 for each added row.
    const QSize prima = g.size();
    f.Button8->click();
    EXPECT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.height(), prima.height() + 23);
    // A new line starts marked as type 2, in column 5.
    EXPECT_EQ(g.Cell(5, 1), " ");
    EXPECT_EQ(g.Cell(3, 1), "");
    // A click on an empty mark moves the mark there.
    const QRect cella = g.visualItemRect(g.item(0, 2) ? g.item(0, 2) : nullptr);
    Q_UNUSED(cella);
    // The Qt calls count cells from 0 and leave out headings, so (row 0, column 2) is Cell(3, 1)
    // in the grid's own numbering.
    g.setCurrentCell(0, 2);
    QTest::keyClick(&g, Qt::Key_Space);
    EXPECT_EQ(g.Cell(3, 1), " ");
    // The three marks exclude one another: setting type 0 clears the mark of type 2.
    EXPECT_EQ(g.Cell(5, 1), "");
    // Three of the four clicks add a row, from 3 to 6. The last finds four lines already there,
    // the most a section holds, and beeps.
    for (int i = 0; i < 4; ++i) f.Button8->click();
    EXPECT_EQ(g.RowCount(), 6);
    EXPECT_GE(messaggi.bip, 1);
    EXPECT_EQ(g.height(), prima.height() + 4 * 23);
    g.SetCurrent(1, 2);
    f.Button9->click();
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.height(), prima.height() + 3 * 23);

    // A vertex grid of 8 rows widens by the scroll bar instead of growing.
    suite::StringGrid& v = *f.StringGrid1;
    // Four vertices give 6 rows, so two insertions bring the grid to 8, its tallest size without a
    // scroll bar.
    for (int i = 0; i < 2; ++i) f.Button1->click();
    ASSERT_EQ(v.RowCount(), 8);
    const QSize sette = v.size();
    f.Button1->click();
    EXPECT_EQ(v.height(), sette.height());
    EXPECT_GT(v.width(), sette.width());
    v.SetCurrent(1, 1);
    f.Button2->click();
    // Back at 8 rows the scroll bar goes, and with it the extra width: the size must return
    // exactly, or repeated edits would make the grid creep wider.
    EXPECT_EQ(v.size(), sette);
}

TEST_F(Finestra, ACouplingCodeOfNoneOfTheButtonsRegistersAsTheFirst) {
    SezioneZurivov s = Rettangolo(4);
    // Lies between the codes of the buttons, so none of them is checked when the section is shown.
    s.Accostamento = 0.25;
    TfrmInputZURIVOV& f = Avvia(ArchivioDi({s}));
    Seleziona(1, 1, 1);
    EXPECT_FALSE(f.RadioButton3->isChecked());
    EXPECT_FALSE(f.RadioButton4->isChecked());
    EXPECT_FALSE(f.RadioButton5->isChecked());
    // Something has to open the edit state before Button6 can register.
    f.Edit12->setText("7");
    f.Button6->click();
    // With no button checked, the code of the first one is written in place of the 0.25, though
    // the user changed only another field.
    EXPECT_DOUBLE_EQ(programma.archivio.Sezione(1, 1, 1).Accostamento, 0.1);
    EXPECT_EQ(programma.archivio.Sezione(1, 1, 1).JParete, 7);
    f.RadioButton5->click();
    EXPECT_TRUE(f.Edit18->isEnabled());
    // Clicking the button writes 0.3 to the working section at once, before anything is
    // registered.
    EXPECT_DOUBLE_EQ(programma.archivio.SezioneDiLavoro().Accostamento, 0.3);
}

TEST_F(Finestra, PropertiesOfTheOutlineFillTheEdits) {
    SezioneZurivov r;
    r.Nome = "R";
    // Index 0 is a filler, since vertices count from 1. The four that follow are (0,0), (0,10),
    // (20,10), (20,0), clockwise.
    r.XVertici = {0, 0, 0, 20, 20};
    r.YVertici = {0, 0, 10, 10, 0};
    SezioneZurivov i;
    i.Nome = "I";
    // An I 200 high and 100 wide with 10 flanges and an 8 web: its area is 2·100·10 + 180·8 =
    // 3440.
    i.XVertici = {0, 0, 0, 46, 46, 0, 0, 100, 100, 54, 54, 100, 100};
    i.YVertici = {0, 0, 10, 10, 190, 190, 200, 200, 190, 190, 10, 10, 0};
    SezioneZurivov c = r;
    // The same rectangle walked the other way round, which turns the sign of its area.
    c.XVertici = {0, 0, 20, 20, 0};
    c.YVertici = {0, 0, 0, 10, 10};
    TfrmInputZURIVOV& f = Avvia(ArchivioDi({r, i, c}));
    Seleziona(1, 1, 1);
    f.Button7->click();
    EXPECT_EQ(f.Edit2->text(), "10");
    EXPECT_EQ(f.Edit3->text(), "5");
    EXPECT_EQ(f.Edit4->text(), "200");
    // A rectangle about its centroid gives b·h³/12: 20·1000/12 = 1666.667 for Jx and 10·8000/12 =
    // 6666.667 for Jy.
    EXPECT_EQ(f.Edit5->text(), suite::FormatoGenerale(20.0 * 1000 / 12, 7).c_str());
    EXPECT_EQ(f.Edit5->text(), "1666.667");
    EXPECT_EQ(f.Edit6->text(), "6666.667");
    EXPECT_EQ(f.Edit7->text(), "0");
    EXPECT_TRUE(f.Button6->isEnabled());
    EXPECT_DOUBLE_EQ(programma.archivio.SezioneDiLavoro().A, 200);
    EXPECT_TRUE(messaggi.testi.empty());
    // Computing opens the edit state. It is cancelled so that the tree is enabled before the next
    // section is chosen.
    f.Button10->click();

    Seleziona(1, 1, 2);
    f.Button7->click();
    EXPECT_EQ(f.Edit4->text(), "3440");
    // (100·200³ - 92·180³)/12 = 21954666.67, which at seven digits is written with an exponent; Jy
    // below, 1674346.67, still fits without one.
    EXPECT_EQ(f.Edit5->text(), "2.195467E7");
    EXPECT_EQ(f.Edit6->text(), "1674347");
    f.Button10->click();

    Seleziona(1, 1, 3);
    f.Button7->click();
    EXPECT_EQ(messaggi.testi, (std::vector<std::string>{"Descrivere la sezione in senso orario"}));
    // The fields are filled even for the wrong direction: the area comes out as -200, while the
    // centroid stays right because both of its terms change sign.
    EXPECT_EQ(f.Edit4->text(), "-200");
    EXPECT_EQ(f.Edit2->text(), "10");
}

// A welded I (h 500, b 250, flanges 20, web 12 mm) computed in cm, m and mm:
// the fields, the section registered and the file saved all hold its
// properties to seven significant digits, whatever the unit, against the
// values worked out from its plates.
TEST_F(Finestra, ComputedPropertiesKeepSevenDigitsInEveryUnit) {
    const double h = 50, b = 25, tf = 2, tw = 1.2;  // [cm]
    // 2·25·2 + 46·1.2 = 155.2 cm2. The moments follow from the same plates, without using the
    // outline, so they are an independent check.
    const double A = 2 * b * tf + (h - 2 * tf) * tw;
    const double Jx = (b * std::pow(h, 3) - (b - tw) * std::pow(h - 2 * tf, 3)) / 12;
    const double Jy = (2 * tf * std::pow(b, 3) + (h - 2 * tf) * std::pow(tw, 3)) / 12;
    ASSERT_NEAR(A, 155.2, 1e-9);
    SezioneZurivov saldata;
    saldata.Nome = "I saldata";
    // The web stands centred, between x = 11.9 and x = 13.1.
    const double x1 = (b - tw) / 2, x2 = (b + tw) / 2;
    saldata.XVertici = {0, 0, 0, x1, x1, 0, 0, b, b, x2, x2, b, b};
    saldata.YVertici = {0, 0, tf, tf, h - tf, h - tf, h, h, h - tf, h - tf, tf, tf, 0};
    const std::string archivio = ArchivioDi({saldata});
    // Seven significant digits: within half a unit of the seventh.
    const auto setteCifre = [](double atteso) { return 5e-7 * std::abs(atteso); };
    struct Caso {
        const char* unita;
        double L;  // per cm
    };
    for (const Caso& c : {Caso{"cm", 1}, Caso{"m", 0.01}, Caso{"mm", 10}}) {
        SCOPED_TRACE(c.unita);
        // The chosen unit lives in the shared settings and the converted archive in `programma`,
        // so both are renewed for each case, after the window that uses them is gone.
        finestra.reset();
        suite::test::AzzeraImpostazioni();
        suite::ImpostaSeparatoreDecimale('.');
        programma = ProgrammaZurivov{};
        TfrmInputZURIVOV& f = Avvia(archivio);
        ScegliUnita(f, c.unita);
        ASSERT_EQ(f.Label19->text(), QString("Unità lunghezze : [%1]").arg(c.unita));
        Seleziona(1, 1, 1);
        f.Button7->click();
        // Areas scale with the square of the length factor and second moments with its fourth
        // power. In metres the area 155.2 becomes 0.01552 and Jx 67366.93 becomes 6.736693E-4.
        const double L2 = c.L * c.L, L4 = L2 * L2;
        EXPECT_NEAR(f.Edit2->text().toDouble(), b / 2 * c.L, setteCifre(b / 2 * c.L));
        EXPECT_NEAR(f.Edit3->text().toDouble(), h / 2 * c.L, setteCifre(h / 2 * c.L));
        EXPECT_NEAR(f.Edit4->text().toDouble(), A * L2, setteCifre(A * L2)) << f.Edit4->text().toStdString();
        EXPECT_NEAR(f.Edit5->text().toDouble(), Jx * L4, setteCifre(Jx * L4)) << f.Edit5->text().toStdString();
        EXPECT_NEAR(f.Edit6->text().toDouble(), Jy * L4, setteCifre(Jy * L4)) << f.Edit6->text().toStdString();
        f.Button6->click();  // "Registra sezione"
        EXPECT_TRUE(messaggi.testi.empty());
        // The archive in memory holds the section in the unit on screen, so the expected values
        // are scaled here.
        const SezioneZurivov& s = programma.archivio.Sezione(1, 1, 1);
        EXPECT_NEAR(s.A, A * L2, setteCifre(A * L2));
        EXPECT_NEAR(s.Jx, Jx * L4, setteCifre(Jx * L4));
        EXPECT_NEAR(s.Jy, Jy * L4, setteCifre(Jy * L4));
        f.Salva1->trigger();  // "Registra file": base units
        ArchivioZurivov letto;
        // The file is read back into a separate archive. It always holds base units, so the values
        // below are compared in cm whatever the case.
        ASSERT_TRUE(LeggiArchivioZurivov("ZURIVOV.ACC", letto));
        const SezioneZurivov& r = letto.Sezione(1, 1, 1);
        EXPECT_NEAR(r.Xg, b / 2, setteCifre(b / 2));
        EXPECT_NEAR(r.Yg, h / 2, setteCifre(h / 2));
        EXPECT_NEAR(r.A, A, setteCifre(A));
        EXPECT_NEAR(r.Jx, Jx, setteCifre(Jx));
        EXPECT_NEAR(r.Jy, Jy, setteCifre(Jy));
    }
}

// A number longer than its field is read from its first digit after every
// fill: in metres the moments of inertia of a rolled profile run to 18
// characters, and their last ones alone ("8914535706208E-5") read as another
// number.
TEST_F(Finestra, FilledFieldsInMetresShowTheirLeadingDigit) {
    zurivov::catalogue::InstallShippedArchives(cartella.Percorso().string() + "/");
    TfrmInputZURIVOV& f = Avvia();
    InMetri(f);
    ASSERT_EQ(f.Label19->text(), "Unità lunghezze : [m]");
    const auto sezione = [&f](const QString& nome) {
        const QList<QTreeWidgetItem*> trovate =
            f.TreeView1->findItems(nome, Qt::MatchExactly | Qt::MatchRecursive);
        return trovate.isEmpty() ? nullptr : trovate.first();
    };
    QTreeWidgetItem* ipe240 = sezione("IPE 240");
    QTreeWidgetItem* ipe300 = sezione("IPE 300");
    ASSERT_TRUE(ipe240 && ipe300);
    const auto primaCifraInVista = [](QLineEdit& campo) {
        campo.grab();  // the field places its text as it paints
        const int margine = campo.fontMetrics().horizontalAdvance(QLatin1Char('0'));
        // Cursor position 0 alone does not show where the text is scrolled to, so the cursor's
        // rectangle must also lie at the left edge, within one digit's width and 8 pixels for the
        // margin.
        return campo.cursorPosition() == 0 && campo.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() < margine + 8;
    };
    // Returning to the first profile checks a field that already holds a long number when it is
    // filled again.
    for (QTreeWidgetItem* voce : {ipe240, ipe300, ipe240}) {
        f.TreeView1->setCurrentItem(voce);
        SCOPED_TRACE(voce->text(0).toStdString());
        // Jx of IPE 240 is 3892 cm4 in the profile tables, of IPE 300 8356 cm4.
        const double jx = voce == ipe240 ? 3892e-8 : 8356e-8;
        EXPECT_NEAR(suite::TestoCampo(*f.Edit5).toDouble(), jx, 0.002 * jx);
        // Too long for the field, Jx is shown with its exponent: read as shown
        // it is still the profile's Jx, to the digits shown.
        ASSERT_GT(f.Edit5->fontMetrics().horizontalAdvance(suite::TestoCampo(*f.Edit5)), f.Edit5->width());
        EXPECT_NEAR(f.Edit5->text().toDouble(), jx, 0.002 * jx) << f.Edit5->text().toStdString();
        EXPECT_TRUE(f.Edit5->text().contains(QLatin1Char('E'))) << f.Edit5->text().toStdString();
        for (QLineEdit* campo : {f.Edit4, f.Edit5, f.Edit6, f.Edit7})
            EXPECT_TRUE(primaCifraInVista(*campo)) << campo->text().toStdString();
    }
    // What the user types stays where the cursor is.
    f.Edit5->setFocus();
    f.Edit5->end(false);
    QTest::keyClick(f.Edit5, Qt::Key_1);
    // Going back to the first digit belongs to filling a field. Done while typing, it would send
    // the next digit to the front of the number.
    EXPECT_EQ(f.Edit5->cursorPosition(), f.Edit5->text().size());
    f.Button10->click();
}

TEST_F(Finestra, ClosingWhileASectionIsEditedWarnsAboutTheSection) {
    TfrmInputZURIVOV& f = Avvia(Golden());
    Seleziona(1, 1, 1);
    // Both reasons to ask are present at once, unsaved archive and open edit; the warning about
    // the section comes first.
    programma.ArchivioSalvato = false;
    f.Edit3->setText("7");
    messaggi.risposta = suite::PulsanteAnnulla;
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0],
              "ATTENZIONE: i nuovi dati della sezione \"IPE 100\" non sono stati salvati nell'archivio dopo le ultime "
              "modifiche.\r\n\r\nPer salvare i nuovi dati premere \"Registra sezione\" ,altrimenti premere "
              "\"Annulla\".");
    // Cancel is the default button, so pressing Return by reflex keeps the window and the edit.
    EXPECT_EQ(messaggi.predefiniti.back(), suite::PulsanteAnnulla);
    EXPECT_EQ(messaggi.pulsanti.back(), suite::PulsanteOK | suite::PulsanteAnnulla);
    EXPECT_EQ(messaggi.bip, 1);

    // With the tree free, the archive warning.
    f.Button10->click();
    EXPECT_FALSE(f.close());
    EXPECT_EQ(messaggi.testi[1].substr(0, 53), "ATTENZIONE: i dati delle sezioni non sono stati salva");
    EXPECT_NE(messaggi.testi[1].find("\"Cancel\", scegliere la voce di menù \"File\" e poi \"Registra file "),
              std::string::npos);
    messaggi.risposta = suite::PulsanteOK;
    EXPECT_TRUE(f.close());
    // The 39 characters reach through the line after the blank one. The file is written only now,
    // because the two refused closes ended before it.
    EXPECT_EQ(LeggiFile("ZURIVOV.INI").substr(0, 39), "vuxzurivovini0104\r\nNormal\r\n20 20\r\n\r\n2\r\n");
}

// An archive read only in part: the tree and the totals show what was read,
// and saving it asks first; cancelling leaves the file as it was, byte for byte.
TEST_F(Finestra, AnArchiveReadInPartShowsWhatWasReadAndAsksBeforeSaving) {
    // The shipped archive is large enough for each cut to leave some groups, and the cuts fall
    // wherever the byte count puts them, even inside a record.
    ASSERT_TRUE(ScriviArchivioZurivov("intero.acc", catalogue::SteelArchive()));
    const std::string intero = LeggiFile("intero.acc");
    for (const std::size_t taglio : {intero.size() / 2, intero.size() / 5, intero.size() * 9 / 10}) {
        SCOPED_TRACE(taglio);
        const std::string parziale = intero.substr(0, taglio);
        TfrmInputZURIVOV& f = Avvia(parziale);
        // The totals are counted anew from the tree, so the program's own figures are compared
        // with what the user sees.
        int gruppi = f.TreeView1->topLevelItemCount(), tipi = 0, sezioni = 0;
        for (int g = 0; g < gruppi; ++g) {
            QTreeWidgetItem* gruppo = f.TreeView1->topLevelItem(g);
            tipi += gruppo->childCount();
            for (int t = 0; t < gruppo->childCount(); ++t) sezioni += gruppo->child(t)->childCount();
        }
        EXPECT_GT(gruppi, 0);
        EXPECT_EQ(programma.totali.Gruppi, gruppi);
        EXPECT_EQ(programma.totali.Tipi, tipi);
        EXPECT_EQ(programma.totali.Sezioni, sezioni);

        messaggi.risposta = suite::PulsanteAnnulla;
        f.Salva1->trigger();
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_NE(messaggi.testi[0].find("letto solo in parte"), std::string::npos) << messaggi.testi[0];
        EXPECT_NE(messaggi.testi[0].find("le sezioni non lette andranno perse"), std::string::npos);
        EXPECT_EQ(messaggi.pulsanti.back(), suite::PulsanteOK | suite::PulsanteAnnulla);
        EXPECT_EQ(messaggi.predefiniti.back(), suite::PulsanteAnnulla);
        // After the cancel the file must still be the truncated text itself, not a rewritten form
        // of the part that was read.
        EXPECT_EQ(LeggiFile("ZURIVOV.ACC"), parziale);

        // Confirmed, the archive read is saved whole, and the next save asks no more.
        messaggi.risposta = suite::PulsanteOK;
        f.Salva1->trigger();
        EXPECT_EQ(messaggi.testi.back(), "Archivio aggiornato");
        ArchivioZurivov salvato;
        ASSERT_TRUE(LeggiArchivioZurivov("ZURIVOV.ACC", salvato));
        // What is saved is the part that was read, so the sections beyond the cut are gone from
        // the file for good.
        EXPECT_EQ(ContaArchivio(salvato).Sezioni, sezioni);
        messaggi.testi.clear();
        // The file now matches the archive in memory, so the second save only confirms.
        f.Salva1->trigger();
        EXPECT_EQ(messaggi.testi, (std::vector<std::string>{"Archivio aggiornato"}));
        // Destroyed before the next cut is written, so the new window starts from the new file.
        finestra.reset();
    }
}

// The archive warning tells the user which button keeps the changes: it names
// the box's own Cancel button, as the real box labels it in the language of
// the moment.
TEST_F(Finestra, TheArchiveWarningNamesTheButtonOfItsBox) {
    // Real message boxes take the place of the recorder here, because only they have a button
    // whose label depends on the language.
    suite::MessaggiQt veri;
    for (const char* lingua : {"ita", "eng"}) {
        SCOPED_TRACE(lingua);
        TfrmInputZURIVOV& f = Avvia(Golden());
        // Loaded after the window is built, so the button's name must be looked up when the
        // warning is put together and not earlier.
        suite::CaricaTraduzioniQt(lingua);
        programma.ArchivioSalvato = false;
        suite::ImpostaMessaggi(&veri);
        QString testo, annulla;
        // Runs while the box is open and close() is waiting. It reads the text and the label and
        // presses Cancel, without which close() would not return.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            testo = box->text();
            // The '&' only marks the shortcut key and does not appear in the text of the warning.
            annulla = box->button(QMessageBox::Cancel)->text().remove(QLatin1Char('&'));
            box->button(QMessageBox::Cancel)->click();
        });
        EXPECT_FALSE(f.close());
        EXPECT_FALSE(annulla.isEmpty());
        EXPECT_TRUE(testo.contains(QLatin1Char('"') + annulla + QLatin1Char('"'))) << testo.toStdString();
        EXPECT_TRUE(f.isVisible());
        // The recorder is put back at once: `veri` is local to this test and must not stay
        // installed beyond it.
        suite::ImpostaMessaggi(&messaggi);
        finestra.reset();
    }
    EXPECT_EQ(QString::fromStdString(veri.TestoPulsante(suite::PulsanteAnnulla)), QStringLiteral("Cancel"));
    suite::CaricaTraduzioniQt("ita");
    EXPECT_EQ(QString::fromStdString(veri.TestoPulsante(suite::PulsanteAnnulla)), QStringLiteral("Annulla"));
    // The translation applies to the whole process, so it is left on a known language and not on
    // Italian.
    suite::CaricaTraduzioniQt("eng");
}

// An archive its user made read-only is not replaced: the save says the file
// cannot be opened and the file stays as it was (the same file, the same
// bytes), whoever saves.
TEST_F(Finestra, SavingOverAReadOnlyArchiveIsRefusedAndLeavesIt) {
    TfrmInputZURIVOV& f = Avvia(Golden());
    const std::string prima = LeggiFile("ZURIVOV.ACC");
    // Read-only for the owner too. A superuser is not stopped by these bits, so the save has to
    // look at them itself to refuse in every case.
    ASSERT_EQ(::chmod("ZURIVOV.ACC", 0444), 0);
    struct stat st;
    ASSERT_EQ(::stat("ZURIVOV.ACC", &st), 0);
    // The inode shows whether it is still the same file: a save that writes a new file and renames
    // it over the old one needs no write permission on the old one.
    const ino_t nodo = st.st_ino;
    Seleziona(2);
    // Makes the archive differ from the file, so that a save carried out by mistake would show in
    // the bytes.
    Voce(f.Aggiungitipo1);
    ASSERT_TRUE(suite::TogliAcceleratore(f.Salva1->text().toStdString()).starts_with("Registra file"));
    f.Salva1->trigger();
    EXPECT_EQ(messaggi.testi, (std::vector<std::string>{"Impossibile aprire il file " + programma.FileArchivio}));
    EXPECT_EQ(messaggi.bip, 1);
    // The changes are still only in memory, so the flag must go on saying so.
    EXPECT_FALSE(programma.ArchivioSalvato);
    EXPECT_EQ(LeggiFile("ZURIVOV.ACC"), prima);
    ASSERT_EQ(::stat("ZURIVOV.ACC", &st), 0);
    EXPECT_EQ(st.st_ino, nodo);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    ::chmod("ZURIVOV.ACC", 0644);
}

TEST_F(Finestra, SavingWritesTheArchiveAndTheAboutBoxListsItsTotals) {
    TfrmInputZURIVOV& f = Avvia(Golden());
    // Another dialog that belongs to the test and is only lent to the window.
    suite::TfrmInfo info(&f);
    f.frmInfo = &info;
    Seleziona(2);
    Voce(f.Aggiungitipo1);
    f.Salva1->trigger();
    EXPECT_EQ(messaggi.testi, (std::vector<std::string>{"Archivio aggiornato"}));
    EXPECT_TRUE(programma.ArchivioSalvato);
    const std::string scritto = LeggiFile("ZURIVOV.ACC");
    // The second group now lists one type, and that type no sections.
    EXPECT_NE(scritto.find("Palancole\r\n1\r\nnuovo tipo 1\r\n0\r\n"), std::string::npos);

    QStringList righe;
    // The list is read while the box is open, because it is emptied on closing, as the count of 0
    // further down shows.
    QTimer::singleShot(0, &info, [&] {
        for (int k = 0; k < info.ListView1->topLevelItemCount(); ++k)
            righe << info.ListView1->topLevelItem(k)->text(1) + "|" + info.ListView1->topLevelItem(k)->text(2);
        info.close();
    });
    f.Info1->trigger();
    ASSERT_EQ(righe.size(), 4);
    EXPECT_EQ(righe[0].toStdString(), "Archivio_travi_acciaio:|" + programma.FileArchivio);
    EXPECT_EQ(righe[1], "Numero_di_gruppi:|2");
    // The figures come from the archive as it is now: the type just added makes it 3.
    EXPECT_EQ(righe[2], "Numero_di_tipi:|3");
    EXPECT_EQ(righe[3], "Numero_di_sezioni:|2");
    EXPECT_EQ(info.ListView1->topLevelItemCount(), 0);

    f.Sitoweb1->trigger();
    EXPECT_EQ(indirizzi.size(), 1);
    EXPECT_TRUE(indirizzi[0].endsWith("/vux2kusr.htm"));
    // With no browser to open it, the page is named in a message.
    messaggi.testi.clear();
    const auto browser = f.ApriIndirizzo;
    // Returning false plays the part of a desktop that could not open the page.
    f.ApriIndirizzo = [](const QUrl&) { return false; };
    f.Sitoweb1->trigger();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_NE(messaggi.testi[0].find("/vux2kusr.htm"), std::string::npos) << messaggi.testi[0];
    f.ApriIndirizzo = browser;
    EXPECT_FALSE(f.Scaricanuovarevisione1->isVisible());
    // The state of the entries in this menu is set when it opens, so its handler runs before they
    // are read.
    f.File1Click();
    EXPECT_TRUE(f.Cercaaggiornamentiallavvio1->isChecked());
    EXPECT_FALSE(f.Cercaaggiornamentiallavvio1->isEnabled());
}

TEST_F(Finestra, UnitsDialogConvertsTheArchiveAndTheFileStaysTheSame) {
    TfrmInputZURIVOV& f = Avvia(Golden());
    test::Millimetri(false);
    suite::ImpostazioniSuite& imp = suite::Impostazioni();
    // Kept for the whole test, since the unit is changed twice through the same dialog.
    suite::TfrmUnita unita(&f);
    f.frmUnita = &unita;
    Seleziona(1, 1, 2);
    auto scegli = [&](const char* nome) {
        // Has to be queued before the trigger below, which does not return until the dialog has
        // been closed with Ok.
        QTimer::singleShot(0, &unita, [&unita, nome] {
            for (QRadioButton* r : unita.findChildren<QRadioButton*>())
                if (r->text() == QString("[%1]").arg(nome)) r->click();
            for (QPushButton* b : unita.findChildren<QPushButton*>())
                if (b->text() == "Ok") b->click();
        });
        f.Unitdimisura1->trigger();
    };
    scegli("mm");
    EXPECT_EQ(imp.NomiUnita[0], "mm");
    EXPECT_EQ(f.Label19->text(), "Unità lunghezze : [mm]");
    // A reference to the stored section, so the values below follow the conversion directly.
    const SezioneZurivov& s = programma.archivio.Sezione(1, 1, 2);
    // Lengths grow tenfold and areas a hundredfold: 20 cm becomes 200 mm and 100 cm2 becomes 10000
    // mm2.
    EXPECT_DOUBLE_EQ(s.YVertici[2], 200);
    EXPECT_DOUBLE_EQ(s.A, 10000);
    EXPECT_DOUBLE_EQ(s.CoeffPunto[1], 1e-6);
    EXPECT_EQ(f.StringGrid1->Cell(2, 2), "200");
    f.Salva1->trigger();
    // Saving converts back to base units with no trace of rounding: the file equals the original
    // byte for byte.
    EXPECT_EQ(LeggiFile("ZURIVOV.ACC"), Golden());
    // The conversion for the file must not stay in memory, where the section still has to be in
    // the millimetres on screen.
    EXPECT_DOUBLE_EQ(programma.archivio.Sezione(1, 1, 2).YVertici[2], 200);
    scegli("cm");
    EXPECT_DOUBLE_EQ(programma.archivio.Sezione(1, 1, 2).YVertici[2], 20);
    f.Salva1->trigger();
    EXPECT_EQ(LeggiFile("ZURIVOV.ACC"), Golden());
}

TEST_F(Finestra, ReturnMovesThroughTheVertexGridAndEveryKeyButShiftAndCtrlStartsAnEdit) {
    TfrmInputZURIVOV& f = Avvia(Golden());
    Seleziona(1, 1, 2);
    suite::StringGrid& v = *f.StringGrid1;
    v.setFocus();
    v.SetCurrent(1, 1);
    // A count of the redraws asked for, compared after the key, since moving to another vertex
    // moves its mark in the drawing.
    const int ridisegni = f.RidisegniPaintBox1;
    QTest::keyClick(&v, Qt::Key_Return);
    EXPECT_EQ(v.Row(), 2);
    EXPECT_GT(f.RidisegniPaintBox1, ridisegni);
    v.SetCurrent(1, 3);
    // Vertex 3 is the last, so Return skips the spare row and goes on at the top of the next
    // column.
    QTest::keyClick(&v, Qt::Key_Return);
    EXPECT_EQ(v.Row(), 1);
    EXPECT_EQ(v.Col(), 2);
    // Every key but Shift and Ctrl enters the edit state.
    EXPECT_FALSE(f.TreeView1->isEnabled());
    f.Button10->click();
    QTest::keyClick(&v, Qt::Key_Shift);
    EXPECT_TRUE(f.TreeView1->isEnabled());
    // An arrow key changes no value, yet it too opens the edit state.
    QTest::keyClick(&v, Qt::Key_Down);
    EXPECT_FALSE(f.TreeView1->isEnabled());
    f.Button10->click();
}

TEST_F(Finestra, TypingAVertexGoesIntoTheWorkingSectionUntilCancelled) {
    TfrmInputZURIVOV& f = Avvia(Golden());
    Seleziona(1, 1, 2);
    suite::StringGrid& v = *f.StringGrid1;
    v.setFocus();
    v.SetCurrent(2, 3);
    // Row 2, column 1 counted from 0 without headings is the grid's row 3, column 2: Y of vertex
    // 3.
    v.item(2, 1)->setText("4.5");
    EXPECT_DOUBLE_EQ(programma.archivio.SezioneDiLavoro().YVertici[3], 4.5);
    EXPECT_FALSE(f.TreeView1->isEnabled());
    f.Button10->click();
    // Cancelling takes the section again from the archive, where this vertex still has its old
    // height.
    EXPECT_DOUBLE_EQ(programma.archivio.SezioneDiLavoro().YVertici[3], 0);
}

// A mouse click on an empty mark cell marks it; one on a marked cell changes
// nothing; the mark columns and the spare row take no editor.
TEST_F(Finestra, ClickMarksAnEmptyDimensionCellAndNoEditorOnMarksOrTheSpareRow) {
    TfrmInputZURIVOV& f = Avvia(Golden());
    Seleziona(1, 1, 2);
    // The page has to be in front so that its cells have a real position to click on.
    f.PageControl1->setCurrentIndex(3);
    suite::StringGrid& q = *f.StringGrid3;
    // Row 0, column 3 in the model's count is Cell(4, 1): the mark of type 1 on the first
    // dimension line.
    const QRect y = q.visualRect(q.model()->index(0, 3));
    QTest::mouseClick(q.viewport(), Qt::LeftButton, {}, y.center());
    EXPECT_EQ(q.Cell(4, 1), " ");
    EXPECT_EQ(q.Cell(3, 1), "");
    EXPECT_EQ(programma.archivio.SezioneDiLavoro().Quotature[1].Tipo, 1);
    EXPECT_FALSE(f.TreeView1->isEnabled());
    // Registering frees the tree, so the next click can show whether it opens a new edit.
    f.Button6->click();
    EXPECT_EQ(programma.archivio.Sezione(1, 1, 2).Quotature[1].Tipo, 1);
    QTest::mouseClick(q.viewport(), Qt::LeftButton, {}, y.center());
    EXPECT_TRUE(f.TreeView1->isEnabled());
    // No editor on the mark columns nor on the spare row.
    EXPECT_EQ(q.editTriggers(), QAbstractItemView::NoEditTriggers);
    q.setCurrentCell(0, 5);
    EXPECT_NE(q.editTriggers(), QAbstractItemView::NoEditTriggers);
    // Two lines take grid rows 1 and 2, so row 2 counted from 0 is the spare one, where typing
    // would belong to no line.
    q.setCurrentCell(2, 0);
    EXPECT_EQ(q.editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(Finestra, MergeRebuildsTheTreeAndTheCounts) {
    TfrmInputZURIVOV& f = Avvia(Golden());
    // The smallest useful file: one group with one type and no sections.
    ScriviFile("upd.acc", "vuxacc1104\r\n1\r\nNuovo\r\n1\r\nT\r\n0\r\n");
    // An empty name is what a cancelled file dialog gives, and it must leave the archive alone.
    f.ScegliFileUnione = [] { return QString(); };
    f.Importafile1->trigger();
    EXPECT_EQ(f.TreeView1->topLevelItemCount(), 2);
    f.ScegliFileUnione = [] { return QStringLiteral("upd.acc"); };
    f.Importafile1->trigger();
    EXPECT_EQ(Nomi(), (QStringList{"Profili IPE", "Palancole", "Nuovo"}));
    EXPECT_EQ(f.Label17->text(), "Numero di tipi: 3");
    EXPECT_FALSE(programma.ArchivioSalvato);
    EXPECT_EQ(f.Importafile1->text(), "&Merge file ...");
}

TEST_F(Finestra, DrawingsShowTheWorkingSectionAndTheMarkedVertex) {
    TfrmInputZURIVOV& f = Avvia(Golden());
    f.activateWindow();
    // A vertex is marked only while the grid has the focus, and a window that is not active cannot
    // give it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    Seleziona(1, 1, 2);
    f.StringGrid1->setFocus();
    f.StringGrid1->SetCurrent(1, 2);
    EXPECT_EQ(f.VerticeEvidenziato(), 2);
    f.StringGrid1->SetCurrent(1, 4);  // the spare row
    EXPECT_EQ(f.VerticeEvidenziato(), 0);
    f.StringGrid1->SetCurrent(1, 3);
    EXPECT_EQ(f.VerticeEvidenziato(), 3);

    // The box shows the stored HEA 200 as the section drawing draws it, with
    // the current vertex marked, and without the mark once the grid is left.
    const SezioneZurivov hea = programma.archivio.Sezione(1, 1, 2);
    auto sezione = [&](int evidenziato) {
        return DisegnoAtteso(f.PaintBox1->size(), GraficoSezione, 0.8, [&](suite::GrafB& g, suite::WorldWindow& w) {
            DisegnaSezione(g, hea, StileSezione{}, GraficoSezione, evidenziato, w);
        });
    };
    const QImage marcato = Visto(*f.PaintBox1);
    EXPECT_TRUE(marcato == sezione(3));
    const int prima = f.RidisegniPaintBox1;
    // Moving the focus out of the grid has to ask for a redraw by itself, or the old mark would
    // stay on the picture.
    f.Edit2->setFocus();
    EXPECT_GT(f.RidisegniPaintBox1, prima);
    EXPECT_EQ(f.VerticeEvidenziato(), 0);
    const QImage libero = Visto(*f.PaintBox1);
    EXPECT_TRUE(libero == sezione(0));
    // Shows that the mark really changes the picture. Without this, both comparisons above could
    // pass on two equal blank images.
    EXPECT_FALSE(libero == marcato);

    // The third coupling: the copies at the section's pitch, mirrored about
    // its delta and sigma.
    f.PageControl1->setCurrentIndex(2);
    // Selects the code 0.3, the same value passed to the expected drawing below.
    f.RadioButton5->click();
    suite::test::SaveGrab(f.PaintBox2, "zurivov", "sheetpiles");
    EXPECT_TRUE(Visto(*f.PaintBox2) ==
                DisegnoAtteso(f.PaintBox2->size(), GraficoPalancole, 0.5, [&](suite::GrafB& g, suite::WorldWindow& w) {
                    DisegnaPalancole(g, hea, hea.Passo, 0.3, hea.Delta, hea.Sigma, w);
                }));
}

TEST_F(Finestra, SectionHandOffTakesTheAnswerInCurrentUnits) {
    TfrmInputZURIVOV& f = Avvia(Golden());
    test::Millimetri();
    const suite::ImpostazioniSuite& imp = suite::Impostazioni();
    // Brings the archive to millimetres to match the units just set, since the values in memory
    // must always be in the unit on screen.
    ScalaArchivio(programma.archivio, 10);
    Seleziona(1, 1, 1);
    ASSERT_TRUE(f.Handle().listening());
    f.ProgrammaModulo = FAKE_DORVAN;
    // An answer with three vertices, six dimension lines and a closing text, all in base units.
    ScriviFile("answer.txt", "vuxdqy9901\r\n3 0\r\n0 0\r\n0 1\r\n1 0\r\n6\r\n1 2 0 1\r\n1 2 0 1\r\n1 2 0 1\r\n"
                             "1 2 0 1\r\n1 2 0 1\r\n1 2 0 1\r\ntesto\r\n");
    // The started program takes this from its environment, so it must be set before the double
    // click that launches it.
    qputenv("FAKE_DORVAN_ANSWER", (cartella.Percorso() / "answer.txt").string().c_str());
    QTest::mouseDClick(f.PaintBox1, Qt::LeftButton);
    ASSERT_TRUE(f.ModuloDORVANAttivo) << (messaggi.testi.empty() ? "" : messaggi.testi[0]);
    EXPECT_FALSE(f.TreeView1->isEnabled());
    // The section goes out in base units: the height of IPE 100, 100 mm in memory, is written as
    // 10 cm.
    EXPECT_NE(LeggiFile("DORVAN.GU_").find("\r\n 0.00000000000000E+0000  1.00000000000000E+0001\r\n"),
              std::string::npos);
    // The answer comes from another process, so the test keeps the event loop going until the
    // window has taken it, for 10 seconds at most.
    ATTENDI_VERO(!f.ModuloDORVANAttivo, 10000);
    qunsetenv("FAKE_DORVAN_ANSWER");
    const SezioneZurivov& s = programma.archivio.SezioneDiLavoro();
    ASSERT_EQ(s.NVertici(), 3);
    // The 1 in the answer is in cm and becomes 10 in the current millimetres; the offset of the
    // dimension lines is converted alike.
    EXPECT_DOUBLE_EQ(s.YVertici[2], 10);
    // The answer has six lines, but a section holds no more than four, so the rest are left out.
    EXPECT_EQ(s.NQuotature, 4);
    EXPECT_DOUBLE_EQ(s.Quotature[1].Scostamento, 10);
    EXPECT_EQ(f.StringGrid1->Cell(2, 2), "10");
    EXPECT_FALSE(QFile::exists("DORVAN.SU_"));
    EXPECT_TRUE(f.Button6->isEnabled());
    EXPECT_TRUE(messaggi.testi.empty());
    EXPECT_DOUBLE_EQ(imp.FattoriUnita[0], 10);
}

TEST_F(Finestra, HandOffStartsAndRefusals) {
    TfrmInputZURIVOV& f = Avvia(Golden());
    Seleziona(1, 1, 2);
    QStringList argomenti;
    qint64 pidDato = 0;
    bool riesce = false;
    // Replaces the launch: it notes the arguments and reports the process id and the outcome that
    // the two variables hold at that moment, which the test changes between steps.
    f.AvviaModulo = [&](const QStringList& a, qint64& pid) {
        argomenti = a;
        pid = pidDato;
        return riesce;
    };
    // A start that fails leaves the tree free.
    f.PaintBox1DblClick();
    EXPECT_EQ(messaggi.testi, (std::vector<std::string>{"Impossibile lanciare il modulo DORVAN"}));
    EXPECT_TRUE(f.TreeView1->isEnabled());
    EXPECT_FALSE(f.ModuloDORVANAttivo);
    // The argument is the number of the window's handle followed by "D".
    EXPECT_EQ(argomenti, QStringList{QString::number(f.Handle().handle()) + "D"});

    // A running checker refuses a second hand-off.
    riesce = true;
    // The test's own process id belongs to a process that is certain to be running.
    pidDato = QCoreApplication::applicationPid();
    f.PaintBox1DblClick();
    EXPECT_TRUE(f.ModuloDORVANAttivo);
    EXPECT_FALSE(f.TreeView1->isEnabled());
    messaggi.testi.clear();
    argomenti.clear();
    f.PaintBox1DblClick();
    f.PaintBox2DblClick();
    EXPECT_EQ(messaggi.testi, (std::vector<std::string>{"Modulo DORVAN in esecuzione", "Modulo DORVAN in esecuzione"}));
    // Neither drawing got as far as a launch: with one hand-off open, both refuse before it.
    EXPECT_TRUE(argomenti.isEmpty());

    // A paint with no answer there changes nothing; one that ended without
    // answering frees the next hand-off.
    f.FormPaint();
    EXPECT_TRUE(f.ModuloDORVANAttivo);
    // Without a process id the earlier program counts as ended, so it no longer blocks the next
    // hand-off.
    f.pidModulo = 0;
    f.Button10->click();
    // The first line differs from the "vuxdqy9901" of a valid answer, so the file is reported and
    // removed, and the new hand-off still goes ahead.
    ScriviFile("DORVAN.SU_", "vuxdqy9902\r\n");
    f.PaintBox2DblClick();
    EXPECT_EQ(messaggi.testi.back(), "Errore di formato nel file DORVAN.SU_");
    EXPECT_FALSE(QFile::exists("DORVAN.SU_"));
    EXPECT_EQ(argomenti, QStringList{"DORVAN.GU_"});
    // This drawing passes the name of the data file and not a handle, and afterwards the window
    // waits for no answer.
    EXPECT_FALSE(f.ModuloDORVANAttivo);
    EXPECT_NE(LeggiFile("DORVAN.GU_").find("\r\nTRUE\r\nFALSE\r\n"), std::string::npos);

    // Without a hand-off pending an answer file is left alone.
    ScriviFile("DORVAN.SU_", "vuxdqy9901\r\n");
    f.FormPaint();
    // The window deletes an answer only if it asked for one; this file may belong to someone else.
    EXPECT_TRUE(QFile::exists("DORVAN.SU_"));
}

// The controls after a 12-vertex outline was imported into the section "Trenta":
// no check points or dimension lines, zero properties, class A, the edit state.
void ControllaContornoImportato(TfrmInputZURIVOV& f) {
    // Twelve vertices, the heading and the spare row. The other two grids are down to heading and
    // spare row, so nothing is left that refers to the old outline.
    EXPECT_EQ(f.StringGrid1->RowCount(), 14);
    EXPECT_EQ(f.StringGrid2->RowCount(), 2);
    EXPECT_EQ(f.StringGrid3->RowCount(), 2);
    EXPECT_EQ(f.Edit4->text(), "0");
    EXPECT_EQ(f.ComboBox1->currentIndex(), 0);
    EXPECT_EQ(f.Edit8->text(), "0");
    EXPECT_EQ(f.Edit15->text(), "Trenta");
    EXPECT_TRUE(f.Button6->isEnabled());
    EXPECT_TRUE(f.Button10->isEnabled());
    EXPECT_FALSE(f.TreeView1->isEnabled());
}

TEST_F(Finestra, DxfOutlineReplacesTheWorkingSection) {
    SezioneZurivov s = Rettangolo(30);
    s.Nome = "Trenta";
    s.A = 5;
    s.NPuntiVerifica = 3;
    s.NQuotature = 2;
    s.Quotature[1] = {1, 2, 0, 1};
    s.Quotature[2] = {2, 3, 1, 1};
    int chiamate = 0;
    bool importa = false;
    programma.impostazioni.UltimoFileDXF = "";
    TfrmInputZURIVOV& f = Avvia(ArchivioDi({s}));
    EXPECT_FALSE(f.Button5->isEnabled());
    // Replaces the dialog. The coordinates come back in plain vectors counted from 0, unlike the
    // section's arrays, and false means cancelled.
    f.DialogoDXF = [&](std::string& ultimo, std::vector<double>& X, std::vector<double>& Y) {
        ++chiamate;
        if (!importa) return false;
        ultimo = "/tmp/outline.dxf";
        for (int i = 1; i <= 12; ++i) {
            X.push_back(i);
            Y.push_back(i % 2);
        }
        return true;
    };
    Seleziona(1, 1, 1);
    // No dialog was connected before the window showed, so the button is off and has to be enabled
    // by hand.
    f.Button5->setEnabled(true);
    f.Button5->click();
    EXPECT_EQ(chiamate, 1);
    // A cancelled import leaves the 30 vertices and opens no edit.
    EXPECT_EQ(f.StringGrid1->RowCount(), 32);
    EXPECT_TRUE(f.TreeView1->isEnabled());

    importa = true;
    f.Button5->click();
    ControllaContornoImportato(f);
    EXPECT_EQ(programma.impostazioni.UltimoFileDXF, "/tmp/outline.dxf");
    EXPECT_EQ(programma.archivio.SezioneDiLavoro().NVertici(), 12);
    // The import changed only the working section, so cancelling brings back the stored outline
    // with its check points.
    f.Button10->click();
    EXPECT_EQ(f.StringGrid1->RowCount(), 32);
    EXPECT_EQ(programma.archivio.SezioneDiLavoro().NPuntiVerifica, 3);
}

TEST_F(Finestra, DxfImportThroughTheSectionCheckersDialog) {
    SezioneZurivov s = Rettangolo(30);
    s.Nome = "Trenta";
    s.NPuntiVerifica = 3;
    s.NQuotature = 2;
    s.Quotature[1] = {1, 2, 0, 1};
    s.Quotature[2] = {2, 3, 1, 1};
    // Eleven corners of a closed outline: twelve vertices, clockwise from (0, 0).
    std::string dxf = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLWPOLYLINE\r\n 90\r\n11\r\n";
    const std::vector<std::pair<int, int>> punti{{0, 0}, {0, 10}, {2, 12}, {5, 13}, {8, 12}, {10, 10},
                                                 {10, 0}, {8, -2}, {5, -3}, {2, -2}, {1, -1}};
    // In DXF a group code stands on the line before its value: 10 announces x and 20 announces y.
    for (const auto& [x, y] : punti)
        dxf += " 10\r\n" + std::to_string(x) + "\r\n 20\r\n" + std::to_string(y) + "\r\n";
    dxf += "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    ScriviFile("contorno.dxf", dxf);
    const std::string file = (cartella.Percorso() / "contorno.dxf").string();

    TfrmDxfZURIVOV* dialogo = nullptr;
    std::string scelta;
    std::vector<std::string> iniziali;
    TfrmInputZURIVOV& f = Avvia(ArchivioDi({s}), [&](TfrmInputZURIVOV& w) {
        programma.impostazioni.UltimoFileDXF = "vecchio.dxf";  // as "ZURIVOV.INI" left it
        // The dialog is a child of the window, which deletes it, so the plain pointer is valid
        // only as long as the window is.
        dialogo = new TfrmDxfZURIVOV(programma.impostazioni.UltimoFileDXF, &w);
        // Replaces the choice of a file: it notes the name proposed and returns `scelta`, which is
        // empty at first, as after a cancel.
        dialogo->ScegliFile = [&](const std::string& iniziale) {
            iniziali.push_back(iniziale);
            return scelta;
        };
        CollegaDialogoDXF(w, *dialogo);
    });
    EXPECT_EQ(dialogo->windowTitle().toStdString(), suite::TestoNumerato("0040Importa file DXF"));
    EXPECT_EQ(dialogo->Button1->text().toStdString(), suite::TestoNumerato("0041Importa"));
    EXPECT_EQ(dialogo->Button3->text().toStdString(), suite::TestoNumerato("0042Sfoglia"));
    EXPECT_EQ(dialogo->GroupBox1->title().toStdString(), suite::TestoNumerato("0043Anteprima"));
    Seleziona(1, 1, 1);
    EXPECT_TRUE(f.Button5->isEnabled());

    // The file dialog cancelled: no dialog, nothing touched.
    bool mostrato = false;
    QTimer::singleShot(0, dialogo, [&] { mostrato = dialogo->isVisible(); });
    QTest::mouseClick(f.Button5, Qt::LeftButton);
    // With no file chosen no dialog opens, so nothing has run the timer yet. This runs it, and it
    // finds the dialog hidden.
    QCoreApplication::processEvents();
    EXPECT_FALSE(mostrato);
    // The name kept in the settings is the one proposed when choosing a file.
    EXPECT_EQ(iniziali, std::vector<std::string>{"vecchio.dxf"});
    EXPECT_EQ(f.StringGrid1->RowCount(), 32);
    EXPECT_TRUE(f.TreeView1->isEnabled());

    // A file chosen and cancelled in the dialog: nothing either.
    scelta = file;
    QTimer::singleShot(0, dialogo, [&] { QTest::mouseClick(dialogo->Button2, Qt::LeftButton); });
    QTest::mouseClick(f.Button5, Qt::LeftButton);
    EXPECT_EQ(f.StringGrid1->RowCount(), 32);
    EXPECT_FALSE(f.Button6->isEnabled());
    // The file is remembered as soon as it is chosen, even though the import was then cancelled.
    EXPECT_EQ(programma.impostazioni.UltimoFileDXF, file);

    // Imported: twelve vertices, every other datum reset, the name kept.
    QTimer::singleShot(0, dialogo, [&] {
        mostrato = dialogo->isVisible();
        QTest::mouseClick(dialogo->Button1, Qt::LeftButton);
    });
    QTest::mouseClick(f.Button5, Qt::LeftButton);
    EXPECT_TRUE(mostrato);
    const SezioneZurivov& w = programma.archivio.SezioneDiLavoro();
    ASSERT_EQ(w.NVertici(), 12);
    EXPECT_EQ(w.XVertici[1], 0);
    EXPECT_EQ(w.YVertici[2], 10);
    // The outline is closed by repeating its first corner, which makes the eleven points twelve
    // vertices; the last corner of the file, (1, -1), is vertex 11.
    EXPECT_EQ(w.XVertici[12], 0);
    EXPECT_EQ(w.YVertici[11], -1);
    EXPECT_EQ(w.NPuntiVerifica, 0);
    EXPECT_EQ(w.NQuotature, 0);
    ControllaContornoImportato(f);
    EXPECT_TRUE(messaggi.testi.empty());

    f.Button10->click();
    // The archive was never touched by the import, so cancelling finds all 30 vertices there
    // again.
    EXPECT_EQ(f.StringGrid1->RowCount(), 32);
    EXPECT_EQ(programma.archivio.SezioneDiLavoro().NPuntiVerifica, 3);
}

}  // namespace
}  // namespace zurivov
