#pragma once

#include "engine/refusal/Refusal.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Systems;

// The game's scenes and sounds as the assets folder lists them:
// "audio/clips.json" (optional: a scene that names a clip without it is
// refused with the file's path) fills the clip library, and
// "scenes/build.json", a list of scene names in build order, registers each
// scene to be built from "scenes/<name>.json" whenever it loads. An entry
// {"name": "Lobby", "file": "Menu"} is a scene of its own name and
// build index read from another scene's file, for a scene that several
// callers know by different names.
class SceneCatalog {
public:
    struct Entry {
        std::string name;
        // The scene file's own name, without its folder and extension.
        std::string file;
    };
    // The build list's entries in build order, or the one line that says why
    // the list was refused.
    static Refusal readBuildList(const std::filesystem::path& assetsDir,
                                 std::vector<Entry>& entries);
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
