/*
 * Holds the storage for the one shared side task slot.
 */
#include "game/level/SideTaskSteps.h"

namespace game {

engine::Ref<SideTaskSteps> SideTaskSteps::current;

} // namespace game
