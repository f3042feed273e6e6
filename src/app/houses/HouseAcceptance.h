#pragma once

#include "app/houses/HouseCheck.h"
#include "engine/refusal/Refusal.h"

#include <cstdint>
#include <functional>
#include <string>

namespace app {

// Draws a house from a seed and checks it; a house that fails is drawn again
// from the next seed, up to a number of tries, so a seed always settles on a
// house proven fair.
class HouseAcceptance {
public:
    // The drawing of a seed, in the format of assets/maps/house.txt.
    using Generator = std::function<std::string(std::uint32_t seed)>;
    // Told of each seed's verdict as it comes.
    using Report = std::function<void(std::uint32_t seed, const HouseCheck::Verdict& verdict)>;

    static constexpr int kTries = 50;

    struct Settled {
        std::uint32_t seed = 0;
        engine::MapSource::Drawing drawing;
        HouseCheck::Verdict verdict;
    };

    // A seed's drawing as the game names it: "house-seed-12.txt".
    static engine::MapSource::Drawing drawingOf(const Generator& generator, std::uint32_t seed);

    // None with `settled` the first fair house from `first` on, else
    // "no fair house in seeds 12 to 61 (50 tried)".
    static engine::Refusal settle(std::uint32_t first, int tries, const Generator& generator,
                                  const HouseCheck::Options& options, const Report& report,
                                  Settled& settled);
};

} // namespace app
