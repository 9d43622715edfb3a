/*
 * Checks that a deferred icon runs its maker only when a picture is needed, and that the proxy
 * style's icons match the base style's pixel for pixel. Solid colours tell the sizes apart, and a
 * counter shows when the maker ran.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <memory>

#include "platform/gui/IconeDifferite.h"

namespace platform {
namespace {

QPixmap Quadrato(int lato, Qt::GlobalColor colore) {
    QPixmap p(lato, lato);
    p.fill(colore);
    return p;
}

TEST(IconaDifferita, MadeOnceAtTheFirstPictureAndSharedByItsCopies) {
    int fatte = 0;
    const QIcon icona = IconaDifferita([&fatte] {
        ++fatte;
        QIcon i;
        i.addPixmap(Quadrato(16, Qt::red));
        i.addPixmap(Quadrato(32, Qt::blue));
        return i;
    });
    const QIcon copia = icona;  // NOLINT: the copy is the point
    // Asking isNull does not run the maker: the icon answers false while its content is still
    // unknown.
    EXPECT_FALSE(icona.isNull());
    EXPECT_EQ(fatte, 0);

    // Drawing through the copy makes the pictures for both icons, so the original's requests below
    // leave the count at 1.
    EXPECT_EQ(copia.pixmap(32, 32).toImage().pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(fatte, 1);
    EXPECT_EQ(icona.pixmap(16, 16).toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(icona.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
    // The largest picture is 32 wide, so a request for 64 is answered with 32, not scaled up.
    EXPECT_EQ(icona.actualSize(QSize(64, 64)), QSize(32, 32));
    EXPECT_EQ(fatte, 1);
}

TEST(IconaDifferita, AnEmptyResultIsANullIconOnceMade) {
    const QIcon icona = IconaDifferita([] { return QIcon(); });
    // This request must come first: until the maker has run, the icon does not report itself null.
    EXPECT_TRUE(icona.pixmap(16, 16).isNull());
    EXPECT_TRUE(icona.isNull());
}

// The proxy draws as the style it stands for: the extension arrows, made
// late, and any other standard icon.
TEST(StileIconeDifferite, StandardIconsLookAsTheBaseStyles) {
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(base, nullptr);
    StileIconeDifferite stile(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const QStyle::StandardPixmap icona :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_ArrowUp}) {
        const QImage atteso = base->standardIcon(icona).pixmap(16, 16).toImage();
        // Two null images compare equal, so without this check a missing icon could pass
        // unnoticed.
        ASSERT_FALSE(atteso.isNull()) << icona;
        EXPECT_EQ(stile.standardIcon(icona).pixmap(16, 16).toImage(), atteso) << icona;
    }
}

}  // namespace
}  // namespace platform
