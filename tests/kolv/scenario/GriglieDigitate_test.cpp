// A user starts the beam program from the folder of a project with the
// project's plain name, as a shell gives it, and enters data the way one does
// at the keyboard: rows inserted with "Inserisci" and typed into at once, a
// filled cell double-clicked and typed over, the strand totals watched after
// each cell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <map>
#include <vector>

#include "foundation/gui/GeneralProcGriglia.h"
#include "kolv/dialogs/Pretesi.h"
#include "kolv/dialogs/PretesiPosizioni.h"
#include "kolv/dialogs/XSoll.h"
#include "kolv/gui/InputKOLV.h"
#include "platform/Cartelle.h"
#include "scenario_helpers.h"

namespace kolv {
namespace {

namespace fs = std::filesystem;
using test::AllaProssimaModale;
using test::Batti;
using test::Clicca;
using test::DoppioClicCella;
using test::Foto;

/// The strand totals the dialog shows: number and height of the strands.
struct Totali {
    int n = 0;
    double zp = 0;
};

class GriglieDigitate : public test::ProgrammaInScena {
protected:
    ProgettoKOLV& P() { return Programma().progetto; }
};

TEST_F(GriglieDigitate, ProgettoDallaSuaCartellaERigheBattuteSenzaClic) {
    // ---- The project in a folder of the user's, the program started there
    // with the project's plain name.
    suite::test::CartellaTemporanea lavori;
    fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "tests/kolv/project/data/ponte.JWX", lavori.Percorso() / "ponte.JWX");
    // As main() does: into the installation folder, then the arguments.
    messaggi.testi.clear();
    ASSERT_TRUE(platform::EntraCartellaInstallazione());
    Avvia({"kolv", "ponte.JWX"});
    ASSERT_EQ(P().NPref, 1) << "the project named on the command line was not opened";
    EXPECT_EQ(P().NomePref[1], "Trave 1");
    EXPECT_EQ(fs::weakly_canonical(Programma().stato.NomeFileProgetto), fs::weakly_canonical(lavori.Percorso() / "ponte.JWX"));
    // The sample project comes without its companion file: the start says so
    // by the file's name, and nothing else.
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_NE(messaggi.testi[0].find("ponte.JWX.KQV"), std::string::npos) << messaggi.testi[0];
    Foto(*finestra, "g00-avvio");

    // ---- Sample sections: each row inserted and typed into right away, the
    // keys going where the user looks, then one value typed over.
    AllaProssimaModale([&](QWidget& w) {
        test::Attiva(w);
        auto& x = dynamic_cast<TfrmXSoll&>(w);
        suite::StringGrid& g = *x.StringGrid1;
        const int prima = g.RowCount();
        g.SetCurrent(1, g.RowCount() - 1);
        for (const char* valore : {"0", "250", "500"}) {
            Clicca(*x.Button3);
            Batti(valore, Qt::Key_Return);
        }
        ASSERT_EQ(g.RowCount(), prima + 3) << "Enter inserted rows of its own";
        const int n = g.RowCount() - 2;
        EXPECT_EQ(g.Cell(1, n - 2), "0");
        EXPECT_EQ(g.Cell(1, n - 1), "250");
        EXPECT_EQ(g.Cell(1, n), "500");
        DoppioClicCella(g, 1, n - 1);
        Batti("300", Qt::Key_Return);
        EXPECT_EQ(g.Cell(1, n - 1), "300") << "the double-clicked value was not replaced";
        Foto(w, "g01-punti");
        Clicca(*x.Button1);
    });
    Pulsante(9, 1);
    ASSERT_GE(P().NPuntiCampione, 3);
    EXPECT_EQ(P().XPuntoCampione[P().NPuntiCampione - 1], 300);
    EXPECT_EQ(P().XPuntoCampione[P().NPuntiCampione], 500);

    // ---- The strand-hole template: three levels typed row after row.
    const std::map<int, double> quote{{1, 5}, {2, 10}, {3, 15}};  // levels typed, bottom up [cm]
    AllaProssimaModale([&](QWidget& w) {
        test::Attiva(w);
        auto& t = dynamic_cast<TfrmPretesiPosizioni&>(w);
        suite::StringGrid& g = *t.Griglie[1];
        for (int r = g.RowCount() - 2; r >= 1; --r) {
            g.SetCurrent(1, r);
            Clicca(*t.Button4);
        }
        for (const auto& [livello, z] : quote) {
            g.SetCurrent(1, g.RowCount() - 1);
            Clicca(*t.Button3);
            Batti(QString::number(z), Qt::Key_Return);
            Batti("10", Qt::Key_Return);
        }
        Foto(w, "g02-maschera");
        Clicca(*t.Button1);
    });
    Menu("Posizionetrefoliprefabricati1");
    ASSERT_EQ(P().MascheraTrefoliPref[1].NLivelliMaschera, 3);

    // ---- Strands on the levels: the totals follow every cell as it is left.
    AllaProssimaModale([&](QWidget& w) {
        test::Attiva(w);
        auto& t = dynamic_cast<TfrmPretesi&>(w);
        if (P().NGruppiTrefoli[1] == 0) Clicca(*t.Button3);
        suite::StringGrid& g = *t.StringGrid1;
        ASSERT_TRUE(g.isVisible());
        std::map<double, int> riga;  // level height -> grid row
        for (int r = 1; r < g.RowCount(); ++r) riga[g.Cell(1, r).toDouble()] = r;
        ASSERT_EQ(riga.size(), 3u);
        const auto mostrati = [&] {
            return Totali{t.LabelN->text().toInt(), t.LabelZp->text().toDouble()};
        };
        std::map<double, int> trefoli;
        const auto attesi = [&] {
            Totali a;
            double momento = 0;
            for (const auto& [z, n] : trefoli) a.n += n, momento += n * z;
            a.zp = a.n > 0 ? momento / a.n : 0;
            return a;
        };
        for (const auto& [z, n] : std::vector<std::pair<double, int>>{{5, 4}, {10, 3}, {15, 2}}) {
            test::CliccaCella(g, 3, riga[z]);
            Batti(QString::number(n), Qt::Key_Tab);
            trefoli[z] = n;
            EXPECT_EQ(mostrati().n, attesi().n) << "after " << n << " strands at z=" << z;
            EXPECT_NEAR(mostrati().zp, attesi().zp, 0.006) << "after " << n << " strands at z=" << z;
        }
        // A count typed over: it replaces the old one, and the totals follow.
        DoppioClicCella(g, 3, riga[5]);
        Batti("6", Qt::Key_Tab);
        trefoli[5] = 6;
        EXPECT_EQ(g.Cell(3, riga[5]), "6");
        EXPECT_EQ(mostrati().n, attesi().n);
        EXPECT_NEAR(mostrati().zp, attesi().zp, 0.006);
        Foto(w, "g03-trefoli");
        Clicca(*t.Button1);
    });
    Pulsante(5, 1);
    int totale = 0;
    for (int k = 1; k <= 3; ++k) totale += P().LivelliTrefoli[1].Gruppi[1][k].Strands;
    EXPECT_EQ(totale, 6 + 3 + 2);
}

}  // namespace
}  // namespace kolv
