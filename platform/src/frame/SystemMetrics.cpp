// Non-client metrics read from the desktop as Qt sees it.
#include "DesktopMetrics.h"
#include "MetricsSource.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace Desktop {

namespace {

// The font's height in Qt's pixels times scale.
void FillLogFont(LOGFONTA& out, const QFont& font, double scale) {
    std::memset(&out, 0, sizeof out);
    double pixels = font.pixelSize();
    if (pixels <= 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
        pixels = font.pointSizeF() * dpi / 72.0;
    }
    out.lfHeight = -std::max(1, int(std::lround(pixels * scale)));
    out.lfWeight = font.weight(); // Qt's weights are on the same 100..900 scale
    out.lfItalic = font.italic() ? 1 : 0;
    const QByteArray face = QFontInfo(font).family().toUtf8();
    std::memcpy(out.lfFaceName, face.constData(),
                std::min<size_t>(face.size(), sizeof out.lfFaceName - 1));
}

// A Linux desktop has no system-wide record of its caption bar; these are the nearest values
// Qt knows. The caption font is Qt's title font (from the desktop theme where a platform theme
// provides one). The caption buttons and the border come from the style's title-bar metrics,
// which Qt draws its own title bars with; the window manager's real frame is not known before
// a window is mapped.
//
// Where Qt draws the frame itself, it is known: its decoration's font and buttons are used.
// The values are in the pixels the caption bar is drawn in (FramePixelsPerPixel). On X the
// window manager draws its text at the Xft.dpi resolution (96 without it, as Xft and Pango
// assume), whatever scale factor Qt is given.
bool ReadFromDesktop(NONCLIENTMETRICSA& m) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return false;
    double fontScale = 1; // the bar's pixels per Qt's pixel, for the title font
    if (QGuiApplication::platformName() == "xcb") {
        const QScreen* screen = QGuiApplication::primaryScreen();
        fontScale = XftDpi().value_or(96.0) / (screen ? screen->logicalDotsPerInchY() : 96.0);
    }
    const QStyle* style = QApplication::style();
    m.iBorderWidth = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    m.iCaptionHeight = style->pixelMetric(QStyle::PM_TitleBarHeight);
    m.iCaptionWidth = style->pixelMetric(QStyle::PM_TitleBarButtonSize);
    m.iScrollWidth = m.iScrollHeight = style->pixelMetric(QStyle::PM_ScrollBarExtent);
    m.iSmCaptionWidth = m.iCaptionWidth;
    m.iSmCaptionHeight = m.iCaptionHeight;
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    if (const std::optional<DecorationMetrics> qt = QtDecorationMetrics()) {
        m.iCaptionWidth = qt->captionButtonWidth;
        m.iBorderWidth = qt->borderWidth;
        title = qt->titleFont;
    }
    FillLogFont(m.lfCaptionFont, title, fontScale);
    FillLogFont(m.lfSmCaptionFont, title, fontScale);
    FillLogFont(m.lfMenuFont, QFontDatabase::systemFont(QFontDatabase::GeneralFont), 1);
    FillLogFont(m.lfStatusFont, QFontDatabase::systemFont(QFontDatabase::GeneralFont), 1);
    FillLogFont(m.lfMessageFont, QFontDatabase::systemFont(QFontDatabase::GeneralFont), 1);
    return true;
}

NonClientMetricsSource& Source() {
    static NonClientMetricsSource source;
    return source;
}

} // namespace

void SetNonClientMetricsSource(NonClientMetricsSource source) { Source() = std::move(source); }

BOOL SystemParametersInfoA(UINT uiAction, UINT uiParam, void* pvParam, UINT) {
    if (uiAction != SPI_GETNONCLIENTMETRICS || uiParam != sizeof(NONCLIENTMETRICSA) || !pvParam)
        return 0;
    auto& target = *static_cast<NONCLIENTMETRICSA*>(pvParam);
    if (target.cbSize != sizeof(NONCLIENTMETRICSA)) return 0;
    NONCLIENTMETRICSA read{};
    read.cbSize = target.cbSize;
    const bool ok = Source() ? Source()(read) : ReadFromDesktop(read);
    if (!ok) return 0;
    target = read;
    return 1;
}

} // namespace Desktop
