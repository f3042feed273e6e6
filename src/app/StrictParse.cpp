/*
 * Reads whole words into optional values, the number readers through one shared template.
 */
#include "app/StrictParse.h"

#include "engine/platform/NumberText.h"

#include <cmath>

namespace app {

namespace {

// A floating-point result that is infinite or NaN counts as unreadable; the test is left out for
// int.
template <class T> std::optional<T> parseWhole(std::string_view word) {
    const std::optional<T> value = engine::parseNumber<T>(word);
    if (!value) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(*value)) return std::nullopt;
    return value;
}

} // namespace

std::optional<int> StrictParse::toInt(std::string_view word) {
    return parseWhole<int>(word);
}

std::optional<float> StrictParse::toFloat(std::string_view word) {
    return parseWhole<float>(word);
}

std::optional<double> StrictParse::toDouble(std::string_view word) {
    return parseWhole<double>(word);
}

// Compared exactly, so "True" and "1" give nothing.
std::optional<bool> StrictParse::toBool(std::string_view word) {
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

} // namespace app
