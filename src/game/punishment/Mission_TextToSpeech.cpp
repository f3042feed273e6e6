/*
 * Puts the line that belongs to a starting clip into the mission text of the level found through
 * LevelManager::Instance.
 */
#include "game/punishment/Mission_TextToSpeech.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflection/Describer.h"
#include "engine/ui/Text.h"
#include "game/punishment/LevelManager.h"

namespace game {

void Mission_TextToSpeech::describe(engine::Describer& d) {
    d.field("audioClips", audioClips);
    d.field("mission_text", mission_text);
    d.field("delayBetweenClips", delayBetweenClips);
    d.field("voice", voice);
    describeOperations(d);
}

void Mission_TextToSpeech::clipStarting(int index) {
    const LevelManager* level = LevelManager::Instance.get();
    engine::Text* line = level ? level->mission.get() : nullptr;
    if (!line) {
        warnOnce("no level manager with a mission text; the lines are not shown");
        return;
    }
    // The two lists may differ in length: with three clips and two lines, index 2 stops here and
    // the second line stays shown. A negative index, huge after the cast, stops here too.
    if (static_cast<std::size_t>(index) >= mission_text.size()) {
        warnOnce("mission_text is shorter than audioClips; a clip past its end leaves the "
                 "line as it was");
        return;
    }
    line->text = mission_text[static_cast<std::size_t>(index)];
}

} // namespace game
