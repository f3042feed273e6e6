#pragma once

#include "engine/memory/Ref.h"
#include "kit/NoiseListener.h"

namespace game {

class Enemy;

// Sends the mother to where its object made a noise: the collision sound on
// the same object calls it after every hard hit.
class EnemyCall : public kit::NoiseListener {
public:
    void describe(engine::Describer& d) override;

    void CallEnemy();

    void noiseMade() override { CallEnemy(); }

protected:
    void start() override;

private:
    void findMother();

    engine::Ref<Enemy> enemy;
};

} // namespace game
