#pragma once

#include "engine/refusal/Refusal.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// The samples of a sound file (Ogg Vorbis, WAV, FLAC), mixed down to one channel.
struct SoundFile {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;

    float seconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
    }

    // Reads `file` whole, or refuses it with a line naming it.
    static Refusal read(const std::filesystem::path& file, SoundFile& sound);
};

} // namespace engine
