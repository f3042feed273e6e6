/*
 * Copies a small object tree with ObjectCopy and compares the copy with its template, part by
 * part. The fixture gives the template values and flags that differ at several depths, so a field
 * or child left out of the copy shows up. One test reads the copy while it is still hidden; the
 * other shows it and lets physics run, to prove that the two objects move independently.
 */
#include "engine/content/ObjectCopy.h"

#include "engine/EngineComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflection/ComponentRegistry.h"
#include "engine/render/Renderer.h"
#include "support/TestWorld.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

using engine::SceneObject;
using engine::Vec3;

namespace {

// A hidden ball under a folder, a shell and a light under it, as a pool's template.
class ObjectCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registers the component types before the scene and the copies are made. SetUp runs
        // before each test, so this call is repeated when several run in one process.
        engine::registerEngineComponents(engine::ComponentRegistry::instance());
        world.start([this](engine::Scene& s) {
            SceneObject& folder = s.createObject("Templates");
            ball = &s.createObject("Ball", &folder);
            // Hides the template, which also keeps its body from falling. The copy starts hidden
            // too, until a caller shows it.
            ball->setActive(false);
            ball->setTag("Ammo");
            ball->setLayer(11);
            ball->addComponent<engine::SphereCollider>().radius = 0.25f;
            auto& body = ball->addComponent<engine::Rigidbody>();
            body.mass = 3.0f;
            body.drag = 0.5f;
            auto& sound = ball->addComponent<engine::AudioSource>();
            sound.clip = &s.engine().audio().addClip("bounce", 0.2f);
            // Switches off one component, a flag separate from the object's own active state, so
            // the copy must carry both.
            sound.setEnabled(false);
            SceneObject& shell = s.createObject("Shell", ball);
            shell.setLocalPosition({0.0f, 0.5f, 0.0f});
            shell.addComponent<engine::Renderer>().material = "Ball";
            // Two levels below the ball and hidden by itself, to check that the flags of deeper
            // children are copied.
            s.createObject("Light", &shell).setActive(false);
        });
    }

    TestWorld world;
    // Set in SetUp and owned by the scene, so it is not deleted here.
    SceneObject* ball = nullptr;
};

TEST_F(ObjectCopyTest, theCopyHasTheTemplatesPartsFieldsAndFlagsAtTheTopOfTheScene) {
    const engine::Quat turned = glm::angleAxis(1.0f, Vec3(0.0f, 1.0f, 0.0f));
    SceneObject& copy = engine::ObjectCopy::make(*ball, {4.0f, 1.0f, -2.0f}, turned);
    EXPECT_FALSE(copy.activeSelf());
    // The template sits in the Templates folder, but its copy must not.
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_EQ(copy.name(), "Ball");
    EXPECT_EQ(copy.tag(), "Ammo");
    EXPECT_EQ(copy.layer(), 11);
    EXPECT_EQ(copy.position(), Vec3(4.0f, 1.0f, -2.0f));
    // A quaternion and its negative mean the same rotation, so the sign of the dot product is
    // dropped. A value near 1 means the two turns agree.
    EXPECT_GT(std::abs(glm::dot(copy.rotation(), turned)), 0.99999f);
    EXPECT_EQ(copy.getComponent<engine::SphereCollider>()->radius, 0.25f);
    EXPECT_EQ(copy.getComponent<engine::Rigidbody>()->mass, 3.0f);
    EXPECT_EQ(copy.getComponent<engine::Rigidbody>()->drag, 0.5f);
    const auto* sound = copy.getComponent<engine::AudioSource>();
    ASSERT_NE(sound->clip, nullptr);
    EXPECT_EQ(sound->clip->name, "bounce");
    EXPECT_FALSE(sound->enabled());
    ASSERT_EQ(copy.children().size(), 1u);
    const SceneObject& shell = *copy.children().front();
    // The offset from the parent stays the same even though the copy was placed elsewhere and
    // turned.
    EXPECT_EQ(shell.localPosition(), Vec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(shell.getComponent<engine::Renderer>()->material, "Ball");
    ASSERT_EQ(shell.children().size(), 1u);
    EXPECT_FALSE(shell.children().front()->activeSelf());
    EXPECT_FALSE(ball->activeSelf()) << "the template stays as it was";
}

TEST_F(ObjectCopyTest, aShownCopyFallsAsAnyBodyWhileTheTemplateStaysPut) {
    SceneObject& copy = engine::ObjectCopy::make(*ball, {0.0f, 10.0f, 0.0f}, engine::kIdentity);
    copy.setActive(true);
    world.advance(0.5);
    // Free fall at 9.81 covers about 1.2 m in half a second and drag takes off a little, so the
    // drop from 10 should pass the 1 m asked for here.
    EXPECT_LT(copy.position().y, 9.0f);
    EXPECT_EQ(ball->position(), Vec3(0.0f));
}

} // namespace
