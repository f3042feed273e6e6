#pragma once

#include "engine/memory/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Engine;
}

namespace game {
class GamePlayManager;
}

namespace app {

// What a player met in a headless run, for the run's closing line: the scene
// it ended in, the catches, the keys found and whether the boy got out.
// Watched after every frame through the slots the house's controllers
// publish: a catch counts once it has sent the boy to his punishment or
// ended the game, a key once the key bar has counted it, the escape once the
// ending has begun.
class RunSummary {
public:
    void afterFrame(engine::Engine& engine);
    // "run ended in GamePlay after 32.0 s: 0 catches, 2 keys found, escaped"
    std::string line(double seconds) const;

private:
    void noteSceneStart(const std::string& scene);
    void countKeys();
    void watchTheEnds();

    std::uint64_t startsSeen_ = 0;
    std::string scene_;
    int catches_ = 0;
    int keysFound_ = 0;
    bool escaped_ = false;
    // The key bar of the house that runs now, and what it had counted.
    engine::Ref<game::GamePlayManager> board_;
    int keysOnBoard_ = 0;
    bool gameOverShown_ = false;
};

} // namespace app
