#pragma once

#include "support/TestWorld.h"

#include <string>

// The shipped game as a run starts it: every component registered, the
// difficulty factors and the catalog read from the assets folder, its first
// scene (the title) started and its first frame run.
class ShippedGame {
public:
    explicit ShippedGame(TestWorld& world);

    // Requests `scene` and runs `frames` frames; throws when it did not start.
    void enter(const std::string& scene, int frames = 1);
    // The store of a player who has seen the intro on an earlier run.
    void storeReturningPlayer();
    // Throws when the running scene has no object at `path`.
    engine::SceneObject& find(const std::string& path) const;

private:
    TestWorld& world_;
};
