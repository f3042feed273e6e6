#pragma once

#include "engine/object/Component.h"

namespace game {

// Whoever hunts the player in a level, as the level's controller knows her: it
// hides her object when the level ends or a punishment starts. Her own floor
// says who she is, so the controller names no type above its own.
class LevelEnemy : public engine::Component {};

} // namespace game
