#pragma once

#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include <QLabel>

struct LabelLook {
    QFont font = fonts::text();
    QColor text = colours::black;
    QColor background = colours::transparent;
    Qt::AlignmentFlag align = Qt::AlignLeft;
    bool border = false;
    int padding = 0; // pixels, to the left and right of the text
};

/// Plain text, never markup. The label's place decides how it is sized:
///  - width and height: fixed;
///  - width alone: the text wraps, and the height follows;
///  - neither: both follow the text.
class Label : public QLabel {
public:
    Label(QWidget* parent, const QString& name, Place place, const LabelLook& look,
          const QString& caption = {});

    void setCaption(const QString& caption);
    void setBackground(const QColor& colour);
    void setPlace(Place newPlace);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    using QLabel::setText; // would not resize the label: use setCaption

    void fit();
    QSize naturalSize() const;

    Place place;
    QColor background;
    bool border;
};
