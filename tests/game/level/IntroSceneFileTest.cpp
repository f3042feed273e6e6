/*
 * Writes a level as JSON, loads it through the scene file builder and plays it, to show that a
 * designer's file is enough to get the intro. SetUp registers the component types, adds the clips,
 * writes the file and registers the scene, which has to be done before the test starts it. The
 * saved play key carries over from the first start to the second and decides whether the intro
 * plays.
 */
#include "app/AllComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/SceneFile.h"
#include "engine/ui/Text.h"
#include "game/level/GameControll.h"
#include "support/TestWorld.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// A level as a designer writes it when it asks for the intro: the play
// objects authored hidden, the intro's voice, subtitles and figures filled
// by name.
constexpr const char* kLevel = R"({ "objects": [
  { "name": "Sounds", "components": [ { "type": "SoundManager",
      "sounds": [ { "name": "BG", "clip": "Music", "volume": 1.0, "loop": true } ] } ] },
  { "name": "Player", "active": false, "components": [ { "type": "PlayerController" } ] },
  { "name": "Canvas" },
  { "name": "PlayerCanvas", "parent": "Canvas", "active": false },
  { "name": "SkipPannel", "parent": "Canvas", "active": false },
  { "name": "CutPannel", "parent": "Canvas", "active": false,
    "components": [ { "type": "Text" } ] },
  { "name": "Cutscene", "active": false, "components": [ { "type": "AudioSource" } ] },
  { "name": "Father", "parent": "Cutscene", "components": [ { "type": "Animator",
      "parameters": [ { "name": "cfather", "type": "bool" },
                      { "name": "ismocking", "type": "bool" } ] } ] },
  { "name": "Boy", "parent": "Cutscene" },
  { "name": "Boy2", "parent": "Cutscene", "active": false },
  { "name": "GameController", "components": [ { "type": "GameControll",
      "player": "Player#PlayerController",
      "introOnFirstRun": true,
      "playercanvas": "Canvas/PlayerCanvas",
      "DummyFather": "Cutscene/Father",
      "Cutscene": "Cutscene",
      "DummyBoy": "Cutscene/Boy",
      "boy2": "Cutscene/Boy2",
      "Cutpannel": "Canvas/CutPannel",
      "Skip_pannel": "Canvas/SkipPannel",
      "dummysound": "Cutscene#AudioSource",
      "cliplist": [ "Intro0", "Intro1", null, "Intro3", "Intro4" ],
      "texttospeech": "Canvas/CutPannel#Text",
      "textlist": [ "Mom: Homework first!", "Dad: Listen to your mother." ] } ] } ] })";

class IntroFromTheLevelFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The file names its components by type, so the types have to be known before it is built.
        app::registerAllComponents();
        engine::AudioSystem& audio = world.engine().audio();
        // These names match the cliplist and the BG sound in the file. The third cliplist entry is
        // null, so there is no Intro2 to add.
        for (const char* clip : {"Music", "Intro0", "Intro1", "Intro3", "Intro4"})
            audio.addClip(clip, 5.0f);
        const std::filesystem::path file = world.dataDir() / "Intro.json";
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the scene is built.
        std::ofstream(file) << kLevel;
        // file is captured by value because the function runs after SetUp has returned.
        world.engine().scenes().add("Intro", [file](engine::Scene& scene) {
            return engine::SceneFile::build(file, scene);
        });
    }
    // Dereferences the result at once, so the path has to exist; hidden objects are found too.
    engine::SceneObject& find(const char* path) { return *world.scene().find(path); }

    TestWorld world;
};

TEST_F(IntroFromTheLevelFile, playsOnAFirstRunAndGoesStraightIntoPlayAfterwards) {
    ASSERT_EQ(world.engine().scenes().startNow("Intro").reason(), "");
    // The null third clip does not hold up the subtitles: the second line shows on time.
    world.advance(2.5);
    EXPECT_TRUE(find("Cutscene").activeSelf());
    EXPECT_FALSE(find("Player").activeSelf());
    EXPECT_EQ(find("Canvas/CutPannel").getComponent<engine::Text>()->text,
              "Dad: Listen to your mother.");
    // 2.5 + 8.5 reaches the intro's 11 s.
    world.advance(8.5);
    EXPECT_TRUE(find("Player").activeSelf());
    EXPECT_TRUE(find("Canvas/PlayerCanvas").activeSelf());
    EXPECT_FALSE(find("Cutscene").activeSelf());
    EXPECT_EQ(world.settings().getInt("play"), 1);

    game::GameControll::instance->Rerstart();
    // The restart needs a frame to take effect. find then looks in the new scene, so a reference
    // taken before it must not be used.
    world.frames(1);
    EXPECT_TRUE(find("Player").activeSelf()) << "the second start has no intro";
    EXPECT_FALSE(find("Cutscene").activeSelf());
}

} // namespace
