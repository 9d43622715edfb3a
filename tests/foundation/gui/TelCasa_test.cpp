#include "foundation/gui/TelCasa.h"

#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include "foundation/Initiera.h"
#include "tests/foundation/Supporto.h"
#include "tests/support/ServiziQtAssenti.h"

namespace suite {
namespace {

/// A web server on 127.0.0.1 that records the request line and answers as told.
class ServerProva : public QObject {
public:
    enum class Modo { Risposta, ChiudeSubito, RispostaInfinita };

    ServerProva(Modo modo, QByteArray risposta = {}) : modo_(modo), risposta_(std::move(risposta)) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] { Accetta(); });
    }
    quint16 Porta() const { return server_.serverPort(); }
    QByteArray richiesta;

private:
    void Accetta() {
        QTcpSocket* s = server_.nextPendingConnection();
        if (modo_ == Modo::ChiudeSubito) {
            s->close();
            return;
        }
        QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] {
            richiesta += s->readAll();
            if (!richiesta.endsWith("\r\n")) return;
            if (modo_ == Modo::Risposta) {
                s->write(risposta_);
                s->disconnectFromHost();
            } else {
                // Lines that are never the version line, far more than a reply may be.
                const QByteArray riga = QByteArray(1000, 'x') + "\r\n";
                for (int i = 0; i < 300 && s->state() == QAbstractSocket::ConnectedState; ++i)
                    s->write(riga);
            }
        });
    }

    Modo modo_;
    QByteArray risposta_;
    QTcpServer server_;
};

class TfrmTelCasaTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::AzzeraImpostazioni();
        form.Programma = {"KOLV", 9, 4, 3};
        form.ServerTelCasa = "127.0.0.1";
        form.PosizioneTelCasa = [] { return QPoint(40, 30); };
        form.AvvisoNuovaVersione = [this] { ++avvisi; };
        form.ApriIndirizzo = [this](const QUrl& url) { aperti.push_back(url.toString()); };
    }
    void TearDown() override { test::AzzeraImpostazioni(); }

    /// Starts the notifier against the server and waits until the exchange ends.
    void Chiedi(quint16 porta) {
        form.PortaTelCasa = porta;
        form.Avvia();
        ASSERT_EQ(form.StatoTelCasa, 1);
        form.Timer1Timer();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form.RichiestaAttiva; }, 10000));
    }
    void AttendiAperto() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return form.StatoTelCasa >= 3; }, 10000));
        while (form.StatoTelCasa == 3) form.Timer1Timer();
    }

    TfrmTelCasa form;
    int avvisi = 0;
    std::vector<QString> aperti;
};

TEST_F(TfrmTelCasaTest, AsksForTheVersionFileOfTheLanguage) {
    struct Caso { const char* lingua; const char* file; };
    for (const Caso& c : {Caso{"ITA", "vers.txt"}, Caso{"ENG", "versEN.txt"}, Caso{"SRB", "versSR.txt"}}) {
        Impostazioni().CodiceLingua = c.lingua;
        TfrmTelCasa f;
        f.ServerTelCasa = "127.0.0.1";
        ServerProva server(ServerProva::Modo::Risposta, "");
        f.PortaTelCasa = server.Porta();
        f.Avvia();
        f.Timer1Timer();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.RichiestaAttiva; }, 10000)) << c.lingua;
        EXPECT_EQ(server.richiesta, "GET http://127.0.0.1:" + QByteArray::number(server.Porta()) +
                                        "/sito_nuovo/" + c.file + "\r\n");
        EXPECT_FALSE(f.isVisible());
    }
}

TEST_F(TfrmTelCasaTest, WithoutTheModuleTheNotifierStaysSilent) {
    test::ServiziQtAssenti assenti;
    test::MessaggiRegistrati messaggi;
    ServerProva server(ServerProva::Modo::Risposta, "KOLV 9.4.5. r5 Nuova\r\n");
    form.PortaTelCasa = server.Porta();
    form.Avvia();
    form.Timer1Timer();
    EXPECT_EQ(form.ClientSocket1, nullptr);
    QTest::qWait(100);
    EXPECT_TRUE(server.richiesta.isEmpty());
    EXPECT_EQ(form.StatoTelCasa, 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(avvisi, 0);
    EXPECT_TRUE(messaggi.testi.empty());
}

TEST_F(TfrmTelCasaTest, ANewRevisionUnrollsWithItsNoticeAndTheLink) {
    ServerProva server(ServerProva::Modo::Risposta,
                       "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n"
                       "KOLV 9.4.5. r5 Corregge il calcolo\\ndelle frecce.\r\nN1 Corso\r\n");
    Chiedi(server.Porta());
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.StatoTelCasa >= 3; }, 10000));
    EXPECT_EQ(form.Timer1->interval(), 60);
    AttendiAperto();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(form.StatoTelCasa, 4);
    EXPECT_EQ(form.Timer1->interval(), 15);
    EXPECT_EQ(form.size(), QSize(314, 444));
    EXPECT_EQ(form.pos(), QPoint(40, 30));
    EXPECT_EQ(form.Label1->text(), "E' ora disponibile KOLV 9.4.5.");
    EXPECT_EQ(form.Label2->text(), "Corregge il calcolo\ndelle frecce.");
    EXPECT_EQ(form.Label2->textFormat(), Qt::PlainText);
    EXPECT_TRUE(form.Label3->isVisible());
    EXPECT_EQ(avvisi, 1);

    // Enter opens the fixed download page and waits; the wait ends by itself.
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(form.StatoTelCasa, 5);
    EXPECT_EQ(aperti, (std::vector<QString>{"http://127.0.0.1:" + QString::number(server.Porta()) +
                                            "/sito_nuovo/download.php"}));
    QTest::keyClick(&form, Qt::Key_Return);  // not again while waiting
    EXPECT_EQ(aperti.size(), 1u);
    while (form.StatoTelCasa == 5) form.Timer1Timer();
    EXPECT_EQ(form.StatoTelCasa, 4);
    EXPECT_EQ(form.Label3->cursor().shape(), Qt::PointingHandCursor);

    // "Don't show again" then Esc: rolls up in ten steps and dismisses the notice.
    QTest::mouseClick(form.Label4, Qt::LeftButton);
    EXPECT_TRUE(form.CheckBox1->isChecked());
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.StatoTelCasa, 6);
    EXPECT_EQ(form.Timer1->interval(), 60);
    EXPECT_FALSE(form.CheckBox1->isEnabled());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Ignorati->VersioneIgnorata, 5);
    EXPECT_EQ(form.Ignorati->CodiceVersioneIgnorata, "r5");
    form.Timer1->stop();
    for (int i = 0; i < 9; ++i) form.Timer1Timer();
    EXPECT_TRUE(form.isVisible());
    form.Timer1Timer();
    EXPECT_EQ(form.StatoTelCasa, 7);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(TfrmTelCasaTest, NewsShowsWithoutTheLinkAndClosingWhileUnrollingIsRefused) {
    ServerProva server(ServerProva::Modo::Risposta,
                       "KOLV 9.4.3. r3 niente\r\nN8 Nuovo <b>corso</b> a Roma\r\n");
    Chiedi(server.Porta());
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.StatoTelCasa >= 3; }, 10000));
    form.Timer1->stop();
    EXPECT_EQ(form.StatoTelCasa, 3);
    QTest::keyClick(&form, Qt::Key_Escape);
    form.close();
    EXPECT_EQ(form.StatoTelCasa, 3);
    EXPECT_TRUE(form.isVisible());
    while (form.StatoTelCasa == 3) form.Timer1Timer();
    EXPECT_EQ(form.Label1->text(), "Informazioni per gli utenti:");
    EXPECT_EQ(form.Label2->text(), "Nuovo <b>corso</b> a Roma");
    EXPECT_FALSE(form.Label3->isVisible());
    QTest::keyClick(&form, Qt::Key_Return);  // no link: nothing opens
    EXPECT_TRUE(aperti.empty());
    EXPECT_EQ(avvisi, 0);

    form.CheckBox1->setChecked(true);
    QTest::mouseClick(form.Image2, Qt::LeftButton);
    EXPECT_EQ(form.StatoTelCasa, 6);
    EXPECT_EQ(form.Ignorati->NotiziaIgnorata, "N8");
    EXPECT_EQ(form.Ignorati->VersioneIgnorata, 0);
}

TEST_F(TfrmTelCasaTest, WaitsForTheMainWindowToBeRestored) {
    QMainWindow principale;
    principale.showMinimized();
    form.FinestraPrincipale = &principale;
    ServerProva server(ServerProva::Modo::Risposta, "KOLV 9.4.3. r3 x\r\nN8 Notizia\r\n");
    Chiedi(server.Porta());
    EXPECT_EQ(form.StatoTelCasa, 2);
    QTest::qWait(20);
    EXPECT_FALSE(form.isVisible());
    principale.showNormal();
    AttendiAperto();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Label2->text(), "Notizia");
}

TEST_F(TfrmTelCasaTest, StaysSilentOnEveryFailure) {
    struct Caso { const char* nome; ServerProva::Modo modo; QByteArray risposta; };
    QByteArray spazzatura;
    for (int i = 0; i < 5000; ++i) spazzatura += static_cast<char>((i * 7919) % 256);
    const Caso casi[] = {
        {"server closes at once", ServerProva::Modo::ChiudeSubito, {}},
        {"garbage", ServerProva::Modo::Risposta, spazzatura},
        {"no line for this program", ServerProva::Modo::Risposta, "DORVAN 9.9.9. a b\r\nN1 x\r\n"},
        {"ends before the news line", ServerProva::Modo::Risposta, "KOLV 9.4.3. a b\r\nN1 x"},
        {"dismissed news", ServerProva::Modo::Risposta, "KOLV 9.4.3. a b\r\nN7 x\r\n"},
        {"an endless reply is cut", ServerProva::Modo::RispostaInfinita, {}},
    };
    for (const Caso& c : casi) {
        test::MessaggiRegistrati registro;
        TfrmTelCasa f;
        f.ServerTelCasa = "127.0.0.1";
        f.Programma = {"KOLV", 9, 4, 3};
        f.Ignorati->NotiziaIgnorata = "N7";
        ServerProva server(c.modo, c.risposta);
        f.PortaTelCasa = server.Porta();
        f.Avvia();
        f.Timer1Timer();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.RichiestaAttiva; }, 10000)) << c.nome;
        QTest::qWait(20);
        EXPECT_FALSE(f.isVisible()) << c.nome;
        EXPECT_LE(f.StatoTelCasa, 2) << c.nome;
        EXPECT_TRUE(registro.eventi.empty()) << c.nome;
        EXPECT_LE(f.Lettura->RicevutoTelCasa.size(), DimensioneMassimaRisposta) << c.nome;
    }

    // Nobody listening: the connection is refused, silently.
    quint16 porta;
    {
        QTcpServer chiuso;
        chiuso.listen(QHostAddress::LocalHost, 0);
        porta = chiuso.serverPort();
    }
    test::MessaggiRegistrati registro;
    Chiedi(porta);
    EXPECT_EQ(form.StatoTelCasa, 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(registro.eventi.empty());
}

}  // namespace
}  // namespace suite
