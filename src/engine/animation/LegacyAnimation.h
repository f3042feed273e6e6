#pragma once

#include "engine/math/Math.h"
#include "engine/object/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named clips with lengths; one plays at a time. Its clock runs in scaled
// time, and only while the component is enabled on an active object. A clip
// that turns its object (a door leaf swinging open) eases the object's local
// rotation from where it stands to the clip's over the clip's length, so
// colliders on the object move with it.
class LegacyAnimation : public Component {
public:
    struct Clip {
        std::string name;
        float length = 0.0f;
        bool loop = false;
        bool turns = false;
        Quat rotation = kIdentity;
        // Degrees the view from this object jolts by, dying away over the
        // clip: a hit, a pull out from under the bed. Drawn only; the object
        // itself does not move.
        float shake = 0.0f;
        void describe(Describer& d);
    };
    std::vector<Clip> clips;

    void describe(Describer& d) override;

    // Starts the clip from its beginning; false (and a warning) when no clip
    // has that name.
    bool play(std::string_view name);
    void stop();
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;
    // The clip last started, empty before the first play.
    const std::string& current() const { return current_; }
    // The clip playing and how far through it is, 0 to 1; none when none plays.
    const Clip* playing() const { return playing_ ? find(current_) : nullptr; }
    float playedShare() const;

protected:
    // After the frame's updates and sequences, so that a clip started
    // anywhere in a frame has run for one frame at the next, as audio does.
    void lateUpdate() override;

private:
    const Clip* find(std::string_view name) const;
    void pose();

    std::string current_;
    float length_ = 0.0f;
    bool loop_ = false;
    double elapsed_ = 0.0;
    bool playing_ = false;
    bool turning_ = false;
    Quat turnFrom_ = kIdentity;
    Quat turnTo_ = kIdentity;
};

} // namespace engine
