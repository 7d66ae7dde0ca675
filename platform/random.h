#pragma once

#include <cstdint>
#include <functional>
#include <random>

/// The program's one sequence of random numbers.
class Random {
public:
    virtual ~Random() = default;

    virtual void reseed() = 0;
    /// The next value of the sequence, in [0, 1).
    virtual float next() = 0;

    /// A whole number from 1 to `highest`.
    int pick(int highest);
};

/// Seeded from a clock, at construction and at every reseed.
class ClockRandom final : public Random {
public:
    using Clock = std::function<std::uint64_t()>;
    static std::uint64_t systemClock();

    explicit ClockRandom(Clock clock = systemClock);

    void reseed() override;
    float next() override;

private:
    Clock clock;
    std::mt19937_64 engine;
};
