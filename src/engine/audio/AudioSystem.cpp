#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/time/Duration.h"

#include <algorithm>
#include <cfloat>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// "line 3, column 7" for the byte at which the JSON parser gave up.
std::string positionOf(std::string_view text, std::size_t byte) {
    const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    const std::string_view before = text.substr(0, end);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = lineStart == std::string_view::npos ? end + 1 : end - lineStart;
    return fmt::format("line {}, column {}", line, column);
}

bool isLength(const nlohmann::json& value) {
    if (!value.is_number()) return false;
    const double seconds = value.get<double>();
    return seconds >= 0.0 && seconds <= FLT_MAX;
}

} // namespace

const AudioClip& AudioSystem::addClip(std::string name, float length) {
    // Negative and NaN lengths would leave a clip playing forever.
    const float seconds = length > 0.0f ? length : 0.0f;
    auto [entry, added] = clips_.try_emplace(name, AudioClip{name, seconds});
    if (!added) entry->second.length = seconds;
    return entry->second;
}

const AudioClip* AudioSystem::findClip(std::string_view name) const {
    const auto entry = clips_.find(name);
    return entry == clips_.end() ? nullptr : &entry->second;
}

std::string AudioSystem::loadClips(const std::filesystem::path& file) {
    const std::string where = file.string();
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return where + ": no such file";
    std::ifstream in(file, std::ios::binary);
    if (!in) return where + ": cannot be read";
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    nlohmann::json clips;
    try {
        clips = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        return fmt::format("{}: {}: not valid JSON", where, positionOf(text, e.byte));
    } catch (const nlohmann::json::exception&) {
        return where + ": a number is out of range";
    }
    if (!clips.is_object())
        return where + ": expected an object of clip names and their lengths in seconds";
    // The whole file or nothing: a refused file leaves the library as it was.
    for (const auto& [name, length] : clips.items())
        if (!isLength(length))
            return fmt::format("{}: {}: expected a length in seconds, got {}", where, name,
                               length.dump());
    for (const auto& [name, length] : clips.items())
        addClip(name, length.get<float>());
    return {};
}

void AudioSystem::playClipAtPoint(const AudioClip& clip, const Vec3& position, float volume) {
    pointSounds_.push_back({&clip, position, volume, clip.length});
}

void AudioSystem::advance(float unscaledDelta) {
    for (AudioSource* source : sources_)
        source->advance(unscaledDelta);
    for (PointSound& sound : pointSounds_)
        sound.remaining -= unscaledDelta;
    std::erase_if(pointSounds_,
                  [](const PointSound& sound) { return durationElapsed(0.0f, sound.remaining); });
}

void AudioSystem::attach(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.push_back(&source);
}

void AudioSystem::detach(AudioSource& source) {
    std::erase(sources_, &source);
}

} // namespace engine
