/*
 * Reads a whole stream into a string under a byte limit. The path overload checks what the path
 * names, opens it and hands the stream to the other overload, which does the reading for both.
 */
#include "engine/platform/TextFile.h"

#include <array>
#include <fmt/format.h>
#include <memory>

namespace engine {

namespace {

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

Refusal TextFile::read(const std::filesystem::path& file, std::size_t maxBytes, std::string& text) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status))
        return Refusal(fmt::format("cannot open {}", file.string()));
    // Asked before opening: opening a pipe waits for its writer.
    if (!std::filesystem::is_regular_file(status))
        return Refusal(fmt::format("cannot read {}: not a regular file", file.string()));
    // Closes the file on every way out, and skips the close when fopen gave null.
    std::unique_ptr<std::FILE, Closer> in(std::fopen(file.c_str(), "rb"));
    if (!in) return Refusal(fmt::format("cannot open {}", file.string()));
    return read(in.get(), file.string(), maxBytes, text);
}

Refusal TextFile::read(std::FILE* in, std::string_view name, std::size_t maxBytes,
                       std::string& text) {
    text.clear();
    std::array<char, 64 * 1024> buffer;
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in)) {
        // `text` never grows past `maxBytes`, so the subtraction cannot wrap. With a limit of
        // 100000, a first chunk of 65536 leaves 34464, and a second of 40000 is refused before it
        // is appended.
        if (got > maxBytes - text.size())
            return Refusal(
                fmt::format("cannot read {}: larger than {} KiB", name, maxBytes / 1024));
        text.append(buffer.data(), got);
    }
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    if (std::ferror(in)) return Refusal(fmt::format("cannot read {}", name));
    return Refusal::none();
}

} // namespace engine
