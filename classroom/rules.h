#pragma once

#include "game/game.h"

/// The classroom's prize rule: all the cards that reach a prize in the same draw share it, and each
/// announcement names the winners so far, one to a line.
std::vector<Announcement> shareAmongWinners(std::span<const Claim> claims, OpenPrizes& prizes);
