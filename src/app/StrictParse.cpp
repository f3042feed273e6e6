/*
 * Accepts a word only when it converts as a whole; the three numeric readers share one template
 * over from_chars, which skips no leading space and takes no plus sign.
 */
#include "app/StrictParse.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {

template <class T> std::optional<T> parseWhole(std::string_view word) {
    T value{};
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc() || stop != end) return std::nullopt;
    // from_chars reads "inf" and "nan" as floating-point values without an error, so they are
    // turned away here.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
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

std::optional<bool> StrictParse::toBool(std::string_view word) {
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

} // namespace app
