// The one door that tests use into the platform layer: the Qt objects behind forms and
// controls, what a bitmap holds, and the layer's replaceable sources.
#pragma once

#include "../src/canvas/PainterCanvas.h"
#include "../src/forms/DeferredClose.h"
#include "../src/frame/DesktopMetrics.h"
#include "../src/printserver/CancelToken.h"
#include "../src/printserver/JobFate.h"
#include "../src/printwait/InputBlockingWait.h"
#include "../src/startup/DisplayChoice.h"
#include "../src/startup/EnvironmentForQt.h"
#include "../src/startup/XConnectionWatch.h"
#include "../src/utility/DescriptorIo.h"
#include "../src/utility/Languages.h"
#include "Bitmap.h"
#include "Forms.h"
#include "SystemMetrics.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <cstddef>
#include <functional>
#include <map>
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

// The page a print would send now on paper of width and length with margins left, top, right
// and bottom (millimetres): the one kept from the print before when reused, else drawn anew.
struct PrintPaperSize {
    double width, length, left, top, right, bottom;
};
QByteArray KeptPrintPage(const TForm& form, const PrintPaperSize& paper, const std::string& title,
                         bool& reused);
// The same page always drawn anew.
QByteArray FreshPrintPage(const TForm& form, const PrintPaperSize& paper, const std::string& title);
// The key a print keeps its page under, for any window on A4: equal keys, equal pages.
QByteArray PageKeyOnA4(QWidget& window);
// Runs check before each page a print renders, so that what it throws, the rendering throws;
// an empty check puts the plain rendering back.
void SetPrintPageCheck(std::function<void()> check);

// The windows' icon named as the desktop entry is, as the application sets it.
QIcon WindowIcon(const std::string& name);

// Names the shared library that printing opens at its next use, in place of libcups; an empty
// name puts libcups back.
void SetPrintLibraryName(const std::string& name);
// Whether printing has tried to open its library since it was named.
bool PrintLibraryTried();

// The print's destination as this process's settings name it (an empty name: the print server's
// default), what named it, and the values of the given options saved for it (those that are).
struct SavedDestination {
    std::string name;
    std::string instance;
    std::string origin;
    std::map<std::string, std::string> options;
};
SavedDestination SavedDefaultDestination(const std::vector<std::string>& optionNames);
// The same options for a destination named here, "name" or "name/instance".
std::map<std::string, std::string> SavedOptions(const std::string& destination,
                                                const std::vector<std::string>& optionNames);
// The print server, encryption and user that libcups takes on a print's thread, with the
// settings files and the environment as they are now: read by libcups itself, or given to it
// when a client.conf is held back.
struct ClientValues {
    std::string server;
    int encryption;
    std::string user;
    bool operator==(const ClientValues&) const = default;
};
ClientValues PrintClientValues();
// How the print's reading of one answer ends when the server's body is these bytes, arriving
// in pieces of at most piece bytes: "whole", "too long", "cut", "lost" or "not an answer".
std::string ReadPrintAnswer(const QByteArray& body, std::size_t piece);

// Ends the prints under way as the program's end does, waiting as long as it would.
void EndPrintsAsAtExit();

// What lets a print's waits be ended from outside.
using PrintCancelToken = ::CancelToken;

// Whether start-up, as this process is placed on the CPUs now, would read fontconfig's
// configuration on a second thread.
bool FontConfigReadOnSecondThread();

// Start-up's check of QT_SCALE_FACTOR in this process's environment: the line it prints (empty:
// the value is left to Qt), the variable removed when the line says it is ignored.
std::string CheckScaleFactor();

// Start-up's watch on Qt's own connection to the X server that answered the probe.
using XServerWatch = ::XConnectionWatch;

// Start-up's check of the session bus in this process's environment: the line it prints, and
// DBUS_SESSION_BUS_ADDRESS pointed at no bus where none could be reached.
std::string CheckSessionBus();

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
