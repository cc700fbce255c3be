// A printed page as the tests read it: rendered at the window's pixels, its words and images,
// and where the window and its labels lie on it.
#pragma once

#include "FigureGeometry.h"
#include "Graphics.h"
#include "PdfRendering.h"
#include "PrintFixture.h"
#include "PrintServer.h"
#include "PrintWatch.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

// A printed page, rendered at the window's 96 pixels per inch, and where the window lies on it.
struct Page {
    QImage image;
    QPoint origin; // the window's client top-left on the page
    QString text;
    std::vector<Word> words;
    int pages = 0;
    QString images; // pdfimages' listing, header included

    TColor At(int x, int y) const {
        const QRgb c = image.pixel(origin.x() + x, origin.y() + y);
        return TColorFromRGB(qRed(c), qGreen(c), qBlue(c));
    }
    // Pixels in a window rectangle that are not white.
    int InkIn(QRect r) const {
        int ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) ink += At(x, y) != clWhite;
        return ink;
    }
};

// Page number (from 1) of a PDF file, rendered and read.
inline Page ReadPage(const QString& pdf, int number = 1) {
    Page page;
    const QString n = QString::number(number);
    QTemporaryDir dir;
    Run("pdftoppm",
        {"-r", "96", "-png", "-singlefile", "-f", n, "-l", n, pdf, dir.path() + "/page"});
    page.image = QImage(dir.path() + "/page.png").convertToFormat(QImage::Format_RGB32);
    page.text = Run("pdftotext", {"-layout", "-f", n, "-l", n, pdf, "-"});
    page.images = Run("pdfimages", {"-list", "-f", n, "-l", n, pdf});
    const QString info = Run("pdfinfo", {pdf});
    const qsizetype at = info.indexOf("Pages:");
    page.pages = at < 0 ? 0 : info.mid(at + 6).trimmed().section('\n', 0, 0).toInt();
    // The memo's frame at (80, 16) is the top-left-most thing on the page.
    int left = page.image.width(), top = page.image.height();
    for (int y = 0; y < page.image.height(); ++y)
        for (int x = 0; x < page.image.width(); ++x)
            if (page.image.pixel(x, y) != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
    page.origin = QPoint(left - 80, top - 16);
    // Points to the window's pixels: 72 points and 96 pixels to the inch.
    for (Word w : WordsOnPage(pdf, number)) {
        const QRectF px(w.box.topLeft() * 96 / 72, w.box.bottomRight() * 96 / 72);
        page.words.push_back({w.text, px.translated(-page.origin)});
    }
    return page;
}

// Waits until the server has written the job, then reads the page; an empty page when no
// job came.
inline Page PrintedPage() {
    QElapsedTimer clock;
    clock.start();
    bool done = false;
    while (!done && clock.elapsed() < 15000) {
        done = QFile::exists(JobFile()) && UnfinishedJobs().empty();
        if (!done) QTest::qWait(50);
    }
    if (!done) {
        ADD_FAILURE() << "the print server finished no job within 15 s";
        return {};
    }
    return ReadPage(JobFile());
}

inline QRect LabelArea(TPoint anchor) {
    return QRect(kFigureOrigin.x + anchor.x, kFigureOrigin.y + anchor.y, 10, 12);
}

// What the page's text shows at each region's label, in region order; a blank where nothing.
inline std::string LabelsOnPage(const Page& page) {
    std::string labels;
    for (const TPoint anchor : kLabelAnchors) {
        const QPointF at(kFigureOrigin.x + anchor.x, kFigureOrigin.y + anchor.y);
        const auto word = std::find_if(page.words.begin(), page.words.end(), [&](const Word& w) {
            return w.text.size() == 1 && std::abs(w.box.left() - at.x()) < 3 &&
                   std::abs(w.box.top() - at.y()) < 4;
        });
        labels += word == page.words.end() ? ' ' : word->text.at(0).toLatin1();
    }
    return labels;
}
