#pragma once

#include <cstdint>
#include <string>

namespace game {

// Houses drawn from a seed: the shipped house's rooms, doors and marks, each
// placed by the rules its objects need, in sizes and places the seed picks.
class HousePlan {
public:
    // The drawing, rows separated by '\n', in the format of the maps folder's
    // house.txt; the same text for the same seed on every build.
    static std::string generate(std::uint32_t seed);
};

} // namespace game
