/*
 * Walks one agent through a small house in a test world and measures where it ends up. Each test
 * calls start, which builds the floor, walls, mesh surface and agent, and then alternates orders
 * to the agent with frames of simulated time; a new destination is planned only when a frame runs.
 * The tests cover detours, stopping, unreachable goals, being moved or disabled, repeated orders,
 * first placement and warping.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using engine::NavAgent;
using engine::Scene;
using engine::SceneObject;
using engine::Vec3;

namespace {

// At the agent's 2 m/s, one frame is a step of 0.04 m, which the tolerances on stopping and
// remaining distance rest on.
constexpr float kFps = 50.0f;

float flatDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Vec3(a.x - b.x, 0.0f, a.z - b.z));
}

// A 10 m floor (top at y = 0) split by a wall along z = 0 that leaves a gap
// at x > 2, a closed 2 m box room at (-3, -3), and one agent.
class Agent : public ::testing::Test {
protected:
    void start(const Vec3& at) {
        world.start([&](Scene& s) {
            SceneObject& house = s.createObject("House");
            addBox(s, house, {0, -0.1f, 0}, {10, 0.2f, 10});
            // Centred at x = -1.5 and 7 m wide, this wall runs from -5 to 2 and leaves 2 to 5
            // open.
            addBox(s, house, {-1.5f, 1, 0}, {7, 2, 0.2f});
            // The room's walls are 2.2 m long on a 2 m square, so they overlap at the corners and
            // leave no slit.
            for (const Vec3& side : {Vec3(-4, 1, -3), Vec3(-2, 1, -3)})
                addBox(s, house, side, {0.2f, 2, 2.2f});
            for (const Vec3& side : {Vec3(-3, 1, -4), Vec3(-3, 1, -2)})
                addBox(s, house, side, {2.2f, 2, 0.2f});
            house.addComponent<engine::NavMeshSurface>();
            SceneObject& mother = s.createObject("Mother");
            mother.setPosition(at);
            agent = &mother.addComponent<NavAgent>();
            agent->speed = 2.0f;
        });
    }
    static void addBox(Scene& s, SceneObject& parent, const Vec3& centre, const Vec3& size) {
        SceneObject& box = s.createObject("Box", &parent);
        box.setPosition(centre);
        box.addComponent<engine::BoxCollider>().size = size;
    }
    Vec3 position() const { return agent->object().position(); }
    void walkFor(double seconds) { world.advance(seconds, kFps); }

    TestWorld world;
    NavAgent* agent = nullptr;
};

TEST_F(Agent, walksAroundTheWallToItsDestination) {
    start({-2, 0, 2});
    ASSERT_TRUE(agent->setDestination({-2, 0, -1}));
    bool crossedInTheGap = true;
    float travelled = 0.0f;
    Vec3 last = position();
    for (int frame = 0; frame < 10 * static_cast<int>(kFps); ++frame) {
        world.frames(1, kFps);
        // A change in the sign of z between two frames means the agent passed the wall's line,
        // which is allowed only where x is at least 2.
        if ((last.z > 0.0f) != (position().z > 0.0f) && position().x < 2.0f)
            crossedInTheGap = false;
        travelled += flatDistance(last, position());
        last = position();
    }
    EXPECT_TRUE(crossedInTheGap);
    EXPECT_LT(flatDistance(position(), {-2, 0, -1}), 0.01f);
    EXPECT_GT(travelled, 9.0f) << "the straight line is 3 m; around the wall is about 10";
    EXPECT_NEAR(position().y, 0.0f, 0.1f);
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0.0f);
}

TEST_F(Agent, stopsAtTheStoppingDistance) {
    start({3, 0, 3});
    agent->stoppingDistance = 1.5f;
    agent->setDestination({3, 0, -3});
    walkFor(5.0);
    const float left = flatDistance(position(), {3, 0, -3});
    EXPECT_LE(left, 1.5f);
    // The first step that brings it within 1.5 m must be its last, so with steps of 0.04 m it
    // rests between 1.46 and 1.5 m away.
    EXPECT_GT(left, 1.5f - agent->speed / kFps);
    EXPECT_LE(agent->remainingDistance(), 1.5f);
    EXPECT_EQ(agent->velocity(), Vec3(0.0f));
}

TEST_F(Agent, plansAtItsNextUpdateAndThenKnowsHowFarItIs) {
    start({3, 0, 3});
    world.frames(1, kFps);
    agent->setDestination({3, 0, -3});
    EXPECT_TRUE(agent->pathPending());
    EXPECT_FALSE(agent->hasPath());
    world.frames(1, kFps);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    // The frame that planned the path also walked its first step: 6 m less 0.04 m leaves 5.96 m.
    EXPECT_NEAR(agent->remainingDistance(), 6.0f - agent->speed / kFps, 0.05f);
}

TEST_F(Agent, facesTheWayItWalks) {
    start({3, 0, 3});
    agent->setDestination({-3, 0, 3});
    walkFor(1.0);
    EXPECT_NEAR(agent->object().forward().x, -1.0f, 0.01f);
}

TEST_F(Agent, goesAsCloseAsItCanToAnUnreachableDestination) {
    start({-3, 0, 1});
    agent->setDestination({-3, 0, -3}); // inside the closed room
    walkFor(10.0);
    // The nearest it can get is just outside a wall: 1 m to the wall's
    // middle, 0.1 m of wall and its 0.3 m radius.
    EXPECT_NEAR(flatDistance(position(), {-3, 0, -3}), 1.4f, 0.15f);
    // Once as near as it can get, it must rest exactly there, without creeping or jittering from
    // frame to frame.
    const Vec3 stoppedAt = position();
    walkFor(1.0);
    EXPECT_EQ(position(), stoppedAt);
}

TEST_F(Agent, stoppedOrDisabledItStaysWhereItIs) {
    start({3, 0, 3});
    agent->isStopped = true;
    agent->setDestination({3, 0, -3});
    walkFor(1.0);
    EXPECT_LT(flatDistance(position(), {3, 0, 3}), 1e-4f);
    agent->isStopped = false;
    agent->setEnabled(false);
    // A disabled agent refuses a destination, which is why it is given again after enabling.
    EXPECT_FALSE(agent->setDestination({3, 0, -3}));
    walkFor(1.0);
    EXPECT_LT(flatDistance(position(), {3, 0, 3}), 1e-4f);
    agent->setEnabled(true);
    agent->setDestination({3, 0, -3});
    walkFor(1.0);
    EXPECT_LT(position().z, 2.0f);
}

TEST_F(Agent, followsItsObjectWhenSomeoneElseMovesIt) {
    start({3, 0, 3});
    agent->setDestination({3, 0, -3});
    walkFor(0.5);
    agent->object().setPosition({-3, 0, 3});
    // Six seconds allow 12 m; the way from the new place is about 8.5 m in a straight line and
    // somewhat longer through the gap.
    walkFor(6.0);
    EXPECT_LT(flatDistance(position(), {3, 0, -3}), 0.01f);
}

// As the mother does: the destination given again every frame, now here,
// now there, while she waits and while she walks.
TEST_F(Agent, givenItsDestinationEveryFrameGoesWhereverItWasGivenLast) {
    start({3, 0, 3});
    // Repeats the order before each single frame, so an agent that only planned anew each time and
    // took no step would never arrive.
    const auto chase = [this](const Vec3& destination, double seconds) {
        for (int frame = 0; frame < seconds * kFps; ++frame) {
            agent->setDestination(destination);
            walkFor(1.0 / kFps);
        }
    };
    chase({-3, 0, 3}, 0.5);
    chase({3, 0, -3}, 8.0);
    EXPECT_LT(flatDistance(position(), {3, 0, -3}), 0.01f);
    agent->isStopped = true;
    chase({-3, 0, 3}, 1.0);
    EXPECT_LT(flatDistance(position(), {3, 0, -3}), 0.01f);
    agent->isStopped = false;
    chase({-3, 0, 3}, 8.0);
    EXPECT_LT(flatDistance(position(), {-3, 0, 3}), 0.01f);
}

struct PlacementCase {
    const char* name;
    Vec3 start;
    bool onMesh;
};

class AgentPlacement : public Agent, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(AgentPlacement, isPutOnANearbyMeshOrStaysPutWithOneWarning) {
    start(GetParam().start);
    walkFor(0.5);
    const std::string warning =
        "Mother: NavAgent is not on a navigation mesh and stays where it is";
    if (GetParam().onMesh) {
        EXPECT_NEAR(position().y, 0.0f, 0.1f);
        // The 0.6 m leaves room for againstTheWall, which starts on the wall's face and has to be
        // moved clear of it by the agent's radius.
        EXPECT_LT(flatDistance(position(), GetParam().start), 0.6f);
        EXPECT_EQ(world.log.count(warning), 0u);
    } else {
        EXPECT_EQ(position(), GetParam().start);
        // Half a second is 25 frames, and the warning may appear once in all of them, not once a
        // frame.
        EXPECT_EQ(world.log.count(warning), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, AgentPlacement,
                         ::testing::Values(PlacementCase{"onTheFloor", {3, 0, 3}, true},
                                           PlacementCase{"pivotAtTheHip", {3, 0.9f, 3}, true},
                                           PlacementCase{"againstTheWall", {-2, 0, 0.1f}, true},
                                           PlacementCase{"upInTheAir", {3, 5, 3}, false},
                                           PlacementCase{"outsideTheHouse", {20, 0, 0}, false}),
                         CaseName());

TEST_F(Agent, warpJumpsToTheMeshAndDropsThePath) {
    start({3, 0, 3});
    agent->setDestination({3, 0, -3});
    walkFor(0.5);
    EXPECT_TRUE(agent->warp({-3, 0.5f, 3}));
    EXPECT_FALSE(agent->hasPath());
    // No frame has run since the warp, so the move is immediate. The same check a second later
    // shows that the old destination no longer draws the agent away.
    EXPECT_LT(flatDistance(position(), {-3, 0, 3}), 1e-3f);
    walkFor(1.0);
    EXPECT_LT(flatDistance(position(), {-3, 0, 3}), 1e-3f);
    EXPECT_FALSE(agent->warp({30, 0, 0}));
}

} // namespace
