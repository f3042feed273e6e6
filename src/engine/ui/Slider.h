#pragma once

#include "engine/object/Component.h"

namespace engine {

// A slider widget; its value stays within minValue..maxValue.
class Slider : public Component {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;

    void describe(Describer& d) override;

    // Clamped to the range; NaN reads as minValue. Reading clamps too, so a
    // value from the scene file or a range changed later still holds.
    float value() const;
    void setValue(float value);

private:
    float clamped(float value) const;

    float value_ = 0.0f;
};

} // namespace engine
