/*
 * Filters collisions by relative speed, then plays the clip at the object's position and calls
 * noiseMade on each NoiseListener of the same object.
 */
#include "kit/CollisionSound.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collision.h"
#include "engine/reflection/Describer.h"
#include "kit/NoiseListener.h"

namespace kit {

void CollisionSound::describe(engine::Describer& d) {
    d.field("collisionSound", collisionSound);
    d.field("volume", volume);
    d.field("minimumSpeed", minimumSpeed);
}

void CollisionSound::onCollisionEnter(const engine::Collision& collision) {
    if (collision.relativeSpeed() <= minimumSpeed) return;
    // A missing clip mutes only the sound; the listeners below are still told.
    if (collisionSound)
        engine().audio().playClipAtPoint(*collisionSound, object().position(), volume);
    for (const auto& component : object().components())
        if (auto* listener = dynamic_cast<NoiseListener*>(component.get())) listener->noiseMade();
}

} // namespace kit
