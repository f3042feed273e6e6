#pragma once

#include "engine/math/Math.h"
#include "engine/object/Component.h"

namespace engine {

// A lamp at its object's position: its colour times its intensity at the lamp,
// fading to nothing at `range` metres. It lights only what lies inside its
// room, the box of `roomSize` around `roomCenter` in its own frame, so it
// never shines through a wall; a zero room size lights all within range.
class Light : public Component {
public:
    Color color{1.0f, 0.9f, 0.75f, 1.0f};
    float intensity = 0.6f;
    float range = 6.0f;
    Vec3 roomSize{0.0f};
    Vec3 roomCenter{0.0f};

    void describe(Describer& d) override;
};

} // namespace engine
