#pragma once

#include "game/houses/Furnisher.h"
#include "game/houses/HouseLayout.h"

namespace game {

// The hall's marks: the spawn, the chore spots, her zones, the throwables,
// the targets, the intro's and the ending's places, and three way points.
// False when the hall leaves no place for one of them.
bool furnishHall(Furnisher& furnisher, HouseGrid& grid, const HouseLayout& layout);

} // namespace game
