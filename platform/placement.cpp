#include "platform/placement.h"

#include <QWidget>

#include <algorithm>

namespace {

/// What is left of `room` on each side of `obstacle`. The parts overlap, and some may be empty.
QList<QRect> partsAround(const QRect& obstacle, const QRect& room)
{
    if (!room.intersects(obstacle))
        return {room};
    return {{room.topLeft(), QPoint(obstacle.left() - 1, room.bottom())},
            {room.topLeft(), QPoint(room.right(), obstacle.top() - 1)},
            {QPoint(obstacle.right() + 1, room.top()), room.bottomRight()},
            {QPoint(room.left(), obstacle.bottom() + 1), room.bottomRight()}};
}

/// Steps along one axis within `slack` pixels, starting over at the end.
int stepWithin(int slack, int index)
{
    if (slack < cascadeStep)
        return std::max(slack, 0) * (index % 2);
    return cascadeStep * (index % (slack / cascadeStep + 1));
}

} // namespace

QMargins frameOf(const QWidget& window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    if (inner == outer)
        return {6, 32, 6, 6};
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void moveFrameTo(QWidget& window, QPoint corner, QMargins frame)
{
    // Unlike move(), this pins the inside of the window, so its controls are where we think.
    window.setGeometry({corner + QPoint(frame.left(), frame.top()), window.size()});
}

QRect freeRoom(QSize size, const QRect& screen, const QList<QRect>& obstacles)
{
    QList<QRect> rooms{screen};
    for (const QRect& obstacle : obstacles) {
        QList<QRect> remaining;
        for (const QRect& room : rooms)
            for (const QRect& part : partsAround(obstacle, room))
                if (part.width() >= size.width() && part.height() >= size.height())
                    remaining.append(part);
        if (!remaining.isEmpty())
            rooms = remaining;
    }
    return std::ranges::max(rooms, {},
                            [](const QRect& room) { return room.width() * room.height(); });
}

QPoint cascade(QSize size, const QRect& room, int index)
{
    const QSize slack = room.size() - size;
    return room.topLeft() +
           QPoint(stepWithin(slack.width(), index), stepWithin(slack.height(), index));
}
