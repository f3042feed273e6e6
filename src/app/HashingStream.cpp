/*
 * Wraps a FILE in another whose write callback hashes the bytes and then forwards them, so callers
 * print as usual while the hash follows.
 */
#include "app/HashingStream.h"

#include <sys/types.h>

namespace app {

namespace {

constexpr std::uint64_t kFnvPrime = 1099511628211ull;

} // namespace

HashingStream::HashingStream(std::FILE* out) : out_(out) {
    cookie_io_functions_t functions{};
    functions.write = [](void* cookie, const char* bytes, std::size_t size) -> ssize_t {
        return static_cast<ssize_t>(static_cast<HashingStream*>(cookie)->absorb(bytes, size));
    };
    file_ = fopencookie(this, "w", functions);
    if (file_) std::setvbuf(file_, nullptr, _IOLBF, 0);
}

HashingStream::~HashingStream() {
    if (file_) std::fclose(file_);
}

std::uint64_t HashingStream::hash() {
    // Bytes still in the stdio buffer have not reached absorb, so without the flush the hash would
    // miss an unfinished line.
    if (file_) std::fflush(file_);
    return hash_;
}

std::size_t HashingStream::absorb(const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        // The cast keeps bytes above 127 from sign-extending into the hash's upper bits.
        hash_ ^= static_cast<unsigned char>(bytes[i]);
        hash_ *= kFnvPrime;
    }
    return std::fwrite(bytes, 1, size, out_);
}

} // namespace app
