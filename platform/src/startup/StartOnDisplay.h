// Starting Qt on a display that can be used, or ending the program with one line saying why.
#pragma once

#include <QApplication>
#include <memory>
#include <string>

// Picks the platform (ChoosePlatform), then starts Qt on it under applicationName. When nothing
// usable is found, or Qt cannot start or paint on the platform after all, prints
// "programName: why" as one line on stderr and ends the program with status 1 instead of Qt's
// abort.
std::unique_ptr<QApplication> StartOnDisplay(int& argc, char** argv, const std::string& programName,
                                             const std::string& applicationName);

// The value of Qt's -geometry (or -qwindowgeometry) option as StartOnDisplay was given it, the
// last one where several are; empty when none was given.
const std::string& WindowGeometryOption();

// Starts Qt under applicationName on no display, for drawing into memory only, and asks the
// machine nothing: no display, no session bus, no scale factor (whose use is for a screen; a
// page is drawn at its own resolution). The toolkit's command line options, all of which
// concern a display, are not passed on.
std::unique_ptr<QApplication> StartOffscreen(const char* program,
                                             const std::string& applicationName);
