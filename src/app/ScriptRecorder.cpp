#include "app/ScriptRecorder.h"

#include "app/InputScript.h"
#include "engine/object/SceneObject.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

namespace app {

namespace {

// Room for the last line and the quit after it within the size a script may have.
constexpr std::size_t kTailRoom = 256;

// A word the script reads back as one: quoted when it holds a space or
// starts as a comment does.
std::string word(std::string_view text) {
    if (text.find_first_of(" \t") == std::string_view::npos && !text.starts_with('#'))
        return std::string(text);
    return fmt::format("\"{}\"", text);
}

} // namespace

ScriptRecorder::ScriptRecorder(double fps, std::string replay)
    : fps_(fps), text_(fmt::format("# Recorded in the window; plays back with\n#   {}\n", replay)) {
}

void ScriptRecorder::pressed(std::string_view button) {
    line(frame_, "press " + word(button));
}

void ScriptRecorder::released(std::string_view button) {
    line(frame_, "release " + word(button));
}

void ScriptRecorder::moved(engine::Vec2 axes) {
    line(frame_, fmt::format("move {} {}", axes.x, axes.y));
}

void ScriptRecorder::looked(engine::Vec2 delta) {
    if (frame_ != lookFrame_) flushLook();
    lookFrame_ = frame_;
    look_ += delta;
}

void ScriptRecorder::clicked(const engine::SceneObject& button) {
    line(frame_, "call " + word(button.path() + "#Button.Click"));
}

void ScriptRecorder::finish(std::int64_t last) {
    // Timed for the frame after the last, so frame `last` still plays in full. Coming from a later
    // frame, it also flushes a look still pending.
    line(last + 1, "quit");
    full_ = true;
}

std::string ScriptRecorder::text() const {
    const std::string pending = lookLine();
    // A look still being summed is added to the copy only, so text() can be called at any time. A
    // full script already ends in its quit.
    return pending.empty() || full_ ? text_ : text_ + timed(lookFrame_, pending);
}

engine::Refusal ScriptRecorder::save(const std::filesystem::path& file) const {
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text();
    out.close();
    if (!out)
        return engine::Refusal(fmt::format("could not write the recording {}: {}", file.string(),
                                           std::strerror(errno ? errno : EIO)));
    return engine::Refusal::none();
}

// Opened as the save will open it, so a folder that is missing or closed to
// writing shows now; a file made only to try is taken away again.
engine::Refusal ScriptRecorder::writable(const std::filesystem::path& file) {
    std::error_code error;
    const bool existed = std::filesystem::exists(file, error);
    const int opened = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (opened < 0)
        return engine::Refusal(
            fmt::format("cannot write the recording {}: {}", file.string(), std::strerror(errno)));
    ::close(opened);
    if (!existed) std::filesystem::remove(file, error);
    return engine::Refusal::none();
}

void ScriptRecorder::line(std::int64_t frame, const std::string& command) {
    if (frame != lookFrame_) flushLook();
    if (full_) return;
    std::string next = timed(frame, command);
    // Keeps the last place for the quit: with 99999 commands written and a limit of 100000, the
    // next line is replaced by a quit at its own time.
    if (commands_ + 1 >= InputScript::kMaxCommands ||
        text_.size() + next.size() + kTailRoom > InputScript::kMaxBytes) {
        full_ = true;
        next = timed(frame, "quit");
    }
    text_ += next;
    ++commands_;
}

void ScriptRecorder::flushLook() {
    const std::string pending = lookLine();
    // Cleared before line() is called, so the same sum cannot be written twice. That call passes
    // lookFrame_ itself and so does not flush again.
    look_ = engine::Vec2(0.0f);
    if (!pending.empty()) line(lookFrame_, pending);
}

std::string ScriptRecorder::timed(std::int64_t frame, std::string_view command) const {
    // At 60 frames a second, frame 1 gives 0.5 / 60, written as 0.008333, and frame 120 gives
    // 1.991667.
    return fmt::format("at {:.6f} {}\n", (static_cast<double>(frame) - 0.5) / fps_, command);
}

std::string ScriptRecorder::lookLine() const {
    if (look_ == engine::Vec2(0.0f)) return {};
    return fmt::format("look {} {}", look_.x, look_.y);
}

} // namespace app
