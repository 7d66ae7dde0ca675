/*
 * Plays the classroom game through its own widgets, within the test's process, and reads back what
 * the windows show. Each test starts with a game already open, makes cards, draws numbers in a
 * chosen order and then looks at the board, the cards, the banner or the clips that were played.
 * Random values are scripted where the way to a number or a clip matters. The recorded clips pile
 * up over a test, so a test clears them before it judges a single step. Windows are found by name,
 * and a card closed by hand can still be read.
 */
#include "tests/support/game_fixture.h"

#include <QDate>
#include <QWindow>

namespace {

class Classroom : public GameFixture {
protected:
    Classroom() { openClassroomGame(); }

    static QWidget& board() { return ui::window("Tabellone"); }
    static QWidget& banner() { return ui::control(board(), "Label3"); }
    static QRect cell(const QWidget& window, const QString& name)
    {
        return ui::control(window, name).geometry();
    }
};

TEST_F(Classroom, ADrawShowsTheNumberEverywhereAndKnocksForEachAttempt)
{
    const std::tuple<QString, QString, QString> kinds[] = {{"numi", "Cart", "28"},
                                                           {"iti", "CartIta", "ventotto"},
                                                           {"engli", "CartEng", "Twenty Eight"},
                                                           {"romi", "CartRom", "XXVIII"}};
    // Each card holds 21 to 35, so 28 is its eighth number and belongs in cell 8, while 90 is on
    // none of them.
    for (const auto& [key, name, text] : kinds)
        makeCard(key, "Anna", range(21, 35));
    draw({90});
    // 90 is already drawn, so the first two values are refused and the third is taken. That makes
    // three knocks, and the earlier draw of 90 made one, four in all.
    random.script({90, 90, 28});
    click("Command1");

    EXPECT_THAT(display(), ElementsAre("28", "2° estratto", "ventotto", "Twenty Eight", "XXVIII"));
    EXPECT_THAT(ui::markedCells(board(), "Num"), ElementsAre(28, 90));
    for (const auto& [key, name, text] : kinds) {
        EXPECT_EQ(ui::textOf(ui::window(name), "Cart1(8)"), text);
        EXPECT_THAT(ui::markedCells(ui::window(name), "Cart1"), ElementsAre(8));
    }
    EXPECT_THAT(speaker.played, ElementsAreArray(std::vector<std::string>(4, "legno.wav")));
    EXPECT_FALSE(banner().isVisible());
}

TEST_F(Classroom, OnlyDigitsAndEnglishCardsReseed)
{
    // The count runs on through the loop: the word and Roman cards leave it at 0, the digits card
    // brings it to 1 and the English card to 2.
    for (const auto& [key, reseeds] :
         {std::pair{"iti", 0}, {"romi", 0}, {"numi", 1}, {"engli", 2}}) {
        makeCard(key, "Anna");
        EXPECT_EQ(random.reseeds, reseeds) << key;
    }
}

TEST_F(Classroom, ATieIsPraisedOnPinkUntilThePointerMovesOverIt)
{
    makeCard("numi", "Anna", range(1, 15));
    makeCard("romi", "Bice", range(1, 15));
    // Leaves both cards one number short of a pair, so that the next number, 2, completes both at
    // once.
    draw({1});
    speaker.played.clear();
    random.script({2, 1, 90}); // the number, then the lowest and the highest praise clip
    click("Command1");
    // The tie is announced in two steps, first for one card and then for both, so two praise clips
    // follow the single knock.
    EXPECT_THAT(speaker.played, ElementsAre("legno.wav", "bene1.wav", "bene5.wav"));

    // 50 is on neither card, and the pointer then moves over another cell: neither may take the
    // banner away.
    draw({50});
    ui::hover(ui::control(board(), "Num(90)"));
    EXPECT_EQ(ui::textOf(board(), "Label3"), "Anna\nBice\n hanno fatto ambo ");
    EXPECT_EQ(ui::colourOf(board(), "Label3"), pink);

    ui::hover(banner());
    EXPECT_FALSE(banner().isVisible());
    // 3 completes three in a row, and the new announcement brings the hidden banner back.
    draw({3});
    EXPECT_TRUE(banner().isVisible());
}

TEST_F(Classroom, TheNinetiethDrawStillMarksAndAnnouncesAndThenKeysDoNothing)
{
    makeCard("iti", "Anna", range(76, 90));
    // Fourteen of the card's fifteen numbers are out after this, so the last draw has to mark,
    // announce and end the game all at once.
    draw(range(1, 89));
    EXPECT_FALSE(ui::control(board(), "Velm").isVisible());
    draw({90});

    EXPECT_EQ(ui::markedCells(ui::window("CartIta"), "Cart1").size(), 15);
    EXPECT_EQ(ui::textOf(board(), "Label3"), "Anna ha fatto Velmora !");
    EXPECT_EQ(ui::colourOf(board(), "Label3"), Qt::red);
    EXPECT_EQ(speaker.played.back(), "champ.wav");
    EXPECT_TRUE(ui::control(board(), "Velm").isVisible());
    EXPECT_EQ(ui::textOf(board(), "Velm"), "Velmora!");
    EXPECT_FALSE(ui::control(game(), "Command1").isEnabled());

    // Without this, the clips of the draws would hide whether a key caused another knock.
    speaker.played.clear();
    ui::press(game(), Qt::Key_Return);
    ui::press(game(), Qt::Key_Space);
    EXPECT_THAT(speaker.played, IsEmpty());
    EXPECT_EQ(game().focusWidget(), &game()); // not a toolbar button
    makeCard("numi", "Bice"); // the toolbar still works, and the late card stays unmarked
    EXPECT_THAT(ui::markedCells(ui::window("Cart"), "Cart1"), IsEmpty());
}

TEST_F(Classroom, ATwentySixthCardPlaysLikeTheOthers)
{
    // These 25 cards hold neither of the numbers drawn below, so the announcement can come from
    // the 26th alone.
    for (int card = 1; card <= 25; ++card)
        makeCard("romi", "Anna", range(1, 15));
    makeCard("numi", "Zeno", range(76, 90));
    draw({76, 77});
    EXPECT_EQ(ui::textOf(board(), "Label3"), "Zeno ha fatto ambo ");
    EXPECT_THAT(ui::markedCells(ui::window("Cart"), "Cart1"), ElementsAre(1, 2));
}

TEST_F(Classroom, WindowsClosedByHandPlayOnAndOnlyTheBoardComesBack)
{
    makeCard("engli", "Anna", range(1, 15));
    // The reference stays in use after the card is closed: closing takes the window off the
    // screen, and the game goes on marking it.
    QWidget& card = ui::window("CartEng");
    draw({1});
    ui::close(card);
    ui::close(board());
    EXPECT_THAT(ui::windowNames(), ElementsAre("Form1"));

    // The draw brings the board back with its earlier mark as well as the new one. The card stays
    // out of sight, yet it is marked and wins.
    draw({2});
    EXPECT_THAT(ui::windowNames(), ElementsAre("Form1", "Tabellone"));
    EXPECT_THAT(ui::markedCells(board(), "Num"), ElementsAre(1, 2));
    EXPECT_THAT(ui::markedCells(card, "Cart1"), ElementsAre(1, 2));
    EXPECT_EQ(ui::textOf(board(), "Label3"), "Anna ha fatto ambo ");
    ui::hover(banner(), {2, 2});
    EXPECT_FALSE(banner().isVisible());
}

// Openbox puts them in front unasked, so the desktop tests cannot tell. KWin does not.
TEST_F(Classroom, ANewCardAndAReturningBoardAskToBeInFront)
{
    QStringList raised;
    // Raising a window sends it this event. Events of windows that are still hidden are left out,
    // so the list holds those brought forward while visible.
    const ui::Watcher watcher(QEvent::ZOrderChange, [&](const QWidget& window) {
        if (window.isVisible())
            raised.append(window.objectName());
    });
    makeCard("iti", "Anna");
    ui::close(board());
    draw({1, 2}); // only the first brings the board back
    EXPECT_THAT(raised, ElementsAre("Prompt", "CartIta", "Tabellone"));
}

TEST_F(Classroom, ANameAppearsAsTyped)
{
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    for (const QString& name : awkwardNames) {
        makeCard("numi", name, range(1, 15));
        // The cards share one object name, so the newest is taken from the end of the list.
        const QWidget& card = *ui::windows("Cart").last();
        // A nameless card has a space for a title, not an empty one.
        EXPECT_EQ(card.windowHandle()->title(), name.isEmpty() ? " " : name);
        EXPECT_EQ(ui::textOf(card, "Label1"), "Cartella di " + name + ", giorno " + today);
    }
    // The cards have the same numbers, so all of them tie on 2, and the banner lists their names
    // one to a line in the order of their making.
    draw({1, 2});
    EXPECT_EQ(ui::textOf(board(), "Label3"), awkwardNames.join('\n') + "\n hanno fatto ambo ");
}

TEST_F(Classroom, TheBoardAndTheDigitsCardFollowAResizeAndNothingElseDoes)
{
    makeCard("numi", "Anna");
    makeCard("iti", "Bice");
    // Taken before the resize, to show afterwards that the word card's cell has not moved.
    const QRect wordCell = cell(ui::window("CartIta"), "Cart1(15)");
    for (QWidget* window : ui::windows())
        window->resize(900, 450);
    ui::settle();

    // The cells step by a tenth of the width and a ninth of the height, 90 and 50 here, so 81,
    // first in the ninth row, starts at (0, 400). At 100 a cell is ten wider than its step.
    EXPECT_EQ(cell(board(), "Num(1)"), QRect(0, 0, 100, 45));
    EXPECT_EQ(cell(board(), "Num(10)"), QRect(810, 0, 100, 45));
    EXPECT_EQ(cell(board(), "Num(81)"), QRect(0, 400, 100, 45));
    EXPECT_EQ(cell(board(), "Velm").topLeft(), QPoint(156, 147));
    EXPECT_EQ(cell(ui::window("Cart"), "Cart1(15)"), QRect(728, 168, 49, 41));
    EXPECT_EQ(cell(ui::window("CartIta"), "Cart1(15)"), wordCell);
    EXPECT_EQ(cell(game(), "tbToolBar"), QRect(0, 0, 900, 44));
}

TEST_F(Classroom, LeavingEitherWayClosesEverythingAndTheNextGameIsFresh)
{
    // The game is played to its end each time, so that marks, banner and disabled button are there
    // to be carried over by mistake. The second pass plays in the game that the first one
    // reopened.
    for (const bool byToolbar : {true, false}) {
        makeCard("numi", "Anna", range(1, 15));
        draw({1, 2});
        EXPECT_EQ(ui::textOf(board(), "Label3"), "Anna ha fatto ambo ");
        EXPECT_EQ(ui::colourOf(board(), "Label3"), pink);
        draw(range(3, 90));

        byToolbar ? click("parti") : ui::close(game());
        EXPECT_THAT(ui::windowNames(), ElementsAre("Form2"));
        openClassroomGame();
        EXPECT_THAT(ui::windowNames(), ElementsAre("Form1", "Tabellone"));
        expectFreshGame(board());
    }
}

} // namespace
