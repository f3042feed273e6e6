#pragma once

#include "engine/settings/Settings.h"

#include <span>
#include <string_view>

namespace engine {

// One of the player's options: how it is stored, what it reads as when
// absent or unreadable, the range it must hold, and where the options
// screen shows it.
struct Option {
    enum class Kind {
        // An integer, 0 off and 1 on.
        Toggle,
        // An integer within min..max.
        Whole,
        // A float within min..max.
        Fraction,
        // A string, any text.
        Text,
    };
    enum class Section { Display, Sound, Controls, Captions };

    std::string_view key;
    Kind kind;
    float defaultValue;
    float min = 0.0f;
    float max = 1.0f;
    Section section = Section::Display;
    // The options screen's name for it; none where the screen leaves it out.
    std::string_view label = {};

    // Whether `value` is of the option's type and within its range.
    bool accepts(const Settings::Value& value) const;
    // The stored value as a number: the default when absent or refused.
    float read(const Settings& settings) const;
    bool on(const Settings& settings) const { return read(settings) != 0.0f; }
    // Stores `value` as the option's type, held within its range.
    void write(Settings& settings, float value) const;
};

// The player's configuration, kept apart from the game's progress: the
// options and the rebound controls. One table drives the store's reading,
// the options screen and their tests.
class OptionTable {
public:
    static std::span<const Option> all();
    // The option stored under `key`, or none.
    static const Option* find(std::string_view key);
    static const Option& get(std::string_view key);
    // Keys of the configuration store: every option and every rebound control.
    static bool isConfiguration(std::string_view key);
    // Rebound controls are stored under this prefix and the action's name.
    static constexpr std::string_view kBindingPrefix = "Bind.";
    static std::string_view sectionName(Option::Section section);
};

// The keys, named once.
namespace options {
inline constexpr const char* kFullscreen = "Fullscreen";
inline constexpr const char* kFullscreenMode = "FullscreenMode";
inline constexpr const char* kVSync = "VSync";
inline constexpr const char* kFrameCap = "FrameCap";
inline constexpr const char* kBrightness = "Brightness";
inline constexpr const char* kFieldOfView = "FieldOfView";
inline constexpr const char* kCameraShake = "CameraShake";
inline constexpr const char* kVolume = "Volume";
inline constexpr const char* kMusicVolume = "MusicVolume";
inline constexpr const char* kEffectsVolume = "EffectsVolume";
inline constexpr const char* kVoicesVolume = "VoicesVolume";
inline constexpr const char* kMusicSwitch = "music";
inline constexpr const char* kSoundSwitch = "sound";
inline constexpr const char* kSensitivity = "Sensitivity";
inline constexpr const char* kInvertY = "InvertY";
inline constexpr const char* kSubtitles = "Subtitles";
inline constexpr const char* kSubtitleSize = "SubtitleSize";
inline constexpr const char* kSoundCaptions = "SoundCaptions";
inline constexpr const char* kStealthCues = "StealthCues";
} // namespace options

} // namespace engine
