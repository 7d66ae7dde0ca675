/*
 * Tests the prompt that asks for a card's holder, by way of the on-screen game that opens it. The
 * answer is read back from the caption of the card that results. Further tests cover what must not
 * happen while the prompt is open or just after Enter has confirmed it.
 */
#include "tests/support/game_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

namespace {

class Prompt : public GameFixture {
protected:
    Prompt() { openOnScreenGame(); }

    QWidget& promptWith(const char* typed)
    {
        click("Command2");
        QWidget& prompt = ui::window("Prompt");
        QTest::keyClicks(prompt.focusWidget(), typed);
        return prompt;
    }

    // Cuts off "Cartella di  ", which is 13 characters with its two blanks, and leaves the name.
    static QString holder(int posto)
    {
        return ui::textOf(game(), QString("Label5(%1)").arg(posto)).mid(13);
    }
};

TEST_F(Prompt, OkGivesTheTextAndEveryOtherWayOutGivesNone)
{
    QWidget& prompt = promptWith("Anna");
    EXPECT_EQ(prompt.windowTitle(), "Velmora");
    EXPECT_EQ(ui::textOf(prompt, "Question"), "Titolare della nuova cartella:");
    ui::click(ui::control(prompt, "OK"));
    // Leaving without OK still makes a card, whose holder is empty, so four captions exist in the
    // end.
    ui::click(ui::control(promptWith("Bice"), "Annulla"));
    ui::press(promptWith("Ciro"), Qt::Key_Escape);
    ui::close(promptWith("Dino"));

    EXPECT_THAT((QStringList{holder(0), holder(1), holder(2), holder(3)}),
                ElementsAre("Anna", "", "", ""));
}

TEST_F(Prompt, APastedLineBreakBecomesABlank)
{
    QApplication::clipboard()->setText("Anna\nRossi");
    ui::press(promptWith(""), Qt::Key_V, Qt::ControlModifier);
    // Adds nothing to the pasted text and only confirms it.
    ui::answerPrompt("");
    EXPECT_EQ(holder(0), "Anna Rossi");
}

TEST_F(Prompt, AnAccessKeyPressedTwiceOpensOnlyOne)
{
    // The second press comes before the window manager has given the prompt the keyboard.
    ui::press(game(), Qt::Key_N, Qt::AltModifier);
    ui::press(game(), Qt::Key_N, Qt::AltModifier);
    EXPECT_THAT(ui::windowNames(), ElementsAre("FrmT", "Prompt"));
}

TEST_F(Prompt, NothingIsDrawnBehindItNorByTheEnterThatConfirmsIt)
{
    QWidget& prompt = promptWith("Anna");
    click("Command1");
    ui::press(prompt, Qt::Key_Return);

    // Enter is still held. Its repeats come marked as such, or only as a release and a press at
    // once.
    const auto send = [](QEvent::Type type, quint64 time, bool marked) {
        // The last argument is Qt's auto-repeat flag.
        QKeyEvent event(type, Qt::Key_Return, {}, "\r", marked);
        event.setTimestamp(time);
        QApplication::sendEvent(game().focusWidget(), &event);
    };
    send(QEvent::KeyPress, 1000, true);
    // This release and press share the time 1040, which marks them as a repeat although the flag
    // is unset. Neither form may draw.
    send(QEvent::KeyRelease, 1040, false);
    send(QEvent::KeyPress, 1040, false);

    EXPECT_EQ(ui::textOf(game(), "Label2"), "");
}

} // namespace
