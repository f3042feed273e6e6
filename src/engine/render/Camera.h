#pragma once

#include "engine/object/Component.h"

#include <cstdint>

namespace engine {

// The eye a view is drawn from: its object's world pose, looking along its forward.
class Camera : public Component {
public:
    // Vertical, in degrees.
    float fieldOfView = 70.0f;
    float nearClip = 0.05f;
    float farClip = 60.0f;

    void describe(Describer& d) override;
    void onEnable() override { ++changes_; }
    void onDisable() override { ++changes_; }

    // Counts every time a camera of any running scene came into play or left
    // it: a lookup of the first one holds while the count stands.
    static std::uint64_t changes() { return changes_; }

private:
    static inline std::uint64_t changes_ = 0;
};

} // namespace engine
