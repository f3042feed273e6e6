#include "engine/ui/Slider.h"

#include "engine/reflection/Describer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::describe(Describer& d) {
    d.field("minValue", minValue);
    d.field("maxValue", maxValue);
    d.field("value", value_);
}

float Slider::value() const {
    return clamped(value_);
}

void Slider::setValue(float value) {
    value_ = clamped(value);
}

float Slider::clamped(float value) const {
    // A range given upside down still holds the value between its ends.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

} // namespace engine
