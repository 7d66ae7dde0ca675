/*
 * Holds the number words as tables indexed by digit, all read through one range-checked lookup.
 * The results are views of string literals, so they stay valid after the table passed to the
 * lookup is gone.
 */
#include "notations/words.h"

#include <array>

namespace {

std::string_view lookUp(int digit, const std::array<std::string_view, 10>& words)
{
    // A digit outside 0 to 9 gives empty text instead of reading past the table.
    return digit >= 0 && digit <= 9 ? words[digit] : "";
}

} // namespace

std::string_view Module1::daiunitaita(int digit)
{
    // Entry 0 is empty so that a round ten adds no unit: 30 is "trenta" and nothing more.
    return lookUp(digit,
                  {"", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove"});
}

std::string_view Module1::daiunitaeng(int digit)
{
    return lookUp(digit,
                  {"", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"});
}

std::string_view Module1::daiunitarom(int digit)
{
    return lookUp(digit, {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"});
}

std::string_view Module1::daidecinaita(int digit)
{
    // The index is the tens digit, so 70 finds "settanta" at 7.
    return lookUp(digit, {"", "dieci", "venti", "trenta", "quaranta", "cinquanta", "sessanta",
                          "settanta", "ottanta", "novanta"});
}

std::string_view Module1::daidecinaeng(int digit)
{
    return lookUp(digit, {"", "Ten", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy",
                          "Eighty", "Ninety"});
}

std::string_view Module1::daidecinarom(int digit)
{
    return lookUp(digit, {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"});
}

std::string_view Module1::undiciita(int digit)
{
    // Unlike the other tables, this one has a word at 0, since ten plus 0 is ten itself: 17 looks
    // up 7 and gives "diciassette".
    return lookUp(digit, {"dieci", "undici", "dodici", "tredici", "quattordici", "quindici",
                          "sedici", "diciassette", "diciotto", "diciannove"});
}

std::string_view Module1::undicieng(int digit)
{
    return lookUp(digit, {"Ten", "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen",
                          "Seventeen", "Eighteen", "Nineteen"});
}
