/*
 * Checks what happens when someone enters the father's sight zone. Only the player sets it off:
 * the father moves to the player's marker, stops clapping, slaps and shouts, and two seconds later
 * the stored punishment count decides between the punishment level and the game-over panel. Each
 * test starts the house with its own stored values, walks a body into the zone and reads the
 * scene, the settings and the log. The last test leaves out the house, to see what still works
 * without it.
 */
#include "game/watchers/FatherEyeies.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/level/GameControll.h"
#include "game/support/HouseLevel.h"
#include "game/support/Zones.h"
#include "kit/PlayerController.h"
#include "support/CaseName.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr Vec3 kFatherAt{30.0f, 0.0f, 0.0f};
constexpr Vec3 kInSight{30.0f, 0.0f, 1.0f};
constexpr Vec3 kAway{30.0f, 0.0f, -10.0f};

// The father watching from his place, his sight zone in front of him, with
// his slap and angry voice; clapping along.
struct Father {
    void build(engine::Scene& scene) {
        engine::AudioSystem& audio = scene.engine().audio();
        // The zone is the father himself, not a separate object, so his sight moves with him when
        // he steps up to the player.
        object = &triggerZone(scene, "Father", "Untagged", kFatherAt, {3.0f, 2.0f, 3.0f});
        animator = &object->addComponent<engine::Animator>();
        animator->parameters = {{"isclapping", "bool"}};
        // Clapping has to be on beforehand, or the catch would have nothing visible to switch off.
        animator->setBool("isclapping", true);
        eyes = &object->addComponent<game::FatherEyeies>();
        eyes->Slapping = voice(scene, "Slap", audio.addClip("Slap", 0.5f));
        eyes->fatherangry = voice(scene, "Angry", audio.addClip("FatherAngry", 2.0f));
    }
    // The voice becomes a child of the father, so `object` must be set first. The source keeps
    // only a pointer to the clip, which has to outlive it.
    engine::AudioSource& voice(engine::Scene& scene, const char* name,
                               const engine::AudioClip& clip) {
        auto& source = scene.createObject(name, object).addComponent<engine::AudioSource>();
        source.clip = &clip;
        return source;
    }
    bool slapsAngrily() const {
        return eyes->Slapping->isPlaying() && eyes->fatherangry->isPlaying();
    }

    SceneObject* object = nullptr;
    engine::Animator* animator = nullptr;
    game::FatherEyeies* eyes = nullptr;
};

// The house level with the father away from the spawn and the player's
// marker, his second child, a little in front of him and turned to him.
class FatherSight : public HouseTest {
protected:
    void SetUp() override {
        // An empty scene is enough: the tests only need the punishment to have somewhere to go.
        world.addScene("PunishmentLevel", [](engine::Scene&) {});
    }
    // Not part of SetUp, because the stored values differ from test to test and must be in place
    // before the house starts.
    void start(Keys keys) {
        startHouse(keys, [this](HouseLevel& level) {
            SceneObject& body = level.player->object();
            body.setTag("Player");
            body.addComponent<engine::CapsuleCollider>();
            // The father takes the player's second child as his place to stand, so the marker's
            // position among the children matters, not its name.
            marker = &body.scene().createObject("FatherMark", &body);
            marker->setLocalPosition({0.0f, 0.0f, 0.8f});
            // A half turn about the vertical axis makes the marker, 0.8 in front of the player,
            // look back at him.
            marker->setLocalRotation(glm::angleAxis(glm::pi<float>(), Vec3(0.0f, 1.0f, 0.0f)));
            father.build(body.scene());
        });
        world.frames(2);
        // Drops what the start of the level logged, so that later log checks see only what the
        // test itself caused.
        world.log.clear();
    }
    SceneObject& player() { return house.player->object(); }
    std::string sceneName() { return world.scene().name(); }
    // Gathers the signs of a catch in one check: the father's place, the log line, his background
    // sounds, his clapping and his voices. The position is compared exactly, since nothing may
    // have moved him at all.
    bool untouched() {
        return father.object->position() == kFatherAt && !world.log.contains("PlaterCatch") &&
               house.fatherSounds->activeSelf() && father.animator->getBool("isclapping") &&
               !father.slapsAngrily();
    }

    Father father;
    SceneObject* marker = nullptr;
};

struct Verdict {
    int fatherPunish;
    bool punished;
};

class FatherVerdict : public FatherSight, public ::testing::WithParamInterface<Verdict> {};

// Stored counts 0 and 1 lead to the punishment level; 2, 3 and -1 end the game. The slap and the
// move to the marker come first and are the same for every count.
TEST_P(FatherVerdict, slapsTheSeenPlayerThenPunishesHimTwiceAndEndsTheGameTheThirdTime) {
    // "punish" starts at 5 so that its reset to 0 can be told from a value that was never touched.
    start({{"play", 1}, {"punish", 5}, {"father_punish", GetParam().fatherPunish}});
    ASSERT_TRUE(untouched());
    walkTo(world, player(), kInSight);
    EXPECT_LT(glm::distance(father.object->position(), marker->position()), 1e-4f);
    // Turning back by the marker's rotation leaves only the difference between the two, whose
    // angle must be almost zero.
    EXPECT_LT(glm::angle(father.object->rotation() * glm::inverse(marker->rotation())), 1e-3f);
    EXPECT_TRUE(world.log.contains("Volume of BG set to 0.5"));
    EXPECT_FALSE(house.fatherSounds->activeSelf());
    EXPECT_TRUE(world.log.contains("PlaterCatch"));
    EXPECT_FALSE(father.animator->getBool("isclapping"));
    EXPECT_TRUE(father.slapsAngrily());

    // Neither outcome may come early: at 1.9 seconds the scene and the panel are unchanged, and by
    // 2.1 the verdict has fallen.
    world.advance(1.9);
    EXPECT_EQ(sceneName(), "Test");
    EXPECT_FALSE(house.gameOverPanel->activeSelf());
    world.advance(0.2);
    if (GetParam().punished) {
        EXPECT_EQ(sceneName(), "PunishmentLevel");
        EXPECT_EQ(world.settings().getInt("punish"), 0);
        EXPECT_EQ(world.settings().getInt("try"), 1);
    } else {
        // Stops here if the scene has changed, because the panel checked next belongs to the house
        // scene.
        ASSERT_EQ(sceneName(), "Test");
        EXPECT_TRUE(house.gameOverPanel->activeSelf());
        EXPECT_EQ(world.settings().getInt("father_punish"), 0) << "a new game starts afresh";
    }
}

// The generator turns each count into a test name, as a raw "-1" is not allowed in one.
INSTANTIATE_TEST_SUITE_P(StoredFatherPunish, FatherVerdict,
                         ::testing::Values(Verdict{0, true}, Verdict{1, true}, Verdict{2, false},
                                           Verdict{3, false}, Verdict{-1, false}),
                         [](const auto& c) { return numberName(c.param.fatherPunish); });

class FatherVisitor : public FatherSight, public ::testing::WithParamInterface<const char*> {};

TEST_P(FatherVisitor, onlyThePlayerIsSeen) {
    start({{"play", 1}});
    SceneObject& visitor = walker(world.scene(), "Visitor", GetParam(), kAway, true);
    walkTo(world, visitor, kInSight);
    walkTo(world, visitor, kAway);
    // Waits longer than the two-second delay, so a verdict wrongly started by the visitor would
    // have shown itself.
    world.advance(3.0);
    EXPECT_TRUE(untouched());
    EXPECT_EQ(sceneName(), "Test");
    EXPECT_FALSE(house.gameOverPanel->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Tags, FatherVisitor, ::testing::Values("Enemy", "Item", "Untagged"),
                         CaseName());

// This player is a plain walker with no children, and there is no controller to punish him. The
// father therefore stays where he is and warns twice, but the catch is still logged and both
// voices play.
TEST(FatherInABareLevel, warnsOfTheMissingMarkerAndControllerAndStillSlaps) {
    TestWorld world;
    Father father;
    world.start([&](engine::Scene& scene) {
        walker(scene, "Player", "Player", kAway);
        father.build(scene);
    });
    world.frames(2);
    walkTo(world, *world.scene().find("Player"), kInSight);
    EXPECT_TRUE(world.log.contains(
        "FatherEyeies on Father: the player Player has no second child to stand at"));
    EXPECT_TRUE(
        world.log.contains("FatherEyeies on Father: the level has no GameControll to punish with"));
    EXPECT_EQ(father.object->position(), kFatherAt);
    EXPECT_TRUE(world.log.contains("PlaterCatch"));
    EXPECT_TRUE(father.slapsAngrily());
}

} // namespace
