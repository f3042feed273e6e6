#pragma once

#include "engine/core/Services.h"
#include "engine/time/Time.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>

namespace engine {

class AudioSystem;
class Gui;
class Input;
class NavMesh;
class PhysicsWorld;
class SceneManager;
class SequenceScheduler;
class Settings;

struct EngineConfig {
    // The folder of the settings store; empty keeps the settings in memory.
    std::filesystem::path dataDir;
    std::uint32_t seed = 0;
};

// One running game: clock, scenes, sequences, settings and the platform's
// devices. `frame` advances everything by one frame in a fixed order.
class Engine {
public:
    static constexpr float kFixedStep = 0.02f;

    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    SequenceScheduler& sequences() { return *sequences_; }
    SceneManager& scenes() { return *scenes_; }
    Settings& settings() { return *settings_; }
    Input& input() { return *input_; }
    AudioSystem& audio() { return *audio_; }
    Gui& gui() { return *gui_; }
    PhysicsWorld& physics() { return *physics_; }
    NavMesh& navMesh() { return *navMesh_; }
    Services& services() { return services_; }
    // All randomness of a run comes from here, so one seed repeats a run.
    std::mt19937& random() { return random_; }

    void frame(float unscaledDelta);
    // Physics and other fixed-rate work, run once per 0.02 s of scaled time.
    void addFixedStep(std::function<void(float)> step);

    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Ends the game as quitting does: the scenes go, every sequence stops and
    // the store saves once more. Only the settings may be read afterwards; the
    // destructor does it when nobody did.
    void shutDown();

private:
    Time time_;
    std::unique_ptr<SequenceScheduler> sequences_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Gui> gui_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<NavMesh> navMesh_;
    std::unique_ptr<SceneManager> scenes_;
    Services services_;
    std::mt19937 random_;
    std::vector<std::function<void(float)>> fixedSteps_;
    double fixedAccumulator_ = 0.0;
    int targetFrameRate_ = -1;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

} // namespace engine
