/*
 * Drives the program as a user would for the scenario tests, sending synthetic clicks and keys to
 * its real dialogs over an installation folder of the test's own. Opening a modal dialog blocks
 * the call that opens it, so the steps to take inside are queued with AllaProssimaModale before
 * the click or menu that brings it up, and nested dialogs repeat the pattern one level down. The
 * ProgrammaInScena methods build whole tasks, such as a girder, a tendon or a report, on the small
 * free helpers for cells, lists and buttons. A failed ASSERT ends only the function or lambda it
 * stands in, so a caller runs on unless it checks for the failure itself.
 */
#include "scenario_helpers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "foundation/Initiera.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "kolv/app/ApplicazioneKOLV.h"
#include "kolv/dialogs/Appoggi.h"
#include "kolv/dialogs/GeomPref.h"
#include "kolv/dialogs/Parabola2.h"
#include "kolv/dialogs/Postesi2.h"
#include "kolv/dialogs/Postesi3.h"
#include "kolv/dialogs/TravePrefKOLV.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/gui/PulsanteKOLV.h"
#include "kolv/project/KOLVProcDefault.h"
#include "kolv/report/gui/StampeKOLV.h"
#include "kolv/results/gui/OutputKOLV.h"
#include "platform/Cartelle.h"
#include "sections/gui/Zurivov.h"

namespace kolv::test {

// Keeps the caller's VUX_HOME as a string of its own before overwriting the variable, because the
// pointer from getenv need not survive the setenv below.
InstallazioneNuova::InstallazioneNuova() {
    if (const char* h = std::getenv("VUX_HOME")) {
        home_ = h;
        aveva_ = true;
    }
    // What a fresh build puts beside the programs: the suite settings, the
    // section archives and the language folder when there is one.
    namespace fs = std::filesystem;
    const fs::path bin = SUITE_BIN_DIR;
    // A file the build did not produce is skipped without a failure here; a missing archive shows
    // up only later, when a section is looked for in it.
    for (const char* nome : {"vux.ini", "ZURIVOV.ACC", "ZURIVOV.CAP"})
        if (fs::exists(bin / nome)) fs::copy_file(bin / nome, Cartella() / nome);
    if (fs::exists(bin / "VUXLAN")) fs::copy(bin / "VUXLAN", Cartella() / "VUXLAN", fs::copy_options::recursive);
    ::setenv("VUX_HOME", Cartella().string().c_str(), 1);
    // Comes last, with the variable set and the files already in the folder.
    platform::EntraCartellaInstallazione();
}

// Puts the environment back for the next test. The flag tells a variable that was unset from one
// that was set but empty: the first is removed again, the second restored as empty.
InstallazioneNuova::~InstallazioneNuova() {
    if (aveva_)
        ::setenv("VUX_HOME", home_.c_str(), 1);
    else
        ::unsetenv("VUX_HOME");
}

// Returns at once; the action runs from a timer, inside the event loop of the dialog that opens
// afterwards. Call it before the step that opens the dialog. Callers capture locals by reference,
// which holds because that step does not return until the dialog has closed. When the new dialog
// opens over another, pass the lower one as `sopra`, so that it is not taken for the new one.
void AllaProssimaModale(std::function<void(QWidget&)> azione, QWidget* sopra) {
    // A QPointer turns null if that dialog is destroyed meanwhile, so a new dialog allocated at
    // the same address is still recognised as new.
    QPointer<QWidget> prima = sopra ? sopra : QApplication::activeModalWidget();
    auto tentativi = std::make_shared<int>(0);
    auto prova = std::make_shared<std::function<void()>>();
    *prova = [=] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == prima.data()) {
            // 500 waits of 10 ms give the dialog about 5 seconds to appear; the miss after those
            // reports the failure and stops the polling.
            if (++*tentativi > 500) {
                ADD_FAILURE() << "no dialog opened";
                return;
            }
            QTimer::singleShot(10, [prova] { (*prova)(); });
            return;
        }
        azione(*m);
        // A dialog the action left open would hang the test.
        if (m == QApplication::activeModalWidget() && m->isVisible()) {
            // Reached also when an ASSERT inside the action returned early. The failure is a
            // non-fatal one so that close() still runs and the blocked caller gets control back.
            // The comparison above comes before m is used, since the action may have destroyed the
            // dialog.
            ADD_FAILURE() << m->metaObject()->className() << " was left open";
            m->close();
        }
        *prova = nullptr;  // the closure held itself
    };
    QTimer::singleShot(0, [prova] { (*prova)(); });
}

// Only a line edit has its old text selected, so there the typing replaces it; other widgets just
// receive the keys. An empty `testo` sends no key and leaves the old text in place.
void Scrivi(QWidget& campo, const QString& testo) {
    campo.setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(&campo)) e->selectAll();
    QTest::keyClicks(&campo, testo);
}

// Column first, then row, both counted from 1: Digita(g, 2, 1, ...) writes the item at row 0,
// column 1. DigitaTabella takes them the other way round and from 0.
void Digita(suite::StringGrid& g, int colonna, int riga, const QString& testo) {
    if (!g.item(riga - 1, colonna - 1)) g.setItem(riga - 1, colonna - 1, new QTableWidgetItem);
    g.SetCurrent(colonna, riga);
    DigitaTabella(g, riga - 1, colonna - 1, testo);
}

// Goes through the cell's real editor rather than the model, so whatever the dialog attaches to
// the end of an edit runs as for a user. Row and column count from 0, row first.
void DigitaTabella(QTableView& v, int riga, int colonna, const QString& testo) {
    const QModelIndex i = v.model()->index(riga, colonna);
    v.setCurrentIndex(i);
    v.edit(i);
    // The view parents its open editor to the viewport, which is why the search starts there.
    auto* editor = v.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "no cell editor open at " << riga << "," << colonna;
    editor->selectAll();
    QTest::keyClicks(editor, testo);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    // A view disposes of a closed editor with deleteLater, and processEvents alone does not carry
    // that out. Without this line the next call's findChild could return the old editor and type
    // into it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Works by keyboard, so the list passes through the entries in between and their change signals
// fire: for the entry at index 3, Home goes to 0 and Down is pressed three times. With equal texts
// the first one is the target.
void Scegli(QComboBox& c, const QString& testo) {
    const int i = c.findText(testo);
    ASSERT_GE(i, 0) << testo.toStdString() << " is not in the list";
    c.setFocus();
    QTest::keyClick(&c, Qt::Key_Home);
    while (c.currentIndex() < i) QTest::keyClick(&c, Qt::Key_Down);
    ASSERT_EQ(c.currentText(), testo);
}

// The combo is expected to appear over the cell once it is clicked. The outcome is checked in the
// grid, not in the combo, because the choice has to reach the cell to count.
void ScegliInCella(suite::StringGrid& g, QComboBox& combo, int colonna, int riga, const QString& voce) {
    CliccaCella(g, colonna, riga);
    ASSERT_TRUE(combo.isVisible()) << "no list over cell " << colonna << "," << riga;
    const int i = combo.findText(voce);
    ASSERT_GE(i, 0) << voce.toStdString() << " is not in the list";
    combo.showPopup();
    QAbstractItemView* lista = combo.view();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(lista->model()->index(i, 0)).center());
    ASSERT_EQ(g.Cell(colonna, riga), voce);
}

// Checks first because a synthetic click on a hidden or disabled button would do nothing and the
// scenario would fail far from the cause. Returns after the button's handlers have run, so if they
// open a modal dialog this call lasts until it closes.
void Clicca(QAbstractButton& b) {
    ASSERT_TRUE(b.isVisible()) << b.text().toStdString() << " is not shown";
    ASSERT_TRUE(b.isEnabled()) << b.text().toStdString() << " is greyed";
    QTest::mouseClick(&b, Qt::LeftButton);
}

// Counts from 1, column first. An empty cell may have no item, and visualItemRect needs one to
// give the place to click, so one is created.
void CliccaCella(suite::StringGrid& g, int colonna, int riga) {
    QTableWidgetItem* item = g.item(riga - 1, colonna - 1);
    if (!item) {
        item = new QTableWidgetItem;
        g.setItem(riga - 1, colonna - 1, item);
    }
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualItemRect(item).center());
}

// Unlike CliccaCella it requires the item to exist already. All the events go to one point near
// the cell's right edge.
void DoppioClicCella(suite::StringGrid& g, int colonna, int riga) {
    QTableWidgetItem* item = g.item(riga - 1, colonna - 1);
    ASSERT_NE(item, nullptr) << "no cell " << colonna << "," << riga;
    const QRect r = g.visualItemRect(item);
    // As the system delivers it: press, release, press, double click, release.
    const QPoint punto(r.right() - 3, r.center().y());
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, punto);
    QTest::mousePress(g.viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, punto);
}

// Batti finds its target through the application's focus widget, and there is none while no window
// of the program is active.
void Attiva(QWidget& w) {
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Looks up the focus again for each character, because a key can move it: the first one typed on a
// grid cell may open an editor that must receive the rest. `fine` goes to whatever has the focus
// at the end. The text must be Latin-1, as toLatin1 gives 0 for other characters.
void Batti(const QString& testo, Qt::Key fine) {
    for (const QChar c : testo) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr) << "no widget has the keyboard focus";
        QTest::keyClick(w, c.toLatin1());
    }
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), fine);
    QCoreApplication::processEvents();
}

// Depth-first search with an explicit stack, on the exact text of column 0; null when nothing
// matches. The last item pushed is taken first, so with top items A and B the whole of B is
// searched before A, and of two equal texts the later one in the tree is found.
QTreeWidgetItem* VoceAlbero(QTreeWidget& t, const QString& testo) {
    std::vector<QTreeWidgetItem*> da;
    for (int i = 0; i < t.topLevelItemCount(); ++i) da.push_back(t.topLevelItem(i));
    while (!da.empty()) {
        QTreeWidgetItem* v = da.back();
        da.pop_back();
        if (v->text(0) == testo) return v;
        for (int i = 0; i < v->childCount(); ++i) da.push_back(v->child(i));
    }
    return nullptr;
}

// Takes a plain QWidget so that it can itself be the action of AllaProssimaModale. Unlike
// ScegliSezionePrecompressa it also fills Edit5 with 0 and confirms the editor.
void ScegliTipoArchivio(QWidget& w, const QString& tipo) {
    auto* z = qobject_cast<sections::TfrmZurivov*>(&w);
    ASSERT_NE(z, nullptr) << w.metaObject()->className();
    QTabBar* schede = z->PageControl1->tabBar();
    QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(sections::TfrmZurivov::PagePrecast).center());
    ASSERT_EQ(z->PageControl1->currentIndex(), sections::TfrmZurivov::PagePrecast);
    QTreeWidgetItem* voce = VoceAlbero(*z->TreeView2, tipo);
    ASSERT_NE(voce, nullptr) << "the archive has no " << tipo.toStdString();
    // An item under a collapsed parent has no visible rectangle to click, so every ancestor is
    // opened. Scrolling follows, and the rectangle is read last because it is relative to the
    // viewport.
    for (QTreeWidgetItem* p = voce->parent(); p; p = p->parent()) p->setExpanded(true);
    z->TreeView2->scrollToItem(voce);
    QTest::mouseClick(z->TreeView2->viewport(), Qt::LeftButton, {}, z->TreeView2->visualItemRect(voce).center());
    ASSERT_EQ(z->TreeView2->currentItem(), voce);
    Scrivi(*z->Edit5, "0");
    Foto(w, "a01-archivio");
    Clicca(*z->Button1);
}

// Finds the name box and the buttons by the object names of Qt's own file dialog, so it needs that
// one and not the platform's native dialog.
void NomeFile(QWidget& w, const std::filesystem::path& file) {
    auto* dialogo = qobject_cast<QFileDialog*>(&w);
    ASSERT_NE(dialogo, nullptr) << w.metaObject()->className() << " is not a file dialog";
    // The dialog fills its name box from a queued call once shown: type after it.
    QTest::qWait(50);
    auto* nome = dialogo->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nome, nullptr);
    nome->setFocus();
    nome->selectAll();
    QTest::keyClicks(nome, QString::fromStdString(file.string()));
    // Makes sure the whole path arrived, since a completer or a late update of the box could alter
    // what was typed.
    EXPECT_EQ(nome->text().toStdString(), file.string());
    auto* pulsanti = dialogo->findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(pulsanti, nullptr);
    QPushButton* ok = pulsanti->button(dialogo->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                        : QDialogButtonBox::Open);
    ASSERT_NE(ok, nullptr);
    Clicca(*ok);
}

// Does nothing unless SCENARIO_SHOTS names a folder, and a picture that cannot be saved does not
// fail the test. Pending events are processed only when a picture is taken, so a scenario must not
// count on this call to do that.
void Foto(QWidget& w, const char* nome) {
    const char* cartella = std::getenv("SCENARIO_SHOTS");
    if (!cartella || !*cartella) return;
    QCoreApplication::processEvents();
    w.grab().save(QString::fromLocal8Bit(cartella) + "/" + nome + ".png");
}

// Reduces RTF to text that can be searched. Braces, raw line breaks and control words vanish, so a
// phrase cut by formatting is still found whole. Groups are not told apart, so the text inside
// tables such as the fonts' stays in too. Bytes above 127 remain Windows-1252, not UTF-8.
std::string TestoRTF(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string rtf = s.str();
    std::string testo;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{' || c == '}' || c == '\r' || c == '\n') continue;
        if (c != '\\') {
            testo += c;
            continue;
        }
        if (i + 1 < rtf.size() && (rtf[i + 1] == '\\' || rtf[i + 1] == '{' || rtf[i + 1] == '}')) {
            testo += rtf[++i];
            continue;
        }
        if (i + 1 < rtf.size() && rtf[i + 1] == '\'') {  // a Windows-1252 byte in hex
            testo += static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16));
            // For \'e0 the index moves from the backslash to the last hex digit, and the loop's
            // own ++i then steps past it.
            i += 3;
            continue;
        }
        // A control word: letters, an optional number, an optional blank.
        std::size_t j = i + 1;
        while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
        // Empty for a symbol such as \*: the backslash is dropped and the star is then read as
        // ordinary text.
        const std::string parola = rtf.substr(i + 1, j - i - 1);
        if (j < rtf.size() && (rtf[j] == '-' || std::isdigit(static_cast<unsigned char>(rtf[j])))) {
            ++j;
            while (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[j]))) ++j;
        }
        // Only one blank belongs to the control word; a second one is text. In "\b X" the blank
        // goes and "X" is kept.
        if (j < rtf.size() && rtf[j] == ' ') ++j;
        if (parola == "par" || parola == "cell" || parola == "row" || parola == "line") testo += '\n';
        if (parola == "tab") testo += '\t';
        // One short of the next character, because the loop adds one.
        i = j - 1;
    }
    return testo;
}

// Settings, defaults and title are put in place before Avvia constructs the program on them.
void ProgrammaInScena::SetUp() {
    suite::test::AzzeraImpostazioni();
    Programma();
    PreparaDefault();
    suite::Impostazioni().TitoloApplicazione = "KOLV";
    Avvia({"kolv"});
}

// Can be called again to start the program anew. The old program is destroyed first, since
// assigning the new one directly would construct it while the old one was still alive.
void ProgrammaInScena::Avvia(const std::vector<std::string>& argomenti) {
    finestra = nullptr;
    programma.reset();
    programma = std::make_unique<ApplicazioneKOLV>(argomenti);
    // Borrowed from `programma`: valid only until that is reset, here or in TearDown.
    finestra = &programma->Finestra();
    finestra->show();
    finestra->resize(1200, 800);
    // The user's window is the active one: its keys go to it.
    finestra->activateWindow();
    QApplication::setActiveWindow(finestra);
    // The dialogs and the results side come after the first paint.
    for (int i = 0; i < 20; ++i) QTest::qWait(10);
}

void ProgrammaInScena::TearDown() { programma.reset(); }

// Triggers the action by its name without opening the menu. A disabled action would ignore the
// trigger silently, hence the check. If it opens a modal dialog, the call returns once that is
// closed.
void ProgrammaInScena::Menu(const char* voce) {
    QAction* a = finestra->Voce(voce);
    ASSERT_NE(a, nullptr) << voce;
    ASSERT_TRUE(a->isEnabled()) << voce << " is greyed";
    a->trigger();
}

// The key goes to the main window, not to the focused child. The 20 waits, at least 200 ms in all,
// let queued work and repaints finish before the caller looks at the outcome.
void ProgrammaInScena::Tasto(Qt::Key tasto) {
    finestra->activateWindow();
    QApplication::setActiveWindow(finestra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra));
    QTest::keyClick(finestra, tasto);
    for (int i = 0; i < 20; ++i) QTest::qWait(10);
}

// Blocks like Menu while a dialog is open. In group 3 the scenarios use number 2 for the girder, 3
// for the slab and 4 for the supports.
void ProgrammaInScena::Pulsante(int gruppo, int numero) {
    PulsanteKOLV* p = finestra->Pulsante(gruppo, numero);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->isEnabled()) << p->accessibleName().toStdString() << " is greyed";
    QTest::mouseClick(p, Qt::LeftButton);
}

// Three dialogs deep: the tendon list, the path, the path generator. At each level the next action
// is queued before the click that opens its dialog, with the current dialog passed as the one
// below. `riga` and `tratti` fill the list and the generator. The click on the path cell is fixed
// on row 1, so `riga` must fill that row.
void ProgrammaInScena::NuovoCavo(const char* voce, const std::function<void(TfrmPostesi2&)>& riga,
                                 const std::function<void(TfrmParabola2&)>& tratti, const std::string& foto) {
    AllaProssimaModale([&](QWidget& w) {
        auto& f = dynamic_cast<TfrmPostesi2&>(w);
        Clicca(*f.Button3);
        riga(f);
        AllaProssimaModale([&](QWidget& t) {
            auto& tracciato = dynamic_cast<TfrmPostesi3&>(t);
            AllaProssimaModale([&](QWidget& q) {
                auto& gen = dynamic_cast<TfrmParabola2&>(q);
                Clicca(*gen.Button3);
                tratti(gen);
                Foto(q, (foto + "-generatore-tracciato").c_str());
                Clicca(*gen.Button1);
            }, &t);
            Clicca(*tracciato.Button5);
            Clicca(*tracciato.Button1);
        }, &w);
        CliccaCella(*f.StringGrid1, 10, 1);
        Foto(w, (foto + "-cavi").c_str());
        Clicca(*f.Button1);
    });
    Menu(voce);
}

// Puts one slab from 0 to `lunghezza` with its underside at `z`. With z 120, width 200 and
// thickness 20 the section spans -100 to 100 across and 120 to 140 in height.
void ProgrammaInScena::NuovaSoletta(double z, double lunghezza, const QString& larghezza, const QString& spessore) {
    AllaProssimaModale([&](QWidget& w) {
        auto* g = qobject_cast<TfrmGeomG2*>(&w);
        ASSERT_NE(g, nullptr) << w.metaObject()->className();
        Clicca(*g->Button3);
        Scrivi(*g->Edit4, QString::number(z));
        Clicca(*g->Button7);
        Digita(*g->StringGrid1, 1, 1, "0");
        Digita(*g->StringGrid1, 2, 1, QString::number(lunghezza));
        // Queued before the click on cell 3,1 below, which opens the section editor for that row.
        AllaProssimaModale([&](QWidget& e) {
            auto* s = qobject_cast<sections::TfrmZurivov*>(&e);
            ASSERT_NE(s, nullptr) << e.metaObject()->className();
            QTabBar* schede = s->PageControl1->tabBar();
            QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(sections::TfrmZurivov::PageConcrete).center());
            Clicca(*s->SpeedButton[1]);
            Scrivi(*s->EditParametri[0], larghezza);
            Scrivi(*s->EditParametri[1], spessore);
            Clicca(*s->Button1);
        }, &w);
        CliccaCella(*g->StringGrid1, 3, 1);
        Foto(w, "a04-soletta");
        Clicca(*g->Button1);
    });
    Pulsante(3, 3);
}

// Adds all the rows first, then fills them. Positions are written with 12 significant digits
// because QString::number gives 6 by default, which would turn 1234.567 into 1234.57.
void ProgrammaInScena::NuoviAppoggi(const std::vector<double>& x) {
    AllaProssimaModale([&](QWidget& w) {
        auto& a = dynamic_cast<TfrmAppoggi&>(w);
        for (std::size_t r = 1; r <= x.size(); ++r) {
            if (r > 1) a.StringGrid1->SetCurrent(1, static_cast<int>(r));
            Clicca(*a.Button3);
        }
        for (std::size_t r = 1; r <= x.size(); ++r)
            Digita(*a.StringGrid1, 2, static_cast<int>(r), QString::number(x[r - 1], 'g', 12));
        Clicca(*a.Button1);
    });
    Pulsante(3, 4);
}

// Fills row 1 only and leaves the path cell to NuovoCavo. With "7" and "130000" the tendon ends up
// with 7 strands and an initial stress of 130000.
void RigaCavo(TfrmPostesi2& f, const QString& trefoli, const QString& tensione, const QString& guaina) {
    suite::StringGrid& g = *f.StringGrid1;
    Digita(g, 2, 1, trefoli);
    Digita(g, 5, 1, tensione);
    Digita(g, 7, 1, guaina);
}

// Writes the starting cells of row 1, which TrattoParabolico leaves alone; a path needs both
// calls.
void InizioTracciato(TfrmParabola2& generatore, double x1, double z1) {
    suite::StringGrid& s = *generatore.StringGrid1;
    Digita(s, 2, 1, QString::number(x1, 'g', 12));
    Digita(s, 3, 1, QString::number(z1, 'g', 12));
    Digita(s, 4, 1, "0");
}

// Row 1 must already exist, as NuovoCavo adds it; further rows are added here, so call it in row
// order. From a start at 0, 60 with zv 12, step 50, x2 0 and z2 60, a 2450 girder gets a parabola
// with its lowest point, 12, at 1225: x2 = 0 there means the far end.
void TrattoParabolico(TfrmParabola2& generatore, int riga, double zv, double passo, double x2, double z2) {
    suite::StringGrid& s = *generatore.StringGrid1;
    if (riga > 1) {
        s.SetCurrent(1, riga);
        Clicca(*generatore.Button3);
    }
    Digita(s, 7, riga, QString::number(zv, 'g', 12));
    Digita(s, 8, riga, QString::number(passo, 'g', 12));
    Digita(s, 9, riga, QString::number(x2, 'g', 12));
    Digita(s, 10, riga, QString::number(z2, 'g', 12));
    Digita(s, 11, riga, "0");
}

void ProgrammaInScena::SalvaPerVederlo(const std::string& nome) {
    namespace fs = std::filesystem;
    const fs::path progetto = installazione.Cartella() / (nome + ".JWX");
    AllaProssimaModale([&](QWidget& w) { NomeFile(w, progetto); });
    Menu("Salvacome1");
    ASSERT_TRUE(fs::exists(progetto));
    // The installation folder belongs to the test, so the files to look at are copied out.
    // Matching by prefix takes along the others of that name, such as GIRDER.RTF beside
    // GIRDER.JWX, and copies from an earlier run are overwritten.
    if (const char* foto = std::getenv("SCENARIO_SHOTS"); foto && *foto)
        for (const fs::directory_entry& f : fs::directory_iterator(installazione.Cartella()))
            if (f.path().filename().string().starts_with(nome))
                fs::copy_file(f.path(), fs::path(foto) / f.path().filename(), fs::copy_options::overwrite_existing);
}

// Copies the texts in list order, so a scenario can compare the messages before and after a step.
std::vector<std::string> ProgrammaInScena::Avvisi() const {
    std::vector<std::string> v;
    for (int i = 0; i < finestra->ListBox1->count(); ++i) v.push_back(finestra->ListBox1->item(i)->text().toStdString());
    return v;
}

std::string ProgrammaInScena::Relazione(const std::filesystem::path& file, double x) {
    return Relazione(file, std::vector<double>{x});
}

std::string ProgrammaInScena::Relazione(const std::filesystem::path& file, const std::vector<double>& x) {
    return Relazione(file, [&](TfrmStampeKOLV& s) {
        Foto(s, "30-stampe");
        Clicca(*s.RadioButton2);
        suite::StringGrid& g = *s.StringGrid[0];
        // The row count includes the heading. A grid that already holds two or more sections, the
        // first one filled in, is left as it is and `x` is not used.
        if (g.RowCount() <= 2 || g.Cell(1, 1).isEmpty()) {
            for (std::size_t i = 0; i < x.size(); ++i) Clicca(*s.Button5);
            for (std::size_t i = 0; i < x.size(); ++i) Digita(g, 1, static_cast<int>(i) + 1, QString::number(x[i]));
        }
    });
}

// Needs the results window, so a calculation must have run. Uses EXPECT and explicit returns
// because ASSERT cannot be used in a function that returns a value; on failure the text is empty.
std::string ProgrammaInScena::Relazione(const std::filesystem::path& file,
                                        const std::function<void(TfrmStampeKOLV&)>& scelte) {
    TfrmOutputKOLV* r = programma->Risultati();
    EXPECT_NE(r, nullptr);
    if (!r) return {};
    bool scritta = false;
    AllaProssimaModale([&](QWidget& w) {
        auto& s = dynamic_cast<TfrmStampeKOLV&>(w);
        scelte(s);
        AllaProssimaModale([&](QWidget& f) { NomeFile(f, file); }, &w);
        Clicca(*s.Button3);
        scritta = true;
        Clicca(*s.Button4);
    });
    // Returns only when the print dialog has been closed by Button4, so the flag and the file can
    // be checked right after it.
    r->Voce("Relazionedicalcolo1")->trigger();
    EXPECT_TRUE(scritta);
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    return std::filesystem::exists(file) ? TestoRTF(file) : std::string();
}

// Goes from the girder geometry to the generator and on to the section editor, where `editore`, if
// given, can make changes before the confirmation. With lengths 2450, 100 and 50 the girder gets
// three stretches, the middle one from 100 + 50 = 150 to 2450 - 150 = 2300.
void ProgrammaInScena::GeneraDaArchivio(const QString& nome, double lunghezza, double testata, double raccordo,
                                        const std::function<void(sections::TfrmZurivov&)>& editore,
                                        const std::string& foto) {
    bool scelta = false;
    AllaProssimaModale([&](QWidget& w) {
        auto* g = qobject_cast<TfrmGeomPref*>(&w);
        ASSERT_NE(g, nullptr) << w.metaObject()->className();
        Clicca(*g->Button3);
        AllaProssimaModale([&](QWidget& d) {
            auto& piccolo = dynamic_cast<TfrmTravePrefKOLV&>(d);
            AllaProssimaModale([&](QWidget& e) {
                auto* z = qobject_cast<sections::TfrmZurivov*>(&e);
                ASSERT_NE(z, nullptr) << e.metaObject()->className();
                // Stops here when the section is not found; otherwise the editor would be
                // confirmed with whatever section it happened to hold.
                ASSERT_NO_FATAL_FAILURE(ScegliSezionePrecompressa(*z, nome));
                if (editore) editore(*z);
                Foto(e, (foto + "1-archivio").c_str());
                Clicca(*z->Button1);
                scelta = true;
            }, &d);
            Clicca(*piccolo.Button3);
            Scrivi(*piccolo.Edit3, QString::number(lunghezza));
            Scrivi(*piccolo.Edit1, QString::number(testata));
            Scrivi(*piccolo.Edit2, QString::number(raccordo));
            Foto(d, (foto + "2-generatore").c_str());
            Clicca(*piccolo.Button1);
        }, &w);
        Clicca(*g->Button10);
        Foto(w, (foto + "3-geometria").c_str());
        Clicca(*g->Button1);
    });
    Pulsante(3, 2);
    // Catches the case where some step returned early and the innermost action never reached its
    // end.
    EXPECT_TRUE(scelta) << "no section picked in the archive";
}

// Only selects the section and leaves the editor open, so the caller can still adjust it and must
// confirm it.
void ScegliSezionePrecompressa(sections::TfrmZurivov& z, const QString& nome) {
    QTabBar* schede = z.PageControl1->tabBar();
    QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(sections::TfrmZurivov::PagePrecast).center());
    ASSERT_EQ(z.PageControl1->currentIndex(), sections::TfrmZurivov::PagePrecast);
    QTreeWidgetItem* voce = VoceAlbero(*z.TreeView2, nome);
    ASSERT_NE(voce, nullptr) << "the archive has no " << nome.toStdString();
    for (QTreeWidgetItem* p = voce->parent(); p; p = p->parent()) p->setExpanded(true);
    z.TreeView2->scrollToItem(voce);
    QTest::mouseClick(z.TreeView2->viewport(), Qt::LeftButton, {}, z.TreeView2->visualItemRect(voce).center());
    ASSERT_EQ(z.TreeView2->currentItem(), voce);
}

}  // namespace kolv::test
