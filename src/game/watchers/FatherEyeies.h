#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class AudioSource;
class SceneObject;
} // namespace engine

namespace game {

// The father's sight zone, on the father himself. The player walking into it
// brings the father up to him, angry and slapping; the first two times that
// sends him to the father's punishment, the third ends the game.
class FatherEyeies : public engine::Component {
public:
    engine::Ref<engine::AudioSource> Slapping;
    engine::Ref<engine::AudioSource> fatherangry;

    void describe(engine::Describer& d) override;
    // His sight zone, in red.
    void drawDebug(engine::DebugShapes& shapes) const override;

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    // The player's second child marks where the father stands to slap him.
    void standAtMarkerOf(const engine::SceneObject& player);
    void punishOrFail();
};

} // namespace game
