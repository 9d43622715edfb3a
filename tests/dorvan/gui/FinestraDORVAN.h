// The section-check program's main window for the offscreen tests of its
// data column: a fresh program, its window shown, every message recorded,
// and typing into a table cell as a user does.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <memory>

#include "../../foundation/Supporto.h"
#include "dorvan/gui/InputNDORVAN.h"
#include "dorvan/gui/PannelliDORVAN.h"
#include "dorvan/input/AvvioDORVAN.h"
#include "foundation/gui/GeneralProcGriglia.h"

namespace dorvan::test {

class FinestraDORVAN : public ::testing::Test {
protected:
    void SetUp() override {
        programma = std::make_unique<ProgrammaDORVAN>();
        ASSERT_TRUE(AvvioDatiDORVAN(*programma, {"dorvan"}));
        finestra = std::make_unique<TfrmInputNDORVAN>(*programma);
        finestra->show();
        QApplication::processEvents();
        dati = finestra->Dati;
        // The refresh after a reading is recorded, not run.
        dati->AggiornaOutput = [this](bool a, bool b, bool c, bool d) { aggiornamenti.push_back({a, b, c, d}); };
        dati->RidisegnaInput = [this] { ++ridisegni; };
        // However small the panels start, no column layout is refused.
        for (const std::string& t : messaggi.testi) EXPECT_EQ(t.find("Errore interno"), std::string::npos) << t;
        Azzera();
    }
    void TearDown() override {
        programma->stato.ModoModulo = true;  // close without a question
        finestra->close();
        finestra.reset();
        suite::test::AzzeraImpostazioni();
    }
    void Azzera() {
        messaggi.testi.clear();
        messaggi.eventi.clear();
        messaggi.bip = 0;
        aggiornamenti.clear();
        ridisegni = 0;
    }
    /// Types the text into a cell and presses Enter; false when the cell
    /// refuses its editor.
    bool Digita(suite::StringGrid& g, int col, int riga, const QString& testo) {
        g.SetCurrent(col, riga);
        g.scrollTo(g.currentIndex());
        InVista(*g.viewport(), g.visualRect(g.currentIndex()));
        g.edit(g.currentIndex());
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : g.viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        if (!editor) return false;
        editor->selectAll();
        QTest::keyClicks(editor, testo);
        QTest::keyClick(editor, Qt::Key_Return);
        return true;
    }
    /// Scrolls the data pane to show the rectangle `r` of `w`, as a user
    /// does before typing there: the pane keeps the keys from what it hides.
    void InVista(QWidget& w, const QRect& r) {
        const QPoint p = w.mapTo(finestra->ScrollBox1->widget(), r.center());
        finestra->ScrollBox1->ensureVisible(p.x(), p.y(), r.width() / 2 + 4, r.height() / 2 + 4);
        QApplication::processEvents();
    }
    /// The reading scheduled on Timer1, run now.
    void Leggi() {
        if (dati->CodiceTimer1 != 0) dati->Timer1Timer();
    }

    suite::test::CartellaTemporanea cartella;
    suite::test::MessaggiRegistrati messaggi;
    std::unique_ptr<ProgrammaDORVAN> programma;
    std::unique_ptr<TfrmInputNDORVAN> finestra;
    PannelliDatiDORVAN* dati = nullptr;
    std::vector<std::array<bool, 4>> aggiornamenti;
    int ridisegni = 0;
};

}  // namespace dorvan::test
