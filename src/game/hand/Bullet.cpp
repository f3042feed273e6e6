/*
 * Sorts a ball's collisions by the tag of what it hit: a "ballon" is hidden, and one of the
 * "bottles" gets a push upward and, three seconds later, loses its rigid body. Sounds come from
 * the shared ShootWithPooling instance.
 */
#include "game/hand/Bullet.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/hand/ShootWithPooling.h"

namespace game {

namespace {

constexpr float kKnock = 5.0f;
constexpr float kLooseTime = 3.0f;
constexpr float kBottleMass = 1.0f;
constexpr float kBottleDrag = 0.5f;

// The gun's sounds; a ball outliving its gun hits in silence.
ShootWithPooling* gun() {
    return ShootWithPooling::shooting.get();
}

void play(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->play();
}

} // namespace

void Bullet::onCollisionEnter(const engine::Collision& collision) {
    engine::SceneObject& other = collision.object();
    if (other.tag() == "ballon") {
        if (gun()) play(gun()->ballon_pop);
        other.setActive(false);
    }
    if (other.tag() == "bottles") knockUp(other);
}

void Bullet::knockUp(engine::SceneObject& bottle) {
    if (gun()) play(gun()->bottle_pop);
    auto* rb = bottle.getComponent<engine::Rigidbody>();
    // A bottle still loose from an earlier hit keeps its body, mass and drag, and is only pushed
    // again.
    if (!rb) {
        rb = &bottle.addComponent<engine::Rigidbody>();
        rb->mass = kBottleMass;
        rb->drag = kBottleDrag;
    }
    // An impulse of 5 on a mass of 1 adds 5 units per second upward.
    rb->addForce(engine::Vec3(0.0f, kKnock, 0.0f), engine::ForceMode::Impulse);
    startSequence(fixLater(rb));
}

engine::Sequence Bullet::fixLater(engine::Ref<engine::Rigidbody> loose) {
    co_await wait(kLooseTime);
    // Another hit's timer may have removed the body already.
    if (loose) loose->object().removeComponent(*loose);
}

} // namespace game
