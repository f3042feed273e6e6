#pragma once

#include "engine/content/JsonFile.h"
#include "engine/math/Math.h"
#include "engine/reflection/Describer.h"
#include "engine/refusal/Refusal.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class SceneObject;

// A house drawn in text, one character a cell, seen from above: columns run
// towards +x, rows down the page towards -z, and the lower left corner of the
// drawing sits at the root's origin. Every drawing knows these cells:
//
//   ' ' outside (nothing)  '.' floor          '#' wall
//   'D' door opening       'F' the front door opening
//   '0'..'9' way point
//
// and the scene file names the rest: its kinds of furniture ("furniture":
// [{"cell": "=", "name": "Table", "height": 0.8}, ...]), its marks, cells
// a drawing holds once ("marks": [{"cell": "E", "name": "Entrance"}, ...]),
// and the way points past the ten digits, a cell each ("wayPoints":
// [{"cell": "a", "number": 10}, {"cell": "b", "number": 11}, ...]: 'a' is
// WP10), numbered from 10 up as the designer likes, each number once.
//
// A mark may place objects of the scene file, each at an offset in metres
// ([x, y, z] under the root) from the middle of the mark's cell on the floor:
//
//   {"cell": "W", "name": "HallShelf",
//    "places": [{"object": "House/Throwables/HallShelf", "offset": [-0.5, 0, -0.2]},
//               {"object": "House/Throwables/Cup", "offset": [-1.5, 0.9, -0.2]}]}
//
// An object without an offset stands on the middle itself, and "places":
// "Mother" is short for [{"object": "Mother"}]. Each object keeps the file's
// rotation and gives no "position"; one that gives another than its mark's is
// refused, so the drawing and the file never disagree about where something
// stands. A mark that places objects must be in the drawing, and an object
// is placed by one mark only.
//
// Every cell but outside gets floor. Neighbouring cells of one kind become
// one box: "Floor/Floor1", "Walls/Wall3", "Furniture/Table2", "Doors/Door2"
// under the root; way points are "WayPoints/WP0".."WP9" and on, a mark the anchor
// "Marks/<name>", the front door "Doors/FrontDoor". Floors, walls and
// furniture carry static box colliders with their top, bottom or foot at the
// floor level y = 0, and static renderers of their kind's material ("Floor",
// "Wall", "Table", ...); doors, way points and marks are anchors on the floor,
// a door facing through its opening with the wall above it drawn as its
// "Lintel". "Ceiling" covers the drawing at the walls' height, drawn only.
// Each room, the cells walls and doors close in, gets a lamp under the
// ceiling that lights that room alone: "Lights/Room1", numbered from the top.
// A drawing has at most 1000 rows and 1000 columns, and makes at most
// 50,000 boxes of floor, wall, furniture and doors (the rooms they close in
// are fewer): beyond that a start takes more than a second or two.
class FloorPlan {
public:
    // The most a map file may hold: the largest drawing, with Windows line
    // ends, fits twice over.
    static constexpr std::size_t kMaxFileBytes = 2 * 1024 * 1024;

    // A kind of furniture: its cell, the name its boxes are numbered after and
    // their height in metres.
    struct Furniture {
        std::string cell;
        std::string name;
        float height = 1.0f;

        void describe(Describer& d);
    };
    // An object of the scene file, by its path, and where it stands from the
    // middle of its mark's cell on the floor, in metres.
    struct Place {
        std::string object;
        Vec3 offset{0.0f};

        void describe(Describer& d);
    };
    // A cell the drawing holds once, the name of its anchor, and the objects
    // of the scene file it places (none: an anchor only).
    struct Mark {
        std::string cell;
        std::string name;
        std::vector<Place> places;

        void describe(Describer& d);
    };
    // A way point past the digits: its cell and its number, 10 or more.
    struct WayPoint {
        std::string cell;
        int number = 10;

        void describe(Describer& d);
    };
    // Where a mark puts an object of the scene file: `cell` is the mark's
    // place in the drawing, "house.txt: row 18, column 7".
    struct Placement {
        std::string object;
        Vec3 position{0.0f};
        std::string cell;
    };

    // What a scene file's "floorPlan" entry gives.
    struct Options final : RecordSlot {
        // A plain file name in the maps folder.
        std::string map;
        std::string root = "House";
        // Metres a side, 0.1 to 10.
        float cellSize = 1.0f;
        float wallHeight = 2.6f;
        int floorLayer = 0;
        int wallLayer = 0;
        int furnitureLayer = 0;
        // The ceiling stops what is thrown up; a layer the navigation mesh
        // leaves out keeps its top from being walked on.
        int ceilingLayer = 0;
        // Built in this order, each kind numbered on its own.
        std::vector<Furniture> furniture;
        std::vector<Mark> marks;
        std::vector<WayPoint> wayPoints;

        void describe(Describer& d) override;
    };

    // Reads `entry`, loads its map from `mapsDir` (or takes the drawing the
    // engine's MapSource gives for it) and builds it into `scene`:
    // none or one line, "cellSize: expected a number, got \"big\"" or
    // "house.txt: row 4, column 12: unknown cell 'q'". What its marks place
    // is added to `placements`, for the scene file to place.
    static Refusal expand(const JsonFile::Json& entry, const std::filesystem::path& mapsDir,
                          Scene& scene, std::vector<Placement>& placements);
    // Reads a scene file's "floorPlan" `entry` into `options` as `expand`
    // does: none, or the one line that says what was wrong.
    static Refusal readOptions(const JsonFile::Json& entry, Scene& scene, Options& options);

    // None with the drawing taken, or "<name>: row R, column C: <reason>"
    // (counted from 1) for the first cell that is bad or that `options` do
    // not name, or "<name>: the map makes N boxes ..." past the limits.
    Refusal parse(std::string_view text, std::string name, const Options& options);
    Refusal load(const std::filesystem::path& file, const Options& options);

    // The root object with everything the drawing holds beneath it.
    SceneObject& build(Scene& scene, const Options& options) const;
    // Adds what the marks of `options` place to `placements`; refused for a
    // mark that places objects and is not in the drawing:
    // "house.txt: no cell 'K' for the mark \"StoreKey\", which places \"Keys/StoreKey\"".
    Refusal place(const Options& options, std::vector<Placement>& placements) const;

private:
    struct CellRect {
        int column;
        int row;
        int width;
        int height;
    };

    char cell(int row, int column) const;
    Refusal refuse(int row, int column, std::string_view reason) const;
    Refusal checkCells(const Options& options) const;
    Refusal checkFrontDoor() const;
    // Merges the cells into the boxes and rooms `build` makes, or refuses
    // a drawing that makes more than a start can build in a second or two.
    Refusal layOut(const Options& options);
    // The drawing's cells that `fits` takes, merged into rectangles row by row.
    std::vector<CellRect> rects(const std::function<bool(char)>& fits) const;
    // Each room's bounds, its cells found by flooding from its first one.
    std::vector<CellRect> rooms() const;

    SceneObject& createBox(Scene& scene, SceneObject& parent, std::string name,
                           const CellRect& rect, const Options& options, float bottom, float top,
                           int layer) const;
    // The middle of `rect` on the floor, under the root.
    Vec3 middleOf(const CellRect& rect, const Options& options) const;
    SceneObject& createAnchor(Scene& scene, SceneObject& parent, std::string name,
                              const CellRect& rect, const Options& options) const;
    void buildFloors(Scene& scene, SceneObject& parent, const Options& options) const;
    void buildWalls(Scene& scene, SceneObject& parent, const Options& options) const;
    void buildFurniture(Scene& scene, SceneObject& parent, const Options& options) const;
    void buildDoors(Scene& scene, SceneObject& parent, const Options& options) const;
    void buildWayPoints(Scene& scene, SceneObject& parent, const Options& options) const;
    void buildMarks(Scene& scene, SceneObject& parent, const Options& options) const;
    void buildCeiling(Scene& scene, SceneObject& root, const Options& options) const;
    void buildLights(Scene& scene, SceneObject& parent, const Options& options) const;

    std::string name_;
    std::vector<std::string> rows_;
    int width_ = 0;
    // Merged once when the drawing is taken, and built from.
    std::vector<CellRect> floors_;
    std::vector<CellRect> walls_;
    std::vector<CellRect> doors_;
    std::vector<std::vector<CellRect>> furniture_;
    std::vector<CellRect> rooms_;
};

} // namespace engine
