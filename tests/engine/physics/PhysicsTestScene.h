/*
 * Helpers for physics tests: a component that turns the contacts it hears into text, and two
 * functions that put a box or a ball into a scene. A test usually adds a ContactLog to the object
 * behind a returned collider, runs the world and compares the events with the list it expects.
 */
#pragma once

#include "engine/object/Component.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>
#include <vector>

// Writes down every contact its object hears, as "enter Zone", "stay Zone",
// "exit Zone" or "hit Floor".
class ContactLog : public engine::Component {
public:
    std::vector<std::string> events;
    // Grows with the "hit" entries only, so its index counts hits and not positions in events.
    std::vector<float> hitSpeeds;

    // Matches the whole entry, so the other object's name belongs in the argument, as in
    // count("stay Zone").
    std::size_t count(const std::string& event) const {
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), event));
    }

protected:
    void onTriggerEnter(engine::Collider& other) override { note("enter", other); }
    void onTriggerStay(engine::Collider& other) override { note("stay", other); }
    void onTriggerExit(engine::Collider& other) override { note("exit", other); }
    void onCollisionEnter(const engine::Collision& collision) override {
        note("hit", collision.collider);
        hitSpeeds.push_back(collision.relativeSpeed());
    }

private:
    void note(const char* what, engine::Collider& other) {
        // Stores the name as text at the moment of contact, so the entry stays readable after the
        // other object is destroyed.
        events.push_back(fmt::format("{} {}", what, other.object().name()));
    }
};

// Returns the collider so that a caller can adjust it or go on to its object() and add components.
// The box is centred on the position: a floor 1 m high at y = -0.5 has its top at 0. No body is
// added, so the box stays where it is put.
inline engine::BoxCollider& addBox(engine::Scene& scene, const std::string& name,
                                   const engine::Vec3& position,
                                   const engine::Vec3& size = engine::Vec3(1.0f)) {
    engine::SceneObject& object = scene.createObject(name);
    object.setPosition(position);
    auto& box = object.addComponent<engine::BoxCollider>();
    box.size = size;
    return box;
}

// Without a Rigidbody added by the caller the ball does not fall. With the default radius, a ball
// at y = 1 has its lowest point at 0.75.
inline engine::SphereCollider& addSphere(engine::Scene& scene, const std::string& name,
                                         const engine::Vec3& position, float radius = 0.25f) {
    engine::SceneObject& object = scene.createObject(name);
    object.setPosition(position);
    auto& sphere = object.addComponent<engine::SphereCollider>();
    sphere.radius = radius;
    return sphere;
}
