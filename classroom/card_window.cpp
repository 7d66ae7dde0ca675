/*
 * Builds the window of one card: a menu bar with the print command above a client area that holds
 * the heading and the grid of cells. A CardKind supplies the sizes, places and notation, so one
 * class serves digits and words alike. Marks go straight through to the cells, and printing sends
 * the client area to the printer.
 */
#include "classroom/card_window.h"

#include "game/card.h"
#include "platform/look.h"
#include "platform/printer.h"

#include <QDate>
#include <QMenuBar>

namespace {

// Twips between the tops of two rows: with the first cell at 720, the second row starts at 1620.
constexpr double rowPitch = 900;

LabelLook cellLook(const CardKind& kind)
{
    if (kind.showsDigits())
        return {.font = fonts::text(24, fonts::Bold),
                .text = colours::darkGrey,
                .background = colours::paleOrange,
                .align = Qt::AlignHCenter};
    return {.font = fonts::text(12, fonts::Bold), .background = colours::white};
}

} // namespace

CardWindow::CardWindow(Window& owner, const CardKind& kind, const Cartella& cartella,
                       Printer& printer)
    : Window(kind.name, kind.showsDigits() ? Kind::OwnedNoMaximise : Kind::Owned, sizeOf(kind),
             colours::white, &owner),
      kind(kind), printer(printer), menuBar(new QMenuBar(this)), client(new QWidget(this)),
      Cart1(Cells::card(client, "Cart1", cartella, kind.notation, cellLook(kind)))
{
    const QString titolare = QString::fromStdString(cartella.holder());
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    setCaption(titolare);
    new Label(client, "Label1", kind.heading, {.font = fonts::text(13.5, fonts::BoldItalic)},
              "Cartella di " + titolare + ", giorno " + today);
    // Sets the columns for good on word cards, since resizeEvent spreads them again only on digits
    // cards.
    spreadColumnsOver(kind.client.width);

    // A native menu bar would leave the window on some desktops, and its strip would stand empty.
    menuBar->setNativeMenuBar(false);
    menuBar->setPalette(lightPalette(colours::lightGrey));
    menuBar->setFixedHeight(menuBarHeight);
    QAction* mnustampa = menuBar->addAction("&Stampa la cartella", this, &CardWindow::PrintForm);
    mnustampa->setObjectName("mnustampa");
}

TwipSize CardWindow::sizeOf(const CardKind& kind)
{
    return {kind.client.width, kind.client.height + toTwips(menuBarHeight)};
}

void CardWindow::mark(int casella)
{
    Cart1.mark(casella);
}

void CardWindow::PrintForm()
{
    printer.print({client});
}

void CardWindow::resizeEvent(QResizeEvent*)
{
    menuBar->resize(width(), menuBarHeight);
    client->setGeometry(rect().adjusted(0, menuBarHeight, 0, 0));
    if (kind.showsDigits())
        spreadColumnsOver(toTwips(width()));
}

void CardWindow::spreadColumnsOver(double twips)
{
    Cart1.arrange(kind.firstCell, twips / Cartella::columns, rowPitch);
}
