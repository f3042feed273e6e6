/*
 * Checks which object mainCamera returns as cameras are switched, destroyed and created. With
 * several in force the first in scene order wins, and with none the answer is null.
 */
#include "game/hand/MainCamera.h"

#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// Two eyes, the first in scene order off at the start: each switch, asked
// for again straight after, is seen at once.
TEST(MainCamera, followsEveryEyeSwitchedOnOffAddedOrDestroyed) {
    TestWorld world;
    engine::SceneObject* first = nullptr;
    engine::SceneObject* second = nullptr;
    world.start([&](engine::Scene& s) {
        first = &s.createObject("First");
        first->addComponent<engine::Camera>();
        first->setActive(false);
        second = &s.createObject("Second");
        second->addComponent<engine::Camera>();
    });
    world.frames(1);
    const engine::Scene& scene = world.scene();
    EXPECT_EQ(game::mainCamera(scene), second);
    first->setActive(true);
    EXPECT_EQ(game::mainCamera(scene), first);
    // Switching off the component alone must count just as switching off its object does.
    first->getComponent<engine::Camera>()->setEnabled(false);
    EXPECT_EQ(game::mainCamera(scene), second);
    first->getComponent<engine::Camera>()->setEnabled(true);
    EXPECT_EQ(game::mainCamera(scene), first);
    // Only the destroy gets a frame before the question; the other changes are asked about
    // straight away.
    first->destroy();
    world.frames(1);
    EXPECT_EQ(game::mainCamera(scene), second);
    second->setActive(false);
    EXPECT_EQ(game::mainCamera(scene), nullptr);
    // A camera made after the start must be found too, even when the last answer was null.
    engine::SceneObject& late = world.scene().createObject("Late");
    late.addComponent<engine::Camera>();
    EXPECT_EQ(game::mainCamera(scene), &late);
}

} // namespace
