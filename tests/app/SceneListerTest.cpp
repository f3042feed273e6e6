/*
 * Runs the program's scene and scenes commands on a small assets folder and checks the exit status
 * and both output streams. The fixture writes the folder anew for each test, which then adds or
 * removes the files it is about. One command prints the objects and components of a scene, the
 * other the names in the build list.
 */
#include "Sneakout.h"
#include "TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

class SceneListing : public ::testing::Test {
protected:
    // The build names Level but no file for it is written here; tests that list Level supply their
    // own.
    void SetUp() override {
        folder.write("scenes/build.json", R"(["Boot", "Level"])");
        folder.write("scenes/Boot.json", R"({"objects": []})");
    }
    Sneakout list(const std::string& scene) const {
        return Sneakout::run({"scene", scene, "--assets", folder.path().string()});
    }

    TempFolder folder;
};

TEST_F(SceneListing, printsEachObjectThenItsComponentsInFileOrder) {
    // Door3 comes after Hud although its parent is Doors: the output follows the file, not the
    // tree.
    folder.write("scenes/Level.json", R"({"objects": [
        {"name": "House"},
        {"name": "Doors", "parent": "House", "components": [{"type": "Slider"},
                                                            {"type": "AudioSource"}]},
        {"name": "Hud", "components": [{"type": "Text"}]},
        {"name": "Door3", "parent": "House/Doors"}]})");
    const Sneakout result = list("Level");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "House\n"
                          "House/Doors\n"
                          "House/Doors#Slider\n"
                          "House/Doors#AudioSource\n"
                          "Hud\n"
                          "Hud#Text\n"
                          "House/Doors/Door3\n");
}

TEST_F(SceneListing, aRefusedFileOrAnUnknownSceneExitsTwoWithOneLine) {
    folder.write("scenes/Level.json", R"({"objects": [{"name": "House",)");
    // Three ways to fail: Level is cut off in the middle of its JSON, Attic is not in the build,
    // and the last is a path to an existing file but not a name from the build.
    for (const std::string scene : {"Level", "Attic", "../scenes/Level"}) {
        const Sneakout result = list(scene);
        EXPECT_EQ(result.status, 2) << scene;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    }
    EXPECT_EQ(list("Level").err.rfind("Level.json:", 0), 0u);
}

TEST_F(SceneListing, scenesPrintsTheBuildInItsOrderWhateverItsFilesHold) {
    // Level holds broken JSON and is still listed, so the names come from build.json alone.
    folder.write("scenes/build.json", R"(["Boot", "Level", "Attic"])");
    folder.write("scenes/Level.json", R"({"objects": [{"name": "House",)");
    folder.write("scenes/Attic.json", R"({"objects": []})");
    const Sneakout result = Sneakout::run({"scenes", "--assets", folder.path().string()});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "Boot\nLevel\nAttic\n");
}

TEST_F(SceneListing, scenesWithoutABuildListExitsTwoWithOneLine) {
    std::filesystem::remove(folder.path() / "scenes/build.json");
    const Sneakout result = Sneakout::run({"scenes", "--assets", folder.path().string()});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.rfind("build.json: ", 0), 0u) << result.err;
}

} // namespace
