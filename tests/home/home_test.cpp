/*
 * Drives the home screen by pointer and keyboard and judges it by its hint text and by which
 * windows are open afterwards. Opening a game takes the home screen out of the list of window
 * names, and closing the game leads back to it with the focus where it was, so the steps within a
 * test build on each other.
 */
#include "tests/support/game_fixture.h"

namespace {

using Home = GameFixture;

TEST_F(Home, OnlyThePointerBringsAHintAndTheLastOneStaysThroughAGame)
{
    ui::press(home(), Qt::Key_Tab);
    EXPECT_FALSE(ui::control(home(), "Label2").isVisible());

    ui::hover(ui::control(home(), "Command1(0)"), {1, 1});
    EXPECT_EQ(ui::textOf(home(), "Label2"), "Modalita consigliata con meno di 5 giocatori.\n"
                                            "Le cartelle sono tutte visibili nello schermo.");
    EXPECT_EQ(ui::colourOf(home(), "Label2"), Qt::red);

    // Passing over further controls replaces the first hint. Opening and closing a game must then
    // leave the last text and its colour alone.
    ui::hover(ui::control(home(), "Command1(1)"));
    ui::hover(ui::control(home(), "Command2"));
    ui::press(home(), Qt::Key_Return);
    ui::close(game());
    EXPECT_EQ(ui::textOf(home(), "Label2"), "Si possono generare fino a 25 cartelle.\n"
                                            "Le cartelle si possono stampare.");
    EXPECT_EQ(ui::colourOf(home(), "Label2"), Qt::green);
}

TEST_F(Home, EnterPressesTheFocusedButtonInTheOrderTwoOneHome)
{
    ui::press(home(), Qt::Key_Return);
    EXPECT_THAT(ui::windowNames(), ElementsAre("Form1", "Tabellone"));
    ui::close(game());

    // One Tab from the first button reaches the second. After that game closes, one more Tab
    // reaches the third, which leaves no window open.
    ui::press(home(), Qt::Key_Tab);
    ui::press(home(), Qt::Key_Enter);
    EXPECT_THAT(ui::windowNames(), ElementsAre("FrmT"));
    ui::close(game());

    ui::press(home(), Qt::Key_Escape);
    ui::press(home(), Qt::Key_Tab);
    ui::press(home(), Qt::Key_Return);
    EXPECT_THAT(ui::windowNames(), IsEmpty());
}

TEST_F(Home, TheAboutBoxShowsTheVersionAndClosesInFourWays)
{
    const std::function<void(QWidget&)> waysOut[] = {
        [](QWidget& about) { ui::click(ui::control(about, "cmdOK")); },
        [](QWidget& about) { ui::press(about, Qt::Key_Return); },
        [](QWidget& about) { ui::press(about, Qt::Key_Escape); },
        ui::close,
    };
    openClassroomGame();
    // The box is opened anew for each way out, and its absence is checked before the next turn, so
    // one that stayed open cannot pass for the next.
    for (const auto& leave : waysOut) {
        click("infi");
        QWidget& about = ui::window("frmAbout");
        EXPECT_EQ(about.windowTitle(), "Informazioni su Velmora");
        EXPECT_EQ(ui::textOf(about, "lblVersion"), "Versione 1.0.24");
        leave(about);
        EXPECT_THAT(ui::windows("frmAbout"), IsEmpty());
    }
}

} // namespace
