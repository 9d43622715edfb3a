// Every window of the steel-section archive editor opened from its menus, its
// popup menu and the buttons of its section panel, on the sample archive with
// a section selected, checked as a user sees it and closed again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <memory>

#include "foundation/GeneralProc.h"
#include "foundation/Numeri.h"
#include "foundation/gui/Info.h"
#include "foundation/gui/Unita.h"
#include "tests/foundation/Supporto.h"
#include "tests/support/Walker.h"
#include "tests/zurivov/Supporto.h"
#include "zurivov/gui/DxfZURIVOV.h"
#include "zurivov/ZURIVOVProc.h"
#include "zurivov/gui/InputZURIVOV.h"

namespace zurivov {
namespace {

class ZurivovWalker : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        suite::ImpostaSeparatoreDecimale('.');
        suite::test::ScriviFile("ZURIVOV.ACC", test::Golden());
        finestra = std::make_unique<TfrmInputZURIVOV>(programma);
        dxf = std::make_unique<TfrmDxfZURIVOV>(programma.impostazioni.UltimoFileDXF, finestra.get());
        CollegaDialogoDXF(*finestra, *dxf);
        // The file chooser picks a square outline, so the import dialog opens on it.
        suite::test::ScriviFile("quadrato.dxf",
                                "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLWPOLYLINE\r\n 90\r\n4\r\n"
                                " 10\r\n0\r\n 20\r\n0\r\n 10\r\n0\r\n 20\r\n10\r\n"
                                " 10\r\n10\r\n 20\r\n10\r\n 10\r\n10\r\n 20\r\n0\r\n"
                                "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
        dxf->ScegliFile = [this](const std::string&) { return (cartella.Percorso() / "quadrato.dxf").string(); };
        unita = std::make_unique<suite::TfrmUnita>(finestra.get());
        info = std::make_unique<suite::TfrmInfo>(finestra.get());
        finestra->frmUnita = unita.get();
        finestra->frmInfo = info.get();
        finestra->ApriIndirizzo = [](const QUrl&) { return true; };
        finestra->ScegliFileUnione = [] { return QString(); };
        finestra->show();
        Campione();
    }
    void TearDown() override {
        programma.ArchivioSalvato = true;
        finestra->setEnabled(true);
        info.reset();
        unita.reset();
        dxf.reset();
        finestra.reset();
        suite::test::AzzeraImpostazioni();
    }
    // The second section of the first type: its pages and vertex table shown.
    void Campione() {
        QTreeWidgetItem* n = finestra->TreeView1->topLevelItem(0)->child(0)->child(1);
        finestra->TreeView1->setCurrentItem(n);
        QApplication::processEvents();
    }
    // The archive as its file holds it.
    std::string Istantanea() {
        const bool esito = suite::Condivisi().EsitoOK;
        ScriviArchivioZurivov("copia.acc", programma.archivio);
        suite::Condivisi().EsitoOK = esito;
        return suite::test::LeggiFile("copia.acc");
    }

    suite::test::CartellaTemporanea cartella;
    suite::test::MessaggiRegistrati messaggi;
    ProgrammaZurivov programma;
    std::unique_ptr<TfrmInputZURIVOV> finestra;
    std::unique_ptr<TfrmDxfZURIVOV> dxf;
    std::unique_ptr<suite::TfrmUnita> unita;
    std::unique_ptr<suite::TfrmInfo> info;
};

TEST_F(ZurivovWalker, EveryDialog) {
    suite::test::WalkerTables tabelle;
    tabelle.opens = {
        {"Unitdimisura1", "suite::TfrmUnita"},
        {"Info1", "suite::TfrmInfo"},
        {"Importa DXF", "zurivov::TfrmDxfZURIVOV"},
    };
    tabelle.notTriggered = {
        {"UscireQuit1", "quits the program"},
    };
    tabelle.messagesExpected = {
        {"Salva1", "says that the archive was written"},
    };
    suite::test::WalkerProgram programmaWalker{"zurivov", finestra.get(), [this] { return Istantanea(); },
                                               [this] { Campione(); }};
    programmaWalker.buttons = {{"Importa DXF", finestra->Button5}};
    suite::test::WalkEveryCommand(programmaWalker, tabelle);
}

}  // namespace
}  // namespace zurivov
