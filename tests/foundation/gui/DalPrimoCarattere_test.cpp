// Fields that show a number from its first character after every fill.
#include "foundation/gui/DalPrimoCarattere.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/GeneralProc.h"
#include "foundation/Numeri.h"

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
    // Taken to be edited, the field shows its whole number again.
    campo.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&campo));
    campo.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&campo] { return campo.hasFocus(); }));
    campo.end(false);
    QTest::keyClick(&campo, Qt::Key_7);
    EXPECT_EQ(campo.text(), QStringLiteral("3.8914535706208E-57"));
    EXPECT_EQ(campo.cursorPosition(), campo.text().size());
    EXPECT_EQ(TestoCampo(campo), campo.text());  // what the user typed is what is read
    // A fill after typing is read from its start again.
    campo.setText(QStringLiteral("8.356E-5 and more digits"));
    EXPECT_TRUE(DallInizio(campo));
}

// The digits of the mantissa of a shown number ("1.943E-05": 4).
int CifreMantissa(const QString& testo) {
    int n = 0;
    bool iniziate = false;
    for (QChar c : testo) {
        if (c == QLatin1Char('E') || c == QLatin1Char('e')) break;
        if (!c.isDigit()) continue;
        if (c != QLatin1Char('0')) iniziate = true;
        if (iniziate) ++n;
    }
    return n;
}

TEST(CampoDalPrimoCarattere, ANumberTooLongShowsFewerDigitsWithItsExponentAndKeepsItsValue) {
    ImpostaSeparatoreDecimale(',');
    QLineEdit campo;
    CampoDalPrimoCarattere(campo);
    campo.resize(campo.fontMetrics().horizontalAdvance(QStringLiteral("1,943E-05")) + 16, campo.sizeHint().height());
    campo.show();
    // Second moments of steel profiles in m4, a length in cm of a long deck,
    // a small strain: each too long for the field in its 15-digit form.
    for (double valore : {3.8914535706208e-5, -8.356e-5, 123456789012.345, 7.5e-300, 1.943115494608848e-05}) {
        const QString intero = QString::fromStdString(FormatoGenerale(valore, 15));
        SCOPED_TRACE(intero.toStdString());
        campo.setText(intero);
        const QString mostrato = campo.text();
        // It fits, reads as the value to the digits it shows, and keeps its exponent.
        EXPECT_LE(campo.fontMetrics().horizontalAdvance(mostrato), campo.width());
        const auto letto = ConvertiRealeSistema(NormalizzaNumero(mostrato.toStdString()));
        ASSERT_TRUE(letto) << mostrato.toStdString();
        const int cifre = CifreMantissa(mostrato);
        ASSERT_GE(cifre, 1);
        EXPECT_LE(std::abs(*letto - valore), 0.5 * std::pow(10.0, 1 - cifre) * std::abs(valore) * (1 + 1e-12))
            << mostrato.toStdString();
        EXPECT_TRUE(DallInizio(campo));
        // Whoever reads the field gets the whole value.
        EXPECT_EQ(TestoCampo(campo), intero);
    }
    // Widened, the field shows the whole text again.
    campo.resize(campo.fontMetrics().horizontalAdvance(QStringLiteral("-0,000000000000000000000E-000")) + 16,
                 campo.height());
    EXPECT_EQ(campo.text(), QString::fromStdString(FormatoGenerale(1.943115494608848e-05, 15)));
    // A text that is not a number is shown whole, from its first character.
    campo.resize(40, campo.height());
    campo.setText(QStringLiteral("profilo saldato composto"));
    EXPECT_EQ(campo.text(), QStringLiteral("profilo saldato composto"));
    EXPECT_TRUE(DallInizio(campo));
    ImpostaSeparatoreDecimale('.');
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
