// The progress window offscreen: shown while the phases run, the memo's lines,
// hidden at the end.
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "../fem_helpers.h"
#include "wolb/fem/gui/FormVOMA.h"

namespace wolb {
namespace {

TEST(TfrmVOMA, ShowsThePhasesAndHidesAtTheEnd) {
    test::Analisi an;
    test::Maglia m = test::MagliaRettangolare(2, 2, 200, 200, false);
    test::Materiale(m.d, 1, 20, 3e6, 0.2);
    test::AppoggiBordo(m);
    test::CaricoUniforme(m.d, 1.0);
    ASSERT_TRUE(an.Scrivi(m.d));

    TfrmVOMA finestra;
    EXPECT_EQ(finestra.windowTitle(), "VOMA");
    EXPECT_TRUE(finestra.windowFlags() & Qt::Tool);
    EXPECT_TRUE(finestra.Memo1()->isReadOnly());
    finestra.Collega(an.memo);
    std::vector<bool> visibile;
    const auto ridisegna = an.memo.Ridisegna;
    an.memo.Ridisegna = [&] {
        visibile.push_back(finestra.isVisible());
        ridisegna();
    };
    CalcoloVOMA(an.r, an.ctx, an.ctx.CartellaProgetto, false, &finestra);
    ASSERT_TRUE(an.ok) << an.messaggio;
    EXPECT_EQ(visibile, std::vector<bool>(visibile.size(), true));
    EXPECT_EQ(visibile.size(), 10u);  // after each phase and after the last line
    EXPECT_FALSE(finestra.isVisible());
    const QStringList righe = finestra.Memo1()->toPlainText().split('\n');
    EXPECT_EQ(righe.first(), "Lettura e trasformazione dati - 00:00:00");
    EXPECT_EQ(righe.last(), "Fine calcolo Piastra di prova - 00:00:00");
}

}  // namespace
}  // namespace wolb
