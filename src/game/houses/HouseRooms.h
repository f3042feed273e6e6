#pragma once

#include "game/houses/Furnisher.h"
#include "game/houses/HouseLayout.h"

namespace game {

// Each furnishes its room of the grid by the rules its objects need (the
// scene file sets them at a mark's place, or beside their furniture): false
// when the room leaves no place for one of them. The door fronts are kept
// clear before.
bool furnishTvRoom(Furnisher& furnisher, HouseGrid& grid, const HouseLayout& layout);
bool furnishKeyRoom(Furnisher& furnisher, const Room& room);
bool furnishStoreRoom(Furnisher& furnisher, const Room& room);
bool furnishBedroom(Furnisher& furnisher, HouseGrid& grid, const Room& room);
bool furnishTaskRoom(Furnisher& furnisher, HouseGrid& grid, const Room& room);
bool furnishCabinetRoom(Furnisher& furnisher, HouseGrid& grid, const Room& room);

} // namespace game
