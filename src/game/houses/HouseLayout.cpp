#include "game/houses/HouseLayout.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace game {

namespace {

// The hall is four cells high, as in the shipped house: the front door opens
// on its third row, the cutscenes play across all four.
constexpr int kHallHeight = 4;

// How wide a room may be, inside its walls.
struct WidthRange {
    int least;
    int most;
};

// The TV room holds the television, the father's chair, his sight and the
// TV's zone side by side; the store room a key and its cupboards.
constexpr WidthRange kTvRoom{8, 11};
constexpr WidthRange kKeyRoom{5, 7};
constexpr WidthRange kStoreRoom{4, 6};
// The bedroom's door leaves the intro's four columns of hall clear of the
// targets' three at the hall's far end, so on the right it is wider.
constexpr WidthRange kBedroom{6, 9};
constexpr WidthRange kRightBedroom{8, 9};
// The plant task takes five columns from its left wall.
constexpr WidthRange kTaskRoom{5, 7};
constexpr WidthRange kCabinetRoom{6, 9};

enum class Lower { bedroom, taskRoom, cabinetRoom };

int sumOf(const std::array<WidthRange, 3>& ranges, int WidthRange::*end) {
    return std::accumulate(ranges.begin(), ranges.end(), 0,
                           [end](int sum, const WidthRange& r) { return sum + r.*end; });
}

// Widths within their ranges that add up to `total`, the spare columns dealt
// one at a time to rooms that can take them.
std::array<int, 3> splitWidths(int total, const std::array<WidthRange, 3>& ranges,
                               HouseRandom& random) {
    std::array<int, 3> widths{ranges[0].least, ranges[1].least, ranges[2].least};
    for (int spare = total - sumOf(ranges, &WidthRange::least); spare > 0; --spare) {
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < widths.size(); ++i)
            if (widths[i] < ranges[i].most) open.push_back(i);
        ++widths[random.pick(open)];
    }
    return widths;
}

// Rooms side by side from column 1, one wall column between them.
std::array<Area, 3> roomsInARow(int top, int height, const std::array<int, 3>& widths) {
    std::array<Area, 3> rooms;
    int left = 1;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        rooms[i] = {top, left, height, widths[i]};
        left += widths[i] + 1;
    }
    return rooms;
}

// A door away from the room's corners, in the hall wall above or below it.
Room withDoor(const Area& floor, int wallRow, int least, int most, HouseRandom& random) {
    const int from = std::max(least, floor.left + 1);
    const int to = std::min(most, floor.right() - 1);
    return {floor, {wallRow, random.between(from, to)}};
}

WidthRange rangeOf(Lower room, bool onTheRight) {
    switch (room) {
    case Lower::bedroom:
        return onTheRight ? kRightBedroom : kBedroom;
    case Lower::taskRoom:
        return kTaskRoom;
    case Lower::cabinetRoom:
        return kCabinetRoom;
    }
    return kBedroom;
}

} // namespace

Cell doorFront(const Room& room) {
    const int inward = room.door.row < room.floor.top ? 1 : -1;
    return {room.door.row + inward, room.door.column};
}

Cell hallFront(const Room& room) {
    const int outward = room.door.row < room.floor.top ? -1 : 1;
    return {room.door.row + outward, room.door.column};
}

HouseLayout drawLayout(HouseRandom& random) {
    const bool tvRoomFirst = random.coin();
    std::vector<Lower> lowerOrder{Lower::bedroom, Lower::taskRoom, Lower::cabinetRoom};
    random.shuffle(lowerOrder);

    const std::array<WidthRange, 3> upperRanges{tvRoomFirst ? kTvRoom : kKeyRoom,
                                                tvRoomFirst ? kKeyRoom : kTvRoom, kStoreRoom};
    std::array<WidthRange, 3> lowerRanges{};
    for (std::size_t i = 0; i < lowerRanges.size(); ++i)
        lowerRanges[i] = rangeOf(lowerOrder[i], i + 1 == lowerRanges.size());
    const int inside = random.between(
        std::max(sumOf(upperRanges, &WidthRange::least), sumOf(lowerRanges, &WidthRange::least)),
        std::min(sumOf(upperRanges, &WidthRange::most), sumOf(lowerRanges, &WidthRange::most)));

    // The father's sight reaches four rows below his chair, so the TV room
    // is six rows deep at least; the plant task takes four rows and one above.
    const int upperDepth = random.between(6, 7);
    const int lowerDepth = random.between(5, 13 - upperDepth);

    HouseLayout layout;
    layout.columns = inside + 4;
    layout.rows = upperDepth + lowerDepth + kHallHeight + 4;
    const int hallTop = upperDepth + 2;
    layout.hall = {hallTop, 1, kHallHeight, layout.columns - 2};
    layout.frontDoor = {hallTop + 2, 0};

    const auto upper = roomsInARow(1, upperDepth, splitWidths(inside, upperRanges, random));
    const Area& tvFloor = upper[tvRoomFirst ? 0 : 1];
    layout.televisionColumn = random.between(tvFloor.left, tvFloor.right() - 6);
    const int father = layout.televisionColumn + 1;
    const int upperWall = hallTop - 1;
    const int anywhere = layout.columns;
    layout.tvRoom = withDoor(tvFloor, upperWall, father + 1, father + 4, random);
    layout.keyRoom = withDoor(upper[tvRoomFirst ? 1 : 0], upperWall, 0, anywhere, random);
    layout.storeRoom = withDoor(upper[2], upperWall, 0, anywhere, random);
    layout.betweenDoor = {random.between(2, upperDepth - 1), upper[0].right() + 1};

    const auto lower = roomsInARow(hallTop + kHallHeight + 1, lowerDepth,
                                   splitWidths(inside, lowerRanges, random));
    const int lowerWall = hallTop + kHallHeight;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        switch (lowerOrder[i]) {
        case Lower::bedroom:
            // The intro takes a column left of her door and three right of it;
            // the ending the hall's first four, the targets its last three.
            layout.bedroom = withDoor(lower[i], lowerWall, 2, layout.columns - 8, random);
            break;
        case Lower::taskRoom:
            layout.taskRoom = withDoor(lower[i], lowerWall, 0, anywhere, random);
            break;
        case Lower::cabinetRoom:
            layout.cabinetRoom = withDoor(lower[i], lowerWall, 0, anywhere, random);
            break;
        }
    }
    return layout;
}

} // namespace game
