// Qt's printing, SVG and network libraries, loaded only when first used.
//
// Linking Qt's print support, SVG and network libraries makes every program
// load them and theirs (Kerberos, proxy lookup, resolver...) before main, for
// services that most runs never use. The programs therefore do not link them:
// what needs them lives in a small module beside the executables
// (platform::FileServiziQt()), which fills this interface. ServiziQt() loads
// it at the first call, from the folder of the running executable only.
//
// Without the module ServiziQt() is null and the action that needed it fails
// cleanly: the printer and the SVG picture are reported as not available, a
// window handle does not listen, a message is not delivered, the update check
// stays silent.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class QImage;
class QPagedPaintDevice;
class QPaintDevice;
class QPrinter;
class QSize;
class QWidget;

namespace platform {

/// What a TCP connection tells its owner; each may be empty. A failed name
/// lookup tells nothing.
struct EventiTcp {
    std::function<void()> connessa;
    std::function<void()> datiPronti;
    std::function<void()> chiusa;         ///< the server closed, or closed after its reply
    std::function<void()> errore;         ///< any other failure of the connection
};

/// A client connection to a TCP server given by name.
class ConnessioneTcp {
public:
    virtual ~ConnessioneTcp() = default;
    /// Looks `server` up and connects to its first IPv4 address (the first
    /// address when it has none).
    virtual void Connetti(const QString& server, quint16 porta) = 0;
    virtual QByteArray LeggiTutto() = 0;
    virtual void Scrivi(const QByteArray& dati) = 0;
    /// Drops the connection at once.
    virtual void Interrompi() = 0;
};

/// A listening local socket (mode 0700 folder, accessible to this user only)
/// that takes one-line messages from processes of the same user: each
/// connection has a second to deliver, only a few are held at once, and a
/// server that stopped listening (descriptors ran out) listens again.
class ServerLocale {
public:
    virtual ~ServerLocale() = default;
    /// Starts listening on `percorso`; false when it cannot.
    virtual bool Ascolta(const QString& percorso) = 0;
    virtual void Chiudi() = 0;
};

class ServiziQt {
public:
    // Printing.
    /// A new printer at high resolution, deleted with EliminaStampante.
    virtual QPrinter* NuovaStampante() = 0;
    virtual void EliminaStampante(QPrinter* stampante) = 0;
    /// The printer as the paint device its pages are drawn on.
    virtual QPagedPaintDevice* Pagine(QPrinter& stampante) = 0;
    virtual void NomeDocumento(QPrinter& stampante, const QString& nome) = 0;
    /// Whether the printer can start a job: a PDF file, or a print queue the
    /// system knows (false on a machine without a printer).
    virtual bool StampantePronta(QPrinter& stampante) = 0;
    /// The desktop's print dialog on the printer; true when confirmed.
    virtual bool DialogoStampa(QPrinter& stampante, QWidget* padre) = 0;

    // SVG.
    /// An SVG picture of `pixel` size at `dpi`, of what `disegna` paints on it.
    virtual QByteArray DisegnoSvg(const QSize& pixel, int dpi,
                                  const std::function<void(QPaintDevice&)>& disegna) = 0;
    /// The SVG file drawn on a transparent square image of `lato` pixels; a null
    /// image when the file is not valid SVG. Safe on any thread.
    virtual QImage ImmagineSvg(const QString& file, int lato) = 0;

    // Network.
    /// A TCP connection whose read buffer never holds more than `bufferMassimo`.
    virtual std::unique_ptr<ConnessioneTcp> NuovaConnessioneTcp(qint64 bufferMassimo, EventiTcp eventi) = 0;
    /// A local server that hands each message line it receives to `riga`.
    virtual std::unique_ptr<ServerLocale> NuovoServerLocale(std::function<void(const QByteArray&)> riga) = 0;
    /// Removes the socket file of a server no longer running.
    virtual void RimuoviServerLocale(const QString& percorso) = 0;
    /// Sends `messaggio` to the local server at `percorso` and closes; true when
    /// it was written (never waits longer than `timeoutMs` per step).
    virtual bool InviaLocale(const QString& percorso, const QByteArray& messaggio, int timeoutMs) = 0;

protected:
    ~ServiziQt() = default;
};

/// The version of this interface; a module built for another is not used.
inline constexpr int VersioneServiziQt = 2;

/// The services, loading the module at the first call (any thread); null when
/// it cannot be loaded. The module is never unloaded.
ServiziQt* ServiziQtCaricati();
/// Why ServiziQtCaricati() is null, in one line for the user; empty when it is not.
QString ServiziQtMancanti();
/// Loads the module from `cartella`; null with the reason in `errore` when
/// it cannot.
ServiziQt* CaricaServiziQt(const QString& cartella, QString& errore);
/// Makes ServiziQtCaricati() return `servizi` (null: as when the module is
/// missing, with `motivo` as the reason). For tests.
void ImpostaServiziQt(ServiziQt* servizi, const QString& motivo = {});

/// Deletes a printer through the services that made it.
struct EliminaStampante {
    ServiziQt* servizi = nullptr;
    void operator()(QPrinter* stampante) const {
        if (servizi && stampante) servizi->EliminaStampante(stampante);
    }
};
using StampantePropria = std::unique_ptr<QPrinter, EliminaStampante>;
/// A new printer, or null (ServiziQtMancanti() tells why).
StampantePropria NuovaStampante();

}  // namespace platform

/// The module's entry: its services when it implements `versione` of the
/// interface, else null.
extern "C" Q_DECL_EXPORT platform::ServiziQt* suite_servizi_qt(int versione);
