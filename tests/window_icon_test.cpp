// The program's embedded window icon: the sizes the package installs, pixel for pixel, and the
// desktop entry's name, without any icon theme.
#include "PlatformTesting.h"

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <gtest/gtest.h>

TEST(WindowIcon, TheEmbeddedIconHasItsSizesAndTheDesktopEntrysNameWithoutATheme) {
    QIcon::setThemeSearchPaths({});
    QIcon::setFallbackSearchPaths({});
    const QIcon icon = PlatformTesting::WindowIcon("org.example.Named");
    EXPECT_EQ(icon.name(), "org.example.Named");
    const QList<QSize> sizes{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
    EXPECT_EQ(icon.availableSizes(), sizes);
    for (const QSize& size : sizes) {
        const QImage image = icon.pixmap(size).toImage();
        EXPECT_EQ(image.size(), size);
        const QImage installed(
            QStringLiteral(INSTALLED_ICONS "/%1x%1/" APP_ID ".png").arg(size.width()));
        // As a pixmap, the way any icon reaches the desktop.
        ASSERT_FALSE(installed.isNull());
        EXPECT_EQ(image, QPixmap::fromImage(installed).toImage())
            << "the " << size.width() << " pixel icon is not the one the package installs";
    }
}
