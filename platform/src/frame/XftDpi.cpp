// The font resolution X programs draw text at, window managers included.
#include "DesktopMetrics.h"

#include <QGuiApplication>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

// Finds the font resolution in two steps: XftDpi fetches the resource text from the root window
// over Qt's own X connection, and XftDpiIn picks the value out without touching the display. A
// failure in either ends in an empty result, leaving the fallback to the caller.
std::optional<double> XftDpiIn(std::string_view resources) {
    constexpr std::string_view name = "Xft.dpi:";
    while (!resources.empty()) {
        // A last line without a newline makes find return npos, which min turns into the length:
        // "Xft.dpi:\t96" gives 11, and the next min removes 11, not 12.
        const std::size_t end = std::min(resources.find('\n'), resources.size());
        std::string_view line = resources.substr(0, end);
        resources.remove_prefix(std::min(end + 1, resources.size()));
        if (!line.starts_with(name)) continue;
        line.remove_prefix(name.size());
        // from_chars skips no leading blanks itself.
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        double dpi = 0;
        std::from_chars(line.data(), line.data() + line.size(), dpi);
        // The first matching line decides, even when its value is unusable; dpi stays 0 if no
        // number was read.
        return dpi > 0 ? std::optional<double>(dpi) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> XftDpi() {
    if (!qGuiApp || QGuiApplication::platformName() != "xcb") return std::nullopt;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return std::nullopt;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return std::nullopt;
    // The length counts four-byte units, so at most 262144 bytes are read.
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c,
                               xcb_get_property(c, 0, screen->root, XCB_ATOM_RESOURCE_MANAGER,
                                                XCB_ATOM_STRING, 0, 1 << 16),
                               nullptr),
        &std::free);
    // A property that is not set comes back with format 0.
    if (!reply || reply->format != 8) return std::nullopt;
    return XftDpiIn(std::string_view(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                     std::size_t(xcb_get_property_value_length(reply.get()))));
}
