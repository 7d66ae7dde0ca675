/*
 * Picks at random until a number comes up that is not out yet.
 */
#include "game/bag.h"

#include "platform/random.h"

#include <cassert>

Bag::Pick Bag::take(Random& random)
{
    // An empty bag would keep the loop going for ever.
    assert(!empty());
    for (int attempts = 1;; ++attempts) {
        const int numero = random.pick(highestNumber);
        if (!estratti[numero - 1]) {
            estratti.set(numero - 1);
            return {numero, attempts};
        }
    }
}
