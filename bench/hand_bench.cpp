#include "engine/content/ObjectCopy.h"
#include "engine/math/Euler.h"
#include "game/hand/ItemPick.h"
#include "game/hand/ObjectPooler.h"
#include "game/hand/ShootWithPooling.h"
#include "game/level/GameControll.h"
#include "support/BareHouse.h"
#include "support/RatioReporter.h"
#include "support/ShippedHouse.h"

#include <string>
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
// Thrown and shot bodies are chaotic, and a frame's cost swings with where
// they happen to be: every run times the same twenty seconds of play.
constexpr int kFrames = 1200;

// Looking straight up, every throw goes up and comes down where it started;
// the gun, in hand, fires level along the hall.
void aim(ShippedHouse& house) {
    house.find("Player/Camera").setLocalRotation(engine::fromEulerDegrees({-90.0f, 0.0f, 0.0f}));
    game::GameControll::instance->Pick_Gun();
    house.find("Player/Camera/Gun/Muzzle")
        .setRotation(engine::fromEulerDegrees({0.0f, 90.0f, 0.0f}));
}

// The house has no roof to stop a throw: a cup that flew out over the walls
// is this far under the floor before it is put back where it started.
constexpr float kLost = -1.0f;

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
        for (std::size_t i = 0; i < items_.size(); ++i) {
            game::ItemPick* item = items_[i].get();
            if (!item) continue;
            if (item->rb && item->object().position().y < kLost)
                putBack(*item, static_cast<int>(i));
            if (item->hasLanded) item->ThrowBox();
        }
        if (made_ - pool_->objectPool.size() < static_cast<std::size_t>(balls_)) gun_->Shoot();
    }

private:
    static void putBack(game::ItemPick& item, int index) {
        item.object().setPosition(itemPlace(index));
        item.rb->setVelocity(engine::Vec3(0.0f));
        item.rb->setAngularVelocity(engine::Vec3(0.0f));
        item.hasLanded = true;
    }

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
    return {object.getComponent<engine::Collider>(), rigidbody->mass, rigidbody->drag,
            rigidbody->angularDrag};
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
        bare.throwCup(bodyOf(cup), itemPlace(i), throwUp, kTumble, kLost);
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
BENCHMARK(busyHouseFrame)
    ->Args({kItems, kBalls})
    ->Args({kItems, 0})
    ->Args({0, kBalls})
    ->Iterations(kFrames);
BENCHMARK(bareBulletFrame)
    ->Args({kItems, kBalls})
    ->Args({kItems, 0})
    ->Args({0, kBalls})
    ->Iterations(kFrames);

int main(int argc, char** argv) {
    const std::string run = "/" + std::to_string(kItems) + "/" + std::to_string(kBalls) +
                            "/iterations:" + std::to_string(kFrames);
    const std::string busy = "busyHouseFrame" + run;
    return runWithRatios(argc, argv,
                         {{busy, "houseFrame", kGoal, "bareBulletFrame" + run},
                          // Bullet alone steps 150 moving bodies in many plain house frames.
                          {busy, "houseFrame", RatioReporter::kShown}});
}
