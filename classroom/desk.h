#pragma once

#include "platform/twips.h"

#include <QList>

class QWidget;
struct CardKind;

/// Decides where the classroom's windows open, so that they hide one another as little as the
/// screen allows.
class Desk {
public:
    /// Places the draw window and the board. `controls` are the parts of the draw window to keep
    /// in sight, the most important first; `blank` is a part of it with room for the board.
    Desk(QWidget& drawWindow, QList<Place> controls, Place blank, QWidget& board);

    void placeCard(QWidget& card, const CardKind& kind);

private:
    bool arrangeFrom(QPoint corner);
    void arrangeAtRightEdge();

    QRect onScreen(Place place) const;
    QRect usableScreen() const;
    QRect boardInBlank() const;
    QRect digitsCardFrame() const;
    QSize wordCardSize() const;
    QRect roomForWordCards(const QRect& boardFrame) const;
    bool leavesAllInSight(const QRect& boardFrame) const;

    QWidget& drawWindow;
    QList<Place> controls;
    Place blank;
    QWidget& board;
    int wordCards = 0;
};
