#pragma once

#include "engine/object/Component.h"

namespace engine {
struct AudioClip;
}

namespace game {

// The music of a level: when the level starts, the registry's background
// music ("BG") changes to `clip`, unless it already plays it, so the house
// and the punishment level each have their own loop.
class LevelMusic : public engine::Component {
public:
    const engine::AudioClip* clip = nullptr;

    void describe(engine::Describer& d) override;

protected:
    void start() override;
};

} // namespace game
