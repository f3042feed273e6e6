#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <limits>
#include <memory>
#if __has_include(<sndfile.h>)
#include <sndfile.h>
#endif

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {

namespace {

// Longer than any clip of the game by far; a bigger file is not a clip.
constexpr std::int64_t kMostFrames = std::int64_t{48000} * 60 * 30;
// Frames decoded at a time.
constexpr int kChunk = 4096;
// The decoder's memory for one clip: the game's take under 200 KiB; a clip
// that needs more is given twice as much, up to the most.
constexpr std::size_t kFirstArena = std::size_t{256} << 10;
constexpr std::size_t kMostArena = std::size_t{64} << 20;

// Interleaved float frames of `channels`, mixed down into `sound`'s samples.
void mixDown(const std::vector<float>& frames, int channels, SoundFile& sound) {
    const auto width = static_cast<std::size_t>(channels);
    sound.samples.assign(frames.size() / width, 0);
    const float scale = static_cast<float>(std::numeric_limits<std::int16_t>::max());
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        float sum = 0.0f;
        for (std::size_t c = 0; c < width; ++c)
            sum += frames[i * width + c];
        const float mono = std::clamp(sum / static_cast<float>(channels), -1.0f, 1.0f);
        sound.samples[i] = static_cast<std::int16_t>(mono * scale);
    }
}

bool isOgg(const std::filesystem::path& file) {
    char magic[4] = {};
    std::ifstream in(file, std::ios::binary);
    return in.read(magic, sizeof magic) && std::string_view(magic, sizeof magic) == "OggS";
}

Refusal notAClip(const std::filesystem::path& file, int channels, int rate, std::int64_t frames) {
    return Refusal(fmt::format("{}: {} channels at {} Hz, {} frames: not a clip", file.string(),
                               channels, rate, frames));
}

// A clip is whole when it decodes to the length its last page gives: a
// file cut short ends early, or has no last page at all.
//
// The decoder takes all its memory from an arena of ours: its own
// allocations are not all given back when a clip is cut within its headers.
Refusal readVorbis(const std::filesystem::path& file, SoundFile& sound) {
    std::vector<char> arena(kFirstArena);
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder(nullptr, &stb_vorbis_close);
    int error = 0;
    for (;;) {
        stb_vorbis_alloc alloc{arena.data(), static_cast<int>(arena.size())};
        decoder.reset(stb_vorbis_open_filename(file.c_str(), &error, &alloc));
        if (decoder || error != VORBIS_outofmem || arena.size() >= kMostArena) break;
        arena.resize(arena.size() * 2);
    }
    if (!decoder)
        return Refusal(fmt::format("{}: not an Ogg Vorbis clip that can be read (error {})",
                                   file.string(), error));
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    const auto length =
        static_cast<std::int64_t>(stb_vorbis_stream_length_in_samples(decoder.get()));
    const int channels = info.channels;
    const int rate = static_cast<int>(info.sample_rate);
    if (channels < 1 || rate < 1 || length > kMostFrames)
        return notAClip(file, channels, rate, length);
    std::vector<float> frames;
    frames.reserve(static_cast<std::size_t>(length * channels));
    std::vector<float> chunk(static_cast<std::size_t>(kChunk * channels));
    for (int got = 0; (got = stb_vorbis_get_samples_float_interleaved(
                           decoder.get(), channels, chunk.data(), kChunk * channels)) > 0;) {
        const auto decoded = static_cast<std::int64_t>(frames.size()) / channels + got;
        if (decoded > length) break;
        frames.insert(frames.end(), chunk.begin(), chunk.begin() + got * channels);
    }
    const auto decoded = static_cast<std::int64_t>(frames.size()) / channels;
    if (length == 0 || decoded != length)
        return Refusal(fmt::format("{}: a damaged or cut-short Ogg Vorbis clip ({} of the {} "
                                   "frames its last page gives)",
                                   file.string(), decoded, length));
    sound.sampleRate = rate;
    mixDown(frames, channels, sound);
    return Refusal::none();
}

#if __has_include(<sndfile.h>)
Refusal readWithSndfile(const std::filesystem::path& file, SoundFile& sound) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle(sf_open(file.c_str(), SFM_READ, &info),
                                                       &sf_close);
    if (!handle)
        return Refusal(fmt::format("{}: not a sound file that can be read: {}", file.string(),
                                   sf_strerror(nullptr)));
    if (info.channels < 1 || info.samplerate < 1 || info.frames < 0 || info.frames > kMostFrames)
        return notAClip(file, info.channels, info.samplerate, info.frames);
    std::vector<float> frames(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t read = sf_readf_float(handle.get(), frames.data(), info.frames);
    frames.resize(static_cast<std::size_t>(read * info.channels));
    sound.sampleRate = info.samplerate;
    mixDown(frames, info.channels, sound);
    return Refusal::none();
}
#else
// A build without libsndfile (the browser's) reads Ogg Vorbis alone: the game's clips all are.
Refusal readWithSndfile(const std::filesystem::path& file, SoundFile&) {
    return Refusal(
        fmt::format("{}: not an Ogg Vorbis clip, the one kind this build reads", file.string()));
}
#endif

} // namespace

// Ogg Vorbis goes to a decoder of its own, one that builds for the browser too:
// libsndfile's Ogg reader leaks what it allocated for a damaged file.
Refusal SoundFile::read(const std::filesystem::path& file, SoundFile& sound) {
    return isOgg(file) ? readVorbis(file, sound) : readWithSndfile(file, sound);
}

} // namespace engine
