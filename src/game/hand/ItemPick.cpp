#include "game/hand/ItemPick.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/Describer.h"
#include "game/hand/MainCamera.h"
#include "game/interaction/Item.h"
#include "services/Tween.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

namespace {

const engine::Vec3 kWorldUp{0.0f, 1.0f, 0.0f};
// The strike on the mother's feet: a push from the item's own centre.
constexpr float kStrikeForce = 200.0f;
constexpr float kStrikeRadius = 5.0f;
// The tumble a throw gives, on top of the spin in flight.
constexpr float kTumble = 5.0f;

} // namespace

engine::Ref<ItemPick> ItemPick::Instance;
bool ItemPick::ItemPicked = false;

void ItemPick::describe(engine::Describer& d) {
    d.field("rb", rb);
    d.field("pickUpDuration", pickUpDuration);
    d.field("attack", attack);
    d.field("item_index", item_index);
    d.field("HitMotherFx", HitMotherFx);
    d.field("DropSoundFx", DropSoundFx);
    d.field("ItemAudio", ItemAudio);
    d.field("ItemPieces", ItemPieces);
    d.field("isDestroy", isDestroy);
    d.field("throwForce", throwForce);
    d.field("upwardForce", upwardForce);
    d.field("rotationSpeed", rotationSpeed);
    d.field("hasLanded", hasLanded);
}

void ItemPick::start() {
    Instance = this;
    rb = object().getComponent<engine::Rigidbody>();
    if (rb) rb->useGravity = true;
    ItemAudio = object().getComponent<engine::AudioSource>();
}

void ItemPick::PikBox(engine::SceneObject& parent) {
    stopTweens();
    if (rb) {
        rb->isKinematic = true;
        rb->useGravity = false;
    }
    // Caught out of the air, it is in the hand, not flying.
    attack = false;
    object().setParent(&parent, true);
    services::Tween::moveLocal(object(), engine::Vec3(0.0f), pickUpDuration,
                               services::Ease::OutQuad);
    services::Tween::rotateLocal(object(), engine::kIdentity, pickUpDuration,
                                 services::Ease::OutQuad)
        .setOnComplete([this] {
            ItemPicked = true;
            if (rb) rb->constraints = 0;
        });
}

engine::Vec3 ItemPick::throwImpulse(const engine::Vec3& forward) const {
    return (forward + 0.2f * kWorldUp) * throwForce + kWorldUp * upwardForce;
}

void ItemPick::ThrowBox() {
    stopTweens();
    object().setParent(nullptr, true);
    if (rb) {
        rb->isKinematic = false;
        rb->useGravity = true;
        rb->constraints = 0;
    }
    hasLanded = false;
    attack = true;
    ItemPicked = false;
    if (!rb) return;
    const engine::SceneObject* eye = mainCamera(object().scene());
    rb->addForce(throwImpulse(eye ? eye->forward() : object().forward()),
                 engine::ForceMode::Impulse);
    rb->addTorque(engine::randomInsideUnitSphere(engine().random()) * kTumble,
                  engine::ForceMode::Impulse);
}

void ItemPick::update() {
    if (!attack || hasLanded) return;
    engine::Log::debug("Is this works?");
    const float degrees = rotationSpeed * time().deltaTime();
    object().setRotation(object().rotation() *
                         glm::angleAxis(glm::radians(degrees), engine::Vec3(0.0f, 0.0f, 1.0f)));
}

// Only the first contact after a throw counts. The boy's own body, which a
// throw looking down may graze on its way out of his hand, is no landing.
void ItemPick::onCollisionEnter(const engine::Collision& collision) {
    if (hasLanded || !attack || collision.object().tag() == "Player") return;
    attack = false;
    hasLanded = true;
    if (rb) {
        rb->setVelocity(engine::Vec3(0.0f));
        rb->setAngularVelocity(engine::Vec3(0.0f));
    }
    if (collision.object().tag() != "feet") return playOnce(DropSoundFx);
    if (rb) rb->addExplosionForce(kStrikeForce, object().position(), kStrikeRadius);
    playOnce(HitMotherFx);
    DestroyItem();
}

// The pieces take its place where it broke; its colliders go too, so that
// nothing unseen is left standing in the boy's way or the mother's sight.
void ItemPick::DestroyItem() {
    if (!isDestroy) return;
    if (rb) object().removeComponent(*rb);
    if (!object().children().empty()) object().children().front()->setActive(false);
    object().setTag("Untagged");
    if (ItemPieces) {
        ItemPieces->setPosition(object().position());
        ItemPieces->setActive(true);
    }
    if (auto* item = object().getComponent<Item>()) item->setEnabled(false);
    for (const auto& component : object().components())
        if (auto* collider = dynamic_cast<engine::Collider*>(component.get()))
            collider->setEnabled(false);
}

void ItemPick::playOnce(const engine::AudioClip* clip) {
    if (clip && ItemAudio) ItemAudio->playOneShot(*clip);
}

void ItemPick::stopTweens() {
    for (const auto& component : object().components())
        if (auto* tween = dynamic_cast<services::Tween*>(component.get())) {
            // Disabled at once: the removal waits for the end of the pass.
            tween->setEnabled(false);
            object().removeComponent(*tween);
        }
}

} // namespace game
