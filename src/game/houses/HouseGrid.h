#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

// A cell of the drawing: rows run down the page, columns to the right.
struct Cell {
    int row = 0;
    int column = 0;

    bool operator==(const Cell&) const = default;
};

// A rectangle of cells: a room's floor inside its walls, or an area a mark
// takes.
struct Area {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;

    int bottom() const { return top + height - 1; }
    int right() const { return left + width - 1; }
    bool contains(Cell cell) const;
    // The part of this area inside `other`.
    Area within(const Area& other) const;
};

// How free a floor cell must stay, from least to most.
enum class Keep {
    anything,
    noFurniture, // marks and way points may stand there
    noMarks,     // only a way point may
    clear,       // stays bare floor: before a door, where she stands at a hiding place
};

// The drawing as it is generated: characters in the house's text format, and
// for each cell how free it must stay.
class HouseGrid {
public:
    HouseGrid(int rows, int columns);

    char at(Cell cell) const;
    void put(Cell cell, char c);
    void fill(const Area& area, char c);

    Keep kept(Cell cell) const;
    // Raises the cell's keeping, never lowers it.
    void keep(Cell cell, Keep keep);
    void keep(const Area& area, Keep keep);

    // Bare floor that `keep` allows: a mark needs Keep::noFurniture or less.
    bool allows(Cell cell, Keep keep) const;
    // The cells of `area` for which `fits` holds, row by row.
    std::vector<Cell> cellsOf(const Area& area, const std::function<bool(Cell)>& fits) const;
    // Every cell of the room that is not furniture reaches every other.
    bool walkable(const Area& room) const;

    std::string text() const;

private:
    std::vector<std::string> cells_;
    std::vector<std::vector<Keep>> keeps_;
};

// Cells the boy cannot walk through.
bool isFurniture(char c);

} // namespace game
