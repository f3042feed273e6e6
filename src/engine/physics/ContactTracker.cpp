/*
 * Turns the touches of each step into enter, stay and exit calls on the components of both
 * objects. contacts_ remembers the touching pairs between steps; match compares it with the new
 * touches and sorts pairs into begun, lasting and ended, and update then delivers exits, enters
 * and stays in that order. A callback may call forget and remove contacts in the middle of this.
 * The touches passed to update must outlive the call, because began_ points into them.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

#include <algorithm>

namespace engine {

namespace {

// Walks up the parents as well, since an object goes when one above it is destroyed.
bool goingAway(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (o->destroyPending()) return true;
    return false;
}

// Orders contacts by their keys.
constexpr auto byKey = [](const auto& x, const auto& y) { return x.first < y.first; };

} // namespace

// The smaller id comes first, so a pair has one key whichever way round Bullet reports it: ids 7
// and 3 give (3, 7).
ContactTracker::Key ContactTracker::keyOf(const Collider& a, const Collider& b) {
    return a.id() < b.id() ? Key{a.id(), b.id()} : Key{b.id(), a.id()};
}

void ContactTracker::update(const std::vector<Touch>& touches) {
    ++step_;
    std::vector<std::pair<Key, Contact>> ended;
    match(touches, ended);

    // The callbacks below may hide colliders, which ends their contacts at
    // once: each event looks its contact up again and works on a copy.
    for (const auto& [key, contact] : ended)
        if (contact.trigger && contact.entered) trigger(contact, &Component::onTriggerExit);
    // A contact forgotten before its turn gets neither enter nor exit. `entered` is set before the
    // call, so a collider hidden inside its own enter callback still gets the matching exit.
    for (const auto& [key, touch] : began_) {
        auto it = contacts_.find(key);
        if (it == contacts_.end()) continue;
        it->second.entered = true;
        const Contact contact = it->second;
        if (contact.trigger)
            trigger(contact, &Component::onTriggerEnter);
        else
            collisionEnter(contact, *touch);
    }
    // Solid pairs have no stay event and drop out here.
    for (const Key& key : lasting_) {
        auto it = contacts_.find(key);
        if (it == contacts_.end() || !it->second.trigger || !it->second.entered) continue;
        const Contact contact = it->second;
        stay(contact);
    }
}

void ContactTracker::match(const std::vector<Touch>& touches,
                           std::vector<std::pair<Key, Contact>>& ended) {
    began_.clear();
    lasting_.clear();
    for (const Touch& touch : touches) {
        const Key key = keyOf(*touch.a, *touch.b);
        const Contact fresh{touch.a, touch.b, touch.trigger, false, step_};
        // Leaves an existing entry untouched, so what it holds still tells of earlier steps.
        auto [it, isNew] = contacts_.try_emplace(key, fresh);
        Contact& contact = it->second;
        if (isNew) {
            began_.emplace_back(key, &touch);
        } else if (contact.lastStep == step_) {
            // The same pair can come up more than once in a step; the first touch counts.
            continue;
        } else if (contact.trigger != touch.trigger) {
            // A collider that turned from solid to trigger, or back, begins anew.
            ended.emplace_back(key, contact);
            // The old contact is ended as it was, so one that was a trigger gets its exit before
            // the new contact's enter.
            contact = fresh;
            began_.emplace_back(key, &touch);
        } else {
            contact.lastStep = step_;
            lasting_.push_back(key);
        }
    }
    // What this step's touches did not mark has stopped touching.
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->second.lastStep == step_) {
            ++it;
            continue;
        }
        ended.emplace_back(it->first, it->second);
        it = contacts_.erase(it);
    }
    // Gives exits a fixed order by collider id, whatever order the map is walked in.
    std::sort(ended.begin(), ended.end(), byKey);
}

// Contacts are erased before the first exit is delivered, so a callback that comes back here finds
// them gone and no exit is sent twice. Solid contacts end without a call.
void ContactTracker::forget(Collider& collider) {
    std::vector<std::pair<Key, Contact>> ending;
    std::erase_if(contacts_, [&](const auto& entry) {
        const Contact& contact = entry.second;
        if (contact.a != &collider && contact.b != &collider) return false;
        if (contact.trigger && contact.entered) ending.push_back(entry);
        return true;
    });
    std::sort(ending.begin(), ending.end(), byKey);
    for (const auto& [key, contact] : ending)
        trigger(contact, &Component::onTriggerExit);
}

void ContactTracker::trigger(const Contact& contact, TriggerHook hook) {
    // Either collider may be gone by the time its event is due.
    if (!contact.a || !contact.b) return;
    Collider& a = *contact.a;
    Collider& b = *contact.b;
    deliver(a.object(), [&](Component& c) { (c.*hook)(b); });
    deliver(b.object(), [&](Component& c) { (c.*hook)(a); });
}

// Most zones rest against walls and furniture that never listen.
void ContactTracker::stay(const Contact& contact) {
    if (!contact.a || !contact.b) return;
    Collider& a = *contact.a;
    Collider& b = *contact.b;
    if (hearsStays(a.object())) deliver(a.object(), [&](Component& c) { c.onTriggerStay(b); });
    if (hearsStays(b.object())) deliver(b.object(), [&](Component& c) { c.onTriggerStay(a); });
}

void ContactTracker::collisionEnter(const Contact& contact, const Touch& touch) {
    if (!contact.a || !contact.b) return;
    Collider& a = *contact.a;
    Collider& b = *contact.b;
    // The touch is described from a's side. For b both vectors turn round: if a falls onto b at
    // (0, -3, 0), b sees (0, 3, 0).
    const Collision seenByA{b, touch.point, touch.normal, touch.relativeVelocity};
    deliver(a.object(), [&](Component& c) { c.onCollisionEnter(seenByA); });
    const Collision seenByB{a, touch.point, -touch.normal, -touch.relativeVelocity};
    deliver(b.object(), [&](Component& c) { c.onCollisionEnter(seenByB); });
}

// audience_ works as a stack. A callback may set off another deliver, which appends beyond `end`
// and cuts back to its own start, leaving these entries alone: with three listeners here, the
// nested call uses slots from 3 on. Entries are reached by index because that growth can move the
// storage.
template <class Call> void ContactTracker::deliver(SceneObject& object, Call&& call) {
    const std::size_t first = audience_.size();
    for (const auto& component : object.components())
        audience_.emplace_back(component.get());
    const std::size_t end = audience_.size();
    for (std::size_t i = first; i < end; ++i) {
        // Asked again before each call, since the previous one may have hidden or destroyed the
        // object.
        if (!object.activeInHierarchy() || goingAway(object)) break;
        Component* target = audience_[i].get();
        if (target && !target->retired_ && !target->removePending_) call(*target);
    }
    audience_.resize(first);
}

// One component without the idle mark is enough; an object with no components hears nothing.
bool ContactTracker::hearsStays(const SceneObject& object) {
    for (const auto& component : object.components())
        if ((component->state_ & Component::kIdleTriggerStay) == 0) return true;
    return false;
}

} // namespace engine
