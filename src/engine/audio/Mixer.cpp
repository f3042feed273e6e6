#include "engine/audio/Mixer.h"

namespace engine {

Mixer::Mixer(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {
}

void Mixer::play(const SoundFrame& frame) {
    placeListener(frame);
    ++frames_;
    for (const SourceSound& sound : frame.sources) {
        Voices& voices = voices_[sound.id];
        voices.frame = frames_;
        sync(voices, sound, frame);
    }
    // A source the frame no longer has went quiet, or went.
    for (auto entry = voices_.begin(); entry != voices_.end();) {
        if (entry->second.frame == frames_) {
            ++entry;
            continue;
        }
        stopAll(entry->second);
        entry = voices_.erase(entry);
    }
    device_->endFrame();
}

void Mixer::placeListener(const SoundFrame& frame) {
    const Listened now{frame.ear, frame.earTurn, frame.listenerGain};
    if (now == listened_) return;
    listened_ = now;
    device_->setListener(now.position, now.rotation, now.gain);
}

void Mixer::sync(Voices& voices, const SourceSound& sound, const SoundFrame& frame) {
    const bool wanted = sound.clip != nullptr;
    // A clip started again, or swapped while it played, is heard anew.
    if (voices.clip.id &&
        (!wanted || voices.play != sound.play || voices.clip.state.clip != sound.clip))
        stop(voices.clip);
    // Every voice of the source sounds from one place, at one distance.
    const Heard now{sound.spatial ? sound.at : Vec3(0.0f), sound.spatial ? frame.ear : Vec3(0.0f),
                    sound.loudness, sound.fading, sound.spatial};
    // Heard as in the last frame, a voice sounds as the device was told then.
    const bool still = now == voices.heard;
    if (!still) {
        voices.heard = now;
        voices.fade = sound.spatial ? now.fading.gainAt(glm::length(now.at - now.ear)) : 1.0f;
    }
    // The clocks already count this frame: a voice new in it starts from the top.
    if (wanted) {
        voices.play = sound.play;
        if (!still || !voices.clip.id || voices.clip.state.loop != sound.loop)
            device_->send(
                voices.clip,
                {sound.clip, now.loudness * voices.fade, sound.loop, sound.spatial, now.at},
                sound.played - frame.unscaledDelta, frame.ear);
    }
    syncShots(voices, sound, frame, still);
}

// Both runs of one-shots are oldest first and a new one-shot comes last, so
// one walk over them pairs each with its voice and ends the voices of the
// one-shots that are over.
void Mixer::syncShots(Voices& voices, const SourceSound& sound, const SoundFrame& frame,
                      bool still) {
    if (voices.shots.empty() && sound.shotCount == 0) return;
    shotsNow_.clear();
    auto before = voices.shots.begin();
    for (const ShotSound& shot : frame.shots.subspan(sound.firstShot, sound.shotCount)) {
        for (; before != voices.shots.end() && before->id < shot.id; ++before)
            stop(before->voice);
        ShotVoice& heard = shotsNow_.emplace_back(ShotVoice{shot.id, {}});
        if (before != voices.shots.end() && before->id == shot.id) heard.voice = (before++)->voice;
        if (still && heard.voice.id) continue;
        device_->send(heard.voice,
                      {shot.clip, voices.heard.loudness * shot.volumeScale * voices.fade, false,
                       sound.spatial, voices.heard.at},
                      shot.elapsed - frame.unscaledDelta, frame.ear);
    }
    for (; before != voices.shots.end(); ++before)
        stop(before->voice);
    voices.shots.swap(shotsNow_);
}

void Mixer::stop(AudioDevice::Sent& voice) {
    if (voice.id) device_->stop(voice.id);
    voice = {};
}

void Mixer::stopAll(Voices& voices) {
    stop(voices.clip);
    for (ShotVoice& shot : voices.shots)
        stop(shot.voice);
}

} // namespace engine
