#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/reflection/Describer.h"

#include <string>

namespace game {

// One named sound of the registry as the designer lists it.
struct Sound {
    std::string name;
    const engine::AudioClip* clip = nullptr;
    float volume = 1.0f;
    bool loop = false;
    bool isMuted = false;

    void describe(engine::Describer& d) {
        d.field("name", name);
        d.field("clip", clip);
        d.field("volume", volume);
        d.field("loop", loop);
        d.field("isMuted", isMuted);
    }
};

} // namespace game
