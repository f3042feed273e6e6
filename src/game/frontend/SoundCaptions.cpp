/*
 * Captions a sound in the frame it is first found playing. Each update collects what sounds now,
 * passes whatever the last frame's sets lack to heard, then makes the new sets the remembered
 * ones. heard picks the first caption that fits and writes it to the line, which a later update
 * clears.
 */
#include "game/frontend/SoundCaptions.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Systems.h"
#include "engine/reflection/Describer.h"
#include "engine/settings/OptionTable.h"
#include "engine/ui/Text.h"

#include <glm/geometric.hpp>

namespace game {

void SoundCaptions::Caption::describe(engine::Describer& d) {
    d.field("clip", clip);
    d.field("text", text);
    d.field("reach", reach);
}

void SoundCaptions::describe(engine::Describer& d) {
    d.field("captions", captions);
    d.field("line", line);
    d.field("shownFor", shownFor);
}

void SoundCaptions::update() {
    // Unscaled time lets a caption run out even while game time stands still.
    const double now = time().unscaledTime();
    if (line && !line->text.empty() && now >= shownUntil_) line->text.clear();
    const engine::AudioSystem& audio = engine().audio();
    std::set<std::uint64_t> sounding;
    std::set<std::pair<std::uint64_t, std::uint32_t>> playing;
    const auto hear = [&](std::uint64_t id, const engine::AudioClip* clip, bool spatial,
                          const engine::Vec3& at) {
        if (!clip) return;
        sounding.insert(id);
        if (!heard_.contains(id)) heard(*clip, spatial, at);
    };
    for (const engine::AudioSource* source : audio.sources()) {
        const engine::Vec3 at = source->object().position();
        if (source->isPlaying() && source->clip) {
            // The play count makes a restart of the same source a new sound, captioned again.
            const std::pair play{source->soundId(), source->plays()};
            playing.insert(play);
            if (!heardPlays_.contains(play)) heard(*source->clip, source->spatial, at);
        }
        for (const engine::AudioSource::OneShot& shot : source->oneShots())
            hear(shot.id, shot.clip, source->spatial, at);
    }
    for (const engine::AudioSystem::PointSound& sound : audio.pointSounds())
        hear(sound.id, sound.clip, true, sound.position);
    heard_ = std::move(sounding);
    heardPlays_ = std::move(playing);
}

void SoundCaptions::heard(const engine::AudioClip& clip, bool spatial, const engine::Vec3& at) {
    // update remembers a sound even when this returns, so switching captions on does not caption
    // sounds already going.
    if (!line || !engine::OptionTable::get(engine::options::kSoundCaptions).on(settings())) return;
    for (const Caption& caption : captions) {
        // The first prefix to fit decides: with "door" listed before "door_slam", the latter is
        // never reached.
        if (!clip.name.starts_with(caption.clip)) continue;
        if (spatial && caption.reach > 0.0f &&
            glm::distance(at, engine().audio().listenerPosition()) > caption.reach)
            return;
        line->text = caption.text;
        shownUntil_ = time().unscaledTime() + shownFor;
        return;
    }
}

} // namespace game
