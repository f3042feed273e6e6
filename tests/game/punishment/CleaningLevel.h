#pragma once

#include "engine/math/Math.h"
#include "game/punishment/PunishmentRoom.h"

#include <string>

namespace engine {
class AudioSource;
class ParticleEffect;
struct AudioClip;
} // namespace engine

namespace game {
class Broom_Cleaner;
class CleaningRaycast;
class Wash_Sofa;
} // namespace game

// The punishment level with tools geared for cleaning and dirt to clean. A
// tool's gear is its counting component, a 1 m trigger zone, a cleaning
// sound of 5 s and two effects; dirt waits out of reach until a test pushes
// it into a tool's zone or ray.
class CleaningLevel : public PunishmentTest {
protected:
    struct Gear {
        engine::AudioSource* sound = nullptr;
        engine::ParticleEffect* first = nullptr;
        engine::ParticleEffect* second = nullptr;
    };

    // Runs the chore, or the laps with the car-washing tool, past its set-up.
    void startChore(int chore);
    void startLaps();

    game::Broom_Cleaner& equipZone(engine::SceneObject& tool);
    game::Wash_Sofa& equipSofa(engine::SceneObject& tool);
    game::CleaningRaycast& equipRay(engine::SceneObject& tool);
    // A shown tool of the test's own at the origin, facing +z.
    engine::SceneObject& newTool();
    Gear gearOf(const engine::SceneObject& tool) const;

    // Dirt tagged `tag`, named after it and numbered: "kdust1", "kdust2", ...
    engine::SceneObject& dirt(const std::string& tag, bool withSprite = true);
    // Inside `tool`'s zone and a quarter metre down its ray; a few physics steps.
    void bringIn(engine::SceneObject& dirt, const engine::SceneObject& tool);
    void takeOut(engine::SceneObject& dirt);
    // One press of the wash button, played to the end of its stroke.
    void washStroke();
    static engine::Color tint(const engine::SceneObject& dirt);

private:
    void addGear(engine::SceneObject& tool);
    template <class Zone> Zone& equipWithZone(engine::SceneObject& tool);

    const engine::AudioClip* scrub_ = nullptr;
    int dirtMade_ = 0;
};
