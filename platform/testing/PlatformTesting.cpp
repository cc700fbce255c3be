// The testing seam forwards to the layer's private inside.
#include "PlatformTesting.h"

#include "Access.h"
#include "Activation.h"
#include "DisplayProbes.h"
#include "FontConfigLoad.h"
#include "MetricsSource.h"
#include "CupsLibrary.h"
#include "PaintOnlyWait.h"
#include "PrintConversation.h"
#include "PrintLimits.h"
#include "Printing.h"
#include "QtConvert.h"

#include <QImage>
#include <algorithm>

namespace PlatformTesting {

QWidget* WidgetOf(const TForm& form) { return &PlatformAccess::Widget(form); }
QWidget* WidgetOf(const TControl& control) { return &PlatformAccess::Widget(control); }

void Reactivate(TForm& form) {
    Activation& activation = PlatformAccess::ActivationOf(form);
    activation.WindowDeactivated(true);
    activation.WindowActivated();
}

ArcAngles ArcAnglesFor(const TRect& box, TPoint start, TPoint end) {
    return ArcSweepFromRays(box, start, end);
}

QColor QtColor(TColor color) { return ToQColor(color); }
QColor ReadableTextColor(TColor text, TColor background) {
    return ::ReadableTextColor(text, background);
}
QFont QtFont(const TFont& font) { return ToQFont(font); }

TColor DevicePixel(const TBitmap& bitmap, int x, int y) {
    const QImage& image = PlatformAccess::Image(bitmap);
    if (!image.valid(x, y)) return clBlack;
    const QRgb rgb = image.pixel(x, y);
    return TColorFromRGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

double DevicePixelRatio(const TBitmap& bitmap) {
    return PlatformAccess::Image(bitmap).devicePixelRatio();
}

TColor Pixel(const TBitmap& bitmap, int x, int y) {
    const double dpr = DevicePixelRatio(bitmap);
    return DevicePixel(bitmap, int(x * dpr + dpr / 2), int(y * dpr + dpr / 2));
}

bool SavePng(const TBitmap& bitmap, const std::string& path) {
    return PlatformAccess::Image(bitmap).save(ToQString(path), "PNG");
}

std::size_t ReplayLength(const TBitmap& bitmap) { return PlatformAccess::ReplayLength(bitmap); }

void SetNonClientMetricsSource(std::function<bool(Desktop::NONCLIENTMETRICSA&)> source) {
    Desktop::SetNonClientMetricsSource(std::move(source));
}

namespace {

PlatformDecision Decide(const std::vector<std::string>& arguments, const DisplayProbes& probes) {
    std::vector<char*> argv{const_cast<char*>("program")};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    return ChoosePlatform(ReadDisplaySettings(int(argv.size()), argv.data()), probes);
}

} // namespace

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

PlatformDecision ChoosePlatformHere(const std::vector<std::string>& arguments) {
    return Decide(arguments, SystemDisplayProbes());
}

QByteArray PrintPageOnA4(const TForm& form) {
    return RenderPageOnA4(PlatformAccess::Widget(form), Application ? Application->Title : "");
}

void SetPrintLibraryName(const std::string& name) { ::SetPrintLibraryName(name); }

void EndPrintsAsAtExit() { PrintConversation::EndAll(PrintLimits::kExit); }

bool FontConfigReadOnSecondThread() { return FontConfigLoad().OnSecondThread(); }

void WhileAPrintWaits(const std::function<void()>& what) {
    const PaintOnlyWait wait;
    what();
}

} // namespace PlatformTesting
