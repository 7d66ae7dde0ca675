#pragma once

#include "game/bag.h"
#include "game/prize.h"

#include <string>
#include <vector>

// Cards are known by their place in the game, counted from 0 in the order they were made.

struct Mark {
    int card;
    int casella;

    bool operator==(const Mark&) const = default;
};

struct Announcement {
    int card;
    Prize prize;
    std::string text;
    int praiseClip = 0; // for a row prize
};

/// Everything that happened in one draw, for a window to show.
struct Draw {
    int numeroestratto;
    int attempts;
    int nestratti;
    std::vector<Mark> marks = {};
    std::vector<Announcement> announcements = {}; // each replaces the one before

    bool isLast() const { return nestratti == highestNumber; }
};
