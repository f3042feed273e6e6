#include "engine/audio/SoundFile.h"
#include "engine/content/SceneCatalog.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

std::filesystem::path audioFolder() {
    return engine::SceneCatalog::defaultAssetsDir() / "audio";
}

nlohmann::json catalog() {
    std::ifstream in(audioFolder() / "clips.json");
    return nlohmann::json::parse(in);
}

float peakOf(const engine::SoundFile& sound) {
    int peak = 0;
    for (std::int16_t sample : sound.samples)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return static_cast<float>(peak) / 32767.0f;
}

// The lengths the scenes time their clips by are the files' own, and every
// clip sounds: loud enough to hear, never at full scale where it would clip.
TEST(ClipFiles, everyClipOfTheCatalogHasAFileOfItsLengthThatNeitherClipsNorIsSilent) {
    const nlohmann::json clips = catalog();
    ASSERT_FALSE(clips.empty());
    for (const auto& [name, length] : clips.items()) {
        const std::filesystem::path file = audioFolder() / (name + ".ogg");
        engine::SoundFile sound;
        const engine::Refusal refusal = engine::SoundFile::read(file, sound);
        ASSERT_FALSE(refusal) << name << ": " << refusal.reason();
        EXPECT_NEAR(sound.seconds(), length.get<float>(), 0.002f) << name;
        const float peak = peakOf(sound);
        EXPECT_LT(peak, 0.99f) << name << " clips";
        EXPECT_GT(peak, 0.1f) << name << " is all but silent";
    }
}

TEST(ClipFiles, noFileOfTheAudioFolderIsLeftOutOfTheCatalog) {
    const nlohmann::json clips = catalog();
    std::set<std::string> unlisted;
    for (const auto& entry : std::filesystem::directory_iterator(audioFolder()))
        if (entry.path().extension() == ".ogg" && !clips.contains(entry.path().stem().string()))
            unlisted.insert(entry.path().filename().string());
    EXPECT_TRUE(unlisted.empty()) << *unlisted.begin();
}

// A loop's last sample leads into its first without a jump that would click.
TEST(ClipFiles, theMusicAndTheTelevisionLoopWithoutAClick) {
    for (const char* name : {"BackgroundMusic", "PunishmentMusic", "FatherTelevision"}) {
        engine::SoundFile sound;
        ASSERT_FALSE(engine::SoundFile::read(audioFolder() / (std::string(name) + ".ogg"), sound))
            << name;
        ASSERT_GT(sound.samples.size(), 2u);
        const int first = sound.samples.front();
        const int last = sound.samples.back();
        const int second = sound.samples[1];
        // The jump over the seam is no bigger than a step inside the loop may be.
        EXPECT_LT(std::abs(first - last), 3000) << name;
        EXPECT_LT(std::abs(second - first), 3000) << name;
    }
}

} // namespace
