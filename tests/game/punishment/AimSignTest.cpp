/*
 * Checks the sign given for a wash stroke that meets nothing: a tinted crosshair and a line saying
 * what to aim at. A test starts its chore or the laps, adds the sign to the running level and then
 * strokes with dirt in reach or without. It then looks at the crosshair's colour and the hint
 * text, both while the sign is due and after it should have gone.
 */
#include "game/punishment/AimSign.h"

#include "engine/object/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/punishment/CleaningLevel.h"
#include "game/punishment/LevelManager.h"
#include "support/CaseName.h"

#include <ostream>
#include <string>

using engine::SceneObject;

namespace {

// The crosshair's resting colour, which must come back unchanged once a sign is over.
const engine::Color kAim{1.0f, 1.0f, 1.0f, 0.6f};

// The cleaning level with its crosshair and the line under it.
class AimSignTest : public CleaningLevel {
protected:
    void addSign() {
        SceneObject& ring = world.scene().createObject("Ring");
        crosshair = &ring.addComponent<engine::Image>();
        crosshair->color = kAim;
        hint = &world.scene().createObject("AimHint").addComponent<engine::Text>();
        sign = &ring.addComponent<game::AimSign>();
        sign->crosshair = crosshair;
        sign->hint = hint;
        // Indexed by the number of the chore, so startChore(2) expects the chair line. The laps
        // are exercise 1, which is why their line comes second below.
        sign->choreHints = {"Aim at her feet", "Sweep through the dust", "Aim at the chair"};
        sign->exerciseHints = {"", "Aim at the car"};
        room.level->aim_sign = sign;
        world.frames(1);
    }
    // The stroke and the frame its ray has to look.
    void pressWash() {
        washStroke();
        world.frames(1);
    }
    // Looks at the tint alone, by exact comparison; the hint text is checked separately.
    bool signShown() const { return crosshair->color == sign->missColor; }

    game::AimSign* sign = nullptr;
    engine::Image* crosshair = nullptr;
    engine::Text* hint = nullptr;
};

// With punish at 1 the index picks the chore to start; otherwise the laps run and the index is not
// used.
struct MissCase {
    const char* name;
    int punish;
    int index;
    const char* hint;
};

// Lets the test framework print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const MissCase& c) {
    return out << c.name;
}

class MissedStroke : public AimSignTest, public ::testing::WithParamInterface<MissCase> {};

TEST_P(MissedStroke, tintsTheCrosshairAndNamesWhatToAimAtForAWhile) {
    const MissCase c = GetParam();
    if (c.punish == 1)
        startChore(c.index);
    else
        startLaps();
    addSign();
    pressWash();
    EXPECT_TRUE(signShown());
    EXPECT_EQ(hint->text, c.hint);
    world.advance(sign->showSeconds + 0.1);
    EXPECT_EQ(crosshair->color, kAim);
    EXPECT_EQ(hint->text, "");
}

INSTANTIATE_TEST_SUITE_P(EachWashingWork, MissedStroke,
                         ::testing::Values(MissCase{"feet", 1, 0, "Aim at her feet"},
                                           MissCase{"floor", 1, 1, "Sweep through the dust"},
                                           MissCase{"chair", 1, 2, "Aim at the chair"},
                                           MissCase{"laps", 0, 1, "Aim at the car"}),
                         CaseName());

TEST_F(AimSignTest, aStrokeThatCountsShowsNoSign) {
    startChore(0);
    addSign();
    room.level->Cloth_Cleaner();
    equipRay(*room.cloth);
    SceneObject& foot = dirt("feet");
    bringIn(foot, *room.cloth);
    room.level->On_Washing();
    // Stays true once set, so a sign that flickers for a single one of the 40 frames still fails
    // the test.
    bool shown = false;
    for (int frame = 0; frame < 40; ++frame) {
        world.frames(1);
        shown = shown || signShown() || !hint->text.empty();
    }
    // The fourth component is the alpha; a foot faded to 0.35 proves that the stroke was counted,
    // so the missing sign is not due to a stroke that did nothing.
    EXPECT_EQ(tint(foot).w, 0.35f) << "counted";
    EXPECT_FALSE(shown) << "not even for a frame";
}

// The flag a missed cloth stroke left open counts the dirt aimed at next.
TEST_F(AimSignTest, dirtMetAfterAMissTakesTheSignBackAtOnce) {
    startChore(0);
    addSign();
    room.level->Cloth_Cleaner();
    equipRay(*room.cloth);
    pressWash();
    ASSERT_TRUE(signShown());
    // No second press is made: the few physics steps in which the dirt enters the ray must be
    // enough to clear both the tint and the text.
    bringIn(dirt("feet"), *room.cloth);
    EXPECT_FALSE(signShown());
    EXPECT_EQ(hint->text, "");
}

} // namespace
