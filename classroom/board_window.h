#pragma once

#include "controls/cells.h"
#include "platform/services.h"
#include "platform/window.h"

class EndBanner;
class PrizeBanner;
struct Draw;

/// The board: 90 cells that follow the window's size, and the two banners.
/// Closed by hand it only leaves the screen, and the next draw brings it back.
class Tabellone final : public Window {
public:
    Tabellone(Window& owner, Services services);

    void showDraw(const Draw& draw);
    void PrintForm();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Printer& printer;
    Cells Num;
    PrizeBanner* Label3;
    EndBanner* Velm;
};
