#pragma once

#include "app/houses/HouseGame.h"
#include "engine/content/MapSource.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace app {

// Plays autoplayed games of one house, each in a process of its own (the
// game keeps one of each of its watchers per process), `jobs` at a time:
// every game with a store and a configuration of its own in a temporary
// folder, removed afterwards, and the house handed over as a file.
class HouseBatch {
public:
    struct Game {
        float skill;
        std::uint32_t seed;
    };
    // Told after each game how many of them are done.
    using Progress = std::function<void(int done, int total)>;

    HouseBatch(std::filesystem::path program, std::filesystem::path assetsDir, int jobs);

    // The games in the order given.
    std::vector<HouseGame> play(const engine::MapSource::Drawing& drawing,
                                const std::vector<Game>& games, const Progress& progress) const;

private:
    std::filesystem::path program_;
    std::filesystem::path assetsDir_;
    int jobs_;
};

} // namespace app
