#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace web {

// What the page's address asks for, as the command line's flags of the same
// names do: `?seed=7&scene=GamePlay&autoplay=1`. With `trace` or `trace-hash`
// the page plays a traced run: fixed frames of 1/60 s, headless, its lines on
// the console, for `seconds` (or, autoplayed, to the game's end).
struct PageOptions {
    std::optional<std::uint32_t> seed;
    // Empty stays in the first scene.
    std::string scene;
    bool autoplay = false;
    std::vector<std::string> traces;
    int traceEvery = 1;
    bool traceHash = false;
    std::optional<double> seconds;

    bool traced() const { return traceHash || !traces.empty(); }
};

// Reads `?key=value&...` (the page's location.search, percent-encoded) into
// options. A key it does not know or a value it cannot read is one line in
// `complaints`, and that option keeps its default.
class PageQuery {
public:
    static PageOptions parse(std::string_view query, std::vector<std::string>& complaints);
};

} // namespace web
