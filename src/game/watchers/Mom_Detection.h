#pragma once

#include "engine/object/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Text;
}

namespace game {

class GamePlayManager;

// A place the mother walks through: her arrival and her leaving each show
// this zone's line on the message board for two seconds.
class Mom_Detection : public engine::Component {
public:
    static constexpr float kShownSeconds = 2.0f;

    // This zone's entry in the board's enter_str and exit_str.
    int counter = 0;

    void describe(engine::Describer& d) override;

    void Empty_Text();

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    using Lines = std::vector<std::string> GamePlayManager::*;

    // Shows entry `counter` of the board's list `lines`, emptied again later.
    void announce(Lines lines, std::string_view listName);
    // The board's message line; none, with a warning, when the level has none.
    engine::Text* messageLine() const;
};

} // namespace game
