#pragma once

#include "engine/math/Math.h"
#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
struct AudioClip;
class Text;
} // namespace engine

namespace game {

// With "SoundCaptions" on, the sounds a player must read show as a caption
// line while they start: whichever clip begins with a caption's name, played
// by a source, as a one-shot or at a point, within its reach of the ear
// (none: anywhere).
class SoundCaptions : public engine::Component {
public:
    struct Caption {
        std::string clip;
        std::string text;
        float reach = 0.0f;
        void describe(engine::Describer& d);
    };
    std::vector<Caption> captions;
    engine::Ref<engine::Text> line;
    // Unscaled seconds a caption stays.
    float shownFor = 2.5f;

    void describe(engine::Describer& d) override;

protected:
    void update() override;

private:
    void heard(const engine::AudioClip& clip, bool spatial, const engine::Vec3& at);

    // The sounds already captioned while they go on: one-shots and sounds at
    // a point by their mixer id, a source's clip by its id and play.
    std::set<std::uint64_t> heard_;
    std::set<std::pair<std::uint64_t, std::uint32_t>> heardPlays_;
    double shownUntil_ = 0.0;
};

} // namespace game
