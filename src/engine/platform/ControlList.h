#pragma once

#include <string>
#include <vector>

namespace engine {

// The controls as the device layer has them bound, for the options screen
// to show and rebind: the screen asks, the device layer answers with the
// next key or button pressed. Empty where nobody binds keys (headless).
struct ControlList {
    struct Row {
        // The stored name of the action ("Interact").
        std::string action;
        // Its keyboard and mouse keys, and its controller buttons, as shown.
        std::string keys;
        std::string pad;
    };
    std::vector<Row> rows;
    // The action the next key (or controller button, with `pad`) pressed is
    // bound to; empty while none waits.
    std::string capturing;
    bool pad = false;
    bool resetAsked = false;
    // What the last rebinding did, in a line for the player.
    std::string message;
};

} // namespace engine
