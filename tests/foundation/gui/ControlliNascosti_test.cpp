// The check every GUI test runs on the windows it shows: a control made on a
// window already shown stays hidden unless shown itself, and is reported;
// one hidden on purpose, or made before the showing, is not.
#include "tests/support/ControlliNascosti.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTabWidget>

namespace {

TEST(ControlliNascosti, AControlMadeOnAShownPageIsReportedUntilShown) {
    QWidget finestra;
    auto* prima = new QLabel("prima", &finestra);
    auto* pagine = new QTabWidget(&finestra);
    finestra.show();
    QApplication::processEvents();
    EXPECT_TRUE(prima->isVisible());
    EXPECT_TRUE(suite::test::ControlliNascosti(finestra).isEmpty());

    // A page added to the shown tab widget, then filled: the pattern.
    auto* pagina = new QWidget;
    pagine->addTab(pagina, "1");
    auto* tardiva = new QLabel("tardiva", pagina);
    tardiva->setObjectName("tardiva");
    const QStringList trovati = suite::test::ControlliNascosti(finestra);
    ASSERT_EQ(trovati.size(), 1);
    EXPECT_TRUE(trovati[0].startsWith("QLabel(tardiva) < QWidget < "));
    tardiva->show();
    EXPECT_TRUE(suite::test::ControlliNascosti(finestra).isEmpty());

    // Hidden on purpose, or on a page not in front: nothing to report.
    (new QLabel("nascosta", pagina))->hide();
    auto* retro = new QWidget;
    pagine->addTab(retro, "2");
    new QLabel("dietro", retro);
    EXPECT_TRUE(suite::test::ControlliNascosti(finestra).isEmpty());
    // A page filled before it joins: shown with it.
    auto* piena = new QWidget;
    auto* dentro = new QLabel("dentro", piena);
    pagine->addTab(piena, "3");
    pagine->setCurrentWidget(piena);
    EXPECT_TRUE(dentro->isVisible());
    EXPECT_TRUE(suite::test::ControlliNascosti(finestra).isEmpty());
}

}  // namespace
