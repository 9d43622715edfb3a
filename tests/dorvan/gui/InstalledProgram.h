// The section-check program as a user starts it, for the offscreen tests that
// need the whole program behind a window: a fresh installation folder, the
// main window shown and active, the calculation and its results window, and
// the desktop's file dialogs answered with the test's check file. The user's
// clicks, presses and typing, and a small rectangular check to open.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../../foundation/Supporto.h"
#include "dorvan/core/FileVerifica.h"
#include "dorvan/core/MaterialiDORVAN.h"
#include "dorvan/gui/InputNDORVAN.h"
#include "dorvan/gui/PannelliDORVAN.h"
#include "dorvan/input/AvvioDORVAN.h"
#include "dorvan/output/gui/OutputNDORVAN.h"
#include "foundation/GeneralProc.h"
#include "foundation/gui/GeneralProcGriglia.h"

namespace dorvan::test {

/// The installation folder of a fresh build: its settings and empty section
/// archives in a scratch folder, which the program takes as its own.
class InstallazioneNuova {
public:
    InstallazioneNuova() {
        for (const char* nome : {"vux.ini", "ZURIVOV.ACC", "ZURIVOV.CAP"})
            std::filesystem::copy_file(std::filesystem::path(SUITE_BIN_DIR) / nome, cartella_.Percorso() / nome);
        const char* prima = std::getenv("VUX_HOME");
        if (prima) precedente_ = prima;
        ::setenv("VUX_HOME", cartella_.Percorso().c_str(), 1);
    }
    ~InstallazioneNuova() {
        if (precedente_) ::setenv("VUX_HOME", precedente_->c_str(), 1);
        else ::unsetenv("VUX_HOME");
    }
    std::filesystem::path File(const std::string& nome) const { return cartella_.Percorso() / nome; }

private:
    suite::test::CartellaTemporanea cartella_;
    std::optional<std::string> precedente_;
};

/// Runs `azione` on the modal dialog that the next statement opens.
inline void SulModale(std::function<void(QWidget*)> azione) {
    QTimer::singleShot(0, [azione = std::move(azione)] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        azione(d);
    });
}

/// Scrolls the scroll area that holds `w` (the main window's data pane) to
/// show it, as a user does before clicking or typing there.
inline void PortaInVista(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) {
            const QPoint centro = w->mapTo(area->widget(), w->rect().center());
            area->ensureVisible(centro.x(), centro.y(), w->width() / 2, w->height() / 2);
            QApplication::processEvents();
            return;
        }
}

inline void Clicca(QWidget* w) {
    ASSERT_NE(w, nullptr);
    PortaInVista(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

/// A picture button of the panels acts on the press and on the release.
inline void Premi(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(5, 5));
}

/// Types the text into a box as a user does: click, select all, type, Tab.
inline void Scrivi(QLineEdit* e, const QString& testo) {
    ASSERT_NE(e, nullptr);
    Clicca(e);
    e->selectAll();
    QTest::keyClicks(e, testo);
    QTest::keyClick(e, Qt::Key_Tab);
}

/// A cast's rectangle, clockwise (y upwards), into the vertex list of section 1 or 2.
inline void Rettangolo(DatiVerifica& v, int sezione, double x0, double y0, double x1, double y1) {
    auto& x = sezione == 1 ? v.XVerticiSez1 : v.XVerticiSez2;
    auto& y = sezione == 1 ? v.YVerticiSez1 : v.YVerticiSez2;
    (sezione == 1 ? v.NVerticiSez1 : v.NVerticiSez2) = 4;
    const double px[] = {x0, x0, x1, x1}, py[] = {y0, y1, y1, y0};
    for (int i = 1; i <= 4; ++i) x[static_cast<std::size_t>(i)] = px[i - 1], y[static_cast<std::size_t>(i)] = py[i - 1];
}

inline void Barra(DatiVerifica& v, double x, double y, double diametroMm) {
    Armatura& a = v.ArmatureA[++v.NArmatureA];
    a.X = x, a.Y = y, a.Numero = 1, a.Diametro = diametroMm;
    a.Area = std::numbers::pi * diametroMm * diametroMm / 400;  // [cm2]
}

/// A rectangle 30 x 50 with four 20 mm bars, one combination of each kind.
inline DatiVerifica Rettangolare(DatiVerifica v) {
    Rettangolo(v, 1, 0, 0, 30, 50);
    v.NArmatureA = 0;
    for (auto [x, y] : {std::pair{4.0, 4.0}, std::pair{26.0, 4.0}, std::pair{4.0, 46.0}, std::pair{26.0, 46.0}})
        Barra(v, x, y, 20);
    v.ParametriVerifiche.BracciStaffe = 2;
    v.ParametriVerifiche.DiametroStaffe = 8;
    v.ParametriVerifiche.PassoStaffe = 20;
    v.NCombSLU = 1;
    v.CombSLU[1] = {"slu", -100000, 0, 0, 8000000, 0, 50000};
    v.NCombRare = v.NCombFrequenti = v.NCombQuasiPerm = 1;
    v.CombRare[1] = {"rara", 0, 0, 0, 6000000, 0, 0};
    v.CombFrequenti[1] = {"frequente", 0, 0, 0, 5000000, 0, 0};
    v.CombQuasiPerm[1] = {"quasi permanente", 0, 0, 0, 4000000, 0, 0};
    return v;
}

/// The program started on a fresh installation; each test starts it itself
/// (`Avvia`), as often as it needs.
class InstalledProgram : public ::testing::Test {
protected:
    void Avvia(std::vector<std::string> argomenti = {"dorvan"}) {
        programma = std::make_unique<ProgrammaDORVAN>();
        ASSERT_TRUE(AvvioDatiDORVAN(*programma, argomenti));
        finestra = std::make_unique<TfrmInputNDORVAN>(*programma);
        finestra->show();
        finestra->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
        dati = finestra->Dati;
        // The desktop's file dialogs answer with the test's check file.
        finestra->ScegliFile = [this](bool, const std::string&) { return fileVerifica.string(); };
    }
    void Chiudi() {
        suite::Condivisi().DatiSalvati = true;
        finestra->close();
        QApplication::processEvents();
        finestra.reset();
        programma.reset();
    }
    void TearDown() override {
        if (finestra) {
            programma->stato.ModoModulo = true;
            finestra->close();
        }
        finestra.reset();
        suite::test::AzzeraImpostazioni();
    }
    template <class W = QWidget>
    W* C(const char* nome) const {
        return dati->Controllo<W>(nome);
    }
    suite::StringGrid& Griglia(int codice) const { return *dati->Griglia(codice); }
    /// Scrolls the data pane to show cell (col, row) of a table.
    void CellaInVista(suite::StringGrid& g, int col, int riga) {
        const QRect r = g.visualRect(g.model()->index(riga - 1, col - 1));
        const QPoint centro = g.viewport()->mapTo(finestra->ScrollBox1->widget(), r.center());
        finestra->ScrollBox1->ensureVisible(centro.x(), centro.y(), r.width() / 2, r.height() / 2);
        QApplication::processEvents();
    }
    /// Clicks cell (col, row) of a table, bringing it into view first.
    void CliccaCella(suite::StringGrid& g, int col, int riga) {
        finestra->ScrollBox1->ensureWidgetVisible(&g, 0, 0);
        CellaInVista(g, col, riga);
        const QRect r = g.visualRect(g.model()->index(riga - 1, col - 1));
        QScrollBar* barra = finestra->ScrollBox1->verticalScrollBar();
        const int prima = barra->value();
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
        // The column stays where the user put it: the cell is still under the mouse.
        EXPECT_EQ(barra->value(), prima);
        EXPECT_TRUE(g.hasFocus());
    }
    /// F3, as a user presses it: whether the check ended well and its
    /// results window came.
    bool CalcolaConF3() {
        QTest::keyClick(finestra.get(), Qt::Key_F3);
        QApplication::processEvents();
        return suite::Condivisi().EsitoOK && finestra->frmOutputNDORVAN->isVisible();
    }
    /// Opens the check `v` as a user does: written to the test's check file,
    /// then "Carica verifica" answered with that file.
    void Apri(DatiVerifica v) {
        ASSERT_TRUE(ScriviFileVerifica(v, fileVerifica.string()));
        suite::Condivisi().DatiSalvati = true;
        finestra->Voce("Caricaverifica1")->trigger();
        QApplication::processEvents();
    }
    /// A fresh check of the program with its materials picked from the lists
    /// by name, as the panels' lists do.
    DatiVerifica NuovaVerifica(const char* cls1, const char* cls2) const {
        DatiVerifica v = programma->verifica;
        const MaterialiDORVAN& m = programma->materiali;
        v.MaterialeSez1.Nome = cls1;
        LegameClsSezione1(m, v, CercaMateriale(m.ListaCls, cls1));
        v.MaterialeSez2.Nome = cls2;
        LegameClsSezione2(m, v, CercaMateriale(m.ListaCls, cls2));
        return v;
    }

    InstallazioneNuova installazione;
    std::filesystem::path fileVerifica = installazione.File("scenario.DQY");
    suite::test::MessaggiRegistrati messaggi;
    std::unique_ptr<ProgrammaDORVAN> programma;
    std::unique_ptr<TfrmInputNDORVAN> finestra;
    PannelliDatiDORVAN* dati = nullptr;
};

}  // namespace dorvan::test
