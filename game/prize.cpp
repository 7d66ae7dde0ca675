/*
 * Keeps an open flag for each row prize, and finds names and flags alike by the prize's distance
 * from Ambo: Quaterna is 4 - 2, so entry 2.
 */
#include "game/prize.h"

#include <array>

namespace {

int indexOf(Prize rowPrize)
{
    return static_cast<int>(rowPrize) - static_cast<int>(Prize::Ambo);
}

} // namespace

std::string_view rowPrizeName(Prize prize)
{
    constexpr std::array names{"ambo", "terna", "quaterna", "cinquina"};
    return names[indexOf(prize)];
}

bool OpenPrizes::isOpen(Prize prize) const
{
    // FullCard must be ruled out first, since the table in flagOf ends at Cinquina.
    return prize == Prize::FullCard || this->*flagOf(prize);
}

void OpenPrizes::close(Prize prize)
{
    if (prize != Prize::FullCard)
        this->*flagOf(prize) = false;
}

OpenPrizes::Flag OpenPrizes::flagOf(Prize rowPrize)
{
    constexpr std::array flags{&OpenPrizes::amboaperto, &OpenPrizes::ternaaperta,
                               &OpenPrizes::quaternaaperta, &OpenPrizes::cinquinaaperta};
    return flags[indexOf(rowPrize)];
}
