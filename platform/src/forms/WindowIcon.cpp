// The window icon from the embedded pixmaps, named as the desktop entry's.
//
// An embedded icon keeps its theme name, so that whatever asks the icon for its name (a
// platform that hands the desktop names rather than pixels) finds the desktop entry's.
#include "WindowsAtStart.h"

#include <QDirIterator>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

namespace {

const char* const kEmbedded = ":/window-icon";

class NamedIconEngine final : public QIconEngine {
public:
    NamedIconEngine(QIcon pixmaps, QString name)
        : pixmaps_(std::move(pixmaps)), name_(std::move(name)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        pixmaps_.paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmaps_.pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmaps_.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return pixmaps_.availableSizes(mode, state);
    }
    QString iconName() override { return name_; }
    QString key() const override { return QStringLiteral("NamedIconEngine"); }
    QIconEngine* clone() const override { return new NamedIconEngine(pixmaps_, name_); }

private:
    QIcon pixmaps_;
    QString name_;
};

} // namespace

QIcon WindowIcon(const QString& name) {
    QIcon pixmaps;
    QDirIterator files(kEmbedded, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        // Read as what they are: a reader left to find out loads every image plugin to ask it.
        QImageReader png(files.next(), "png");
        png.setAutoDetectImageFormat(false);
        pixmaps.addPixmap(QPixmap::fromImage(png.read()));
    }
    if (pixmaps.isNull()) return QIcon::fromTheme(name);
    return QIcon(new NamedIconEngine(std::move(pixmaps), name));
}
