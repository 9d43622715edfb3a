#include "foundation/gui/MessaggiQt.h"

#include <QApplication>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "foundation/Initiera.h"
#include "foundation/FormatoNumero.h"
#include "foundation/Numeri.h"

namespace suite {
namespace {

// Answers the next message box with `tasto` (a button, or Esc) once it is shown,
// and records what it showed.
struct Risposta {
    QMessageBox::StandardButton tasto = QMessageBox::NoButton;  // NoButton: press Esc
    QString testo, titolo;
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    QMessageBox::StandardButton predefinito = QMessageBox::NoButton;
    QList<QMessageBox::StandardButton> pulsanti;
    bool sopraTutte = false;  // the box stays over other programs' windows too (it must not)
    bool inFronte = false;    // the box is the program's active window, belonging to one of its windows
    bool bloccaTutte = false;  // and is modal for the whole program


    void Arma() {
        QTimer::singleShot(0, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible()) continue;
                testo = box->text();
                titolo = box->windowTitle();
                icona = box->icon();
                if (box->defaultButton()) predefinito = box->standardButton(box->defaultButton());
                for (QAbstractButton* b : box->buttons()) pulsanti << box->standardButton(b);
                sopraTutte = box->windowHandle() && (box->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
                bloccaTutte = box->windowModality() == Qt::ApplicationModal && QApplication::activeModalWidget() == box;
                inFronte = QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }, 2000);
                if (tasto == QMessageBox::NoButton)
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    box->button(tasto)->click();
                return;
            }
            Arma();
        });
    }
};

TEST(MessaggiQt, ButtonsIconTitleAndAnswer) {
    MessaggiQt m;
    Impostazioni().TitoloApplicazione.clear();
    QApplication::setApplicationDisplayName("KOLV");
    struct Caso {
        IconaMessaggio icona;
        int pulsanti, predefinito;
        QMessageBox::StandardButton tasto;
        int risposta;
        QMessageBox::Icon iconaQt;
    };
    const Caso casi[] = {
        {IconaMessaggio::Errore, PulsanteOK, PulsanteOK, QMessageBox::Ok, PulsanteOK,
         QMessageBox::Critical},
        {IconaMessaggio::Avviso, PulsanteOK | PulsanteAnnulla, PulsanteAnnulla, QMessageBox::Ok,
         PulsanteOK, QMessageBox::Warning},
        {IconaMessaggio::Avviso, PulsanteOK | PulsanteAnnulla, PulsanteAnnulla,
         QMessageBox::NoButton, PulsanteAnnulla, QMessageBox::Warning},
        {IconaMessaggio::Domanda, PulsanteSi | PulsanteNo, PulsanteSi, QMessageBox::No, PulsanteNo,
         QMessageBox::Question},
        {IconaMessaggio::Domanda, PulsanteSi | PulsanteNo, PulsanteSi, QMessageBox::NoButton,
         PulsanteNo, QMessageBox::Question},
        {IconaMessaggio::Informazione, PulsanteOK, PulsanteOK, QMessageBox::NoButton, PulsanteOK,
         QMessageBox::Information},
    };
    for (const Caso& c : casi) {
        Risposta r;
        r.tasto = c.tasto;
        r.Arma();
        EXPECT_EQ(m.Messaggio(c.icona, "Errore lettura \u00E8", c.pulsanti, c.predefinito), c.risposta);
        EXPECT_EQ(r.testo, QString::fromUtf8("Errore lettura \u00E8"));
        EXPECT_EQ(r.titolo, "KOLV");
        EXPECT_EQ(r.icona, c.iconaQt);
        EXPECT_EQ(r.pulsanti.size(), c.pulsanti == PulsanteOK ? 1 : 2);
    }
    Risposta r;
    r.tasto = QMessageBox::Ok;
    r.Arma();
    m.Messaggio(IconaMessaggio::Errore, "x", PulsanteOK | PulsanteAnnulla, PulsanteAnnulla, "Titolo");
    EXPECT_EQ(r.titolo, "Titolo");
    EXPECT_EQ(r.predefinito, QMessageBox::Cancel);

    Impostazioni().TitoloApplicazione = "DORVAN ed. 9.4";
    Risposta t;
    t.tasto = QMessageBox::Ok;
    t.Arma();
    m.Messaggio(IconaMessaggio::Avviso, "x", PulsanteOK, PulsanteOK);
    EXPECT_EQ(t.titolo, "DORVAN ed. 9.4");
    Impostazioni().TitoloApplicazione.clear();
}

// Whichever window is active, or none, the box stands over every window of
// the program, a report window that is not modal among them, and blocks them.
TEST(MessaggiQt, BoxStandsOverEveryWindowOfTheProgram) {
    MessaggiQt m;
    QMainWindow principale;
    principale.resize(600, 400);
    auto* relazione = new QMainWindow(&principale, Qt::Window);
    relazione->resize(500, 400);
    principale.show();
    relazione->show();
    struct Caso {
        const char* nome;
        QWidget* attiva;
    };
    const Caso casi[] = {{"from the main window", &principale}, {"from the report window", relazione},
                         {"with no window active", nullptr}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.attiva) {
            c.attiva->activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([&c] { return QApplication::activeWindow() == c.attiva; }));
        } else {
            QApplication::setActiveWindow(nullptr);
        }
        relazione->raise();
        for (const auto& [mostra, icona] : {std::pair{&MostraErrore, QMessageBox::Critical},
                                            std::pair{&MostraMessaggio, QMessageBox::NoIcon}}) {
            Risposta r;
            r.tasto = QMessageBox::Ok;
            r.Arma();
            ImpostaMessaggi(&m);
            mostra("Impossibile eseguire l'operazione");
            ImpostaMessaggi(nullptr);
            EXPECT_EQ(r.icona, icona);
            EXPECT_FALSE(r.sopraTutte);
            EXPECT_TRUE(r.inFronte);
            EXPECT_TRUE(r.bloccaTutte);
        }
        Risposta d;
        d.tasto = QMessageBox::No;
        d.Arma();
        EXPECT_EQ(m.Messaggio(IconaMessaggio::Domanda, "?", PulsanteSi | PulsanteNo, PulsanteSi), PulsanteNo);
        EXPECT_FALSE(d.sopraTutte);
        EXPECT_TRUE(d.inFronte);
        EXPECT_TRUE(d.bloccaTutte);
    }
}

TEST(MessaggiQt, BeepsWithoutAWindow) {
    MessaggiQt m;
    m.Bip();  // must neither block nor need a window
    SUCCEED();
}

TEST(SeparatoreDecimale, ComesFromTheRegionalSettings) {
    const char prima = SeparatoreDecimale();
    ImpostaSeparatoreDecimaleDi(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(SeparatoreDecimale(), ',');
    EXPECT_EQ(FormatoFisso(1.5, 15, 2), "1,50");
    EXPECT_EQ(SeparatoreMigliaia(), '.');
    EXPECT_EQ(FormatoNumero(1234.5, 10, 2), "1.234,50");
    ImpostaSeparatoreDecimaleDi(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(SeparatoreDecimale(), '.');
    ImpostaSeparatoreDecimaleDi(QLocale(QLocale::Arabic, QLocale::Egypt));  // not ASCII: the point
    EXPECT_EQ(SeparatoreDecimale(), '.');
    ImpostaSeparatoreDecimaleDiSistema();
    const QString sistema = QLocale::system().decimalPoint();
    if (sistema.size() == 1 && sistema[0].unicode() < 0x7F) {
        EXPECT_EQ(SeparatoreDecimale(), static_cast<char>(sistema[0].unicode()));
    }
    ImpostaSeparatoreDecimale(prima);
    ImpostaSeparatoreMigliaia(',');
}

}  // namespace
}  // namespace suite
