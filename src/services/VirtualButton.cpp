/*
 * Asks the input in each update whether the named button went down this frame and, if so, clicks
 * the Button component of the same object; without one the press does nothing.
 */
#include "services/VirtualButton.h"

#include "engine/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Describer.h"
#include "engine/ui/Button.h"

namespace services {

void VirtualButton::describe(engine::Describer& d) {
    d.field("button", button);
}

void VirtualButton::update() {
    if (!engine().input().pressedThisFrame(button)) return;
    if (auto* onScreen = object().getComponent<engine::Button>()) onScreen->click();
}

} // namespace services
