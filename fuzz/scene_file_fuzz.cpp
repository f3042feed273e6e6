// The scene loader takes files from level designers and mods alike: whatever
// the bytes, it builds the scene or refuses it with one line, and a scene it
// builds starts and runs a frame without crashing: the drawn house, the
// navigation mesh over it and every component's first steps. Built with the
// sanitize preset (see fuzz/CMakeLists.txt), seeded with the shipped scenes.
//
// The scenes' maps and clips come from the assets folder ($SNEAKOUT_ASSETS,
// else the one beside the binary: the repository's, built as above), so the
// shipped scenes in the corpus draw the house.

#include "app/AllComponents.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ClipList.h"
#include "engine/content/SceneCatalog.h"
#include "engine/content/SceneFile.h"
#include "engine/object/SceneManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A scenes folder of its own with the assets' maps beside it, as SceneFile
// looks for them; the engine holds the assets' clips.
struct FuzzBuild {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("sneakout-scene-fuzz-" + std::to_string(::getpid()));
    std::filesystem::path file = folder / "scenes" / "Fuzz.json";
    engine::Engine engine;

    FuzzBuild() {
        const std::filesystem::path assets = engine::SceneCatalog::defaultAssetsDir();
        std::filesystem::create_directories(folder / "scenes");
        std::filesystem::copy(assets / "maps", folder / "maps",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        if (engine::ClipList::load(assets / "audio" / "clips.json", engine.audio())) std::abort();
        app::registerAllComponents();
        engine.scenes().add(
            "Fuzz", [this](engine::Scene& scene) { return engine::SceneFile::build(file, scene); });
    }
    ~FuzzBuild() { std::filesystem::remove_all(folder); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzBuild build;
    std::ofstream(build.file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const engine::Refusal refusal = build.engine.scenes().startNow("Fuzz");
    if (refusal.reason().find('\n') != std::string::npos) __builtin_trap();
    if (!refusal) build.engine.frame(1.0f / 60.0f);
    return 0;
}
