// The testing seam forwards to the layer's private inside.
#include "PlatformTesting.h"

#include "Activation.h"
#include "BitmapAccess.h"
#include "CupsLibrary.h"
#include "DisplayChoice.h"
#include "EnvironmentForQt.h"
#include "FontConfigLoad.h"
#include "InputBlockingWait.h"
#include "LayerAccess.h"
#include "MetricsSource.h"
#include "PageRendering.h"
#include "PrintConnection.h"
#include "PrintConversation.h"
#include "PrintLimits.h"
#include "PrintSettings.h"
#include "Printing.h"
#include "QtConvert.h"
#include "WindowsAtStart.h"

#include <QImage>
#include <algorithm>
#include <thread>

namespace PlatformTesting {

// Lets tests reach what the platform layer keeps inside: the widgets behind forms and controls,
// the pixels of a bitmap, the choice of display platform, rendered pages and the settings a print
// uses. Many calls only convert types and pass on to the layer. Where a real display or print
// server would decide the outcome, the test can supply the answers itself: DisplayMachine replies
// to the display probes, and BodyInMemory feeds the reader of print answers. The functions that
// report saved print settings go through SettingsNow, which reads the files afresh at each call.
QWidget* WidgetOf(const TForm& form) { return &PlatformAccess::Widget(form); }
QWidget* WidgetOf(const TControl& control) { return &PlatformAccess::Widget(control); }

void Reactivate(TForm& form) {
    Activation& activation = PlatformAccess::ActivationOf(form);
    // Both changes are reported straight to the form's Activation object, the loss before the
    // return, without an event from the window system.
    activation.WindowDeactivated(true);
    activation.WindowActivated();
}

ArcAngles ArcAnglesFor(const TRect& box, TPoint start, TPoint end) {
    return ArcSweepFromRays(box, start, end);
}

QColor QtColor(TColor color) { return ToQColor(color); }
QColor ReadableTextColor(TColor text, TColor background) {
    // The leading :: names the layer's function; the bare name would find this one in
    // PlatformTesting first.
    return ::ReadableTextColor(text, background);
}
QFont QtFont(const TFont& font) { return ToQFont(font); }

TColor DevicePixel(const TBitmap& bitmap, int x, int y) {
    const QImage& image = BitmapAccess::Image(bitmap);
    // Black is also the answer for a position outside the image, so black alone does not prove
    // that a pixel was drawn.
    if (!image.valid(x, y)) return clBlack;
    const QRgb rgb = image.pixel(x, y);
    return TColorFromRGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

double DevicePixelRatio(const TBitmap& bitmap) {
    return BitmapAccess::Image(bitmap).devicePixelRatio();
}

TColor Pixel(const TBitmap& bitmap, int x, int y) {
    const double dpr = DevicePixelRatio(bitmap);
    // Takes the device pixel at the middle of the logical one: x = 3 gives int(6 + 1) = 7 at a
    // ratio of 2, int(4.5 + 0.75) = 5 at 1.5, and 3 at 1.
    return DevicePixel(bitmap, int(x * dpr + dpr / 2), int(y * dpr + dpr / 2));
}

bool SavePng(const TBitmap& bitmap, const std::string& path) {
    return BitmapAccess::Image(bitmap).save(ToQString(path), "PNG");
}

std::size_t ReplayLength(const TBitmap& bitmap) { return BitmapAccess::ReplayLength(bitmap); }

void SetNonClientMetricsSource(std::function<bool(Desktop::NONCLIENTMETRICSA&)> source) {
    Desktop::SetNonClientMetricsSource(std::move(source));
}

namespace {

PlatformDecision Decide(const std::vector<std::string>& arguments, const DisplayProbes& probes) {
    // The first entry is the program's own name, as in main, so the arguments start at index 1.
    // The other entries point into the caller's strings, which must stay unchanged during the
    // call.
    std::vector<char*> argv{const_cast<char*>("program")};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    return ChoosePlatform(ReadDisplaySettings(int(argv.size()), argv.data()), probes);
}

} // namespace

// Each question is noted in machine.asked before it is answered, so a test sees what was asked and
// in which order: display ":0" is noted as "x :0". A server or socket answers only if the machine
// lists it.
PlatformDecision ChoosePlatformFor(const std::vector<std::string>& arguments,
                                   DisplayMachine& machine) {
    const auto listed = [](const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    return Decide(arguments, {[&](const std::string& display) {
                                  machine.asked.push_back("x " + display);
                                  return listed(machine.xServers, display);
                              },
                              [&](const std::string& path) {
                                  machine.asked.push_back("wayland " + path);
                                  return listed(machine.waylandSockets, path);
                              },
                              [&] {
                                  machine.asked.push_back("plugin");
                                  return machine.waylandPlugin;
                              }});
}

// The same decision with the system's own probes, so the result depends on the machine it runs on.
PlatformDecision ChoosePlatformHere(const std::vector<std::string>& arguments) {
    return Decide(arguments, SystemDisplayProbes());
}

// The title is empty when there is no Application object.
QByteArray PrintPageOnA4(const TForm& form) {
    // Paper() is A4 without margins.
    return RenderPage(PlatformAccess::Widget(form), Paper(),
                      ToQString(Application ? Application->Title : ""));
}

namespace {
Paper PaperOf(const PrintPaperSize& p) {
    Paper paper;
    paper.width = p.width;
    paper.length = p.length;
    paper.left = p.left;
    paper.top = p.top;
    paper.right = p.right;
    paper.bottom = p.bottom;
    return paper;
}
} // namespace

QByteArray KeptPrintPage(const TForm& form, const PrintPaperSize& paper, const std::string& title,
                         bool& reused) {
    const ReusedPage::Page page =
        ::KeptPrintPage().Render(PlatformAccess::Widget(form), PaperOf(paper), ToQString(title));
    // Tells whether the page came from an earlier rendering, which the PDF alone does not show.
    reused = page.reused;
    return page.pdf;
}

// Takes the same form, paper and title as KeptPrintPage but renders directly, so the two results
// can be compared.
QByteArray FreshPrintPage(const TForm& form, const PrintPaperSize& paper,
                          const std::string& title) {
    return RenderPage(PlatformAccess::Widget(form), PaperOf(paper), ToQString(title));
}

QByteArray PageKeyOnA4(QWidget& window) { return PageKey(window, Paper(), QString()); }

void SetPrintPageCheck(std::function<void()> check) { SetPageRenderingCheck(std::move(check)); }

QIcon WindowIcon(const std::string& name) { return ::WindowIcon(ToQString(name)); }

void SetPrintLibraryName(const std::string& name) { ::SetPrintLibraryName(name); }
bool PrintLibraryTried() { return CupsTried(); }

namespace {
// The settings files as a print reads them now, read here and at once.
PrintSettings SettingsNow() {
    // The places come from the environment as it is at this moment, so a variable changed by a
    // test counts from the next call on.
    PrintSettings settings = SettingsPlaces(PrintEnvironment::Now());
    ReadAll(settings);
    return settings;
}

std::map<std::string, std::string> OptionsOf(const DestinationName& destination,
                                             const std::vector<std::string>& names) {
    const DestinationOptions options(OpenCups(), SettingsNow(), destination);
    std::map<std::string, std::string> values;
    for (const std::string& name : names)
        if (const char* value = options.Get(name.c_str())) values[name] = value;
    return values;
}
} // namespace

SavedDestination SavedDefaultDestination(const std::vector<std::string>& optionNames) {
    // The name comes first because the options are looked up for that destination.
    const DestinationName destination =
        DefaultDestinationName(PrintEnvironment::Now(), SettingsNow());
    return {destination.name, destination.instance, destination.origin,
            OptionsOf(destination, optionNames)};
}

ClientValues PrintClientValues() {
    ClientValues values;
    // libcups keeps its settings per thread: a thread of its own starts afresh, as a print's.
    std::thread([&] {
        const Cups& cups = OpenCups();
        const PrintEnvironment environment = PrintEnvironment::Now();
        UseClientSettings(cups, environment, SettingsNow());
        // Asked on the thread that made the settings; any other would get its own from libcups.
        // The join below also ensures that values is filled before it is returned.
        values = {cups.cupsServer(), int(cups.cupsEncryption()), cups.cupsUser()};
    }).join();
    return values;
}

std::map<std::string, std::string> SavedOptions(const std::string& destination,
                                                const std::vector<std::string>& optionNames) {
    // "office/draft" is name "office" and instance "draft"; without a slash the whole string is
    // the name and the instance is empty. Only the first slash divides.
    const size_t slash = destination.find('/');
    return OptionsOf({destination.substr(0, slash),
                      slash == std::string::npos ? "" : destination.substr(slash + 1), ""},
                     optionNames);
}

namespace {
// A body held in memory stands in for the connection that libcups's parser reads from.
struct BodyInMemory {
    QByteArray body;
    // The most bytes one read hands over, so that a body can arrive in small parts.
    std::size_t piece;
    // How many bytes have been read so far; it never passes the body's size.
    qsizetype at = 0;
};
// Valid only for the pointer that ReadPrintAnswer makes from its BodyInMemory. It is no real
// connection, so a libcups function that looked inside it would misread the memory.
BodyInMemory& Body(http_t* http) { return *reinterpret_cast<BodyInMemory*>(http); }
ssize_t ReadBody(http_t* http, char* buffer, size_t length) {
    BodyInMemory& source = Body(http);
    // The least of the room in buffer, the piece and what is left: 10 bytes in pieces of 3, with
    // room enough, come as 3, 3, 3 and 1, then 0 for the end.
    const qsizetype n = std::min<qsizetype>(
        {qsizetype(length), qsizetype(source.piece), source.body.size() - source.at});
    std::copy_n(source.body.constData() + source.at, n, buffer);
    source.at += n;
    return n;
}
http_state_t BodyState(http_t* http) {
    // An HTTP connection is back to waiting once its answer has been read to the end; until then
    // it is still receiving.
    return Body(http).at == Body(http).body.size() ? HTTP_STATE_WAITING : HTTP_STATE_POST_RECV;
}

} // namespace

std::string ReadPrintAnswer(const QByteArray& body, std::size_t piece) {
    // A copy of the function table, so that the two replacements below do not reach other users of
    // libcups.
    Cups cups = OpenCups();
    cups.httpRead2 = &ReadBody;
    cups.httpGetState = &BodyState;
    // At least 1, since a piece of 0 would make every read return 0 and look like the end of the
    // body.
    BodyInMemory source{body, std::max<std::size_t>(piece, 1)};
    ipp_t* answer = cups.ippNew();
    const AnswerEnd end = ReadBoundedAnswer(cups, reinterpret_cast<http_t*>(&source), answer);
    // Only the way the reading ended is reported, so the answer is released before that is put
    // into words.
    cups.ippDelete(answer);
    switch (end) {
    case AnswerEnd::Whole:
        return "whole";
    case AnswerEnd::TooLong:
        return "too long";
    case AnswerEnd::Cut:
        return "cut";
    case AnswerEnd::Lost:
        return "lost";
    case AnswerEnd::NotAnAnswer:
        return "not an answer";
    }
    // Reached only by a value that none of the cases names.
    return "?";
}

void EndPrintsAsAtExit() { PrintConversation::EndAll(PrintLimits::kExit); }

bool FontConfigReadOnSecondThread() { return FontConfigLoad().Wait(); }

std::string CheckScaleFactor() { return IgnoreUnusableScaleFactor(); }

std::string CheckSessionBus() { return LeaveSilentSessionBus(); }

void WhileAPrintWaits(const std::function<void()>& what) {
    // Named, so that it lasts until what has returned or thrown; an unnamed object would be gone
    // before what ran.
    const InputBlockingWait wait;
    what();
}

} // namespace PlatformTesting
