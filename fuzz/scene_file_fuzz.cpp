// The scene loader takes files from level designers and mods alike: whatever
// the bytes, it builds the scene or refuses it with one line, and never
// crashes. Not part of the normal build: with clang, from the repository and
// an engine library built as usual, instrument the loader and link the rest:
//
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc \
//       fuzz/scene_file_fuzz.cpp src/engine/scene/{SceneFile,FieldReader,JsonFile}.cpp \
//       src/engine/math/Euler.cpp build/release/libsneakout_engine.a -lfmt -lsqlite3 \
//       $(pkg-config --libs bullet) -lRecast -lDetour -o scene_file_fuzz
//   ./scene_file_fuzz -max_total_time=60 <a copy of assets/scenes>

#include "engine/EngineComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Engine engine;
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("sneakout-scene-fuzz-" + std::to_string(::getpid()) + ".json");
    static const bool registered = [] {
        engine::registerEngineComponents(engine::ComponentRegistry::instance());
        engine.audio().addClip("Door", 1.0f);
        return true;
    }();
    (void)registered;

    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Scene scene(engine, "Fuzz", 0);
    const std::string reason = engine::SceneFile::build(file, scene);
    if (reason.find('\n') != std::string::npos) __builtin_trap();
    return 0;
}
