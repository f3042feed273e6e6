#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named clips with lengths; one plays at a time, in scaled time, and only
// while the component is enabled on an active object.
class LegacyAnimation : public Component {
public:
    struct Clip {
        std::string name;
        float length = 0.0f;
        bool loop = false;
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

protected:
    void update() override;

private:
    const Clip* find(std::string_view name) const;

    std::string current_;
    float length_ = 0.0f;
    bool loop_ = false;
    float elapsed_ = 0.0f;
    bool playing_ = false;
    // A clip started during this frame's updates first advances next frame.
    std::uint64_t startFrame_ = 0;
};

} // namespace engine
