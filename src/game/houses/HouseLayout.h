#pragma once

#include "game/houses/HouseGrid.h"
#include "game/houses/HouseRandom.h"

namespace game {

// A room's floor inside its walls and its door to the hall: the opening's
// cell in the hall's top wall for the rooms above it, in its bottom wall for
// those below.
struct Room {
    Area floor;
    Cell door;
};

// The shape of a house as the shipped one has it: three rooms above a hall
// four cells high and three below it, the front door in the hall's left wall.
// The scene file names doors by the order the drawing numbers them, row by
// row: Door1 joins the two upper rooms on the left, Door2 to Door4 lead from
// the upper rooms to the hall (Door4, the store room's, is the locked one),
// Door5 to Door7 from the lower rooms.
struct HouseLayout {
    int rows = 0;
    int columns = 0;
    Room tvRoom;
    Room keyRoom;
    Room storeRoom;
    Room bedroom;
    Room taskRoom;
    Room cabinetRoom;
    Area hall;
    // In the wall between the TV room and the key room.
    Cell betweenDoor;
    Cell frontDoor;
    // The television's left cell; the father sits two rows below its right one.
    int televisionColumn = 0;
};

// Sizes close to the shipped house's (25 columns, 19 rows), so the game
// keeps its pace.
HouseLayout drawLayout(HouseRandom& random);

// The cell just inside a room before its door to the hall.
Cell doorFront(const Room& room);
// The hall's cell before a room's door.
Cell hallFront(const Room& room);

} // namespace game
