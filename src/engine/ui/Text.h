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

    void describe(Describer& d) override;
};

} // namespace engine
