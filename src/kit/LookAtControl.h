#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

namespace kit {

// Turns `head` towards `target`, at most `turnSpeed` degrees a second, while
// `active` is set; the mother's catch sets it and her restart clears it.
class LookAtControl : public engine::Component {
public:
    bool active = false;
    engine::Ref<engine::SceneObject> head;
    engine::Ref<engine::SceneObject> target;
    float turnSpeed = 360.0f;

    void describe(engine::Describer& d) override;

protected:
    void lateUpdate() override;
};

} // namespace kit
