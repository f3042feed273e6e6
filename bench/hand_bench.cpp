#include "engine/content/ObjectCopy.h"
#include "engine/math/Euler.h"
#include "game/hand/ItemPick.h"
#include "game/hand/ObjectPooler.h"
#include "game/hand/ShootWithPooling.h"
#include "game/level/GameControll.h"
#include "support/BareHouse.h"
#include "support/RatioReporter.h"
#include "support/ShippedHouse.h"

#include <vector>

namespace {

constexpr int kItems = 100;
constexpr int kBalls = 50;
// A busy house may cost at most this many plain house frames with Bullet's
// own steps for its moving bodies on top.
constexpr double kGoal = 2.0;
// The tumble an item's throw gives, and how long a ball flies before it is
// back in the pool.
constexpr float kTumble = 5.0f;
constexpr float kFlightTime = 5.0f;

// Looking straight up, every throw goes up and comes down where it started;
// the gun, in hand, fires level along the hall.
void aim(ShippedHouse& house) {
    house.find("Player/Camera").setLocalRotation(engine::fromEulerDegrees({-90.0f, 0.0f, 0.0f}));
    game::GameControll::instance->Pick_Gun();
    house.find("Player/Camera/Gun/Muzzle")
        .setRotation(engine::fromEulerDegrees({0.0f, 90.0f, 0.0f}));
}

// Where the `i`th item starts, spread over the hall.
engine::Vec3 itemPlace(int i) {
    return {2.0f + 0.2f * static_cast<float>(i), 1.0f, 7.5f + 0.03f * static_cast<float>(i % 100)};
}

// The house with a hundred cups in the air, thrown up from all over the
// hall and thrown again as each comes down, and fifty balls of the gun out
// at once, each fired again once it is back in the pool.
class BusyHouse {
public:
    BusyHouse(int items, int balls) : balls_(balls) {
        aim(house_);
        const engine::SceneObject& cup = house_.find("House/Throwables/Cup");
        for (int i = 0; i < items; ++i) {
            engine::SceneObject& copy =
                engine::ObjectCopy::make(cup, itemPlace(i), engine::kIdentity);
            copy.setActive(true);
            items_.emplace_back(copy.getComponent<game::ItemPick>());
        }
        house_.frame();
        for (const auto& item : items_)
            item->ThrowBox();
        // A ball a frame.
        gun_ = game::ShootWithPooling::shooting.get();
        pool_ = gun_->pooler.get();
        for (int i = 0; i < balls_; ++i) {
            gun_->Shoot();
            house_.frame();
        }
        made_ = pool_->objectPool.size() + static_cast<std::size_t>(balls_);
    }
    void frame() {
        house_.frame();
        // Held once, so that the bench times the house and not its own look-ups.
        for (const auto& item : items_)
            if (item && item->hasLanded) item->ThrowBox();
        if (made_ - pool_->objectPool.size() < static_cast<std::size_t>(balls_)) gun_->Shoot();
    }

private:
    ShippedHouse house_;
    std::vector<engine::Ref<game::ItemPick>> items_;
    game::ShootWithPooling* gun_ = nullptr;
    game::ObjectPooler* pool_ = nullptr;
    // The balls kept out of the pool, and every ball there is, in it or out.
    int balls_ = 0;
    std::size_t made_ = 0;
};

void houseFrame(benchmark::State& state) {
    ShippedHouse house;
    for (auto _ : state)
        house.frame();
}

void busyHouseFrame(benchmark::State& state) {
    BusyHouse house(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        house.frame();
}

BareHouse::Body bodyOf(const engine::SceneObject& object) {
    const auto* rigidbody = object.getComponent<engine::Rigidbody>();
    return {object.getComponent<engine::Collider>(), rigidbody->mass, rigidbody->angularDrag};
}

// The busy house's cups and balls, thrown and shot alike, in Bullet's own world.
void bareBulletFrame(benchmark::State& state) {
    ShippedHouse house;
    aim(house);
    BareHouse bare(house.scene());
    const engine::SceneObject& cup = house.find("House/Throwables/Cup");
    const engine::Vec3 throwUp =
        cup.getComponent<game::ItemPick>()->throwImpulse(engine::Vec3(0.0f, 1.0f, 0.0f));
    for (int i = 0; i < state.range(0); ++i)
        bare.throwCup(bodyOf(cup), itemPlace(i), throwUp, kTumble);
    const game::ShootWithPooling& gun = *game::ShootWithPooling::shooting;
    const engine::SceneObject& muzzle = *gun.spawnPoint;
    for (int i = 0; i < state.range(1); ++i) {
        bare.shootBall(bodyOf(*gun.pooler->objectToPool), muzzle.position(), muzzle.rotation(),
                       muzzle.forward() * gun.forceAmount, kFlightTime);
        bare.frame();
    }
    for (auto _ : state)
        bare.frame();
}

} // namespace

BENCHMARK(houseFrame);
// Items and balls together, and each on its own to see what each costs.
BENCHMARK(busyHouseFrame)->Args({kItems, kBalls})->Args({kItems, 0})->Args({0, kBalls});
BENCHMARK(bareBulletFrame)->Args({kItems, kBalls})->Args({kItems, 0})->Args({0, kBalls});

int main(int argc, char** argv) {
    return runWithRatios(argc, argv,
                         {{"busyHouseFrame/100/50", "houseFrame", kGoal, "bareBulletFrame/100/50"},
                          // Bullet alone steps 150 moving bodies in many plain house frames.
                          {"busyHouseFrame/100/50", "houseFrame", RatioReporter::kShown}});
}
