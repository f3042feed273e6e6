#include "game/houses/HousePlan.h"

#include "game/houses/HouseHall.h"
#include "game/houses/HouseRooms.h"

namespace game {

namespace {

HouseGrid carve(const HouseLayout& layout) {
    HouseGrid grid(layout.rows, layout.columns);
    grid.fill(layout.hall, '.');
    for (const Room* room : {&layout.tvRoom, &layout.keyRoom, &layout.storeRoom, &layout.bedroom,
                             &layout.taskRoom, &layout.cabinetRoom}) {
        grid.fill(room->floor, '.');
        grid.put(room->door, 'D');
        grid.keep(doorFront(*room), Keep::clear);
    }
    const Cell between = layout.betweenDoor;
    grid.put(between, 'D');
    grid.keep(Cell{between.row, between.column - 1}, Keep::clear);
    grid.keep(Cell{between.row, between.column + 1}, Keep::clear);
    grid.put(layout.frontDoor, 'F');
    return grid;
}

// A drawing, and whether the seed's sizes left a place for everything.
struct Draw {
    std::string text;
    bool complete = false;
};

// One draw in a thousand or so finds no place for something and is drawn
// again; a seed whose draws all fail gives its last, which the floor plan then
// refuses by the mark it lacks, rather than a generator that never returns.
constexpr std::uint64_t kMostDraws = 64;

Draw draw(HouseRandom& random) {
    const HouseLayout layout = drawLayout(random);
    HouseGrid grid = carve(layout);
    Furnisher furnisher(grid, random);
    const bool complete = furnishTvRoom(furnisher, grid, layout) &&
                          furnishKeyRoom(furnisher, layout.keyRoom) &&
                          furnishStoreRoom(furnisher, layout.storeRoom) &&
                          furnishBedroom(furnisher, grid, layout.bedroom) &&
                          furnishTaskRoom(furnisher, grid, layout.taskRoom) &&
                          furnishCabinetRoom(furnisher, grid, layout.cabinetRoom) &&
                          furnishHall(furnisher, grid, layout);
    return {grid.text(), complete};
}

} // namespace

std::string HousePlan::generate(std::uint32_t seed) {
    Draw last;
    for (std::uint64_t attempt = 0; attempt < kMostDraws; ++attempt) {
        HouseRandom random(static_cast<std::uint64_t>(seed) << 32 | attempt);
        last = draw(random);
        if (last.complete) break;
    }
    return last.text;
}

} // namespace game
