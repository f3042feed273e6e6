/*
 * Locates the running program through its /proc/self/exe link, then picks between two candidate
 * folders by which is there.
 */
#include "engine/platform/ProgramFolder.h"

namespace engine {

std::filesystem::path programFolder(std::string_view name) {
    std::error_code error;
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path beside = program / name;
    const std::filesystem::path installed = program.parent_path() / "share" / "sneakout" / name;
    if (!std::filesystem::is_directory(beside, error) &&
        std::filesystem::is_directory(installed, error))
        return installed;
    // Also the answer when neither folder exists, so the path returned may name nothing.
    return beside;
}

} // namespace engine
