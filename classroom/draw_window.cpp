/*
 * Runs a classroom game from its main window. A press of the draw button takes one number from the
 * game and passes the result to the sound, the number display, the board and the marked cards, in
 * that order. The toolbar commands ask for a holder and deal a new card, print, ask for the about
 * box, or close the window to end the game.
 */
#include "classroom/draw_window.h"

#include "classroom/board_window.h"
#include "classroom/rules.h"
#include "classroom/toolbar.h"
#include "controls/draw_button.h"
#include "controls/holder_prompt.h"
#include "notations/cues.h"
#include "platform/printer.h"
#include "platform/program.h"
#include "platform/random.h"

namespace {

constexpr TwipSize clientSize{11880, 8130};

constexpr NumberDisplay::Layout displayLayout{
    .figure = {240, 600, 2295, 2535},
    .digits = {480, 1440, 1455, 855},
    .count = {480, 2520, 1575, 255},
    .italy = {240, 3240, 480, 480},
    .italian = {840, 3480},
    .britain = {240, 4200, 480, 480},
    .english = {840, 4440},
    .toga = {240, 5040, 1215, 1560},
    .roman = {1680, 6000, 1665},
};
constexpr Place drawButtonPlace{3240, 6960, 2895, 975};

// The window's regions, for keeping other windows off them.
constexpr Place toolbarRegion{0, 0, clientSize.width, toTwips(Toolbar::stripHeight)};
constexpr Place displayRegion{0, 600, 3420, 6060};
// Fills the gap between the other regions: 3420 + 8460 reaches the window's width of 11880, and
// 660 + 6300 ends at 6960, where the draw button starts.
constexpr Place blankRegion{3420, 660, 8460, 6300};

} // namespace

// Members are initialised in the order of their declaration, and the desk must come after the
// board because it places that window at once.
Form1::Form1(Services services)
    : Window("Form1", Kind::Ordinary, clientSize, colours::white), services(services),
      game(services.random, shareAmongWinners), display(this, displayLayout),
      Command1(new DrawButton(this, drawButtonPlace)), tbToolBar(new Toolbar(this)),
      board(new Tabellone(*this, services)),
      desk(*this, {toolbarRegion, displayRegion, drawButtonPlace}, blankRegion, *board)
{
    setCaption(program::title);
    fillToolbar();
    setDefaultButton(Command1);
    connect(Command1, &Button::clicked, this, &Form1::estrai);
}

void Form1::fillToolbar()
{
    Toolbar& bar = *tbToolBar;
    bar.addButton({"schedi", "folder", "Stampa SCHEDE", "Stampa le schede"},
                  [this] { stampaschede(); });
    bar.addButton({"tabi", "printed_sheet", "Stampa TABELLONE", "Stampa il tabellone"},
                  [this] { stampatabellone(); });
    bar.addButton({"parti", "blank_page", "Nuova PARTITA", "Nuova partita"},
                  [this] { nuovapartita(); });
    bar.addSeparator();
    bar.addButton({"numi", "digit_one", "CIFRE", "Nuova cartella in cifre"},
                  [this] { nuovacifre(); });
    bar.addButton({"iti", "italy", "ITALIANO", "Nuova cartella in italiano"},
                  [this] { nuovaita(); });
    bar.addButton({"engli", "britain", "INGLESE", "Nuova cartella in inglese"},
                  [this] { nuovaeng(); });
    bar.addButton({"romi", "roman_ten", "ROMANI", "Nuova cartella in numeri romani"},
                  [this] { nuovarom(); });
    bar.addSeparator();
    bar.addButton({"infi", "information", "", "Informazioni"}, [this] { emit aboutWanted(); });
}

void Form1::present()
{
    // The owner goes first: a window manager ties a window only to an owner that it knows already.
    Window::present();
    board->show();
}

void Form1::resizeEvent(QResizeEvent*)
{
    tbToolBar->resize(width(), tbToolBar->height());
}

void Form1::estrai()
{
    const std::optional<Draw> draw = game.estrai();
    // No draw leaves the display, board and cards as they are.
    if (!draw)
        return;

    // Repeated picks are heard: a draw that took three attempts calls for the sound three times
    // before the number shows.
    for (int attempt = 0; attempt < draw->attempts; ++attempt)
        Module1::suonalegno(services.speaker);
    display.show(*draw);
    board->showDraw(*draw);
    for (const Mark& mark : draw->marks)
        cartelle[mark.card]->mark(mark.casella);
    if (draw->isLast())
        Command1->retire();
}

void Form1::makeCard(const CardKind& kind)
{
    // The callback keeps a reference to kind, so callers must pass an object that outlives the
    // prompt, as the four constants do.
    askForHolder(*this, [this, &kind](const QString& titolare) {
        // Reseeding affects this card only if it comes before addCard.
        if (kind.reseeds)
            services.random.reseed();
        auto* card =
            new CardWindow(*this, kind, game.addCard(titolare.toStdString()), services.printer);
        // estrai indexes this vector with the card number in a mark, so each card added to the
        // game must be appended here, once and in the same order.
        cartelle.push_back(card);
        desk.placeCard(*card, kind);
        card->present();
    });
}

void Form1::stampaschede()
{
    QWidgetList cards;
    for (const CardWindow* card : cartelle)
        cards.append(card->clientArea());
    services.printer.print(cards);
}

void Form1::stampatabellone()
{
    board->PrintForm();
}

void Form1::nuovapartita()
{
    close(); // whoever opened the game brings the home screen back
}
