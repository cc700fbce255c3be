// The font resolution X programs draw text at, window managers included.
#include "XftDpi.h"

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <xcb/xcb.h>

// Reads the X resource text from the root window of the connection's first screen and scans it
// line by line for the resolution. It waits for the server's reply at each call and keeps nothing,
// so a changed setting is seen at the next one.
std::optional<double> XftDpi() {
    if (!qGuiApp || QGuiApplication::platformName() != "xcb") return std::nullopt;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return std::nullopt;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return std::nullopt;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c,
                               xcb_get_property(c, 0, screen->root, XCB_ATOM_RESOURCE_MANAGER,
                                                XCB_ATOM_STRING, 0, 1 << 16),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 8) return std::nullopt;
    // The property's bytes carry no terminating zero, so the length must be given.
    std::istringstream resources(
        std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                    std::size_t(xcb_get_property_value_length(reply.get()))));
    for (std::string line; std::getline(resources, line);) {
        const std::string name = "Xft.dpi:";
        // Matches at the line's start only.
        if (line.rfind(name, 0) != 0) continue;
        // strtod skips the blank after the colon: "Xft.dpi:", a tab and 120 give 120. Text that is
        // no number gives 0, which the next line turns into no answer.
        const double dpi = std::strtod(line.c_str() + name.size(), nullptr);
        return dpi > 0 ? std::optional<double>(dpi) : std::nullopt;
    }
    return std::nullopt;
}
