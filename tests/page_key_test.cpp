// The page's key holds an image's pixels and nothing of the padding after each line, which
// Qt leaves undefined: the same window gives the same key whatever its images' padding holds,
// for every image format a window's painting hands the page (the style's, the figure's, masks).
#include "PlatformTesting.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A window that paints one image kept in memory of its own, padding and all.
class ImageWindow final : public QWidget {
public:
    ImageWindow(QImage::Format format, int width, uchar padding) {
        const QImage shape(width, kHeight, format);
        line_ = int(shape.bytesPerLine()) + 4; // room past the line for the padding to show
        bytes_.assign(size_t(line_) * kHeight, padding);
        const qsizetype used = (qsizetype(width) * shape.depth() + 7) / 8;
        for (int y = 0; y < kHeight; ++y)
            for (qsizetype x = 0; x < used; ++x) bytes_[size_t(y * line_ + x)] = uchar(x * 7 + y);
        image_ = QImage(bytes_.data(), width, kHeight, line_, format);
        if (image_.colorCount() == 0 && shape.colorCount() == 0 && image_.depth() <= 8)
            image_.setColorCount(1 << image_.depth());
        // The bits of the last pixels themselves are drawn: keep them, clear the padding.
        const int rest = int((qsizetype(width) * shape.depth()) % 8);
        if (rest) {
            const uchar pixels = format == QImage::Format_MonoLSB ? uchar((1u << rest) - 1)
                                                                  : uchar(~(0xffu >> rest));
            for (int y = 0; y < kHeight; ++y)
                bytes_[size_t(y * line_ + used - 1)] =
                    uchar((bytes_[size_t(y * line_ + used - 1)] & pixels) | (padding & ~pixels));
        }
        resize(64, 64);
    }

    // Changes one pixel the page shows.
    void ChangeAPixel() { bytes_[0] ^= 0x80; }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(QPointF(4, 4), image_); }

private:
    static constexpr int kHeight = 3;
    int line_ = 0;
    std::vector<uchar> bytes_;
    QImage image_;
};

struct Case {
    QImage::Format format;
    int width;
};

} // namespace

TEST(PageKey, TheSameWindowGivesTheSameKeyWhateverItsImagesPaddingHolds) {
    const std::vector<Case> cases{
        {QImage::Format_Mono, 8},       {QImage::Format_Mono, 16},
        {QImage::Format_Mono, 13},      {QImage::Format_MonoLSB, 8},
        {QImage::Format_MonoLSB, 13},   {QImage::Format_Indexed8, 5},
        {QImage::Format_Grayscale8, 5}, {QImage::Format_RGB16, 5},
        {QImage::Format_RGB888, 5},     {QImage::Format_RGB32, 5},
        {QImage::Format_ARGB32, 5},     {QImage::Format_ARGB32_Premultiplied, 5},
        {QImage::Format_Alpha8, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << int(c.format) << ", width " << c.width);
        ImageWindow zeros(c.format, c.width, 0x00), ones(c.format, c.width, 0xff);
        const QByteArray key = PlatformTesting::PageKeyOnA4(zeros);
        EXPECT_EQ(PlatformTesting::PageKeyOnA4(ones), key) << "the padding changed the key";
        zeros.ChangeAPixel();
        EXPECT_NE(PlatformTesting::PageKeyOnA4(zeros), key) << "a pixel's change kept the key";
    }
}
