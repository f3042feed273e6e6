#pragma once

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/settings/Settings.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

// A fresh engine with its own store in a temporary folder, a log capture and
// a scene "Test" whose objects a test builds in code before starting it.
// `seed` seeds the run's random numbers, as --seed does.
class TestWorld {
public:
    explicit TestWorld(std::uint32_t seed = 1);
    ~TestWorld();

    engine::Engine& engine() { return *engine_; }
    engine::Settings& settings() { return engine_->settings(); }
    engine::Scene& scene() { return *engine_->scenes().active(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Builds the "Test" scene with `build` and starts it.
    void start(const std::function<void(engine::Scene&)>& build);
    // Registers one more scene of the build, built in code.
    void addScene(const std::string& name, std::function<void(engine::Scene&)> build);

    void frames(int count, float fps = 60.0f);
    void advance(double seconds, float fps = 60.0f) {
        frames(static_cast<int>(std::lround(seconds * fps)), fps);
    }

    engine::LogCapture log;

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
    std::function<void(engine::Scene&)> testBuild_;
};
