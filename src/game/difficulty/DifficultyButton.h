#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class Text;
}

namespace game {

// The menu's difficulty chooser: one button whose label shows the stored
// difficulty ("Difficulty: Normal") and whose press steps it on, Easy,
// Normal, Hard and round again, storing each choice at once.
class DifficultyButton : public engine::Component {
public:
    engine::Ref<engine::Text> label;

    void describe(engine::Describer& d) override;

    void NextDifficulty();

protected:
    void start() override;

private:
    void show();
};

} // namespace game
