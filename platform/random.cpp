#include "platform/random.h"

#include <chrono>
#include <utility>

int Random::pick(int highest)
{
    // In single precision, a product just below a whole number could round up to it.
    return static_cast<int>(static_cast<double>(next()) * highest) + 1;
}

std::uint64_t ClockRandom::systemClock()
{
    return std::chrono::system_clock::now().time_since_epoch().count();
}

ClockRandom::ClockRandom(Clock clock) : clock(std::move(clock))
{
    reseed();
}

void ClockRandom::reseed()
{
    // The sequence so far goes into the seed, so two reseeds within one tick still differ.
    engine.seed(engine() ^ clock());
}

float ClockRandom::next()
{
    // A float holds 24 bits exactly, so the quotient cannot round up to 1.
    constexpr int bits = 24;
    return static_cast<float>(engine() >> (64 - bits)) / (1 << bits);
}
