#include "foundation/gui/PostoFinestra.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace suite {
namespace {

// The frame round the client area: as the desktop draws it once the window
// is on the screen, before that (no frame known yet) a title bar as the style
// draws one, so that the title bar is the part certain to stay reachable.
QMargins Cornice(const QWidget& finestra) {
    const QRect g = finestra.geometry(), f = finestra.frameGeometry();
    const QMargins nota(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    if (!nota.isNull() || finestra.windowFlags().testFlag(Qt::FramelessWindowHint)) return nota;
    return {0, finestra.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &finestra), 0, 0};
}

// The screen the rectangle was on; the window's own or the main one when the
// rectangle is on none of those attached now.
QRect AreaSchermo(const QWidget& finestra, const QRect& r) {
    const QScreen* schermo = QGuiApplication::screenAt(r.center());
    if (!schermo) schermo = finestra.screen();
    if (!schermo) schermo = QGuiApplication::primaryScreen();
    return schermo ? schermo->availableGeometry() : QRect();
}

}  // namespace

PostoFinestra LeggiPostoFinestra(const QWidget& finestra) {
    PostoFinestra p;
    p.Stato = finestra.isMinimized() ? 1 : finestra.isMaximized() ? 2 : 0;
    const QRect normale = finestra.normalGeometry();
    p.Rettangolo = normale.isValid() ? normale : finestra.geometry();
    return p;
}

void ApplicaPostoFinestra(QWidget& finestra, const PostoFinestra& posto) {
    if (posto.Stato == 1) return;
    QRect r = posto.Rettangolo;
    const bool senzaMisure = r.width() <= 0 || r.height() <= 0;
    // Also under a maximised window: the place it returns to, when known.
    if (posto.Stato != 2 || !senzaMisure) {
        if (senzaMisure) r.setSize(finestra.size());
        if (const QRect schermo = AreaSchermo(finestra, r); !schermo.isEmpty())
            r = DentroLoSchermo(r, Cornice(finestra), schermo);
        finestra.setGeometry(r);
    }
    if (posto.Stato == 2) finestra.setWindowState(finestra.windowState() | Qt::WindowMaximized);
}

QRect DentroLoSchermo(QRect r, QMargins cornice, const QRect& schermo) {
    const QRect area = schermo.marginsRemoved(cornice);
    if (area.width() <= 0 || area.height() <= 0) return r;
    // Along each side: all of the window on the screen where it fits; where
    // it is larger, its start (the title bar's, the menus') no further than
    // the middle of the screen, so that at least half of it shows.
    const auto lungo = [](int inizio, int lunghezza, int primo, int spazio) {
        const int ultimo = lunghezza <= spazio ? primo + spazio - lunghezza : primo + (spazio - 1) / 2;
        return std::clamp(inizio, primo, ultimo);
    };
    r.moveTo(lungo(r.left(), r.width(), area.left(), area.width()), lungo(r.top(), r.height(), area.top(), area.height()));
    return r;
}

}  // namespace suite
