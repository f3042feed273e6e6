/*
 * Each factory reads the target's starting value once, captures it with the end value in a closure
 * and gives that to begin, which attaches a new Tween component. From then on update adds the
 * frame's time, turns the elapsed share of the duration into eased progress and passes it to the
 * closure. The setters return the tween itself, so options can be chained onto the factory call.
 */
#include "services/Tween.h"

#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace services {

float ease(Ease curve, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float halfPi = glm::half_pi<float>();
    switch (curve) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        // Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InSine:
        // The end is returned as a literal 1 because the cosine of a rounded half pi is not
        // exactly zero.
        return t >= 1.0f ? 1.0f : 1.0f - std::cos(t * halfPi);
    case Ease::OutSine:
        return t >= 1.0f ? 1.0f : std::sin(t * halfPi);
    case Ease::InOutSine:
        return t >= 1.0f ? 1.0f : 0.5f * (1.0f - std::cos(t * glm::pi<float>()));
    }
    return t;
}

Tween& Tween::begin(engine::SceneObject& target, float duration, Ease curve,
                    std::function<void(float)> apply) {
    Tween& tween = target.addComponent<Tween>();
    tween.apply_ = std::move(apply);
    tween.duration_ = duration;
    tween.curve_ = curve;
    return tween;
}

Tween& Tween::move(engine::SceneObject& target, engine::Vec3 to, float duration, Ease curve) {
    const engine::Vec3 from = target.position();
    return begin(target, duration, curve,
                 [&target, from, to](float k) { target.setPosition(glm::mix(from, to, k)); });
}

Tween& Tween::moveLocal(engine::SceneObject& target, engine::Vec3 to, float duration, Ease curve) {
    const engine::Vec3 from = target.localPosition();
    return begin(target, duration, curve,
                 [&target, from, to](float k) { target.setLocalPosition(glm::mix(from, to, k)); });
}

Tween& Tween::moveX(engine::SceneObject& target, float x, float duration, Ease curve) {
    const float from = target.position().x;
    return begin(target, duration, curve, [&target, from, x](float k) {
        // Read again on every step, unlike the captured start, so y and z written by others since
        // the last step survive.
        engine::Vec3 position = target.position();
        position.x = glm::mix(from, x, k);
        target.setPosition(position);
    });
}

namespace {

// Slerp takes the short way; the last step lands on `to` exactly.
engine::Quat turned(const engine::Quat& from, const engine::Quat& to, float k) {
    return k >= 1.0f ? to : glm::slerp(from, to, k);
}

} // namespace

Tween& Tween::rotate(engine::SceneObject& target, engine::Quat to, float duration, Ease curve) {
    const engine::Quat from = target.rotation();
    return begin(target, duration, curve,
                 [&target, from, to](float k) { target.setRotation(turned(from, to, k)); });
}

Tween& Tween::rotateLocal(engine::SceneObject& target, engine::Quat to, float duration,
                          Ease curve) {
    const engine::Quat from = target.localRotation();
    return begin(target, duration, curve,
                 [&target, from, to](float k) { target.setLocalRotation(turned(from, to, k)); });
}

Tween& Tween::setOnComplete(std::function<void()> onComplete) {
    onComplete_ = std::move(onComplete);
    return *this;
}

Tween& Tween::setIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}

void Tween::update() {
    if (finished_) return;
    elapsed_ += ignoreTimeScale_ ? time().unscaledDeltaTime() : time().deltaTime();
    // A duration of zero or less counts as complete, so the first update applies the end value
    // without dividing by zero. After 0.5 s of a 2 s tween the progress is 0.25.
    const float progress =
        duration_ > 0.0f ? static_cast<float>(std::min(elapsed_ / duration_, 1.0)) : 1.0f;
    apply_(ease(curve_, progress));
    if (progress < 1.0f) return;
    // Set before the callback runs, so an update that still reaches this tween returns at once and
    // the callback is not repeated.
    finished_ = true;
    if (onComplete_) onComplete_();
    object().removeComponent(*this);
}

} // namespace services
