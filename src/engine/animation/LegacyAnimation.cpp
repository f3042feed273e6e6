/*
 * Times one named clip at a time and, for clips that turn, swings the object's local rotation to
 * the clip's. Starting a clip copies its settings and the rotation the object has then; the late
 * update advances the time and applies the pose.
 */
#include "engine/animation/LegacyAnimation.h"

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "engine/time/Duration.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void LegacyAnimation::Clip::describe(Describer& d) {
    d.field("name", name);
    d.field("length", length);
    d.field("loop", loop);
    d.field("turns", turns);
    d.field("rotation", rotation);
    d.field("shake", shake);
}

void LegacyAnimation::describe(Describer& d) {
    d.field("clips", clips);
}

bool LegacyAnimation::play(std::string_view name) {
    const Clip* clip = find(name);
    if (!clip) {
        Log::warning("Animation '{}' not found on {}", name, object().path());
        return false;
    }
    current_ = clip->name;
    length_ = clip->length;
    loop_ = clip->loop;
    elapsed_ = 0.0;
    playing_ = true;
    turning_ = clip->turns;
    // The turn starts from wherever the object stands, so a clip that interrupts another does not
    // jump.
    turnFrom_ = object().localRotation();
    turnTo_ = clip->rotation;
    // A turn without length lands at once, not at the next late update.
    if (turning_ && length_ <= 0.0f) pose();
    return true;
}

void LegacyAnimation::stop() {
    // A turn under way stays where it got to, since lateUpdate leaves early when nothing plays.
    playing_ = false;
    elapsed_ = 0.0;
}

bool LegacyAnimation::isPlaying() const {
    return playing_;
}

float LegacyAnimation::playedShare() const {
    // Avoids dividing by zero. Otherwise 0.5 seconds into a clip of 2 gives 0.25, and a looping
    // clip stays at 1 after its first round.
    if (length_ <= 0.0f) return 1.0f;
    return std::min(1.0f, static_cast<float>(elapsed_ / length_));
}

bool LegacyAnimation::isPlaying(std::string_view name) const {
    return playing_ && current_ == name;
}

void LegacyAnimation::lateUpdate() {
    if (!playing_) return;
    elapsed_ += time().deltaTime();
    // Cleared before pose runs, so the last frame lands exactly on the target rotation.
    if (!loop_ && durationElapsed(elapsed_, length_)) playing_ = false;
    if (turning_) pose();
}

void LegacyAnimation::pose() {
    const bool done = !playing_ || length_ <= 0.0f;
    const float t = done ? 1.0f : std::min(1.0f, static_cast<float>(elapsed_ / length_));
    object().setLocalRotation(glm::slerp(turnFrom_, turnTo_, t));
    if (done) turning_ = false;
}

const LegacyAnimation::Clip* LegacyAnimation::find(std::string_view name) const {
    const auto clip =
        std::find_if(clips.begin(), clips.end(), [name](const Clip& c) { return c.name == name; });
    return clip == clips.end() ? nullptr : &*clip;
}

} // namespace engine
