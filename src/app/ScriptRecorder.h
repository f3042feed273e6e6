#pragma once

#include "engine/math/Math.h"
#include "engine/refusal/Refusal.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace app {

// The input a player gives the window, written as an input script that
// replays headless to the same run when the window steps its frames at the
// same fixed rate. Frames count from 1 as the headless runner's do; a line
// is timed half a frame before the frame that sampled it, so the replay's
// frames take it at the same one whatever the rounding of its time.
class ScriptRecorder {
public:
    // `replay` is the command line that plays the script back, for its first line.
    ScriptRecorder(int fps, std::string replay);

    void press(std::int64_t frame, std::string_view button);
    void release(std::int64_t frame, std::string_view button);
    void move(std::int64_t frame, engine::Vec2 axes);
    // Summed over the frame, as the engine's input sums it.
    void look(std::int64_t frame, engine::Vec2 delta);
    void click(std::int64_t frame, const engine::SceneObject& button);

    // The script so far.
    std::string text() const;
    // Writes it, or refuses naming the file.
    engine::Refusal save(const std::filesystem::path& file) const;
    // Whether the script reached the most a script may hold and stopped
    // taking more; the run it replays ends there.
    bool full() const { return full_; }

private:
    void line(std::int64_t frame, const std::string& command);
    void flushLook();
    std::string lookLine() const;
    std::string timed(std::int64_t frame, std::string_view command) const;

    int fps_;
    std::string text_;
    std::size_t commands_ = 0;
    bool full_ = false;
    std::int64_t lookFrame_ = 0;
    engine::Vec2 look_{0.0f};
};

} // namespace app
