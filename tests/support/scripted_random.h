#pragma once

#include "platform/random.h"

#include <deque>
#include <numeric>
#include <vector>

using Numbers = std::vector<int>;

/// The numbers `first` to `last`.
inline Numbers range(int first, int last)
{
    Numbers numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

inline Numbers operator+(Numbers front, const Numbers& back)
{
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

/// Gives the numbers that a test asks for, and a fixed sequence when none are waiting.
class ScriptedRandom final : public Random {
public:
    /// The next picks from 1 to 90 give `numbers`.
    void script(const Numbers& numbers)
    {
        waiting.insert(waiting.end(), numbers.begin(), numbers.end());
    }

    void reseed() override { ++reseeds; }

    float next() override
    {
        if (waiting.empty())
            return unscripted.next();
        const int number = waiting.front();
        waiting.pop_front();
        return (static_cast<float>(number) - 0.5F) / 90;
    }

    int reseeds = 0;

private:
    std::deque<int> waiting;
    ClockRandom unscripted{[] { return 0; }};
};
