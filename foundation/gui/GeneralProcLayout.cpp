#include "foundation/gui/GeneralProcLayout.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cmath>

#include "foundation/Numeri.h"

namespace suite {
namespace {

int Round(double x) { return static_cast<int>(Arrotonda(x)); }

/// Moves the window back inside the available area of its screen, frame
/// included; the top left corner wins when the window is larger than the area.
void Rientra(QWidget& finestra, QScreen* schermo) {
    if (!schermo) schermo = finestra.screen();
    if (!schermo) return;
    const QRect area = schermo->availableGeometry();
    const QRect f = finestra.frameGeometry();
    QPoint d;
    if (f.right() > area.right()) d.rx() = area.right() - f.right();
    if (f.bottom() > area.bottom()) d.ry() = area.bottom() - f.bottom();
    if (f.left() + d.x() < area.left()) d.rx() = area.left() - f.left();
    if (f.top() + d.y() < area.top()) d.ry() = area.top() - f.top();
    if (!d.isNull()) finestra.move(finestra.pos() + d);
}

/// Keeps a window whole on a screen when it is shown or resized (its own show
/// handler may size it); a move by the user is left alone.
class TieniSulloSchermo : public QObject {
public:
    explicit TieniSulloSchermo(QWidget& finestra) : QObject(&finestra) {
        setObjectName(QStringLiteral("TieniSulloSchermo"));
        finestra.installEventFilter(this);
    }
    QPointer<QScreen> Schermo;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        auto* finestra = qobject_cast<QWidget*>(oggetto);
        if (!finestra || !finestra->isWindow()) return false;
        if (evento->type() == QEvent::Show) {
            Rientra(*finestra, Schermo);
            // The frame of the window manager is known only once the window is up.
            QTimer::singleShot(0, finestra, [f = QPointer<QWidget>(finestra), s = Schermo] {
                if (f && f->isVisible()) Rientra(*f, s);
            });
        } else if (evento->type() == QEvent::Resize && finestra->isVisible()) {
            Rientra(*finestra, Schermo);
        }
        return false;
    }
};

}  // namespace

void ApriPresso(QWidget& finestra, const QPoint& globale) {
    auto* guardia = dynamic_cast<TieniSulloSchermo*>(
        finestra.findChild<QObject*>(QStringLiteral("TieniSulloSchermo"), Qt::FindDirectChildrenOnly));
    if (!guardia) guardia = new TieniSulloSchermo(finestra);
    guardia->Schermo = QGuiApplication::screenAt(globale);
    finestra.move(globale);
    Rientra(finestra, guardia->Schermo);
}

int ButtonRowWidth(int n, QWidget* pulsante1, QWidget* pulsante2, QWidget* pulsante3, QWidget* pulsante4,
                   QWidget* immagine) {
    const std::array<QWidget*, 4> pulsanti{pulsante1, pulsante2, pulsante3, pulsante4};
    if (n < 1 || !pulsante1) return 0;
    n = std::min(n, 4);
    const int spazio = Round(pulsante1->width() / 8.0);
    int riga = (n - 1) * spazio;
    for (int i = 0; i < n; ++i)
        if (pulsanti[i]) riga += pulsanti[i]->width();
    return riga + 2 * (spazio + (immagine ? 10 + immagine->width() : 0));
}

void DisponiPulsanti(QWidget& form, int n, QWidget* pulsante1, QWidget* pulsante2,
                     QWidget* pulsante3, QWidget* pulsante4, QWidget* immagine) {
    const std::array<QWidget*, 4> pulsanti{pulsante1, pulsante2, pulsante3, pulsante4};
    if (n < 1 || !pulsante1) return;
    n = std::min(n, 4);
    const int spazio = Round(pulsante1->width() / 8.0);
    int riga = (n - 1) * spazio;
    for (int i = 0; i < n; ++i)
        if (pulsanti[i]) riga += pulsanti[i]->width();
    // A form narrower than the row (and the picture at its left) would put
    // the buttons over the picture or past its edge, where the user cannot
    // reach them: the form widens to hold the centred row clear of both.
    const int necessaria = ButtonRowWidth(n, pulsante1, pulsante2, pulsante3, pulsante4, immagine);
    if (form.width() < necessaria) {
        if (form.maximumWidth() < necessaria) form.setMaximumWidth(necessaria);
        form.setMinimumWidth(necessaria);
        form.resize(necessaria, form.height());
    }
    const int cima = form.height() - Round(1.1 * pulsante1->height());
    int sinistra = Round((form.width() - riga) / 2.0);
    for (int i = 0; i < n; ++i) {
        if (!pulsanti[i]) continue;
        pulsanti[i]->move(sinistra, cima);
        sinistra += pulsanti[i]->width() + spazio;
    }
    if (immagine)
        immagine->move(10, cima + Round((pulsante1->height() - immagine->height()) / 2.0));
}

void DisponiInRiga(int& x, int& y, int larghezza, QWidget& controllo) {
    if (controllo.isHidden()) return;
    if (x + controllo.width() + 1 < larghezza)
        controllo.move(x + 1, y - controllo.height());
    else
        controllo.move(1, y + 1);
    x = controllo.x() + controllo.width();
    y = controllo.y() + controllo.height();
}

QString RiempiPuntini(const QString& testo, int larghezza, const QFontMetrics& metrica) {
    QString risultato = testo + QLatin1Char(' ');
    while (metrica.horizontalAdvance(risultato + QLatin1Char('.')) < larghezza)
        risultato += QLatin1Char('.');
    return risultato;
}

int AltezzaTesto(const QString& testo, const QFont& font, int larghezza) {
    QTextDocument documento;
    documento.setDefaultFont(font);
    documento.setDocumentMargin(0);
    documento.setPlainText(testo);
    documento.setTextWidth(larghezza);
    return static_cast<int>(std::ceil(documento.size().height()));
}

}  // namespace suite
