#pragma once

#include "engine/refusal/Refusal.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Reads a whole file that a designer or a tester hands the game. Only a
// regular file of at most `maxBytes` is read: a folder would read as empty,
// a pipe can block for ever and a device such as /dev/zero never ends.
class TextFile {
public:
    // None with `text` filled, else one line naming the file: "cannot open PATH"
    // (with the system's reason when it gives one, as for a symlink loop),
    // "cannot read PATH: not a regular file", "cannot read PATH: larger than
    // N KiB" or "cannot read PATH".
    static Refusal read(const std::filesystem::path& file, std::size_t maxBytes, std::string& text);
    // The same for a stream already open, such as standard input, called `name`
    // in the reason.
    static Refusal read(std::FILE* in, std::string_view name, std::size_t maxBytes,
                        std::string& text);
};

} // namespace engine
