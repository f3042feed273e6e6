/*
 * Checks the stealth cues by comparing pictures of the same scene with the cues switched off and
 * on. The fixture plays the house past its intro and holds the mother still; a test then sets her
 * state and place, has drawOffThenOn fill the two frames, and counts the pixels that took on a
 * cue's colour between them. Arcs and rings run from tables of cases, while the exclamation, the
 * switch, the meter and the father's gaze have tests of their own.
 */
#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/settings/Settings.h"
#include "game/mother/Enemy.h"
#include "game/mother/FieldProbe.h"
#include "game/mother/MotherState.h"
#include "game/mother/StealthCues.h"
#include "kit/PlayerController.h"
#include "render/RenderedGame.h"
#include "support/CaseName.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr const char* kAfterTheIntro = "at 0.05 call Canvas/SkipPannel/SkipButton#Button.Click\n";

// A rectangle of the frame in fractions of its width and height.
struct Region {
    float left, top, right, bottom;
};

// The colour comes in 0 to 1 and is scaled to the frame's 0 to 255. The distance runs over all
// three channels together: 17 off in each is 29.4 and passes a tolerance of 30, while 18 off in
// each is 31.2 and does not.
bool near(const Frame& frame, int x, int y, const engine::Vec3& color, float tolerance) {
    return glm::length(frame.at(x, y) - color * 255.0f) <= tolerance;
}

// The pixels of `region` that show `color` with the cues on and did not with them off.
struct Appeared {
    int count = 0;
    // Their mean place, in fractions of the frame.
    engine::Vec2 centre{0.0f};
};

Appeared appeared(const Frame& on, const Frame& off, const engine::Vec3& color, Region region,
                  float tolerance = 30.0f) {
    Appeared found;
    // The fractions are cut to whole pixels and the far edge is left out: 0.92 to 1.0 of 1280
    // covers columns 1177 to 1279.
    for (int y = static_cast<int>(region.top * on.height);
         y < static_cast<int>(region.bottom * on.height); ++y)
        for (int x = static_cast<int>(region.left * on.width);
             x < static_cast<int>(region.right * on.width); ++x)
            if (near(on, x, y, color, tolerance) && !near(off, x, y, color, tolerance)) {
                ++found.count;
                found.centre += engine::Vec2(static_cast<float>(x) / static_cast<float>(on.width),
                                             static_cast<float>(y) / static_cast<float>(on.height));
            }
    // With no pixel found the centre stays at (0, 0), which is no real place, so check the count
    // before relying on it.
    if (found.count > 0) found.centre /= static_cast<float>(found.count);
    return found;
}

engine::Vec3 rgbOf(game::MotherState state) {
    return engine::Vec3(game::colorOf(state));
}

// The house after its intro, drawn with the cues off and then on. The
// mother is held where a test puts her: her own steps no longer move her.
class CuesView : public ::testing::Test {
protected:
    void SetUp() override {
        game.open(1280, 720);
        game.play("GamePlay", kAfterTheIntro, 1.0);
        engine::SceneObject* her = game.world.scene().find("Mother");
        ASSERT_NE(her, nullptr);
        mother = her->getComponent<game::Enemy>();
        agent = her->getComponent<engine::NavAgent>();
        boy = game.world.scene().find("Player")->getComponent<kit::PlayerController>();
        // After a fatal failure in SetUp gtest skips the test's body, which is why the tests use
        // these pointers unchecked.
        ASSERT_TRUE(mother && agent && boy);
        // Switched off, the component can still be written to and called: the tests set her fields
        // and use CallEnemy directly.
        mother->setEnabled(false);
        agent->setEnabled(false);
    }

    // A point on the floor `ahead` and `right` of where the boy looks.
    engine::Vec3 around(float ahead, float right) const {
        const engine::SceneObject& eye = *boy->camera;
        engine::Vec3 forward = eye.forward();
        engine::Vec3 side = eye.rotation() * engine::Vec3(1.0f, 0.0f, 0.0f);
        // Flattened before being normalised, so a look up or down does not shorten the distance. A
        // look straight down would leave no forward direction to normalise.
        forward.y = side.y = 0.0f;
        engine::Vec3 at =
            eye.position() + glm::normalize(forward) * ahead + glm::normalize(side) * right;
        at.y = 0.0f;
        return at;
    }

    void put(engine::Vec3 at) { mother->object().setPosition(at); }

    void switchCues(bool shown) {
        game.world.settings().setInt(game::StealthCues::kSwitchKey, shown ? 1 : 0);
    }

    // One frame with the cues off, drawn, then `change` and one frame with them on.
    void drawOffThenOn(const std::function<void()>& change = [] {}) {
        // Each switch is followed by one engine frame before the drawing, so the picture comes
        // from a frame that ran with it.
        switchCues(false);
        game.playOn(1.0 / 60.0);
        off = drawn();
        switchCues(true);
        // Made after the first picture, so whatever the change brings into view counts as
        // appeared. What should be in both pictures must be set before the call.
        change();
        game.playOn(1.0 / 60.0);
        on = drawn();
    }

    Frame drawn() {
        return viewpoint ? game.drawFrom(viewpoint->first, viewpoint->second) : game.draw();
    }

    // Drawn from this eye towards this point rather than the boy's own view.
    std::optional<std::pair<engine::Vec3, engine::Vec3>> viewpoint;

    RenderedGame game;
    game::Enemy* mother = nullptr;
    engine::NavAgent* agent = nullptr;
    kit::PlayerController* boy = nullptr;
    Frame off;
    Frame on;
};

struct ArcCase {
    std::string name;
    game::MotherState state;
    // Where she stands from the boy's view, and the frame's edge her arc must lie on.
    float ahead, right;
    Region side, otherSide;
};

// Sets all three fields each time, so nothing is left over from an earlier state. Patrol is the
// case where both flags are false and the number is 0.
void setState(game::Enemy& mother, game::MotherState state) {
    describedField<bool>(mother, "searchPlayer") = state == game::MotherState::Search;
    describedField<bool>(mother, "chasePlayer") = state == game::MotherState::Chase;
    describedField<int>(mother, "catchPlayerState") = state == game::MotherState::Catch ? 2 : 0;
}

const Region kRightEdge{0.92f, 0.3f, 1.0f, 0.7f};
const Region kLeftEdge{0.0f, 0.3f, 0.08f, 0.7f};
const Region kBottomEdge{0.3f, 0.9f, 0.7f, 1.0f};
const Region kTopEdge{0.3f, 0.0f, 0.7f, 0.1f};

class CuesArc : public CuesView, public ::testing::WithParamInterface<ArcCase> {};

TEST_P(CuesArc, liesOnHerSideInTheColourOfHerState) {
    const ArcCase& c = GetParam();
    setState(*mother, c.state);
    // The place is worked out inside the change, from where the boy looks at that moment and not
    // before the first frame has run.
    drawOffThenOn([&] { put(around(c.ahead, c.right)); });
    const engine::Vec3 color = rgbOf(c.state);
    // The side regions hold about 29,600 pixels each, so 150 asks for a clear mark but not for a
    // filled strip. The opposite edge must gain none.
    EXPECT_GT(appeared(on, off, color, c.side).count, 150);
    EXPECT_EQ(appeared(on, off, color, c.otherSide).count, 0);
}

INSTANTIATE_TEST_SUITE_P(States, CuesArc,
                         ::testing::Values(ArcCase{"patrol to his right", game::MotherState::Patrol,
                                                   0.0f, 6.0f, kRightEdge, kLeftEdge},
                                           ArcCase{"search to his left", game::MotherState::Search,
                                                   0.0f, -6.0f, kLeftEdge, kRightEdge},
                                           ArcCase{"chase behind him", game::MotherState::Chase,
                                                   -6.0f, 0.0f, kBottomEdge, kTopEdge},
                                           ArcCase{"catch to his right", game::MotherState::Catch,
                                                   0.0f, 4.0f, kRightEdge, kLeftEdge}),
                         CaseName());

TEST_F(CuesView, anExclamationStandsInsideTheArcWhileSheSeesHim) {
    setState(*mother, game::MotherState::Chase);
    put(around(0.0f, 6.0f));
    drawOffThenOn();
    // Copied because the second drawOffThenOn overwrites both frames. The count below is likewise
    // taken while the first off frame is still there.
    const Frame unseen = on;
    const Region inside{0.85f, 0.4f, 0.95f, 0.6f};
    const int without = appeared(unseen, off, rgbOf(game::MotherState::Chase), inside).count;
    drawOffThenOn([&] { mother->seePlayer = true; });
    // The region overlaps the strip where the arc lies, so the arc's own pixels may be in both
    // counts. Only the gain of more than 40 is put down to the exclamation.
    EXPECT_GT(appeared(on, off, rgbOf(game::MotherState::Chase), inside).count, without + 40);
}

TEST_F(CuesView, nothingIsDrawnWithTheSwitchOff) {
    setState(*mother, game::MotherState::Chase);
    put(around(0.0f, 6.0f));
    drawOffThenOn();
    switchCues(false);
    game.playOn(1.0 / 60.0);
    const Frame offAgain = game.draw();
    // Shows that the arc was there to begin with. Without it, the zero below would also come from
    // a cue that never appeared.
    EXPECT_GT(appeared(on, off, rgbOf(game::MotherState::Chase), kRightEdge).count, 150);
    EXPECT_EQ(appeared(offAgain, off, rgbOf(game::MotherState::Chase), {0, 0, 1, 1}).count, 0);
}

struct RingCase {
    std::string name;
    float right;
    bool seesHim;
    // Where the new ring's pixels centre across the frame.
    float left, rightOf;
};

class CuesRing : public CuesView, public ::testing::WithParamInterface<RingCase> {};

TEST_P(CuesRing, isDrawnAroundTheLandingPointAndShowsWhetherItReachedHer) {
    const RingCase& c = GetParam();
    // She stands nine metres ahead and the knock lands three metres ahead, between the two of
    // them.
    put(around(9.0f, 0.0f));
    drawOffThenOn([&] {
        // Set before the call, so the knock finds her already seeing him.
        mother->seePlayer = c.seesHim;
        mother->CallEnemy(around(3.0f, c.right));
    });
    const Region below{0.0f, 0.5f, 1.0f, 1.0f};
    const Appeared taken = appeared(on, off, rgbOf(game::MotherState::Search), below);
    const Appeared unheard = appeared(on, off, engine::Vec3(0.7f), below, 12.0f);
    // A knock she hears is drawn in the search colour and one she does not in grey. The grey is
    // matched more tightly, within 12 instead of 30.
    const Appeared& ring = c.seesHim ? unheard : taken;
    EXPECT_GT(ring.count, 40);
    EXPECT_GT(ring.centre.x, c.left);
    EXPECT_LT(ring.centre.x, c.rightOf);
    if (c.seesHim) {
        EXPECT_EQ(taken.count, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Knocks, CuesRing,
                         ::testing::Values(RingCase{"ahead, heard", 0.0f, false, 0.45f, 0.55f},
                                           RingCase{"ahead left, heard", -1.5f, false, 0.1f, 0.45f},
                                           RingCase{"ahead, unheard while she sees him", 0.0f, true,
                                                    0.45f, 0.55f}),
                         CaseName());

TEST_F(CuesView, theMeterFillsToHerHearingRadiusForHimAsHeWalks) {
    // The bar under the crosshair: 120 reference pixels long, 26 below the middle.
    const Region bar{0.45f, 0.535f, 0.55f, 0.55f};
    const engine::Vec3 audible(1.0f, 0.25f, 0.15f);
    put(around(0.0f, 2.0f));
    drawOffThenOn();
    // He stands still here, so the meter must show nothing even with her two metres away.
    EXPECT_EQ(appeared(on, off, audible, bar).count, 0);
    // Walking into the wall ahead still counts as walking.
    game.world.engine().input().setMove({0.0f, 1.0f});
    // He may have moved during the frame before, so she is put two metres to his right again.
    drawOffThenOn([&] { put(around(0.0f, 2.0f)); });
    ASSERT_TRUE(boy->moving);
    const Appeared filled = appeared(on, off, audible, bar);
    // Her whole hearing radius of a walking boy out of the bar's reach beyond it.
    const float share = mother->closeDistance / (mother->closeDistance + 1.5f);
    EXPECT_GT(filled.count, 0);
    // The bar is 120 of 1280 pixels, so half of it is 0.0469 of the width and it starts at 0.4531.
    // A fill from the left has its centre at half its length: a share of two thirds gives 0.4531 +
    // 0.0313 = 0.4844.
    EXPECT_NEAR(filled.centre.x, 0.5f - 0.0469f + 0.0469f * share, 0.01f);
}

TEST_F(CuesView, theFathersGazeShowsOnTheFloorOnlyNearHisDoorway) {
    const engine::SceneObject* father = game.world.scene().find("House/Father");
    const engine::SceneObject* doorway = game.world.scene().find("House/MomZones/LivingRoomDoor");
    ASSERT_TRUE(father && doorway);
    // The collider's centre is an offset in the father's own axes, so it is turned by his rotation
    // before being added to his position.
    const engine::Vec3 zone =
        father->position() +
        father->rotation() * father->getComponent<engine::BoxCollider>()->center;
    const engine::Vec3 gazeBlue(0.45f, 0.7f, 1.0f);
    const auto gazeFrom = [&](engine::Vec3 stand) {
        boy->object().setPosition(stand);
        const engine::Vec3 eye = doorway->position() + engine::Vec3(0.0f, 1.5f, 0.0f);
        // The eye stays in the doorway for both stands, so the two counts differ by where the boy
        // is and not by the view.
        viewpoint = {eye, engine::Vec3(zone.x, 0.0f, zone.z)};
        // Put back on the same spot for the second picture, in case the frame between moved him.
        drawOffThenOn([&] { boy->object().setPosition(stand); });
        return appeared(on, off, gazeBlue, {0, 0, 1, 1}, 70.0f).count;
    };
    // Read before gazeFrom first moves him, so it is the place where the intro left him.
    const engine::Vec3 far = boy->object().position();
    EXPECT_GT(gazeFrom(doorway->position()), 200);
    EXPECT_EQ(gazeFrom(far), 0);
}

} // namespace
