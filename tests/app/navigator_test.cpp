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
    click("infi");
    click("parti");
    ui::click(ui::control(home(), "Command2"));
    EXPECT_THAT(ui::windowNames(), ElementsAre("frmAbout"));
    EXPECT_EQ(finished.count(), 0);

    ui::press(ui::window("frmAbout"), Qt::Key_Escape);
    EXPECT_EQ(finished.count(), 1);
}

} // namespace
