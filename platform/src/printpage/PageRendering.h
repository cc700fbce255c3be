// The printed page: windows' client areas as the pages of a PDF document, drawn as the printed
// worksheet shows them, and the print's page kept for as long as nothing that draws it changes.
#pragma once

#include "PrintPaper.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class PageCanvas;
class QPdfWriter;
class TCanvas;
class QWidget;

// A PDF document in memory, on one paper; each page shows a window in its resting look (no
// selection, cursor or focus) at its designed size from the top-left of the printable area.
// Throws Exception rather than give a partial document.
class PdfPages {
public:
    PdfPages(const Paper& paper, const QString& title);
    ~PdfPages();
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    void Add(QWidget& window);
    // Starts a page for drawing on and returns its canvas: the page from its top-left, in
    // pixels of 96 to the inch. This canvas and the areas' are valid until the next page.
    TCanvas& AddDrawn();
    // A canvas over part of the drawn page: width by height pixels of its own, each scale page
    // pixels, with its top-left at (left, top) in page pixels.
    TCanvas& Area(double left, double top, int width, int height, double scale);
    // The writer the pages go to, as set up for the paper.
    QPdfWriter& Writer() { return *writer_; }
    // The complete document; no page can be added afterwards.
    QByteArray Finish();

private:
    void StartPage();

    QByteArray pdf_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    int pages_ = 0;
    // The canvases of the page being drawn; empty while the page shows a window.
    std::vector<std::unique_ptr<PageCanvas>> canvases_;
};

// Draws the window as a page shows it, onto a painter of a device of resolution dots per inch.
void DrawOnPage(QPainter& painter, QWidget& window, int resolution);

// A document of the one page the window shows now.
QByteArray RenderPage(QWidget& window, const Paper& paper, const QString& title);

// A check replaceable by the testing seam, so that a rendering that throws can be brought
// about: it runs before each page a print renders; what it throws, the rendering throws. An empty
// check runs nothing.
void SetPageRenderingCheck(std::function<void()> check);

// A printed page rendered once and given again for as long as nothing that draws it changes.
//
// The page's key is everything the PDF writer would be given: the window is painted onto a
// recording device that answers every question as the page does (its engine's type and
// features, its size and resolution), and every paint call and state change the page's engine
// would receive is written down in full (text and fonts, pens, brushes, transforms, clips,
// paths, images' pixels), with the paper and the title. The same record means the same calls
// to the writer and so the same page; any difference renders the page anew.
class ReusedPage {
public:
    struct Page {
        QByteArray pdf;
        bool reused;
    };
    // The page the window shows now on paper, as RenderPage gives it.
    Page Render(QWidget& window, const Paper& paper, const QString& title);

private:
    QByteArray key_;
    QByteArray pdf_;
};

// The record behind the page's key: equal for two windows exactly when their pages are.
QByteArray PageKey(QWidget& window, const Paper& paper, const QString& title);

// The one page the program keeps for its prints.
ReusedPage& KeptPrintPage();
