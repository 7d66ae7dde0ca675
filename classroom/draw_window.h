#pragma once

#include "classroom/card_window.h"
#include "classroom/desk.h"
#include "controls/number_display.h"
#include "game/game.h"
#include "platform/services.h"
#include "platform/window.h"

#include <vector>

class Tabellone;
class Toolbar;

/// The draw window. It holds one classroom game, and owns the board and the card windows.
class Form1 final : public Window {
    Q_OBJECT

public:
    explicit Form1(Services services);

    void present() override;

signals:
    void aboutWanted();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillToolbar();

    void estrai();
    void nuovacifre() { makeCard(Cart); }
    void nuovaita() { makeCard(CartIta); }
    void nuovaeng() { makeCard(CartEng); }
    void nuovarom() { makeCard(CartRom); }
    void makeCard(const CardKind& kind);
    void stampaschede();
    void stampatabellone();
    void nuovapartita();

    Services services;
    Game game;
    NumberDisplay display;
    Button* Command1; // the draw button
    Toolbar* tbToolBar;
    Tabellone* board;
    std::vector<CardWindow*> cartelle; // in the game's order
    Desk desk;
};
