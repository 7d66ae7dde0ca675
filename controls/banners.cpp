#include "controls/banners.h"

#include "game/draw.h"
#include "notations/cues.h"

#include <QMouseEvent>
#include <QWindow>

PrizeBanner::PrizeBanner(QWidget* parent, Place place, const QFont& font, Speaker& speaker)
    : Label(parent, "Label3", place, {.font = font, .background = bgr(0xFF80FF), .padding = 3}),
      speaker(speaker)
{
    hide();
}

void PrizeBanner::announce(const Announcement& announcement)
{
    if (announcement.prize == Prize::FullCard) {
        setBackground(colours::red);
        Module1::suonachamp(speaker);
    } else {
        Module1::suonabene(speaker, announcement.praiseClip);
    }
    setCaption(QString::fromStdString(announcement.text));
    show();

    // Qt makes up a move for a widget that appears under a resting pointer, and sends a drag only
    // to the widget where it began. The native window gets every real move and no other.
    window()->windowHandle()->installEventFilter(this);
}

bool PrizeBanner::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        const QPoint pointer = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (rect().contains(mapFrom(window(), pointer)))
            hide();
    }
    return false;
}

EndBanner::EndBanner(QWidget* parent, Place place)
    : Label(parent, "Velm", place, {.font = fonts::poster(36), .text = bgr(0xFF0000)}, "Velmora!")
{
    hide();
}
