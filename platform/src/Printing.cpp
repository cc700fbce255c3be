// Printing a form: its client area rendered into a PDF page in memory, streamed to the default
// CUPS queue.
//
// Qt's own CUPS path reports success even when the server refuses a job, so the page goes
// through libcups here, whose refusals carry the server's own message. libcups is opened only
// when the first print needs it: it pulls in many libraries that start-up does not need, and a
// machine without it can still run the program.
//
// The page is drawn with QWidget::render onto the PDF painter, scaled by the printer's
// resolution over the window's, so that the widgets' text stays text. The figure's bitmap is
// replayed as the vector operations that drew it (the image control does so when it sees a
// PDF engine), rather than held at a device-pixel ratio high enough for paper: replaying keeps
// the window's exact look at any printer resolution and costs no large image in memory or in
// the job.
#include "Printing.h"

#include "Forms.h"
#include "PaintOnlyWait.h"
#include "QtConvert.h"
#include "RestingView.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cups/cups.h>
#include <dlfcn.h>
#include <memory>
#include <string>

namespace {

// Device pixels per inch of the page; its drawing is vectors, so this sets only their precision.
constexpr int kPrinterResolution = 1200;
constexpr double kWindowResolution = 96.0;
// The whole print, from the first request to the last byte, and the cancelling of a job that
// could not be finished, ends within this.
constexpr int kPrintTimeLimitMs = 10000;
// Kept back from the time limit for cancelling a job that ran out of time.
constexpr int kCancelReserveMs = 1500;
// How often libcups hands control back while it waits: the windows repaint at this pace.
constexpr double kPumpIntervalSeconds = 0.05;
// Connecting is tried for this long first, then twice as long each time, up to the longest; a
// try that fails more than the margin before its time is a refusal.
constexpr int kFirstConnectTryMs = 250;
constexpr int kLongestConnectTryMs = 1000;
constexpr int kConnectTryMarginMs = 50;
// The page goes out in pieces of this size, each write checked.
constexpr qsizetype kWriteChunk = 16384;

const char* const kTimedOut = "The print server did not answer in time.";
const char* const kConnectionLost = "The connection to the print server was lost.";
const char* const kNotUnderstood = "The print server's answer could not be understood.";

// Every libcups function the print uses, looked up in the library once it is opened. The
// declarations come from libcups's headers; nothing links against the library itself.
#define TAVENIC_CUPS_FUNCTIONS(X)                                                                  \
    X(cupsServer)                                                                                  \
    X(ippPort)                                                                                     \
    X(cupsEncryption)                                                                              \
    X(httpConnect2)                                                                                \
    X(httpClose)                                                                                   \
    X(httpSetTimeout)                                                                              \
    X(httpError)                                                                                   \
    X(httpGetStatus)                                                                               \
    X(cupsLastError)                                                                               \
    X(cupsLastErrorString)                                                                         \
    X(ippNewRequest)                                                                               \
    X(ippDelete)                                                                                   \
    X(ippAddString)                                                                                \
    X(cupsDoRequest)                                                                               \
    X(cupsGetNamedDest)                                                                            \
    X(cupsFreeDests)                                                                               \
    X(cupsCopyDestInfo)                                                                            \
    X(cupsFreeDestInfo)                                                                            \
    X(cupsGetOption)                                                                               \
    X(cupsFindDestDefault)                                                                         \
    X(ippGetString)                                                                                \
    X(cupsGetDestMediaByName)                                                                      \
    X(cupsGetDestMediaDefault)                                                                     \
    X(cupsCreateDestJob)                                                                           \
    X(cupsStartDestDocument)                                                                       \
    X(cupsWriteRequestData)                                                                        \
    X(cupsFinishDestDocument)                                                                      \
    X(cupsCancelDestJob)

struct Cups {
#define TAVENIC_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    TAVENIC_CUPS_FUNCTIONS(TAVENIC_CUPS_POINTER)
#undef TAVENIC_CUPS_POINTER
};

constexpr const char* kLibcups = "libcups.so.2";

std::string& LibraryName() {
    static std::string name = kLibcups;
    return name;
}

std::unique_ptr<Cups>& LoadedCups() {
    static std::unique_ptr<Cups> cups;
    return cups;
}

[[noreturn]] void ThrowNotAvailable(const char* why) {
    throw Exception(std::string("Printing is not available: the print system's library could "
                                "not be loaded (") +
                    (why ? why : "unknown reason") + ").");
}

// Opened once and kept open: libcups keeps state of its own for the rest of the run.
const Cups& OpenCups() {
    std::unique_ptr<Cups>& loaded = LoadedCups();
    if (loaded) return *loaded;
    void* library = dlopen(LibraryName().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) ThrowNotAvailable(dlerror());
    auto cups = std::make_unique<Cups>();
#define TAVENIC_CUPS_LOOKUP(name)                                                                  \
    cups->name = reinterpret_cast<decltype(cups->name)>(dlsym(library, #name));                    \
    if (!cups->name) ThrowNotAvailable(dlerror());
    TAVENIC_CUPS_FUNCTIONS(TAVENIC_CUPS_LOOKUP)
#undef TAVENIC_CUPS_LOOKUP
    loaded = std::move(cups);
    return *loaded;
}

// The destination's default paper and its printable area, in millimetres; A4 when unknown.
struct Paper {
    QPageSize size{QPageSize::A4};
    QMarginsF margins;
};

// One print's conversation with the server: one connection, one deadline.
class Conversation {
public:
    Conversation(const Cups& cups, PaintOnlyWait& wait)
        : cups_(cups), wait_(wait), work_(kPrintTimeLimitMs - kCancelReserveMs),
          final_(kPrintTimeLimitMs) {}
    ~Conversation() {
        if (info_) cups_.cupsFreeDestInfo(info_);
        if (dest_) cups_.cupsFreeDests(1, dest_);
        if (http_) cups_.httpClose(http_);
    }
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    // Connects and makes sure the server answers at all: libcups's lookup of the default
    // destination falls back on connections of its own, without this deadline, when a request
    // fails.
    void Connect() {
        http_ = Open(work_);
        if (timedOut_) throw Failure();
        if (!http_)
            throw Exception(std::string("The print server cannot be reached: ") +
                            cups_.cupsLastErrorString());
        // Asked for one attribute, so that a server with a default does not send them all.
        ipp_t* request = cups_.ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
        cups_.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                           nullptr, "printer-name");
        ipp_t* answer = cups_.cupsDoRequest(http_, request, "/");
        const bool answered = answer || !TransportFailed();
        if (answer) cups_.ippDelete(answer);
        if (!answered) throw Failure();
    }

    // The default destination and what the server says about it.
    void LookUpDestination() {
        dest_ = cups_.cupsGetNamedDest(http_, nullptr, nullptr);
        if (!dest_) {
            if (TransportFailed()) throw Failure();
            // libcups says this (untranslated in the C locale) only when it asked the server for
            // its default and there was none; when PRINTER, LPDEST or an lpoptions file named a
            // default that does not exist, its own words name that setting and are passed on.
            const char* text = cups_.cupsLastErrorString();
            if (cups_.cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND && text &&
                std::strcmp(text, "No default destination.") == 0)
                throw Exception("There is no default printer currently selected");
            throw Failure();
        }
        info_ = cups_.cupsCopyDestInfo(http_, dest_);
        if (!info_) throw Failure();
    }

    Paper DefaultPaper() const {
        Paper paper;
        // The user's default option first, then the queue's default media; the library's own
        // fallback last, as it can answer US Letter for a queue set up for A4.
        cups_size_t media;
        const char* chosen = cups_.cupsGetOption("media", dest_->num_options, dest_->options);
        if (!chosen)
            if (ipp_attribute_t* queue = cups_.cupsFindDestDefault(http_, dest_, info_, "media"))
                chosen = cups_.ippGetString(queue, 0, nullptr);
        const bool found =
            (chosen && cups_.cupsGetDestMediaByName(http_, dest_, info_, chosen, 0, &media)) ||
            cups_.cupsGetDestMediaDefault(http_, dest_, info_, 0, &media);
        if (found && media.width > 0 && media.length > 0) {
            paper.size = QPageSize(QSizeF(media.width / 100.0, media.length / 100.0),
                                   QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
            paper.margins = QMarginsF(media.left / 100.0, media.top / 100.0, media.right / 100.0,
                                      media.bottom / 100.0);
        }
        return paper;
    }

    // Sends the page as one job; a job that was created and could not be finished is
    // cancelled before this throws.
    void Submit(const QByteArray& pdf, const std::string& title) {
        int job = 0;
        if (cups_.cupsCreateDestJob(http_, dest_, info_, &job, title.c_str(), dest_->num_options,
                                    dest_->options) > IPP_STATUS_OK_EVENTS_COMPLETE ||
            job <= 0)
            throw Failure();
        try {
            if (cups_.cupsStartDestDocument(http_, dest_, info_, job, title.c_str(),
                                            CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE)
                throw Failure();
            for (qsizetype at = 0; at < pdf.size(); at += kWriteChunk) {
                const size_t length = size_t(std::min(kWriteChunk, pdf.size() - at));
                if (cups_.cupsWriteRequestData(http_, pdf.constData() + at, length) !=
                    HTTP_STATUS_CONTINUE)
                    throw Failure();
            }
            // libcups reports a response that never came as success: the connection's own
            // status tells.
            if (cups_.cupsFinishDestDocument(http_, dest_, info_) > IPP_STATUS_OK_EVENTS_COMPLETE ||
                cups_.httpGetStatus(http_) != HTTP_STATUS_OK)
                throw Failure();
        } catch (const Exception&) {
            Cancel(job);
            throw;
        }
    }

private:
    // libcups cannot hand control back while it connects, so a server that does not take the
    // connection gets short tries with the windows painted between them, each try longer than
    // the last for a server far away. Null when the deadline passed or the server refused.
    http_t* Open(const QDeadlineTimer& until) {
        for (int slice = kFirstConnectTryMs;; slice = std::min(2 * slice, kLongestConnectTryMs)) {
            const qint64 left = until.remainingTime();
            if (left <= 0) {
                timedOut_ = true;
                return nullptr;
            }
            const int tryMs = int(std::min<qint64>(slice, left));
            QElapsedTimer tried;
            tried.start();
            http_t* http = cups_.httpConnect2(cups_.cupsServer(), cups_.ippPort(), nullptr,
                                              AF_UNSPEC, cups_.cupsEncryption(), 1, tryMs, nullptr);
            if (http) {
                cups_.httpSetTimeout(http, kPumpIntervalSeconds, &KeepWaiting, this);
                return http;
            }
            // libcups keeps no reliable errno; a try that failed well before its time was a
            // refusal, not a wait.
            if (tried.elapsed() < tryMs - kConnectTryMarginMs) return nullptr;
            wait_.Pump();
        }
    }

    // Called by libcups whenever a request has waited another interval; 0 ends the wait.
    static int KeepWaiting(http_t*, void* conversation) {
        auto& self = *static_cast<Conversation*>(conversation);
        self.wait_.Pump();
        if (!(self.cancelling_ ? self.final_ : self.work_).hasExpired()) return 1;
        self.timedOut_ = true;
        return 0;
    }

    // The connection to the server broke or gave no usable answer, as opposed to the server
    // answering with a refusal.
    bool TransportFailed() const {
        return timedOut_ || !http_ || cups_.httpGetStatus(http_) == HTTP_STATUS_ERROR;
    }

    // libcups's own text tells a refusal by the server; when the connection itself failed it
    // holds only a stale system error ("Success", "No such file or directory"), so the way it
    // failed is said instead.
    Exception Failure() const {
        if (timedOut_) return Exception(kTimedOut);
        // A write that met a closed connection leaves its errno on the connection, whatever
        // status libcups then reports.
        const auto lost = [](int error) {
            return error == EPIPE || error == ECONNRESET || error == ENOTCONN ||
                   error == ECONNABORTED;
        };
        if (http_ && lost(cups_.httpError(http_))) return Exception(kConnectionLost);
        if (http_ && cups_.httpGetStatus(http_) == HTTP_STATUS_ERROR)
            return Exception(cups_.httpError(http_) == 0 ? kConnectionLost : kNotUnderstood);
        const char* text = cups_.cupsLastErrorString();
        return Exception(text && *text ? text : "The print system did not take the job.");
    }

    // On a connection of its own: the one the job failed on may be in the middle of a request.
    void Cancel(int job) {
        cancelling_ = true;
        timedOut_ = false;
        if (http_t* http = Open(final_)) {
            cups_.cupsCancelDestJob(http, dest_, job);
            cups_.httpClose(http);
        }
    }

    const Cups& cups_;
    PaintOnlyWait& wait_;
    QDeadlineTimer work_;
    QDeadlineTimer final_;
    bool cancelling_ = false;
    bool timedOut_ = false;
    http_t* http_ = nullptr;
    cups_dest_t* dest_ = nullptr;
    cups_dinfo_t* info_ = nullptr;
};

// The page as a complete PDF document in memory; throws rather than return a partial one.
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
        writer.setPageSize(paper.size);
        writer.setPageMargins(paper.margins, QPageLayout::Millimeter);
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

} // namespace

QByteArray RenderPageOnA4(QWidget& window, const std::string& title) {
    return RenderPage(window, Paper(), ToQString(title));
}

void SetPrintLibraryName(const std::string& name) {
    LibraryName() = name.empty() ? kLibcups : name;
    LoadedCups().reset();
}

void PrintWindow(QWidget& window, const std::string& title) {
    const Cups& cups = OpenCups();
    PaintOnlyWait wait;
    Conversation conversation(cups, wait);
    // Looked up only now: asking the print server can take seconds.
    conversation.Connect();
    conversation.LookUpDestination();
    // Both the document and the job carry the program's title.
    const QByteArray pdf = RenderPage(window, conversation.DefaultPaper(), ToQString(title));
    conversation.Submit(pdf, title);
}
