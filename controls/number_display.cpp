/*
 * Creates the pictures and labels that present a drawn number, and rewrites the label texts at
 * each draw. The constructor puts the controls on the parent widget at the places in the layout,
 * and show then changes captions only.
 */
#include "controls/number_display.h"

#include "game/draw.h"
#include "notations/notation.h"
#include "platform/label.h"
#include "platform/picture.h"

NumberDisplay::NumberDisplay(QWidget* parent, const Layout& layout)
{
    // The figure is made before the labels because later siblings are stacked on top, and two of
    // them lie on its sheet.
    new Picture(parent, "Image1", layout.figure, "sheet_holder");
    new Picture(parent, "Image2", layout.italy, "italy");
    new Picture(parent, "Image3", layout.britain, "britain");
    new Picture(parent, "Image4", layout.toga, "toga");

    const QFont words = fonts::text(12, fonts::Bold);
    Label1 =
        new Label(parent, "Label1", layout.digits,
                  {.font = fonts::number(36), .text = colours::darkRed, .align = Qt::AlignHCenter});
    Label2 = new Label(parent, "Label2", layout.count,
                       {.background = colours::white, .align = Qt::AlignHCenter});
    // The three word labels start with the names of their notations, which the first draw
    // replaces.
    Italian = new Label(parent, "Italian", layout.italian, {.font = words, .text = bgr(0x008000)},
                        "Italiano");
    English = new Label(parent, "English", layout.english, {.font = words, .text = bgr(0x800000)},
                        "Inglese");
    Roman = new Label(parent, "Roman", layout.roman,
                      {.font = words, .text = bgr(0x800080), .align = Qt::AlignHCenter},
                      "Numerazione Romana");
}

void NumberDisplay::show(const Draw& draw)
{
    const auto write = [&](Label* label, Notation notation) {
        label->setCaption(QString::fromStdString(spell(draw.numeroestratto, notation)));
    };
    write(Italian, Notation::Italian);
    write(English, Notation::English);
    write(Roman, Notation::Roman);
    write(Label1, Notation::Digits);
    // A count of 5 reads "5° estratto".
    Label2->setCaption(QString::number(draw.nestratti) + "° estratto");
}
