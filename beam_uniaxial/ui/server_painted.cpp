// The picture of a window as the background of its X window.
#include "server_painted.h"

#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace kovalt::zazidid {
namespace {

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPtr<Reply> own(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

/// Whether the X server keeps pixels of depth as 32-bit words, least significant byte first, with
/// red, green and blue in the bytes of a QImage::Format_RGB32 word.
bool takesRgb32(xcb_connection_t* connection, uint8_t depth, xcb_visualid_t visual) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    bool wordPixels = false;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
        if (format.data->depth == depth) wordPixels = format.data->bits_per_pixel == 32;
    if (!wordPixels) return false;
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen))
        for (auto d = xcb_screen_allowed_depths_iterator(screen.data); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visual)
                    return d.data->depth == depth && v.data->red_mask == 0xff0000 &&
                           v.data->green_mask == 0xff00 && v.data->blue_mask == 0xff;
    return false;
}

} // namespace

bool LetServerPaint(QWidget& window, const QImage& picture) {
    // Other platforms may answer for X as well (the offscreen one, for its GL), without a server.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != "xcb" || !x11 || !x11->connection() || picture.isNull())
        return false;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto geometry = own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    const auto attributes =
        own(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr));
    if (!geometry || !attributes || !takesRgb32(connection, geometry->depth, attributes->visual))
        return false;
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<uint16_t>(pixels.width()), height = static_cast<uint16_t>(pixels.height());
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    xcb_create_pixmap(connection, geometry->depth, pixmap, id, width, height);
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, pixmap, 0, nullptr);
    xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, width, height, 0, 0, 0, geometry->depth,
                  static_cast<uint32_t>(pixels.sizeInBytes()), pixels.constBits());
    xcb_free_gc(connection, gc);
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXMAP, &pixmap);
    // The window holds the pixmap from here on.
    xcb_free_pixmap(connection, pixmap);
    xcb_flush(connection);
    return true;
}

} // namespace kovalt::zazidid
