// The module of the programs' printing, SVG and network services: the only
// code of the suite that links Qt's print support, SVG and network libraries.
// It links nothing of the suite itself, so its one copy of each service
// serves whichever program loads it.
#include "platform/gui/ServiziQt.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QBuffer>
#include <QHostInfo>
#include <QImage>
#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTcpSocket>
#include <QTimer>

namespace platform {
namespace {

class ConnessioneQt final : public ConnessioneTcp {
public:
    ConnessioneQt(qint64 bufferMassimo, EventiTcp eventi) : eventi_(std::move(eventi)) {
        socket_.setReadBufferSize(bufferMassimo);
        const auto avvisa = [](const std::function<void()>& f) {
            if (f) f();
        };
        QObject::connect(&socket_, &QTcpSocket::connected, &contesto_, [this, avvisa] { avvisa(eventi_.connessa); });
        QObject::connect(&socket_, &QTcpSocket::readyRead, &contesto_, [this, avvisa] { avvisa(eventi_.datiPronti); });
        QObject::connect(&socket_, &QTcpSocket::disconnected, &contesto_, [this, avvisa] { avvisa(eventi_.chiusa); });
        QObject::connect(&socket_, &QTcpSocket::errorOccurred, &contesto_,
                         [this, avvisa](QAbstractSocket::SocketError e) {
                             // A server that closes after its reply is the normal end.
                             avvisa(e == QAbstractSocket::RemoteHostClosedError ? eventi_.chiusa : eventi_.errore);
                         });
    }

    void Connetti(const QString& server, quint16 porta) override {
        QHostInfo::lookupHost(server, &contesto_, [this, porta](const QHostInfo& risposta) {
            if (risposta.error() != QHostInfo::NoError || risposta.addresses().isEmpty()) return;
            QHostAddress indirizzo = risposta.addresses().first();
            for (const QHostAddress& a : risposta.addresses())
                if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                    indirizzo = a;
                    break;
                }
            socket_.connectToHost(indirizzo, porta);
        });
    }
    QByteArray LeggiTutto() override { return socket_.isOpen() ? socket_.readAll() : QByteArray(); }
    void Scrivi(const QByteArray& dati) override { socket_.write(dati); }
    void Interrompi() override { socket_.abort(); }

private:
    EventiTcp eventi_;
    QTcpSocket socket_;
    // Destroyed first: the socket's last signals, as it closes, reach no owner
    // that is going away.
    QObject contesto_;
};

constexpr int MaxMessageBytes = 64;
// A sender writes its one line as soon as it is connected: a connection that
// has said nothing in this time never will, and must not hold a descriptor.
constexpr int ConnectionDeadlineMs = 1000;
// Connections held at once; a newer one pushes out the oldest, so a flood of
// silent connections can neither exhaust the descriptors nor keep a real
// message out.
constexpr int MaxHeldConnections = 32;
// How often the server checks that it still listens (it closes itself when an
// accept fails, for instance when the descriptors ran out).
constexpr int ListenCheckMs = 1000;

bool SameUser(QLocalSocket* socket) {
    ucred cred {};
    socklen_t len = sizeof cred;
    const auto fd = socket->socketDescriptor();
    return fd >= 0 && ::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 &&
           cred.uid == ::getuid();
}

class ServerQt final : public ServerLocale {
public:
    explicit ServerQt(std::function<void(const QByteArray&)> riga) : riga_(std::move(riga)) {
        server_.setSocketOptions(QLocalServer::UserAccessOption);
        QObject::connect(&server_, &QLocalServer::newConnection, &contesto_, [this] { Accetta(); });
        QObject::connect(&controllo_, &QTimer::timeout, &contesto_, [this] { ContinuaAscolto(); });
    }
    ~ServerQt() override { Chiudi(); }

    bool Ascolta(const QString& percorso) override {
        if (!server_.listen(percorso)) return false;
        percorso_ = percorso;
        controllo_.start(ListenCheckMs);
        return true;
    }
    void Chiudi() override {
        controllo_.stop();
        server_.close();
        percorso_.clear();
    }

private:
    /// Listens again on the same name when the server stopped listening.
    void ContinuaAscolto() {
        if (percorso_.isEmpty() || server_.isListening()) return;
        QLocalServer::removeServer(percorso_);
        server_.listen(percorso_);  // when it fails, the next check tries again
    }

    void Accetta() {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            if (!SameUser(socket)) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            held_.removeIf([](const QPointer<QLocalSocket>& p) { return p.isNull(); });
            while (held_.size() >= MaxHeldConnections) {
                QPointer<QLocalSocket> oldest = held_.takeFirst();
                if (oldest) {
                    oldest->abort();
                    oldest->deleteLater();
                }
            }
            held_.append(socket);
            auto buffer = std::make_shared<QByteArray>();
            auto take = [this, socket, buffer] {
                // A connection this side aborted (pushed out, too slow, too
                // long) is closed when its end is reported: nothing is left to
                // read, and a read would only write a warning to stderr, where
                // an unread pipe would block the program.
                if (socket->bytesAvailable() <= 0) return;
                buffer->append(socket->read(MaxMessageBytes - buffer->size()));
                int eol;
                while ((eol = buffer->indexOf('\n')) >= 0) {
                    const QByteArray line = buffer->left(eol).trimmed();
                    buffer->remove(0, eol + 1);
                    if (riga_) riga_(line);
                }
                if (buffer->size() >= MaxMessageBytes) socket->abort();
            };
            QObject::connect(socket, &QLocalSocket::readyRead, &contesto_, take);
            QObject::connect(socket, &QLocalSocket::disconnected, &contesto_, [socket, take] {
                take();
                socket->deleteLater();
            });
            QTimer::singleShot(ConnectionDeadlineMs, socket, [socket] {
                socket->abort();
                socket->deleteLater();
            });
            if (socket->bytesAvailable() > 0) take();
        }
        ContinuaAscolto();
    }

    std::function<void(const QByteArray&)> riga_;
    QLocalServer server_;
    QTimer controllo_;
    QString percorso_;
    QList<QPointer<QLocalSocket>> held_;  ///< open connections, oldest first
    // Destroyed first: the connections that close with the server call no handler.
    QObject contesto_;
};

class ServiziModulo final : public ServiziQt {
public:
    QPrinter* NuovaStampante() override { return new QPrinter(QPrinter::HighResolution); }
    void EliminaStampante(QPrinter* stampante) override { delete stampante; }
    QPagedPaintDevice* Pagine(QPrinter& stampante) override { return &stampante; }
    void NomeDocumento(QPrinter& stampante, const QString& nome) override { stampante.setDocName(nome); }
    bool StampantePronta(QPrinter& stampante) override {
        // Without a print queue Qt falls back to writing a PDF file, with no
        // file name to write: that printer never begins a page.
        if (stampante.outputFormat() == QPrinter::PdfFormat) return !stampante.outputFileName().isEmpty();
        return QPrinterInfo::availablePrinterNames().contains(stampante.printerName());
    }
    bool DialogoStampa(QPrinter& stampante, QWidget* padre) override {
        QPrintDialog dialogo(&stampante, padre);
        return dialogo.exec() == QDialog::Accepted;
    }

    QByteArray DisegnoSvg(const QSize& pixel, int dpi, const std::function<void(QPaintDevice&)>& disegna) override {
        QByteArray svg;
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        {
            QSvgGenerator generatore;
            generatore.setOutputDevice(&buffer);
            generatore.setSize(pixel);
            generatore.setViewBox(QRect(QPoint(0, 0), pixel));
            generatore.setResolution(dpi);
            disegna(generatore);
        }
        return svg;
    }

    QImage ImmagineSvg(const QString& file, int lato) override {
        QSvgRenderer svg(file);
        if (!svg.isValid()) return {};
        QImage immagine(lato, lato, QImage::Format_ARGB32);
        immagine.fill(Qt::transparent);
        QPainter p(&immagine);
        svg.render(&p);
        p.end();
        return immagine;
    }

    std::unique_ptr<ConnessioneTcp> NuovaConnessioneTcp(qint64 bufferMassimo, EventiTcp eventi) override {
        return std::make_unique<ConnessioneQt>(bufferMassimo, std::move(eventi));
    }
    std::unique_ptr<ServerLocale> NuovoServerLocale(std::function<void(const QByteArray&)> riga) override {
        return std::make_unique<ServerQt>(std::move(riga));
    }
    void RimuoviServerLocale(const QString& percorso) override { QLocalServer::removeServer(percorso); }
    bool InviaLocale(const QString& percorso, const QByteArray& messaggio, int timeoutMs) override {
        QLocalSocket socket;
        socket.connectToServer(percorso);
        if (!socket.waitForConnected(timeoutMs)) return false;
        socket.write(messaggio);
        const bool scritto = socket.waitForBytesWritten(timeoutMs);
        // A message is one line and needs no answer: close at once, as a posted
        // message does not wait for the receiver to handle it.
        socket.abort();
        return scritto;
    }
};

}  // namespace
}  // namespace platform

extern "C" Q_DECL_EXPORT platform::ServiziQt* suite_servizi_qt(int versione) {
    static platform::ServiziModulo servizi;
    return versione == platform::VersioneServiziQt ? &servizi : nullptr;
}
