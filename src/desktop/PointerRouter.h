#pragma once

#include "desktop/InputLog.h"
#include "engine/math/Math.h"
#include "engine/memory/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

#include <cstdint>
#include <map>

namespace engine {
class Scene;
}

namespace desktop {

// The mouse and the fingers over the HUD: a pointer that goes down on a
// button holds it and clicks it when it comes up over it again; one that goes
// down on a slider drags its value. Points are in frame pixels, `frame` the
// frame's size, as the HUD is laid out.
class PointerRouter {
public:
    // The mouse's id; fingers use their own.
    static constexpr std::int64_t kMouse = -1;

    // True when the pointer landed on a button or slider, or a modal panel
    // holds it (a finger that lands on none walks or looks instead, and is
    // not followed here).
    bool down(std::int64_t id, const engine::Scene& scene, engine::Vec2 frame, engine::Vec2 point);
    void moveTo(std::int64_t id, engine::Vec2 frame, engine::Vec2 point);
    void up(std::int64_t id, const engine::Scene& scene, engine::Vec2 frame, engine::Vec2 point);
    // The pointer is gone without a click: the cursor was locked, the window lost focus.
    void forget(std::int64_t id) { pointers_.erase(id); }
    void forgetAll() { pointers_.clear(); }
    bool follows(std::int64_t id) const { return pointers_.contains(id); }
    // Told of each click, before it runs; null tells no one.
    void setLog(InputLog* log) { log_ = log; }

    // Sets every button's pointer state for this frame: hovered under a
    // pointer, held while the pointer that went down on it is still over it.
    // Buttons that cannot be clicked show neither.
    void apply(const engine::Scene& scene, engine::Vec2 frame) const;

private:
    struct Pointer {
        engine::Vec2 at{0.0f};
        engine::Ref<engine::Button> pressed;
        engine::Ref<engine::Slider> dragged;
    };

    std::map<std::int64_t, Pointer> pointers_;
    InputLog* log_ = nullptr;
};

} // namespace desktop
