// Icons made when first drawn. A window that is being opened asks for icons it
// may never show (the overflow arrow of a menu bar, the window's own icon on a
// platform that has no title bar); looking them up can load image plugins and
// icon themes, which is most of what such a lookup costs at start-up.
#pragma once

#include <QIcon>
#include <QProxyStyle>
#include <functional>

namespace platform {

/// An icon whose pictures `crea` makes the first time any of them is asked
/// for (its size list included); copies share what was made. Until then the
/// icon is not null.
QIcon IconaDifferita(std::function<QIcon()> crea);

/// The application's style, unchanged but for the tool-bar extension arrows:
/// every menu bar asks for one when it is made and shows it only when its
/// menus do not fit, so the style looks it up when it is first drawn.
class StileIconeDifferite : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icona, const QStyleOption* opzione = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace platform
