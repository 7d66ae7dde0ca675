#pragma once

#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include <QPushButton>

struct ButtonLook {
    QColor face = colours::lightGrey;
    QString caption = {}; // "&" marks the access key
    QFont font = fonts::text();
    QString drawing = {};    // shown at 32 x 32, above the caption if there is one
    QString spokenName = {}; // what a screen reader says of a button without a caption
};

/// A push button that paints itself, because the desktop's styles tint or ignore a face colour.
class Button : public QPushButton {
    Q_OBJECT

public:
    Button(QWidget* parent, const QString& name, Place place, const ButtonLook& look);

    /// Disables the button without passing the focus on, so that one key press too many cannot
    /// land on a neighbour.
    void retire();

signals:
    void pointerMoved();

protected:
    bool event(QEvent* event) override;
    bool hitButton(const QPoint& point) const override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintContents(QPainter& painter, QRect area) const;

    QColor face;
    QString drawing;
};
