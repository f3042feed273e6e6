#pragma once

#include "engine/math/Math.h"

namespace game {

class Enemy;

// What the mother is doing, as the debug view and the HUD colour it.
enum class MotherState { Patrol = 0, Search = 1, Chase = 2, Catch = 3 };

MotherState stateOf(const Enemy& enemy);
engine::Color colorOf(MotherState state);

} // namespace game
