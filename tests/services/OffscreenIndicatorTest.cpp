/*
 * Checks which objects the offscreen indicator points at as markers are enabled, disabled, shown,
 * hidden or left behind with their scene. The tests change markers and then read the target list
 * back from the engine's services.
 */
#include "services/OffscreenIndicator.h"

#include "services/TargetMarker.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <vector>

using engine::SceneObject;
using services::OffscreenIndicator;
using services::TargetMarker;

namespace {

class Markers : public ::testing::Test {
protected:
    // The marker is enabled or disabled before its object is shown or hidden, so both states are
    // set by the time the scene is running.
    TargetMarker& marker(engine::Scene& scene, const char* name, bool enabled, bool shown) {
        SceneObject& object = scene.createObject(name);
        auto& m = object.addComponent<TargetMarker>();
        m.setEnabled(enabled);
        object.setActive(shown);
        return m;
    }
    std::vector<SceneObject*> arrows() {
        return world.engine().services().get<OffscreenIndicator>().targets();
    }

    TestWorld world;
};

TEST_F(Markers, arrowsPointAtEnabledMarkersOnShownObjectsOnly) {
    TargetMarker *storeKey = nullptr, *doorKey = nullptr, *hiddenKey = nullptr;
    world.start([&](engine::Scene& scene) {
        storeKey = &marker(scene, "StoreKey", true, true);
        doorKey = &marker(scene, "DoorKey", false, true);
        hiddenKey = &marker(scene, "HiddenKey", false, false);
    });
    // The lists are compared in order, so a change in the order of targets fails as well.
    EXPECT_EQ(arrows(), std::vector<SceneObject*>{&storeKey->object()});

    doorKey->setEnabled(true);
    hiddenKey->setEnabled(true);
    EXPECT_EQ(arrows(), (std::vector<SceneObject*>{&storeKey->object(), &doorKey->object()}))
        << "a marker enabled on a hidden object waits until it is shown";

    hiddenKey->object().setActive(true);
    storeKey->setEnabled(false);
    EXPECT_EQ(arrows(), (std::vector<SceneObject*>{&doorKey->object(), &hiddenKey->object()}));
}

TEST_F(Markers, markersOfALeftSceneLeaveNoArrows) {
    // Registered under its name first, as the load below asks for it by that name.
    world.addScene("Next", [](engine::Scene& scene) { scene.createObject("Empty"); });
    world.start([&](engine::Scene& scene) { marker(scene, "StoreKey", true, true); });
    // Shows that there was an arrow to lose; otherwise the empty list at the end would prove
    // nothing.
    ASSERT_EQ(arrows().size(), 1u);
    world.engine().scenes().load("Next");
    world.frames(1);
    EXPECT_TRUE(arrows().empty());
}

} // namespace
