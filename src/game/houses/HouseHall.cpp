#include "game/houses/HouseHall.h"

namespace game {

namespace {

// What the cutscenes and the targets take of the hall: the ending its first
// four columns, the intro a column left of the bedroom door to three right
// of it, the targets its last three columns, each all four rows.
struct Scenes {
    Area ending;
    Area intro;
    Area targets;

    bool take(Cell cell) const {
        return ending.contains(cell) || intro.contains(cell) || targets.contains(cell);
    }
};

// A thing that stands on the hall's floor somewhere `along` it, taking the
// cells from `left` columns left of its mark to the mark.
bool putsThing(Furnisher& furnisher, HouseGrid& grid, const Area& along, const Scenes& scenes,
               char mark, int left) {
    const auto fits = [&](Cell cell) {
        for (int column = cell.column - left; column <= cell.column; ++column)
            if (!along.contains({cell.row, column}) || scenes.take({cell.row, column}) ||
                !grid.allows({cell.row, column}, Keep::noFurniture))
                return false;
        return true;
    };
    const auto at = furnisher.mark(along, mark, fits);
    if (at) grid.keep(Area{at->row, at->column - left, 1, left + 1}, Keep::noMarks);
    return at.has_value();
}

Area rowOf(const Area& hall, int row) {
    return {hall.top + row, hall.left, 1, hall.width};
}

// The hall's way points spread from its left end to its right one.
bool spreadWayPoints(Furnisher& furnisher, const Area& hall, const Scenes& scenes) {
    const int third = hall.width / 3;
    const Area left{hall.top, hall.left, hall.height, third};
    const Area middle{hall.top, hall.left + third, hall.height, third};
    const Area right{hall.top, hall.left + 2 * third, hall.height,
                     scenes.targets.left - hall.left - 2 * third};
    return furnisher.wayPoint(left, '4') && furnisher.wayPoint(middle, '0') &&
           furnisher.wayPoint(right, '5');
}

} // namespace

bool furnishHall(Furnisher& furnisher, HouseGrid& grid, const HouseLayout& layout) {
    const Area& hall = layout.hall;
    const int middleRow = hall.top + 1;
    const int bedroomDoor = layout.bedroom.door.column;
    const Scenes scenes{{hall.top, hall.left, hall.height, 4},
                        {hall.top, bedroomDoor - 1, hall.height, 5},
                        {hall.top, hall.right() - 2, hall.height, 3}};
    // Her zones at the TV room's and the bedroom's doors.
    grid.put(hallFront(layout.tvRoom), 'L');
    grid.put(hallFront(layout.bedroom), 'R');
    for (const Room* room :
         {&layout.keyRoom, &layout.storeRoom, &layout.taskRoom, &layout.cabinetRoom})
        grid.keep(hallFront(*room), Keep::clear);
    grid.keep(Cell{layout.frontDoor.row, layout.frontDoor.column + 1}, Keep::clear);
    grid.put({middleRow, hall.left}, 'N');
    grid.put({middleRow, bedroomDoor}, 'I');
    grid.put({middleRow, hall.right()}, 'G');
    grid.keep(scenes.targets, Keep::noMarks);

    const Area bottom = rowOf(hall, 3);
    const auto free = [&](Cell cell) { return !scenes.take(cell); };
    return putsThing(furnisher, grid, bottom, scenes, 'W', 2) &&
           putsThing(furnisher, grid, bottom, scenes, 'U', 1) &&
           putsThing(furnisher, grid, bottom, scenes, 'w', 0) &&
           putsThing(furnisher, grid, hall, scenes, 'O', 0) &&
           furnisher.mark({middleRow, hall.left, 2, hall.width}, 'S', free) &&
           furnisher.mark(rowOf(hall, 1), 'Z') && furnisher.mark(hall, 'a') &&
           furnisher.mark(hall, 'b') && furnisher.mark(hall, 'c') &&
           spreadWayPoints(furnisher, hall, scenes);
}

} // namespace game
