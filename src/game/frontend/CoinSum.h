#pragma once

#include <limits>

namespace game {

// A balance after `amount` more coins; a balance at the top of an int stays
// there rather than wrapping round to a debt.
inline int coinsAfterAdding(int balance, int amount) {
    constexpr int kMost = std::numeric_limits<int>::max();
    return amount > kMost - balance ? kMost : balance + amount;
}

} // namespace game
