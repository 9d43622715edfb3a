// The results window on the offscreen platform: the boxes shown by the
// enabled checks, the tool strip's panels, the combination lists and the
// drawings of the three boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QRadioButton>
#include <QSplitter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "../../../foundation/Supporto.h"
#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/output/gui/OutputNDORVAN.h"
#include "foundation/gui/GraphView.h"

namespace dorvan {
namespace {

class OutputNDORVANTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenzeDefault(programma.preferenze);
        auto& v = programma.verifica;
        v.NVerticiSez1 = 4;
        const double x[] = {0, 0, 30, 30}, y[] = {0, 60, 60, 0};
        for (int i = 1; i <= 4; ++i) {
            v.XVerticiSez1[static_cast<std::size_t>(i)] = x[i - 1];
            v.YVerticiSez1[static_cast<std::size_t>(i)] = y[i - 1];
        }
        finestra = std::make_unique<TfrmOutputNDORVAN>(programma, risultati);
        finestra->resize(1000, 700);
    }
    void TearDown() override {
        finestra.reset();
        suite::test::AzzeraImpostazioni();
    }
    // Pixels of a box's picture that are not its background.
    static int Disegnati(const suite::GraphView* b) {
        const QImage& im = b->image();
        if (im.isNull()) return 0;
        const QRgb fondo = im.pixel(0, 0);
        int n = 0;
        for (int y = 0; y < im.height(); y += 2)
            for (int x = 0; x < im.width(); x += 2)
                if (im.pixel(x, y) != fondo) ++n;
        return n;
    }

    ProgrammaDORVAN programma;
    RisultatiDORVAN risultati;
    std::unique_ptr<TfrmOutputNDORVAN> finestra;
};

TEST_F(OutputNDORVANTest, TheChecksDecideTheBoxesShown) {
    auto& v = programma.verifica;
    finestra->show();
    QApplication::processEvents();
    v.AbilitaSLU = true;
    v.AbilitaTensioniSLE = v.AbilitaFessurazione = false;
    finestra->DisponiPannelliOutput();
    EXPECT_TRUE(finestra->PaintBox1->isVisibleTo(finestra.get()));
    EXPECT_FALSE(finestra->Panel2->isVisibleTo(finestra.get()));
    v.AbilitaSLU = false;
    v.AbilitaTensioniSLE = true;
    finestra->DisponiPannelliOutput();
    EXPECT_FALSE(finestra->PaintBox1->isVisibleTo(finestra.get()));
    EXPECT_TRUE(finestra->Panel2->isVisibleTo(finestra.get()));
    v.AbilitaSLU = true;
    programma.preferenze.RapportoPannelloGrafici = 0.5;
    programma.preferenze.RapportoTestoGrafici = 0.4;
    finestra->DisponiPannelliOutput();
    QApplication::processEvents();
    EXPECT_NEAR(finestra->Panel2->width(), finestra->Splitter1->width() / 2, 4);
    EXPECT_NEAR(finestra->PaintBox3->height(), std::lround(0.4 * finestra->Splitter2->height()), 4);
}

TEST_F(OutputNDORVANTest, TheStripFollowsTheCombinations) {
    auto& v = programma.verifica;
    v.NCombSLU = 1;
    finestra->RiempiCombinazioni(1, {"<minimo coeff.>", "SLU: a"}, 1);
    EXPECT_TRUE(finestra->Panel6->isHidden());
    v.NCombSLU = 2;
    finestra->RiempiCombinazioni(1, {"<minimo coeff.>", "SLU: a", "SLU: b"}, 2);
    EXPECT_FALSE(finestra->Panel6->isHidden());
    EXPECT_EQ(finestra->ComboBox1->currentIndex(), 2);
    EXPECT_EQ(v.OpzioniVista.CombinazioneSLUScelta, 1);  // filling changes no choice
    finestra->ComboBox1->setCurrentIndex(0);
    EXPECT_EQ(v.OpzioniVista.CombinazioneSLUScelta, 0);
    v.NCombRare = 0;
    finestra->Panel1Resize();
    EXPECT_TRUE(finestra->Panel4->isHidden());
    v.ProceduraSLU = 2;
    finestra->Panel1Resize();
    EXPECT_FALSE(finestra->Panel17->isHidden());
    EXPECT_EQ(finestra->RadioButton1->text(), "entrambi");
    EXPECT_EQ(finestra->RadioButton3->text(), "solo M negativi");
    QTest::mouseClick(finestra->RadioButton2, Qt::LeftButton);
    EXPECT_EQ(v.OpzioniVista.SceltaRadioOutput, 1);
}

TEST_F(OutputNDORVANTest, TheThreeBoxesDraw) {
    auto& v = programma.verifica;
    v.AbilitaSLU = true;
    v.ProceduraSLU = 2;
    v.NCombSLU = 1;
    v.OpzioniVista.CombinazioneSLUScelta = 1;
    risultati.DoziZOV.CoeffSicurezza = {0, -2};
    v.TitoloVerifica = "Prova";
    finestra->show();
    finestra->DisponiPannelliOutput();
    finestra->Ridisegna();
    QApplication::processEvents();
    for (suite::GraphView* b : {finestra->PaintBox1, finestra->PaintBox2, finestra->PaintBox3}) {
        b->repaint();
        EXPECT_GT(Disegnati(b), 20) << b->objectName().toStdString();
    }
    // The section graph took the window of the extents and its reference size.
    EXPECT_GT(programma.stato.ScalaGrafica[4], 0);
    // A picture of the window for a look by eye.
    const auto file = std::filesystem::temp_directory_path() / "dorvan_risultati.png";
    EXPECT_TRUE(finestra->grab().save(QString::fromStdString(file.string())));
}

}  // namespace
}  // namespace dorvan
