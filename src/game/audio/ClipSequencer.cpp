/*
 * Keeps a cycle of clips turning by delayed calls rather than by per-frame checks. PlayNextClip
 * starts a clip and books OnClipFinished for when the clip and its silence are over;
 * OnClipFinished moves the index on and calls PlayNextClip again. The reaction flag is shared by
 * all sequencers, so whichever chooses a clip first uses it up.
 */
#include "game/audio/ClipSequencer.h"

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"

#include <algorithm>

namespace game {

void ClipSequencer::describeOperations(engine::Describer& d) {
    d.operation("PlayNextClip", &ClipSequencer::PlayNextClip);
    d.operation("OnClipFinished", &ClipSequencer::OnClipFinished);
}

void ClipSequencer::start() {
    audioSource = voice;
    if (!audioSource) {
        // What it plays is spoken: it answers the voices' volume.
        auto& own = object().addComponent<engine::AudioSource>();
        own.voice = true;
        audioSource = own;
    }
    PlayNextClip();
}

void ClipSequencer::PlayNextClip() {
    // Returning here books no further call, so the cycle rests until PlayNextClip is called again.
    if (audioClips.empty()) {
        engine::Log::warning("No audio clips assigned to the AudioLooper.");
        return;
    }
    const engine::AudioClip* clip = chooseClip();
    if (audioSource) audioSource->clip = clip;
    clipStarting(currentClipIndex);
    if (audioSource) audioSource->play();
    // A clip left empty in the list is a silence of no length.
    invoke("OnClipFinished", (clip ? clip->length : 0.0f) + delayBetweenClips);
}

void ClipSequencer::OnClipFinished() {
    // The list may have been emptied during the wait, and a remainder by zero must not happen.
    if (!audioClips.empty())
        currentClipIndex = (currentClipIndex + 1) % static_cast<int>(audioClips.size());
    PlayNextClip();
}

const engine::AudioClip* ClipSequencer::chooseClip() {
    const engine::AudioClip* due = audioClips[static_cast<std::size_t>(currentClipIndex)];
    if (!reactionDue_) return due;
    // Cleared before the length check, so a list too short for a reaction clip still uses up the
    // request.
    forgetLockedDoor();
    if (audioClips.size() > kReactionClip) return audioClips[kReactionClip];
    warnOnce("no reaction clip (entry 7) for a locked door; the clip due plays instead");
    return due;
}

void ClipSequencer::warnOnce(std::string_view problem) {
    if (std::find(told_.begin(), told_.end(), problem) != told_.end()) return;
    told_.emplace_back(problem);
    engine::Log::warning("{} on {}: {}", kind_, object().path(), problem);
}

} // namespace game
