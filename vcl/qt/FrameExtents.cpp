// The frame a window manager will put around a window, asked before the window is first mapped
// (_NET_REQUEST_FRAME_EXTENTS), so that the window comes up at its outer size at once instead of
// being corrected after the frame is known. Only on X, and only where the window manager says it
// answers; elsewhere the caller keeps its estimate and settles the size once the frame is known.
#include "Bridge.h"

#include <QGuiApplication>
#include <QWidget>

#include <chrono>
#include <cstring>
#include <thread>

#ifdef VCL_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace vcl::qt {

#ifdef VCL_HAVE_XCB
namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

bool supports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t supported, xcb_atom_t wanted)
{
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
    bool found = false;
    if (r && r->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        const int n = xcb_get_property_value_length(r) / 4;
        for (int i = 0; i < n && !found; ++i)
            found = atoms[i] == wanted;
    }
    std::free(r);
    return found;
}

// Left, top, right and bottom, once the window manager has set them.
std::optional<QMargins> readExtents(xcb_connection_t* c, xcb_window_t w, xcb_atom_t extents)
{
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> m;
    if (r && r->format == 32 && xcb_get_property_value_length(r) == 16) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
        m = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    }
    std::free(r);
    return m;
}

}  // namespace
#endif

std::optional<QMargins> frameExtentsBeforeMap(QWidget* window)
{
#ifdef VCL_HAVE_XCB
    // A window manager that was asked once and did not answer is not asked again.
    static bool unanswered = false;
    if (unanswered || QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return std::nullopt;
    // The native window, with its type and decoration hints: what the frame is estimated from.
    const auto win = static_cast<xcb_window_t>(window->winId());
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, win), nullptr);
    if (!tree)
        return std::nullopt;
    const xcb_window_t root = tree->root;
    std::free(tree);
    static const xcb_atom_t supported = atom(c, "_NET_SUPPORTED");
    static const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    static const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    if (!supports(c, root, supported, request)) {
        unanswered = true;
        return std::nullopt;
    }
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = win;
    ev.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
    // The window manager answers in its own time, usually within a millisecond; each read is a
    // round trip, so the first one already finds an answer that came at once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    do {
        if (auto m = readExtents(c, win, extents))
            return m;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    } while (std::chrono::steady_clock::now() < deadline);
    unanswered = true;
#else
    (void)window;
#endif
    return std::nullopt;
}

}  // namespace vcl::qt
