/*
 * Queues button events as they arrive and applies them in order at sample, so that the answers
 * hold still between samples.
 */
#include "engine/platform/Input.h"

#include <utility>

namespace engine {

void Input::press(std::string_view button) {
    queued_.push_back({std::string(button), true});
}

void Input::release(std::string_view button) {
    queued_.push_back({std::string(button), false});
}

void Input::sample() {
    pressed_.clear();
    for (Event& event : queued_) {
        // Only a button not yet held counts as pressed. One pressed and released between two
        // samples still counts.
        if (event.down && held_.insert(event.button).second) pressed_.insert(event.button);
        if (!event.down) held_.erase(event.button);
    }
    queued_.clear();
    move_ = queuedMove_;
    look_ = std::exchange(queuedLook_, Vec2{0.0f});
}

bool Input::held(std::string_view button) const {
    return held_.contains(button);
}

bool Input::pressedThisFrame(std::string_view button) const {
    return pressed_.contains(button);
}

} // namespace engine
