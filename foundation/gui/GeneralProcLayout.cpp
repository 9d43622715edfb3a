#include "foundation/gui/GeneralProcLayout.h"

#include <QFontMetrics>
#include <QString>
#include <QTextDocument>
#include <QWidget>

#include <array>
#include <cmath>

#include "foundation/Numeri.h"

namespace suite {
namespace {

int Round(double x) { return static_cast<int>(Arrotonda(x)); }

}  // namespace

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
