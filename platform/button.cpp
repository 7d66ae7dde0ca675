/*
 * Paints a push button by hand from a face colour, a caption and a drawing, while QPushButton
 * still handles clicks, focus and keys. Painting goes in layers: the dark edge, the face, the
 * focus ring, then the contents, which move with the face when it is pressed.
 */
#include "platform/button.h"

#include "platform/picture.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr QSize drawingSize{32, 32};
constexpr int captionGap = 2;
constexpr int travel = 2; // how far the face sinks when pressed
constexpr qreal cornerRadius = 5;

QColor faded(const QColor& colour)
{
    // Keeps the hue but cuts the saturation to a sixth at a fixed brightness: a full 255 becomes
    // 42.
    return QColor::fromHsv(colour.hsvHue(), colour.hsvSaturation() / 6, 225);
}

} // namespace

Button::Button(QWidget* parent, const QString& name, Place place, const ButtonLook& look)
    : QPushButton(look.caption, parent), face(look.face), drawing(look.drawing)
{
    setObjectName(name);
    setAccessibleName(look.spokenName);
    setGeometry(place.pixels());
    setFont(look.font);
    // Without tracking, Qt reports moves only while a mouse button is held, and pointerMoved would
    // miss plain hovering.
    setMouseTracking(true);
}

void Button::retire()
{
    // The focus must leave first: disabling a focused widget makes Qt hand the focus to the next
    // one.
    window()->setFocus();
    setEnabled(false);
}

bool Button::event(QEvent* event)
{
    // Qt would answer the access key only after an animation, and keys typed meanwhile would go
    // to this window instead of the one that the button opens.
    if (event->type() == QEvent::Shortcut) {
        click();
        return true;
    }
    return QPushButton::event(event);
}

bool Button::hitButton(const QPoint& point) const
{
    // The whole rectangle takes clicks, rounded corners included, whatever area the desktop style
    // would use.
    return rect().contains(point);
}

void Button::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    emit pointerMoved();
}

void Button::paintEvent(QPaintEvent*)
{
    const QColor colour = isEnabled() ? face : faded(face);
    const QColor edge = colour.darker(170);
    // The face is 2 pixels shorter than the button. At rest the edge shows below it; pressed, the
    // face slides down and the edge shows above.
    const QRect top = rect().adjusted(0, 0, 0, -travel).translated(0, isDown() ? travel : 0);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(edge);
    painter.drawRoundedRect(rect(), cornerRadius, cornerRadius);
    painter.setBrush(isDown() ? colour.darker(120) : colour);
    painter.drawRoundedRect(top.adjusted(1, 1, -1, -1), cornerRadius - 1, cornerRadius - 1);

    if (hasFocus()) {
        painter.setPen(QPen(colours::black, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(top).adjusted(3.5, 3.5, -3.5, -3.5), 2, 2);
    }
    paintContents(painter, top);
}

void Button::paintContents(QPainter& painter, QRect area) const
{
    painter.setOpacity(isEnabled() ? 1 : 0.4);
    if (!drawing.isEmpty()) {
        // Drawing and caption are centred as one block. In an area 55 high with a font height of
        // 15, the block is 32 + 2 + 15 = 49, so it starts 3 pixels down.
        const int captionHeight = text().isEmpty() ? 0 : captionGap + fontMetrics().height();
        const int left = area.left() + (area.width() - drawingSize.width()) / 2;
        const int top = area.top() + (area.height() - drawingSize.height() - captionHeight) / 2;
        painter.drawPixmap(left, top, renderDrawing(drawing, drawingSize, devicePixelRatio()));
        // The caption gets the strip right under the drawing; without a caption the strip has no
        // height.
        area = {area.left(), top + drawingSize.height(), area.width(), captionHeight};
    }
    painter.setPen(colours::black);
    painter.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
