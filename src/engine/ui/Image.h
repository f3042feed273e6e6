#pragma once

#include "engine/math/Math.h"
#include "engine/object/Component.h"

#include <string>

namespace engine {

// An image widget; progress bars fill it from 0 to 1.
class Image : public Component {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string sprite;
    // The face of a dialog that must be answered: while it shows, the HUD
    // drawn before it takes no pointer anywhere on the screen (see ModalPanel).
    bool modal = false;

    void describe(Describer& d) override;

    // Clamped to 0..1, as the bars rely on; NaN reads as 0. Reading clamps
    // too, so a value written in the scene file obeys the same range.
    float fillAmount() const;
    void setFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

} // namespace engine
