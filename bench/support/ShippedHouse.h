#pragma once

#include "app/AllComponents.h"
#include "engine/Engine.h"
#include "engine/content/SceneCatalog.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/settings/Settings.h"
#include "kit/PlayerController.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

// The shipped house level with the mother, the player and everything in it,
// as a returning player sees it (no intro), past its first seconds so the
// mother is out on her rounds. She may chase the player but never catch
// him, so the house stays the running scene however long the bench runs.
class ShippedHouse {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // `beforeStart` sees the engine before the first scene starts.
    explicit ShippedHouse(const std::function<void(engine::Engine&)>& beforeStart = {})
        : engine_(engine::EngineConfig{{}, 3}) {
        app::registerAllComponents();
        if (beforeStart) beforeStart(engine_);
        engine::Refusal refusal =
            engine::SceneCatalog::install(engine_, engine::SceneCatalog::defaultAssetsDir());
        if (!refusal) refusal = engine_.scenes().startNow(engine_.scenes().names().front());
        if (refusal) fail(refusal.reason());
        engine_.frame(kFrame);
        engine_.settings().setInt("play", 1);
        if (!engine_.scenes().load("GamePlay")) fail("GamePlay is not in the build");
        engine_.frame(kFrame);
        player().getComponent<kit::PlayerController>()->catchable = false;
        for (int i = 0; i < 120; ++i)
            engine_.frame(kFrame);
    }
    void frame() { engine_.frame(kFrame); }
    // The house built anew and started, as after each punishment.
    void reload() {
        if (!engine_.scenes().load("GamePlay")) fail("GamePlay is not in the build");
        engine_.frame(kFrame);
    }
    engine::Scene& scene() { return *engine_.scenes().active(); }
    // The object at `path`; the bench stops when the house has none.
    engine::SceneObject& find(const std::string& path) {
        engine::SceneObject* found = scene().find(path);
        if (!found) fail("the house has no " + path);
        return *found;
    }

    [[noreturn]] static void fail(const std::string& why) {
        std::fprintf(stderr, "bench: %s\n", why.c_str());
        std::exit(1);
    }

private:
    engine::SceneObject& player() {
        engine::SceneObject& found = find("Player");
        if (!found.getComponent<kit::PlayerController>()) fail("the house has no player");
        return found;
    }

    engine::Engine engine_;
};
