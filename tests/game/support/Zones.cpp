/*
 * Sets up the trigger boxes and walking bodies that trigger tests share, and moves a body by
 * setting its position and then letting the world run.
 */
#include "game/support/Zones.h"

#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "support/TestWorld.h"

engine::SceneObject& triggerZone(engine::Scene& scene, const char* name, const char* tag,
                                 engine::Vec3 at, engine::Vec3 size) {
    engine::SceneObject& zone = scene.createObject(name);
    zone.setTag(tag);
    zone.setPosition(at);
    auto& box = zone.addComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    // Lifts the box by half its height so that its bottom rests at `at`: a height of 2 puts the
    // centre at y = 1 and the span from 0 to 2.
    box.center = {0.0f, size.y * 0.5f, 0.0f};
    return zone;
}

engine::SceneObject& walker(engine::Scene& scene, const char* name, const char* tag,
                            engine::Vec3 at, bool isTrigger) {
    engine::SceneObject& body = scene.createObject(name);
    body.setTag(tag);
    body.setPosition(at);
    auto& capsule = body.addComponent<engine::CapsuleCollider>();
    capsule.radius = 0.3f;
    capsule.height = 1.6f;
    capsule.center = {0.0f, 0.8f, 0.0f};
    capsule.isTrigger = isTrigger;
    return body;
}

// The body jumps straight to `at`, so a zone lying between the two places is not entered on the
// way.
void walkTo(TestWorld& world, engine::SceneObject& body, engine::Vec3 at) {
    body.setPosition(at);
    world.frames(2);
}
