#include "engine/content/ObjectCopy.h"
#include "engine/math/Euler.h"
#include "game/hand/ItemPick.h"
#include "game/hand/ObjectPooler.h"
#include "game/hand/ShootWithPooling.h"
#include "game/level/GameControll.h"
#include "support/RatioReporter.h"
#include "support/ShippedHouse.h"

#include <vector>

namespace {

constexpr int kItems = 100;
constexpr int kBalls = 50;
// A busy house may cost at most this many plain house frames.
constexpr double kGoal = 2.0;

// The house with a hundred cups in the air, thrown up from all over the
// hall and thrown again as each comes down, and fifty balls of the gun out
// at once, each fired again once it is back in the pool.
class BusyHouse {
public:
    BusyHouse(int items, int balls) : balls_(balls) {
        // Looking straight up, every throw goes up and comes down where it started.
        house_.find("Player/Camera")
            .setLocalRotation(engine::fromEulerDegrees({-90.0f, 0.0f, 0.0f}));
        const engine::SceneObject& cup = house_.find("House/Throwables/Cup");
        for (int i = 0; i < items; ++i) {
            const engine::Vec3 at{2.0f + 0.2f * static_cast<float>(i), 1.0f,
                                  7.5f + 0.03f * static_cast<float>(i % 100)};
            engine::SceneObject& copy = engine::ObjectCopy::make(cup, at, engine::kIdentity);
            copy.setActive(true);
            items_.push_back(&copy);
        }
        house_.frame();
        for (engine::SceneObject* item : items_)
            item->getComponent<game::ItemPick>()->ThrowBox();
        // The gun fires level along the hall, a ball a frame.
        game::GameControll::instance->Pick_Gun();
        house_.find("Player/Camera/Gun/Muzzle")
            .setRotation(engine::fromEulerDegrees({0.0f, 90.0f, 0.0f}));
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
        for (engine::SceneObject* item : items_)
            if (auto* pick = item->getComponent<game::ItemPick>(); pick->hasLanded)
                pick->ThrowBox();
        if (made_ - pool_->objectPool.size() < static_cast<std::size_t>(balls_)) gun_->Shoot();
    }

private:
    ShippedHouse house_;
    std::vector<engine::SceneObject*> items_;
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

} // namespace

BENCHMARK(houseFrame);
// Items and balls together, and each on its own to see what each costs.
BENCHMARK(busyHouseFrame)->Args({kItems, kBalls})->Args({kItems, 0})->Args({0, kBalls});

int main(int argc, char** argv) {
    return runWithRatios(argc, argv, {{"busyHouseFrame/100/50", "houseFrame", kGoal}});
}
