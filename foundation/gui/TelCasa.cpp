#include "foundation/gui/TelCasa.h"

#include <QCheckBox>
#include <QCursor>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QUrl>

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/gui/TestoQt.h"

#ifndef SUITE_UPDATE_HOST
#define SUITE_UPDATE_HOST "www.example.com"
#endif

namespace suite {
namespace {

constexpr int LarghezzaPiena = 314;
constexpr int AltezzaPiena = 444;

int Round(double x) { return static_cast<int>(Arrotonda(x)); }

QLabel* Etichetta(QWidget* padre, const QRect& posto) {
    auto* label = new QLabel(padre);
    label->setGeometry(posto);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPixmap Croce() {
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter pittore(&p);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(QPen(QColor(96, 96, 96), 2));
    pittore.drawLine(3, 3, 11, 11);
    pittore.drawLine(11, 3, 3, 11);
    return p;
}

QPixmap Freccia() {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter pittore(&p);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(QColor(0, 96, 192));
    pittore.drawRect(6, 1, 4, 7);
    pittore.drawPolygon(QPolygon({QPoint(2, 8), QPoint(14, 8), QPoint(8, 14)}));
    return p;
}

void ColoreLink(QLabel& link, const QColor& colore) {
    QPalette p = link.palette();
    p.setColor(QPalette::WindowText, colore);
    link.setPalette(p);
}

/// Two letters of the language code for the file name; "ITA" has none.
QString SuffissoLingua(const std::string& codice) {
    if (codice == "ITA") return {};
    QString suffisso;
    for (char c : codice.substr(0, 2))
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) suffisso += QLatin1Char(c);
    return suffisso;
}

}  // namespace

TfrmTelCasa::TfrmTelCasa(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      Ignorati(&ignoratiPropri_),
      ServerTelCasa(QStringLiteral(SUITE_UPDATE_HOST)),
      ApriIndirizzo([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setAutoFillBackground(true);
    QPalette bianco = palette();
    bianco.setColor(QPalette::Window, Qt::white);
    setPalette(bianco);
    resize(LarghezzaPiena, AltezzaPiena);

    // Controls sit at fixed places in the full window; while it unrolls the
    // window only shows part of them.
    Label1 = Etichetta(this, QRect(16, 14, 282, 40));
    QFont titolo = Label1->font();
    titolo.setBold(true);
    titolo.setUnderline(true);
    Label1->setFont(titolo);
    Label2 = Etichetta(this, QRect(16, 60, 282, 280));
    Image3 = new QLabel(this);
    Image3->setGeometry(16, 356, 16, 16);
    Image3->setPixmap(Freccia());
    Label3 = Etichetta(this, QRect(40, 352, 258, 36));
    QFont link = Label3->font();
    link.setUnderline(true);
    Label3->setFont(link);
    ColoreLink(*Label3, Qt::blue);
    Image3->hide();
    Label3->hide();
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setGeometry(16, 400, 18, 18);
    Label4 = Etichetta(this, QRect(40, 398, 240, 36));
    Image2 = new QLabel(this);
    Image2->setGeometry(LarghezzaPiena - 22, AltezzaPiena - 22, 14, 14);
    Image2->setPixmap(Croce());
    Image2->setCursor(Qt::CrossCursor);
    for (QWidget* link : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Image3)})
        link->setCursor(Qt::PointingHandCursor);
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Image3),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(Image2)})
        w->installEventFilter(this);
    CheckBox1->setFocus();

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &TfrmTelCasa::Timer1Timer);
    FormCreate();
}

TfrmTelCasa::~TfrmTelCasa() = default;

void TfrmTelCasa::FormCreate() {
    Image2->setToolTip(T("0002Chiudi [Esc, Alt+F4]"));
    Label3->setText(T("0003Scarica programma") + QLatin1Char('\n') + T("0004aggiornato. [Invio]"));
    Label4->setText(T("0005non mostrare più questo") + QLatin1Char('\n') +
                    T("0006messaggio [Spazio]"));
}

QString TfrmTelCasa::Indirizzo(const QString& percorso) const {
    QString server = ServerTelCasa;
    if (PortaTelCasa != 80) server += QLatin1Char(':') + QString::number(PortaTelCasa);
    return QStringLiteral("http://") + server + percorso;
}

void TfrmTelCasa::Avvia() {
    Lettura = std::make_unique<LetturaVersione>(Programma, *Ignorati,
                                                CodePageLingua(Impostazioni().CodiceLingua));
    Lettura->AvvisoNuovaVersione = [this] {
        Image3->show();
        Label3->show();
        if (AvvisoNuovaVersione) AvvisoNuovaVersione();
    };
    RichiestaAttiva = true;
    StatoTelCasa = 1;
    Timer1->setInterval(1000);
    Timer1->start();
}

bool TfrmTelCasa::MouseSuLink() const {
    for (const QWidget* link : {static_cast<const QWidget*>(Label3), static_cast<const QWidget*>(Image3)})
        if (link->isVisible() && link->rect().contains(link->mapFromGlobal(QCursor::pos()))) return true;
    return false;
}

void TfrmTelCasa::MostraAvviso() {
    if (attesaRipristino_ && FinestraPrincipale) FinestraPrincipale->removeEventFilter(this);
    attesaRipristino_ = false;
    Timer1->setInterval(1);
    Timer1->start();
}

void TfrmTelCasa::ImpostaDimensione() {
    resize(std::max(1, Round(LarghezzaTelCasa * ContatoreTelCasa / 10.0)),
           std::max(1, Round(AltezzaTelCasa * ContatoreTelCasa / 10.0)));
}

void TfrmTelCasa::Timer1Timer() {
    switch (StatoTelCasa) {
    case 1:
        Timer1->stop();
        if (platform::ServiziQt* servizi = platform::ServiziQtCaricati()) {
            platform::EventiTcp eventi;
            eventi.connessa = [this] { ClientSocket1Write(); };
            eventi.datiPronti = [this] { ClientSocket1Read(); };
            eventi.chiusa = [this] { ClientSocket1Disconnect(); };
            eventi.errore = [this] { ClientSocket1Error(); };
            // The socket's own buffer never holds more than a reply may be.
            ClientSocket1 = servizi->NuovaConnessioneTcp(static_cast<qint64>(DimensioneMassimaRisposta),
                                                         std::move(eventi));
            ClientSocket1->Connetti(ServerTelCasa, PortaTelCasa);
        }
        break;
    case 2:
        Timer1->stop();
        setWindowModality(Qt::ApplicationModal);
        show();
        break;
    case 3:
        ++ContatoreTelCasa;
        ImpostaDimensione();
        if (ContatoreTelCasa >= 10) {
            StatoTelCasa = 4;
            Timer1->setInterval(15);
        }
        break;
    case 4:
        ColoreLink(*Label3, MouseSuLink() ? QColor(0, 255, 0) : QColor(Qt::blue));
        break;
    case 5:
        if (--ContatoreTelCasa <= 0) {
            StatoTelCasa = 4;
            Label3->setCursor(Qt::PointingHandCursor);
            Image3->setCursor(Qt::PointingHandCursor);
        }
        break;
    case 6:
        --ContatoreTelCasa;
        ImpostaDimensione();
        if (ContatoreTelCasa <= 0) {
            StatoTelCasa = 7;
            Timer1->stop();
            close();
        }
        break;
    default:
        break;
    }
}

void TfrmTelCasa::ClientSocket1Write() {
    if (!RichiestaAttiva) return;
    const QString percorso = QStringLiteral("/sito_nuovo/vers") +
                             SuffissoLingua(Impostazioni().CodiceLingua) + QStringLiteral(".txt");
    ClientSocket1->Scrivi("GET " + Indirizzo(percorso).toLatin1() + "\r\n");
}

void TfrmTelCasa::ClientSocket1Read() {
    if (!RichiestaAttiva) return;
    Leggi(ClientSocket1->LeggiTutto());
    if (StatoTelCasa > 1 || (Lettura && Lettura->Troncata())) {
        RichiestaAttiva = false;
        ClientSocket1->Interrompi();
    }
}

void TfrmTelCasa::ClientSocket1Disconnect() {
    if (!RichiestaAttiva) return;
    RichiestaAttiva = false;
    Leggi(ClientSocket1->LeggiTutto());
}

void TfrmTelCasa::ClientSocket1Error() {
    if (!RichiestaAttiva) return;
    RichiestaAttiva = false;
    ClientSocket1->Interrompi();
}

void TfrmTelCasa::Leggi(const QByteArray& ricevuti) {
    if (!Lettura || StatoTelCasa != 1) return;
    if (!Lettura->Aggiungi(std::string_view(ricevuti.constData(), static_cast<std::size_t>(ricevuti.size()))))
        return;
    StatoTelCasa = 2;
    if (!Lettura->DaMostrare()) return;
    if (FinestraPrincipale && FinestraPrincipale->isMinimized()) {
        attesaRipristino_ = true;
        FinestraPrincipale->installEventFilter(this);
    } else {
        MostraAvviso();
    }
}

void TfrmTelCasa::FormShow() {
    if (Lettura && Lettura->StatoLettura == 6)
        Label1->setText(T("0007E' ora disponibile ") +
                        QString::fromStdString(Programma.NomeProdottoTelCasa) + QLatin1Char(' ') +
                        QString::fromStdString(Lettura->NuovaVersione));
    else
        Label1->setText(T("0008Informazioni per gli utenti:"));
    Label2->setText(Lettura ? QString::fromStdString(Lettura->TestoTelCasa) : QString());
    LarghezzaTelCasa = LarghezzaPiena;
    AltezzaTelCasa = AltezzaPiena;
    if (PosizioneTelCasa) move(PosizioneTelCasa());
    ContatoreTelCasa = 0;
    ImpostaDimensione();
    StatoTelCasa = 3;
    Timer1->setInterval(60);
    Timer1->start();
}

void TfrmTelCasa::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfrmTelCasa::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (Label3->isVisible()) Image3Label3MouseDown();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TfrmTelCasa::Image3Label3MouseDown() {
    // Only once the window stands still: a click while it unrolls or rolls up
    // would leave it half open.
    if (StatoTelCasa != 4) return;
    StatoTelCasa = 5;
    ContatoreTelCasa = 200;
    ColoreLink(*Label3, Qt::red);
    Label3->setCursor(Qt::WaitCursor);
    Image3->setCursor(Qt::WaitCursor);
    if (ApriIndirizzo) ApriIndirizzo(QUrl(Indirizzo(QStringLiteral("/sito_nuovo/download.php"))));
}

void TfrmTelCasa::Label4MouseDown() {
    if (Label4->isEnabled()) CheckBox1->toggle();
}

void TfrmTelCasa::Image2MouseDown() { close(); }

void TfrmTelCasa::closeEvent(QCloseEvent* event) {
    if (StatoTelCasa == 7) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    if (StatoTelCasa != 4 && StatoTelCasa != 5) return;
    StatoTelCasa = 6;
    Timer1->setInterval(60);
    Timer1->start();
    ContatoreTelCasa = 10;
    Label4->setEnabled(false);
    CheckBox1->setEnabled(false);
    if (CheckBox1->isChecked() && Lettura) RegistraRinuncia();
}

void TfrmTelCasa::RegistraRinuncia() {
    if (Lettura->StatoLettura == 6) {
        Ignorati->VersioneIgnorata = Lettura->NumeroVersione;
        Ignorati->CodiceVersioneIgnorata = Lettura->CodiceVersione;
    } else {
        Ignorati->NotiziaIgnorata = Lettura->CodiceNotizia;
    }
}

void TfrmTelCasa::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter pittore(this);
    pittore.setPen(QColor(160, 160, 160));
    // The frame of the whole popup: while it unrolls only the part shown is drawn.
    pittore.drawRect(0, 0, LarghezzaTelCasa - 1, AltezzaTelCasa - 1);
}

bool TfrmTelCasa::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == Label3 || watched == Image3) Image3Label3MouseDown();
        else if (watched == Label4) Label4MouseDown();
        else if (watched == Image2) Image2MouseDown();
    } else if (watched == FinestraPrincipale && event->type() == QEvent::WindowStateChange &&
               attesaRipristino_ && !FinestraPrincipale->isMinimized()) {
        MostraAvviso();
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace suite
