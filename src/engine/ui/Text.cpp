/*
 * Chooses between a plain caption and one with the device's key written into it.
 */
#include "engine/ui/Text.h"

#include "engine/reflection/Describer.h"

#include <string_view>

namespace engine {

void Text::describe(Describer& d) {
    d.field("text", text);
    d.field("color", color);
    d.field("fontSize", fontSize);
    d.field("alignment", alignment);
    d.field("wrap", wrap);
    d.field("keyText", keyText);
}

std::string Text::shown() const {
    if (keyText.empty() || keyLabel.empty()) return text;
    constexpr std::string_view kKey = "{key}";
    std::string shown = keyText;
    // The search resumes behind the inserted label, so a label that itself contained "{key}" could
    // not loop forever.
    for (auto at = shown.find(kKey); at != std::string::npos;
         at = shown.find(kKey, at + keyLabel.size()))
        shown.replace(at, kKey.size(), keyLabel);
    return shown;
}

} // namespace engine
