/*
 * Goes through the claims in card order and closes each row prize as it is awarded, so a later
 * claim to it is skipped, even within the same draw.
 */
#include "onscreen/rules.h"

std::vector<Announcement> awardToFirst(std::span<const Claim> claims, OpenPrizes& prizes)
{
    std::vector<Announcement> announcements;
    for (const auto& [card, titolare, prize] : claims) {
        if (!prizes.isOpen(prize))
            continue;
        prizes.close(prize);
        // rowPrizeName knows only row prizes, so the full card's word is chosen here.
        const std::string name(prize == Prize::FullCard ? "VELMORA" : rowPrizeName(prize));
        announcements.push_back({card, prize, std::string(titolare) + " ha fatto " + name + "!"});
    }
    return announcements;
}
