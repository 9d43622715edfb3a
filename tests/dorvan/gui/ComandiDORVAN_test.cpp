// The commands of the section-check program's main window, offscreen: file,
// menus, delete, view, zoom window and pan, help and the tool-bar pictures.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "FinestraDORVAN.h"
#include "InstalledProgram.h"
#include "dorvan/core/FileVerifica.h"
#include "foundation/Initiera.h"
#include "foundation/gui/Bozza.h"
#include "foundation/gui/Info.h"
#include "foundation/gui/QtCanvas.h"
#include "tests/support/AltraCopia.h"
#include "tests/support/DialogoFile.h"
#include "tests/support/DipintoFresco.h"

namespace dorvan::test {
namespace {

namespace fs = std::filesystem;

// Fixture that puts recorders in place of the file dialog and the browser, so a command can be
// triggered without blocking and its requests read afterwards. Its helpers take points in the
// section's own coordinates and turn them into mouse events on PaintBox1. Tests that need the real
// file dialog put dialogoFile back.
class Comandi : public FinestraDORVAN {
protected:
    void SetUp() override {
        FinestraDORVAN::SetUp();
        finestra->resize(1000, 700);
        QApplication::processEvents();
        // A view 200 units wide and high centred on the origin keeps the points used by the tests
        // inside the drawing.
        programma->stato.FinestraGrafico1 = {0, 0, 200, 200};
        // With a snap step, a point placed with the mouse could move away from the coordinates
        // given by the test.
        programma->preferenze.PassoSnap = 0;
        programma->preferenze.DisegnoGriglia = false;
        // Taken before the next statement overwrites it, since the Save As tests need the real
        // dialog.
        dialogoFile = finestra->ScegliFile;
        // The answer is read at the time of the call, so a test can change risposta between two
        // commands. The flag is true for a save and false for an open.
        finestra->ScegliFile = [this](bool salva, const std::string& proposto) {
            richieste.push_back({salva, proposto});
            return risposta;
        };
        finestra->ApriIndirizzo = [this](const QUrl& u) {
            // True tells the program that the page was opened; a false here makes it show a
            // message instead, as the help test does.
            indirizzi << u.toString();
            return true;
        };
        Azzera();
    }
    // Converts a world point to the nearest pixel with the transformation in force now. After a
    // zoom or a pan the same point gives another pixel, which the pan tests use to measure how far
    // the drawing moved.
    QPoint Pixel(double x, double y) {
        finestra->Grafico().ApriGrafico(1);
        const suite::PointD q = finestra->Grafico().Grafica().MondoAPixel(x, y);
        // Closes the graph opened above. The transformation is read between the two calls, and the
        // pair keeps graph 1 from staying open when the events are sent.
        finestra->Grafico().ApriGrafico(0);
        return {static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y))};
    }
    void Premi(double x, double y, Qt::MouseButton tasto = Qt::LeftButton) {
        QTest::mousePress(finestra->PaintBox1, tasto, {}, Pixel(x, y));
        // The pixel is computed again after the press. If the press changed the view, as the
        // second corner of a zoom window does, the release falls where the point is drawn now.
        QTest::mouseRelease(finestra->PaintBox1, tasto, {}, Pixel(x, y));
    }
    // Sends a move built by hand, because QTest::mouseMove takes no buttons and a drag needs them
    // held. sendEvent returns after the widget has handled the event, so the result can be checked
    // at once.
    void Muovi(double x, double y, Qt::MouseButtons tasti = Qt::NoButton) {
        const QPoint p = Pixel(x, y);
        QMouseEvent e(QEvent::MouseMove, p, finestra->PaintBox1->mapToGlobal(p), Qt::NoButton, tasti, {});
        QApplication::sendEvent(finestra->PaintBox1, &e);
    }
    // Appends a vertex to section 1, or to section 2 for another number. Indices start at 1: the
    // counter is raised first and then used as the index, so the first vertex goes to [1] and [0]
    // is left alone. It writes just the check; the tables follow when AggiornaGriglie is called.
    void Vertice(int sezione, double x, double y) {
        DatiVerifica& v = programma->verifica;
        int& n = sezione == 1 ? v.NVerticiSez1 : v.NVerticiSez2;
        ++n;
        (sezione == 1 ? v.XVerticiSez1 : v.XVerticiSez2)[static_cast<std::size_t>(n)] = x;
        (sezione == 1 ? v.YVerticiSez1 : v.YVerticiSez2)[static_cast<std::size_t>(n)] = y;
    }
    /// A 25 x 40 rectangle as section 1, shown in the tables.
    void Rettangolo() {
        Vertice(1, 0, 0);
        Vertice(1, 0, 40);
        Vertice(1, 25, 40);
        Vertice(1, 25, 0);
        // Without this the tables would still show the section as it was before the four vertices.
        dati->AggiornaGriglie();
    }
    /// The rows of the about box while it is open.
    QStringList RigheInfo() {
        QStringList righe;
        auto* info = static_cast<suite::TfrmInfo*>(finestra->Forma("TfrmInfo"));
        // Queued before the command is triggered, because the about box is modal and trigger()
        // returns after it has closed. The timer fires in the box's own event loop, copies the
        // rows and closes it. Queued afterwards, it would never be reached. For the same reason
        // the reference to righe is still good when the timer runs.
        QTimer::singleShot(0, info, [info, &righe] {
            for (int i = 0; i < info->ListView1->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* r = info->ListView1->topLevelItem(i);
                QStringList parti;
                // Column 0 is left out; the others are joined with a space, giving rows such as
                // "FSAL: True".
                for (int c = 1; c < r->columnCount(); ++c) parti << r->text(c);
                righe << parti.join(' ');
            }
            info->close();
        });
        finestra->Voce("Info1")->trigger();
        return righe;
    }
    suite::StatoCondiviso& C() { return suite::Condivisi(); }

    // One entry for each time the dialog was asked for: whether it was for saving, and the name
    // proposed.
    std::vector<std::pair<bool, std::string>> richieste;
    // The name the replaced dialog gives back.
    std::string risposta;
    QStringList indirizzi;
    decltype(TfrmInputNDORVAN::ScegliFile) dialogoFile;  // the program's own file dialog
};

using suite::test::QuandoAppare;

TEST_F(Comandi, SaveAsOntoAnExistingFileAsksAndNoLeavesTheFile) {
    Vertice(1, 0, 0);
    Vertice(1, 30, 0);
    Vertice(1, 30, 50);
    dati->AggiornaGriglie();
    // The overwrite question belongs to the real dialog, so the recorder set by the fixture is
    // taken out.
    finestra->ScegliFile = dialogoFile;
    const fs::path esistente = cartella.Percorso() / "esistente.DQY";
    // Not what the program writes, which begins with "vuxdqy", so the content alone tells whether
    // the file was replaced.
    const std::string prima = "a check kept by the user\r\n";
    suite::test::ScriviFile(esistente, prima);
    // Opens the file again at each call, in binary mode so that the line ends are compared too.
    auto contenuto = [&esistente] {
        std::ifstream f(esistente, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    // No comes first because the Yes pass replaces the file, after which there would be no old
    // content left to compare.
    for (const QMessageBox::StandardButton risposta : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(risposta == QMessageBox::No ? "no" : "yes");
        // The name and the flag are reset for both passes; a name left by an earlier save would
        // change what the command starts from.
        C().NomeFileProgetto.clear();
        C().DatiSalvati = false;
        QString domanda;
        // The name of the existing check typed into the dialog, then Enter.
        QuandoAppare<QFileDialog>([&](QFileDialog* d) {
            auto* nome = d->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(nome, nullptr);
            nome->setText(QString::fromStdString(esistente.string()));
            // Armed before Enter is pressed: the question opens inside the handling of that key,
            // and keyClick does not return until it is answered.
            QuandoAppare<QMessageBox>([&, d](QMessageBox* box) {
                domanda = box->text();
                box->button(risposta)->click();
                // Refused: the dialog stays open for another name, and is left.
                if (risposta == QMessageBox::No)
                    QTimer::singleShot(10, d, [d] {
                        // Rejecting the dialog ends the command without a name, which is why the
                        // name and the saved flag are expected unchanged after No.
                        if (d->isVisible()) d->reject();
                    });
            });
            QTest::keyClick(nome, Qt::Key_Return);
        });
        finestra->Voce("Salvaverificacome1")->trigger();
        EXPECT_TRUE(domanda.contains("esistente.DQY")) << domanda.toStdString();
        if (risposta == QMessageBox::No) {
            EXPECT_TRUE(contenuto() == prima) << "the existing check was replaced";
            EXPECT_TRUE(C().NomeFileProgetto.empty());
            EXPECT_FALSE(C().DatiSalvati);
        } else {
            EXPECT_TRUE(contenuto().starts_with("vuxdqy")) << "the check was not written";
            EXPECT_EQ(fs::path(C().NomeFileProgetto), esistente);
            EXPECT_TRUE(C().DatiSalvati);
        }
    }
}

// "trave" typed where "trave.dqy" exists: the dialog makes it "trave.DQY",
// which it does not find, and asks nothing; the writer would replace the file
// of the other case. The program asks itself.
TEST_F(Comandi, SaveAsOntoAFileOfAnotherCaseAsksAndNoLeavesTheFile) {
    Vertice(1, 0, 0);
    Vertice(1, 30, 0);
    Vertice(1, 30, 50);
    dati->AggiornaGriglie();
    finestra->ScegliFile = dialogoFile;
    const fs::path esistente = cartella.Percorso() / "trave.dqy";
    const std::string prima = "a check kept by the user\r\n";
    suite::test::ScriviFile(esistente, prima);
    auto contenuto = [&esistente] {
        std::ifstream f(esistente, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    // Here the question comes from the program and not from the Qt dialog, so it is answered
    // through messaggi.risposta instead of a click on a box. No goes first, while the old content
    // is still there.
    for (const int risposta : {suite::PulsanteNo, suite::PulsanteSi}) {
        SCOPED_TRACE(risposta == suite::PulsanteNo ? "no" : "yes");
        C().NomeFileProgetto.clear();
        C().DatiSalvati = false;
        messaggi.testi.clear();
        messaggi.risposta = risposta;
        // Becomes true when a file dialog is caught again after the No.
        bool secondaVolta = false;
        QuandoAppare<QFileDialog>([&](QFileDialog* d) {
            auto* nome = d->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(nome, nullptr);
            nome->setText(QString::fromStdString((cartella.Percorso() / "trave").string()));
            // Refused: the dialog opens again for another name, and is left.
            if (risposta == suite::PulsanteNo)
                QuandoAppare<QFileDialog>([&](QFileDialog* ancora) {
                    secondaVolta = true;
                    ancora->reject();
                });
            QTest::keyClick(nome, Qt::Key_Return);
        });
        finestra->Voce("Salvaverificacome1")->trigger();
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_NE(messaggi.testi[0].find("trave.dqy"), std::string::npos) << messaggi.testi[0];
        // No is the default button, so an Enter pressed without reading does not replace the file.
        EXPECT_EQ(messaggi.predefiniti.back(), suite::PulsanteNo);
        if (risposta == suite::PulsanteNo) {
            EXPECT_TRUE(secondaVolta);
            EXPECT_TRUE(contenuto() == prima) << "the existing check was replaced";
            EXPECT_TRUE(C().NomeFileProgetto.empty());
        } else {
            EXPECT_TRUE(contenuto().starts_with("vuxdqy")) << "the check was not written";
            EXPECT_TRUE(C().DatiSalvati);
        }
    }
    // The answer set in the loop would otherwise stand for questions asked after it.
    messaggi.risposta = 0;
}

// "TRAVE.DQY" typed where "trave.dqy" holds another check, the open check
// being in "altra.DQY": the writer would replace trave.dqy, so that is the
// file asked about and, on Yes, the one written and shown; No leaves both
// files as they were and writes no third. The dialog opens beside the check.
TEST_F(Comandi, SaveAsOntoAnotherCheckInAnotherCaseAsksByItsNameAndNoKeepsBoth) {
    Rettangolo();
    finestra->ScegliFile = dialogoFile;
    const fs::path altra = cartella.Percorso() / "altra.DQY", trave = cartella.Percorso() / "trave.dqy";
    const fs::path digitato = cartella.Percorso() / "TRAVE.DQY";
    const std::string primaAltra = "the open check's own file\r\n", primaTrave = "another check\r\n";
    suite::test::ScriviFile(altra, primaAltra);
    suite::test::ScriviFile(trave, primaTrave);
    for (const int risposta : {suite::PulsanteNo, suite::PulsanteSi}) {
        SCOPED_TRACE(risposta == suite::PulsanteNo ? "no" : "yes");
        // Set again in both passes, since the Yes pass moves the current name to trave.dqy. The
        // open check has a file of its own, so a change of name or a write to altra.DQY can be
        // told from one to trave.dqy.
        C().NomeFileProgetto = altra.string();
        C().DatiSalvati = false;
        messaggi.testi.clear();
        messaggi.risposta = risposta;
        suite::test::DialogoVisto visto;
        // The last argument is true in the No pass, where a second dialog is expected and has to
        // be left. What the helper saw, the folder and whether the dialog came back, is put in
        // visto.
        suite::test::DigitaNelDialogoFile("TRAVE.DQY", visto, risposta == suite::PulsanteNo);
        finestra->Voce("Salvaverificacome1")->trigger();
        // Compares the folders themselves and not their spelling, so two ways of writing the same
        // path are equal.
        EXPECT_TRUE(fs::equivalent(visto.cartella.toStdString(), cartella.Percorso()));
        ASSERT_EQ(messaggi.testi.size(), 1u);
        // The quotes around the whole path make the match exact: the question must name the file
        // on disk in lower case, not the name as typed.
        EXPECT_NE(messaggi.testi[0].find("\"" + trave.string() + "\""), std::string::npos) << messaggi.testi[0];
        // No third file may appear. This needs a file system that tells cases apart; elsewhere
        // TRAVE.DQY would be found as trave.dqy.
        EXPECT_FALSE(fs::exists(digitato));
        EXPECT_TRUE(suite::test::LeggiFile(altra) == primaAltra) << "the open check's file was written";
        if (risposta == suite::PulsanteNo) {
            EXPECT_TRUE(visto.riaperto);
            EXPECT_TRUE(suite::test::LeggiFile(trave) == primaTrave) << "the other check was replaced";
            EXPECT_EQ(C().NomeFileProgetto, altra.string());
            EXPECT_FALSE(C().DatiSalvati);
        } else {
            EXPECT_TRUE(suite::test::LeggiFile(trave).starts_with("vuxdqy")) << "the check was not written";
            EXPECT_EQ(C().NomeFileProgetto, trave.string());
            // The status bar's tool tip must show the name on disk as well, not the one typed.
            EXPECT_EQ(finestra->StatusBar1->toolTip().toStdString(), trave.string());
            EXPECT_TRUE(C().DatiSalvati);
        }
    }
    messaggi.risposta = 0;
}

TEST_F(Comandi, SaveWithoutANameAsksForOneAndAFailedWriteSaysSo) {
    Vertice(1, 0, 0);
    Vertice(1, 30, 0);
    Vertice(1, 30, 50);
    dati->AggiornaGriglie();
    C().DatiSalvati = false;
    const std::string nome = (cartella.Percorso() / "a.DQY").string();
    // With no current name, Save falls back to the dialog, and the recorder answers with this
    // path.
    risposta = nome;
    finestra->Voce("Salvaverifica1")->trigger();
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_TRUE(richieste[0].first);  // the save dialog
    EXPECT_TRUE(std::filesystem::exists(nome));
    EXPECT_EQ(C().NomeFileProgetto, nome);
    EXPECT_TRUE(C().DatiSalvati);
    EXPECT_TRUE(finestra->TimerCancellazione.isActive());  // the status bar's short wipe
    // The first row of the about box follows DatiSalvati: True after the write, False once a bar
    // has been placed.
    EXPECT_EQ(RigheInfo().value(0), "FSAL: True");

    // An edit: a bar placed with the mouse.
    finestra->Inserisciarmature1Click();
    Premi(10, 10);
    finestra->Inserisciarmature1Click();
    ASSERT_EQ(programma->verifica.NArmatureA, 1);
    EXPECT_EQ(RigheInfo().value(0), "FSAL: False");
    // With a name, save writes without asking.
    finestra->Voce("Salvaverifica1")->trigger();
    // Still the one request from the first save: with a current name the dialog is not opened.
    EXPECT_EQ(richieste.size(), 1u);
    EXPECT_TRUE(C().DatiSalvati);

    // A folder that does not exist: a beep, the message, and nothing looks saved.
    Azzera();
    C().DatiSalvati = false;
    // The folder "manca" is not created, so the file cannot be opened for writing.
    const std::string cattivo = (cartella.Percorso() / "manca" / "b.DQY").string();
    risposta = cattivo;
    finestra->Voce("Salvaverificacome1")->trigger();
    EXPECT_EQ(messaggi.bip, 1);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Impossibile eseguire l'operazione " + cattivo);
    // A failed Save As must not take over the new name, or the next Save would go to the path that
    // has just failed.
    EXPECT_EQ(C().NomeFileProgetto, nome);
    EXPECT_FALSE(C().DatiSalvati);
    // The same failure through plain Save: the bad name is forced in as the current one. Nothing
    // was cleared in between, so the message count goes from 1 to 2.
    C().NomeFileProgetto = cattivo;
    finestra->Voce("Salvaverifica1")->trigger();
    EXPECT_FALSE(C().DatiSalvati);
    EXPECT_EQ(messaggi.testi.size(), 2u);
}

// The same check open in two copies of the program: the other copy saves,
// then this one. Save asks before it replaces the other's work (No leaves it,
// Yes replaces it); where no one else wrote, nothing is asked.
TEST_F(Comandi, SaveAsksBeforeReplacingACheckAnotherCopyChanged) {
    Vertice(1, 0, 0);
    Vertice(1, 30, 0);
    Vertice(1, 30, 50);
    dati->AggiornaGriglie();
    const fs::path file = cartella.Percorso() / "sezione.DQY";
    risposta = file.string();
    C().DatiSalvati = false;
    finestra->Voce("Salvaverificacome1")->trigger();
    ASSERT_TRUE(C().DatiSalvati);
    // After our own save, and after a read from the menu: no question.
    finestra->Voce("Salvaverifica1")->trigger();
    finestra->Voce("Caricaverifica1")->trigger();
    ASSERT_EQ(C().NomeFileProgetto, file.string());
    // Marks the check as changed, so that the save without a question can be seen setting the flag
    // again.
    C().DatiSalvati = false;
    finestra->Voce("Salvaverifica1")->trigger();
    // A gtest message is evaluated when the check fails, so front() is not called on the empty
    // list.
    EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    EXPECT_TRUE(C().DatiSalvati);

    // The helper changes the file as another copy of the program would and returns the content it
    // left, which must still be there after each No.
    const std::string altro = suite::test::CambiaComeAltraCopia(file);
    // This copy's edit: a bar placed with the mouse.
    finestra->Inserisciarmature1Click();
    Premi(10, 10);
    finestra->Inserisciarmature1Click();
    ASSERT_EQ(programma->verifica.NArmatureA, 1);
    ASSERT_FALSE(C().DatiSalvati);
    const std::string domanda = "Dopo l'ultima lettura o l'ultimo salvataggio, un altro programma ha modificato:\n\"" +
                                file.string() +
                                "\"\nSostituire con i dati in memoria? Le modifiche dell'altro programma andranno perse.";
    // Save and Save As both reach the question, because risposta still holds the path of the
    // current file. After a No the file, its name and the unsaved state stay as they were, so the
    // second command starts from the same point as the first.
    for (const char* voce : {"Salvaverifica1", "Salvaverificacome1"}) {
        SCOPED_TRACE(voce);
        Azzera();
        messaggi.risposta = suite::PulsanteNo;
        finestra->Voce(voce)->trigger();
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_EQ(messaggi.testi[0], domanda);
        EXPECT_EQ(messaggi.predefiniti.back(), suite::PulsanteNo);
        EXPECT_TRUE(suite::test::LeggiFile(file) == altro) << "the other copy's check was replaced on No";
        EXPECT_FALSE(C().DatiSalvati);
        EXPECT_EQ(C().NomeFileProgetto, file.string());
    }
    Azzera();
    // Yes writes this copy's data over the other's. From then on the file counts as last written
    // here, so the save after it must ask nothing.
    messaggi.risposta = suite::PulsanteSi;
    finestra->Voce("Salvaverifica1")->trigger();
    EXPECT_EQ(messaggi.testi.size(), 1u);
    EXPECT_TRUE(C().DatiSalvati);
    messaggi.risposta = 0;
    Azzera();
    finestra->Voce("Salvaverifica1")->trigger();
    EXPECT_TRUE(messaggi.testi.empty()) << "our own save was taken for another's";
    // Reads the file back: with the other copy's content still in it, the bar placed here would be
    // missing and the count would not be 1.
    finestra->Voce("Caricaverifica1")->trigger();
    EXPECT_EQ(programma->verifica.NArmatureA, 1) << "this copy's edit is not in the file";
}

TEST_F(Comandi, OpenReadsTheCheckBackAndAFailedReadKeepsNoName) {
    Vertice(1, 0, 0);
    Vertice(1, 30, 0);
    Vertice(1, 30, 50);
    dati->AggiornaGriglie();
    const std::string nome = (cartella.Percorso() / "c.DQY").string();
    risposta = nome;
    finestra->Voce("Salvaverificacome1")->trigger();
    ASSERT_TRUE(C().DatiSalvati);

    // Empties the check and its name, so the vertices found after the load can have come from the
    // file alone.
    finestra->Voce("Nuovaverifica1")->trigger();
    EXPECT_EQ(programma->verifica.NVerticiSez1, 0);
    EXPECT_TRUE(C().NomeFileProgetto.empty());
    programma->verifica.NVerticiSez1 = 0;

    richieste.clear();
    finestra->Voce("Caricaverifica1")->trigger();
    ASSERT_EQ(richieste.size(), 1u);
    // False stands for the open dialog, against true for the save dialog.
    EXPECT_FALSE(richieste[0].first);
    EXPECT_EQ(C().NomeFileProgetto, nome);
    EXPECT_TRUE(C().DatiSalvati);
    ASSERT_EQ(programma->verifica.NVerticiSez1, 3);
    // Index 3 is the third vertex, (30, 50), as indices start at 1.
    EXPECT_DOUBLE_EQ(programma->verifica.YVerticiSez1[3], 50);

    // A file that cannot be opened: the message of the reader, no current name.
    Azzera();
    risposta = (cartella.Percorso() / "nessuno.DQY").string();
    richieste.clear();
    finestra->Voce("Caricaverifica1")->trigger();
    // The proposal is made before the read fails and clears the name, so the recorder still sees
    // the old one.
    EXPECT_EQ(richieste[0].second, nome);  // the current name was proposed
    EXPECT_TRUE(C().NomeFileProgetto.empty());
    EXPECT_EQ(messaggi.bip, 1);
}

// A file refused as malformed leaves on screen what the check holds after
// it (the items read before the fault): the previous section's dimension
// lines are gone from the drawing as from the check.
TEST_F(Comandi, AFileRefusedAsMalformedLeavesNothingOfThePreviousDrawing) {
    // A reference to the live check: it stays valid through the new check and the loads, and shows
    // what they leave in it.
    DatiVerifica& v = programma->verifica;
    // The file: a triangle without dimension lines, cut short.
    Vertice(1, 0, 0);
    Vertice(1, 60, 0);
    Vertice(1, 30, 20);
    const std::string nome = (cartella.Percorso() / "rotto.DQY").string();
    risposta = nome;
    finestra->Voce("Salvaverificacome1")->trigger();
    const auto dimensione = fs::file_size(nome);
    // Makes sure that half of the file still holds more than 100 bytes, so the reader gets past
    // the start before it meets the cut.
    ASSERT_GT(dimensione, 200u);
    fs::resize_file(nome, dimensione / 2);

    // On screen: a rectangle with two dimension lines.
    finestra->Voce("Nuovaverifica1")->trigger();
    Rettangolo();
    v.NQuotature = 2;
    // Dimension lines from vertex 1 to vertex 4 and from vertex 1 to vertex 2, with offset -8. The
    // cut file has none, so they are what could be left over in the drawing.
    v.Quotature[1] = {1, 1, 4, 1, 0, -8};
    v.Quotature[2] = {1, 1, 2, 1, 1, -8};
    finestra->ZoomEstensione1Click();
    finestra->PaintBox1->repaint();
    // QImage shares its pixels until one side is written, so this copy keeps the old section while
    // the box paints on.
    const QImage sezione = finestra->PaintBox1->image();

    Azzera();
    finestra->Voce("Caricaverifica1")->trigger();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_NE(messaggi.testi[0].find("Errore di formato"), std::string::npos) << messaggi.testi[0];
    EXPECT_EQ(v.NQuotature, 0);
    // No invalidate() before this repaint: it shows what the refused load itself marked for
    // drawing. The forced redraw further down gives the picture to compare with, and a leftover of
    // the old section would make the two differ.
    finestra->PaintBox1->repaint();
    const QImage rifiutato = finestra->PaintBox1->image();
    EXPECT_NE(rifiutato, sezione);
    // What a fresh drawing of the check shows.
    finestra->PaintBox1->invalidate();
    finestra->PaintBox1->repaint();
    EXPECT_EQ(rifiutato, finestra->PaintBox1->image()) << v.NVerticiSez1;
}

TEST_F(Comandi, EditMenuFollowsWhatTheCheckHolds) {
    DatiVerifica& v = programma->verifica;
    v.AbilitaSezione2 = true;
    v.AbilitaArmatureB = false;
    // Called directly in place of opening the menu: it sets captions and visibility from the
    // present state of the check, so it has to be called again after each change.
    finestra->Editgrafico1Click();
    EXPECT_EQ(finestra->Voce("Inseriscisezione1")->text(), QString("Inserisci &sezione"));
    // Section 2 is enabled but empty: its insert command shows, and its select command stays
    // hidden until there is a vertex to select. With type 2 bars disabled both of their commands
    // are hidden.
    EXPECT_TRUE(finestra->Voce("Inseriscisezione21")->isVisible());
    EXPECT_FALSE(finestra->Voce("Selezionavertici21")->isVisible());
    EXPECT_FALSE(finestra->Voce("Inserisciarmaturetipo21")->isVisible());
    EXPECT_FALSE(finestra->Voce("Selezionaarmature21")->isVisible());
    Vertice(1, 0, 0);
    Vertice(2, 0, 0);
    v.AbilitaArmatureB = true;
    // The count alone is enough for the menu; no bar data is filled in.
    v.NArmatureB = 1;
    finestra->Editgrafico1Click();
    EXPECT_EQ(finestra->Voce("Inseriscisezione1")->text(), QString("Aggiungi vertici alla &sezione"));
    EXPECT_EQ(finestra->Voce("Inseriscisezione21")->text(), QString("Aggiungi vertici alla se&zione 2"));
    EXPECT_EQ(finestra->Voce("Inserisciarmaturetipo21")->text(), QString("Aggiungi armature tipo &2"));
    // Type 1 still has no bars, so its caption keeps "Inserisci" while type 2 has changed to
    // "Aggiungi".
    EXPECT_EQ(finestra->Voce("Inserisciarmature1")->text(), QString("Inserisci &armature"));
    EXPECT_TRUE(finestra->Voce("Selezionavertici21")->isVisible());
    EXPECT_TRUE(finestra->Voce("Selezionaarmature21")->isVisible());

    // The commands set their modes; the pop-up runs the same.
    finestra->Voce("Selezionavertici1")->trigger();
    EXPECT_EQ(programma->stato.ModoEditInput, 1);
    finestra->Voce("Inseriscisezione22")->trigger();
    EXPECT_EQ(programma->stato.ModoEditInput, 18);
    finestra->Annulla1Click();
    EXPECT_EQ(programma->stato.ModoEditInput, 0);
}

TEST_F(Comandi, DeleteGoesFromTheHighestIndexDownWithTheDimensionLines) {
    DatiVerifica& v = programma->verifica;
    // The x values 10 to 60 identify the six vertices once their indices have moved.
    for (int i = 1; i <= 6; ++i) Vertice(1, i * 10, 0);
    v.NQuotature = 3;
    v.Quotature[1] = {2, 1, 3, 1, 0, 1};
    v.Quotature[2] = {3, 1, 4, 1, 0, 2};
    v.Quotature[3] = {5, 1, 6, 1, 0, 3};
    finestra->ImpostaModoEditInput(1);
    // Each pair is an index and a kind: 1 for vertices of section 1, 3 further down for dimension
    // lines. Removing 5 and then 2 leaves 10, 30, 40, 60. From the lowest up, removing 2 would
    // shift the rest, and index 5 would then be the vertex at 60.
    finestra->Edit.SelezioneInput = {{5, 1}, {2, 1}};
    // Set to true so that the deletion can be seen clearing it.
    C().DatiSalvati = true;
    QTest::keyClick(finestra.get(), Qt::Key_Delete);
    ASSERT_EQ(v.NVerticiSez1, 4);
    // Vertices 1, 3, 4 and 6 stay, in order.
    EXPECT_EQ((std::array{v.XVerticiSez1[1], v.XVerticiSez1[2], v.XVerticiSez1[3], v.XVerticiSez1[4]}),
              (std::array{10.0, 30.0, 40.0, 60.0}));
    ASSERT_EQ(v.NQuotature, 1);
    EXPECT_EQ(v.Quotature[1], (Quotatura{2, 1, 3, 1, 0, 2}));
    EXPECT_FALSE(C().DatiSalvati);
    EXPECT_EQ(programma->stato.ModoEditInput, 0);
    EXPECT_EQ(dati->Griglia(TabellaVertici1)->Cell(1, 4).toDouble(), 60);  // the table was refilled

    // Dimension lines go by themselves; the ones after move down.
    v.NQuotature = 3;
    v.Quotature[1] = {1, 1, 2, 1, 0, 1};
    v.Quotature[2] = {2, 1, 3, 1, 0, 2};
    v.Quotature[3] = {3, 1, 4, 1, 0, 3};
    finestra->ImpostaModoEditInput(7);
    finestra->Edit.SelezioneInput = {{1, 3}, {2, 3}};
    // Triggering a disabled QAction does nothing. The selection was written directly and not made
    // with the mouse, so the command is enabled by hand.
    finestra->Voce("Cancella1")->setEnabled(true);
    finestra->Voce("Cancella1")->trigger();
    ASSERT_EQ(v.NQuotature, 1);
    EXPECT_EQ(v.Quotature[1].Offset, 3);
}

TEST_F(Comandi, CastsViewTogglesAndLabelReset) {
    DatiVerifica& v = programma->verifica;
    // 0 shows both casts, 1 the first alone and 2 the second alone; there is no value for none.
    // Switching off the one cast shown therefore brings up the other: with 1, the command of the
    // first cast gives 2. With 2 the same command adds the first cast and gives 0.
    int& g = v.OpzioniVista.GettiAttivi;
    v.AbilitaSezione2 = true;
    struct Caso {
        bool getto1;
        int prima, dopo;
    };
    for (const Caso& c : {Caso{true, 0, 2}, Caso{true, 1, 2}, Caso{true, 2, 0}, Caso{false, 1, 0}, Caso{false, 0, 1},
                          Caso{false, 2, 1}}) {
        g = c.prima;
        finestra->Voce(c.getto1 ? "Getto11" : "Getto21")->trigger();
        EXPECT_EQ(g, c.dopo) << c.getto1 << " " << c.prima;
    }
    // Without a second section there is nothing to choose between, and the command leaves the
    // value as it is.
    v.AbilitaSezione2 = false;
    g = 2;
    finestra->Getto11Click();
    EXPECT_EQ(g, 2);

    g = 0;
    v.AbilitaSezione2 = true;
    // Sets the check marks of the View menu from the options; with the value 0 both casts are
    // marked.
    finestra->Visualizza1Click();
    EXPECT_TRUE(finestra->Voce("Getto11")->isChecked());
    EXPECT_TRUE(finestra->Voce("Getto21")->isChecked());
    const bool numeri = v.OpzioniVista.NumerazioneVertici;
    finestra->Voce("Numerazionevertici1")->trigger();
    EXPECT_EQ(v.OpzioniVista.NumerazioneVertici, !numeri);
    finestra->Voce("Vista3D1")->trigger();
    EXPECT_TRUE(v.OpzioniVista.Vista3D);
    // 3 is the state of a button whose command is on, so the picture follows a change made from
    // the menu.
    EXPECT_EQ(finestra->Pulsanti().Pulsante(3, 1).Stato, 3);

    v.EtichetteArmatureA[0].DX = 4;
    // Index 0 of one array and 1000 of the other show that the reset reaches both ends. The five
    // flags are the opposite of their defaults, so a flag that was not reset would be seen.
    v.EtichetteArmatureB[1000].Flag = {false, false, false, true, false};
    finestra->Voce("Resetetichettearmature1")->trigger();
    EXPECT_EQ(v.EtichetteArmatureA[0], EtichettaArmatura{});
    EXPECT_EQ(v.EtichetteArmatureB[1000].Flag, (std::array{true, true, true, false, true}));
}

TEST_F(Comandi, ZoomWindowByTwoCornersAndPanInsideIt) {
    StatoDORVAN& s = programma->stato;
    // A selection mode is left active underneath: the zoom window must borrow the mouse and then
    // give it back to this mode.
    finestra->ImpostaModoEditInput(1);
    finestra->Voce("ZoomWindow1")->trigger();
    // Code 1 waits for the first corner, 2 for the second, and 0 is rest.
    EXPECT_EQ(s.StatoZoomPan.Code(), 1);
    EXPECT_EQ(finestra->PaintBox1->cursor().shape(), Qt::CrossCursor);
    // The pop-up is taken away during the zoom window because a right press has a meaning of its
    // own there.
    EXPECT_EQ(finestra->PopupDisegno(), nullptr);
    Premi(-40, 30);
    EXPECT_EQ(s.StatoZoomPan.Code(), 2);
    // A right press at the second corner goes back to the first.
    Premi(0, 0, Qt::RightButton);
    EXPECT_EQ(s.StatoZoomPan.Code(), 1);
    Premi(-40, 30);
    Muovi(20, -10);

    // A pan during the zoom window returns to it, with the cross.
    finestra->Voce("Pan1")->trigger();
    // A pan begun from rest has code 4, as in the middle-button test. The 6 here keeps the fact
    // that a zoom window was waiting for its second corner, and ending the pan returns to 2.
    EXPECT_EQ(s.StatoZoomPan.Code(), 6);
    EXPECT_EQ(finestra->Pulsanti().Pulsante(2, 2).Stato, 0);
    finestra->Voce("Pan1")->trigger();
    EXPECT_EQ(s.StatoZoomPan.Code(), 2);
    EXPECT_EQ(finestra->PaintBox1->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(finestra->Pulsanti().Pulsante(2, 2).Stato, 3);

    Premi(20, -10);
    EXPECT_EQ(s.StatoZoomPan.Code(), 0);
    const suite::WorldWindow& w = s.FinestraGrafico1;
    // From the corners (-40, 30) and (20, -10): the width is 20 + 40 = 60, the height 30 + 10 =
    // 40, and the centre (-20 / 2, 20 / 2) = (-10, 10).
    EXPECT_NEAR(w.width, 60, 1.5);  // within a pixel at each corner
    EXPECT_NEAR(w.height, 40, 1.5);
    EXPECT_NEAR(w.cx, -10, 1);
    EXPECT_NEAR(w.cy, 10, 1);
    // The selection mode had its cursor and pop-up back; its mode saw no press.
    EXPECT_EQ(finestra->PopupDisegno(), finestra->PopupMenu1);
    EXPECT_EQ(s.ModoEditInput, 1);
    // The presses at the corners were used up by the zoom window and selected nothing.
    EXPECT_TRUE(finestra->Edit.SelezioneInput.empty());
}

// A zoom window dragged with moves, then Escape, a load and a load after a
// selection: at every stage the section keeps the fill colour of the
// settings, the colour a fresh paint of the same state gives it.
TEST_F(Comandi, TheSectionKeepsItsFillColourThroughAZoomWindowEscapeAndLoads) {
    DatiVerifica& v = programma->verifica;
    // Vertex numbers and the centroid mark are switched off so that nothing is painted over the
    // pixel looked at.
    v.OpzioniVista.NumerazioneVertici = false;
    v.OpzioniVista.BaricentroSezione = false;
    Rettangolo();
    suite::GraphView& box = *finestra->PaintBox1;
    const QColor riempimento = suite::ColoreQt(programma->preferenze.Colori[ColoreRiempimentoSez1]);
    // A point inside the 25 x 40 rectangle, away from its edges and bars.
    const auto colore = [&] {
        // Carries out the pending painting first; otherwise the pixel would come from an older
        // picture.
        box.flush();
        // The pixel is worked out at each call, so the same point of the section is followed after
        // the view has changed.
        const QColor visto = box.image().pixelColor(Pixel(10, 33));
        // Compares the picture on screen with one painted anew from the same state. A difference
        // means that some partial redraw left a trace, even if the one pixel looked at is right.
        const auto [mostrato, fresco] = suite::test::VistoEDipintoFresco(box);
        EXPECT_TRUE(mostrato == fresco);
        return visto;
    };
    box.invalidate();
    EXPECT_EQ(colore(), riempimento);

    finestra->Voce("ZoomWindow1")->trigger();
    // Pressed without a release: the moves below must come with the button held, as in a drag.
    QTest::mousePress(finestra->PaintBox1, Qt::LeftButton, {}, Pixel(-10, -10));
    // The band's edges keep off the point looked at.
    for (const auto& [x, y] : {std::pair{4.0, 12.0}, std::pair{17.0, 24.0}, std::pair{35.0, 45.0}}) {
        Muovi(x, y, Qt::LeftButton);
        EXPECT_EQ(colore(), riempimento) << "band to " << x;
    }
    QTest::mouseRelease(finestra->PaintBox1, Qt::LeftButton, {}, Pixel(35, 45));
    Premi(35, 45);
    ASSERT_EQ(programma->stato.StatoZoomPan.Code(), 0);
    EXPECT_EQ(colore(), riempimento) << "zoomed";
    QTest::keyClick(finestra.get(), Qt::Key_Escape);
    EXPECT_EQ(colore(), riempimento) << "Escape";

    const std::string file = (cartella.Percorso() / "rettangolo.DQY").string();
    // Written by the file writer directly and not by the menu, so the load is the first file
    // command of this test.
    ASSERT_TRUE(ScriviFileVerifica(v, file));
    risposta = file;
    finestra->Voce("Caricaverifica1")->trigger();
    EXPECT_EQ(colore(), riempimento) << "load";

    // Vertices selected by a window, their marks painted, then a load.
    finestra->ImpostaModoEditInput(1);
    Premi(-5, -5);
    // The window from (-5, -5) to (30, 45) encloses the four vertices of the 25 x 40 rectangle.
    Muovi(30, 45);
    Premi(30, 45);
    ASSERT_FALSE(finestra->Edit.SelezioneInput.empty());
    // Paints the selection marks before the load. Left pending, they might never reach the
    // picture, and there would be nothing for the load to clear.
    box.flush();
    finestra->Voce("Caricaverifica1")->trigger();
    EXPECT_EQ(colore(), riempimento) << "load after a selection";
}

TEST_F(Comandi, ARightPressBeforeTheFirstCornerLeavesTheZoomWindow) {
    StatoDORVAN& s = programma->stato;
    finestra->ImpostaModoEditInput(1);
    // A copy and not a reference, so it can be compared with the view after the command.
    const suite::WorldWindow prima = s.FinestraGrafico1;
    finestra->Voce("ZoomWindow1")->trigger();
    ASSERT_EQ(s.StatoZoomPan.Code(), 1);
    Premi(-40, 30, Qt::RightButton);
    EXPECT_EQ(s.StatoZoomPan.Code(), 0);
    // State 2 is the released button, against 3 while the zoom window is on.
    EXPECT_EQ(finestra->Pulsanti().Pulsante(2, 2).Stato, 2);
    // The selection mode has its pop-up back; neither it nor the view saw the press.
    EXPECT_EQ(finestra->PopupDisegno(), finestra->PopupMenu1);
    EXPECT_EQ(s.ModoEditInput, 1);
    EXPECT_TRUE(finestra->Edit.SelezioneInput.empty());
    EXPECT_EQ(s.FinestraGrafico1, prima);
}

TEST_F(Comandi, PanByTheMiddleButtonKeepsTheGrabbedPointUnderTheMouse) {
    StatoDORVAN& s = programma->stato;
    // Both pixels are taken before the pan starts, because the pan changes the transformation
    // Pixel uses.
    const QPoint da = Pixel(10, 10), a = Pixel(40, -20);
    QTest::mousePress(finestra->PaintBox1, Qt::MiddleButton, {}, da);
    EXPECT_EQ(s.StatoZoomPan.Code(), 4);
    EXPECT_EQ(finestra->PaintBox1->cursor().shape(), Qt::ClosedHandCursor);
    QMouseEvent e(QEvent::MouseMove, a, finestra->PaintBox1->mapToGlobal(a), Qt::NoButton, Qt::MiddleButton, {});
    QApplication::sendEvent(finestra->PaintBox1, &e);
    QTest::mouseRelease(finestra->PaintBox1, Qt::MiddleButton, {}, a);
    EXPECT_EQ(s.StatoZoomPan.Code(), 0);
    // The world point (10, 10) is now under the pixel of the release.
    const QPoint ora = Pixel(10, 10);
    // The two points are rounded to whole pixels separately, hence a tolerance of 2 over both axes
    // together.
    EXPECT_LE((ora - a).manhattanLength(), 2);
}

TEST_F(Comandi, PanStepsMoveTheViewByATenthOfTheDrawingArea) {
    finestra->Grafico().ApriGrafico(1);
    // The size of the drawing area is read while graph 1 is open, as Pixel does with the
    // transformation.
    const double altezza = finestra->Grafico().AreaDispositivo.y, larghezza = finestra->Grafico().AreaDispositivo.x;
    finestra->Grafico().ApriGrafico(0);
    const QPoint prima = Pixel(0, 0);
    finestra->Voce("PanNord1")->trigger();
    // The view moves up: what was drawn moves down by a tenth of the area.
    EXPECT_NEAR(Pixel(0, 0).y() - prima.y(), altezza / 10, 1);
    finestra->Voce("PanSud1")->trigger();
    // The step south has undone the step north, so the shift measured next, towards the left,
    // comes from this step alone.
    finestra->Voce("PanEst1")->trigger();
    EXPECT_NEAR(prima.x() - Pixel(0, 0).x(), larghezza / 10, 1);

    // At 2 px per unit with an area 400 px high the centre moves by 20.
    finestra->PaintBox1->setFixedHeight(401);
    QApplication::processEvents();
    auto scala = [this] {
        finestra->Grafico().ApriGrafico(1);
        const double sy = std::abs(finestra->Grafico().Grafica().ScalaY);
        finestra->Grafico().ApriGrafico(0);
        return sy;
    };
    suite::WorldWindow& w = programma->stato.FinestraGrafico1;
    // The scale goes down as the world window grows, so multiplying both sides by scale / 2 brings
    // it to 2. With a scale of 3 the window grows by 1.5 and the scale becomes 3 / 1.5 = 2.
    const double f = scala() / 2;
    w.width *= f;
    w.height *= f;
    ASSERT_NEAR(scala(), 2, 1e-9);
    finestra->Grafico().ApriGrafico(1);
    // A box 401 px high has an area of 400, one less than its height.
    ASSERT_EQ(finestra->Grafico().AreaDispositivo.y, 400);
    finestra->Grafico().ApriGrafico(0);
    const double cy = w.cy;
    finestra->PanPasso(0, 1);
    // A tenth of 400 px is 40 px, and at 2 px per unit that is 20 units.
    EXPECT_NEAR(w.cy - cy, 20, 1e-9);

    // Zoom all: the grid limits.
    finestra->Voce("ZoomTutto1")->trigger();
    const PreferenzeDORVAN& p = programma->preferenze;
    EXPECT_DOUBLE_EQ(programma->stato.FinestraGrafico1.width, p.GrigliaXMax - p.GrigliaXMin);
    EXPECT_DOUBLE_EQ(programma->stato.FinestraGrafico1.cy, (p.GrigliaYMax + p.GrigliaYMin) / 2);
    finestra->Voce("ZoomIn1")->trigger();
    // One zoom step divides the width by 1.1.
    EXPECT_DOUBLE_EQ(programma->stato.FinestraGrafico1.width, (p.GrigliaXMax - p.GrigliaXMin) / 1.1);

    // An empty check zooms onto a window that can be drawn.
    finestra->Voce("ZoomEstensione1")->trigger();
    EXPECT_GT(programma->stato.FinestraGrafico1.width, 0);
    EXPECT_TRUE(std::isfinite(programma->stato.FinestraGrafico1.cx));
}

TEST_F(Comandi, CalculationWaitsForEveryCellToRead) {
    DatiVerifica& v = programma->verifica;
    Rettangolo();
    // Connects the data panel to the window's real recalculation, so that a request starting from
    // the tables reaches it.
    dati->AggiornaOutput = [this](bool a, bool b, bool c, bool d) { finestra->AggiornaOutput(a, b, c, d); };
    // Not a number, so the cell cannot be read. F3 then leaves the request pending and the results
    // window closed, instead of calculating with an old value.
    dati->Griglia(TabellaVertici1)->SetCell(1, 1, "?");
    QTest::keyClick(finestra.get(), Qt::Key_F3);
    EXPECT_TRUE(programma->stato.RichiestaCalcolo);
    EXPECT_FALSE(finestra->frmOutputNDORVAN->isVisible());
    dati->Griglia(TabellaVertici1)->SetCell(1, 1, "0");
    // The request is still pending from F3; with the cell readable it is carried out and cleared,
    // with no second key press.
    finestra->AggiornaOutput(true, true, true, true);
    EXPECT_FALSE(programma->stato.RichiestaCalcolo);
    EXPECT_TRUE(finestra->frmOutputNDORVAN->isVisible());
    EXPECT_EQ(v.NVerticiSez1, 4);
}

TEST_F(Comandi, ResultsWindowEditsWithTheMainWindowsListAndDialogs) {
    DatiVerifica& v = programma->verifica;
    Rettangolo();
    programma->stato.RichiestaCalcolo = true;
    finestra->AggiornaOutput(true, true, true, true);
    TfrmOutputNDORVAN& r = *finestra->frmOutputNDORVAN;
    ASSERT_TRUE(r.isVisible());
    // The driver's menu items: the graph menu only for the domain procedure.
    EXPECT_EQ(r.Grafico1->menuAction()->isEnabled(), v.AbilitaSLU && v.ProceduraSLU == 1);
    EXPECT_EQ(r.Grafico2->isEnabled(), v.AbilitaSLU);
    EXPECT_EQ(r.Grafico6->isEnabled(), v.AbilitaTensioniSLE || v.AbilitaFessurazione);
    // The results window holds a pointer to the main window's list, so the two share one
    // selection.
    EXPECT_EQ(r.SelezioneInput, &finestra->Edit.SelezioneInput);
    // A label reset is a change to save.
    suite::Condivisi().DatiSalvati = true;
    r.Resetetichette1->trigger();
    EXPECT_FALSE(suite::Condivisi().DatiSalvati);
    // The properties command shows the label dialog on the selection.
    v.NCombSLU = 2;
    v.OpzioniVista.GraficoOutput = 2;
    // Flag 1 starts false and flag 2 is expected true. The dialog reverses both, so a change in
    // either direction is seen to arrive.
    v.EtichetteCombinazioni.SLU[2][1].Flag[1] = false;
    r.GraficoEditOutput = 1;
    r.ImpostaModoEditOutput(70);
    *r.SelezioneInput = {{1, 11}};
    // Queued before the command because the dialog is modal: trigger() returns after Button1 has
    // closed it.
    QTimer::singleShot(0, finestra->frmPropEti, [&] {
        finestra->frmPropEti->CheckBox[1]->setChecked(true);
        finestra->frmPropEti->CheckBox[2]->setChecked(false);
        QTest::mouseClick(finestra->frmPropEti->Button1, Qt::LeftButton);
    });
    r.Propriet1->trigger();
    EXPECT_TRUE(v.EtichetteCombinazioni.SLU[2][1].Flag[1]);
    EXPECT_FALSE(v.EtichetteCombinazioni.SLU[2][1].Flag[2]);
    EXPECT_TRUE(v.EtichetteCombinazioni.SLU[1][1].Flag[1]);  // other graphs keep theirs
    EXPECT_EQ(r.ModoEditOutput, 0);
    EXPECT_EQ(finestra->frmPropEti->CheckBox[0]->text(), "Descrizione combinazione");
    // Closing keeps the shares of the boxes the user dragged.
    r.resize(1000, 600);
    QApplication::processEvents();
    r.DisponiPannelliOutput();
    // The second pane gets 400 of the 1000 px and the first 596, which leaves a few for the
    // splitter's handle. The saved share is then about 400 / 1000 = 0.4.
    r.Splitter1->setSizes({596, 400});
    QApplication::processEvents();
    // A hidden panel would give no meaningful width or height to measure the shares by.
    ASSERT_TRUE(r.Panel2->isVisible());
    programma->stato.ModoModulo = true;  // close without a question
    finestra->close();
    EXPECT_DOUBLE_EQ(programma->preferenze.RapportoPannelloGrafici, r.Panel2->width() / 1000.0);
    EXPECT_NEAR(programma->preferenze.RapportoPannelloGrafici, 0.4, 0.01);
    // The cast keeps the division from being done in whole numbers, which would give 0 for a part
    // smaller than the panel.
    EXPECT_DOUBLE_EQ(programma->preferenze.RapportoTestoGrafici,
                     static_cast<double>(r.PaintBox3->height()) / r.Panel2->height());
}

TEST_F(Comandi, ThePreviewIsRewrittenAfterEveryRecalculationAndKeepsItsChapter) {
    DatiVerifica& v = programma->verifica;
    v.TitoloVerifica = "Trave T";
    Vertice(1, 0, 0);
    Vertice(1, 0, 40);
    Vertice(1, 25, 40);
    Vertice(1, 25, 0);
    v.NArmatureA = 2;
    v.ArmatureA[1] = {4, 4, 3.14, 20, 1};
    v.ArmatureA[2] = {21, 4, 3.14, 20, 1};
    v.AbilitaSLU = true;
    v.ProceduraSLU = 2;
    v.NCombSLU = 1;
    v.CombSLU[1] = {"SLU 1", -10000, 0, 0, 500000, 0, 0};
    v.AbilitaTensioniSLE = true;
    v.ProceduraSLE = 1;
    v.NCombRare = 1;
    v.CombRare[1] = {"rara 1", -10000, 0, 0, 300000, 0, 0};
    v.OpzioniGraficiFile.StampaCompatta = true;  // headings: title, ultimate and service blocks
    // With automatic recalculation on, the later changes reach the preview without a new request
    // set by the test.
    v.OpzioniVista.RicalcoloAutomatico = true;
    programma->preferenze.BozzaAutomatica = true;
    dati->AggiornaGriglie();
    auto& bozza = *static_cast<suite::TfrmBozza*>(finestra->frmBozza);
    programma->stato.RichiestaCalcolo = true;
    finestra->AggiornaOutput(true, true, false, false);
    ASSERT_TRUE(bozza.isVisible());
    EXPECT_TRUE(fs::exists(cartella.Percorso() / "REL1DQY.RTF"));
    // Index 2 is the third heading; it is selected below, so it has to exist.
    ASSERT_NE(bozza.NodeAt(2), nullptr);
    EXPECT_EQ(bozza.NodeAt(0)->text(0), QString("1 Trave T"));
    EXPECT_TRUE(bozza.RichEdit1->toPlainText().contains("Trave T"));
    bozza.TreeView1->setCurrentItem(bozza.NodeAt(2));
    ASSERT_EQ(bozza.CapitoloSelezionato, 2);

    // A change refreshes the visible preview: new text, the same chapter.
    v.TitoloVerifica = "Trave U";
    dati->AggiornaGriglie();
    finestra->AggiornaOutput(false, false, false, false);
    ASSERT_TRUE(bozza.isVisible());
    EXPECT_EQ(bozza.NodeAt(0)->text(0), QString("1 Trave U"));
    EXPECT_TRUE(bozza.RichEdit1->toPlainText().contains("Trave U"));
    // The new text replaces the old one and is not added after it.
    EXPECT_FALSE(bozza.RichEdit1->toPlainText().contains("Trave T"));
    EXPECT_EQ(bozza.IndexOf(bozza.TreeView1->currentItem()), 2);
    EXPECT_EQ(bozza.CapitoloSelezionato, 2);
    EXPECT_TRUE(messaggi.testi.empty());

    // No chapter selected: none is selected after the refresh either.
    bozza.TreeView1->setCurrentItem(nullptr);
    // Clearing the current item and clearing the selection are separate in a QTreeWidget, so both
    // are done.
    bozza.TreeView1->clearSelection();
    EXPECT_EQ(bozza.CapitoloSelezionato, 0);
    finestra->AggiornaOutput(false, false, false, false);
    // CapitoloSelezionato is 0 with no chapter, but 0 is also the index of the first heading. The
    // tree's own selection is looked at to tell the two apart.
    EXPECT_TRUE(bozza.TreeView1->selectedItems().isEmpty());

    // A preview copy that cannot be written: the message, the preview closed.
    fs::remove(cartella.Percorso() / "REL1DQY.RTF");
    // A folder with the name of the file makes opening it for writing fail, whatever rights the
    // user running the tests has.
    fs::create_directory(cartella.Percorso() / "REL1DQY.RTF");
    finestra->AggiornaOutput(false, false, false, false);
    EXPECT_FALSE(bozza.isVisible());
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Impossibile scrivere il file REL1DQY.RTF");
}

TEST_F(Comandi, TheReportCommandOpensTheOptionsDialogModally) {
    TfrmStampeKESTRO* d = finestra->frmStampeKESTRO;
    ASSERT_NE(d, nullptr);
    // The lookup by class name and the member must give the same dialog, not a second one.
    EXPECT_EQ(finestra->Forma("TfrmStampeKESTRO"), d);
    EXPECT_EQ(d->objectName(), QString("frmStampeKESTRO"));
    bool mostrato = false, modale = false;
    // ApriRelazione returns after the dialog has closed, so its state is read from inside, by a
    // timer queued beforehand, which then leaves through Button4.
    QTimer::singleShot(0, d, [&] {
        mostrato = d->isVisible();
        modale = d->isModal();
        QTest::mouseClick(d->Button4, Qt::LeftButton);
    });
    finestra->ApriRelazione();
    EXPECT_TRUE(mostrato);
    EXPECT_TRUE(modale);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(Comandi, ToolBarPicturesRunTheirCommands) {
    StatoDORVAN& s = programma->stato;
    // The pictures act on the press; no release is sent. A second press on the same picture leaves
    // the mode, and the button goes from state 3 back to 2.
    QTest::mousePress(finestra->Immagine(4, 5), Qt::LeftButton);
    EXPECT_EQ(s.ModoEditInput, 11);
    EXPECT_EQ(finestra->Pulsanti().Pulsante(4, 5).Stato, 3);
    QTest::mousePress(finestra->Immagine(4, 5), Qt::LeftButton);
    EXPECT_EQ(s.ModoEditInput, 0);
    EXPECT_EQ(finestra->Pulsanti().Pulsante(4, 5).Stato, 2);
    // Leaving the mode otherwise also sets the button back.
    QTest::mousePress(finestra->Immagine(4, 5), Qt::LeftButton);
    QTest::keyClick(finestra.get(), Qt::Key_Escape);
    EXPECT_EQ(s.ModoEditInput, 0);
    EXPECT_EQ(finestra->Pulsanti().Pulsante(4, 5).Stato, 2);
    QTest::mousePress(finestra->Immagine(2, 2), Qt::LeftButton);
    EXPECT_EQ(s.StatoZoomPan.Code(), 1);
    QTest::mousePress(finestra->Immagine(2, 2), Qt::LeftButton);
    // The zoom window is left in the same way, by pressing its picture again while it waits for
    // the first corner.
    EXPECT_EQ(s.StatoZoomPan.Code(), 0);
    QTest::mousePress(finestra->Immagine(4, 4), Qt::LeftButton);
    EXPECT_EQ(s.ModoEditInput, 10);
}

TEST_F(Comandi, DataPanelCommandsBringThePanelToTheMiddle) {
    QScrollBar* barra = finestra->ScrollBox1->verticalScrollBar();
    // With nothing to scroll, the bar would stay at 0 and the test would prove nothing.
    ASSERT_GT(barra->maximum(), 0);
    finestra->Voce("SollSLU1")->trigger();
    const QFrame* p = finestra->PannelloDati("Panel13");
    // Puts the middle of the panel at the middle of the visible part, kept within the bar's range.
    // For a panel at y 900, 100 px high, in a viewport of 500 px: 900 + (100 - 500) / 2 = 700.
    // Panels near the top would give a negative value and stop at 0.
    const int atteso = std::clamp(
        p->y() + static_cast<int>(std::lround((p->height() - finestra->ScrollBox1->viewport()->height()) / 2.0)), 0,
        barra->maximum());
    EXPECT_EQ(barra->value(), atteso);
    finestra->Voce("Datigenerali1")->trigger();
    EXPECT_EQ(barra->value(), 0);
}

TEST_F(Comandi, HelpCommandsAndTheCopiedPicture) {
    finestra->Voce("Sitoweb1")->trigger();
    finestra->Scaricanuovarevisione1Click();
    // Both commands went through the fixture's recorder, in the order they were called.
    ASSERT_EQ(indirizzi.size(), 2);
    EXPECT_TRUE(indirizzi[0].startsWith("http://"));
    EXPECT_TRUE(indirizzi[0].endsWith("/vux2kusr.htm"));
    // Its caption is the address of the site it opens.
    EXPECT_EQ(finestra->Voce("Sitoweb1")->text().remove('&'), QUrl(indirizzi[0]).host() + " ...");
    EXPECT_TRUE(indirizzi[1].endsWith("/sito_nuovo/download.php"));
    // With no browser to open it, the page is named in a message.
    messaggi.testi.clear();
    finestra->ApriIndirizzo = [](const QUrl&) { return false; };
    finestra->Voce("Sitoweb1")->trigger();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_NE(messaggi.testi[0].find("/vux2kusr.htm"), std::string::npos) << messaggi.testi[0];
    auto& avvisi = suite::Impostazioni().StatoAvvisi;
    // Filled with values that are not the defaults, so that the command can be seen clearing them.
    avvisi.Valore1 = 3;
    avvisi.Testo1 = "x";
    finestra->Cercaaggiornamentiallavvio1Click();
    EXPECT_EQ(avvisi.Valore1, 0);
    EXPECT_TRUE(avvisi.Testo1.empty());

    const QStringList righe = RigheInfo();
    ASSERT_EQ(righe.size(), 3);
    EXPECT_TRUE(righe[1].startsWith("Archivio_sez_acciaio:"));
    EXPECT_TRUE(righe[1].endsWith("ZURIVOV.ACC"));
    EXPECT_TRUE(righe[2].endsWith("ZURIVOV.CAP"));

    Vertice(1, 0, 0);
    Vertice(1, 30, 0);
    Vertice(1, 30, 50);
    // Emptied first, so the formats found afterwards were put there by the command.
    QApplication::clipboard()->clear();
    finestra->Voce("Copiaimmagine1")->trigger();
    const QMimeData* m = QApplication::clipboard()->mimeData();
    ASSERT_NE(m, nullptr);
    // The drawing is offered both as a vector picture and as pixels, for programs that can paste
    // just one of them.
    EXPECT_TRUE(m->hasFormat("image/svg+xml"));
    EXPECT_TRUE(m->hasImage());
}

TEST_F(InstalledProgram, SaveAsLeavesTheNewNameInTheStatusBar) {
    Avvia();
    Apri(Rettangolare(NuovaVerifica("C30/37", "C30/37")));
    // A reference to the live text of the bar: the searches after the save read what it shows
    // then, not a copy from before.
    const std::string& barra = finestra->StatusBar1->Barra.Testi[0];
    ASSERT_NE(barra.find("scenario.DQY"), std::string::npos) << barra;

    const fs::path nuovo = installazione.File("copia.DQY");
    finestra->ScegliFile = [&](bool, const std::string&) { return nuovo.string(); };
    finestra->Voce("Salvaverificacome1")->trigger();
    ASSERT_TRUE(fs::exists(nuovo));
    // The wipe runs to its end: the bar names the file the check is now in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finestra->TimerCancellazione.isActive(); }, 10000));
    // Lets events still queued when the timer stops be handled before the text is read.
    QApplication::processEvents();
    EXPECT_NE(barra.find("copia.DQY"), std::string::npos) << barra;
    EXPECT_EQ(barra.find("scenario.DQY"), std::string::npos) << barra;
    EXPECT_EQ(finestra->StatusBar1->toolTip().toStdString(), nuovo.string());
    EXPECT_EQ(suite::Condivisi().NomeFileProgetto, nuovo.string());
}

}  // namespace
}  // namespace dorvan::test
