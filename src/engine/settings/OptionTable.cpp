/*
 * Keeps one constant table of option rows and moves values between it and a Settings store.
 * Lookups by key hand out rows of that table, and a row then checks, reads or writes its own
 * value, choosing the int, float or string form by its kind. Reading and writing pass numbers as
 * float whatever the stored form, so text options take part only in the type check. The table
 * never changes, so nothing here has to be called in a set order.
 */
#include "engine/settings/OptionTable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

using Kind = Option::Kind;
using Section = Option::Section;

// Fields run key, kind, default, min, max, section, label. A Text row's three numbers bound
// nothing: only its zero default is used, as what read() returns.
const Option kOptions[] = {
    {options::kFullscreen, Kind::Toggle, 0, 0, 1, Section::Display, "Fullscreen"},
    // "WIDTHxHEIGHT" of one of the display's modes; empty is the desktop's own.
    {options::kFullscreenMode, Kind::Text, 0, 0, 0, Section::Display, "Resolution"},
    {options::kVSync, Kind::Toggle, 1, 0, 1, Section::Display, "Vsync"},
    // Frames a second at most; 0 is no cap.
    {options::kFrameCap, Kind::Whole, 0, 0, 240, Section::Display, "Frame-rate cap"},
    {options::kBrightness, Kind::Fraction, 1, 0.5f, 1.5f, Section::Display, "Brightness"},
    {options::kFieldOfView, Kind::Fraction, 70, 40, 120, Section::Display, "Field of view"},
    {options::kCameraShake, Kind::Toggle, 1, 0, 1, Section::Display, "Camera shake"},
    {options::kVolume, Kind::Fraction, 1, 0, 1, Section::Sound, "Master"},
    {options::kMusicVolume, Kind::Fraction, 1, 0, 1, Section::Sound, "Music"},
    {options::kEffectsVolume, Kind::Fraction, 1, 0, 1, Section::Sound, "Effects"},
    {options::kVoicesVolume, Kind::Fraction, 1, 0, 1, Section::Sound, "Voices"},
    // The menu's switches, shown there only: each silences its volumes
    // without losing them.
    {options::kMusicSwitch, Kind::Toggle, 1, 0, 1, Section::Sound},
    {options::kSoundSwitch, Kind::Toggle, 1, 0, 1, Section::Sound},
    {options::kSensitivity, Kind::Fraction, 50, 1, 100, Section::Controls, "Mouse sensitivity"},
    {options::kInvertY, Kind::Toggle, 0, 0, 1, Section::Controls, "Invert Y"},
    {options::kSubtitles, Kind::Toggle, 1, 0, 1, Section::Captions, "Subtitles"},
    {options::kSubtitleSize, Kind::Fraction, 1, 0.75f, 2, Section::Captions, "Subtitle size"},
    {options::kSoundCaptions, Kind::Toggle, 0, 0, 1, Section::Captions, "Sound captions"},
    // Her arc, his noise meter, the knock rings and what she believes.
    {options::kStealthCues, Kind::Toggle, 1, 0, 1, Section::Captions, "Stealth cues"},
};

// Both ends count as inside; NaN and the infinities are refused.
bool within(const Option& option, float value) {
    return std::isfinite(value) && value >= option.min && value <= option.max;
}

} // namespace

// The held type must match exactly, with no conversion: an int 1 is refused for a Fraction even
// where 1.0 is in range.
bool Option::accepts(const Settings::Value& value) const {
    switch (kind) {
    case Kind::Toggle:
    case Kind::Whole:
        return std::holds_alternative<int>(value) &&
               within(*this, static_cast<float>(std::get<int>(value)));
    case Kind::Fraction:
        return std::holds_alternative<float>(value) && within(*this, std::get<float>(value));
    case Kind::Text:
        return std::holds_alternative<std::string>(value);
    }
    return false;
}

float Option::read(const Settings& settings) const {
    switch (kind) {
    case Kind::Toggle:
    case Kind::Whole:
        return static_cast<float>(settings.getInt(key, static_cast<int>(defaultValue)));
    case Kind::Fraction:
        return settings.getFloat(key, defaultValue);
    // Text has no numeric form, so it reads as the row's default and the store isn't consulted.
    case Kind::Text:
        break;
    }
    return defaultValue;
}

void Option::write(Settings& settings, float value) const {
    // Non-finite input is replaced first, since clamp would let NaN through. Clamping precedes
    // rounding: a frame cap of 300 is stored as 240, and 59.6 as 60.
    const float held = std::clamp(std::isfinite(value) ? value : defaultValue, min, max);
    if (kind == Kind::Fraction)
        settings.setFloat(key, held);
    else if (kind != Kind::Text)
        settings.setInt(key, static_cast<int>(std::lround(held)));
}

std::span<const Option> OptionTable::all() {
    return kOptions;
}

// Keys match by exact case. The pointer is into the static table, so it stays valid and must not
// be freed.
const Option* OptionTable::find(std::string_view key) {
    const auto* option = std::ranges::find(kOptions, key, &Option::key);
    return option == std::end(kOptions) ? nullptr : option;
}

// For keys known to be in the table: an unknown one throws instead of returning null.
const Option& OptionTable::get(std::string_view key) {
    if (const Option* option = find(key)) return *option;
    throw std::out_of_range("no option " + std::string(key));
}

// The prefix alone decides for bindings; the action name after it isn't checked.
bool OptionTable::isConfiguration(std::string_view key) {
    return find(key) || key.starts_with(kBindingPrefix);
}

std::string_view OptionTable::sectionName(Option::Section section) {
    switch (section) {
    case Section::Display:
        return "Display";
    case Section::Sound:
        return "Sound";
    case Section::Controls:
        return "Controls";
    case Section::Captions:
        return "Captions";
    }
    return {};
}

} // namespace engine
