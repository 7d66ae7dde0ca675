#pragma once

#include "game/prize.h"

#include <array>
#include <optional>
#include <string>

class Random;

/// A card: a holder's 15 distinct numbers in 3 rows of 5, and how many of them are marked.
class Cartella {
public:
    static constexpr int rows = 3;
    static constexpr int columns = 5;
    static constexpr int cells = rows * columns;

    struct Hit {
        int casella;                  // 1 to 15, row by row
        std::optional<Prize> reached; // whether or not that prize is still open
    };

    Cartella(std::string titolare, Random& random);

    const std::string& holder() const { return titolare; }
    /// Row by row, in the order in which they were picked.
    const std::array<int, cells>& numbers() const { return griglia; }

    /// Marks `numero` if it is on the card. A number must be offered only once.
    std::optional<Hit> mark(int numero);

private:
    std::string titolare;
    std::array<int, cells> griglia{};
    std::array<int, rows> segnatiriga{};
    int segnaticartella = 0;
};
