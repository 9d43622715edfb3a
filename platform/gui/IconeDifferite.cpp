#include "platform/gui/IconeDifferite.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <memory>

namespace platform {
namespace {

/// The icon behind an IconaDifferita, made once for all the copies.
struct IconaDaFare {
    std::function<QIcon()> crea;
    QIcon icona;

    const QIcon& Icona() {
        if (crea) {
            icona = crea();
            crea = nullptr;
        }
        return icona;
    }
};

class MotoreDifferito : public QIconEngine {
public:
    explicit MotoreDifferito(std::shared_ptr<IconaDaFare> icona) : icona_(std::move(icona)) {}

    void paint(QPainter* p, const QRect& r, QIcon::Mode modo, QIcon::State stato) override {
        icona_->Icona().paint(p, r, Qt::AlignCenter, modo, stato);
    }
    QPixmap pixmap(const QSize& lato, QIcon::Mode modo, QIcon::State stato) override {
        return icona_->Icona().pixmap(lato, modo, stato);
    }
    QPixmap scaledPixmap(const QSize& lato, QIcon::Mode modo, QIcon::State stato, qreal scala) override {
        return icona_->Icona().pixmap(lato, scala, modo, stato);
    }
    QSize actualSize(const QSize& lato, QIcon::Mode modo, QIcon::State stato) override {
        return icona_->Icona().actualSize(lato, modo, stato);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State stato) override {
        return icona_->Icona().availableSizes(modo, stato);
    }
    // Asked when the icon is set, long before it is drawn: until it is made
    // the icon counts as one.
    bool isNull() override { return !icona_->crea && icona_->icona.isNull(); }
    QString key() const override { return QStringLiteral("platform.differita"); }
    QIconEngine* clone() const override { return new MotoreDifferito(icona_); }

private:
    std::shared_ptr<IconaDaFare> icona_;
};

}  // namespace

QIcon IconaDifferita(std::function<QIcon()> crea) {
    return QIcon(new MotoreDifferito(std::make_shared<IconaDaFare>(IconaDaFare{std::move(crea), {}})));
}

QIcon StileIconeDifferite::standardIcon(StandardPixmap icona, const QStyleOption* opzione,
                                        const QWidget* widget) const {
    if (icona != SP_ToolBarHorizontalExtensionButton && icona != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icona, opzione, widget);
    // The arrow points the other way in a right-to-left layout; that is all
    // the option or the widget would tell.
    const Qt::LayoutDirection verso = opzione ? opzione->direction
                                      : widget ? widget->layoutDirection()
                                               : QGuiApplication::layoutDirection();
    return IconaDifferita([stile = QPointer<QStyle>(baseStyle()), icona, verso] {
        if (!stile) return QIcon();
        QStyleOption o;
        o.direction = verso;
        return stile->standardIcon(icona, &o, nullptr);
    });
}

}  // namespace platform
