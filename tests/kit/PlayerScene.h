#pragma once

#include "engine/math/Euler.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/platform/Input.h"
#include "kit/PlayerController.h"
#include "support/TestWorld.h"

#include <functional>
#include <string>

// A player 1.6 m tall with a 0.3 m capsule at the origin, facing +z, his
// camera at 1.5 m; whatever else a test puts around him; and his input.
class PlayerScene {
public:
    void start(const std::function<void(engine::Scene&)>& more = {}) {
        world.start([&](engine::Scene& s) {
            engine::SceneObject& body = s.createObject("Player");
            body.setTag("Player");
            auto& capsule = body.addComponent<engine::CapsuleCollider>();
            capsule.radius = 0.3f;
            capsule.height = 1.6f;
            player = &body.addComponent<kit::PlayerController>();
            player->standingHeight = 1.6f;
            player->crouchingHeight = 0.9f;
            player->walkSpeed = 3.0f;
            player->crouchSpeed = 1.5f;
            engine::SceneObject& eye = s.createObject("Camera", &body);
            eye.setLocalPosition({0.0f, 1.5f, 0.0f});
            player->camera = &eye;
            if (more) more(s);
        });
    }

    engine::SceneObject& body() { return player->object(); }
    engine::Input& input() { return world.engine().input(); }
    // Presses and lets go of `button`, a frame each.
    void tap(const std::string& button) {
        input().press(button);
        world.frames(1);
        input().release(button);
        world.frames(1);
    }
    void walk(engine::Vec2 axes, double seconds, float fps = 60.0f) {
        input().setMove(axes);
        world.advance(seconds, fps);
        input().setMove({0.0f, 0.0f});
    }

    // A solid box centred at `position`.
    static engine::BoxCollider& addBox(engine::Scene& s, const std::string& name,
                                       const engine::Vec3& position, const engine::Vec3& size) {
        engine::SceneObject& object = s.createObject(name);
        object.setPosition(position);
        auto& box = object.addComponent<engine::BoxCollider>();
        box.size = size;
        return box;
    }

    TestWorld world;
    kit::PlayerController* player = nullptr;
};
