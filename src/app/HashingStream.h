#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace app {

// A stream that passes everything written to it on to `out` and keeps a
// running hash of it (64-bit FNV-1a), so two runs can be compared by one
// number: the same seed and input print the same lines.
class HashingStream {
public:
    explicit HashingStream(std::FILE* out);
    ~HashingStream();
    HashingStream(const HashingStream&) = delete;
    HashingStream& operator=(const HashingStream&) = delete;

    // Null when the stream could not be made.
    std::FILE* file() const { return file_; }
    // Of everything written so far.
    std::uint64_t hash();

private:
    // Hashes `bytes` and passes them on; how many were passed.
    std::size_t absorb(const char* bytes, std::size_t size);

    std::FILE* out_;
    std::FILE* file_ = nullptr;
    std::uint64_t hash_ = 14695981039346656037ull;
};

} // namespace app
