#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace app {

// Prints the build's scenes, or a scene file of the build in file order: each
// object as "PATH", followed by each of its components as "PATH#Component".
class SceneLister {
public:
    // The process's exit status; a refused file's line goes to `err`.
    static int run(std::string_view scene, const std::filesystem::path& assetsDir, std::FILE* out,
                   std::FILE* err);
    // One name a line, in build order.
    static int listBuild(const std::filesystem::path& assetsDir, std::FILE* out, std::FILE* err);
};

} // namespace app
