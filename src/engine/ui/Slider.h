#pragma once

#include "engine/core/Component.h"

namespace engine {

// A slider widget; its value stays within minValue..maxValue.
class Slider : public Component {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;

    void describe(Describer& d) override;

    float value() const { return value_; }
    void setValue(float value);

private:
    float value_ = 0.0f;
};

} // namespace engine
