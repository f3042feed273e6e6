#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kGainApart = 0.03f;
constexpr float kMetresApart = 0.1f;
// About a degree: finer than any ear places a sound.
constexpr float kTurnApart = 0.02f;

} // namespace

bool VoiceState::heardApartFrom(const VoiceState& other, const Vec3& ear) const {
    if (clip != other.clip || loop != other.loop || positional != other.positional) return true;
    if (std::abs(gain - other.gain) > kGainApart * std::max(other.gain, kGainApart)) return true;
    if (!positional) return false;
    // Compared squared: the square roots would cost more than the rest of the test.
    const Vec3 seen = other.position - ear;
    const Vec3 moved = position - other.position;
    const float apart =
        std::max(kMetresApart * kMetresApart, kTurnApart * kTurnApart * glm::dot(seen, seen));
    return glm::dot(moved, moved) > apart;
}

void AudioDevice::send(Sent& voice, const VoiceState& state, double played, const Vec3& ear) {
    if (!voice.id) {
        voice.id = start(state, static_cast<float>(std::max(played, 0.0)));
    } else if (state.heardApartFrom(voice.state, ear)) {
        update(voice.id, state);
    } else {
        return;
    }
    voice.state = state;
}

} // namespace engine
