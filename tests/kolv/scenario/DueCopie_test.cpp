// The same beam open in two copies of the program: the other copy saves, then
// this one. This copy's Save must ask before it replaces the other's work,
// leave it on No, replace it on Yes, and ask nothing where no one else wrote.
// The companion file belongs to the project: a change to it alone also asks.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>

#include <filesystem>
#include <string>

#include "kolv/app/ApplicazioneKOLV.h"
#include "kolv/gui/InputKOLV.h"
#include "platform/Cartelle.h"
#include "scenario_helpers.h"
#include "tests/foundation/Supporto.h"
#include "tests/support/AltraCopia.h"
#include "tests/support/DialogoFile.h"

namespace kolv {
namespace {

namespace fs = std::filesystem;
using suite::test::LeggiFile;
using test::AllaProssimaModale;

class DueCopie : public test::ProgrammaInScena {
protected:
    ProgrammaKOLV& P() { return Programma(); }
    // The Save button of the toolbar.
    void PremiSalva() { Pulsante(8, 2); }
    /// An edit of this copy's, not yet saved.
    void Modifica(const std::string& titolo) {
        P().progetto.TitoliLavoro[0] = titolo;
        P().stato.DatiSalvati = false;
    }
    void Azzera(int risposta) {
        messaggi.testi.clear();
        messaggi.icone.clear();
        messaggi.predefiniti.clear();
        messaggi.pulsanti.clear();
        messaggi.risposta = risposta;
    }
    /// The one box shown, asking about exactly `nomi` with No preselected.
    void ChiestoDi(const std::vector<std::string>& nomi) {
        ASSERT_EQ(messaggi.testi.size(), 1u);
        const std::string& t = messaggi.testi[0];
        EXPECT_TRUE(t.starts_with("Dopo l'ultima lettura o l'ultimo salvataggio, un altro programma ha modificato:\n"))
            << t;
        std::string elenco;
        for (const std::string& n : nomi) elenco += "\n\"" + n + "\"";
        EXPECT_NE(t.find(elenco + "\nSostituire con i dati in memoria?"), std::string::npos) << t;
        EXPECT_EQ(messaggi.icone[0], suite::IconaMessaggio::Avviso);
        EXPECT_EQ(messaggi.pulsanti[0], suite::PulsanteSi | suite::PulsanteNo);
        EXPECT_EQ(messaggi.predefiniti[0], suite::PulsanteNo);
    }
    suite::test::CartellaTemporanea lavori;
};

TEST_F(DueCopie, SaveAsksBeforeReplacingTheOtherCopysWorkOnEitherFile) {
    const fs::path ponte = lavori.Percorso() / "ponte.JWX";
    const fs::path compagno = ponte.string() + ".KQV";
    fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "tests/kolv/project/data/ponte.JWX", ponte);
    ASSERT_TRUE(platform::EntraCartellaInstallazione());
    Avvia({"kolv", ponte.string()});
    ASSERT_EQ(P().stato.NomeFileProgetto, ponte.string());

    // No one else touched it: saved without a question, and again after our own save.
    for (const char* volta : {"first", "second"}) {
        SCOPED_TRACE(volta);
        Azzera(0);
        Modifica(volta);
        PremiSalva();
        EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
        EXPECT_TRUE(P().stato.DatiSalvati);
        EXPECT_NE(LeggiFile(ponte).find(volta), std::string::npos);
    }
    const std::string compagnoNostro = LeggiFile(compagno);

    // The other copy saves the main file; this one has an edit of its own.
    const std::string altro = suite::test::CambiaComeAltraCopia(ponte);
    Modifica("questa copia");
    Azzera(suite::PulsanteNo);
    PremiSalva();
    ChiestoDi({ponte.string()});
    EXPECT_TRUE(LeggiFile(ponte) == altro) << "the other copy's file was replaced on No";
    EXPECT_TRUE(LeggiFile(compagno) == compagnoNostro) << "the companion was written on No";
    EXPECT_FALSE(P().stato.DatiSalvati);

    // Asked again at the next save, as long as the other's file stands; Yes replaces it.
    Azzera(suite::PulsanteSi);
    Menu("Salva1");
    ChiestoDi({ponte.string()});
    EXPECT_NE(LeggiFile(ponte).find("questa copia"), std::string::npos);
    EXPECT_TRUE(P().stato.DatiSalvati);
    Azzera(0);
    Modifica("ancora");
    PremiSalva();
    EXPECT_TRUE(messaggi.testi.empty()) << "our own save was taken for another's";

    // The companion alone changed by the other copy: asked by its name only.
    const std::string altroCompagno = suite::test::CambiaComeAltraCopia(compagno);
    const std::string principaleNostro = LeggiFile(ponte);
    Modifica("di nuovo");
    Azzera(suite::PulsanteNo);
    PremiSalva();
    ChiestoDi({compagno.string()});
    EXPECT_TRUE(LeggiFile(compagno) == altroCompagno);
    EXPECT_TRUE(LeggiFile(ponte) == principaleNostro) << "the main file was written on No";
    EXPECT_FALSE(P().stato.DatiSalvati);

    // Both changed: one question names both.
    suite::test::CambiaComeAltraCopia(ponte);
    Azzera(suite::PulsanteSi);
    PremiSalva();
    ChiestoDi({ponte.string(), compagno.string()});
    EXPECT_NE(LeggiFile(ponte).find("di nuovo"), std::string::npos);
    EXPECT_FALSE(LeggiFile(compagno) == altroCompagno);
    EXPECT_TRUE(P().stato.DatiSalvati);
}

// Opened from the menu, then Save as onto its own name, the other copy having
// saved meanwhile.
TEST_F(DueCopie, SaveAsOntoTheProjectsOwnNameAsksToo) {
    const fs::path trave = lavori.Percorso() / "trave.JWX";
    AllaProssimaModale([&](QWidget& w) { test::NomeFile(w, trave); });
    Menu("Salvacome1");
    ASSERT_TRUE(fs::exists(trave));
    Modifica("letto");
    PremiSalva();
    P().stato.DatiSalvati = true;
    AllaProssimaModale([&](QWidget& w) { test::NomeFile(w, trave); });
    Menu("Carica1");
    ASSERT_EQ(P().stato.NomeFileProgetto, trave.string());
    ASSERT_EQ(P().progetto.TitoliLavoro[0], "letto");

    const std::string altro = suite::test::CambiaComeAltraCopia(trave);
    for (const int risposta : {suite::PulsanteNo, suite::PulsanteSi}) {
        SCOPED_TRACE(risposta == suite::PulsanteNo ? "no" : "yes");
        Modifica("come");
        Azzera(risposta);
        // The dialog's own question on an existing name first, answered Yes.
        AllaProssimaModale([&](QWidget& w) {
            suite::test::QuandoAppare<QMessageBox>([](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); });
            test::NomeFile(w, trave);
        });
        Menu("Salvacome1");
        ChiestoDi({trave.string()});
        EXPECT_EQ(LeggiFile(trave) == altro, risposta == suite::PulsanteNo);
        EXPECT_EQ(P().stato.DatiSalvati, risposta == suite::PulsanteSi);
        EXPECT_EQ(P().stato.NomeFileProgetto, trave.string());
    }
}

}  // namespace
}  // namespace kolv
