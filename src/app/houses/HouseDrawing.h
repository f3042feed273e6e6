#pragma once

#include "engine/content/MapSource.h"
#include "engine/refusal/Refusal.h"

#include <filesystem>

namespace engine {
class Engine;
}

namespace app {

// A drawing of the house played in place of the shipped assets/maps/house.txt:
// a designer's plan from a file, or one made from a seed.
class HouseDrawing {
public:
    // The map file of the house scene that a drawing stands in for.
    static constexpr const char* kMap = "house.txt";

    // None with `drawing` holding the file's name and text, else one line
    // naming the file.
    static engine::Refusal read(const std::filesystem::path& file,
                                engine::MapSource::Drawing& drawing);
    // From now on the house scene of `engine` is drawn from `drawing`.
    static void provide(engine::Engine& engine, engine::MapSource::Drawing drawing);
};

} // namespace app
