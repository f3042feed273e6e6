/*
 * Feeds made-up game logs and exit statuses to app::HouseGame and checks what it reads out of
 * them. The table cases share one opening snapshot of the house and add the lines that tell how a
 * game closed. A separate test follows where Mother was seen walking.
 */
#include "app/houses/HouseGame.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// A game's log as the batch reads it, and what it must make of it.
struct LogCase {
    const char* name;
    std::string log;
    int status;
    bool ended;
    bool won;
    int catches;
    std::string fault;
    std::size_t catchPlaces;
};

std::ostream& operator<<(std::ostream& out, const LogCase& c) {
    return out << c.name;
}

// Both positions belong to scene GamePlay, so a "caught" line added after this snapshot has a
// place to be recorded at.
const std::string kInHouse =
    "T 30 0.5 scene {\"name\":\"GamePlay\"}\n"
    "T 30 0.5 Player#Transform {\"active\":true,\"position\":[3.0,0.0,9.5]}\n"
    "T 30 0.5 Mother#Transform {\"active\":true,\"position\":[4.0,0.0,9.5]}\n";

class HouseGameLog : public ::testing::TestWithParam<LogCase> {};

TEST_P(HouseGameLog, tellsHowTheGameWent) {
    const LogCase& c = GetParam();
    app::HouseGame game;
    game.read(c.log, c.status);

    EXPECT_EQ(game.ended, c.ended);
    EXPECT_EQ(game.won, c.won);
    EXPECT_EQ(game.catches, c.catches);
    EXPECT_EQ(game.fault, c.fault);
    EXPECT_EQ(game.catchPlaces.size(), c.catchPlaces);
}

// The catch count comes from the "run ended" line: the error case says "game over after 4 catches"
// but lacks that line, so it expects 0. The ended flag needs autoplay's own "escaped" or "game
// over", which is why the time cap case stays false. A catch outside GamePlay leaves no place.
const LogCase kLogs[] = {
    {"escaped",
     kInHouse + "I autoplay: caught (attempt 1)\nI autoplay: escaped after 1 catch\n"
                "I run ended in GamePlay after 90.0 s: 1 catch, 2 keys found, escaped\n",
     0, true, true, 1, "", 1},
    {"game over",
     kInHouse + "I autoplay: game over after 4 catches\n"
                "I run ended in GamePlay after 60.0 s: 4 catches, 0 keys found, not escaped\n",
     0, true, false, 4, "", 0},
    {"stuck at the time cap",
     kInHouse + "I run ended in GamePlay after 3600.0 s: 2 catches, 1 key found, not escaped\n", 0,
     false, false, 2, "", 0},
    {"an error line", kInHouse + "E no object Player\nI autoplay: game over after 4 catches\n", 0,
     true, false, 0, "no object Player", 0},
    {"killed", kInHouse, 137, false, false, 0, "exit status 137", 0},
    {"caught in the punishment level",
     "T 30 0.5 scene {\"name\":\"PunishmentLevel\"}\n"
     "T 30 0.5 Player#Transform {\"active\":true,\"position\":[3.0,0.0,9.5]}\n"
     "I autoplay: caught (attempt 2)\n",
     0, false, false, 0, "", 0},
};

INSTANTIATE_TEST_SUITE_P(HouseGame, HouseGameLog, ::testing::ValuesIn(kLogs), CaseName());

// The two snapshots differ in Mother's active flag and in z, 1.5 against 2.5, so the one kept
// position shows which was taken.
TEST(HouseGameWalk, keepsWhereSheWalkedInTheHouseAwakeOnly) {
    app::HouseGame game;
    game.read("T 30 0.5 scene {\"name\":\"GamePlay\"}\n"
              "T 30 0.5 Mother#Transform {\"active\":false,\"position\":[6.5,0.0,1.5]}\n"
              "T 60 1 scene {\"name\":\"GamePlay\"}\n"
              "T 60 1 Mother#Transform {\"active\":true,\"position\":[6.5,0.0,2.5]}\n",
              0);

    ASSERT_EQ(game.motherWalk.size(), 1u);
    EXPECT_EQ(game.motherWalk.front(), engine::Vec3(6.5f, 0.0f, 2.5f));
}

} // namespace
