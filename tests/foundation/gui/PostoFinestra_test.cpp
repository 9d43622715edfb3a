// A window put back where the settings say: its client area where it was,
// and a place that is no longer on the screen brought back onto it.
#include "foundation/gui/PostoFinestra.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include <gtest/gtest.h>

namespace suite {
namespace {

TEST(DentroLoSchermo, MovesTheWindowWithItsFrameOntoTheScreen) {
    const QRect schermo(0, 0, 1280, 800);
    const QMargins cornice(1, 20, 1, 1);  // a title bar of 20 pixels
    struct Caso {
        const char* come;
        QRect r, atteso;
    };
    const Caso casi[] = {
        {"inside: unchanged", QRect(100, 100, 600, 400), QRect(100, 100, 600, 400)},
        {"title bar above the top", QRect(20, -40, 600, 400), QRect(20, 20, 600, 400)},
        {"frame touching the top", QRect(20, 20, 600, 400), QRect(20, 20, 600, 400)},
        {"off to the left", QRect(-5000, 300, 600, 400), QRect(1, 300, 600, 400)},
        {"beyond the right and the bottom", QRect(1200, 900, 600, 400), QRect(679, 399, 600, 400)},
        {"larger than the screen: its top left corner on it", QRect(-10, -10, 2000, 1000), QRect(1, 20, 2000, 1000)},
        {"wider than the screen, corner on it: kept", QRect(300, 100, 2000, 300), QRect(300, 100, 2000, 300)},
        {"wider than the screen, too far right and low", QRect(1000, 700, 2000, 300), QRect(639, 499, 2000, 300)},
    };
    for (const Caso& c : casi) EXPECT_EQ(DentroLoSchermo(c.r, cornice, schermo), c.atteso) << c.come;
    // A screen of a second monitor to the left of the main one.
    EXPECT_EQ(DentroLoSchermo(QRect(-900, -50, 600, 400), cornice, QRect(-1024, 0, 1024, 768)),
              QRect(-900, 20, 600, 400));
}

TEST(PostoFinestra, ReadBackAsItWasAppliedAndMaximisedOverTheNormalPlace) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow f;
    f.resize(300, 200);
    const QRect posto(area.left() + 120, area.top() + 140, 320, 240);
    ApplicaPostoFinestra(f, {0, posto});
    f.show();
    PostoFinestra letto = LeggiPostoFinestra(f);
    EXPECT_EQ(letto.Stato, 0);
    EXPECT_EQ(letto.Rettangolo, posto);

    // A rectangle without a size keeps the window's size.
    ApplicaPostoFinestra(f, {0, QRect(posto.topLeft() + QPoint(10, 10), QSize())});
    EXPECT_EQ(f.geometry(), QRect(posto.topLeft() + QPoint(10, 10), QSize(320, 240)));

    // Maximised: the normal place is the one the window returns to.
    ApplicaPostoFinestra(f, {2, posto});
    EXPECT_TRUE(f.isMaximized());
    letto = LeggiPostoFinestra(f);
    EXPECT_EQ(letto.Stato, 2);
    EXPECT_EQ(letto.Rettangolo, posto);

    // A place far off every screen comes back whole on the main one.
    f.showNormal();
    ApplicaPostoFinestra(f, {0, QRect(-8000, 9000, 320, 240)});
    EXPECT_TRUE(area.contains(f.frameGeometry())) << f.frameGeometry().x() << " " << f.frameGeometry().y();
}

}  // namespace
}  // namespace suite
