/*
 * Paints the plan of a house, and what its test games did there, into a PNG. write works in
 * layers, the later over the earlier: the cells of the drawing, then the mother's walks as faint
 * dots, then the catches gathered by cell. A world unit is one cell, and z is turned over because
 * picture rows count downwards. furnitureOf reads from the scene file which characters stand for
 * furniture, and its result is what write takes as `furniture`.
 */
#include "app/houses/HousePicture.h"

#include "app/houses/HouseScene.h"
#include "engine/content/JsonFile.h"
#include "engine/content/SceneCatalog.h"
#include "engine/platform/PngFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace app {

namespace {

using Colour = std::array<std::uint8_t, 3>;

constexpr Colour kOutside{250, 250, 250};
constexpr Colour kFloor{222, 214, 196};
constexpr Colour kWall{60, 56, 52};
constexpr Colour kDoor{168, 110, 56};
constexpr Colour kFrontDoor{40, 160, 60};
constexpr Colour kFurniture{130, 140, 150};
constexpr Colour kMark{230, 170, 20};
constexpr Colour kSpawn{30, 150, 200};
constexpr Colour kMotherStart{150, 60, 160};
constexpr Colour kWayPoint{120, 120, 200};
constexpr Colour kWalk{70, 100, 170};
constexpr Colour kCaught{210, 30, 30};

// An RGBA picture that starts opaque white. Drawing changes the three colour bytes and leaves the
// fourth at 255.
class Canvas {
public:
    Canvas(int width, int height)
        : width_(width), height_(height), pixels_(width * height * 4, 255) {}

    // Moves each channel towards `colour` by the share `alpha`: red 222 of the floor under one
    // walk dot (70 at 0.35) becomes 168. Dots on the same pixel add up, so a path walked often
    // looks darker.
    void blend(int x, int y, const Colour& colour, float alpha) {
        // Points outside are dropped here, so box and disc may reach over the edge without a test
        // of their own.
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        std::uint8_t* pixel = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        for (int c = 0; c < 3; ++c)
            pixel[c] = static_cast<std::uint8_t>(pixel[c] + (colour[c] - pixel[c]) * alpha);
    }
    void box(int x, int y, int w, int h, const Colour& colour) {
        for (int row = y; row < y + h; ++row)
            for (int column = x; column < x + w; ++column)
                blend(column, row, colour, 1.0f);
    }
    void disc(float cx, float cy, float radius, const Colour& colour, float alpha) {
        for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y)
            for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x) {
                // Measured from the pixel's middle, hence the half.
                const float dx = x + 0.5f - cx;
                const float dy = y + 0.5f - cy;
                if (dx * dx + dy * dy <= radius * radius) blend(x, y, colour, alpha);
            }
    }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

// Splits at newlines and drops a carriage return before one. Empty lines in between are kept,
// since a row's index is its place in the house: "a\n\nb\n" gives three rows, and the final
// newline adds none.
std::vector<std::string> rowsOf(const std::string& drawing) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    while (start < drawing.size()) {
        std::size_t end = std::min(drawing.find('\n', start), drawing.size());
        std::string row = drawing.substr(start, end - start);
        if (!row.empty() && row.back() == '\r') row.pop_back();
        rows.push_back(std::move(row));
        start = end + 1;
    }
    return rows;
}

void drawCells(Canvas& canvas, const std::vector<std::string>& rows, const std::string& furniture) {
    constexpr int kCell = HousePicture::kCell;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const char cell = rows[r][c];
            const int x = static_cast<int>(c) * kCell;
            const int y = static_cast<int>(r) * kCell;
            if (cell == ' ') continue;
            // Floor goes under each cell that is not blank, so it shows around the smaller door,
            // furniture and mark shapes.
            canvas.box(x, y, kCell, kCell, kFloor);
            // The order decides: '#', 'D' and 'F' keep their meaning even if `furniture` lists
            // them, while a digit listed there is drawn as furniture and not as a way point.
            if (cell == '#')
                canvas.box(x, y, kCell, kCell, kWall);
            else if (cell == 'D')
                canvas.box(x + 2, y + 2, kCell - 4, kCell - 4, kDoor);
            else if (cell == 'F')
                canvas.box(x, y, kCell, kCell, kFrontDoor);
            else if (furniture.find(cell) != std::string::npos)
                canvas.box(x + 1, y + 1, kCell - 2, kCell - 2, kFurniture);
            else if (cell >= '0' && cell <= '9')
                canvas.disc(x + kCell / 2.0f, y + kCell / 2.0f, kCell / 6.0f, kWayPoint, 1.0f);
            else if (cell != '.')
                canvas.disc(x + kCell / 2.0f, y + kCell / 2.0f, kCell / 3.0f,
                            cell == 'S'   ? kSpawn
                            : cell == 'M' ? kMotherStart
                                          : kMark,
                            1.0f);
        }
}

} // namespace

engine::Refusal HousePicture::write(const std::filesystem::path& file, const std::string& drawing,
                                    const std::string& furniture,
                                    const HouseCheck::Verdict& verdict) {
    const std::vector<std::string> rows = rowsOf(drawing);
    std::size_t columns = 1;
    for (const std::string& row : rows)
        columns = std::max(columns, row.size());
    // At least one cell each way, so an empty drawing still makes a picture of 24 by 24 pixels.
    Canvas canvas(static_cast<int>(columns) * kCell, std::max<int>(rows.size(), 1) * kCell);
    drawCells(canvas, rows, furniture);
    // The drawing's lower left corner is the origin, its rows run down towards -z.
    const float depth = static_cast<float>(rows.size());
    // With 10 rows, z 0.5 lands at (10 - 0.5) * 24 = 228, the middle of the lowest row.
    const auto pixelOf = [depth](const engine::Vec3& at) {
        return engine::Vec2(at.x * kCell, (depth - at.z) * kCell);
    };
    const auto walk = [&](const engine::Vec3& at) {
        const engine::Vec2 p = pixelOf(at);
        canvas.disc(p.x, p.y, 1.5f, kWalk, 0.35f);
    };
    for (const HouseGame& game : verdict.games)
        std::ranges::for_each(game.motherWalk, walk);
    std::ranges::for_each(verdict.idleWalk, walk);
    // Catches counted a cell, each drawn as strong as its share of the most.
    std::map<std::pair<int, int>, int> caught;
    // floor and not a plain cast, which would put -0.3 into cell 0 instead of -1.
    for (const HouseGame& game : verdict.games)
        for (const engine::Vec3& at : game.catchPlaces)
            ++caught[{static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.z))}];
    int most = 0;
    for (const auto& [cell, count] : caught)
        most = std::max(most, count);
    // An entry exists only once counted, so `most` is at least 1 here. With a most of 4, a cell
    // with one catch is drawn at 0.41 and the one with four at 0.9; the 0.25 keeps a single catch
    // visible.
    for (const auto& [cell, count] : caught) {
        const engine::Vec2 p = pixelOf({cell.first + 0.5f, 0.0f, cell.second + 0.5f});
        canvas.disc(p.x, p.y, kCell * 0.45f, kCaught, 0.25f + 0.65f * count / most);
    }
    return engine::writePng(file, canvas.width(), canvas.height(), canvas.pixels());
}

// The characters come back joined in one string. An unreadable scene or one without furniture
// gives an empty string, and the picture is then drawn with those cells as marks.
std::string HousePicture::furnitureOf(const std::filesystem::path& assetsDir) {
    engine::JsonFile::Json scene;
    std::string cells;
    if (engine::JsonFile::read(engine::SceneCatalog::sceneFile(assetsDir, HouseScene::kHouse),
                               scene))
        return cells;
    const auto plan = scene.find("floorPlan");
    if (plan == scene.end() || !plan->is_object() || !plan->contains("furniture")) return cells;
    // A kind counts only when its cell is exactly one character, as drawCells compares character
    // by character.
    for (const auto& kind : (*plan)["furniture"])
        if (kind.is_object() && kind.value("cell", std::string()).size() == 1)
            cells += kind.value("cell", std::string());
    return cells;
}

} // namespace app
