// The window manager's request to close a window, read from the native event before Qt sees it.
#include "WindowManagerMessages.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// 0 when the name has no atom yet: then no message can carry it.
xcb_atom_t Atom(const char* name) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return 0;
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

} // namespace

WId WindowManagerCloseOf(const QByteArray& eventType, const void* message) {
    if (eventType != "xcb_generic_event_t") return 0;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return 0;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    // Asked once, at the first message: the toolkit has interned both long before.
    static const xcb_atom_t protocols = Atom("WM_PROTOCOLS");
    static const xcb_atom_t deleteWindow = Atom("WM_DELETE_WINDOW");
    if (client->format != 32 || !protocols || client->type != protocols ||
        client->data.data32[0] != deleteWindow)
        return 0;
    return WId(client->window);
}
