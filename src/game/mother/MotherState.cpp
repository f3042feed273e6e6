/*
 * Reduces her separate flags to one state and gives each state its display colour.
 */
#include "game/mother/MotherState.h"

#include "game/mother/Enemy.h"

namespace game {

MotherState stateOf(const Enemy& enemy) {
    // The order is the priority: a catch hides a chase still flagged, and a chase hides a search.
    if (enemy.catchProgress() != 0) return MotherState::Catch;
    if (enemy.chasing()) return MotherState::Chase;
    if (enemy.searching()) return MotherState::Search;
    return MotherState::Patrol;
}

engine::Color colorOf(MotherState state) {
    switch (state) {
    case MotherState::Search:
        return {1.0f, 0.6f, 0.1f, 1.0f};
    case MotherState::Chase:
        return {1.0f, 0.15f, 0.1f, 1.0f};
    case MotherState::Catch:
        return {1.0f, 0.2f, 0.9f, 1.0f};
    case MotherState::Patrol:
        break;
    }
    // Green also serves any number cast to MotherState that matches no case.
    return {0.2f, 0.9f, 0.3f, 1.0f};
}

} // namespace game
