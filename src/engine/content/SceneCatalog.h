#pragma once

#include "engine/refusal/Refusal.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Systems;

// The game's scenes and sounds as the assets folder lists them:
// "audio/clips.json" (optional: a scene that names a clip without it is
// refused with the file's path) fills the clip library, and
// "scenes/build.json", a list of scene names in build order, registers each
// scene to be built from "scenes/<name>.json" whenever it loads.
class SceneCatalog {
public:
    // None or the one line that says why the catalog was refused; a refused
    // build list registers no scene.
    static Refusal install(Systems& engine, const std::filesystem::path& assetsDir);
    // The file a scene of the build is read from.
    static std::filesystem::path sceneFile(const std::filesystem::path& assetsDir,
                                           std::string_view name);
    // $SNEAKOUT_ASSETS when set, else the program's own: "assets" beside it,
    // or installed under its prefix ("bin/../share/sneakout/assets").
    static std::filesystem::path defaultAssetsDir();
};

} // namespace engine
