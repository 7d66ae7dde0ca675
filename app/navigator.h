#pragma once

#include "home/home_screen.h"
#include "platform/services.h"

#include <QObject>

/// The one place that knows which window opens which, and when the program is over.
class Navigator final : public QObject {
    Q_OBJECT

public:
    /// Shows the home screen.
    explicit Navigator(Services services);
    ~Navigator() override;

signals:
    /// The home screen has been closed and no about box is open.
    void finished();

private:
    void openClassroomGame();
    void openOnScreenGame();
    void openGame(Window* window);
    void returnHome();
    void openAboutBox();
    void dropAboutBox();
    void finishIfAllClosed();

    Services services;
    Form2 home;
    bool homeClosed = false; // as opposed to hidden behind a game
    Window* game = nullptr;  // these two are null unless open
    Window* about = nullptr;
};
