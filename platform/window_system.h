#pragma once

/// On a Wayland desktop, has Qt try X11 first, unless the user has chosen a platform. A Wayland
/// window can neither pick its place nor open without the keyboard, and the classroom needs both.
/// Call it before the application is made.
void preferX11();
