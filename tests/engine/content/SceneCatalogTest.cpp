/*
 * Installs a catalog of scenes from a build list in a temporary assets folder, then starts the
 * scenes by name to see what was registered. Files must be written before install(), which refuses
 * a listed scene that has no file, though a scene's contents are read later, when it starts. A
 * refusal gives one line and registers nothing. The last test looks at how the assets folder
 * itself is chosen, using the process's environment.
 */
#include "engine/content/SceneCatalog.h"

#include "SceneFileFixture.h"
#include "support/CaseName.h"

#include <cstdlib>

using engine::SceneCatalog;

namespace {

class SceneCatalogTest : public SceneFileTest {
protected:
    // The tests write to paths that start with "assets/", which must lead to this same folder.
    std::filesystem::path assets() const { return world.dataDir() / "assets"; }
    // The reason the catalog was refused, empty when it was not.
    std::string install(const std::string& buildList) {
        // Replaces an earlier list, and needs the scene files to be in place already if the
        // install is to succeed.
        write("assets/scenes/build.json", buildList);
        return SceneCatalog::install(world.engine(), assets()).reason();
    }
    std::vector<std::string> sceneNames() { return world.engine().scenes().names(); }
};

TEST_F(SceneCatalogTest, registersTheListedScenesInBuildOrderWithTheirClips) {
    write("assets/audio/clips.json", R"({"Creak": 0.75})");
    write("assets/scenes/Boot.json", R"({"objects": []})");
    write("assets/scenes/Hall.json", R"({"objects": [{"name": "Door",
        "components": [{"type": "Everything", "clip": "Creak"}]}]})");
    ASSERT_EQ(install(R"(["Boot", "Hall"])"), "");

    // "Test" is already in the world before the install, so the catalog's scenes follow it in the
    // order of the list.
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"Test", "Boot", "Hall"}));
    ASSERT_EQ(world.engine().scenes().startNow("Hall").reason(), "");
    const Everything* door = world.scene().find("Door")->getComponent<Everything>();
    ASSERT_NE(door->clip, nullptr);
    // The length comes from clips.json, which shows that the scene's clip name was matched to the
    // loaded list.
    EXPECT_EQ(door->clip->length, 0.75f);
}

TEST_F(SceneCatalogTest, sceneFilesAreReadWhenTheSceneLoads) {
    write("assets/scenes/Hall.json", R"({"objects": []})");
    ASSERT_EQ(install(R"(["Hall"])"), "");
    // Overwrites the file after the install. Finding "Edited" proves that the catalog kept no
    // earlier copy of the contents.
    write("assets/scenes/Hall.json", R"({"objects": [{"name": "Edited"}]})");
    ASSERT_EQ(world.engine().scenes().startNow("Hall").reason(), "");
    EXPECT_NE(world.scene().find("Edited"), nullptr);
}

TEST_F(SceneCatalogTest, aSceneKnownByTwoNamesIsReadFromTheOneFileUnderEach) {
    write("assets/scenes/Menu.json", R"({"objects": [{"name": "Buttons"}]})");
    // A plain string serves as both scene name and file name; a record gives them separately, so
    // Lobby is read from Menu.json.
    ASSERT_EQ(install(R"(["Menu", {"name": "Lobby", "file": "Menu"}])"), "");
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"Test", "Menu", "Lobby"}));
    ASSERT_EQ(world.engine().scenes().startNow("Lobby").reason(), "");
    EXPECT_EQ(world.scene().name(), "Lobby");
    // The index counts the scenes already known: Test is 0, Menu 1 and Lobby 2.
    EXPECT_EQ(world.scene().buildIndex(), 2);
    EXPECT_NE(world.scene().find("Buttons"), nullptr);
}

struct RefusedList {
    const char* name;
    const char* list;
    // The complete message, compared as a whole, unlike a prefix check.
    const char* line;
};

class SceneCatalogRefusal : public SceneCatalogTest,
                            public ::testing::WithParamInterface<RefusedList> {};

TEST_P(SceneCatalogRefusal, registersNoScene) {
    // Boot is a good entry, so the lists that name it before a bad one show that a refusal also
    // holds back the scenes ahead of the fault.
    write("assets/scenes/Boot.json", R"({"objects": []})");
    EXPECT_EQ(install(GetParam().list), GetParam().line);
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"Test"}));
}

// Names may not hold a dot or a slash, which rules out parent folders, subfolders and extensions
// alike. A record's file name follows the same rule as a scene name. The duplicate check goes by
// scene name, so a string and a record that both say "Boot" clash.
INSTANTIATE_TEST_SUITE_P(
    Lists, SceneCatalogRefusal,
    ::testing::Values(
        RefusedList{
            "up and out", R"(["Boot", "../Secret"])",
            R"(build.json: "../Secret" is not a plain scene name (letters, digits, '_' and '-'))"},
        RefusedList{
            "into a folder", R"(["a/b"])",
            R"(build.json: "a/b" is not a plain scene name (letters, digits, '_' and '-'))"},
        RefusedList{
            "with extension", R"(["Boot.json"])",
            R"(build.json: "Boot.json" is not a plain scene name (letters, digits, '_' and '-'))"},
        RefusedList{"empty name", R"([""])",
                    R"(build.json: "" is not a plain scene name (letters, digits, '_' and '-'))"},
        RefusedList{"number", R"([7])",
                    R"(build.json: 7 is not a plain scene name (letters, digits, '_' and '-'))"},
        RefusedList{"twice", R"(["Boot", "Boot"])", R"(build.json: "Boot" is listed twice)"},
        RefusedList{"no list", R"({"Boot": 0})",
                    R"(build.json: expected a list of scene names, got {"Boot":0})"},
        RefusedList{"empty list", "[]", "build.json: expected a list of scene names, got []"},
        RefusedList{"record without a file", R"([{"name": "Lobby"}])",
                    R"(build.json: expected {"name": ..., "file": ...}, got {"name":"Lobby"})"},
        RefusedList{
            "record of a file up and out", R"([{"name": "Lobby", "file": "../Boot"}])",
            R"(build.json: "../Boot" is not a plain scene name (letters, digits, '_' and '-'))"},
        RefusedList{"record named twice", R"(["Boot", {"name": "Boot", "file": "Boot"}])",
                    R"(build.json: "Boot" is listed twice)"}),
    CaseName());

TEST_F(SceneCatalogTest, missingFilesAreNamedWithTheirPaths) {
    // Nothing has been written yet, so the list itself is missing. The next call writes a list
    // whose one scene has no file.
    EXPECT_EQ(SceneCatalog::install(world.engine(), assets()).reason(),
              "build.json: cannot open " + (assets() / "scenes/build.json").string());
    EXPECT_EQ(install(R"(["Cellar"])"),
              "build.json: \"Cellar\" has no file " + (assets() / "scenes/Cellar.json").string());
}

TEST_F(SceneCatalogTest, aClipNamedWithoutAClipListBlamesTheMissingList) {
    write("assets/scenes/Hall.json", R"({"objects": [{"name": "Door",
        "components": [{"type": "Everything", "clip": "Creak"}]}]})");
    ASSERT_EQ(install(R"(["Hall"])"), "") << "a build that names no clip needs no clip list";
    // Builds into a scene made by hand, without going through the scene manager, so the line
    // compared is the one the file's builder returns.
    engine::Scene scene(world.engine(), "Hall", 1);
    EXPECT_EQ(engine::SceneFile::build(SceneCatalog::sceneFile(assets(), "Hall"), scene).reason(),
              "Hall.json: Door: Everything.clip: no audio clip \"Creak\": " +
                  (assets() / "audio" / "clips.json").string() + " is missing");
}

TEST(SceneCatalog, assetsFolderIsTheProgramsOwnUnlessTheEnvironmentMovesIt) {
    const char* before = std::getenv("SNEAKOUT_ASSETS");
    // Copied at once, because changing the environment may invalidate the pointer from getenv.
    // Afterwards the pointer serves just to tell whether the variable was set.
    const std::string saved = before ? before : "";
    ::unsetenv("SNEAKOUT_ASSETS");
    // On Linux this link leads to the running program, so the expected folder does not depend on
    // the directory the test was started from.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(SceneCatalog::defaultAssetsDir(), program.parent_path() / "assets");
    // Needs the real assets folder to lie beside the test program.
    EXPECT_TRUE(std::filesystem::exists(SceneCatalog::defaultAssetsDir() / "scenes/build.json"));
    ::setenv("SNEAKOUT_ASSETS", "/opt/sneakout/assets", 1);
    EXPECT_EQ(SceneCatalog::defaultAssetsDir(), std::filesystem::path("/opt/sneakout/assets"));
    // Puts the environment back for later tests in this process. A variable that was set but empty
    // is set to empty again, while one that was absent is removed.
    if (before)
        ::setenv("SNEAKOUT_ASSETS", saved.c_str(), 1);
    else
        ::unsetenv("SNEAKOUT_ASSETS");
}

} // namespace
