// The X window manager's frame around a window, asked for before the window is mapped.
#include "WindowManagerMessages.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <xcb/xcb.h>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_intern_atom_cookie_t InternAtom(xcb_connection_t* c, const char* name) {
    return xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name);
}

// Whether the window manager says it answers the request (_NET_SUPPORTED on the root).
bool Supported(xcb_connection_t* c, xcb_window_t root, xcb_atom_t supported, xcb_atom_t request) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, request) != atoms + count;
}

} // namespace

FrameExtentsRequest::FrameExtentsRequest(QWidget& window) {
    // Other platforms may offer the X interface too (offscreen does) without a connection.
    if (!qGuiApp || QGuiApplication::platformName() != "xcb") return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    const auto id = xcb_window_t(window.winId());
    // Asked together: one round trip for all four answers.
    const auto supported = InternAtom(c, "_NET_SUPPORTED");
    const auto request = InternAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const auto extents = InternAtom(c, "_NET_FRAME_EXTENTS");
    const auto geometry = xcb_get_geometry(c, id);
    const Reply<xcb_intern_atom_reply_t> supportedAtom(
        xcb_intern_atom_reply(c, supported, nullptr));
    const Reply<xcb_intern_atom_reply_t> requestAtom(xcb_intern_atom_reply(c, request, nullptr));
    const Reply<xcb_intern_atom_reply_t> extentsAtom(xcb_intern_atom_reply(c, extents, nullptr));
    const Reply<xcb_get_geometry_reply_t> where(xcb_get_geometry_reply(c, geometry, nullptr));
    if (!supportedAtom || !requestAtom || !extentsAtom || !where ||
        !Supported(c, where->root, supportedAtom->atom, requestAtom->atom))
        return;

    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = requestAtom->atom;
    xcb_send_event(c, 0, where->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    connection_ = c;
    window_ = id;
    extentsAtom_ = extentsAtom->atom;
}

std::optional<QMargins> FrameExtentsRequest::Answer() const {
    if (!connection_) return std::nullopt;
    // The answer has nearly always come while the controls were built; a busy window manager
    // gets a little longer, and then the window is resized once framed instead.
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(100);
    for (;;) {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window_, extentsAtom_, XCB_ATOM_CARDINAL, 0, 4),
            nullptr));
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 16) {
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
            // Left, right, top, bottom.
            return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
        }
        if (steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(milliseconds(2));
    }
}
