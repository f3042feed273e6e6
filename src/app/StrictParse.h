#pragma once

#include <optional>
#include <string_view>

namespace app {

// Reads a whole word as a number or a truth value. "12abc", "1e999" and "nan"
// are refused, so a typo never turns into a value.
class StrictParse {
public:
    static std::optional<int> toInt(std::string_view word);
    static std::optional<float> toFloat(std::string_view word);
    static std::optional<double> toDouble(std::string_view word);
    // "true" or "false".
    static std::optional<bool> toBool(std::string_view word);
};

} // namespace app
