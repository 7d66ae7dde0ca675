#include "classroom/desk.h"

#include "classroom/card_window.h"
#include "platform/placement.h"

#include <QScreen>

#include <algorithm>
#include <utility>

Desk::Desk(QWidget& drawWindow, QList<Place> controls, Place blank, QWidget& board)
    : drawWindow(drawWindow), controls(std::move(controls)), board(board)
{
    const QRect screen = usableScreen();
    const QMargins frame = frameOf(drawWindow);
    const QRect offDigitsCard =
        freeRoom(drawWindow.size().grownBy(frame), screen, {digitsCardFrame()});

    // Best is the draw window off the digits cards' spot, with the board in its blank part. On a
    // smaller screen that leaves the word cards no room, and the two retreat to opposite corners.
    for (const QPoint corner : {offDigitsCard.topLeft(), screen.topLeft()}) {
        moveFrameTo(drawWindow, corner, frame);
        QRect inBlank({}, board.size().grownBy(frame));
        QRect inCorner = inBlank;
        inBlank.moveCenter(onScreen(blank).center());
        inCorner.moveBottomRight(screen.bottomRight());
        for (const QRect& boardFrame : {inBlank, inCorner}) {
            moveFrameTo(board, boardFrame.topLeft(), frame);
            if (leavesAllInSight(boardFrame))
                return;
        }
    }
}

void Desk::placeCard(QWidget& card, const CardKind& kind)
{
    const QPoint corner =
        kind.showsDigits()
            ? digitsCardFrame().topLeft()
            : cascade(wordCardSize(), roomForWordCards(board.frameGeometry()), wordCards++);
    moveFrameTo(card, corner, frameOf(drawWindow));
}

QRect Desk::onScreen(Place place) const
{
    return place.pixels().translated(drawWindow.geometry().topLeft());
}

QRect Desk::usableScreen() const
{
    return drawWindow.screen()->availableGeometry();
}

QRect Desk::digitsCardFrame() const
{
    const QRect client = Place{60, 630, Cart.client.width, Cart.client.height}.pixels();
    QRect frame = client.translated(drawWindow.screen()->geometry().topLeft()) +
                  QMargins(0, CardWindow::menuBarHeight, 0, 0) + frameOf(drawWindow);
    frame.moveTop(qMax(frame.top(), usableScreen().top())); // the title bar stays within reach
    return frame;
}

// One size for the three kinds, so that they all join the same cascade.
QSize Desk::wordCardSize() const
{
    QSize size;
    for (const CardKind& kind : {CartIta, CartEng, CartRom})
        size = size.expandedTo(CardWindow::sizeOf(kind).pixels());
    return size.grownBy(frameOf(drawWindow));
}

QRect Desk::roomForWordCards(const QRect& boardFrame) const
{
    QList<QRect> obstacles;
    for (const Place& control : controls)
        obstacles.append(onScreen(control));
    obstacles << boardFrame << digitsCardFrame() << drawWindow.frameGeometry();
    return freeRoom(wordCardSize(), usableScreen(), obstacles);
}

bool Desk::leavesAllInSight(const QRect& boardFrame) const
{
    const QRect cards = roomForWordCards(boardFrame);
    return !cards.intersects(boardFrame) && std::ranges::none_of(controls, [&](Place control) {
        return onScreen(control).intersects(cards) || onScreen(control).intersects(boardFrame);
    });
}
