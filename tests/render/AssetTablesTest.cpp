/*
 * Checks that the model and material tables refuse bad entries with a reason that names them, read
 * good ones, and know the names that the shipped scenes use. The refusal tests write a small table
 * into a temporary folder, load it and compare the reason; a Refusal is true when loading failed.
 * The shipped tests load the real tables and then go through the model and scene files as plain
 * JSON, looking up the names found there.
 */
#include "app/TempFolder.h"
#include "engine/content/JsonFile.h"
#include "engine/content/SceneCatalog.h"
#include "render/MaterialTable.h"
#include "render/ModelTable.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Serves both tables. For models `reason` is the whole message, for materials only its beginning.
struct BadTable {
    const char* name;
    const char* json;
    const char* reason;
};

class BadModelTable : public ::testing::TestWithParam<BadTable> {};

TEST_P(BadModelTable, isRefusedNamingTheModelAndThePart) {
    TempFolder folder;
    render::ModelTable models;
    const engine::Refusal refusal = models.load(folder.write("models.json", GetParam().json));
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal.reason(), GetParam().reason);
}

// Parts are counted from 1: in the negative radius case the box is part 1 and the faulty sphere
// part 2. Each table holds a single fault, so the reason does not hang on the order in which the
// fields are checked.
INSTANTIATE_TEST_SUITE_P(
    Entries, BadModelTable,
    ::testing::Values(
        BadTable{"no parts", R"({"Lamp": []})", "models.json: Lamp: expected a list of parts"},
        BadTable{"no shape", R"({"Lamp": [{"radius": 1}]})", "models.json: Lamp: part 1: no shape"},
        BadTable{"unknown shape", R"({"Lamp": [{"shape": "cone"}]})",
                 "models.json: Lamp: part 1: shape: expected \"box\", \"sphere\" or "
                 "\"capsule\", got \"cone\""},
        BadTable{"negative radius",
                 R"({"Lamp": [{"shape": "box"}, {"shape": "sphere", "radius": -1}]})",
                 "models.json: Lamp: part 2: radius: expected a positive number"},
        BadTable{"short center", R"({"Lamp": [{"shape": "box", "center": [0, 1]}]})",
                 "models.json: Lamp: part 1: center: expected 3 numbers"},
        BadTable{"unknown field", R"({"Lamp": [{"shape": "box", "colour": 1}]})",
                 "models.json: Lamp: part 1: unknown field colour"}),
    CaseName());

class BadTexture : public ::testing::TestWithParam<BadTable> {};

TEST_P(BadTexture, isRefusedNamingTheMaterial) {
    TempFolder folder;
    // Textures are looked up in the textures folder beside materials.json. This file is there but
    // holds plain text, so one case can tell an unreadable picture from a missing one by name,
    // though both get the same words.
    folder.write("textures/broken.png", "not a picture");
    render::MaterialTable materials;
    const engine::Refusal refusal = materials.load(folder.write("materials.json", GetParam().json));
    ASSERT_TRUE(refusal);
    // Compares only as much as the case spells out, so the reason may go on after it. A reason
    // that is shorter gives a shorter substr and fails.
    EXPECT_EQ(refusal.reason().substr(0, std::string(GetParam().reason).size()), GetParam().reason);
}

// Seen from the textures folder, ../materials.json does exist, as the test has just written it. It
// is refused for the form of its name and not because nothing was found.
INSTANTIATE_TEST_SUITE_P(
    Entries, BadTexture,
    ::testing::Values(
        BadTable{"missing file", R"({"Wall": {"texture": "none.png"}})",
                 "materials.json: Wall: texture: none.png: cannot be read as a picture"},
        BadTable{"not a picture", R"({"Wall": {"texture": "broken.png"}})",
                 "materials.json: Wall: texture: broken.png: cannot be read as a picture"},
        BadTable{"climbs out of its folder", R"({"Wall": {"texture": "../materials.json"}})",
                 "materials.json: Wall: texture: ../materials.json is not a plain file name"},
        BadTable{"not a name", R"({"Wall": {"texture": 3}})",
                 "materials.json: Wall: texture: expected a file name"}),
    CaseName());

// A skin names a texture for a material: the table reads it, and two materials
// showing one picture share its layer.
TEST(MaterialTextures, aTextureEntryGivesTheMaterialItsPictureOnce) {
    TempFolder folder;
    const auto shipped = engine::SceneCatalog::defaultAssetsDir() / "textures" / "stripes.png";
    std::filesystem::create_directories(folder.path() / "textures");
    // A real picture under a new name, so that the table has to find it by the name the entry
    // gives.
    std::filesystem::copy_file(shipped, folder.path() / "textures" / "skin.png");
    render::MaterialTable materials;
    const engine::Refusal refusal =
        materials.load(folder.write("materials.json",
                                    R"({"Mother": {"color": [1, 0, 0], "texture": "skin.png"},
            "Father": {"texture": "skin.png"}, "Wall": {}})"));
    ASSERT_FALSE(refusal) << refusal.reason();
    // Mother and Father name the same file, so the picture is read into one layer and both
    // materials hold its index, 0.
    EXPECT_EQ(materials.textures().size(), 1u);
    EXPECT_EQ(materials["Mother"].texture, 0);
    EXPECT_EQ(materials["Father"].texture, 0);
    // No texture is -1, because 0 is already the first layer.
    EXPECT_EQ(materials["Wall"].texture, -1);
    // A layer is a square of kSide by kSide pixels with four values each, for red, green, blue and
    // alpha.
    EXPECT_EQ(
        materials.textures()[0].rgba.size(),
        static_cast<std::size_t>(render::TextureImage::kSide * render::TextureImage::kSide * 4));
}

// What the shipped scenes name to be drawn with, each a name the tables know,
// so a typo shows here and not as a grey box in the game.
TEST(ShippedLooks, everyModelAndMaterialTheScenesNameIsInTheTables) {
    const auto assets = engine::SceneCatalog::defaultAssetsDir();
    render::MaterialTable materials;
    render::ModelTable models;
    // A Refusal that is false means the table was loaded. The test stops here otherwise, since
    // every lookup in an empty table would fail and bury the cause.
    ASSERT_FALSE(materials.load(assets / "materials.json"));
    ASSERT_FALSE(models.load(assets / "models.json"));
    // The models file is read a second time as plain JSON, so that the material names on its parts
    // can be walked through and looked up in the other table.
    engine::JsonFile::Json modelFile;
    ASSERT_FALSE(engine::JsonFile::read(assets / "models.json", modelFile));
    for (const auto& [model, parts] : modelFile.items())
        for (const auto& part : parts)
            if (part.contains("material"))
                EXPECT_TRUE(materials.contains(part["material"])) << "models.json: " << model;
    for (const auto& file : std::filesystem::directory_iterator(assets / "scenes")) {
        engine::JsonFile::Json scene;
        ASSERT_FALSE(engine::JsonFile::read(file.path(), scene));
        // A file without an objects list names nothing to draw, so it is passed over and does not
        // fail the test.
        if (!scene.contains("objects")) continue;
        for (const auto& object : scene["objects"])
            for (const auto& component :
                 object.value("components", engine::JsonFile::Json::array())) {
                // A component without a type, or an object without a name, reads as empty text
                // here, so the walk goes on through the rest of the scene.
                const std::string type = component.value("type", "");
                // Names the spot for the failure message as file: object#type, since one run goes
                // through all the scenes.
                const std::string where =
                    file.path().filename().string() + ": " + object.value("name", "") + "#" + type;
                // The model is optional; a renderer that names none has nothing to look up.
                if (type == "Renderer" && component.contains("model"))
                    EXPECT_TRUE(models.contains(component["model"])) << where;
                // Sprites are looked up in the material table as well. Only the four listed
                // component types are checked, and only text values, so the same key with another
                // sort of value or in another component is left alone.
                for (const char* key : {"material", "sprite", "outlineMaterial"})
                    if (component.contains(key) && component[key].is_string() &&
                        (type == "Renderer" || type == "SpriteRenderer" ||
                         type == "ParticleEffect" || type == "AlwaysOutline"))
                        EXPECT_TRUE(materials.contains(component[key])) << where << " " << key;
            }
    }
}

// The boy's model wears the skin's materials on its trousers, shoes and cap;
// its body takes the renderer's, the shirt.
TEST(ShippedLooks, theBoysModelWearsHisSkinMaterials) {
    render::ModelTable models;
    ASSERT_FALSE(models.load(engine::SceneCatalog::defaultAssetsDir() / "models.json"));
    const render::Model* boy = models.find("Boy");
    // The test has to stop if the table has no Boy, because the loop below goes through the
    // pointer.
    ASSERT_NE(boy, nullptr);
    // A set, because several parts may wear the same material and only the names matter.
    std::set<std::string> worn;
    for (const render::ModelPart& part : boy->parts)
        worn.insert(part.material);
    // The empty name stands for a part with no material of its own, which leaves the choice to the
    // renderer.
    for (const char* material : {"BoyTrousers", "BoyShoes", "BoyHair", ""})
        EXPECT_TRUE(worn.contains(material)) << material;
}

} // namespace
