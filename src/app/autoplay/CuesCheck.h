#pragma once

#include "engine/math/Math.h"
#include "engine/memory/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Engine;
}
namespace game {
class StealthCues;
}

namespace app {

// Holds the HUD's stealth cues against what the mother did, after every
// frame: "!" exactly while she sees him, "?" exactly while her walk goes to
// the point she believes in, the meter's radius her hearing radius for him
// as he moves, and each knock's ring reaching her exactly when she took
// its point. Her state is read from her own fields and agent, not from the
// cues' results, so a cue that says what she does not do is counted.
class CuesCheck {
public:
    void afterFrame(engine::Engine& engine);

    // Frames in which a cue and her state disagreed.
    std::int64_t disagreements() const { return disagreements_; }
    // What the first of them was, and in which frame.
    const std::string& first() const { return first_; }
    // The line a run ends with.
    std::string line() const;

private:
    // Empty when the cues tell what she does, else which cue did not.
    std::string mismatch(engine::Engine& engine, const game::StealthCues& cues) const;
    void find(engine::Engine& engine);

    engine::Ref<game::StealthCues> cues_;
    // Her belief after the frame before: a knock she did not take leaves it as it was.
    engine::Vec3 beliefBefore_{0.0f};
    std::uint64_t sceneStart_ = 0;
    std::int64_t frame_ = 0;
    std::int64_t disagreements_ = 0;
    std::string first_;
};

} // namespace app
