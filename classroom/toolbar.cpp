/*
 * Lays out picture buttons from left to right and paints the strip behind them. nextLeft carries
 * the position from one call to the next, so the order of calls is the order on screen.
 */
#include "classroom/toolbar.h"

#include "platform/button.h"

#include <QPainter>

#include <utility>

Toolbar::Toolbar(QWidget* parent) : QWidget(parent)
{
    setObjectName("tbToolBar");
    setFixedHeight(stripHeight);
}

void Toolbar::addButton(const Command& command, std::function<void()> action)
{
    const Place place{nextLeft, 15, 630, 615};
    auto* button = new Button(
        this, command.key, place,
        {.face = bgr(0xFAFAFA), .drawing = command.drawing, .spokenName = command.spokenName});
    button->setToolTip(command.toolTip);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &Button::clicked, this, std::move(action));
    // The first button starts at 45 twips and the second at 45 + 630 + 30 = 705.
    nextLeft += place.width + 30;
}

void Toolbar::addSeparator()
{
    nextLeft += 180;
}

void Toolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colours::lightGrey);
    painter.fillRect(0, height() - 1, width(), 1, bgr(0xD0D0D0));
}
