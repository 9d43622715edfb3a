// A user with a project open and its results window shown changes the program's
// preferences: the results window takes its new background at once, and the
// frame model's report is written with the user's decimals, names the project
// and speaks in the message list when its envelope search struggles.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>

#include <filesystem>
#include <optional>
#include <string>

#include "kolv/app/ApplicazioneKOLV.h"
#include "kolv/dialogs/Preferenze.h"
#include "kolv/frame/gui/StampeGOLP.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/results/gui/OutputKOLV.h"
#include "platform/Cartelle.h"
#include "scenario_helpers.h"
#include "tests/kolv/frame/frame_helpers.h"

namespace kolv {
namespace {

namespace fs = std::filesystem;
using test::AllaProssimaModale;
using test::Clicca;

class PreferenzeRisultati : public test::ProgrammaInScena {
protected:
    /// The project of the tests' data opened by name from a folder of the
    /// user's, with the results window shown as the user left it.
    void ProgettoConRisultati() {
        fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "tests/kolv/project/data/ponte.JWX", lavori.Percorso() / "ponte.JWX");
        ASSERT_TRUE(platform::EntraCartellaInstallazione());
        Avvia({"kolv", (lavori.Percorso() / "ponte.JWX").string()});
        ASSERT_EQ(Programma().progetto.NPref, 1);
        ASSERT_NE(programma->Risultati(), nullptr);
        programma->Risultati()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(programma->Risultati()));
    }
    suite::test::CartellaTemporanea lavori;
};

// Share of the pixels of `immagine` that have colour `c`.
double Quota(const QImage& immagine, QColor c) {
    long n = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x) n += QColor(immagine.pixel(x, y)) == c;
    return static_cast<double>(n) / (immagine.width() * immagine.height());
}

TEST_F(PreferenzeRisultati, TheResultsWindowTakesItsNewBackgroundAtOnce) {
    ProgettoConRisultati();
    TfrmOutputKOLV& risultati = *programma->Risultati();
    const QColor giallo(255, 255, 0);
    EXPECT_LT(Quota(risultati.PaintBox1->grab().toImage(), giallo), 0.01);
    AllaProssimaModale([&](QWidget& w) {
        auto& d = dynamic_cast<TfrmColoriKOLV&>(w);
        d.ScegliColore = [giallo](const QColor&) { return std::optional<QColor>(giallo); };
        QTest::mouseClick(d.Pannello[2], Qt::LeftButton);
        Clicca(*d.Button1);
    });
    Menu("Sceltacoloriefont1");
    QTest::qWait(50);
    EXPECT_EQ(Programma().impostazioni.ColoreSfondoOutput, 0x00FFFF);
    // Most of the diagram's surface is background.
    EXPECT_GT(Quota(risultati.PaintBox1->grab().toImage(), giallo), 0.3);
    EXPECT_EQ(risultati.palette().color(QPalette::Window), giallo);
    test::Foto(risultati, "colori-risultati");
}

// A member under point loads of alternating sign: its moment zigzags, with
// more peaks than the singular-point list holds.
TdatiGOLP TelaioAZigzag() {
    test::Telaio f;
    const int a = f.Nodo(0, 0, 1, 1), b = f.Nodo(10, 0, 0, 1);
    const int m = f.Asta(a, b, 3e6, 150, 2000);
    for (int k = 1; k <= 9; ++k) f.Concentrato(m, k + 0.3, 0, k % 2 ? -10 : 12);
    f.t.NCombinazioniUtente = 1;
    f.t.CoeffCombinazioneUtente[1][1] = 1;
    f.t.Titolo = "Zigzag";
    EXPECT_TRUE(f.Risolvi());
    return f.t;
}

TEST_F(PreferenzeRisultati, TheFrameReportTakesTheProgramsSettings) {
    ProgettoConRisultati();
    // Three decimals for lengths, chosen in the preferences.
    AllaProssimaModale([&](QWidget& w) {
        auto& d = dynamic_cast<TfrmMiscellaneaGOLP&>(w);
        d.SpinEdit[1]->setValue(3);
        Clicca(*d.Button1);
    });
    Menu("Miscellanea1");
    ASSERT_EQ(Programma().impostazioni.OpzioniMiscellanea.DecimaliLunghezze, 3);
    Programma().modelli.ModelloFase2 = TelaioAZigzag();
    const std::size_t avvisiPrima = Avvisi().size();

    const fs::path telaio = lavori.Percorso() / "TELAIO.RTF";
    AllaProssimaModale([&](QWidget& w) {
        auto& s = dynamic_cast<TfrmStampeGOLP&>(w);
        if (!s.CheckBox1->isChecked()) Clicca(*s.CheckBox1);
        if (!s.CheckBox9->isChecked()) Clicca(*s.CheckBox9);
        AllaProssimaModale([&](QWidget& f) { test::NomeFile(f, telaio); }, &w);
        Clicca(*s.Button3);
        Clicca(*s.Button4);
    });
    programma->Risultati()->Voce("Modellodi2afase1")->trigger();
    ASSERT_TRUE(fs::exists(telaio));
    const std::string testo = test::TestoRTF(telaio);
    EXPECT_NE(testo.find("Archivio:  " + Programma().stato.NomeFileProgetto), std::string::npos) << testo;
    EXPECT_NE(Programma().stato.NomeFileProgetto.find("ponte.JWX"), std::string::npos);
    // The second node's abscissa in the nodes table, with three decimals.
    EXPECT_NE(testo.find("10.000"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("10.00 "), std::string::npos) << testo;
    // The singular points overflowed: the search says so where the
    // calculation speaks.
    const std::vector<std::string> avvisi = Avvisi();
    bool detto = false;
    for (std::size_t i = avvisiPrima; i < avvisi.size(); ++i)
        detto = detto || avvisi[i].starts_with("Difficoltà nella ricerca dei punti singolari del momento");
    EXPECT_TRUE(detto);
}

}  // namespace
}  // namespace kolv
