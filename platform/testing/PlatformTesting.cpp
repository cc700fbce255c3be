// The testing seam forwards to the layer's private inside.
#include "PlatformTesting.h"

#include "Access.h"
#include "Activation.h"
#include "ArcSweep.h"
#include "MetricsSource.h"
#include "Printing.h"
#include "QtConvert.h"

#include <QImage>

namespace PlatformTesting {

QWidget* WidgetOf(const TForm& form) { return &PlatformAccess::Widget(form); }
QWidget* WidgetOf(const TControl& control) { return &PlatformAccess::Widget(control); }

void Reactivate(TForm& form) {
    Activation& activation = PlatformAccess::ActivationOf(form);
    activation.WindowDeactivated(true);
    activation.WindowActivated();
}

ArcAngles ArcAnglesFor(const TRect& box, TPoint start, TPoint end) {
    const ArcSweep sweep = ArcSweepFromRays(box, start, end);
    return {sweep.startDegrees, sweep.sweepDegrees};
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

QByteArray PrintPageOnA4(const TForm& form) {
    return RenderPageOnA4(PlatformAccess::Widget(form), Application ? Application->Title : "");
}

void SetPrintLibraryName(const std::string& name) { ::SetPrintLibraryName(name); }

} // namespace PlatformTesting
