#pragma once

#include "engine/math/Math.h"
#include "engine/memory/Ref.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class Component;
class SceneObject;

// Two colliders found touching after a step.
struct Touch {
    Collider* a;
    Collider* b;
    bool trigger;
    Vec3 point;
    Vec3 normal;           // from b towards a
    Vec3 relativeVelocity; // a's minus b's, before the step
};

// Turns each step's touches into trigger enter, stay and exit and collision
// enter by comparing them with the step before, and tells every component of
// both objects. A collider that leaves the world ends its contacts at once,
// while it can still be named.
class ContactTracker {
public:
    void update(const std::vector<Touch>& touches);
    void forget(Collider& collider);

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::uint64_t>{}(key.first * 0x9E3779B97F4A7C15ull ^ key.second);
        }
    };
    struct Contact {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger;
        bool entered;
        std::uint64_t lastStep; // the last step that found it touching
    };

    using TriggerHook = void (Component::*)(Collider&);

    static Key keyOf(const Collider& a, const Collider& b);
    // Matches the step's touches with the contacts known; what no longer
    // touches leaves contacts_ for `ended`, in key order.
    void match(const std::vector<Touch>& touches, std::vector<std::pair<Key, Contact>>& ended);
    void trigger(const Contact& contact, TriggerHook hook);
    void stay(const Contact& contact);
    void collisionEnter(const Contact& contact, const Touch& touch);
    // Every component of `object`, while it stays active and is not being destroyed.
    template <class Call> void deliver(SceneObject& object, Call&& call);
    // Some component of `object` has a use for stays.
    static bool hearsStays(const SceneObject& object);

    // Told in key order wherever several end at once, as their colliders were made.
    std::unordered_map<Key, Contact, KeyHash> contacts_;
    std::uint64_t step_ = 0;
    // Kept between steps so that a step allocates nothing.
    std::vector<std::pair<Key, const Touch*>> began_;
    std::vector<Key> lasting_;
    // The components being told, a stack: a callback may end contacts, which tells others.
    std::vector<Ref<Component>> audience_;
};

} // namespace engine
