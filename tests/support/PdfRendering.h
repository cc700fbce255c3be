// A PDF file's page as poppler renders it, and the images poppler finds on it.
#pragma once

#include "Graphics.h"

#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

inline QString PopplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Page number (from 1) of pdf at dpi pixels per inch; a null image when it cannot be rendered.
inline QImage RenderPdfPage(const QString& pdf, int dpi, int number = 1) {
    QTemporaryDir dir;
    const QString n = QString::number(number);
    PopplerOutput("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", "-f", n, "-l", n,
                               pdf, dir.path() + "/page"});
    return QImage(dir.path() + "/page.png").convertToFormat(QImage::Format_RGB32);
}

inline TColor ColorAt(const QImage& image, int x, int y) {
    if (!image.valid(x, y)) return clBlack;
    const QRgb c = image.pixel(x, y);
    return TColorFromRGB(qRed(c), qGreen(c), qBlue(c));
}

// How many images pdfimages lists on the page; negative when it gives no listing.
inline int ImagesOnPdfPage(const QString& pdf, int number = 1) {
    const QString n = QString::number(number);
    const QString listing = PopplerOutput("pdfimages", {"-list", "-f", n, "-l", n, pdf});
    return int(listing.count('\n')) - 2; // after the heading and its rule
}

// A word of a page's text and where it stands.
struct Word {
    QString text;
    QRectF box;
};

// The words of pdftotext's bounding-box listing of page number (from 1), in points from the
// page's top-left.
inline std::vector<Word> WordsOnPage(const QString& pdf, int number = 1) {
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    const QString n = QString::number(number);
    const QString listing = PopplerOutput("pdftotext", {"-bbox", "-f", n, "-l", n, pdf, "-"});
    for (auto it = word.globalMatch(listing); it.hasNext();) {
        const auto m = it.next();
        words.push_back(
            {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}
