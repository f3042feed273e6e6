/*
 * Names the camera's lens settings for describers, which get pointers to the fields.
 */
#include "engine/render/Camera.h"

#include "engine/reflection/Describer.h"

namespace engine {

void Camera::describe(Describer& d) {
    d.field("fieldOfView", fieldOfView);
    d.field("nearClip", nearClip);
    d.field("farClip", farClip);
}

} // namespace engine
