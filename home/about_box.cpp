/*
 * Builds the whole about box in its constructor. The parts are child widgets, which Qt deletes
 * with the window, so no member keeps track of them. The OK button closes the box.
 */
#include "home/about_box.h"

#include "platform/button.h"
#include "platform/label.h"
#include "platform/picture.h"
#include "platform/program.h"

#include <QScreen>

using namespace colours;

frmAbout::frmAbout() : Window("frmAbout", Kind::Fixed, {6555, 4425}, bgr(0x80C0FF))
{
    setCaption(QString("Informazioni su ") + program::title);
    // Only the corner of this Place is used: the window sits at a fixed offset from the top left
    // of its screen and keeps the size passed to Window.
    setGeometry({screen()->geometry().topLeft() + Place{2340, 1935}.pixels().topLeft(), size()});

    // Each arg() fills the lowest marker still left, so the calls must stay in this order.
    const QString version = QString("Versione %1.%2.%3")
                                .arg(program::majorVersion)
                                .arg(program::minorVersion)
                                .arg(program::revision);

    new Picture(this, "picIcon", {120, 240, 480, 480}, "icon");
    new Label(this, "lblTitle", {1680, 240, 3885, 480},
              {.font = fonts::text(13.5, fonts::Bold), .text = darkRed, .align = Qt::AlignHCenter},
              program::title);
    new Label(this, "lblVersion", {1440, 840, 3885, 225},
              {.font = fonts::text(9.75), .text = red, .align = Qt::AlignRight}, version);
    new Label(this, "lblDescription", {1050, 1320, 3885, 570},
              {.font = fonts::text(9.75), .align = Qt::AlignHCenter},
              "Velmora con i numeri in cifre, in italiano, in inglese e con numerazione romana");
    new Label(this, "Label1", {1080, 2160, 4095, 615},
              {.font = fonts::text(12), .align = Qt::AlignHCenter},
              "Realizzato dagli autori di Velmora\nper gli alunni e i loro insegnanti");

    // An etched rule: one grey pixel over two white ones.
    new Label(this, "Line1(0)", {240, 3000, 5789 - 240, 30}, {.background = white});
    // Made after the white line so that it lies on top: it covers the upper 15 of the 30 twips and
    // leaves the lower half white.
    new Label(this, "Line1(1)", {240, 3000, 5804 - 240, 15}, {.background = grey});

    auto* cmdOK = new Button(this, "cmdOK", {2640, 3480, 1260, 345}, {.caption = "OK"});
    setDefaultButton(cmdOK);
    setCancelButton(cmdOK);
    connect(cmdOK, &Button::clicked, this, &frmAbout::close);
}
