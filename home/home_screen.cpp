/*
 * Lays out the home screen and turns clicks on the two mode buttons into signals, so that whoever
 * opened the window decides what each mode starts. Moving the pointer over a mode button fills the
 * one shared hint label with that mode's text and colour. The panel around the mode buttons paints
 * itself completely, caption included.
 */
#include "home/home_screen.h"

#include "platform/button.h"
#include "platform/label.h"
#include "platform/program.h"

#include <QGroupBox>
#include <QPainter>

using namespace colours;

namespace {

/// The dark red panel that holds the mode buttons, with its caption set into a thin outline.
class Frame final : public QGroupBox {
public:
    Frame(QWidget* parent, const QString& name, Place place, const QString& caption)
        : QGroupBox(caption, parent)
    {
        setObjectName(name);
        setGeometry(place.pixels());
        setFont(fonts::text(13.5, fonts::Bold));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The caption's box is the text plus 12 pixels, which leaves 6 on either side once the
        // text is centred.
        const QRect caption(QPoint(14, 4), fontMetrics().size(0, title()) + QSize(12, 0));
        QPainter painter(this);
        painter.fillRect(rect(), darkRed);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(orange);
        // The half pixels centre the one-pixel line on a pixel row, so that antialiasing does not
        // smear it over two.
        painter.drawRoundedRect(QRectF(rect()).adjusted(6.5, 15.5, -6.5, -6.5), 5, 5);
        // Wipes the piece of outline behind the caption, so it must come after the outline and
        // before the text.
        painter.fillRect(caption, darkRed);
        painter.setPen(yellow);
        painter.drawText(caption, Qt::AlignCenter, title());
    }
};

} // namespace

Form2::Form2() : Window("Form2", Kind::Borderless, {10725, 7275}, orange)
{
    setCaption(program::title);

    constexpr double shadow = 25;
    // The yellow copy is the title's shadow. It is made first because later siblings are stacked
    // above earlier ones.
    new Label(this, "Label1(1)", {1320 + shadow, 1800 + shadow, 9255, 1935},
              {.font = fonts::title(72), .text = yellow}, program::title);
    new Label(this, "Label1(0)", {1320, 1800, 9255, 1935},
              {.font = fonts::title(72), .text = darkRed}, program::title);
    // No width is given, so the label takes its size from each hint it shows.
    Label2 = new Label(this, "Label2", {2700, 360},
                       {.font = fonts::text(12), .align = Qt::AlignHCenter, .padding = 4});
    // An explicit hide keeps it out of sight when the window is shown; the first pointer move over
    // a mode button brings it up.
    Label2->hide();

    // The buttons are made in tab order.
    auto* Frame1 = new Frame(this, "Frame1", {1680, 4080, 4095, 2055}, "Modalità");
    const QFont modeFont = fonts::text(18, fonts::Bold);
    // The mode buttons are children of Frame1, so their places count from its corner, not the
    // window's.
    auto* classroom = new Button(Frame1, "Command1(1)", {2040, 840, 1215, 735},
                                 {.face = green, .caption = "2", .font = modeFont});
    auto* onScreen = new Button(Frame1, "Command1(0)", {480, 840, 1215, 735},
                                {.face = red, .caption = "1", .font = modeFont});
    auto* Command2 = new Button(this, "Command2", {7680, 5280, 1575, 1575},
                                {.face = bgr(0xC0FFFF), .drawing = "house", .spokenName = "Esci"});
    Command2->setToolTip("HOME");
    setDefaultButton(classroom);

    showHintOver(onScreen,
                 "Modalita consigliata con meno di 5 giocatori.\n"
                 "Le cartelle sono tutte visibili nello schermo.",
                 red);
    showHintOver(classroom,
                 "Si possono generare fino a 25 cartelle.\n"
                 "Le cartelle si possono stampare.",
                 brightGreen);
    connect(onScreen, &Button::clicked, this, &Form2::onScreenModeChosen);
    connect(classroom, &Button::clicked, this, &Form2::classroomModeChosen);
    connect(Command2, &Button::clicked, this, &Form2::close);
}

void Form2::showHintOver(Button* button, const QString& hint, const QColor& background)
{
    button->setAccessibleDescription(hint);
    // The lambda holds copies of the hint and the colour, because the references end with this
    // call while the connection lives on.
    connect(button, &Button::pointerMoved, this, [=, this] {
        Label2->setCaption(hint);
        Label2->setBackground(background);
        Label2->show();
    });
}
