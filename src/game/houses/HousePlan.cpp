#include "game/houses/HousePlan.h"

#include "game/houses/HouseHall.h"
#include "game/houses/HouseRooms.h"

#include <optional>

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

// None when the seed's sizes leave no place for something.
std::optional<std::string> draw(HouseRandom& random) {
    const HouseLayout layout = drawLayout(random);
    HouseGrid grid = carve(layout);
    Furnisher furnisher(grid, random);
    const bool furnished = furnishTvRoom(furnisher, grid, layout) &&
                           furnishKeyRoom(furnisher, layout.keyRoom) &&
                           furnishStoreRoom(furnisher, layout.storeRoom) &&
                           furnishBedroom(furnisher, grid, layout.bedroom) &&
                           furnishTaskRoom(furnisher, grid, layout.taskRoom) &&
                           furnishCabinetRoom(furnisher, grid, layout.cabinetRoom) &&
                           furnishHall(furnisher, grid, layout);
    if (!furnished) return std::nullopt;
    return grid.text();
}

} // namespace

std::string HousePlan::generate(std::uint32_t seed) {
    // A draw that finds no place for something is drawn again with the next
    // numbers of the same seed.
    for (std::uint64_t attempt = 0;; ++attempt) {
        HouseRandom random(static_cast<std::uint64_t>(seed) << 32 | attempt);
        if (auto text = draw(random)) return *text;
    }
}

} // namespace game
