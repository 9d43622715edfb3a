// The calculation progress window on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <cmath>
#include <stdexcept>

#include "../../foundation/Supporto.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/gui/AttesaCalcolo.h"

namespace dorvan {
namespace {

TEST(AttesaCalcolo, BarFollowsThePercentageAndHidesAtZeroOrLess) {
    QWidget principale;
    principale.setGeometry(100, 100, 800, 600);
    TfrmAttesaCalcolo f(&principale);
    EXPECT_EQ(f.height(), 16);
    EXPECT_EQ(f.Panel1->size(), QSize(200, 8));
    EXPECT_EQ(f.Image1->size(), QSize(200, 8));
    // QRect::right() is x + width - 1, so the + 1 gives the first pixel after the panel and the 6
    // is the margin beside it.
    EXPECT_EQ(f.width(), f.Panel1->geometry().right() + 1 + 6);
    EXPECT_EQ(f.Panel1->x(), f.Label10->geometry().right() + 1 + 4);
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    // A child's isVisible() stays false while its window is hidden, so the window has to be shown
    // before Panel1 and Label10 can be looked at.
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(f.AggiornaAttesa(100));
    EXPECT_TRUE(f.Panel1->isVisible());
    EXPECT_TRUE(f.Label10->isVisible());
    EXPECT_EQ(f.Image1->x(), 0);
    EXPECT_TRUE(f.AggiornaAttesa(25));
    // Image1 is as wide as Panel1 and slides in from the left edge. At 25 the visible part is 0.25
    // * 200 = 50 px, so x is 50 - 200 = -150; at 100 it is 0.
    EXPECT_EQ(f.Image1->x(), static_cast<int>(std::lround(0.25 * f.Panel1->width())) - 200);
    // Zero and negative values hide the bar and its label but still return true: false is kept for
    // a run stopped by the user.
    for (double p : {0.0, -5.0}) {
        EXPECT_TRUE(f.AggiornaAttesa(p));
        EXPECT_FALSE(f.Panel1->isVisible()) << p;
        EXPECT_FALSE(f.Label10->isVisible()) << p;
    }
    f.hide();
}

TEST(AttesaCalcolo, EscStopsThisRunOnlyAndTheWindowCentresOnTheMainWindow) {
    QWidget principale;
    principale.setGeometry(100, 100, 800, 600);
    principale.show();
    TfrmAttesaCalcolo f(&principale);
    f.show();
    QApplication::processEvents();
    const QRect m = principale.frameGeometry();
    EXPECT_EQ(f.x(), m.left() + static_cast<int>(std::lround((m.width() - f.width()) / 2.0)));
    EXPECT_EQ(f.y(), m.top() + static_cast<int>(std::lround((m.height() - f.height()) / 2.0)));
    EXPECT_TRUE(f.AggiornaAttesa(10));
    // The key press is remembered by the window and reported by the updates after it; both return
    // false, until hiding and showing the window starts a new run.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.AggiornaAttesa(20));
    EXPECT_FALSE(f.AggiornaAttesa(30));
    f.hide();
    f.show();  // the next calculation
    QApplication::processEvents();
    EXPECT_TRUE(f.AggiornaAttesa(10));
    f.hide();
}

/// The driver's view of the windows: only the progress window is real.
class UscitaAttesa final : public UscitaDORVAN {
public:
    explicit UscitaAttesa(TfrmAttesaCalcolo& f) : f_(f) {}
    bool RisultatiVisibili() override { return false; }
    void MostraRisultati() override {}
    void ChiudiRisultati() override {}
    void DisponiPannelliOutput() override {}
    void RiempiCombinazioni(int, const std::vector<std::string>&, int) override {}
    void AbilitaMenu(bool, bool, bool, bool, bool) override {}
    void RidisegnaRisultati() override {}
    bool BozzaVisibile() override { return false; }
    void MostraBozza() override {}
    void ChiudiBozza() override {}
    bool AggiornaBozza(const std::string&) override { return true; }
    bool AttesaVisibile() override { return f_.isVisible(); }
    void MostraAttesa() override { f_.show(); }
    void ChiudiAttesa() override { f_.hide(); }
    bool AggiornaAttesa(double x) override { return f_.AggiornaAttesa(x); }

private:
    // Held by reference and not owned, so the window must be declared before the adapter and
    // outlive it.
    TfrmAttesaCalcolo& f_;
};

TEST(AttesaCalcolo, TheDriverShowsTheWindowAndHidesItAlsoWhenAnEngineThrows) {
    suite::test::MessaggiRegistrati messaggi;
    TfrmAttesaCalcolo f;
    UscitaAttesa u(f);
    ProgrammaDORVAN p;
    p.verifica.AbilitaSLU = true;
    p.verifica.ProceduraSLU = 1;
    RisultatiDORVAN r;
    MotoriDORVAN m;
    bool vistaDurante = false;
    bool fermato = false;
    // The engine is replaced by a lambda that runs inside AggiornaOutput, the one place where the
    // window can be seen open and Esc pressed in mid-calculation.
    m.CalcoloDominioSLU = [&](ProgrammaDORVAN&, RisultatiDORVAN&, UscitaDORVAN& uscita) {
        vistaDurante = f.isVisible();
        uscita.AggiornaAttesa(10);
        QTest::keyClick(&f, Qt::Key_Escape);
        fermato = !uscita.AggiornaAttesa(50);
        throw std::runtime_error("errore interno");
    };
    p.stato.RichiestaCalcolo = true;
    AggiornaOutput(p, r, m, u, true, false);
    EXPECT_TRUE(vistaDurante);
    EXPECT_TRUE(fermato);
    EXPECT_FALSE(f.isVisible());
    // The exception does not leave AggiornaOutput: it ends as one message to the user, with the
    // window already hidden.
    ASSERT_EQ(messaggi.testi.size(), 1u);

    // The next run is not stopped by the earlier Esc.
    bool continua = false;
    m.CalcoloDominioSLU = [&](ProgrammaDORVAN&, RisultatiDORVAN&, UscitaDORVAN& uscita) {
        continua = uscita.AggiornaAttesa(50);
    };
    // Set again so that the second run does not depend on what the failed one left in the flag.
    p.stato.RichiestaCalcolo = true;
    AggiornaOutput(p, r, m, u, true, false);
    EXPECT_TRUE(continua);
    EXPECT_FALSE(f.isVisible());
}

}  // namespace
}  // namespace dorvan
