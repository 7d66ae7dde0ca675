#include "classroom/board_window.h"

#include "controls/banners.h"
#include "game/draw.h"
#include "platform/printer.h"

namespace {

constexpr TwipSize openingSize{6525, 5295};
// A box of this size is centred once, and the end banner starts at its corner.
constexpr TwipSize endBannerBox{1845, 900};

} // namespace

Tabellone::Tabellone(Window& owner, Services services)
    : Window("Tabellone", Kind::Owned, openingSize, colours::lightGrey, &owner),
      printer(services.printer), Num(Cells::board(this))
{
    setCaption("Tabellone");
    Label3 = new PrizeBanner(this, {240, 2280}, fonts::text(12, fonts::Bold), services.speaker);
    Velm = new EndBanner(this, {(openingSize.width - endBannerBox.width) / 2,
                                (openingSize.height - endBannerBox.height) / 2});
}

void Tabellone::showDraw(const Draw& draw)
{
    if (isHidden())
        present();
    Num.mark(draw.numeroestratto);
    if (draw.isLast())
        Velm->show();
    for (const Announcement& announcement : draw.announcements)
        Label3->announce(announcement);
}

void Tabellone::PrintForm()
{
    printer.print({this});
}

void Tabellone::resizeEvent(QResizeEvent*)
{
    // The cells of a row overlap a little, and the rows stand a little apart.
    const double across = toTwips(width());
    const double down = toTwips(height());
    Num.arrange({0, 0, across / 9, down / 10}, across / 10, down / 9);
}
