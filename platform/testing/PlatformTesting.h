// The one door that tests use into the platform layer: the Qt objects behind forms and
// controls, what a bitmap holds, and the layer's replaceable sources.
#pragma once

#include "../src/ArcSweep.h"
#include "../src/DisplayChoice.h"
#include "../src/Watchdog.h"
#include "Bitmap.h"
#include "Forms.h"
#include "SystemMetrics.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace PlatformTesting {

QWidget* WidgetOf(const TForm& form);
QWidget* WidgetOf(const TControl& control);

// Deactivates the form as if another window of the program had taken over, then activates
// it again.
void Reactivate(TForm& form);

// The arc drawing's conversion: degrees counter-clockwise from the right-hand horizontal.
using ArcAngles = ::ArcSweep;
ArcAngles ArcAnglesFor(const TRect& box, TPoint start, TPoint end);

QColor QtColor(TColor color);
QColor ReadableTextColor(TColor text, TColor background);
QFont QtFont(const TFont& font);

// The color at logical pixel (x, y), or at device pixel (x, y); clBlack outside the image.
TColor Pixel(const TBitmap& bitmap, int x, int y);
TColor DevicePixel(const TBitmap& bitmap, int x, int y);
double DevicePixelRatio(const TBitmap& bitmap);
bool SavePng(const TBitmap& bitmap, const std::string& path);
// How many drawing operations the bitmap keeps for replaying it onto paper.
std::size_t ReplayLength(const TBitmap& bitmap);

// The PDF page that printing the form would send, on A4, from the form as it looks now.
QByteArray PrintPageOnA4(const TForm& form);

// Names the shared library that printing opens at its next use, in place of libcups; an empty
// name puts libcups back.
void SetPrintLibraryName(const std::string& name);

// Ends the prints under way as the program's end does, waiting as long as it would.
void EndPrintsAsAtExit();

// What lets a print's waits be ended from outside.
using PrintWatchdog = ::Watchdog;

// Whether start-up, as this process is placed on the CPUs now, would read fontconfig's
// configuration on a second thread.
bool FontConfigReadOnSecondThread();

// Runs what while a print waits on its print server, as far as input to the windows goes.
void WhileAPrintWaits(const std::function<void()>& what);

// Replaces the desktop as the source of the non-client metrics; an empty source restores it.
void SetNonClientMetricsSource(std::function<bool(Desktop::NONCLIENTMETRICSA&)> source);

// The machine as the start-up platform decision is told it, and the questions it asked:
// "x DISPLAY", "wayland PATH", "plugin".
struct DisplayMachine {
    std::vector<std::string> xServers;       // displays whose X server answers
    std::vector<std::string> waylandSockets; // paths where a Wayland compositor answers
    bool waylandPlugin = false;
    std::vector<std::string> asked;
};
// The platform to start on (empty: Qt's own choice), or the line printed instead of starting.
using PlatformDecision = ::PlatformChoice;
// Decides as start-up does, from this process's environment and the command line arguments
// (without the program's name).
PlatformDecision ChoosePlatformFor(const std::vector<std::string>& arguments,
                                   DisplayMachine& machine);
// The same, asking this machine itself.
PlatformDecision ChoosePlatformHere(const std::vector<std::string>& arguments);

} // namespace PlatformTesting
