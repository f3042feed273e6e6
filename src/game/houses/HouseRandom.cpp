#include "game/houses/HouseRandom.h"

namespace game {

HouseRandom::HouseRandom(std::uint64_t seed) : state_(seed) {
}

std::uint64_t HouseRandom::next() {
    state_ += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

int HouseRandom::below(int count) {
    // The high 32 bits scaled to the range: unbiased enough for a house, and
    // the same on every platform.
    return static_cast<int>(((next() >> 32) * static_cast<std::uint64_t>(count)) >> 32);
}

int HouseRandom::between(int low, int high) {
    return low + below(high - low + 1);
}

bool HouseRandom::coin() {
    return below(2) == 1;
}

} // namespace game
