#pragma once

#include "engine/object/Services.h"
#include "engine/time/Time.h"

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

// What the objects of one running game reach: the clock, the sequences, the
// scenes, the settings store, the platform's devices and the subsystems'
// worlds. The Engine, at the top, builds them and runs the frame.
class Systems {
public:
    // Physics and other fixed-rate work run once per this much scaled time.
    static constexpr float kFixedStep = 0.02f;

    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;

    Time& time() { return time_; }
    SequenceScheduler& sequences() { return *sequences_; }
    SceneManager& scenes() { return *scenes_; }
    // The game's progress; the player's configuration is read and written
    // through it too, and kept in `configuration`.
    Settings& settings() { return *settings_; }
    Settings& configuration() { return *configuration_; }
    Input& input() { return *input_; }
    AudioSystem& audio() { return *audio_; }
    Gui& gui() { return *gui_; }
    PhysicsWorld& physics() { return *physics_; }
    NavMesh& navMesh() { return *navMesh_; }
    Services& services() { return services_; }
    // All randomness of a run comes from here, so one seed repeats a run.
    std::mt19937& random() { return random_; }
    // Choices that only change what is heard (which footstep clip) draw from
    // their own stream of the same seed, so a sound never moves the game.
    std::mt19937& soundRandom() { return soundRandom_; }

    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

protected:
    // Made, filled and emptied by the Engine alone, which sees every type
    // whole: defaulted here, they are written out only there.
    Systems() = default;
    ~Systems() = default;

    Time time_;
    std::unique_ptr<SequenceScheduler> sequences_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Settings> configuration_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Gui> gui_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<NavMesh> navMesh_;
    std::unique_ptr<SceneManager> scenes_;
    Services services_;
    std::mt19937 random_;
    std::mt19937 soundRandom_;
    int targetFrameRate_ = -1;
    bool quitRequested_ = false;
};

} // namespace engine
