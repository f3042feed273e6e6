#pragma once

#include "engine/refusal/Refusal.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Writes RGBA pixels, the top row first, as a PNG, or refuses naming the file.
Refusal writePng(const std::filesystem::path& file, int width, int height,
                 const std::vector<std::uint8_t>& pixels);

} // namespace engine
