/*
 * Describes an image widget's fields and keeps its fill amount in range on both writing and
 * reading.
 */
#include "engine/ui/Image.h"

#include "engine/reflection/Describer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// NaN needs its own test, because std::clamp would pass it through.
float clampedFill(float amount) {
    return std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

} // namespace

void Image::describe(Describer& d) {
    d.field("color", color);
    d.field("sprite", sprite);
    d.field("modal", modal);
    d.field("fillAmount", fillAmount_);
}

float Image::fillAmount() const {
    return clampedFill(fillAmount_);
}

void Image::setFillAmount(float amount) {
    fillAmount_ = clampedFill(amount);
}

} // namespace engine
