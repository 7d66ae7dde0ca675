/*
 * Plays the on-screen game through its window, from making cards to leaving. Cards get known
 * numbers and draws are scripted, so each test can say which cells are marked, what the banner
 * reads and which sounds were played. The fixture opens the game before each test body; tests that
 * leave it open another one, and the helpers look their controls up afresh in whichever game is
 * open.
 */
#include "tests/support/game_fixture.h"

#include <QTest>

namespace {

class OnScreen : public GameFixture {
protected:
    OnScreen() { openOnScreenGame(); }

    void card(const QString& titolare, const Numbers& numbers = {})
    {
        makeCard("Command2", titolare, numbers);
    }
    static QWidget& banner() { return ui::control(game(), "Label3"); }
    static QPoint captionPlace(int posto)
    {
        return ui::control(game(), QString("Label5(%1)").arg(posto)).pos();
    }
};

TEST_F(OnScreen, ADrawMarksTheBoardAndTheCardsMadeBeforeItWithoutAKnock)
{
    card("Anna", range(1, 15));
    draw({10});
    // Made after 10 was drawn, this card does not get it marked although it holds it. Of its
    // numbers 6 to 20, the 14 stands in cell 9. Anna's 10 and 14 lie in different rows, so there
    // is no prize and no sound.
    card("Bice", range(6, 20));
    draw({14});

    EXPECT_THAT(display(), ElementsAre("14", "2° estratto", "quattordici", "Fourteen", "XIV"));
    EXPECT_THAT(ui::markedCells(game(), "Num"), ElementsAre(10, 14));
    EXPECT_THAT(ui::markedCells(game(), "Cart1"), ElementsAre(10, 14));
    EXPECT_THAT(ui::markedCells(game(), "Cart2"), ElementsAre(9));
    EXPECT_EQ(ui::textOf(game(), "Cart2(9)"), "14");
    EXPECT_THAT(speaker.played, IsEmpty());
}

TEST_F(OnScreen, TheBannerLiesOverTheWinnersCaptionAlsoOfALaterCard)
{
    card("Anna", range(1, 15));
    draw({1, 2});
    EXPECT_EQ(banner().pos(), captionPlace(0));

    card("Bice", range(21, 35));
    // With 21 and 22 Bice only equals Anna's two in a row; 23 makes three and wins.
    draw({21, 22, 23});
    EXPECT_EQ(ui::textOf(game(), "Label3"), "Bice ha fatto terna!");
    // The caption was made after the banner, and Qt puts newer siblings on top, so the banner must
    // be raised to stay visible.
    EXPECT_EQ(game().childAt(captionPlace(1)), &banner());
    EXPECT_EQ(ui::colourOf(game(), "Label3"), pink);

    // A drag that began elsewhere wipes it away too.
    QTest::mousePress(game().windowHandle(), Qt::LeftButton, {}, {50, 50});
    ui::hover(banner());
    EXPECT_FALSE(banner().isVisible());
    QTest::mouseRelease(game().windowHandle(), Qt::LeftButton, {}, {50, 50});
}

TEST_F(OnScreen, TheNinetiethDrawFillsTwoCardsAndAKeyTooManyKeepsTheGame)
{
    // After 1 to 89 both cards lack only 90, so the last draw fills them together. Sounds of
    // earlier prizes are cleared first.
    card("Anna", range(76, 90));
    card("Bice", range(1, 14) + Numbers{90});
    draw(range(1, 89));
    speaker.played.clear();
    draw({90});

    EXPECT_THAT(speaker.played, ElementsAre("champ.wav", "champ.wav"));
    // Two winners share one banner, and the later card's text and place remain.
    EXPECT_EQ(ui::textOf(game(), "Label3"), "Bice ha fatto VELMORA!");
    EXPECT_EQ(banner().pos(), captionPlace(1));
    EXPECT_EQ(ui::colourOf(game(), "Label3"), Qt::red);
    const QWidget& Velm = ui::control(game(), "Velm");
    EXPECT_EQ(game().childAt(Velm.geometry().center()), &Velm);
    EXPECT_FALSE(ui::control(game(), "Command1").isEnabled());

    // A card made after the last number must not make drawing possible again, and neither key may
    // close the window.
    for (const bool afterALateCard : {false, true}) {
        if (afterALateCard)
            card("Ciro");
        ui::press(game(), Qt::Key_Return);
        ui::press(game(), Qt::Key_Space);
        ASSERT_THAT(ui::windowNames(), ElementsAre("FrmT"));
    }
}

TEST_F(OnScreen, EnterDrawsHoweverTheCardWasAskedFor)
{
    const std::function<void()> waysToAsk[] = {
        [] { click("Command2"); },
        [] { ui::press(game(), Qt::Key_N, Qt::AltModifier); },
        [] {
            ui::press(game(), Qt::Key_Tab);
            ui::press(game(), Qt::Key_Space);
        },
    };
    int number = 0;
    for (const auto& ask : waysToAsk) {
        ask();
        ui::answerPrompt("Anna");
        // The count of marked cells equals the count of draws only if each draw happened exactly
        // once.
        draw({++number});
        EXPECT_EQ(ui::markedCells(game(), "Num").size(), number);
    }
}

TEST_F(OnScreen, AFifthClickChangesNothingThatCanBeSeen)
{
    // Four cards fill the window. Further clicks must open no prompt and leave each pixel as it
    // was.
    for (const char* name : {"Anna", "Bice", "Ciro", "Dino"})
        card(name);
    const QImage before = game().grab().toImage();
    click("Command2");
    click("Command2");

    EXPECT_THAT(ui::windowNames(), ElementsAre("FrmT"));
    EXPECT_TRUE(game().grab().toImage() == before);
}

TEST_F(OnScreen, ANameAppearsAsTyped)
{
    for (const QString& name : awkwardNames) {
        card(name, range(1, 15));
        draw({1, 2});
        EXPECT_EQ(ui::textOf(game(), "Label5(0)"), "Cartella di  " + name);
        EXPECT_EQ(ui::textOf(game(), "Label3"), name + " ha fatto ambo!");
        // Leaving and reopening makes the next name's card number 0 again.
        click("Command3");
        openOnScreenGame();
    }
}

TEST_F(OnScreen, LeavingEitherWayGivesAFreshGame)
{
    for (const bool byAccessKey : {true, false}) {
        card("Anna", range(1, 15));
        draw(range(1, 90));
        byAccessKey ? ui::press(game(), Qt::Key_P, Qt::AltModifier) : ui::close(game());
        EXPECT_THAT(ui::windowNames(), ElementsAre("Form2"));

        openOnScreenGame();
        expectFreshGame(game());
        // Cards are made during play, so a fresh game must not even contain their widgets.
        EXPECT_FALSE(game().findChild<QWidget*>("Label5(0)") ||
                     game().findChild<QWidget*>("Cart1(1)"));
    }
}

} // namespace
