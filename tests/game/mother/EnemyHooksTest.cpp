/*
 * Checks the mother's sound hooks and how her fields are written and read. The sound tests call
 * the hooks directly, as animation events would, and inspect what the audio system is playing. The
 * field tests turn the component into JSON to compare names and order, and fill it from JSON to
 * see which values are accepted. The fixture with the walk exists because footsteps depend on her
 * moving.
 */
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ComponentJson.h"
#include "engine/content/FieldReader.h"
#include "engine/navigation/NavAgent.h"
#include "game/mother/MotherTest.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

using MotherHooks = MotherTest;

// She walks to a way point across the room.
class MotherStepping : public MotherHooks {
protected:
    // The clips are assigned after the start, and the three frames get her moving. Each clip lasts
    // 9 s and the tests run for a few frames, so no step ends before it is counted.
    void walk() {
        startWith([](MotherScene& m) { m.wayPoints = {{6.0f, 0.0f, 0.0f}}; });
        engine::AudioSystem& audio = world.engine().audio();
        enemy().footSteps = {&audio.addClip("Step0", 9.0f), &audio.addClip("Step1", 9.0f),
                             &audio.addClip("Step2", 9.0f)};
        world.frames(3);
    }
};

TEST_F(MotherStepping, footstepsPlayAnyClipButTheFirstOverWhatIsPlaying) {
    walk();
    // No frame passes between the calls, so all forty sounds overlap. If the two allowed clips are
    // equally likely, the chance that forty picks miss one of them is about two in a million
    // million.
    for (int i = 0; i < 40; ++i)
        enemy().FootStepPlay();
    std::set<std::string> played;
    for (const engine::AudioClip* clip : mother.voice->oneShotsPlaying())
        played.insert(clip->name);
    EXPECT_EQ(played, (std::set<std::string>{"Step1", "Step2"}));
    // The set above hides repeats; this count shows that a new step did not cut off an earlier
    // one.
    EXPECT_EQ(mother.voice->oneShotsPlaying().size(), 40u);
}

// Her walk's events go on while she stands, held at a catch.
TEST_F(MotherStepping, aMotherStandingStillMakesNoStep) {
    // Walking first gives her clips and movement, so the silence below comes from her standing
    // still and not from an empty list.
    walk();
    mother.agent->setEnabled(false);
    world.frames(1);
    enemy().FootStepPlay();
    EXPECT_TRUE(mother.voice->oneShotsPlaying().empty());
}

TEST_F(MotherHooks, theHitSoundPlaysWhereSheStands) {
    // Away from the origin, so a sound left at a default position of zero would not match.
    startWith([](MotherScene& m) { m.motherStart = {2.0f, 0.0f, -3.0f}; });
    enemy().hitSound = &world.engine().audio().addClip("Slap", 1.0f);
    world.frames(1);
    enemy().PlayAnimationSound();
    const auto& sounds = world.engine().audio().pointSounds();
    // Stops the test here if the list is empty, since the next lines index its first entry.
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].clip->name, "Slap");
    EXPECT_EQ(sounds[0].position, motherPosition());
}

TEST_F(MotherHooks, herTraceShowsEveryFieldInTheOrderTheSceneFileNamesThem) {
    startWith();
    // ordered_json keeps the keys in the order they were written; the plain json type sorts them
    // by name, and the comparison of the order would mean nothing.
    const auto fields = nlohmann::ordered_json::parse(engine::ComponentJson::fields(enemy()));
    std::vector<std::string> names;
    for (const auto& [name, value] : fields.items())
        names.push_back(name);
    // Compared exactly, spelling and position included, so adding, renaming or moving a described
    // field of hers means changing this list too.
    EXPECT_EQ(names, (std::vector<std::string>{"player",
                                               "head",
                                               "agent",
                                               "animator",
                                               "doorsLayer",
                                               "seeDistance",
                                               "enemyFOV",
                                               "closeDistance",
                                               "lostTime",
                                               "patrolTime",
                                               "walkSpeed",
                                               "seePlayer",
                                               "chasePlayer",
                                               "searchPlayer",
                                               "searchState",
                                               "playerHidePlace",
                                               "footSteps",
                                               "catchSound",
                                               "hitSound",
                                               "AS",
                                               "wayPoints",
                                               "firstWayPoints",
                                               "wayPointWaitTime",
                                               "wpID",
                                               "playerLookSpeed",
                                               "catchDistance",
                                               "catchPlayerState",
                                               "lastSawPoint",
                                               "Mom",
                                               "momanimator",
                                               "Currntdoor"}));
    EXPECT_EQ(fields["enemyFOV"], nlohmann::ordered_json::parse("[0, 60]"));
}

TEST_F(MotherHooks, theViewConeIsReadAsTwoNumbersAndAnythingElseIsRefused) {
    startWith();
    // Returns the reader's reason for refusing, which is empty when the values were accepted.
    const auto fill = [&](const char* values) {
        const auto json = engine::FieldReader::Json::parse(values);
        return engine::FieldReader(world.scene(), json, {}).fill(enemy()).reason();
    };
    EXPECT_EQ(fill(R"({"enemyFOV": [10, 75.5]})"), "");
    // Both a whole number and a fraction are read as floats; 10 and 75.5 have exact float values,
    // so plain equality holds.
    EXPECT_EQ(enemy().enemyFOV, engine::Vec2(10.0f, 75.5f));
    // One number is too few for the pair, and the message names the field and repeats the value it
    // was given.
    EXPECT_EQ(fill(R"({"enemyFOV": [10]})"), "enemyFOV: expected [x, y], got [10]");
}

} // namespace
