#pragma once

#include <functional>

namespace kit {

// Who must hear of the player going into hiding in plain view. The kit knows
// no mother, so the house's mother installs herself on the player at her
// awake, reading her own slot at call time so that a witness left from an
// earlier scene reads as blind:
//
//   player->witness = {
//       [] { return Enemy::Instance && Enemy::Instance->seePlayer; },
//       [] { Enemy::Instance->SendHidePlace(); }};
struct HideWitness {
    // Whether the witness has the player in sight right now.
    std::function<bool()> sees;
    // Called once the player is inside, his hiding place already set.
    std::function<void()> sawHiding;

    void playerHid() const {
        if (sees && sawHiding && sees()) sawHiding();
    }
};

} // namespace kit
