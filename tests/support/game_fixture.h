/*
 * Builds the navigator on scripted chance, a speaker that only records and a printer whose device
 * is a plain function, then drives the resulting windows through `ui`. The helpers look their
 * windows up again by object name at each call, so tests need not hold references as games open
 * and close. Numbers have to be queued in `random` before the click or key press that uses them.
 */
#pragma once

#include "app/navigator.h"
#include "platform/printer.h"
#include "platform/speaker.h"
#include "tests/support/qt_matchers.h"
#include "tests/support/scripted_random.h"
#include "tests/support/ui.h"

struct RecordingSpeaker final : Speaker {
    void play(std::string_view file) override
    {
        // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is
        // kept; "a/b.wav" becomes "b.wav".
        played.emplace_back(file.substr(file.rfind('/') + 1));
    }

    std::vector<std::string> played;
};

/// Names that a careless program would take for markup, an access key or a placeholder.
inline const QStringList awkwardNames{"<b>Ugo</b>", "A & B",   "%1", "[*]",
                                      "Niccolò",    "  Eva  ", "",   QString(10'000, 'W')};

/// The whole program but for chance, sound and paper, standing on the home screen.
class GameFixture : public testing::Test {
protected:
    explicit GameFixture(Printer::Device paper = [](const Page&) { return true; })
        : printer(std::move(paper)), navigator({random, speaker, printer})
    {
        ui::settle();
    }

    static QWidget& home() { return ui::window("Form2"); }
    static void openOnScreenGame() { ui::click(ui::control(home(), "Command1(0)")); }
    static void openClassroomGame() { ui::click(ui::control(home(), "Command1(1)")); }

    /// The draw window or the on-screen window, whichever is open.
    static QWidget& game() { return ui::window(ui::windows("FrmT").isEmpty() ? "Form1" : "FrmT"); }
    static void click(const QString& button) { ui::click(ui::control(game(), button)); }

    void makeCard(const QString& button, const QString& titolare, const Numbers& numbers = {})
    {
        random.script(numbers);
        click(button);
        ui::answerPrompt(titolare);
    }

    void draw(const Numbers& numbers)
    {
        // Queues one number just before its own key press, so a press that draws nothing leaves
        // that number waiting for the next pick.
        for (const int number : numbers) {
            random.script({number});
            ui::press(game(), Qt::Key_Return);
        }
    }

    /// Digits, count, Italian, English and Roman.
    static QStringList display()
    {
        QStringList texts;
        for (const char* label : {"Label1", "Label2", "Italian", "English", "Roman"})
            texts.append(ui::textOf(game(), label));
        return texts;
    }

    static void expectFreshGame(const QWidget& board)
    {
        EXPECT_THAT(display(), ElementsAre("", "", "Italiano", "Inglese", "Numerazione Romana"));
        EXPECT_THAT(ui::markedCells(board, "Num"), IsEmpty());
        EXPECT_FALSE(ui::control(board, "Label3").isVisible());
        EXPECT_FALSE(ui::control(board, "Velm").isVisible());
        EXPECT_TRUE(ui::control(game(), "Command1").isEnabled());
    }

    // Members are destroyed in reverse order, so the navigator stays last: it goes before the
    // three objects it was given.
    ScriptedRandom random;
    RecordingSpeaker speaker;
    Printer printer;
    Navigator navigator;
};

inline const QColor pink(255, 128, 255);
