// Qt's scale factor from the environment, checked before Qt reads it.
#include "EnvironmentForQt.h"
#include "Translation.h"

#include <QByteArray>
#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* kVariable = "QT_SCALE_FACTOR";
// At 16 a window of 640 x 480 already takes 300 MB of image; Qt's allocation fails far below
// the factors that reach past the display's own limits (a 470 GB image at 1000).
constexpr double kLargest = 16;

} // namespace

std::string IgnoreUnusableScaleFactor() {
    const QByteArray value = qgetenv(kVariable);
    if (value.isEmpty()) return {};
    bool isNumber = false;
    const double factor = value.toDouble(&isNumber); // as Qt reads it
    if (!isNumber || (std::isfinite(factor) && factor > 0 && factor <= kLargest)) return {};
    unsetenv(kVariable);
    return Fill(Translate("Startup", "%1=%2 is not a scale factor windows can be drawn at (above "
                                     "0, at most 16); ignored."),
                {kVariable, value.toStdString()});
}
