#pragma once

#include "app/houses/HouseBatch.h"
#include "app/houses/HouseGame.h"
#include "engine/content/MapSource.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

// Whether a drawing of the house makes a fair game, measured, with figures a
// test or a designer reads:
// - every key, every hiding place's stand point and the way out can be walked
//   to on the navigation mesh from the spawn (the mesh ignores door panels,
//   so the store room counts through its locked doorway);
// - the boy standing still at the spawn for the first seconds is not seen,
//   on each patrol seed tried;
// - autoplayed games of the house, at a careful and a careless skill, are won
//   within each skill's band, and none is stuck or faulty.
// A house that fails any of them fails; each failure is a line of its own.
class HouseCheck {
public:
    // A batch of games at one skill and the share of wins it must fall in.
    struct Batch {
        float skill;
        double fewestWins;
        double mostWins;
    };

    struct Options {
        std::filesystem::path assetsDir;
        // The game's own binary, to play the batches.
        std::filesystem::path program = "/proc/self/exe";
        std::vector<std::uint32_t> patrolSeeds{1, 2, 3, 4, 5, 6, 7, 8};
        double idleSeconds = 20.0;
        // Games a batch; 0 plays none and leaves the wins unchecked.
        int games = 40;
        // The games' seeds are 1 to `games`, the same for every house.
        std::vector<Batch> batches{{0.8f, 0.15, 0.80}, {0.2f, 0.0, 0.30}};
        int jobs = 1;
        HouseBatch::Progress progress;
    };

    struct Reach {
        std::string target;
        bool reached = false;
    };
    struct Idle {
        std::uint32_t seed = 0;
        // Seconds into the house when she first saw him; negative when never.
        double seenAt = -1.0;
    };
    struct BatchFigures {
        Batch batch;
        int games = 0;
        int won = 0;
        int catches = 0;
        int stuck = 0;
        int faulty = 0;
        double wonShare() const { return games > 0 ? static_cast<double>(won) / games : 0.0; }
    };
    struct Verdict {
        // Why the house could not be measured at all (it does not build);
        // empty once it was.
        std::string refused;
        std::vector<Reach> reach;
        std::vector<Idle> idle;
        std::vector<BatchFigures> batches;
        std::vector<HouseGame> games;
        // Where she walked in the idle runs.
        std::vector<engine::Vec3> idleWalk;
        std::vector<std::string> failures;
        double seconds = 0.0;

        bool fair() const { return failures.empty(); }
    };

    static Verdict check(const engine::MapSource::Drawing& drawing, const Options& options);
};

} // namespace app
