/*
 * Firing is split in two: Shoot does the immediate part, from the sound to the impulse, and
 * returnLater runs as a separate sequence for each ball, so several balls can be in flight at
 * once. The sound comes first and plays even when no ball follows.
 */
#include "game/hand/ShootWithPooling.h"

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/Describer.h"
#include "game/hand/ObjectPooler.h"

namespace game {

namespace {

// A ball is back in the pool this long after its shot, counted from the shot.
constexpr float kFlightTime = 5.0f;

} // namespace

engine::Ref<ShootWithPooling> ShootWithPooling::shooting;

void ShootWithPooling::describe(engine::Describer& d) {
    d.field("pooler", pooler);
    d.field("spawnPoint", spawnPoint);
    d.field("forceAmount", forceAmount);
    d.field("shoot", shoot);
    d.field("ballon_pop", ballon_pop);
    d.field("bottle_pop", bottle_pop);
    d.operation("Shoot", &ShootWithPooling::Shoot);
}

void ShootWithPooling::awake() {
    shooting = this;
}

void ShootWithPooling::Shoot() {
    if (shoot) shoot->play();
    if (!pooler || !spawnPoint)
        return engine::Log::warning("ShootWithPooling: {} has no pool or no muzzle",
                                    object().path());
    engine::SceneObject* ball =
        pooler->GetPooledObject(spawnPoint->position(), spawnPoint->rotation());
    if (!ball) return;
    auto* rb = ball->getComponent<engine::Rigidbody>();
    // A ball without a body gets one here, so the impulse has something to act on.
    if (!rb) rb = &ball->addComponent<engine::Rigidbody>();
    // A ball fresh from the pool still carries its last flight's speed.
    rb->setVelocity(engine::Vec3(0.0f));
    // An impulse changes speed by force over mass: 10 on a body of mass 2 gives 5 units per
    // second.
    rb->addForce(ball->forward() * forceAmount, engine::ForceMode::Impulse);
    startSequence(returnLater(ball));
}

engine::Sequence ShootWithPooling::returnLater(engine::Ref<engine::SceneObject> ball) {
    co_await wait(kFlightTime);
    // Either may have gone during the wait, so both are tested again.
    if (ball && pooler) pooler->ReturnToPool(*ball);
}

} // namespace game
