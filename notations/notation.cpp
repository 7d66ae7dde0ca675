/*
 * Writes a number by splitting it into tens and units and joining words from the tables. Each
 * notation has its own joining rule, and digits need no table.
 */
#include "notations/notation.h"

#include "notations/words.h"

using namespace Module1;

namespace {

std::string italian(int decina, int unita)
{
    // Eleven to nineteen are single words, and ten is in the same table: 10 looks up 0.
    if (decina == 1)
        return std::string(undiciita(unita));
    std::string paroladecina(daidecinaita(decina));
    // For 21, "venti" loses its last letter and becomes "ventuno". Below ten the tens word is
    // empty, so `decina > 1` also guards pop_back.
    if (decina > 1 && (unita == 1 || unita == 8)) // two vowels would meet: ventuno, ventotto
        paroladecina.pop_back();
    return paroladecina.append(daiunitaita(unita));
}

std::string english(int decina, int unita)
{
    if (decina == 0)
        return std::string(daiunitaeng(unita));
    if (decina == 1)
        return std::string(undicieng(unita));
    return std::string(daidecinaeng(decina)).append(" ").append(daiunitaeng(unita));
}

std::string roman(int decina, int unita)
{
    // Roman tens and units simply follow each other, teens included: 49 is "XL" + "IX".
    return std::string(daidecinarom(decina)).append(daiunitarom(unita));
}

} // namespace

std::string spell(int numero, Notation notation)
{
    const int decina = numero / 10;
    const int unita = numero % 10;
    switch (notation) {
    case Notation::Digits:
        break;
    case Notation::Italian:
        return italian(decina, unita);
    case Notation::English:
        return english(decina, unita);
    case Notation::Roman:
        return roman(decina, unita);
    }
    return std::to_string(numero);
}
