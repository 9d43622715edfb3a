#include "foundation/gui/Info.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "foundation/Initiera.h"
#include "tests/foundation/Supporto.h"

namespace suite {
namespace {

class TfrmInfoTest : public ::testing::Test {
protected:
    void SetUp() override { test::AzzeraImpostazioni(); }
    void TearDown() override { test::AzzeraImpostazioni(); }
};

TEST_F(TfrmInfoTest, ShowsTheProgramAndTheNamesOfEveryShow) {
    struct Caso { const char* utente; const char* societa; };
    const Caso casi[] = {
        {"Anna Rossi", "Studio <b>Rossi</b> & C."},
        {"", ""},
    };
    Impostazioni().TitoloApplicazione = "KOLV ed. 9.4 - 02/2019";
    TfrmInfo info;
    EXPECT_EQ(info.windowTitle(), " Informazioni sull'installazione");
    EXPECT_EQ(info.Label1->text(), "VUX9 - engineering software");
    EXPECT_EQ(info.Label2->text(), "Prodotto:");
    EXPECT_EQ(info.Label3->text(), "KOLV ed. 9.4 - 02/2019");
    EXPECT_EQ(info.Label4->text(), "Produttore:");
    EXPECT_FALSE(info.Label5->text().isEmpty());
    for (const Caso& c : casi) {
        Impostazioni().NomeUtente = c.utente;
        Impostazioni().NomeSocieta = c.societa;
        info.show();
        EXPECT_EQ(info.Label12->text(), QString::fromUtf8(c.utente));
        EXPECT_EQ(info.Label13->text(), QString::fromUtf8(c.societa));
        EXPECT_EQ(info.Label13->textFormat(), Qt::PlainText);
        EXPECT_EQ(info.Label8->text(), "Utente:");
        EXPECT_EQ(info.Label9->text(), "Società:");
        QTest::keyClick(&info, Qt::Key_Escape);
        EXPECT_FALSE(info.isVisible());
    }
    EXPECT_EQ(info.size(), QSize(286, 309));
}

// The box closes with its button as with Esc, also when opened modally, and
// the button and every label fit in the box.
TEST_F(TfrmInfoTest, CloseButtonAndEscEndTheModalBox) {
    Impostazioni().NomeUtente = "Anna Rossi";
    Impostazioni().NomeSocieta = "Studio Rossi";
    for (const bool pulsante : {true, false}) {
        TfrmInfo info;
        QTimer::singleShot(0, &info, [&info, pulsante] {
            QPushButton* chiudi = info.Pulsanti->button(QDialogButtonBox::Close);
            ASSERT_NE(chiudi, nullptr);
            EXPECT_TRUE(chiudi->isVisible());
            for (QWidget* w : info.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                EXPECT_TRUE(info.rect().contains(w->geometry())) << w->metaObject()->className();
            }
            if (pulsante) QTest::mouseClick(chiudi, Qt::LeftButton);
            else QTest::keyClick(&info, Qt::Key_Escape);
        });
        EXPECT_EQ(info.exec(), QDialog::Rejected);
        EXPECT_FALSE(info.isVisible());
    }
}

TEST_F(TfrmInfoTest, CaptionsComeFromTheTranslationTableOrShowTheirIds) {
    Impostazioni().TabellaTraduzione.assign(100, "");
    Impostazioni().TabellaTraduzione[71] = "Product";
    Impostazioni().TabellaTraduzione[73] = "User";
    {
        TfrmInfo info;
        EXPECT_EQ(info.Label2->text(), "Product:");
        EXPECT_EQ(info.Label8->text(), "User:");
    }
    Impostazioni().MostraIdTesti = true;
    TfrmInfo info;
    EXPECT_EQ(info.Label2->text(), "71\"Product\":");
    Impostazioni().TabellaTraduzione.clear();
    TfrmInfo italiano;
    EXPECT_EQ(italiano.Label8->text(), "0073\"Utente\":");
}

TEST_F(TfrmInfoTest, ListsTheCallersLinesAsCommaTextAndShowsTheRunCounter) {
    EXPECT_EQ(TfrmInfo::DividiTestoVirgole(QStringLiteral("Archivio_travi: \"/a b/ZURIVOV.ACC\"")),
              (QStringList{"Archivio_travi:", "/a b/ZURIVOV.ACC"}));
    EXPECT_EQ(TfrmInfo::DividiTestoVirgole(QStringLiteral("a,b  c ,\"say \"\"hi\"\"\"")),
              (QStringList{"a", "b", "c", "say \"hi\""}));
    EXPECT_TRUE(TfrmInfo::DividiTestoVirgole(QStringLiteral("  ")).isEmpty());

    TfrmInfo info;
    info.ContatoreEsecuzioni = 7;
    info.AggiungiRigaInfo(QStringLiteral("Numero_di_gruppi: 3"));
    info.AggiungiRigaInfo(QStringLiteral("File: \"/x y/z\""));
    ASSERT_GE(info.ListView1->columnCount(), 3);
    info.show();
    EXPECT_TRUE(info.ListView1->isVisible());
    ASSERT_EQ(info.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(info.ListView1->topLevelItem(0)->text(0), "");
    EXPECT_EQ(info.ListView1->topLevelItem(0)->text(1), "Numero_di_gruppi:");
    EXPECT_EQ(info.ListView1->topLevelItem(0)->text(2), "3");
    EXPECT_EQ(info.ListView1->topLevelItem(1)->text(2), "/x y/z");
    EXPECT_TRUE(info.Label14->isVisible());
    EXPECT_TRUE(info.Label14->text().endsWith(": 7"));
    info.close();
    info.SvuotaRigheInfo();
    info.ContatoreEsecuzioni = 0;
    info.show();
    EXPECT_EQ(info.ListView1->topLevelItemCount(), 0);
    EXPECT_FALSE(info.ListView1->isVisible());
    EXPECT_FALSE(info.Label14->isVisible());
    EXPECT_EQ(info.size(), QSize(286, 309));
}

}  // namespace
}  // namespace suite
