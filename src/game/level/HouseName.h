#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class Text;
}

namespace game {

// Names the house in force on its label ("House 1234", "The family house"),
// so a player can share a house and play it again.
class HouseName : public engine::Component {
public:
    engine::Ref<engine::Text> label;

    void describe(engine::Describer& d) override;

protected:
    void start() override;
};

} // namespace game
