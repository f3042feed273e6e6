/*
 * Enabling the component starts LoadAsync, which gets a name from sceneToLoad, begins the load
 * with activation held back and releases it once the bar has run its time. The bar follows the
 * clock and not the load's progress, so a slow load leaves it full while the last loop waits.
 */
#include "game/frontend/SplashScreenLoader.h"

#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Systems.h"
#include "engine/reflection/Describer.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Slider.h"

namespace game {

void SplashScreenLoader::describe(engine::Describer& d) {
    d.field("loadingBar", loadingBar);
    d.field("minLoadTime", minLoadTime);
    d.field("scenename", scenename);
    d.field("sceneNameKey", sceneNameKey);
    d.sequence("LoadAsync", &SplashScreenLoader::LoadAsync);
}

void SplashScreenLoader::onEnable() {
    startSequence(LoadAsync(), "LoadAsync");
}

std::string SplashScreenLoader::sceneToLoad() const {
    if (sceneNameKey.empty()) return scenename;
    const std::string stored = settings().getString(sceneNameKey);
    // Nothing stored falls back without a warning; only a stored name the build lacks is logged.
    if (stored.empty()) return scenename;
    if (engine().scenes().contains(stored)) return stored;
    engine::Log::warning("{} names no scene of the build: \"{}\"; loading {}", sceneNameKey, stored,
                         scenename);
    return scenename;
}

engine::Sequence SplashScreenLoader::LoadAsync() {
    const auto load = engine().scenes().loadInBackground(sceneToLoad());
    load->allowActivation = false;
    float elapsed = 0.0f;
    while (elapsed < minLoadTime) {
        elapsed += time().deltaTime();
        if (loadingBar) loadingBar->setValue(elapsed / minLoadTime);
        co_await nextFrame();
    }
    // The last step can pass 1.0, and with minLoadTime at 0 the loop never runs; either way the
    // bar ends full.
    if (loadingBar) loadingBar->setValue(1.0f);
    load->allowActivation = true;
    while (!load->isDone())
        co_await nextFrame();
}

} // namespace game
