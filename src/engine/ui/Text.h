#pragma once

#include "engine/math/Math.h"
#include "engine/object/Component.h"

#include <string>

namespace engine {

// A line or block of text on a panel, laid out inside its widget's rectangle.
class Text : public Component {
public:
    std::string text;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // In reference pixels, scaled with the canvas.
    int fontSize = 14;
    // Where the block sits in the rectangle, as a pivot: (0, 0) the top left,
    // (0.5, 0.5) the middle, (1, 1) the bottom right; lines align the same way.
    Vec2 alignment{0.0f};
    // Breaks lines between words at the rectangle's width; else a line runs on.
    bool wrap = true;
    // A caption of a button shows this instead while the player's device has
    // a key for that button, "{key}" standing for the key: "Click or press
    // {key} to start" where a touch screen shows "Tap to start". Empty shows
    // `text` on every device.
    std::string keyText;
    // The key put into keyText, set by the window each frame. Not part of the scene file.
    std::string keyLabel;

    void describe(Describer& d) override;
    // What the HUD draws: keyText with its key while both are given, else text.
    std::string shown() const;
};

} // namespace engine
