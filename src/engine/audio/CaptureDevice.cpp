/*
 * Keeps two records: playing_ holds the last state told for each voice not yet stopped, and
 * events_ logs every start, update and stop under the current frame number. endFrame raises that
 * number, so calls between two of them share it.
 */
#include "engine/audio/CaptureDevice.h"

namespace engine {

void CaptureDevice::setListener(const Vec3& position, const Quat&, float gain) {
    listenerPosition_ = position;
    listenerGain_ = gain;
}

AudioDevice::Voice CaptureDevice::start(const VoiceState& state, float offset) {
    // Numbers are not reused, so the map's key order is also the order of starting.
    const Voice voice = next_++;
    playing_[voice] = state;
    events_.push_back({Kind::Start, voice, state, offset, frame_});
    return voice;
}

void CaptureDevice::update(Voice voice, const VoiceState& state) {
    playing_[voice] = state;
    events_.push_back({Kind::Update, voice, state, 0.0f, frame_});
}

void CaptureDevice::stop(Voice voice) {
    const auto found = playing_.find(voice);
    // Copied before the erase, so the event shows how the voice last sounded; an unknown voice
    // logs a default state.
    const VoiceState state = found == playing_.end() ? VoiceState{} : found->second;
    if (found != playing_.end()) playing_.erase(found);
    events_.push_back({Kind::Stop, voice, state, 0.0f, frame_});
}

std::vector<VoiceState> CaptureDevice::playing(std::string_view clip) const {
    std::vector<VoiceState> found;
    for (const auto& [voice, state] : playing_)
        if (state.clip && state.clip->name == clip) found.push_back(state);
    return found;
}

std::vector<CaptureDevice::Event> CaptureDevice::starts(std::string_view clip) const {
    std::vector<Event> found;
    for (const Event& event : events_)
        if (event.kind == Kind::Start && event.state.clip && event.state.clip->name == clip)
            found.push_back(event);
    return found;
}

} // namespace engine
