#include "app/Sneakout.h"
#include "app/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Keys = std::initializer_list<std::pair<const char*, int>>;

// The shipped game played headless, the house and the punishment level in
// one run, on a store that holds `keys`, with the scene, the player's pose
// and the bars traced after every frame.
class PunishmentLoop : public ::testing::Test {
protected:
    static constexpr const char* kChoreBar = "Canvas/WashPannel/WashFillbar#Image";
    static constexpr const char* kPlayer = "Player#Transform";

    void play(Keys keys, const char* script, const char* seconds,
              const std::vector<std::string>& traces = {}) {
        for (const auto& [key, value] : keys)
            store(key, value);
        const std::filesystem::path file = std::filesystem::path(__FILE__).parent_path() / script;
        std::vector<std::string> args{
            "--headless",         "--scene", "GamePlay",    "--seed",    "1",    "--data-dir",
            data.path().string(), "--input", file.string(), "--seconds", seconds};
        for (const std::string& what :
             {std::string("scene"), std::string(kPlayer), std::string(kChoreBar)})
            args.insert(args.end(), {"--trace", what});
        for (const std::string& what : traces)
            args.insert(args.end(), {"--trace", what});
        run = Sneakout::run(args);
        ASSERT_EQ(run.status, 0) << run.err;
    }
    void store(const char* key, int value) {
        ASSERT_EQ(Sneakout::run({"settings", "set", key, "int", std::to_string(value), "--data-dir",
                                 data.path().string()})
                      .status,
                  0);
    }
    int stored(const char* key) const {
        const Sneakout got =
            Sneakout::run({"settings", "get", key, "--data-dir", data.path().string()});
        return got.status == 0 ? std::stoi(got.out) : 0;
    }
    // The scenes the run went through, in order, each once per start.
    std::vector<std::string> scenes() const {
        std::vector<std::string> order;
        for (const nlohmann::json& value : traced("scene")) {
            const std::string name = value.is_null() ? "" : value.at("name").get<std::string>();
            if (order.empty() || order.back() != name) order.push_back(name);
        }
        return order;
    }
    // Every traced value of `what`, frame by frame.
    std::vector<nlohmann::json> traced(const std::string& what) const {
        std::vector<nlohmann::json> values;
        std::istringstream out(run.out);
        const std::string marker = " " + what + " ";
        for (std::string text; std::getline(out, text);) {
            if (text.rfind("T ", 0) != 0) continue;
            const std::size_t at = text.find(marker);
            if (at != std::string::npos)
                values.push_back(nlohmann::json::parse(text.substr(at + marker.size())));
        }
        return values;
    }
    // The last traced value of `what`; null when it was never traced.
    nlohmann::json last(const std::string& what) const {
        const std::vector<nlohmann::json> values = traced(what);
        return values.empty() ? nlohmann::json() : values.back();
    }
    float fullestChoreBar() const {
        float fullest = 0.0f;
        for (const nlohmann::json& bar : traced(kChoreBar))
            if (!bar.is_null()) fullest = std::max(fullest, bar.at("fillAmount").get<float>());
        return fullest;
    }
    bool nothingWentWrong() const {
        return run.out.find("\nW ") == std::string::npos &&
               run.out.find("\nE ") == std::string::npos;
    }

    TempFolder data;
    Sneakout run;
};

struct ChoreCase {
    int attempt;
    const char* script;
};

std::ostream& operator<<(std::ostream& out, const ChoreCase& c) {
    return out << "attempt " << c.attempt << " with " << c.script;
}

class ChoreLoop : public PunishmentLoop, public ::testing::WithParamInterface<ChoreCase> {};

TEST_P(ChoreLoop, caughtCleanedAndBackAtTheSpawnWithTheNextAttempt) {
    const ChoreCase c = GetParam();
    play({{"play", 1}, {"attempt", c.attempt}}, c.script, "90");
    EXPECT_EQ(scenes(), (std::vector<std::string>{"GamePlay", "PunishmentLevel", "GamePlay"}))
        << run.out;
    EXPECT_GE(fullestChoreBar(), 0.8f);
    EXPECT_EQ(stored("attempt"), c.attempt + 1);
    EXPECT_EQ(stored("play"), 1);
    EXPECT_EQ(stored("try"), 0);
    const nlohmann::json back = last(kPlayer);
    EXPECT_EQ(back.at("position"), (nlohmann::json{14.5, 0.0, 9.5})) << "the house's spawn point";
    EXPECT_TRUE(back.at("active").get<bool>());
    EXPECT_TRUE(nothingWentWrong()) << run.out;
}

INSTANTIATE_TEST_SUITE_P(EachChore, ChoreLoop,
                         ::testing::Values(ChoreCase{0, "chore_feet.txt"},
                                           ChoreCase{1, "chore_floor.txt"},
                                           ChoreCase{2, "chore_chair.txt"}));

TEST_F(PunishmentLoop, theFourthCatchEndsTheGameWithBothCountersBackToZero) {
    const std::string panel = "Canvas/GameOverPanel#Transform";
    play({{"attempt", 3}, {"father_punish", 1}}, "caught.txt", "12", {panel});
    EXPECT_EQ(scenes(), std::vector<std::string>{"GamePlay"});
    EXPECT_TRUE(last(panel).at("active").get<bool>());
    EXPECT_EQ(stored("attempt"), 0);
    EXPECT_EQ(stored("father_punish"), 0);
    EXPECT_EQ(stored("HasSaveGame"), 0);
}

TEST_F(PunishmentLoop, aRunKilledMidChoreLeavesAStoreThatStartsTheHouseAtTheChoresPosition) {
    store("play", 1);
    const std::filesystem::path script =
        std::filesystem::path(__FILE__).parent_path() / "chore_feet.txt";
    const Sneakout killed =
        Sneakout::killedAt({"--headless", "--scene", "GamePlay", "--seed", "1", "--data-dir",
                            data.path().string(), "--input", script.string(), "--seconds", "90"},
                           "I Object Grime1 triggered 2 time(s)");
    ASSERT_EQ(killed.status, -1) << "the chore ran to its end before it could be killed";
    EXPECT_EQ(stored("try"), 1);
    EXPECT_EQ(stored("punish"), 1);
    EXPECT_EQ(stored("attempt"), 0);

    run = Sneakout::run({"--headless", "--scene", "GamePlay", "--data-dir", data.path().string(),
                         "--frames", "3", "--trace", kPlayer});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json placed = last(kPlayer);
    EXPECT_EQ(placed.at("position"), (nlohmann::json{3.5, 0.0, 10.5})) << "Anchors/ChorePosition0";
    EXPECT_TRUE(placed.at("active").get<bool>());
    EXPECT_TRUE(nothingWentWrong()) << run.out;
}

} // namespace
