#pragma once

#include "controls/cells.h"
#include "controls/number_display.h"
#include "game/game.h"
#include "platform/services.h"
#include "platform/window.h"

#include <vector>

class EndBanner;
class PrizeBanner;

/// The on-screen game: the board and up to four cards in one window.
class FrmT final : public Window {
public:
    explicit FrmT(Services services);

private:
    void estrai();
    void nuovacartella();
    void addCard(const QString& titolare);

    Random& random;
    Game game;
    NumberDisplay display;
    Cells Num;
    std::vector<Cells> cards; // by slot
    Button* Command1;         // the draw button
    PrizeBanner* Label3;
    EndBanner* Velm;
};
