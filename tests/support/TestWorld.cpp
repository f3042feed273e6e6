/*
 * Runs an engine by hand, frame by frame, over a temporary folder that lives as long as the world.
 * Scenes are registered as build callbacks. start() stores its callback before the "Test" scene
 * starts, because that scene reads it only then.
 */
#include "support/TestWorld.h"

#include <atomic>
#include <stdexcept>
#include <unistd.h>

namespace {
// The process id separates parallel test processes and the counter the worlds within one. Ids get
// reused, so leftovers of a killed run are removed first.
std::filesystem::path freshFolder() {
    static std::atomic<int> counter = 0;
    auto folder = std::filesystem::temp_directory_path() /
                  ("sneakout-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
} // namespace

TestWorld::TestWorld(std::uint32_t seed)
    : dataDir_(freshFolder()),
      engine_(std::make_unique<engine::Engine>(engine::EngineConfig{dataDir_, seed, dataDir_ / "config"})) {
    engine_->scenes().add("Test", [this](engine::Scene& scene) {
        if (testBuild_) testBuild_(scene);
        return engine::Refusal::none();
    });
}

TestWorld::~TestWorld() {
    // The engine goes first, as its store lies in the folder.
    engine_.reset();
    std::filesystem::remove_all(dataDir_);
}

void TestWorld::start(const std::function<void(engine::Scene&)>& build) {
    testBuild_ = build;
    if (const engine::Refusal refusal = engine_->scenes().startNow("Test"))
        throw std::runtime_error(refusal.reason());
}

void TestWorld::addScene(const std::string& name, std::function<void(engine::Scene&)> build) {
    engine_->scenes().add(name, [build = std::move(build)](engine::Scene& scene) {
        build(scene);
        return engine::Refusal::none();
    });
}

void TestWorld::frames(int count, float fps) {
    // The step is fixed: at 60 fps, 30 frames advance the game by half a second.
    for (int i = 0; i < count; ++i)
        engine_->frame(1.0f / fps);
}
