#include "engine/audio/SoundFile.h"

#include "app/TempFolder.h"
#include "engine/content/SceneCatalog.h"
#include "support/CaseName.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>

namespace {

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A shipped clip cut short, as a copy that stopped midway leaves it.
struct Cut {
    const char* name;
    const char* clip;
    // The share of its bytes that is left.
    double kept;
};

void PrintTo(const Cut& cut, std::ostream* out) {
    *out << cut.name;
}

class CutClip : public ::testing::TestWithParam<Cut> {};

TEST_P(CutClip, isRefusedNamingItsFile) {
    const std::string whole = bytesOf(engine::SceneCatalog::defaultAssetsDir() / "audio" /
                                      (std::string(GetParam().clip) + ".ogg"));
    ASSERT_FALSE(whole.empty());
    TempFolder folder;
    const auto cut = folder.write(
        "cut.ogg", whole.substr(0, static_cast<std::size_t>(whole.size() * GetParam().kept)));
    engine::SoundFile sound;
    const engine::Refusal refusal = engine::SoundFile::read(cut, sound);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal.reason().rfind(cut.string() + ": ", 0), 0u) << refusal.reason();
}

INSTANTIATE_TEST_SUITE_P(Clips, CutClip,
                         ::testing::Values(Cut{"within its headers", "BalloonPop", 0.1},
                                           Cut{"the music at half", "BackgroundMusic", 0.5},
                                           Cut{"a knock all but its end", "BalloonPop", 0.99}),
                         CaseName());

void put(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

// WAV keeps its reader: stereo frames come out as one channel, each the mean of both.
TEST(SoundFile, readsAStereoWaveAsOneChannelAtItsRate) {
    constexpr std::uint32_t kFrames = 100;
    std::string wave = "RIFF";
    put(wave, 36 + kFrames * 4, 4);
    wave += "WAVEfmt ";
    put(wave, 16, 4);
    put(wave, 1, 2);
    put(wave, 2, 2);
    put(wave, 8000, 4);
    put(wave, 8000 * 4, 4);
    put(wave, 4, 2);
    put(wave, 16, 2);
    wave += "data";
    put(wave, kFrames * 4, 4);
    for (std::uint32_t i = 0; i < kFrames; ++i) {
        put(wave, 16384, 2);
        put(wave, 0, 2);
    }
    TempFolder folder;
    engine::SoundFile sound;
    ASSERT_FALSE(engine::SoundFile::read(folder.write("tone.wav", wave), sound));
    EXPECT_EQ(sound.sampleRate, 8000);
    ASSERT_EQ(sound.samples.size(), kFrames);
    EXPECT_NEAR(sound.samples[50], 8192, 1);
}

// The browser build reads Ogg Vorbis alone: a shipped clip of another kind would be silent there.
TEST(SoundFile, everyShippedClipIsOggVorbis) {
    const auto folder = engine::SceneCatalog::defaultAssetsDir() / "audio";
    int clips = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Beside the clips, their catalog.
        if (!entry.is_regular_file() || entry.path().extension() == ".json") continue;
        ++clips;
        EXPECT_EQ(bytesOf(entry.path()).substr(0, 4), "OggS") << entry.path();
    }
    EXPECT_GT(clips, 0);
}

} // namespace
