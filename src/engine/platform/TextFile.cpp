/*
 * The path overload checks and opens the file, then leaves the reading to the stream overload,
 * which counts bytes as they arrive and so needs no size beforehand.
 */
#include "engine/platform/TextFile.h"

#include "engine/platform/PathCheck.h"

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
    // Asked before opening: opening a pipe waits for its writer.
    if (Refusal refusal = PathCheck::readable(file)) return refusal;
    std::unique_ptr<std::FILE, Closer> in(std::fopen(file.c_str(), "rb"));
    if (!in) return Refusal(fmt::format("cannot open {}", file.string()));
    return read(in.get(), file.string(), maxBytes, text);
}

Refusal TextFile::read(std::FILE* in, std::string_view name, std::size_t maxBytes,
                       std::string& text) {
    text.clear();
    std::array<char, 64 * 1024> buffer;
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in)) {
        // Subtracting cannot wrap, since text never outgrows maxBytes. With a limit of 100000, a
        // first block of 65536 leaves 34464, and a second block of 34465 is refused, leaving the
        // first in text.
        if (got > maxBytes - text.size())
            return Refusal(
                fmt::format("cannot read {}: larger than {} KiB", name, maxBytes / 1024));
        text.append(buffer.data(), got);
    }
    // fread gives 0 at the end and on failure alike; only ferror tells them apart.
    if (std::ferror(in)) return Refusal(fmt::format("cannot read {}", name));
    return Refusal::none();
}

} // namespace engine
