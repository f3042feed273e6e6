#pragma once

#include <fmt/format.h>

namespace game {

// Writes any printable value to the log as an information line.
class Logging {
public:
    template <class T> static void Log(const T& message);
};

} // namespace game

#include "engine/log/Log.h"

namespace game {

template <class T> void Logging::Log(const T& message) {
    engine::Log::info(std::string_view(fmt::format("{}", message)));
}

} // namespace game
