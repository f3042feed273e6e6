// Floor plans come from level designers and mods: whatever the map and its
// legend, the scene loader draws the house or refuses it with one line, and a
// drawn house starts, with a navigation mesh over it, and runs a frame
// without crashing, in bounded time: fuzz/run.sh gives each input 10 s
// (floor_plan_fuzz.timeout), so a plan that takes longer is a finding.
//
// An input is the "floorPlan" entry of a scene file on its first line (its
// "map" is the fuzzer's own) and the map after it, or a map alone. Built with the sanitize
// preset (see fuzz/CMakeLists.txt), seeded with the shipped plans.

#include "app/AllComponents.h"
#include "engine/Engine.h"
#include "engine/content/SceneFile.h"
#include "engine/object/SceneManager.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

using Json = nlohmann::ordered_json;

struct FuzzBuild {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("sneakout-plan-fuzz-" + std::to_string(::getpid()));
    std::filesystem::path scene = folder / "scenes" / "Plan.json";
    std::filesystem::path map = folder / "maps" / "fuzz.txt";
    engine::Engine engine;

    FuzzBuild() {
        std::filesystem::create_directories(folder / "scenes");
        std::filesystem::create_directories(folder / "maps");
        app::registerAllComponents();
        engine.scenes().add("Plan", [this](engine::Scene& built) {
            return engine::SceneFile::build(scene, built);
        });
    }
    ~FuzzBuild() { std::filesystem::remove_all(folder); }
};

void write(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzBuild build;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    Json entry = Json::parse(input.substr(0, lineEnd), nullptr, false);
    // A first line that is no entry is part of a map with no legend: the
    // scene-file fuzzer takes bad JSON, this one the maps.
    std::string_view map = input.substr(std::min(lineEnd + 1, input.size()));
    if (!entry.is_object()) {
        entry = Json::object();
        map = input;
    }
    entry["map"] = "fuzz.txt";
    const Json scene = {
        {"floorPlan", entry},
        {"objects", Json::array({{{"name", "NavMesh"},
                                  {"components", Json::array({{{"type", "NavMeshSurface"}}})}}})}};
    write(build.scene, scene.dump());
    write(build.map, map);
    const engine::Refusal refusal = build.engine.scenes().startNow("Plan");
    if (refusal.reason().find('\n') != std::string::npos) __builtin_trap();
    if (!refusal) build.engine.frame(1.0f / 60.0f);
    return 0;
}
