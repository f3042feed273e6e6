#include "engine/physics/ContactTracker.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace engine {

namespace {

bool goingAway(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (o->destroyPending()) return true;
    return false;
}

} // namespace

ContactTracker::Key ContactTracker::keyOf(const Collider& a, const Collider& b) {
    return a.id() < b.id() ? Key{a.id(), b.id()} : Key{b.id(), a.id()};
}

void ContactTracker::update(const std::vector<Touch>& touches) {
    std::map<Key, Contact> ended = std::exchange(contacts_, {});
    std::vector<std::pair<Key, const Touch*>> began;
    std::vector<Key> lasting;
    for (const Touch& touch : touches) {
        const Key key = keyOf(*touch.a, *touch.b);
        if (contacts_.contains(key)) continue;
        auto before = ended.find(key);
        // A collider that turned from solid to trigger, or back, begins anew.
        if (before != ended.end() && before->second.trigger == touch.trigger) {
            contacts_.emplace(key, before->second);
            ended.erase(before);
            lasting.push_back(key);
        } else {
            contacts_.emplace(key, Contact{touch.a, touch.b, touch.trigger, false});
            began.emplace_back(key, &touch);
        }
    }

    // The callbacks below may hide colliders, which ends their contacts at
    // once: each event looks its contact up again and works on a copy.
    for (const auto& [key, contact] : ended)
        if (contact.trigger && contact.entered) trigger(contact, &Component::onTriggerExit);
    for (const auto& [key, touch] : began) {
        auto it = contacts_.find(key);
        if (it == contacts_.end()) continue;
        it->second.entered = true;
        const Contact contact = it->second;
        if (contact.trigger)
            trigger(contact, &Component::onTriggerEnter);
        else
            collisionEnter(contact, *touch);
    }
    for (const Key& key : lasting) {
        auto it = contacts_.find(key);
        if (it == contacts_.end() || !it->second.trigger || !it->second.entered) continue;
        const Contact contact = it->second;
        trigger(contact, &Component::onTriggerStay);
    }
}

void ContactTracker::forget(Collider& collider) {
    std::vector<Contact> ending;
    std::erase_if(contacts_, [&](const auto& entry) {
        const Contact& contact = entry.second;
        if (contact.a != &collider && contact.b != &collider) return false;
        if (contact.trigger && contact.entered) ending.push_back(contact);
        return true;
    });
    for (const Contact& contact : ending)
        trigger(contact, &Component::onTriggerExit);
}

void ContactTracker::trigger(const Contact& contact, TriggerHook hook) {
    if (!contact.a || !contact.b) return;
    Collider& a = *contact.a;
    Collider& b = *contact.b;
    deliver(a.object(), [&](Component& c) { (c.*hook)(b); });
    deliver(b.object(), [&](Component& c) { (c.*hook)(a); });
}

void ContactTracker::collisionEnter(const Contact& contact, const Touch& touch) {
    if (!contact.a || !contact.b) return;
    Collider& a = *contact.a;
    Collider& b = *contact.b;
    const Collision seenByA{b, touch.point, touch.normal, touch.relativeVelocity};
    deliver(a.object(), [&](Component& c) { c.onCollisionEnter(seenByA); });
    const Collision seenByB{a, touch.point, -touch.normal, -touch.relativeVelocity};
    deliver(b.object(), [&](Component& c) { c.onCollisionEnter(seenByB); });
}

template <class Call> void ContactTracker::deliver(SceneObject& object, Call&& call) {
    std::vector<Ref<Component>> targets;
    for (const auto& component : object.components())
        targets.emplace_back(component.get());
    for (const Ref<Component>& target : targets) {
        if (!object.activeInHierarchy() || goingAway(object)) return;
        if (target && !target->retired_ && !target->removePending_) call(*target);
    }
}

} // namespace engine
