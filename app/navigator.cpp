/*
 * Switches between the home screen, one game window and an about box. Opening a game hides the
 * home screen until the game's closed signal brings it back through returnHome. The game and about
 * pointers hold a window only while it is open, and a null lets the next one be created.
 */
#include "app/navigator.h"

#include "classroom/draw_window.h"
#include "home/about_box.h"
#include "onscreen/onscreen_window.h"
#include "platform/program.h"

#include <utility>

Navigator::Navigator(Services services) : services(services)
{
    connect(&home, &Form2::classroomModeChosen, this, &Navigator::openClassroomGame);
    connect(&home, &Form2::onScreenModeChosen, this, &Navigator::openOnScreenGame);
    connect(&home, &Window::closed, this, [this] {
        homeClosed = true;
        finishIfAllClosed();
    });
    home.present();
}

Navigator::~Navigator()
{
    // Either may be null here, which delete ignores.
    delete game;
    delete about;
}

void Navigator::openClassroomGame()
{
    if (game)
        return;
    auto* window = new Form1(services);
    connect(window, &Form1::aboutWanted, this, &Navigator::openAboutBox);
    openGame(window);
}

void Navigator::openOnScreenGame()
{
    if (!game)
        openGame(new FrmT(services));
}

void Navigator::openGame(Window* window)
{
    game = window;
    connect(game, &Window::closed, this, &Navigator::returnHome, Qt::SingleShotConnection);
    home.setCaption({}); // or KWin, seeing two of one title, calls the game "Velmora <2>"
    game->present();
    home.hide();
}

void Navigator::returnHome()
{
    std::exchange(game, nullptr)->deleteLater(); // one of its own handlers is still running
    home.setCaption(program::title);
    home.present();
}

void Navigator::openAboutBox()
{
    if (!about) {
        about = new frmAbout;
        connect(about, &Window::closed, this, &Navigator::dropAboutBox, Qt::SingleShotConnection);
    }
    about->present();
}

void Navigator::dropAboutBox()
{
    std::exchange(about, nullptr)->deleteLater();
    finishIfAllClosed();
}

void Navigator::finishIfAllClosed()
{
    // The about box can outlive the game that opened it and even the home screen, so both closing
    // handlers come here and the later one ends the program.
    if (homeClosed && !about)
        emit finished();
}
