#pragma once

namespace app {

// While it lives, what the libraries print on stderr by themselves (SDL,
// libwayland, Mesa, OpenAL) goes nowhere: when they refuse, the game's own
// line says why, and it is the one a player reads. --verbose keeps their text.
class QuietLibraries {
public:
    explicit QuietLibraries(bool quiet);
    ~QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;

private:
    // Where stderr pointed before, or -1 when it was left alone.
    int saved_ = -1;
};

} // namespace app
