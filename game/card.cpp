#include "game/card.h"

#include "game/bag.h"

#include <algorithm>
#include <utility>

Cartella::Cartella(std::string titolare, Random& random) : titolare(std::move(titolare))
{
    Bag usati;
    for (int& numero : griglia)
        numero = usati.take(random).numero;
}

std::optional<Cartella::Hit> Cartella::mark(int numero)
{
    const auto index = static_cast<int>(std::ranges::find(griglia, numero) - griglia.begin());
    if (index == cells)
        return std::nullopt;

    Hit hit{.casella = index + 1, .reached = std::nullopt};
    const int inRow = ++segnatiriga[index / columns];
    // The last mark completes a row too, but an earlier row has always taken the cinquina.
    if (++segnaticartella == cells)
        hit.reached = Prize::FullCard;
    else if (inRow > 1)
        hit.reached = static_cast<Prize>(inRow);
    return hit;
}
