#pragma once

#include "engine/core/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named clips with lengths; one plays at a time, in scaled time.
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

    // False (and a warning) when no clip has that name.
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
    float elapsed_ = 0.0f;
    bool playing_ = false;
};

} // namespace engine
