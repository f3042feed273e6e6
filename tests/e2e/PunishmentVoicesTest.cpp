/*
 * Runs the punishment level frame by frame and checks that the mission text on the screen matches
 * the voice clip that starts in the same frame. The settings go in before the scene is entered,
 * and the capture device's event list is read after each frame. A started clip is looked up in the
 * voice component's clip list, and its index picks the expected line from the matching list of
 * texts.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/audio/CaptureDevice.h"
#include "engine/ui/Text.h"
#include "game/punishment/Mission_TextToSpeech.h"
#include "support/ShippedGame.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The mother's first chore, heard through a capture device: the line on the
// screen is the one her voice speaks, from the frame her voice starts.
TEST(PunishmentVoices, eachMissionLineShowsOnTheFrameItsVoiceStarts) {
    TestWorld world;
    ShippedGame shipped(world);
    auto device = std::make_unique<engine::CaptureDevice>();
    engine::CaptureDevice& capture = *device;
    world.engine().audio().setDevice(std::move(device));
    world.settings().setInt("play", 1);
    world.settings().setInt("try", 1);
    world.settings().setInt("punish", 1);
    world.settings().setInt("attempt", 0);
    shipped.enter("PunishmentLevel", 1);
    const auto& voices = *shipped.find("Voices/Feet").getComponent<game::Mission_TextToSpeech>();
    const auto& line = *shipped.find("Canvas/PlayerCanvas/Mission").getComponent<engine::Text>();

    // Kept across frames, so each event is examined once, against the text of the frame that
    // brought it.
    std::size_t read = 0;
    int spoken = 0;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        world.frames(1);
        const auto& events = capture.events();
        for (; read < events.size(); ++read) {
            if (events[read].kind != engine::CaptureDevice::Kind::Start) continue;
            const auto clip = std::ranges::find(voices.audioClips, events[read].state.clip);
            if (clip == voices.audioClips.end()) continue;
            const auto index = static_cast<std::size_t>(clip - voices.audioClips.begin());
            EXPECT_EQ(line.text, voices.mission_text[index]) << events[read].state.clip->name;
            ++spoken;
        }
    }
    EXPECT_GE(spoken, 8) << "her lines, one after another";
}

} // namespace
