#pragma once

#include "engine/math/Math.h"
#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class AudioSource;
class Rigidbody;
struct AudioClip;
} // namespace engine

namespace game {

// A throwable item of the house, tagged "Item": the boy's hand takes it up
// to an anchor, throws it along the view, it spins in flight and settles at
// its first contact. Striking the mother's feet plays the hit and pushes it;
// a breakable one then gives way to its pieces and leaves play.
//
// Such an item is thrown, never taken into the inventory: it carries no
// `Item` component, so the interaction ray passes it by, and the hand's ray
// claims only objects tagged "Item" that carry this one.
class ItemPick : public engine::Component {
public:
    // The item whose scene start ran last.
    static engine::Ref<ItemPick> Instance;
    // From the moment a picked item settles in the hand until it is thrown.
    static bool ItemPicked;

    engine::Ref<engine::Rigidbody> rb;
    float pickUpDuration = 0.5f;
    bool attack = false;
    int item_index = 0;
    const engine::AudioClip* HitMotherFx = nullptr;
    const engine::AudioClip* DropSoundFx = nullptr;
    engine::Ref<engine::AudioSource> ItemAudio;
    engine::Ref<engine::SceneObject> ItemPieces;
    bool isDestroy = false;
    float throwForce = 10.0f;
    float upwardForce = 3.0f;
    // Degrees per second about the item's own forward axis.
    float rotationSpeed = 500.0f;
    bool hasLanded = false;

    void describe(engine::Describer& d) override;

    // Takes the item up into `parent`, an anchor in the boy's hand.
    void PikBox(engine::SceneObject& parent);
    // Throws it along the main camera's view.
    void ThrowBox();
    // The impulse of a throw along `forward`.
    engine::Vec3 throwImpulse(const engine::Vec3& forward) const;

protected:
    void start() override;
    void update() override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    void DestroyItem();
    void playOnce(const engine::AudioClip* clip);
    // A throw or a new pick ends the move to the hand where it stands.
    void stopTweens();
};

} // namespace game
