/*
 * Works through an environment variable that Qt reads when the application is created;
 * "xcb;wayland" keeps Wayland as the fallback.
 */
#include "platform/window_system.h"

#include <QByteArray>

void preferX11()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const bool onWayland =
        qgetenv("XDG_SESSION_TYPE") == "wayland" || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (onWayland && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
#endif
}
