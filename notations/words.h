#pragma once

#include <string_view>

/// The word tables. Each gives empty text for a digit that it has no word for.
namespace Module1 {

// The word for the digit itself, 1 to 9.
std::string_view daiunitaita(int digit);
std::string_view daiunitaeng(int digit);
std::string_view daiunitarom(int digit);

// The word for ten times the digit, 1 to 9.
std::string_view daidecinaita(int digit);
std::string_view daidecinaeng(int digit);
std::string_view daidecinarom(int digit);

// The word for ten plus the digit, 0 to 9.
std::string_view undiciita(int digit);
std::string_view undicieng(int digit);

} // namespace Module1
