// The page is drawn with QWidget::render onto the PDF painter, scaled by the printer's
// resolution over the window's, so that the widgets' text stays text. The figure's bitmap is
// replayed as the vector operations that drew it (the image control does so when it sees a
// PDF engine), rather than held at a device-pixel ratio high enough for paper: replaying keeps
// the window's exact look at any printer resolution and costs no large image in memory or in
// the job.
#include "PageRendering.h"

#include "EditingStateHidden.h"
#include "Exception.h"
#include "PageCanvas.h"
#include "Translation.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QWidget>

namespace {

// Device pixels per inch of the page; its drawing is vectors, so this sets only their precision.
constexpr int kPrinterResolution = 1200;
constexpr double kWindowResolution = 96.0;
// Page pixels, the window's, to the PDF painter's device pixels.
constexpr double kPageScale = kPrinterResolution / kWindowResolution;

const char* const kFailed =
    Translatable("Printing", "The page could not be prepared for printing.");

} // namespace

PdfPages::PdfPages(const Paper& paper, const QString& title) : buffer_(&pdf_) {
    if (!buffer_.open(QIODevice::WriteOnly)) throw Exception(Translate("Printing", kFailed));
    // A PDF writer rather than QPrinter: QWidget::render turns everything it draws for a
    // printer device into one bitmap first, which would lose the text.
    writer_ = std::make_unique<QPdfWriter>(&buffer_);
    writer_->setResolution(kPrinterResolution);
    writer_->setTitle(title);
    writer_->setCreator(title);
    writer_->setPageSize(QPageSize(QSizeF(paper.width, paper.length), QPageSize::Millimeter,
                                   QString(), QPageSize::FuzzyMatch));
    writer_->setPageMargins(QMarginsF(paper.left, paper.top, paper.right, paper.bottom),
                            QPageLayout::Millimeter);
}

PdfPages::~PdfPages() {
    canvases_.clear();
    if (painter_.isActive()) painter_.end();
}

void PdfPages::StartPage() {
    canvases_.clear();
    if (pages_ == 0) {
        if (!painter_.begin(writer_.get())) throw Exception(Translate("Printing", kFailed));
    } else if (!writer_->newPage()) {
        throw Exception(Translate("Printing", kFailed));
    }
    ++pages_;
}

void PdfPages::Add(QWidget& window) {
    StartPage();
    DrawOnPage(painter_, window, writer_->resolution());
}

void DrawOnPage(QPainter& painter, QWidget& window, int resolution) {
    // Widgets are laid out in Qt's device-independent pixels, 96 to the inch whatever the
    // screen's own density, so the page shows the window at its designed size.
    const double scale = double(resolution) / kWindowResolution;
    painter.save();
    painter.scale(scale, scale);
    {
        const EditingStateHidden hidden(window);
        window.render(&painter, QPoint(), QRegion(),
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    painter.restore();
}

TCanvas& PdfPages::AddDrawn() {
    StartPage();
    const QRect page = writer_->pageLayout().paintRectPixels(kPrinterResolution);
    canvases_.push_back(std::make_unique<PageCanvas>(painter_, QPointF(), kPageScale,
                                                     int(page.width() / kPageScale),
                                                     int(page.height() / kPageScale)));
    return *canvases_.back();
}

TCanvas& PdfPages::Area(double left, double top, int width, int height, double scale) {
    if (canvases_.empty()) throw Exception(Translate("Printing", kFailed));
    canvases_.push_back(std::make_unique<PageCanvas>(painter_, QPointF(left, top) * kPageScale,
                                                     scale * kPageScale, width, height));
    return *canvases_.back();
}

QByteArray PdfPages::Finish() {
    canvases_.clear();
    if (pages_ == 0 || !painter_.end()) throw Exception(Translate("Printing", kFailed));
    writer_.reset();
    buffer_.close();
    if (pdf_.isEmpty() || !pdf_.trimmed().endsWith("%%EOF"))
        throw Exception(Translate("Printing", kFailed));
    return pdf_;
}

QByteArray RenderPage(QWidget& window, const Paper& paper, const QString& title) {
    PdfPages pages(paper, title);
    pages.Add(window);
    return pages.Finish();
}
