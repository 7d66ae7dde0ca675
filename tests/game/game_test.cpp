/*
 * Plays the drawing and prize rules directly. Scripted picks pin down how repeats are skipped,
 * both on a card and in a draw. Then a hundred seeded games run until no number is left, and the
 * prizes of each draw are worked out a second way from the set of numbers that are out and
 * compared, order included, with what the game announced.
 */
#include "classroom/rules.h"
#include "onscreen/rules.h"
#include "tests/support/scripted_game.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

TEST(Game, ACardKeepsItsNumbersInTheOrderPickedAndSkipsRepeats)
{
    ScriptedRandom random;
    random.script(Numbers{73, 5, 73, 5, 90} + range(10, 21));
    EXPECT_THAT(Cartella("Anna", random).numbers(),
                ElementsAreArray(Numbers{73, 5, 90} + range(10, 21)));
}

TEST(Game, ADrawReseedsOnceAndPicksAgainUntilTheNumberIsNew)
{
    ScriptedGame play(shareAmongWinners);
    play.card("Anna", range(1, 15));
    play.card("Bice", range(20, 34));
    play.card("Ciro", range(7, 21));
    play.draw({1, 2});

    // The picks 2, 1 and 2 are already out, so 7 is the fourth attempt but only the third number
    // drawn.
    play.random.script({2, 1, 2, 7});
    const Draw draw = play.game.estrai().value();
    EXPECT_EQ(draw.numeroestratto, 7);
    EXPECT_EQ(draw.attempts, 4);
    EXPECT_EQ(draw.nestratti, 3);
    // Cells count from 1: 7 is the seventh number of 1 to 15 and the first of 7 to 21.
    EXPECT_THAT(draw.marks, ElementsAre(Mark{0, 7}, Mark{2, 1}));
    EXPECT_EQ(play.random.reseeds, 3);
}

// Checks random games against a count made afresh from the numbers that are out.
TEST(Game, NoWinnerIsEverMissedOrInvented)
{
    for (int round = 0; round < 100; ++round) {
        const bool shared = round % 2 == 0;
        ClockRandom random([round] { return round; });
        Game game(random, shared ? shareAmongWinners : awardToFirst);
        std::vector<Cartella> cards;
        for (int card = 0; card < 30; ++card)
            cards.push_back(game.addCard(""));

        std::set<int> out;
        const auto marksIn = [&](std::span<const int> numbers) {
            return std::ranges::count_if(numbers, [&](int number) { return out.contains(number); });
        };
        // Starts at 1 because the lowest prize takes two in a row.
        std::ptrdiff_t bestRow = 1;
        while (const auto draw = game.estrai()) {
            ASSERT_TRUE(out.insert(draw->numeroestratto).second);

            std::vector<std::pair<int, Prize>> expected;
            // Kept from before this draw, so that cards which tie can share. A draw adds at most
            // one mark to a row, so winners all reach toBeat + 1.
            const std::ptrdiff_t toBeat = bestRow;
            for (int card = 0; card < 30; ++card) {
                const std::span<const int> numbers = cards[card].numbers();
                // A card stays full, so it counts only on the draw that brought its last number.
                if (marksIn(numbers) == 15 && std::ranges::count(numbers, draw->numeroestratto))
                    expected.emplace_back(card, Prize::FullCard);
                const auto row =
                    std::max({marksIn(numbers.first(5)), marksIn(numbers.subspan(5, 5)),
                              marksIn(numbers.last(5))});
                if (row > (shared ? toBeat : bestRow))
                    expected.emplace_back(card, static_cast<Prize>(bestRow = row));
            }

            std::vector<std::pair<int, Prize>> announced;
            for (const Announcement& announcement : draw->announcements)
                announced.emplace_back(announcement.card, announcement.prize);
            ASSERT_EQ(announced, expected) << "round " << round << ", draw " << draw->nestratti;
        }
        EXPECT_EQ(out.size(), 90U);
    }
}

} // namespace
