// Fields that show a number from its first character after every fill.
#include "foundation/gui/DalPrimoCarattere.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace suite {
namespace {

// Whether the field's view starts at the text's first character.
bool DallInizio(QLineEdit& campo) {
    campo.grab();  // the field places its text as it paints
    return campo.cursorPosition() == 0 &&
           campo.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() < campo.fontMetrics().horizontalAdvance(QLatin1Char('0')) + 8;
}

TEST(CampoDalPrimoCarattere, EveryFillShowsTheFirstDigitAndTypingStaysWhereItIs) {
    QLineEdit campo;
    CampoDalPrimoCarattere(campo);
    campo.resize(campo.fontMetrics().horizontalAdvance(QStringLiteral("3.89")) + 12, campo.sizeHint().height());
    campo.show();
    for (const char* testo : {"3.8914535706208E-5", "0.000083560000000", "", "12"}) {
        campo.setText(QString::fromLatin1(testo));
        EXPECT_TRUE(DallInizio(campo)) << testo;
    }
    campo.setText(QStringLiteral("3.8914535706208E-5"));
    campo.setFocus();
    campo.end(false);
    QTest::keyClick(&campo, Qt::Key_7);
    EXPECT_EQ(campo.text(), QStringLiteral("3.8914535706208E-57"));
    EXPECT_EQ(campo.cursorPosition(), campo.text().size());
    // A fill after typing is read from its start again.
    campo.setText(QStringLiteral("8.356E-5 and more digits"));
    EXPECT_TRUE(DallInizio(campo));
}

TEST(MostraDalPrimoCarattere, KeepsAWholeSelectionSelected) {
    QLineEdit campo(QStringLiteral("1234567890.123456789"));
    campo.resize(40, campo.sizeHint().height());
    campo.show();
    campo.selectAll();
    MostraDalPrimoCarattere(campo);
    EXPECT_EQ(campo.selectedText(), campo.text());
    EXPECT_TRUE(DallInizio(campo));
    campo.setCursorPosition(5);
    MostraDalPrimoCarattere(campo);
    EXPECT_FALSE(campo.hasSelectedText());
    EXPECT_EQ(campo.cursorPosition(), 0);
}

}  // namespace
}  // namespace suite
