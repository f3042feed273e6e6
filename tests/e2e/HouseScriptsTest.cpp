#include "HouseRun.h"

#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kFps = 60.0;

// The shipped house played headless by one of the scripts beside this file,
// on a fresh store, with the time traced after every frame.
class HouseScript : public HouseRun {
protected:
    void play(const char* script, const char* seconds, std::vector<std::string> traces = {}) {
        traces.insert(traces.begin(), "scene");
        runHouse(beside(script), seconds, traces);
    }
    // The frame that wrote log line `line` (its first, or its `nth` from 1),
    // counted by the traces printed after each frame.
    std::optional<long> frameOf(const std::string& line, int nth = 1) const {
        std::istringstream out(run.out);
        std::string text;
        bool seen = false;
        while (std::getline(out, text)) {
            if (!seen && text == line && --nth == 0) seen = true;
            if (seen && text.rfind("T ", 0) == 0) return std::stol(text.substr(2));
        }
        return std::nullopt;
    }
    // The first frame that ended in `scene`.
    std::optional<long> sceneFrame(const std::string& scene) const {
        std::istringstream out(run.out);
        std::string text;
        const std::string tail = " scene {\"name\": \"" + scene + "\"}";
        while (std::getline(out, text))
            if (text.size() > tail.size() && text.ends_with(tail)) return std::stol(text.substr(2));
        return std::nullopt;
    }
    // The last traced fields of `component`.
    std::string lastTrace(const std::string& component) const {
        const std::size_t at = run.out.rfind(" " + component + " ");
        if (at == std::string::npos) return {};
        return run.out.substr(at, run.out.find('\n', at) - at);
    }
    int levelStarts() const {
        int starts = 0;
        for (std::size_t at = run.err.find("D Play Value of player pref"); at != std::string::npos;
             at = run.err.find("D Play Value of player pref", at + 1))
            ++starts;
        return starts;
    }
};

TEST_F(HouseScript, walkingIntoTheMothersSightGetsHimCaughtAndSentToHisChoreTwoSecondsLater) {
    play("caught.txt", "15");
    // Her catch turns the music down to half, as the skipped intro did first.
    const std::optional<long> caught = frameOf("I Volume of BG set to 0.5", 2);
    ASSERT_TRUE(caught) << run.out;
    const std::optional<long> punished = sceneFrame("PunishmentLevel");
    ASSERT_TRUE(punished) << run.out;
    EXPECT_NEAR((*punished - *caught) / kFps, 2.0, 1.5 / kFps);
    EXPECT_EQ(levelStarts(), 2) << "the house, then the punishment level";
    EXPECT_EQ(stored("punish"), 1);
    EXPECT_EQ(stored("try"), 1);
    EXPECT_TRUE(nothingWentWrong()) << run.out;
}

// Her walk out of the bedroom runs along the open door; she finds him where
// she rounds it, a step from him.
TEST_F(HouseScript, standingStillInTheBedroomDoorwayHeIsCaughtWhenSheComesOut) {
    play("bedroom_doorway.txt", "30");
    EXPECT_TRUE(sceneFrame("PunishmentLevel")) << run.out;
    EXPECT_EQ(stored("punish"), 1);
    EXPECT_NE(run.out.find("ended in PunishmentLevel after 30.0 s: 1 catch"), std::string::npos)
        << run.out;
}

TEST_F(HouseScript, bothKeysOpenTheirDoorsAndTheFrontDoorLeadsOutToTheEnding) {
    const std::string storeDoor = "House/Doors/Door4/Leaf#Door";
    const std::string frontDoor = "House/Doors/FrontDoor/Leaf#Door";
    play("escape.txt", "40", {"GamePlayManager#GamePlayManager", storeDoor, frontDoor});
    EXPECT_NE(lastTrace("GamePlayManager#GamePlayManager").find("\"Counter\":2,"),
              std::string::npos);
    // The store room is opened from the hall side, the front door from inside.
    for (const auto& [door, state] : {std::pair{storeDoor, 1}, std::pair{frontDoor, 2}}) {
        EXPECT_NE(lastTrace(door).find("\"locked\":false,"), std::string::npos) << door;
        EXPECT_NE(lastTrace(door).find(fmt::format("\"state\":{},", state)), std::string::npos)
            << door;
    }
    const std::optional<long> escaped = frameOf("I ExitZone");
    ASSERT_TRUE(escaped) << run.out;
    // The ending's last step brings the music back up with the level-complete panel.
    const std::optional<long> panel = frameOf("I Volume of BG set to 1", 2);
    ASSERT_TRUE(panel) << run.out;
    EXPECT_NEAR((*panel - *escaped) / kFps, 11.0, 1.5 / kFps);
    EXPECT_EQ(sceneFrame("PunishmentLevel"), std::nullopt) << "never caught on the way";
    EXPECT_EQ(stored("play"), 0);
    EXPECT_TRUE(nothingWentWrong()) << run.out;
}

} // namespace
