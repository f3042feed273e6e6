#pragma once

#include "engine/math/Math.h"
#include "engine/object/Component.h"

#include <functional>

namespace services {

// The easing curves of the tweening package.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InSine, OutSine, InOutSine };

// Eased progress for linear progress `t` in 0..1; both ends are exact.
float ease(Ease curve, float t);

// Moves or turns one object over a duration along an easing curve. A tween
// is a component of the object it moves, so it dies with that object; after
// the frame that sets the final value and calls the completion it removes
// itself. It runs on scaled time unless told otherwise, and stands still
// while its object is hidden.
class Tween : public engine::Component {
public:
    static Tween& move(engine::SceneObject& target, engine::Vec3 to, float duration, Ease curve);
    static Tween& moveLocal(engine::SceneObject& target, engine::Vec3 to, float duration,
                            Ease curve);
    // The world x coordinate only; whatever else moves the object keeps y and z.
    static Tween& moveX(engine::SceneObject& target, float x, float duration, Ease curve);
    // By the shortest way.
    static Tween& rotate(engine::SceneObject& target, engine::Quat to, float duration, Ease curve);
    static Tween& rotateLocal(engine::SceneObject& target, engine::Quat to, float duration,
                              Ease curve);

    // Called once, right after the final value is set.
    Tween& setOnComplete(std::function<void()> onComplete);
    // Lets the tween run through a pause, on unscaled time.
    Tween& setIgnoreTimeScale(bool ignore);

protected:
    void update() override;

private:
    // `apply` sets the value at eased progress 0..1.
    static Tween& begin(engine::SceneObject& target, float duration, Ease curve,
                        std::function<void(float)> apply);

    std::function<void(float)> apply_;
    std::function<void()> onComplete_;
    float duration_ = 0.0f;
    // Summed in double, as the clock is, so sixty frames of 1/60 s make a second.
    double elapsed_ = 0.0;
    Ease curve_ = Ease::Linear;
    bool ignoreTimeScale_ = false;
    bool finished_ = false;
};

} // namespace services
