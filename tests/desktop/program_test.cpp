// Plays the built program with a real pointer and real keys, and judges by what is on the screen,
// on paper and in the loudspeaker. Places are in pixels from a window's top left corner.

#include "tests/support/desktop.h"
#include "tests/support/print_server.h"
#include "tests/support/qt_matchers.h"
#include "tests/support/sound.h"
#include "tests/support/ui.h"

#include <QScopeGuard>

namespace {

constexpr QPoint onScreenModeButton{184, 352};
constexpr QPoint classroomModeButton{288, 352};
constexpr QPoint homeButton{564, 404};

// The draw window.
constexpr QPoint schedi{24, 22}, tabi{68, 22}, parti{112, 22}, infi{356, 22};
constexpr QPoint numi{168, 22}, iti{212, 22}, engli{256, 22}, romi{300, 22};
constexpr QRect toolbar{0, 0, 792, 44};
constexpr QRect numberDisplay{16, 44, 207, 396};
constexpr QRect drawButton{216, 464, 193, 65};
// What of these three must stay readable on a tight screen.
constexpr QRect toolbarButtons{3, 1, 374, 41};
constexpr QRect drawnNumber{32, 96, 191, 324}; // from the digits down to the Roman numeral
constexpr QRect drawButtonMiddle{292, 476, 40, 40};

// Lies inside the board's banner while that shows, and on the board itself otherwise.
constexpr QPoint boardBanner{17, 160};

// The on-screen window.
constexpr QPoint newCardButton{470, 76};
constexpr QPoint newGameButton{470, 20};
constexpr QRect onScreenDrawButton{208, 416, 153, 65};
constexpr QRect onScreenBoard{33, 33, 363, 326};
constexpr QRect onScreenCards{552, 0, 300, 580};

// Runs the program as a separate process on a desktop of the test's own. The recorder and the
// desktop are created before the program and, as members go in reverse order, destroyed after it.
class Program : public testing::Test {
protected:
    explicit Program(QSize screen = {1920, 1080}) : desktop(screen) {}

    // Returns once the home screen has the keyboard, so that the keys sent next reach it.
    void start(const QString& path = BUILD_FOLDER "/velmora")
    {
        program.emplace(path, QStringList{});
        desktop.focused("Form2");
    }

    // Looks the window up at each click, so the place holds even after the window has moved.
    // Places count from the inside, without title bar and border.
    void click(const QString& role, QPoint place) const
    {
        desktop.click(desktop.window(role).inside.topLeft() + place);
    }

    void openClassroomGame()
    {
        click("Form2", classroomModeButton);
        awaitWindows({"Form1", "Tabellone"});
        desktop.focused("Form1");
    }

    /// Answers the prompt, and waits until the game has the keyboard again.
    void answerPrompt(const QString& titolare, const QString& game) const
    {
        desktop.focused("Prompt");
        desktop.type(titolare);
        desktop.press({"Return"});
        await("the prompt to go", [&] { return !desktop.roles().contains("Prompt"); });
        desktop.focused(game);
    }

    // Finds the new card by its title, so each card made this way needs a name of its own within a
    // test.
    DesktopWindow makeCard(QPoint button, const QString& titolare) const
    {
        click("Form1", button);
        answerPrompt(titolare, "Form1");
        return desktop.windowWith(&DesktopWindow::title, titolare);
    }

    /// Takes the two Enter keys in turn: at this speed one alone would look held down.
    void draw(int times) const
    {
        QStringList keys;
        for (int i = 0; i < times; ++i)
            keys.append(i % 2 ? "KP_Enter" : "Return");
        desktop.press(keys);
    }

    // The list must match exactly, in its order too, which runs from the lowest window to the
    // topmost.
    void awaitWindows(const QStringList& roles) const
    {
        await(roles.join(", ") + " and no other window", [&] { return desktop.roles() == roles; });
    }

    bool shows(const QString& role, const QRect& area, const QColor& colour) const
    {
        const QImage image = desktop.look(area.translated(desktop.window(role).inside.topLeft()));
        return !extentOf(colour, image).isEmpty();
    }

    /// Counts the yellow cells of a board of ten by nine that fills `area` of a window.
    int marks(const QString& role, const QRect& area) const
    {
        const QImage board = desktop.look(area.translated(desktop.window(role).inside.topLeft()));
        int count = 0;
        for (int row = 0; row < 9; ++row)
            for (int column = 0; column < 10; ++column) {
                // Samples a square of 22 set 6 in from the cell's corner, so that a neighbour's
                // yellow is not counted. Multiplying before dividing keeps the rounding from
                // adding up: in a width of 435 the tenth column starts at 9 * 435 / 10 = 391,
                // where steps of 43 would give 387.
                const QRect cell(column * area.width() / 10 + 6, row * area.height() / 9 + 6, 22,
                                 22);
                count += !extentOf(Qt::yellow, board.copy(cell)).isEmpty();
            }
        return count;
    }

    int boardMarks() const { return marks("Tabellone", {0, 0, 435, 353}); }

    // The home button ends the program, so this comes last in a test.
    void leaveByHome()
    {
        desktop.focused("Form2");
        click("Form2", homeButton);
        expectCleanExit();
    }

    // A crash and an error code both fail here, and so does a program that outlives the wait.
    void expectCleanExit()
    {
        ASSERT_TRUE(program->waitForFinished());
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program->exitCode(), 0);
    }

    const SoundRecorder recorder;
    const Desktop desktop;
    std::optional<Process> program;
};

TEST_F(Program, PlaysAWholeClassroomGameAndEndsOnlyAfterTheAboutBox)
{
    const PrintServer printServer;
    start();
    const DesktopWindow home = desktop.window("Form2");
    // The home screen covers the whole screen and has no frame around it.
    EXPECT_EQ(home.frame, QRect(0, 0, 1920, 1080));
    EXPECT_EQ(home.inside, home.frame);

    desktop.press({"Return"});
    awaitWindows({"Form1", "Tabellone"});
    const DesktopWindow drawWindow = desktop.focused("Form1");
    // Markup, an ampersand and brackets must reach both the title and the paper as they were
    // typed.
    const QStringList names{"<b>Ugo</b>", "A & B", "[*]", "Anna"};
    const QPoint buttons[] = {numi, iti, engli, romi};
    for (int card = 0; card < 4; ++card)
        EXPECT_EQ(makeCard(buttons[card], names[card]).owner, drawWindow.id);
    EXPECT_EQ(desktop.window("Tabellone").owner, drawWindow.id);

    click("Form1", drawButton.center());
    EXPECT_TRUE(recorder.hears("legno.wav"));
    ASSERT_TRUE(eventually([&] { return boardMarks() == 1; }));
    EXPECT_EQ(desktop.roles().first(), "Form1"); // the click did not raise it over the others

    // The pointer rests where the banner is going to appear.
    const QPoint banner = desktop.window("Tabellone").inside.topLeft() + boardBanner;
    desktop.moveTo(banner);
    // With the click above, this makes 90 draws.
    draw(89);
    ASSERT_TRUE(eventually([&] { return !shows("Form1", drawButton, Qt::red); }));
    // The banner appears under the resting pointer and stays, as it takes a movement to dismiss
    // it.
    EXPECT_TRUE(eventually([&] { return desktop.colourAt(banner) == Qt::red; }));

    click("Form1", schedi);
    click("Form1", tabi);
    // The cards were asked for first, so they are jobs 1 to 4 and the board is job 5.
    for (int card = 0; card < 4; ++card)
        EXPECT_THAT(printServer.printout(card + 1).text(),
                    HasText("Cartella di " + names[card] + ","));
    EXPECT_THAT(printServer.printout(5).text(), HasText("Velmora!"));
    EXPECT_FALSE(extentOf(Qt::red, printServer.printout(5).image()).isEmpty());

    // The clicks took the pointer away, so this is a real movement over the banner. Once the
    // banner is gone, the marks beneath it can be counted too, which makes 90.
    desktop.moveTo(banner);
    EXPECT_TRUE(
        eventually([&] { return desktop.colourAt(banner) != Qt::red && boardMarks() == 90; }));

    click("Form1", infi);
    EXPECT_EQ(desktop.focused("frmAbout").inside, QRect(156, 129, 437, 295));
    // Leaving the game closes its windows but not the about box, which then keeps the program
    // alive even after the home screen has gone.
    click("Form1", parti);
    awaitWindows({"frmAbout", "Form2"});
    click("Form2", homeButton);
    awaitWindows({"frmAbout"});
    click("frmAbout", {20, 250}); // it is still alive: it takes the keyboard and answers to it
    desktop.focused("frmAbout");
    desktop.press({"Escape"});
    expectCleanExit();
}

TEST_F(Program, PlaysAWholeOnScreenGame)
{
    start();
    click("Form2", onScreenModeButton);
    awaitWindows({"FrmT"});
    EXPECT_EQ(desktop.focused("FrmT").frame, QRect(0, 0, 1920, 1080));
    // Each name gets one card by the button and one by the keyboard, which makes four cards and
    // shows that a name may be used twice.
    for (const char* name : {"Anna", "Bice"}) {
        click("FrmT", newCardButton);
        answerPrompt(name, "FrmT");
        desktop.press({"alt+n"});
        answerPrompt(name, "FrmT");
    }

    // Stops one draw short, so that the board can be counted before the end of the game puts
    // something blue on it.
    draw(89);
    ASSERT_TRUE(eventually([&] { return marks("FrmT", onScreenBoard) == 89; }));
    desktop.press({"space", "Return", "space"}); // the last draw, and two keys too many
    ASSERT_TRUE(eventually([&] { return !shows("FrmT", onScreenDrawButton, Qt::red); }));
    EXPECT_TRUE(eventually([&] { return shows("FrmT", onScreenBoard, Qt::blue); }));
    EXPECT_TRUE(eventually([&] { return shows("FrmT", onScreenCards, Qt::red); }));
    EXPECT_TRUE(recorder.hears("champ.wav"));

    // The two spare keys must not have opened a window or left the game.
    awaitWindows({"FrmT"});
    click("FrmT", newGameButton);
    awaitWindows({"Form2"});
    leaveByHome();
}

TEST_F(Program, AClosedBoardComesBackToItsPlaceWithoutTakingTheKeyboard)
{
    start();
    openClassroomGame();
    draw(1);
    ASSERT_TRUE(eventually([&] { return boardMarks() == 1; }));
    const DesktopWindow before = desktop.window("Tabellone");
    desktop.close(before);
    // Waits until the keyboard is back with the draw window, or the next key could be lost.
    const DesktopWindow drawWindow = desktop.focused("Form1");

    // The first space brings the board back. The second can draw only if the returning board left
    // the keyboard with the draw window.
    for (const int count : {2, 3}) {
        desktop.press({"space"});
        ASSERT_TRUE(eventually([&] { return boardMarks() == count; }));
    }
    EXPECT_EQ(desktop.window("Tabellone").inside, before.inside);
    EXPECT_EQ(desktop.window("Tabellone").owner, drawWindow.id);

    desktop.close(drawWindow);
    awaitWindows({"Form2"});
    leaveByHome();
}

TEST_F(Program, WorksInstalledMovedAndReadOnlyAndWritesNothing)
{
    const QTemporaryDir parent;
    const QString folder = parent.filePath("Giochi di Niccolò");
    // Installing the program and then moving it shows that it finds its files from wherever it
    // stands. The new folder name has spaces and an accent in it.
    run(CMAKE_PROGRAM, {"--install", BUILD_FOLDER, "--prefix", parent.filePath("installed")});
    ASSERT_TRUE(QDir().rename(parent.filePath("installed"), folder));
    // Lists the files in the program's folder and in the home directory, apart from the cache that
    // the font library keeps for itself.
    const auto files = [&] {
        return run("find",
                   {folder, QDir::homePath(), "-type", "f", "-not", "-path", "*/fontconfig/*"});
    };
    const QByteArray before = files();
    run("chmod", {"-R", "a-w", folder});
    // Runs on each way out of the test, a failed assertion included, and before `parent` is
    // destroyed, so that the temporary folder can be deleted.
    const auto unlock = qScopeGuard([&] { run("chmod", {"-R", "u+w", folder}); });

    start(folder + "/velmora");
    openClassroomGame();
    draw(1);
    EXPECT_TRUE(recorder.hears("legno.wav"));
    click("Form1", parti);
    leaveByHome();
    EXPECT_EQ(files().toStdString(), before.toStdString());
}

enum class SoundTrouble { NoDevice, DeadServer, FrozenFromTheStart, FrozenWhilePlaying };

class ProgramWithoutSound : public Program, public testing::WithParamInterface<SoundTrouble> {};

TEST_P(ProgramWithoutSound, PlaysOnAndExitsWithoutAWord)
{
    // Held in an `optional` so that the server can be ended in the middle of the game.
    std::optional<SoundServer> server(std::in_place);
    // The program inherits these variables, so they must be set before it starts.
    if (GetParam() == SoundTrouble::NoDevice) {
        qputenv("SDL_AUDIODRIVER", "alsa");
        qputenv("ALSA_CONFIG_PATH", "/dev/null");
    }
    if (GetParam() == SoundTrouble::FrozenFromTheStart)
        server->freeze();

    start();
    openClassroomGame();
    draw(1);
    if (GetParam() == SoundTrouble::DeadServer || GetParam() == SoundTrouble::FrozenWhilePlaying) {
        // The trouble has to strike while the program is connected, so this waits until the server
        // has a listener.
        await("the first cue", [&] { return server->hasListener(); });
        GetParam() == SoundTrouble::DeadServer ? server.reset() : server->freeze();
    }
    click("Form1", drawButton.center());
    // One draw at the start, one by the click and eight here make the ten marks awaited below.
    draw(8);
    EXPECT_TRUE(eventually([&] { return boardMarks() == 10; }));
    click("Form1", parti);
    leaveByHome();
    // Read after the exit, so that a complaint made while closing down counts as well.
    EXPECT_EQ(program->readAllStandardError().toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(, ProgramWithoutSound,
                         testing::Values(SoundTrouble::NoDevice, SoundTrouble::DeadServer,
                                         SoundTrouble::FrozenFromTheStart,
                                         SoundTrouble::FrozenWhilePlaying));

/// A Wayland desktop, for which the X server stands in as Xwayland.
class ProgramOnWayland : public Program {
protected:
    // The compositor is a member, so it has been launched by now, and its socket in the home
    // directory shows that it is up. Removing `QT_QPA_PLATFORM` leaves the choice of platform to
    // the program.
    ProgramOnWayland()
    {
        await("the compositor", [] { return QDir::home().exists("wayland-test"); });
        environment.remove("QT_QPA_PLATFORM");
        environment.insert("XDG_SESSION_TYPE", "wayland");
        environment.insert("WAYLAND_DISPLAY", "wayland-test");
        environment.insert("WAYLAND_DEBUG", "client"); // logs each request to the compositor
    }

    // Judges by the program's own log, as the headless compositor has no screen to look at.
    // `get_toplevel` is the request that turns a surface into an ordinary window.
    bool opensAWaylandWindow()
    {
        program.emplace(BUILD_FOLDER "/velmora", QStringList{}, environment);
        QByteArray log;
        return eventually([&] {
            // Gives output 10 ms to arrive. Running out of time is the normal case, since the
            // program is meant to go on.
            program->waitForFinished(10);
            // The pieces are joined before the search, since the word may be split between two
            // reads.
            log += program->readAllStandardError();
            return log.contains("get_toplevel");
        });
    }

    const Process compositor{
        "weston",
        {"--backend=headless-backend.so", "--shell=kiosk-shell.so", "--socket=wayland-test"}};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(ProgramOnWayland, PrefersX11)
{
    program.emplace(BUILD_FOLDER "/velmora", QStringList{}, environment);
    // Both displays are on offer here, and the window must turn up on the X desktop.
    EXPECT_NO_THROW(desktop.focused("Form2"));
}

TEST_F(ProgramOnWayland, StartsWithoutX11)
{
    // With no X server named, Wayland is what is left to the program.
    environment.remove("DISPLAY");
    EXPECT_TRUE(opensAWaylandWindow());
}

TEST_F(ProgramOnWayland, RespectsTheUsersChoiceOfPlatform)
{
    // The X display is still on offer, so this shows that the user's setting beats the preference
    // for X11.
    environment.insert("QT_QPA_PLATFORM", "wayland");
    EXPECT_TRUE(opensAWaylandWindow());
}

// A screen size, with the degree of overlap that is accepted on it.
struct Screen {
    enum Fit {
        Roomy,
        Tight,  // word cards may cover the pictures and the edge of the draw button
        Narrow, // a digits card covers the controls
    };

    QSize size;
    Fit fit;
};

// GoogleTest calls this to describe a parameter, in place of a dump of its bytes.
void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.size;
}

class ProgramOnScreenOf : public Program, public testing::WithParamInterface<Screen> {
protected:
    // `GetParam` is static, so it can be used here before the base classes are constructed.
    ProgramOnScreenOf() : Program(GetParam().size) {}
};

TEST_P(ProgramOnScreenOf, OpensBoardAndCardsOnTheScreenAndClearOfWhatMustBeRead)
{
    const QRect screen({}, GetParam().size);
    // On a tight screen the smaller, readable parts have to stay clear; on the others the whole
    // controls do. The exception for narrow screens comes further down and concerns the digits
    // card alone.
    const QList<QRect> controls = GetParam().fit == Screen::Tight
                                      ? QList{toolbarButtons, drawnNumber, drawButtonMiddle}
                                      : QList{toolbar, numberDisplay, drawButton};
    start();
    openClassroomGame();
    const QRect drawWindow = desktop.window("Form1").inside;
    EXPECT_TRUE(screen.contains(drawWindow)) << drawWindow;

    QList<QRect> keptClear;
    // Moves each area from the window's coordinates to the screen's, in which the frames are
    // given.
    for (const QRect& control : controls)
        keptClear.append(control.translated(drawWindow.topLeft()));
    const auto expectInSightAndClear = [&](const QRect& frame) {
        EXPECT_TRUE(screen.contains(frame)) << frame;
        for (const QRect& area : keptClear)
            EXPECT_FALSE(frame.intersects(area)) << frame << area;
    };
    const QRect board = desktop.window("Tabellone").frame;
    expectInSightAndClear(board);
    // Added after its own check, so that the board is not compared with itself but the cards have
    // to keep clear of it.
    keptClear.append(board);

    const QPoint buttons[] = {iti, engli, romi};
    QRect previous;
    // Seven cards go twice round the three kinds and begin a third round. Each must start at
    // another place than the one before; the first is compared with an empty rectangle at (0, 0).
    for (int card = 0; card < 7; ++card) {
        const QRect frame = makeCard(buttons[card % 3], QString::number(card)).frame;
        expectInSightAndClear(frame);
        EXPECT_NE(frame.topLeft(), previous.topLeft());
        previous = frame;
    }

    const DesktopWindow digits = makeCard(numi, "Anna");
    // Its menu bar ends 42 below the screen's top, unless the title bar's font needs more room.
    const int titleBar = digits.inside.top() - digits.frame.top();
    // With a title bar of 20, 20 + 21 = 41 is less than 42, so the inside ends at 42 + 227 - 1 =
    // 268; with one of 30 it ends at 51 + 227 - 1 = 277. The 1 is taken off because Qt's bottom
    // edge is the last row inside.
    EXPECT_EQ(digits.inside.bottomLeft(), QPoint(4, qMax(42, titleBar + 21) + 227 - 1));
    // Here the digits card may lie over the controls, but still not over the board.
    if (GetParam().fit == Screen::Narrow)
        keptClear = {board};
    expectInSightAndClear(digits.frame);
}

// The heights 728 and 760 are those of the screen before, less a task bar.
INSTANTIATE_TEST_SUITE_P(
    , ProgramOnScreenOf,
    testing::Values(Screen{{1024, 768}, Screen::Narrow}, Screen{{1024, 728}, Screen::Narrow},
                    Screen{{1280, 720}, Screen::Tight}, Screen{{1280, 800}, Screen::Tight},
                    Screen{{1280, 760}, Screen::Tight}, Screen{{1366, 768}, Screen::Tight},
                    Screen{{1366, 728}, Screen::Tight}, Screen{{1280, 1024}, Screen::Roomy},
                    Screen{{1920, 1080}, Screen::Roomy}));

} // namespace
