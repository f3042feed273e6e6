#pragma once

#include "desktop/InputLog.h"
#include "engine/math/Math.h"
#include "engine/refusal/Refusal.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace app {

// The input a player gives the window, written as an input script that
// replays headless to the same run when the window steps its frames at the
// same fixed rate. Frames count from 1 as the headless runner's do; a line
// is timed half a frame before the frame that sampled it, so the replay's
// frames take it at the same one whatever the rounding of its time.
class ScriptRecorder final : public desktop::InputLog {
public:
    // `replay` is the command line that plays the script back, for its first line.
    ScriptRecorder(double fps, std::string replay);

    // What is given from now on is sampled by frame `frame`.
    void beginFrame(std::int64_t frame) { frame_ = frame; }
    void pressed(std::string_view button) override;
    void released(std::string_view button) override;
    void moved(engine::Vec2 axes) override;
    // Summed over the frame, as the engine's input sums it.
    void looked(engine::Vec2 delta) override;
    void clicked(const engine::SceneObject& button) override;

    // Ends the script after frame `last`: its replay plays that many frames.
    void finish(std::int64_t last);
    // The script so far.
    std::string text() const;
    // Writes it, or refuses naming the file.
    engine::Refusal save(const std::filesystem::path& file) const;
    // None when `file` can be written, checked before a session is played
    // into it; else why not, naming the file.
    static engine::Refusal writable(const std::filesystem::path& file);
    // Whether the script reached the most a script may hold and stopped
    // taking more; the run it replays ends there.
    bool full() const { return full_; }

private:
    void line(std::int64_t frame, const std::string& command);
    void flushLook();
    std::string lookLine() const;
    std::string timed(std::int64_t frame, std::string_view command) const;

    double fps_;
    std::int64_t frame_ = 1;
    std::string text_;
    std::size_t commands_ = 0;
    bool full_ = false;
    std::int64_t lookFrame_ = 0;
    engine::Vec2 look_{0.0f};
};

} // namespace app
