// Caption layout measured in the caption font on a temporary bitmap's canvas.
#include "UMakeCaption.h"

#include "Bitmap.h"
#include "SystemMetrics.h"

#include <cstring>
#include <memory>

int CaptionBlankCount(int freeWidth, int textWidth, int blankWidth) {
    // A font whose blank has no width would divide by zero: treat it as no room.
    if (blankWidth <= 0) return 1;
    const int n = (freeWidth - textWidth) / blankWidth;
    return n <= 3 ? 1 : n;
}

TFontStyles CaptionFontStyle(int weight, bool italic) {
    TFontStyles style = weight == 700 ? TFontStyles(fsBold) : 0;
    if (italic) style |= fsItalic;
    return style;
}

void MakeCaption(const std::string& title, const std::string& notice, TForm& window) {
    using namespace Desktop;
    const auto measuring = std::make_unique<TBitmap>(); // released on every path
    NONCLIENTMETRICS metrics;
    std::memset(&metrics, 0, sizeof metrics);
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return;

    TCanvas& canvas = *measuring->Canvas();
    const LOGFONTA& font = metrics.lfCaptionFont;
    canvas.Font.Name =
        std::string(font.lfFaceName, strnlen(font.lfFaceName, sizeof font.lfFaceName));
    canvas.Font.Height = font.lfHeight;
    canvas.Font.Style = CaptionFontStyle(font.lfWeight, font.lfItalic != 0);

    const int freeWidth =
        window.ClientWidth() - 4 * metrics.iCaptionWidth - 4 * metrics.iBorderWidth;
    const int blanks =
        CaptionBlankCount(freeWidth, canvas.TextWidth(title + notice), canvas.TextWidth(" "));
    window.SetCaption(title + std::string(blanks, ' ') + notice);
    // The blanks only spread the caption over the bar; read out, they are noise.
    window.SetAccessibleName(title + ' ' + notice);
}
