#pragma once

#include <bitset>

class Random;

inline constexpr int highestNumber = 90;

/// The numbers 1 to 90, each of which comes out once.
class Bag {
public:
    struct Pick {
        int numero;
        int attempts; // a number that is already out is picked again
    };

    /// Takes out a number at random. The bag must not be empty.
    Pick take(Random& random);

    int nestratti() const { return static_cast<int>(estratti.count()); }
    bool empty() const { return estratti.all(); }

private:
    std::bitset<highestNumber> estratti;
};
