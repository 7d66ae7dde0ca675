#pragma once

#include <QList>
#include <QRect>

// Window managers put every owned window on the same spot, so the program places them itself.
// All rectangles here are in screen coordinates and include the window's frame.

class QWidget;

inline constexpr int cascadeStep = 24; // leaves the title bar of the window before in sight

/// The frame around `window`; a generous guess until the window manager has drawn it.
QMargins frameOf(const QWidget& window);

/// Moves `window` so that its frame, taken to be `frame`, has its top left corner at `corner`.
void moveFrameTo(QWidget& window, QPoint corner, QMargins frame);

/// The largest part of `screen` that can hold `size` clear of the `obstacles`. These come in order
/// of importance, and one that would leave no such part is overlooked.
QRect freeRoom(QSize size, const QRect& screen, const QList<QRect>& obstacles);

/// The corner of window number `index` (from 0) in a cascade of windows of `size` within `room`.
QPoint cascade(QSize size, const QRect& room, int index);
