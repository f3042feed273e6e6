#pragma once

#include "engine/object/SceneObject.h"
#include "game/mother/Enemy.h"
#include "game/mother/FieldProbe.h"
#include "game/mother/MotherScene.h"
#include "kit/PlayerController.h"
#include "support/TestWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <string_view>

// A test world with the mother's scene; `configure` changes the layout
// before it is built.
class MotherTest : public ::testing::Test {
protected:
    void startWith(const std::function<void(MotherScene&)>& configure = {}) {
        if (configure) configure(mother);
        world.start([this](engine::Scene& s) { mother.build(s); });
    }
    game::Enemy& enemy() { return *mother.enemy; }
    // A field of the mother as her trace shows it, private ones included.
    template <class T> T& state(std::string_view name) {
        return describedField<T>(*mother.enemy, name);
    }
    engine::Vec3 lastSawPoint() { return state<engine::Vec3>("lastSawPoint"); }
    engine::Vec3 motherPosition() const { return mother.enemy->object().position(); }
    void movePlayerTo(engine::Vec3 position) { mother.player->object().setPosition(position); }

    TestWorld world;
    MotherScene mother;
};
