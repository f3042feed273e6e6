#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

// A balance after `amount` more coins, whatever the store held: a balance at
// the top of an int stays there rather than wrapping round to a debt, and a
// debt someone wrote into the store is paid off like any other balance.
inline int coinsAfterAdding(int balance, int amount) {
    const std::int64_t sum = std::int64_t{balance} + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace game
