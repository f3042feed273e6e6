/*
 * Accumulates frame deltas into a scaled and an unscaled clock and counts frames; readers see
 * values that stay fixed between beginFrame() calls, apart from the scale.
 */
#pragma once

#include <cstdint>

namespace engine {

// The clock of one engine: scaled and unscaled time, advanced once a frame.
class Time {
public:
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    // Negative scales become 0, which halts time() while unscaledTime() and frameCount() go on.
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    std::uint64_t frameCount() const { return frameCount_; }

    void beginFrame(float unscaledDelta) {
        unscaledDeltaTime_ = unscaledDelta;
        // A delta of 0.02 at scale 0.5 advances time() by 0.01.
        deltaTime_ = unscaledDelta * timeScale_;
        time_ += deltaTime_;
        unscaledTime_ += unscaledDelta;
        ++frameCount_;
    }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float timeScale_ = 1.0f;
    std::uint64_t frameCount_ = 0;
};

} // namespace engine
