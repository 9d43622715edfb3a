// A user with a project open starts a new beam and presses Save: the project
// on disk must stay as it was, the program must ask for a name, and the
// status bar must not name a file the new beam is not. A save that did write
// shows its sign: the status bar's text runs off and comes back.
#include <gtest/gtest.h>

#include <QEvent>
#include <QFileDialog>
#include <QObject>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

#include "kolv/app/ApplicazioneKOLV.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/gui/StatusBarKOLV.h"
#include "platform/Cartelle.h"
#include "scenario_helpers.h"
#include "tests/foundation/Supporto.h"

namespace kolv {
namespace {

namespace fs = std::filesystem;
using test::AllaProssimaModale;

// The first panel's text each time the status bar is painted.
class TestiDipinti : public QObject {
public:
    explicit TestiDipinti(StatusBarKOLV& barra) : barra_(barra) { barra_.installEventFilter(this); }
    ~TestiDipinti() override { barra_.removeEventFilter(this); }
    std::vector<std::string> testi;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) testi.push_back(barra_.Barra.Testi[0]);
        return false;
    }

private:
    StatusBarKOLV& barra_;
};

class NuovaTraveSalva : public test::ProgrammaInScena {
protected:
    ProgrammaKOLV& P() { return Programma(); }
    // The Save button of the toolbar.
    void PremiSalva() { Pulsante(8, 2); }
};

TEST_F(NuovaTraveSalva, NewBeamThenSaveAsksForANameAndLeavesTheOpenProjectAlone) {
    suite::test::CartellaTemporanea lavori;
    const fs::path ponte = lavori.Percorso() / "ponte.JWX";
    fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "tests/kolv/project/data/ponte.JWX", ponte);
    ASSERT_TRUE(platform::EntraCartellaInstallazione());
    Avvia({"kolv", ponte.string()});
    ASSERT_EQ(P().progetto.NPref, 1);
    // Saved once, so that both of its files are there.
    PremiSalva();
    ASSERT_TRUE(fs::exists(ponte.string() + ".KQV"));
    const std::string principale = suite::test::LeggiFile(ponte);
    const std::string compagno = suite::test::LeggiFile(ponte.string() + ".KQV");
    ASSERT_NE(finestra->StatusBar1->Barra.Testi[0].find("ponte"), std::string::npos);

    Menu("Nuovo1");
    EXPECT_EQ(P().progetto.NPref, 0);
    EXPECT_EQ(finestra->StatusBar1->Barra.Testi[0].find("ponte"), std::string::npos)
        << "the status bar names the project left: " << finestra->StatusBar1->Barra.Testi[0];
    EXPECT_EQ(finestra->StatusBar1->toolTip().toStdString().find("ponte"), std::string::npos);
    // The pointer over the first panel: the new beam has no file to name.
    QTest::mouseMove(finestra->StatusBar1, QPoint(2, finestra->StatusBar1->height() / 2));
    EXPECT_EQ(finestra->StatusBar1->toolTip().toStdString(), "");

    // Save: a name is asked; cancelled, nothing is written.
    bool chiesto = false;
    AllaProssimaModale([&](QWidget& w) {
        auto* dialogo = qobject_cast<QFileDialog*>(&w);
        ASSERT_NE(dialogo, nullptr) << w.metaObject()->className();
        chiesto = dialogo->acceptMode() == QFileDialog::AcceptSave;
        dialogo->reject();
    });
    PremiSalva();
    EXPECT_TRUE(chiesto) << "Save wrote the new beam without asking for a name";
    EXPECT_EQ(suite::test::LeggiFile(ponte), principale) << "the open project's file was overwritten";
    EXPECT_EQ(suite::test::LeggiFile(ponte.string() + ".KQV"), compagno);

    // Named, the new beam goes to its own file and the old one stays.
    const fs::path nuova = lavori.Percorso() / "nuova.JWX";
    AllaProssimaModale([&](QWidget& w) { test::NomeFile(w, nuova); });
    Menu("Salva1");
    EXPECT_TRUE(fs::exists(nuova));
    EXPECT_EQ(suite::test::LeggiFile(ponte), principale);
    EXPECT_NE(finestra->StatusBar1->Barra.Testi[0].find("nuova"), std::string::npos);
    QTest::mouseMove(finestra->StatusBar1, QPoint(2, finestra->StatusBar1->height() / 2));
    EXPECT_EQ(finestra->StatusBar1->toolTip().toStdString(), nuova.string() + ".KQV");
}

TEST_F(NuovaTraveSalva, AfterASaveTheStatusBarTextRunsOffAndComesBack) {
    suite::test::CartellaTemporanea lavori;
    const fs::path trave = lavori.Percorso() / "trave.JWX";
    AllaProssimaModale([&](QWidget& w) { test::NomeFile(w, trave); });
    Menu("Salvacome1");
    ASSERT_TRUE(fs::exists(trave));
    const std::string testo = finestra->StatusBar1->Barra.Testi[0];
    ASSERT_FALSE(testo.empty());

    TestiDipinti dipinti(*finestra->StatusBar1);
    PremiSalva();
    const std::vector<std::string>& visti = dipinti.testi;
    // One character less at each step, down to nothing, then the text whole.
    ASSERT_GE(visti.size(), 2u) << "the status bar did not move";
    EXPECT_EQ(visti.back(), testo);
    EXPECT_EQ(visti[visti.size() - 2], "");
    std::size_t prima = testo.size();
    for (std::size_t i = 0; i + 1 < visti.size(); ++i) {
        EXPECT_LT(visti[i].size(), prima) << "step " << i;
        EXPECT_TRUE(testo.ends_with(visti[i])) << "step " << i << ": " << visti[i];
        prima = visti[i].size();
    }
    EXPECT_EQ(finestra->StatusBar1->Barra.Testi[0], testo);
}

}  // namespace
}  // namespace kolv
