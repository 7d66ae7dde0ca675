#pragma once

#include "controls/cells.h"
#include "platform/window.h"

class Printer;
class QMenuBar;

/// All that the four kinds of card window differ in.
struct CardKind {
    const char* name;
    Notation notation;
    bool reseeds; // the random numbers, before its card is dealt
    TwipSize client;
    Place heading;
    Place firstCell;

    constexpr bool showsDigits() const { return notation == Notation::Digits; }
};

// clang-format off
inline constexpr CardKind Cart   {"Cart",    Notation::Digits,  true,  { 7155, 3405}, {120, 120}, {120, 720, 735, 615}};
inline constexpr CardKind CartIta{"CartIta", Notation::Italian, false, {10545, 3180}, {120, 120}, {120, 720}};
inline constexpr CardKind CartEng{"CartEng", Notation::English, true,  {10500, 3195}, {120, 120}, {120, 720}};
inline constexpr CardKind CartRom{"CartRom", Notation::Roman,   false, { 5955, 3030}, {  0,   0}, {  0, 600}};
// clang-format on

/// One pupil's card. Closed by hand it only leaves the screen: its holder may have it on paper, so
/// it is still marked and printed.
class CardWindow final : public Window {
public:
    static constexpr int menuBarHeight = 21; // pixels, above the client area

    CardWindow(Window& owner, const CardKind& kind, const Cartella& cartella, Printer& printer);

    /// The size of a kind's window, menu bar included.
    static TwipSize sizeOf(const CardKind& kind);

    void mark(int casella);
    /// All below the menu bar: what gets printed.
    QWidget* clientArea() const { return client; }
    void PrintForm();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void spreadColumnsOver(double twips);

    const CardKind& kind;
    Printer& printer;
    QMenuBar* menuBar;
    QWidget* client;
    Cells Cart1;
};
