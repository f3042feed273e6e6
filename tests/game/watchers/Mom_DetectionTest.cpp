/*
 * Checks the messages that announce the mother's passage through a zone. Entering shows one line
 * from the board's arrival list and leaving shows one from its leave list, both picked by the
 * zone's counter, and each starts its own two-second call that empties the text. The fixture
 * builds the level from a small description, so the same two walks, in and out, can be run with
 * other walkers and with pieces of the level left out.
 */
#include "game/watchers/Mom_Detection.h"

#include "engine/ui/Text.h"
#include "game/level/GamePlayManager.h"
#include "game/support/Zones.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr Vec3 kZoneAt{10.0f, 0.0f, 0.0f};
constexpr Vec3 kAway{0.0f, 0.0f, 0.0f};
// Differs from every line on the board and from the empty text, so any write to the message can be
// seen.
constexpr const char* kAuthored = "Find the keys.";

struct Level {
    // An index into both of the board's lists. They have two entries each, so 0 and 1 are valid
    // and the default picks the hall's lines.
    int counter = 1;
    bool board = true;
    bool messageLine = true;
};

// The message board with two lines for each list, one zone on the mother's
// way, and the mother's body standing away from it.
class MotherPassing : public ::testing::Test {
protected:
    // The tag is a parameter so that the same body can pass as somebody else; by default it is the
    // one the zone reacts to.
    void start(const Level& level = {}, const char* walkerTag = "Enemy") {
        world.start([&](engine::Scene& scene) {
            if (level.board) {
                auto& board = scene.createObject("Board").addComponent<game::GamePlayManager>();
                board.enter_str = {"Mom is at the bedroom door!", "Mom is coming down the hall!"};
                board.exit_str = {"Mom has gone by the bedroom.", "Mom has left the hall."};
                message = &scene.createObject("Message").addComponent<engine::Text>();
                message->text = kAuthored;
                // Without this link the text object still exists, which lets a test check that it
                // was left alone.
                if (level.messageLine) board.message = message;
            }
            SceneObject& zone = triggerZone(scene, "Hall", "Untagged", kZoneAt);
            zone.addComponent<game::Mom_Detection>().counter = level.counter;
            mother = &walker(scene, "Mother", walkerTag, kAway, true);
        });
        world.frames(1);
    }
    void enter() { walkTo(world, *mother, kZoneAt); }
    void leave() { walkTo(world, *mother, kAway); }
    // Needs a level with a board, since `message` stays null without one.
    const std::string& shown() const { return message->text; }

    TestWorld world;
    engine::Text* message = nullptr;
    SceneObject* mother = nullptr;
};

// The checks at 1.9 and 2.05 seconds enclose the two-second limit. Afterwards the text is empty;
// the authored line is not put back.
TEST_F(MotherPassing, herArrivalShowsTheZonesLineForTwoSeconds) {
    start();
    enter();
    EXPECT_EQ(shown(), "Mom is coming down the hall!");
    world.advance(1.9);
    EXPECT_EQ(shown(), "Mom is coming down the hall!");
    world.advance(0.15);
    EXPECT_EQ(shown(), "");
}

// She comes at 0 and leaves at 1 second. The arrival's call is not cancelled by the leave line and
// empties it at 2 seconds, after it has shown for only one; the leave's own call follows at 3.
TEST_F(MotherPassing, leavingASecondLaterShowsTheLeaveLineUntilTheArrivalsCallEmptiesIt) {
    start();
    enter();
    world.advance(1.0);
    leave();
    EXPECT_EQ(shown(), "Mom has left the hall.");
    world.advance(0.85);
    EXPECT_EQ(shown(), "Mom has left the hall.");
    world.advance(0.15);
    EXPECT_EQ(shown(), "") << "two seconds after she came";
    // Stands in for a later message from elsewhere. It survives to about 2.8 seconds and is wiped
    // by the leave's call before 3.1.
    message->text = "The door creaks.";
    world.advance(0.8);
    EXPECT_EQ(shown(), "The door creaks.");
    world.advance(0.3);
    EXPECT_EQ(shown(), "") << "two seconds after she left, whatever shows then";
}

class SomeoneElsePassing : public MotherPassing,
                           public ::testing::WithParamInterface<const char*> {};

// The authored text must survive the full three seconds: neither a line nor a delayed emptying may
// come from another tag.
TEST_P(SomeoneElsePassing, changesNothing) {
    start({}, GetParam());
    enter();
    leave();
    world.advance(3.0);
    EXPECT_EQ(shown(), kAuthored);
}

INSTANTIATE_TEST_SUITE_P(Tags, SomeoneElsePassing, ::testing::Values("Player", "head", "Untagged"),
                         CaseName());

struct BrokenLevel {
    const char* name;
    Level level;
    const char* warning;
};

class MotherPassingABrokenZone : public MotherPassing,
                                 public ::testing::WithParamInterface<BrokenLevel> {};

// Exactly two warnings are expected, one for entering and one for leaving, so the wait that
// follows must add none. Each case names just one of them in full.
TEST_P(MotherPassingABrokenZone, warnsOfWhatIsMissingAtBothPassagesAndShowsNothing) {
    start(GetParam().level);
    enter();
    leave();
    world.advance(3.0);
    EXPECT_TRUE(world.log.contains(GetParam().warning));
    const auto& lines = world.log.lines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const auto& line) { return line.level == engine::LogLevel::Warning; }),
        2);
    // The case without a board has no text object to look at.
    if (message) {
        EXPECT_EQ(shown(), kAuthored);
    }
}

// Fields left out of a level keep their defaults: {2} still has a board and a message line. The
// counters 2 and -1 lie just past either end of the two-entry lists.
INSTANTIATE_TEST_SUITE_P(
    Levels, MotherPassingABrokenZone,
    ::testing::Values(
        BrokenLevel{"counterPastTheLists", {2}, "Mom_Detection on Hall: enter_str has no entry 2"},
        BrokenLevel{"negativeCounter", {-1}, "Mom_Detection on Hall: exit_str has no entry -1"},
        BrokenLevel{
            "noBoard", {1, false}, "Mom_Detection on Hall: the level has no GamePlayManager"},
        BrokenLevel{"noMessageLine",
                    {1, true, false},
                    "Mom_Detection on Hall: GamePlayManager has no message line"}),
    CaseName());

} // namespace
