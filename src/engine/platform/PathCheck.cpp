/*
 * Each check takes one status snapshot through statusOf and decides from that alone, so the tests
 * within a check cannot disagree; links are followed, so a link counts as its target.
 */
#include "engine/platform/PathCheck.h"

#include <fmt/format.h>
#include <system_error>

namespace engine {

namespace {

std::filesystem::file_status statusOf(const std::filesystem::path& path, std::error_code& error) {
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // Not found is an answer, not a failure.
    if (status.type() == std::filesystem::file_type::not_found) error.clear();
    return status;
}

} // namespace

bool PathCheck::missing(const std::filesystem::path& path) {
    std::error_code error;
    // A path that cannot be resolved has type none, not not_found, so the error itself needs no
    // look here.
    return statusOf(path, error).type() == std::filesystem::file_type::not_found;
}

Refusal PathCheck::readable(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = statusOf(file, error);
    if (error) return Refusal(fmt::format("cannot open {}: {}", file.string(), error.message()));
    if (!std::filesystem::exists(status))
        return Refusal(fmt::format("cannot open {}", file.string()));
    if (!std::filesystem::is_regular_file(status))
        return Refusal(fmt::format("cannot read {}: not a regular file", file.string()));
    return Refusal::none();
}

Refusal PathCheck::writable(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = statusOf(file, error);
    // Has to come before the exists test: a symlink loop gives type none, which exists() counts as
    // absent, so the path would pass as a name not taken yet.
    if (error) return Refusal(fmt::format("cannot write {}: {}", file.string(), error.message()));
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return Refusal(fmt::format("cannot write {}: not a regular file", file.string()));
    return Refusal::none();
}

} // namespace engine
