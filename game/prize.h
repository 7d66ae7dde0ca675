#pragma once

#include <string_view>

/// A row prize's value is the number of marks in one row that wins it.
enum class Prize { Ambo = 2, Terna, Quaterna, Cinquina, FullCard };

/// "ambo", "terna", "quaterna" or "cinquina".
std::string_view rowPrizeName(Prize prize);

/// The prizes that can still be won. A row prize is won once in a game; the full card never closes.
class OpenPrizes {
public:
    bool isOpen(Prize prize) const;
    void close(Prize prize);

private:
    using Flag = bool OpenPrizes::*;
    static Flag flagOf(Prize rowPrize);

    bool amboaperto = true;
    bool ternaaperta = true;
    bool quaternaaperta = true;
    bool cinquinaaperta = true;
};
