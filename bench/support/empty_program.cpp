#include "app/CommandLine.h"

// Links the whole game, and so every library a headless run maps (the window's
// and the sound's open later, by dlopen), but never runs it: what loading and
// relocating them costs a process before the game's first line.
int main(int argc, char** argv) {
    if (argc < 0) return app::CommandLine::run(argc, argv);
    return 0;
}
