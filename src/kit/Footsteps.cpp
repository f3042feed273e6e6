/*
 * Adds up the ground the player covers while moving and plays a random step sound each time a
 * stride is full.
 */
#include "kit/Footsteps.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/math/Random.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "kit/PlayerController.h"

#include <algorithm>

namespace kit {

void Footsteps::describe(engine::Describer& d) {
    d.field("steps", steps);
    d.field("stride", stride);
    d.field("volume", volume);
    d.field("crouchedVolume", crouchedVolume);
}

void Footsteps::start() {
    if (PlayerController* found = object().getComponent<PlayerController>()) player_ = *found;
    lastPosition_ = object().position();
    // Starting half full brings the first step early: with a stride of 2, after 1 metre, then
    // every 2.
    walked_ = stride * 0.5f;
}

void Footsteps::lateUpdate() {
    // No walk covers a metre in a frame: more is the game putting him somewhere.
    constexpr float kLongestStep = 1.0f;
    constexpr float kShortestStride = 0.1f;
    const engine::Vec3 now = object().position();
    const engine::Vec3 moved = now - lastPosition_;
    // Updated before the early returns, so distance covered while not walking, or by a jump to
    // another place, is never added later.
    lastPosition_ = now;
    if (!player_ || !player_->moving) return;
    const float walked = glm::length(engine::Vec3(moved.x, 0.0f, moved.z));
    if (walked > kLongestStep) return;
    walked_ += walked;
    // The lower bound keeps a stride of 0 from sounding a step on every frame.
    if (walked_ < std::max(stride, kShortestStride)) return;
    walked_ = 0.0f;
    step();
}

void Footsteps::step() {
    // With an empty list, size() - 1 would wrap around to a huge index.
    if (steps.empty()) return;
    const engine::AudioClip* clip =
        steps[engine::randomBetween<std::size_t>(engine().soundRandom(), 0, steps.size() - 1)];
    if (!clip) return;
    engine().audio().playClipAtPoint(*clip, object().position(),
                                     player_->crouching ? crouchedVolume : volume);
}

} // namespace kit
