/*
 * Connects one Game to what the players see: the board, the number display, the cards and the
 * banners. A draw comes back from the game as a Draw, whose card indexes select both the cells to
 * mark and the slot where a prize is announced. This works because a new card enters the game and
 * `cards` in the same step, so both use the same index. The game decides everything about numbers
 * and prizes; the window only shows it.
 */
#include "onscreen/onscreen_window.h"

#include "controls/banners.h"
#include "controls/draw_button.h"
#include "controls/holder_prompt.h"
#include "onscreen/rules.h"
#include "platform/program.h"
#include "platform/random.h"

using namespace colours;

namespace {

constexpr double cellPitch = 550; // across and down, on the board and on the cards

constexpr NumberDisplay::Layout displayLayout{
    .figure = {480, 5520, 2295, 2535},
    .digits = {720, 6600, 1455, 735},
    .count = {720, 7440, 1575, 255},
    .italy = {3360, 5520, 480, 480},
    .italian = {3960, 5760},
    .britain = {3360, 7440, 480, 480},
    .english = {3960, 7680},
    .toga = {6000, 4920, 1215, 1560},
    .roman = {5760, 6600, 1665},
};

struct CardSlot {
    const char* name;
    Place caption;
    QColor captionBackground;
    Place firstCell;
    QColor cellBackground;
    QColor cellText;
};

constexpr QColor lightGreen = bgr(0x80FF80);
constexpr QColor cyan = bgr(0xFFFF00);

// The order is the order in which cards are dealt, and the length of this table is the limit on
// cards. Slots lie 2160 twips apart, with the first cell 480 below the caption.
constexpr CardSlot cardSlots[] = {
    {"Cart1", {8280, 120}, paleOrange, {8280, 600, 495, 375}, paleOrange, darkGrey},
    {"Cart2", {8280, 2280}, orange, {8280, 2760, 495, 375}, orange, black},
    {"Cart3", {8280, 4440}, lightGreen, {8280, 4920, 495, 375}, brightGreen, black},
    {"Cart4", {8280, 6600}, cyan, {8280, 7080, 495, 375}, cyan, black},
};

} // namespace

// The game is built from the member `random`, so that member must stay declared before `game` in
// the class.
FrmT::FrmT(Services services)
    : Window("FrmT", Kind::Ordinary, {11880, 8190}, white), random(services.random),
      game(random, awardToFirst), display(this, displayLayout), Num(Cells::board(this))
{
    setCaption(program::title);
    setWindowState(Qt::WindowMaximized);
    Num.arrange({495, 495, 495, 495}, cellPitch, cellPitch);

    Command1 = new DrawButton(this, {3120, 6240, 2295, 975});
    auto* Command2 =
        new Button(this, "Command2", {6240, 720, 1695, 855},
                   {.face = green, .caption = "&NUOVA CARTELLA", .drawing = "folder_with_sheet"});
    auto* Command3 = new Button(this, "Command3", {6240, 120, 1695, 375},
                                {.face = yellow, .caption = "NUOVA &PARTITA"});
    Label3 =
        new PrizeBanner(this, {2160, 2040}, fonts::text(13.5, fonts::Italic), services.speaker);
    Velm = new EndBanner(this, {1920, 2760});

    setDefaultButton(Command1);
    Command2->setFocusPolicy(Qt::TabFocus); // a click on these must not take Enter from the draw
    Command3->setFocusPolicy(Qt::TabFocus);
    connect(Command1, &Button::clicked, this, &FrmT::estrai);
    connect(Command2, &Button::clicked, this, &FrmT::nuovacartella);
    connect(Command3, &Button::clicked, this, &FrmT::close);
}

void FrmT::estrai()
{
    const std::optional<Draw> draw = game.estrai();
    // Nothing is left to draw, so the window stays as it is.
    if (!draw)
        return;

    display.show(*draw);
    Num.mark(draw->numeroestratto);
    for (const Mark& mark : draw->marks)
        cards[mark.card].mark(mark.casella);
    // The banner moves to the winner's caption before it announces. With several prizes in one
    // draw, the last one stays on show.
    for (const Announcement& announcement : draw->announcements) {
        Label3->setPlace(cardSlots[announcement.card].caption);
        Label3->announce(announcement);
    }
    // True on the 90th number: the draw button is switched off and the end banner appears.
    if (draw->isLast()) {
        Command1->retire();
        Velm->show();
    }
}

void FrmT::nuovacartella()
{
    random.reseed();
    // The limit is checked before the prompt opens. With all four slots taken, the click asks for
    // nothing.
    if (game.ncartelle() < std::ssize(cardSlots))
        askForHolder(*this, [this](const QString& titolare) { addCard(titolare); });
}

void FrmT::addCard(const QString& titolare)
{
    // Read before game.addCard raises the count, so the first card gets slot 0. The slot table is
    // indexed unchecked: a free slot is a precondition.
    const int posto = game.ncartelle();
    const CardSlot& slot = cardSlots[posto];

    auto* Label5 = new Label(this, QString("Label5(%1)").arg(posto), slot.caption,
                             {.font = fonts::text(9.75, fonts::Italic),
                              .background = slot.captionBackground,
                              .border = true,
                              .padding = 3},
                             "Cartella di  " + titolare);
    // A child added to a window that is already visible stays hidden until it is shown.
    Label5->show();
    cards.push_back(Cells::card(this, slot.name, game.addCard(titolare.toStdString()),
                                Notation::Digits,
                                {.font = fonts::text(12, fonts::Bold),
                                 .text = slot.cellText,
                                 .background = slot.cellBackground,
                                 .align = Qt::AlignHCenter}));
    cards.back().arrange(slot.firstCell, cellPitch, cellPitch);

    // The new card's widgets are stacked above the older ones, so the banners are lifted back over
    // them, the end banner last and topmost.
    Label3->raise();
    Velm->raise();
    // Gives the keyboard back to the draw button, ready for the next number.
    Command1->setFocus();
}
