#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
struct AudioClip;
} // namespace engine

namespace game {

// Plays a list of voice clips one after another, for ever, with a silence
// after each. When the player has just found a door locked (the door tells
// `lockedDoorTried`), the next clip a sequencer chooses is the reaction clip,
// entry 7, in the turn of the clip that was due; the cycle then goes on from
// the clip after it.
class ClipSequencer : public engine::Component {
public:
    static constexpr std::size_t kReactionClip = 7;

    std::vector<const engine::AudioClip*> audioClips;
    // Seconds of silence after each clip.
    float delayBetweenClips = 1.0f;
    // Where the speaker sits, so that the lines sound from there; none makes
    // a plain source on this object, heard alike everywhere.
    engine::Ref<engine::AudioSource> voice;

    void PlayNextClip();
    void OnClipFinished();

    // A door with one lock left was tried: the next clip chosen is the reaction.
    static void lockedDoorTried() { reactionDue_ = true; }
    static bool reactionDue() { return reactionDue_; }
    static void forgetLockedDoor() { reactionDue_ = false; }

protected:
    // `kind` names the sequencer in its warnings.
    explicit ClipSequencer(std::string_view kind) : kind_(kind) {}

    void start() override;
    void describeOperations(engine::Describer& d);
    // As a clip starts: `index` is the clip whose turn it is, also when the
    // reaction clip plays in its place.
    virtual void clipStarting(int /*index*/) {}
    // A designer's mistake repeats with every cycle: it is told once.
    void warnOnce(std::string_view problem);

private:
    const engine::AudioClip* chooseClip();

    // One for every sequencer: the first to choose a clip answers the door.
    inline static bool reactionDue_ = false;

    engine::Ref<engine::AudioSource> audioSource;
    int currentClipIndex = 0;
    std::string kind_;
    std::vector<std::string> told_;
};

} // namespace game
