#pragma once

#include "engine/object/Component.h"

namespace engine {

// The ear of the running scene, on the player's camera: positional sounds
// fade and pan from where it stands and how it faces. The first enabled one
// on an active object hears; with none, the ear stays where it last was.
class AudioListener : public Component {
public:
    void describe(Describer& d) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

} // namespace engine
