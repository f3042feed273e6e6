#pragma once

#include "engine/log/Log.h"

#include <fmt/format.h>
#include <utility>

namespace app {

// A line of the autoplay's story, among the game's own log lines.
template <class... Args> void tell(fmt::format_string<Args...> text, Args&&... args) {
    engine::Log::info("autoplay: {}", fmt::format(text, std::forward<Args>(args)...));
}

} // namespace app
