#include "engine/audio/AudioSystem.h"
#include "engine/audio/CaptureDevice.h"
#include "support/CaseName.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using engine::CaptureDevice;

struct SceneCase {
    const char* name;
    // None: the title, the first scene, as the game starts.
    std::optional<const char*> scene;
};

class StoredVolume : public ::testing::TestWithParam<SceneCase> {};

// A player who turned the volume down on an earlier run hears every scene
// at that volume from its first frame: the music of the title included.
TEST_P(StoredVolume, isTheEarsGainFromTheScenesFirstFrame) {
    TestWorld world;
    auto device = std::make_unique<CaptureDevice>();
    CaptureDevice* capture = device.get();
    world.engine().audio().setDevice(std::move(device));
    world.settings().setFloat("Volume", 0.2f);
    ShippedGame shipped(world);
    shipped.storeReturningPlayer();
    if (GetParam().scene) shipped.enter(*GetParam().scene, 1);
    ASSERT_FALSE(capture->playing().empty()) << "something plays in the first frame";
    EXPECT_FLOAT_EQ(capture->listenerGain(), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Scenes, StoredVolume,
                         ::testing::Values(SceneCase{"title", std::nullopt},
                                           SceneCase{"menu", "MainMenu"},
                                           SceneCase{"character selection", "CharacterSelection"},
                                           SceneCase{"house", "GamePlay"},
                                           SceneCase{"punishment level", "PunishmentLevel"}),
                         CaseName());

} // namespace
