/*
 * Turns a text drawing of a house, one character to a cell, into objects of a scene. expand is the
 * way through: it reads and checks the options, parses the drawing into rows of equal width,
 * checks the cells, cuts them into rectangles and works out the placements, and builds only then,
 * so a refusal comes before the first object is made. The build methods use the rectangles that
 * layOut kept and need the same options it was given, since furniture_ runs parallel to the
 * furniture legend. The drawing's top row lies at the greatest z.
 */
#include "engine/content/FloorPlan.h"

#include "engine/content/FieldReader.h"
#include "engine/content/MapSource.h"
#include "engine/math/Euler.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Systems.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/TextFile.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace engine {

namespace {

// Also what short rows are padded with and what cell answers beyond the edges; no floor is laid
// under it.
constexpr char kOutside = ' ';
constexpr char kWall = '#';
constexpr char kDoor = 'D';
constexpr char kFrontDoor = 'F';
// The cells every drawing knows, way points aside.
constexpr std::string_view kPlainCells = " .#DF";
// Floors are slabs under the floor level, thick enough that nothing falls through.
constexpr float kFloorThickness = 0.2f;
// The door panels of the scene files stand this high; the wall closes above them.
constexpr float kDoorHeight = 2.0f;
// A cell is a stretch of wall or floor: under 10 cm no one fits through a
// door, over 10 m a wall is a tower block, and either way the navmesh has
// nothing to walk on.
constexpr double kMinCellSize = 0.1;
constexpr double kMaxCellSize = 10.0;
// Walls and furniture of a house, not towers: the navigation mesh counts
// heights in cells of a few centimetres.
constexpr double kMostHeight = 100.0;
// A kilometre of house at 1 m cells; the house itself is 25 by 19.
constexpr int kMaxSide = 1000;
// Each box, door and room's lamp is an object of the scene, and a room takes
// a box or a door to close it: this many start in about a second. The house
// makes 127 of them, and 14 rooms.
constexpr std::size_t kMostBoxes = 50000;

// "Wall3" is drawn as "Wall", "Bed1" as "Bed".
std::string materialOf(const std::string& name) {
    // Cuts at the first digit, wherever it stands, so "Sofa2Seat1" becomes "Sofa"; a name without
    // digits stays whole.
    return name.substr(0, name.find_first_of("0123456789"));
}

// Never moves: the drawing is built once a scene.
void drawAs(SceneObject& object, std::string material, Vec3 size) {
    auto& renderer = object.addComponent<Renderer>();
    renderer.material = std::move(material);
    renderer.size = size;
    renderer.isStatic = true;
}

// A lamp hangs this far under the ceiling.
constexpr float kLampDrop = 0.3f;

bool isWayPoint(char c) {
    return c >= '0' && c <= '9';
}

// Where a room's floor is: walls and doors close rooms in.
bool isRoomCell(char c) {
    // Defined by what it is not, so furniture, marks and way points belong to the room they stand
    // in, and a wardrobe right across a room does not split it in two.
    return c != kOutside && c != kWall && c != kDoor && c != kFrontDoor;
}

bool isPlainCell(char c) {
    return kPlainCells.find(c) != std::string_view::npos || isWayPoint(c);
}

std::string wayPointName(int number) {
    return fmt::format("WP{}", number);
}

// A legend's cells are one character each.
char cellOf(const std::string& cell) {
    // Needs a cell that is not empty; readOptions has refused any other length than one by the
    // time a drawing is parsed.
    return cell.front();
}

bool isMark(char c, const FloorPlan::Options& options) {
    return std::ranges::any_of(options.marks,
                               [c](const FloorPlan::Mark& m) { return cellOf(m.cell) == c; });
}

bool isNumberedWayPoint(char c, const FloorPlan::Options& options) {
    return std::ranges::any_of(options.wayPoints,
                               [c](const FloorPlan::WayPoint& w) { return cellOf(w.cell) == c; });
}

// Cells of which a drawing may hold one only.
bool isSingle(char c, const FloorPlan::Options& options) {
    // Furniture may repeat. The front door is left out because it may be several cells wide;
    // checkFrontDoor counts it by rectangles instead.
    return isWayPoint(c) || isMark(c, options) || isNumberedWayPoint(c, options);
}

bool isKnown(char c, const FloorPlan::Options& options) {
    return isPlainCell(c) || isMark(c, options) || isNumberedWayPoint(c, options) ||
           std::ranges::any_of(options.furniture,
                               [c](const FloorPlan::Furniture& f) { return cellOf(f.cell) == c; });
}

std::string shownCell(char c) {
    // char may be signed, in which case bytes from 0x80 up would be negative. As unsigned bytes
    // they are shown escaped: the first byte of a UTF-8 "é" appears as \xc3.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f) return fmt::format("\\x{:02x}", byte);
    return fmt::format("'{}'", c);
}

bool isPlainName(const std::string& name) {
    // '/' parts the names in an object path and '#' parts the path from a component type, so a
    // name holding either could not be referred to. "." and ".." would name a folder where a map
    // file is wanted. The cast lets the bytes of UTF-8 letters through.
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, [](char c) {
        return c == '/' || c == '\\' || c == '#' || static_cast<unsigned char>(c) < 0x20 ||
               c == 0x7f;
    });
}

// None or "<list>[<index>].<field>: <reason>" for the first entry that cannot
// stand for its cell.
Refusal checkLegendEntry(std::string_view at, const std::string& cell, const std::string& name,
                         std::string& taken) {
    // Size counts bytes, so an accented letter in UTF-8 takes two and is refused.
    if (cell.size() != 1)
        return Refusal(
            fmt::format("{}.cell: expected one character, got {}", at, JsonFile::shown(cell)));
    const char c = cellOf(cell);
    // Redefining a wall, a door or a digit would give one character two meanings.
    if (isPlainCell(c))
        return Refusal(fmt::format("{}.cell: {} is a cell of every drawing", at, shownCell(c)));
    // `taken` is shared by furniture, marks and way points, so a character stands for one thing
    // across all three lists.
    if (taken.find(c) != std::string::npos)
        return Refusal(fmt::format("{}.cell: {} is named twice", at, shownCell(c)));
    taken.push_back(c);
    if (!isPlainName(name))
        return Refusal(
            fmt::format("{}.name: {} may not be empty or hold '/', '#' or control characters", at,
                        JsonFile::shown(name)));
    return Refusal::none();
}

Refusal checkLegend(const FloorPlan::Options& options) {
    std::string taken;
    for (std::size_t i = 0; i < options.furniture.size(); ++i) {
        const FloorPlan::Furniture& piece = options.furniture[i];
        const std::string at = fmt::format("furniture[{}]", i);
        if (Refusal refusal = checkLegendEntry(at, piece.cell, piece.name, taken)) return refusal;
        // The range in describe includes 0, which would make a flat box; this shuts it out, and
        // NaN with it, as no comparison with NaN is true.
        if (!(piece.height > 0.0f))
            return Refusal(
                fmt::format("{}.height: expected more than 0, got {}", at, piece.height));
    }
    // Gathered over all marks and not per mark, since an object cannot stand in two places.
    std::vector<std::string> placed;
    for (std::size_t i = 0; i < options.marks.size(); ++i) {
        const FloorPlan::Mark& mark = options.marks[i];
        const std::string at = fmt::format("marks[{}]", i);
        if (Refusal refusal = checkLegendEntry(at, mark.cell, mark.name, taken)) return refusal;
        for (std::size_t j = 0; j < mark.places.size(); ++j) {
            const std::string& object = mark.places[j].object;
            if (std::ranges::find(placed, object) != placed.end())
                return Refusal(fmt::format("{}.places[{}].object: {} is placed twice", at, j,
                                           JsonFile::shown(object)));
            placed.push_back(object);
        }
    }
    std::vector<int> numbers;
    for (std::size_t i = 0; i < options.wayPoints.size(); ++i) {
        const FloorPlan::WayPoint& point = options.wayPoints[i];
        const std::string at = fmt::format("wayPoints[{}]", i);
        if (Refusal refusal = checkLegendEntry(at, point.cell, wayPointName(point.number), taken))
            return refusal;
        // A number under 10 would repeat the name that a digit makes: 3 and the cell '3' both give
        // "WP3".
        if (point.number < 10)
            return Refusal(fmt::format("{}.number: expected 10 or more (the digits draw 0 to 9), "
                                       "got {}",
                                       at, point.number));
        // Two characters may not share a number, or two objects would be called, say, "WP12".
        if (std::ranges::find(numbers, point.number) != numbers.end())
            return Refusal(fmt::format("{}.number: {} is named twice", at, point.number));
        numbers.push_back(point.number);
    }
    return Refusal::none();
}

// "places": "Mother" is short for "places": [{"object": "Mother"}].
JsonFile::Json withPlacesListed(const JsonFile::Json& entry) {
    // The entry is const, so the short form is spelled out in a copy, which the field reader then
    // gets in its place.
    JsonFile::Json listed = entry;
    const auto marks = listed.find("marks");
    // Anything of the wrong shape is passed on as it is, here and in the loop, and left for the
    // field reader to refuse with its own reason.
    if (marks == listed.end() || !marks->is_array()) return listed;
    for (JsonFile::Json& mark : *marks) {
        if (!mark.is_object()) continue;
        const auto places = mark.find("places");
        if (places != mark.end() && places->is_string())
            *places = JsonFile::Json::array({JsonFile::Json::object({{"object", *places}})});
    }
    return listed;
}

// "\"Keys/StoreKey\"", or "\"House/Father\" and 3 more".
std::string placedObjects(const FloorPlan::Mark& mark) {
    // Needs at least one place; place calls this only after it has skipped marks that have none.
    const std::string first = JsonFile::shown(mark.places.front().object);
    if (mark.places.size() == 1) return first;
    return fmt::format("{} and {} more", first, mark.places.size() - 1);
}

Refusal checkOptions(const FloorPlan::Options& options) {
    // The name is joined to the maps folder, so a separator in it would lead to some other folder.
    if (!isPlainName(options.map))
        return Refusal(fmt::format("map: {} is not a plain file name in the maps folder",
                                   JsonFile::shown(options.map)));
    if (!isPlainName(options.root))
        return Refusal(
            fmt::format("root: {} may not be empty or hold '/', '#' or control characters",
                        JsonFile::shown(options.root)));
    // Zero is inside the range that describe gives and has to be refused separately.
    if (!(options.wallHeight > 0.0f))
        return Refusal(fmt::format("wallHeight: expected more than 0, got {}", options.wallHeight));
    const std::pair<const char*, int> layers[] = {{"floorLayer", options.floorLayer},
                                                  {"wallLayer", options.wallLayer},
                                                  {"furnitureLayer", options.furnitureLayer},
                                                  {"ceilingLayer", options.ceilingLayer}};
    for (const auto& [key, layer] : layers)
        if (layer < 0 || layer > 31)
            return Refusal(fmt::format("{}: expected 0 to 31, got {}", key, layer));
    return checkLegend(options);
}

} // namespace

// These names are the keys a scene file uses, here and in the describe methods below. A key left
// out keeps the member's default; a key not listed is refused by the field reader.
void FloorPlan::Options::describe(Describer& d) {
    d.field("map", map);
    d.field("root", root);
    d.field("cellSize", cellSize, {kMinCellSize, kMaxCellSize});
    d.field("wallHeight", wallHeight, {0.0, kMostHeight});
    d.field("floorLayer", floorLayer);
    d.field("wallLayer", wallLayer);
    d.field("furnitureLayer", furnitureLayer);
    d.field("ceilingLayer", ceilingLayer);
    d.field("furniture", furniture);
    d.field("marks", marks);
    d.field("wayPoints", wayPoints);
}

void FloorPlan::Furniture::describe(Describer& d) {
    d.field("cell", cell);
    d.field("name", name);
    d.field("height", height, {0.0, kMostHeight});
}

void FloorPlan::Mark::describe(Describer& d) {
    d.field("cell", cell);
    d.field("name", name);
    d.field("places", places);
}

void FloorPlan::Place::describe(Describer& d) {
    d.field("object", object);
    d.field("offset", offset);
}

void FloorPlan::WayPoint::describe(Describer& d) {
    d.field("cell", cell);
    d.field("number", number);
}

Refusal FloorPlan::expand(const JsonFile::Json& entry, const std::filesystem::path& mapsDir,
                          Scene& scene, std::vector<Placement>& placements) {
    Options options;
    if (Refusal refusal = readOptions(entry, scene, options)) return refusal;
    FloorPlan plan;
    // A drawing held by the MapSource under this name goes before the file, which is then not read
    // at all.
    const auto given = scene.engine().services().get<MapSource>().drawingFor(options.map);
    if (Refusal refusal = given ? plan.parse(given->text, given->name, options)
                                : plan.load(mapsDir / options.map, options))
        return refusal;
    // Done before build, so a mark that is not drawn leaves no half-made house. Placements of
    // earlier marks may already be in the list when a later one is refused.
    if (Refusal refusal = plan.place(options, placements)) return refusal;
    plan.build(scene, options);
    return Refusal::none();
}

Refusal FloorPlan::readOptions(const JsonFile::Json& entry, Scene& scene, Options& options) {
    if (!entry.is_object()) return Refusal("expected an object, got " + JsonFile::shown(entry));
    // Asked separately because the field reader does not mind an absent key.
    if (!entry.contains("map")) return Refusal("no \"map\" named");
    const JsonFile::Json listed = withPlacesListed(entry);
    if (Refusal refusal = FieldReader(scene, listed, {}).fill(options)) return refusal;
    return checkOptions(options);
}

Refusal FloorPlan::load(const std::filesystem::path& file, const Options& options) {
    const std::string name = file.filename().string();
    std::string text;
    if (Refusal refusal = TextFile::read(file, kMaxFileBytes, text))
        return Refusal(fmt::format("{}: {}", name, refusal.reason()));
    return parse(text, name, options);
}

Refusal FloorPlan::parse(std::string_view text, std::string name, const Options& options) {
    name_ = std::move(name);
    // A plan may be parsed again, so what an earlier drawing left is dropped first.
    rows_.clear();
    width_ = 0;
    while (!text.empty()) {
        const int rowIndex = static_cast<int>(rows_.size());
        // Tested before the next row is cut, so exactly 1000 rows pass and a further one is
        // refused as row 1001.
        if (rowIndex == kMaxSide)
            return refuse(rowIndex, 0, fmt::format("a map has at most {} rows", kMaxSide));
        // The last line may lack its newline: find then gives npos, which min brings back to the
        // end of the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string row(text.substr(0, end));
        // Lines that end in "\r\n" would otherwise hold an unknown cell at their end.
        if (!row.empty() && row.back() == '\r') row.pop_back();
        // Checked before the rows are padded to one width.
        if (row.size() > static_cast<std::size_t>(kMaxSide))
            return refuse(rowIndex, kMaxSide,
                          fmt::format("a map has at most {} columns", kMaxSide));
        width_ = std::max(width_, static_cast<int>(row.size()));
        rows_.push_back(std::move(row));
        // Skips the newline too, but never more than is left. "AB\n" gives one row and "AB\nC"
        // two, while an empty line in between still counts as a row, of outside cells.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    // With all rows equally long, cell can index any column below width_ in any row.
    for (std::string& row : rows_)
        row.resize(static_cast<std::size_t>(width_), kOutside);
    if (Refusal refusal = checkCells(options)) return refusal;
    if (Refusal refusal = checkFrontDoor()) return refusal;
    return layOut(options);
}

Refusal FloorPlan::layOut(const Options& options) {
    // Everything but the outside, so the floor runs on under walls, doors and furniture and has no
    // gaps between rooms.
    floors_ = rects([](char c) { return c != kOutside; });
    walls_ = rects([](char c) { return c == kWall; });
    doors_ = rects([](char c) { return c == kDoor; });
    furniture_.clear();
    std::size_t boxes = floors_.size() + walls_.size() + doors_.size();
    for (const Furniture& piece : options.furniture) {
        // One entry for each piece of the legend, empty when the piece is not drawn, so that index
        // i here and in options.furniture mean the same piece.
        furniture_.push_back(rects([&](char c) { return c == cellOf(piece.cell); }));
        boxes += furniture_.back().size();
    }
    if (boxes > kMostBoxes)
        return Refusal(fmt::format("{}: the map makes {} boxes of floor, wall, furniture and "
                                   "doors; a map makes at most {}",
                                   name_, boxes, kMostBoxes));
    rooms_ = rooms();
    return Refusal::none();
}

// Any position may be asked for: beyond the edges is outside. buildDoors relies on it when it
// looks at the neighbours of a door in the first or last column.
char FloorPlan::cell(int row, int column) const {
    if (row < 0 || column < 0 || row >= static_cast<int>(rows_.size()) || column >= width_)
        return kOutside;
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// Takes positions counted from 0 and shows them counted from 1, as a text editor does.
Refusal FloorPlan::refuse(int row, int column, std::string_view reason) const {
    return Refusal(fmt::format("{}: row {}, column {}: {}", name_, row + 1, column + 1, reason));
}

Refusal FloorPlan::checkCells(const Options& options) const {
    // Where each single cell was first met, so that a repeat can name both places.
    std::map<char, std::pair<int, int>> seen;
    bool anyFloor = false;
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row)
        for (int column = 0; column < width_; ++column) {
            const char c = cell(row, column);
            if (!isKnown(c, options)) return refuse(row, column, "unknown cell " + shownCell(c));
            anyFloor = anyFloor || c != kOutside;
            if (!isSingle(c, options)) continue;
            // try_emplace leaves an existing entry alone, so after a repeat `first` still points
            // at the earlier position.
            const auto [first, fresh] = seen.try_emplace(c, row, column);
            if (!fresh)
                return refuse(row, column,
                              fmt::format("a second {} (the first is at row {}, column {})",
                                          shownCell(c), first->second.first + 1,
                                          first->second.second + 1));
        }
    // An empty text ends here as well, having no rows and so no cell that is not outside.
    if (!anyFloor) return Refusal(fmt::format("{}: the map has no floor", name_));
    return Refusal::none();
}

Refusal FloorPlan::checkFrontDoor() const {
    // "FF" is one rectangle and so one door two cells wide; two F cells apart, or three in an L,
    // make two rectangles and are refused.
    const auto doors = rects([](char c) { return c == kFrontDoor; });
    if (doors.size() < 2) return Refusal::none();
    return refuse(doors[1].row, doors[1].column, "a second front door");
}

// Covers the fitting cells with rectangles that do not overlap, greedily: from the first free cell
// in reading order it grows to the right as far as it can, then downwards. "##" above "###" gives
// one rectangle of 2 by 2 and one of 1 by 1, so five cells take two boxes. The result is in the
// order of the top left cells.
std::vector<FloorPlan::CellRect> FloorPlan::rects(const std::function<bool(char)>& fits) const {
    const int height = static_cast<int>(rows_.size());
    std::vector<std::vector<bool>> taken(static_cast<std::size_t>(height),
                                         std::vector<bool>(static_cast<std::size_t>(width_)));
    // Indexes `taken` without a check of its own, so the loops below test the bounds before they
    // ask.
    const auto free = [&](int row, int column) {
        return !taken[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] &&
               fits(cell(row, column));
    };
    std::vector<CellRect> found;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width_; ++column) {
            if (!free(row, column)) continue;
            CellRect rect{column, row, 1, 1};
            while (column + rect.width < width_ && free(row, column + rect.width))
                ++rect.width;
            const auto rowFree = [&](int r) {
                for (int c = column; c < column + rect.width; ++c)
                    if (!free(r, c)) return false;
                return true;
            };
            // The width is settled by now: a row joins only when it is free over all of it,
            // otherwise the shape would not be a rectangle.
            while (row + rect.height < height && rowFree(row + rect.height))
                ++rect.height;
            // Marked as taken so that the scan, which goes on from the next column, does not cover
            // these cells a second time.
            for (int r = row; r < row + rect.height; ++r)
                for (int c = column; c < column + rect.width; ++c)
                    taken[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = true;
            found.push_back(rect);
        }
    return found;
}

SceneObject& FloorPlan::build(Scene& scene, const Options& options) const {
    SceneObject& root = scene.createObject(options.root);
    // Groups are made even when nothing goes into them and are given no position, so their
    // children are placed relative to the root. Paths come out as the root's name, the group and
    // the object, like "House/Doors/Door3".
    const auto group = [&](const char* name) -> SceneObject& {
        return scene.createObject(name, &root);
    };
    buildFloors(scene, group("Floor"), options);
    buildWalls(scene, group("Walls"), options);
    buildFurniture(scene, group("Furniture"), options);
    buildDoors(scene, group("Doors"), options);
    buildWayPoints(scene, group("WayPoints"), options);
    buildMarks(scene, group("Marks"), options);
    buildCeiling(scene, root, options);
    buildLights(scene, group("Lights"), options);
    return root;
}

Refusal FloorPlan::place(const Options& options, std::vector<Placement>& placements) const {
    for (const Mark& mark : options.marks) {
        // A mark that places nothing may be left out of the drawing; one that places something may
        // not, as the next check sees to.
        if (mark.places.empty()) continue;
        const auto cells = rects([&](char c) { return c == cellOf(mark.cell); });
        if (cells.empty())
            return Refusal(fmt::format("{}: no cell {} for the mark {}, which places {}", name_,
                                       shownCell(cellOf(mark.cell)), JsonFile::shown(mark.name),
                                       placedObjects(mark)));
        // checkCells allows a mark only one cell, so there is no second rectangle to lose.
        const CellRect& at = cells.front();
        const std::string where =
            fmt::format("{}: row {}, column {}", name_, at.row + 1, at.column + 1);
        // middleOf has already multiplied by the cell size, so the offset is in scene units and
        // not in cells. `where` goes along to tell which cell the placement came from.
        for (const Place& place : mark.places)
            placements.push_back({place.object, middleOf(at, options) + place.offset, where});
    }
    return Refusal::none();
}

Vec3 FloorPlan::middleOf(const CellRect& rect, const Options& options) const {
    // Rows count downwards and z upwards, so z is measured from the bottom of the drawing. With 10
    // rows of 0.5 cells, a rectangle at column 2, row 1, 4 wide and 2 high has its middle at x =
    // (2 + 2) * 0.5 = 2 and z = (10 - 1 - 1) * 0.5 = 4.
    const float rows = static_cast<float>(rows_.size());
    return Vec3(static_cast<float>(rect.column) + static_cast<float>(rect.width) * 0.5f, 0.0f,
                rows - static_cast<float>(rect.row) - static_cast<float>(rect.height) * 0.5f) *
           options.cellSize;
}

SceneObject& FloorPlan::createAnchor(Scene& scene, SceneObject& parent, std::string name,
                                     const CellRect& rect, const Options& options) const {
    SceneObject& anchor = scene.createObject(std::move(name), &parent);
    anchor.setLocalPosition(middleOf(rect, options));
    return anchor;
}

SceneObject& FloorPlan::createBox(Scene& scene, SceneObject& parent, std::string name,
                                  const CellRect& rect, const Options& options, float bottom,
                                  float top, int layer) const {
    SceneObject& object = createAnchor(scene, parent, std::move(name), rect, options);
    object.setLayer(layer);
    auto& box = object.addComponent<BoxCollider>();
    box.size = Vec3(static_cast<float>(rect.width) * options.cellSize, top - bottom,
                    static_cast<float>(rect.height) * options.cellSize);
    // The object itself stays at floor level and only the box is shifted. A floor slab from -0.2
    // to 0 is 0.2 high and centred at -0.1, so its top is the level people walk on.
    box.center = Vec3(0.0f, (bottom + top) * 0.5f, 0.0f);
    // `name` was moved into the anchor above and no longer holds the text, so it is read back from
    // the object.
    drawAs(object, materialOf(object.name()), box.size);
    return object;
}

void FloorPlan::buildFloors(Scene& scene, SceneObject& parent, const Options& options) const {
    int count = 0;
    for (const CellRect& rect : floors_)
        createBox(scene, parent, fmt::format("Floor{}", ++count), rect, options, -kFloorThickness,
                  0.0f, options.floorLayer);
}

void FloorPlan::buildWalls(Scene& scene, SceneObject& parent, const Options& options) const {
    int count = 0;
    for (const CellRect& rect : walls_)
        createBox(scene, parent, fmt::format("Wall{}", ++count), rect, options, 0.0f,
                  options.wallHeight, options.wallLayer);
}

void FloorPlan::buildFurniture(Scene& scene, SceneObject& parent, const Options& options) const {
    for (std::size_t i = 0; i < options.furniture.size(); ++i) {
        const Furniture& piece = options.furniture[i];
        // The count starts again for each legend entry, giving Sofa1, Sofa2 and then Bed1;
        // materialOf takes the number off again.
        int count = 0;
        for (const CellRect& rect : furniture_[i])
            createBox(scene, parent, fmt::format("{}{}", piece.name, ++count), rect, options, 0.0f,
                      piece.height, options.furnitureLayer);
    }
}

void FloorPlan::buildCeiling(Scene& scene, SceneObject& root, const Options& options) const {
    SceneObject& ceiling = scene.createObject("Ceiling", &root);
    // One slab over the whole bounding rectangle of the drawing, outside cells included.
    const Vec2 extent =
        Vec2(static_cast<float>(width_), static_cast<float>(rows_.size())) * options.cellSize;
    // Here the object stands at the middle of its box, so the box needs no centre set. Under walls
    // of 2.5 it lies at 2.6 and reaches from 2.5 to 2.7, its underside on the wall tops.
    ceiling.setLocalPosition(
        Vec3(extent.x * 0.5f, options.wallHeight + kFloorThickness * 0.5f, extent.y * 0.5f));
    ceiling.setLayer(options.ceilingLayer);
    auto& box = ceiling.addComponent<BoxCollider>();
    box.size = Vec3(extent.x, kFloorThickness, extent.y);
    drawAs(ceiling, "Ceiling", box.size);
}

// Finds each connected area of room cells by flood fill and returns the rectangle around it. An
// explicit stack takes the place of recursion, whose depth could reach the number of cells in a
// large room.
std::vector<FloorPlan::CellRect> FloorPlan::rooms() const {
    const int height = static_cast<int>(rows_.size());
    std::vector<std::vector<bool>> seen(static_cast<std::size_t>(height),
                                        std::vector<bool>(static_cast<std::size_t>(width_)));
    // Neighbours may lie beyond the edges; cell could answer for those but `seen` cannot be
    // indexed there, so the bounds come first.
    const auto fresh = [&](int row, int column) {
        return row >= 0 && row < height && column >= 0 && column < width_ &&
               !seen[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] &&
               isRoomCell(cell(row, column));
    };
    std::vector<CellRect> found;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width_; ++column) {
            if (!fresh(row, column)) continue;
            int top = row, bottom = row, left = column, right = column;
            std::vector<std::pair<int, int>> open{{row, column}};
            // Marked when put on the stack and not when taken off, here and below, so that a cell
            // with several neighbours is not put there twice.
            seen[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = true;
            while (!open.empty()) {
                const auto [r, c] = open.back();
                open.pop_back();
                top = std::min(top, r);
                bottom = std::max(bottom, r);
                left = std::min(left, c);
                right = std::max(right, c);
                // Only the four sides count: rooms that touch at a corner stay apart.
                for (const auto& [nr, nc] :
                     {std::pair{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}})
                    if (fresh(nr, nc)) {
                        seen[static_cast<std::size_t>(nr)][static_cast<std::size_t>(nc)] = true;
                        open.emplace_back(nr, nc);
                    }
            }
            // Both ends are part of the room, hence the 1: columns 3 to 6 are four wide. For an
            // L-shaped room the rectangle also covers cells that are not its own.
            found.push_back({left, top, right - left + 1, bottom - top + 1});
        }
    return found;
}

void FloorPlan::buildLights(Scene& scene, SceneObject& parent, const Options& options) const {
    int count = 0;
    for (const CellRect& room : rooms_) {
        SceneObject& lamp =
            createAnchor(scene, parent, fmt::format("Room{}", ++count), room, options);
        // Measured from the floor; with walls of 2.8 the lamp hangs at 2.5.
        const float height = options.wallHeight - kLampDrop;
        // createAnchor has put the lamp on the floor in the middle of the room; only its height is
        // added here.
        lamp.setLocalPosition(lamp.localPosition() + Vec3(0.0f, height, 0.0f));
        auto& light = lamp.addComponent<Light>();
        const Vec2 extent = Vec2(static_cast<float>(room.width), static_cast<float>(room.height)) *
                            options.cellSize;
        // Down to the far corners of its floor, and a little past them.
        light.range = glm::length(Vec3(extent.x * 0.5f, height, extent.y * 0.5f)) + 0.5f;
        // Its walls' faces lie on the room's bounds: a margin takes them in.
        light.roomSize = Vec3(extent.x, options.wallHeight, extent.y) + Vec3(0.1f);
        // Given relative to the lamp, so it points down to half the wall height: with walls of 2.8
        // that is 1.4 - 2.5 = -1.1.
        light.roomCenter = Vec3(0.0f, options.wallHeight * 0.5f - height, 0.0f);
    }
}

void FloorPlan::buildDoors(Scene& scene, SceneObject& parent, const Options& options) const {
    // A door looks along z through an opening in a wall that runs along x.
    const auto place = [&](const CellRect& rect, std::string name) {
        // The longer side of an opening runs along its wall. A square one, such as a single cell,
        // is judged by its neighbours: a wall to the left or right, as in "#D#", means along x,
        // anything else along z.
        const bool wallAlongX =
            rect.width > rect.height ||
            (rect.width == rect.height && (cell(rect.row, rect.column - 1) == kWall ||
                                           cell(rect.row, rect.column + rect.width) == kWall));
        SceneObject& door = createAnchor(scene, parent, std::move(name), rect, options);
        door.setLocalRotation(fromEulerDegrees({0.0f, wallAlongX ? 0.0f : 90.0f, 0.0f}));
        // Measured in the door's own axes, which the rotation above has turned with the wall:
        // `across` is the width of the opening, `through` the thickness of the wall.
        const float across = static_cast<float>(wallAlongX ? rect.width : rect.height);
        const float through = static_cast<float>(wallAlongX ? rect.height : rect.width);
        SceneObject& lintel = scene.createObject("Lintel", &door);
        // Halfway between the top of the door and the top of the wall: with walls of 2.6 the
        // lintel is 0.6 high and centred at 2.3.
        lintel.setLocalPosition(Vec3(0.0f, (kDoorHeight + options.wallHeight) * 0.5f, 0.0f));
        // The height is added after the scaling because it is already in scene units, unlike the
        // two counts of cells. The lintel is only drawn and gets no collider.
        drawAs(lintel, "Wall",
               Vec3(across, 0.0f, through) * options.cellSize +
                   Vec3(0.0f, options.wallHeight - kDoorHeight, 0.0f));
    };
    int count = 0;
    // Numbered in the order in which rects found them, so a door drawn in further up shifts the
    // numbers of those after it, and references such as "House/Doors/Door3" with them.
    for (const CellRect& rect : doors_)
        place(rect, fmt::format("Door{}", ++count));
    // checkFrontDoor has let at most one rectangle through, so the name needs no number.
    for (const CellRect& rect : rects([](char c) { return c == kFrontDoor; }))
        place(rect, "FrontDoor");
}

void FloorPlan::buildWayPoints(Scene& scene, SceneObject& parent, const Options& options) const {
    // A digit that is not drawn yields no rectangle and so no object; gaps in the numbering are
    // allowed.
    for (char digit = '0'; digit <= '9'; ++digit)
        for (const CellRect& rect : rects([digit](char c) { return c == digit; }))
            createAnchor(scene, parent, fmt::format("WP{}", digit), rect, options);
    // These numbers start at 10, so their names cannot meet those made from the digits above.
    for (const WayPoint& point : options.wayPoints)
        for (const CellRect& rect : rects([&](char c) { return c == cellOf(point.cell); }))
            createAnchor(scene, parent, wayPointName(point.number), rect, options);
}

void FloorPlan::buildMarks(Scene& scene, SceneObject& parent, const Options& options) const {
    // A mark gets its object whether or not it places anything.
    for (const Mark& mark : options.marks)
        for (const CellRect& rect : rects([&](char c) { return c == cellOf(mark.cell); }))
            createAnchor(scene, parent, mark.name, rect, options);
}

} // namespace engine
