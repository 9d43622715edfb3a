// The update notifier: asks the maker's web server for the version file of the
// user's language and, when it names a newer revision or news the user has not
// dismissed, unrolls a small borderless window with the message, a download
// link and a "don't show again" box.
//
// Nothing is ever reported: a failed lookup, a refused connection, a socket
// error or an unexpected reply leave the notifier silent. The reply is shown as
// plain text only; the download link always opens the fixed download page.
// The connection comes from the module of Qt's services (platform/gui/
// ServiziQt.h); without it the notifier stays silent too.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

#include "foundation/TelCasaVersione.h"
#include "platform/gui/ServiziQt.h"

class QCheckBox;
class QLabel;
class QTimer;
class QUrl;

namespace suite {

class TfrmTelCasa : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTelCasa(QWidget* parent = nullptr);
    ~TfrmTelCasa() override;

    // Inputs the starter sets before Avvia().
    ProgrammaTelCasa Programma;                    ///< product word and version
    std::function<QPoint()> PosizioneTelCasa;      ///< where the popup goes (top left)
    std::function<void()> AvvisoNuovaVersione;     ///< the file names a newer version
    /// The program's dismissal state, kept between runs (not owned; never null).
    AvvisiIgnorati* Ignorati;
    /// The maker's web server; a setting of the build unless the starter sets it.
    QString ServerTelCasa;
    quint16 PortaTelCasa = 80;
    /// While this window is minimized the popup waits until it is restored.
    QWidget* FinestraPrincipale = nullptr;
    /// Opens the download page; the desktop's browser unless replaced.
    std::function<void(const QUrl&)> ApriIndirizzo;

    /// Starts the notifier: state 1 and the timer.
    void Avvia();
    /// True while the mouse is over the download link.
    bool MouseSuLink() const;
    /// Shows the popup on the next tick.
    void MostraAvviso();

    /// 0 idle, 1 to look up the server, 2 reading finished, 3 unrolling, 4 shown,
    /// 5 waiting after a click on the link, 6 rolling up, 7 closed.
    int StatoTelCasa = 0;
    bool RichiestaAttiva = true;   ///< the exchange with the server is still running
    int ContatoreTelCasa = 0;      ///< step of the animations and of the wait after a click
    int LarghezzaTelCasa = 0;      ///< full size of the popup
    int AltezzaTelCasa = 0;
    /// The reading of the version file (StatoLettura, TestoTelCasa...); null before Avvia.
    std::unique_ptr<LetturaVersione> Lettura;

    QLabel* Label1;     ///< title
    QLabel* Label2;     ///< message
    QLabel* Label3;     ///< download link text
    QLabel* Label4;     ///< "don't show again" text
    QLabel* Image2;     ///< close picture
    QLabel* Image3;     ///< download link picture
    QCheckBox* CheckBox1;
    QTimer* Timer1;
    /// The connection to the server, made when the lookup starts.
    std::unique_ptr<platform::ConnessioneTcp> ClientSocket1;

public slots:
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    // What a variant of the notifier changes: where and how the popup unrolls
    // (FormShow places it and shows step 0, ImpostaDimensione shows step
    // ContatoreTelCasa of 10) and where a dismissal is kept.
    virtual void FormShow();
    virtual void ImpostaDimensione();
    /// Stores the notice or news shown as not to be shown again.
    virtual void RegistraRinuncia();

private:
    void FormCreate();
    void ClientSocket1Write();
    void ClientSocket1Read();
    void ClientSocket1Disconnect();
    void ClientSocket1Error();
    void Image3Label3MouseDown();
    void Label4MouseDown();
    void Image2MouseDown();
    void Leggi(const QByteArray& ricevuti);
    QString Indirizzo(const QString& percorso) const;

    AvvisiIgnorati ignoratiPropri_;
    bool attesaRipristino_ = false;  // waiting for the main window to be restored
};

}  // namespace suite
