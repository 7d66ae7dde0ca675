/*
 * Checks the random source at the edges of its range, for evenness, and for its dependence on the
 * clock.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

struct Constant final : Random {
    explicit Constant(float value) : value(value) {}
    void reseed() override {}
    float next() override { return value; }
    float value;
};

TEST(Random, APickIsExactAtTheEdges)
{
    EXPECT_EQ(Constant(0).pick(90), 1);
    // The largest float below 1 must still give 90, not 91.
    EXPECT_EQ(Constant(std::nextafter(1.0F, 0.0F)).pick(90), 90);
    EXPECT_EQ(Constant(0.7F).pick(90), 63); // a hair under 63/90, which a float product rounds up
}

TEST(Random, ReseedsWithinOneTickStillGiveEveryNumberItsShare)
{
    ClockRandom random([] { return 1234; });
    std::map<int, int> counts;
    // 45000 picks over 90 numbers average 500 each. The allowed 100 is more than four standard
    // deviations of about 22.
    for (int i = 0; i < 90 * 500; ++i) {
        random.reseed();
        ++counts[random.pick(90)];
    }
    EXPECT_EQ(counts.size(), 90U);
    for (int number = 1; number <= 90; ++number)
        EXPECT_NEAR(counts[number], 500, 100) << number;
}

TEST(Random, IsSeededFromTheClockAtTheStart)
{
    EXPECT_NE(ClockRandom([] { return 1; }).next(), ClockRandom([] { return 2; }).next());
}

} // namespace
