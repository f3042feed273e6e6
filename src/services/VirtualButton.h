#pragma once

#include "engine/object/Component.h"

#include <string>

namespace services {

// Lets a named button of the input (a key, a script's press) click the
// on-screen button on its own object, so that both act alike: nothing while
// that button is hidden or not interactable.
class VirtualButton : public engine::Component {
public:
    std::string button;

    void describe(engine::Describer& d) override;

protected:
    void update() override;
};

} // namespace services
