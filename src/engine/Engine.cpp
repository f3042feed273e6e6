/*
 * Builds the systems of one running game, moves them on a frame at a time and takes them down. A
 * frame starts the clock and samples input, runs the fixed steps that have come due, then the
 * scenes' updates, the sequences and the GUI pass, and ends with sound. Steps and sequences follow
 * scaled time, sound the unscaled.
 */
#include "engine/Engine.h"

#include "engine/audio/AudioSystem.h"
#include "engine/navigation/NavMesh.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SequenceScheduler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Gui.h"

namespace engine {

Engine::Engine(EngineConfig config) {
    sequences_ = std::make_unique<SequenceScheduler>(time_);
    settings_ = config.dataDir.empty()
                    ? std::make_unique<Settings>()
                    : std::make_unique<Settings>(config.dataDir / Settings::kFileName);
    configuration_ = config.configDir.empty()
                         ? std::make_unique<Settings>()
                         : std::make_unique<Settings>(config.configDir / Settings::kFileName);
    settings_->keepConfigurationIn(*configuration_);
    input_ = std::make_unique<Input>();
    audio_ = std::make_unique<AudioSystem>();
    gui_ = std::make_unique<Gui>();
    physics_ = std::make_unique<PhysicsWorld>();
    navMesh_ = std::make_unique<NavMesh>();
    scenes_ = std::make_unique<SceneManager>(*this);
    random_.seed(config.seed);
    // The extra 1 gives sounds a random stream of their own, so drawing for a sound does not shift
    // the numbers drawn from random_.
    std::seed_seq soundSeed{config.seed, 1u};
    soundRandom_.seed(soundSeed);
    // Objects destroyed by a contact callback are gone before the next step.
    addFixedStep([this](float step) {
        physics_->step(step);
        scenes_->forEachScene([](Scene& scene) { scene.flushDestroyed(); });
    });
}

Engine::~Engine() {
    shutDown();
}

void Engine::shutDown() {
    if (shutDown_) return;
    shutDown_ = true;
    // Scenes go while the other systems still stand, since components reach for them on the way
    // out, as an AudioSource does to detach itself.
    scenes_.reset();
    sequences_->clear();
    settings_->save();
    configuration_->save();
}

// Steps run in the order added, the constructor's physics step first. Not to be called from inside
// a step: growing the vector would break the loop in frame.
void Engine::addFixedStep(std::function<void(float)> step) {
    fixedSteps_.push_back(std::move(step));
}

void Engine::frame(float unscaledDelta) {
    time_.beginFrame(unscaledDelta);
    input_->sample();

    fixedAccumulator_ += time_.deltaTime();
    // The tolerance lets a sum that rounding left just short of a step still run it. Were the step
    // 0.02, 0.05 would run two and carry 0.01 over.
    while (fixedAccumulator_ + 1e-9 >= kFixedStep) {
        fixedAccumulator_ -= kFixedStep;
        for (auto& step : fixedSteps_)
            step(kFixedStep);
    }

    scenes_->forEachScene([](Scene& scene) { scene.update(); });
    // At a time scale of 0 the sequences stay suspended where they are.
    if (time_.timeScale() > 0.0f) {
        sequences_->resume();
        scenes_->forEachScene([](Scene& scene) { scene.flushDestroyed(); });
    }
    scenes_->forEachScene([](Scene& scene) { scene.lateUpdate(); });
    gui_->beginPass();
    scenes_->forEachScene([](Scene& scene) { scene.onGui(); });
    audio_->advance(unscaledDelta);
    scenes_->endOfFrame();
}

} // namespace engine
