#pragma once

#include "game/bag.h"
#include "game/card.h"
#include "game/draw.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// A card that has just reached a prize.
struct Claim {
    int card;
    std::string_view titolare;
    Prize prize;
};

/// Decides which of one draw's claims, given in card order, are announced and in what words, and
/// closes the prizes that it awards. This is all that the two modes' rules differ in.
using PrizeRule = std::vector<Announcement> (*)(std::span<const Claim> claims, OpenPrizes& prizes);

/// One game, from the empty board to the 90th draw.
class Game {
public:
    Game(Random& random, PrizeRule rule);

    /// Deals a card. It takes part in the draws from now on only.
    Cartella addCard(std::string titolare);
    int ncartelle() const { return static_cast<int>(cartelle.size()); }

    /// Draws the next number, or nothing once all are out.
    std::optional<Draw> estrai();

private:
    Random& random;
    PrizeRule rule;
    Bag bag;
    std::vector<Cartella> cartelle;
    OpenPrizes prizes;
};
