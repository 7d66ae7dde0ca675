/*
 * Turns the claims of one draw into announcements and closes the prizes they won.
 */
#include "classroom/rules.h"

#include <map>

namespace {

struct Winners {
    int vincitori = 0;
    std::string nomi;
};

std::string message(Prize prize, const Winners& winners)
{
    const bool alone = winners.vincitori == 1;
    const std::string start = winners.nomi + (alone ? " ha fatto " : "\n hanno fatto ");
    if (prize == Prize::FullCard)
        return start + (alone ? "Velmora !" : "velmora! ");
    return start + std::string(rowPrizeName(prize)) + " ";
}

} // namespace

std::vector<Announcement> shareAmongWinners(std::span<const Claim> claims, OpenPrizes& prizes)
{
    std::vector<Announcement> announcements;
    std::map<Prize, Winners> awarded;
    for (const auto& [card, titolare, prize] : claims) {
        if (!prizes.isOpen(prize))
            continue;
        Winners& winners = awarded[prize];
        if (++winners.vincitori > 1)
            winners.nomi += '\n';
        winners.nomi += titolare;
        // If A and B claim one prize, the first text names A alone and the second names both, with
        // the plural wording.
        announcements.push_back({card, prize, message(prize, winners)});
    }
    // Closing waits until here, or the second claim on a prize would find it shut.
    for (const auto& [prize, winners] : awarded)
        prizes.close(prize);
    return announcements;
}
