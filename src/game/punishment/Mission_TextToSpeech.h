#pragma once

#include "game/audio/ClipSequencer.h"

#include <string>
#include <vector>

namespace game {

// Reads out the chore instructions in the punishment level and shows each
// clip's line in the level's mission text.
class Mission_TextToSpeech : public ClipSequencer {
public:
    Mission_TextToSpeech() : ClipSequencer("Mission_TextToSpeech") {}

    // The line shown with each clip, by the clip's index.
    std::vector<std::string> mission_text;

    void describe(engine::Describer& d) override;

protected:
    void clipStarting(int index) override;
};

} // namespace game
