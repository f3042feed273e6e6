#pragma once

#include "game/houses/HouseGrid.h"
#include "game/houses/HouseRandom.h"

#include <functional>
#include <optional>

namespace game {

// A kind of furniture the rooms are furnished with beside their own pieces:
// its cell, how long a piece of it is, and how far from a wall it may stand.
struct Piece {
    char cell;
    int shortest;
    int longest;
    int awayFromWall;
};

// Puts marks, way points and furniture at random places of a room that the
// grid's keeping allows, and keeps every room walkable.
class Furnisher {
public:
    using Fits = std::function<bool(Cell)>;

    Furnisher(HouseGrid& grid, HouseRandom& random);

    // Puts `mark` on a cell of `room` that allows a mark and that `fits`,
    // and keeps furniture off the cells around it; none if no cell will do.
    std::optional<Cell> mark(const Area& room, char mark, const Fits& fits = {});
    // A way point on a cell of `area`; false if no cell will do.
    bool wayPoint(const Area& area, char digit);
    // Puts `cell` on `cells`, all free for furniture; false (nothing put) if
    // one is not or the room would be cut in two.
    bool furniture(const Area& room, const std::vector<Cell>& cells, char cell);
    // Up to `count` pieces along the walls, each tried at a few places.
    void pieces(const Area& room, const Piece& piece, int count);

    HouseRandom& random() { return random_; }

private:
    std::vector<Cell> pieceAt(const Area& room, const Piece& piece);

    HouseGrid& grid_;
    HouseRandom& random_;
};

} // namespace game
