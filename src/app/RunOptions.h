#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What a run of the game is asked to do: headless or in the window, its length,
// its folders, its input and what it prints.
struct RunOptions {
    // Empty plays the first scene of the build after Boot.
    std::string scene;
    std::int64_t frames = 600;
    float fps = 60.0f;
    // The settings store's folder; empty keeps the settings in memory.
    std::filesystem::path dataDir;
    // The player's configuration's folder; empty keeps it in memory.
    std::filesystem::path configDir;
    std::filesystem::path assetsDir;
    std::filesystem::path inputFile;
    // A drawing played in place of the shipped house's; empty plays that.
    std::filesystem::path house;
    std::uint32_t seed = 0;
    // The house the house level plays, stored as the run starts; 0 keeps the stored one.
    std::uint32_t houseSeed = 0;
    std::vector<std::string> traces;
    int traceEvery = 1;
    // The PNG the last frame is drawn into, with no display; empty draws nothing.
    std::filesystem::path screenshot;
    int width = 1280;
    int height = 720;
    // The AI debug view drawn over the frame.
    bool debugView = false;
    // Where the sound goes: silent keeps time only, as tests and scripted runs want.
    enum class Audio { Silent, OpenAl };
    Audio audio = Audio::Silent;
    // Plays in the game's window, in real time: until it is closed, or for
    // `frames` frames when framesGiven, or for windowSeconds when given.
    bool window = false;
    bool framesGiven = false;
    std::optional<double> windowSeconds;
    // The window's input written here as an input script, its frames stepped
    // at `fps` so that the script replays headless to the same run.
    std::filesystem::path record;
    // Played by the built-in player instead of an input script, this careful (0..1).
    bool autoplay = false;
    float skill = 0.8f;
    // It knows the mother only from the HUD's stealth cues.
    bool readsHud = false;
    bool checkCues = false;
    // The window's tools that edit the game while it plays (the inspector).
    bool devTools = false;
    // A last line with the hash of everything printed before it.
    bool traceHash = false;
    // The debug lines on `err` too.
    bool verbose = false;
};

} // namespace app
