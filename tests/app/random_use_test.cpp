/*
 * Drives the whole program through 5000 random actions, with a fixed seed for the dice. Each round
 * first answers an open prompt, otherwise starts a game from the home screen, and otherwise lets
 * playTheGame choose. The state is checked after every action, and at the end both games must have
 * reached their last number and some print jobs must have arrived.
 */
#include "tests/support/game_fixture.h"
#include "tests/support/print_server.h"

#include <random>

namespace {

/// A user who does anything at all. What this finds, it mostly finds under the sanitizers.
class RandomUse : public GameFixture {
protected:
    RandomUse() : GameFixture(printOnDefaultPrinter) {}

    // Gives 0 to `limit` - 1. A limit of 0 would divide by zero, so anyOf needs a list that is not
    // empty.
    int below(qsizetype limit) { return static_cast<int>(dice() % limit); }

    template <typename Item>
    Item anyOf(const QList<Item>& items)
    {
        return items[below(items.size())];
    }

    void answerThePrompt()
    {
        // Two of the eight values cancel, by Esc or by closing, and the other six type a name.
        switch (below(8)) {
        case 0:
            return ui::press(ui::window("Prompt"), Qt::Key_Escape);
        case 1:
            return ui::close(ui::window("Prompt"));
        default:
            return ui::answerPrompt(anyOf(awkwardNames));
        }
    }

    void playTheGame()
    {
        const bool classroom = game().objectName() == "Form1";
        QWidget& window = *anyOf(ui::windows());
        // The ranges are weights out of 200: 125 values press a key in the game, and only 199
        // closes it or clicks its "parti" or "Command3" button. Outside the classroom game, 189
        // and 190 fall through to closing a window. From there up to 198 nothing happens if the
        // window drawn is the game itself.
        const int choice = below(200);
        if (choice < 125)
            ui::press(game(), anyOf<Qt::Key>({Qt::Key_Return, Qt::Key_Space}));
        else if (choice < 150)
            click(classroom ? anyOf<QString>({"numi", "iti", "engli", "romi", "infi"})
                            : "Command2");
        else if (choice < 170)
            window.resize(anyOf<QSize>({{0, 0}, {1, 300}, {300, 1}, {800, 600}, {2000, 1500}}));
        else if (choice < 175)
            game().resize(800, 600);
        else if (choice < 185)
            ui::hover(window, {below(200) - 100, below(200) - 100});
        else if (choice < 189)
            ui::press(window, Qt::Key_S, Qt::AltModifier);
        else if (choice < 191 && classroom)
            click(anyOf<QString>({"schedi", "tabi"}));
        else if (choice < 199 && &window != &game())
            ui::close(window);
        else if (choice == 199 && below(2) == 0)
            ui::close(game());
        else if (choice == 199)
            click(classroom ? "parti" : "Command3");
    }

    const PrintServer server;
    std::mt19937 dice{90};
};

TEST_F(RandomUse, ThousandsOfActionsLeaveTheProgramSound)
{
    QSet<QString> playedToTheEnd;
    for (int action = 0; action < 5000; ++action) {
        if (!ui::windows("Prompt").isEmpty())
            answerThePrompt();
        else if (!ui::windows("Form2").isEmpty())
            below(2) == 0 ? openClassroomGame() : openOnScreenGame();
        else
            playTheGame();
        ui::settle();

        const QStringList open = ui::windowNames();
        // Prompts and other windows may be open too, so only the home screen and the two games are
        // counted.
        ASSERT_EQ(open.count("Form2") + open.count("Form1") + open.count("FrmT"), 1) << action;
        if (!open.contains("Form2") && ui::textOf(game(), "Label2") == "90° estratto")
            playedToTheEnd.insert(game().objectName());
    }
    // A set holds each game once however often it is finished, so this demands a full run of both.
    EXPECT_THAT(playedToTheEnd, UnorderedElementsAre("Form1", "FrmT"));
    EXPECT_GT(server.jobs(), 0);
}

} // namespace
