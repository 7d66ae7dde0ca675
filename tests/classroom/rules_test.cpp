/*
 * Feeds chosen numbers to a game with known cards and compares the announcements word for word and
 * in order. Fifteen numbers in sequence fill a card in three rows of five, which decides when a
 * row prize falls due.
 */
#include "classroom/rules.h"
#include "tests/support/scripted_game.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(ClassroomRules, EachRowPrizeIsWonOnceAndEveryFullCardIsAnnounced)
{
    ScriptedGame play(shareAmongWinners);
    play.card("Anna", range(1, 15));
    play.card("", range(16, 30));

    EXPECT_THAT(play.draw({5, 6, 16}), IsEmpty()); // 5 and 6 lie in different rows
    EXPECT_THAT(play.draw({1, 17}), ElementsAre("Anna ha fatto ambo "));
    // 18 gives the nameless card three in its row; 2 then brings Anna to three as well, too late.
    EXPECT_THAT(play.draw({18, 2}), ElementsAre(" ha fatto terna "));
    EXPECT_THAT(play.draw({3, 4}),
                ElementsAre("Anna ha fatto quaterna ", "Anna ha fatto cinquina "));
    EXPECT_THAT(play.draw(range(7, 15) + range(19, 90)),
                ElementsAre("Anna ha fatto Velmora !", " ha fatto Velmora !"));
}

TEST(ClassroomRules, CardsThatTieAreAllNamed)
{
    ScriptedGame play(shareAmongWinners);
    play.card("Anna", range(1, 15));
    play.card("Bice", range(1, 15));
    play.card("Ciro", Numbers{1, 2} + range(40, 52));

    // 2 completes the pair on all three cards, and each winner found adds a message with the names
    // so far.
    EXPECT_THAT(play.draw({1, 2}),
                ElementsAre("Anna ha fatto ambo ", "Anna\nBice\n hanno fatto ambo ",
                            "Anna\nBice\nCiro\n hanno fatto ambo "));
    play.draw(range(3, 14));
    EXPECT_THAT(play.draw({15}),
                ElementsAre("Anna ha fatto Velmora !", "Anna\nBice\n hanno fatto velmora! "));
}

TEST(ClassroomRules, ALateCardCanWinARowButNeverCountsEarlierNumbers)
{
    ScriptedGame play(shareAmongWinners);
    play.draw({1});
    play.card("Anna", range(1, 15));

    EXPECT_THAT(play.draw({2}), IsEmpty());
    // The card never gets its 1, so its first row stops at four and no full card is announced.
    // Five in a row comes from the second row, with 10.
    EXPECT_THAT(play.draw(range(3, 90)),
                ElementsAre("Anna ha fatto ambo ", "Anna ha fatto terna ",
                            "Anna ha fatto quaterna ", "Anna ha fatto cinquina "));
}

} // namespace
