/*
 * Chooses random cells of a room and writes marks, way points and furniture into the shared grid.
 * Marks and way points pick from a list of all cells that qualify, so they fail only when there is
 * none. Furniture is guessed, checked and taken back if it splits the room, so a piece may be left
 * out.
 */
#include "game/houses/Furnisher.h"

namespace game {

namespace {

// Places tried for a piece before it is left out.
constexpr int kTriesForAPiece = 12;

} // namespace

Furnisher::Furnisher(HouseGrid& grid, HouseRandom& random) : grid_(grid), random_(random) {
}

std::optional<Cell> Furnisher::mark(const Area& room, char mark, const Fits& fits) {
    const auto cells = grid_.cellsOf(room, [&](Cell cell) {
        return grid_.allows(cell, Keep::noFurniture) && (!fits || fits(cell));
    });
    if (cells.empty()) return std::nullopt;
    const Cell at = random_.pick(cells);
    grid_.put(at, mark);
    // Reserves the block of three by three around the mark, cut off at the room's edge: a mark at
    // row 4, column 7 keeps rows 3 to 5 and columns 6 to 8.
    grid_.keep(Area{at.row - 1, at.column - 1, 3, 3}.within(room), Keep::noFurniture);
    return at;
}

bool Furnisher::wayPoint(const Area& area, char digit) {
    const auto cells =
        grid_.cellsOf(area, [&](Cell cell) { return grid_.allows(cell, Keep::noMarks); });
    if (cells.empty()) return false;
    grid_.put(random_.pick(cells), digit);
    return true;
}

bool Furnisher::furniture(const Area& room, const std::vector<Cell>& cells, char cell) {
    // All cells are checked before the first is written, so a refusal here leaves nothing to undo.
    for (const Cell at : cells)
        if (!room.contains(at) || !grid_.allows(at, Keep::anything)) return false;
    for (const Cell at : cells)
        grid_.put(at, cell);
    if (grid_.walkable(room)) return true;
    // Plain floor is the right thing to restore, since allows accepted only floor cells.
    for (const Cell at : cells)
        grid_.put(at, '.');
    return false;
}

std::vector<Cell> Furnisher::pieceAt(const Area& room, const Piece& piece) {
    const int length = random_.between(piece.shortest, piece.longest);
    const int away = random_.between(0, piece.awayFromWall);
    const int side = random_.below(4);
    const bool alongRows = side < 2;
    const int span = alongRows ? room.width : room.height;
    const int depth = alongRows ? room.height : room.width;
    // A piece longer than its wall or farther out than the room is deep gives no cells, which
    // pieces counts as a failed try.
    if (length > span || away >= depth) return {};
    const int start = random_.between(0, span - length);
    // Top, bottom, left, right: the row or column the piece stands along.
    const int line = side % 2 == 0 ? away : depth - 1 - away;
    // With side 3 and away 1 in a room 6 high and 8 wide, line is 8 - 1 - 1 = 6, so the piece runs
    // down the column one short of the right edge.
    std::vector<Cell> cells;
    for (int i = start; i < start + length; ++i)
        cells.push_back(alongRows ? Cell{room.top + line, room.left + i}
                                  : Cell{room.top + i, room.left + line});
    return cells;
}

void Furnisher::pieces(const Area& room, const Piece& piece, int count) {
    for (int placed = 0; placed < count; ++placed)
        for (int tries = 0; tries < kTriesForAPiece; ++tries) {
            const std::vector<Cell> cells = pieceAt(room, piece);
            if (!cells.empty() && furniture(room, cells, piece.cell)) break;
        }
}

} // namespace game
