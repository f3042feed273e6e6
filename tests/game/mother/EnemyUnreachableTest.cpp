#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/mother/MotherTest.h"
#include "game/mother/ZeroPosition.h"

#include <cmath>

using engine::Vec3;

namespace {

// A shut room to her right, its floor on the mesh but no way in: a point
// inside leads her only as near as the wall, farther than any arrival.
// The player stands far out of her sight.
class MotherShutOut : public MotherTest {
protected:
    static constexpr Vec3 kInsideRoom{8.0f, 0.0f, 0.0f};
    static constexpr Vec3 kOpenFloor{-6.0f, 0.0f, -6.0f};

    void SetUp() override {
        startWith([](MotherScene& m) {
            constexpr float kHalf = 2.5f;
            const Vec3 c = kInsideRoom;
            m.walls = {{{c.x, 1.0f, c.z - kHalf}, {2.0f * kHalf, 2.0f, 0.2f}},
                       {{c.x, 1.0f, c.z + kHalf}, {2.0f * kHalf, 2.0f, 0.2f}},
                       {{c.x - kHalf, 1.0f, c.z}, {0.2f, 2.0f, 2.0f * kHalf}},
                       {{c.x + kHalf, 1.0f, c.z}, {0.2f, 2.0f, 2.0f * kHalf}}};
            m.playerStart = {0.0f, 0.0f, 14.0f};
            m.wayPoints = {kInsideRoom, kOpenFloor};
        });
        enemy().seeDistance = 5.0f;
    }
    // Frames until `done` holds, at most `seconds` of them; whether it came.
    bool within(double seconds, const std::function<bool()>& done) {
        for (int frame = 0; frame < std::lround(seconds * 60.0); ++frame) {
            if (done()) return true;
            world.frames(1);
        }
        return done();
    }
    float distanceFrom(Vec3 point) const { return glm::distance(motherPosition(), point); }
};

TEST_F(MotherShutOut, aWayPointSheCannotReachIsGivenUpAtTheEndOfHerWalkAndSheMovesOn) {
    enemy().firstWayPoints = {enemy().wayPoints[0], enemy().wayPoints[1]};
    ASSERT_TRUE(within(10.0, [&] { return distanceFrom(kInsideRoom) < 4.0f; }));
    EXPECT_TRUE(
        within(enemy().patrolTime + 15.0,
               [&] { return distanceFrom(kOpenFloor) <= mother.agent->stoppingDistance + 0.1f; }))
        << "she stands at " << motherPosition().x << ", " << motherPosition().z;
}

// Her agent halts on the open floor with path still ahead, as it can on a
// corner of the house's mesh; she gives the point up a second later.
TEST_F(MotherShutOut, aWalkThatStallsShortOfTheWayPointIsGivenUp) {
    enemy().firstWayPoints = {enemy().wayPoints[1], enemy().wayPoints[0]};
    world.advance(1.0);
    mother.agent->isStopped = true;
    const bool walking = mother.model->getBool("iswalking");
    world.advance(0.9);
    EXPECT_EQ(mother.model->getBool("iswalking"), walking);
    world.advance(0.3);
    EXPECT_FALSE(mother.model->getBool("iswalking"));
    world.advance(enemy().patrolTime + 0.2);
    EXPECT_EQ(state<int>("wpID"), 0) << "her next way point";
}

TEST_F(MotherShutOut, aSearchForAPointSheCannotReachEndsAtTheEndOfHerWalk) {
    enemy().CallEnemy(kInsideRoom);
    ASSERT_TRUE(within(10.0, [&] { return state<int>("searchState") == 1; }))
        << "she stands at " << motherPosition().x << ", " << motherPosition().z;
    EXPECT_GT(distanceFrom(kInsideRoom), 2.0f);
    EXPECT_TRUE(game::isZeroPosition(lastSawPoint()));
    world.advance(enemy().patrolTime + 0.1);
    EXPECT_EQ(state<int>("searchState"), 0);
}

} // namespace
