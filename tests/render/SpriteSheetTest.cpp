/*
 * Checks that the sprite sheet holds what the shipped scenes ask for, that faulty sheets are
 * refused with a readable reason, and that the view opens without its font. The first test gathers
 * names from the scene files and looks each one up in the loaded sheet. The others build a folder
 * of their own, so the shipped assets are only read.
 */
#include "render/SpriteSheet.h"

#include "app/TempFolder.h"
#include "desktop/OffscreenView.h"
#include "engine/content/JsonFile.h"
#include "engine/content/SceneCatalog.h"
#include "engine/log/Log.h"
#include "render/AtlasBitmap.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <set>

namespace {

const std::filesystem::path kAssets = engine::SceneCatalog::defaultAssetsDir();

// The sprite names the shipped scenes give their images, at the start or swapped in later.
std::set<std::string> spritesNamedByTheScenes() {
    // These are names of fields, not of sprites. A component of whatever type that has one of them
    // gives its value as a sprite name, beside the sprite field of an Image.
    const std::set<std::string> swapped{"greenCircle",    "whiteCircle",  "crouchingSprite",
                                        "standingSprite", "cloth_sprite", "broom_sprite"};
    std::set<std::string> names;
    for (const char* scene : {"GamePlay.json", "PunishmentLevel.json"}) {
        engine::JsonFile::Json document;
        EXPECT_FALSE(engine::JsonFile::read(kAssets / "scenes" / scene, document));
        // An object without components yields a null value, over which the inner loop takes no
        // turns.
        for (const auto& object : document["objects"])
            for (const auto& component : object.value("components", engine::JsonFile::Json()))
                for (const auto& [field, value] : component.items())
                    if ((component["type"] == "Image" && field == "sprite") ||
                        swapped.contains(field))
                        names.insert(value.get<std::string>());
    }
    return names;
}

TEST(SpriteSheet, HoldsEverySpriteTheShippedScenesNameForTheirImages) {
    render::AtlasBitmap atlas(2048, 2048);
    render::SpriteSheet sheet;
    const engine::Refusal refusal = sheet.load(kAssets / "ui", atlas);
    ASSERT_FALSE(refusal) << refusal.reason();
    const std::set<std::string> names = spritesNamedByTheScenes();
    // Keeps the test from passing on nothing: had the gathering found no names, the loop below
    // would check none and still succeed.
    EXPECT_GT(names.size(), 15u);
    for (const std::string& name : names)
        EXPECT_TRUE(sheet.has(name)) << name;
    // Asked for by name here, whether or not a scene mentions them.
    for (const char* own : {"button", "highlight", "slider_track", "slider_handle", "arrow"})
        EXPECT_TRUE(sheet.has(own)) << own;
}

struct SheetCase {
    const char* name;
    const char* sheet;
    // A part of the refusal's text, not the whole of it.
    const char* reason;
};

class BadSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(BadSheet, IsRefusedWithOneLineNamingTheSprite) {
    const TempFolder folder;
    folder.write("ui/sprites.json", GetParam().sheet);
    // The real picture stands beside the faulty sheet, so the record is what gets refused and not
    // a missing file. The write above comes first because copy_file makes no folders.
    std::filesystem::copy_file(kAssets / "ui" / "bar.png", folder.path() / "ui" / "bar.png");
    render::AtlasBitmap atlas(256, 256);
    render::SpriteSheet sheet;
    const engine::Refusal refusal = sheet.load(folder.path() / "ui", atlas);
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal.reason().find(GetParam().reason), std::string::npos) << refusal.reason();
    EXPECT_EQ(refusal.reason().find('\n'), std::string::npos);
}

// The border of 9 is too wide only while half of bar.png's measured side is under 9 pixels. A
// larger picture would need a larger number here.
INSTANTIATE_TEST_SUITE_P(
    Sheets, BadSheet,
    ::testing::Values(
        SheetCase{"a file outside its folder", R"({"bar": {"file": "../materials.json"}})",
                  "sprites.json: bar: the file must be a name in the sprites' folder"},
        SheetCase{"a missing file", R"({"bar": {"file": "gone.png"}})",
                  "sprites.json: bar: cannot open"},
        SheetCase{"a border wider than half", R"({"bar": {"file": "bar.png", "border": 9}})",
                  "sprites.json: bar: border: wider than half the sprite"},
        SheetCase{"a negative border", R"({"bar": {"file": "bar.png", "border": -1}})",
                  "sprites.json: bar: border: expected a number of pixels"},
        SheetCase{"no file", R"({"bar": {"border": 2}})",
                  "sprites.json: bar: expected a record with a \"file\""}),
    CaseName());

// A game installed without its font still draws, and says once why its texts are gone.
TEST(HudWithoutFont, DrawsAndSaysSoInOneLine) {
    const TempFolder folder;
    // Everything the view reads but the font.
    for (const auto& entry : std::filesystem::directory_iterator(kAssets))
        if (entry.path().filename() != "fonts")
            std::filesystem::copy(entry.path(), folder.path() / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
    // Must be listening before the view opens, because the warning is looked for among the lines
    // logged by then.
    engine::LogCapture log;
    desktop::OffscreenView view;
    const engine::Refusal refusal = view.open(320, 180, folder.path());
    // A missing font is no reason to refuse: the view has to open all the same.
    ASSERT_FALSE(refusal) << refusal.reason();
    int warnings = 0;
    for (const auto& line : log.lines())
        if (line.level == engine::LogLevel::Warning &&
            line.text.find("DejaVuSans.ttf") != std::string::npos &&
            line.text.find("texts are not drawn") != std::string::npos)
            ++warnings;
    // Exactly one, so a warning repeated for each text would fail as surely as none.
    EXPECT_EQ(warnings, 1);
}

} // namespace
