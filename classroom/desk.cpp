#include "classroom/desk.h"

#include "classroom/card_window.h"
#include "platform/placement.h"

#include <QRegion>
#include <QScreen>

#include <algorithm>
#include <utility>

Desk::Desk(QWidget& drawWindow, QList<Place> controls, Place blank, QWidget& board)
    : drawWindow(drawWindow), controls(std::move(controls)), blank(blank), board(board)
{
    const QRect screen = usableScreen();
    const QRect digitsCard = digitsCardFrame();
    const QRect room =
        freeRoom(drawWindow.size().grownBy(frameOf(drawWindow)), screen, {digitsCard});

    // Best is the draw window off the digits cards' spot, with a clear room for the word cards.
    if (!room.intersects(digitsCard) && arrangeFrom(room.topLeft()))
        return;
    if (screen.right() - digitsCard.right() >= drawWindow.width())
        arrangeAtRightEdge();
    else
        arrangeFrom(screen.topLeft()); // too narrow: a digits card will have to be moved
}

// Puts the draw window at `corner`, and the board in its blank part or else in the far corner of
// the screen. Tells whether that leaves all in sight.
bool Desk::arrangeFrom(QPoint corner)
{
    const QMargins frame = frameOf(drawWindow);
    moveFrameTo(drawWindow, corner, frame);
    const QRect inBlank = boardInBlank();
    QRect inCorner = inBlank;
    inCorner.moveBottomRight(usableScreen().bottomRight());
    for (const QRect& boardFrame : {inBlank, inCorner}) {
        moveFrameTo(board, boardFrame.topLeft(), frame);
        if (leavesAllInSight(boardFrame))
            return true;
    }
    return false;
}

// For a laptop's screen, where the left side is just enough for a digits card above a word card.
void Desk::arrangeAtRightEdge()
{
    const QRect screen = usableScreen();
    const QMargins frame = frameOf(drawWindow);
    const QPoint corner(screen.right() + 1 - drawWindow.width() - frame.left(), screen.top());
    moveFrameTo(drawWindow, corner, frame);
    moveFrameTo(board, boardInBlank().topLeft(), frame);
    drawWindow.move(corner); // the real frame, not the guessed one: there is no height to spare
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

QRect Desk::boardInBlank() const
{
    QRect frame({}, board.size().grownBy(frameOf(drawWindow)));
    frame.moveCenter(onScreen(blank).center());
    return frame;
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
    // Where a control cannot stay wholly clear, it gives up only what reaches into this corner.
    QRect lastResort({}, wordCardSize() + QSize(2 * cascadeStep, 0));
    lastResort.moveBottomLeft(usableScreen().bottomLeft());

    QList<QRect> obstacles;
    for (const Place& control : controls)
        for (const QRect& part : QRegion(onScreen(control)) - lastResort)
            obstacles.append(part);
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
