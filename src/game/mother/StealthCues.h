#pragma once

#include "engine/math/Math.h"
#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "engine/settings/OptionTable.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Describer;
class SceneObject;
class Text;
} // namespace engine

namespace kit {
class PlayerController;
}

namespace game {

class Enemy;

// What the HUD tells the player of the mother, read each frame from her own
// senses' results after every step of the frame has run, so it says nothing
// she does not do: the arc toward her in the colour of her state with "!"
// while she sees him and "?" while she walks to a point she heard or lost
// him at; his noise meter (the radius she hears him at, against her
// distance); a ring where a knock she was told of sounded, out to her when
// she took it; the point she walks to while searching; and the edge of the
// father's gaze while the boy is near his doorway. A sting plays and the
// chase music starts when she begins a chase; another sting when she gives
// up her search. The stored "StealthCues" (1 by default) switches all of it.
class StealthCues : public engine::Component {
public:
    static constexpr const char* kSwitchKey = engine::options::kStealthCues;

    // A knock as the HUD shows it.
    struct Ring {
        engine::Vec3 at{0.0f};
        // Out to where she stood when she took it; 0 when she did not.
        float radius = 0.0f;
        // She took it and goes to look: neither sight nor a stop that ended
        // in the same frame swept it away.
        bool reached = false;
        float age = 0.0f;
        void describe(engine::Describer& d);
    };

    engine::Ref<Enemy> enemy;
    engine::Ref<kit::PlayerController> player;
    // The father's sight zone (its box collider) and the doorway near which it shows.
    engine::Ref<engine::SceneObject> fatherZone;
    engine::Ref<engine::SceneObject> doorway;
    float doorwayReach = 3.5f;
    engine::Ref<engine::AudioSource> chaseSting;
    engine::Ref<engine::AudioSource> giveUpSting;
    engine::Ref<engine::AudioSource> chaseMusic;
    // The options' label of the switch.
    engine::Ref<engine::Text> switchLabel;

    void describe(engine::Describer& d) override;

    void ToggleStealthCues();

    bool cuesOn() const { return on; }
    bool arcShown() const { return shown; }
    // Degrees clockwise from where he looks, 180 behind him.
    float arcDirection() const { return direction; }
    int stateIndex() const { return state; }
    const std::string& sign() const { return mark; }
    float meterRadius() const { return noiseRadius; }
    float motherDistance() const { return distance; }
    // The meter's full length in world units.
    float meterReach() const;
    const std::vector<Ring>& knocks() const { return rings; }
    engine::Vec3 searchedPoint() const { return believedPoint; }
    bool fatherGazeShown() const { return fatherZoneShown; }

protected:
    void start() override;
    void lateUpdate() override;
    void onGui() override;

private:
    void read(const Enemy& mother, const kit::PlayerController& boy);
    void readKnocks(const Enemy& mother);
    void readFatherGaze(const kit::PlayerController& boy);
    void playStings(const Enemy& mother);
    void showSwitch();
    void clear();

    // Published each frame.
    bool on = true;
    bool shown = false;
    float direction = 0.0f;
    int state = 0;
    std::string mark;
    float noiseRadius = 0.0f;
    float distance = 0.0f;
    std::vector<Ring> rings;
    engine::Vec3 believedPoint{0.0f};
    bool fatherZoneShown = false;

    int noisesSeen_ = 0;
    bool wasChasing_ = false;
    bool wasSearching_ = false;
};

} // namespace game
