#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace game {

// The generator's dice: splitmix64 and integer arithmetic only, so that a
// seed draws the same house with every compiler and standard library (the
// standard distributions differ between them).
class HouseRandom {
public:
    explicit HouseRandom(std::uint64_t seed);

    std::uint64_t next();
    // Uniform in [0, count); count > 0.
    int below(int count);
    // Uniform in [low, high]; low <= high.
    int between(int low, int high);
    bool coin();

    template <class T> const T& pick(const std::vector<T>& among) {
        return among[static_cast<std::size_t>(below(static_cast<int>(among.size())))];
    }
    template <class T> void shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
            std::swap(items[static_cast<std::size_t>(i)],
                      items[static_cast<std::size_t>(below(i + 1))]);
    }

private:
    std::uint64_t state_;
};

} // namespace game
