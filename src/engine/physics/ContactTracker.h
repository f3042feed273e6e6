#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <map>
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
    struct Contact {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger;
        bool entered;
    };

    using TriggerHook = void (Component::*)(Collider&);

    static Key keyOf(const Collider& a, const Collider& b);
    static void trigger(const Contact& contact, TriggerHook hook);
    static void collisionEnter(const Contact& contact, const Touch& touch);
    // Every component of `object`, while it stays active and is not being destroyed.
    template <class Call> static void deliver(SceneObject& object, Call&& call);

    std::map<Key, Contact> contacts_;
};

} // namespace engine
