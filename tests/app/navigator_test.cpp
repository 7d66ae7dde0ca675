/*
 * Checks when `finished` is emitted: once, when neither the home screen nor the about box is left,
 * and not while the home screen is only hidden behind a game. Another test checks the window
 * titles during that change.
 */
#include "tests/support/game_fixture.h"

#include <QSignalSpy>

namespace {

class Lifecycle : public GameFixture {
protected:
    QSignalSpy finished{&navigator, &Navigator::finished};
};

TEST_F(Lifecycle, OnlyClosingTheHomeScreenEndsTheProgram)
{
    openClassroomGame();
    click("infi");
    ui::close(ui::window("frmAbout")); // while the home screen is merely hidden
    ui::close(game());
    openOnScreenGame();
    ui::close(game());
    EXPECT_THAT(ui::windowNames(), ElementsAre("Form2"));
    EXPECT_EQ(finished.count(), 0);

    ui::click(ui::control(home(), "Command2"));
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(Lifecycle, TheOneAboutBoxOutlivesTheGameAndTheHomeScreen)
{
    openClassroomGame();
    click("infi");
    // The second click must not open a second box: the list of names further down has to hold
    // exactly one.
    click("infi");
    click("parti");
    ui::click(ui::control(home(), "Command2"));
    EXPECT_THAT(ui::windowNames(), ElementsAre("frmAbout"));
    EXPECT_EQ(finished.count(), 0);

    ui::press(ui::window("frmAbout"), Qt::Key_Escape);
    EXPECT_EQ(finished.count(), 1);
}

// KWin would add "<2>" to it.
TEST_F(Lifecycle, AGameOpensUnderATitleThatNoOtherWindowHas)
{
    for (const auto open : {openClassroomGame, openOnScreenGame}) {
        QStringList titles;
        // Only the first Show event counts, the moment at which a clash of titles would matter. By
        // then exactly one of the two windows may be called "Velmora".
        const ui::Watcher watcher(QEvent::Show, [&](const QWidget&) {
            if (titles.isEmpty())
                for (const QWidget* window : ui::windows())
                    titles.append(window->windowTitle());
        });
        open();
        EXPECT_THAT(titles, UnorderedElementsAre("Velmora", Not("Velmora")));
        ui::close(game());
        EXPECT_EQ(home().windowTitle(), "Velmora");
    }
}

} // namespace
