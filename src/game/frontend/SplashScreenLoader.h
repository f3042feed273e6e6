#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

#include <string>

namespace engine {
class Slider;
}

namespace game {

// A loading panel: each time it is shown it loads its scene in the
// background, fills its bar by time over at least `minLoadTime` seconds, and
// only then lets the new scene take over. With `sceneNameKey` set, the scene
// is the one named by that stored key when it names a scene of the build
// (the loading scene that the level's exit to the menu tells where to go).
class SplashScreenLoader : public engine::Component {
public:
    engine::Ref<engine::Slider> loadingBar;
    float minLoadTime = 8.0f;
    std::string scenename;
    std::string sceneNameKey;

    void describe(engine::Describer& d) override;

    engine::Sequence LoadAsync();

protected:
    void onEnable() override;

private:
    std::string sceneToLoad() const;
};

} // namespace game
