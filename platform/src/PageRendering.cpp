// The page is drawn with QWidget::render onto the PDF painter, scaled by the printer's
// resolution over the window's, so that the widgets' text stays text. The figure's bitmap is
// replayed as the vector operations that drew it (the image control does so when it sees a
// PDF engine), rather than held at a device-pixel ratio high enough for paper: replaying keeps
// the window's exact look at any printer resolution and costs no large image in memory or in
// the job.
#include "PageRendering.h"

#include "Forms.h"
#include "RestingView.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

namespace {

// Device pixels per inch of the page; its drawing is vectors, so this sets only their precision.
constexpr int kPrinterResolution = 1200;
constexpr double kWindowResolution = 96.0;

} // namespace

QByteArray RenderPage(QWidget& window, const Paper& paper, const QString& title) {
    const char* const failed = "The page could not be prepared for printing.";
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly)) throw Exception(failed);
    {
        // A PDF writer rather than QPrinter: QWidget::render turns everything it draws for a
        // printer device into one bitmap first, which would lose the text.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPrinterResolution);
        writer.setTitle(title);
        writer.setCreator(title);
        writer.setPageSize(QPageSize(QSizeF(paper.width, paper.length), QPageSize::Millimeter,
                                     QString(), QPageSize::FuzzyMatch));
        writer.setPageMargins(QMarginsF(paper.left, paper.top, paper.right, paper.bottom),
                              QPageLayout::Millimeter);
        QPainter painter;
        if (!painter.begin(&writer)) throw Exception(failed);
        // Widgets are laid out in Qt's device-independent pixels, 96 to the inch whatever the
        // screen's own density, so the page shows the window at its designed size.
        const double scale = double(writer.resolution()) / kWindowResolution;
        painter.scale(scale, scale);
        {
            const RestingView resting(window);
            window.render(&painter, QPoint(), QRegion(),
                          QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        if (!painter.end()) throw Exception(failed);
    }
    if (pdf.isEmpty() || !pdf.trimmed().endsWith("%%EOF")) throw Exception(failed);
    return pdf;
}
