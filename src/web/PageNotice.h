#pragma once

#include <string_view>

namespace web {

// Lines the page shows over the game, and on its console: what the address
// asked for that the game could not do, and a traced run's progress.
class PageNotice {
public:
    // One line, on the page for a while and on the console as a warning.
    static void say(std::string_view line);
    // The bar and its line while a traced run plays; `done` of `total`.
    static void progress(std::string_view line, double done, double total);
    // The running scene's name on the page's body (data-scene), for the page's
    // own style and for its test to follow the game by.
    static void scene(std::string_view name);
};

} // namespace web
