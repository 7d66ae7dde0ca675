#pragma once

#include "game/game.h"

/// The on-screen prize rule: a row prize goes to the first card that reaches it, alone, even if
/// another reaches it with the same number. Every full card is announced.
std::vector<Announcement> awardToFirst(std::span<const Claim> claims, OpenPrizes& prizes);
