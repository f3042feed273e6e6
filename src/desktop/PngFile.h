#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

// Writes RGBA pixels, the top row first, as a PNG: "" or one line naming the file.
std::string writePng(const std::filesystem::path& file, int width, int height,
                     const std::vector<std::uint8_t>& pixels);

} // namespace desktop
