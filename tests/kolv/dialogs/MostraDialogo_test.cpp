// The data dialogs opened from the main window's menu: a confirmed dialog runs
// the refresh and marks the project unsaved, a cancelled one runs nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "foundation/GeneralProc.h"
#include "kolv/dialogs/DialoghiKOLV.h"
#include "kolv/dialogs/GeomPref.h"
#include "kolv/gui/InputKOLV.h"
#include "tests/kolv/dialogs/finestra_dialoghi.h"

namespace kolv {
namespace {

class MostraDialogoTest : public test::FinestraDialoghi {
protected:
    void SetUp() override {
        FinestraDialoghi::SetUp();
        programma->progetto.NPref = 1;
        programma->progetto.NTrattiPref[1] = 1;
        programma->progetto.XTrattoPref[1][1] = {0, 10};
        Pronto();
    }
    void Comando(const char* voce, const std::function<void(TfrmGeomPref&)>& azione) {
        FinestraDialoghi::Comando<TfrmGeomPref>(voce, *dialoghi->frmGeomPref, azione);
    }
};

TEST_F(MostraDialogoTest, CancelEscAndCloseRunNoRefresh) {
    const std::function<void(TfrmGeomPref&)> chiusure[3] = {
        [](TfrmGeomPref& d) { QTest::mouseClick(d.Button2, Qt::LeftButton); },
        [](TfrmGeomPref& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](TfrmGeomPref& d) { d.close(); },
    };
    for (const auto& chiudi : chiusure) {
        Comando("Prefabbricati1", [&](TfrmGeomPref& d) {
            d.Edit1->setText("cambiato");
            chiudi(d);
        });
        EXPECT_EQ(ricalcoli, 0);
        EXPECT_TRUE(programma->stato.DatiSalvati);
        EXPECT_EQ(programma->progetto.NomePref[1], "");
    }
}

TEST_F(MostraDialogoTest, ConfirmedGeometryRecalculatesAndMarksUnsaved) {
    Comando("Prefabbricati1", [](TfrmGeomPref& d) {
        d.Edit1->setText("nuova");
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    EXPECT_EQ(programma->progetto.NomePref[1], "nuova");
    EXPECT_EQ(ricalcoli, 1);
    EXPECT_FALSE(programma->stato.DatiSalvati);
    // The supports check derived the beam's length.
    EXPECT_EQ(programma->progetto.LunghezzaPref[1], 10);
}

}  // namespace
}  // namespace kolv
