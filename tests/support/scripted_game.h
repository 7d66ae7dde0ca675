#pragma once

#include "game/game.h"
#include "tests/support/scripted_random.h"

#include <string>

/// A game without windows whose cards and draws the test chooses.
class ScriptedGame {
public:
    explicit ScriptedGame(PrizeRule rule) : game(random, rule) {}

    void card(const std::string& titolare, const Numbers& numbers)
    {
        random.script(numbers);
        game.addCard(titolare);
    }

    /// Draws `numbers` in turn and gives the texts announced.
    std::vector<std::string> draw(const Numbers& numbers)
    {
        std::vector<std::string> texts;
        for (const int number : numbers) {
            random.script({number});
            const Draw draw = game.estrai().value();
            for (const Announcement& announcement : draw.announcements)
                texts.push_back(announcement.text);
        }
        return texts;
    }

    ScriptedRandom random;
    Game game;
};
