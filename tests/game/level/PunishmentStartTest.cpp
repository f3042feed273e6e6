/*
 * Checks that a punishment requested from the level's controller switches the scene two seconds
 * later. The fixture registers the target scene with a probe in it and starts the house level;
 * each test then calls the operation named by its parameter and steps the clock. The probe copies
 * the flow keys as the new scene wakes, which shows the values that scene finds.
 */
#include "engine/reflection/Operations.h"
#include "game/level/GameControll.h"
#include "game/support/HouseLevel.h"
#include "support/CaseName.h"

#include <string>

namespace {

// Notes the flow keys as the punishment level's controller would read them.
class FlowKeyProbe : public engine::Component {
public:
    // Static, so the values can be read without reaching into the scene that holds the probe. -1
    // means it has not woken yet; SetUp restores it, because statics outlast a single test.
    static inline int tryAtStart = -1;
    static inline int punishAtStart = -1;

protected:
    void awake() override {
        tryAtStart = settings().getInt("try");
        punishAtStart = settings().getInt("punish");
    }
};

struct PunishmentCase {
    const char* operation;
    int punishAtOnce;
    int punishInPunishmentLevel;
    // Only the mother's catch resets the music.
    bool resetsMusic;
};

class PunishmentStart : public HouseTest, public ::testing::WithParamInterface<PunishmentCase> {
protected:
    void SetUp() override {
        FlowKeyProbe::tryAtStart = FlowKeyProbe::punishAtStart = -1;
        world.addScene("PunishmentLevel", [](engine::Scene& s) {
            s.createObject("Probe").addComponent<FlowKeyProbe>();
        });
        // punish starts at 5, a value neither case writes, so reading 5 after the request means it
        // is still untouched. That is the father's case, where the 0 arrives only before the new
        // scene wakes.
        startHouse({{"play", 1}, {"punish", 5}});
        world.frames(1);
        // Drops the messages of the start, so a volume line found later belongs to the punishment.
        world.log.clear();
    }
    void punish() { engine::Operations::call(*house.control, GetParam().operation); }
    std::string sceneName() { return world.scene().name(); }
};

TEST_P(PunishmentStart, switchesTwoSecondsLaterWithTheKeysWrittenAfterTheRequest) {
    punish();
    EXPECT_EQ(world.settings().getInt("punish"), GetParam().punishAtOnce);
    // At 60 frames a second, 119 frames are about 1.98 s, and one more completes the two seconds.
    world.frames(119);
    EXPECT_EQ(sceneName(), "Test");
    world.frames(1);
    EXPECT_EQ(sceneName(), "PunishmentLevel");
    EXPECT_EQ(FlowKeyProbe::tryAtStart, 1);
    EXPECT_EQ(FlowKeyProbe::punishAtStart, GetParam().punishInPunishmentLevel);
    EXPECT_EQ(world.log.contains("Volume of BG set to 1"), GetParam().resetsMusic);
}

// Caught, he is on his way: neither pause stops the switch two seconds later.
TEST_P(PunishmentStart, pauseInBetweenIsRefusedAndTheSwitchKeepsItsTime) {
    punish();
    world.advance(1.0);
    house.control->PauseGame();
    house.control->Pause();
    EXPECT_FALSE(house.pausePanel->activeSelf());
    EXPECT_FALSE(house.pausePannel->activeSelf());
    world.advance(0.95);
    EXPECT_EQ(sceneName(), "Test");
    world.advance(0.05);
    EXPECT_EQ(sceneName(), "PunishmentLevel");
    EXPECT_FLOAT_EQ(world.engine().time().timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(ByMotherAndFather, PunishmentStart,
                         ::testing::Values(PunishmentCase{"PunishmentMisssion", 1, 1, true},
                                           PunishmentCase{"Father_Punishment", 5, 0, false}),
                         [](const auto& c) { return caseName(c.param.operation); });

} // namespace
