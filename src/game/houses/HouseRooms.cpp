#include "game/houses/HouseRooms.h"

namespace game {

namespace {

constexpr Piece kCupboard{'H', 1, 2, 0};
constexpr Piece kWideCupboard{'H', 2, 2, 0};
constexpr Piece kTable{'=', 2, 4, 1};
constexpr Piece kSideTable{'=', 1, 2, 0};

// The father's chair faces the television from two rows below it. His sight
// is a box from one to four columns right of his chair on the room's fifth
// and sixth rows (the room's door is under it), and the TV's zone spans the
// five rows from the top, a column left of him to five right.
Area sightOf(Cell father) {
    return {father.row + 2, father.column + 1, 2, 4};
}
Area tvZoneOf(Cell father) {
    return {father.row - 2, father.column - 1, 5, 7};
}

// All cells of a piece of `width` by `height` with its top left at `at`.
std::vector<Cell> block(Cell at, int width, int height) {
    std::vector<Cell> cells;
    for (int row = at.row; row < at.row + height; ++row)
        for (int column = at.column; column < at.column + width; ++column)
            cells.push_back({row, column});
    return cells;
}

// Puts a piece at one of the places `places` lists (its top left cells),
// tried in random order; false if none takes it.
bool placeOneOf(Furnisher& furnisher, const Area& room, std::vector<Cell> places, int width,
                int height, char cell, const std::function<void(Cell)>& placed) {
    furnisher.random().shuffle(places);
    for (const Cell at : places)
        if (furnisher.furniture(room, block(at, width, height), cell)) {
            placed(at);
            return true;
        }
    return false;
}

} // namespace

bool furnishTvRoom(Furnisher& furnisher, HouseGrid& grid, const HouseLayout& layout) {
    const Area& room = layout.tvRoom.floor;
    const Cell television{room.top, layout.televisionColumn};
    if (!furnisher.furniture(room, block(television, 2, 1), 'V')) return false;
    const Cell father{room.top + 2, television.column + 1};
    grid.put(father, 'T');
    // Nothing stands between him and the picture, nor in his sight.
    grid.keep(Area{room.top + 1, father.column - 1, 3, 3}.within(room), Keep::noFurniture);
    grid.keep(sightOf(father).within(room), Keep::noFurniture);
    // The exercise is done out of the TV's zone and his sight.
    const auto exercise = furnisher.mark(room, 'e', [&](Cell cell) {
        return !tvZoneOf(father).contains(cell) && !sightOf(father).contains(cell);
    });
    if (!exercise || !furnisher.wayPoint(room, '1') || !furnisher.wayPoint(room, '9')) return false;
    furnisher.pieces(room, kTable, 1);
    furnisher.pieces(room, kCupboard, furnisher.random().between(0, 2));
    return true;
}

bool furnishKeyRoom(Furnisher& furnisher, const Room& room) {
    if (!furnisher.mark(room.floor, 'K') || !furnisher.wayPoint(room.floor, '2')) return false;
    furnisher.pieces(room.floor, kCupboard, furnisher.random().between(1, 3));
    furnisher.pieces(room.floor, kTable, 1);
    return true;
}

bool furnishStoreRoom(Furnisher& furnisher, const Room& room) {
    if (!furnisher.mark(room.floor, 'k') || !furnisher.wayPoint(room.floor, '3')) return false;
    furnisher.pieces(room.floor, kWideCupboard, furnisher.random().between(2, 4));
    return true;
}

bool furnishBedroom(Furnisher& furnisher, HouseGrid& grid, const Room& room) {
    const Area& floor = room.floor;
    // The bed is three cells by two; she stands 2.1 m to its right to look under it.
    const auto places =
        grid.cellsOf({floor.top, floor.left, floor.height - 1, floor.width - 3}, [&](Cell at) {
            return grid.allows({at.row, at.column + 3}, Keep::noFurniture) &&
                   grid.allows({at.row + 1, at.column + 3}, Keep::noFurniture);
        });
    const bool bed = placeOneOf(furnisher, floor, places, 3, 2, 'B', [&](Cell at) {
        grid.keep(Area{at.row, at.column + 3, 2, 1}, Keep::clear);
    });
    if (!bed || !furnisher.mark(floor, 'M') || !furnisher.wayPoint(floor, '6')) return false;
    furnisher.pieces(floor, kCupboard, furnisher.random().between(1, 2));
    return true;
}

bool furnishTaskRoom(Furnisher& furnisher, HouseGrid& grid, const Room& room) {
    const Area& floor = room.floor;
    // The planter by the left wall a row below the top one, its table the
    // three cells right of it, the packing stand after the table and the
    // seller three rows below the stand: five columns by four rows.
    const Cell planter{floor.top + 1, floor.left};
    const Area task{planter.row, planter.column, 4, 5};
    if (!furnisher.furniture(floor, block({planter.row, planter.column + 1}, 3, 1), '='))
        return false;
    grid.put(planter, 'P');
    grid.keep(task, Keep::noMarks);
    grid.keep(Cell{planter.row, planter.column + 4}, Keep::clear);
    grid.keep(Cell{planter.row + 3, planter.column + 4}, Keep::clear);
    if (!furnisher.wayPoint(floor, '7')) return false;
    furnisher.pieces(floor, kCupboard, furnisher.random().between(1, 2));
    return true;
}

bool furnishCabinetRoom(Furnisher& furnisher, HouseGrid& grid, const Room& room) {
    const Area& floor = room.floor;
    // The cabinet stands in the top right corner and opens downwards.
    const Cell cabinet{floor.top, floor.right()};
    grid.put(cabinet, 'Q');
    grid.keep(Area{cabinet.row, cabinet.column - 1, 2, 2}, Keep::clear);
    grid.keep(Area{cabinet.row, cabinet.column - 2, 3, 3}.within(floor), Keep::noFurniture);
    // The chest is two cells wide; she stands 1.6 m to its left to open it.
    const auto places = grid.cellsOf(
        {floor.top + 1, floor.left + 1, floor.height - 1, floor.width - 2}, [&](Cell at) {
            return grid.allows({at.row, at.column - 1}, Keep::noFurniture);
        });
    const bool chest = placeOneOf(furnisher, floor, places, 2, 1, 'X', [&](Cell at) {
        grid.keep(Cell{at.row, at.column - 1}, Keep::clear);
    });
    if (!chest || !furnisher.mark(floor, 'E') || !furnisher.wayPoint(floor, '8')) return false;
    furnisher.pieces(floor, kWideCupboard, furnisher.random().between(0, 1));
    furnisher.pieces(floor, kSideTable, furnisher.random().between(0, 2));
    return true;
}

} // namespace game
