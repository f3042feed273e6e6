/*
 * Decodes a whole sound file through libsndfile into floats, then averages each frame's channels
 * into one 16-bit sample, keeping the file's own rate.
 */
#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>
#include <memory>
#include <sndfile.h>

namespace engine {

namespace {

// Longer than any clip of the game by far; a bigger file is not a clip.
constexpr sf_count_t kMostFrames = sf_count_t{48000} * 60 * 30;

} // namespace

// `sound` is written only once the header has passed both checks, so a refusal leaves it as it
// was.
Refusal SoundFile::read(const std::filesystem::path& file, SoundFile& sound) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle(sf_open(file.c_str(), SFM_READ, &info),
                                                       &sf_close);
    if (!handle)
        return Refusal(fmt::format("{}: not a sound file that can be read: {}", file.string(),
                                   sf_strerror(nullptr)));
    // The limit counts frames, not seconds: 86,400,000 last 30 minutes at 48000 Hz but 15 at
    // 96000. Zero frames pass and give no samples.
    if (info.channels < 1 || info.samplerate < 1 || info.frames < 0 || info.frames > kMostFrames)
        return Refusal(fmt::format("{}: {} channels at {} Hz, {} frames: not a clip", file.string(),
                                   info.channels, info.samplerate, info.frames));
    std::vector<float> frames(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t read = sf_readf_float(handle.get(), frames.data(), info.frames);
    sound.sampleRate = info.samplerate;
    // Sized by the frames decoded, not those the header promised, so a file cut short gets no
    // silent tail.
    sound.samples.assign(static_cast<std::size_t>(read), 0);
    const float scale = static_cast<float>(std::numeric_limits<std::int16_t>::max());
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        float sum = 0.0f;
        for (int c = 0; c < info.channels; ++c)
            sum +=
                frames[i * static_cast<std::size_t>(info.channels) + static_cast<std::size_t>(c)];
        // Float files can exceed full scale, and converting an out-of-range float to an integer is
        // undefined. Stereo 0.5 and -0.25 average 0.125, stored as 4095.
        const float mono = std::clamp(sum / static_cast<float>(info.channels), -1.0f, 1.0f);
        sound.samples[i] = static_cast<std::int16_t>(mono * scale);
    }
    return Refusal::none();
}

} // namespace engine
