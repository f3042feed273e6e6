#pragma once

#include "engine/object/Component.h"

#include <string>

namespace engine {

// A particle effect as the game sees it: a burst of `duration` seconds of
// scaled time, or an endless one when it loops. Only an enabled effect on an
// active object plays; disabling or hiding it stops it.
class ParticleEffect : public Component {
public:
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    // What its particles look like, by material name.
    std::string material = "Particle";

    void describe(Describer& d) override;

    // Starts a burst; a playing effect starts its burst over.
    void play();
    void stop();
    bool isPlaying() const;
    // Scaled seconds since the burst began.
    float elapsed() const;

protected:
    void awake() override;
    void onDisable() override;

private:
    bool playing_ = false;
    double startedAt_ = 0.0;
};

} // namespace engine
