#pragma once

#include "game/audio/ClipSequencer.h"

namespace game {

// The father's remarks in the house, one after another for as long as the
// level runs.
class FatherAudioManageer : public ClipSequencer {
public:
    FatherAudioManageer() : ClipSequencer("FatherAudioManageer") {}

    void describe(engine::Describer& d) override;
};

} // namespace game
