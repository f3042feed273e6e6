#include "app/autoplay/AutoPlayer.h"
#include "app/autoplay/CuesCheck.h"
#include "support/CaseName.h"
#include "support/ShippedGame.h"
#include "support/TestWorld.h"

#include <array>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr float kFps = 60.0f;
// Far longer than any whole game; a game still running then never ends.
constexpr double kLongestGame = 3600.0;

struct Game {
    std::string name;
    std::uint32_t seed;
    float skill;
};

// Two hundred seeds, each skill from careless to careful in turn.
std::vector<Game> games() {
    constexpr std::array<float, 5> kSkills{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    std::vector<Game> all;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        const float skill = kSkills[seed % kSkills.size()];
        all.push_back({fmt::format("seed {} skill {}", seed, numberName(skill)), seed, skill});
    }
    return all;
}

// The flow keys and the most each may hold; none is ever below 0.
struct Counter {
    const char* key;
    int most;
};
constexpr std::array<Counter, 5> kCounters{Counter{"attempt", 3}, Counter{"father_punish", 2},
                                           Counter{"play", 1}, Counter{"try", 1},
                                           Counter{"punish", 1}};

std::string story(const engine::LogCapture& log) {
    std::string told;
    for (const auto& line : log.lines())
        if (line.text.starts_with("autoplay: ")) told += line.text + "\n";
    return told;
}

// Where the boy and the mother stood at the end, for a game that did not end.
std::string whereTheyStand(TestWorld& world) {
    std::string where = "in " + world.scene().name();
    for (const char* path : {"Player", "Mother"})
        if (const engine::SceneObject* object = world.scene().find(path)) {
            const engine::Vec3 at = object->position();
            where += fmt::format(", {} at ({:.1f}, {:.1f}){}", path, at.x, at.z,
                                 object->activeInHierarchy() ? "" : " hidden");
        }
    return where;
}

// The shipped game played from the house by the autoplay, one game a
// process as a player's run is, its store and its HUD's stealth cues
// checked after every frame.
class AutoplaySoak : public ::testing::TestWithParam<Game> {};

TEST_P(AutoplaySoak, playsTheGameToAnEndWithNoErrorTheCountersInRangeAndTheCuesTrue) {
    const Game& game = GetParam();
    TestWorld world(game.seed);
    ShippedGame shipped(world);
    app::AutoPlayer player(world.engine(), game.seed, game.skill);
    ASSERT_TRUE(world.engine().scenes().load("GamePlay"));
    bool ended = false;
    std::string outOfRange;
    app::CuesCheck cues;
    const auto frames = static_cast<long>(kLongestGame * kFps);
    for (long frame = 1; frame <= frames && !ended; ++frame) {
        ended = !player.beforeFrame(static_cast<double>(frame) / kFps, 1.0f / kFps);
        world.frames(1, kFps);
        cues.afterFrame(world.engine());
        for (const Counter& counter : kCounters) {
            const int value = world.settings().getInt(counter.key);
            if (outOfRange.empty() && (value < 0 || value > counter.most))
                outOfRange = fmt::format("{} = {} at frame {}", counter.key, value, frame);
        }
    }
    const std::string told = story(world.log);
    EXPECT_TRUE(ended) << told << whereTheyStand(world);
    EXPECT_EQ(outOfRange, "") << told;
    EXPECT_EQ(cues.disagreements(), 0) << cues.first();
    const std::size_t last = told.rfind("autoplay: ", told.size() - 2);
    const std::string end = last == std::string::npos ? "" : told.substr(last);
    EXPECT_TRUE(end.starts_with("autoplay: escaped after") ||
                end.starts_with("autoplay: game over after"))
        << told;
    for (const auto& line : world.log.lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplaySoak, ::testing::ValuesIn(games()), CaseName());

} // namespace
