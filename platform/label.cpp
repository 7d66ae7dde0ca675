/*
 * A label that sizes itself from its Place and paints its own background and border beneath
 * QLabel's text. With no width it fits its text, with a width but no height it wraps and grows
 * downwards, and with both it keeps the given box. New text or a new place measures it again.
 */
#include "platform/label.h"

#include <QPainter>
#include <QtMath>

Label::Label(QWidget* parent, const QString& name, Place place, const LabelLook& look,
             const QString& caption)
    : QLabel(parent), place(place), background(look.background), border(look.border)
{
    setObjectName(name);
    // Text is shown as typed, so a name containing markup characters is not read as rich text.
    setTextFormat(Qt::PlainText);
    setFont(look.font);
    setAlignment(look.align | Qt::AlignVCenter);
    const int aboveAndBelow = background == colours::transparent ? 0 : 1;
    setContentsMargins(look.padding, aboveAndBelow, look.padding, aboveAndBelow);

    QPalette inks;
    inks.setColor(QPalette::WindowText, look.text);
    setPalette(inks);

    // Comes last because the measuring depends on the font and margins set above.
    setCaption(caption);
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    fit();
}

void Label::setBackground(const QColor& colour)
{
    background = colour;
    update();
}

void Label::setPlace(Place newPlace)
{
    place = newPlace;
    fit();
}

void Label::paintEvent(QPaintEvent* event)
{
    if (background != colours::transparent) {
        QPainter painter(this);
        painter.fillRect(rect(), background);
        if (border) {
            painter.setRenderHint(QPainter::Antialiasing); // even lines at a scale such as 150%
            painter.setPen(QPen(colours::darkGrey, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
    // The text is drawn last, or the background would cover it.
    QLabel::paintEvent(event);
}

void Label::fit()
{
    QRect box = place.pixels();
    // Wrapping must be set before measuring, since it changes the height that QLabel reports.
    setWordWrap(place.width > 0);
    if (place.width == 0)
        box.setSize(naturalSize());
    else if (place.height == 0)
        box.setHeight(heightForWidth(box.width()));
    setGeometry(box);
}

// QLabel's own hint would drop trailing blanks and shave a last letter that overhangs.
QSize Label::naturalSize() const
{
    const QFontMetricsF metrics(font());
    qreal width = 0;
    for (const QString& line : text().split('\n'))
        width = qMax(width, metrics.horizontalAdvance(line));
    // A slanted last letter needs more room: an ascent of 15 adds 3 pixels, while upright text
    // gets 1.
    width += font().italic() ? metrics.ascent() / 5 : 1;
    const QMargins margins = contentsMargins();
    return {qCeil(width) + margins.left() + margins.right(), sizeHint().height()};
}
