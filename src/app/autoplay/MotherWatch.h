#pragma once

#include "engine/math/Math.h"
#include "engine/memory/Ref.h"

#include <optional>
#include <vector>

namespace engine {
class SceneObject;
}
namespace game {
class StealthCues;
}

namespace app {

struct PlayFrame;

// What the boy knows of the mother: where he last saw or heard her, whether
// she faced him then, how long she has kept to one spot. He sees her down
// the halls when nothing stands between, and hears her steps close by,
// through walls too; `skill` (0..1) is how near he hears, how quickly he
// takes in what he sees, and how far off she is a danger to him. Given the
// HUD's `cues`, he knows her from them alone: her arc's direction, her
// distance while its tick is on his noise meter (or while "!" says she has
// him in view), "!" for her looking at him.
class MotherWatch {
public:
    MotherWatch(engine::Ref<engine::SceneObject> mother, float skill,
                engine::Ref<game::StealthCues> cues = {})
        : mother_(std::move(mother)), skill_(skill), cues_(std::move(cues)) {}

    // Looks and listens for her, once a frame.
    void look(PlayFrame& frame);
    // Seen or heard just now, close enough, or facing him, to get away from her.
    bool inDanger(const PlayFrame& frame) const;
    // Seconds since she was last seen or heard.
    double sinceSighting(const PlayFrame& frame) const;
    // She faced him a short while ago and may still follow him.
    bool after(const PlayFrame& frame) const;
    // She looks his way just now: what he does, she sees.
    bool facesHim(const PlayFrame& frame) const;
    // She has not moved from one spot in a long while, as far as he saw.
    bool standingStill(const PlayFrame& frame) const;
    // She has stood on one spot for so long that she will not move again.
    bool frozen(const PlayFrame& frame) const;
    // Where she was last seen or heard; meaningful once `known()`.
    const engine::Vec3& lastAt() const { return at_; }
    bool known() const { return when_ > kNever; }
    // A walk along `path` comes within `margin` of where she was last.
    bool passes(const std::vector<engine::Vec3>& path, float margin) const;

private:
    static constexpr double kNever = -1.0e9;

    // What one frame told him of her.
    struct Glimpse {
        engine::Vec3 at;
        bool seen;
        bool facing;
    };
    std::optional<Glimpse> watch(const PlayFrame& frame) const;
    std::optional<Glimpse> readHud(const PlayFrame& frame) const;

    engine::Ref<engine::SceneObject> mother_;
    float skill_;
    engine::Ref<game::StealthCues> cues_;
    engine::Vec3 at_{0.0f};
    double when_ = kNever;
    bool inView_ = false;
    bool facing_ = false;
    double noticedSince_ = -1.0;
    double facedAt_ = kNever;
    engine::Vec3 stoodAt_{0.0f};
    double stoodSince_ = 0.0;
};

} // namespace app
