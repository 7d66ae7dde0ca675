/*
 * Runs the cards and the bag of one game. A draw takes one number, marks it on every card in card
 * order, then hands the prizes just reached to the rule, which decides what is announced.
 */
#include "game/game.h"

#include "notations/cues.h"
#include "platform/random.h"

#include <utility>

Game::Game(Random& random, PrizeRule rule) : random(random), rule(rule) {}

Cartella Game::addCard(std::string titolare)
{
    // The caller gets a copy, which stays valid when the vector grows; draws mark only the card
    // kept in `cartelle`.
    return cartelle.emplace_back(std::move(titolare), random);
}

std::optional<Draw> Game::estrai()
{
    if (bag.empty())
        return std::nullopt;

    random.reseed();
    const auto [numeroestratto, attempts] = bag.take(random);
    Draw draw{numeroestratto, attempts, bag.nestratti()};

    std::vector<Claim> claims;
    for (int card = 0; card < ncartelle(); ++card) {
        const auto hit = cartelle[card].mark(numeroestratto);
        if (!hit)
            continue;
        draw.marks.push_back({card, hit->casella});
        if (hit->reached)
            claims.push_back({card, cartelle[card].holder(), *hit->reached});
    }

    draw.announcements = rule(claims, prizes);
    for (Announcement& announcement : draw.announcements)
        if (announcement.prize != Prize::FullCard)
            announcement.praiseClip = random.pick(Module1::praiseClips);
    return draw;
}
