#pragma once

#include <charconv>
#include <cstdio>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// A whole text read as one number the way std::from_chars reads it, through
// a stream in the C locale: for a standard library whose from_chars reads no
// floating-point numbers (the browser build's). None when any of it is not
// the number, or it is out of the type's range.
template <class Number> std::optional<Number> parseNumberByStream(std::string_view text) {
    // from_chars takes no leading space and no plus sign; a stream would.
    if (text.empty() || text.front() == '+' || std::isspace(text.front(), std::locale::classic()))
        return std::nullopt;
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    Number value{};
    stream >> std::noskipws >> value;
    if (stream.fail() || stream.peek() != EOF) return std::nullopt;
    return value;
}

// A whole text read as one number, whatever the process's locale: none when
// any of it is not the number, or it is out of the type's range.
template <class Number> std::optional<Number> parseNumber(std::string_view text) {
#ifndef __cpp_lib_to_chars
    if constexpr (std::is_floating_point_v<Number>)
        return parseNumberByStream<Number>(text);
    else
#endif
    {
        Number value{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
        return value;
    }
}

} // namespace engine
