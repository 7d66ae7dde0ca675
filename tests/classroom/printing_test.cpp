/*
 * Prints cards and the board to a print server of the test's own and examines the pages that
 * arrive, as text and as images. The fixture hands the game a printing function that counts
 * finished attempts, and a test that checks the number of jobs waits for that count first, since
 * printing goes on beside the game. The last test drives the printer class alone, with a function
 * that fails on purpose.
 */
#include "tests/support/game_fixture.h"
#include "tests/support/print_server.h"

#include <atomic>

namespace {

// Atomic, so that the count may be raised on another thread than the one that waits for it. It
// outlives each test, so the fixture sets it back to zero.
std::atomic<int> attempts;

class Printing : public GameFixture {
protected:
    Printing() : GameFixture(printAndCount)
    {
        attempts = 0;
        openClassroomGame();
    }

    // Counts after the call has returned, and counts failures too, so three attempts mean three
    // pages dealt with, printed or not.
    static bool printAndCount(const Page& page)
    {
        const bool printed = printOnDefaultPrinter(page);
        ++attempts;
        return printed;
    }

    static void awaitAttempts(int count)
    {
        await("the printing", [count] { return attempts == count; });
    }
};

const QColor paleOrange(255, 224, 192);

TEST_F(Printing, EveryCardIsAJobOfItsOwnInOrderWithItsTextAsText)
{
    const PrintServer server;
    click("schedi"); // no card yet
    makeCard("romi", "<b>Ugo</b>", range(74, 88));
    makeCard("iti", "A & B", range(40, 54));
    makeCard("engli", "Niccolò %1 [*]", range(63, 77));
    // A closed card still belongs to the game and must be printed in its turn.
    ui::close(ui::window("CartIta"));
    click("schedi");

    awaitAttempts(3);
    EXPECT_EQ(server.jobs(), 3);
    int job = 0;
    for (const auto& [name, lastCell] : {std::pair{"<b>Ugo</b>", "LXXXVIII"},
                                         {"A & B", "cinquantaquattro"},
                                         {"Niccolò %1 [*]", "Seventy Seven"}}) {
        const Printout page = server.printout(++job);
        EXPECT_EQ(page.pages(), 1);
        EXPECT_THAT(page.text(), HasText(QString("Cartella di ") + name + ", giorno "));
        EXPECT_THAT(page.text(), HasText(lastCell));
        EXPECT_THAT(page.text(), Not(HasText("Stampa")));
    }
}

TEST_F(Printing, ACardsMenuPrintsItAloneAtTrueSizeWithItsMarksAndNoMoreThanItShows)
{
    const PrintServer server;
    makeCard("iti", "Anna");
    makeCard("numi", QString(10'000, 'W'), range(1, 15));
    // 8 sits in the middle one of the fifteen cells, so its mark must share its centre with the
    // whole block of cells.
    draw({8});
    ui::press(ui::window("Cart"), Qt::Key_S, Qt::AltModifier);

    awaitAttempts(1);
    EXPECT_EQ(server.jobs(), 1);
    const QImage page = server.printout(1).image();
    const QRect cells = extentOf(paleOrange, page);
    EXPECT_NEAR(cells.width(), 431, 2);
    EXPECT_NEAR(cells.height(), 161, 2);
    const QRect mark = extentOf(Qt::yellow, page);
    EXPECT_LE((mark.center() - cells.center()).manhattanLength(), 2);
    EXPECT_NEAR(mark.width(), 49, 2);
    // The cells start 8 from the window's left edge and the window is 477 wide, so black that ends
    // there shows that the overlong name was cut.
    EXPECT_NEAR(extentOf(Qt::black, page).right(), cells.left() - 8 + 477, 10); // the window's edge
}

TEST_F(Printing, TheBoardPrintsWithItsBannersEvenWhenClosedAndShrinksToFitThePaper)
{
    const PrintServer server;
    makeCard("numi", "Anna", range(1, 15));
    // 1 and 2 make the pair; 9 lies in another row of the card and adds no announcement. On the
    // board the yellow then runs from the first column to the ninth.
    draw({1, 2, 9});
    QWidget& board = ui::window("Tabellone");
    board.resize(2000, 1000);
    ui::close(board);
    click("tabi");

    const Printout page = server.printout(1);
    EXPECT_THAT(page.text(), HasText("Anna ha fatto ambo"));
    EXPECT_THAT(page.text(), HasText("90"));
    EXPECT_THAT(page.text(), Not(HasText("Velmora!")));
    const QImage image = page.image();
    EXPECT_FALSE(extentOf(pink, image).isEmpty());
    EXPECT_NEAR(extentOf(Qt::yellow, image).width(), 0.9 * 0.94 * image.width(),
                20); // nine columns, within the margins
}

TEST_F(Printing, WithNoDefaultPrinterNothingHappensAndTheGameGoesOn)
{
    const PrintServer server(PrintServer::NotDefault);
    makeCard("numi", "Anna");
    click("schedi");
    click("tabi");
    ui::press(ui::window("Cart"), Qt::Key_S, Qt::AltModifier);
    draw({7});

    // One card, the board and the card again make three attempts. Waiting for them gives the zero
    // jobs below their meaning.
    awaitAttempts(3);
    EXPECT_EQ(server.jobs(), 0);
    EXPECT_THAT(ui::windowNames(), ElementsAre("Form1", "Tabellone", "Cart"));
    EXPECT_EQ(ui::textOf(game(), "Label1"), "7");
}

TEST_F(Printing, AFrozenServerDoesNotHoldUpTheGameAndLaterPrintsWhatWasAskedFor)
{
    PrintServer server;
    draw({1});
    server.process().freeze();
    click("tabi");
    draw({90});
    EXPECT_EQ(ui::textOf(game(), "Label1"), "90");
    click("parti");

    server.process().thaw();
    // With 90 marked as well, the yellow would stretch from the first column to the last. One
    // cell's width shows that the page was fixed when the print was asked for, not when the server
    // took it.
    EXPECT_NEAR(extentOf(Qt::yellow, server.printout(1).image()).width(), 43, 3); // one cell
}

TEST(Printer, AFailureDropsTheRestOfItsBatchOnlyAndLeavingWaitsForTheOthers)
{
    // The widths 1 to 4 tell the pages apart; the printing function below reports failure for
    // width 2.
    QWidget areas[4];
    for (int i = 0; i < 4; ++i)
        areas[i].resize(i + 1, 1);
    std::vector<int> attempted;
    {
        Printer printer(
            [&](const Page& page) { return attempted.emplace_back(page.size.width()) != 2; });
        printer.print({&areas[0], &areas[1], &areas[2]});
        printer.print({&areas[3]});
    }
    // The printer's destructor, at the end of the block, waits for pending pages, so the list is
    // complete here. Page 3 falls with its batch, page 4 does not.
    EXPECT_THAT(attempted, ElementsAre(1, 2, 4));
}

} // namespace
