/*
 * Keeps two tables of the same size, one of characters and one of keeping levels, and answers
 * questions about both. A cell is open for placing only when allows finds bare floor and a low
 * enough level. walkable looks at the characters alone, so it can judge a room right after
 * furniture is put down. Cells are not checked against the grid's bounds; callers must pass cells
 * inside it.
 */
#include "game/houses/HouseGrid.h"

#include <algorithm>

namespace game {

namespace {

constexpr char kFloor = '.';

std::size_t index(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

bool isFurniture(char c) {
    return c == '=' || c == 'H' || c == 'V' || c == 'B' || c == 'X';
}

bool Area::contains(Cell cell) const {
    return cell.row >= top && cell.row <= bottom() && cell.column >= left && cell.column <= right();
}

// Rows 3 to 5 within rows 4 to 9 give top 4 and height 2. Areas that do not meet give a height or
// width of 0, and loops over them do nothing.
Area Area::within(const Area& other) const {
    const int t = std::max(top, other.top);
    const int l = std::max(left, other.left);
    const int b = std::min(bottom(), other.bottom());
    const int r = std::min(right(), other.right());
    return {t, l, std::max(0, b - t + 1), std::max(0, r - l + 1)};
}

// Starts as solid wall, so rooms have to be filled with floor before allows accepts a cell.
HouseGrid::HouseGrid(int rows, int columns)
    : cells_(index(rows), std::string(index(columns), '#')),
      keeps_(index(rows), std::vector<Keep>(index(columns), Keep::anything)) {
}

char HouseGrid::at(Cell cell) const {
    return cells_[index(cell.row)][index(cell.column)];
}

void HouseGrid::put(Cell cell, char c) {
    cells_[index(cell.row)][index(cell.column)] = c;
}

void HouseGrid::fill(const Area& area, char c) {
    for (int row = area.top; row <= area.bottom(); ++row)
        for (int column = area.left; column <= area.right(); ++column)
            put({row, column}, c);
}

Keep HouseGrid::kept(Cell cell) const {
    return keeps_[index(cell.row)][index(cell.column)];
}

void HouseGrid::keep(Cell cell, Keep keep) {
    Keep& kept = keeps_[index(cell.row)][index(cell.column)];
    // Compares by the order in which Keep declares its values, so that order must run from least
    // to most strict.
    kept = std::max(kept, keep);
}

void HouseGrid::keep(const Area& area, Keep keep) {
    for (int row = area.top; row <= area.bottom(); ++row)
        for (int column = area.left; column <= area.right(); ++column)
            this->keep(Cell{row, column}, keep);
}

bool HouseGrid::allows(Cell cell, Keep keep) const {
    return at(cell) == kFloor && kept(cell) <= keep;
}

std::vector<Cell> HouseGrid::cellsOf(const Area& area,
                                     const std::function<bool(Cell)>& fits) const {
    std::vector<Cell> found;
    for (int row = area.top; row <= area.bottom(); ++row)
        for (int column = area.left; column <= area.right(); ++column)
            if (fits({row, column})) found.push_back({row, column});
    return found;
}

// Floods the room from its first open cell in four directions and compares the cells reached with
// the cells open. If furniture fills the middle row of a 3 by 3 room, 3 of 6 are reached and the
// answer is false.
bool HouseGrid::walkable(const Area& room) const {
    // The bounds test comes first, so neighbours outside the room are refused before at or seen is
    // indexed with them.
    const auto open = [&](Cell cell) { return room.contains(cell) && !isFurniture(at(cell)); };
    const std::vector<Cell> floor = cellsOf(room, open);
    // A room with no open cell counts as walkable, and floor.front() below needs at least one.
    if (floor.empty()) return true;
    std::vector<std::vector<bool>> seen(index(room.height), std::vector<bool>(index(room.width)));
    const auto mark = [&](Cell cell) {
        seen[index(cell.row - room.top)][index(cell.column - room.left)] = true;
    };
    const auto unseen = [&](Cell cell) {
        return open(cell) && !seen[index(cell.row - room.top)][index(cell.column - room.left)];
    };
    std::vector<Cell> frontier{floor.front()};
    mark(floor.front());
    std::size_t reached = 1;
    while (!frontier.empty()) {
        const Cell at = frontier.back();
        frontier.pop_back();
        for (const Cell next : {Cell{at.row - 1, at.column}, Cell{at.row + 1, at.column},
                                Cell{at.row, at.column - 1}, Cell{at.row, at.column + 1}})
            if (unseen(next)) {
                // Marked when queued rather than when visited, so a cell with two reached
                // neighbours is counted once.
                mark(next);
                ++reached;
                frontier.push_back(next);
            }
    }
    return reached == floor.size();
}

std::string HouseGrid::text() const {
    std::string text;
    for (const std::string& row : cells_) {
        // The last row ends with a line break too.
        text += row;
        text += '\n';
    }
    return text;
}

} // namespace game
