/*
 * Turns the autoplay's intentions into engine input: taps held for one frame, a movement axis and
 * look amounts. Aiming works out the angle still missing, limits it and converts it to look units;
 * on-screen buttons are clicked directly.
 */
#include "app/autoplay/Controls.h"

#include "engine/object/SceneObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "kit/PlayerController.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// The player controller turns a degree per look unit at sensitivity 50.
constexpr float kDegreesPerUnitAtOne = 0.02f;

float degrees(float radians) {
    return radians * 57.29578f;
}

// Keeps turns on the short side: from 170 to -170 degrees the difference of -340 becomes 20.
float wrap(float angle) {
    while (angle > 180.0f)
        angle -= 360.0f;
    while (angle < -180.0f)
        angle += 360.0f;
    return angle;
}

float yawOf(const engine::Vec3& direction) {
    return degrees(std::atan2(direction.x, direction.z));
}

// Looking down is a positive pitch here; the swipe's y looks up.
float pitchOf(const engine::Vec3& direction) {
    const float length = glm::length(direction);
    if (length < 1e-6f) return 0.0f;
    // Rounding can push the ratio just past 1, where asin gives no number; hence the clamp.
    return degrees(std::asin(std::clamp(-direction.y / length, -1.0f, 1.0f)));
}

} // namespace

void Controls::beginFrame() {
    for (const std::string& button : tapped_)
        input_.release(button);
    tapped_.clear();
}

void Controls::tap(std::string_view button) {
    input_.press(button);
    tapped_.emplace_back(button);
}

void Controls::walk(engine::Vec2 axes) {
    input_.setMove(axes);
}

float Controls::face(const kit::PlayerController& player, const engine::Vec3& target,
                     float maxDegrees, bool level) {
    const engine::SceneObject& body = player.object();
    // Yaw is read from the body and pitch from the camera, or from the body when there is no
    // camera.
    const engine::SceneObject* eye = player.camera ? player.camera.get() : &body;
    const engine::Vec3 toTarget = target - eye->position();
    const float yawError = wrap(yawOf(toTarget) - yawOf(body.forward()));
    const float pitchGoal = level ? 0.0f : pitchOf(toTarget);
    const float pitchError = pitchGoal - pitchOf(eye->forward());
    const float yawStep = std::clamp(yawError, -maxDegrees, maxDegrees);
    const float pitchStep = std::clamp(pitchError, -maxDegrees, maxDegrees);
    // At sensitivity 25 a unit turns half a degree, so a 10 degree step needs 20 units. A
    // sensitivity of zero sends nothing, which avoids the division.
    const float perUnit = player.lookSensitivity * kDegreesPerUnitAtOne;
    if (perUnit > 0.0f && (yawStep != 0.0f || pitchStep != 0.0f))
        input_.addLook(engine::Vec2(yawStep, -pitchStep) / perUnit);
    // With 90 degrees to go and a limit of 8, this gives 82.
    return yawError - yawStep;
}

bool Controls::click(const engine::SceneObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    engine::Button* button = object->getComponent<engine::Button>();
    if (!button || !button->interactable || !button->enabled()) return false;
    button->click();
    return true;
}

} // namespace app
