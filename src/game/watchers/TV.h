#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class Animator;
class SceneObject;
} // namespace engine

namespace game {

// The zone in front of the television: the picture and the father's
// animation run only while the player is there, and freeze when he leaves.
class TV : public engine::Component {
public:
    engine::Ref<engine::SceneObject> tv;
    engine::Ref<engine::SceneObject> fatherAnim;
    engine::Ref<engine::Animator> father_anim;

    void describe(engine::Describer& d) override;

protected:
    void awake() override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void run(bool running);
};

} // namespace game
