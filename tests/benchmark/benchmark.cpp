// Measures the optimised game on a private desktop, with a real sound server.
// Usage: velmora_benchmark [width height]

#include "app/navigator.h"
#include "platform/look.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/sdl_speaker.h"
#include "tests/support/desktop.h"
#include "tests/support/sound.h"
#include "tests/support/ui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr auto gamePath = BUILD_FOLDER "/velmora";
constexpr auto emptyWindowPath = BUILD_FOLDER "/tests/empty_window";

// Sorts its own copy, so the caller's list keeps its order, and needs at least one value. The
// position is rounded down: of 41 values the median is the one at index 20, and of 900 the 99th
// percentile is the one at index 890.
double percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

double millisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Counts fields from zero and splits at single spaces, so the positions in `stat` hold as long as
// the program's own name contains no space.
double procField(qint64 process, const char* file, int field)
{
    return readFile(QString("/proc/%1/%2").arg(process).arg(file)).split(' ')[field].toDouble();
}

double residentMegabytes(qint64 process)
{
    // The second number of `statm` is the resident set in pages, hence the page size. A megabyte
    // is a million bytes here.
    return procField(process, "statm", 1) * getpagesize() / 1e6;
}

// Fields 13 and 14, counted from zero, are the clock ticks spent in user and in kernel mode. With
// 100 ticks to the second, 5 ticks over the ten seconds come to 5 / 100 / 10 * 100 = 0.5%.
double percentOfACoreOverTenSeconds(qint64 process)
{
    const auto ticks = [&] {
        return procField(process, "stat", 13) + procField(process, "stat", 14);
    };
    const double before = ticks();
    QThread::sleep(10);
    return (ticks() - before) / static_cast<double>(sysconf(_SC_CLK_TCK)) / 10 * 100;
}

void measureStart(const Desktop& desktop)
{
    struct Subject {
        const char* name;
        const char* path;
        QStringList arguments = {};
        std::vector<double> times = {};
        std::vector<double> memory = {};
    };
    // Much of a start goes into the window's pixels, so the yardstick comes in two sizes.
    Subject subjects[] = {{"home screen", gamePath},
                          {"empty window, maximised", emptyWindowPath, {"maximised"}},
                          {"empty window, 640 x 480", emptyWindowPath}};

    // The point lies within the smallest of the three windows too, which covers x 0 to 639 and y
    // 40 to 519.
    const auto painted = [&] { return desktop.colourAt({40, 450}) == QColor(255, 128, 0); };
    // The subjects take turns within a run, so that a slow spell of the machine does not fall on
    // one of them alone.
    for (int run = 0; run < 41; ++run)
        for (Subject& subject : subjects) {
            // The previous program's orange must be gone first, or the next one would count as
            // painted at once.
            await("a bare screen", [&] { return !painted(); });
            std::optional<Process> program;
            // The time runs from the launch of the process to the sight of the orange pixel. The
            // program lives in an `optional` outside the timed work, so that it is still there
            // when its memory is read.
            subject.times.push_back(millisecondsOf([&] {
                program.emplace(subject.path, subject.arguments);
                await("the first paint", painted);
            }));
            QThread::msleep(200);
            subject.memory.push_back(residentMegabytes(program->processId()));
        }
    for (const Subject& subject : subjects)
        std::printf("%s: painted after %.1f ms, in %.1f MB (medians)\n", subject.name,
                    percentile(subject.times, 0.5), percentile(subject.memory, 0.5));
}

void measureWaiting(const Desktop& desktop)
{
    const Process program(gamePath, {});
    desktop.focused("Form2");
    std::printf("waiting on the home screen: %.1f%% of a core\n",
                percentOfACoreOverTenSeconds(program.processId()));
    desktop.press({"Return"});
    desktop.focused("Form1");
    // Makes one draw, whose knock opens the sound. The second that follows keeps the work of the
    // draw itself out of the ten that are measured.
    desktop.press({"space"});
    QThread::sleep(1);
    std::printf("waiting in a game, sound open: %.1f%% of a core\n",
                percentOfACoreOverTenSeconds(program.processId()));
}

QWidget& awaitWindow(const QString& name)
{
    QWidget& window = ui::window(name);
    await(name, [&] { return QTest::qWaitForWindowExposed(&window); });
    return window;
}

/// Plays a game from the home screen and back, and gives the time of each draw.
std::vector<double> playGame(bool classroom, int cards)
{
    ui::click(ui::control(awaitWindow("Form2"), classroom ? "Command1(1)" : "Command1(0)"));
    QWidget& game = awaitWindow(classroom ? "Form1" : "FrmT");
    // Cards take the kinds in rotation: 25 in the classroom make seven of the first kind and six
    // of each other. The on-screen game has one button for new cards.
    const QStringList keys =
        classroom ? QStringList{"numi", "iti", "engli", "romi"} : QStringList{"Command2"};
    for (int card = 0; card < cards; ++card) {
        ui::click(ui::control(game, keys[card % keys.size()]));
        awaitWindow("Prompt");
        ui::answerPrompt(QString("Alunno %1").arg(card));
    }
    QTest::qWait(50); // the last card's first paint is no part of a draw

    std::vector<double> times;
    QWidget& drawButton = ui::control(game, "Command1");
    // Ninety draws use up the numbers, which disables the button; the wait after the loop relies
    // on that.
    for (int draw = 0; draw < 90; ++draw)
        times.push_back(millisecondsOf([&] {
            ui::click(drawButton);
            QGuiApplication::sync(); // until the X server has it all
        }));
    await("the 90th draw", [&] { return !drawButton.isEnabled(); });
    ui::close(game);
    return times;
}

void measurePlay(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    applyLook();
    ClockRandom random;
    SdlSpeaker speaker(BUILD_FOLDER);
    Printer printer;
    const Navigator navigator({random, speaker, printer});

    double afterTen = 0;
    // Odd games are played in the classroom and even ones on screen. The first ten leave time for
    // what is allocated once and then kept, so the growth is counted from there.
    for (int game = 1; game <= 200; ++game) {
        playGame(game % 2, 4);
        if (game == 10)
            afterTen = residentMegabytes(getpid());
    }
    std::printf("growth from game 10 to game 200: %.2f MB\n",
                residentMegabytes(getpid()) - afterTen);

    // Ten games of 90 draws give 900 times, of which nine lie above the position of the 99th
    // percentile.
    std::vector<double> draws;
    for (int game = 0; game < 10; ++game)
        std::ranges::copy(playGame(true, 25), std::back_inserter(draws));
    std::printf("a draw with 25 cards: %.2f ms at the median, %.2f at the 99th percentile\n",
                percentile(draws, 0.5), percentile(draws, 0.99));
}

} // namespace

int main(int argc, char* argv[])
{
    // Line buffering lets each result appear as soon as it is printed, even through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The server and the desktop outlive the three measurements. The first two watch separate
    // processes from outside; `measurePlay` creates a `QApplication` and plays within this
    // process.
    const SoundServer soundServer;
    const Desktop desktop(argc == 3 ? QSize(std::stoi(argv[1]), std::stoi(argv[2]))
                                    : QSize(1920, 1080));
    measureStart(desktop);
    measureWaiting(desktop);
    measurePlay(argc, argv);
}
