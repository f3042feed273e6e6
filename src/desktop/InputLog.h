#pragma once

#include "engine/math/Math.h"

#include <string_view>

namespace engine {
class SceneObject;
}

namespace desktop {

// What the window's input gave the engine, as it gave it: a recording of a
// session listens here.
class InputLog {
public:
    virtual ~InputLog() = default;
    virtual void pressed(std::string_view button) = 0;
    virtual void released(std::string_view button) = 0;
    virtual void moved(engine::Vec2 axes) = 0;
    virtual void looked(engine::Vec2 delta) = 0;
    // A scene button clicked, just before its click runs.
    virtual void clicked(const engine::SceneObject& button) = 0;
};

} // namespace desktop
