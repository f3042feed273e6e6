#pragma once

#include "engine/math/Math.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Buttons by name and the move and look axes. Presses, releases and moves
// arrive at any time and take effect when the frame samples its input.
class Input {
public:
    void press(std::string_view button);
    void release(std::string_view button);
    void setMove(Vec2 axes) { queuedMove_ = axes; }
    void addLook(Vec2 delta) { queuedLook_ += delta; }

    void sample();

    bool held(std::string_view button) const;
    bool pressedThisFrame(std::string_view button) const;
    Vec2 move() const { return move_; }
    // The look delta gathered since the previous frame.
    Vec2 look() const { return look_; }

private:
    struct Event {
        std::string button;
        bool down;
    };
    std::vector<Event> queued_;
    std::set<std::string, std::less<>> held_;
    std::set<std::string, std::less<>> pressed_;
    Vec2 queuedMove_{0.0f};
    Vec2 queuedLook_{0.0f};
    Vec2 move_{0.0f};
    Vec2 look_{0.0f};
};

} // namespace engine
