#pragma once

#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

namespace game {

// A button of the loading scene that goes on to the menu selection.
class SliderScene : public engine::Component {
public:
    void describe(engine::Describer& d) override;

    void LoadGamePlay();
    engine::Sequence LoadMenuSelection();
};

} // namespace game
