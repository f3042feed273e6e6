#pragma once

#include "engine/math/Math.h"
#include "engine/object/Component.h"

#include <string>

namespace engine {

// A line or block of text on a panel.
class Text : public Component {
public:
    std::string text;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    int fontSize = 14;

    void describe(Describer& d) override;
};

} // namespace engine
