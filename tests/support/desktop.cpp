/*
 * Runs a private X server with a window manager and lets tests use it as a person would. Keys,
 * clicks and closing go through command-line tools, while windows, properties and pixels are read
 * over an xcb connection. The constructor's order matters: the server reports its display number,
 * the environment is set from it, and only then can the connection and the window manager start.
 * Much of the rest polls, because windows appear, move and vanish in their own time.
 */
#include "tests/support/desktop.h"

#include <xcb/xcb.h>

#include <memory>

namespace {

template <typename Reply>
auto owned(Reply* reply)
{
    // xcb allocates replies with malloc and leaves freeing them to the caller. A null reply is
    // held as null and never freed.
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, std::free);
}

} // namespace

// With -displayfd 1 the server picks a free display and writes its number to standard output.
// -noreset keeps it from resetting when its last client leaves.
Desktop::Desktop(QSize screen)
    : server("Xvfb", {"-displayfd", "1", "-noreset", "-dpi", "96", "-screen", "0",
                      QString("%1x%2x24").arg(screen.width()).arg(screen.height())})
{
    // The comma runs the wait of up to 100 ms first and then returns whether a full line has come.
    await("the X server", [this] { return server.waitForReadyRead(100), server.canReadLine(); });
    // A line "7" becomes the display ":7".
    qputenv("DISPLAY", ':' + server.readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.path().toUtf8());
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "SESSION_MANAGER"})
        qunsetenv(name);

    // A null name makes xcb take the display from DISPLAY, which therefore has to be set above.
    connection = xcb_connect(nullptr, nullptr);
    root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

    // Openbox announces itself before it listens; its start-up command runs only once it does.
    const QString ready = home.filePath("ready");
    manager.emplace("openbox", QStringList{"--startup", "touch " + ready});
    await("the window manager", [&] { return QFile::exists(ready); });
}

Desktop::~Desktop()
{
    // Runs before the members are destroyed, so the server object still exists when the connection
    // closes.
    xcb_disconnect(connection);
}

QList<DesktopWindow> Desktop::windows() const
{
    QList<DesktopWindow> windows;
    // The list runs from the bottom window to the top one, and so does the result. Windows that
    // cannot be described are left out.
    for (const std::uint32_t id : numbers(root, "_NET_CLIENT_LIST_STACKING"))
        if (const auto window = describe(id))
            windows.append(*window);
    return windows;
}

QStringList Desktop::roles() const
{
    QStringList roles;
    for (const DesktopWindow& window : windows())
        roles.append(window.role);
    return roles;
}

DesktopWindow Desktop::window(const QString& role) const
{
    return windowWith(&DesktopWindow::role, role);
}

DesktopWindow Desktop::windowWith(QString DesktopWindow::*field, const QString& value) const
{
    std::optional<DesktopWindow> found;
    await("the window " + value, [&] {
        // The last match is kept, which is the topmost since the list runs upwards. The result is
        // a snapshot and does not follow later moves.
        for (const DesktopWindow& window : windows())
            if (window.*field == value)
                found = window;
        return found.has_value();
    });
    return *found;
}

DesktopWindow Desktop::focused(const QString& role) const
{
    await("the keyboard in " + role,
          [&] { return numbers(root, "_NET_ACTIVE_WINDOW").value(0) == window(role).id; });
    return window(role);
}

QImage Desktop::look(const QRect& area) const
{
    const auto request =
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<qint16>(area.x()),
                      static_cast<qint16>(area.y()), static_cast<quint16>(area.width()),
                      static_cast<quint16>(area.height()), ~0U);
    const auto reply = owned(xcb_get_image_reply(connection, request, nullptr));
    // The server refuses an area that reaches outside the screen, and the reply is null.
    if (!reply)
        throw std::runtime_error("looked beyond the edge of the screen");
    return QImage(xcb_get_image_data(reply.get()), area.width(), area.height(),
                  QImage::Format_RGB32)
        .convertToFormat(QImage::Format_RGB888);
}

QColor Desktop::colourAt(QPoint point) const
{
    // Equal corners make a rectangle of one pixel, since QRect counts both corners in.
    return look({point, point}).pixelColor(0, 0);
}

void Desktop::moveTo(QPoint point) const
{
    run("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y())});
}

void Desktop::click(QPoint point) const
{
    // xdotool clicks wherever the pointer is, so it has to be moved first.
    moveTo(point);
    run("xdotool", {"click", "1"});
}

void Desktop::press(const QStringList& keys) const
{
    run("xdotool", QStringList{"key"} + keys);
}

void Desktop::type(const QString& text) const
{
    run("xdotool", {"type", text});
}

void Desktop::close(const DesktopWindow& window) const
{
    run("wmctrl", {"-i", "-c", QString::number(window.id)});
    // wmctrl only asks the window to close; it is gone once it has left the manager's list.
    await(window.role + " to close",
          [&] { return !numbers(root, "_NET_CLIENT_LIST").contains(window.id); });
}

QByteArray Desktop::property(std::uint32_t window, const QByteArray& name) const
{
    const auto naming = xcb_intern_atom(connection, false, static_cast<quint16>(name.size()), name);
    const xcb_atom_t atom = owned(xcb_intern_atom_reply(connection, naming, nullptr))->atom;
    const auto request =
        xcb_get_property(connection, false, window, atom, XCB_ATOM_ANY, 0, 1 << 16);
    const auto reply = owned(xcb_get_property_reply(connection, request, nullptr));
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            xcb_get_property_value_length(reply.get())};
}

QList<std::uint32_t> Desktop::numbers(std::uint32_t window, const QByteArray& name) const
{
    const QByteArray bytes = property(window, name);
    const auto* first = reinterpret_cast<const std::uint32_t*>(bytes.constData());
    // Takes the bytes as 32-bit values: 16 bytes give four numbers, and a missing property gives
    // an empty list.
    return {first, first + bytes.size() / 4};
}

std::optional<DesktopWindow> Desktop::describe(std::uint32_t id) const
{
    const auto size =
        owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    // The geometry's own position is relative to the parent, which may be the manager's frame, so
    // the corner is translated to the root window.
    const auto corner = owned(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr));
    const auto edges = numbers(id, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
    if (!size || !corner || edges.size() != 4)
        return std::nullopt; // it has just gone

    const QRect inside(corner->dst_x, corner->dst_y, size->width, size->height);
    return DesktopWindow{.id = id,
                         .owner = numbers(id, "WM_TRANSIENT_FOR").value(0),
                         .role = property(id, "WM_WINDOW_ROLE"),
                         .title = property(id, "_NET_WM_NAME"),
                         .inside = inside,
                         .frame = inside + QMargins(edges[0], edges[2], edges[1], edges[3])};
}
