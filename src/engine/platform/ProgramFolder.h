#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// A folder the program ships with: NAME beside it (a build), or installed
// under its prefix ("bin/../share/sneakout/NAME") when there is none beside it.
std::filesystem::path programFolder(std::string_view name);

} // namespace engine
