#include "foundation/gui/TraduzioniQt.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace suite {
namespace {

QString Pulsante(QDialogButtonBox::StandardButton tipo) {
    QDialogButtonBox pulsanti(tipo);
    return pulsanti.button(tipo)->text().remove(QLatin1Char('&'));
}

// Qt's standard texts follow the suite's language, and come back to English
// for a language Qt does not know.
TEST(TraduzioniQt, StandardButtonsSpeakTheLanguageOfTheSettings) {
    struct Caso {
        const char* codice;
        bool installata;
        const char* annulla;
        const char* chiudi;
    };
    const Caso casi[] = {
        {"ITA", true, "Annulla", "Chiudi"},
        {"ITA", true, "Annulla", "Chiudi"},  // again: nothing changes
        {"XYZ", false, "Cancel", "Close"},
        {"fra", true, "Annuler", "Fermer"},
        {"ita", true, "Annulla", "Chiudi"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        EXPECT_EQ(CaricaTraduzioniQt(c.codice), c.installata);
        EXPECT_EQ(Pulsante(QDialogButtonBox::Cancel), QString::fromUtf8(c.annulla));
        EXPECT_EQ(Pulsante(QDialogButtonBox::Close), QString::fromUtf8(c.chiudi));
    }
    CaricaTraduzioniQt("XYZ");
}

}  // namespace
}  // namespace suite
