/*
 * Builds test names by walking the text once, dropping or replacing the characters a name may not
 * hold.
 */
#include "support/CaseName.h"

#include <cctype>
#include <fmt/format.h>

std::string caseName(std::string_view words) {
    std::string name;
    bool wordStarts = false;
    for (const char c : words) {
        const auto ch = static_cast<unsigned char>(c);
        if (!std::isalnum(ch) && c != '_') {
            // Stays false until the name has a character, so leading separators add no capital:
            // "(zero cell)" gives zeroCell.
            wordStarts = !name.empty();
            continue;
        }
        name += wordStarts ? static_cast<char>(std::toupper(ch)) : c;
        wordStarts = false;
    }
    return name;
}

std::string numberName(float value) {
    std::string name;
    for (const char c : fmt::format("{}", value)) {
        if (c == '-')
            name += "minus";
        else if (c == '.')
            name += '_';
        else if (c != '+')
            name += c;
    }
    return name;
}
