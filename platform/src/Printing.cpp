// Printing a form: its client area rendered into a PDF page, handed to the default CUPS queue.
//
// Qt's own CUPS path reports success even when the server refuses a job, so the page is
// rendered to a temporary PDF here (at the queue's default paper) and submitted through libcups,
// whose refusals carry the server's own message.
//
// The page is drawn with QWidget::render onto the PDF painter, scaled by the printer's
// resolution over the window's, so that the widgets' text stays text. The figure's bitmap is
// replayed as the vector operations that drew it (the image control does so when it sees a
// PDF engine), rather than held at a device-pixel ratio high enough for paper: replaying keeps
// the window's exact look at any printer resolution and costs no large image in memory or in
// the job.
#include "Printing.h"

#include "Forms.h"
#include "QtConvert.h"

#include <QApplication>
#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <QWidget>
#include <cstdlib>
#include <cups/cups.h>
#include <memory>
#include <string>

namespace {

// Device pixels per inch of the page; its drawing is vectors, so this sets only their precision.
constexpr int kPrinterResolution = 1200;
constexpr double kWindowResolution = 96.0;
constexpr int kConnectTimeoutMs = 5000;

struct HttpCloser {
    void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpCloser>;

struct DestDeleter {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestDeleter>;

struct InfoDeleter {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

[[noreturn]] void ThrowCupsError() {
    const char* message = cupsLastErrorString();
    throw Exception(message && *message ? message : "The print system did not take the job.");
}

// Connecting first, with a time limit, tells a print server that cannot be reached apart from
// one that has no default printer, and keeps an unreachable one from stalling the window.
Connection ConnectToPrintServer() {
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                kConnectTimeoutMs, nullptr);
    if (!http)
        throw Exception(std::string("The print server cannot be reached: ") +
                        cupsLastErrorString());
    return Connection(http);
}

Dest DefaultDestination(http_t* http) {
    Dest dest(cupsGetNamedDest(http, nullptr, nullptr));
    if (dest) return dest;
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE ||
        cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) {
        // A PRINTER or LPDEST naming a missing queue is the user's choice: say what CUPS says.
        if (std::getenv("PRINTER") || std::getenv("LPDEST")) ThrowCupsError();
        throw Exception("There is no default printer currently selected");
    }
    ThrowCupsError();
}

// The destination's default paper and its printable area, in millimetres; A4 when unknown.
struct Paper {
    QPageSize size{QPageSize::A4};
    QMarginsF margins;
};

Paper DefaultPaper(http_t* http, cups_dest_t* dest) {
    Paper paper;
    std::unique_ptr<cups_dinfo_t, InfoDeleter> info(cupsCopyDestInfo(http, dest));
    if (!info) return paper;
    // The user's default option first, then the queue's default media; the library's own
    // fallback last, as it can answer US Letter for a queue set up for A4.
    cups_size_t media;
    const char* chosen = cupsGetOption("media", dest->num_options, dest->options);
    if (!chosen)
        if (ipp_attribute_t* queue = cupsFindDestDefault(http, dest, info.get(), "media"))
            chosen = ippGetString(queue, 0, nullptr);
    const bool found =
        (chosen && cupsGetDestMediaByName(http, dest, info.get(), chosen, 0, &media)) ||
        cupsGetDestMediaDefault(http, dest, info.get(), 0, &media);
    if (found && media.width > 0 && media.length > 0) {
        paper.size = QPageSize(QSizeF(media.width / 100.0, media.length / 100.0),
                               QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
        paper.margins = QMarginsF(media.left / 100.0, media.top / 100.0, media.right / 100.0,
                                  media.bottom / 100.0);
    }
    return paper;
}

void RenderPage(QWidget& window, const QString& path, const Paper& paper, const QString& title) {
    // A PDF writer rather than QPrinter: QWidget::render turns everything it draws for a
    // printer device into one bitmap first, which would lose the text.
    QPdfWriter writer(path);
    writer.setResolution(kPrinterResolution);
    writer.setTitle(title);
    writer.setCreator(title);
    writer.setPageSize(paper.size);
    writer.setPageMargins(paper.margins, QPageLayout::Millimeter);
    const char* const failed = "The page could not be prepared for printing.";
    QPainter painter;
    if (!painter.begin(&writer)) throw Exception(failed);
    // Widgets are laid out in Qt's device-independent pixels, 96 to the inch whatever the
    // screen's own density, so the page shows the window at its designed size.
    const double scale = double(writer.resolution()) / kWindowResolution;
    painter.scale(scale, scale);
    // The text cursor belongs on the screen, not on the worksheet.
    QWidget* focused = QApplication::focusWidget();
    if (focused) focused->clearFocus();
    window.render(&painter, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    if (focused) focused->setFocus();
    if (!painter.end()) throw Exception(failed);
}

} // namespace

void PrintWindow(QWidget& window, const std::string& title, const std::string& fileStem) {
    // Looked up only now: asking the print server can take seconds.
    const Connection http = ConnectToPrintServer();
    const Dest dest = DefaultDestination(http.get());
    const Paper paper = DefaultPaper(http.get(), dest.get());

    // Removed on every path.
    QTemporaryFile file(QDir::tempPath() + "/" + ToQString(fileStem) + "-XXXXXX.pdf");
    if (!file.open()) throw Exception("No temporary file for the print job could be created.");
    file.close();
    // Both the document and the job carry the program's title.
    RenderPage(window, file.fileName(), paper, ToQString(title));

    const QByteArray path = file.fileName().toLocal8Bit();
    if (cupsPrintFile2(http.get(), dest->name, path.constData(), title.c_str(), dest->num_options,
                       dest->options) == 0)
        ThrowCupsError();
}
