/*
 * Checks ties between two identical cards: the first alone takes the row prizes, while both are
 * announced as full.
 */
#include "onscreen/rules.h"
#include "tests/support/scripted_game.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

TEST(OnScreenRules, OfCardsThatTieTheFirstTakesARowPrizeButAllAreFull)
{
    ScriptedGame play(awardToFirst);
    play.card("Anna", range(1, 15));
    play.card("Bice", range(1, 15));

    // The numbers 6 to 14 announce nothing, since no row can beat five.
    EXPECT_THAT(play.draw(range(1, 14)),
                ElementsAre("Anna ha fatto ambo!", "Anna ha fatto terna!",
                            "Anna ha fatto quaterna!", "Anna ha fatto cinquina!"));
    EXPECT_THAT(play.draw({15}), ElementsAre("Anna ha fatto VELMORA!", "Bice ha fatto VELMORA!"));
}

} // namespace
